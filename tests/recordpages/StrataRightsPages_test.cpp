/*
 * Feeds hand-built raw records and register entries to the strata book page builders and compares
 * the results with exact expected values. A builder takes the entry, the raw record, an optional
 * book detail and the tick, and returns a title, a plain page text and screen details, which
 * screenOutline flattens into a list of lines. One template fills the same documents into several
 * record types, so differences between pages come from the builders and not from the data.
 * Expected texts are glued together from fragments, and their order is part of what is checked.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/RightsChangePages.h"

#include <gtest/gtest.h>

namespace {

// The only text fragment without a leading line break, so it has to come first. Column 3 is empty
// while column 4 is a dash: cleanKolomText gives the dash for an absent text only.
const QString strataKolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");

RightsDocument strataBook(const QString& number)
{
    RightsDocument b;
    b.NOMOR = number;
    b.NAMAWILAYAH = QStringLiteral("Cibodas");
    return b;
}

// The books arrive numbered 3, 1, 2 and must leave in that order, so sorting them or joining them
// into a range, as formatProductBooks does, would fail here.
TEST(StrataPemecahanPage, ListsEveryBookAsItCame)
{
    RegisterEntry e = pageEntry(QStringLiteral("Pemisahan"));
    e.checked = true;
    PemecahanRawRecord r;
    r.rawDokumenHak = QList<RightsDocument>{strataBook(QStringLiteral("10010203700003")), strataBook(QStringLiteral("10010203700001")),
                                            strataBook(QStringLiteral("10010203700002"))};
    const RecordPageContent page = StrataBookPemecahanRecordPage({e, &r, nullptr, e.checked, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PEMISAHAN");
    EXPECT_EQ(page.pageText, strataKolomHead
                                 + "\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi"
                                   "\nProduk Buku Tanah:\n10010203700003 Cibodas\n10010203700001 Cibodas\n10010203700002 Cibodas");
    // The screen writes "Oleh: Budi, Selaku: Kepala Seksi" where the text writes "Oleh : Budi,
    // Selaku Kepala Seksi", so the two expectations can't share one recording line.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "", "Produk Buku Tanah:",
                           "10010203700003 Cibodas", "10010203700001 Cibodas", "10010203700002 Cibodas"}));
    EXPECT_TRUE(page.checked);

    // With nothing recorded, the product book heading still stands, the date falls back to a dash
    // and the officer's name and office stay blank.
    const PemecahanRawRecord none;
    const RecordPageContent bare = StrataBookPemecahanRecordPage({bareEntry(QStringLiteral("PEMECAHAN")), &none, nullptr, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh : , Selaku "
                             "\nProduk Buku Tanah:");
    EXPECT_EQ(screenOutline(bare.details), (QStringList{"", "Tanggal Pencatatan: -, Oleh: , Selaku: ", "", "Produk Buku Tanah:"}));
}

// One of each document the strata-title release pages can show.
template <class Record>
Record strataDocuments()
{
    // Compiles for any record type that has these five lists. A document added here reaches every
    // release page test below, so the shared expected fragments must change with it.
    Record r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI305"), QStringLiteral("7"), 2022, QStringLiteral("2022-04-01"))};
    Letter letter;
    letter.NOMOR = QStringLiteral("L-1");
    letter.PEMBUATDOKUMEN = QStringLiteral("Lurah");
    letter.TANGGAL = QStringLiteral("2021-01-02");
    r.rawSurat = QList<Letter>{letter};
    Decree decree;
    decree.NOMOR = QStringLiteral("SK-1");
    r.rawSuratKeputusan = QList<Decree>{decree};
    // STATUSHAPUS "1" marks this deed as deleted: A-0 is absent from the texts but keeps its line
    // on the screens. It has no notary, so that line ends in a blank maker.
    Deed gone;
    gone.NOMOR = QStringLiteral("A-0");
    gone.STATUSHAPUS = QStringLiteral("1");
    Deed live;
    live.NOMOR = QStringLiteral("A-1");
    live.NAMANOTARIS = QStringLiteral("Notaris A");
    r.rawAkta = QList<Deed>{gone, live};
    CourtRuling ruling;
    ruling.TIPE = QStringLiteral("Putusan");
    ruling.NOMOR = QStringLiteral("P-1");
    ruling.PEMBUATDOKUMEN = QStringLiteral("Hakim");
    r.rawAmarPengadilan = QList<CourtRuling>{ruling};
    return r;
}

// Each fragment starts with its own line break, so fragments can be joined in any order without a
// separator.
const QString strataFormText = QStringLiteral("\nDaftar Isian DI305 : 7/2022 Tanggal : 01 April 2022");
const QString strataRecordingText = QStringLiteral("\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
// The text runs deed, decree, letter, and the screen list below runs letter, decree, deeds. A
// missing signer of the decree reads "Tidak tercatat" in both.
const QString strataDocumentsText = QStringLiteral(
    "\nNomor Akta: A-1, Tanggal: -, Dibuat oleh: Notaris A"
    "\nNomor SK: SK-1, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
    "\nNomor Surat: L-1, Ditandatangani oleh: Lurah, Tanggal: 02 Januari 2021");
const QStringList strataDocumentsScreen{"Nomor Surat : L-1, Tanggal : 02 Januari 2021, Dibuat oleh: Lurah",
                                        "Nomor Surat Keputusan : SK-1, Tanggal : -, Dibuat oleh: Tidak tercatat",
                                        "Nomor Akta : A-0, Tanggal : -, Dibuat oleh: ",
                                        "Nomor Akta : A-1, Tanggal : -, Dibuat oleh: Notaris A"};

TEST(StrataReleasePages, DeletionShowsNoRegulationsAndCancellationMatchesTheLandBook)
{
    auto r = strataDocuments<PenghapusanHakRawRecord>();
    // Filled only to prove that it is left out: the name "PP" occurs in neither expected value.
    Regulation rule;
    rule.NAMAKETENTUAN = QStringLiteral("PP");
    r.rawPeraturan = QList<Regulation>{rule};
    const RecordPageContent page = StrataBookPenghapusanHakRecordPage({pageEntry(QStringLiteral("PENGHAPUSAN HAK")), &r, nullptr, false, {}});
    EXPECT_EQ(page.pageText, strataKolomHead + strataFormText + strataRecordingText
                                 + "\nNomor Putusan: P-1, Ditandatangani oleh: Hakim, Tanggal: -" + strataDocumentsText);
    EXPECT_EQ(screenOutline(page.details),
              QStringList({"", "Daftar Isian:", "DI305 : 7/2022 Tanggal : 01 April 2022", "",
                           "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", ""})
                  + strataDocumentsScreen + QStringList{"Nomor Putusan: P-1, Tanggal : -, Dibuat oleh: Hakim"});

    // Strata and land builders get identical input and are compared with each other. That alone
    // would pass if both changed together, so the recording line at index 4, with its blank before
    // the colon, is also held to a literal.
    const auto c = strataDocuments<PembatalanSertipikatRawRecord>();
    const RegisterEntry e = pageEntry(QStringLiteral("PEMBATALAN SERTIPIKAT"));
    const RecordPageContent strata = StrataBookPembatalanSertipikatRecordPage({e, &c, nullptr, false, {}});
    const RecordPageContent land = LandBookPembatalanSertipikatRecordPage({e, &c, nullptr, false, {}});
    EXPECT_EQ(strata.pageText, land.pageText);
    EXPECT_EQ(screenOutline(strata.details), screenOutline(land.details));
    EXPECT_EQ(screenOutline(strata.details).at(4), "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
}

StrataBookDetail strataHolderBook(const RegisterEntry& e)
{
    Owner o;
    o.TIPEPEMILIKID = 11;
    o.NAMA = QStringLiteral("Koperasi");
    o.TIPEPEMILIK = QStringLiteral("Lainnya");
    LandRight right;
    // The right is found by the entry's own id; with another id the restoration page would show no
    // holder. Any VALIDSAMPAI counts as ended, even 2099.
    right.HAKATASTANAHID = e.CATATANID;
    right.VALIDSAMPAI = QStringLiteral("2099-01-01");
    right.RAWPEMILIK = QList<Owner>{o};
    StrataBookDetail d;
    d.rawHakAtasTanah = QList<LandRight>{right};
    return d;
}

// The book passed in does have a holder, so the missing holder lines are the page's choice and not
// a lack of data. The ruling is in the text and absent from the screen.
TEST(StrataTransferCancellationPages, RulingsOnlyInTheTextAndNoHolders)
{
    RegisterEntry e = pageEntry(QStringLiteral("PEMBATALAN PERALIHAN HAK"));
    e.checked = true;
    const StrataBookDetail detail = strataHolderBook(e);
    const auto r = strataDocuments<PembatalanPeralihanHakRawRecord>();
    const RecordPageContent page = StrataBookPembatalanPeralihanHakRecordPage({e, &r, &detail, e.checked, {}});
    // The label is the fixed "Nomor Penetapan Pengadilan", although the ruling's TIPE is
    // "Putusan"; the deletion and restoration pages build their label from TIPE.
    EXPECT_EQ(page.pageText, strataKolomHead + strataFormText + strataRecordingText
                                 + "\nNomor Penetapan Pengadilan: P-1, Ditandatangani oleh: Hakim, Tanggal: -" + strataDocumentsText);
    EXPECT_EQ(screenOutline(page.details),
              QStringList({"", "Daftar Isian:", "DI305 : 7/2022 Tanggal : 01 April 2022", "",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", ""})
                  + strataDocumentsScreen);
    EXPECT_TRUE(page.checked);
}

TEST(StrataTransferCancellationPages, RestorationNamesTheHoldersOfTheStrataBook)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PEMULIHAN HAK"));
    const StrataBookDetail detail = strataHolderBook(e);
    const auto r = strataDocuments<PemulihanHakRawRecord>();
    const RecordPageContent page = StrataBookPemulihanHakRecordPage({e, &r, &detail, false, {}});
    EXPECT_EQ(page.pageText, strataKolomHead + strataFormText + strataRecordingText
                                 + "\nNomor Putusan: P-1, Ditandatangani oleh: Hakim, Tanggal: -" + strataDocumentsText
                                 + "\nNama: Koperasi (Lainnya)\nStatus kepemilikan: Sudah berakhir");
    // Comparison starts at index 10, where the ruling follows the four shared documents; the lines
    // before it are not checked here.
    EXPECT_EQ(screenOutline(page.details).mid(10),
              (QStringList{"Nomor Putusan: P-1, Tanggal : -, Dibuat oleh: Hakim", "", "Penerima Hak:", "Nama : Koperasi (Lainnya)", "",
                           "Status kepemilikan: Sudah berakhir"}));

    // A book without the entry's right gives no holder heading in the text, and the status reads
    // "Belum berakhir", not a dash.
    const PemulihanHakRawRecord none;
    const StrataBookDetail empty;
    const RecordPageContent bare = StrataBookPemulihanHakRecordPage({bareEntry(QStringLiteral("PEMULIHAN HAK")), &none, &empty, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal Pencatatan: -, Oleh: , Selaku: "
                             "\nStatus kepemilikan: Belum berakhir");
}

} // namespace
