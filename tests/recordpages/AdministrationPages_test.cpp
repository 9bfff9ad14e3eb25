/*
 * Builds register record pages from hand-made entries and raw records and pins down their exact
 * wording, line order and handling of missing values. Each test fills a record, passes it by
 * pointer with the entry and, for name pages, a book detail to a page builder, then compares the
 * plain pageText and the rows that screenOutline reads from details. The two outputs differ in
 * order, spacing and sometimes content, so they are checked separately. Most tests also run the
 * strata book builder on the same data to show where it agrees with the land book one. The helpers
 * bookWithRight and nameChange supply the holders and documents for the name pages.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/AdministrationPages.h"

#include <gtest/gtest.h>

namespace {

// Column block shared by the pages that print a space after each colon. The empty third column
// therefore leaves "Kolom 3: " with a trailing space. The data correction and certificate check
// pages leave out that space from column 2 on, so their tests spell the block out instead of using
// this constant.
const QString kolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");

// Both the record and the book pointer are null here, so these pages must work from the entry
// alone: title, columns, recording line and checkbox.
TEST(PerbaikanDataPage, IsTheFrameAlone)
{
    // The name is given in mixed case, and the title must still come out in upper case.
    const RegisterEntry e = pageEntry(QStringLiteral("Perbaikan Data"));
    const RecordPageContent land = LandBookPerbaikanDataRecordPage({e, nullptr, nullptr, true, {}});
    EXPECT_EQ(land.title, "CATATAN PENDAFTARAN : PERBAIKAN DATA");
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(land.kolom);
    // The columns are handed over as raw values: the line break, the empty string and the dash all
    // stay as they are. The extra parentheses keep the preprocessor from splitting the macro
    // arguments at the commas inside the braces.
    EXPECT_EQ(*land.kolom, (std::array<QString, 4>{"Kolom satu\nbaris dua", "dua", "", "-"}));
    EXPECT_EQ(land.pageText, "Kolom 1: Kolom satu\nbaris dua\nKolom 2:dua\nKolom 3:\nKolom 4:-"
                             "\nTanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
    // The screen row writes "Pencatatan" with a capital where the page text has a small letter, so
    // one expected string can't serve both.
    EXPECT_EQ(screenOutline(land.details),
              QStringList{"Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"});
    EXPECT_EQ(land.checkboxLabel, "Isian catatan ini sudah sesuai");
    EXPECT_TRUE(land.checked);

    // Same entry with the fourth argument switched to false: text and details must not change,
    // while the checked flag follows the argument.
    const RecordPageContent strata = StrataBookPerbaikanDataRecordPage({e, nullptr, nullptr, false, {}});
    EXPECT_EQ(strata.pageText, land.pageText);
    EXPECT_EQ(strata.details, land.details);
    EXPECT_FALSE(strata.checked);

    // An entry without values prints "-" for the date and each column but nothing for officer and
    // position. Compare the first entry, whose third column is an empty string and prints as
    // nothing rather than as a dash.
    const RegisterEntry bare = bareEntry(QStringLiteral("PERBAIKAN DATA"));
    const RecordPageContent empty = LandBookPerbaikanDataRecordPage({bare, nullptr, nullptr, false, {}});
    EXPECT_EQ(empty.pageText, "Kolom 1: -\nKolom 2:-\nKolom 3:-\nKolom 4:-\nTanggal pencatatan : -, Oleh: , Selaku: ");
    EXPECT_EQ(screenOutline(empty.details), QStringList{"Tanggal Pencatatan : -, Oleh: , Selaku: "});
}

TEST(GantiBlankoPage, FormsLetterRecordingAndNewBlank)
{
    const RegisterEntry e = pageEntry(QStringLiteral("penataan batas"));
    GantiBlankoRawRecord record;
    // One form with number, year and date, and one with none of them. The first prints "12/2021"
    // and its date; the second falls back to "-/0" and "-", so a missing number becomes a dash and
    // a missing year a zero.
    record.rawDaftarIsian = QList<RegistryFormRef>{
        form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, QStringLiteral("2021-02-01T00:00:00")),
        form(QStringLiteral("DI208"), std::nullopt, std::nullopt, std::nullopt)};
    record.rawDaftarIsian->last().STATUSHAPUS = QStringLiteral("1"); // listed all the same
    // No letter type is set, which is why the expected line starts with "Tipe Surat Tidak
    // tercatat".
    Letter letter;
    letter.NOMOR = QStringLiteral("7/2021");
    letter.PEMBUATDOKUMEN = QStringLiteral("Camat");
    letter.TANGGAL = QStringLiteral("2021-01-20T00:00:00");
    record.rawSurat = letter;
    LandBook blank;
    blank.SERI = QStringLiteral("AB 123456");
    record.rawBukuTanahHAT = blank;

    const RecordPageContent page = LandBookGantiBlankoRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PENATAAN BATAS");
    // The text repeats "Daftar Isian" before each form, while the screen shows it once as a
    // heading. The letter line also differs: "Tanggal:" here, "Tanggal :" on screen.
    EXPECT_EQ(page.pageText, kolomHead
                                 + "\nDaftar Isian DI301 : 12/2021 Tanggal : 01 Februari 2021"
                                   "\nDaftar Isian DI208 : -/0 Tanggal : -"
                                   "\nTipe Surat Tidak tercatat Nomor: 7/2021, Ditandatangani oleh: Camat, Tanggal: 20 Januari 2021"
                                   "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                   "\nNomor Blanko Baru: AB 123456");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -", "",
                           "Tipe Surat Tidak tercatat Nomor: 7/2021, Ditandatangani oleh: Camat, Tanggal : 20 Januari 2021", "",
                           "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Blanko Baru: AB 123456"}));

    // Without forms, letter and serial.
    GantiBlankoHmsrsRawRecord strataRecord;
    // The new book is present but has no serial, so its line stays and shows "-". Forms and letter
    // are left unset and vanish from the text, while the screen keeps the "Daftar Isian:" heading
    // and its blank rows.
    strataRecord.rawBukuTanahHMSRS = StrataBook{};
    const RecordPageContent strata = StrataBookGantiBlankoRecordPage({e, &strataRecord, nullptr, true, {}});
    EXPECT_EQ(strata.pageText, kolomHead + "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                           "\nNomor Blanko Baru: -");
    EXPECT_EQ(screenOutline(strata.details),
              (QStringList{"", "Daftar Isian:", "", "", "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi",
                           "", "Nomor Blanko Baru: -"}));
}

} // namespace

namespace {

// Builds a rights document with just the two fields that the product lines print, joined by a
// space.
RightsDocument product(const QString& number, const QString& area)
{
    RightsDocument d;
    d.NOMOR = number;
    d.NAMAWILAYAH = area;
    return d;
}

TEST(PembatalanPenggantianSertipikatPage, FormsRecordingAndNewBlankWithoutALetter)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PEMBATALAN PENGGANTIAN SERTIPIKAT"));
    PembatalanPenggantianSertipikatRawRecord record;
    // Number and year are set but the date is not, so each part falls back on its own: "4/2022" is
    // followed by "Tanggal : -".
    record.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("4"), 2022, std::nullopt)};
    record.rawBukuTanahHAT = LandBook{};
    const RecordPageContent page = LandBookPembatalanPenggantianSertipikatRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(page.pageText, kolomHead + "\nDaftar Isian DI301 : 4/2022 Tanggal : -"
                                         "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                         "\nNomor Blanko Baru: -");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI301 : 4/2022 Tanggal : -", "",
                           "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "", "Nomor Blanko Baru: -"}));
}

TEST(GantiDesaPage, ProductsAndTheRecordingLineBetweenDividers)
{
    RegisterEntry e = pageEntry(QStringLiteral("GANTI DESA"));
    // With officer and position cleared, the labels and punctuation must remain, giving "Oleh : ,
    // Selaku " with its trailing space.
    e.NAMAPEGAWAIPENERBITAN.reset();
    e.NAMAPEJABATPENERBITAN.reset();
    GantiDesaRawRecord record;
    record.rawDokumenHak = QList<RightsDocument>{product("10010203100001", "Sukamaju"), product("10010203100002", "Sukamaju")};
    // A product marked as deleted is still expected in both the text and the screen rows.
    record.rawDokumenHak->last().STATUSHAPUS = QStringLiteral("1");
    const RecordPageContent land = LandBookGantiDesaRecordPage({e, &record, nullptr, false, {}});
    // The text puts the recording line before the products. The screen reverses this and sets a
    // "---" divider between them.
    EXPECT_EQ(land.pageText, kolomHead + "\nTanggal pencatatan: 05 Maret 2021, Oleh : , Selaku "
                                         "\nProduk Buku Tanah:\n10010203100001 Sukamaju\n10010203100002 Sukamaju");
    EXPECT_EQ(screenOutline(land.details),
              (QStringList{"Produk Buku Tanah: ", "10010203100001 Sukamaju", "10010203100002 Sukamaju", "---",
                           "Tanggal pencatatan: 05 Maret 2021, Oleh : , Selaku "}));
    // With no product list at all the heading still appears. The endsWith check shows that nothing
    // follows it in the text, and the screen keeps the divider.
    const GantiDesaRawRecord empty;
    const RecordPageContent strata = StrataBookGantiDesaRecordPage({e, &empty, nullptr, true, {}});
    EXPECT_TRUE(strata.pageText.endsWith("\nProduk Buku Tanah:"));
    EXPECT_EQ(screenOutline(strata.details),
              (QStringList{"Produk Buku Tanah: ", "---", "Tanggal pencatatan: 05 Maret 2021, Oleh : , Selaku "}));
}

TEST(PenggantianSertipikatPage, RecordingAboveTheProducts)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PENGGANTIAN SERTIPIKAT"));
    PenggantianSertipikatRawRecord record;
    record.rawDokumenHak = QList<RightsDocument>{product("10010203100001", "Sukamaju")};
    // This form must show up on screen but not in the page text, which has just the recording line
    // and the products after the columns.
    record.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI307"), QStringLiteral("9"), 2021, std::nullopt)};
    const RecordPageContent page = LandBookPenggantianSertipikatRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(page.pageText, kolomHead + "\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi"
                                         "\nProduk Buku Tanah:\n10010203100001 Sukamaju");
    // The screen words the recording line as "Oleh: Budi, Selaku: Kepala Seksi", unlike the "Oleh
    // : Budi, Selaku Kepala Seksi" of the text, and places it above the products.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI307 : 9/2021 Tanggal : -", "",
                           "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "", "Produk Buku Tanah:", "",
                           "10010203100001 Sukamaju"}));
    EXPECT_EQ(StrataBookPenggantianSertipikatRecordPage({e, &record, nullptr, false, {}}).pageText, page.pageText);
}

// Makes a book with two rights that carry the entry's CATATANID as their id, so both match the
// entry. The name pages are expected to show the holders and the open status that fit the first
// one.
LandBookDetail bookWithRight(const RegisterEntry& e)
{
    LandBookDetail d;
    LandRight right;
    right.HAKATASTANAHID = e.CATATANID;
    Owner person;
    person.TIPEPEMILIKID = 1;
    person.NAMA = QStringLiteral("Siti");
    person.TEMPATLAHIR = QStringLiteral("Bandung");
    person.TANGGALLAHIR = QStringLiteral("1980-02-03T00:00:00");
    person.TIPEPEMILIK = QStringLiteral("Perorangan");
    // This owner has no birth details and no type name. The land page prints the name alone
    // followed by "(-)", against "(Perorangan)" for the first owner.
    Owner other;
    other.TIPEPEMILIKID = 2;
    other.NAMA = QStringLiteral("Yayasan");
    right.RAWPEMILIK = QList<Owner>{person, other};
    // Copied after the owners were set, so they have to be cleared again. A page that used this
    // right instead of the first would lose its holders and meet an end date in 2020.
    LandRight later = right;
    later.RAWPEMILIK.reset();
    later.VALIDSAMPAI = QStringLiteral("2020-01-01T00:00:00");
    d.rawHakAtasTanah = QList<LandRight>{right, later};
    return d;
}

// Supplies one record with a document of each kind, mixing live ones with ones whose STATUSHAPUS
// is "1", so that the tests can tell which page drops which deleted document.
GantiNamaRawRecord nameChange()
{
    GantiNamaRawRecord r;
    // The date has no time part, unlike most others here, and must still read "01 Februari 2021".
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt, QStringLiteral("2021-02-01"))};
    CourtRuling ruling;
    ruling.NAMAPENGADILAN = QStringLiteral("PN Bandung");
    ruling.TIPE = QStringLiteral("Penetapan");
    ruling.NOMOR = QStringLiteral("12/Pdt.P/2021");
    ruling.PEMBUATDOKUMEN = QStringLiteral("Hakim");
    ruling.TANGGAL = QStringLiteral("2021-01-10T00:00:00");
    // The copy gets its own number so that a test can search for the deleted ruling by
    // "13/Pdt.P/2021".
    CourtRuling deletedRuling = ruling;
    deletedRuling.NOMOR = QStringLiteral("13/Pdt.P/2021");
    deletedRuling.STATUSHAPUS = QStringLiteral("1");
    r.rawAmarPengadilan = QList<CourtRuling>{ruling, deletedRuling};
    Deed deed;
    deed.NOMOR = QStringLiteral("A-1");
    deed.TANGGAL = QStringLiteral("2021-01-11T00:00:00");
    // Keeps the number A-1 of the live deed, so a search by number can't tell them apart; the
    // strata check looks for two deed lines in a row instead.
    Deed deletedDeed = deed;
    deletedDeed.STATUSHAPUS = QStringLiteral("1");
    r.rawAkta = QList<Deed>{deed, deletedDeed};
    Decree decree;
    decree.NOMOR = QStringLiteral("SK-2");
    r.rawSuratKeputusan = QList<Decree>{decree};
    // The sole letter is marked deleted, so the land page must have no letter line at all, while
    // the strata text does print it.
    Letter letter;
    letter.NOMOR = QStringLiteral("S-3");
    letter.STATUSHAPUS = QStringLiteral("1");
    r.rawSurat = QList<Letter>{letter};
    Regulation reg;
    reg.NAMAKETENTUAN = QStringLiteral("PP");
    reg.NOMOR = QStringLiteral("24");
    reg.TANGGAL = QStringLiteral("1997-07-08T00:00:00");
    reg.TENTANG = QStringLiteral("Pendaftaran Tanah");
    r.rawPeraturan = QList<Regulation>{reg};
    return r;
}

TEST(GantiNamaPage, DocumentsHoldersAndStatusOfBothBookKinds)
{
    const RegisterEntry e = pageEntry(QStringLiteral("GANTI NAMA"));
    const LandBookDetail land = bookWithRight(e);
    const GantiNamaRawRecord record = nameChange();
    const RecordPageContent page = LandBookGantiNamaRecordPage({e, &record, &land, false, {}});
    const QString recording = "\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";
    // The ruling's type becomes part of its label, "Nomor Penetapan". A missing signer reads
    // "Tidak tercatat" for the decree but stays empty for the deed.
    EXPECT_EQ(page.pageText,
              kolomHead + recording
                  + "\nDI301 : -/0 Tanggal: 01 Februari 2021"
                    "\nNama Pengadilan: PN Bandung Nomor Penetapan: 12/Pdt.P/2021, Ditandatangani oleh: Hakim, Tanggal: 10 Januari 2021"
                    "\nNomor Akta: A-1, Tanggal: 11 Januari 2021, Dibuat oleh: "
                    "\nNomor SK: SK-2, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                    "\nNama Peraturan: PP, Nomor: 24, Tanggal: 08 Juli 1997, tentang: Pendaftaran Tanah"
                    "\nPenerima Hak:"
                    "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
                    "\nNama: Yayasan (-)"
                    "\nStatus kepemilikan: Belum berakhir");
    // The screen order is not the text order: the forms come before the recording line, and the
    // decree comes before the deed.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021",
                           "Tanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi",
                           "Nama Pengadilan: PN Bandung Nomor Penetapan: 12/Pdt.P/2021, Tanggal : 10 Januari 2021, Dibuat oleh: Hakim",
                           "Nomor Surat Keputusan : SK-2, Tanggal : -, Dibuat oleh: Tidak tercatat",
                           "Nomor Akta : A-1, Tanggal : 11 Januari 2021, Dibuat oleh: ",
                           "Nama Peraturan : PP, Nomor : 24, Tanggal : 08 Juli 1997, Tentang: Pendaftaran Tanah", "Penerima Hak:",
                           "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
                           "Nama : Yayasan (-)", "Status kepemilikan: Belum berakhir"}));

    // The strata page lists deleted rulings, decrees and letters in its text and no type names.
    StrataBookDetail strata;
    // Reuses the same rights, so any difference in the holder lines comes from the strata page and
    // not from the data.
    strata.rawHakAtasTanah = land.rawHakAtasTanah;
    const RecordPageContent strataPage = StrataBookGantiNamaRecordPage({e, &record, &strata, false, {}});
    EXPECT_TRUE(strataPage.pageText.contains("Nomor Penetapan: 13/Pdt.P/2021"));
    EXPECT_TRUE(strataPage.pageText.contains("\nNomor Surat: S-3, Ditandatangani oleh: Tidak tercatat, Tanggal: -"));
    // The deleted deed repeats the live one, so a second deed line directly after the first would
    // reveal it. Deeds are thus filtered here even though deleted rulings and letters are listed.
    EXPECT_FALSE(strataPage.pageText.contains("Nomor Akta: A-1, Tanggal: 11 Januari 2021, Dibuat oleh: \nNomor Akta"));
    EXPECT_TRUE(strataPage.pageText.endsWith("\nNama: Yayasan\nStatus kepemilikan: Belum berakhir"));
    // The deleted ruling that the strata text contains must stay off the screen.
    EXPECT_FALSE(screenOutline(strataPage.details).join('\n').contains("13/Pdt.P/2021"));
}

TEST(RalatNamaPage, LettersRegulationsAndHolders)
{
    const RegisterEntry e = pageEntry(QStringLiteral("RALAT NAMA"));
    const LandBookDetail land = bookWithRight(e);
    RalatNamaRawRecord record;
    // The list is present but empty: the screen still shows the "Daftar Isian :" heading, and the
    // text has no form line.
    record.rawDaftarIsian = QList<RegistryFormRef>{};
    Letter letter;
    letter.NOMOR = QStringLiteral("S-1");
    letter.PEMBUATDOKUMEN = QStringLiteral("Lurah");
    letter.TANGGAL = QStringLiteral("2021-01-12T00:00:00");
    // An exact copy apart from the deleted mark. Comparing the whole text catches it, since a
    // second S-1 line would break the match.
    Letter deleted = letter;
    deleted.STATUSHAPUS = QStringLiteral("1");
    record.rawSurat = QList<Letter>{letter, deleted};
    const RecordPageContent page = LandBookRalatNamaRecordPage({e, &record, &land, true, {}});
    EXPECT_EQ(page.pageText,
              kolomHead
                  + "\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                    "\nNomor Surat: S-1, Ditandatangani oleh: Lurah, Tanggal: 12 Januari 2021"
                    "\nPenerima Hak:"
                    "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
                    "\nNama: Yayasan (-)"
                    "\nStatus kepemilikan: Belum berakhir");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian :", "", "Tanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Surat : S-1, Tanggal : 12 Januari 2021, Dibuat oleh: Lurah", "", "", "Penerima Hak:",
                           "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
                           "Nama : Yayasan (-)", "", "Status kepemilikan: Belum berakhir"}));
    StrataBookDetail strata;
    strata.rawHakAtasTanah = land.rawHakAtasTanah;
    // Here the strata text equals the land text, type names included, unlike the strata page for
    // GANTI NAMA.
    EXPECT_EQ(StrataBookRalatNamaRecordPage({e, &record, &strata, true, {}}).pageText, page.pageText);
}

TEST(FormsOnlyPages, CertificateCheckAndLandStatusLetter)
{
    const RegisterEntry e = pageEntry(QStringLiteral("Pengecekan Sertipikat Online"));
    PengecekanSertipikatRawRecord check;
    // Two forms with the same code must both be listed, in the order given, without being merged.
    check.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt, std::nullopt),
                                                  form(QStringLiteral("DI301"), QStringLiteral("8"), 2021, "2021-03-01")};
    const RecordPageContent page = LandBookPengecekanSertipikatRecordPage({e, &check, nullptr, false, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PENGECEKAN SERTIPIKAT ONLINE");
    // In the text the recording line comes before the forms; on screen the forms come first.
    EXPECT_EQ(page.pageText, "Kolom 1: Kolom satu\nbaris dua\nKolom 2:dua\nKolom 3:\nKolom 4:-"
                             "\nTanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                             "\nDI301 : -/0 Tanggal : -\nDI301 : 8/2021 Tanggal : 01 Maret 2021");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"Daftar Isian :", "DI301 : -/0 Tanggal : -", "DI301 : 8/2021 Tanggal : 01 Maret 2021",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"}));
    EXPECT_EQ(StrataBookPengecekanSertipikatRecordPage({e, &check, nullptr, false, {}}).pageText, page.pageText);

    SuratKeteranganPendaftaranTanahRawRecord letter;
    letter.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt, std::nullopt)};
    // An SKPT without values is attached, and neither the text nor the screen gains a line from
    // it.
    letter.rawSKPT = RegistrationInfoLetter{};
    const RegisterEntry skpt = pageEntry(QStringLiteral("SURAT KETERANGAN PENDAFTARAN TANAH"));
    const RecordPageContent status = LandBookKeteranganStatusTanahRecordPage({skpt, &letter, nullptr, false, {}});
    // The form line has "Tanggal:" in this text but "Tanggal :" in the certificate check text, so
    // the two expectations are not interchangeable.
    EXPECT_EQ(status.pageText, kolomHead + "\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                           "\nDI301 : -/0 Tanggal: -");
    EXPECT_EQ(screenOutline(status.details),
              (QStringList{"Daftar Isian :", "DI301 : -/0 Tanggal : -",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"}));
    // With an empty form list the strata text must end at the recording line, leaving no heading
    // or blank line behind it.
    letter.rawDaftarIsian = QList<RegistryFormRef>{};
    EXPECT_TRUE(StrataBookKeteranganStatusTanahRecordPage({skpt, &letter, nullptr, false, {}})
                    .pageText.endsWith(", Selaku: Kepala Seksi"));
}

} // namespace
