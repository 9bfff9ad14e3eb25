#include "models/DraftParcel.h"

LUMORA_RECORD_VALUE_CODE(DraftParcel)

DraftParcel parseDraftParcel(const QJsonObject& o) { return readRecord<DraftParcel>(o); }
QByteArray encodeDraftParcel(const DraftParcel& r) { return encodeRecord(r); }
