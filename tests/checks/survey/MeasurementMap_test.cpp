#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/MeasurementMap.h"

#include "base/InstallationSettings.h"
#include "checks/SearchDriver.h"
#include "session/IdCipher.h"
#include "support/Await.h"
#include "support/FakeDocumentService.h"
#include "support/StandInSuite.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A square ring from its south-west corner, as GeoJSON positions.
QList<QList<QList<GeoPosition>>> mapTestSquare(double x, double y, double size)
{
    // The nesting is polygons, rings, positions. The ring runs counter-clockwise and repeats its
    // first position to close, so a square has five.
    return {{{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}, {x, y}}}};
}

GeoMultiPolygon mapTestBox(double x, double y, double size)
{
    GeoMultiPolygon g;
    g.coordinates = mapTestSquare(x, y, size);
    return g;
}

// The deleted parcel comes first and lies far from the live one, so code that simply took the
// first parcel would print the wrong coordinates and be noticed.
SurveyDocumentDetail mappedSurveyDocument()
{
    SurveyDocumentDetail d;
    Parcel gone;
    gone.STATUSHAPUS = QStringLiteral("1");
    gone.BATASBIDANG = mapTestBox(100.0, 1.0, 0.001);
    Parcel live;
    live.BATASBIDANG = mapTestBox(106.8271, -6.595, 0.0005);
    d.rawPersil = {gone, live};
    return d;
}

// With (1000, 2000) as origin the boundary runs from 0 to 20 m both ways, and the wall goes from
// (0, 10) to (20, 10). Two rooms and one line give the parts and lines layers different counts.
FloorPlanDetail mappedFloorPlan()
{
    FloorPlanDetail d;
    StrataUnit unit;
    unit.BATASBIDANG = mapTestBox(1000, 2000, 20);
    UnitPolygon room;
    room.coordinates = mapTestSquare(1002, 2002, 5);
    UnitPolygon hall;
    hall.coordinates = mapTestSquare(1010, 2010, 5);
    UnitLine wall;
    wall.coordinates = {{{1000, 2010}, {1020, 2010}}};
    unit.POLIGON = QList<UnitPolygon>{room, hall};
    unit.GARIS = QList<UnitLine>{wall};
    d.rawUnitRumahSusun = {unit};
    return d;
}

struct ShownMapNotice {
    NoticeKind kind;
    QString title;
    QString message;
};

// The map step's print against the stand-in's print server, over a check whose document is set
// as its load leaves it (details and layers); the page redraws are counted.
class MeasurementMapTest : public StandInSuite {
protected:
    void SetUp() override
    {
        standIn->reset();
        InstallationSettings::setAssetRoot(QStringLiteral(LUMORA_SOURCE_DIR));
        DocumentService::setCurrent(&fake);
    }
    void TearDown() override
    {
        // The check goes while the service is still set. The global pointer is then cleared
        // because the fake it points to dies with this fixture.
        check.reset();
        DocumentService::setCurrent(nullptr);
    }

    // Can be called several times in a test: each call replaces the check, so a map reference from
    // an earlier call must not be used afterwards.
    MeasurementMap& open(bool floorPlan)
    {
        check = std::make_unique<MeasurementCheck>(floorPlan ? floorPlanKind() : surveyDocumentKind(), &rows);
        if (floorPlan) {
            check->floorPlanDetail = std::make_shared<const FloorPlanDetail>(mappedFloorPlan());
            mapFloorPlan(*check->floorPlanDetail, check->layers);
        } else {
            check->surveyDetail = std::make_shared<const SurveyDocumentDetail>(mappedSurveyDocument());
            mapSurveyDocument(*check->surveyDetail, check->layers);
        }
        check->step = 2;
        // A marker that is no picture, so a test can tell an image left alone from one that was
        // replaced.
        check->mapImage() = QByteArrayLiteral("earlier image");
        // The check is also the connection's context, so the recording ends with it, while the
        // notices already recorded stay in the fixture.
        QObject::connect(check.get(), &MeasurementCheck::noticeRequested, check.get(),
                         [this](NoticeKind k, const QString& t, const QString& m) { notices.append({k, t, m}); });
        auto* map = new MeasurementMap(*check);
        // An electronic office is what makes the request go to the print server; with neither
        // office nor document electronic the default image is taken instead.
        check->isElectronicOffice = true;
        return *map;
    }
    // "Pratinjau" at the centre, and the print's end awaited.
    void print(MeasurementMap& map, MapPosition centre = {-6.59525, 106.82735})
    {
        // Where no job is sent isPrinting is already false and the wait ends at once. A timeout
        // here fails the test but returns from this helper alone, so the caller's checks still
        // run.
        map.requestMapImage(centre);
        ASSERT_TRUE(waitUntil([&] { return !map.isPrinting; }));
    }
    QList<StandInRequest> printRequests() const
    {
        // The log holds requests since the last reset, so a count covers every print made after
        // it, not just the latest.
        QList<StandInRequest> out;
        for (const StandInRequest& r : standIn->requests())
            if (r.family == QLatin1String("print"))
                out.append(r);
        return out;
    }
    static QJsonObject jobOf(const StandInRequest& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }
    static QJsonArray layersOf(const QJsonObject& job)
    {
        return job["attributes"]["map"]["layers"].toArray();
    }
    static QJsonArray featuresOf(const QJsonValue& layer) { return layer["geoJson"]["features"].toArray(); }

    FakeDocumentService fake;
    // Empty unless a test appends to it. The check reads it through a pointer, so a row added
    // later can be chosen by its index.
    QList<MeasurementDocumentSearchRow> rows;
    std::unique_ptr<MeasurementCheck> check;
    QList<ShownMapNotice> notices;
};

TEST_F(MeasurementMapTest, DefaultImageUnlessTheOfficeOrTheDocumentIsElectronic)
{
    QFile asset(QStringLiteral(LUMORA_SOURCE_DIR "/assets/default_map.png"));
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    const QByteArray defaultImage = asset.readAll();
    struct Case {
        bool office;
        bool document;
        bool printed;
    };
    // Either flag alone is enough for a print. In all three cases the step moves on to 3 and
    // hasMapImage is set, also for the default image.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "office " << c.office << ", document " << c.document);
        standIn->reset();
        MeasurementMap& map = open(false);
        // Replaces the value open() has just set.
        check->isElectronicOffice = c.office;
        check->electronicDocument = c.document;
        print(map);
        EXPECT_EQ(printRequests().size(), c.printed ? 1 : 0);
        EXPECT_EQ(check->step, 3);
        EXPECT_TRUE(check->hasMapImage);
        if (c.printed)
            EXPECT_TRUE(QImage::fromData(check->mapImage(), "PNG").size() == QSize(842, 595)) << "the printed page";
        else
            EXPECT_EQ(check->mapImage(), defaultImage);
    }
}

TEST_F(MeasurementMapTest, ParcelJobHasTheOsmLayerOnlyWhenTicked)
{
    MeasurementMap& map = open(false);
    // "1:100.000" and "315", chosen as the officer does.
    map.onPrintScaleSelected(6, {-6.59525, 106.82735});
    map.onPrintRotationSelected(4, {-6.59525, 106.82735});
    // Entry 6 of the survey scales, counted from 0, is 100000, and entry 4 of the rotations 0, 45,
    // 90, 270, 315 is 315. Both are kept as plain text and sent as numbers.
    ASSERT_EQ(check->printScale, "100000");
    ASSERT_EQ(check->printRotation, "315");
    const MapPosition centre{-6.59525, 106.82735};
    const MercatorPoint centreMetres = WebMercator::project(centre);
    // The live parcel's south-west corner, the first position of its ring. MapPosition takes
    // latitude first, whereas the GeoJSON position was written as x, y, so the two numbers change
    // places.
    const MercatorPoint corner = WebMercator::project({-6.595, 106.8271});
    for (const bool osm : {true, false}) {
        SCOPED_TRACE(osm ? "Menggunakan OSM" : "without OSM");
        standIn->reset();
        map.setUseOsm(osm);
        // The previous pass ended at step 3; without this the step check below would hold even if
        // the second print did nothing.
        check->step = 2;
        print(map, centre);
        const QList<StandInRequest> sent = printRequests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].path, "/print/btel/buildreport.png");
        EXPECT_TRUE(sent[0].client.isEmpty()) << "no client certificate";
        EXPECT_FALSE(sent[0].hasHeader("Authorization"));
        const QJsonObject job = jobOf(sent[0]);
        EXPECT_EQ(job["layout"].toString(), "A4 landscape");
        EXPECT_EQ(job["attributes"]["attribution"].toString(), osm ? QStringLiteral("© OpenStreetMap") : QStringLiteral("-"));
        const QJsonObject mapValues = job["attributes"]["map"].toObject();
        EXPECT_EQ(mapValues["scale"].toInt(), 100000);
        EXPECT_EQ(mapValues["rotation"].toInt(), 315);
        EXPECT_EQ(mapValues["dpi"].toInt(), 300);
        EXPECT_EQ(mapValues["projection"].toString(), "EPSG:3857");
        // The centre goes out as x, then y, in Web Mercator metres. The expected values come from
        // the same projection, so this checks what is sent and not the projection itself.
        EXPECT_DOUBLE_EQ(mapValues["center"][0].toDouble(), centreMetres.x);
        EXPECT_DOUBLE_EQ(mapValues["center"][1].toDouble(), centreMetres.y);

        const QJsonArray layers = layersOf(job);
        // OpenStreetMap is appended last, so the parcel and the WMS layer keep indexes 0 and 1 in
        // both passes.
        ASSERT_EQ(layers.size(), osm ? 3 : 2);
        EXPECT_EQ(layers[0]["type"].toString(), "geojson");
        const QJsonArray features = featuresOf(layers[0]);
        ASSERT_EQ(features.size(), 1);
        EXPECT_EQ(features[0]["properties"]["name"].toString(), "Bidang Tanah");
        EXPECT_EQ(features[0]["geometry"]["type"].toString(), "MultiPolygon");
        // The live parcel (the first is deleted), in metres.
        const QJsonArray first = features[0]["geometry"]["coordinates"][0][0][0].toArray();
        EXPECT_DOUBLE_EQ(first[0].toDouble(), corner.x);
        EXPECT_DOUBLE_EQ(first[1].toDouble(), corner.y);
        EXPECT_EQ(layers[1]["type"].toString(), "tiledwms");
        EXPECT_EQ(layers[1]["layers"].toArray(), QJsonArray{"umum:persilabu"});
        EXPECT_EQ(layers[1]["baseURL"].toString(), standIn->mapBaseUrl() + "/geoserver/umum/wms");
        if (osm) {
            EXPECT_EQ(layers[2]["type"].toString(), "OSM");
            EXPECT_EQ(layers[2]["baseURL"].toString(), standIn->mapBaseUrl() + "/osm_tiles/{z}/{x}/{y}.png");
        }
        EXPECT_EQ(check->step, 3);
        EXPECT_TRUE(check->hasMapImage);
        EXPECT_TRUE(check->mapImage().startsWith("\x89PNG"));
    }
}

TEST_F(MeasurementMapTest, FloorPlanJobPrintsTheUnitFromItsOriginAndBatasSajaEmptiesItsParts)
{
    MeasurementMap& map = open(true);
    for (const bool boundaryOnly : {false, true}) {
        SCOPED_TRACE(boundaryOnly ? "Batas saja" : "with the unit's parts");
        standIn->reset();
        map.setBoundariesOnly(boundaryOnly);
        check->step = 2;
        // Called directly instead of through print(), because the state between the request and
        // its end has to be seen. isPrinting and loading must be true as soon as the call returns.
        map.requestMapImage({0.00009, 0.00009});
        // The floor-plan page shows its print as a load of the whole body.
        EXPECT_TRUE(map.isPrinting);
        EXPECT_TRUE(check->loading);
        ASSERT_TRUE(waitUntil([&] { return !map.isPrinting; }));
        EXPECT_FALSE(check->loading);
        EXPECT_EQ(check->step, 3);

        const QList<StandInRequest> sent = printRequests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].path, "/print/gdel/buildreport.png");
        const QJsonObject job = jobOf(sent[0]);
        EXPECT_EQ(job["attributes"]["attribution"].toString(), "© Orvanta");
        EXPECT_EQ(job["attributes"]["map"]["scale"].toInt(), 500) << "the floor plan's first scale";
        const QJsonArray layers = layersOf(job);
        // The count stays 3 in both passes: "Batas saja" empties the features of layers 1 and 2
        // but does not remove the layers.
        ASSERT_EQ(layers.size(), 3);
        const QJsonArray boundary = featuresOf(layers[0]);
        ASSERT_EQ(boundary.size(), 1);
        EXPECT_EQ(boundary[0]["properties"]["name"].toString(), "Unit Rumah Susun");
        // Metres from the unit's first position: (1000, 2000) prints at [0, 0], (1020, 2000) at [20, 0].
        const QJsonArray ring = boundary[0]["geometry"]["coordinates"][0][0].toArray();
        EXPECT_NEAR(ring[0][0].toDouble(), 0, 1e-6);
        EXPECT_NEAR(ring[0][1].toDouble(), 0, 1e-6);
        EXPECT_NEAR(ring[1][0].toDouble(), 20, 1e-6);
        EXPECT_NEAR(ring[1][1].toDouble(), 0, 1e-6);
        const QJsonArray parts = featuresOf(layers[1]);
        const QJsonArray lines = featuresOf(layers[2]);
        EXPECT_EQ(parts.size(), boundaryOnly ? 0 : 2);
        EXPECT_EQ(lines.size(), boundaryOnly ? 0 : 1);
        if (!boundaryOnly) {
            EXPECT_EQ(lines[0]["geometry"]["type"].toString(), "MultiLineString");
            // The wall's second position, (1020, 2010), less the origin (1000, 2000) gives [20,
            // 10].
            EXPECT_NEAR(lines[0]["geometry"]["coordinates"][0][1][0].toDouble(), 20, 1e-6);
            EXPECT_NEAR(lines[0]["geometry"]["coordinates"][0][1][1].toDouble(), 10, 1e-6);
        }
    }
}

TEST_F(MeasurementMapTest, ScalesAndTheExtentTheyDraw)
{
    struct Case {
        bool floorPlan;
        QStringList labels;
    };
    const QList<Case> lists{
        {false, {"1:1.000", "1:2.500", "1:5.000", "1:10.000", "1:25.000", "1:50.000", "1:100.000", "1:250.000",
                 "1:500.000"}},
        {true, {"1:500", "1:1.000", "1:2.500", "1:5.000", "1:10.000", "1:25.000", "1:50.000", "1:100.000"}},
    };
    for (const Case& c : lists) {
        MeasurementMap& map = open(c.floorPlan);
        QStringList labels;
        for (const PrintScaleItem& item : map.printScales())
            labels.append(item.label);
        EXPECT_EQ(labels, c.labels);
        QStringList rotations;
        for (const PrintRotationItem& item : map.printRotations())
            rotations.append(item.label);
        EXPECT_EQ(rotations, (QStringList{"0", "45", "90", "270", "315"}));
    }

    // Half-extents in degrees of longitude and latitude around the camera's centre.
    struct Extent {
        // Moved means that the map reports a move after the scale was chosen, which draws the
        // extent anew by a slightly different width.
        bool floorPlan;
        int scaleIndex;
        bool moved;
        double halfLongitude;
        double halfLatitude;
    };
    const MapPosition centre{-6.5, 106.8};
    // The half-height is the scale times 0.0000005 degrees: 1000 gives 0.0005 and 500000 gives
    // 0.25. The half-width is 1.62 times that after a scale choice (0.25 to 0.405) and 1.6 times
    // after a move (0.25 to 0.4).
    for (const Extent& e : {Extent{false, 0, false, 0.00081, 0.0005}, Extent{false, 8, false, 0.405, 0.25},
                            Extent{false, 8, true, 0.4, 0.25}, Extent{true, 0, false, 0.000405, 0.00025},
                            Extent{true, 0, true, 0.0004, 0.00025}, Extent{true, 7, false, 0.081, 0.05}}) {
        SCOPED_TRACE(testing::Message() << (e.floorPlan ? "floor plan " : "survey ") << e.scaleIndex
                                        << (e.moved ? " moved" : ""));
        MeasurementMap& map = open(e.floorPlan);
        map.onPrintScaleSelected(e.scaleIndex, centre);
        if (e.moved)
            map.onMapMoved({centre, 18, 0});
        // Still one after a choice followed by a move: the new extent replaces the earlier one.
        ASSERT_EQ(check->layers.printExtent.size(), 1);
        const QList<MapPosition> ring = check->layers.printExtent.first().points;
        ASSERT_EQ(ring.size(), 5);
        // Centre minus first point is positive both ways, so the ring starts at its south-west
        // corner. Its five points are four corners and the closing one.
        EXPECT_NEAR(centre.longitude - ring.first().longitude, e.halfLongitude, 1e-9);
        EXPECT_NEAR(centre.latitude - ring.first().latitude, e.halfLatitude, 1e-9);
        // The extent is drawn over the document's own lines.
        EXPECT_EQ(map.drawnLines().last().points, ring);
    }
}

TEST_F(MeasurementMapTest, APrintThatCannotBeMadeOrIsNotAnsweredEndsTheSpinner)
{
    // A document whose live parcel has no boundary: a notice, and no job.
    {
        MeasurementMap& map = open(false);
        SurveyDocumentDetail unmapped = mappedSurveyDocument();
        // Index 1 is the live parcel. The deleted one keeps its boundary, which must not count as
        // something to print.
        unmapped.rawPersil[1].BATASBIDANG.reset();
        // The detail is shared as const, so a changed copy takes its place instead of an edit in
        // the check.
        check->surveyDetail = std::make_shared<const SurveyDocumentDetail>(unmapped);
        // No wait is needed: the refusal comes before any job is sent, so the notice is there when
        // the call returns.
        map.requestMapImage({-6.5, 106.8});
        EXPECT_FALSE(map.isPrinting);
        EXPECT_TRUE(printRequests().isEmpty());
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].kind, NoticeKind::Warning);
        EXPECT_EQ(notices[0].title, "Perhatian");
        EXPECT_EQ(notices[0].message, "Bidang tanah belum dipetakan, peta tidak dapat dicetak");
        EXPECT_EQ(check->step, 2);
    }
    // A refusal, no answer at all (also when the print server drops the connection once after
    // reading the job: a second try would be answered) and a PNG cut short: the job is sent once,
    // the step, the image and its flag stay; nothing is shown.
    notices.clear();
    QFile picture(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/images/check-background.png"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QByteArray png = picture.readAll();
    for (const char* outcome : {"status", "drop", "drop once", "cut"}) {
        SCOPED_TRACE(outcome);
        MeasurementMap& map = open(true);
        QJsonObject rule{{"op", "print/gdel/buildreport.png"}};
        // Wrapped in QByteArray because comparing two char pointers would compare addresses, not
        // text.
        if (QByteArray(outcome) == "status") {
            rule.insert("status", 500);
        } else if (QByteArray(outcome).startsWith("drop")) {
            rule.insert("drop", true);
            if (QByteArray(outcome) == "drop once")
                rule.insert("times", 1);
        } else {
            // The first half of a real PNG, sent as a complete answer: its signature is intact, so
            // looking at the first bytes alone would accept it.
            rule.insert("body_b64", QString::fromLatin1(png.left(png.size() / 2).toBase64()));
            rule.insert("content_type", "image/png");
        }
        standIn->setRules(QJsonArray{rule});
        const qsizetype sent = printRequests().size();
        print(map);
        EXPECT_EQ(printRequests().size(), sent + 1) << "one press, one job";
        EXPECT_FALSE(check->loading);
        EXPECT_EQ(check->step, 2);
        EXPECT_EQ(check->mapImage(), "earlier image");
        EXPECT_FALSE(check->hasMapImage);
        EXPECT_TRUE(notices.isEmpty());
    }
}

TEST_F(MeasurementMapTest, AnAnswerForAnEarlierDocumentIsDropped)
{
    MeasurementMap& map = open(false);
    // The delay keeps the answer on its way while the other row is chosen below.
    standIn->setRules(QJsonArray{QJsonObject{{"op", "print/btel/buildreport.png"}, {"delay_ms", 600}}});
    map.requestMapImage({-6.59525, 106.82735});
    ASSERT_TRUE(map.isPrinting);
    // Another row chosen while the print is on its way; its load goes nowhere here.
    MeasurementDocumentSearchRow other;
    other.documentId = IdCipher::encryptOfficeId(QStringLiteral("dp-2"));
    rows.append(other);
    fake.failWithoutAnswer(QStringLiteral("getstatusperbaikandokumen"));
    // The appended row is the list's sole entry, hence index 0. Starting its check is what makes
    // the pending print belong to an earlier document.
    check->startCheck(0);
    // Printing must end even though the answer is dropped, or the spinner would stay over the new
    // document.
    ASSERT_TRUE(waitUntil([&] { return !map.isPrinting; }));
    EXPECT_EQ(printRequests().size(), 1);
    // An accepted print would have set step 3, as in the tests above.
    EXPECT_NE(check->step, 3);
    EXPECT_FALSE(check->hasMapImage);
    EXPECT_FALSE(check->mapImage().startsWith("\x89PNG")) << "the earlier document's map is not this one's";
}

} // namespace
