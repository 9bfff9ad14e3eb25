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

// The land-book dispatcher as its table stands, in dispatch order: the type names, the
// routine, the transfer guard, the operation that fetches the entry's record (none for the
// three notes that hold only the entry id), how the entry id is encoded, and the word of the
// fetch-failure text (empty: the entry's TIPE) with its category.
enum class IdEncoding { Once, Twice };
constexpr IdEncoding Once = IdEncoding::Once;
constexpr IdEncoding Twice = IdEncoding::Twice;
const char* const entryType = "";

struct ExpectedDispatchRow {
    QStringList typeNames;
    const char* routine;
    bool guard;
    const char* operation;
    IdEncoding encoding;
    const char* failureWord;
    Category failureCategory = Category::Sistem;
};

const QList<ExpectedDispatchRow>& expectedDispatchRows()
{
    static const QList<ExpectedDispatchRow> rows{
        {{"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, "checkLandBookEntryPengecekanSertipikat", false, "getrawdatapengecekan", Twice, "pengecekan"},
        {{"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, "checkLandBookEntryKeteranganStatusTanah", false, "getrawdataskpt", Once, "skpt"},
        {{"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, "checkLandBookEntryJualBeli", true, "getrawdatajualbeli", Once, "jual beli"},
        {{"PERJANJIAN PENGIKATAN JUAL BELI"}, "checkLandBookEntryPerjanjianPengikatanJualBeli", false, "getrawdataperjanjianpengikatanjualbeli", Once, "jual beli"},
        {{"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, "checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli", false, "getrawdataperjanjianpengikatanjualbeli", Once, "jual beli"},
        {{"PERJANJIAN UMUM"}, "checkLandBookEntryPerjanjianUmum", false, "getrawdataperjanjianumum", Once, "perjanjian umum"},
        {{"PENGHAPUSAN PERJANJIAN UMUM"}, "checkLandBookEntryPenghapusanPerjanjianUmum", false, "getrawdataperjanjianumum", Once, "perjanjian umum"},
        {{"PEMINDAHAN/PERALIHAN HAK ATAS TANAH"}, "checkLandBookEntryPeralihanHakAtasTanah", true, "getrawdatawaris", Once, "waris"},
        {{"TUKAR MENUKAR"}, "checkLandBookEntryTukarMenukar", true, "getrawdatatukarmenukar", Once, "tukar menukar"},
        {{"HIBAH"}, "checkLandBookEntryHibah", true, "getrawdatahibah", Once, "hibah"},
        {{"MERGER"}, "checkLandBookEntryMerger", true, "getrawdatamerger", Once, "merger"},
        {{"PELEBURAN"}, "checkLandBookEntryPeleburan", true, "getrawdatapeleburanpersero", Once, "peleburan"},
        {{"PEMASUKAN MODAL DALAM PERUSAHAAN"}, "checkLandBookEntryInbreng", true, "getrawdatainbreng", Once, "inbreng"},
        {{"PEMBAGIAN HAK BERSAMA"}, "checkLandBookEntryPembagianHakBersama", true, "getrawdatapembagianhakbersama", Once, "pembagian hak bersama"},
        {{"LELANG"}, "checkLandBookEntryLelang", true, "getrawdatalelang", Once, "lelang"},
        {{"PEMISAHAN PERSERO ATAU KOPERASI"}, "checkLandBookEntryPemisahanPersero", true, "getrawdatapemisahankorporasi", Once, "pemisahan persero"},
        {{"PENETAPAN/PUTUSAN PENGADILAN"}, "checkLandBookEntryPutusanPengadilan", true, "getrawdataputusanpengadilan", Once, "putusan pengadilan"},
        {{"PEWARISAN"}, "checkLandBookEntryPewarisan", true, "getrawdatawaris", Once, "waris"},
        {{"GANTI NADZIR"}, "checkLandBookEntryGantiNadzir", true, "getrawdatagantinadzir", Once, "ganti nadzir"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, "checkLandBookEntryPengampunanPajakHibah", true, "getrawdatapengampunanpajakhibah", Once, "jual beli"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, "checkLandBookEntryPengampunanPajakJualBeli", true, "getrawdatapengampunanpajakjualbeli", Once, "jual beli"},
        {{"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, "checkLandBookEntryPengampunanPajakTukarMenukar", true, "getrawdatapengampunanpajaktukarmenukar", Once, "jual beli"},
        {{"PERALIHAN PENGAMPUNAN PAJAK"}, "checkLandBookEntryPengampunanPajak", true, "getrawdatapengampunanpajak", Once, "lelang"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, "checkLandBookEntryPengampunanPajakNominee", true, "getrawdatapengampunanpajaknominee", Once, "lelang"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, "checkLandBookEntryPengampunanPajakDibawahTangan", true, "getrawdatapengampunanpajakdibawahtangan", Once, "lelang"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, "checkLandBookEntryPengampunanPajakAhliWaris", true, "getrawdatapengampunanpajakahliwaris", Once, "lelang"},
        {{"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, "checkLandBookEntryHakTanggungan", false, "getrawdatahaktanggungan", Once, entryType},
        {{"HIPOTIK"}, "checkLandBookEntryHipotik", false, "getrawdatahaktanggungan", Once, entryType},
        {{"CREDIT VERBAND"}, "checkLandBookEntryCreditVerband", false, "getrawdatahaktanggungan", Once, entryType},
        {{"CESSIE", "CESSIE ONLINE"}, "checkLandBookEntryCessie", false, "getrawdatacessie", Once, "cessie"},
        {{"SUBROGASI", "SUBROGASI ONLINE"}, "checkLandBookEntrySubrogasi", false, "getrawdatasubrogasi", Once, "Subrogasi"},
        {{"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, "checkLandBookEntryMergerHakTanggungan", false, "getrawdatamergerht", Once, entryType},
        {{"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, "checkLandBookEntryPeleburanKreditor", false, "getrawdatamergerht", Once, entryType},
        {{"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, "checkLandBookEntryPemisahanKreditor", false, "getrawdatamergerht", Once, entryType},
        {{"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, "checkLandBookEntryGantiNamaPemegangHakTanggungan", false, "getrawdatagantinamaht", Once, "ganti nama"},
        {{"ROYA", "ROYA ONLINE"}, "checkLandBookEntryRoya", false, "getrawdataroya", Once, "roya"},
        {{"PERUBAHAN DATA"}, "checkLandBookEntryPerubahanDataHakTanggungan", false, "getrawdataperubahandataht", Twice, entryType},
        {{"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}, "checkLandBookEntryPewarisanHakTanggungan", false, "getrawdatapewarisanht", Once, "Pewarisan HT"},
        {{"PEMECAHAN"}, "checkLandBookEntryPemecahan", false, "getrawdatapemecahan", Once, "pemecahan"},
        {{"PEMISAHAN"}, "checkLandBookEntryPemisahan", false, "getrawdatapemisahan", Once, "pemisahan"},
        {{"PENGGABUNGAN"}, "checkLandBookEntryPenggabungan", false, "getrawdatapenggabungan", Once, "penggabungan"},
        {{"HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN"}, "checkLandBookEntryHakMilikSatuanRumahSusun", false, "getrawdatahmsrs", Once, "pemberian hak milik satuan rumah susun"},
        {{"WAKAF"}, "checkLandBookEntryWakaf", false, "getrawdatawakaf", Once, "wakaf"},
        {{"HAK DIATAS HAK"}, "checkLandBookEntryHakDiatasHak", false, "getrawdatahakdiatashak", Once, "pemberian hak diatas hak"},
        {{"PENDAFTARAN HAK DIATAS HAK"}, "checkLandBookEntryPendaftaranHakDiatasHak", false, "getrawdatapendaftaranhakdiatashak", Once, "pendaftaran hak diatas hak"},
        {{"PEMBERIAN HAK DIATAS HAK"}, "checkLandBookEntryPemberianHakDiatasHak", false, "getrawdatapemberianhakdiatashak", Once, "pemberian hak diatas hak pengelolaan"},
        {{"PERPANJANGAN HAK"}, "checkLandBookEntryPerpanjanganHak", false, "getrawdataperpanjanganhak", Once, "perpanjangan"},
        {{"PERPANJANGAN HAK LANJUTAN"}, "checkLandBookEntryPerpanjanganHakLanjutan", false, "getrawdataperpanjanganhaklanjutan", Once, "perpanjangan"},
        {{"PERPANJANGAN HAK TANAH BERSAMA"}, "checkLandBookEntryPerpanjanganHakTanahBersama", false, "getrawdataperpanjanganhakbersama", Once, "perpanjangan"},
        {{"PEMBARUAN HAK"}, "checkLandBookEntryPembaruanHak", false, "getrawdatapembaruanhak", Once, "pembaruan"},
        {{"PEMBARUAN HAK LANJUTAN"}, "checkLandBookEntryPembaruanHakLanjutan", false, "getrawdatapembaruanhaklanjutan", Once, "pembaruan"},
        {{"PEMBARUAN HAK TANAH BERSAMA"}, "checkLandBookEntryPembaruanHakTanahBersama", false, "getrawdatapembaruanhakbersama", Once, "pembaruan"},
        {{"PENURUNAN HAK"}, "checkLandBookEntryPenurunanHak", false, "getrawdatapenurunanhak", Once, "penurunan hak"},
        {{"PENINGKATAN HAK"}, "checkLandBookEntryPeningkatanHak", false, "getrawdatapeningkatanhak", Once, "peningkatan hak"},
        {{"PERUBAHAN HAK"}, "checkLandBookEntryPerubahanHak", false, "getrawdatapenurunanhak", Once, "perubahan hak"},
        {{"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, "checkLandBookEntryGantiDesa", false, "getrawdatagantidesa", Once, "ganti desa"},
        {{"PENGGANTIAN SERTIPIKAT"}, "checkLandBookEntryPenggantianSertipikat", false, "getrawdatagantidesa", Once, "ganti sertipikat"},
        {{"BLOKIR"}, "checkLandBookEntryBlokir", false, "getrawdatablokir", Twice, "blokir"},
        {{"BLOKIR KEMENTERIAN"}, "checkLandBookEntryBlokirKementerian", false, "getrawdatablokirkementerian", Twice, "blokir"},
        {{"PENCABUTAN BLOKIR"}, "checkLandBookEntryPencabutanBlokir", false, "getrawdatacabutblokir", Twice, "pencabutan blokir"},
        {{"PENCABUTAN BLOKIR KEMENTERIAN"}, "checkLandBookEntryPencabutanBlokirKementerian", false, "getrawdatacabutblokir", Twice, "pencabutan blokir"},
        {{"SITA"}, "checkLandBookEntrySita", false, "getrawdatasita", Twice, "sita"},
        {{"PENGANGKATAN SITA"}, "checkLandBookEntryPengangkatanSita", false, "getrawdatacabutsita", Twice, "pencabutan sita"},
        {{"STATUS QUO"}, "checkLandBookEntryStatusQuo", false, "getrawdatastatusquo", Twice, "status quo", Category::Struktur},
        {{"GANTI BLANKO", "PENATAAN BATAS"}, "checkLandBookEntryGantiBlanko", false, "getrawdatagantiblanko", Twice, entryType},
        {{"PEMBATALAN PENGGANTIAN SERTIPIKAT"}, "checkLandBookEntryPembatalanPenggantianSertipikat", false, "getrawdatapembatalangantiblanko", Twice, entryType},
        {{"GANTI BLANKO HT"}, "checkLandBookEntryGantiBlankoHakTanggungan", false, "getrawdatagantiblankoht", Twice, entryType},
        {{"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, "checkLandBookEntryPerubahanPenggunaanTanah", false, "getrawdataIPPT", Twice, "IPPT", Category::Struktur},
        {{"PELEPASAN SEBAGIAN HAK"}, "checkLandBookEntryPelepasanSebagianHak", false, "getrawdatapelepasansebagian", Once, "jual beli"},
        {{"PEMBATALAN SERTIPIKAT"}, "checkLandBookEntryPembatalanSertipikat", false, "getrawdatapembatalansertipikat", Once, "pembatalan sertipikat"},
        {{"PENGHAPUSAN HAK"}, "checkLandBookEntryPenghapusanHak", false, "getrawdatapenghapusanhak", Once, "jual beli"},
        {{"PENGHAPUSAN HAK DIATAS HAK"}, "checkLandBookEntryPenghapusanHakDiatasHak", false, "getrawdatapenghapusanhakdiatashak", Once, "penghapusan hak diatas hak"},
        {{"PEMULIHAN HAK"}, "checkLandBookEntryPemulihanHak", false, "getrawdatapemulihanhak", Once, "jual beli"},
        {{"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN"}, "checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun", false, "getrawdatahmsrs", Once, "pemberian hak milik satuan rumah susun"},
        {{"PEMBATALAN PERALIHAN HAK"}, "checkLandBookEntryPembatalanPeralihanHak", false, "getrawdatapembatalanperalihan", Once, "jual beli"},
        {{"RALAT NAMA"}, "checkLandBookEntryRalatNama", false, "getrawdataralatnama", Once, "jual beli"},
        {{"GANTI NAMA"}, "checkLandBookEntryGantiNama", false, "getrawdatagantinama", Once, "jual beli"},
        {{"PERKARA PERTANAHAN"}, "checkLandBookEntryPerkaraPertanahan", false, "getrawdatacatatanperkara", Once, "perkara"},
        {{"DOKUMEN TERHUTANG"}, "checkLandBookEntryDokumenTerhutang", false, "getrawdatabphtbterhutang", Once, "BPHTB"},
        {{"PELUNASAN DOKUMEN"}, "checkLandBookEntryPelunasanDokumen", false, "getrawdatapelunasanbphtbterhutang", Once, "jual beli"},
        {{"PENETAPAN TANAH TERLANTAR"}, "checkLandBookEntryPenetapanTanahTerlantar", false, "getrawdatapenetapantanahterlantar", Once, "jual beli"},
        {{"TANAH TERINDIKASI TERLANTAR"}, "checkLandBookEntryTanahTerindikasiTerlantar", false, nullptr, Once, entryType},
        {{"PERBAIKAN DATA"}, "checkLandBookEntryPerbaikanData", false, nullptr, Once, entryType},
        {{"PENINGKATAN KUALITAS DATA"}, "checkLandBookEntryPeningkatanKualitasData", false, nullptr, Once, entryType},
    };
    return rows;
}

TEST(DispatcherTable, RowsAreTheDispatchTable)
{
    const auto& table = landBookDispatchTable();
    ASSERT_EQ(table.size(), expectedDispatchRows().size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const ExpectedDispatchRow& want = expectedDispatchRows()[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + want.routine);
        EXPECT_EQ(table[i].typeNames, want.typeNames);
        EXPECT_STREQ(table[i].routineName, want.routine);
        EXPECT_EQ(table[i].guard, want.guard);
        ASSERT_NE(table[i].record.row, nullptr);
        // Every name of a row reaches the same operation with the same encoding.
        for (const QString& n : want.typeNames) {
            const EntryTypeRow* own = landBookEntryTable().rowFor(n);
            ASSERT_NE(own, nullptr) << qPrintable(n);
            EXPECT_STREQ(own->operation, want.operation) << qPrintable(n);
            if (want.operation)
                EXPECT_EQ(own->encoding == QueryEncoding::Twice, want.encoding == Twice) << qPrintable(n);
        }
        if (want.operation) {
            EXPECT_EQ(table[i].record.failureWord, QString::fromUtf8(want.failureWord));
            EXPECT_EQ(table[i].record.failureCategory, want.failureCategory);
        }
    }
    EXPECT_EQ(landBookDispatchRow("HAK MILIK RUMAH SUSUN")->routineName,
              QStringLiteral("checkLandBookEntryHakMilikSatuanRumahSusun"));
}

// Each fetching name answered with status 500: the routine's one failure finding, with the
// table's word (or the entry's type) and category, and nothing else.
TEST(DispatcherTable, EveryNameFailsWithItsOwnWords)
{
    CipherSettings cipher;
    int n = 0;
    for (const ExpectedDispatchRow& row : expectedDispatchRows()) {
        if (!row.operation)
            continue;
        for (const QString& type : row.typeNames) {
            const RegisterEntry e = entry(QString("fail-%1").arg(++n), 4, type);
            LandBookDetail d = soundBook();
            d.rawHakAtasTanah->append(landRight(QString("fail-%1").arg(n)));
            d.rawCatatan->append(e);
            FakeDocumentService service;
            service.answer(QString::fromLatin1(row.operation), FakeDocumentService::status(500));
            auto run = makeRun(service, d);
            await(checkLandBookEntry(run, e));
            const QString word = *row.failureWord ? QString::fromUtf8(row.failureWord) : type;
            EXPECT_EQ(run->findings, (QList<Finding>{Finding("Gagal mengambil data " + word + " dari server. Cobalah beberapa saat lagi",
                                                             row.failureCategory, false, 4)}))
                << qPrintable(type) << ": " << qPrintable(messages(run->findings).join(" | "));
        }
    }
    EXPECT_GT(n, 90);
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

// Every type name of the table reaches its operation with the entry id encoded as the table
// says, and the record is kept in the row's slot.
TEST_F(DispatcherTest, EveryTypeNameOnTheWire)
{
    int n = 0;
    for (const ExpectedDispatchRow& row : expectedDispatchRows()) {
        if (!row.operation)
            continue;
        const QString operation = QString::fromLatin1(row.operation);
        for (const QString& type : row.typeNames) {
            const EntryTypeRow* own = landBookEntryTable().rowFor(type);
            ASSERT_NE(own, nullptr) << qPrintable(type);
            const RegisterEntry e = entry(QString("wire-%1").arg(++n), 1, type);
            LandBookDetail d = soundBook();
            d.rawHakAtasTanah->append(landRight(QString("wire-%1").arg(n)));
            d.rawCatatan->append(e);
            FakeDocumentService service;
            service.answerJson(operation, "{}");
            service.answerJson("getrawwakif", "[]");
            auto run = makeRun(service, d);
            await(checkLandBookEntry(run, e));
            const QString once = IdCipher::reencipher(e.CATATANID);
            // The waqf rule asks the wakifs after its record.
            ASSERT_EQ(service.requests().size(), type == QLatin1String("WAKAF") ? 2 : 1) << qPrintable(type);
            EXPECT_EQ(service.requests()[0].operation, operation);
            EXPECT_EQ(service.queryValue(operation, "catatanid"),
                      row.encoding == Twice ? IdCipher::percentEncoded(once) : once)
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
