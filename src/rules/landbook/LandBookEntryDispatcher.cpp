#include "rules/landbook/LandBookEntryRules.h"

#include "checks/landbook/ElectronicBook.h"
#include "checks/landbook/LandBookRun.h"
#include "models/BookDetails.h"
#include "rules/kit/EntryBlocks.h"

namespace {

constexpr bool Guard = true;
// The fetch-failure text names the entry's TIPE.
const QString kEntryType;

LandBookEntryRow dispatchRow(QStringList names, const char* routineName,
                             LandBookEntryRoutine routine, bool guard, QString failureWord,
                             Category failureCategory = Category::Sistem)
{
    EntryRecordSpec recordSpec;
    // The names of a row share operation, encoding and slot; a call takes the row of its own
    // type name.
    recordSpec.row = landBookEntryTable().rowFor(names.first());
    recordSpec.failureWord = std::move(failureWord);
    recordSpec.failureCategory = failureCategory;
    return {std::move(names), routineName, routine, guard, recordSpec};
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
        dispatchRow({"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, PENDING(checkLandBookEntryPengecekanSertipikat), false, "pengecekan"),
        dispatchRow({"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, PENDING(checkLandBookEntryKeteranganStatusTanah), false, "skpt"),
        dispatchRow({"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, PENDING(checkLandBookEntryJualBeli), Guard, jualBeli),
        dispatchRow({"PERJANJIAN PENGIKATAN JUAL BELI"}, PENDING(checkLandBookEntryPerjanjianPengikatanJualBeli), false, jualBeli),
        dispatchRow({"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, PENDING(checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli), false, jualBeli),
        dispatchRow({"PERJANJIAN UMUM"}, PENDING(checkLandBookEntryPerjanjianUmum), false, jualBeli),
        dispatchRow({"PENGHAPUSAN PERJANJIAN UMUM"}, PENDING(checkLandBookEntryPenghapusanPerjanjianUmum), false, jualBeli),
        dispatchRow({"PEMINDAHAN/PERALIHAN HAK ATAS TANAH"}, PENDING(checkLandBookEntryPeralihanHakAtasTanah), Guard, waris),
        dispatchRow({"TUKAR MENUKAR"}, PENDING(checkLandBookEntryTukarMenukar), Guard, QStringLiteral("hibah")),
        dispatchRow({"HIBAH"}, PENDING(checkLandBookEntryHibah), Guard, QStringLiteral("hibah")),
        dispatchRow({"MERGER"}, PENDING(checkLandBookEntryMerger), Guard, QStringLiteral("merger")),
        dispatchRow({"PELEBURAN"}, PENDING(checkLandBookEntryPeleburan), Guard, QStringLiteral("peleburan")),
        dispatchRow({"PEMASUKAN MODAL DALAM PERUSAHAAN"}, PENDING(checkLandBookEntryInbreng), Guard, QStringLiteral("inbreng")),
        dispatchRow({"PEMBAGIAN HAK BERSAMA"}, PENDING(checkLandBookEntryPembagianHakBersama), Guard, QStringLiteral("pembagian hak bersama")),
        dispatchRow({"LELANG"}, PENDING(checkLandBookEntryLelang), Guard, lelang),
        dispatchRow({"PEMISAHAN PERSERO ATAU KOPERASI"}, PENDING(checkLandBookEntryPemisahanPersero), Guard, QStringLiteral("pemisahan persero")),
        dispatchRow({"PENETAPAN/PUTUSAN PENGADILAN"}, PENDING(checkLandBookEntryPutusanPengadilan), Guard, QStringLiteral("putusan pengadilan")),
        dispatchRow({"PEWARISAN"}, PENDING(checkLandBookEntryPewarisan), Guard, waris),
        dispatchRow({"GANTI NADZIR"}, PENDING(checkLandBookEntryGantiNadzir), Guard, QStringLiteral("ganti nadzir")),
        dispatchRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, PENDING(checkLandBookEntryPengampunanPajakHibah), Guard, jualBeli),
        dispatchRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, PENDING(checkLandBookEntryPengampunanPajakJualBeli), Guard, jualBeli),
        dispatchRow({"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, PENDING(checkLandBookEntryPengampunanPajakTukarMenukar), Guard, jualBeli),
        dispatchRow({"PERALIHAN PENGAMPUNAN PAJAK"}, PENDING(checkLandBookEntryPengampunanPajak), Guard, lelang),
        dispatchRow({"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, PENDING(checkLandBookEntryPengampunanPajakNominee), Guard, lelang),
        dispatchRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, PENDING(checkLandBookEntryPengampunanPajakDibawahTangan), Guard, lelang),
        dispatchRow({"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, PENDING(checkLandBookEntryPengampunanPajakAhliWaris), Guard, lelang),
        dispatchRow({"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryHakTanggungan), false, kEntryType),
        dispatchRow({"HIPOTIK"}, PENDING(checkLandBookEntryHipotik), false, kEntryType),
        dispatchRow({"CREDIT VERBAND"}, PENDING(checkLandBookEntryCreditVerband), false, kEntryType),
        dispatchRow({"CESSIE", "CESSIE ONLINE"}, PENDING(checkLandBookEntryCessie), false, QStringLiteral("cessie")),
        dispatchRow({"SUBROGASI", "SUBROGASI ONLINE"}, PENDING(checkLandBookEntrySubrogasi), false, QStringLiteral("Subrogasi")),
        dispatchRow({"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryMergerHakTanggungan), false, kEntryType),
        dispatchRow({"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, PENDING(checkLandBookEntryPeleburanKreditor), false, kEntryType),
        dispatchRow({"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, PENDING(checkLandBookEntryPemisahanKreditor), false, kEntryType),
        dispatchRow({"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryGantiNamaPemegangHakTanggungan), false, QStringLiteral("ganti nama")),
        dispatchRow({"ROYA", "ROYA ONLINE"}, PENDING(checkLandBookEntryRoya), false, QStringLiteral("roya")),
        dispatchRow({"PERUBAHAN DATA"}, PENDING(checkLandBookEntryPerubahanDataHakTanggungan), false, kEntryType),
        dispatchRow({"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryPewarisanHakTanggungan), false, QStringLiteral("Pewarisan HT")),
        dispatchRow({"PEMECAHAN"}, PENDING(checkLandBookEntryPemecahan), false, QStringLiteral("pemecahan")),
        dispatchRow({"PEMISAHAN"}, PENDING(checkLandBookEntryPemisahan), false, QStringLiteral("pemisahan")),
        dispatchRow({"PENGGABUNGAN"}, PENDING(checkLandBookEntryPenggabungan), false, QStringLiteral("penggabungan")),
        dispatchRow({"HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN"}, PENDING(checkLandBookEntryHakMilikSatuanRumahSusun), false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        dispatchRow({"WAKAF"}, PENDING(checkLandBookEntryWakaf), false, QStringLiteral("wakaf")),
        dispatchRow({"HAK DIATAS HAK"}, PENDING(checkLandBookEntryHakDiatasHak), false, QStringLiteral("pemberian hak diatas hak")),
        dispatchRow({"PENDAFTARAN HAK DIATAS HAK"}, PENDING(checkLandBookEntryPendaftaranHakDiatasHak), false, QStringLiteral("pendaftaran hak diatas hak")),
        dispatchRow({"PEMBERIAN HAK DIATAS HAK"}, PENDING(checkLandBookEntryPemberianHakDiatasHak), false, QStringLiteral("pemberian hak diatas hak pengelolaan")),
        dispatchRow({"PERPANJANGAN HAK"}, PENDING(checkLandBookEntryPerpanjanganHak), false, perpanjangan),
        dispatchRow({"PERPANJANGAN HAK LANJUTAN"}, PENDING(checkLandBookEntryPerpanjanganHakLanjutan), false, perpanjangan),
        dispatchRow({"PERPANJANGAN HAK TANAH BERSAMA"}, PENDING(checkLandBookEntryPerpanjanganHakTanahBersama), false, perpanjangan),
        dispatchRow({"PEMBARUAN HAK"}, PENDING(checkLandBookEntryPembaruanHak), false, pembaruan),
        dispatchRow({"PEMBARUAN HAK LANJUTAN"}, PENDING(checkLandBookEntryPembaruanHakLanjutan), false, pembaruan),
        dispatchRow({"PEMBARUAN HAK TANAH BERSAMA"}, PENDING(checkLandBookEntryPembaruanHakTanahBersama), false, pembaruan),
        dispatchRow({"PENURUNAN HAK"}, PENDING(checkLandBookEntryPenurunanHak), false, QStringLiteral("penurunan hak")),
        dispatchRow({"PENINGKATAN HAK"}, PENDING(checkLandBookEntryPeningkatanHak), false, QStringLiteral("peningkatan hak")),
        dispatchRow({"PERUBAHAN HAK"}, PENDING(checkLandBookEntryPerubahanHak), false, QStringLiteral("perubahan hak")),
        dispatchRow({"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, PENDING(checkLandBookEntryGantiDesa), false, QStringLiteral("ganti desa")),
        dispatchRow({"PENGGANTIAN SERTIPIKAT"}, PENDING(checkLandBookEntryPenggantianSertipikat), false, QStringLiteral("ganti sertipikat")),
        dispatchRow({"BLOKIR"}, PENDING(checkLandBookEntryBlokir), false, QStringLiteral("blokir")),
        dispatchRow({"BLOKIR KEMENTERIAN"}, PENDING(checkLandBookEntryBlokirKementerian), false, QStringLiteral("blokir")),
        dispatchRow({"PENCABUTAN BLOKIR"}, PENDING(checkLandBookEntryPencabutanBlokir), false, QStringLiteral("pencabutan blokir")),
        dispatchRow({"PENCABUTAN BLOKIR KEMENTERIAN"}, PENDING(checkLandBookEntryPencabutanBlokirKementerian), false, QStringLiteral("pencabutan blokir")),
        dispatchRow({"SITA"}, PENDING(checkLandBookEntrySita), false, QStringLiteral("sita")),
        dispatchRow({"PENGANGKATAN SITA"}, PENDING(checkLandBookEntryPengangkatanSita), false, QStringLiteral("pencabutan sita")),
        dispatchRow({"STATUS QUO"}, PENDING(checkLandBookEntryStatusQuo), false, QStringLiteral("status quo"), Category::Struktur),
        dispatchRow({"GANTI BLANKO", "PENATAAN BATAS"}, PENDING(checkLandBookEntryGantiBlanko), false, kEntryType),
        dispatchRow({"PEMBATALAN PENGGANTIAN SERTIPIKAT"}, PENDING(checkLandBookEntryPembatalanPenggantianSertipikat), false, kEntryType),
        dispatchRow({"GANTI BLANKO HT"}, PENDING(checkLandBookEntryGantiBlankoHakTanggungan), false, kEntryType),
        dispatchRow({"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, PENDING(checkLandBookEntryPerubahanPenggunaanTanah), false, QStringLiteral("IPPT"), Category::Struktur),
        dispatchRow({"PELEPASAN SEBAGIAN HAK"}, PENDING(checkLandBookEntryPelepasanSebagianHak), false, jualBeli),
        dispatchRow({"PEMBATALAN SERTIPIKAT"}, PENDING(checkLandBookEntryPembatalanSertipikat), false, QStringLiteral("pembatalan sertipikat")),
        dispatchRow({"PENGHAPUSAN HAK"}, PENDING(checkLandBookEntryPenghapusanHak), false, jualBeli),
        dispatchRow({"PENGHAPUSAN HAK DIATAS HAK"}, PENDING(checkLandBookEntryPenghapusanHakDiatasHak), false, QStringLiteral("penghapusan hak diatas hak")),
        dispatchRow({"PEMULIHAN HAK"}, PENDING(checkLandBookEntryPemulihanHak), false, jualBeli),
        dispatchRow({"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN"}, PENDING(checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun), false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        dispatchRow({"PEMBATALAN PERALIHAN HAK"}, PENDING(checkLandBookEntryPembatalanPeralihanHak), false, jualBeli),
        dispatchRow({"RALAT NAMA"}, PENDING(checkLandBookEntryRalatNama), false, jualBeli),
        dispatchRow({"GANTI NAMA"}, PENDING(checkLandBookEntryGantiNama), false, jualBeli),
        dispatchRow({"PERKARA PERTANAHAN"}, ROUTINE(checkLandBookEntryPerkaraPertanahan), false, QStringLiteral("perkara")),
        dispatchRow({"DOKUMEN TERHUTANG"}, ROUTINE(checkLandBookEntryDokumenTerhutang), false, QStringLiteral("BPHTB")),
        dispatchRow({"PELUNASAN DOKUMEN"}, ROUTINE(checkLandBookEntryPelunasanDokumen), false, jualBeli),
        dispatchRow({"PENETAPAN TANAH TERLANTAR"}, ROUTINE(checkLandBookEntryPenetapanTanahTerlantar), false, jualBeli),
        dispatchRow({"TANAH TERINDIKASI TERLANTAR"}, ROUTINE(checkLandBookEntryTanahTerindikasiTerlantar), false, kEntryType),
        dispatchRow({"PERBAIKAN DATA"}, ROUTINE(checkLandBookEntryPerbaikanData), false, kEntryType),
        dispatchRow({"PENINGKATAN KUALITAS DATA"}, ROUTINE(checkLandBookEntryPeningkatanKualitasData), false, kEntryType),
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
    const LandBookEntryRow* r = landBookDispatchRow(upper);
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

const QList<LandBookEntryRow>& landBookDispatchTable()
{
    static const QList<LandBookEntryRow> table = makeTable();
    return table;
}

const LandBookEntryRow* landBookDispatchRow(const QString& upperType)
{
    for (const LandBookEntryRow& r : landBookDispatchTable())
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
            EntryRecordSpec recordSpec = r->record;
            if (const EntryTypeRow* own = landBookEntryTable().rowFor(out->type()))
                recordSpec.row = own;
            LandBookEntryCall call{run, out, recordSpec, RecordSource::live(run->service)};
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

QCoro::Task<void> fileLandBookEntryRecord(LandBookEntryCall call)
{
    auto obtain = obtainEntryRecordAnyClass(call.source, call.run->detail, call.out, call.record);
    co_await std::move(obtain);
}
