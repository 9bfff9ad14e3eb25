#include "StrataFixture.h"

#include "support/StandIn.h"

#include "models/BookEntryTable.h"
#include "session/ApiClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

enum Shape { ListWritten, SingleWritten };
constexpr bool G = true; // reached only through a land right carrying the entry's id
constexpr bool Tw = true; // the entry id travels percent-encoded twice

struct StrataRowSpec {
    QStringList names;
    const char* routine;
    bool guard;
    const char* operation; // nullptr: no request
    bool twice;
    const char* slot;
    Shape shape;
    const char* failureWord; // nullptr: the entry's TIPE
    Category category = Category::Sistem;
};

// The strata-title dispatcher's rows with what each routine's frame fetches, files and reports.
const QList<StrataRowSpec>& strataRows()
{
    static const QList<StrataRowSpec> rows{
        {{"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, "checkStrataBookEntryPengecekanSertipikat", false, "getrawdatapengecekan", Tw, "catatanPengecekan", ListWritten, "pengecekan"},
        {{"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, "checkStrataBookEntryKeteranganStatusTanah", false, "getrawdataskpt", false, "catatanSkpt", ListWritten, "skpt"},
        {{"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, "checkStrataBookEntryJualBeli", G, "getrawdatajualbeli", false, "catatanJualBeli", ListWritten, "jual beli"},
        {{"PERJANJIAN PENGIKATAN JUAL BELI"}, "checkStrataBookEntryPerjanjianPengikatanJualBeli", false, "getrawdataperjanjianpengikatanjualbeli", false, "catatanPerjanjianJualBeli", ListWritten, "jual beli"},
        {{"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, "checkStrataBookEntryPembatalanPerjanjianPengikatanJualBeli", false, "getrawdataperjanjianpengikatanjualbeli", false, "catatanPembatalanPerjanjianJualBeli", ListWritten, "jual beli"},
        {{"PERJANJIAN UMUM"}, "checkStrataBookEntryPerjanjianUmum", false, "getrawdataperjanjianumum", false, "catatanPerjanjianUmum", ListWritten, "jual beli"},
        {{"PENGHAPUSAN PERJANJIAN UMUM"}, "checkStrataBookEntryPenghapusanPerjanjianUmum", false, "getrawdataperjanjianumum", false, "catatanPenghapusanPerjanjianUmum", ListWritten, "jual beli"},
        {{"TUKAR MENUKAR"}, "checkStrataBookEntryTukarMenukar", G, "getrawdatatukarmenukar", false, "catatanTukarMenukar", ListWritten, "tukar menukar"},
        {{"HIBAH"}, "checkStrataBookEntryHibah", G, "getrawdatahibah", false, "catatanHibah", ListWritten, "hibah"},
        {{"MERGER"}, "checkStrataBookEntryMerger", G, "getrawdatamerger", false, "catatanMerger", ListWritten, "merger"},
        {{"PELEBURAN"}, "checkStrataBookEntryPeleburan", G, "getrawdatapeleburanpersero", false, "catatanPeleburanPersero", ListWritten, "peleburan"},
        {{"PEMASUKAN MODAL DALAM PERUSAHAAN"}, "checkStrataBookEntryInbreng", G, "getrawdatainbreng", false, "catatanInbreng", ListWritten, "inbreng"},
        {{"PEMBAGIAN HAK BERSAMA"}, "checkStrataBookEntryPembagianHakBersama", G, "getrawdatapembagianhakbersama", false, "catatanPembagianHakBersama", ListWritten, "pembagian hak bersama"},
        {{"LELANG"}, "checkStrataBookEntryLelang", G, "getrawdatalelang", false, "catatanLelang", ListWritten, "lelang"},
        {{"PEMISAHAN PERSERO ATAU KOPERASI"}, "checkStrataBookEntryPemisahanPersero", G, "getrawdatapemisahankorporasi", false, "catatanPemisahanPerseroAtauKoperasi", ListWritten, "pemisahan persero"},
        {{"PENETAPAN/PUTUSAN PENGADILAN"}, "checkStrataBookEntryPutusanPengadilan", G, "getrawdataputusanpengadilan", false, "catatanPutusanPengadilan", ListWritten, "putusan pengadilan"},
        {{"PEWARISAN"}, "checkStrataBookEntryPewarisan", G, "getrawdatawaris", false, "catatanWaris", ListWritten, "waris"},
        {{"GANTI NADZIR"}, "checkStrataBookEntryGantiNadzir", G, "getrawdatagantinadzir", false, "catatanGantiNadzir", ListWritten, "ganti nadzir"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, "checkStrataBookEntryPengampunanPajakHibah", G, "getrawdatapengampunanpajakhibah", false, "catatanPengampunanPajakPerjanjianHibah", ListWritten, "perjanjian hibah pengampunan pajak"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, "checkStrataBookEntryPengampunanPajakJualBeli", G, "getrawdatapengampunanpajakjualbeli", false, "catatanPengampunanPajakPerjanjianJualBeli", ListWritten, "jual beli"},
        {{"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, "checkStrataBookEntryPengampunanPajakTukarMenukar", G, "getrawdatapengampunanpajaktukarmenukar", false, "catatanPengampunanPajakPerjanjianTukarMenukar", ListWritten, "perjanjian tukar menukar pengampunan pajak"},
        {{"PERALIHAN PENGAMPUNAN PAJAK"}, "checkStrataBookEntryPengampunanPajak", G, "getrawdatapengampunanpajak", false, "catatanPengampunanPajak", ListWritten, "peralihan pengampunan pajak"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, "checkStrataBookEntryPengampunanPajakNominee", G, "getrawdatapengampunanpajaknominee", false, "catatanPengampunanPajakNominee", ListWritten, "peralihan pengampunan pajak"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, "checkStrataBookEntryPengampunanPajakDibawahTangan", G, "getrawdatapengampunanpajakdibawahtangan", false, "catatanPengampunanPajakPerjanjianDibawahTangan", ListWritten, "peralihan pengampunan pajak"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, "checkStrataBookEntryPengampunanPajakAhliWaris", G, "getrawdatapengampunanpajakahliwaris", false, "catatanPengampunanPajakPernyataanAhliWaris", ListWritten, "peralihan pengampunan pajak"},
        {{"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, "checkStrataBookEntryHakTanggungan", false, "getrawdatahaktanggungan", false, "catatanHakTanggungan", ListWritten, nullptr},
        {{"HIPOTIK"}, "checkStrataBookEntryHipotik", false, "getrawdatahaktanggungan", false, "catatanHipotik", ListWritten, nullptr},
        {{"CREDIT VERBAND"}, "checkStrataBookEntryCreditVerband", false, "getrawdatahaktanggungan", false, "catatanCreditVerband", ListWritten, nullptr},
        {{"CESSIE", "CESSIE ONLINE"}, "checkStrataBookEntryCessie", false, "getrawdatacessie", false, "catatanCessie", ListWritten, "cessie"},
        {{"SUBROGASI", "SUBROGASI ONLINE"}, "checkStrataBookEntrySubrogasi", false, "getrawdatasubrogasi", false, "catatanSubrogasi", ListWritten, "Subrogasi"},
        {{"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, "checkStrataBookEntryMergerHakTanggungan", false, "getrawdatamergerht", false, "catatanMergerHakTanggungan", ListWritten, "merger"},
        {{"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, "checkStrataBookEntryPeleburanKreditor", false, "getrawdatamergerht", false, "catatanPeleburanKreditor", ListWritten, nullptr},
        {{"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, "checkStrataBookEntryPemisahanKreditor", false, "getrawdatamergerht", false, "catatanPemisahanKreditor", ListWritten, nullptr},
        {{"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, "checkStrataBookEntryGantiNamaPemegangHakTanggungan", false, "getrawdatagantinamaht", false, "catatanGantiNamaHakTanggungan", ListWritten, "ganti nama"},
        {{"ROYA", "ROYA ONLINE"}, "checkStrataBookEntryRoya", false, "getrawdataroya", false, "catatanRoya", ListWritten, "roya"},
        {{"PERUBAHAN DATA"}, "checkStrataBookEntryPerubahanDataHakTanggungan", false, "getrawdataperubahandataht", Tw, "catatanPerubahanDataHakTanggungan", ListWritten, nullptr},
        {{"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}, "checkStrataBookEntryPewarisanHakTanggungan", false, "getrawdatapewarisanht", false, "catatanPewarisanHakTanggungan", ListWritten, "Pewarisan HT"},
        {{"PEMECAHAN"}, "checkStrataBookEntryPemecahan", false, "getrawdatapemecahan", false, "catatanPemecahan", SingleWritten, "pemecahan"},
        {{"PEMISAHAN"}, "checkStrataBookEntryPemisahan", false, "getrawdatapemisahan", false, "catatanPemisahan", ListWritten, "pemisahan"},
        {{"PENGGABUNGAN"}, "checkStrataBookEntryPenggabungan", false, "getrawdatapenggabungan", false, "catatanPenggabungan", SingleWritten, "penggabungan"},
        {{"WAKAF"}, "checkStrataBookEntryWakaf", false, "getrawdatawakaf", false, "catatanWakaf", SingleWritten, "wakaf"},
        {{"PERPANJANGAN HAK TANAH BERSAMA"}, "checkStrataBookEntryPerpanjanganHakTanahBersama", false, "getrawdataperpanjanganhakbersamahmsrs", false, "catatanPerpanjanganTanahBersama", ListWritten, "perpanjangan"},
        {{"PEMBARUAN HAK TANAH BERSAMA"}, "checkStrataBookEntryPembaruanHakTanahBersama", false, "getrawdatapembaruanhakbersamahmsrs", false, "catatanPembaruanHakTanahBersama", ListWritten, "pembaruan"},
        {{"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, "checkStrataBookEntryGantiDesa", false, "getrawdatagantidesa", false, "catatanGantiDesa", SingleWritten, "ganti desa"},
        {{"PENGGANTIAN SERTIPIKAT"}, "checkStrataBookEntryPenggantianSertipikat", false, "getrawdatagantidesa", false, "catatanGantiSertipikat", SingleWritten, "ganti sertipikat"},
        {{"BLOKIR"}, "checkStrataBookEntryBlokir", false, "getrawdatablokir", Tw, "catatanBlokir", ListWritten, "blokir"},
        {{"BLOKIR KEMENTERIAN"}, "checkStrataBookEntryBlokirKementerian", false, "getrawdatablokirkementerian", Tw, "catatanBlokirKementerian", ListWritten, "blokir"},
        {{"PENCABUTAN BLOKIR"}, "checkStrataBookEntryPencabutanBlokir", false, "getrawdatacabutblokir", Tw, "catatanPencabutanBlokir", ListWritten, "pencabutan blokir"},
        {{"PENCABUTAN BLOKIR KEMENTERIAN"}, "checkStrataBookEntryPencabutanBlokirKementerian", false, "getrawdatacabutblokir", Tw, "catatanPencabutanBlokirKementerian", ListWritten, "pencabutan blokir"},
        {{"SITA"}, "checkStrataBookEntrySita", false, "getrawdatasita", Tw, "catatanSita", ListWritten, "sita"},
        {{"PENGANGKATAN SITA"}, "checkStrataBookEntryPengangkatanSita", false, "getrawdatacabutsita", Tw, "catatanPengangkatanSita", ListWritten, "pencabutan sita"},
        {{"STATUS QUO"}, "checkStrataBookEntryStatusQuo", false, "getrawdatastatusquo", Tw, "catatanStatusQuo", ListWritten, "status quo", Category::Struktur},
        {{"GANTI BLANKO", "PENATAAN BATAS"}, "checkStrataBookEntryGantiBlanko", false, "getrawdatagantiblankohmsrs", Tw, "catatanPenggantianBlankoHMSRS", ListWritten, nullptr},
        {{"GANTI BLANKO HT"}, "checkStrataBookEntryGantiBlankoHakTanggungan", false, "getrawdatagantiblanko", Tw, "catatanPenggantianBlankoHakTanggungan", ListWritten, nullptr},
        {{"IZIN PERUBAHAN PENGGUNAAN TANAH"}, "checkStrataBookEntryPerubahanPenggunaanTanah", false, "getrawdataIPPT", Tw, "catatanIPPT", ListWritten, "IPPT", Category::Struktur},
        {{"PELEPASAN SEBAGIAN HAK"}, "checkStrataBookEntryPelepasanSebagianHak", false, "getrawdatapelepasansebagian", false, "catatanPelepasanSebagian", ListWritten, "pelepasan sebagian hak"},
        {{"PEMBATALAN SERTIPIKAT"}, "checkStrataBookEntryPembatalanSertipikat", false, "getrawdatapembatalansertipikat", false, "catatanPembatalanSertipikat", ListWritten, "pembatalan sertipikat"},
        {{"PENGHAPUSAN HAK"}, "checkStrataBookEntryPenghapusanHak", false, "getrawdatapenghapusanhak", false, "catatanPenghapusanHak", ListWritten, nullptr},
        {{"PEMULIHAN HAK"}, "checkStrataBookEntryPemulihanHak", false, "getrawdatapemulihanhak", false, "catatanPemulihanHak", ListWritten, nullptr},
        {{"HAK MILIK RUMAH SUSUN"}, "checkStrataBookEntryHakMilikRumahSusun", false, "getrawdatahmsrs", false, "catatanHakMilikRumahSusun", ListWritten, "pemberian hak milik satuan rumah susun"},
        {{"PEMBATALAN PERALIHAN HAK"}, "checkStrataBookEntryPembatalanPeralihanHak", false, "getrawdatapembatalanperalihan", false, "catatanPembatalanPeralihan", ListWritten, nullptr},
        {{"RALAT NAMA"}, "checkStrataBookEntryRalatNama", false, "getrawdataralatnama", false, "catatanRalatNama", ListWritten, nullptr},
        {{"GANTI NAMA"}, "checkStrataBookEntryGantiNama", false, "getrawdatagantinama", false, "catatanGantiNama", ListWritten, nullptr},
        {{"PERKARA PERTANAHAN"}, "checkStrataBookEntryPerkaraPertanahan", false, "getrawdatacatatanperkara", false, "catatanPerkaraPertanahan", ListWritten, "perkara"},
        {{"PERBAIKAN DATA"}, "checkStrataBookEntryPerbaikanData", false, nullptr, false, "catatanPerbaikanData", ListWritten, nullptr},
    };
    return rows;
}

QString failureText(const StrataRowSpec& row, const QString& type)
{
    return QStringLiteral("Gagal mengambil data ")
           + (row.failureWord ? QString::fromUtf8(row.failureWord) : type)
           + QStringLiteral(" dari server. Cobalah beberapa saat lagi");
}

TEST(StrataDispatcherTable, RowsInDispatchOrder)
{
    const QList<EntryDispatchRow>& table = strataBookDispatchTable();
    ASSERT_EQ(table.size(), strataRows().size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const StrataRowSpec& want = strataRows()[i];
        EXPECT_EQ(table[i].typeNames, want.names) << "row " << i + 1;
        EXPECT_STREQ(table[i].routineName, want.routine) << "row " << i + 1;
        EXPECT_EQ(table[i].guard, want.guard) << want.routine;
    }
    // Whole names only: the longer name of a later row is not taken by a shorter earlier one.
    EXPECT_STREQ(strataBookDispatchRow("GANTI BLANKO HT")->routineName, "checkStrataBookEntryGantiBlankoHakTanggungan");
    EXPECT_STREQ(strataBookDispatchRow("PERUBAHAN DATA")->routineName, "checkStrataBookEntryPerubahanDataHakTanggungan");
    for (const char* landBookOnly : {"PENINGKATAN KUALITAS DATA", "DOKUMEN TERHUTANG", "PENINGKATAN HAK",
                                     "HAK MILIK SATUAN RUMAH SUSUN", "PERUBAHAN PENGGUNAAN TANAH"})
        EXPECT_EQ(strataBookDispatchRow(landBookOnly), nullptr) << landBookOnly;
}

class StrataDispatcherWire : public ::testing::Test {
protected:
    static void SetUpTestSuite() { standIn = new StandIn; standIn->configureApp(); }
    static void TearDownTestSuite() { delete standIn; standIn = nullptr; }
    void SetUp() override { standIn->reset(); }

    // A run on a book whose land rights carry every entry id made here.
    std::shared_ptr<StrataRun> runWithRightsFor(const QList<RegisterEntry>& entries)
    {
        StrataBookDetail d = strataBook(entries);
        for (const RegisterEntry& e : entries) {
            LandRight r = landRight(QStringLiteral("x"));
            r.HAKATASTANAHID = e.CATATANID;
            d.rawHakAtasTanah->append(r);
        }
        return makeStrataRun(ApiClient::instance(), d);
    }

    static StandIn* standIn;
};
StandIn* StrataDispatcherWire::standIn = nullptr;

// Every type name reaches its operation with the entry id encoded once or twice, and its record
// is filed in the row's slot, written with the detail as a list or as one record.
TEST_F(StrataDispatcherWire, EveryTypeNameFetchesAndFilesItsRecord)
{
    struct Sent {
        const StrataRowSpec* row;
        RegisterEntry entry;
    };
    QList<Sent> sent;
    int n = 0;
    for (const StrataRowSpec& row : strataRows())
        for (const QString& type : row.names)
            sent.append({&row, entry(QStringLiteral("wire-%1").arg(++n), n, type)});
    QList<RegisterEntry> entries;
    for (const Sent& s : sent)
        entries.append(s.entry);
    auto run = runWithRightsFor(entries);
    for (const Sent& s : sent)
        dispatchStrata(run, s.entry);

    EXPECT_TRUE(std::none_of(run->findings().begin(), run->findings().end(),
                             [](const Finding& f) { return f.message.startsWith("Gagal"); }))
        << qPrintable(messages(run->findings()).join(" | "));
    QList<StandInRequest> received;
    for (const StandInRequest& r : standIn->requests())
        if (r.op.startsWith(QStringLiteral("getrawdata")))
            received.append(r);
    qsizetype at = 0;
    const QJsonObject written = QJsonDocument::fromJson(encodeStrataBookDetail(run->detail())).object();
    for (const Sent& s : sent) {
        const QString type = *s.entry.TIPE;
        if (s.row->operation) {
            ASSERT_LT(at, received.size()) << qPrintable(type);
            const QString once = IdCipher::reencipher(s.entry.CATATANID);
            EXPECT_EQ(received[at].op, QString::fromLatin1(s.row->operation)) << qPrintable(type);
            EXPECT_EQ(received[at].query,
                      ApiClient::encodeQuery({{"catatanid", s.row->twice ? IdCipher::percentEncoded(once) : once}}))
                << qPrintable(type);
            ++at;
        }
        EXPECT_TRUE(run->detail().entryRecords.entryIds(s.row->slot).contains(s.entry.CATATANID))
            << qPrintable(type);
        const QJsonValue kept = written.value(QString::fromLatin1(s.row->slot));
        switch (s.row->shape) {
        case ListWritten: EXPECT_TRUE(kept.isArray()) << s.row->slot; break;
        case SingleWritten: EXPECT_TRUE(kept.isObject()) << s.row->slot; break;
        }
    }
    EXPECT_EQ(at, received.size());
}

// A 500 answer, or none at all, gives the routine's one fetch-failure finding with its
// category, and no record.
TEST_F(StrataDispatcherWire, AFailedAnswerGivesTheRowsFailureFinding)
{
    int n = 0;
    for (const char* failure : {"status", "drop"}) {
        QJsonArray rules;
        for (const StrataRowSpec& row : strataRows())
            if (row.operation)
                rules.append(QJsonObject{{"op", row.operation},
                                         {failure, failure == QLatin1String("status") ? QJsonValue(500) : QJsonValue(true)}});
        standIn->setRules(rules);
        for (const StrataRowSpec& row : strataRows()) {
            if (!row.operation)
                continue;
            for (const QString& type : row.names) {
                const RegisterEntry e = entry(QStringLiteral("fail-%1").arg(++n), 7, type);
                auto run = runWithRightsFor({e});
                dispatchStrata(run, e);
                EXPECT_EQ(run->findings(), (QList<Finding>{Finding(failureText(row, type), row.category, false, 7)}))
                    << failure << " " << qPrintable(type) << ": " << qPrintable(messages(run->findings()).join(" | "));
                EXPECT_TRUE(run->detail().entryRecords.entryIds(row.slot).isEmpty()) << qPrintable(type);
            }
        }
    }
}

} // namespace

namespace {

class StrataDispatcher : public ::testing::Test {
protected:
    QList<Finding> dispatch(StrataBookDetail d, const RegisterEntry& e, bool electronic = false)
    {
        auto run = makeStrataRun(fake, std::move(d));
        run->electronicCertificateBook = electronic;
        dispatchStrata(run, e);
        lastRun = run;
        return run->findings();
    }
    CipherSettings cipher;
    FakeDocumentService fake;
    std::shared_ptr<StrataRun> lastRun;
};

TEST_F(StrataDispatcher, SignerTypeAndGuardFindings)
{
    // Complete records: the findings below are the dispatcher's own.
    fake.answerJson("getrawdatapengecekan", R"({"rawDaftarIsian": [
        {"KODEDI": "DI303", "NOMOR": "1", "TAHUN": 2021, "TANGGAL": "2021-01-01T00:00:00"},
        {"KODEDI": "DI307", "NOMOR": "2", "TAHUN": 2021, "TANGGAL": "2021-01-01T00:00:00"}]})");
    fake.answerJson("getrawdataperjanjianumum", R"({"rawDaftarIsian": [
        {"KODEDI": "DI303", "NOMOR": "1", "TAHUN": 2021, "TANGGAL": "2021-01-01T00:00:00"},
        {"KODEDI": "DI307", "NOMOR": "2", "TAHUN": 2021, "TANGGAL": "2021-01-01T00:00:00"}],
        "rawAkta": [{"NOMOR": "1", "TANGGAL": "2021-01-01T00:00:00", "NAMANOTARIS": "Notaris"}],
        "rawPerjanjian": {"PERJANJIANID": "p", "DOKUMENID": "d", "VALIDSEJAK": "2021-01-01T00:00:00"}})");
    const auto signerFindings = [](const char* label) {
        return QStringList{QStringLiteral("Catatan %1 belum dilengkapi nama penandatangan").arg(label),
                           QStringLiteral("Catatan %1 belum dilengkapi jabatan penandatangan").arg(label),
                           QStringLiteral("Catatan %1 belum dilengkapi tanggal penandatanganan").arg(label)};
    };
    // On an electronic-certificate book only the certificate checks name their signer.
    StrataBookDetail sold = strataBook();
    sold.rawHakAtasTanah->append(landRight(QStringLiteral("j")));
    fake.answerJson("getrawdatajualbeli", R"({"rawDaftarIsian": [], "rawPPAT": [], "rawAkta": [
        {"NOMOR": "1", "TANGGAL": "2021-01-01T00:00:00", "PEMBUATDOKUMENID": "ppat", "TIPE": "Akta Jual Beli"}]})");
    EXPECT_EQ(messages(dispatch(sold, entry("j", 3, QStringLiteral("JUAL BELI"), false), true)), QStringList{});
    EXPECT_EQ(messages(dispatch(strataBook(), entry("c", 4, QStringLiteral("PENGECEKAN SERTIPIKAT ONLINE"), false), true)),
              signerFindings("PENGECEKAN SERTIPIKAT ONLINE (4)"));
    EXPECT_EQ(lastRun->findings()[0], Finding("Catatan PENGECEKAN SERTIPIKAT ONLINE (4) belum dilengkapi nama penandatangan",
                                              Category::Kelengkapan, false, 4));
    for (bool electronic : {false, true})
        EXPECT_EQ(messages(dispatch(strataBook(), entry("p", 2, QStringLiteral("PERBAIKAN DATA"), false), electronic)),
                  QStringList{});
    EXPECT_EQ(dispatch(strataBook(), entry("n", 2, std::nullopt, false)),
              (QList<Finding>{Finding("Tipe catatan tidak boleh kosong", Category::Struktur, false, 2)}));
    // No land right carries the entry: the guard's finding, no request, no record.
    const qsizetype before = fake.requests().size();
    EXPECT_EQ(dispatch(strataBook(), entry("h", 5, QStringLiteral("hibah"))),
              (QList<Finding>{Finding("Catatan hibah ke 5 tidak ditemukan pada hakatastanah", Category::Struktur, false, 5)}));
    EXPECT_TRUE(lastRun->detail().entryRecords.entryIds("catatanHibah").isEmpty());
    // A book without a land-right list gives the same finding, not a failure.
    StrataBookDetail bare = strataBook();
    bare.rawHakAtasTanah.reset();
    EXPECT_EQ(messages(dispatch(bare, entry("h", 5, QStringLiteral("HIBAH")))),
              QStringList{"Catatan HIBAH ke 5 tidak ditemukan pada hakatastanah"});
    EXPECT_EQ(fake.requests().size(), before);
    // Unguarded rows need no land right; unknown types get at most their signer findings.
    EXPECT_EQ(messages(dispatch(bare, entry("u", 6, QStringLiteral("PERJANJIAN UMUM")))), QStringList{});
    EXPECT_EQ(fake.requestsFor("getrawdataperjanjianumum").size(), 1);
    EXPECT_EQ(messages(dispatch(strataBook(), entry("k", 6, QStringLiteral("PENINGKATAN KUALITAS DATA"), false))),
              signerFindings("PENINGKATAN KUALITAS DATA (6)"));
    EXPECT_EQ(fake.requests().size(), before + 1);
}

// A lower-case type reaches its row, and its findings name it as stored.
TEST_F(StrataDispatcher, TypeMatchedUpperCasedAndNamedAsStored)
{
    StrataBookDetail d = strataBook();
    d.rawHakAtasTanah->append(landRight(QStringLiteral("h")));
    fake.answer("getrawdatahibah", FakeDocumentService::status(500));
    EXPECT_EQ(messages(dispatch(d, entry("h", 9, QStringLiteral("hibah")))),
              QStringList{"Gagal mengambil data hibah dari server. Cobalah beberapa saat lagi"});
    fake.answer("getrawdatagantinama", FakeDocumentService::status(404));
    EXPECT_EQ(messages(dispatch(d, entry("g", 9, QStringLiteral("Ganti Nama")))),
              QStringList{"Gagal mengambil data Ganti Nama dari server. Cobalah beberapa saat lagi"});
}

} // namespace
