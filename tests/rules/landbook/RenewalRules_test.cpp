#include "rules/landbook/RightsTransferRuleFixture.h"

namespace {

const QByteArray kCompleteDecree =
    R"({"SURATKEPUTUSANID":"sk","STATUSHAPUS":"0","TIPE":"Surat Keputusan Pembaruan","NOMOR":"7/HGB/2024","TANGGAL":"2024-03-01T00:00:00","NAMAPEGAWAI":"Rudi","TIPEHAKID":3,"PERIODE":30})";

using RenewalRules = RightsTransferRuleTest;

TEST_F(RenewalRules, PembaruanHak)
{
    EXPECT_EQ(check("PEMBARUAN HAK", 3, "{}", 404),
              QStringList{"S3 Gagal mengambil data pembaruan dari server. Cobalah beberapa saat lagi"});
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanPembaruanHak"));

    // The book's own number on the produced document, complete forms and decree.
    book.rawDokumenHak->NOMOR = QStringLiteral("00012");
    EXPECT_EQ(check("PEMBARUAN HAK", 3,
                    R"({"rawDokumenHak":[{"DOKUMENHAKID":"d","NOMOR":"00012"}],"rawDaftarIsian":)"
                        + completeForms({"DI301", "DI208", "DI307"}) + R"(,"rawSuratKeputusan":[)"
                        + kCompleteDecree + "]}"),
              QStringList{"+K0 Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap"});
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPembaruanHak"), QStringList{serviceId("x")});

    // Another number while the book is still valid; no forms, no decrees; a live land right
    // made by the entry.
    addRightOfEntry();
    EXPECT_EQ(check("PEMBARUAN HAK", 3, R"({"rawDokumenHak":[{"DOKUMENHAKID":"d","NOMOR":"00099"}]})"),
              (QStringList{"S0 Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu Pembaruan Hak",
                           "S3 PEMBARUAN HAK (3) memiliki Hak Atas Tanah",
                           "K3 PEMBARUAN HAK (3) tidak memiliki daftar isian",
                           "K3 Pembaruan Hak (3) tidak memiliki Surat Keputusan"}));
    EXPECT_EQ(check("PEMBARUAN HAK", 3, R"({"rawDokumenHak":[],"rawDaftarIsian":[],"rawSuratKeputusan":[]})"),
              (QStringList{"S0 Relasi buku tanah tidak ditemukan", "S3 PEMBARUAN HAK (3) memiliki Hak Atas Tanah",
                           "K3 Daftar Isian PEMBARUAN HAK (3) harus terisi",
                           "K3 Pembaruan Hak (3) tidak memiliki Surat Keputusan"}));
}

TEST_F(RenewalRules, PerpanjanganHakAndTheSharedRight)
{
    // No relation finding without documents; a decree with nothing filled.
    EXPECT_EQ(check("PERPANJANGAN HAK", 4, R"({"rawDaftarIsian":)" + completeForms({"DI301", "DI208", "DI208"})
                                                 + R"(,"rawSuratKeputusan":[{"SURATKEPUTUSANID":"s"}]})"),
              (QStringList{"S4 PERPANJANGAN HAK (4) memiliki DI208 lebih dari satu",
                           "K4 PERPANJANGAN HAK (4) tidak memiliki DI307",
                           "K0 Tipe Surat Keputusan Perpanjangan Hak belum terisi",
                           "K0 Nomor Surat Keputusan Perpanjangan Hak belum diisi",
                           "K0 Tanggal Surat Keputusan Perpanjangan Hak belum diisi",
                           "K0 Penandatangan Surat Keputusan Perpanjangan Hak belum diisi",
                           "K0 Tipe Hak dalam Surat Keputusan Perpanjangan Hak belum diisi",
                           "K0 Tipe Surat Keputusan Perpanjangan Hak belum diisi"}));
    EXPECT_EQ(check("PERPANJANGAN HAK", 4, "{}", 500),
              QStringList{"S4 Gagal mengambil data perpanjangan dari server. Cobalah beberapa saat lagi"});

    // The shared right counts the land rights carrying the entry, deleted ones included, and
    // never reports the one made by it.
    const QByteArray shared = R"({"rawDaftarIsian":)" + completeForms({"DI301", "DI208", "DI307"})
                              + R"(,"rawSuratKeputusan":[)" + QByteArray(kCompleteDecree).replace("Pembaruan", "Perpanjangan") + "]}";
    const QString ok = QStringLiteral("+K0 Nomor Surat Keputusan Perpanjangan Hak dan tanggalnya sudah diisi lengkap");
    EXPECT_EQ(check("PERPANJANGAN HAK TANAH BERSAMA", 5, shared),
              (QStringList{"K5 Catatan PERPANJANGAN HAK TANAH BERSAMA (5) tidak memiliki hak atas tanah", ok}));
    addRightOfEntry();
    EXPECT_EQ(check("PERPANJANGAN HAK TANAH BERSAMA", 5, shared), QStringList{ok});
    addRightOfEntry(QStringLiteral("1"));
    EXPECT_EQ(check("PERPANJANGAN HAK TANAH BERSAMA", 5, shared),
              (QStringList{"K5 Catatan PERPANJANGAN HAK TANAH BERSAMA (5) tidak memiliki hak atas tanah", ok}));
}

TEST_F(RenewalRules, ElectronicBookSkipsDi208AndDi307)
{
    const QByteArray onlyDi301 = R"({"rawDaftarIsian":)" + completeForms({"DI301"}) + R"(,"rawSuratKeputusan":[)"
                                 + QByteArray(kCompleteDecree).replace("Pembaruan", "Perpanjangan") + "]}";
    const QString ok = QStringLiteral("+K0 Nomor Surat Keputusan Perpanjangan Hak dan tanggalnya sudah diisi lengkap");
    makeElectronic();
    EXPECT_EQ(check("PERPANJANGAN HAK", 4, onlyDi301), QStringList{ok});
    selectedRow = QStringLiteral("Analog");
    EXPECT_EQ(check("PERPANJANGAN HAK", 4, onlyDi301),
              (QStringList{"K4 PERPANJANGAN HAK (4) tidak memiliki DI208", "K4 PERPANJANGAN HAK (4) tidak memiliki DI307", ok}));
}

TEST_F(RenewalRules, ContinuedRenewalsAndTheirRelations)
{
    book.rawCatatan->append(entry(QStringLiteral("p"), 2, QStringLiteral("Pembaruan Hak")));
    book.rawCatatan->append(entry(QStringLiteral("h"), 3, QStringLiteral("HAK DIATAS HAK")));
    const QString p = serviceId(QStringLiteral("p"));
    const QString h = serviceId(QStringLiteral("h"));
    const QByteArray forms = completeForms({"DI301", "DI208", "DI307"});
    const QByteArray relations = R"(,"rawCatatanRelasi":[{"CATATANID":"x","REFERENSI":")" + p.toUtf8()
                                 + R"("},{"CATATANID":"x","REFERENSI":")" + h.toUtf8() + R"("}])";
    EXPECT_EQ(check("PEMBARUAN HAK LANJUTAN", 9,
                    R"({"rawDaftarIsian":)" + forms + R"(,"rawSuratKeputusan":[)" + kCompleteDecree
                        + R"(],"rawDokumenHak":[{"DOKUMENHAKID":"d","STATUSHAPUS":"1"}])" + relations + "}"),
              (QStringList{"+K0 Nomor Surat Keputusan Pembaruan Hak (Lanjutan) dan tanggalnya sudah diisi lengkap",
                           "K9 Pembaruan Lanjutan (9) tidak terikat dengan hasil pembaruannya"}));
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPembaruanHakLanjutan"), QStringList{serviceId("x")});

    // A deleted decree without its date; no relations; a live result document.
    EXPECT_EQ(check("PERPANJANGAN HAK LANJUTAN", 9,
                    R"({"rawDaftarIsian":)" + forms
                        + R"(,"rawSuratKeputusan":[{"SURATKEPUTUSANID":"s","STATUSHAPUS":"1","TIPE":"Surat Keputusan Perpanjangan","NOMOR":"1","NAMAPEGAWAI":"R","TIPEHAKID":1}],"rawDokumenHak":[{"DOKUMENHAKID":"d"}]})"),
              (QStringList{"K9 Surat Keputusan Perpanjangan Hak Lanjutan (9) belum ada",
                           "K0 Tanggal Surat Keputusan Perpanjangan Hak (Lajutan) belum diisi",
                           "K9 Perpanjangan yang dilanjutkan oleh perpanjangan lanjutan belum terisi"}));
    // One relation to a renewal, for a continued extension.
    EXPECT_EQ(check("PERPANJANGAN HAK LANJUTAN", 9,
                    R"({"rawDaftarIsian":)" + forms + R"(,"rawSuratKeputusan":[],"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawCatatanRelasi":[{"CATATANID":"x","REFERENSI":")"
                        + p.toUtf8() + R"("}]})"),
              (QStringList{"K9 Perpanjangan Hak Lanjutan (9) tidak memiliki Surat Keputusan",
                           "S9 Perpanjangan Lanjutan berelasi dengan PEMBARUAN HAK seharusnya Perpanjangan Hak"}));
}

// A relation to no entry of the book, and a record that does not read: the entry's findings so
// far, then its one "Sistem" finding; the run goes on.
TEST_F(RenewalRules, BrokenRelationAndUnreadableRecord)
{
    EXPECT_EQ(check("PEMBARUAN HAK LANJUTAN", 9,
                    R"({"rawDaftarIsian":[],"rawSuratKeputusan":[],"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawCatatanRelasi":[{"CATATANID":"x","REFERENSI":"elsewhere"}]})"),
              (QStringList{"K9 Daftar Isian PEMBARUAN HAK LANJUTAN (9) harus terisi",
                           "K9 Pembaruan Hak Lanjutan (9) tidak memiliki Surat Keputusan",
                           "S9 Gagal mengambil data pembaruan dari server. Cobalah beberapa saat lagi"}));
    EXPECT_EQ(check("PERPANJANGAN HAK", 4, R"({"rawSuratKeputusan":"none"})"),
              QStringList{"S4 Gagal mengambil data perpanjangan dari server. Cobalah beberapa saat lagi"});
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanPerpanjanganHak"));
}

} // namespace
