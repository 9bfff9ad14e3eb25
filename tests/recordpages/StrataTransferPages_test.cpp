/*
 * Checks the strata book pages for sale, inheritance, auction, change of nadzir, gift, court
 * order, exchange and waqf. Each test takes two inputs: a book from strataBook, which supplies the
 * holders and the ownership status, and a raw record, which supplies the documents. The builder
 * merges them with the register entry, and both the page text and the flattened screen lines are
 * compared literally. Pages that look alike differ in document order, in labels, in blanks around
 * colons and in how they treat deleted documents, so an expected line can't simply be carried from
 * one test to another.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/AgreementPages.h"
#include "recordpages/StrataTransferPages.h"

#include <gtest/gtest.h>

namespace {

// Serves every page here except the exchange page, which writes no blank after the colon of
// columns 2 to 4 and so spells out its own head.
const QString strataKolom = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");
// Holds only what follows the label, because the label varies: "Tanggal pencatatan", "Tanggal
// Pencatatan" or "Tanggal pembukuan". The exchange screen and the waqf text punctuate the officer
// differently and can't use it.
const QString strataRecording = QStringLiteral("05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");

// Type 1 gets a birthplace, and any other type gets a seat in KOTA. TANGGALLAHIR serves both,
// printed as the birth date of a person and as the founding date of a body. The tests pass only 1
// and 3, since the holder lines print just name and owner type for types such as 2 or 11.
Owner strataOwner(qint64 type, const QString& name, std::optional<QString> status = std::nullopt)
{
    Owner o;
    o.TIPEPEMILIKID = type;
    o.NAMA = name;
    if (type == 1) {
        o.TEMPATLAHIR = QStringLiteral("Bandung");
        o.TANGGALLAHIR = QStringLiteral("1980-02-03");
        o.TIPEPEMILIK = QStringLiteral("Perorangan");
    } else {
        o.KOTA = QStringLiteral("Jakarta");
        o.TANGGALLAHIR = QStringLiteral("2001-07-01");
        o.TIPEPEMILIK = QStringLiteral("Badan Hukum");
    }
    o.STATUS = std::move(status);
    return o;
}

// A strata-title book whose land right of the entry (c3) is held by a person and a legal body
// and has ended; a later right of the same id must not be read.
StrataBookDetail strataBook(QList<Owner> owners = {strataOwner(1, QStringLiteral("Siti")),
                                                   strataOwner(3, QStringLiteral("PT Maju"))},
                            std::optional<QString> validSampai = QStringLiteral("2099-01-01"))
{
    LandRight right;
    right.HAKATASTANAHID = QStringLiteral("c3");
    right.RAWPEMILIK = std::move(owners);
    right.VALIDSAMPAI = std::move(validSampai);
    // Carries the same id but neither owners nor an end date. If it were read instead of the first
    // right, the holders would vanish and the status would turn to "Belum berakhir".
    LandRight later;
    later.HAKATASTANAHID = right.HAKATASTANAHID;
    StrataBookDetail d;
    // The order matters: the first right with the matching id wins, so the filled one has to stand
    // before the bare one.
    d.rawHakAtasTanah = QList<LandRight>{right, later};
    return d;
}

// Text form, with a line break before each holder, so it can be appended straight after a heading.
const QString strataHoldersSet1 = QStringLiteral(
    "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
    "\nNama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)");
// Screen form, with a blank before each colon and no line breaks, so it can be added to a list of
// lines. The exchange page uses this wording in its text too.
const QStringList strataHoldersSet3{
    "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
    "Nama : PT Maju, Tempat kedudukan : Jakarta, Tanggal pendirian : 01 Juli 2001 (Badan Hukum)"};

// The date is the same for every deed, so a test that needs an undated one must reset it. The
// maker is an id to be looked up among the officials, not a name; pages that print a notary or a
// PPAIW need that name set afterwards.
Deed strataDeed(std::optional<QString> number, std::optional<QString> maker, std::optional<QString> statusHapus = {})
{
    Deed d;
    d.NOMOR = std::move(number);
    d.TANGGAL = QStringLiteral("2021-01-04");
    d.PEMBUATDOKUMENID = std::move(maker);
    d.STATUSHAPUS = std::move(statusHapus);
    return d;
}

DeedOfficial strataOfficial(const QString& id, const QString& name)
{
    DeedOfficial o;
    o.PPATID = id;
    o.NAMA = name;
    return o;
}

// Id p2 occurs twice on purpose: the first match must win, so deeds made by p2 read "PPAT Dua" and
// "PPAT Kembar" appears in no expected line.
QList<DeedOfficial> strataOfficials()
{
    return {strataOfficial(QStringLiteral("p1"), QStringLiteral("PPAT Satu")),
            strataOfficial(QStringLiteral("p2"), QStringLiteral("PPAT Dua")),
            strataOfficial(QStringLiteral("p2"), QStringLiteral("PPAT Kembar"))};
}

TEST(StrataSalePage, CorporateTemplateWithTheDeedOfficial)
{
    const StrataBookDetail d = strataBook();
    JualBeliRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("12"), 2021,
                                                   QStringLiteral("2021-02-01"))};
    Deed notarised = strataDeed(QStringLiteral("J-1"), QStringLiteral("p2"));
    notarised.NAMANOTARIS = QStringLiteral("Notaris Ani"); // never shown
    // The deleted J-2 is missing from the text and from the screen, unlike on the gift page. The
    // last deed has neither number nor maker: the number is left blank, without a dash, and the
    // maker reads "Tidak tercatat".
    r.rawAkta = QList<Deed>{notarised, strataDeed(QStringLiteral("J-2"), QStringLiteral("p1"), QStringLiteral("1")),
                            strataDeed(std::nullopt, std::nullopt)};
    r.rawPPAT = strataOfficials();

    RegisterEntry e = pageEntry(QStringLiteral("Jual Beli"));
    e.checked = true;
    const RecordPageContent page = StrataBookJualBeliRecordPage({e, &r, &d, e.checked, {}});
    // The entry is called "Jual Beli" and the title shows it in capitals.
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : JUAL BELI");
    // The text puts the recording line before the registry form and heads the holders "Pemegang
    // Hak:"; the screen puts the form first and heads them "Penerima Hak:".
    EXPECT_EQ(page.pageText, strataKolom + "\nTanggal pencatatan: " + strataRecording
                                 + "\nDaftar Isian DI301 : 12/2021 Tanggal : 01 Februari 2021"
                                   "\nNomor Akta: J-1, Tanggal: 04 Januari 2021, Dibuat oleh: PPAT Dua"
                                   "\nNomor Akta: , Tanggal: 04 Januari 2021, Dibuat oleh: Tidak tercatat"
                                   "\nPemegang Hak:"
                                 + strataHoldersSet1 + "\nStatus kepemilikan: Sudah berakhir");
    // Here the recording line is labelled "Tanggal pembukuan", and empty strings stand for the
    // blank lines between blocks.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"Daftar Isian :", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "",
                           "Tanggal pembukuan : " + strataRecording, "",
                           "Nomor Akta : J-1, Tanggal : 04 Januari 2021, Dibuat oleh: PPAT Dua",
                           "Nomor Akta : , Tanggal : 04 Januari 2021, Dibuat oleh: Tidak tercatat", "", "Penerima Hak:"}
               + strataHoldersSet3 + QStringList{"", "Status kepemilikan: Sudah berakhir"}));
    EXPECT_TRUE(page.checked);

    // The entry's name changes the title and nothing else. Text and details stay equal to those of
    // the sale, which also shows that the title is not part of the page text.
    const RegisterEntry inbreng = pageEntry(QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN"));
    const RecordPageContent same = StrataBookJualBeliRecordPage({inbreng, &r, &d, false, {}});
    EXPECT_EQ(same.title, "CATATAN PENDAFTARAN : PEMASUKAN MODAL DALAM PERUSAHAAN");
    EXPECT_EQ(same.pageText, page.pageText);
    EXPECT_EQ(same.details, page.details);
}

TEST(StrataInheritancePage, DocumentsInTheirOrdersAndRecipients)
{
    const StrataBookDetail d = strataBook();
    PewarisanRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("12"), 2021,
                                                   QStringLiteral("2021-02-01"))};
    CourtRuling ruling;
    ruling.TIPE = QStringLiteral("Putusan");
    ruling.NOMOR = QStringLiteral("7/Pdt/2020");
    ruling.PEMBUATDOKUMEN = QStringLiteral("PN Bandung");
    ruling.TANGGAL = QStringLiteral("2020-10-01");
    r.rawAmarPengadilan = QList<CourtRuling>{ruling};
    // No maker id is given, because this page names the notary directly. TIPE goes into the label,
    // so the line begins "Nomor Akta Keterangan Waris: W-1".
    Deed deed = strataDeed(QStringLiteral("W-1"), std::nullopt);
    deed.TIPE = QStringLiteral("Akta Keterangan Waris");
    deed.NAMANOTARIS = QStringLiteral("Notaris Ani");
    // Copied only after type and notary are set, so number and deletion mark are the sole
    // differences. W-2 then shows on the screen and is dropped from the text.
    Deed deleted = deed;
    deleted.NOMOR = QStringLiteral("W-2");
    deleted.STATUSHAPUS = QStringLiteral("1");
    r.rawAkta = QList<Deed>{deed, deleted};
    // Neither signer nor date is set: the signer reads "Tidak tercatat" and the date is a dash.
    Letter letter;
    letter.TIPE = QStringLiteral("Surat Keterangan Waris");
    letter.NOMOR = QStringLiteral("S-9");
    r.rawSurat = QList<Letter>{letter};

    const RegisterEntry e = pageEntry(QStringLiteral("PEWARISAN"));
    const RecordPageContent page = StrataBookPewarisanRecordPage({e, &r, &d, true, {}});
    // Documents run ruling, deed, letter here, against ruling, letter, deeds on the screen. The
    // form line has no "Daftar Isian" in front, and the holder heading ends in a blank. Persons
    // have a blank before the colon of birthplace and birth date while bodies have none, so
    // strataHoldersSet1 does not fit.
    EXPECT_EQ(page.pageText,
              strataKolom + "\nTanggal pencatatan: " + strataRecording
                  + "\nDI301 : 12/2021 Tanggal : 01 Februari 2021"
                    "\nNomor Putusan: 7/Pdt/2020, Ditandatangani oleh: PN Bandung, Tanggal: 01 Oktober 2020"
                    "\nNomor Akta Keterangan Waris: W-1, Tanggal: 04 Januari 2021, Dibuat oleh: Notaris Ani"
                    "\nNomor Surat Keterangan Waris: S-9, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                    "\nPenerima Hak: "
                    "\nNama: Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)"
                    "\nNama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)"
                    "\nStatus kepemilikan: Sudah berakhir");
    // No blank lines separate the upper blocks; a "---" line closes the documents instead. The
    // colon before the birth or founding date has no blank in front, so strataHoldersSet3 can't be
    // used either.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021",
                           "Tanggal Pencatatan: " + strataRecording,
                           "Nomor Putusan: 7/Pdt/2020, Tanggal : 01 Oktober 2020, Dibuat oleh: PN Bandung",
                           "Nomor Surat Keterangan Waris: S-9, Tanggal : -, Dibuat oleh: Tidak tercatat",
                           "Nomor Akta Keterangan Waris: W-1, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris Ani",
                           "Nomor Akta Keterangan Waris: W-2, Tanggal : 04 Januari 2021, Dibuat oleh: Notaris Ani",
                           "---", "", "Penerima Hak:",
                           "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)",
                           "Nama : PT Maju, Tempat kedudukan : Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)",
                           "", "Status kepemilikan: Sudah berakhir"}));

    // An empty owner list gives the heading straight before the status; a book without the
    // entry's right shows no holder and "-".
    const StrataBookDetail noOwners = strataBook({}, std::nullopt);
    const PewarisanRawRecord empty;
    EXPECT_EQ(StrataBookPewarisanRecordPage({e, &empty, &noOwners, false, {}}).pageText,
              strataKolom + "\nTanggal pencatatan: " + strataRecording
                  + "\nPenerima Hak: \nStatus kepemilikan: Belum berakhir");
    // Without a right there is nothing to judge, so the screen status is a dash. That differs from
    // a right without an end date, which reads "Belum berakhir".
    const StrataBookDetail noRight;
    EXPECT_EQ(screenOutline(StrataBookPewarisanRecordPage({e, &empty, &noRight, false, {}}).details),
              (QStringList{"Daftar Isian:", "Tanggal Pencatatan: " + strataRecording, "---", "", "Penerima Hak:", "",
                           "Status kepemilikan: -"}));
}

TEST(StrataAuctionPages, LettersAndRecipients)
{
    const StrataBookDetail d = strataBook();
    Letter letter;
    letter.TIPE = QStringLiteral("Risalah Lelang"); // not shown
    letter.NOMOR = QStringLiteral("L-1");
    letter.PEMBUATDOKUMEN = QStringLiteral("Balai Lelang");
    letter.TANGGAL = QStringLiteral("2021-01-04");
    LelangRawRecord r;
    // The default letter still gets its line, with number, signer and date all shown as dashes. On
    // the inheritance page a missing signer reads "Tidak tercatat", so the fallback belongs to the
    // page and not to the letter.
    r.rawSurat = QList<Letter>{letter, Letter()};

    // This name only feeds the title; the auction layout follows from the builder that is called.
    const RegisterEntry e = pageEntry(QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK"));
    const RecordPageContent page = StrataBookLelangRecordPage({e, &r, &d, false, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PERALIHAN PENGAMPUNAN PAJAK");
    EXPECT_EQ(page.pageText,
              strataKolom + "\nTanggal pencatatan: " + strataRecording
                  + "\nNomor: L-1, Ditandatangani oleh: Balai Lelang, Tanggal: 04 Januari 2021"
                    "\nNomor: -, Ditandatangani oleh: -, Tanggal: -"
                    "\nPenerima Hak: "
                    "\nNama: Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)"
                    "\nNama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)"
                    "\nStatus kepemilikan: Sudah berakhir");
    // Only the first six lines are compared. With no registry forms, the heading "Daftar Isian:"
    // is followed directly by the recording line, and the holder lines after the blank one are
    // left to the text check.
    EXPECT_EQ(screenOutline(page.details).mid(0, 6),
              (QStringList{"Daftar Isian:", "Tanggal Pencatatan: " + strataRecording,
                           "Nomor Surat: L-1, Ditandatangani oleh: Balai Lelang, Tanggal : 04 Januari 2021",
                           "Nomor Surat: -, Ditandatangani oleh: -, Tanggal : -", "---", ""}));

    // The same letters in another record type must give the same text and the same screen as the
    // auction page, so a change to one of the two pages alone fails here.
    GantiNadzirRawRecord nadzir;
    nadzir.rawSurat = r.rawSurat;
    const RecordPageContent change = StrataBookGantiNadzirRecordPage({e, &nadzir, &d, true, {}});
    EXPECT_EQ(change.pageText, page.pageText);
    EXPECT_EQ(change.details, page.details);
    EXPECT_TRUE(change.checked);
}

TEST(StrataGiftAndCourtOrderPages, DocumentsLabelsAndDeletedDeeds)
{
    const StrataBookDetail d = strataBook();
    CourtRuling ruling;
    ruling.TIPE = QStringLiteral("Putusan");
    ruling.NOMOR = QStringLiteral("7/Pdt/2020");
    ruling.PEMBUATDOKUMEN = QStringLiteral("PN Bandung");
    ruling.TANGGAL = QStringLiteral("2020-10-01");
    // Shown by the court order page only; the gift page prints the same ruling without the court's
    // name.
    ruling.NAMAPENGADILAN = QStringLiteral("PN Bandung Kelas IA");
    // Lacks court, signer and date, and each falls back differently or by its own rule: the court
    // and the date become dashes, the signer stays blank.
    CourtRuling bareRuling;
    bareRuling.TIPE = QStringLiteral("Penetapan");
    bareRuling.NOMOR = QStringLiteral("8/Pdt.P/2020");
    Decree decree;
    decree.NOMOR = QStringLiteral("SK-1");
    decree.TANGGAL = QStringLiteral("2021-01-02");
    // Number and year are both absent, which gives "-/0": a dash for the number but a zero for the
    // year.
    const auto forms = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt,
                                                   QStringLiteral("2021-02-01"))};

    HibahRawRecord gift;
    gift.rawDaftarIsian = forms;
    gift.rawAmarPengadilan = QList<CourtRuling>{ruling};
    // H-2 is deleted, so the text leaves it out, yet the screen shows it with its maker looked up
    // as usual: p1 gives "PPAT Satu".
    gift.rawAkta = QList<Deed>{strataDeed(QStringLiteral("H-1"), QStringLiteral("p2")),
                               strataDeed(QStringLiteral("H-2"), QStringLiteral("p1"), QStringLiteral("1"))};
    gift.rawPPAT = strataOfficials();
    gift.rawSuratKeputusan = QList<Decree>{decree};
    Letter letter;
    letter.NOMOR = QStringLiteral("S-1");
    letter.PEMBUATDOKUMEN = QStringLiteral("Lurah");
    letter.TANGGAL = QStringLiteral("2021-01-03");
    gift.rawSurat = QList<Letter>{letter};
    OfficialReport report;
    report.TIPE = QStringLiteral("Serah Terima");
    report.NOMOR = QStringLiteral("BA-1");
    report.TANGGAL = QStringLiteral("2021-01-05");
    gift.rawBeritaAcara = QList<OfficialReport>{report};

    const RegisterEntry e = pageEntry(QStringLiteral("HIBAH"));
    // Shared by the gift and the court order text. The form line has "Tanggal:" here and "Tanggal
    // :" on the screen, so the two heads must be kept apart.
    const QString textHead = strataKolom + "\nTanggal pencatatan: " + strataRecording
        + "\nDI301 : -/0 Tanggal: 01 Februari 2021";
    const QString textHolders = "\nPenerima Hak:" + strataHoldersSet1 + "\nStatus kepemilikan: Sudah berakhir";
    const QStringList screenHead{"Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021", "",
                                 "Tanggal pencatatan : " + strataRecording, ""};
    // The parts are added as lists, so each blank line has to be written as an empty string of its
    // own.
    const QStringList screenHolders =
        QStringList{"", "Penerima Hak:"} + strataHoldersSet3 + QStringList{"", "Status kepemilikan: Sudah berakhir"};

    const RecordPageContent page = StrataBookHibahRecordPage({e, &gift, &d, false, {}});
    // The text order is ruling, deed, decree, letter, report. The screen keeps the ruling first
    // and the report last but turns the middle round to letter, decree, deeds.
    EXPECT_EQ(page.pageText,
              textHead + "\nNomor Putusan: 7/Pdt/2020, Ditandatangani oleh: PN Bandung, Tanggal: 01 Oktober 2020"
                         "\nNomor Akta: H-1, Tanggal: 04 Januari 2021, Dibuat oleh: PPAT Dua"
                         "\nNomor SK: SK-1, Ditandatangani oleh: Tidak tercatat, Tanggal: 02 Januari 2021"
                         "\nNomor Surat: S-1, Ditandatangani oleh: Lurah, Tanggal: 03 Januari 2021"
                         "\nBerita Acara: Serah Terima, Nomor: BA-1, Tanggal: 05 Januari 2021"
                  + textHolders);
    EXPECT_EQ(screenOutline(page.details),
              (screenHead
                  + QStringList{"Nomor Putusan: 7/Pdt/2020, Tanggal : 01 Oktober 2020, Dibuat oleh: PN Bandung",
                                "Nomor Surat : S-1, Tanggal : 03 Januari 2021, Dibuat oleh: Lurah",
                                "Nomor Putusan : SK-1, Tanggal : 02 Januari 2021, Dibuat oleh: Tidak tercatat",
                                "Nomor Akta : H-1, Tanggal : 04 Januari 2021, Dibuat oleh: PPAT Dua",
                                "Nomor Akta : H-2, Tanggal : 04 Januari 2021, Dibuat oleh: PPAT Satu",
                                "Berita Acara : Serah Terima, Nomor : BA-1, Tanggal : 05 Januari 2021"}
                  + screenHolders));

    // Only forms, rulings and decrees are filled, so head and holders can be reused from the gift
    // page and just the document lines differ.
    PutusanPengadilanRawRecord order;
    order.rawDaftarIsian = forms;
    order.rawAmarPengadilan = QList<CourtRuling>{ruling, bareRuling};
    order.rawSuratKeputusan = gift.rawSuratKeputusan;
    const RegisterEntry court = pageEntry(QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN"));
    const RecordPageContent ordered = StrataBookPutusanPengadilanRecordPage({court, &order, &d, true, {}});
    // Each ruling line opens with the court and then takes its label from TIPE, giving "Nomor
    // Putusan" for the first and "Nomor Penetapan" for the second.
    EXPECT_EQ(ordered.pageText,
              textHead
                  + "\nNama Pengadilan: PN Bandung Kelas IA Nomor Putusan: 7/Pdt/2020, Ditandatangani oleh: PN Bandung,"
                    " Tanggal: 01 Oktober 2020"
                    "\nNama Pengadilan: - Nomor Penetapan: 8/Pdt.P/2020, Ditandatangani oleh: , Tanggal: -"
                    "\nNomor SK: SK-1, Ditandatangani oleh: Tidak tercatat, Tanggal: 02 Januari 2021"
                  + textHolders);
    EXPECT_EQ(screenOutline(ordered.details),
              (screenHead
                  + QStringList{"Nama Pengadilan: PN Bandung Kelas IA Nomor Putusan: 7/Pdt/2020, Tanggal : 01 Oktober 2020,"
                                " Dibuat oleh: PN Bandung",
                                "Nama Pengadilan: - Nomor Penetapan: 8/Pdt.P/2020, Tanggal : -, Dibuat oleh: ",
                                "Nomor Surat Keputusan : SK-1, Tanggal : 02 Januari 2021, Dibuat oleh: Tidak tercatat"}
                  + screenHolders));
    EXPECT_TRUE(ordered.checked);
}

TEST(StrataExchangePage, DeedValuesAndUnitsGivenInExchange)
{
    const StrataBookDetail d = strataBook();
    TukarMenukarRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("3"), 2021, std::nullopt)};
    // Currency and value appear on the screen only, as "Senilai: IDR. 150.0"; the text line stops
    // after the maker.
    Deed valued = strataDeed(QStringLiteral("T-1"), QStringLiteral("p1"));
    valued.TIPEMATAUANGID = QStringLiteral("IDR");
    valued.NILAI = 150;
    // Id p9 matches no official, which reads "Tidak tercatat", just as a deed without any maker id
    // does. With no currency and no value, the screen still prints the frame: "Senilai: . -".
    Deed bare = strataDeed(std::nullopt, QStringLiteral("p9"));
    // Needed because strataDeed sets a date on every deed.
    bare.TANGGAL.reset();
    r.rawAkta = QList<Deed>{valued, strataDeed(QStringLiteral("T-2"), QStringLiteral("p1"), QStringLiteral("1")), bare};
    r.rawPPAT = strataOfficials();
    RightsDocument unit;
    unit.NOMOR = QStringLiteral("HMSRS 5");
    unit.NAMAWILAYAH = QStringLiteral("Cibeunying");
    // A deleted unit without a number: the text skips it, while the screen lists it as "Nomor : ,
    // Coblong". The deleted deed T-2, by contrast, is missing from both.
    RightsDocument gone;
    gone.NAMAWILAYAH = QStringLiteral("Coblong");
    gone.STATUSHAPUS = QStringLiteral("1");
    r.rawDokumenHak = QList<RightsDocument>{unit, gone};

    const RegisterEntry e = pageEntry(QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR"));
    const RecordPageContent page = StrataBookTukarMenukarRecordPage({e, &r, &d, false, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR");
    // The join puts line breaks only between holders, so the heading brings the one before the
    // first holder. The units stand before the holders here, but after the status on the screen.
    EXPECT_EQ(page.pageText,
              "Kolom 1: Kolom satu\nbaris dua\nKolom 2:dua\nKolom 3:\nKolom 4:-\nTanggal pencatatan : "
                  + strataRecording
                  + "\nDI301 : 3/2021 Tanggal: -"
                    "\nNomor Akta : T-1, Tanggal : 04 Januari 2021, Dibuat oleh: PPAT Satu"
                    "\nNomor Akta : , Tanggal : -, Dibuat oleh: Tidak tercatat"
                    "\nNomor : HMSRS 5, Cibeunying"
                    "\nPemegang Hak:\n"
                  + strataHoldersSet3.join('\n') + "\nStatus kepemilikan: Sudah berakhir");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"Daftar Isian :", "DI301 : 3/2021 Tanggal : -", "",
                           "Tanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi", "",
                           "Nomor Akta : T-1, Tanggal : 04 Januari 2021, Dibuat oleh: PPAT Satu, Senilai: IDR. 150.0",
                           "Nomor Akta : , Tanggal : -, Dibuat oleh: Tidak tercatat, Senilai: . -", "", "Penerima Hak:"}
               + strataHoldersSet3
               + QStringList{"", "Status kepemilikan: Sudah berakhir", "", "Rumah Susun Penukar:",
                             "Nomor : HMSRS 5, Cibeunying", "Nomor : , Coblong"}));
}

TEST(StrataWaqfPage, NadzirWakifAndTheWaqfBook)
{
    // The role in STATUS sorts the owners: NADZIR and PEMILIK both go under "Nadzir:", WAKIF goes
    // under "Wakif:", and "Lain", who has no role, is shown nowhere.
    StrataBookDetail d = strataBook({strataOwner(1, QStringLiteral("Ahmad"), QStringLiteral("NADZIR")),
                                     strataOwner(3, QStringLiteral("Yayasan Wakaf"), QStringLiteral("PEMILIK")),
                                     strataOwner(1, QStringLiteral("Hasan"), QStringLiteral("WAKIF")),
                                     strataOwner(1, QStringLiteral("Lain"))},
                                    std::nullopt);
    // This document type is what lets the wakif into the page text; the second half of the test
    // changes it and nothing else in the book.
    d.rawDokumenHak.TIPEDOKUMENID = QStringLiteral("BT8");
    WakafRawRecord r;
    // The maker comes from NAMAPPAIW, so no official id is needed.
    Deed pledge = strataDeed(QStringLiteral("AIW-1"), std::nullopt);
    pledge.NAMAPPAIW = QStringLiteral("KUA Coblong");
    Deed deleted = pledge;
    deleted.STATUSHAPUS = QStringLiteral("1");
    // Copied from the first deed and not from the deleted one, so it stays visible, with a blank
    // number. The deleted deed and the deleted report are missing from text and screen alike.
    Deed unnumbered = pledge;
    unnumbered.NOMOR.reset();
    r.rawAkta = QList<Deed>{pledge, deleted, unnumbered};
    OfficialReport report;
    report.TIPE = QStringLiteral("Tukar Ganti");
    report.NOMOR = QStringLiteral("BA-7");
    report.TANGGAL = QStringLiteral("2021-01-05");
    OfficialReport deletedReport = report;
    deletedReport.STATUSHAPUS = QStringLiteral("1");
    r.rawBeritaAcara = QList<OfficialReport>{report, deletedReport};

    const RegisterEntry e = pageEntry(QStringLiteral("WAKAF"));
    // Ends with the heading "Wakif:", which stays in the text even when no wakif may follow. The
    // status stands before that heading, while on the screen it is the last line.
    const QString textBeforeWakif =
        strataKolom + "\nTanggal pencatatan: 05 Maret 2021, Oleh : Budi, Selaku Kepala Seksi"
        + "\nNomor Akta: AIW-1, Tanggal: 04 Januari 2021, Dibuat oleh: KUA Coblong"
          "\nNomor Akta: , Tanggal: 04 Januari 2021, Dibuat oleh: KUA Coblong"
          "\nBerita Acara Tukar Ganti Benda Wakaf: Tukar Ganti, Nomor: BA-7, Tanggal: 05 Januari 2021"
          "\nNadzir:"
          "\nNama: Ahmad, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
          "\nNama: Yayasan Wakaf, Tempat kedudukan: Jakarta, Tanggal pendirian: 01 Juli 2001 (Badan Hukum)"
          "\nStatus kepemilikan: Belum berakhir"
          "\nWakif:";
    // The owner type in brackets is placed the opposite way to the text: here the wakif has it and
    // the nadzir do not.
    const QStringList screen{
        "Tanggal Pencatatan: " + strataRecording, "",
        "Nomor Akta Ikrar Wakaf: AIW-1, Tanggal : 04 Januari 2021, Dibuat oleh: KUA Coblong",
        "Nomor Akta Ikrar Wakaf: , Tanggal : 04 Januari 2021, Dibuat oleh: KUA Coblong",
        "Berita Acara Tukar Ganti Benda Wakaf: Tukar Ganti, Nomor: BA-7, Tanggal: 05 Januari 2021", "", "Nadzir:",
        "Nama : Ahmad, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980",
        "Nama : Yayasan Wakaf, Tempat kedudukan : Jakarta, Tanggal pendirian : 01 Juli 2001", "", "Wakif:",
        "Nama : Hasan, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)", "",
        "Status kepemilikan: Belum berakhir"};

    const RecordPageContent page = StrataBookWakafRecordPage({e, &r, &d, true, {}});
    EXPECT_EQ(page.pageText,
              textBeforeWakif + "\nNama: Hasan, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980");
    EXPECT_EQ(screenOutline(page.details), screen);
    EXPECT_TRUE(page.checked);

    // On another book the wakif stay on the screen only.
    d.rawDokumenHak.TIPEDOKUMENID = QStringLiteral("BT1");
    // The same entry, record and owners are used again, so the missing wakif line can only come
    // from the changed document type.
    const RecordPageContent other = StrataBookWakafRecordPage({e, &r, &d, false, {}});
    EXPECT_EQ(other.pageText, textBeforeWakif);
    EXPECT_EQ(screenOutline(other.details), screen);
}

} // namespace
