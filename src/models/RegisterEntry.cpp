#include "models/RegisterEntry.h"

LUMORA_RECORD_VALUE_CODE(RegisterEntry)

RegisterEntry parseRegisterEntry(const QJsonObject& object)
{
    return readRecord<RegisterEntry>(object);
}

QByteArray encodeRegisterEntry(const RegisterEntry& entry)
{
    return encodeRecord(entry);
}
