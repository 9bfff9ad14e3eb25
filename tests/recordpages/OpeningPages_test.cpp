/*
 * Builds small land registry records in memory, turns them into opening pages and compares the
 * result word for word with the expected Indonesian text. Each page is checked in two forms made
 * from the same record: pageText, one string with line breaks, and details, which screenOutline
 * flattens to a list of strings. The land book tests start from one shared fixture and change
 * single fields to reach other wordings, while the strata and mortgage tests build their own
 * records. Since the forms differ in spacing, order and placeholders, a change of wording usually
 * has to be weighed for both.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/OpeningPages.h"

#include <gtest/gtest.h>

namespace {

// Leaving out the third argument keeps NIBEL unset, and the number is then shown in its short
// form: 10010203100007 becomes HM.7. With NIBEL set, as for 32010102000151, the page shows the
// long number with a dot before the last digit, 3201010200015.1.
RightsDocument rightsDocument(const QString& number, const QString& area, std::optional<QString> nibel = std::nullopt)
{
    RightsDocument d;
    d.NOMOR = number;
    d.NAMAWILAYAH = area;
    d.NIBEL = std::move(nibel);
    return d;
}

// The type number decides how an owner is worded in the expected pages: 1 gives a person with
// place and date of birth, 3 gives a body with seat and founding date, and 2 gives just the name.
// The type name is what appears in brackets, and the status decides whether the owner is listed
// and under which heading.
Owner openingOwner(qint64 type, const QString& name, const QString& typeName, const QString& status)
{
    Owner o;
    o.TIPEPEMILIKID = type;
    o.NAMA = name;
    o.TIPEPEMILIK = typeName;
    o.STATUS = status;
    return o;
}

// A Hak Guna Bangunan book granted by decree, with two parent rights of each kind of number.
LandBookDetail grantedBook()
{
    LandBookDetail d;
    RegisterEntry opening;
    // The id c0 is repeated on the book and on the land right below, and m1 is shared by the
    // measurement document and the survey. Keep each group equal when editing, because these ids
    // are what relates the records to one another.
    opening.CATATANID = QStringLiteral("c0");
    opening.URUTAN = 0;
    opening.TIPE = QStringLiteral("Pemberian Hak");
    opening.TANGGALPENERBITAN = QStringLiteral("2015-01-05T00:00:00");
    opening.NAMAPEGAWAIPENERBITAN = QStringLiteral("Budi");
    // The raw lists are optionals, so a test can tell an absent list (reset) from an empty one.
    // This entry has to be present, since openingOf takes the first element without checking.
    d.rawCatatan = QList<RegisterEntry>{opening};
    RightsDocument doc = rightsDocument(QStringLiteral("10010203100001"), QStringLiteral("Sukamaju"));
    doc.TIPEDOKUMENID = QStringLiteral("BT3");
    doc.BERAKHIRHAK = QStringLiteral("2040-05-01T00:00:00");
    d.rawDokumenHak = doc;
    LandBook book;
    book.BUKUTANAHHATID = QStringLiteral("c0");
    book.SERI = QStringLiteral("AB 000123");
    book.TANGGALPEMBUKUAN = QStringLiteral("2015-01-02T00:00:00");
    book.NAMAPEGAWAIPEMBUKUAN = QStringLiteral("Ani");
    book.NAMAPEJABATPEMBUKUAN = QStringLiteral("Kepala Kantor");
    d.rawBukuTanah = QList<LandBook>{book};
    // The two short numbers are given as 8 and then 7, with another right between them. The
    // expected "HM.7 - HM.8 Sukamaju, 3201010200015.1 Cibodas" therefore proves sorting and
    // joining, and shows the right with a NIBEL placed last with its own area.
    d.rawHakInduk = QList<RightsDocument>{rightsDocument(QStringLiteral("10010203100008"), QStringLiteral("Sukamaju")),
                                          rightsDocument(QStringLiteral("32010102000151"), QStringLiteral("Cibodas"),
                                                         QStringLiteral("32010102000151")),
                                          rightsDocument(QStringLiteral("10010203100007"), QStringLiteral("Sukamaju"))};
    RegistryForm di202;
    di202.KODEDI = QStringLiteral("DI202");
    di202.NOMOR = QStringLiteral("15");
    di202.TAHUN = 2015;
    di202.TANGGAL = QStringLiteral("2015-01-02");
    // Number, year and date stay unset to exercise the placeholders. The text writes "tanpa
    // nomor/tanpa tahun" and "tanpa tanggal", whereas the screen writes "-/0" and leaves the date
    // blank.
    RegistryForm di307;
    di307.KODEDI = QStringLiteral("DI307");
    // A full copy of the first form that differs in STATUSHAPUS alone. DI202 is expected once per
    // page, so a builder that stopped skipping deleted rows would print it twice and fail.
    RegistryForm deleted = di202;
    deleted.STATUSHAPUS = QStringLiteral("1");
    d.rawDIDokumen = QList<RegistryForm>{di202, di307, deleted};
    TitleBasis basis;
    basis.TIPE = QStringLiteral("Girik");
    basis.NOMOR = QStringLiteral("12");
    basis.TANGGAL = QStringLiteral("2010-06-01T00:00:00");
    basis.PEMBUATDOKUMEN = QStringLiteral("Kepala Desa");
    d.rawAlasHak = QList<TitleBasis>{basis};
    // VALIDSAMPAI is left unset, which gives "Aktif" and "Masih aktif". The strata test sets it on
    // its unit and gets "Tidak Aktif".
    Parcel parcel;
    parcel.NOMOR = QStringLiteral("10010203000001");
    // A whole number still gets one decimal on the page, 250.0, while the 36.75 of the strata unit
    // is printed unchanged.
    parcel.LUASTERTULIS = 250;
    parcel.VALIDSEJAK = QStringLiteral("2015-01-02T00:00:00");
    // Zero prints "Tidak" for the question whether the parcel lies on another right; the next test
    // sets 2 and expects "Ya".
    parcel.DIATASHAK = 0;
    parcel.STATUSGEOMETRI = 1;
    // PETA and LEMBAR fill the first and third slots of the four-part sheet line. The other two
    // slots are unset and get their own placeholders, hence "Sukamaju-tanpa nomor peta-12-tanpa
    // nomor kotak".
    parcel.PETA = QStringLiteral("Sukamaju");
    parcel.LEMBAR = QStringLiteral("12");
    // This name appears on the first "Validator tekstual" line, the one for the parcel. The second
    // such line belongs to the measurement document, which has a validation date but no validator,
    // so the two lines show opposite gaps.
    parcel.VALIDATOR = QStringLiteral("Dewi");
    d.rawPersil = QList<Parcel>{parcel};
    MeasurementDocument md;
    md.DOKUMENPENGUKURANID = QStringLiteral("m1");
    md.TIPEDOKUMENID = QStringLiteral("SU");
    md.NOMORLENGKAP = QStringLiteral("00012/2014");
    md.TANGGALVALIDASI = QStringLiteral("2016-03-01T00:00:00");
    d.rawDokumenPengukuran = QList<MeasurementDocument>{md};
    SurveyDocument survey;
    survey.DOKUMENPENGUKURANID = QStringLiteral("m1");
    survey.NAMAPEGAWAIPEMBUKUAN = QStringLiteral("Eko");
    survey.TANGGALPEMBUKUAN = QStringLiteral("2014-12-01T00:00:00");
    survey.KEADAANTANAH = QStringLiteral("Tanah kosong");
    d.rawSuratUkur = QList<SurveyDocument>{survey};
    // The period of 30 feeds the "Jangka waktu berakhirnya hak" line, and NAMAPEGAWAI appears as
    // the signer on the screen but not in the text of the ordinary land book page.
    Decree grant;
    grant.TIPE = QStringLiteral("SK Pemberian Hak");
    grant.NOMOR = QStringLiteral("5/2014");
    grant.TANGGAL = QStringLiteral("2014-11-03T00:00:00");
    grant.TIPEHAKID = 3;
    grant.PERIODE = 30;
    grant.NAMAPEGAWAI = QStringLiteral("Kakan");
    // The deleted decree comes after the valid one and is otherwise identical, so a second "SK
    // Pemberian Hak" line would reveal that it was not skipped.
    Decree gone = grant;
    gone.STATUSHAPUS = QStringLiteral("1");
    d.rawSuratKeputusan = QList<Decree>{grant, gone};
    // With no VALIDSAMPAI on the right, the ownership status reads "Belum berakhir".
    LandRight right;
    right.HAKATASTANAHID = QStringLiteral("c0");
    Owner siti = openingOwner(1, QStringLiteral("Siti"), QStringLiteral("Perorangan"), QStringLiteral("PEMILIK"));
    siti.TEMPATLAHIR = QStringLiteral("Bandung");
    siti.TANGGALLAHIR = QStringLiteral("1980-02-03T00:00:00");
    Owner body = openingOwner(3, QStringLiteral("PT Maju"), QStringLiteral("Badan Hukum"), QStringLiteral("PEMILIK"));
    body.KOTA = QStringLiteral("Jakarta");
    // The owner with status WAKIF stands between the two holders on purpose of numbering: PT Maju
    // must come out as (2), not (3), so owners are filtered before they are counted. The same
    // owner gets a section of its own on the wakaf page.
    right.RAWPEMILIK = QList<Owner>{siti, openingOwner(1, QStringLiteral("Wakif"), QStringLiteral("Perorangan"),
                                                       QStringLiteral("WAKIF")),
                                    body};
    d.rawHakAtasTanah = QList<LandRight>{right};
    return d;
}

// Calls the page builder with the first register entry, an address of the record and an unchecked
// box. The record has to stay alive during the call, and its entry list must be set and not empty.
RecordPageContent openingOf(const LandBookDetail& d)
{
    return LandBookOpeningRecordPage({d.rawCatatan->first(), nullptr, &d, false, {}});
}

TEST(LandBookOpeningPage, PageTextAndScreenOfAGrantedBook)
{
    const LandBookDetail d = grantedBook();
    const RecordPageContent page = openingOf(d);
    EXPECT_TRUE(page.title.isEmpty());
    EXPECT_FALSE(page.kolom);
    EXPECT_EQ(page.checkboxLabel, "Isian buku tanah ini sudah sesuai");
    // The comparison is exact, so the blanks at line ends count. The one after "(Perorangan)" and
    // the one before "(2)" make two blanks in a row. Dates come in two styles: "Jumat, 02 Januari
    // 2015" for the book and "02 Januari 2015" without the weekday in the list of forms.
    EXPECT_EQ(page.pageText,
              "Nomor Buku Tanah: 10010203100001, Desa/Kelurahan: Sukamaju, Seri: AB 000123"
              "\nTanggal Pembukuan: Jumat, 02 Januari 2015, Oleh: Ani, Selaku: Kepala Kantor"
              "\nTanggal Penerbitan: Senin, 05 Januari 2015, Oleh: Budi, Selaku: -"
              "\nTanggal berakhir hak: Selasa, 01 Mei 2040"
              "\nPenunjuk: -"
              "\n\nAsal Hak: Pemberian Hak HM.7 - HM.8 Sukamaju, 3201010200015.1 Cibodas"
              "\nDAFTAR ISIAN: DI202 : 15/2015 tanggal : 02 Januari 2015 DI307 : tanpa nomor/tanpa tahun tanggal : tanpa tanggal "
              "\nAlas Hak: Girik Nomor:12 Tanggal : Selasa, 01 Juni 2010 Dibuat oleh: Kepala Desa"
              "\nNomor Induk Bidang : 10010203000001 Luas : 250.0, status: Aktif"
              "\nNomor SU: 00012/2014, Penandatangan SU: Eko, Selaku: , tanggal penandatangan SU:  Senin, 01 Desember 2014, status: Aktif"
              "\nLuas persil di SU: 250.0"
              "\nNomor induk bidang: 10010203000001"
              "\nDiatas hak atas tanah? Tidak"
              "\nToponim (jika ada): Tidak ada"
              "\nStatus batas bidang: Valid"
              "\nTercatat sejak: Jumat, 02 Januari 2015"
              "\nStatus persil: Masih aktif"
              "\nLembar: Sukamaju-tanpa nomor peta-12-tanpa nomor kotak"
              "\nValidator batas bidang: validator batas bidang tidak terisi"
              "\nValidator tekstual: Dewi"
              "\nTanggal validasi: "
              "\nValidator tekstual: validator data tekstual tidak terisi"
              "\nTanggal validasi: Selasa, 01 Maret 2016"
              "\nKeadaan tanah: Tanah kosong"
              "\nPenunjukan dan penetapan batas: -"
              "\nHal lain: -"
              "\nTanggal penomoran: "
              "\nTanggal pembukuan: Senin, 01 Desember 2014"
              "\nSK Pemberian Hak: 5/2014, tanggal: 03 November 2014"
              "\nJangka waktu berakhirnya hak: 30"
              "\nNAMA PEMILIK:"
              " (1) Siti, tempat lahir: Bandung, tgl lahir: 03 Februari 1980 dalam perwalian -, tempat lahir wali: -, "
              "tanggal lahir wali: - (Perorangan) "
              " (2) Nama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: - (Badan Hukum) "
              "\nStatus kepemilikan: Belum berakhir");
    // The order and the empty strings are part of the comparison, so moving a blank row breaks the
    // test. The extra parentheses around the list are needed because the macro would otherwise
    // split its arguments at the commas inside the braces. Compared with the text, the period
    // stands near the top, holders carry no numbers, areas get "m2", and the decree line names the
    // signer.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{
                  "Nomor Buku Tanah: 10010203100001, Desa/Kelurahan: Sukamaju, Seri: AB 000123",
                  "Tanggal Pembukuan: Jumat, 02 Januari 2015, Oleh: Ani, Selaku: Kepala Kantor",
                  "Tanggal Penerbitan: Senin, 05 Januari 2015, Oleh: Budi, Selaku: -",
                  "Jangka waktu berakhirnya hak: 30",
                  "Tanggal berakhir hak: Selasa, 01 Mei 2040",
                  "Penunjuk: -",
                  "Alas Hak: Girik Nomor: 12 Tanggal : Selasa, 01 Juni 2010 Dibuat oleh: Kepala Desa",
                  "Hak induk: HM.7 - HM.8 Sukamaju, 3201010200015.1 Cibodas",
                  "",
                  "DI202 : 15/2015 Tanggal : Jumat, 02 Januari 2015",
                  "DI307 : -/0 Tanggal : ",
                  "",
                  "",
                  "Nomor Induk Bidang : 10010203000001 Luas : 250.0 m2, status: Aktif",
                  "Nomor SU: 00012/2014, Penandatangan SU: Eko, Selaku: , tanggal penandatangan SU:  Senin, 01 Desember 2014, status: Aktif",
                  "Luas persil di SU: 250.0 m2",
                  "Nomor induk bidang: 10010203000001",
                  "Diatas hak atas tanah? Tidak",
                  "Toponim (jika ada): tidak ada",
                  "Status batas bidang: Valid",
                  "Tercatat sejak: Jumat, 02 Januari 2015",
                  "Status persil: Masih aktif",
                  "Lembar: Sukamaju-tanpa nomor peta-12-tanpa nomor kotak",
                  "Validator batas bidang: validator batas bidang tidak terisi",
                  "Validator tekstual: Dewi",
                  "Tanggal validasi: ",
                  "",
                  "Validator tekstual: validator data tekstual tidak terisi",
                  "Tanggal validasi: Selasa, 01 Maret 2016",
                  "Keadaan tanah: Tanah kosong",
                  "Penunjukan dan penetapan batas: -",
                  "Hal lain: -",
                  "Tanggal penomoran: ",
                  "Tanggal pembukuan: Senin, 01 Desember 2014",
                  "",
                  "",
                  "Pemegang Hak:",
                  "Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 dalam perwalian -, tempat lahir wali: -, "
                  "tanggal lahir wali: - (Perorangan)",
                  "Nama : PT Maju, Tempat kedudukan : Jakarta, Tanggal pendirian : - (Badan Hukum)",
                  "",
                  "SK Pemberian Hak: 5/2014, tanggal: 03 November 2014 , ditandatangani oleh: Kakan , diterbitkan oleh: - "
                  "Jangka waktu berakhirnya hak: 30 ",
                  "",
                  "Status kepemilikan: Belum berakhir",
                  "",
              }));
}

// Takes the granted book and alters it step by step, checking fragments instead of whole pages.
// The changes accumulate, so the later expectations also rest on the earlier edits.
TEST(LandBookOpeningPage, KindOfRightTypeOfEntryAndMissingParts)
{
    LandBookDetail d = grantedBook();
    d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT4");
    // Together with kind BT4, the end date in year 9999 is expected as "Selama dipergunakan"
    // instead of a calendar date.
    d.rawDokumenHak->BERAKHIRHAK = QStringLiteral("9999-12-31T00:00:00");
    d.rawCatatan->first().TIPE = QStringLiteral("pemecahan");
    // Without an issue date the line shrinks to "Tanggal Penerbitan: -". The officer's name is
    // still in the record but is no longer printed.
    d.rawCatatan->first().TANGGALPENERBITAN.reset();
    // An empty list, not an absent one: the origin line must then end right after the entry type,
    // with no trailing blank.
    d.rawHakInduk = QList<RightsDocument>{};
    d.rawPersil->first().DIATASHAK = 2;
    d.rawHakAtasTanah->first().RAWPEMILIK.reset();
    const RecordPageContent page = openingOf(d);
    // A fragment that runs across several line breaks also proves that nothing has been put
    // between those lines.
    EXPECT_TRUE(page.pageText.contains("\nTanggal Penerbitan: -\nTanggal berakhir hak: Selama dipergunakan\nPenunjuk: -"));
    EXPECT_TRUE(page.pageText.contains("\n\nAsal Hak: pemecahan\nDAFTAR ISIAN: "));
    EXPECT_TRUE(page.pageText.contains("\nDiatas hak atas tanah? Ya"));
    // Matching the end of the text proves that neither holders nor an ownership status follow the
    // heading. The blank after "sertipikat:" is where the parent numbers would stand.
    EXPECT_TRUE(page.pageText.endsWith("\nBerasal dari sertipikat: \nNAMA PEMILIK:")) << "no owners, no status";
    // The decree is still in the record. The entry type "pemecahan" leads to the line about the
    // source certificate instead of the grant.
    EXPECT_FALSE(page.pageText.contains("SK Pemberian Hak"));
    // Searching a string list compares whole entries, so "Hak induk: " matches just a row with
    // nothing after the blank. For the same reason the negative checks rule out those exact rows,
    // not rows that merely contain the words.
    const QStringList screen = screenOutline(page.details);
    EXPECT_TRUE(screen.contains("Hak induk: "));
    EXPECT_TRUE(screen.contains("Asal hak: "));
    EXPECT_FALSE(screen.contains("Pemegang Hak:"));
    EXPECT_FALSE(screen.contains("Status kepemilikan: Belum berakhir"));

    // Kind BT1 drops the end date line altogether, although the record still holds the 9999 date
    // set above.
    d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT1");
    d.rawCatatan->first().TIPE = QStringLiteral("HAK DIATAS HAK");
    d.rawHakInduk = QList<RightsDocument>{rightsDocument(QStringLiteral("10010203100007"), QStringLiteral("Sukamaju"))};
    // For an entry of type HAK DIATAS HAK the kind of the parent right matters. With a BT1 parent,
    // neither the grant nor the source certificate is printed.
    d.rawHakInduk->first().TIPEDOKUMENID = QStringLiteral("BT1");
    const RecordPageContent onRight = openingOf(d);
    EXPECT_FALSE(onRight.pageText.contains("Tanggal berakhir hak"));
    EXPECT_FALSE(onRight.pageText.contains("SK Pemberian Hak"));
    EXPECT_FALSE(onRight.pageText.contains("Berasal dari sertipikat"));
    // Changing nothing but the parent's kind to BT5 brings back the grant and its period, which
    // shows that this field makes the difference here.
    d.rawHakInduk->first().TIPEDOKUMENID = QStringLiteral("BT5");
    EXPECT_TRUE(openingOf(d).pageText.contains("\nSK Pemberian Hak: 5/2014, tanggal: 03 November 2014\nJangka waktu"));
}


// Covers the wakaf layout, where holders are listed under "Nadzir:" and the giver under "Wakif:".
// The end date set in the fixture is expected in neither form of this page.
TEST(LandBookWakafOpeningPage, NadzirWakifAndTheGrant)
{
    LandBookDetail d = grantedBook();
    d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT8");
    // The lower-case spelling is printed as it stands after "Asal Hak:", and the grant lines still
    // appear, so the case of the entry type does not suppress them.
    d.rawCatatan->first().TIPE = QStringLiteral("pemberian hak");
    // The longer decree type is expected under the same "SK Pemberian Hak" label as the short one
    // used by the fixture.
    d.rawSuratKeputusan->first().TIPE = QStringLiteral("Surat Keputusan Pemberian Hak");
    d.rawPersil->first().KODEDESA = QStringLiteral("3201");
    d.rawDokumenPengukuran->first().VALIDSEJAK = QStringLiteral("2014-12-01T00:00:00");
    d.rawSuratUkur->first().PENUNJUKANBATAS = QStringLiteral("Patok");
    (*d.rawHakAtasTanah)[0].RAWPEMILIK->first().STATUS = QStringLiteral("NADZIR");
    // Built directly instead of through openingOf, because this is another page type and the
    // checkbox state is passed as true, which the next line reads back.
    const RecordPageContent page = LandBookWakafOpeningRecordPage({d.rawCatatan->first(), nullptr, &d, true, {}});
    EXPECT_TRUE(page.checked);
    // The grant appears twice: near the top with its signer, and again before the holders without
    // one. PT Maju keeps the status PEMILIK yet is listed under "Nadzir:" beside the owner marked
    // NADZIR. The last line shows how missing birth data is written here: nothing for the place, a
    // dash for the date.
    EXPECT_EQ(page.pageText,
              "Nomor Buku Tanah: 10010203100001, Desa/Kelurahan: Sukamaju, Seri: AB 000123"
              "\nTanggal Pembukuan: Jumat, 02 Januari 2015, Oleh: Ani, Selaku: Kepala Kantor"
              "\nTanggal Penerbitan: Senin, 05 Januari 2015, Oleh: Budi, Selaku: -"
              "\nPenunjuk: -"
              "\nSK Pemberian Hak: 5/2014, tanggal: 03 November 2014, oleh: Kakan"
              "\n\nAsal Hak: pemberian hak HM.7 - HM.8 Sukamaju, 3201010200015.1 Cibodas"
              "\nDAFTAR ISIAN: DI202 : 15/2015 tanggal : 02 Januari 2015 DI307 : tanpa nomor/tanpa tahun tanggal : tanpa tanggal "
              "\nAlas Hak: Girik Nomor:12 Tanggal : Selasa, 01 Juni 2010 Dibuat oleh: Kepala Desa"
              "\nNomor Induk Bidang : 10010203000001 Luas : 250.0, status: Aktif"
              "\nNomor SU: 00012/2014, Penandatangan SU: Eko, Selaku: , tanggal penandatangan SU:  Senin, 01 Desember 2014, status: Aktif"
              "\nLuas persil di SU: 250.0"
              "\nNomor induk bidang: 3201.10010203000001"
              "\nDiatas hak atas tanah? Tidak"
              "\nToponim (jika ada): tidak ada"
              "\nStatus batas bidang: Valid"
              "\nTercatat sejak: Jumat, 02 Januari 2015"
              "\nStatus persil: Masih aktif"
              "\nLembar: Sukamaju-tanpa nomor peta-12-tanpa nomor kotak"
              "\nValidator batas bidang: validator batas bidang tidak terisi"
              "\nValidator tekstual: Dewi"
              "\nTanggal validasi: "
              "\nNomor GS/SU: SU.00012/2014"
              "\nTercatat sejak: Senin, 01 Desember 2014"
              "\nStatus GS/SU: Masih aktif"
              "\nTercatat sejak: Senin, 01 Desember 2014"
              "\nValidator tekstual: validator data tekstual tidak terisi"
              "\nTanggal validasi: Selasa, 01 Maret 2016"
              "\nKeadaan tanah: Tanah kosong"
              "\nPenunjukan batas: Patok"
              "\nHal lain: Tidak tercatat"
              "\nTanggal penomoran: "
              "\nTanggal pembukuan: Senin, 01 Desember 2014"
              "\nSK Pemberian Hak: 5/2014, tanggal: 03 November 2014"
              "\nNadzir:"
              "\nNama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)"
              "\nNama: PT Maju, Tempat kedudukan: Jakarta, Tanggal pendirian: - (Badan Hukum)"
              "\nStatus kepemilikan: Belum berakhir"
              "\nWakif:"
              "\nNama: Wakif, Tempat lahir: , Tanggal lahir: -");
    // The screen rows cannot be derived from the text above. The 3201 prefix sits on the line with
    // the area here but on the later parcel number line in the text, the bracketed owner type
    // moves from the holders to the giver, and the ownership status comes after the Wakif section
    // instead of before it.
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{
                  "Nomor Buku Tanah: 10010203100001, Desa/Kelurahan: Sukamaju, Seri: AB 000123",
                  "Tanggal Pembukuan: Jumat, 02 Januari 2015, Oleh: Ani, Selaku: Kepala Kantor",
                  "Tanggal Penerbitan: Senin, 05 Januari 2015, Oleh: Budi, Selaku: -",
                  "SK Pemberian Hak: 5/2014, tanggal: 03 November 2014, oleh: Kakan",
                  "Penunjuk: -",
                  "Alas Hak: Girik Nomor:12 Tanggal : Selasa, 01 Juni 2010 Dibuat oleh: Kepala Desa",
                  "DI202 : 15/2015 Tanggal : Jumat, 02 Januari 2015",
                  "DI307 : -/0 Tanggal : ",
                  "Nomor Induk Bidang : 3201.10010203000001 Luas : 250.0, status: Aktif",
                  "Nomor SU: 00012/2014, Penandatangan SU: Eko, Selaku: , tanggal penandatangan SU:  Senin, 01 Desember 2014, status: Aktif",
                  "Luas persil di SU: 250.0 m2",
                  "Nomor induk bidang: 10010203000001",
                  "Diatas hak atas tanah? Tidak",
                  "Toponim (jika ada): tidak ada",
                  "Status batas bidang: Valid",
                  "Tercatat sejak: Jumat, 02 Januari 2015",
                  "Status persil: Masih aktif",
                  "Lembar: Sukamaju-tanpa nomor peta-12-tanpa nomor kotak",
                  "Validator batas bidang: validator batas bidang tidak terisi",
                  "Validator tekstual: Dewi",
                  "Tanggal validasi: ",
                  "",
                  "Nomor GS/SU: SU.00012/2014",
                  "Tercatat sejak: Senin, 01 Desember 2014",
                  "Status GS/SU: Masih aktif",
                  "Tercatat sejak: Senin, 01 Desember 2014",
                  "Validator tekstual: validator data tekstual tidak terisi",
                  "Tanggal validasi: Selasa, 01 Maret 2016",
                  "Keadaan tanah: Tanah kosong",
                  "Penunjukan batas: Tidak tercatat",
                  "Hal lain: Tidak tercatat",
                  "Tanggal penomoran: ",
                  "Tanggal pembukuan: Senin, 01 Desember 2014",
                  "",
                  "SK Pemberian Hak: 5/2014, tanggal: 03 November 2014",
                  "",
                  "Nadzir:",
                  "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980",
                  "Nama : PT Maju, Tempat kedudukan : Jakarta, Tanggal pendirian : -",
                  "",
                  "Wakif:",
                  "Nama : Wakif, Tempat lahir : , Tanggal lahir : - (Perorangan)",
                  "",
                  "Status kepemilikan: Belum berakhir",
                  "",
              }));

    // With the decree list absent, both grant lines must vanish. The two fragments below span
    // exactly the places where they stood, so a leftover empty line would fail.
    d.rawSuratKeputusan.reset();
    const RecordPageContent noDecrees = LandBookWakafOpeningRecordPage({d.rawCatatan->first(), nullptr, &d, false, {}});
    EXPECT_TRUE(noDecrees.pageText.contains("\nPenunjuk: -\n\nAsal Hak: "));
    EXPECT_TRUE(noDecrees.pageText.contains("Tanggal pembukuan: Senin, 01 Desember 2014\nNadzir:"));
}

// Covers a strata title book, with a unit and floor plan in place of the parcel and survey. Again
// c0 ties entry, book and right together, and m1 ties the plan to its measurement document.
TEST(StrataBookOpeningPage, UnitsFloorPlanAndHolders)
{
    StrataBookDetail d;
    RegisterEntry opening;
    opening.CATATANID = QStringLiteral("c0");
    opening.URUTAN = 0;
    opening.TIPE = QStringLiteral("Pemisahan");
    d.rawCatatan = QList<RegisterEntry>{opening};
    d.rawDokumenHak = rightsDocument(QStringLiteral("10010203700001"), QStringLiteral("Sukamaju"));
    StrataBook book;
    book.BUKUTANAHHMSRSID = QStringLiteral("c0");
    book.SERI = QStringLiteral("H 1");
    book.TANGGALPEMBUKUAN = QStringLiteral("2016-03-01T00:00:00");
    book.NAMAPEGAWAIPEMBUKUAN = QStringLiteral("Ani");
    book.PENUNJUK = QStringLiteral("Blok A");
    // This value is text and is printed unchanged, with its decimal comma, after "NPP:".
    book.NILAIBANDING = QStringLiteral("1,25");
    book.NOMORIJIN = QStringLiteral("IMB-9");
    d.rawBukuTanahHMSRS = QList<StrataBook>{book};
    // The digit after the first eight selects the label and the last five give the number:
    // 10010203 3 00012 becomes HGB.12, just as a 1 in that place gives HM.
    d.rawHakInduk = QList<RightsDocument>{rightsDocument(QStringLiteral("10010203300012"), QStringLiteral("Sukamaju"))};
    RegistryForm di202;
    di202.KODEDI = QStringLiteral("DI202");
    di202.NOMOR = QStringLiteral("3");
    di202.TAHUN = 2016;
    d.rawDIDokumen = QList<RegistryForm>{di202};
    SeparationDeed deed;
    deed.NOMOR = QStringLiteral("AP-1");
    deed.TANGGAL = QStringLiteral("2015-01-05T00:00:00");
    deed.PEMBUATDOKUMEN = QStringLiteral("Notaris X");
    d.rawAktaPemisahan = QList<SeparationDeed>{deed};
    StrataUnit unit;
    unit.NOMOR = QStringLiteral("10010203700001");
    unit.LUASTERTULIS = 36.75;
    unit.VALIDSEJAK = QStringLiteral("2016-03-01T00:00:00");
    unit.VALIDSAMPAI = QStringLiteral("2020-01-01T00:00:00");
    d.rawUnitRumahSusun = QList<StrataUnit>{unit};
    FloorPlan plan;
    plan.DOKUMENPENGUKURANID = QStringLiteral("m1");
    plan.NAMAGEDUNG = QStringLiteral("Menara");
    plan.BLOK = QStringLiteral("A");
    plan.LANTAI = QStringLiteral("3");
    // Appears as "Hal lain: Tidak ada" on the screen, while the text of this page has no such
    // line.
    plan.HALLAIN = QStringLiteral("Tidak ada");
    plan.PEGAWAIPEMBUKUAN = QStringLiteral("Eko");
    plan.TANGGALPENERBITAN = QStringLiteral("2016-03-01T00:00:00");
    d.rawGambarDenah = QList<FloorPlan>{plan};
    MeasurementDocument md;
    md.DOKUMENPENGUKURANID = QStringLiteral("m1");
    md.TIPEDOKUMENID = QStringLiteral("GD");
    md.NOMORLENGKAP = QStringLiteral("00001/2016");
    md.VALIDATOR = QStringLiteral("Dewi");
    d.rawDokumenPengukuran = QList<MeasurementDocument>{md};
    LandRight right;
    right.HAKATASTANAHID = QStringLiteral("c0");
    // Having an end date on the right turns the ownership status into "Sudah berakhir".
    right.VALIDSAMPAI = QStringLiteral("2030-01-01T00:00:00");
    Owner nameless = openingOwner(1, QString(), QStringLiteral("Perorangan"), QStringLiteral("PEMILIK"));
    // The helper takes a plain string and so cannot express a missing name; it has to be cleared
    // afterwards. The text then says "nama tidak tercatat", but the screen row simply starts with
    // the comma.
    nameless.NAMA.reset();
    right.RAWPEMILIK = QList<Owner>{nameless, openingOwner(2, QStringLiteral("Koperasi"), QStringLiteral("Koperasi"),
                                                           QStringLiteral("PEMILIK"))};
    d.rawHakAtasTanah = QList<LandRight>{right};

    // This builder gets the whole record and no entry, so it has to pick the opening entry itself.
    // It returns an optional, and the assertion after it ends the test before an empty result
    // could be dereferenced.
    const std::optional<RecordPageContent> page = makeStrataBookOpeningRecordPage(d, {});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageText,
              "Nomor Buku Tanah: 10010203700001, Desa/Kelurahan: Sukamaju, Seri: H 1"
              "\nTanggal Pembukuan: Selasa, 01 Maret 2016, Oleh: Ani, Selaku: -"
              "\nAsal Hak: Pemisahan HGB.12 Sukamaju"
              "\nPenunjuk: Blok A"
              "\nNPP: 1,25"
              "\nIzin Layak Huni: IMB-9, tanggal : "
              "\nDAFTAR ISIAN: DI202 : 3/2016 tanggal : tanpa tanggal "
              "\nAkta Pemisahan Nomor:AP-1 Tanggal : Senin, 05 Januari 2015 Dibuat oleh: Notaris X"
              "\nNomor Induk Bidang : 10010203700001 Luas : 36.75, status: Tidak Aktif"
              "\nLuas unit rumah susun : 36.75"
              "\nNomor unit rumah susun: 10010203700001"
              "\nToponim (jika ada): tidak ada"
              "\nTercatat sejak: Selasa, 01 Maret 2016"
              "\nStatus UnitRumahSusun: Tidak  (Selasa, 01 Maret 2016)"
              "\nLembar: Tanpa nama peta-tanpa nomor peta-tanpa nomor lembar-tanpa nomor kotak"
              "\nNama Gedung: Menara\nBlok: A\nLantai: 3\nNomor Pintu: -"
              "\nNomor GD: 00001/2016, Penandatangan GD Eko, tanggal penandatangan GD:  Selasa, 01 Maret 2016, status: Aktif"
              "\nValidator tekstual: Dewi\nTanggal validasi: "
              "\nNAMA PEMILIK: (1) nama tidak tercatat, tempat lahir: tidak tercatat, tgl lahir: tidak tercatat (Perorangan)"
              " (2) Nama: Koperasi (Koperasi)"
              "\nStatus kepemilikan: Sudah berakhir");
    EXPECT_EQ(screenOutline(page->details),
              (QStringList{
                  "Nomor Buku Tanah: 10010203700001, Desa/Kelurahan: Sukamaju, Seri: H 1",
                  "Tanggal Pembukuan: Selasa, 01 Maret 2016, Oleh: Ani, Selaku: -",
                  "Akta Pemisahan Nomor: AP-1 Tanggal : Senin, 05 Januari 2015 Dibuat oleh: Notaris X",
                  "Penunjuk: Blok A",
                  "NPP: 1,25",
                  "Izin Layak Huni: IMB-9, tanggal : ",
                  "Hak induk: HGB.12 Sukamaju",
                  "",
                  "DI202 : 3/2016 Tanggal : ",
                  "",
                  "Nomor Unit Rumah Susun : 10010203700001 Luas : 36.75, status: Tidak Aktif",
                  "Luas unit rumah susun : 36.75",
                  "Nomor unit rumah susun: 10010203700001",
                  "Toponim (jika ada): tidak ada",
                  "Tercatat sejak: Selasa, 01 Maret 2016",
                  "Status unit rumah susun: Tidak  (Selasa, 01 Maret 2016)",
                  "Lembar: Tanpa nama peta-tanpa nomor peta-tanpa nomor lembar-tanpa nomor kotak",
                  "Penunjukan batas: Tidak tercatat",
                  "Hal lain: Tidak ada",
                  "Nama Gedung: Menara",
                  "Blok: A",
                  "Lantai: 3",
                  "Nomor Pintu: -",
                  "Nomor GD: 00001/2016, Penandatangan GD Eko, tanggal penandatangan GD:  Selasa, 01 Maret 2016, status: Aktif",
                  "Validator tekstual: Dewi",
                  "Tanggal validasi: ",
                  "",
                  "Asal hak: HGB.12 Sukamaju",
                  "",
                  "Pemegang Hak:",
                  ", Tempat lahir : tidak tercatat, Tanggal lahir : tidak tercatat (Perorangan)",
                  "Nama : Koperasi (Koperasi)",
                  "",
                  "Status kepemilikan: Sudah berakhir",
                  "",
              }));
}

// Covers a mortgage book, whose page lists the burdened rights, the creditor, the deed, the value
// and the rank. The short document number 00012 is printed as it stands.
TEST(MortgageBookOpeningPage, BurdenedRightsHoldersDeedValueAndRank)
{
    MortgageBookDetail d;
    RegisterEntry opening;
    opening.CATATANID = QStringLiteral("c0");
    opening.URUTAN = 0;
    opening.TIPE = QStringLiteral("Hak Tanggungan");
    d.rawCatatan = QList<RegisterEntry>{opening};
    d.rawDokumenHak = rightsDocument(QStringLiteral("00012"), QStringLiteral("Sukamaju"));
    MortgageBook book;
    book.BUKUTANAHHTID = QStringLiteral("c0");
    book.SERI = QStringLiteral("HT 7");
    book.TANGGALPEMBUKUAN = QStringLiteral("2021-01-05T00:00:00");
    book.NAMAPEGAWAIPEMBUKUAN = QStringLiteral("Ani");
    book.NAMAPEJABATPEMBUKUAN = QStringLiteral("Kepala Seksi");
    d.rawBukuTanahHT = QList<MortgageBook>{book};
    RegistryForm di208;
    di208.KODEDI = QStringLiteral("DI208");
    di208.NOMOR = QStringLiteral("1");
    di208.TAHUN = 2021;
    di208.TANGGAL = QStringLiteral("2021-01-04");
    d.rawDIDokumen = QList<RegistryForm>{di208};
    // Given in descending order to show a difference between the forms: the text sorts and
    // shortens them to "HM.1 - HM.2 Sukamaju", while the screen keeps the full numbers in the
    // order given here.
    d.rawDokumenHakDiagunkan = QList<RightsDocument>{rightsDocument(QStringLiteral("10010203100002"), QStringLiteral("Sukamaju")),
                                                     rightsDocument(QStringLiteral("10010203100001"), QStringLiteral("Sukamaju"))};
    MortgageRight right;
    right.HAKTANGGUNGANID = QStringLiteral("c0");
    right.NILAI = 1500000000.5;
    right.TIPEMATAUANGID = QStringLiteral("IDR");
    right.PERINGKAT = 1;
    Owner bank = openingOwner(3, QStringLiteral("Bank Arunika"), QStringLiteral("Badan Hukum"), QStringLiteral("PEMILIK"));
    bank.KOTA = QStringLiteral("Arunika");
    // For a body the birth date field supplies the founding date, printed as "Tanggal pendirian:
    // 01 Januari 1990".
    bank.TANGGALLAHIR = QStringLiteral("1990-01-01T00:00:00");
    // The owner with status KUASA comes first but is not listed, so the bank must be numbered (1).
    right.RAWPEMILIK = QList<Owner>{openingOwner(1, QStringLiteral("Kuasa"), QStringLiteral("Perorangan"), QStringLiteral("KUASA")), bank};
    d.rawHakTanggungan = QList<MortgageRight>{right};
    Deed deed;
    deed.NOMOR = QStringLiteral("12/2021");
    deed.TANGGAL = QStringLiteral("2021-01-03T00:00:00");
    d.rawAkta = QList<Deed>{deed};
    DeedOfficial official;
    official.NAMA = QStringLiteral("PPAT Y");
    d.rawPPAT = QList<DeedOfficial>{official};

    const std::optional<RecordPageContent> page = makeMortgageBookOpeningRecordPage(d, {});
    ASSERT_TRUE(page);
    // Both forms word the deed identically, so one constant serves both expectations.
    const QString deedLine = "Berdasarkan Akta Hak Tanggungan nomor: 12/2021, tahun: 2021, tanggal: 03 Januari 2021 Dibuat oleh: PPAT Y";
    // The literals before the first plus sign are merged into one before the constant is appended.
    // In this form the value precedes the rank; on the screen the rank comes first.
    EXPECT_EQ(page->pageText,
              "Nomor Buku Tanah: 00012, Desa/Kelurahan: Sukamaju, Seri: HT 7"
              "\nTanggal Pembukuan: Selasa, 05 Januari 2021, Oleh: Ani, Selaku: Kepala Seksi"
              "\nAsal Hak: Hak Tanggungan"
              "\nDAFTAR ISIAN: DI208 : 1/2021 tanggal : 04 Januari 2021 "
              "\nBidang yang ditanggungkan: HM.1 - HM.2 Sukamaju"
              "\nNAMA PEMILIK:"
              "\n (1) Nama: Bank Arunika, Tempat kedudukan: Arunika, Tanggal pendirian: 01 Januari 1990 (Badan Hukum)"
              "\n" + deedLine +
              "\nBenda lain: Tidak tercatat"
              "\nNilai tanggungan: 1.500.000.000,5 IDR"
              "\nPeringkat: 1"
              "\nStatus kepemilikan: Belum berakhir");
    EXPECT_EQ(screenOutline(page->details),
              (QStringList{"Nomor Buku Tanah: 00012, Desa/Kelurahan: Sukamaju, Seri: HT 7",
                           "Tanggal Pembukuan: Selasa, 05 Januari 2021, Oleh: Ani, Selaku: Kepala Seksi",
                           "DI208 : 1/2021 Tanggal : Senin, 04 Januari 2021", "", "Bidang yang ditanggungkan:",
                           "10010203100002 Sukamaju", "10010203100001 Sukamaju", "", "Pemegang Hak:",
                           "Nama : Bank Arunika, Tempat kedudukan : Arunika, Tanggal pendirian : 01 Januari 1990 (Badan Hukum)", "",
                           deedLine, "", "Benda lain: Tidak tercatat", "", "Peringkat: 1", "",
                           "Nilai tanggungan: 1.500.000.000,5 IDR", "", "Status kepemilikan: Belum berakhir", ""}));

    // With no burdened rights and no owner list, both headings must remain, each with nothing
    // after it, and the deed line must follow at once.
    d.rawDokumenHakDiagunkan = QList<RightsDocument>{};
    d.rawHakTanggungan->first().RAWPEMILIK.reset();
    const std::optional<RecordPageContent> bare = makeMortgageBookOpeningRecordPage(d, {});
    EXPECT_TRUE(bare->pageText.contains("\nBidang yang ditanggungkan: \nNAMA PEMILIK:\nBerdasarkan Akta"));
}

} // namespace
