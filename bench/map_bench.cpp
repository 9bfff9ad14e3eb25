// Frames of the map widget while panning and zooming: 500 parcel polygons (every fifth with a
// hole) and the print extent over two raster layers of the stand-in's tile server (an opaque
// base and a second layer over it, both cached after a first load), drawn into a 1280 x 800
// image.
#include "support/Await.h"
#include "support/StandIn.h"

#include "maps/ParcelMap.h"
#include "maps/PrintExtent.h"
#include "maps/TileClient.h"
#include "maps/ui/MapView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kParcels = 500;
const MapPosition kCentre{-6.59535, 106.8274};

QList<MapPolygon> parcels()
{
    QList<MapPolygon> out;
    const int side = int(std::ceil(std::sqrt(double(kParcels))));
    const double step = 0.00022; // about 24 m: many parcels on screen at zoom 18
    for (int i = 0; i < kParcels; ++i) {
        const double lat = kCentre.latitude + (i / side - side / 2) * step;
        const double lng = kCentre.longitude + (i % side - side / 2) * step;
        MapPolygon p;
        // Twelve corners, as surveyed parcels often have.
        for (int k = 0; k <= 12; ++k) {
            const double a = 2 * M_PI * (k % 12) / 12.0;
            const double r = 0.00009 * (1.0 + 0.15 * std::sin(3 * a + i));
            p.outline.append({lat + r * std::sin(a), lng + r * std::cos(a)});
        }
        if (i % 5 == 0) {
            QList<MapPosition> hole;
            for (int k = 0; k <= 6; ++k) {
                const double a = 2 * M_PI * (k % 6) / 6.0;
                hole.append({lat + 0.00003 * std::sin(a), lng + 0.00003 * std::cos(a)});
            }
            p.holes.append(hole);
        }
        p.fill = ParcelMap::deepOrange;
        p.border = Colour{0, 0, 0};
        p.borderWidth = i % 2 ? 2 : 0;
        out.append(p);
    }
    return out;
}

void BM_MapFrame500Parcels(benchmark::State& state)
{
    StandIn standIn;
    standIn.configureApp();
    PublicTileClient tiles;
    MapView map;
    map.resize(1280, 800);
    map.show(); // a hidden map asks for no tiles
    const QString base = standIn.mapBaseUrl();
    const bool withTiles = state.range(0) & 1;
    const bool withPolygons = state.range(0) & 2;
    if (withTiles) {
        map.addTileLayer(TileLayer::xyz(base + QStringLiteral("/tiles/{z}/{x}/{y}.png"), 18), &tiles);
        map.addTileLayer(TileLayer::xyz(base + QStringLiteral("/tiles/{z}/{x}/{y}.png?wms"), 22), &tiles);
    }
    if (withPolygons)
        map.setPolygons(parcels());
    map.setPolylines({PrintExtent::line(PrintExtent::ring(kCentre, 1000, 0, PrintExtent::choiceFactor))});

    // Load the tiles of the whole path once, at both tile zooms it passes.
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    const auto cameraAt = [](int i) {
        const double t = (i % 200) / 200.0;
        return MapCamera{{kCentre.latitude + 0.0008 * std::sin(2 * M_PI * t), kCentre.longitude + 0.0012 * std::cos(2 * M_PI * t)},
                         17.6 + 0.8 * (0.5 + 0.5 * std::sin(2 * M_PI * t)), 0};
    };
    for (int i = 0; i < 200; i += 5) {
        map.setCamera(cameraAt(i));
        for (int k = 0; k < 200 && map.pendingTileRequests() > 0; ++k)
            spin(10);
    }
    int i = 0;
    qint64 slowest = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        map.setCamera(cameraAt(i++));
        QPainter painter(&frame);
        map.render(painter, QSizeF(1280, 800));
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
        slowest = std::max(slowest, clock.nsecsElapsed());
    }
    state.counters["slowestFrameMs"] = double(slowest) / 1e6;
    state.counters["polygons"] = kParcels;
    state.counters["cachedTiles"] = map.cachedTiles();
}

} // namespace

// Arg: 3 tiles and polygons, 1 tiles only, 2 polygons only.
BENCHMARK(BM_MapFrame500Parcels)->Unit(benchmark::kMillisecond)->Iterations(400)->Arg(3)->Arg(1)->Arg(2);
