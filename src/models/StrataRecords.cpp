#include "models/StrataRecords.h"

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
