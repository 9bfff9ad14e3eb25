#include "maps/MapGeometry.h"
#include "maps/MapLayers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Reference values of `cs2cs -f %.17g EPSG:4326 EPSG:3857` (input latitude, longitude), in full:
// the closed form meets them to the last few units of the last place (EXPECT_DOUBLE_EQ, four
// at most), not within a tolerance in metres.
struct ProjectionCase {
    double latitude, longitude, x, y;
};
const ProjectionCase projectionCases[] = {
    {-8.646043, 115.23293, 12827671.090216937, -966146.84576074919},
    {0, 0, 0, 0},
    {85, 180, 20037508.342789244, 19971868.880408566},
    {-85, -180, -20037508.342789244, -19971868.880408566},
    {45, -90, -10018754.171394622, 5621521.4861920662},
    {-33.8688, 151.2093, 16832542.279207341, -4011198.647307572},
    {51.5074, -0.1278, -14226.630923380362, 6711542.4755876344},
    {10.5, -0.0001, -11.131949079327358, 1175452.6085934301},
};

TEST(WebMercator, ProjectsAsTheReferenceDoes)
{
    for (const ProjectionCase& c : projectionCases) {
        const MercatorPoint m = WebMercator::project({c.latitude, c.longitude});
        EXPECT_DOUBLE_EQ(m.x, c.x) << c.latitude << " " << c.longitude;
        EXPECT_DOUBLE_EQ(m.y, c.y) << c.latitude << " " << c.longitude;
        const MapPosition back = WebMercator::unproject({c.x, c.y});
        EXPECT_NEAR(back.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, c.longitude, 1e-9);
    }
}

TEST(WebMercator, InverseAsTheReferenceDoes)
{
    // `cs2cs -f %.12f EPSG:3857 EPSG:4326`
    const MapPosition a = WebMercator::unproject({12827910.1, -965750.2});
    EXPECT_NEAR(a.latitude, -8.642520345821, 1e-11);
    EXPECT_NEAR(a.longitude, 115.235077061412, 1e-11);
    const MapPosition corner = WebMercator::unproject({-WebMercator::halfWorld, WebMercator::halfWorld});
    EXPECT_NEAR(corner.latitude, 85.051128779807, 1e-11);
    EXPECT_NEAR(corner.longitude, -180.0, 1e-11);
    // Beyond the square world the latitude is held at its edge.
    EXPECT_NEAR(WebMercator::project({89.9, 0}).y, WebMercator::halfWorld, 1e-6);
}

TEST(TileMath, TileBoundsInMetres)
{
    const double h = WebMercator::halfWorld;
    EXPECT_EQ(TileMath::tileBounds({0, 0, 0}), (MercatorBounds{-h, -h, h, h}));
    EXPECT_EQ(TileMath::tileBounds({1, 1, 0}), (MercatorBounds{0, 0, h, h}));
    EXPECT_EQ(TileMath::tileBounds({1, 0, 1}), (MercatorBounds{-h, -h, 0, 0}));
    // The zoom-18 tile holding the sample parcel's fallback centre.
    const QPointF pixel = TileMath::toWorldPixel(WebMercator::project({-8.646043, 115.23293}), 18);
    const TileKey key{18, int(pixel.x() / 256), int(pixel.y() / 256)};
    EXPECT_EQ(key, (TileKey{18, 214982, 137391}));
    const MercatorBounds b = TileMath::tileBounds(key);
    EXPECT_NEAR(b.maxX - b.minX, 152.87405657, 1e-6);
    EXPECT_LE(b.minX, 12827671.090216937);
    EXPECT_GE(b.maxX, 12827671.090216937);
    EXPECT_LE(b.minY, -966146.845760749);
    EXPECT_GE(b.maxY, -966146.845760749);
}

// The tile pyramid of 256-pixel tiles whose zoom-0 resolution is 156543.03392804097 metres
// per pixel: a tile's upper edge is half the world less y spans, its lower edge the upper
// edge less one span; exact figures, not a tolerance.
TEST(TileMath, TileBoundsAreThePyramidsFiguresExactly)
{
    const double halfWorld = 128 * 156543.03392804097;
    EXPECT_EQ(WebMercator::halfWorld, halfWorld);
    const double span = 256 * 156543.03392804097 / (1 << 18);
    EXPECT_EQ(span, 152.8740565703525);
    const double top = halfWorld - 137391 * span;
    const MercatorBounds expected{-halfWorld + 214982 * span, top - span, -halfWorld + 214983 * span, top};
    EXPECT_EQ(TileMath::tileBounds({18, 214982, 137391}), expected);
    EXPECT_EQ(TileMath::tileBounds({18, 214982, 137391}),
              (MercatorBounds{12827662.086818278, -966164.0375246295, 12827814.960874848, -966011.1634680592}));
    EXPECT_TRUE(wmsGetMapUrl(QStringLiteral("https://h/verval/api/Document/getmap?"),
                             {QStringLiteral("petaorvanta:PersilBerdasarkanStatusPendaftaran")},
                             TileMath::tileBounds({18, 214982, 137391}), 256, 256)
                    .endsWith("&bbox=12827662.086818278,-966164.0375246295,12827814.960874848,-966011.1634680592"));
}

TEST(TileMath, WmsGetMapOfATile)
{
    EXPECT_EQ(wmsGetMapUrl(QStringLiteral("https://h/verval/api/Document/getmap?"),
                           {QStringLiteral("petaorvanta:PersilBerdasarkanStatusPendaftaran")},
                           TileMath::tileBounds({1, 1, 0}), 256, 256),
              QStringLiteral("https://h/verval/api/Document/getmap?&service=WMS&request=GetMap&layers="
                             "petaorvanta:PersilBerdasarkanStatusPendaftaran&styles=&format=image%2Fpng&srs=EPSG%3A3857"
                             "&version=1.1.1&transparent=true&width=256&height=256"
                             "&bbox=0,0,20037508.342789244,20037508.342789244"));
    const TileLayer preview = TileLayer::wms(QStringLiteral("https://h/p/api/Document/getmap?"),
                                             {QStringLiteral("training_persil:PersilBerdasarkanJenisHak"),
                                              QStringLiteral("persildraft_training:persildraft")},
                                             22);
    EXPECT_TRUE(preview.tileUrl({2, 1, 2}).toString(QUrl::FullyEncoded).contains(
        "layers=training_persil:PersilBerdasarkanJenisHak,persildraft_training:persildraft&styles="));
    EXPECT_EQ(xyzTileUrl(QStringLiteral("https://t/{z}/{x}/{y}.png"), {3, 4, 5}), QStringLiteral("https://t/3/4/5.png"));
}

TEST(TileMath, VisibleTilesCoverTheViewportOnly)
{
    // A viewport of one tile's size on a tile's centre at its zoom sees that tile alone.
    const MercatorBounds b = TileMath::tileBounds({18, 214982, 137391});
    const MapPosition tileCentre = WebMercator::unproject({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2});
    MapCamera camera{tileCentre, 18, 0};
    EXPECT_EQ(TileMath::visibleTiles(camera, QSizeF(256, 256), 18), (QList<TileKey>{{18, 214982, 137391}}));
    // Half a tile larger each way: the eight neighbours too, the centre tile first.
    const QList<TileKey> nine = TileMath::visibleTiles(camera, QSizeF(512, 512), 18);
    EXPECT_EQ(nine.size(), 9);
    EXPECT_EQ(nine.first(), (TileKey{18, 214982, 137391}));
    // Turned by 45 degrees the same viewport reaches further out.
    camera.rotation = 45;
    EXPECT_EQ(TileMath::visibleTiles(camera, QSizeF(256, 256), 18).size(), 9);
    // At zoom 18.5 with zoom-18 tiles a tile covers 362 pixels: still one for a small view.
    camera = {tileCentre, 18.5, 0};
    EXPECT_EQ(TileMath::visibleTiles(camera, QSizeF(300, 300), 18).size(), 1);
    // Nothing outside the world.
    camera = {{0, 0}, 0, 0};
    EXPECT_EQ(TileMath::visibleTiles(camera, QSizeF(2000, 2000), 0), (QList<TileKey>{{0, 0, 0}}));
    EXPECT_TRUE(TileMath::visibleTiles(camera, QSizeF(0, 100), 0).isEmpty());
}

TEST(TileMath, ScreenPositionsRoundTripUnderRotation)
{
    const MapCamera camera{{-8.646043, 115.23293}, 18.3, 30};
    const QSizeF viewport(800, 600);
    EXPECT_NEAR(TileMath::toScreen(camera, viewport, camera.centre).x(), 400, 1e-6);
    const MapPosition p{-8.6455, 115.2335};
    const QPointF s = TileMath::toScreen(camera, viewport, p);
    const MapPosition back = TileMath::fromScreen(camera, viewport, s);
    EXPECT_NEAR(back.latitude, p.latitude, 1e-10);
    EXPECT_NEAR(back.longitude, p.longitude, 1e-10);
    // Turned clockwise by 90 degrees, north points to the right.
    const MapCamera turned{camera.centre, 18, 90};
    const QPointF north = TileMath::toScreen(turned, viewport, {camera.centre.latitude + 0.001, camera.centre.longitude});
    EXPECT_GT(north.x(), 400);
    EXPECT_NEAR(north.y(), 300, 1e-6);
    EXPECT_EQ(TileMath::tileZoomFor(18.6, 18), 18);
    EXPECT_EQ(TileMath::tileZoomFor(17.6, 22), 18);
    EXPECT_EQ(TileMath::tileZoomFor(-1, 22), 0);
}

} // namespace
