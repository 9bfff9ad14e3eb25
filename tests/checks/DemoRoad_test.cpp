#include "DemoSignIn.h"
#include "support/ListViewDriving.h"
#include "support/RequestsOnTheirWay.h"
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
// The officer's presses on the demo's pages, each a real click, after which the test goes on
// once the page has settled: no request on its way, nothing on a worker, the check's run ended.
struct DemoOfficer {
    QObject* page = nullptr;
    RequestsOnTheirWay requests;

    void settle()
    {
        ASSERT_TRUE(requests.waitUntilSettled(page)) << "the page did not settle";
    }
    void press(QWidget* control)
    {
        ASSERT_NO_FATAL_FAILURE(clickControl(qobject_cast<QAbstractButton*>(control)));
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    void press(CheckPageFrame* on, const char* name)
    {
        QPushButton* b = on->stepView()->findChild<QPushButton*>(name);
        ASSERT_TRUE(b) << name;
        ASSERT_NO_FATAL_FAILURE(press(b));
    }
    void choose(QAbstractItemView* list, int row)
    {
        ASSERT_NO_FATAL_FAILURE(clickListRow(list, row));
        ASSERT_NO_FATAL_FAILURE(settle());
    }
};

TEST(DemoRoad, EveryCheckPageFindsTheSampleDocuments)
{
    MemoryCredentialStore store;
    DemoOfficer officer;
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
        ASSERT_NO_FATAL_FAILURE(clickControl(home->tiles()[i]));
        auto* page = qobject_cast<CheckPageFrame*>(shell->stack()->top());
        ASSERT_NE(page, nullptr);
        officer.page = page;
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
        EXPECT_TRUE(page->title().endsWith(" Kantor Pertanahan Kota Arunika")) << page->title().toStdString();
        fillSearchDialog(SearchDialog::openOver(page), cases[i].search);
        ASSERT_TRUE(waitUntil([&] { return page->showsRows(); }));
        EXPECT_EQ(rowTitles(page), cases[i].rows);
        if (auto* landBook = qobject_cast<LandBookCheckPage*>(page)) {
            // The sample book goes on to its evaluation and its report.
            ASSERT_NO_FATAL_FAILURE(officer.choose(page->rowList(), 0));
            EXPECT_EQ(landBook->state().step, LandBookStep::Evaluation);
            EXPECT_TRUE(page->stepView()->findChild<QLabel*>("Score")->text().startsWith("Skor validitas: "));
            ASSERT_NO_FATAL_FAILURE(officer.press(page, "Laporan"));
            ASSERT_TRUE(page->stepView()->findChild<QPdfView*>("ReportPdf"));

            // The sample book whose every finding passes goes on to the verification, where
            // its entries open on their record pages and a tick records the page's text.
            landBook->openLandBookSearch();
            ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
            fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", "8"});
            ASSERT_TRUE(waitUntil([&] { return rowTitles(page) == QStringList{"00008"}; }));
            ASSERT_NO_FATAL_FAILURE(officer.choose(page->rowList(), 0));
            ASSERT_NO_FATAL_FAILURE(officer.press(page, "Verifikasi"));
            ASSERT_EQ(landBook->state().step, LandBookStep::Verification);
            QAbstractItemView* entries = listViewNamed(page->stepView(), "Entries");
            ASSERT_TRUE(entries && listRowCount(entries) == 12);
            ASSERT_NO_FATAL_FAILURE(officer.choose(entries, listRowCount(entries) - 1)); // the opening entry
            auto* opening = qobject_cast<RecordPageView*>(page->stepView());
            ASSERT_TRUE(opening);
            EXPECT_EQ(opening->content().checkboxLabel, "Isian buku tanah ini sudah sesuai");
            ASSERT_NO_FATAL_FAILURE(officer.press(opening->checkBox()));
            EXPECT_EQ(landBook->state().entryRemarks.value(0), opening->content().pageText);
            ASSERT_NO_FATAL_FAILURE(officer.press(qobject_cast<RecordPageView*>(page->stepView())->backButton()));
            ASSERT_EQ(landBook->state().step, LandBookStep::Verification);
        }
        ASSERT_NO_FATAL_FAILURE(clickControl(page->findChild<QPushButton*>("Back")));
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
    DemoOfficer officer;
    LoginHarness app;
    HomePage* home = signInAsOfficer(app);
    ASSERT_NE(home, nullptr);
    SignedInApp* shell = app.signedIn();
    ASSERT_NO_FATAL_FAILURE(clickControl(home->tiles()[0]));
    auto* page = qobject_cast<LandBookCheckPage*>(shell->stack()->top());
    ASSERT_NE(page, nullptr);
    officer.page = page;
    LandBookCheckState& state = page->state();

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
        ASSERT_NO_FATAL_FAILURE(officer.choose(page->rowList(), 0));
        ASSERT_EQ(state.step, LandBookStep::Evaluation);
        ASSERT_EQ(passedCount(state.findings), state.findings.size()) << "every finding passes";
        ASSERT_NO_FATAL_FAILURE(officer.press(page, "Verifikasi"));
        ASSERT_EQ(state.step, LandBookStep::Verification);
        // Each entry not yet verified opened from the list, ticked on its page, and back.
        const QList<VerificationTile> tiles = state.entryTiles();
        for (int i = 0; i < tiles.size(); ++i) {
            if (tiles.at(i).done)
                continue;
            SCOPED_TRACE(tiles.at(i).title.toStdString());
            ASSERT_NO_FATAL_FAILURE(officer.choose(listViewNamed(page->stepView(), "Entries"), i));
            auto* record = qobject_cast<RecordPageView*>(page->stepView());
            ASSERT_TRUE(record) << "no record page to tick";
            ASSERT_NO_FATAL_FAILURE(officer.press(record->checkBox()));
            ASSERT_TRUE(state.selectedEntry() && state.selectedEntry()->checked);
            ASSERT_NO_FATAL_FAILURE(officer.press(qobject_cast<RecordPageView*>(page->stepView())->backButton()));
            ASSERT_EQ(state.step, LandBookStep::Verification);
        }
        // The draft carries the parcel picture: "Pengesahan" once it has arrived.
        ASSERT_TRUE(waitUntil([&] { return state.results().mapImage.size() > 200; }));
        ASSERT_NO_FATAL_FAILURE(officer.press(page, "Pengesahan"));
        ASSERT_EQ(state.step, LandBookStep::DraftApproval);
        ASSERT_TRUE(page->stepView()->findChild<QPdfView*>(book.document));
        ASSERT_NO_FATAL_FAILURE(officer.press(page, "Selesai"));
        ASSERT_EQ(state.step, LandBookStep::Help);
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
    DemoOfficer officer;
    LoginHarness app;
    HomePage* home = signInAsOfficer(app);
    ASSERT_NE(home, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickControl(home->tiles()[0]));
    auto* page = qobject_cast<LandBookCheckPage*>(app.signedIn()->stack()->top());
    ASSERT_NE(page, nullptr);
    officer.page = page;
    LandBookCheckState& state = page->state();
    ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
    fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", "9"});
    ASSERT_TRUE(waitUntil([&] { return rowTitles(page) == QStringList{"00009"}; }));
    ASSERT_NO_FATAL_FAILURE(officer.choose(page->rowList(), 0));
    QStringList failed;
    for (const Finding& f : state.findings)
        if (!f.passed)
            failed << QString::number(f.sequence) + u' ' + f.message;
    ASSERT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(officer.press(page, "Verifikasi"));
    ASSERT_EQ(state.step, LandBookStep::Verification);

    const qsizetype entryCount = state.detail->rawCatatan->size();
    ASSERT_EQ(entryCount, 15);
    QMap<qint64, QString> shown;
    for (int i = 0; i < entryCount; ++i) {
        QAbstractItemView* entries = listViewNamed(page->stepView(), "Entries");
        ASSERT_TRUE(entries && listRowCount(entries) == entryCount);
        ASSERT_NO_FATAL_FAILURE(officer.choose(entries, i));
        auto* record = qobject_cast<RecordPageView*>(page->stepView());
        ASSERT_TRUE(record) << "entry " << i << " opens no record page";
        EXPECT_FALSE(record->checkBox()->isChecked());
        ASSERT_NO_FATAL_FAILURE(officer.press(record->checkBox()));
        const RegisterEntry* entry = state.selectedEntry();
        ASSERT_TRUE(entry && entry->checked);
        shown.insert(entry->URUTAN.value_or(0), record->content().pageText);
        ASSERT_NO_FATAL_FAILURE(officer.press(qobject_cast<RecordPageView*>(page->stepView())->backButton()));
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

    ASSERT_NO_FATAL_FAILURE(officer.press(page, "Pengesahan"));
    EXPECT_EQ(state.step, LandBookStep::Approval);
}

} // namespace
