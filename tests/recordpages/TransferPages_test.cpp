/*
 * Builds two transfer record pages from a register entry, a raw record and a book detail, and
 * compares their plain text and screen outline with whole expected strings. Small helpers supply
 * deeds, an official and a book whose one right points back at the entry, so the ids that join
 * these parts have to agree between helpers and tests. Since whole strings are compared, a changed
 * space or colon fails a test just as a missing deed does. The number format of deed values is
 * tested by itself at the end.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/TransferPages.h"

#include <gtest/gtest.h>

namespace {

// Column head as the JualBeli page prints it: a space follows each label's colon, so the empty
// third column ends in a blank. The TukarMenukar text omits that space from the second column on
// and therefore spells out its own head.
const QString transferKolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");

// Number and status are optional so that a test can leave them absent, which is a different case
// from an empty or "0" value. Without a value argument the deed carries no NILAI.
Deed transferDeed(std::optional<QString> number, std::optional<QString> status, std::optional<double> value = std::nullopt)
{
    Deed d;
    d.NOMOR = std::move(number);
    d.TANGGAL = QStringLiteral("2021-01-04");
    // Has to equal the PPATID in transferOfficial; the name after "Dibuat oleh" is found through
    // this id.
    d.PEMBUATDOKUMENID = QStringLiteral("p1");
    d.STATUSHAPUS = std::move(status);
    d.NILAI = value;
    return d;
}

// Takes the entry because the right must carry that entry's id; the holder lines expected in both
// page tests come from this right.
LandBookDetail bookWithHolder(const RegisterEntry& e)
{
    Owner o;
    o.TIPEPEMILIKID = 1;
    o.NAMA = QStringLiteral("Siti");
    o.TEMPATLAHIR = QStringLiteral("Bandung");
    o.TANGGALLAHIR = QStringLiteral("1980-02-03");
    o.TIPEPEMILIK = QStringLiteral("Perorangan");
    LandRight right;
    right.HAKATASTANAHID = e.CATATANID;
    // With this end date set, both page tests expect "Sudah berakhir"; the bare page, which gets
    // no book, expects "Belum berakhir".
    right.VALIDSAMPAI = QStringLiteral("2040-01-01");
    right.RAWPEMILIK = QList<Owner>{o};
    LandBookDetail d;
    d.rawHakAtasTanah = QList<LandRight>{right};
    return d;
}

DeedOfficial transferOfficial()
{
    DeedOfficial o;
    o.PPATID = QStringLiteral("p1");
    o.NAMA = QStringLiteral("Notaris A");
    return o;
}

TEST(JualBeliPage, FormsDeedsHoldersAndStatus)
{
    const RegisterEntry e = pageEntry(QStringLiteral("Pemasukan Modal Dalam Perusahaan"));
    const LandBookDetail detail = bookWithHolder(e);
    JualBeliRawRecord r;
    // Number 12 and year 2021 print as "12/2021", and the absent date prints as "-".
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, std::nullopt)};
    // Status "1" drops deed 1 from both outputs, while "0" and an absent status keep the other
    // two. The kept deed without a number prints an empty number, not "-".
    r.rawAkta = QList<Deed>{transferDeed(QStringLiteral("1"), QStringLiteral("1")), transferDeed(QStringLiteral("2"), QStringLiteral("0")),
                            transferDeed(std::nullopt, std::nullopt)};
    r.rawPPAT = QList<DeedOfficial>{transferOfficial()};
    const RecordPageContent page = LandBookJualBeliRecordPage({e, &r, &detail, false, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PEMASUKAN MODAL DALAM PERUSAHAAN");
    EXPECT_EQ(page.pageText, transferKolomHead
                                 + "\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                   "\nDaftar Isian DI301 : 12/2021 Tanggal : -"
                                   "\nNomor Akta: 2, Tanggal: 04 Januari 2021, Dibuat oleh: Notaris A"
                                   "\nNomor Akta: , Tanggal: 04 Januari 2021, Dibuat oleh: Notaris A"
                                   "\nPemegang Hak:"
                                   "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
                                   "\nStatus kepemilikan: Sudah berakhir");
    // The outline is compared separately because its wording differs from the page text: it says
    // "Penerima Hak" where the text says "Pemegang Hak", and it puts the forms ahead of the
    // recording date.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian :", "DI301 : 12/2021 Tanggal : -", "",
                           "Tanggal pembukuan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Akta : 2, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris A",
                           "Nomor Akta : , Tanggal : 04 Januari 2021, Dibuat oleh: Notaris A", "", "Penerima Hak:",
                           "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
                           "Status kepemilikan: Sudah berakhir"}));

    // An empty record and a null book still have to give a complete page: headings stay, missing
    // dates become "-", and names and positions become empty.
    const JualBeliRawRecord none;
    const RecordPageContent bare = LandBookJualBeliRecordPage({bareEntry(QStringLiteral("JUAL BELI")), &none, nullptr, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh: , Selaku: "
                             "\nPemegang Hak:\nStatus kepemilikan: Belum berakhir");
    // With no deeds to print, the blanks around the deed block stand next to each other, which is
    // why two empty strings precede "Penerima Hak:".
    EXPECT_EQ(screenOutline(bare.details),
              (QStringList{"", "Daftar Isian :", "", "Tanggal pembukuan : -, Oleh: , Selaku: ", "", "", "Penerima Hak:",
                           "Status kepemilikan: Belum berakhir"}));
}

TEST(TukarMenukarPage, DeedValuesAndLandGivenInExchange)
{
    const RegisterEntry e = pageEntry(QStringLiteral("TUKAR MENUKAR"));
    const LandBookDetail detail = bookWithHolder(e);
    TukarMenukarRawRecord r;
    // With neither number nor year the form prints "-/0": the missing number becomes a dash and
    // the missing year a zero.
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt, QStringLiteral("2021-02-01"))};
    // The first deed has amount and currency and shows "IDR. 750.0"; the second has neither and
    // shows ". -". Amounts are expected in the outline but not in the page text.
    Deed valued = transferDeed(QStringLiteral("7"), std::nullopt, 750);
    valued.TIPEMATAUANGID = QStringLiteral("IDR");
    r.rawAkta = QList<Deed>{valued, transferDeed(QStringLiteral("8"), std::nullopt)};
    r.rawPPAT = QList<DeedOfficial>{transferOfficial()};
    RightsDocument kept;
    kept.NOMOR = QStringLiteral("10010203100009");
    kept.NAMAWILAYAH = QStringLiteral("Cibodas");
    // A copy marked deleted. The page text leaves it out, but the outline still lists it under
    // "Tanah Penukar:", so the two outputs filter differently.
    RightsDocument gone = kept;
    gone.NOMOR = QStringLiteral("10010203100010");
    gone.STATUSHAPUS = QStringLiteral("1");
    r.rawDokumenHak = QList<RightsDocument>{kept, gone};

    const RecordPageContent page = LandBookTukarMenukarRecordPage({e, &r, &detail, true, {}});
    EXPECT_EQ(page.pageText, "Kolom 1: Kolom satu\nbaris dua\nKolom 2:dua\nKolom 3:\nKolom 4:-"
                             "\nTanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                             "\nDI301 : -/0 Tanggal: 01 Februari 2021"
                             "\nNomor Akta : 7, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris A"
                             "\nNomor Akta : 8, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris A"
                             "\nNomor : 10010203100009, Cibodas"
                             "\nPemegang Hak:"
                             "\nNama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)"
                             "\nStatus kepemilikan: Sudah berakhir");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021", "",
                           "Tanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi", "",
                           "Nomor Akta : 7, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris A, Senilai: IDR. 750.0",
                           "Nomor Akta : 8, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris A, Senilai: . -", "",
                           "Penerima Hak:",
                           "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
                           "Status kepemilikan: Sudah berakhir", "", "Tanah Penukar:", "Nomor : 10010203100009, Cibodas",
                           "Nomor : 10010203100010, Cibodas"}));
}

TEST(TukarMenukarPage, DeedValueText)
{
    // Whole numbers gain ".0" (750 gives "750.0"), also at 1500000000. Very large and very small
    // values switch to an exponent, with a plus sign when positive and no zero padding: "1e+21"
    // and "1.5e-7".
    const std::vector<std::pair<double, QString>> cases{
        {0, "0.0"}, {750, "750.0"}, {12.5, "12.5"}, {-3, "-3.0"}, {1e21, "1e+21"}, {1.5e-7, "1.5e-7"}, {1500000000, "1500000000.0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatDeedValue(value), text) << value;
}

} // namespace
