/*
 * Drives MapPreviewState through a fake document service and checks its notices, its view and the
 * image it hands over. Each round sets the answer for "printmap", then calls preview(), which
 * returns once the state is no longer busy. The body decides whether there is a preview: text sent
 * as image/png with status 200 still leaves the map showing.
 */
#include "maps/MapPreview.h"
#include "support/Await.h"
#include "support/FakeDocumentService.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The ring runs counter-clockwise from the south-west corner and repeats its first point to close.
// Positions are longitude first, while MapPosition takes latitude first.
GeoMultiPolygon previewSquare(double lng, double lat, double side)
{
    GeoMultiPolygon g;
    g.coordinates = {{{{lng, lat}, {lng + side, lat}, {lng + side, lat + side}, {lng, lat + side}, {lng, lat}}}};
    return g;
}

PeningkatanKualitasDataRawRecord previewRecord()
{
    // The draft square starts 0.0001 degrees east of the current one, so the two, each 0.0002
    // wide, overlap by half.
    DraftParcel parcel;
    parcel.BATASBIDANG = previewSquare(115.2329, -8.6461, 0.0002);
    parcel.BATASBIDANGDRAFT = previewSquare(115.2330, -8.6461, 0.0002);
    parcel.TEKSPERSIL = GeoPoint{QStringLiteral("Point"), {115.233, -8.646}};
    parcel.TEKSPERSILDRAFT = GeoPoint{QStringLiteral("Point"), {115.233, -8.6459}};
    PeningkatanKualitasDataRawRecord record;
    record.CATATANID = QStringLiteral("q1");
    record.draftParcel = parcel;
    return record;
}

QByteArray previewPng()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The preview print through the document service: only an image is a preview; every failure
// is told in the program's own Indonesian words.
class MapPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service is a member of this fixture, so TearDown must unset it before the fixture is
        // destroyed.
        DocumentService::setCurrent(&service);
        QObject::connect(&state, &MapPreviewState::noticeRequested, &state,
                         [this](NoticeKind, const QString& title, const QString& message) {
                             notices.append(title + QStringLiteral(": ") + message);
                         });
    }
    void TearDown() override { DocumentService::setCurrent(nullptr); }

    // "Pratinjau", then the answer.
    void preview()
    {
        state.requestPreview();
        // A failed ASSERT leaves only this helper; the checks after the call in the test still
        // run.
        ASSERT_TRUE(waitUntil([&] { return !state.mapPrintBusy; }));
    }
    static bool waitUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 500 && !condition(); ++i)
            spin(10);
        // The condition is tested once more, so a change during the last turn still counts.
        return condition();
    }

    FakeDocumentService service;
    // Declared before state, whose callback counts into it.
    int handedOver = 0;
    MapPreviewState state{previewRecord(), [this](bool, const QString&, const QByteArray&) { ++handedOver; }};
    QStringList notices;
};

TEST_F(MapPreviewTest, AnAnswerThatIsNotAnImageIsNoPreview)
{
    const QByteArray png = previewPng();
    // In the last case indexOf finds the chunk type, so + 6 keeps its four letters and two bytes
    // of data.
    const struct {
        const char* what;
        QByteArray body;
    } notImages[] = {{"html", "<html><body>Sessi habis</body></html>"},
                     {"json", R"({"message":"ok"})"},
                     {"empty", ""},
                     {"a PNG signature alone", QByteArray("\x89PNG\r\n\x1a\n", 8)},
                     {"a PNG cut after its header, in its pixel data", png.left(png.indexOf("IDAT") + 6)}};
    for (const auto& c : notImages) {
        SCOPED_TRACE(c.what);
        notices.clear();
        service.answer(QStringLiteral("printmap"), ApiResponse{200, c.body, QStringLiteral("image/png")});
        preview();
        EXPECT_TRUE(state.showMap) << "the map stays: no result view";
        EXPECT_TRUE(state.mapImage.isEmpty()) << "nothing to hand over as the book's map";
        EXPECT_EQ(notices, QStringList{"Gagal: Pratinjau gagal dibuat (jawaban tidak dapat dibaca)"});
    }
    // A real image is the preview, and the box hands it over.
    service.answer(QStringLiteral("printmap"), ApiResponse{200, png, QStringLiteral("image/png")});
    preview();
    EXPECT_FALSE(state.showMap);
    EXPECT_EQ(state.mapImage, png);
    state.setEntryConfirmed(true);
    // The counter is not reset between rounds, so 1 also shows that none of the refused answers
    // was handed over.
    EXPECT_EQ(handedOver, 1);
}

TEST_F(MapPreviewTest, FailuresAreToldInIndonesian)
{
    service.failWithoutAnswer(QStringLiteral("printmap"));
    preview();
    EXPECT_EQ(notices, QStringList{"Gagal: Pratinjau gagal dibuat (tidak ada jawaban dari server)"});
    service.answer(QStringLiteral("printmap"), FakeDocumentService::status(500));
    preview();
    // The notice of the first failure is still in the list, hence last().
    EXPECT_EQ(notices.last(), "Gagal: Pratinjau gagal dibuat (500)");
    EXPECT_TRUE(state.showMap);
}

} // namespace
