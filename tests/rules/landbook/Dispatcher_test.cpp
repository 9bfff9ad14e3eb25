#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "rules/landbook/LandBookEntryRules.h"

#include <gtest/gtest.h>

namespace {

class DispatcherTest : public ::testing::Test {
protected:
    QList<Finding> dispatch(LandBookDetail d, RegisterEntry e)
    {
        auto run = makeRun(fake, std::move(d));
        await(checkLandBookEntry(run, std::move(e)));
        lastRun = run;
        return run->findings;
    }
    CipherSettings cipher;
    FakeDocumentService fake;
    std::shared_ptr<LandBookRun> lastRun;
};

TEST(DispatcherTable, RowsInDispatchOrderWithTheirRoutinesAndEncodings)
{
    const char* expected[] = {
        "checkLandBookEntryPengecekanSertipikat", "checkLandBookEntryKeteranganStatusTanah",
        "checkLandBookEntryJualBeli", "checkLandBookEntryPerjanjianPengikatanJualBeli",
        "checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli", "checkLandBookEntryPerjanjianUmum",
        "checkLandBookEntryPenghapusanPerjanjianUmum", "checkLandBookEntryPeralihanHakAtasTanah",
        "checkLandBookEntryTukarMenukar", "checkLandBookEntryHibah", "checkLandBookEntryMerger",
        "checkLandBookEntryPeleburan", "checkLandBookEntryInbreng",
        "checkLandBookEntryPembagianHakBersama", "checkLandBookEntryLelang",
        "checkLandBookEntryPemisahanPersero", "checkLandBookEntryPutusanPengadilan",
        "checkLandBookEntryPewarisan", "checkLandBookEntryGantiNadzir",
        "checkLandBookEntryPengampunanPajakHibah", "checkLandBookEntryPengampunanPajakJualBeli",
        "checkLandBookEntryPengampunanPajakTukarMenukar", "checkLandBookEntryPengampunanPajak",
        "checkLandBookEntryPengampunanPajakNominee", "checkLandBookEntryPengampunanPajakDibawahTangan",
        "checkLandBookEntryPengampunanPajakAhliWaris", "checkLandBookEntryHakTanggungan",
        "checkLandBookEntryHipotik", "checkLandBookEntryCreditVerband", "checkLandBookEntryCessie",
        "checkLandBookEntrySubrogasi", "checkLandBookEntryMergerHakTanggungan",
        "checkLandBookEntryPeleburanKreditor", "checkLandBookEntryPemisahanKreditor",
        "checkLandBookEntryGantiNamaPemegangHakTanggungan", "checkLandBookEntryRoya",
        "checkLandBookEntryPerubahanDataHakTanggungan", "checkLandBookEntryPewarisanHakTanggungan",
        "checkLandBookEntryPemecahan", "checkLandBookEntryPemisahan", "checkLandBookEntryPenggabungan",
        "checkLandBookEntryHakMilikSatuanRumahSusun", "checkLandBookEntryWakaf",
        "checkLandBookEntryHakDiatasHak", "checkLandBookEntryPendaftaranHakDiatasHak",
        "checkLandBookEntryPemberianHakDiatasHak", "checkLandBookEntryPerpanjanganHak",
        "checkLandBookEntryPerpanjanganHakLanjutan", "checkLandBookEntryPerpanjanganHakTanahBersama",
        "checkLandBookEntryPembaruanHak", "checkLandBookEntryPembaruanHakLanjutan",
        "checkLandBookEntryPembaruanHakTanahBersama", "checkLandBookEntryPenurunanHak",
        "checkLandBookEntryPeningkatanHak", "checkLandBookEntryPerubahanHak",
        "checkLandBookEntryGantiDesa", "checkLandBookEntryPenggantianSertipikat",
        "checkLandBookEntryBlokir", "checkLandBookEntryBlokirKementerian",
        "checkLandBookEntryPencabutanBlokir", "checkLandBookEntryPencabutanBlokirKementerian",
        "checkLandBookEntrySita", "checkLandBookEntryPengangkatanSita", "checkLandBookEntryStatusQuo",
        "checkLandBookEntryGantiBlanko", "checkLandBookEntryPembatalanPenggantianSertipikat",
        "checkLandBookEntryGantiBlankoHakTanggungan", "checkLandBookEntryPerubahanPenggunaanTanah",
        "checkLandBookEntryPelepasanSebagianHak", "checkLandBookEntryPembatalanSertipikat",
        "checkLandBookEntryPenghapusanHak", "checkLandBookEntryPenghapusanHakDiatasHak",
        "checkLandBookEntryPemulihanHak", "checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun",
        "checkLandBookEntryPembatalanPeralihanHak", "checkLandBookEntryRalatNama",
        "checkLandBookEntryGantiNama", "checkLandBookEntryPerkaraPertanahan",
        "checkLandBookEntryDokumenTerhutang", "checkLandBookEntryPelunasanDokumen",
        "checkLandBookEntryPenetapanTanahTerlantar", "checkLandBookEntryTanahTerindikasiTerlantar",
        "checkLandBookEntryPerbaikanData", "checkLandBookEntryPeningkatanKualitasData"};
    const auto& table = landBookDispatchTable();
    ASSERT_EQ(table.size(), 84);
    QStringList names;
    int guards = 0;
    int twice = 0;
    for (qsizetype i = 0; i < table.size(); ++i) {
        EXPECT_STREQ(table[i].routineName, expected[i]) << "row " << i + 1;
        for (const QString& n : table[i].typeNames) {
            EXPECT_FALSE(names.contains(n)) << qPrintable(n);
            names.append(n);
        }
        guards += table[i].guard;
        // Every name has its record in the book's entry table; the three note types that hold
        // only the entry id have no request.
        ASSERT_NE(table[i].record.row, nullptr) << "row " << i + 1;
        for (const QString& n : table[i].typeNames) {
            const EntryTypeRow* own = landBookEntryTable().rowFor(n);
            ASSERT_NE(own, nullptr) << qPrintable(n);
            EXPECT_STREQ(own->operation, table[i].record.row->operation) << qPrintable(n);
            EXPECT_STREQ(own->slot, table[i].record.row->slot) << qPrintable(n);
            EXPECT_EQ(own->encoding, table[i].record.row->encoding) << qPrintable(n);
        }
        EXPECT_EQ(table[i].record.row->operation == nullptr, i >= 81) << "row " << i + 1;
        twice += table[i].record.row->encoding == QueryEncoding::Twice;
    }
    EXPECT_EQ(guards, 20); // row 3 and rows 8 to 26
    EXPECT_EQ(twice, 13);
    EXPECT_EQ(landBookDispatchRow("HAK MILIK RUMAH SUSUN")->routineName,
              QStringLiteral("checkLandBookEntryHakMilikSatuanRumahSusun"));
}

TEST_F(DispatcherTest, SignerTypeAndGuardFindings)
{
    RegisterEntry blokir = entry("b", 4, QStringLiteral("BLOKIR"), false);
    blokir.PEJABATPENERBITAN = QStringLiteral("");
    fake.answerJson("getrawdatablokir", "{}");
    const QList<Finding> f = dispatch(soundBook(), blokir);
    ASSERT_GE(f.size(), 2);
    EXPECT_EQ(f[0], Finding("Catatan BLOKIR (4) belum dilengkapi nama penandatangan",
                            Category::Kelengkapan, false, 4));
    EXPECT_EQ(f[1].message, "Catatan BLOKIR (4) belum dilengkapi tanggal penandatanganan");

    EXPECT_EQ(messages(dispatch(soundBook(), entry("n", 2, std::nullopt, false))),
              QStringList{"Tipe catatan tidak boleh kosong"});
    EXPECT_EQ(messages(dispatch(soundBook(), entry("u", 2, QStringLiteral("TIDAK DIKENAL")))),
              QStringList{});
    EXPECT_EQ(messages(dispatch(soundBook(), entry("j", 3, QStringLiteral("jual beli")))),
              QStringList{"Catatan jual beli ke 3 tidak ditemukan pada hakatastanah"});
    EXPECT_TRUE(messages(dispatch(soundBook(), entry("p", 3, QStringLiteral("PERBAIKAN DATA"), false))).isEmpty());
}

TEST_F(DispatcherTest, EntryIdOnTheWireOnceOrTwice)
{
    fake.answerJson("getrawdatagantinama", "{}");
    fake.answerJson("getrawdatablokir", "{}");
    const RegisterEntry once = entry("once", 1, QStringLiteral("GANTI NAMA"));
    const RegisterEntry twice = entry("twice", 2, QStringLiteral("BLOKIR"));
    dispatch(soundBook(), once);
    dispatch(soundBook(), twice);
    EXPECT_EQ(fake.queryValue("getrawdatagantinama", "catatanid"),
              IdCipher::reencipher(once.CATATANID));
    EXPECT_EQ(fake.queryValue("getrawdatablokir", "catatanid"),
              IdCipher::percentEncoded(IdCipher::reencipher(twice.CATATANID)));
}

// Every type name of the table reaches its operation with the entry id encoded as its row
// says, and the record is kept in the row's slot.
TEST_F(DispatcherTest, EveryTypeNameOnTheWire)
{
    int n = 0;
    for (const LandBookEntryRow& row : landBookDispatchTable()) {
        for (const QString& type : row.typeNames) {
            const EntryTypeRow* own = landBookEntryTable().rowFor(type);
            if (!own->operation)
                continue;
            const RegisterEntry e = entry(QString("wire-%1").arg(++n), 1, type);
            LandBookDetail d = soundBook();
            d.rawHakAtasTanah->append(landRight(QString("wire-%1").arg(n)));
            d.rawCatatan->append(e);
            FakeDocumentService service;
            service.answerJson(QString::fromLatin1(own->operation), "{}");
            service.answerJson("getrawwakif", "[]");
            auto run = makeRun(service, d);
            await(checkLandBookEntry(run, e));
            const QString once = IdCipher::reencipher(e.CATATANID);
            // The waqf rule asks the wakifs after its record.
            ASSERT_EQ(service.requests().size(), type == QLatin1String("WAKAF") ? 2 : 1) << qPrintable(type);
            EXPECT_EQ(service.requests()[0].operation, QString::fromLatin1(own->operation));
            EXPECT_EQ(service.queryValue(QString::fromLatin1(own->operation), "catatanid"),
                      own->encoding == QueryEncoding::Twice ? IdCipher::percentEncoded(once) : once)
                << qPrintable(type);
            if (own->slot)
                EXPECT_EQ(run->detail->entryRecords.entryIds(own->slot), QStringList{e.CATATANID})
                    << qPrintable(type);
            EXPECT_TRUE(std::none_of(run->findings.begin(), run->findings.end(),
                                     [](const Finding& f) { return f.category == "Sistem"; }))
                << qPrintable(type) << " " << qPrintable(messages(run->findings).join(" | "));
        }
    }
    EXPECT_GT(n, 90);
}

TEST_F(DispatcherTest, RegisterNotes)
{
    LandBookDetail withRight = soundBook();
    LandRight deleted = landRight("pd");
    deleted.STATUSHAPUS = QStringLiteral("1");
    withRight.rawHakAtasTanah->append(deleted);
    withRight.rawHakAtasTanah->append(landRight("pk"));
    EXPECT_TRUE(dispatch(withRight, entry("pd", 2, QStringLiteral("PERBAIKAN DATA"))).isEmpty());
    EXPECT_EQ(messages(dispatch(withRight, entry("pk", 2, QStringLiteral("PENINGKATAN KUALITAS DATA")))),
              QStringList{"PENINGKATAN KUALITAS DATA (2) memiliki Hak Atas Tanah"});
    EXPECT_EQ(lastRun->detail->entryRecords.entryIds("catatanPeningkatanKualitasData"),
              QStringList{serviceId("pk")});

    fake.answerJson("getrawdatapelunasanbphtbterhutang", R"({"rawCatatanRelasi":[]})");
    EXPECT_EQ(dispatch(soundBook(), entry("l", 6, QStringLiteral("PELUNASAN DOKUMEN"))),
              (QList<Finding>{Finding("PELUNASAN DOKUMEN (6) terikat dengan catatan BPHTB terhutang",
                                      Category::Struktur, true, 6)}));

    fake.answerJson("getrawdatapenetapantanahterlantar", R"({"rawSuratKeputusan":[{"SURATKEPUTUSANID":"s","NOMOR":""}]})");
    EXPECT_EQ(messages(dispatch(soundBook(), entry("t", 7, QStringLiteral("PENETAPAN TANAH TERLANTAR")))),
              (QStringList{"PENETAPAN TANAH TERLANTAR (7) tidak memiliki daftar isian",
                           "Nomor Dasar Surat Pembatalan Peralihan (7) belum terisi",
                           "Tanggal Dasar Surat (7) belum terisi",
                           "Pembuat Surat penghapusan hak (7) belum terisi"}));

    fake.answer("getrawdatagantinama", FakeDocumentService::status(404));
    const QList<Finding> failed = dispatch(soundBook(), entry("g", 3, QStringLiteral("GANTI NAMA")));
    EXPECT_EQ(failed, (QList<Finding>{Finding("Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi",
                                              Category::Sistem, false, 3)}));
}

TEST_F(DispatcherTest, AbsentSequenceShowsNullAndCountsZero)
{
    fake.answerJson("getrawdatacatatanperkara", R"({"NOMORPERKARA":"1"})");
    RegisterEntry e = entry("x", std::nullopt, QStringLiteral("PERKARA PERTANAHAN"));
    const QList<Finding> f = dispatch(soundBook(), e);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0], Finding("PERKARA PERTANAHAN (null) memiliki catatan perkara", Category::Struktur, true, 0));
    EXPECT_EQ(f[1].message, "Catatan Perkara (null) tidak memiliki tingkatan perkara");
}

} // namespace

namespace {

// Every row reaches a routine that checks its record: an entry whose record answers as an empty
// object gets at least one finding from its routine, and no row only files its record.
TEST_F(DispatcherTest, EveryRowChecksItsRecord)
{
    // Rows whose routines ask for no finding: the tax-debt note is filed for its record page.
    const QStringList findsNothing{QStringLiteral("checkLandBookEntryDokumenTerhutang")};
    fake.answerJson(QStringLiteral("getrawpemilik"), "[]");
    fake.answerJson(QStringLiteral("getrawwakif"), "[]");
    for (const EntryDispatchRow& row : landBookDispatchTable()) {
        const QString routine = QString::fromLatin1(row.routineName);
        EXPECT_FALSE(filesRecordOnly(row)) << row.routineName;
        for (const QString& type : row.typeNames) {
            const EntryTypeRow* tableRow = landBookEntryTable().rowFor(type);
            ASSERT_NE(tableRow, nullptr) << type.toStdString();
            if (tableRow->operation)
                fake.answerJson(QString::fromLatin1(tableRow->operation), "{}");
            const QString name = QStringLiteral("walk-") + type;
            LandBookDetail d = soundBook();
            d.rawHakAtasTanah->append(landRight(name));
            const QList<Finding> found = dispatch(d, entry(name, 3, type));
            if (findsNothing.contains(routine))
                continue;
            EXPECT_FALSE(found.isEmpty()) << row.routineName << " " << type.toStdString();
            // Not only the failures of fetches: the routine judged the record.
            const bool onlyFetchFailures =
                std::all_of(found.begin(), found.end(), [](const Finding& f) {
                    return f.message.startsWith(QStringLiteral("Gagal mengambil data"));
                });
            EXPECT_FALSE(onlyFetchFailures) << row.routineName << ": " << messages(found).join(" | ").toStdString();
        }
    }
}

} // namespace
