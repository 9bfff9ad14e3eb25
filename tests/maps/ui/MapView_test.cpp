#include "maps/ParcelMap.h"
#include "maps/TileClient.h"
#include "maps/ui/MapView.h"
#include "support/Await.h"
#include "support/StandInSuite.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTcpServer>
#include <QWheelEvent>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class MapViewTest : public StandInSuite {
protected:
    void SetUp() override
    {
        standIn->reset();
        map = std::make_unique<MapView>();
        map->resize(512, 512);
        map->setCamera(camera);
    }

    void TearDown() override
    {
        if (m_limited)
            standIn->configureApp();
    }
    // The document service's client with a time limit of one second, until the test ends; the
    // map's base layer over it, never answered, tried again after `pauseMs`.
    void unansweredBaseMap(TileClient& tiles, int pauseMs)
    {
        StandIn::AppSetup setup;
        setup.production = false;
        setup.overrides.requestTimeoutMs = 1000;
        setup.overrides.apiPathPrefix = standIn->prefix();
        standIn->configureApp(setup);
        m_limited = true;
        standIn->setRules(QJsonArray{QJsonObject{{"op", "getbasemap"}, {"delay_ms", 600000}}});
        map->setTileRetry(pauseMs, 3);
        map->addTileLayer(documentBaseMapLayer(QStringLiteral("uji-token")), &tiles);
    }

    QString tileTemplate() const { return standIn->mapBaseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"); }
    QList<StandInRequest> tileRequests() const
    {
        QList<StandInRequest> out;
        for (const StandInRequest& r : standIn->requests())
            if (r.family == "tiles")
                out.append(r);
        return out;
    }
    static QSet<TileKey> keysOf(const QList<StandInRequest>& requests)
    {
        static const QRegularExpression re(QStringLiteral("^/tiles/(\\d+)/(\\d+)/(\\d+)\\.png$"));
        QSet<TileKey> keys;
        for (const StandInRequest& r : requests) {
            const auto m = re.match(QString::fromLatin1(r.path));
            if (m.hasMatch())
                keys.insert({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()});
        }
        return keys;
    }
    QSet<TileKey> visible() const
    {
        const QList<TileKey> tiles = TileMath::visibleTiles(map->camera(), QSizeF(map->size()), 18);
        return QSet<TileKey>(tiles.begin(), tiles.end());
    }

    const MapCamera camera{{-6.59535, 106.8274}, 18, 0};
    PublicTileClient publicTiles;
    std::unique_ptr<MapView> map;
    bool m_limited = false;
};


TEST_F(MapViewTest, AsksForTheTilesOnScreenOnlyAndKeepsThem)
{
    map->addTileLayer(TileLayer::xyz(tileTemplate(), 18), &publicTiles);
    map->show();
    const int expected = int(visible().size());
    ASSERT_TRUE(waitUntil([&] { return map->cachedTiles() == expected; })) << map->cachedTiles() << " of " << expected;
    EXPECT_EQ(keysOf(tileRequests()), visible());
    EXPECT_EQ(tileRequests().size(), expected) << "each tile once";
    // A small move inside the same tiles asks for nothing new; the cached tiles are drawn.
    MapCamera nudged = map->camera();
    nudged.zoom = 18.2;
    map->setCamera(nudged);
    spin(100);
    EXPECT_EQ(keysOf(tileRequests()), keysOf(tileRequests()).unite(visible()));
    const QImage frame = map->grab().toImage();
    EXPECT_NE(frame.pixelColor(256, 256), QColor(224, 224, 224)) << "a tile is drawn, not the background";
}

TEST_F(MapViewTest, CancelsTilesThatScrolledAwayAndBoundsItsCache)
{
    standIn->setRules(QJsonArray{QJsonObject{{"op", "tiles"}, {"hold", "tiles"}}});
    map->addTileLayer(TileLayer::xyz(tileTemplate(), 18), &publicTiles);
    map->show();
    ASSERT_TRUE(waitUntil([&] { return map->startedTileRequests() > 0; }));
    spin(50);
    const int first = map->startedTileRequests();
    EXPECT_EQ(map->pendingTileRequests(), first);
    // Far away before any answer came: every earlier request is cancelled.
    map->setCamera({{-6.70, 106.95}, 18, 0});
    EXPECT_EQ(map->cancelledTileRequests(), first);
    EXPECT_EQ(map->pendingTileRequests(), int(visible().size()));
    standIn->release("tiles");

    // A cache bound of three tiles keeps three.
    map->setTileCacheLimit(3 * 256 * 256 * 4);
    ASSERT_TRUE(waitUntil([&] { return map->pendingTileRequests() == 0; }));
    EXPECT_EQ(map->cachedTiles(), 3);
}

TEST_F(MapViewTest, FailedTilesStayEmptyAndPublicServersGetNoToken)
{
    standIn->setRules(QJsonArray{QJsonObject{{"op", "tiles"}, {"status", 403}}});
    const HttpHeaders bearer{{"Authorization", "Bearer uji-token"}};
    map->addTileLayer(TileLayer::xyz(tileTemplate(), 18, bearer), &publicTiles);
    CertificateTileClient certificateTiles;
    map->addTileLayer(TileLayer::xyz(tileTemplate(), 18, bearer), &certificateTiles);
    map->show();
    ASSERT_TRUE(waitUntil([&] { return map->startedTileRequests() > 0 && map->pendingTileRequests() == 0; }));
    EXPECT_EQ(map->cachedTiles(), 0);
    const int asked = int(tileRequests().size());
    map->update();
    spin(100);
    EXPECT_EQ(int(tileRequests().size()), asked) << "a refused tile is not asked again";
    for (const StandInRequest& r : tileRequests())
        EXPECT_FALSE(r.hasHeader("Authorization")) << "the token belongs to the document service";
}

// Tiles that failed (refused, or lost to dropped connections) are asked for again after a
// pause, and the other layer keeps its own tiles; a tile that keeps failing is asked a bounded
// number of times.
TEST_F(MapViewTest, FailedTilesAreAskedAgainLayerByLayer)
{
    const auto count = [](const char* op) {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == QLatin1String(op);
        return n;
    };
    const int n = int(visible().size());
    standIn->setRules(QJsonArray{QJsonObject{{"op", "getmap"}, {"status", 503}, {"times", n}},
                                 QJsonObject{{"op", "getbasemap"}, {"drop", true}, {"times", 2}}});
    CertificateTileClient tiles;
    map->setTileRetry(200, 3);
    map->addTileLayer(documentBaseMapLayer(QStringLiteral("uji-token")), &tiles);
    map->addTileLayer(documentWmsLayer(QStringLiteral("uji-token"), {QStringLiteral("petaorvanta:PersilBerdasarkanStatusPendaftaran")}), &tiles);
    map->show();
    ASSERT_TRUE(waitUntil([&] { return map->cachedTiles() == 2 * n; }))
        << map->cachedTiles() << " of " << 2 * n << " tiles";
    EXPECT_EQ(count("getmap"), 2 * n) << "each refused tile asked once more";

    // Refused every time: each tile is asked three times, then left empty.
    standIn->reset();
    standIn->setRules(QJsonArray{QJsonObject{{"op", "getbasemap"}, {"status", 500}}});
    MapView refused;
    refused.resize(512, 512);
    refused.setCamera(camera);
    refused.setTileRetry(50, 3);
    refused.addTileLayer(documentBaseMapLayer(QStringLiteral("uji-token")), &tiles);
    refused.show();
    ASSERT_TRUE(waitUntil([&] { return count("getbasemap") == 3 * n; })) << count("getbasemap");
    spin(400);
    EXPECT_EQ(count("getbasemap"), 3 * n);
    EXPECT_EQ(refused.cachedTiles(), 0);
}

// A slow spell of the document service: every tile is lost to the time limit again and again,
// well past the map's attempts for a refused tile. Once the service answers again, every
// tile arrives.
TEST_F(MapViewTest, TilesLostInASlowSpellArriveOnceTheServiceAnswersAgain)
{
    const int n = int(visible().size());
    CertificateTileClient tiles;
    unansweredBaseMap(tiles, 100);
    map->show();
    ASSERT_TRUE(waitUntil([&] { return map->startedTileRequests() >= 3 * n; })) << map->startedTileRequests();
    EXPECT_EQ(map->cachedTiles(), 0);

    standIn->setRules({});
    ASSERT_TRUE(waitUntil([&] { return map->cachedTiles() == n; })) << map->cachedTiles() << " of " << n << " tiles";
}

// A map whose tiles are never answered, then hidden (a step kept for the screen reader): the
// tiles under way are lost at the time limit and none is asked for again while it is hidden.
// Shown again, it asks at once, and the tiles come once the service answers.
TEST_F(MapViewTest, AHiddenMapAsksForNoTileAgain)
{
    const int n = int(visible().size());
    CertificateTileClient tiles;
    unansweredBaseMap(tiles, 100);
    map->show();
    ASSERT_TRUE(waitUntil([&] { return map->startedTileRequests() > n; })) << "lost once and asked again";
    map->hide();
    ASSERT_TRUE(waitUntil([&] { return map->pendingTileRequests() == 0; }));
    const int started = map->startedTileRequests();
    EXPECT_FALSE(map->tileRetryScheduled()) << "a hidden map waits to ask again";
    spin(50);
    EXPECT_EQ(map->startedTileRequests(), started);

    standIn->setRules({});
    map->show();
    ASSERT_TRUE(waitUntil([&] { return map->cachedTiles() >= n; })) << map->cachedTiles() << " of " << n << " tiles";
}

// A tile lost without an answer again and again (its server refuses the connection) is asked
// for less and less often: the pause before each new request doubles.
TEST_F(MapViewTest, ATileLostAgainAndAgainIsAskedForLessAndLessOften)
{
    // Notes when each tile was asked for, and asks through the public client.
    struct NotedTiles : TileClient {
        explicit NotedTiles(TileClient& through) : through(through) { clock.start(); }
        QNetworkReply* get(const QUrl& url, const HttpHeaders& headers) override
        {
            askedAt[url].append(clock.elapsed());
            return through.get(url, headers);
        }
        TileClient& through;
        QElapsedTimer clock;
        QHash<QUrl, QList<qint64>> askedAt;
    } tiles(publicTiles);
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/tiles/{z}/{x}/{y}.png").arg(gone.serverPort());
    gone.close();

    constexpr int pauseMs = 200;
    map->setTileRetry(pauseMs, 3);
    map->addTileLayer(TileLayer::xyz(refused, 18), &tiles);
    map->show();
    const int n = int(visible().size());
    const auto askedFiveTimes = [&] {
        return tiles.askedAt.size() == n
            && std::all_of(tiles.askedAt.begin(), tiles.askedAt.end(), [](const QList<qint64>& t) { return t.size() >= 5; });
    };
    ASSERT_TRUE(waitUntil(askedFiveTimes));
    for (auto it = tiles.askedAt.begin(); it != tiles.askedAt.end(); ++it)
        for (int k = 1; k < 5; ++k)
            EXPECT_GE(it.value()[k] - it.value()[k - 1], pauseMs * (1 << (k - 1)) * 95 / 100)
                << "pause " << k << " of " << it.key().toString().toStdString();
}

TEST_F(MapViewTest, DragPansAndTheWheelZoomsAroundThePointer)
{
    map->show();
    QList<MapCamera> reported;
    QObject::connect(map.get(), &MapView::positionChanged, [&](const MapCamera& c) { reported.append(c); });
    const MapPosition underPointer = TileMath::fromScreen(map->camera(), QSizeF(512, 512), QPointF(100, 120));
    QWheelEvent wheel(QPointF(100, 120), map->mapToGlobal(QPointF(100, 120)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(map.get(), &wheel);
    EXPECT_DOUBLE_EQ(map->camera().zoom, 19);
    const QPointF after = TileMath::toScreen(map->camera(), QSizeF(512, 512), underPointer);
    EXPECT_NEAR(after.x(), 100, 1e-6);
    EXPECT_NEAR(after.y(), 120, 1e-6);

    const MapPosition centre = map->camera().centre;
    const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, map->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(map.get(), &e);
    };
    mouse(QEvent::MouseButtonPress, QPointF(300, 300), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(200, 300), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(200, 300), Qt::NoButton);
    EXPECT_GT(map->camera().centre.longitude, centre.longitude) << "dragged left, the map shows more to the east";
    EXPECT_NEAR(map->camera().centre.latitude, centre.latitude, 1e-9);
    EXPECT_EQ(reported.size(), 2);

    // Without wheel zoom the wheel changes nothing.
    map->setGestures({true, true, false});
    QCoreApplication::sendEvent(map.get(), &wheel);
    EXPECT_DOUBLE_EQ(map->camera().zoom, 19);
    // The zoom stays within its range; the controller turns the map.
    MapController controller(map.get());
    controller.move(centre, 30);
    EXPECT_DOUBLE_EQ(map->camera().zoom, 22);
    controller.rotate(90);
    EXPECT_DOUBLE_EQ(controller.camera()->rotation, 90);
    map.reset();
    EXPECT_FALSE(controller.camera());
}

// The polygons are drawn where the projection puts them, also from the reused image while the
// map pans and zooms, and again once it has settled.
TEST_F(MapViewTest, PolygonsFollowTheCamera)
{
    MapPolygon parcel;
    parcel.outline = {{-6.5950, 106.8271}, {-6.5950, 106.8277}, {-6.5957, 106.8277}, {-6.5957, 106.8271}, {-6.5950, 106.8271}};
    parcel.holes = {{{-6.5953, 106.8273}, {-6.5953, 106.8275}, {-6.5955, 106.8275}, {-6.5955, 106.8273}, {-6.5953, 106.8273}}};
    parcel.fill = Colour{255, 87, 34};
    map->setPolygons({parcel});
    map->show();
    const MapPosition inside{-6.59515, 106.8274}; // between the outline and the hole
    const MapPosition hole{-6.5954, 106.8274};
    const auto colourAt = [&](MapPosition p) {
        const QPointF s = TileMath::toScreen(map->camera(), QSizeF(map->size()), p);
        return map->grab().toImage().pixelColor(s.toPoint());
    };
    const QColor orange(255, 87, 34);
    for (const MapCamera& c : {MapCamera{{-6.59535, 106.8274}, 18, 0}, MapCamera{{-6.5952, 106.8276}, 18, 0},
                               MapCamera{{-6.5952, 106.8276}, 18.3, 0}, MapCamera{{-6.5952, 106.8276}, 18.3, 45}}) {
        map->setCamera(c);
        EXPECT_EQ(colourAt(inside), orange) << c.zoom << " " << c.rotation;
        EXPECT_EQ(colourAt(hole), QColor(224, 224, 224)) << "the hole shows what lies below";
    }
    spin(250);
    EXPECT_EQ(colourAt(inside), orange) << "settled";
}

} // namespace
