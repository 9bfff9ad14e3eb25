/*
 * Takes one sample book along the officer's path, from sign-in through the home page and the
 * search dialog to the finished evaluation, then opens chosen entries and compares the title and
 * text of each record page. The waits follow the order of the steps: dialog open, row listed, run
 * finished. From then on the entries are opened on LandBookCheckState directly, so it is the page
 * content held by the state that is checked, not the drawn widgets.
 */
#include "DemoSignIn.h"
#include "SearchDriver.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "session/ScriptedService.h"
#include "session/ui/HomePage.h"

namespace {

// The sample book 00026, loaded from the stand-in and checked, opens an entry of each
// restriction, agreement, land-case, abandoned-land, tax-debt and corporate-deed family on its
// record page, each showing what its raw record holds.
TEST(DemoRecordPages, SampleBookOpensItsRestrictionAndAgreementPages)
{
    // Declared before the application harness, so it is destroyed after it.
    MemoryCredentialStore store;
    LoginHarness app;
    HomePage* home = signInAsOfficer(app);
    ASSERT_NE(home, nullptr);
    home->tiles()[0]->click();
    auto* page = qobject_cast<LandBookCheckPage*>(app.signedIn()->stack()->top());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
    fillSearchDialog(SearchDialog::openOver(page), {"Desa Sukamaju", "", "26"});
    ASSERT_TRUE(waitUntil([&] { return rowTitles(page) == QStringList{"00026"}; }));
    // Emitting the signal picks the row without a simulated mouse click.
    Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
    LandBookCheckState& state = page->state();
    ASSERT_TRUE(waitUntil([&] { return !state.runPending(); }));
    ASSERT_EQ(state.step, LandBookStep::Evaluation);
    // The loop below dereferences both detail and rawCatatan, so the test stops here if either is
    // missing.
    ASSERT_TRUE(state.detail && state.detail->rawCatatan);

    // The sequence selects the entry by its URUTAN, and the type completes the expected title.
    // Each text piece begins with a line break, which ties the match to the start of a line.
    const struct {
        qint64 sequence;
        const char* type;
        const char* shows; // a piece of the page text that comes from the entry's record
    } families[] = {
        {2, "BLOKIR", "\nBerdasarkan surat dari: 112/AF/VII/2014"},
        {3, "PENCABUTAN BLOKIR", "\nBlokir yang dicabut: "},
        {4, "SITA", "\nStatus sita: "},
        {6, "STATUS QUO", "\nTanggal Pencatatan: "},
        {7, "BLOKIR KEMENTERIAN", "\nStatus blokir: "},
        {27, "PERKARA PERTANAHAN", "\nNomor perkara: 112/Pdt.G/2024/PN Arunika\nKamar: Perdata\nTingkat: PERTAMA"},
        {28, "PERJANJIAN PENGIKATAN JUAL BELI", "\nNomor PPJB: 31/2024, Tanggal: 30 Agustus 2024"},
        {29, "PERJANJIAN UMUM", "\nJenis Perjanjian : Sewa Menyewa\nMasa Berlaku : 01 September 2024 - 31 Agustus 2029"},
        {30, "PENETAPAN TANAH TERLANTAR", "\nSurat Keputusan: Nomor 15/SK-TT/2024, Ditandatangani oleh: Dr. Agus Salim"},
        {31, "DOKUMEN TERHUTANG", "\nStatus: Masih terhutang"},
        {32, "MERGER",
         "\nNomor Akta: 33/2024, Tanggal: 30 Agustus 2024, Dibuat oleh: Sinta Maharani, S.H.\nPemegang Hak:"
         "\nNama: PT Arunika Sejahtera, Tempat kedudukan: Arunika, Tanggal pendirian: 01 Maret 2005 (Badan Hukum)"
         "\nStatus kepemilikan: Belum berakhir"},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.type);
        QString entryId;
        for (const RegisterEntry& e : *state.detail->rawCatatan)
            if (e.URUTAN == family.sequence)
                entryId = e.CATATANID;
        // Still empty if no entry has the wanted sequence number.
        ASSERT_FALSE(entryId.isEmpty());
        state.openLandBookEntry(entryId);
        ASSERT_EQ(state.step, LandBookStep::RecordPage);
        const std::optional<RecordPageContent> content = state.selectedRecordPage();
        ASSERT_TRUE(content.has_value()) << "the page is built from the record the run kept";
        EXPECT_EQ(content->title, QStringLiteral("CATATAN PENDAFTARAN : ") + family.type);
        EXPECT_TRUE(content->pageText.contains(QString::fromUtf8(family.shows))) << content->pageText.toStdString();
        // Leaves the record page, so that the next entry is not opened from within this one.
        state.onEntryBack();
    }
}

} // namespace
