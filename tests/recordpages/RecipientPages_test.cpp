/*
 * Builds land-book pages for entries that pass a right to new holders and for waqf entries, then
 * compares two renderings: the plain remark in pageText and the lines screenOutline yields from
 * details. A test sets up an entry, a raw record and a land book whose right carries the entry's
 * id, and hands them over in one braced argument. Shared literals hold the columns, recording
 * line, forms and holders, in one wording for auction, administrator change and inheritance and
 * another for court decisions and gifts. Spacing, line order and placeholders differ between the
 * renderings, so their literals are not interchangeable.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/TransferPages.h"

#include <gtest/gtest.h>

namespace {

// What the columns of pageEntry turn into: an inner <br /> becomes a newline, a trailing one
// disappears, " dua " loses its outer spaces, a column holding just <br /> ends up empty, and an
// absent column gives "-".
const QString recipientKolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");
// Starts with a newline so that it can be appended straight to the column head. The waqf page
// spaces this sentence differently and spells it out in its own test.
const QString recipientRecording = QStringLiteral("\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");

// The entry's land right (a person, a legal body and another owner) ahead of a second right
// with the same id, which is never read.
LandBookDetail recipientBook(const RegisterEntry& e)
{
    Owner person;
    // Owner type 1 is worded as a person: birthplace from TEMPATLAHIR and "Tanggal lahir" from
    // TANGGALLAHIR.
    person.TIPEPEMILIKID = 1;
    person.NAMA = QStringLiteral("Siti");
    person.TEMPATLAHIR = QStringLiteral("Bandung");
    person.TANGGALLAHIR = QStringLiteral("1980-02-03");
    person.TIPEPEMILIK = QStringLiteral("Perorangan");
    Owner body;
    // Owner type 3 is worded as a legal body. Its seat comes from KOTA, and the same TANGGALLAHIR
    // field that holds a person's birth date is labelled as the founding date.
    body.TIPEPEMILIKID = 3;
    body.NAMA = QStringLiteral("PT Maju");
    body.KOTA = QStringLiteral("Jakarta");
    body.TANGGALLAHIR = QStringLiteral("2001-07-01");
    body.TIPEPEMILIK = QStringLiteral("Badan Hukum");
    Owner other;
    // Type 2 gets the short form with the name alone. TIPEPEMILIK stays unset here, which is where
    // the "(-)" at the end of the Yayasan line comes from.
    other.TIPEPEMILIKID = 2;
    other.NAMA = QStringLiteral("Yayasan");
    LandRight right;
    // The right carries the entry's CATATANID, and that shared id is what ties the holders to the
    // page. A book without such a right gives the heading with no names under it.
    right.HAKATASTANAHID = e.CATATANID;
    // A set end date is enough for "Sudah berakhir", even one in 2099. The books in this file
    // whose right has no VALIDSAMPAI, or that have no right, give "Belum berakhir".
    right.VALIDSAMPAI = QStringLiteral("2099-01-01");
    right.RAWPEMILIK = QList<Owner>{person, body, other};
    LandRight second;
    // Has neither owners nor an end date, so reading it instead of the first right would empty the
    // holder list and turn the status into "Belum berakhir".
    second.HAKATASTANAHID = e.CATATANID;
    LandBookDetail d;
    d.rawHakAtasTanah = QList<LandRight>{right, second};
    return d;
}

// The three arguments may be null and are stored as they are, so a test can reach the
// placeholders. These depend on the page: a null signer reads "-" on the auction page but "Tidak
// tercatat" on the inheritance and gift pages. The date is fixed and shows as 02 Januari 2021.
Letter recipientLetter(std::optional<QString> kind, std::optional<QString> number, std::optional<QString> signer)
{
    Letter l;
    l.TIPE = std::move(kind);
    l.NOMOR = std::move(number);
    l.PEMBUATDOKUMEN = std::move(signer);
    l.TANGGAL = QStringLiteral("2021-01-02");
    return l;
}

// The recording line belongs to this block because the screen shows it after the forms, while the
// text puts it before them. The DI208 line shows the defaults of a form with nothing but its code:
// "-" for the number, 0 for the year and "-" for the date.
const QStringList devolutionFormsScreen{"", "Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -", "",
                                        "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", ""};
// The text has no "Daftar Isian" heading; the form lines follow the recording line directly.
const QString devolutionFormsText = QStringLiteral("\nDI301 : 12/2021 Tanggal : 01 Februari 2021\nDI208 : -/0 Tanggal : -");
// The transfers by devolution word their holders with their own labels.
const QString devolutionRecipientsText = QStringLiteral(
    "\nPenerima Hak: "
    "\nNama: Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)"
    "\nNama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)"
    "\nNama : Yayasan (-)"
    "\nStatus kepemilikan: Sudah berakhir");
// On the screen the spacing changes again: "Nama :" is used for the three owners, while the dates
// lose the space before their colon. A "---" line opens the block and an empty line parts the
// owners from the status.
const QStringList devolutionRecipientsScreen{
    "---", "", "Penerima Hak:", "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)",
    "Nama : PT Maju, Tempat kedudukan : Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)", "Nama : Yayasan (-)", "",
    "Status kepemilikan: Sudah berakhir"};

// One complete form and one with just a code, so a single list covers both the filled-in line,
// 12/2021 with its date, and the line made of defaults.
QList<RegistryFormRef> recipientForms()
{
    return {form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, QStringLiteral("2021-02-01")),
            form(QStringLiteral("DI208"), std::nullopt, std::nullopt, std::nullopt)};
}

TEST(PeralihanHakAtasTanahPage, LettersByKindAndTheRecipients)
{
    // The type is given in mixed case, while the title is expected in capitals.
    const RegisterEntry e = pageEntry(QStringLiteral("Lelang"));
    const LandBookDetail detail = recipientBook(e);
    LelangRawRecord r;
    r.rawDaftarIsian = recipientForms();
    // The second letter has no kind, number or signer, yet it still takes up a line. The missing
    // kind turns into "Tipe Surat Tidak tercatat" and the other two into "-".
    r.rawSurat = QList<Letter>{recipientLetter(QStringLiteral("Risalah Lelang"), QStringLiteral("R-1"), QStringLiteral("KPKNL")),
                               recipientLetter(std::nullopt, std::nullopt, std::nullopt)};
    // The braces hold the entry, the raw record, the book, the checked flag that comes back as
    // page.checked, and a time. The time is left empty because these expectations do not depend on
    // a clock.
    const RecordPageContent page = LandBookPeralihanHakAtasTanahRecordPage({e, &r, &detail, true, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : LELANG");
    EXPECT_EQ(page.pageText, recipientKolomHead + recipientRecording + devolutionFormsText
                                 + "\nRisalah Lelang Nomor: R-1, Ditandatangani oleh: KPKNL, Tanggal: 02 Januari 2021"
                                   "\nTipe Surat Tidak tercatat Nomor: -, Ditandatangani oleh: -, Tanggal: 02 Januari 2021"
                                 + devolutionRecipientsText);
    EXPECT_EQ(screenOutline(page.details),
              (devolutionFormsScreen
                  + QStringList{"Risalah Lelang Nomor: R-1, Ditandatangani oleh: KPKNL, Tanggal : 02 Januari 2021",
                                "Tipe Surat Tidak tercatat Nomor: -, Ditandatangani oleh: -, Tanggal : 02 Januari 2021"}
                  + devolutionRecipientsScreen));
    EXPECT_TRUE(page.checked);
}

TEST(PeralihanHakAtasTanahPage, NadzirChangeDropsTheLettersKind)
{
    const RegisterEntry e = pageEntry(QStringLiteral("GANTI NADZIR"));
    const LandBookDetail detail = recipientBook(e);
    GantiNadzirRawRecord r;
    r.rawDaftarIsian = recipientForms();
    // The kind is filled in, yet neither rendering prints it: the text starts the line with
    // "Nomor:" and the screen with "Nomor Surat:". On the auction page the same field opens the
    // line.
    r.rawSurat = QList<Letter>{recipientLetter(QStringLiteral("Surat Pengesahan Nadzir"), QStringLiteral("N-1"), QStringLiteral("KUA"))};
    const RecordPageContent page = LandBookGantiNadzirRecordPage({e, &r, &detail, false, {}});
    EXPECT_EQ(page.pageText, recipientKolomHead + recipientRecording + devolutionFormsText
                                 + "\nNomor: N-1, Ditandatangani oleh: KUA, Tanggal: 02 Januari 2021" + devolutionRecipientsText);
    EXPECT_EQ(screenOutline(page.details),
              (devolutionFormsScreen + QStringList{"Nomor Surat: N-1, Ditandatangani oleh: KUA, Tanggal : 02 Januari 2021"}
                  + devolutionRecipientsScreen));
}

TEST(PeralihanHakAtasTanahPage, InheritanceNamesEveryDocumentByItsKind)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PEWARISAN"));
    const LandBookDetail detail = recipientBook(e);
    PewarisanRawRecord r;
    r.rawDaftarIsian = recipientForms();
    // TANGGAL is left unset, so the ruling's date reads "-" in both renderings. The kind becomes
    // part of the label, as in "Nomor Penetapan: P-1".
    CourtRuling ruling;
    ruling.TIPE = QStringLiteral("Penetapan");
    ruling.NOMOR = QStringLiteral("P-1");
    ruling.PEMBUATDOKUMEN = QStringLiteral("Hakim");
    r.rawAmarPengadilan = QList<CourtRuling>{ruling};
    // STATUSHAPUS "1" marks the deed as deleted. Number A-0 is therefore missing from the text but
    // still listed on the screen, where the absent notary leaves an empty string after "Dibuat
    // oleh:".
    Deed gone;
    gone.TIPE = QStringLiteral("Akta Waris");
    gone.NOMOR = QStringLiteral("A-0");
    gone.STATUSHAPUS = QStringLiteral("1");
    // Copied from the deleted deed to share its kind, so the number and the mark must be
    // overwritten. If the mark stayed at "1", the text would lose its A-1 line as well.
    Deed live = gone;
    live.NOMOR = QStringLiteral("A-1");
    live.NAMANOTARIS = QStringLiteral("Notaris A");
    live.STATUSHAPUS = QStringLiteral("0");
    r.rawAkta = QList<Deed>{gone, live};
    // With no signer both renderings fall back to "Tidak tercatat", though the text calls the
    // field "Ditandatangani oleh" and the screen "Dibuat oleh".
    r.rawSurat = QList<Letter>{recipientLetter(QStringLiteral("Surat Keterangan Waris"), QStringLiteral("W-1"), std::nullopt)};
    const RecordPageContent page = LandBookPewarisanRecordPage({e, &r, &detail, false, {}});
    // Rulings, deeds, letters in the text; rulings, letters, every deed on the screen.
    EXPECT_EQ(page.pageText, recipientKolomHead + recipientRecording + devolutionFormsText
                                 + "\nNomor Penetapan: P-1, Ditandatangani oleh: Hakim, Tanggal: -"
                                   "\nNomor Akta Waris: A-1, Tanggal: -, Dibuat oleh: Notaris A"
                                   "\nNomor Surat Keterangan Waris: W-1, Ditandatangani oleh: Tidak tercatat, Tanggal: 02 Januari 2021"
                                 + devolutionRecipientsText);
    EXPECT_EQ(screenOutline(page.details),
              (devolutionFormsScreen
                  + QStringList{"Nomor Penetapan: P-1, Tanggal : -, Dibuat oleh: Hakim",
                                "Nomor Surat Keterangan Waris: W-1, Tanggal : 02 Januari 2021, Dibuat oleh: Tidak tercatat",
                                "Nomor Akta Waris: A-0, Tanggal : -, Dibuat oleh: ", "Nomor Akta Waris: A-1, Tanggal : -, Dibuat oleh: Notaris A"}
                  + devolutionRecipientsScreen));
}

TEST(PeralihanHakAtasTanahPage, NothingButTheFrameStillBuilds)
{
    const LelangRawRecord none;
    const LandBookDetail empty;
    // With no columns, officer, forms, letters or right, the fixed labels must still come out.
    // Missing columns and dates turn into "-", but the officer and the position turn into empty
    // text, which leaves "Oleh: , Selaku: ". Without a right the status falls back to "Belum
    // berakhir".
    const RecordPageContent bare =
        LandBookPeralihanHakAtasTanahRecordPage({bareEntry(QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK")), &none, &empty, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh: , Selaku: "
                             "\nPenerima Hak: \nStatus kepemilikan: Belum berakhir");
    EXPECT_EQ(screenOutline(bare.details),
              (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan: -, Oleh: , Selaku: ", "", "---", "", "Penerima Hak:", "",
                           "Status kepemilikan: Belum berakhir"}));
}

// Same holders as in the devolution wording, but the labels here put no space before a colon, and
// nothing follows "Penerima Hak:". An edit to one set of literals must not be carried over to the
// other unchecked.
const QString plainRecipientsText = QStringLiteral(
    "\nPenerima Hak:"
    "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
    "\nNama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)"
    "\nNama: Yayasan (-)"
    "\nStatus kepemilikan: Sudah berakhir");
// Here the labels of an owner line have a space on both sides of the colon, and the block opens
// with an empty line instead of "---".
const QStringList plainRecipientsScreen{
    "", "Penerima Hak:", "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
    "Nama : PT Maju, Tempat kedudukan : Jakarta, Tanggal pendirian : 01 Juli 2001 (Badan Hukum)", "Nama : Yayasan (-)", "",
    "Status kepemilikan: Sudah berakhir"};
// Differs from devolutionFormsText by one character per line: there is no space between "Tanggal"
// and its colon.
const QString plainFormsText = QStringLiteral("\nDI301 : 12/2021 Tanggal: 01 Februari 2021\nDI208 : -/0 Tanggal: -");
// "Daftar Isian :" and "Tanggal pencatatan :" have a space before the colon, and the second has a
// small p; the devolution screen has "Daftar Isian:" and "Tanggal Pencatatan:".
const QStringList plainFormsScreen{"", "Daftar Isian :", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -", "",
                                   "Tanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", ""};

TEST(PutusanPengadilanPage, RulingsThenDecreesAndTheRecipients)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN"));
    const LandBookDetail detail = recipientBook(e);
    PutusanPengadilanRawRecord r;
    r.rawDaftarIsian = recipientForms();
    CourtRuling ruling;
    ruling.TIPE = QStringLiteral("Putusan");
    ruling.NOMOR = QStringLiteral("12/Pdt.G/2020");
    ruling.PEMBUATDOKUMEN = QStringLiteral("Hakim Ketua");
    ruling.TANGGAL = QStringLiteral("2020-11-02");
    // Shares the number, signer and date with the named ruling and differs in the court alone, so
    // the two expected lines show just the effect of a missing court name: "Nama Pengadilan: -" in
    // place of "PN Bogor".
    CourtRuling unnamed = ruling;
    unnamed.NAMAPENGADILAN.reset();
    ruling.NAMAPENGADILAN = QStringLiteral("PN Bogor");
    r.rawAmarPengadilan = QList<CourtRuling>{ruling, unnamed};
    // A decree with nothing but a number: the signer falls back to "Tidak tercatat" and the date
    // to "-". Its label is "Nomor SK" in the text and "Nomor Surat Keputusan" on the screen.
    Decree d;
    d.NOMOR = QStringLiteral("SK-3");
    r.rawSuratKeputusan = QList<Decree>{d};
    const RecordPageContent page = LandBookPutusanPengadilanRecordPage({e, &r, &detail, false, {}});
    EXPECT_EQ(page.pageText,
              recipientKolomHead + recipientRecording + plainFormsText
                  + "\nNama Pengadilan: PN Bogor Nomor Putusan: 12/Pdt.G/2020, Ditandatangani oleh: Hakim Ketua, Tanggal: 02 November 2020"
                    "\nNama Pengadilan: - Nomor Putusan: 12/Pdt.G/2020, Ditandatangani oleh: Hakim Ketua, Tanggal: 02 November 2020"
                    "\nNomor SK: SK-3, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                  + plainRecipientsText);
    // The screen sets the date ahead of the maker, the reverse of the text, and parts the rulings
    // from the decrees with an empty line.
    EXPECT_EQ(screenOutline(page.details),
              (plainFormsScreen
                  + QStringList{"Nama Pengadilan: PN Bogor Nomor Putusan: 12/Pdt.G/2020, Tanggal : 02 November 2020, Dibuat oleh: Hakim Ketua",
                                "Nama Pengadilan: - Nomor Putusan: 12/Pdt.G/2020, Tanggal : 02 November 2020, Dibuat oleh: Hakim Ketua", "",
                                "Nomor Surat Keputusan : SK-3, Tanggal : -, Dibuat oleh: Tidak tercatat"}
                  + plainRecipientsScreen));
}

// The text runs rulings, deeds, decrees, letters, reports; the screen runs rulings, letters,
// decrees, deeds, reports. One document of each kind, plus a deleted deed, is enough to catch a
// swapped pair.
TEST(HibahPage, EveryDocumentKindInItsTwoOrders)
{
    const RegisterEntry e = pageEntry(QStringLiteral("HIBAH"));
    const LandBookDetail detail = recipientBook(e);
    HibahRawRecord r;
    r.rawDaftarIsian = recipientForms();
    CourtRuling ruling;
    ruling.TIPE = QStringLiteral("Penetapan");
    ruling.NOMOR = QStringLiteral("P-1");
    ruling.PEMBUATDOKUMEN = QStringLiteral("Hakim");
    r.rawAmarPengadilan = QList<CourtRuling>{ruling};
    r.rawSurat = QList<Letter>{recipientLetter(QStringLiteral("Surat"), QStringLiteral("L-1"), std::nullopt)};
    // The same decree is labelled "Nomor SK" in the text and "Nomor Putusan" on the screen of this
    // page.
    Decree decree;
    decree.NOMOR = QStringLiteral("SK-1");
    r.rawSuratKeputusan = QList<Decree>{decree};
    Deed gone;
    gone.NOMOR = QStringLiteral("A-0");
    // The deed names its maker by id. The page looks up "p1" among the PPATID values in rawPPAT
    // and prints that official's name, so both deeds read "Notaris A".
    gone.PEMBUATDOKUMENID = QStringLiteral("p1");
    gone.STATUSHAPUS = QStringLiteral("1");
    // Keeps the maker id of the deleted deed but has no number and no deletion mark. An absent
    // mark counts as live, so this deed is in the text, with nothing after "Nomor Akta:". The
    // deleted one appears on the screen alone.
    Deed live = gone;
    live.NOMOR.reset();
    live.STATUSHAPUS.reset();
    r.rawAkta = QList<Deed>{gone, live};
    DeedOfficial ppat;
    ppat.PPATID = QStringLiteral("p1");
    ppat.NAMA = QStringLiteral("Notaris A");
    r.rawPPAT = QList<DeedOfficial>{ppat};
    OfficialReport report;
    report.TIPE = QStringLiteral("Berita Acara Serah Terima");
    report.NOMOR = QStringLiteral("B-1");
    r.rawBeritaAcara = QList<OfficialReport>{report};
    const RecordPageContent page = LandBookHibahRecordPage({e, &r, &detail, false, {}});
    EXPECT_EQ(page.pageText, recipientKolomHead + recipientRecording + plainFormsText
                                 + "\nNomor Penetapan: P-1, Ditandatangani oleh: Hakim, Tanggal: -"
                                   "\nNomor Akta: , Tanggal: -, Dibuat oleh: Notaris A"
                                   "\nNomor SK: SK-1, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                                   "\nNomor Surat: L-1, Ditandatangani oleh: Tidak tercatat, Tanggal: 02 Januari 2021"
                                   "\nBerita Acara: Berita Acara Serah Terima, Nomor: B-1, Tanggal: -"
                                 + plainRecipientsText);
    EXPECT_EQ(screenOutline(page.details),
              (plainFormsScreen
                  + QStringList{"Nomor Penetapan: P-1, Tanggal : -, Dibuat oleh: Hakim",
                                "Nomor Surat : L-1, Tanggal : 02 Januari 2021, Dibuat oleh: Tidak tercatat",
                                "Nomor Putusan : SK-1, Tanggal : -, Dibuat oleh: Tidak tercatat",
                                "Nomor Akta : A-0, Tanggal : -, Dibuat oleh: Notaris A", "Nomor Akta : , Tanggal : -, Dibuat oleh: Notaris A",
                                "Berita Acara : Berita Acara Serah Terima, Nomor : B-1, Tanggal : -"}
                  + plainRecipientsScreen));

    const HibahRawRecord none;
    // A null book is accepted on this page and reads like a book without a matching right: the
    // heading stays, no holder follows and the status is "Belum berakhir".
    const RecordPageContent bare = LandBookHibahRecordPage({bareEntry(QStringLiteral("HIBAH")), &none, nullptr, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh: , Selaku: "
                             "\nPenerima Hak:\nStatus kepemilikan: Belum berakhir");
    EXPECT_EQ(screenOutline(bare.details),
              (QStringList{"", "Daftar Isian :", "", "Tanggal pencatatan : -, Oleh: , Selaku: ", "", "Penerima Hak:", "",
                           "Status kepemilikan: Belum berakhir"}));
}

} // namespace

namespace {

// The owners differ in name and STATUS alone, and STATUS picks the heading: NADZIR and PEMILIK go
// under "Nadzir:", WAKIF goes under "Wakif:", and an owner without a status is listed nowhere.
Owner waqfOwner(const QString& name, std::optional<QString> status)
{
    Owner o;
    o.TIPEPEMILIKID = 1;
    o.NAMA = name;
    o.TEMPATLAHIR = QStringLiteral("Arunika");
    o.TANGGALLAHIR = QStringLiteral("1960-01-01");
    o.TIPEPEMILIK = QStringLiteral("Perorangan");
    o.STATUS = std::move(status);
    return o;
}

// Two waqf entries; the book keeps the record of the later one. The first entry's right holds
// an administrator of each status, a donor and an owner of no role.
LandBookDetail waqfBook(const RegisterEntry& first, const RegisterEntry& second, const QString& form)
{
    LandBookDetail d;
    RightsDocument own;
    // The form id of the rights document decides whether donors are named in the text: with BT8
    // Fauzi is listed under "Wakif:", with BT1 the heading stands alone.
    own.TIPEDOKUMENID = form;
    d.rawDokumenHak = own;
    LandRight right;
    // The right is tied to the first entry's id, so a page for the second entry finds no owners.
    right.HAKATASTANAHID = first.CATATANID;
    right.RAWPEMILIK = QList<Owner>{waqfOwner(QStringLiteral("Ahmad"), QStringLiteral("NADZIR")),
                                    waqfOwner(QStringLiteral("Budi"), QStringLiteral("PEMILIK")),
                                    waqfOwner(QStringLiteral("Fauzi"), QStringLiteral("WAKIF")),
                                    waqfOwner(QStringLiteral("Lain"), std::nullopt)};
    d.rawHakAtasTanah = QList<LandRight>{right};
    WakafRawRecord earlier;
    Deed old;
    old.NOMOR = QStringLiteral("AIW-0");
    earlier.rawAkta = QList<Deed>{old};
    // Records are stored per entry, so both stay retrievable. The names earlier and later follow
    // the order of these store calls, not the entries' sequence: the second entry gets AIW-0 and
    // the first gets the record built below.
    d.entryRecords.store(second, earlier);
    WakafRawRecord later;
    // Deleted, and expected in neither rendering. The waqf screen leaves deleted deeds out, unlike
    // the inheritance and gift screens.
    Deed gone;
    gone.NOMOR = QStringLiteral("AIW-X");
    gone.STATUSHAPUS = QStringLiteral("1");
    // Has no number, which leaves an empty string after the label, and takes its maker from
    // NAMAPPAIW. The mark "0" counts as live.
    Deed pledge;
    pledge.TANGGAL = QStringLiteral("2010-05-06");
    pledge.NAMAPPAIW = QStringLiteral("KUA Arunika");
    pledge.STATUSHAPUS = QStringLiteral("0");
    later.rawAkta = QList<Deed>{gone, pledge};
    OfficialReport report;
    report.TIPE = QStringLiteral("Tukar Ganti");
    report.NOMOR = QStringLiteral("BA-1");
    // A copy of the live report that differs in the deletion mark alone. A page that ignored the
    // mark would print the BA-1 line twice.
    OfficialReport deleted = report;
    deleted.STATUSHAPUS = QStringLiteral("1");
    later.rawBeritaAcara = QList<OfficialReport>{report, deleted};
    d.entryRecords.store(first, later);
    return d;
}

TEST(WakafPage, TheBooksWaqfRecordWithAdministratorsAndDonors)
{
    const RegisterEntry first = pageEntry(QStringLiteral("WAKAF"), 1, QStringLiteral("w1"));
    const RegisterEntry second = pageEntry(QStringLiteral("WAKAF"), 2, QStringLiteral("w2"));
    const LandBookDetail detail = waqfBook(first, second, QStringLiteral("BT8"));
    // The raw record is null: this page takes its data from the book's entryRecords, looked up by
    // the entry.
    const RecordPageContent page = LandBookWakafRecordPage({first, nullptr, &detail, false, {}});
    // In the text the owner type "(Perorangan)" follows the administrators but not the donor, and
    // the status line stands between the two groups. On the screen it is the donor that carries
    // the type, and the status comes last.
    EXPECT_EQ(page.pageText, recipientKolomHead
                                 + "\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi"
                                   "\nNomor Akta: , Tanggal: 06 Mei 2010, Dibuat oleh: KUA Arunika"
                                   "\nBerita Acara Tukar Ganti Benda Wakaf: Tukar Ganti, Nomor: BA-1, Tanggal: -"
                                   "\nNadzir:"
                                   "\nNama: Ahmad, Tempat lahir: Arunika, Tanggal lahir: 01 Januari 1960 (Perorangan)"
                                   "\nNama: Budi, Tempat lahir: Arunika, Tanggal lahir: 01 Januari 1960 (Perorangan)"
                                   "\nStatus kepemilikan: Belum berakhir"
                                   "\nWakif:"
                                   "\nNama: Fauzi, Tempat lahir: Arunika, Tanggal lahir: 01 Januari 1960");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Akta Ikrar Wakaf: , Tanggal : 06 Mei 2010, Dibuat oleh: KUA Arunika", "",
                           "Berita Acara Tukar Ganti Benda Wakaf: Tukar Ganti, Nomor: BA-1, Tanggal: -", "", "Nadzir:",
                           "Nama : Ahmad, Tempat lahir : Arunika, Tanggal lahir : 01 Januari 1960",
                           "Nama : Budi, Tempat lahir : Arunika, Tanggal lahir : 01 Januari 1960", "", "Wakif:",
                           "Nama : Fauzi, Tempat lahir : Arunika, Tanggal lahir : 01 Januari 1960 (Perorangan)", "",
                           "Status kepemilikan: Belum berakhir", ""}));

    // Another book form names no donor in the remark; the second entry shows its own record
    // with its own (absent) land right.
    const LandBookDetail plain = waqfBook(first, second, QStringLiteral("BT1"));
    EXPECT_TRUE(LandBookWakafRecordPage({first, nullptr, &plain, false, {}}).pageText.endsWith("Belum berakhir\nWakif:"));
    // This entry's record has one deed with a number and no maker, and no report, so the report
    // line is missing as a whole while both owner headings remain.
    const RecordPageContent other = LandBookWakafRecordPage({second, nullptr, &detail, false, {}});
    EXPECT_TRUE(other.pageText.endsWith("\nNomor Akta: AIW-0, Tanggal: -, Dibuat oleh: \nNadzir:\nStatus kepemilikan: Belum berakhir\nWakif:"))
        << other.pageText.toStdString();

    const LandBookDetail none;
    // The empty book holds neither a record nor a right for this entry, and the page still builds.
    // The lines for deeds and reports drop out, and "Selaku" is followed by a space and no colon.
    const RecordPageContent bare = LandBookWakafRecordPage({bareEntry(QStringLiteral("WAKAF")), nullptr, &none, false, {}});
    EXPECT_EQ(bare.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh : , Selaku "
                             "\nNadzir:\nStatus kepemilikan: Belum berakhir\nWakif:");
}

} // namespace
