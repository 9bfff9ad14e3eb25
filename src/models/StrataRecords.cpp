/*
 * Emits the value operations of the five strata records and binds each type to the generic JSON
 * reader and writer, which take the keys from that type's Schema.
 */
#include "models/StrataRecords.h"

// The comparison is generated here too, so a member type without operator== stops the build at its
// record's line in this list.
LUMORA_RECORD_VALUE_CODE(StrataBook)
LUMORA_RECORD_VALUE_CODE(StrataUnit)
LUMORA_RECORD_VALUE_CODE(FloorPlan)
LUMORA_RECORD_VALUE_CODE(MeasurementDocument)
LUMORA_RECORD_VALUE_CODE(SeparationDeed)

StrataBook parseStrataBook(const QJsonObject& o) { return readRecord<StrataBook>(o); }
QByteArray encodeStrataBook(const StrataBook& r) { return encodeRecord(r); }
StrataUnit parseStrataUnit(const QJsonObject& o) { return readRecord<StrataUnit>(o); }
QByteArray encodeStrataUnit(const StrataUnit& r) { return encodeRecord(r); }
FloorPlan parseFloorPlan(const QJsonObject& o) { return readRecord<FloorPlan>(o); }
QByteArray encodeFloorPlan(const FloorPlan& r) { return encodeRecord(r); }
MeasurementDocument parseMeasurementDocument(const QJsonObject& o)
{
    return readRecord<MeasurementDocument>(o);
}
QByteArray encodeMeasurementDocument(const MeasurementDocument& r) { return encodeRecord(r); }
SeparationDeed parseSeparationDeed(const QJsonObject& o) { return readRecord<SeparationDeed>(o); }
QByteArray encodeSeparationDeed(const SeparationDeed& r) { return encodeRecord(r); }
