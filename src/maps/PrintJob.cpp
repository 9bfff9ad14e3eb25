#include "maps/PrintJob.h"

#include "base/InstallationSettings.h"
#include "models/JsonWriter.h"

#include <cmath>
#include <stdexcept>

MapAddresses MapAddresses::fromInstallation()
{
    return {InstallationSettings::value(QStringLiteral("printServerUrl")),
            InstallationSettings::value(QStringLiteral("printWmsUrl")),
            InstallationSettings::value(QStringLiteral("printOsmTileUrl")),
            InstallationSettings::value(QStringLiteral("previewWmsUrl")),
            InstallationSettings::value(QStringLiteral("previewOsmTileUrl")),
            InstallationSettings::value(QStringLiteral("publicOsmTileUrl"))};
}

MapPosition mapPositionOf(const GeoPosition& position)
{
    if (position.size() < 2)
        throw std::invalid_argument("posisi tanpa dua koordinat");
    return {position.at(1), position.at(0)};
}

namespace {

GeoPosition projectedPosition(const GeoPosition& position)
{
    const MercatorPoint m = WebMercator::project(mapPositionOf(position));
    return {m.x, m.y};
}

// A floor-plan position as the floor-plan map places it, printed in metres again.
GeoPosition unitPrintPosition(const GeoPosition& position, double originX, double originY)
{
    if (position.size() < 2)
        throw std::invalid_argument("posisi tanpa dua koordinat");
    const MapPosition placed = WebMercator::unproject({position.at(0) - originX, position.at(1) - originY});
    const MercatorPoint m = WebMercator::project(placed);
    return {m.x, m.y};
}

template <class Convert>
QList<QList<QList<GeoPosition>>> convertedPolygons(const QList<QList<QList<GeoPosition>>>& polygons, Convert convert)
{
    QList<QList<QList<GeoPosition>>> out;
    for (const auto& polygon : polygons) {
        QList<QList<GeoPosition>> rings;
        for (const auto& ring : polygon) {
            QList<GeoPosition> positions;
            for (const GeoPosition& p : ring)
                positions.append(convert(p));
            rings.append(positions);
        }
        out.append(rings);
    }
    return out;
}

void writePrintFeature(JsonWriter& w, const QString& name, const QByteArray& geometry)
{
    w.beginObject();
    w.key("type");
    w.string(QStringLiteral("Feature"));
    w.key("properties");
    w.beginObject();
    w.key("name");
    w.string(name);
    w.endObject();
    w.key("geometry");
    w.raw(geometry);
    w.endObject();
}

// A GeoJSON layer whose style maps each selector to one symbolizer (JSON text).
void writeGeoJsonLayer(JsonWriter& w, const QList<QPair<QString, QByteArray>>& style,
                       const QList<QPair<QString, QByteArray>>& features)
{
    w.beginObject();
    w.key("type");
    w.string(QStringLiteral("geojson"));
    w.key("style");
    w.beginObject();
    for (const auto& [selector, symbolizer] : style) {
        w.key(selector.toUtf8().constData());
        w.beginObject();
        w.key("symbolizers");
        w.beginArray();
        w.raw(symbolizer);
        w.endArray();
        w.endObject();
    }
    w.key("version");
    w.string(QStringLiteral("2"));
    w.endObject();
    w.key("geoJson");
    w.beginObject();
    w.key("type");
    w.string(QStringLiteral("FeatureCollection"));
    w.key("features");
    w.beginArray();
    for (const auto& [name, geometry] : features)
        writePrintFeature(w, name, geometry);
    w.endArray();
    w.endObject();
    w.endObject();
}

void writeTileSize(JsonWriter& w)
{
    w.key("tileSize");
    w.beginArray();
    w.integer(256);
    w.integer(256);
    w.endArray();
}

void writeTiledWmsLayer(JsonWriter& w, const QString& layer, const QString& baseUrl)
{
    w.beginObject();
    w.key("type");
    w.string(QStringLiteral("tiledwms"));
    w.key("layers");
    w.beginArray();
    w.string(layer);
    w.endArray();
    w.key("baseURL");
    w.string(baseUrl);
    w.key("imageFormat");
    w.string(QStringLiteral("image/png"));
    w.key("version");
    w.string(QStringLiteral("1.1.1"));
    w.key("customParams");
    w.beginObject();
    w.key("TRANSPARENT");
    w.string(QStringLiteral("true"));
    w.endObject();
    writeTileSize(w);
    w.endObject();
}

void writeOsmLayer(JsonWriter& w, const QString& baseUrl)
{
    w.beginObject();
    w.key("baseURL");
    w.string(baseUrl);
    w.key("opacity");
    w.integer(1);
    w.key("imageExtension");
    w.string(QStringLiteral("png"));
    w.key("resolutions");
    w.beginArray();
    for (int z = 0; z < 20; ++z)
        w.decimal(156543.03392804097 / std::exp2(z));
    w.endArray();
    writeTileSize(w);
    w.key("type");
    w.string(QStringLiteral("OSM"));
    w.endObject();
}

template <class WriteLayers>
QByteArray printJobText(const PrintMapValues& values, const QString& attribution, WriteLayers writeLayers)
{
    return jsonText([&](JsonWriter& w) {
        w.beginObject();
        w.key("layout");
        w.string(QStringLiteral("A4 landscape"));
        w.key("attributes");
        w.beginObject();
        w.key("attribution");
        w.string(attribution);
        w.key("map");
        w.beginObject();
        w.key("center");
        w.beginArray();
        w.decimal(values.centre.x);
        w.decimal(values.centre.y);
        w.endArray();
        w.key("scale");
        w.integer(values.scale);
        w.key("dpi");
        w.integer(300);
        w.key("layers");
        w.beginArray();
        writeLayers(w);
        w.endArray();
        w.key("projection");
        w.string(QStringLiteral("EPSG:3857"));
        w.key("rotation");
        w.integer(values.rotation);
        w.endObject();
        w.endObject();
        w.endObject();
    });
}

QByteArray geometryText(QString type, const QByteArray& coordinates)
{
    return jsonText([&](JsonWriter& w) {
        w.beginObject();
        w.key("type");
        w.string(type);
        w.key("coordinates");
        w.raw(coordinates);
        w.endObject();
    });
}

QByteArray positionText(const GeoPosition& p)
{
    return jsonText([&](JsonWriter& w) {
        w.beginArray();
        for (double v : p)
            w.decimal(v);
        w.endArray();
    });
}

} // namespace

namespace PrintJob {

QByteArray floorPlan(const PrintMapValues& values, const GeoMultiPolygon& boundary, const QList<UnitPolygon>& polygons,
                     const QList<UnitLine>& lines, bool boundaryOnly, double originX, double originY)
{
    const auto convert = [originX, originY](const GeoPosition& p) { return unitPrintPosition(p, originX, originY); };
    const QString unit = QStringLiteral("Unit Rumah Susun");
    GeoMultiPolygon printedBoundary;
    printedBoundary.coordinates = convertedPolygons(boundary.coordinates, convert);
    QList<QPair<QString, QByteArray>> polygonFeatures;
    QList<QPair<QString, QByteArray>> lineFeatures;
    if (!boundaryOnly) {
        for (const UnitPolygon& polygon : polygons) {
            GeoMultiPolygon printed;
            printed.coordinates = convertedPolygons(polygon.coordinates, convert);
            polygonFeatures.append({unit, encodeGeometry(printed)});
        }
        for (const UnitLine& line : lines) {
            UnitLine printed;
            for (const auto& positions : line.coordinates) {
                QList<GeoPosition> converted;
                for (const GeoPosition& p : positions)
                    converted.append(convert(p));
                printed.coordinates.append(converted);
            }
            lineFeatures.append({unit, encodeGeometry(printed)});
        }
    }
    const QByteArray blueArea = R"({"fillColor":"blue","fillOpacity":0.2,"strokeColor":"blue","strokeOpacity":1,"strokeWidth":2,"pointRadius":6,"type":"Polygon"})";
    const QByteArray whiteArea = R"({"fillColor":"white","fillOpacity":0.0,"strokeColor":"gray","strokeOpacity":1,"strokeWidth":0.3,"pointRadius":6,"type":"Polygon"})";
    const QByteArray greyLine = R"({"strokeColor":"gray","strokeOpacity":1,"strokeWidth":0.3,"pointRadius":6,"type":"line"})";
    const QString all = QStringLiteral("*");
    return printJobText(values, QStringLiteral("© Orvanta"), [&](JsonWriter& w) {
        writeGeoJsonLayer(w, {{all, blueArea}}, {{unit, encodeGeometry(printedBoundary)}});
        writeGeoJsonLayer(w, {{all, whiteArea}}, polygonFeatures);
        writeGeoJsonLayer(w, {{all, greyLine}}, lineFeatures);
    });
}

QByteArray parcel(const PrintMapValues& values, const GeoMultiPolygon& boundary, bool withOsm,
                  const MapAddresses& addresses)
{
    const QByteArray blueArea = R"({"fillColor":"blue","fillOpacity":0.2,"strokeColor":"blue","strokeOpacity":1,"strokeWidth":2,"pointRadius":6,"type":"Polygon"})";
    const QString attribution = withOsm ? QStringLiteral("© OpenStreetMap") : QStringLiteral("-");
    return printJobText(values, attribution, [&](JsonWriter& w) {
        writeGeoJsonLayer(w, {{QStringLiteral("*"), blueArea}},
                          {{QStringLiteral("Bidang Tanah"), encodeGeometry(projectedBoundary(boundary))}});
        writeTiledWmsLayer(w, QStringLiteral("umum:persilabu"), addresses.printWmsUrl + QStringLiteral("/geoserver/umum/wms"));
        if (withOsm)
            writeOsmLayer(w, addresses.printOsmTileUrl + QStringLiteral("/osm_tiles/{z}/{x}/{y}.png"));
    });
}

QByteArray preview(const PrintMapValues& values, const DraftParcel& parcel, const MapAddresses& addresses)
{
    if (!parcel.BATASBIDANG || !parcel.BATASBIDANGDRAFT || !parcel.TEKSPERSIL || !parcel.TEKSPERSILDRAFT)
        throw std::invalid_argument("persil draft tidak lengkap");
    const GeoPosition from = parcel.TEKSPERSIL->coordinates;
    const GeoPosition to = parcel.TEKSPERSILDRAFT->coordinates;
    const double degrees = bearingMinusQuarterTurn(mapPositionOf(from), mapPositionOf(to)) * 57.29577951308232;
    const QString angle = QString::fromLatin1(decimalText(degrees));
    const QByteArray rotation = jsonText([&](JsonWriter& w) { w.string(angle); });

    const QByteArray before = R"({"fillColor":"blue","fillOpacity":0.2,"strokeColor":"blue","strokeOpacity":1,"strokeWidth":1,"strokeDashstyle":"dash","type":"polygon"})";
    const QByteArray after = R"({"fillColor":"red","fillOpacity":0.2,"strokeColor":"red","strokeOpacity":1,"strokeWidth":1,"type":"polygon"})";
    const QByteArray arrowLine = R"({"strokeColor":"#964B00","strokeOpacity":1,"strokeWidth":1,"type":"line"})";
    const QByteArray arrowHead = R"({"rotation":)" + rotation
        + R"(,"graphicName":"shape://coarrow","strokeColor":"#964B00","strokeOpacity":1,"strokeWidth":1,"pointRadius":1.5,"type":"point"})";
    const QByteArray arrowOrigin = R"({"rotation":)" + rotation
        + R"(,"graphicName":"shape://times","strokeColor":"#964B00","strokeOpacity":1,"strokeWidth":1,"pointRadius":2,"type":"point"})";

    const GeoPosition fromMetres = projectedPosition(from);
    const GeoPosition toMetres = projectedPosition(to);
    const QByteArray line = "[" + positionText(fromMetres) + "," + positionText(toMetres) + "]";
    const QList<QPair<QString, QByteArray>> style{{QStringLiteral("[name = 'before']"), before},
                                                  {QStringLiteral("[name = 'after']"), after},
                                                  {QStringLiteral("[name = 'line_arrow']"), arrowLine},
                                                  {QStringLiteral("[name = 'point_arrow']"), arrowHead},
                                                  {QStringLiteral("[name = 'origin_arrow']"), arrowOrigin}};
    const QList<QPair<QString, QByteArray>> features{
        {QStringLiteral("before"), encodeGeometry(projectedBoundary(*parcel.BATASBIDANG))},
        {QStringLiteral("after"), encodeGeometry(projectedBoundary(*parcel.BATASBIDANGDRAFT))},
        {QStringLiteral("line_arrow"), geometryText(QStringLiteral("LineString"), line)},
        {QStringLiteral("point_arrow"), geometryText(QStringLiteral("Point"), positionText(toMetres))},
        {QStringLiteral("origin_arrow"), geometryText(QStringLiteral("Point"), positionText(fromMetres))}};
    return printJobText(values, QStringLiteral("© OpenStreetMap"), [&](JsonWriter& w) {
        writeGeoJsonLayer(w, style, features);
        writeTiledWmsLayer(w, QStringLiteral("training_persil:persilabu_query"),
                           addresses.previewWmsUrl + QStringLiteral("/geoserver/training_persil/wms"));
        writeTiledWmsLayer(w, QStringLiteral("persildraft_training:persildraft"),
                           addresses.previewWmsUrl + QStringLiteral("/geoserver/persildraft_training/wms"));
        writeOsmLayer(w, addresses.previewOsmTileUrl + QStringLiteral("/tiles/osm/osm_tiles/{z}/{x}/{y}.png"));
    });
}

} // namespace PrintJob

double bearingMinusQuarterTurn(MapPosition from, MapPosition to)
{
    const double toRadians = 0.017453292519943295;
    const double phi1 = from.latitude * toRadians;
    const double lambda1 = from.longitude * toRadians;
    const double phi2 = to.latitude * toRadians;
    const double lambda2 = to.longitude * toRadians;
    const double dLambda = lambda2 - lambda1;
    const double y = std::sin(dLambda) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    return std::atan2(y, x) - 1.5707963267948966;
}

GeoMultiPolygon projectedBoundary(const GeoMultiPolygon& boundary)
{
    GeoMultiPolygon out;
    out.coordinates = convertedPolygons(boundary.coordinates, projectedPosition);
    return out;
}

MapPosition printExtentCentre(const QList<MapPosition>& ring)
{
    if (ring.size() < 4)
        throw std::invalid_argument("bingkai cetak tidak lengkap");
    return {(ring.at(0).latitude + ring.at(1).latitude) / 2.0, (ring.at(0).longitude + ring.at(3).longitude) / 2.0};
}
