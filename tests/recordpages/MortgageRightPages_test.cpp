#include "recordpages/RecordPageFixture.h"

#include "recordpages/MortgageRightPages.h"

#include <gtest/gtest.h>

namespace {

const QString rightKolom = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");
const QString rightOpeningText = QStringLiteral("\nDaftar Isian DI301 : 12/2021 Tanggal : 01 Februari 2021"
                                                "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
const QString rightRecordingScreen = QStringLiteral("Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
const QStringList rightFormsHead{"", "Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021"};

Owner rightOwner(qint64 type, const QString& typeName, const QString& name, std::optional<QString> place,
                 std::optional<QString> seat, std::optional<QString> date)
{
    Owner o;
    o.TIPEPEMILIKID = type;
    o.TIPEPEMILIK = typeName;
    o.NAMA = name;
    o.TEMPATLAHIR = std::move(place);
    o.KOTA = std::move(seat);
    o.TANGGALLAHIR = std::move(date);
    return o;
}

MortgageRight rightWith(const QString& id, QList<Owner> holders)
{
    MortgageRight r;
    r.HAKTANGGUNGANID = id;
    r.PERINGKAT = 2;
    r.NILAI = 1500000000;
    r.TIPEMATAUANGID = QStringLiteral("IDR");
    r.RAWPEMILIK = std::move(holders);
    return r;
}

Deed rightDeed(std::optional<QString> number, std::optional<QString> maker, std::optional<QString> statusHapus)
{
    Deed d;
    d.NOMOR = std::move(number);
    d.PEMBUATDOKUMENID = std::move(maker);
    d.STATUSHAPUS = std::move(statusHapus);
    return d;
}

// The relation c3 -> ht1 leads the creation pages to ht1 (two holders); the relation whose
// own id is c3 leads the land and strata data-change pages to ht2 (no holders).
HakTanggunganRawRecord rightRecord()
{
    HakTanggunganRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{
        form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, QStringLiteral("2021-02-01T00:00:00"))};
    EntryRelation toEntry;
    toEntry.CATATANID = QStringLiteral("ht1");
    toEntry.REFERENSI = QStringLiteral("c3");
    EntryRelation fromEntry;
    fromEntry.CATATANID = QStringLiteral("c3");
    fromEntry.REFERENSI = QStringLiteral("ht2");
    r.rawCatatanRelasi = QList<EntryRelation>{fromEntry, toEntry};
    r.rawHakTanggungan = QList<MortgageRight>{
        rightWith("ht2", {}),
        rightWith("ht1", {rightOwner(1, "Perorangan", "Ani", std::nullopt, std::nullopt, QStringLiteral("1975-03-02")),
                          rightOwner(3, "Badan Hukum", "Bank Satu", std::nullopt, QStringLiteral("Jakarta"), std::nullopt)}),
        rightWith("ht1", {})};
    RightsDocument document;
    document.NOMOR = QStringLiteral("HT-77");
    r.rawDokumenHak = document;
    r.rawAkta = QList<Deed>{rightDeed(QStringLiteral("5/2021"), QStringLiteral("p1"), std::nullopt),
                            rightDeed(QStringLiteral("6/2021"), QStringLiteral("p1"), QStringLiteral("1")),
                            rightDeed(std::nullopt, QStringLiteral("p9"), QStringLiteral("0"))};
    r.rawAkta->first().TANGGAL = QStringLiteral("2021-01-10T00:00:00");
    r.rawAkta->first().TIPEMATAUANGID = QStringLiteral("IDR");
    r.rawAkta->first().NILAI = 2500.5;
    DeedOfficial first;
    first.PPATID = QStringLiteral("p1");
    first.NAMA = QStringLiteral("Rina");
    DeedOfficial second = first;
    second.NAMA = QStringLiteral("Rudi");
    r.rawPPAT = QList<DeedOfficial>{first, second};
    MortgagedLandRight released;
    released.VALIDSEJAK = QStringLiteral("2020-01-01");
    released.VALIDSAMPAI = QStringLiteral("2021-01-01");
    r.rawHTHat = QList<MortgagedLandRight>{released, MortgagedLandRight{}};
    return r;
}

const QString rightDeedsText = QStringLiteral("\nNomor Akta: 5/2021, Tanggal: 10 Januari 2021, Dibuat oleh: Rina"
                                              "\nNomor Akta: -, Tanggal: -, Dibuat oleh: -");

TEST(HakTanggunganPage, LandAndStrataWordTheirScreensApart)
{
    RegisterEntry e = pageEntry(QStringLiteral("hipotik"));
    e.checked = true;
    const HakTanggunganRawRecord record = rightRecord();
    const RecordPageContent land = LandBookHakTanggunganRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(land.title, "CATATAN PENDAFTARAN : HIPOTIK");
    EXPECT_FALSE(land.checked);
    EXPECT_EQ(land.pageText, rightKolom + rightOpeningText + rightDeedsText
                                 + "\nPemegang Hak Tanggungan: "
                                   "\nNama: Ani, Tempat lahir : , Tanggal lahir : 02 Maret 1975"
                                   "\nNama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian : -"
                                   "\nPeringkat: 2\nNilai tanggungan: 1.500.000.000 IDR\nStatus: Belum hapus");
    EXPECT_FALSE(land.pageText.contains("Nomor Hak Tanggungan"));
    EXPECT_EQ(screenOutline(land.head), rightFormsHead);
    EXPECT_EQ(screenOutline(land.details),
              (QStringList{"", "Nomor Hak Tanggungan: HT-77, Peringkat: 2", "", rightRecordingScreen, "",
                           "Nomor Akta : 5/2021, Tanggal : 10 Januari 2021, Dibuat oleh: Rina",
                           "Nomor Akta : -, Tanggal : -, Dibuat oleh: -", "",
                           "Nama Kreditur: Ani, Tempat lahir : , Tanggal lahir : 02 Maret 1975",
                           "Nama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian: -", "",
                           "Peringkat: 2", "", "Nilai tanggungan: Rp. 1.500.000.000", "", "Status: Belum hapus"}));

    const RecordPageContent strata = StrataBookHakTanggunganRecordPage({e, &record, nullptr, false, {}});
    EXPECT_TRUE(strata.checked);
    EXPECT_EQ(strata.pageText, rightKolom + rightOpeningText + rightDeedsText
                                   + "\nPemegang Hak Tanggungan: "
                                     "\nNama: Ani, Tempat lahir : , Tanggal lahir : 02 Maret 1975 (Perorangan)"
                                     "\nNama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian : - (Badan Hukum)"
                                     "\nPeringkat: 2\nNilai tanggungan: 1.500.000.000 IDR\nStatus: Belum hapus");
    EXPECT_EQ(screenOutline(strata.details),
              (QStringList{"", "Nomor Hak Tanggungan: HT-77, Peringkat: 2", "", rightRecordingScreen, "",
                           "Nomor Akta : 5/2021, Tanggal : 10 Januari 2021, Dibuat oleh: Rina, Senilai: IDR. 2500.5",
                           "Nomor Akta : -, Tanggal : -, Dibuat oleh: -, Senilai: . -", "",
                           "Nama Kreditur: Ani, Tempat lahir : , Tanggal lahir : 1975-03-02 (Perorangan)",
                           "Nama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian: - (Badan Hukum)", "",
                           "Peringkat: 2", "", "Nilai tanggungan: 1.500.000.000 IDR", "", "Status: Belum roya penuh"}));
}

TEST(HakTanggunganPage, ReleaseStatusAndMissingData)
{
    const RegisterEntry e = pageEntry(QStringLiteral("HAK TANGGUNGAN"));
    HakTanggunganRawRecord record = rightRecord();
    record.rawHTHat = QList<MortgagedLandRight>{};
    EXPECT_TRUE(LandBookHakTanggunganRecordPage({e, &record, nullptr, false, {}}).pageText.endsWith("\nStatus: Sudah hapus"));
    const RecordPageContent strata = StrataBookHakTanggunganRecordPage({e, &record, nullptr, false, {}});
    EXPECT_TRUE(strata.pageText.endsWith("\nStatus: Sudah hapus"));
    EXPECT_EQ(screenOutline(strata.details).last(), "Status: Sudah roya penuh");

    const RegisterEntry bare = bareEntry(QStringLiteral("CREDIT VERBAND"));
    const HakTanggunganRawRecord empty;
    const RecordPageContent page = LandBookHakTanggunganRecordPage({bare, &empty, nullptr, false, {}});
    EXPECT_EQ(page.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal Pencatatan: -, Oleh: , Selaku: "
                             "\nPemegang Hak Tanggungan: \nPeringkat: -\nNilai tanggungan: - -\nStatus: -");
    EXPECT_EQ(screenOutline(page.head), (QStringList{"", "Daftar Isian:"}));
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Nomor Hak Tanggungan: -, Peringkat: -", "", "Tanggal Pencatatan : -, Oleh: , Selaku: ", "",
                           "", "", "Peringkat: -", "", "Nilai tanggungan: - -", "", "Status: -"}));
}

TEST(PerubahanDataHakTanggunganPage, LandFollowsTheRelationFromTheEntryTheMortgageBookToIt)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PERUBAHAN DATA"));
    const HakTanggunganRawRecord record = rightRecord();
    const QString landText = rightKolom + rightOpeningText + rightDeedsText
        + "\nPemegang Hak Tanggungan: \nPeringkat: 2\nNilai tanggungan: 1.500.000.000 IDR\nStatus: Belum roya penuh";
    const RecordPageContent land = LandBookPerubahanDataHakTanggunganRecordPage({e, &record, nullptr, true, {}});
    EXPECT_EQ(land.pageText, landText);
    EXPECT_EQ(screenOutline(land.details).mid(8),
              (QStringList{"", "Peringkat: 2", "", "Nilai tanggungan: Rp. 1.500.000.000", "", "Status: Belum roya penuh"}));
    const RecordPageContent strata = StrataBookPerubahanDataHakTanggunganRecordPage({e, &record, nullptr, true, {}});
    EXPECT_EQ(strata.pageText, landText);
    EXPECT_EQ(strata.details, land.details);

    const RecordPageContent book = MortgageBookPerubahanDataHakTanggunganRecordPage({e, &record, nullptr, false, {}});
    EXPECT_EQ(book.pageText, rightKolom + rightOpeningText + rightDeedsText
                                 + "\nPemegang Hak Tanggungan: "
                                   "\nNama: Ani, Tempat lahir : , Tanggal lahir : 02 Maret 1975"
                                   "\nNama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian : -"
                                   "\nPeringkat: 2\nNilai tanggungan: 1500000000.0 IDR\nStatus: Belum roya penuh");
    EXPECT_EQ(screenOutline(book.details),
              (QStringList{"", "Nomor Hak Tanggungan: HT-77, Peringkat: 2", "", rightRecordingScreen, "",
                           "Nomor Akta : 5/2021, Tanggal : 10 Januari 2021, Dibuat oleh: Rina, Senilai: IDR. 2500.5",
                           "Nomor Akta : -, Tanggal : -, Dibuat oleh: -, Senilai: . -", "",
                           "Nama Kreditur: Ani, Tempat lahir : , Tanggal lahir : 1975-03-02",
                           "Nama Kreditur: Bank Satu, Tempat kedudukan : Jakarta, Tanggal pendirian: -", "",
                           "Peringkat: 2", "", "Nilai tanggungan: 1500000000.0 IDR", "", "Status: Belum roya penuh"}));
}

TEST(GantiBlankoHakTanggunganPage, TheNewSerialStandsInTheTextOnly)
{
    RegisterEntry e = pageEntry(QStringLiteral("GANTI BLANKO HT"));
    GantiBlankoHtRawRecord record;
    record.rawDaftarIsian = rightRecord().rawDaftarIsian;
    MortgageBook book;
    book.SERI = QStringLiteral("AB 123456");
    record.rawBukuTanahHT = book;
    const RecordPageContent land = LandBookGantiBlankoHakTanggunganRecordPage({e, &record, nullptr, true, {}});
    EXPECT_EQ(land.pageText, rightKolom + rightOpeningText + "\nNomor Blanko Baru: AB 123456");
    EXPECT_EQ(screenOutline(land.details), (rightFormsHead + QStringList{"", rightRecordingScreen, ""}));
    EXPECT_TRUE(land.checked);
    EXPECT_FALSE(StrataBookGantiBlankoHakTanggunganRecordPage({e, &record, nullptr, true, {}}).checked);

    const GantiBlankoHtRawRecord bare;
    e.TIPE = QStringLiteral("SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE");
    const RecordPageContent replaced = MortgageBookGantiBlankoHakTanggunganRecordPage({e, &bare, nullptr, false, {}});
    EXPECT_EQ(replaced.pageText, rightKolom + "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                              "\nNomor Blanko Baru: -");
}

} // namespace
