#include "rules/landbook/LandBookEntryRules.h"

#include "checks/landbook/ElectronicBook.h"
#include "checks/landbook/LandBookRun.h"
#include "models/raw/LandBookDetail.h"
#include "rules/kit/EntryBlocks.h"

namespace {

constexpr IdEncoding Once = IdEncoding::Once;
constexpr IdEncoding Twice = IdEncoding::Twice;
constexpr IdEncoding NoRequest = IdEncoding::None;
constexpr bool Guard = true;
constexpr bool Single = true;
// The fetch-failure text names the entry's TIPE.
const QString kEntryType;

LandBookEntryRow row(QStringList names, const char* routineName, LandBookEntryRoutine routine,
                     bool guard, const char* operation, IdEncoding encoding, const char* slot,
                     bool single, QString failureWord,
                     Category failureCategory = Category::Sistem)
{
    EntryRecordSpec spec;
    spec.operation = QString::fromLatin1(operation);
    spec.encoding = encoding;
    spec.slot = QString::fromLatin1(slot);
    spec.singleValue = single;
    spec.failureWord = std::move(failureWord);
    spec.failureCategory = failureCategory;
    return {std::move(names), routineName, routine, guard, spec};
}

#define ROUTINE(name) #name, name
#define PENDING(name) #name, fileLandBookEntryRecord

QList<LandBookEntryRow> makeTable()
{
    const QString jualBeli = QStringLiteral("jual beli");
    const QString lelang = QStringLiteral("lelang");
    const QString waris = QStringLiteral("waris");
    const QString perpanjangan = QStringLiteral("perpanjangan");
    const QString pembaruan = QStringLiteral("pembaruan");
    return {
        row({"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, PENDING(checkLandBookEntryPengecekanSertipikat), false, "getrawdatapengecekan", Twice, "catatanPengecekan", false, "pengecekan"),
        row({"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, PENDING(checkLandBookEntryKeteranganStatusTanah), false, "getrawdataskpt", Once, "catatanSkpt", false, "skpt"),
        row({"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, PENDING(checkLandBookEntryJualBeli), Guard, "getrawdatajualbeli", Once, "catatanJualBeli", false, jualBeli),
        row({"PERJANJIAN PENGIKATAN JUAL BELI"}, PENDING(checkLandBookEntryPerjanjianPengikatanJualBeli), false, "getrawdataperjanjianpengikatanjualbeli", Once, "catatanPerjanjianJualBeli", false, jualBeli),
        row({"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, PENDING(checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli), false, "getrawdataperjanjianpengikatanjualbeli", Once, "catatanPembatalanPerjanjianJualBeli", false, jualBeli),
        row({"PERJANJIAN UMUM"}, PENDING(checkLandBookEntryPerjanjianUmum), false, "getrawdataperjanjianumum", Once, "catatanPerjanjianUmum", false, jualBeli),
        row({"PENGHAPUSAN PERJANJIAN UMUM"}, PENDING(checkLandBookEntryPenghapusanPerjanjianUmum), false, "getrawdataperjanjianumum", Once, "catatanPenghapusanPerjanjianUmum", false, jualBeli),
        row({"PEMINDAHAN/PERALIHAN HAK ATAS TANAH"}, PENDING(checkLandBookEntryPeralihanHakAtasTanah), Guard, "getrawdatawaris", Once, "catatanPemindahanHak", false, waris),
        row({"TUKAR MENUKAR"}, PENDING(checkLandBookEntryTukarMenukar), Guard, "getrawdatatukarmenukar", Once, "catatanTukarMenukar", false, QStringLiteral("hibah")),
        row({"HIBAH"}, PENDING(checkLandBookEntryHibah), Guard, "getrawdatahibah", Once, "catatanHibah", false, QStringLiteral("hibah")),
        row({"MERGER"}, PENDING(checkLandBookEntryMerger), Guard, "getrawdatamerger", Once, "catatanMerger", false, QStringLiteral("merger")),
        row({"PELEBURAN"}, PENDING(checkLandBookEntryPeleburan), Guard, "getrawdatapeleburanpersero", Once, "catatanPeleburanPersero", false, QStringLiteral("peleburan")),
        row({"PEMASUKAN MODAL DALAM PERUSAHAAN"}, PENDING(checkLandBookEntryInbreng), Guard, "getrawdatainbreng", Once, "catatanInbreng", false, QStringLiteral("inbreng")),
        row({"PEMBAGIAN HAK BERSAMA"}, PENDING(checkLandBookEntryPembagianHakBersama), Guard, "getrawdatapembagianhakbersama", Once, "catatanPembagianHakBersama", false, QStringLiteral("pembagian hak bersama")),
        row({"LELANG"}, PENDING(checkLandBookEntryLelang), Guard, "getrawdatalelang", Once, "catatanLelang", false, lelang),
        row({"PEMISAHAN PERSERO ATAU KOPERASI"}, PENDING(checkLandBookEntryPemisahanPersero), Guard, "getrawdatapemisahankorporasi", Once, "catatanPemisahanPerseroAtauKoperasi", false, QStringLiteral("pemisahan persero")),
        row({"PENETAPAN/PUTUSAN PENGADILAN"}, PENDING(checkLandBookEntryPutusanPengadilan), Guard, "getrawdataputusanpengadilan", Once, "catatanPutusanPengadilan", false, QStringLiteral("putusan pengadilan")),
        row({"PEWARISAN"}, PENDING(checkLandBookEntryPewarisan), Guard, "getrawdatawaris", Once, "catatanWaris", false, waris),
        row({"GANTI NADZIR"}, PENDING(checkLandBookEntryGantiNadzir), Guard, "getrawdatagantinadzir", Once, "catatanGantiNadzir", false, QStringLiteral("ganti nadzir")),
        row({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, PENDING(checkLandBookEntryPengampunanPajakHibah), Guard, "getrawdatapengampunanpajakhibah", Once, "catatanPengampunanPajakPerjanjianHibah", false, jualBeli),
        row({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, PENDING(checkLandBookEntryPengampunanPajakJualBeli), Guard, "getrawdatapengampunanpajakjualbeli", Once, "catatanPengampunanPajakPerjanjianJualBeli", false, jualBeli),
        row({"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, PENDING(checkLandBookEntryPengampunanPajakTukarMenukar), Guard, "getrawdatapengampunanpajaktukarmenukar", Once, "catatanPengampunanPajakPerjanjianTukarMenukar", false, jualBeli),
        row({"PERALIHAN PENGAMPUNAN PAJAK"}, PENDING(checkLandBookEntryPengampunanPajak), Guard, "getrawdatapengampunanpajak", Once, "catatanPengampunanPajak", false, lelang),
        row({"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, PENDING(checkLandBookEntryPengampunanPajakNominee), Guard, "getrawdatapengampunanpajaknominee", Once, "catatanPengampunanPajakNominee", false, lelang),
        row({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, PENDING(checkLandBookEntryPengampunanPajakDibawahTangan), Guard, "getrawdatapengampunanpajakdibawahtangan", Once, "catatanPengampunanPajakPerjanjianDibawahTangan", false, lelang),
        row({"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, PENDING(checkLandBookEntryPengampunanPajakAhliWaris), Guard, "getrawdatapengampunanpajakahliwaris", Once, "catatanPengampunanPajakPernyataanAhliWaris", false, lelang),
        row({"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryHakTanggungan), false, "getrawdatahaktanggungan", Once, "catatanHakTanggungan", false, kEntryType),
        row({"HIPOTIK"}, PENDING(checkLandBookEntryHipotik), false, "getrawdatahaktanggungan", Once, "catatanHipotik", false, kEntryType),
        row({"CREDIT VERBAND"}, PENDING(checkLandBookEntryCreditVerband), false, "getrawdatahaktanggungan", Once, "catatanCreditVerband", false, kEntryType),
        row({"CESSIE", "CESSIE ONLINE"}, PENDING(checkLandBookEntryCessie), false, "getrawdatacessie", Once, "catatanCessie", false, QStringLiteral("cessie")),
        row({"SUBROGASI", "SUBROGASI ONLINE"}, PENDING(checkLandBookEntrySubrogasi), false, "getrawdatasubrogasi", Once, "catatanSubrogasi", false, QStringLiteral("Subrogasi")),
        row({"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryMergerHakTanggungan), false, "getrawdatamergerht", Once, "catatanMergerHakTanggungan", false, kEntryType),
        row({"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, PENDING(checkLandBookEntryPeleburanKreditor), false, "getrawdatamergerht", Once, "catatanPeleburanKreditor", false, kEntryType),
        row({"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, PENDING(checkLandBookEntryPemisahanKreditor), false, "getrawdatamergerht", Once, "catatanPemisahanKreditor", false, kEntryType),
        row({"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryGantiNamaPemegangHakTanggungan), false, "getrawdatagantinamaht", Once, "catatanGantiNamaHakTanggungan", false, QStringLiteral("ganti nama")),
        row({"ROYA", "ROYA ONLINE"}, PENDING(checkLandBookEntryRoya), false, "getrawdataroya", Once, "catatanRoya", false, QStringLiteral("roya")),
        row({"PERUBAHAN DATA"}, PENDING(checkLandBookEntryPerubahanDataHakTanggungan), false, "getrawdataperubahandataht", Twice, "catatanPerubahanDataHakTanggungan", false, kEntryType),
        row({"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryPewarisanHakTanggungan), false, "getrawdatapewarisanht", Once, "catatanPewarisanHakTanggungan", false, QStringLiteral("Pewarisan HT")),
        row({"PEMECAHAN"}, PENDING(checkLandBookEntryPemecahan), false, "getrawdatapemecahan", Once, "catatanPemecahan", Single, QStringLiteral("pemecahan")),
        row({"PEMISAHAN"}, PENDING(checkLandBookEntryPemisahan), false, "getrawdatapemisahan", Once, "catatanPemisahan", false, QStringLiteral("pemisahan")),
        row({"PENGGABUNGAN"}, PENDING(checkLandBookEntryPenggabungan), false, "getrawdatapenggabungan", Once, "catatanPenggabungan", Single, QStringLiteral("penggabungan")),
        row({"HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN"}, PENDING(checkLandBookEntryHakMilikSatuanRumahSusun), false, "getrawdatahmsrs", Once, "catatanHakMilikRumahSusun", false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        row({"WAKAF"}, PENDING(checkLandBookEntryWakaf), false, "getrawdatawakaf", Once, "catatanWakaf", Single, QStringLiteral("wakaf")),
        row({"HAK DIATAS HAK"}, PENDING(checkLandBookEntryHakDiatasHak), false, "getrawdatahakdiatashak", Once, "catatanHakDiatasHak", false, QStringLiteral("pemberian hak diatas hak")),
        row({"PENDAFTARAN HAK DIATAS HAK"}, PENDING(checkLandBookEntryPendaftaranHakDiatasHak), false, "getrawdatapendaftaranhakdiatashak", Once, "catatanPendaftaranHakDiatasHak", false, QStringLiteral("pendaftaran hak diatas hak")),
        row({"PEMBERIAN HAK DIATAS HAK"}, PENDING(checkLandBookEntryPemberianHakDiatasHak), false, "getrawdatapemberianhakdiatashak", Once, "catatanPemberianHakDiatasHak", false, QStringLiteral("pemberian hak diatas hak pengelolaan")),
        row({"PERPANJANGAN HAK"}, PENDING(checkLandBookEntryPerpanjanganHak), false, "getrawdataperpanjanganhak", Once, "catatanPerpanjanganHak", false, perpanjangan),
        row({"PERPANJANGAN HAK LANJUTAN"}, PENDING(checkLandBookEntryPerpanjanganHakLanjutan), false, "getrawdataperpanjanganhaklanjutan", Once, "catatanPerpanjanganHakLanjutan", false, perpanjangan),
        row({"PERPANJANGAN HAK TANAH BERSAMA"}, PENDING(checkLandBookEntryPerpanjanganHakTanahBersama), false, "getrawdataperpanjanganhakbersama", Once, "catatanPerpanjanganHakTanahBersama", false, perpanjangan),
        row({"PEMBARUAN HAK"}, PENDING(checkLandBookEntryPembaruanHak), false, "getrawdatapembaruanhak", Once, "catatanPembaruanHak", false, pembaruan),
        row({"PEMBARUAN HAK LANJUTAN"}, PENDING(checkLandBookEntryPembaruanHakLanjutan), false, "getrawdatapembaruanhaklanjutan", Once, "catatanPembaruanHakLanjutan", false, pembaruan),
        row({"PEMBARUAN HAK TANAH BERSAMA"}, PENDING(checkLandBookEntryPembaruanHakTanahBersama), false, "getrawdatapembaruanhakbersama", Once, "catatanPembaruanHakTanahBersama", false, pembaruan),
        row({"PENURUNAN HAK"}, PENDING(checkLandBookEntryPenurunanHak), false, "getrawdatapenurunanhak", Once, "catatanPenurunanHak", Single, QStringLiteral("penurunan hak")),
        row({"PENINGKATAN HAK"}, PENDING(checkLandBookEntryPeningkatanHak), false, "getrawdatapeningkatanhak", Once, "catatanPeningkatanHak", Single, QStringLiteral("peningkatan hak")),
        row({"PERUBAHAN HAK"}, PENDING(checkLandBookEntryPerubahanHak), false, "getrawdatapenurunanhak", Once, "catatanPerubahanHak", false, QStringLiteral("perubahan hak")),
        row({"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, PENDING(checkLandBookEntryGantiDesa), false, "getrawdatagantidesa", Once, "catatanGantiDesa", Single, QStringLiteral("ganti desa")),
        row({"PENGGANTIAN SERTIPIKAT"}, PENDING(checkLandBookEntryPenggantianSertipikat), false, "getrawdatagantidesa", Once, "catatanGantiSertipikat", Single, QStringLiteral("ganti sertipikat")),
        row({"BLOKIR"}, PENDING(checkLandBookEntryBlokir), false, "getrawdatablokir", Twice, "catatanBlokir", false, QStringLiteral("blokir")),
        row({"BLOKIR KEMENTERIAN"}, PENDING(checkLandBookEntryBlokirKementerian), false, "getrawdatablokirkementerian", Twice, "catatanBlokirKementerian", false, QStringLiteral("blokir")),
        row({"PENCABUTAN BLOKIR"}, PENDING(checkLandBookEntryPencabutanBlokir), false, "getrawdatacabutblokir", Twice, "catatanPencabutanBlokir", false, QStringLiteral("pencabutan blokir")),
        row({"PENCABUTAN BLOKIR KEMENTERIAN"}, PENDING(checkLandBookEntryPencabutanBlokirKementerian), false, "getrawdatacabutblokir", Twice, "catatanPencabutanBlokirKementerian", false, QStringLiteral("pencabutan blokir")),
        row({"SITA"}, PENDING(checkLandBookEntrySita), false, "getrawdatasita", Twice, "catatanSita", false, QStringLiteral("sita")),
        row({"PENGANGKATAN SITA"}, PENDING(checkLandBookEntryPengangkatanSita), false, "getrawdatacabutsita", Twice, "catatanPengangkatanSita", false, QStringLiteral("pencabutan sita")),
        row({"STATUS QUO"}, PENDING(checkLandBookEntryStatusQuo), false, "getrawdatastatusquo", Twice, "catatanStatusQuo", false, QStringLiteral("status quo"), Category::Struktur),
        row({"GANTI BLANKO", "PENATAAN BATAS"}, PENDING(checkLandBookEntryGantiBlanko), false, "getrawdatagantiblanko", Twice, "catatanPenggantianBlankoHakAtasTanah", false, kEntryType),
        row({"PEMBATALAN PENGGANTIAN SERTIPIKAT"}, PENDING(checkLandBookEntryPembatalanPenggantianSertipikat), false, "getrawdatapembatalangantiblanko", Twice, "pembatalanPenggantianSertipikatRecords", false, kEntryType),
        row({"GANTI BLANKO HT"}, PENDING(checkLandBookEntryGantiBlankoHakTanggungan), false, "getrawdatagantiblankoht", Twice, "catatanPenggantianBlankoHakTanggungan", false, kEntryType),
        row({"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, PENDING(checkLandBookEntryPerubahanPenggunaanTanah), false, "getrawdataIPPT", Twice, "catatanIPPT", false, QStringLiteral("IPPT"), Category::Struktur),
        row({"PELEPASAN SEBAGIAN HAK"}, PENDING(checkLandBookEntryPelepasanSebagianHak), false, "getrawdatapelepasansebagian", Once, "catatanPelepasanSebagian", false, jualBeli),
        row({"PEMBATALAN SERTIPIKAT"}, PENDING(checkLandBookEntryPembatalanSertipikat), false, "getrawdatapembatalansertipikat", Once, "catatanPembatalanSertipikat", false, QStringLiteral("pembatalan sertipikat")),
        row({"PENGHAPUSAN HAK"}, PENDING(checkLandBookEntryPenghapusanHak), false, "getrawdatapenghapusanhak", Once, "catatanPenghapusanHak", false, jualBeli),
        row({"PENGHAPUSAN HAK DIATAS HAK"}, PENDING(checkLandBookEntryPenghapusanHakDiatasHak), false, "getrawdatapenghapusanhakdiatashak", Once, "catatanPenghapusanHakDiatasHak", false, QStringLiteral("penghapusan hak diatas hak")),
        row({"PEMULIHAN HAK"}, PENDING(checkLandBookEntryPemulihanHak), false, "getrawdatapemulihanhak", Once, "catatanPemulihanHak", false, jualBeli),
        row({"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN"}, PENDING(checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun), false, "getrawdatahmsrs", Once, "catatanPendaftaranHakMilikRumahSusun", false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        row({"PEMBATALAN PERALIHAN HAK"}, PENDING(checkLandBookEntryPembatalanPeralihanHak), false, "getrawdatapembatalanperalihan", Once, "catatanPembatalanPeralihan", false, jualBeli),
        row({"RALAT NAMA"}, PENDING(checkLandBookEntryRalatNama), false, "getrawdataralatnama", Once, "catatanRalatNama", false, jualBeli),
        row({"GANTI NAMA"}, PENDING(checkLandBookEntryGantiNama), false, "getrawdatagantinama", Once, "catatanGantiNama", false, jualBeli),
        row({"PERKARA PERTANAHAN"}, ROUTINE(checkLandBookEntryPerkaraPertanahan), false, "getrawdatacatatanperkara", Once, "catatanPerkaraPertanahan", false, QStringLiteral("perkara")),
        row({"DOKUMEN TERHUTANG"}, ROUTINE(checkLandBookEntryDokumenTerhutang), false, "getrawdatabphtbterhutang", Once, "catatanBPHTBTerhutang", Single, QStringLiteral("BPHTB")),
        row({"PELUNASAN DOKUMEN"}, ROUTINE(checkLandBookEntryPelunasanDokumen), false, "getrawdatapelunasanbphtbterhutang", Once, "catatanPelunasanBPHTBTerhutang", Single, jualBeli),
        row({"PENETAPAN TANAH TERLANTAR"}, ROUTINE(checkLandBookEntryPenetapanTanahTerlantar), false, "getrawdatapenetapantanahterlantar", Once, "catatanPenetapanTanahTerlantar", false, jualBeli),
        row({"TANAH TERINDIKASI TERLANTAR"}, ROUTINE(checkLandBookEntryTanahTerindikasiTerlantar), false, "", NoRequest, "catatanTanahTerindikasiTerlantar", false, kEntryType),
        row({"PERBAIKAN DATA"}, ROUTINE(checkLandBookEntryPerbaikanData), false, "", NoRequest, "catatanPerbaikanData", false, kEntryType),
        row({"PENINGKATAN KUALITAS DATA"}, ROUTINE(checkLandBookEntryPeningkatanKualitasData), false, "", NoRequest, "catatanPeningkatanKualitasData", false, kEntryType),
    };
}

#undef ROUTINE
#undef PENDING

// Signer checks, the type test and the guard; the routine to run, or none.
const LandBookEntryRow* prepare(LandBookRun& run, EntryFindings& out)
{
    const RegisterEntry& e = out.entry();
    const QString upper = e.TIPE ? e.TIPE->toUpper() : QString();
    if (e.TIPE && upper != QLatin1String("PERBAIKAN DATA")
        && (!isElectronicCertificateBook(run) || upper == QLatin1String("PENGECEKAN SERTIPIKAT")
            || upper == QLatin1String("PENGECEKAN SERTIPIKAT ONLINE")))
        checkSignerFields(out.sink(), QStringLiteral("Catatan ") + out.label(),
                          e.PEGAWAIPENERBITAN, e.PEJABATPENERBITAN, e.TANGGALPENERBITAN);
    if (!e.TIPE) {
        out.add(QStringLiteral("Tipe catatan tidak boleh kosong"), Category::Struktur);
        return nullptr;
    }
    const LandBookEntryRow* r = landBookEntryRow(upper);
    if (!r)
        return nullptr;
    if (r->guard) {
        const auto& rights = run.detail->rawHakAtasTanah.value();
        const bool carried = std::any_of(rights.begin(), rights.end(), [&](const LandRight& l) {
            return l.HAKATASTANAHID == e.CATATANID;
        });
        if (!carried) {
            out.add(QStringLiteral("Catatan ") + out.type() + QStringLiteral(" ke ")
                        + out.sequenceText() + QStringLiteral(" tidak ditemukan pada hakatastanah"),
                    Category::Struktur);
            return nullptr;
        }
    }
    return r;
}

} // namespace

const QList<LandBookEntryRow>& landBookEntryTable()
{
    static const QList<LandBookEntryRow> table = makeTable();
    return table;
}

const LandBookEntryRow* landBookEntryRow(const QString& upperType)
{
    for (const LandBookEntryRow& r : landBookEntryTable())
        if (r.typeNames.contains(upperType))
            return &r;
    return nullptr;
}

QCoro::Task<void> checkLandBookEntry(std::shared_ptr<LandBookRun> run, RegisterEntry entry)
{
    auto out = std::make_shared<EntryFindings>(std::move(entry));
    const LandBookEntryRow* r = nullptr;
    try {
        r = prepare(*run, *out);
        if (r) {
            LandBookEntryCall call{run, out, r->record, RecordSource::live(run->service)};
            auto routine = r->routine(std::move(call));
            co_await std::move(routine);
        }
    } catch (...) {
        // A defect of this entry's data or answer: one finding for it, the run goes on.
        const QString what = r && !r->record.failureWord.isEmpty() ? r->record.failureWord
                                                                   : out->type();
        out->add(fetchFailureText(what), Category::Sistem);
    }
    run->findings.append(out->takeFindings());
}

namespace {
// Any answer object, kept whole for the record pages.
struct AnyRawRecord {};
} // namespace

template <>
struct Schema<AnyRawRecord> {
    static constexpr const char* name = "RawRecord";
    static constexpr auto fields = std::tuple{};
};

QCoro::Task<void> fileLandBookEntryRecord(LandBookEntryCall call)
{
    auto obtain = obtainEntryRecord<AnyRawRecord>(call.source, call.run->detail, call.out, call.record);
    co_await std::move(obtain);
}
