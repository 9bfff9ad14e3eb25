#include "DemoSignIn.h"
#include "support/ListViewDriving.h"
#include "SearchDriver.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "documents/CheckResults.h"
#include "documents/ConformityStatement.h"
#include "session/ScriptedService.h"
#include "session/ui/HomePage.h"
#include "session/ui/Notices.h"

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
    HomePage* home = signInAsOfficer(app);
    ASSERT_NE(home, nullptr);
    SignedInApp* shell = app.signedIn();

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
            fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", "8"});
            ASSERT_TRUE(waitUntil([&] { return rowTitles(page) == QStringList{"00008"}; }));
            Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
            ASSERT_TRUE(waitUntil([&] { return !landBook->state().runPending(); }));
            page->stepView()->findChild<QPushButton*>("Verifikasi")->click();
            ASSERT_EQ(landBook->state().step, LandBookStep::Verification);
            QAbstractItemView* entries = listViewNamed(page->stepView(), "Entries");
            ASSERT_TRUE(entries && listRowCount(entries) == 12);
            clickListRow(entries, listRowCount(entries) - 1); // the opening entry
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


namespace {

// The demo's land-book road to its end: the sample books 00006 (the draft road) and 00007 (a
// data repair without issuance: the statement road) pass every finding of the real rules, go
// through the verification, and their draft and statement are made and saved.
TEST(DemoRoad, LandBooksGoOnToASavedDraftAndASavedStatement)
{
    MemoryCredentialStore store;
    LoginHarness app;
    HomePage* home = signInAsOfficer(app);
    ASSERT_NE(home, nullptr);
    SignedInApp* shell = app.signedIn();
    home->tiles()[0]->click();
    auto* page = qobject_cast<LandBookCheckPage*>(shell->stack()->top());
    ASSERT_NE(page, nullptr);
    LandBookCheckState& state = page->state();
    const auto click = [&](const char* name) {
        auto* b = page->stepView()->findChild<QPushButton*>(name);
        ASSERT_TRUE(b) << name;
        b->click();
    };

    const struct {
        const char* number;
        const char* document;
        const char* saved;
    } books[] = {{"6", "DraftPdf", "Buku tanah telah disimpan"},
                 {"7", "StatementPdf", "Surat pernyataan kesesuaian data berhasil disimpan"}};
    for (const auto& book : books) {
        SCOPED_TRACE(book.number);
        // The page opens its search by itself at first; later the officer opens it again.
        if (&book != &books[0])
            page->openLandBookSearch();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
        fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", book.number});
        ASSERT_TRUE(waitUntil([&] { return page->showsRows() && page->rowList()->count() == 1; }));
        Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
        ASSERT_TRUE(waitUntil([&] { return !state.runPending(); }));
        ASSERT_EQ(state.step, LandBookStep::Evaluation);
        ASSERT_EQ(passedCount(state.findings), state.findings.size()) << "every finding passes";
        click("Verifikasi");
        ASSERT_EQ(state.step, LandBookStep::Verification);
        // Each entry not yet verified opened from the list, ticked on its page, and back.
        const QList<VerificationTile> tiles = state.entryTiles();
        for (int i = 0; i < tiles.size(); ++i) {
            if (tiles.at(i).done)
                continue;
            SCOPED_TRACE(tiles.at(i).title.toStdString());
            clickListRow(listViewNamed(page->stepView(), "Entries"), i);
            spin(10);
            auto* record = qobject_cast<RecordPageView*>(page->stepView());
            ASSERT_TRUE(record) << "no record page to tick";
            clickControl(record->checkBox());
            spin(10);
            ASSERT_TRUE(state.selectedEntry() && state.selectedEntry()->checked);
            clickControl(qobject_cast<QAbstractButton*>(qobject_cast<RecordPageView*>(page->stepView())->backButton()));
            spin(10);
            ASSERT_EQ(state.step, LandBookStep::Verification);
        }
        // The draft carries the parcel picture: "Pengesahan" once it has arrived.
        ASSERT_TRUE(waitUntil([&] { return state.results().mapImage.size() > 200; }));
        click("Pengesahan");
        ASSERT_EQ(state.step, LandBookStep::DraftApproval);
        ASSERT_TRUE(waitUntil([&] { return page->stepView()->findChild<QPdfView*>(book.document) != nullptr; }));
        click("Selesai");
        ASSERT_TRUE(waitUntil([&] { return state.step == LandBookStep::Help; }));
        ASSERT_TRUE(NoticeOverlay::shownIn(page->window()));
        EXPECT_EQ(NoticeOverlay::shownIn(page->window())->message, book.saved);
        EXPECT_EQ(page->rowList()->count(), 0) << "the saved book left the list";
    }
}

} // namespace

namespace {

// The demo's verification road to its end on a book with mortgage entries: 00009 passes every
// finding, each of its entries opens on its record page and is ticked there, and the remarks
// that the conformity statement carries are the pages' texts in entry order.
TEST(DemoRoad, MortgageBookIsTickedEntryByEntryToItsStatementRemarks)
{
    MemoryCredentialStore store;
    LoginHarness app;
    HomePage* home = signInAsOfficer(app);
    ASSERT_NE(home, nullptr);
    home->tiles()[0]->click();
    auto* page = qobject_cast<LandBookCheckPage*>(app.signedIn()->stack()->top());
    ASSERT_NE(page, nullptr);
    LandBookCheckState& state = page->state();
    ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
    fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", "9"});
    ASSERT_TRUE(waitUntil([&] { return rowTitles(page) == QStringList{"00009"}; }));
    Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
    ASSERT_TRUE(waitUntil([&] { return !state.runPending(); }));
    QStringList failed;
    for (const Finding& f : state.findings)
        if (!f.passed)
            failed << QString::number(f.sequence) + u' ' + f.message;
    ASSERT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
    page->stepView()->findChild<QPushButton*>("Verifikasi")->click();
    ASSERT_EQ(state.step, LandBookStep::Verification);

    const qsizetype entryCount = state.detail->rawCatatan->size();
    ASSERT_EQ(entryCount, 15);
    QMap<qint64, QString> shown;
    for (int i = 0; i < entryCount; ++i) {
        QAbstractItemView* entries = listViewNamed(page->stepView(), "Entries");
        ASSERT_TRUE(entries && listRowCount(entries) == entryCount);
        clickListRow(entries, i);
        auto* record = qobject_cast<RecordPageView*>(page->stepView());
        ASSERT_TRUE(record) << "entry " << i << " opens no record page";
        EXPECT_FALSE(record->checkBox()->isChecked());
        record->checkBox()->click();
        const RegisterEntry* entry = state.selectedEntry();
        ASSERT_TRUE(entry && entry->checked);
        shown.insert(entry->URUTAN.value_or(0), record->content().pageText);
        qobject_cast<QAbstractButton*>(qobject_cast<RecordPageView*>(page->stepView())->backButton())->click();
        ASSERT_EQ(state.step, LandBookStep::Verification);
    }
    EXPECT_EQ(state.entryRemarks, shown);
    const QList<ConformityRemark> remarks = conformityRemarks(state.entryRemarks);
    ASSERT_EQ(remarks.size(), entryCount);
    for (qsizetype i = 0; i < remarks.size(); ++i) {
        EXPECT_EQ(remarks[i].index, i);
        EXPECT_EQ(remarks[i].text, shown.value(i));
    }
    EXPECT_TRUE(remarks[12].text.contains("\nPemegang Hak Tanggungan: \nNama Kreditur: PT Bank Arunika Tbk, Tempat "
                                          "kedudukan : Arunika, Tanggal pendirian : 01 Februari 1968"
                                          "\nPeringkat: 1\nNilai tanggungan: 850.000.000 IDR\nStatus: Belum hapus"))
        << remarks[12].text.toStdString();
    EXPECT_TRUE(remarks[13].text.endsWith("\nPemegang Hak Tanggungan: \nNama Kreditur: PT Bank Sinar Timur, Tempat "
                                          "kedudukan : Arunika, Tanggal pendirian : 14 September 1971 (Badan Hukum)"
                                          "\nPeringkat: 1\nNilai tanggungan: 850.000.000 IDR"))
        << remarks[13].text.toStdString();
    EXPECT_TRUE(remarks[14].text.endsWith("\nHak Tanggungan/Hipotik/Credit Verband yang diroya: \n210/2024"))
        << remarks[14].text.toStdString();

    page->stepView()->findChild<QPushButton*>("Pengesahan")->click();
    EXPECT_EQ(state.step, LandBookStep::Approval);
}

} // namespace
