/*
 * Builds record pages for land-book register entries and compares both renderings of a page: the
 * plain remark in pageText and the on-screen lines that screenOutline reads from details. A test
 * takes an entry from pageEntry (filled) or bareEntry (blank), fills optional lists on a raw
 * record, and hands both to the page function for that kind of entry. The expected strings are
 * exact down to the spaces around colons, and wording, order and treatment of absent data differ
 * between pages and between the two renderings, so one page's strings cannot stand in for
 * another's. The unnamed namespace blocks are one namespace within this file, which lets later
 * tests reuse helpers such as decree and rightsBook.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/RightsChangePages.h"

#include <gtest/gtest.h>

namespace {

// Column block that pageEntry yields on the pages with a space after every colon. The first
// column's value contains a line break of its own, and the third prints as nothing while the
// fourth prints "-", so the trailing space after "Kolom 3:" is part of the expectation.
const QString rightsKolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");

// The remark puts the recording line first and the forms after it; the screen reverses that and
// adds a "Daftar Isian :" heading. The title is the entry's name in upper case.
TEST(PerubahanPenggunaanTanahPage, FormsAboveTheRecordingOnScreenAndAfterItInText)
{
    const RegisterEntry e = pageEntry(QStringLiteral("Perubahan Penggunaan Tanah"));
    IzinPerubahanPenggunaanTanahRawRecord r;
    // The second form carries a name and nothing else, to fix the fallbacks: an absent number
    // prints "-", an absent year 0 and an absent date "-", giving "DI208 : -/0 Tanggal : -".
    r.rawDaftarIsian = QList<RegistryFormRef>{
        form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, QStringLiteral("2021-02-01T00:00:00")),
        form(QStringLiteral("DI208"), std::nullopt, std::nullopt, std::nullopt)};
    r.rawDaftarIsian->last().STATUSHAPUS = QStringLiteral("1"); // shown all the same
    const RecordPageContent page = LandBookPerubahanPenggunaanTanahRecordPage({e, &r, nullptr, true, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PERUBAHAN PENGGUNAAN TANAH");
    // Columns 2 to 4 have no space after the colon on this page, so rightsKolomHead cannot be used
    // here.
    EXPECT_EQ(page.pageText, "Kolom 1: Kolom satu\nbaris dua\nKolom 2:dua\nKolom 3:\nKolom 4:-"
                             "\nTanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                             "\nDI301 : 12/2021 Tanggal : 01 Februari 2021"
                             "\nDI208 : -/0 Tanggal : -");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian :", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -", "",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"}));
    // The fourth input value is true for this page alone, and the expectation is that it comes
    // back as checked.
    EXPECT_TRUE(page.checked);

    const RegisterEntry bare = bareEntry(QStringLiteral("IZIN PERUBAHAN PENGGUNAAN TANAH"));
    const IzinPerubahanPenggunaanTanahRawRecord empty;
    const RecordPageContent none = LandBookPerubahanPenggunaanTanahRecordPage({bare, &empty, nullptr, false, {}});
    // With a blank entry, columns and date fall back to "-", but the names after "Oleh:" and
    // "Selaku:" stay empty. Unset forms add nothing to the remark, while the screen still shows
    // their heading.
    EXPECT_EQ(none.pageText, "Kolom 1: -\nKolom 2:-\nKolom 3:-\nKolom 4:-\nTanggal pencatatan : -, Oleh: , Selaku: ");
    EXPECT_EQ(screenOutline(none.details),
              (QStringList{"", "Daftar Isian :", "", "Tanggal Pencatatan : -, Oleh: , Selaku: "}));
}

// Passing nullopt leaves that field unset, which is how the tests reach the "-" fallback for a
// date and "Tidak tercatat" for a signer.
Decree decree(std::optional<QString> number, std::optional<QString> date, std::optional<QString> signer)
{
    Decree d;
    d.NOMOR = std::move(number);
    d.TANGGAL = std::move(date);
    d.NAMAPEGAWAI = std::move(signer);
    return d;
}

// Sets the number and area only. Dates and STATUSHAPUS keep their defaults, so a test that needs
// them assigns them on the returned value.
RightsDocument rightsBook(const QString& number, const QString& area)
{
    RightsDocument b;
    b.NOMOR = number;
    b.NAMAWILAYAH = area;
    return b;
}

// The remark lists decrees and then books, the screen books and then decrees. The signer's label
// changes too: "Ditandatangani oleh" in the remark, "Dibuat oleh" on the screen.
TEST(PerubahanHakPage, DecreesAndBooksInOppositeOrders)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PENINGKATAN HAK"));
    PeningkatanHakRawRecord r;
    r.rawSuratKeputusan = QList<Decree>{decree(QStringLiteral("SK-1"), QStringLiteral("2020-12-31"), QStringLiteral("Sari")),
                                        decree(QStringLiteral("SK-2"), std::nullopt, std::nullopt)};
    // This page prints book numbers as they are, one book to a line, leading zeros included:
    // "00012 Sukamaju". The neighbouring numbers are not joined into a range.
    r.rawDokumenHak = QList<RightsDocument>{rightsBook(QStringLiteral("00012"), QStringLiteral("Sukamaju")),
                                            rightsBook(QStringLiteral("00013"), QStringLiteral("Sukamaju"))};
    const RecordPageContent page = LandBookPerubahanHakRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(page.pageText, rightsKolomHead
                                 + "\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi"
                                   "\nNomor SK: SK-1, Ditandatangani oleh: Sari, Tanggal: 31 Desember 2020"
                                   "\nNomor SK: SK-2, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                                   "\nProduk Buku Tanah:\n00012 Sukamaju\n00013 Sukamaju");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Produk Buku Tanah:", "00012 Sukamaju", "00013 Sukamaju", "",
                           "Nomor Surat Keputusan : SK-1, Tanggal : 31 Desember 2020, Dibuat oleh: Sari",
                           "Nomor Surat Keputusan : SK-2, Tanggal : -, Dibuat oleh: Tidak tercatat"}));

    // Without a book list the screen leaves out its heading; the remark keeps it. An empty
    // list shows the heading alone.
    const PeningkatanHakRawRecord none;
    const RecordPageContent bare = LandBookPerubahanHakRecordPage({bareEntry(QStringLiteral("PENURUNAN HAK")), &none, nullptr, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -"
                             "\nTanggal pencatatan: -, Oleh : , Selaku \nProduk Buku Tanah:");
    EXPECT_EQ(screenOutline(bare.details), (QStringList{"", "Tanggal Pencatatan : -, Oleh: , Selaku: ", "", ""}));
    PeningkatanHakRawRecord emptyBooks;
    // Assigning an empty list makes the optional hold a value, which is what separates this case
    // from the unset list in none. Without this line the outline would lose its "Produk Buku
    // Tanah:" entry.
    emptyBooks.rawDokumenHak = QList<RightsDocument>{};
    const RecordPageContent alone = LandBookPerubahanHakRecordPage({bareEntry(QStringLiteral("PERUBAHAN HAK")), &emptyBooks, nullptr, false, {}});
    EXPECT_EQ(screenOutline(alone.details),
              (QStringList{"", "Tanggal Pencatatan : -, Oleh: , Selaku: ", "", "Produk Buku Tanah:", ""}));
}

} // namespace

namespace {

// Books with consecutive numbers in one area shrink to a single range: 10010203100001 to
// 10010203100003, all in Sukamaju, become "HM.1 - HM.3 Sukamaju". The remark puts that text on a
// line below the heading, the screen on the same line.
TEST(PemecahanPage, ProductBooksAsOneCompressedText)
{
    // The name is given in lower case so that the title check below proves the conversion to upper
    // case.
    const RegisterEntry e = pageEntry(QStringLiteral("hak milik rumah susun"));
    PemecahanRawRecord r;
    r.rawDokumenHak = QList<RightsDocument>{rightsBook(QStringLiteral("10010203100001"), QStringLiteral("Sukamaju")),
                                            rightsBook(QStringLiteral("10010203100002"), QStringLiteral("Sukamaju")),
                                            rightsBook(QStringLiteral("10010203100003"), QStringLiteral("Sukamaju"))};
    const RecordPageContent page = LandBookPemecahanRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : HAK MILIK RUMAH SUSUN");
    EXPECT_EQ(page.pageText, rightsKolomHead
                                 + "\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi"
                                   "\nProduk Buku Tanah:\nHM.1 - HM.3 Sukamaju");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Produk Buku Tanah: HM.1 - HM.3 Sukamaju"}));

    const PemecahanRawRecord none;
    const RecordPageContent bare = LandBookPemecahanRecordPage({bareEntry(QStringLiteral("PEMECAHAN")), &none, nullptr, false, {}});
    // The heading survives an unset book list in both renderings. The remark even keeps the line
    // break after it, unlike the PerubahanHak page, whose remark stops at the colon.
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -"
                             "\nTanggal pencatatan: -, Oleh : , Selaku \nProduk Buku Tanah:\n");
    EXPECT_EQ(screenOutline(bare.details),
              (QStringList{"", "Tanggal Pencatatan: -, Oleh: , Selaku: ", "", "Produk Buku Tanah: "}));
}

} // namespace

namespace {

// Starts with a line break because it is appended directly to rightsKolomHead. Its values, and
// those of the screen line below, come from pageEntry, so a change to that fixture entry has to be
// carried into both strings.
const QString hdhRecording = QStringLiteral("\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi");
const QString hdhScreenRecording = QStringLiteral("Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");

// A single book gives "HM.1 Sukamaju" with no range. The deletion page swaps the heading for "Buku
// Tanah Yang Dihapus" and keeps it, with nothing after it, when no books are set.
TEST(HakDiatasHakPages, ProductLineAndDeletionWording)
{
    HakDiatasHakRawRecord r;
    r.rawDokumenHak = QList<RightsDocument>{rightsBook(QStringLiteral("10010203100001"), QStringLiteral("Sukamaju"))};
    r.rawDokumenHak->first().STATUSHAPUS = QStringLiteral("1"); // named all the same
    const RecordPageContent page = LandBookHakDiatasHakRecordPage({pageEntry(QStringLiteral("HAK DIATAS HAK")), &r, nullptr, false, {}});
    EXPECT_EQ(page.pageText, rightsKolomHead + hdhRecording + "\nProduk Buku Tanah:\nHM.1 Sukamaju");
    EXPECT_EQ(screenOutline(page.details), (QStringList{"", hdhScreenRecording, "", "Produk Buku Tanah: HM.1 Sukamaju"}));

    const PenghapusanHakDiatasHakRawRecord none;
    const RecordPageContent gone =
        LandBookPenghapusanHakDiatasHakRecordPage({pageEntry(QStringLiteral("PENGHAPUSAN HAK DIATAS HAK")), &none, nullptr, false, {}});
    EXPECT_EQ(gone.pageText, rightsKolomHead + hdhRecording + "\nBuku Tanah Yang Dihapus:\n");
    EXPECT_EQ(screenOutline(gone.details), (QStringList{"", hdhScreenRecording, "", "Buku Tanah Yang Dihapus: "}));
}

TEST(HakDiatasHakPages, GrantDecreesInBothWordings)
{
    PemberianHakDiatasHakRawRecord r;
    // The time and the Z must not show up in or move the printed date: midnight UTC on 2020-06-01
    // has to read 01 Juni 2020, whereas a shift to a zone behind UTC would make it 31 Mei.
    r.rawSuratKeputusan = QList<Decree>{decree(QStringLiteral("5/2020"), QStringLiteral("2020-06-01T00:00:00Z"), std::nullopt),
                                        decree(QStringLiteral("6/2020"), std::nullopt, QStringLiteral("Sari"))};
    const RecordPageContent page =
        LandBookPemberianHakDiatasHakRecordPage({pageEntry(QStringLiteral("PEMBERIAN HAK DIATAS HAK")), &r, nullptr, false, {}});
    // The empty product heading ends with a line break and every decree line starts with one, so a
    // blank line appears between them. Decrees read "Surat Keputusan: Nomor ..." here, not "Nomor
    // SK: ..." as on the PerubahanHak page.
    EXPECT_EQ(page.pageText, rightsKolomHead + hdhRecording
                                 + "\nProduk Buku Tanah:\n"
                                   "\nSurat Keputusan: Nomor 5/2020, Ditandatangani oleh: Tidak tercatat, Tanggal: 01 Juni 2020"
                                   "\nSurat Keputusan: Nomor 6/2020, Ditandatangani oleh: Sari, Tanggal: -");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", hdhScreenRecording, "", "Produk Buku Tanah: ", "",
                           "Nomor Surat Keputusan : 5/2020, Tanggal : 01 Juni 2020, Dibuat oleh: Tidak tercatat",
                           "Nomor Surat Keputusan : 6/2020, Tanggal : -, Dibuat oleh: Sari"}));
}

// The maker is an id, not a name; the page resolves it through the list of officials. The date is
// fixed at 4 January 2021 so that number, maker and status are what vary.
Deed deedBy(std::optional<QString> number, const QString& maker, std::optional<QString> status)
{
    Deed d;
    d.NOMOR = std::move(number);
    d.TANGGAL = QStringLiteral("2021-01-04");
    d.PEMBUATDOKUMENID = maker;
    d.STATUSHAPUS = std::move(status);
    return d;
}

// PPATID is the key a deed's PEMBUATDOKUMENID is matched with, and NAMA is what gets printed.
DeedOfficial official(const QString& id, const QString& name)
{
    DeedOfficial o;
    o.PPATID = id;
    o.NAMA = name;
    return o;
}

TEST(HakDiatasHakPages, RegistrationListsLiveDeedsWithTheirFirstOfficial)
{
    PendaftaranHakDiatasHakRawRecord r;
    // The first deed has status "1" and is dropped from both renderings. Status "0" and an unset
    // status both count as live. The third deed also has no number, which prints as empty and not
    // as "-", and its maker p9 is in no official, which gives "Tidak tercatat".
    r.rawAkta = QList<Deed>{deedBy(QStringLiteral("1"), QStringLiteral("p1"), QStringLiteral("1")),
                            deedBy(QStringLiteral("2"), QStringLiteral("p1"), QStringLiteral("0")),
                            deedBy(std::nullopt, QStringLiteral("p9"), std::nullopt)};
    // Two officials share the id p1, so list order decides: deed 2 must name Notaris A, the first
    // match.
    r.rawPPAT = QList<DeedOfficial>{official(QStringLiteral("p1"), QStringLiteral("Notaris A")),
                                    official(QStringLiteral("p1"), QStringLiteral("Notaris B"))};
    const RecordPageContent page =
        LandBookPendaftaranHakDiatasHakRecordPage({pageEntry(QStringLiteral("PENDAFTARAN HAK DIATAS HAK")), &r, nullptr, false, {}});
    EXPECT_EQ(page.pageText, rightsKolomHead + hdhRecording
                                 + "\nProduk Buku Tanah:\n"
                                   "\nNomor Akta: 2, Tanggal: 04 Januari 2021, Dibuat oleh: Notaris A"
                                   "\nNomor Akta: , Tanggal: 04 Januari 2021, Dibuat oleh: Tidak tercatat");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", hdhScreenRecording, "", "Produk Buku Tanah: ", "",
                           "Nomor Akta : 2, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris A",
                           "Nomor Akta : , Tanggal : 04 Januari 2021, Dibuat oleh: Tidak tercatat"}));
}

} // namespace

namespace {

const QString renewalRecording = QStringLiteral("\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi");
// Differs from hdhScreenRecording by the space before the first colon, so the two constants are
// not interchangeable, although the remark strings hdhRecording and renewalRecording are equal.
const QString renewalScreenRecording = QStringLiteral("Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");

// Works for a record type that has the form, decree and book lists; the tests use it for renewals
// and extensions. The first book gets a renewal date in 2041 and an extension date in 2031, so a
// page that reads the wrong field shows the wrong year.
template <class Record>
Record renewalRecord()
{
    Record r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt, QStringLiteral("2021-02-01"))};
    r.rawSuratKeputusan = QList<Decree>{decree(QStringLiteral("SK-9"), QStringLiteral("2021-01-10"), std::nullopt)};
    RightsDocument first = rightsBook(QStringLiteral("10010203100001"), QStringLiteral("Sukamaju"));
    first.STATUSHAPUS = QStringLiteral("1"); // still gives the date and counts
    first.TANGGALPEMBARUAN = QStringLiteral("2041-05-01");
    first.TANGGALPERPANJANGAN = QStringLiteral("2031-05-01");
    RightsDocument second = rightsBook(QStringLiteral("10010203100002"), QStringLiteral("Sukamaju"));
    // A later renewal date on a later book, which must not replace 01 Mei 2041 from the first one.
    second.TANGGALPEMBARUAN = QStringLiteral("2050-01-01");
    // The second book is entered twice to show what a page does with duplicates: the renewal page
    // lists both copies.
    r.rawDokumenHak = QList<RightsDocument>{first, second, second};
    return r;
}

TEST(RenewalPages, ContinuationOfARenewal)
{
    PembaruanHakRawRecord r = renewalRecord<PembaruanHakRawRecord>();
    // Drops the duplicate, leaving books 1 and 2 for the range "HM.1 - HM.2". removeLast needs a
    // list that is set and not empty, which renewalRecord guarantees with its three books.
    r.rawDokumenHak->removeLast();
    const RecordPageContent page =
        LandBookPembaruanHakLanjutanRecordPage({pageEntry(QStringLiteral("PEMBARUAN HAK LANJUTAN")), &r, nullptr, false, {}});
    // The remark gives the book range without a heading, while the screen puts "Produk Buku
    // Tanah:" in front of it.
    EXPECT_EQ(page.pageText, rightsKolomHead
                                 + "\nDI301 : -/0 Tanggal : 01 Februari 2021" + renewalRecording
                                 + "\nSurat Keputusan: Nomor SK-9, Ditandatangani oleh: Tidak tercatat, Tanggal: 10 Januari 2021"
                                   "\nTanggal pembaruan: 01 Mei 2041"
                                   "\nHM.1 - HM.2 Sukamaju");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI301 : -/0 Tanggal : 01 Februari 2021", "", renewalScreenRecording, "",
                           "Nomor Surat Keputusan : SK-9, Tanggal : 10 Januari 2021, Dibuat oleh: Tidak tercatat",
                           "Tanggal pembaruan: 01 Mei 2041", "Produk Buku Tanah: HM.1 - HM.2 Sukamaju"}));
}

TEST(RenewalPages, RenewalListsItsBooksAndExtensionEndsWithItsDate)
{
    const PembaruanHakRawRecord r = renewalRecord<PembaruanHakRawRecord>();
    const RecordPageContent renewal =
        LandBookPembaruanHakRecordPage({pageEntry(QStringLiteral("PEMBARUAN HAK")), &r, nullptr, false, {}});
    // Compares the tail only: the date, the heading and the books with their full numbers, neither
    // shortened nor joined. The whole text is printed if the check fails.
    EXPECT_TRUE(renewal.pageText.endsWith("\nTanggal pembaruan: 01 Mei 2041"
                                          "\nProduk Buku Tanah:\n10010203100001 Sukamaju\n10010203100002 Sukamaju\n10010203100002 Sukamaju"))
        << renewal.pageText.toStdString();
    // Skips the seven entries before the date: blank, form heading, one form, blank, recording,
    // blank, one decree. Adding a form or decree to renewalRecord shifts this index. The book
    // heading has no colon on this screen, though it has one in the remark.
    EXPECT_EQ(screenOutline(renewal.details).mid(7),
              (QStringList{"Tanggal pembaruan: 01 Mei 2041", "Produk Buku Tanah", "10010203100001 Sukamaju",
                           "10010203100002 Sukamaju", "10010203100002 Sukamaju"}));

    const PerpanjanganHakRawRecord x = renewalRecord<PerpanjanganHakRawRecord>();
    const RecordPageContent extension =
        LandBookPerpanjanganHakRecordPage({pageEntry(QStringLiteral("PERPANJANGAN HAK")), &x, nullptr, false, {}});
    // The extension remark stops at its date although the record holds three books; only the
    // continuation page names them.
    EXPECT_TRUE(extension.pageText.endsWith("10 Januari 2021\nTanggal perpanjangan: 01 Mei 2031")) << extension.pageText.toStdString();
    EXPECT_EQ(screenOutline(extension.details).last(), "Tanggal perpanjangan: 01 Mei 2031");

    // The second document's date is never read; nothing at all gives "-" and empty lists.
    PerpanjanganHakRawRecord later;
    // The undated book 2 comes first and the dated book 1 second. The date is therefore "-", as it
    // follows list order, yet the range still reads "HM.1 - HM.2", so the numbers are put in order
    // before they are joined.
    later.rawDokumenHak = QList<RightsDocument>{rightsBook(QStringLiteral("10010203100002"), QStringLiteral("Sukamaju")),
                                                x.rawDokumenHak->first()};
    const RecordPageContent undated = LandBookPerpanjanganHakLanjutanRecordPage({bareEntry(QStringLiteral("PERPANJANGAN HAK LANJUTAN")), &later, nullptr, false, {}});
    EXPECT_EQ(undated.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh : , Selaku "
                                "\nTanggal perpanjangan: -\nHM.1 - HM.2 Sukamaju");
    const PembaruanHakRawRecord none;
    const RecordPageContent empty = LandBookPembaruanHakRecordPage({bareEntry(QStringLiteral("PEMBARUAN HAK")), &none, nullptr, false, {}});
    EXPECT_EQ(empty.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh : , Selaku "
                              "\nTanggal pembaruan: -\nProduk Buku Tanah:");
    EXPECT_EQ(screenOutline(empty.details),
              (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : -, Oleh: , Selaku: ", "", "Tanggal pembaruan: -",
                           "Produk Buku Tanah"}));
}

} // namespace

namespace {

// Both renderings open with forms and recording and close with regulations. Between them the
// remark runs ruling, deed, decree, letter, and the screen runs letter, decree, deed, ruling.
TEST(ReleasePages, DocumentGroupsInTheirTwoOrders)
{
    PenghapusanHakRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI305"), std::nullopt, std::nullopt, std::nullopt)};
    Letter letter;
    letter.NOMOR = QStringLiteral("L-1");
    letter.TANGGAL = QStringLiteral("2021-01-02");
    r.rawSurat = QList<Letter>{letter};
    r.rawSuratKeputusan = QList<Decree>{decree(QStringLiteral("SK-1"), std::nullopt, std::nullopt)};
    Deed gone;
    gone.NOMOR = QStringLiteral("A-0");
    // On this page a deed with status "1" is left out of the remark but still listed on the
    // screen, so A-0 appears in one expectation only. The registration page above drops such a
    // deed from both.
    gone.STATUSHAPUS = QStringLiteral("1");
    Deed live;
    live.NOMOR = QStringLiteral("A-1");
    live.TANGGAL = QStringLiteral("2021-01-03");
    live.STATUSHAPUS = QStringLiteral("0");
    r.rawAkta = QList<Deed>{gone, live};
    CourtRuling ruling;
    // The kind becomes part of the label: "Putusan" gives "Nomor Putusan".
    ruling.TIPE = QStringLiteral("Putusan");
    ruling.NOMOR = QStringLiteral("P-1");
    r.rawAmarPengadilan = QList<CourtRuling>{ruling};
    Regulation rule;
    rule.NAMAKETENTUAN = QStringLiteral("PP");
    rule.NOMOR = QStringLiteral("24");
    // The same regulation twice must give two lines, as repeats are not merged. The remark puts a
    // space before the name, the screen does not.
    r.rawPeraturan = QList<Regulation>{rule, rule};

    const RecordPageContent page = LandBookPenghapusanHakRecordPage({pageEntry(QStringLiteral("PENGHAPUSAN HAK")), &r, nullptr, false, {}});
    // An absent maker is not handled alike across groups: here ruling, decree and letter say
    // "Tidak tercatat" and the deed stays empty, while on the screen only the decree says it.
    EXPECT_EQ(page.pageText, rightsKolomHead
                                 + "\nDaftar Isian DI305 : -/0 Tanggal : -"
                                   "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                   "\nNomor Putusan: P-1, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                                   "\nNomor Akta: A-1, Tanggal: 03 Januari 2021, Dibuat oleh: "
                                   "\nNomor SK: SK-1, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                                   "\nNomor Surat: L-1, Ditandatangani oleh: Tidak tercatat, Tanggal: 02 Januari 2021"
                                   "\n PP Nomor : 24, Tanggal: -\n PP Nomor : 24, Tanggal: -");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI305 : -/0 Tanggal : -", "",
                           "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Surat : L-1, Tanggal : 02 Januari 2021, Dibuat oleh: ",
                           "Nomor Surat Keputusan : SK-1, Tanggal : -, Dibuat oleh: Tidak tercatat",
                           "Nomor Akta : A-0, Tanggal : -, Dibuat oleh: ",
                           "Nomor Akta : A-1, Tanggal : 03 Januari 2021, Dibuat oleh: ",
                           "Nomor Putusan : P-1, Tanggal : -, Dibuat oleh: ", "PP Nomor : 24, Tanggal: -",
                           "PP Nomor : 24, Tanggal: -"}));

    // The cancellation has no regulations and writes its ruling's kind close to the colon.
    PembatalanSertipikatRawRecord c;
    // Only the ruling is copied over, so the outline shows that letter, decree and deed groups
    // without data leave no heading or blank entry behind.
    c.rawAmarPengadilan = r.rawAmarPengadilan;
    const RecordPageContent cancel =
        LandBookPembatalanSertipikatRecordPage({pageEntry(QStringLiteral("PEMBATALAN SERTIPIKAT")), &c, nullptr, false, {}});
    EXPECT_EQ(screenOutline(cancel.details),
              (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Putusan: P-1, Tanggal : -, Dibuat oleh: "}));

    const PelepasanSebagianHakRawRecord none;
    const RecordPageContent bare =
        LandBookPelepasanSebagianHakRecordPage({bareEntry(QStringLiteral("PELEPASAN SEBAGIAN HAK")), &none, nullptr, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal Pencatatan: -, Oleh: , Selaku: ");
    EXPECT_EQ(screenOutline(bare.details), (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : -, Oleh: , Selaku: "}));
}

} // namespace

namespace {

// The owner type's text is printed in brackets after the name, as in "Siti (Perorangan)".
Owner namedOwner(const QString& name)
{
    Owner o;
    o.TIPEPEMILIKID = 2;
    o.NAMA = name;
    o.TIPEPEMILIK = QStringLiteral("Perorangan");
    return o;
}

// These pages also read the land-book detail, passed as the third input value; the other tests
// give nullptr there. Holders and status follow the documents, and only the screen puts a
// "Penerima Hak:" heading above the holders.
TEST(TransferCancellationPages, DocumentsThenTheEntrysHoldersAndStatus)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PEMBATALAN PERALIHAN HAK"));
    LandBookDetail detail;
    LandRight other;
    // Placed first in the list so that a page taking the first land right, not the matching one,
    // would print "Lain". This relies on the fixture entry's CATATANID being something other than
    // "c2".
    other.HAKATASTANAHID = QStringLiteral("c2");
    other.RAWPEMILIK = QList<Owner>{namedOwner(QStringLiteral("Lain"))};
    LandRight right;
    // Ties this right to the entry: a right belongs to the page when its HAKATASTANAHID equals the
    // entry's CATATANID. Its owners are then printed in list order.
    right.HAKATASTANAHID = e.CATATANID;
    right.RAWPEMILIK = QList<Owner>{namedOwner(QStringLiteral("Siti")), namedOwner(QStringLiteral("Budi"))};
    detail.rawHakAtasTanah = QList<LandRight>{other, right};
    PembatalanPeralihanHakRawRecord r;
    Letter letter;
    letter.NOMOR = QStringLiteral("L-1");
    letter.PEMBUATDOKUMEN = QStringLiteral("Lurah");
    r.rawSurat = QList<Letter>{letter};

    const RecordPageContent page = LandBookPembatalanPeralihanHakRecordPage({e, &r, &detail, false, {}});
    EXPECT_EQ(page.pageText, rightsKolomHead
                                 + "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                   "\nNomor Surat: L-1, Ditandatangani oleh: Lurah, Tanggal: -"
                                   "\nNama: Siti (Perorangan)\nNama: Budi (Perorangan)"
                                   "\nStatus kepemilikan: Belum berakhir");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Surat : L-1, Tanggal : -, Dibuat oleh: Lurah", "", "Penerima Hak:",
                           "Nama : Siti (Perorangan)", "Nama : Budi (Perorangan)", "", "Status kepemilikan: Belum berakhir"}));

    // A book without the entry's land right keeps the heading and the status line.
    const PemulihanHakRawRecord none;
    const LandBookDetail empty;
    const RecordPageContent bare = LandBookPemulihanHakRecordPage({bareEntry(QStringLiteral("PEMULIHAN HAK")), &none, &empty, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal Pencatatan: -, Oleh: , Selaku: "
                             "\nStatus kepemilikan: Belum berakhir");
    EXPECT_EQ(screenOutline(bare.details),
              (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : -, Oleh: , Selaku: ", "", "Penerima Hak:", "",
                           "Status kepemilikan: Belum berakhir"}));
}

} // namespace
