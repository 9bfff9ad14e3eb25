#include "models/DraftParcel.h"

DraftParcel parseDraftParcel(const QJsonObject& o) { return readRecord<DraftParcel>(o); }
QByteArray encodeDraftParcel(const DraftParcel& r) { return encodeRecord(r); }
