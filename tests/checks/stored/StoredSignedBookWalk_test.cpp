#include "checks/DemoSignIn.h"
#include "session/ScriptedService.h"
#include "support/ListViewDriving.h"

#include "checks/ui/CheckListViews.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/ui/HomePage.h"
#include "session/ui/OfficeSelector.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace signedwalk {

// Types the text into the field key by key, as the officer's keyboard would.
void typeText(QWidget* field, const QString& text)
{
    ASSERT_TRUE(field);
    field->setFocus();
    for (const QChar c : text) {
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &down);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &up);
    }
}

// Clicks the row of a list that shows this text.
void clickRowTitled(QListWidget* list, const QString& text)
{
    ASSERT_TRUE(list);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    clickListRow(list, list->row(found.first()));
}

// The button of that name on the page's step view, once it is there.
QPushButton* stepButton(LandBookCheckPage* page, const char* name, int timeoutMs = 15000)
{
    QPushButton* button = nullptr;
    waitUntil([&] {
        button = page->stepView() ? page->stepView()->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
        return button && button->isVisible();
    }, timeoutMs);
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
    typeText(login->userNameField(), TestUsers::officer);
    typeText(login->passwordField(), TestUsers::officerPassword);
    clickControl(login->loginButton());
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr; }));
    OtpPage* otp = app.otpPage();
    ASSERT_TRUE(waitUntil([&] { return otp->officeSelector()->isVisible(); }));
    clickAt(otp->officeSelector(), otp->officeSelector()->rect().center());
    ASSERT_TRUE(waitUntil([&] { return otp->officeSelector()->rows()->count() > 0; }));
    clickRowTitled(otp->officeSelector()->rows(), "Kantor Pertanahan Kota Arunika");
    typeText(otp->otpField(), TestUsers::otp);
    clickControl(otp->loginButton());
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    auto* home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
    ASSERT_TRUE(home);

    HomeTile* tile = nullptr;
    for (HomeTile* t : home->tiles())
        if (t->text() == QStringLiteral("Buku Tanah"))
            tile = t;
    clickControl(tile);
    auto* page = qobject_cast<LandBookCheckPage*>(app.signedIn()->stack()->top());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
    SearchDialog* search = SearchDialog::openOver(page);
    SelectField* regions = search->selector(SearchInput::Region);
    ASSERT_TRUE(regions);
    ASSERT_TRUE(waitUntil([&] { return regions->rows().contains(QStringLiteral("Desa Sukamaju")); }));
    clickControl(regions->field());
    ASSERT_TRUE(waitUntil([&] { return regions->popup() && regions->popup()->isVisible(); }));
    clickRowTitled(regions->popup()->list(), "Desa Sukamaju");
    typeText(search->textInput(SearchInput::Number), QStringLiteral("30"));
    clickControl(search->searchButton());
    ASSERT_TRUE(waitUntil([&] { return page->showsRows() && page->rowList()->count() == 1; }));
    EXPECT_EQ(rowTitles(page), QStringList{"00030"});
    clickListRow(page->rowList(), 0);

    LandBookCheckState& state = page->state();
    ASSERT_TRUE(waitUntil([&] { return state.step == LandBookStep::Evaluation && !state.runPending(); }, 60000));
    EXPECT_EQ(failedFindings(state.findings), QStringList()) << "the signed book passes every finding";
    EXPECT_EQ(page->stepView()->findChild<QLabel*>("Score")->text(), QStringLiteral("Skor validitas: 100%"));
    QPushButton* verify = stepButton(page, "Verifikasi");
    ASSERT_TRUE(verify) << "Verifikasi is offered once every finding passed";
    clickControl(verify);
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
        clickListRow(entries, row);
        RecordPageView* record = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            record = qobject_cast<RecordPageView*>(page->stepView());
            return record && record->checkBox()->isVisible();
        })) << "no record page to tick";
        clickControl(record->checkBox());
        // The page draws the ticked entry anew.
        ASSERT_TRUE(waitUntil([&] {
            record = qobject_cast<RecordPageView*>(page->stepView());
            return record && record->checkBox()->isVisible() && record->checkBox()->isChecked();
        })) << "the tick did not hold";
        clickControl(qobject_cast<QAbstractButton*>(record->backButton()));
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

    clickControl(stepButton(page, "Pengesahan"));
    ASSERT_EQ(state.step, LandBookStep::DraftApproval);
    // The signed book's view waits for its draft, which the stand-in makes as a PDF.
    QPushButton* storedCheck = stepButton(page, "Cek Blok Data", 60000);
    ASSERT_TRUE(storedCheck);
    clickControl(storedCheck);
    ASSERT_TRUE(waitUntil([&] { return listViewNamed(page->stepView(), "StoredFindings") != nullptr; }, 60000));
    const QStringList stored = listRowTexts(listViewNamed(page->stepView(), "StoredFindings"));
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored.first(), QStringLiteral("Indeks catatan sudah berurutan"));
    for (const QString& message : stored)
        EXPECT_FALSE(message.endsWith(QStringLiteral("tidak ditemukan pada blok data"))) << message.toStdString();

    clickControl(stepButton(page, "Kembali"));
    EXPECT_EQ(state.step, LandBookStep::DraftApproval);
    EXPECT_TRUE(stepButton(page, "Cek Blok Data"));
}

} // namespace
