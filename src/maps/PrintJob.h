#pragma once

#include "maps/MapGeometry.h"
#include "models/DraftParcel.h"
#include "models/Geometry.h"

#include <QByteArray>
#include <QString>

// The map addresses of the installation: each a scheme and host to which the fixed paths are
// appended (publicOsmTileUrl is a whole tile URL template).
struct MapAddresses {
    QString printServerUrl;    // the map print server
    QString printWmsUrl;       // WMS read by the print server for the parcel job
    QString printOsmTileUrl;   // tiles read by the print server for the parcel job
    QString previewWmsUrl;     // WMS of the preview job's parcel and draft layers
    QString previewOsmTileUrl; // tiles of the preview job
    QString publicOsmTileUrl;  // public tile server of the map preview, {z}/{x}/{y}.png

    static MapAddresses fromInstallation();
};

// Centre (EPSG:3857), scale denominator and rotation of a print.
struct PrintMapValues {
    MercatorPoint centre;
    qint64 scale = 0;
    qint64 rotation = 0;
};

// The print jobs: one JSON text each, members in the order the print server's format has.
namespace PrintJob {
inline constexpr const char* parcelPath = "/print/btel/buildreport.png";
inline constexpr const char* floorPlanPath = "/print/gdel/buildreport.png";

// The floor-plan job: the unit's boundary, polygons and lines as the floor-plan map places
// them (each position less the unit's origin, read as EPSG:3857 metres), through degrees and
// back to metres. With boundaryOnly the second and third layers carry no features.
QByteArray floorPlan(const PrintMapValues& values, const GeoMultiPolygon& boundary, const QList<UnitPolygon>& polygons,
                     const QList<UnitLine>& lines, bool boundaryOnly, double originX, double originY);
// The parcel job ("WithOSM" with the OSM layer); the boundary in longitude/latitude degrees.
QByteArray parcel(const PrintMapValues& values, const GeoMultiPolygon& boundary, bool withOsm,
                  const MapAddresses& addresses);
// The before/after preview job of a draft parcel, which must carry both boundaries and both
// label points.
QByteArray preview(const PrintMapValues& values, const DraftParcel& parcel, const MapAddresses& addresses);
} // namespace PrintJob

// The initial great-circle bearing from one position to another less a quarter turn, in
// radians: due north gives -pi/2, due east on the equator 0.
double bearingMinusQuarterTurn(MapPosition from, MapPosition to);

// A GeoJSON position [longitude, latitude] as a map position, and a boundary in metres.
MapPosition mapPositionOf(const GeoPosition& position);
GeoMultiPolygon projectedBoundary(const GeoMultiPolygon& boundary);

// The preview job's centre from its rectangle: longitude the mean of the first and fourth
// positions', latitude the mean of the first and second positions'.
MapPosition printExtentCentre(const QList<MapPosition>& ring);
