#include "models/FieldTable.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QJsonDocument documentFromText(const QByteArray& json, const char* what)
{
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser's own text and the offset say what is wrong without quoting the data.
        ModelError e(QStringLiteral("is not valid JSON (%1 at offset %2)")
                         .arg(error.errorString())
                         .arg(error.offset));
        e.addContext(what, "");
        throw e;
    }
    return doc;
}

} // namespace

QJsonObject jsonObjectFromText(const QByteArray& json, const char* what)
{
    const QJsonDocument doc = documentFromText(json, what);
    if (!doc.isObject()) {
        ModelError e(QStringLiteral("is not a JSON object"));
        e.addContext(what, "");
        throw e;
    }
    return doc.object();
}

QJsonArray jsonArrayFromText(const QByteArray& json, const char* what)
{
    const QJsonDocument doc = documentFromText(json, what);
    if (!doc.isArray()) {
        ModelError e(QStringLiteral("is not a JSON array"));
        e.addContext(what, "");
        throw e;
    }
    return doc.array();
}
