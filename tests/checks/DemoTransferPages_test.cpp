/*
 * Walks the land book page through three sample books and checks the record page that each listed
 * entry opens. For each book the test searches, taps the one row, waits for the run to end and
 * finds each entry by its type in the loaded detail. It then sets the page's state directly
 * instead of clicking the entry list, and reads the step view drawn from it. The tick's effect is
 * read back from the same state, keyed by the entry's URUTAN.
 */
#include "DemoSignIn.h"
#include "SearchDriver.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "session/ScriptedService.h"
#include "session/ui/HomePage.h"

#include "recordpages/RecordTexts.h"
#include "recordpages/ui/RecordPageView.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace {

// The demo's sample books hold an entry of every rights-change and transfer family whose page
// reads the record the run kept: after the run each opens on its record page, drawn from the
// loaded book, and its tick records the page's text.
TEST(DemoRoad, SampleBooksOpenTheirTransferAndJointLandPages)
{
    // Declared before the harness, so it is destroyed after it.
    MemoryCredentialStore store;
    LoginHarness app;
    HomePage* home = signInAsOfficer(app);
    ASSERT_NE(home, nullptr);
    home->tiles()[0]->click();
    auto* page = qobject_cast<LandBookCheckPage*>(app.signedIn()->stack()->top());
    ASSERT_NE(page, nullptr);
    LandBookCheckState& state = page->state();

    const struct {
        const char* number;
        const char* rightType;
        // Each entry type and a text its page must hold.
        QList<std::pair<QString, QString>> pages;
    } books[] = {
        {"12", "Hak Guna Bangunan",
         {{"PEWARISAN", "\nNomor Surat Keterangan Waris: 474/12/2008, Ditandatangani oleh: Lurah Sukamaju"},
          {"LELANG", "\nRISALAH LELANG Nomor: 211/45/2016, Ditandatangani oleh: KPKNL Arunika"},
          {"HIBAH", "\nNomor Akta: 41/2025, Tanggal: 10 Maret 2025, Dibuat oleh: Sari Lestari, S.H.\nPenerima Hak:\nNama: "},
          {"PENETAPAN/PUTUSAN PENGADILAN", "\nNama Pengadilan: Pengadilan Negeri Arunika Nomor Putusan: 88/Pdt.G/2024/PN Arunika"},
          {"PERPANJANGAN HAK TANAH BERSAMA", "\nTanggal perpanjangan: 04 April 2025\nBerlaku hingga: 02 Maret 2054\nPemegang Hak:"}}},
        {"13", "Wakaf", {{"WAKAF", "\nNadzir:\n"}, {"GANTI NADZIR", "\nPenerima Hak: \n"}}},
        {"26", "", {{"PEMBARUAN HAK TANAH BERSAMA", "\nSurat Keputusan: Nomor 77/2024, Ditandatangani oleh: Ir. Hendra Saputra"}}},
    };
    for (const auto& book : books) {
        SCOPED_TRACE(book.number);
        // The first pass relies on the search the page opens by itself. The address comparison
        // works because book is a reference into the array, not a copy.
        if (&book != &books[0])
            page->openLandBookSearch();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
        fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", book.rightType, book.number});
        // Row titles have five digits: "12" becomes "00012". The fixed prefix fits two-digit
        // numbers only.
        const QString number = QStringLiteral("000") + QString::fromLatin1(book.number);
        ASSERT_TRUE(waitUntil([&] { return page->showsRows() && rowTitles(page) == QStringList{number}; }));
        Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
        // Comparing the number as well keeps the detail left from the previous book from ending
        // the wait too early.
        ASSERT_TRUE(waitUntil([&] {
            return !state.runPending() && state.step == LandBookStep::Evaluation && state.detail
                && state.detail->rawDokumenHak && state.detail->rawDokumenHak->NOMOR == number;
        }));
        for (const auto& [type, expected] : book.pages) {
            SCOPED_TRACE(type.toStdString());
            const RegisterEntry* entry = nullptr;
            // Without a break, the last entry of the type in list order is the one taken.
            for (const RegisterEntry& e : *state.detail->rawCatatan)
                if (upperType(e.TIPE) == type)
                    entry = &e;
            ASSERT_TRUE(entry);
            // Copied out now, so the remark lookup after the tick does not need the pointer into
            // rawCatatan.
            const qint64 sequence = entry->URUTAN.value();
            state.selectedEntryId = entry->CATATANID;
            // The view is read straight after this call with no wait, so the selected id has to be
            // set first.
            state.setStep(LandBookStep::RecordPage);
            auto* view = qobject_cast<RecordPageView*>(page->stepView());
            ASSERT_TRUE(view) << "no page for the record the run kept";
            EXPECT_EQ(view->content().title, "CATATAN PENDAFTARAN : " + type);
            // Kept from before the click, so the remark is compared with the text the officer saw
            // when ticking.
            const QString text = view->content().pageText;
            EXPECT_TRUE(text.contains(expected)) << text.toStdString();
            view->checkBox()->click();
            EXPECT_EQ(state.entryRemarks.value(sequence), text);
            state.onEntryBack();
        }
    }
}

} // namespace
