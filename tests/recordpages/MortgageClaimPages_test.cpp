/*
 * Checks the pages for changes to a mortgage claim: assignment, subrogation, creditor merger,
 * change of holder's name and inheritance, in land, strata and mortgage books. For land and strata
 * pages the holder is found inside the record, in two steps: a relation that refers to the entry
 * gives a right's id, and that id picks the right. Mortgage-book pages instead take the right in
 * the book detail whose id is the entry's own. The helpers put decoys around the correct relation
 * and right, and build the expected strings from shared pieces, so changing one helper affects
 * several tests.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/MortgageClaimPages.h"

#include <gtest/gtest.h>

namespace {

const QString claimKolom = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");
// The second form is marked deleted in the record and is listed all the same. It has no number,
// year or date, hence "-/0" and "-".
const QString claimFormsText = QStringLiteral("\nDaftar Isian DI301 : 12/2021 Tanggal : 01 Februari 2021"
                                              "\nDaftar Isian DI208 : -/0 Tanggal : -");
// Text and screen differ by a single space before the first colon, so they cannot share one
// constant.
const QString claimRecordingText = QStringLiteral("\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
const QString claimRecordingScreen = QStringLiteral("Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
const QStringList claimFormsScreen{"Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -"};
// The stored value 1500000000 is printed with dots between groups of three digits and followed by
// its currency id.
const QString claimRankAndValue = QStringLiteral("\nPeringkat: 1\nNilai tanggungan: 1.500.000.000 IDR");
// The second document has no number and still takes a line, with "-".
const QStringList claimCertificates{"SERTIPIKAT HAK TANGGUNGAN:", "Nomor : HT-1", "Nomor : -"};

// Place and seat go to separate fields, TEMPATLAHIR and KOTA, because the page reads one or the
// other depending on the owner's type.
Owner claimOwner(qint64 type, const QString& typeName, const QString& name, std::optional<QString> place,
                 std::optional<QString> seat, std::optional<QString> date)
{
    Owner o;
    o.TIPEPEMILIKID = type;
    // An empty name leaves the field null instead of storing an empty string; the pages that print
    // a type then show "(-)".
    if (!typeName.isEmpty())
        o.TIPEPEMILIK = typeName;
    o.NAMA = name;
    o.TEMPATLAHIR = std::move(place);
    o.KOTA = std::move(seat);
    o.TANGGALLAHIR = std::move(date);
    return o;
}

// Rank, value and currency are the same for each right, so only the id and the holders reveal
// which one was chosen.
MortgageRight claimRight(const QString& id, QList<Owner> holders)
{
    MortgageRight r;
    r.HAKTANGGUNGANID = id;
    r.PERINGKAT = 1;
    r.NILAI = 1500000000;
    r.TIPEMATAUANGID = QStringLiteral("IDR");
    r.RAWPEMILIK = std::move(holders);
    return r;
}

// CATATANID takes the mortgage right's id and REFERENSI the entry's id. Swapping the arguments
// gives a relation that points the wrong way, which the record below uses as a decoy.
EntryRelation claimRelation(const QString& right, const QString& entry)
{
    EntryRelation r;
    r.CATATANID = right;
    r.REFERENSI = entry;
    return r;
}

// The type is last and optional because only the inheritance page prints it; the other pages use
// the fixed words "Nomor Akta".
Deed claimDeed(std::optional<QString> number, std::optional<QString> date, std::optional<QString> notary,
               std::optional<QString> statusHapus, std::optional<QString> type = std::nullopt)
{
    Deed d;
    d.NOMOR = std::move(number);
    d.TANGGAL = std::move(date);
    d.NAMANOTARIS = std::move(notary);
    d.STATUSHAPUS = std::move(statusHapus);
    d.TIPE = std::move(type);
    return d;
}

// One holder for each of the types 1, 3 and 2: a person with a birth place, a body with a seat,
// and one with a name only. The two dates are stored in different forms, and the longer one ends
// in Z, to show where a page formats them and where it prints them as stored.
const QList<Owner> claimHolders{
    claimOwner(1, "Perorangan", "Ani", QStringLiteral("Bogor"), std::nullopt, QStringLiteral("1975-03-02")),
    claimOwner(3, "Badan Hukum", "Bank Satu", std::nullopt, QStringLiteral("Jakarta"), QStringLiteral("1990-01-05T00:00:00Z")),
    claimOwner(2, "", "Koperasi", std::nullopt, std::nullopt, std::nullopt)};

// A record whose second relation refers to the entry c3 and whose first right with that
// relation's id holds three holders; a later right with the same id and a deleted deed.
template <class Record>
Record claimRecord()
{
    Record r;
    r.rawDaftarIsian = QList<RegistryFormRef>{
        form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, QStringLiteral("2021-02-01T00:00:00")),
        form(QStringLiteral("DI208"), std::nullopt, std::nullopt, std::nullopt)};
    r.rawDaftarIsian->last().STATUSHAPUS = QStringLiteral("1");
    // The first relation is for another entry. The second refers to c3 and gives ht1, so it is the
    // one used. The third also refers to c3 but comes later. The fourth has the two ids reversed
    // and would mislead a lookup that compared the entry with CATATANID.
    r.rawCatatanRelasi = QList<EntryRelation>{claimRelation("ht9", "zz"), claimRelation("ht1", "c3"),
                                              claimRelation("ht2", "c3"), claimRelation("c3", "ht2")};
    r.rawCatatanRelasi->first().STATUSHAPUS = QStringLiteral("1");
    // With ht1 as the wanted id, the lookup passes ht2, takes the second item with its three
    // holders and ignores the last one. Taking ht2 would print no holders, and taking the last ht1
    // would print just Ani.
    r.rawHakTanggungan = QList<MortgageRight>{claimRight("ht2", {}), claimRight("ht1", claimHolders),
                                              claimRight("ht1", {claimHolders.first()})};
    // The first deed is complete, the second is deleted with "1", and the third has status "0" and
    // no other data. Pages differ in whether the screen shows the deleted one, so the tests below
    // check it page by page.
    r.rawAkta = QList<Deed>{
        claimDeed(QStringLiteral("5/2021"), QStringLiteral("2021-01-10T00:00:00"), QStringLiteral("Sari"), std::nullopt,
                  QStringLiteral("Akta Hibah Wasiat")),
        claimDeed(QStringLiteral("6/2021"), std::nullopt, QStringLiteral("Tono"), QStringLiteral("1")),
        claimDeed(std::nullopt, std::nullopt, std::nullopt, QStringLiteral("0"))};
    MortgageDocument numbered;
    numbered.NOMOR = QStringLiteral("HT-1");
    r.rawDokumenHT = QList<MortgageDocument>{numbered, MortgageDocument{}};
    return r;
}

// In the text only the person is introduced with "Nama"; the other two get "Nama Kreditur". The
// suffix flag exists because some pages leave out the owner type in brackets. Rank and value
// always follow, as part of the same block.
QString claimHolderText(bool suffix)
{
    const auto s = [suffix](const char* type) { return suffix ? QString::fromUtf8(type) : QString(); };
    return QStringLiteral("\nPemegang Hak Tanggungan: ") + "\nNama: Ani, Tempat lahir : Bogor, Tanggal lahir : 02 Maret 1975"
        + s(" (Perorangan)") + "\nNama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian : 05 Januari 1990"
        + s(" (Badan Hukum)") + "\nNama Kreditur: Koperasi" + s(" (-)") + claimRankAndValue;
}

// On the screen the person is called "Nama Kreditur" too. With storedDates the dates are expected
// exactly as they are in the record, so Bank Satu shows "1990-01-05T00:00:00Z" instead of "05
// Januari 1990".
QStringList claimHolderScreen(bool suffix, bool storedDates = false)
{
    const auto s = [suffix](const char* type) { return suffix ? QString::fromUtf8(type) : QString(); };
    return {"Nama Kreditur: Ani, Tempat lahir : Bogor, Tanggal lahir : "
                + QString(storedDates ? "1975-03-02" : "02 Maret 1975") + s(" (Perorangan)"),
            "Nama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian : "
                + QString(storedDates ? "1990-01-05T00:00:00Z" : "05 Januari 1990") + s(" (Badan Hukum)"),
            "Nama Kreditur: Koperasi" + s(" (-)")};
}

// The deleted deed 6/2021 is left out, and the deed with status "0" stays with dashes.
const QString claimLiveDeedsText = QStringLiteral("\nNomor Akta: 5/2021, Tanggal: 10 Januari 2021, Dibuat oleh: Sari"
                                                  "\nNomor Akta: -, Tanggal: -, Dibuat oleh: -");

TEST(CessiePage, LandAndStrataShareTheTextAndDifferInDatesOnScreen)
{
    RegisterEntry e = pageEntry(QStringLiteral("cessie online"));
    // Set opposite to the flag passed below, so the two sources can be told apart: the land page
    // returns the passed false, the strata page the entry's true.
    e.checked = true;
    const auto record = claimRecord<CessieRawRecord>();
    const RecordPageContent land = LandBookCessieRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(land.title, "CATATAN PENDAFTARAN : CESSIE ONLINE");
    EXPECT_FALSE(land.checked); // the flag the factory passed
    EXPECT_EQ(land.pageText, claimKolom + claimFormsText + claimRecordingText + claimLiveDeedsText + claimHolderText(true));
    // Unlike the text, this screen lists the deleted deed 6/2021 as well.
    const QStringList deedLines{"Nomor Akta : 5/2021, Tanggal : 10 Januari 2021, Dibuat oleh: Sari",
                                "Nomor Akta : 6/2021, Tanggal : -, Dibuat oleh: Tono",
                                "Nomor Akta : -, Tanggal : -, Dibuat oleh: -"};
    EXPECT_EQ(screenOutline(land.details), (QStringList{""} + claimFormsScreen + QStringList{claimRecordingScreen} + deedLines
                                               + QStringList{"---"} + claimHolderScreen(true) + QStringList{"---"}
                                               + claimCertificates));

    const RecordPageContent strata = StrataBookCessieRecordPage({e, &record, nullptr, false, {}});
    EXPECT_TRUE(strata.checked); // the entry's own flag
    EXPECT_EQ(strata.pageText, land.pageText);
    // The only difference from the land screen is the holders' dates, which are printed as stored.
    // Deed and form dates are still formatted.
    EXPECT_EQ(screenOutline(strata.details), (QStringList{""} + claimFormsScreen + QStringList{claimRecordingScreen}
                                                 + deedLines + QStringList{"---"} + claimHolderScreen(true, true)
                                                 + QStringList{"---"} + claimCertificates));

    // Subrogation has the assignment page's text but a looser screen, with blank lines around the
    // recording and after each "---".
    const RecordPageContent subrogation = LandBookSubrogasiRecordPage({e, &record, nullptr, true, {}});
    EXPECT_EQ(subrogation.pageText, land.pageText);
    EXPECT_EQ(screenOutline(subrogation.details),
              (QStringList{""} + claimFormsScreen + QStringList{"", claimRecordingScreen, ""} + deedLines
                  + QStringList{"---", ""} + claimHolderScreen(true) + QStringList{"---", ""} + claimCertificates));
    EXPECT_EQ(screenOutline(StrataBookSubrogasiRecordPage({e, &record, nullptr, false, {}}).details),
              screenOutline(subrogation.details));
}

// The creditor merger adds decrees to the claim record, and shows decrees and deeds in opposite
// orders in text and on screen.
TEST(MergerHakTanggunganPage, DecreesAndDeedsInTheirOrders)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PELEBURAN KREDITOR ONLINE"));
    auto record = claimRecord<CessieRawRecord>();
    Decree signedDecree;
    signedDecree.NOMOR = QStringLiteral("SK-1");
    signedDecree.TANGGAL = QStringLiteral("2021-02-02T00:00:00");
    signedDecree.NAMAPEGAWAI = QStringLiteral("Dewi");
    Decree unsignedDecree;
    // Copied from the complete decree, so only the status keeps it out. It sits between the other
    // two, where a page that ignored the status would show a second SK-1.
    Decree deletedDecree = signedDecree;
    deletedDecree.STATUSHAPUS = QStringLiteral("1");
    record.rawSuratKeputusan = QList<Decree>{signedDecree, deletedDecree, unsignedDecree};
    const RecordPageContent land = LandBookMergerHakTanggunganRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(land.title, "CATATAN PENDAFTARAN : PELEBURAN KREDITOR ONLINE");
    // In the text the deeds come before the decrees. A decree with no data still gets a line, with
    // "Tidak tercatat" as signer, and the holders carry no type in brackets.
    EXPECT_EQ(land.pageText, claimKolom + claimFormsText + claimRecordingText + claimLiveDeedsText
                                 + "\nNomor SK: SK-1, Ditandatangani oleh: Dewi, Tanggal: 02 Februari 2021"
                                   "\nNomor SK: -, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                                 + claimHolderText(false));
    // On the screen the decrees come first, and the deleted deed is left out, unlike on the
    // assignment page. A missing notary leaves "Dibuat oleh: " empty here, while the text prints
    // "-".
    const QStringList middle{"Nomor Surat Keputusan : SK-1, Tanggal : 02 Februari 2021, Dibuat oleh: Dewi",
                             "Nomor Surat Keputusan : -, Tanggal : -, Dibuat oleh: Tidak tercatat",
                             "",
                             "Nomor Akta : 5/2021, Tanggal : 10 Januari 2021, Dibuat oleh: Sari",
                             "Nomor Akta : -, Tanggal : -, Dibuat oleh: "};
    const QStringList tail = QStringList{"---", ""} + claimHolderScreen(false) + QStringList{"---", ""} + claimCertificates;
    EXPECT_EQ(screenOutline(land.details),
              (QStringList{""} + claimFormsScreen + QStringList{"", claimRecordingScreen, ""} + middle + tail));
    const RecordPageContent strata = StrataBookMergerHakTanggunganRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(strata.pageText, land.pageText);
    // The strata screen has one more blank line after the recording and is otherwise the same as
    // the land screen.
    EXPECT_EQ(screenOutline(strata.details),
              (QStringList{""} + claimFormsScreen + QStringList{"", claimRecordingScreen, "", ""} + middle + tail));
}

// Both books list the same deeds in the text but differ in the holders' type suffix.
TEST(GantiNamaPemegangHakTanggunganPage, LandShowsTheOwnerTypeAndTheNotary)
{
    const RegisterEntry e = pageEntry(QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN"));
    const auto record = claimRecord<CessieRawRecord>();
    const RecordPageContent land = LandBookGantiNamaPemegangHakTanggunganRecordPage({e, &record, nullptr, true, {}});
    EXPECT_EQ(land.pageText, claimKolom + claimFormsText + claimRecordingText + claimLiveDeedsText + claimHolderText(true));
    // The screen names the deed's notary with "Nama Notaris" where other pages say "Dibuat oleh",
    // and it includes the deleted deed.
    EXPECT_EQ(screenOutline(land.details),
              (QStringList{""} + claimFormsScreen + QStringList{"", claimRecordingScreen, ""}
                  + QStringList{"Nomor Akta : 5/2021, Tanggal : 10 Januari 2021, Nama Notaris: Sari",
                                "Nomor Akta : 6/2021, Tanggal : -, Nama Notaris: Tono",
                                "Nomor Akta : -, Tanggal : -, Nama Notaris: -", "---", ""}
                  + claimHolderScreen(true) + QStringList{"---", ""} + claimCertificates));
    const RecordPageContent strata = StrataBookGantiNamaPemegangHakTanggunganRecordPage({e, &record, nullptr, true, {}});
    EXPECT_EQ(strata.pageText, claimKolom + claimFormsText + claimRecordingText + claimLiveDeedsText + claimHolderText(false));
    // The passed flag is true, so this false must come from the entry, as on the strata assignment
    // page.
    EXPECT_FALSE(strata.checked);
}

// Each document line is built from the document's own TIPE, so a deed reads "Nomor Akta Hibah
// Wasiat: 5/2021" and one without a type reads "Nomor -: ".
TEST(PewarisanHakTanggunganPage, DocumentsNameTheirOwnKind)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PEWARISAN HAK TANGGUNGAN ONLINE"));
    auto record = claimRecord<PewarisanHakTanggunganRawRecord>();
    CourtRuling ruling;
    ruling.TIPE = QStringLiteral("Penetapan");
    ruling.NOMOR = QStringLiteral("9/Pdt/2020");
    ruling.TANGGAL = QStringLiteral("2020-12-01T00:00:00");
    // The empty ruling checks that a document with no data keeps its line, with a dash for kind,
    // number, signer and date.
    record.rawAmarPengadilan = QList<CourtRuling>{ruling, CourtRuling{}};
    Letter letter;
    letter.TIPE = QStringLiteral("Surat Keterangan Waris");
    letter.NOMOR = QStringLiteral("SKW-3");
    letter.PEMBUATDOKUMEN = QStringLiteral("Lurah");
    record.rawSurat = QList<Letter>{letter, Letter{}};
    const RecordPageContent land = LandBookPewarisanHakTanggunganRecordPage({e, &record, nullptr, true, {}});
    // The order is rulings, deeds, letters. The fallbacks for a missing maker differ by kind: "-"
    // for a ruling, nothing for a deed and "Tidak tercatat" for a letter.
    EXPECT_EQ(land.pageText,
              claimKolom + claimFormsText + claimRecordingText
                  + "\nNomor Penetapan: 9/Pdt/2020, Ditandatangani oleh: -, Tanggal: 01 Desember 2020"
                    "\nNomor -: -, Ditandatangani oleh: -, Tanggal: -"
                    "\nNomor Akta Hibah Wasiat: 5/2021, Tanggal: 10 Januari 2021, Dibuat oleh: Sari"
                    "\nNomor -: -, Tanggal: -, Dibuat oleh: "
                    "\nNomor Surat Keterangan Waris: SKW-3, Ditandatangani oleh: Lurah, Tanggal: -"
                    "\nNomor -: -, Ditandatangani oleh: Tidak tercatat, Tanggal: -"
                  + claimHolderText(true));
    // Here letters come before deeds, and a letter without a maker shows "-" where the text has
    // "Tidak tercatat". The deleted deed appears too; it has no type, hence "Nomor -: 6/2021".
    EXPECT_EQ(screenOutline(land.details),
              (QStringList{""} + claimFormsScreen
                  + QStringList{"", claimRecordingScreen, "",
                                "Nomor Penetapan: 9/Pdt/2020, Tanggal : 01 Desember 2020, Dibuat oleh: -",
                                "Nomor -: -, Tanggal : -, Dibuat oleh: -", "",
                                "Nomor Surat Keterangan Waris: SKW-3, Tanggal : -, Dibuat oleh: Lurah",
                                "Nomor -: -, Tanggal : -, Dibuat oleh: -", "",
                                "Nomor Akta Hibah Wasiat: 5/2021, Tanggal : 10 Januari 2021, Dibuat oleh: Sari",
                                "Nomor -: 6/2021, Tanggal : -, Dibuat oleh: Tono", "Nomor -: -, Tanggal : -, Dibuat oleh: ", ""}
                  + claimHolderScreen(true) + QStringList{"---", ""} + claimCertificates));
    const RecordPageContent strata = StrataBookPewarisanHakTanggunganRecordPage({e, &record, nullptr, true, {}});
    EXPECT_EQ(strata.pageText, land.pageText);
    EXPECT_EQ(strata.details, land.details);
    EXPECT_TRUE(strata.checked);
}

// Without a relation to the entry there is no right: no holders, "-" for rank and value.
TEST(MortgageClaimPages, NoRightKeepsTheHeadingsAndDashes)
{
    const RegisterEntry e = bareEntry(QStringLiteral("CESSIE"));
    const auto related = claimRecord<CessieRawRecord>(); // its relations refer to c3, not c9
    const CessieRawRecord bare;
    // A missing value and a missing currency each become a dash, which gives "- -".
    const QString tail = QStringLiteral("\nPemegang Hak Tanggungan: \nPeringkat: -\nNilai tanggungan: - -");
    const QString bareHead = QStringLiteral("Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -"
                                            "\nTanggal Pencatatan: -, Oleh: , Selaku: ");
    using LandFn = RecordPageContent (*)(const RecordPageInput<CessieRawRecord, LandBookDetail>&);
    using StrataFn = RecordPageContent (*)(const RecordPageInput<CessieRawRecord, StrataBookDetail>&);
    // Only builders that take a CessieRawRecord fit these two pointer types. The inheritance page
    // uses another record type and is checked on its own after the loop.
    const std::pair<LandFn, StrataFn> pages[] = {
        {LandBookCessieRecordPage, StrataBookCessieRecordPage},
        {LandBookSubrogasiRecordPage, StrataBookSubrogasiRecordPage},
        {LandBookMergerHakTanggunganRecordPage, StrataBookMergerHakTanggunganRecordPage},
        {LandBookGantiNamaPemegangHakTanggunganRecordPage, StrataBookGantiNamaPemegangHakTanggunganRecordPage}};
    for (const auto& [land, strata] : pages) {
        // The land builder gets a record with no lists, so the lookup already fails at the
        // relations.
        const RecordPageContent page = land({e, &bare, nullptr, false, {}});
        EXPECT_EQ(page.pageText, bareHead + tail);
        // The certificate heading must be the last line, with no certificates under it.
        EXPECT_TRUE(screenOutline(page.details).endsWith("SERTIPIKAT HAK TANGGUNGAN:"));
        EXPECT_FALSE(screenOutline(page.details).join(u'|').contains("Nama Kreditur"));
        // The strata builder gets a filled record whose relations fit another entry. Its forms and
        // deeds are printed, so only the end of the text can be compared. Falling back to the
        // first right would print a rank here.
        EXPECT_TRUE(strata({e, &related, nullptr, false, {}}).pageText.endsWith(tail));
    }
    // Even a null record gives the columns, the recording and the dashes.
    const RecordPageContent inheritance = LandBookPewarisanHakTanggunganRecordPage({e, nullptr, nullptr, false, {}});
    EXPECT_EQ(inheritance.pageText, bareHead + tail);
}

// The record's relations are left in place although the text must not follow them: they would lead
// to ht1, which has no holders in this book.
TEST(MortgageBookClaimPages, TheHoldingIsTheBooksRightWithTheEntrysId)
{
    const RegisterEntry e = pageEntry(QStringLiteral("MERGER HAK TANGGUNGAN ONLINE"));
    const auto record = claimRecord<CessieRawRecord>();
    MortgageBookDetail book;
    // The right named ht1 is the decoy for the relation lookup. Of the two with the entry's id,
    // the first has the holders and no end date, and so the status "Belum berakhir".
    book.rawHakTanggungan = QList<MortgageRight>{claimRight("ht1", {}), claimRight("c3", claimHolders),
                                                 claimRight("c3", {})};
    // Gives the later duplicate an end date, so choosing it would change the status as well as
    // lose the holders. It also serves the ended case at the bottom.
    book.rawHakTanggungan->last().VALIDSAMPAI = QStringLiteral("2022-01-01");
    // On these pages the recording comes before the forms, with a small p in its label.
    const QString recordingLower = QStringLiteral("\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
    // The maker is "-" even for the first deed, whose record names Sari as the notary: these texts
    // do not show the notary.
    const QString deedsNoMaker = QStringLiteral("\nNomor Akta: 5/2021, Tanggal: 10 Januari 2021, Dibuat oleh: -"
                                                "\nNomor Akta: -, Tanggal: -, Dibuat oleh: -");
    // Here all three holders are introduced with "Nama", without type and without rank or value.
    const QString setOneHolders =
        QStringLiteral("\nNama: Ani, Tempat lahir: Bogor, Tanggal lahir: 02 Maret 1975"
                       "\nNama: Bank Satu, Tempat kedudukan: Jakarta, Tanggal pendirian: 05 Januari 1990"
                       "\nNama: Koperasi");

    const RecordPageContent transfer = MortgageBookCessieSubrogasiMergerRecordPage({e, &record, &book, true, {}});
    EXPECT_TRUE(transfer.checked);
    EXPECT_EQ(transfer.pageText, claimKolom + recordingLower + claimFormsText + deedsNoMaker + "\nPemegang Hak:"
                                     + setOneHolders + "\nStatus kepemilikan: Belum berakhir");
    // This screen leaves out the deleted deed and has no blank lines between its groups.
    EXPECT_EQ(screenOutline(transfer.details),
              (QStringList{"", "Daftar Isian :", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -",
                           "Tanggal pembukuan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi",
                           "Nomor Akta : 5/2021, Tanggal : 10 Januari 2021, Dibuat oleh: -",
                           "Nomor Akta : -, Tanggal : -, Dibuat oleh: -", "Penerima Hak:",
                           "Nama : Ani, Tempat lahir : Bogor, Tanggal lahir : 02 Maret 1975",
                           "Nama : Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian : 05 Januari 1990",
                           "Nama : Koperasi", "Status kepemilikan: Belum berakhir"}));

    const RecordPageContent rename = MortgageBookGantiNamaPemegangHakTanggunganRecordPage({e, &record, &book, false, {}});
    // The form lines lose their "Daftar Isian" prefix and the space before the last colon, so they
    // are written out. The holders' heading is "Penerima Hak" instead of "Pemegang Hak".
    EXPECT_EQ(rename.pageText, claimKolom + recordingLower
                                   + "\nDI301 : 12/2021 Tanggal: 01 Februari 2021\nDI208 : -/0 Tanggal: -" + deedsNoMaker
                                   + "\nPenerima Hak:" + setOneHolders + "\nStatus kepemilikan: Belum berakhir");
    // The screen has the layout of the land and strata pages, with certificates from the record,
    // but no maker on the deed lines, and the deleted deed is listed. The record's ht1 and the
    // book's c3 have the same holders, so these lines do not tell which of the two was read.
    EXPECT_EQ(screenOutline(rename.details),
              (QStringList{""} + claimFormsScreen
                  + QStringList{"", claimRecordingScreen, "", "Nomor Akta : 5/2021, Tanggal : 10 Januari 2021",
                                "Nomor Akta : 6/2021, Tanggal : -", "Nomor Akta : -, Tanggal : -", "---", ""}
                  + claimHolderScreen(false) + QStringList{"---", ""} + claimCertificates));

    // The inheritance page of this book takes a different record type, with letters instead of
    // deeds; the forms are reused so that their expected lines stay the same.
    LelangRawRecord letters;
    letters.rawDaftarIsian = record.rawDaftarIsian;
    Letter letter;
    letter.NOMOR = QStringLiteral("SKW-3");
    // The text must not appear in the output: unlike the land page, this one prints plain "Nomor"
    // and "Nomor Surat".
    letter.TIPE = QStringLiteral("not shown");
    letter.TANGGAL = QStringLiteral("2021-01-04T00:00:00");
    letters.rawSurat = QList<Letter>{letter};
    const RecordPageContent inheritance = MortgageBookPewarisanHakTanggunganRecordPage({e, &letters, &book, false, {}});
    // The space before a colon varies from holder to holder, so the shared holder strings do not
    // fit and the lines are spelled out.
    EXPECT_EQ(inheritance.pageText,
              claimKolom + recordingLower
                  + "\nDI301 : 12/2021 Tanggal : 01 Februari 2021\nDI208 : -/0 Tanggal : -"
                    "\nNomor: SKW-3, Ditandatangani oleh: -, Tanggal: 04 Januari 2021"
                    "\nPenerima Hak: "
                    "\nNama: Ani, Tempat lahir : Bogor, Tanggal lahir : 02 Maret 1975"
                    "\nNama: Bank Satu, Tempat kedudukan: Jakarta, Tanggal pendirian: 05 Januari 1990"
                    "\nNama : Koperasi"
                    "\nStatus kepemilikan: Belum berakhir");
    // The spacing is different again on the screen, with none before the colon of the birth and
    // founding dates. The heading follows a "---" and a blank line.
    EXPECT_EQ(screenOutline(inheritance.details),
              (QStringList{""} + claimFormsScreen
                  + QStringList{"", "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                                "Nomor Surat: SKW-3, Ditandatangani oleh: -, Tanggal : 04 Januari 2021", "---", "",
                                "Penerima Hak:", "Nama : Ani, Tempat lahir : Bogor, Tanggal lahir: 02 Maret 1975",
                                "Nama : Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian: 05 Januari 1990",
                                "Nama : Koperasi", "", "Status kepemilikan: Belum berakhir"}));

    // An ended holding, and none at all.
    book.rawHakTanggungan->remove(1);
    // With the second item removed, the first right under c3 is the one that ended in 2022. It has
    // no holders, so the status follows the heading directly.
    EXPECT_TRUE(MortgageBookCessieSubrogasiMergerRecordPage({e, &record, &book, true, {}})
                    .pageText.endsWith("\nPemegang Hak:\nStatus kepemilikan: Sudah berakhir"));
    // A null list means that no right can be found, which gives "-" as the status instead of
    // either wording.
    book.rawHakTanggungan.reset();
    // Two endings are accepted because the inheritance page has a space after its heading's colon
    // and the other two do not. The inheritance builder also gets a null record here. The text is
    // streamed on failure to show which page broke.
    for (const RecordPageContent& page : {MortgageBookCessieSubrogasiMergerRecordPage({e, &record, &book, true, {}}),
                                          MortgageBookGantiNamaPemegangHakTanggunganRecordPage({e, &record, &book, true, {}}),
                                          MortgageBookPewarisanHakTanggunganRecordPage({e, nullptr, &book, true, {}})})
        EXPECT_TRUE(page.pageText.endsWith(":\nStatus kepemilikan: -") || page.pageText.endsWith(": \nStatus kepemilikan: -"))
            << page.pageText.toStdString();
}

} // namespace
