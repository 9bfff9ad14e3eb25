#include "models/SurveyDetails.h"

LUMORA_RECORD_VALUE_CODE(MeasurementDocumentLink)
LUMORA_RECORD_VALUE_CODE(SurveyDocumentDetail)
LUMORA_RECORD_VALUE_CODE(FloorPlanDetail)

MeasurementDocumentLink parseMeasurementDocumentLink(const QJsonObject& o)
{
    return readRecord<MeasurementDocumentLink>(o);
}
QByteArray encodeMeasurementDocumentLink(const MeasurementDocumentLink& r)
{
    return encodeRecord(r);
}
SurveyDocumentDetail parseSurveyDocumentDetail(const QJsonObject& o)
{
    return readRecord<SurveyDocumentDetail>(o);
}
QByteArray encodeSurveyDocumentDetail(const SurveyDocumentDetail& r) { return encodeRecord(r); }
FloorPlanDetail parseFloorPlanDetail(const QJsonObject& o) { return readRecord<FloorPlanDetail>(o); }
QByteArray encodeFloorPlanDetail(const FloorPlanDetail& r) { return encodeRecord(r); }
