// The WMS tiles of the map against a real WMS server: Debian's MapServer on 127.0.0.1 serving
// the sample parcel (sandbox/mapserver). Where the server paints the parcel must be where the
// map's own projection puts it, pixel for pixel up to the anti-aliased edge.
#include "maps/TileClient.h"
#include "maps/ui/MapView.h"
#include "support/Await.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPolygonF>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(MapServerWms, TilesLineUpWithTheProjection)
{
    if (!QFile::exists("/usr/lib/cgi-bin/mapserv") && !QFile::exists("/usr/bin/mapserv"))
        GTEST_SKIP() << "cgi-mapserver is not installed (scripts/deps.sh)";
    QProcess server;
    server.start("python3", {QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/mapserver/serve.py")});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    const QList<QByteArray> words = server.readLine().trimmed().split(' ');
    ASSERT_EQ(words.size(), 2);
    const QString address = QStringLiteral("http://127.0.0.1:%1/wms?").arg(QString::fromLatin1(words[1]));

    const QList<MapPosition> parcel{{-6.595, 106.8271}, {-6.595, 106.82725}, {-6.5952, 106.82727}, {-6.59522, 106.8271}};
    PublicTileClient client;
    for (const MapCamera camera : {MapCamera{{-6.59511, 106.827185}, 19, 0}, MapCamera{{-6.59507, 106.8272}, 20.4, 30}}) {
        SCOPED_TRACE(camera.zoom);
        MapView map;
        map.resize(400, 300);
        map.setBackground(Qt::white);
        map.setCamera(camera);
        map.addTileLayer(TileLayer::wms(address, {QStringLiteral("persil")}, 22), &client);
        map.show();
        QElapsedTimer t;
        t.start();
        while ((map.startedTileRequests() == 0 || map.pendingTileRequests() > 0) && t.elapsed() < 20000)
            spin(20);
        ASSERT_EQ(map.pendingTileRequests(), 0);
        ASSERT_EQ(map.cachedTiles(), map.startedTileRequests()) << "every tile an image";

        const QImage frame = map.grab().toImage();
        QPolygonF drawn;
        for (const MapPosition& p : parcel)
            drawn << TileMath::toScreen(camera, QSizeF(map.size()), p);
        int inside = 0, wrong = 0, edge = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QPointF c(x + 0.5, y + 0.5);
                const bool ours = drawn.containsPoint(c, Qt::OddEvenFill);
                const QColor px = frame.pixelColor(x, y);
                const bool theirs = px.blue() > 200 && px.red() < 60;
                const bool blended = !theirs && px != QColor(Qt::white);
                inside += ours;
                if (blended)
                    ++edge;
                else if (ours != theirs)
                    ++wrong;
            }
        }
        EXPECT_GT(inside, 2000);
        // Only pixels on the outline may disagree; a tile bounding box off by a pixel would
        // shift a whole side of the parcel.
        EXPECT_LT(wrong, inside / 50) << "of " << inside;
        EXPECT_LT(edge, inside / 5);
    }
    server.closeWriteChannel();
    server.waitForFinished(5000);
}

} // namespace
