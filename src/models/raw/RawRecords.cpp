#include "models/raw/RawRecords.h"

#define LUMORA_DEFINE_RAW_WRITER(Name, Shape)                                                    \
    QByteArray encode##Name##RawRecord(const Name##RawRecord& record)                            \
    {                                                                                            \
        return encodeRawRecord(record);                                                          \
    }
#define LUMORA_DEFINE_RAW_READER(Name, Shape)                                                    \
    Name##RawRecord parse##Name##RawRecord(const QJsonObject& answer)                            \
    {                                                                                            \
        return parseRawRecord<Name##RawRecord>(answer);                                          \
    }

LUMORA_ALL_RAW_RECORDS(LUMORA_DEFINE_RAW_WRITER)
LUMORA_READ_RAW_RECORDS(LUMORA_DEFINE_RAW_READER)
