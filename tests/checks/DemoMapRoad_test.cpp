#include "DemoSignIn.h"
#include "support/ListViewDriving.h"

#include "documents/CheckResults.h"
#include "maps/ui/MapPreviewScreen.h"
#include "maps/ui/MapView.h"
#include "maps/ui/ParcelMapView.h"
#include "recordpages/ui/RecordPageView.h"
#include "session/ScriptedService.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// The demo's map road: the sample book 00010 has no measurement picture and a data-quality
// entry, passes every finding of the real rules, shows its parcel on the map at "Cek Peta", and
// its data-quality entry opens the before/after map, is printed and confirmed with the printed
// image; its other entries are ticked on their record pages and the approval goes on.
TEST(DemoMapRoad, BookWithoutPictureShowsItsParcelAndItsDataQualityMap)
{
    MemoryCredentialStore store;
    LoginHarness app;
    LandBookCheckPage* page = openSampleLandBook(app, "10");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(rowTitles(page), QStringList{"00010"});
    LandBookCheckState& state = page->state();
    ASSERT_EQ(state.step, LandBookStep::Evaluation);
    const QStringList failed = failedFindings(state.findings);
    ASSERT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
    EXPECT_FALSE(state.measurementHasImage) << "no measurement picture";

    page->stepView()->findChild<QPushButton*>("Verifikasi")->click();
    ASSERT_EQ(state.step, LandBookStep::Verification);
    const auto verificationList = [&](const char* name) { return listViewNamed(page->stepView(), name); };

    // "Cek Peta": the parcel on the map, not a picture.
    QAbstractItemView* mapTile = verificationList("MapCheck");
    ASSERT_TRUE(mapTile && listRowCount(mapTile) == 1);
    clickListRow(mapTile, 0);
    ASSERT_EQ(state.step, LandBookStep::MapCheck);
    auto* parcelMap = page->findChild<ParcelMapView*>();
    ASSERT_TRUE(parcelMap);
    EXPECT_EQ(state.mapPolygons.size(), 1);
    ASSERT_TRUE(waitUntil([&] { return parcelMap->map()->cachedTiles() > 0; })) << "the service's tiles are drawn";
    page->stepView()->findChild<QPushButton*>("Kembali")->click();
    ASSERT_EQ(state.step, LandBookStep::Verification);

    const qsizetype entryCount = state.detail->rawCatatan->size();
    ASSERT_EQ(entryCount, 3);
    bool sawDataQuality = false;
    for (int i = 0; i < entryCount; ++i) {
        QAbstractItemView* entries = verificationList("Entries");
        ASSERT_TRUE(entries && listRowCount(entries) == entryCount);
        clickListRow(entries, i);
        if (state.selectedEntryIsDataQuality()) {
            // The data-quality entry: its draft parcel loads, then before and after are drawn.
            ASSERT_TRUE(waitUntil([&] { return page->findChild<MapPreviewScreen*>() != nullptr; }));
            auto* screen = page->findChild<MapPreviewScreen*>();
            sawDataQuality = true;
            ASSERT_TRUE(waitUntil([&] { return screen->state().previewPolygons.size() == 2; }));
            screen->findChild<QPushButton*>("Pratinjau")->click();
            ASSERT_TRUE(waitUntil([&] { return !screen->state().showMap; }));
            EXPECT_TRUE(screen->state().mapImage.startsWith("\x89PNG"));
            auto* box = screen->findChild<QCheckBox*>("EntryConfirmed");
            ASSERT_TRUE(box);
            box->click();
            EXPECT_TRUE(state.selectedEntry()->checked);
            EXPECT_EQ(state.results().mapImage, screen->state().mapImage) << "the printed image is the book's";
            screen->findChild<QPushButton*>("PreviewBack")->click();
        } else {
            auto* record = qobject_cast<RecordPageView*>(page->stepView());
            ASSERT_TRUE(record) << "entry " << i << " opens no record page";
            record->checkBox()->click();
            ASSERT_TRUE(state.selectedEntry()->checked);
            qobject_cast<QAbstractButton*>(record->backButton())->click();
        }
        ASSERT_EQ(state.step, LandBookStep::Verification);
    }
    EXPECT_TRUE(sawDataQuality);

    // Every entry verified: an analog book goes on to its validation score.
    page->stepView()->findChild<QPushButton*>("Pengesahan")->click();
    EXPECT_EQ(state.step, LandBookStep::Approval);
    EXPECT_TRUE(waitUntil([&] { return page->stepView()->findChild<QPushButton*>("Validasi Buku Tanah") != nullptr; }));
}

} // namespace
