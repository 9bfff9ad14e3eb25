#include "SearchDriver.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "session/ScriptedService.h"
#include "session/ui/HomePage.h"

#include "recordpages/ui/RecordPageView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QPdfView>

namespace {

// The demo's road: log in to the stand-in as its test officer, then search on each of the
// five check pages with the sample data and see the rows; the sample land book is checked and
// its report shown.
TEST(DemoRoad, EveryCheckPageFindsTheSampleDocuments)
{
    MemoryCredentialStore store;
    LoginHarness app;
    OtpPage* otp = app.passwordStep(TestUsers::officer, TestUsers::officerPassword);
    ASSERT_NE(otp, nullptr);
    app.secondStep(otp, "Kantor Pertanahan Kota Arunika", TestUsers::otp, false);
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    SignedInApp* shell = app.signedIn();
    auto* home = qobject_cast<HomePage*>(shell->stack()->top());
    ASSERT_NE(home, nullptr);

    const struct {
        Search search;
        QStringList rows;
    } cases[] = {
        {{"Desa Sukamaju", "", "1-2"}, {"00001", "00002"}},
        {{"Kelurahan Cibinong", "", "1-2"}, {"00001/1", "00002/1"}},
        {{"", "", "123", "2021"}, {"00123"}},
        {{"Desa Sukamaju", "", "12", "2019"}, {"SU.00012/Sukamaju/2019"}},
        {{"Kelurahan Cibinong", "", "7", "2022"}, {"GD.00007/Cibinong/2022"}},
    };
    ASSERT_EQ(home->tiles().size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(home->tiles()[i]->text().toStdString());
        home->tiles()[i]->click();
        auto* page = qobject_cast<CheckPageFrame*>(shell->stack()->top());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
        EXPECT_TRUE(page->title().endsWith(" Kantor Pertanahan Kota Arunika")) << page->title().toStdString();
        fillSearchDialog(SearchDialog::openOver(page), cases[i].search);
        ASSERT_TRUE(waitUntil([&] { return page->showsRows(); }));
        EXPECT_EQ(rowTitles(page), cases[i].rows);
        if (auto* landBook = qobject_cast<LandBookCheckPage*>(page)) {
            // The sample book goes on to its evaluation and its report.
            Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
            ASSERT_TRUE(waitUntil([&] { return !landBook->state().runPending(); }));
            EXPECT_EQ(landBook->state().step, LandBookStep::Evaluation);
            EXPECT_TRUE(page->stepView()->findChild<QLabel*>("Score")->text().startsWith("Skor validitas: "));
            page->stepView()->findChild<QPushButton*>("Laporan")->click();
            ASSERT_TRUE(waitUntil([&] { return page->stepView()->findChild<QPdfView*>("ReportPdf") != nullptr; }));

            // The sample book whose every finding passes goes on to the verification, where
            // its entries open on their record pages and a tick records the page's text.
            landBook->openLandBookSearch();
            ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
            fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", "6"});
            ASSERT_TRUE(waitUntil([&] { return rowTitles(page) == QStringList{"00006"}; }));
            Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
            ASSERT_TRUE(waitUntil([&] { return !landBook->state().runPending(); }));
            page->stepView()->findChild<QPushButton*>("Verifikasi")->click();
            ASSERT_EQ(landBook->state().step, LandBookStep::Verification);
            auto* entries = page->stepView()->findChild<QListWidget*>("Entries");
            ASSERT_TRUE(entries && entries->count() == 12);
            Q_EMIT entries->itemClicked(entries->item(entries->count() - 1)); // the opening entry
            auto* opening = qobject_cast<RecordPageView*>(page->stepView());
            ASSERT_TRUE(opening);
            EXPECT_EQ(opening->content().checkboxLabel, "Isian buku tanah ini sudah sesuai");
            opening->checkBox()->click();
            EXPECT_EQ(landBook->state().entryRemarks.value(0), opening->content().pageText);
            qobject_cast<QAbstractButton*>(qobject_cast<RecordPageView*>(page->stepView())->backButton())->click();
            ASSERT_EQ(landBook->state().step, LandBookStep::Verification);
        }
        page->findChild<QPushButton*>("Back")->click();
        ASSERT_TRUE(waitUntil([&] { return shell->stack()->top() == home; }));
    }
}

} // namespace
