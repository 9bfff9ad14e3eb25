#include "maps/ParcelMap.h"

#include "base/AppConfig.h"
#include "maps/PrintExtent.h"

namespace {
QList<MapPosition> ringPositions(const QList<GeoPosition>& ring)
{
    QList<MapPosition> positions;
    positions.reserve(ring.size());
    for (const GeoPosition& p : ring)
        if (p.size() >= 2)
            positions.append({p.at(1), p.at(0)});
    return positions;
}

// "https://" + apiHost + "/" + apiPathPrefix, to which the operation's path is appended.
QString documentServiceRoot()
{
    const AppConfig& config = AppConfig::instance();
    return QStringLiteral("https://") + config.apiHost + u'/' + config.apiPathPrefix;
}

HttpHeaders bearerHeader(const QString& accessToken)
{
    return {{QByteArray("Authorization"), "Bearer " + accessToken.toUtf8()}};
}
} // namespace

namespace ParcelMap {

QList<MapPolygon> polygonsOf(const GeoMultiPolygon& boundary, const Colour& fill)
{
    QList<MapPolygon> polygons;
    for (const auto& rings : boundary.coordinates) {
        if (rings.isEmpty())
            continue;
        MapPolygon polygon;
        polygon.outline = ringPositions(rings.first());
        for (qsizetype i = 1; i < rings.size(); ++i)
            polygon.holes.append(ringPositions(rings.at(i)));
        polygon.fill = fill;
        polygons.append(polygon);
    }
    return polygons;
}

ParcelMapOpening open(const LandBookDetail& detail, QList<MapPolygon>& pagePolygons)
{
    pagePolygons.clear();
    const QList<Parcel> parcels = detail.rawPersil.value_or(QList<Parcel>());
    for (const Parcel& parcel : parcels) {
        if (parcel.STATUSHAPUS == QStringLiteral("1"))
            continue;
        if (parcel.BATASBIDANG)
            pagePolygons = polygonsOf(*parcel.BATASBIDANG, deepOrange);
        break;
    }
    ParcelMapOpening opening;
    opening.centre = pagePolygons.isEmpty() ? fallbackCentre : boundsOf(pagePolygons.first().outline).centre();
    opening.firstExtent = PrintExtent::ring(opening.centre, 500, 0, PrintExtent::movedFactor);
    return opening;
}

} // namespace ParcelMap

TileLayer documentBaseMapLayer(const QString& accessToken)
{
    return TileLayer::xyz(documentServiceRoot() + QStringLiteral("/api/Document/getbasemap?") + QStringLiteral("z={z}&x={x}&y={y}"), 18,
                          bearerHeader(accessToken));
}

TileLayer documentWmsLayer(const QString& accessToken, const QStringList& layers)
{
    return TileLayer::wms(documentServiceRoot() + QStringLiteral("/api/Document/getmap?"), layers, 22,
                          bearerHeader(accessToken));
}
