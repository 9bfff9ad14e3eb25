#pragma once

#include "models/FieldTable.h"

// GeoJSON geometry in the normalised forms the models hold: a Polygon is held as a
// one-element MultiPolygon, a LineString (of a unit drawing) as a one-element MultiLineString.
// `type` is set from the record, never copied from the input.
using GeoPosition = QList<double>;

struct GeoMultiPolygon {
    QString type = QStringLiteral("MultiPolygon");
    QList<QList<QList<GeoPosition>>> coordinates; // polygons > rings > positions
    bool operator==(const GeoMultiPolygon&) const = default;
};

// One polygon of a strata unit's floor drawing.
struct UnitPolygon {
    QString type = QStringLiteral("MultiPolygon");
    QList<QList<QList<GeoPosition>>> coordinates;
    bool operator==(const UnitPolygon&) const = default;
};

// One line of a strata unit's floor drawing.
struct UnitLine {
    QString type = QStringLiteral("MultiLineString");
    QList<QList<GeoPosition>> coordinates; // lines > positions
    bool operator==(const UnitLine&) const = default;
};

struct GeoPoint {
    QString type = QStringLiteral("Point");
    GeoPosition coordinates;
    bool operator==(const GeoPoint&) const = default;
};

// Built by the map preview, never read.
struct GeoLineString {
    QString type = QStringLiteral("LineString");
    QList<GeoPosition> coordinates;
    bool operator==(const GeoLineString&) const = default;
};

// Puts the leading zero back on bare decimals after a blank or a bracket (" -." " ." "[-."
// "[." in this order); nothing else is repaired.
QString repairGeoJsonNumbers(QString text);

// A geometry member as an object: absent gives none, a text is repaired and decoded, an object
// is taken as it is; anything else throws ModelError.
std::optional<QJsonObject> decodeGeometryValue(const QJsonValue& value);

GeoMultiPolygon parseGeoMultiPolygon(const QJsonObject& object);
UnitPolygon parseUnitPolygon(const QJsonObject& object);
UnitLine parseUnitLine(const QJsonObject& object);
GeoPoint parseGeoPoint(const QJsonObject& object);
// One element of a unit's "POLIGON" / "GARIS" list, which must be GeoJSON text.
UnitPolygon readUnitPolygonText(const QJsonValue& value);
UnitLine readUnitLineText(const QJsonValue& value);

// {"type", "coordinates"}, the one written form of every geometry record.
QByteArray encodeGeometry(const GeoMultiPolygon& g);
QByteArray encodeGeometry(const UnitPolygon& g);
QByteArray encodeGeometry(const UnitLine& g);
QByteArray encodeGeometry(const GeoPoint& g);
QByteArray encodeGeometry(const GeoLineString& g);
void writeGeometry(JsonWriter& w, const GeoMultiPolygon& g);
void writeGeometry(JsonWriter& w, const UnitPolygon& g);
void writeGeometry(JsonWriter& w, const UnitLine& g);
void writeGeometry(JsonWriter& w, const GeoPoint& g);
void writeGeometry(JsonWriter& w, const GeoLineString& g);

namespace kind {

// A geometry member: GeoJSON object or text, read by Parse.
template <class G, G (*Parse)(const QJsonObject&)>
struct GeometryMember {
    using Value = std::optional<G>;
    static Value read(const JsonIn& v)
    {
        const auto object = decodeGeometryValue(v.toJsonValue());
        if (!object)
            return std::nullopt;
        return Parse(*object);
    }
    static void write(JsonWriter& w, const Value& g)
    {
        if (g)
            writeGeometry(w, *g);
        else
            w.null();
    }
};

// A list whose every element is GeoJSON text, read by ReadText.
template <class G, G (*ReadText)(const QJsonValue&)>
struct GeometryTexts {
    using Value = std::optional<QList<G>>;
    static Value read(const JsonIn& v)
    {
        if (absent(v))
            return std::nullopt;
        if (!v.isArray())
            throw ModelError(QStringLiteral("is not a list"));
        return readEach<G>(v.toArray(), ReadText);
    }
    static void write(JsonWriter& w, const Value& list)
    {
        if (!list)
            return w.null();
        w.beginArray();
        for (const G& g : *list)
            writeGeometry(w, g);
        w.endArray();
    }
};

using Boundary = GeometryMember<GeoMultiPolygon, parseGeoMultiPolygon>;
using Point = GeometryMember<GeoPoint, parseGeoPoint>;
using UnitPolygonTexts = GeometryTexts<UnitPolygon, readUnitPolygonText>;
using UnitLineTexts = GeometryTexts<UnitLine, readUnitLineText>;

inline constexpr Boundary boundary{};
inline constexpr Point point{};
inline constexpr UnitPolygonTexts unitPolygonTexts{};
inline constexpr UnitLineTexts unitLineTexts{};

} // namespace kind
