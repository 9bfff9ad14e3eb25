#include "checks/DemoSignIn.h"
#include "session/ScriptedService.h"
#include "support/ListViewDriving.h"
#include "support/MortgageSurveyWalk.h"

#include "checks/ui/CheckListViews.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/ui/HomePage.h"
#include "session/ui/OfficeSelector.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace signedwalk {

// A click on the row of a list that shows this text, where the row is drawn.
void clickRowTitled(QListWidget* list, const QString& text)
{
    ASSERT_TRUE(list);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    clickRowOf(list, list->row(found.first()));
}

// The button of that name on the page's step view, once it is on screen.
QAbstractButton* stepButton(LandBookCheckPage* page, const char* name, int timeoutMs = kHangGuardMs)
{
    QAbstractButton* button = nullptr;
    waitUntil([&] { return (button = buttonCalled(page->stepView(), QString::fromLatin1(name))) != nullptr; },
              timeoutMs);
    return button;
}

} // namespace signedwalk

namespace {

using namespace signedwalk;

// The stored-version walk of the signed sample book as an officer does it in the window: the
// login, the "Buku Tanah" tile, the search, the book's row, the evaluation whose every finding
// passes, every entry ticked on its record page, the signed book and its stored findings.
TEST(StoredSignedBookWalk, SignedBookIsVerifiedEntryByEntryUpToItsStoredFindings)
{
    MemoryCredentialStore store;
    LoginHarness app;

    LoginPage* login = app.open();
    ASSERT_TRUE(login);
    typeInto(login->userNameField(), TestUsers::officer);
    typeInto(login->passwordField(), TestUsers::officerPassword);
    clickOn(login->loginButton());
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr; }));
    OtpPage* otp = app.otpPage();
    ASSERT_TRUE(waitUntil([&] { return otp->officeSelector()->isVisible(); }));
    clickOn(otp->officeSelector());
    ASSERT_TRUE(waitUntil([&] { return otp->officeSelector()->rows()->count() > 0; }));
    clickRowTitled(otp->officeSelector()->rows(), "Kantor Pertanahan Kota Arunika");
    typeInto(otp->otpField(), TestUsers::otp);
    clickOn(otp->loginButton());
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    auto* home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
    ASSERT_TRUE(home);

    HomeTile* tile = nullptr;
    for (HomeTile* t : home->tiles())
        if (t->text() == QStringLiteral("Buku Tanah"))
            tile = t;
    clickOn(tile);
    auto* page = qobject_cast<LandBookCheckPage*>(app.signedIn()->stack()->top());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
    SearchDialog* search = SearchDialog::openOver(page);
    SelectField* regions = search->selector(SearchInput::Region);
    ASSERT_TRUE(regions);
    ASSERT_TRUE(waitUntil([&] { return regions->rows().contains(QStringLiteral("Desa Sukamaju")); }));
    clickOn(regions->field());
    ASSERT_TRUE(waitUntil([&] { return regions->popup() && regions->popup()->isVisible(); }));
    clickRowTitled(regions->popup()->list(), "Desa Sukamaju");
    typeInto(search->textInput(SearchInput::Number), QStringLiteral("30"));
    clickOn(search->searchButton());
    ASSERT_TRUE(waitUntil([&] { return page->showsRows() && page->rowList()->count() == 1; }));
    EXPECT_EQ(rowTitles(page), QStringList{"00030"});
    clickRowOf(page->rowList(), 0);

    LandBookCheckState& state = page->state();
    ASSERT_TRUE(waitUntil([&] { return state.step == LandBookStep::Evaluation && !state.runPending(); }));
    EXPECT_EQ(failedFindings(state.findings), QStringList()) << "the signed book passes every finding";
    EXPECT_EQ(page->stepView()->findChild<QLabel*>("Score")->text(), QStringLiteral("Skor validitas: 100%"));
    QAbstractButton* verify = stepButton(page, "Verifikasi");
    ASSERT_TRUE(verify) << "Verifikasi is offered once every finding passed";
    clickOn(verify);
    ASSERT_EQ(state.step, LandBookStep::Verification);

    // Every entry not shown as verified: opened from the list, ticked on its record page, back.
    const int rows = listRowCount(listViewNamed(page->stepView(), "Entries"));
    EXPECT_EQ(rows, 83);
    QStringList shownDone;
    for (int row = 0; row < rows; ++row) {
        QAbstractItemView* entries = listViewNamed(page->stepView(), "Entries");
        ASSERT_TRUE(entries);
        const QModelIndex index = entries->model()->index(row, 0);
        if (index.data(VerificationTileModel::DoneRole).toBool()) {
            shownDone << index.data(VerificationTileModel::TitleRole).toString();
            continue;
        }
        const std::string title = index.data(VerificationTileModel::TitleRole).toString().toStdString();
        SCOPED_TRACE(title);
        clickRowOf(entries, row);
        RecordPageView* record = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            record = qobject_cast<RecordPageView*>(page->stepView());
            return record && record->checkBox()->isVisible();
        })) << "no record page to tick";
        clickOn(record->checkBox());
        // The page draws the ticked entry anew.
        ASSERT_TRUE(waitUntil([&] {
            record = qobject_cast<RecordPageView*>(page->stepView());
            return record && record->checkBox()->isVisible() && record->checkBox()->isChecked();
        })) << "the tick did not hold";
        clickOn(record->backButton());
        ASSERT_TRUE(waitUntil([&] { return state.step == LandBookStep::Verification; }));
        entries = listViewNamed(page->stepView(), "Entries");
        ASSERT_TRUE(entries);
        EXPECT_TRUE(entries->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool());
    }
    // Shown as verified from the start: the three tax-amnesty entries the service reports as
    // verified (their types have no record page) and the media transfer, by its remark alone.
    EXPECT_EQ(shownDone, (QStringList{"27. PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS",
                                      "26. PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN",
                                      "25. PERALIHAN PENGAMPUNAN PAJAK - NOMINEE", "2. ALIH MEDIA"}));

    clickOn(stepButton(page, "Pengesahan"));
    ASSERT_EQ(state.step, LandBookStep::DraftApproval);
    // The signed book's view waits for its draft, which the stand-in makes as a PDF.
    QAbstractButton* storedCheck = stepButton(page, "Cek Blok Data");
    ASSERT_TRUE(storedCheck);
    clickOn(storedCheck);
    ASSERT_TRUE(waitUntil([&] { return listViewNamed(page->stepView(), "StoredFindings") != nullptr; }));
    const QStringList stored = listRowTexts(listViewNamed(page->stepView(), "StoredFindings"));
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored.first(), QStringLiteral("Indeks catatan sudah berurutan"));
    for (const QString& message : stored)
        EXPECT_FALSE(message.endsWith(QStringLiteral("tidak ditemukan pada blok data"))) << message.toStdString();

    clickOn(stepButton(page, "Kembali"));
    EXPECT_EQ(state.step, LandBookStep::DraftApproval);
    EXPECT_TRUE(stepButton(page, "Cek Blok Data"));
}

} // namespace
