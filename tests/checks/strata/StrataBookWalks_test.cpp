#include "support/OfficerWalk.h"

#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/ui/StrataBookCheckPage.h"
#include "checks/ui/StepHeader.h"
#include "documents/CheckResults.h"

#include <QPdfDocument>
#include <QPdfView>

namespace {

// The strata-title walks of the README, each from the login to its end, through the window.
class StrataBookWalks : public OfficerWalkTest {
protected:
    // Logs in, opens "Satuan Rumah Susun", searches the book in "Kelurahan Cibinong" and taps
    // its row; then its evaluation, "Verifikasi" and each entry ticked on its record page.
    StrataBookCheckPage* verifiedBook(const QString& number, const char* evaluationShot = nullptr)
    {
        auto* page = openTile<StrataBookCheckPage>(logInAsOfficer(), QStringLiteral("Satuan Rumah Susun"));
        if (!page)
            return nullptr;
        [&] {
            ASSERT_NO_FATAL_FAILURE(searchFor(page, "Kelurahan Cibinong", number));
            ASSERT_NO_FATAL_FAILURE(tapResultRow(page, number));
            EXPECT_EQ(page->stepView()->findChild<QLabel*>("Heading")->text(),
                      "Evaluasi Validitas Buku Tanah: " + number + ", Desa/Kelurahan: Kelurahan Cibinong");
            if (evaluationShot)
                shoot(evaluationShot);
            ASSERT_NO_FATAL_FAILURE(verificationOf(page));
            ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }
};

// Book 00001/1 (electronic, with its picture): the entries ticked, "Cek Peta" with the unit on
// the map and its tick, "Pengesahan" to the draft ("3. Draft Pengesahan"), "Selesai" saves it
// and the book leaves the list.
TEST_F(StrataBookWalks, ElectronicBookToItsSavedDraft)
{
    StrataBookCheckPage* page = verifiedBook("00001/1", "strata-evaluation.png");
    ASSERT_TRUE(page);

    // The unit map's tick, once the map step is on the screen.
    const auto locationTick = [&] {
        waitUntil([&] { return shownChild<QCheckBox>(page->stepView(), "LocationConfirmed") != nullptr; });
        return shownChild<QCheckBox>(page->stepView(), "LocationConfirmed");
    };
    ASSERT_NO_FATAL_FAILURE(clickRowOf(stepList(page, "MapCheck"), 0));
    ASSERT_TRUE(locationTick()) << "the unit map with its tick";
    EXPECT_EQ(tickBoxLabel(locationTick()), "Letak bidang tanah sudah benar");
    shoot("strata-unit-map.png", 2000);
    clickShown(locationTick());
    ASSERT_TRUE(locationTick());
    EXPECT_TRUE(locationTick()->isChecked());
    clickButton(page->stepView(), "Kembali");
    ASSERT_TRUE(stepList(page, "Entries"));
    // The tick stays with the unit while the book is loaded.
    ASSERT_NO_FATAL_FAILURE(clickRowOf(stepList(page, "MapCheck"), 0));
    ASSERT_TRUE(locationTick());
    EXPECT_TRUE(locationTick()->isChecked());
    clickButton(page->stepView(), "Kembali");

    ASSERT_NO_FATAL_FAILURE(draftAfterPengesahan(page));
    EXPECT_EQ(page->stepView()->findChild<StepHeader*>()->findChild<QLabel*>("StepTitle")->text(),
              "3. Draft Pengesahan");
    clickButton(page->stepView(), "Selesai");
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == "Buku tanah telah disimpan"; }))
        << (notice() ? notice()->message.toStdString() : "no notice");
    EXPECT_EQ(page->rowList()->count(), 0) << "the saved book left the list";
}

// Book 00002/1 is not electronic: "Pengesahan" shows the captcha, and the code typed saves the
// validation score with "Validasi Buku Tanah".
TEST_F(StrataBookWalks, AnalogBookToItsSavedScore)
{
    StrataBookCheckPage* page = verifiedBook("00002/1");
    ASSERT_TRUE(page);
    clickButton(page->stepView(), "Pengesahan");
    ASSERT_NO_FATAL_FAILURE(answerCaptcha(page, page->captchaBox(), "Validasi Buku Tanah"));
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Success; }));
    EXPECT_EQ(notice()->message, "Skor validasi telah disimpan");
    EXPECT_EQ(app().requestsTo("savekelengkapanbt").size(), 1);
}

// Book 00002/1 by the keyboard alone, with no mouse event: the login, the tile, the search,
// the row, every entry ticked on its record page, and the captcha's code sent with Return.
TEST_F(StrataBookWalks, AnalogBookByTheKeyboardAloneSavesTheScore)
{
    const KeysOnly keysOnly;
    EXPECT_TRUE(savedScoreByKeys<StrataBookCheckPage>("Satuan Rumah Susun", "Kelurahan Cibinong", "00002/1", "00002/1"));
}

// The unit map of 00001/1 by keys: Tab goes round its tick, its "Kembali" and the result list,
// Space ticks, and Escape goes back to the list as "Kembali" does.
TEST_F(StrataBookWalks, UnitMapKeepsTabOnItsControlsAndEscapeLeavesIt)
{
    const KeysOnly keysOnly;
    auto* page = verificationByKeys<StrataBookCheckPage>("Satuan Rumah Susun", "Kelurahan Cibinong", "00001/1", "00001/1");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == stepList(page, "MapCheck"); }, "Cek Peta"));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    QCheckBox* tick = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tick = shownChild<QCheckBox>(page->stepView(), "LocationConfirmed")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == tick; }, "the tick"));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
    EXPECT_TRUE(shownChild<QCheckBox>(page->stepView(), "LocationConfirmed")->isChecked());
    const QList<QWidget*> stops = tabRound(page);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::string shown = widgetNames(stops).join(", ").toStdString();
    EXPECT_TRUE(std::any_of(stops.begin(), stops.end(), [&](QWidget* w) { return isButton(w, "Kembali"); })) << shown;
    EXPECT_TRUE(stops.contains(page->rowList())) << shown;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
    EXPECT_TRUE(stepList(page, "Entries")) << "Escape goes back to the list";
}

} // namespace
