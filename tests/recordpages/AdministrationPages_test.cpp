#include "recordpages/RecordPageFixture.h"

#include "recordpages/AdministrationPages.h"

#include <gtest/gtest.h>

namespace {

const QString kolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");

TEST(PerbaikanDataPage, IsTheFrameAlone)
{
    const RegisterEntry e = pageEntry(QStringLiteral("Perbaikan Data"));
    const RecordPageContent land = LandBookPerbaikanDataRecordPage({e, nullptr, nullptr, true, {}});
    EXPECT_EQ(land.title, "CATATAN PENDAFTARAN : PERBAIKAN DATA");
    ASSERT_TRUE(land.kolom);
    EXPECT_EQ(*land.kolom, (std::array<QString, 4>{"Kolom satu\nbaris dua", "dua", "", "-"}));
    EXPECT_EQ(land.pageText, "Kolom 1: Kolom satu\nbaris dua\nKolom 2:dua\nKolom 3:\nKolom 4:-"
                             "\nTanggal pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
    EXPECT_EQ(screenOutline(land.details),
              QStringList{"Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"});
    EXPECT_EQ(land.checkboxLabel, "Isian catatan ini sudah sesuai");
    EXPECT_TRUE(land.checked);

    const RecordPageContent strata = StrataBookPerbaikanDataRecordPage({e, nullptr, nullptr, false, {}});
    EXPECT_EQ(strata.pageText, land.pageText);
    EXPECT_EQ(strata.details, land.details);
    EXPECT_FALSE(strata.checked);

    const RegisterEntry bare = bareEntry(QStringLiteral("PERBAIKAN DATA"));
    const RecordPageContent empty = LandBookPerbaikanDataRecordPage({bare, nullptr, nullptr, false, {}});
    EXPECT_EQ(empty.pageText, "Kolom 1: -\nKolom 2:-\nKolom 3:-\nKolom 4:-\nTanggal pencatatan : -, Oleh: , Selaku: ");
    EXPECT_EQ(screenOutline(empty.details), QStringList{"Tanggal Pencatatan : -, Oleh: , Selaku: "});
}

TEST(GantiBlankoPage, FormsLetterRecordingAndNewBlank)
{
    const RegisterEntry e = pageEntry(QStringLiteral("penataan batas"));
    GantiBlankoRawRecord record;
    record.rawDaftarIsian = QList<RegistryFormRef>{
        form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, QStringLiteral("2021-02-01T00:00:00")),
        form(QStringLiteral("DI208"), std::nullopt, std::nullopt, std::nullopt)};
    record.rawDaftarIsian->last().STATUSHAPUS = QStringLiteral("1"); // listed all the same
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
    strataRecord.rawBukuTanahHMSRS = StrataBook{};
    const RecordPageContent strata = StrataBookGantiBlankoRecordPage({e, &strataRecord, nullptr, true, {}});
    EXPECT_EQ(strata.pageText, kolomHead + "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                           "\nNomor Blanko Baru: -");
    EXPECT_EQ(screenOutline(strata.details),
              (QStringList{"", "Daftar Isian:", "", "", "Tanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi",
                           "", "Nomor Blanko Baru: -"}));
}

} // namespace
