/*
 * Reads GeoJSON geometries into nested lists of doubles and writes them back. The nesting depth is
 * a template argument: one level for a point, two for a line string, three for unit lines and four
 * for polygons. Text input first goes through number repair and parsing, then its object goes
 * through the depth-checked coordinate reader like any other. Single polygons and lines are
 * wrapped in a list, so the multi-part types have one stored form.
 */
#include "models/Geometry.h"

#include <QJsonDocument>

namespace {

// Each level puts one list around the doubles, so depth 2 is a list of lists of doubles; the
// specialisation for 0 ends the recursion.
template <int Depth>
struct Nest {
    using Type = QList<typename Nest<Depth - 1>::Type>;
};
template <>
struct Nest<0> {
    using Type = double;
};

[[noreturn]] void wrongShape()
{
    throw ModelError(QStringLiteral("does not have the expected nesting"));
}

// Goes down one array level per depth, so a number met too early or an array met too late is
// refused. At depth 2, [[1, 2], [3, 4]] passes and [1, 2] fails at its first item. Lengths are not
// checked: an empty array gives an empty list.
template <int Depth>
typename Nest<Depth>::Type readNest(const QJsonValue& v)
{
    if constexpr (Depth == 0) {
        if (!v.isDouble())
            wrongShape();
        return v.toDouble();
    } else {
        if (!v.isArray())
            wrongShape();
        const QJsonArray array = v.toArray();
        typename Nest<Depth>::Type list;
        list.reserve(array.size());
        for (const QJsonValue& item : array)
            list.append(readNest<Depth - 1>(item));
        return list;
    }
}

template <int Depth>
typename Nest<Depth>::Type readCoordinates(const QJsonObject& o, const char* record)
{
    try {
        const QJsonValue v = o.value(QLatin1String("coordinates"));
        if (kind::absent(v))
            throw ModelError(QStringLiteral("is missing"));
        return readNest<Depth>(v);
    } catch (ModelError& e) {
        e.addContext(record, "coordinates");
        throw;
    }
}

bool typeIs(const QJsonObject& o, const char* name)
{
    return o.value(QLatin1String("type")) == QJsonValue(QLatin1String(name));
}

template <class G>
G readPolygons(const QJsonObject& o, const char* record)
{
    G g;
    // Any other type, or none, is read as four levels and stands or falls by its nesting. The
    // result's own type member is not taken from the input.
    if (typeIs(o, "Polygon"))
        g.coordinates = {readCoordinates<3>(o, record)};
    else
        g.coordinates = readCoordinates<4>(o, record);
    return g;
}

QJsonObject decodeGeoJsonText(const QString& text)
{
    QJsonParseError error{};
    // The repair has to precede the parse, since JSON refuses a number with no digit before its
    // point. The offset in an error thus counts bytes of the repaired text.
    const QJsonDocument doc = QJsonDocument::fromJson(repairGeoJsonNumbers(text).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw ModelError(QStringLiteral("is GeoJSON text that does not decode (%1 at offset %2)")
                             .arg(error.errorString())
                             .arg(error.offset));
    if (!doc.isObject())
        throw ModelError(QStringLiteral("is GeoJSON text that holds no object"));
    return doc.object();
}

template <int Depth>
void writeNest(JsonWriter& w, const typename Nest<Depth>::Type& v)
{
    if constexpr (Depth == 0) {
        w.decimal(v);
    } else {
        w.beginArray();
        for (const auto& item : v)
            writeNest<Depth - 1>(w, item);
        w.endArray();
    }
}

template <int Depth, class G>
void writeShape(JsonWriter& w, const G& g)
{
    w.beginObject();
    w.key("type");
    w.string(g.type);
    w.key("coordinates");
    writeNest<Depth>(w, g.coordinates);
    w.endObject();
}

template <class G>
QByteArray encoded(const G& g)
{
    return jsonText([&](JsonWriter& w) { writeGeometry(w, g); });
}

} // namespace

QString repairGeoJsonNumbers(QString text)
{
    // [-.5, .25] becomes [-0.5, 0.25]. No replacement makes or breaks another's pattern, so their
    // order does not matter.
    text.replace(QLatin1String(" -."), QLatin1String(" -0."));
    text.replace(QLatin1String(" ."), QLatin1String(" 0."));
    text.replace(QLatin1String("[-."), QLatin1String("[-0."));
    text.replace(QLatin1String("[."), QLatin1String("[0."));
    return text;
}

std::optional<QJsonObject> decodeGeometryValue(const QJsonValue& value)
{
    if (kind::absent(value))
        return std::nullopt;
    if (value.isString())
        return decodeGeoJsonText(value.toString());
    if (!value.isObject())
        throw ModelError(QStringLiteral("is not a GeoJSON object or text"));
    return value.toObject();
}

GeoMultiPolygon parseGeoMultiPolygon(const QJsonObject& object)
{
    return readPolygons<GeoMultiPolygon>(object, "GeoMultiPolygon");
}

UnitPolygon parseUnitPolygon(const QJsonObject& object)
{
    return readPolygons<UnitPolygon>(object, "UnitPolygon");
}

UnitLine parseUnitLine(const QJsonObject& object)
{
    UnitLine g;
    // A LineString [[1, 2], [3, 4]] is stored as [[[1, 2], [3, 4]]], a list of one line.
    if (typeIs(object, "LineString"))
        g.coordinates = {readCoordinates<2>(object, "UnitLine")};
    else
        g.coordinates = readCoordinates<3>(object, "UnitLine");
    return g;
}

GeoPoint parseGeoPoint(const QJsonObject& object)
{
    GeoPoint g;
    g.coordinates = readCoordinates<1>(object, "GeoPoint");
    return g;
}

UnitPolygon readUnitPolygonText(const QJsonValue& value)
{
    // Null is refused here, whereas decodeGeometryValue returns no value for it.
    if (!value.isString())
        throw ModelError(QStringLiteral("is not GeoJSON text"));
    return parseUnitPolygon(decodeGeoJsonText(value.toString()));
}

UnitLine readUnitLineText(const QJsonValue& value)
{
    if (!value.isString())
        throw ModelError(QStringLiteral("is not GeoJSON text"));
    return parseUnitLine(decodeGeoJsonText(value.toString()));
}

// The depths must match the stored lists, so a Polygon that was read in goes out with four levels.
void writeGeometry(JsonWriter& w, const GeoMultiPolygon& g) { writeShape<4>(w, g); }
void writeGeometry(JsonWriter& w, const UnitPolygon& g) { writeShape<4>(w, g); }
void writeGeometry(JsonWriter& w, const UnitLine& g) { writeShape<3>(w, g); }
void writeGeometry(JsonWriter& w, const GeoPoint& g) { writeShape<1>(w, g); }
void writeGeometry(JsonWriter& w, const GeoLineString& g) { writeShape<2>(w, g); }
QByteArray encodeGeometry(const GeoMultiPolygon& g) { return encoded(g); }
QByteArray encodeGeometry(const UnitPolygon& g) { return encoded(g); }
QByteArray encodeGeometry(const UnitLine& g) { return encoded(g); }
QByteArray encodeGeometry(const GeoPoint& g) { return encoded(g); }
QByteArray encodeGeometry(const GeoLineString& g) { return encoded(g); }
