/*
 * Picks the unit a strata book's map shows, turns its boundary into polygons and derives the
 * opening centre from them. The two layer functions describe the tiles beneath, with addresses
 * taken from the installation's settings.
 */
#include "maps/UnitMap.h"

#include "base/InstallationSettings.h"
#include "maps/ParcelMap.h"
#include "maps/PrintJob.h"

#include <QtMath>

#include <cmath>

namespace UnitMap {

StrataUnit* mapUnit(StrataBookDetail& detail)
{
    if (!detail.rawUnitRumahSusun)
        return nullptr;
    for (StrataUnit& unit : *detail.rawUnitRumahSusun)
        if (unit.STATUSHAPUS != QStringLiteral("1"))
            return &unit;
    return nullptr;
}

MapPosition greatCircleMidpoint(MapPosition a, MapPosition b)
{
    const double lat1 = qDegreesToRadians(a.latitude);
    const double lat2 = qDegreesToRadians(b.latitude);
    const double lon1 = qDegreesToRadians(a.longitude);
    const double dLon = qDegreesToRadians(b.longitude - a.longitude);
    // These are the second point's vector components with the first point's meridian as zero.
    // Adding both unit vectors gives a direction halfway along the arc, which atan2 turns back
    // into angles.
    const double bx = std::cos(lat2) * std::cos(dLon);
    const double by = std::cos(lat2) * std::sin(dLon);
    const double lat = std::atan2(std::sin(lat1) + std::sin(lat2),
                                  std::sqrt((std::cos(lat1) + bx) * (std::cos(lat1) + bx) + by * by));
    double lon = qRadiansToDegrees(lon1 + std::atan2(by, std::cos(lat1) + bx));
    // Wraps the sum into -180 to 180: 190 becomes 730, leaves 10 after the modulo, and ends as
    // -170.
    lon = std::fmod(lon + 540.0, 360.0) - 180.0;
    return {qRadiansToDegrees(lat), lon};
}

MapPosition open(StrataBookDetail& detail, QList<MapPolygon>& pagePolygons)
{
    pagePolygons.clear();
    if (const StrataUnit* unit = mapUnit(detail); unit && unit->BATASBIDANG)
        pagePolygons = ParcelMap::polygonsOf(*unit->BATASBIDANG, ParcelMap::deepOrange);
    // Also reached when there is no unit or no boundary, as the list was emptied above.
    if (pagePolygons.isEmpty())
        return ParcelMap::fallbackCentre;
    const GeoBounds box = boundsOf(pagePolygons.first().outline);
    return greatCircleMidpoint({box.south, box.west}, {box.north, box.east});
}

TileLayer baseLayer()
{
    return TileLayer::xyz(MapAddresses::fromInstallation().publicOsmTileUrl, 18);
}

TileLayer parcelLayer()
{
    return TileLayer::wms(InstallationSettings::value(QStringLiteral("unitMapWmsUrl")),
                          {QStringLiteral("petaorvanta:PersilBerdasarkanStatusPendaftaran")}, 22);
}

} // namespace UnitMap
