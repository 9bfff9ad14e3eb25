/*
 * Builds the error text while a ModelError passes outward through the readers: each added context
 * goes in front of the path, and rebuild() then renews the text that what() returns.
 */
#include "models/ModelError.h"

ModelError::ModelError(const QString& reason)
    : std::runtime_error(reason.toStdString()), m_reason(reason)
{
    rebuild();
}

void ModelError::addContext(const char* record, const char* key)
{
    QString segment = QLatin1String(record);
    if (key && *key)
        segment += u'.' + QLatin1String(key);
    // addIndex() comes before the addContext() of the key that holds the list: index 0, then
    // LandRight and RAWPEMILIK, gives LandRight.RAWPEMILIK[0]. The reset keeps outer segments from
    // repeating the index.
    if (m_pendingIndex >= 0) {
        segment += u'[' + QString::number(m_pendingIndex) + u']';
        m_pendingIndex = -1;
    }
    // The first call is the innermost one, so later, outer calls must not overwrite it.
    if (m_record.isEmpty()) {
        m_record = QLatin1String(record);
        m_key = QLatin1String(key ? key : "");
    }
    m_path = m_path.isEmpty() ? segment : segment + QLatin1String(" > ") + m_path;
    rebuild();
}

void ModelError::addIndex(qsizetype index)
{
    m_pendingIndex = index;
}

void ModelError::rebuild()
{
    m_what = (m_path.isEmpty() ? m_reason : m_path + QLatin1String(": ") + m_reason).toStdString();
}
