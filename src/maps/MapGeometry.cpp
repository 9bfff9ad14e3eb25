/*
 * Converts between map positions, Mercator metres, world pixels and screen points, and picks the
 * tiles a viewport needs. A position runs through project and toWorldPixel and is then turned
 * about the camera's centre; fromScreen takes the same steps backwards. Metres grow northwards but
 * pixels grow southwards, so the pixel conversions flip y. The functions share no state beyond
 * constants.
 */
#include "maps/MapGeometry.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WebMercator {

MercatorPoint project(MapPosition position)
{
    // At 90 degrees sin is 1 and atanh infinite, so the clamp keeps y finite. Such a position
    // comes back from unproject as about 85.05, not 90. Longitude is not clamped or wrapped.
    const double lat = std::clamp(position.latitude, -maxLatitude, maxLatitude);
    const double phi = lat * std::numbers::pi / 180.0;
    const double lambda = position.longitude * std::numbers::pi / 180.0;
    // atanh(sin(phi)) is ln(tan(pi/4 + phi/2)) without its rounding: the equator lands on 0.
    return {earthRadius * lambda, earthRadius * std::atanh(std::sin(phi))};
}

MapPosition unproject(MercatorPoint point)
{
    // The inverse of project: for y = 0, exp gives 1, atan gives pi/4, and the latitude is exactly
    // the equator.
    const double phi = 2.0 * std::atan(std::exp(point.y / earthRadius)) - std::numbers::pi / 2.0;
    return {phi * 180.0 / std::numbers::pi, point.x / earthRadius * 180.0 / std::numbers::pi};
}

} // namespace WebMercator

namespace TileMath {

double worldSize(double zoom)
{
    return mapTileSize * std::exp2(zoom);
}

QPointF toWorldPixel(MercatorPoint point, double zoom)
{
    const double size = worldSize(zoom);
    const double span = 2.0 * WebMercator::halfWorld;
    // At zoom 0 the Mercator origin lands on pixel (128, 128) and the north-west corner on (0, 0).
    return {(point.x + WebMercator::halfWorld) / span * size, (WebMercator::halfWorld - point.y) / span * size};
}

MercatorPoint fromWorldPixel(QPointF pixel, double zoom)
{
    const double size = worldSize(zoom);
    const double span = 2.0 * WebMercator::halfWorld;
    return {pixel.x() / size * span - WebMercator::halfWorld, WebMercator::halfWorld - pixel.y() / size * span};
}

MercatorBounds tileBounds(TileKey key)
{
    // The lower edge is the upper edge less one span.
    const double span = 2.0 * WebMercator::halfWorld / std::exp2(key.z);
    // Rows count down from the north edge: at z = 1 a span is half the world, so row 1 reaches
    // from y = 0 down to -halfWorld.
    const double maxY = WebMercator::halfWorld - key.y * span;
    return {-WebMercator::halfWorld + key.x * span, maxY - span, -WebMercator::halfWorld + (key.x + 1) * span, maxY};
}

int tileZoomFor(double zoom, int maxNativeZoom)
{
    // Zoom 15.5 rounds to 16, or is held at 15 when that is the largest native zoom. The inner max
    // keeps the upper limit from falling below 0, which std::clamp requires.
    return std::clamp(static_cast<int>(std::lround(zoom)), 0, std::max(0, maxNativeZoom));
}

QPointF toScreen(const MapCamera& camera, QSizeF viewport, MapPosition position)
{
    const QPointF centre = toWorldPixel(WebMercator::project(camera.centre), camera.zoom);
    const QPointF d = toWorldPixel(WebMercator::project(position), camera.zoom) - centre;
    const double r = camera.rotation * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    // With y pointing down this matrix turns clockwise: at rotation 90 a point 100 pixels east of
    // the centre appears 100 pixels below it.
    return {viewport.width() / 2.0 + d.x() * c - d.y() * s, viewport.height() / 2.0 + d.x() * s + d.y() * c};
}

MapPosition fromScreen(const MapCamera& camera, QSizeF viewport, QPointF screen)
{
    const double sx = screen.x() - viewport.width() / 2.0;
    const double sy = screen.y() - viewport.height() / 2.0;
    const double r = camera.rotation * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const QPointF centre = toWorldPixel(WebMercator::project(camera.centre), camera.zoom);
    // The transposed matrix of toScreen undoes its turn; the signs of both must change together.
    const QPointF world = centre + QPointF(sx * c + sy * s, -sx * s + sy * c);
    return WebMercator::unproject(fromWorldPixel(world, camera.zoom));
}

QList<TileKey> visibleTiles(const MapCamera& camera, QSizeF viewport, int tileZoom)
{
    QList<TileKey> tiles;
    if (viewport.isEmpty())
        return tiles;
    // The viewport's corners in world pixels of the tile zoom.
    const QPointF centre = toWorldPixel(WebMercator::project(camera.centre), tileZoom);
    // Screen pixels per camera zoom become pixels of the tile zoom: tiles of 16 at camera zoom
    // 15.5 give about 1.414, so 1000 screen pixels span about 1414 world pixels.
    const double scale = std::exp2(tileZoom - camera.zoom);
    const double r = camera.rotation * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const double hw = viewport.width() / 2.0;
    const double hh = viewport.height() / 2.0;
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (const QPointF corner : {QPointF(-hw, -hh), QPointF(hw, -hh), QPointF(hw, hh), QPointF(-hw, hh)}) {
        const QPointF world = centre + QPointF(corner.x() * c + corner.y() * s, -corner.x() * s + corner.y() * c) * scale;
        minX = std::min(minX, world.x());
        maxX = std::max(maxX, world.x());
        minY = std::min(minY, world.y());
        maxY = std::max(maxY, world.y());
    }
    // A zoom has 2^tileZoom tiles per axis, so tileZoom must not be negative. For a viewport
    // wholly outside the world the first index exceeds the last and the loops add nothing.
    const int count = 1 << tileZoom;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX / mapTileSize)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY / mapTileSize)));
    // A tile that is only touched stays out: a right edge at pixel 512 gives last column 1, at 513
    // column 2.
    const int x1 = std::min(count - 1, static_cast<int>(std::ceil(maxX / mapTileSize)) - 1);
    const int y1 = std::min(count - 1, static_cast<int>(std::ceil(maxY / mapTileSize)) - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            tiles.append({tileZoom, x, y});
    const QPointF centreTile = centre / mapTileSize;
    // Distances run from each tile's middle to the fractional centre. Squares order the same as
    // roots, and the stable sort keeps ties in row order.
    std::stable_sort(tiles.begin(), tiles.end(), [centreTile](const TileKey& a, const TileKey& b) {
        const auto distance = [centreTile](const TileKey& k) {
            const double dx = k.x + 0.5 - centreTile.x();
            const double dy = k.y + 0.5 - centreTile.y();
            return dx * dx + dy * dy;
        };
        return distance(a) < distance(b);
    });
    return tiles;
}

} // namespace TileMath
