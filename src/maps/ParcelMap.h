#pragma once

#include "maps/MapLayers.h"
#include "models/BookDetails.h"

#include <QList>

// What the parcel map of a land book opens with.
struct ParcelMapOpening {
    MapPosition centre;
    QList<MapPosition> firstExtent; // the first print rectangle (amber)
};

namespace ParcelMap {
inline constexpr MapPosition fallbackCentre{-8.646043, 115.23293};
inline constexpr double openingZoom = 18;
inline constexpr double largestZoom = 22;
inline const Colour deepOrange{255, 87, 34};

// The map polygons of a boundary: per polygon the first ring as the outline, the further
// rings as holes; positions [longitude, latitude].
QList<MapPolygon> polygonsOf(const GeoMultiPolygon& boundary, const Colour& fill);

// The opening steps: the first parcel of "rawPersil" whose STATUSHAPUS is absent or not "1",
// its boundary's polygons (deep orange) put into the page's list after emptying it, the
// opening centre (the first polygon's bounding-box centre, else the fallback) and the first
// rectangle around it (s = 500, k = 0.0004).
ParcelMapOpening open(const LandBookDetail& detail, QList<MapPolygon>& pagePolygons);
} // namespace ParcelMap

// The document service's tile operations, each with the bearer header alone.
TileLayer documentBaseMapLayer(const QString& accessToken);
TileLayer documentWmsLayer(const QString& accessToken, const QStringList& layers);
