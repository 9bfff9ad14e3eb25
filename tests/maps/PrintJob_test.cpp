/*
 * Builds parcel, floor plan and preview jobs from fixed input and compares them byte for byte with
 * stored JSON, so key order and number format count as much as the values. Each job takes its
 * centre, scale and rotation from a PrintMapValues. The remaining tests cover the arrow's angle
 * and the centre of the extent rectangle, which is projected to metres.
 */
#include "maps/PrintJob.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QByteArray printJobFixture(const char* name)
{
    QFile f(QStringLiteral(LUMORA_TEST_DIR "/maps/fixtures/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Trimming keeps a final line break in the fixture out of the comparison. A fixture that
    // cannot be opened reads as empty and fails it.
    return f.readAll().trimmed();
}

MapAddresses sampleAddresses()
{
    // Every address is different, so a job that mixes up the print and preview hosts gives
    // different bytes.
    MapAddresses a;
    a.printServerUrl = QStringLiteral("http://127.0.0.1:9001");
    a.printWmsUrl = QStringLiteral("https://wms.print.example");
    a.printOsmTileUrl = QStringLiteral("https://osm.print.example");
    a.previewWmsUrl = QStringLiteral("https://wms.preview.example");
    a.previewOsmTileUrl = QStringLiteral("https://osm.preview.example");
    return a;
}

GeoMultiPolygon square(double lng, double lat, double side)
{
    GeoMultiPolygon g;
    g.coordinates = {{{{lng, lat}, {lng + side, lat}, {lng + side, lat + side}, {lng, lat + side}, {lng, lat}}}};
    return g;
}

// The centre is latitude -8.646043, longitude 115.23293 in Web Mercator metres.
const PrintMapValues sampleValues{{12827671.090216937, -966146.845760749}, 2500, 315};

TEST(PrintJob, ParcelJobWithAndWithoutOsm)
{
    const GeoMultiPolygon boundary = square(115.2329, -8.6461, 0.0002);
    const QByteArray with = PrintJob::parcel(sampleValues, boundary, true, sampleAddresses());
    EXPECT_EQ(with, printJobFixture("parcel-with-osm.json"));
    const QByteArray without = PrintJob::parcel(sampleValues, boundary, false, sampleAddresses());
    EXPECT_EQ(without, printJobFixture("parcel-without-osm.json"));
    const QJsonObject map = QJsonDocument::fromJson(without).object()["attributes"].toObject()["map"].toObject();
    EXPECT_EQ(map["layers"].toArray().size(), 2);
}

TEST(PrintJob, FloorPlanJobStartsAtTheUnitOrigin)
{
    GeoMultiPolygon boundary;
    // These positions are metres, not degrees. The origin passed last is the boundary's first
    // corner; the opposite corner lies 10 m east and 10 m north of it.
    boundary.coordinates = {{{{500010, 9000020}, {500020, 9000020}, {500020, 9000030}, {500010, 9000020}}}};
    UnitPolygon room;
    room.coordinates = {{{{500011, 9000021}, {500012, 9000021}, {500012, 9000022}, {500011, 9000021}}}};
    UnitLine wall;
    wall.coordinates = {{{500010, 9000025}, {500020, 9000025}}};
    const PrintMapValues values{{0, 0}, 100000, 0};
    const QByteArray full = PrintJob::floorPlan(values, boundary, {room}, {wall}, false, 500010, 9000020);
    EXPECT_EQ(full, printJobFixture("floor-plan.json"));
    // "Batas saja": three layers, the second and third without features.
    const QByteArray boundaryOnly = PrintJob::floorPlan(values, boundary, {room}, {wall}, true, 500010, 9000020);
    EXPECT_EQ(boundaryOnly, printJobFixture("floor-plan-boundary-only.json"));
    // Leaving out rooms and walls gives the same bytes as the boundary-only flag, which ignores
    // the ones it is passed.
    EXPECT_EQ(PrintJob::floorPlan(values, boundary, {}, {}, false, 500010, 9000020), boundaryOnly);
}

TEST(PrintJob, PreviewJobOfADraftParcel)
{
    DraftParcel parcel;
    parcel.BATASBIDANG = square(115.2329, -8.6461, 0.0002);
    parcel.BATASBIDANGDRAFT = square(115.2330, -8.6461, 0.0002);
    parcel.TEKSPERSIL = GeoPoint{QStringLiteral("Point"), {115.233, -8.646}};
    parcel.TEKSPERSILDRAFT = GeoPoint{QStringLiteral("Point"), {115.233, -8.6459}};
    const PrintMapValues values{{12827671.090216937, -966146.845760749}, 1000, 0};
    EXPECT_EQ(PrintJob::preview(values, parcel, sampleAddresses()), printJobFixture("preview.json"));
    parcel.TEKSPERSILDRAFT.reset();
    // Without the draft's label point the builder throws and returns no partial job.
    EXPECT_THROW(PrintJob::preview(values, parcel, sampleAddresses()), std::invalid_argument);
}

TEST(PrintJob, ArrowAngle)
{
    // Turns radians into degrees. Points are latitude first, and the result is the bearing
    // clockwise from north less 90: east is 90 - 90 = 0, south 180 - 90 = 90.
    const double degrees = 57.29577951308232;
    EXPECT_NEAR(bearingMinusQuarterTurn({0, 0}, {1, 0}) * degrees, -90, 1e-12);  // due north
    EXPECT_NEAR(bearingMinusQuarterTurn({0, 0}, {0, 1}) * degrees, 0, 1e-12);    // east, equator
    EXPECT_NEAR(bearingMinusQuarterTurn({5, 5}, {5, 5}) * degrees, -90, 1e-12);  // atan2(0, 0)
    EXPECT_NEAR(bearingMinusQuarterTurn({0, 0}, {-1, 0}) * degrees, 90, 1e-12);  // due south
}

TEST(PrintJob, CentreOfTheRectangle)
{
    const QList<MapPosition> ring{{-1, 10}, {1, 10}, {1, 12}, {-1, 12}, {-1, 10}};
    // The closing point must not weigh in: a plain mean of all five would give latitude -0.2 and
    // longitude 10.8.
    EXPECT_EQ(printExtentCentre(ring), (MapPosition{0, 11}));
    const MercatorPoint m = WebMercator::project(printExtentCentre(ring));
    EXPECT_NEAR(m.x, 1224514.398726009, 1e-6); // cs2cs: 0 11
    EXPECT_NEAR(m.y, 0, 1e-6);
}

} // namespace
