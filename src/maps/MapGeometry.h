#pragma once

#include <QHashFunctions>
#include <QList>
#include <QPointF>
#include <QSizeF>

// A position on the map in EPSG:4326 degrees.
struct MapPosition {
    double latitude = 0;
    double longitude = 0;
    friend bool operator==(const MapPosition&, const MapPosition&) = default;
};

// A point in EPSG:3857 metres.
struct MercatorPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MercatorPoint&, const MercatorPoint&) = default;
};

struct MercatorBounds {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    friend bool operator==(const MercatorBounds&, const MercatorBounds&) = default;
};

// Spherical Web Mercator on the sphere of the WGS 84 semi-major axis, in closed form.
namespace WebMercator {
inline constexpr double earthRadius = 6378137.0;
inline constexpr double halfWorld = 20037508.342789244; // pi * earthRadius
inline constexpr double maxLatitude = 85.0511287798066;

// Latitudes beyond the square world are held at its edge.
MercatorPoint project(MapPosition position);
MapPosition unproject(MercatorPoint point);
} // namespace WebMercator

// One tile of the 256-pixel XYZ pyramid (row 0 at the north edge).
struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TileKey&, const TileKey&) = default;
};
inline size_t qHash(const TileKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.z, key.x, key.y);
}

inline constexpr int mapTileSize = 256;

// The camera of a map: centre, fractional zoom and rotation in degrees, a positive rotation
// turning the map clockwise on the screen.
struct MapCamera {
    MapPosition centre;
    double zoom = 0;
    double rotation = 0;
    friend bool operator==(const MapCamera&, const MapCamera&) = default;
};

namespace TileMath {
// Size of the whole world in pixels at a (fractional) zoom.
double worldSize(double zoom);
// World pixel (origin at the north-west corner) of a Mercator point at a zoom, and back.
QPointF toWorldPixel(MercatorPoint point, double zoom);
MercatorPoint fromWorldPixel(QPointF pixel, double zoom);
// The tile's bounds in EPSG:3857 metres.
MercatorBounds tileBounds(TileKey key);
// The zoom of the tiles drawn at a map zoom: the nearest whole zoom, at most the layer's
// largest native zoom (above it those tiles are enlarged) and at least 0.
int tileZoomFor(double zoom, int maxNativeZoom);

// Screen point of a position and position of a screen point, for a viewport of the given
// size whose centre shows the camera's centre.
QPointF toScreen(const MapCamera& camera, QSizeF viewport, MapPosition position);
MapPosition fromScreen(const MapCamera& camera, QSizeF viewport, QPointF screen);

// The tiles at tileZoom that the viewport shows (its rotated outline's bounding box), nearest
// to the centre first; none outside the world.
QList<TileKey> visibleTiles(const MapCamera& camera, QSizeF viewport, int tileZoom);
} // namespace TileMath
