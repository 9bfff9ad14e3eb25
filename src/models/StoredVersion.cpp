/*
 * Gives the stored-version templates named entry points for survey documents and floor plans, and
 * encodes version blocks, whose detail passes through as ready-made JSON text.
 */
#include "models/StoredVersion.h"

#include <QJsonDocument>

StoredDocumentDetail<SurveyDocumentDetail> parseSurveyDocumentStoredDetail(const QJsonObject& answer)
{
    return parseStoredDetail<SurveyDocumentDetail>(answer);
}

StoredDataBlock<SurveyDocumentDetail> parseSurveyDocumentStoredBlock(const QJsonObject& data)
{
    return parseStoredBlock<SurveyDocumentDetail>(data);
}

StoredDocumentDetail<FloorPlanDetail> parseFloorPlanStoredDetail(const QJsonObject& answer)
{
    return parseStoredDetail<FloorPlanDetail>(answer);
}

StoredDataBlock<FloorPlanDetail> parseFloorPlanStoredBlock(const QJsonObject& data)
{
    return parseStoredBlock<FloorPlanDetail>(data);
}

QByteArray encodeVersionBlock(const VersionBlock& block)
{
    return encodeRecord(block);
}

QByteArray encodeVersionBlockArray(const VersionBlock& block)
{
    return encodeRecords(QList<VersionBlock>{block});
}

namespace kind {

RawJson::Value RawJson::read(const JsonIn& v)
{
    if (absent(v))
        return {};
    // The value is serialised anew, not copied: spacing goes and object keys come out in
    // QJsonObject's sorted order, so { "b": 1, "a": 2 } becomes {"a":2,"b":1}.
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    throw ModelError(QStringLiteral("is not an object or a list"));
}

void RawJson::write(JsonWriter& w, const Value& json)
{
    // Raw output of an empty text would leave the key without a value and make the JSON invalid.
    if (json.isEmpty())
        w.null();
    else
        w.raw(json);
}

} // namespace kind
