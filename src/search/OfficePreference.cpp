/*
 * Reads the office id from QSettings afresh on each call, without caching.
 */
#include "search/OfficePreference.h"

#include "session/IdCipher.h"

#include <QSettings>

QString storedOfficeId()
{
    return QSettings().value(QStringLiteral("kantorid")).toString();
}

QString officeIdParam()
{
    return IdCipher::reencipher(storedOfficeId());
}
