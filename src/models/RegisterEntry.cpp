#include "models/RegisterEntry.h"

RegisterEntry parseRegisterEntry(const QJsonObject& object)
{
    return readRecord<RegisterEntry>(object);
}

QByteArray encodeRegisterEntry(const RegisterEntry& entry)
{
    return encodeRecord(entry);
}
