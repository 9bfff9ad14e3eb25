/*
 * Checks the exact page text and on-screen lines that the agreement page builders make for a
 * register entry. A test builds an entry, a raw record and usually a book detail, hands them to a
 * builder with a checked flag, and compares the result with literal strings. Holders do not come
 * from the record: they come from the book's right or agreement whose id equals the entry's
 * CATATANID, so that id must be set before the call. Deletion pages also need the referenced
 * agreement's record stored in the detail's entryRecords first. The strata builders are then
 * compared with the land ones on equal data.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/AgreementPages.h"
#include "recordpages/RestrictionPages.h"

#include <gtest/gtest.h>

namespace {

// The first column holds a line break that the page text must keep, so four columns take five
// lines. Column 3 leaves nothing after its colon, while column 4 prints a dash.
const QString agreementKolom = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");
// Kept without a label because the text and the screen put different words before it, "Tanggal
// pencatatan: " and "Tanggal pembukuan : ".
const QString agreementRecording = QStringLiteral("05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");

// Gives two shapes of owner. Siti, of type 1, yields birth place, birth date and the suffix
// "(Perorangan)". Yayasan, of type 2 with no place, date or type name, yields just "Nama: Yayasan
// (-)". The time part of a stored date is dropped, so "1980-02-03T00:00:00" reads "03 Februari
// 1980".
QList<Owner> agreementOwners()
{
    Owner person;
    person.TIPEPEMILIKID = 1;
    person.NAMA = QStringLiteral("Siti");
    person.TEMPATLAHIR = QStringLiteral("Bandung");
    person.TANGGALLAHIR = QStringLiteral("1980-02-03T00:00:00");
    person.TIPEPEMILIK = QStringLiteral("Perorangan");
    Owner other;
    other.TIPEPEMILIKID = 2;
    other.NAMA = QStringLiteral("Yayasan");
    return {person, other};
}

// The date is the same for each deed, so only number, notary and deletion status tell them apart.
// Leaving out the status gives null, which counts as not deleted.
Deed agreementDeed(std::optional<QString> number, std::optional<QString> notary, std::optional<QString> statusHapus = {})
{
    Deed d;
    d.NOMOR = std::move(number);
    d.TANGGAL = QStringLiteral("2021-01-11T00:00:00");
    d.NAMANOTARIS = std::move(notary);
    d.STATUSHAPUS = std::move(statusHapus);
    return d;
}

// Fits a record type that has both rawDaftarIsian and rawAkta, so the same data can go through
// several builders. The deeds cover three deletion states: null is listed, "1" is left out and "0"
// is listed even though it is set. The third deed also lacks number and notary, which print as an
// empty number and a "-" for the maker.
template <class R>
R agreementRecord()
{
    R r;
    // A form without number and year prints "-/0": a dash for the number and zero for the year.
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt,
                                                   QStringLiteral("2021-02-01T00:00:00"))};
    r.rawAkta = QList<Deed>{agreementDeed(QStringLiteral("A-1"), QStringLiteral("Notaris Ani")),
                            agreementDeed(QStringLiteral("A-2"), QStringLiteral("x"), QStringLiteral("1")),
                            agreementDeed(std::nullopt, std::nullopt, QStringLiteral("0"))};
    return r;
}

// One expected layout serves three corporate builders, first with full data and then with nothing
// to show.
TEST(CorporateDeedPages, FormsDeedsHoldersAndStatus)
{
    const RegisterEntry e = pageEntry(QStringLiteral("Merger"));
    LandBookDetail d;
    LandRight right;
    // The page finds the right by comparing this id with the entry's. With another id there would
    // be no holders and the status would be "-", as in the bare case below.
    right.HAKATASTANAHID = e.CATATANID;
    right.RAWPEMILIK = agreementOwners();
    right.VALIDSAMPAI = QStringLiteral("2099-01-01T00:00:00"); // any value ends the holding
    // Copied after the owners and the end date are set, then stripped of both, so it differs in
    // nothing else. As it shares the id, choosing it would lose the holders and the ended status;
    // the expected text therefore shows that the first match in the list counts.
    LandRight second = right;
    second.RAWPEMILIK.reset();
    second.VALIDSAMPAI.reset();
    d.rawHakAtasTanah = QList<LandRight>{right, second};
    const MergerRawRecord r = agreementRecord<MergerRawRecord>();

    const RecordPageContent page = LandBookMergerRecordPage({e, &r, &d, true, {}});
    // The entry's name is "Merger", so the title must be upper-cased by the page.
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : MERGER");
    // A-2 is absent because its status is "1". The text puts the recording before the forms, and a
    // form line carries its own "Daftar Isian" prefix instead of standing under a heading.
    EXPECT_EQ(page.pageText, agreementKolom + "\nTanggal pencatatan: " + agreementRecording
                                 + "\nDaftar Isian DI301 : -/0 Tanggal : 01 Februari 2021"
                                   "\nNomor Akta: A-1, Tanggal: 11 Januari 2021, Dibuat oleh: Notaris Ani"
                                   "\nNomor Akta: , Tanggal: 11 Januari 2021, Dibuat oleh: -"
                                   "\nPemegang Hak:"
                                   "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
                                   "\nNama: Yayasan (-)"
                                   "\nStatus kepemilikan: Sudah berakhir");
    // The screen puts the forms first, under one heading, and the recording after them. Empty
    // strings are the blank lines between groups, so a lost or added separator fails here too.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021", "",
                           "Tanggal pembukuan : " + agreementRecording, "",
                           "Nomor Akta : A-1, Tanggal : 11 Januari 2021, Dibuat oleh: Notaris Ani",
                           "Nomor Akta : , Tanggal : 11 Januari 2021, Dibuat oleh: -", "", "Penerima Hak:",
                           "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)",
                           "Nama : Yayasan (-)", "", "Status kepemilikan: Sudah berakhir"}));

    // These are other record types filled with the same data, so their pages can be held against
    // the merger page directly. One builder is compared by its text and the other by its details.
    const PeleburanPerseroRawRecord p = agreementRecord<PeleburanPerseroRawRecord>();
    const PemisahanPerseroAtauKoperasiRawRecord s = agreementRecord<PemisahanPerseroAtauKoperasiRawRecord>();
    EXPECT_EQ(LandBookPeleburanRecordPage({e, &p, &d, true, {}}).pageText, page.pageText);
    EXPECT_EQ(LandBookPemisahanPerseroRecordPage({e, &s, &d, true, {}}).details, page.details);

    // No land right of the entry's id and no lists: the headings stand alone.
    const RegisterEntry bare = bareEntry(QStringLiteral("MERGER"));
    // None of its lists is set, so the builder has to treat a null list like an empty one.
    const MergerRawRecord empty;
    // The book still holds two rights, but under the other entry's id. A lookup that took the
    // first right without comparing ids would print Siti here.
    const RecordPageContent blank = LandBookMergerRecordPage({bare, &empty, &d, false, {}});
    // The status "-" means that no right was found. It differs from a right without an end date,
    // which reads "Belum berakhir" on the sale agreement page.
    EXPECT_EQ(blank.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal pencatatan: -, Oleh: , Selaku: "
                              "\nPemegang Hak:\nStatus kepemilikan: -");
    // Two blank lines meet after the recording because the separators before and after the deeds
    // stay even when there are no deeds between them.
    EXPECT_EQ(screenOutline(blank.details),
              (QStringList{"Daftar Isian :", "", "Tanggal pembukuan : -, Oleh: , Selaku: ", "", "", "Penerima Hak:", "",
                           "Status kepemilikan: -"}));
}

// Sale agreements take their holders from the book's agreement list rather than from its land
// rights, and call them prospective.
TEST(SaleAgreementPages, ProspectiveHoldersOfTheEntrysAgreement)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"));
    LandBookDetail d;
    LandRightAgreement agreement;
    // Agreements have an id field of their own, matched against the entry's id just as a land
    // right's is.
    agreement.PERJANJIANHAKATASTANAHID = e.CATATANID;
    agreement.RAWCALONPEMILIK = QList<Owner>{agreementOwners().first()};
    d.rawPerjanjianHakAtasTanah = QList<LandRightAgreement>{agreement};
    const auto r = agreementRecord<PembatalanPerjanjianPengikatanJualBeliRawRecord>();

    const RecordPageContent page = LandBookPembatalanPerjanjianPengikatanJualBeliRecordPage({e, &r, &d, false, {}});
    // The same deeds now carry the label "Nomor PPJB". The agreement has no end date, so its
    // status reads "Belum berakhir".
    EXPECT_EQ(page.pageText, agreementKolom + "\nTanggal pencatatan: " + agreementRecording
                                 + "\nDaftar Isian DI301 : -/0 Tanggal : 01 Februari 2021"
                                   "\nNomor PPJB: A-1, Tanggal: 11 Januari 2021, Dibuat oleh: Notaris Ani"
                                   "\nNomor PPJB: , Tanggal: 11 Januari 2021, Dibuat oleh: -"
                                   "\nCalon Pemegang Hak:"
                                   "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
                                   "\nStatus perjanjian: Belum berakhir");
    // The screen words differ from the text: "Calon Pemilik" stands for "Calon Pemegang Hak", and
    // "Status kepemilikan" for "Status perjanjian".
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021", "",
                           "Tanggal pembukuan : " + agreementRecording, "",
                           "Nomor PPJB : A-1, Tanggal : 11 Januari 2021, Dibuat oleh: Notaris Ani",
                           "Nomor PPJB : , Tanggal : 11 Januari 2021, Dibuat oleh: -", "", "Calon Pemilik:",
                           "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)", "",
                           "Status kepemilikan: Belum berakhir"}));

    // The agreement and its cancellation share one text layout, so the expected text is not
    // written out twice.
    const auto sale = agreementRecord<PerjanjianPengikatanJualBeliRawRecord>();
    EXPECT_EQ(LandBookPerjanjianPengikatanJualBeliRecordPage({e, &sale, &d, false, {}}).pageText, page.pageText);
}

// Runs in two stages: the agreement's own page first, then the page of the entry that deletes it.
TEST(GeneralAgreementPages, AgreementPeriodAndDeletedDeeds)
{
    // The id is given explicitly because the deletion's relation has to name it later.
    const RegisterEntry e = pageEntry(QStringLiteral("PERJANJIAN UMUM"), 3, QStringLiteral("c1"));
    auto r = agreementRecord<PerjanjianUmumRawRecord>();
    // No end date is set, so the period prints its start and then nothing after the separator: "01
    // Januari 2021 - ".
    Agreement a;
    a.TIPEPERJANJIAN = QStringLiteral("Sewa");
    a.VALIDSEJAK = QStringLiteral("2021-01-01T00:00:00");
    r.rawPerjanjian = a;
    const QString deedsText = "\nDaftar Isian DI301 : -/0 Tanggal : 01 Februari 2021"
                              "\nNomor Akta: A-1, Tanggal: 11 Januari 2021, Dibuat oleh: Notaris Ani"
                              "\nNomor Akta: , Tanggal: 11 Januari 2021, Dibuat oleh: -";
    // Ends with a blank line so that the lines appended to it start a new group.
    const QStringList deedsScreen{"Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021", "",
                                  "Nomor Akta : A-1, Tanggal : 11 Januari 2021, Dibuat oleh: Notaris Ani",
                                  "Nomor Akta : , Tanggal : 11 Januari 2021, Dibuat oleh: -", ""};

    // The book detail can be null here, since the agreement's kind and period come from the record
    // itself.
    const RecordPageContent page = LandBookPerjanjianUmumRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(page.pageText, agreementKolom + "\nTanggal pencatatan: " + agreementRecording + deedsText
                                 + "\nJenis Perjanjian : Sewa\nMasa Berlaku : 01 Januari 2021 - ");
    // On the screen the recording comes last, after the period, whereas the text has it before the
    // forms and deeds.
    EXPECT_EQ(screenOutline(page.details),
              (deedsScreen
                  + QStringList{"Jenis Perjanjian : Sewa", "Masa Berlaku : 01 Januari 2021 - ", "",
                                "Tanggal pembukuan : " + agreementRecording, ""}));

    // The deletion names the first deed of each referenced agreement, deleted or not.
    LandBookDetail d;
    // Must follow the page check above, which still expects A-1 among the listed deeds.
    r.rawAkta->first().STATUSHAPUS = QStringLiteral("1");
    // The deletion page reaches the agreement through this entry: its relation names c1, the
    // record kept under c1 has a deed list, and the first deed gives number and date.
    d.entryRecords.store(e, r);
    const RegisterEntry del = pageEntry(QStringLiteral("PENGHAPUSAN PERJANJIAN UMUM"), 4, QStringLiteral("c2"));
    auto deletion = agreementRecord<PenghapusanPerjanjianUmumRawRecord>();
    EntryRelation rel;
    rel.REFERENSI = QStringLiteral("c1");
    EntryRelation unknown;
    unknown.REFERENSI = QStringLiteral("c7");
    // Nothing is stored under c7, so that relation adds no name and no dash. The relation to c1
    // appears twice and is named twice. Three relations therefore give two names joined by a
    // comma.
    deletion.rawCatatanRelasi = QList<EntryRelation>{rel, unknown, rel};
    const RecordPageContent gone = LandBookPenghapusanPerjanjianUmumRecordPage({del, &deletion, &d, false, {}});
    // The two spaces after "tanggal" belong to the expected output.
    const QString named = "A-1, tanggal  11 Januari 2021, A-1, tanggal  11 Januari 2021";
    // The deed lines come from the deletion's own record. Its A-1 is still live, so the status
    // change made on the agreement's record does not remove it here.
    EXPECT_EQ(gone.pageText, agreementKolom + "\nTanggal pencatatan: " + agreementRecording + deedsText
                                 + "\nPerjanjian yang dihapus: \n" + named);
    EXPECT_EQ(screenOutline(gone.details),
              (deedsScreen
                  + QStringList{"Tanggal pembukuan : " + agreementRecording, "",
                                "Perjanjian yang dihapus adalah perjanjian berdasarkan akta nomor: " + named, ""}));

    // Without relations the label stays and its line of names is empty, so the text ends with a
    // line break.
    const PenghapusanPerjanjianUmumRawRecord none;
    EXPECT_TRUE(LandBookPenghapusanPerjanjianUmumRecordPage({del, &none, &d, false, {}})
                    .pageText.endsWith("\nPerjanjian yang dihapus: \n"));
}

// Decree pages name the signer, and the indication page is a bare frame of columns and recording.
TEST(AbandonedLandPages, DecreesAndTheIndicationFrame)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PENETAPAN TANAH TERLANTAR"));
    PenetapanTanahTerlantarRawRecord r;
    // Number and year are set but the date is not, the reverse of the form used in the tests
    // above: "5/2021" with "-" as date.
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("5"), 2021, std::nullopt)};
    Decree signedDecree;
    signedDecree.NOMOR = QStringLiteral("SK-1");
    signedDecree.NAMAPEGAWAI = QStringLiteral("Menteri");
    signedDecree.TANGGAL = QStringLiteral("2021-01-02T00:00:00");
    // With no official's name and no date, the page has to print "Tidak tercatat" for the signer
    // and "-" for the date.
    Decree unsignedDecree;
    unsignedDecree.NOMOR = QStringLiteral("SK-2");
    unsignedDecree.STATUSHAPUS = QStringLiteral("1"); // listed all the same
    r.rawSuratKeputusan = QList<Decree>{signedDecree, unsignedDecree};
    const RecordPageContent page = LandBookPenetapanTanahTerlantarRecordPage({e, &r, nullptr, false, {}});
    // Here the forms come before the recording, and the label is written with a capital P.
    EXPECT_EQ(page.pageText, agreementKolom + "\nDaftar Isian DI301 : 5/2021 Tanggal : -"
                                 "\nTanggal Pencatatan: " + agreementRecording
                                 + "\nSurat Keputusan: Nomor SK-1, Ditandatangani oleh: Menteri, Tanggal: 02 Januari 2021"
                                   "\nSurat Keputusan: Nomor SK-2, Ditandatangani oleh: Tidak tercatat, Tanggal: -");
    // The screen shows no form lines at all, though the text has one.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Tanggal Pencatatan: " + agreementRecording, "",
                           "Nomor Surat Keputusan : SK-1, Tanggal : 02 Januari 2021, Dibuat oleh: Menteri",
                           "Nomor Surat Keputusan : SK-2, Tanggal : -, Dibuat oleh: Tidak tercatat"}));

    // This page is built from the entry alone: both the record and the detail are null.
    const RegisterEntry indication = pageEntry(QStringLiteral("TANAH TERINDIKASI TERLANTAR"));
    const RecordPageContent frame = LandBookTanahTerindikasiTerlantarRecordPage({indication, nullptr, nullptr, true, {}});
    // Written out instead of using the shared constant, because columns 2 to 4 have no space after
    // the colon on this page.
    EXPECT_EQ(frame.pageText, "Kolom 1: Kolom satu\nbaris dua\nKolom 2:dua\nKolom 3:\nKolom 4:-"
                              "\nTanggal pencatatan : " + agreementRecording);
    EXPECT_EQ(screenOutline(frame.details), (QStringList{"", "Tanggal Pencatatan : " + agreementRecording, ""}));
    EXPECT_TRUE(frame.checked);
}

// The strata-title agreement pages give the land-book pages' content for the same entry,
// record and rights; only the general-agreement pages leave the deed lines off the screen.
TEST(StrataAgreementPages, SameContentAsTheLandBookPages)
{
    // The name "MERGER" serves all builder pairs below, since only text and details are compared
    // and never the title.
    const RegisterEntry e = pageEntry(QStringLiteral("MERGER"));
    LandRight right;
    right.HAKATASTANAHID = e.CATATANID;
    right.RAWPEMILIK = agreementOwners();
    LandRightAgreement agreement;
    agreement.PERJANJIANHAKATASTANAHID = e.CATATANID;
    agreement.RAWCALONPEMILIK = agreementOwners();
    // Holds a right and an agreement under the same id, so one book serves both the corporate and
    // the sale pages. The strata book gets the same two lists.
    LandBookDetail ld;
    ld.rawHakAtasTanah = QList<LandRight>{right};
    ld.rawPerjanjianHakAtasTanah = QList<LandRightAgreement>{agreement};
    StrataBookDetail sd;
    sd.rawHakAtasTanah = ld.rawHakAtasTanah;
    sd.rawPerjanjianHakAtasTanah = ld.rawPerjanjianHakAtasTanah;

    // Generic parameters are needed because the builders take different record and book types. The
    // record pointer refers to the lambda's own parameter, which outlives both calls.
    const auto same = [&](auto land, auto strata, auto record) {
        const RecordPageContent l = land({e, &record, &ld, true, {}});
        const RecordPageContent s = strata({e, &record, &sd, true, {}});
        EXPECT_EQ(s.pageText, l.pageText);
        EXPECT_EQ(s.details, l.details);
        EXPECT_TRUE(s.checked);
    };
    same(LandBookMergerRecordPage, StrataBookMergerRecordPage, agreementRecord<MergerRawRecord>());
    same(LandBookPeleburanRecordPage, StrataBookPeleburanRecordPage, agreementRecord<PeleburanPerseroRawRecord>());
    same(LandBookPemisahanPerseroRecordPage, StrataBookPemisahanPerseroRecordPage,
         agreementRecord<PemisahanPerseroAtauKoperasiRawRecord>());
    same(LandBookPerjanjianPengikatanJualBeliRecordPage, StrataBookPerjanjianPengikatanJualBeliRecordPage,
         agreementRecord<PerjanjianPengikatanJualBeliRawRecord>());
    same(LandBookPembatalanPerjanjianPengikatanJualBeliRecordPage,
         StrataBookPembatalanPerjanjianPengikatanJualBeliRecordPage,
         agreementRecord<PembatalanPerjanjianPengikatanJualBeliRawRecord>());

    auto general = agreementRecord<PerjanjianUmumRawRecord>();
    // A default agreement, as opposed to none: kind and end print empty and the missing start
    // prints "-", giving "Masa Berlaku : - - ".
    general.rawPerjanjian = Agreement();
    const RecordPageContent landGeneral = LandBookPerjanjianUmumRecordPage({e, &general, &ld, false, {}});
    const RecordPageContent strataGeneral = StrataBookPerjanjianUmumRecordPage({e, &general, &sd, false, {}});
    EXPECT_EQ(strataGeneral.pageText, landGeneral.pageText);
    // The deeds must still be in the text, which makes their absence from the outline below a
    // matter of the screen alone.
    EXPECT_TRUE(strataGeneral.pageText.contains("\nNomor Akta: A-1, Tanggal: 11 Januari 2021, Dibuat oleh: Notaris Ani"));
    EXPECT_EQ(screenOutline(strataGeneral.details),
              (QStringList{"Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021", "", "Jenis Perjanjian : ",
                           "Masa Berlaku : - - ", "", "Tanggal pembukuan : " + agreementRecording, ""}));

    // Built with the default id, which is also that of the entry above, so the relation to
    // e.CATATANID further down finds this record.
    sd.entryRecords.store(pageEntry(QStringLiteral("PERJANJIAN UMUM")), general);
    const RegisterEntry del = pageEntry(QStringLiteral("PENGHAPUSAN PERJANJIAN UMUM"), 4, QStringLiteral("c4"));
    auto deletion = agreementRecord<PenghapusanPerjanjianUmumRawRecord>();
    EntryRelation rel;
    rel.REFERENSI = e.CATATANID;
    deletion.rawCatatanRelasi = QList<EntryRelation>{rel};
    const RecordPageContent gone = StrataBookPenghapusanPerjanjianUmumRecordPage({del, &deletion, &sd, false, {}});
    EXPECT_TRUE(gone.pageText.endsWith("\nPerjanjian yang dihapus: \nA-1, tanggal  11 Januari 2021"));
    // The deletion's own deeds are off the screen, but the deed named as the deleted agreement's
    // still shows.
    EXPECT_EQ(screenOutline(gone.details),
              (QStringList{"Daftar Isian :", "DI301 : -/0 Tanggal : 01 Februari 2021", "",
                           "Tanggal pembukuan : " + agreementRecording, "",
                           "Perjanjian yang dihapus adalah perjanjian berdasarkan akta nomor: A-1, tanggal  11 Januari 2021",
                           ""}));
}

} // namespace
