/*
 * Checks the renewal and extension pages for jointly held land, in their land-book and strata-book
 * forms. One template fills a record with a form, a decree and two books, and another helper fills
 * the land book with competing rights, so that a wrong choice of book or right changes the
 * expected strings. Land pages take holders from the book detail by the entry's id; strata pages
 * are given no detail and print no holders. The last test runs builders with empty records and a
 * null book.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/RightsChangePages.h"

#include <gtest/gtest.h>

namespace {

const QString jointKolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");
// Starts with a line break because it is appended to earlier text. Its punctuation differs from
// the screen line below: "Oleh : " has a space before the colon and "Selaku" has no colon.
const QString jointRecording = QStringLiteral("\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi");
const QString jointScreenRecording = QStringLiteral("Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
// The decree has no signer, so both its text and its screen line read "Tidak tercatat".
const QString jointDecreeText =
    QStringLiteral("\nSurat Keputusan: Nomor SK-9, Ditandatangani oleh: Tidak tercatat, Tanggal: 10 Januari 2021");
const QString jointDecreeScreen =
    QStringLiteral("Nomor Surat Keputusan : SK-9, Tanggal : 10 Januari 2021, Dibuat oleh: Tidak tercatat");

// Number and place are joined with a space in the product list, as in "10010203100001 Sukamaju".
RightsDocument jointBook(const QString& number)
{
    RightsDocument b;
    b.NOMOR = number;
    b.NAMAWILAYAH = QStringLiteral("Sukamaju");
    return b;
}

// Forms, a decree and two books; only the first book's dates may be read.
template <class Record>
Record jointRecord()
{
    Record r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt, std::nullopt)};
    Decree d;
    d.NOMOR = QStringLiteral("SK-9");
    // A date without a time part, which must be formatted just like the longer dates used for
    // other records.
    d.TANGGAL = QStringLiteral("2021-01-10");
    r.rawSuratKeputusan = QList<Decree>{d};
    RightsDocument first = jointBook(QStringLiteral("10010203100001"));
    // Three different dates let a test tell which field was read: renewal 2041, extension 2031 and
    // end of right 2030.
    first.TANGGALPEMBARUAN = QStringLiteral("2041-05-01");
    first.TANGGALPERPANJANGAN = QStringLiteral("2031-05-01");
    first.BERAKHIRHAK = QStringLiteral("2030-01-01");
    // Its dates are in 2050, a year found in no expected string, so reading this book for a date
    // would fail the comparison.
    RightsDocument second = jointBook(QStringLiteral("10010203100002"));
    second.TANGGALPEMBARUAN = QStringLiteral("2050-01-01");
    second.TANGGALPERPANJANGAN = QStringLiteral("2050-01-01");
    second.STATUSHAPUS = QStringLiteral("1"); // listed all the same
    r.rawDokumenHak = QList<RightsDocument>{first, second};
    return r;
}

// The entry's land right twice (the first counts) and a right of another entry.
LandBookDetail jointHolders(const RegisterEntry& e)
{
    Owner person;
    person.TIPEPEMILIKID = 1;
    person.NAMA = QStringLiteral("Siti");
    person.TEMPATLAHIR = QStringLiteral("Bandung");
    person.TANGGALLAHIR = QStringLiteral("1980-02-03");
    person.TIPEPEMILIK = QStringLiteral("Perorangan");
    // Type 3 is printed with other labels than type 1: its place comes from KOTA as "Tempat
    // kedudukan", and TANGGALLAHIR is shown as the founding date, "Tanggal pendirian".
    Owner body;
    body.TIPEPEMILIKID = 3;
    body.NAMA = QStringLiteral("PT Maju");
    body.KOTA = QStringLiteral("Jakarta");
    body.TANGGALLAHIR = QStringLiteral("2001-07-01");
    body.TIPEPEMILIK = QStringLiteral("Badan Hukum");
    Owner stranger;
    stranger.NAMA = QStringLiteral("Lain");
    // Has no end date, hence the status "Belum berakhir" in the expected lines.
    LandRight own;
    own.HAKATASTANAHID = e.CATATANID;
    own.RAWPEMILIK = QList<Owner>{person, body};
    // Copies the id but has an end date and another owner, so picking the last match instead of
    // the first would show "Lain" as the holder.
    LandRight later = own;
    later.VALIDSAMPAI = QStringLiteral("2020-01-01");
    later.RAWPEMILIK = QList<Owner>{stranger};
    LandRight other;
    other.HAKATASTANAHID = QStringLiteral("c1");
    other.RAWPEMILIK = QList<Owner>{stranger};
    LandBookDetail d;
    // The order matters. The other entry's right stands first to catch a lookup by position, and
    // the entry's own right stands before its later duplicate.
    d.rawHakAtasTanah = QList<LandRight>{other, own, later};
    return d;
}

const QString jointHoldersText = QStringLiteral(
    "\nPemegang Hak:"
    "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
    "\nNama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)"
    "\nStatus kepemilikan: Belum berakhir");
// Begins with a blank line, which separates the holders from whatever list it is appended to.
const QStringList jointHoldersScreen{
    "", "Penerima Hak:", "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
    "Nama : PT Maju, Tempat kedudukan : Jakarta, Tanggal pendirian : 01 Juli 2001 (Badan Hukum)", "",
    "Status kepemilikan: Belum berakhir"};

TEST(JointLandPages, LandBookRenewalWritesHoldersBeforeTheDateAndShowsThemLast)
{
    const RegisterEntry e = pageEntry(QStringLiteral("Pembaruan Hak Tanah Bersama"));
    const LandBookDetail detail = jointHolders(e);
    const auto r = jointRecord<PembaruanHakTanahBersamaRawRecord>();
    const RecordPageContent page = LandBookPembaruanHakTanahBersamaRecordPage({e, &r, &detail, true, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PEMBARUAN HAK TANAH BERSAMA");
    // Both books are listed, but the renewal date is the first book's. Holders stand between the
    // decree and that date.
    EXPECT_EQ(page.pageText, jointKolomHead + "\nDI301 : -/0 Tanggal : -" + jointRecording + jointDecreeText
                                 + jointHoldersText
                                 + "\nTanggal pembaruan: 01 Mei 2041"
                                   "\nProduk Buku Tanah:\n10010203100001 Sukamaju\n10010203100002 Sukamaju");
    // The same parts as in the text, except that the holders move to the end, after the products.
    EXPECT_EQ(screenOutline(page.details),
              QStringList({"", "Daftar Isian:", "DI301 : -/0 Tanggal : -", "", jointScreenRecording, "", jointDecreeScreen,
                           "Tanggal pembaruan: 01 Mei 2041", "Produk Buku Tanah", "10010203100001 Sukamaju",
                           "10010203100002 Sukamaju"})
                  + jointHoldersScreen);
    EXPECT_TRUE(page.checked);
}

TEST(JointLandPages, LandBookExtensionHasValidityAndNoProducts)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PERPANJANGAN HAK TANAH BERSAMA"));
    const LandBookDetail detail = jointHolders(e);
    // Not const, because its renewal date is removed for the second half of the test.
    auto r = jointRecord<PerpanjanganHakTanahBersamaRawRecord>();
    const RecordPageContent page = LandBookPerpanjanganHakTanahBersamaRecordPage({e, &r, &detail, false, {}});
    // "Berlaku hingga" shows the renewal date 2041 rather than the end of the right in 2030, so a
    // renewal date has priority when both are set.
    EXPECT_EQ(page.pageText, jointKolomHead + "\nDI301 : -/0 Tanggal : -" + jointRecording + jointDecreeText
                                 + "\nTanggal perpanjangan: 01 Mei 2031\nBerlaku hingga: 01 Mei 2041" + jointHoldersText);
    EXPECT_EQ(screenOutline(page.details),
              QStringList({"", "Daftar Isian:", "DI301 : -/0 Tanggal : -", "", jointScreenRecording, "", jointDecreeScreen,
                           "Tanggal perpanjangan: 01 Mei 2031", "Berlaku hingga: 01 Mei 2041"})
                  + jointHoldersScreen);

    // Without a renewal date the right is valid until its end.
    r.rawDokumenHak->first().TANGGALPEMBARUAN.reset();
    // The first book now offers only its end date, 2030. The second book's 2050 renewal date must
    // not step in.
    const RecordPageContent ending = LandBookPerpanjanganHakTanahBersamaRecordPage({e, &r, &detail, false, {}});
    // Including the holders' heading in the search also fixes the place of the validity line,
    // directly before the holders.
    EXPECT_TRUE(ending.pageText.contains("\nBerlaku hingga: 01 Januari 2030\nPemegang Hak:")) << ending.pageText.toStdString();
}

TEST(JointLandPages, StrataBookFormsLeaveOutTheHolders)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PEMBARUAN HAK TANAH BERSAMA"));
    const auto r = jointRecord<PembaruanHakTanahBersamaHmsrsRawRecord>();
    // A null book is enough here, as nothing on this page depends on a land right.
    const RecordPageContent renewal = StrataBookPembaruanHakTanahBersamaRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(renewal.pageText, jointKolomHead + "\nDI301 : -/0 Tanggal : -" + jointRecording + jointDecreeText
                                    + "\nTanggal pembaruan: 01 Mei 2041"
                                      "\nProduk Buku Tanah:\n10010203100001 Sukamaju\n10010203100002 Sukamaju");
    EXPECT_EQ(screenOutline(renewal.details),
              (QStringList{"", "Daftar Isian:", "DI301 : -/0 Tanggal : -", "", jointScreenRecording, "", jointDecreeScreen,
                           "Tanggal pembaruan: 01 Mei 2041", "Produk Buku Tanah", "10010203100001 Sukamaju",
                           "10010203100002 Sukamaju"}));

    // The extension shows its validity but its page text ends with the extension date.
    const auto x = jointRecord<PerpanjanganHakTanahBersamaHmsrsRawRecord>();
    const RecordPageContent extension =
        StrataBookPerpanjanganHakTanahBersamaRecordPage({pageEntry(QStringLiteral("PERPANJANGAN HAK TANAH BERSAMA")), &x, nullptr, false, {}});
    EXPECT_EQ(extension.pageText, jointKolomHead + "\nDI301 : -/0 Tanggal : -" + jointRecording + jointDecreeText
                                      + "\nTanggal perpanjangan: 01 Mei 2031");
    // Skips six lines: a blank, the forms heading, one form, a blank, the recording and a blank.
    // What remains must run to the end of the page, so holders or products after the validity
    // would fail.
    EXPECT_EQ(screenOutline(extension.details).mid(6),
              (QStringList{jointDecreeScreen, "Tanggal perpanjangan: 01 Mei 2031", "Berlaku hingga: 01 Mei 2041"}));
}

TEST(JointLandPages, EmptyRecordsAndNoBookStillBuild)
{
    const PembaruanHakTanahBersamaRawRecord none;
    const RecordPageContent bare =
        LandBookPembaruanHakTanahBersamaRecordPage({bareEntry(QStringLiteral("PEMBARUAN HAK TANAH BERSAMA")), &none, nullptr, false, {}});
    // With no right to be found the status still reads "Belum berakhir" on this page, not "-". The
    // product heading stays with no books under it.
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh : , Selaku "
                             "\nPemegang Hak:\nStatus kepemilikan: Belum berakhir\nTanggal pembaruan: -\nProduk Buku Tanah:");
    // A missing decree leaves no blank line of its own, so the renewal date follows the
    // recording's separator.
    EXPECT_EQ(screenOutline(bare.details),
              (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : -, Oleh: , Selaku: ", "", "Tanggal pembaruan: -",
                           "Produk Buku Tanah", "", "Penerima Hak:", "", "Status kepemilikan: Belum berakhir"}));

    const PerpanjanganHakTanahBersamaHmsrsRawRecord empty;
    const RecordPageContent strata =
        StrataBookPerpanjanganHakTanahBersamaRecordPage({bareEntry(QStringLiteral("PERPANJANGAN HAK TANAH BERSAMA")), &empty, nullptr, false, {}});
    EXPECT_EQ(strata.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh : , Selaku "
                               "\nTanggal perpanjangan: -");
    // One line fewer is skipped than in the filled case because there is no form line. Both dates
    // fall back to "-".
    EXPECT_EQ(screenOutline(strata.details).mid(5), (QStringList{"Tanggal perpanjangan: -", "Berlaku hingga: -"}));
}

} // namespace
