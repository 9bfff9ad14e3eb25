#include "recordpages/RecordPageFixture.h"

#include "recordpages/OpeningPages.h"

#include <gtest/gtest.h>

namespace {

RightsDocument rightsDocument(const QString& number, const QString& area, std::optional<QString> nibel = std::nullopt)
{
    RightsDocument d;
    d.NOMOR = number;
    d.NAMAWILAYAH = area;
    d.NIBEL = std::move(nibel);
    return d;
}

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
    opening.CATATANID = QStringLiteral("c0");
    opening.URUTAN = 0;
    opening.TIPE = QStringLiteral("Pemberian Hak");
    opening.TANGGALPENERBITAN = QStringLiteral("2015-01-05T00:00:00");
    opening.NAMAPEGAWAIPENERBITAN = QStringLiteral("Budi");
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
    d.rawHakInduk = QList<RightsDocument>{rightsDocument(QStringLiteral("10010203100008"), QStringLiteral("Sukamaju")),
                                          rightsDocument(QStringLiteral("32010102000151"), QStringLiteral("Cibodas"),
                                                         QStringLiteral("32010102000151")),
                                          rightsDocument(QStringLiteral("10010203100007"), QStringLiteral("Sukamaju"))};
    RegistryForm di202;
    di202.KODEDI = QStringLiteral("DI202");
    di202.NOMOR = QStringLiteral("15");
    di202.TAHUN = 2015;
    di202.TANGGAL = QStringLiteral("2015-01-02");
    RegistryForm di307;
    di307.KODEDI = QStringLiteral("DI307");
    RegistryForm deleted = di202;
    deleted.STATUSHAPUS = QStringLiteral("1");
    d.rawDIDokumen = QList<RegistryForm>{di202, di307, deleted};
    TitleBasis basis;
    basis.TIPE = QStringLiteral("Girik");
    basis.NOMOR = QStringLiteral("12");
    basis.TANGGAL = QStringLiteral("2010-06-01T00:00:00");
    basis.PEMBUATDOKUMEN = QStringLiteral("Kepala Desa");
    d.rawAlasHak = QList<TitleBasis>{basis};
    Parcel parcel;
    parcel.NOMOR = QStringLiteral("10010203000001");
    parcel.LUASTERTULIS = 250;
    parcel.VALIDSEJAK = QStringLiteral("2015-01-02T00:00:00");
    parcel.DIATASHAK = 0;
    parcel.STATUSGEOMETRI = 1;
    parcel.PETA = QStringLiteral("Sukamaju");
    parcel.LEMBAR = QStringLiteral("12");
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
    Decree grant;
    grant.TIPE = QStringLiteral("SK Pemberian Hak");
    grant.NOMOR = QStringLiteral("5/2014");
    grant.TANGGAL = QStringLiteral("2014-11-03T00:00:00");
    grant.TIPEHAKID = 3;
    grant.PERIODE = 30;
    grant.NAMAPEGAWAI = QStringLiteral("Kakan");
    Decree gone = grant;
    gone.STATUSHAPUS = QStringLiteral("1");
    d.rawSuratKeputusan = QList<Decree>{grant, gone};
    LandRight right;
    right.HAKATASTANAHID = QStringLiteral("c0");
    Owner siti = openingOwner(1, QStringLiteral("Siti"), QStringLiteral("Perorangan"), QStringLiteral("PEMILIK"));
    siti.TEMPATLAHIR = QStringLiteral("Bandung");
    siti.TANGGALLAHIR = QStringLiteral("1980-02-03T00:00:00");
    Owner body = openingOwner(3, QStringLiteral("PT Maju"), QStringLiteral("Badan Hukum"), QStringLiteral("PEMILIK"));
    body.KOTA = QStringLiteral("Jakarta");
    right.RAWPEMILIK = QList<Owner>{siti, openingOwner(1, QStringLiteral("Wakif"), QStringLiteral("Perorangan"),
                                                       QStringLiteral("WAKIF")),
                                    body};
    d.rawHakAtasTanah = QList<LandRight>{right};
    return d;
}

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

TEST(LandBookOpeningPage, KindOfRightTypeOfEntryAndMissingParts)
{
    LandBookDetail d = grantedBook();
    d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT4");
    d.rawDokumenHak->BERAKHIRHAK = QStringLiteral("9999-12-31T00:00:00");
    d.rawCatatan->first().TIPE = QStringLiteral("pemecahan");
    d.rawCatatan->first().TANGGALPENERBITAN.reset();
    d.rawHakInduk = QList<RightsDocument>{};
    d.rawPersil->first().DIATASHAK = 2;
    d.rawHakAtasTanah->first().RAWPEMILIK.reset();
    const RecordPageContent page = openingOf(d);
    EXPECT_TRUE(page.pageText.contains("\nTanggal Penerbitan: -\nTanggal berakhir hak: Selama dipergunakan\nPenunjuk: -"));
    EXPECT_TRUE(page.pageText.contains("\n\nAsal Hak: pemecahan\nDAFTAR ISIAN: "));
    EXPECT_TRUE(page.pageText.contains("\nDiatas hak atas tanah? Ya"));
    EXPECT_TRUE(page.pageText.endsWith("\nBerasal dari sertipikat: \nNAMA PEMILIK:")) << "no owners, no status";
    EXPECT_FALSE(page.pageText.contains("SK Pemberian Hak"));
    const QStringList screen = screenOutline(page.details);
    EXPECT_TRUE(screen.contains("Hak induk: "));
    EXPECT_TRUE(screen.contains("Asal hak: "));
    EXPECT_FALSE(screen.contains("Pemegang Hak:"));
    EXPECT_FALSE(screen.contains("Status kepemilikan: Belum berakhir"));

    d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT1");
    d.rawCatatan->first().TIPE = QStringLiteral("HAK DIATAS HAK");
    d.rawHakInduk = QList<RightsDocument>{rightsDocument(QStringLiteral("10010203100007"), QStringLiteral("Sukamaju"))};
    d.rawHakInduk->first().TIPEDOKUMENID = QStringLiteral("BT1");
    const RecordPageContent onRight = openingOf(d);
    EXPECT_FALSE(onRight.pageText.contains("Tanggal berakhir hak"));
    EXPECT_FALSE(onRight.pageText.contains("SK Pemberian Hak"));
    EXPECT_FALSE(onRight.pageText.contains("Berasal dari sertipikat"));
    d.rawHakInduk->first().TIPEDOKUMENID = QStringLiteral("BT5");
    EXPECT_TRUE(openingOf(d).pageText.contains("\nSK Pemberian Hak: 5/2014, tanggal: 03 November 2014\nJangka waktu"));
}

} // namespace
