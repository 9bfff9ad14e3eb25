#include "session/RawDataQuery.h"

#include "session/IdCipher.h"

QueryParams rawDataQuery(const EntryTypeRow& row, const QString& entryId)
{
    const QString enciphered = IdCipher::reencipher(entryId);
    return {{QStringLiteral("catatanid"), row.encoding == QueryEncoding::Twice
                                              ? IdCipher::percentEncoded(enciphered)
                                              : enciphered}};
}
