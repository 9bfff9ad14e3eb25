/*
 * Compiles the field-table reader and writer once for every raw-record class, then defines the
 * named encode functions for all of them and the parse functions for those read from an answer.
 */
#include "models/raw/RawRecords.h"

// These explicit instantiations supply the symbols that the header's extern template lines leave
// to the linker. Shape is unused here, but the lists pass two arguments.
#define LUMORA_RAW_RECORD_CODE(Name, Shape)                                                      \
    template Name##RawRecord readRecord<Name##RawRecord>(const JsonIn&);                    \
    template void writeRecord<Name##RawRecord>(JsonWriter&, const Name##RawRecord&);
// Made classes are included too, because restoreRawRecord calls readRecord for them.
LUMORA_ALL_RAW_RECORDS(LUMORA_RAW_RECORD_CODE)
#undef LUMORA_RAW_RECORD_CODE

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

#undef LUMORA_DEFINE_RAW_WRITER
#undef LUMORA_DEFINE_RAW_READER
