#pragma once

#include "maps/MapLayers.h"
#include "models/BookDetails.h"

#include <QList>

// The unit map of a strata-title book: the book's first unit not marked deleted, drawn over
// the public base map and the parcel layer of the map server, both reached directly.
namespace UnitMap {

// The unit the map draws: the first of "rawUnitRumahSusun" whose STATUSHAPUS is absent or not
// "1"; null when there is none.
StrataUnit* mapUnit(StrataBookDetail& detail);

// The opening: the map unit's boundary polygons (deep orange) put into the page's list after
// emptying it, and the centre: the great-circle midpoint of the first polygon's bounding box
// corners, else the fallback centre.
MapPosition open(StrataBookDetail& detail, QList<MapPolygon>& pagePolygons);

// The midpoint of the great circle between two positions, longitude within -180 to 180.
MapPosition greatCircleMidpoint(MapPosition a, MapPosition b);

// The layers under the polygons: the public tiles ({z}/{x}/{y}.png, native zoom up to 18) and
// the parcels by registration status of the map server's WMS (up to 22), neither with the
// document service's bearer.
TileLayer baseLayer();
TileLayer parcelLayer();

} // namespace UnitMap
