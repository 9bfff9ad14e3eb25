/*
 * Chooses and builds the record page shown for one entry of a land book. An entry with sequence 0
 * gets an opening page, whose kind depends on the right document of the book; other entries go
 * through a table that links the entry type to a record type, a field name and a page builder. The
 * functions keep no state besides that table, which is made once and then only read, so a page
 * depends on the detail, the entry id and the time passed in. An empty result means that no page
 * could be made.
 */
#include "checks/landbook/LandBookRecordPageChoice.h"

#include "recordpages/AdministrationPages.h"
#include "recordpages/AgreementPages.h"
#include "recordpages/MortgageClaimPages.h"
#include "recordpages/MortgageRightPages.h"
#include "recordpages/MortgagePages.h"
#include "recordpages/OpeningPages.h"
#include "recordpages/RestrictionPages.h"
#include "recordpages/RightsChangePages.h"
#include "recordpages/TransferPages.h"

namespace {

using D = LandBookDetail;

} // namespace

// A row whose page is not built yet names its page and builds nothing: its entries show
// "Kosong" until the page's builder takes the place of the nullptr.
const QList<RecordPageRow<LandBookDetail>>& landBookRecordPageRows()
{
    // Each row gives the entry types it serves, the name of the record field, the name of the page
    // and the builder itself. Several rows may share a record type and a builder and differ in the
    // field: HAK TANGGUNGAN, HIPOTIK and CREDIT VERBAND all use LandBookHakTanggunganRecordPage,
    // but name catatanHakTanggungan, catatanHipotik and catatanCreditVerband. When a row changes
    // its builder, change the page name beside it too, since the compiler does not compare the
    // two. The last row has no builder; its type is the one that
    // LandBookCheckState::selectedEntryIsDataQuality tests for.
    static const QList<RecordPageRow<LandBookDetail>> rows{
        byId<PengecekanSertipikatRawRecord, D>({QStringLiteral("PENGECEKAN SERTIPIKAT"), QStringLiteral("PENGECEKAN SERTIPIKAT ONLINE")}, "catatanPengecekan", "LandBookPengecekanSertipikatRecordPage", LandBookPengecekanSertipikatRecordPage),
        byId<IzinPerubahanPenggunaanTanahRawRecord, D>({QStringLiteral("IZIN PERUBAHAN PENGGUNAAN TANAH"), QStringLiteral("PERUBAHAN PENGGUNAAN TANAH")}, "catatanIPPT", "LandBookPerubahanPenggunaanTanahRecordPage", LandBookPerubahanPenggunaanTanahRecordPage),
        byId<MergerRawRecord, D>({QStringLiteral("MERGER")}, "catatanMerger", "LandBookMergerRecordPage", LandBookMergerRecordPage),
        byId<PeleburanPerseroRawRecord, D>({QStringLiteral("PELEBURAN")}, "catatanPeleburanPersero", "LandBookPeleburanRecordPage", LandBookPeleburanRecordPage),
        byId<PemisahanPerseroAtauKoperasiRawRecord, D>({QStringLiteral("PEMISAHAN PERSERO ATAU KOPERASI")}, "catatanPemisahanPerseroAtauKoperasi", "LandBookPemisahanPerseroRecordPage", LandBookPemisahanPerseroRecordPage),
        byId<PerjanjianUmumRawRecord, D>({QStringLiteral("PERJANJIAN UMUM")}, "catatanPerjanjianUmum", "LandBookPerjanjianUmumRecordPage", LandBookPerjanjianUmumRecordPage),
        byId<PenghapusanPerjanjianUmumRawRecord, D>({QStringLiteral("PENGHAPUSAN PERJANJIAN UMUM")}, "catatanPenghapusanPerjanjianUmum", "LandBookPenghapusanPerjanjianUmumRecordPage", LandBookPenghapusanPerjanjianUmumRecordPage),
        byId<PerjanjianPengikatanJualBeliRawRecord, D>({QStringLiteral("PERJANJIAN PENGIKATAN JUAL BELI")}, "catatanPerjanjianJualBeli", "LandBookPerjanjianPengikatanJualBeliRecordPage", LandBookPerjanjianPengikatanJualBeliRecordPage),
        byId<PembatalanPerjanjianPengikatanJualBeliRawRecord, D>({QStringLiteral("PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI")}, "catatanPembatalanPerjanjianJualBeli", "LandBookPembatalanPerjanjianPengikatanJualBeliRecordPage", LandBookPembatalanPerjanjianPengikatanJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("JUAL BELI")}, "catatanJualBeli", "LandBookJualBeliRecordPage", LandBookJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("JUAL BELI HGB BADAN HUKUM")}, "catatanJualBeli", "LandBookJualBeliRecordPage", LandBookJualBeliRecordPage),
        byId<LelangRawRecord, D>({QStringLiteral("PEMINDAHAN/PERALIHAN HAK ATAS TANAH")}, "catatanPemindahanHak", "LandBookPeralihanHakAtasTanahRecordPage", LandBookPeralihanHakAtasTanahRecordPage),
        byId<HibahRawRecord, D>({QStringLiteral("HIBAH")}, "catatanHibah", "LandBookHibahRecordPage", LandBookHibahRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN")}, "catatanInbreng", "LandBookJualBeliRecordPage", LandBookJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PEMBAGIAN HAK BERSAMA")}, "catatanPembagianHakBersama", "LandBookJualBeliRecordPage", LandBookJualBeliRecordPage),
        byId<TukarMenukarRawRecord, D>({QStringLiteral("TUKAR MENUKAR")}, "catatanTukarMenukar", "LandBookTukarMenukarRecordPage", LandBookTukarMenukarRecordPage),
        byId<LelangRawRecord, D>({QStringLiteral("LELANG")}, "catatanLelang", "LandBookPeralihanHakAtasTanahRecordPage", LandBookPeralihanHakAtasTanahRecordPage),
        byId<PewarisanRawRecord, D>({QStringLiteral("PEWARISAN")}, "catatanWaris", "LandBookPewarisanRecordPage", LandBookPewarisanRecordPage),
        byId<GantiNadzirRawRecord, D>({QStringLiteral("GANTI NADZIR")}, "catatanGantiNadzir", "LandBookGantiNadzirRecordPage", LandBookGantiNadzirRecordPage),
        byId<PutusanPengadilanRawRecord, D>({QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN")}, "catatanPutusanPengadilan", "LandBookPutusanPengadilanRecordPage", LandBookPutusanPengadilanRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH")}, "catatanPengampunanPajakPerjanjianHibah", "LandBookJualBeliRecordPage", LandBookJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI")}, "catatanPengampunanPajakPerjanjianJualBeli", "LandBookJualBeliRecordPage", LandBookJualBeliRecordPage),
        byId<TukarMenukarRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR"), QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR")}, "catatanPengampunanPajakPerjanjianTukarMenukar", "LandBookTukarMenukarRecordPage", LandBookTukarMenukarRecordPage),
        byId<LelangRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK")}, "catatanPengampunanPajak", "LandBookPeralihanHakAtasTanahRecordPage", LandBookPeralihanHakAtasTanahRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("HAK TANGGUNGAN"), QStringLiteral("HAK TANGGUNGAN ONLINE")}, "catatanHakTanggungan", "LandBookHakTanggunganRecordPage", LandBookHakTanggunganRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("HIPOTIK")}, "catatanHipotik", "LandBookHakTanggunganRecordPage", LandBookHakTanggunganRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("CREDIT VERBAND")}, "catatanCreditVerband", "LandBookHakTanggunganRecordPage", LandBookHakTanggunganRecordPage),
        byId<RoyaRawRecord, D>({QStringLiteral("ROYA"), QStringLiteral("ROYA ONLINE")}, "catatanRoya", "LandBookRoyaRecordPage", LandBookRoyaRecordPage),
        single<PemecahanRawRecord, D>({QStringLiteral("PEMECAHAN")}, "catatanPemecahan", "LandBookPemecahanRecordPage", LandBookPemecahanRecordPage),
        single<PemecahanRawRecord, D>({QStringLiteral("PENGGABUNGAN")}, "catatanPenggabungan", "LandBookPemecahanRecordPage", LandBookPemecahanRecordPage),
        byId<PemecahanRawRecord, D>({QStringLiteral("PEMISAHAN")}, "catatanPemisahan", "LandBookPemecahanRecordPage", LandBookPemecahanRecordPage),
        byId<HakDiatasHakRawRecord, D>({QStringLiteral("HAK DIATAS HAK")}, "catatanHakDiatasHak", "LandBookHakDiatasHakRecordPage", LandBookHakDiatasHakRecordPage),
        byId<PendaftaranHakDiatasHakRawRecord, D>({QStringLiteral("PENDAFTARAN HAK DIATAS HAK")}, "catatanPendaftaranHakDiatasHak", "LandBookPendaftaranHakDiatasHakRecordPage", LandBookPendaftaranHakDiatasHakRecordPage),
        byId<PemberianHakDiatasHakRawRecord, D>({QStringLiteral("PEMBERIAN HAK DIATAS HAK")}, "catatanPemberianHakDiatasHak", "LandBookPemberianHakDiatasHakRecordPage", LandBookPemberianHakDiatasHakRecordPage),
        byId<PemecahanRawRecord, D>({QStringLiteral("HAK MILIK SATUAN RUMAH SUSUN"), QStringLiteral("HAK MILIK RUMAH SUSUN")}, "catatanHakMilikRumahSusun", "LandBookPemecahanRecordPage", LandBookPemecahanRecordPage),
        byId<PemecahanRawRecord, D>({QStringLiteral("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN"), QStringLiteral("PENDAFTARAN HAK MILIK RUMAH SUSUN")}, "catatanPendaftaranHakMilikRumahSusun", "LandBookPemecahanRecordPage", LandBookPemecahanRecordPage),
        mustHold<WakafRawRecord, D>({QStringLiteral("WAKAF")}, "catatanWakaf", "LandBookWakafRecordPage", LandBookWakafRecordPage),
        byId<PerpanjanganHakRawRecord, D>({QStringLiteral("PERPANJANGAN HAK")}, "catatanPerpanjanganHak", "LandBookPerpanjanganHakRecordPage", LandBookPerpanjanganHakRecordPage),
        byId<PerpanjanganHakRawRecord, D>({QStringLiteral("PERPANJANGAN HAK LANJUTAN")}, "catatanPerpanjanganHakLanjutan", "LandBookPerpanjanganHakLanjutanRecordPage", LandBookPerpanjanganHakLanjutanRecordPage),
        byId<PerpanjanganHakTanahBersamaRawRecord, D>({QStringLiteral("PERPANJANGAN HAK TANAH BERSAMA")}, "catatanPerpanjanganHakTanahBersama", "LandBookPerpanjanganHakTanahBersamaRecordPage", LandBookPerpanjanganHakTanahBersamaRecordPage),
        byId<PembaruanHakTanahBersamaRawRecord, D>({QStringLiteral("PEMBARUAN HAK TANAH BERSAMA")}, "catatanPembaruanHakTanahBersama", "LandBookPembaruanHakTanahBersamaRecordPage", LandBookPembaruanHakTanahBersamaRecordPage),
        byId<PembaruanHakRawRecord, D>({QStringLiteral("PEMBARUAN HAK")}, "catatanPembaruanHak", "LandBookPembaruanHakRecordPage", LandBookPembaruanHakRecordPage),
        byId<PembaruanHakRawRecord, D>({QStringLiteral("PEMBARUAN HAK LANJUTAN")}, "catatanPembaruanHakLanjutan", "LandBookPembaruanHakLanjutanRecordPage", LandBookPembaruanHakLanjutanRecordPage),
        single<GantiDesaRawRecord, D>({QStringLiteral("GANTI DESA")}, "catatanGantiDesa", "LandBookGantiDesaRecordPage", LandBookGantiDesaRecordPage),
        single<PenggantianSertipikatRawRecord, D>({QStringLiteral("PENGGANTIAN SERTIPIKAT")}, "catatanGantiSertipikat", "LandBookPenggantianSertipikatRecordPage", LandBookPenggantianSertipikatRecordPage),
        byId<PeningkatanHakRawRecord, D>({QStringLiteral("PERUBAHAN HAK")}, "catatanPerubahanHak", "LandBookPerubahanHakRecordPage", LandBookPerubahanHakRecordPage),
        single<PeningkatanHakRawRecord, D>({QStringLiteral("PENINGKATAN HAK")}, "catatanPeningkatanHak", "LandBookPerubahanHakRecordPage", LandBookPerubahanHakRecordPage),
        single<PeningkatanHakRawRecord, D>({QStringLiteral("PENURUNAN HAK")}, "catatanPenurunanHak", "LandBookPerubahanHakRecordPage", LandBookPerubahanHakRecordPage),
        byId<SuratKeteranganPendaftaranTanahRawRecord, D>({QStringLiteral("KETERANGAN STATUS TANAH"), QStringLiteral("SURAT KETERANGAN PENDAFTARAN TANAH")}, "catatanSkpt", "LandBookKeteranganStatusTanahRecordPage", LandBookKeteranganStatusTanahRecordPage),
        byIdOrWithout<PewarisanHakTanggunganRawRecord, D>({QStringLiteral("PEWARISAN HAK TANGGUNGAN"), QStringLiteral("PEWARISAN HAK TANGGUNGAN ONLINE")}, "catatanPewarisanHakTanggungan", "LandBookPewarisanHakTanggunganRecordPage", LandBookPewarisanHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("CESSIE"), QStringLiteral("CESSIE ONLINE")}, "catatanCessie", "LandBookCessieRecordPage", LandBookCessieRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("SUBROGASI"), QStringLiteral("SUBROGASI ONLINE")}, "catatanSubrogasi", "LandBookSubrogasiRecordPage", LandBookSubrogasiRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("MERGER HAK TANGGUNGAN"), QStringLiteral("MERGER HAK TANGGUNGAN ONLINE")}, "catatanMergerHakTanggungan", "LandBookMergerHakTanggunganRecordPage", LandBookMergerHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("PELEBURAN KREDITOR"), QStringLiteral("PELEBURAN KREDITOR ONLINE")}, "catatanPeleburanKreditor", "LandBookMergerHakTanggunganRecordPage", LandBookMergerHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("PEMISAHAN KREDITOR"), QStringLiteral("PEMISAHAN KREDITOR ONLINE")}, "catatanPemisahanKreditor", "LandBookMergerHakTanggunganRecordPage", LandBookMergerHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN"), QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE")}, "catatanGantiNamaHakTanggungan", "LandBookGantiNamaPemegangHakTanggunganRecordPage", LandBookGantiNamaPemegangHakTanggunganRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("PERUBAHAN DATA")}, "catatanPerubahanDataHakTanggungan", "LandBookPerubahanDataHakTanggunganRecordPage", LandBookPerubahanDataHakTanggunganRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("BLOKIR")}, "catatanBlokir", "LandBookBlokirRecordPage", LandBookBlokirRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("BLOKIR KEMENTERIAN")}, "catatanBlokirKementerian", "LandBookBlokirKementerianRecordPage", LandBookBlokirKementerianRecordPage),
        byId<PencabutanBlokirRawRecord, D>({QStringLiteral("PENCABUTAN BLOKIR")}, "catatanPencabutanBlokir", "LandBookPencabutanBlokirRecordPage", LandBookPencabutanBlokirRecordPage),
        byId<PencabutanBlokirRawRecord, D>({QStringLiteral("PENCABUTAN BLOKIR KEMENTERIAN")}, "catatanPencabutanBlokirKementerian", "LandBookPencabutanBlokirKementerianRecordPage", LandBookPencabutanBlokirKementerianRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("SITA")}, "catatanSita", "LandBookSitaRecordPage", LandBookSitaRecordPage),
        byId<PencabutanBlokirRawRecord, D>({QStringLiteral("PENGANGKATAN SITA")}, "catatanPengangkatanSita", "LandBookPengangkatanSitaRecordPage", LandBookPengangkatanSitaRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("STATUS QUO")}, "catatanStatusQuo", "LandBookStatusQuoRecordPage", LandBookStatusQuoRecordPage),
        byId<GantiBlankoRawRecord, D>({QStringLiteral("GANTI BLANKO"), QStringLiteral("PENATAAN BATAS")}, "catatanPenggantianBlankoHakAtasTanah", "LandBookGantiBlankoRecordPage", LandBookGantiBlankoRecordPage),
        byId<PembatalanPenggantianSertipikatRawRecord, D>({QStringLiteral("PEMBATALAN PENGGANTIAN SERTIPIKAT")}, "pembatalanPenggantianSertipikatRecords", "LandBookPembatalanPenggantianSertipikatRecordPage", LandBookPembatalanPenggantianSertipikatRecordPage),
        byId<GantiBlankoHtRawRecord, D>({QStringLiteral("GANTI BLANKO HT")}, "catatanPenggantianBlankoHakTanggungan", "LandBookGantiBlankoHakTanggunganRecordPage", LandBookGantiBlankoHakTanggunganRecordPage),
        byId<PelepasanSebagianHakRawRecord, D>({QStringLiteral("PELEPASAN SEBAGIAN HAK")}, "catatanPelepasanSebagian", "LandBookPelepasanSebagianHakRecordPage", LandBookPelepasanSebagianHakRecordPage),
        byId<PembatalanSertipikatRawRecord, D>({QStringLiteral("PEMBATALAN SERTIPIKAT")}, "catatanPembatalanSertipikat", "LandBookPembatalanSertipikatRecordPage", LandBookPembatalanSertipikatRecordPage),
        byId<PenghapusanHakRawRecord, D>({QStringLiteral("PENGHAPUSAN HAK")}, "catatanPenghapusanHak", "LandBookPenghapusanHakRecordPage", LandBookPenghapusanHakRecordPage),
        byId<PenghapusanHakDiatasHakRawRecord, D>({QStringLiteral("PENGHAPUSAN HAK DIATAS HAK")}, "catatanPenghapusanHakDiatasHak", "LandBookPenghapusanHakDiatasHakRecordPage", LandBookPenghapusanHakDiatasHakRecordPage),
        byId<PembatalanPeralihanHakRawRecord, D>({QStringLiteral("PEMBATALAN PERALIHAN HAK")}, "catatanPembatalanPeralihan", "LandBookPembatalanPeralihanHakRecordPage", LandBookPembatalanPeralihanHakRecordPage),
        byId<PemulihanHakRawRecord, D>({QStringLiteral("PEMULIHAN HAK")}, "catatanPemulihanHak", "LandBookPemulihanHakRecordPage", LandBookPemulihanHakRecordPage),
        byId<RalatNamaRawRecord, D>({QStringLiteral("RALAT NAMA")}, "catatanRalatNama", "LandBookRalatNamaRecordPage", LandBookRalatNamaRecordPage),
        byId<GantiNamaRawRecord, D>({QStringLiteral("GANTI NAMA")}, "catatanGantiNama", "LandBookGantiNamaRecordPage", LandBookGantiNamaRecordPage),
        byId<PerkaraPertanahanRawRecord, D>({QStringLiteral("PERKARA PERTANAHAN")}, "catatanPerkaraPertanahan", "LandBookPerkaraPertanahanRecordPage", LandBookPerkaraPertanahanRecordPage),
        single<DokumenTerhutangRawRecord, D>({QStringLiteral("DOKUMEN TERHUTANG")}, "catatanBPHTBTerhutang", "LandBookDokumenTerhutangRecordPage", LandBookDokumenTerhutangRecordPage),
        single<DokumenTerhutangRawRecord, D>({QStringLiteral("PELUNASAN DOKUMEN")}, "catatanPelunasanBPHTBTerhutang", "LandBookPelunasanDokumenRecordPage", LandBookPelunasanDokumenRecordPage),
        byId<PenetapanTanahTerlantarRawRecord, D>({QStringLiteral("PENETAPAN TANAH TERLANTAR")}, "catatanPenetapanTanahTerlantar", "LandBookPenetapanTanahTerlantarRecordPage", LandBookPenetapanTanahTerlantarRecordPage),
        mustHold<TanahTerindikasiTerlantarRawRecord, D>({QStringLiteral("TANAH TERINDIKASI TERLANTAR")}, "catatanTanahTerindikasiTerlantar", "LandBookTanahTerindikasiTerlantarRecordPage", LandBookTanahTerindikasiTerlantarRecordPage),
        mustHold<PerbaikanDataRawRecord, D>({QStringLiteral("PERBAIKAN DATA")}, "catatanPerbaikanData", "LandBookPerbaikanDataRecordPage", LandBookPerbaikanDataRecordPage),
        mustHold<PeningkatanKualitasDataRawRecord, D>({QStringLiteral("PENINGKATAN KUALITAS DATA")}, "catatanPeningkatanKualitasData", "LandBookPeningkatanKualitasDataRecordPage", nullptr),
    };
    // Callers get a reference to the one table, not a copy. Its first use builds it, and C++ makes
    // that first construction happen once even when threads call at the same time.
    return rows;
}

// Takes the id and not the entry itself, so the entry is looked up afresh in the detail at each
// call and the page shows the detail as it stands. The time comes from the caller and is passed on
// unchanged to whichever builder is chosen; nothing here reads the system clock. The result is
// empty for an unknown id, and for an opening entry when the detail has no right document.
// LandBookCheckState hands this function to the shared check as its way of making record pages.
std::optional<RecordPageContent> makeLandBookRecordPage(const LandBookDetail& detail, const QString& selectedEntryId,
                                                        const QDateTime& now)
{
    const RegisterEntry* entry = entryWithId(detail.rawCatatan, selectedEntryId);
    // An id that matches no entry ends here, before the pointer is read below. Callers must
    // therefore expect an empty result and not only a page without content.
    if (!entry)
        return std::nullopt;
    // The sequence decides before the type does: an entry with sequence 0 gets the opening page
    // even if its type also has a row in the table. URUTAN may be empty, and an empty value is not
    // equal to 0, so such an entry goes to the table. For example, 0 leads to the opening page,
    // while 3 and an entry without a sequence both lead to the rows.
    if (entry->URUTAN == 0)
        return makeLandBookOpeningRecordPageByKind(detail, now);
    // The entry goes along with the whole detail, because a row names only the field of the
    // records and the records themselves are in the detail. A new entry type is added as a row in
    // the table; this call stays as it is.
    return chooseRecordPage(landBookRecordPageRows(), detail, *entry, now);
}

// Picks between the two opening pages by the right document alone. The entry that the user
// selected is not passed in: both builders find the opening entry again in the detail, so this
// function can also be called without any selection.
std::optional<RecordPageContent> makeLandBookOpeningRecordPageByKind(const LandBookDetail& detail, const QDateTime& now)
{
    // The right document is optional and is read on the next step, so this test must come first.
    // Without the document the kind of the opening page is undecided, and no page is made even
    // when the book has an opening entry.
    if (!detail.rawDokumenHak)
        return std::nullopt;
    // The match is exact. The document type BT8 leads to the wakaf page, while another code, a
    // different spelling such as bt8, or a missing code falls through to the ordinary opening
    // page.
    if (detail.rawDokumenHak->TIPEDOKUMENID == QStringLiteral("BT8"))
        return makeLandBookWakafOpeningRecordPage(detail, now);
    return makeLandBookOpeningRecordPage(detail, now);
}

// Makes the ordinary opening page without looking at the right document. Calling it directly
// therefore skips the choice by document type; go through makeLandBookOpeningRecordPageByKind when
// the kind of the book is not known yet.
std::optional<RecordPageContent> makeLandBookOpeningRecordPage(const LandBookDetail& detail, const QDateTime& now)
{
    const RegisterEntry* entry = openingEntry(detail.rawCatatan);
    // The choice by kind has tested only the right document, so the entry may still be missing
    // here, and it is dereferenced in the return below.
    if (!entry)
        return std::nullopt;
    // The builder input is filled by position, so the order of these values must follow the order
    // of the members in its type. The second value is null on this path, and a builder used here
    // must not read through it. The detail is handed over as an address, not copied, so it has to
    // live until the builder returns, which the reference parameter ensures. The tick shown is the
    // one stored on the entry.
    return LandBookOpeningRecordPage({*entry, nullptr, &detail, entry->checked, now});
}

// The wakaf counterpart of the function above: same lookup and same input, with only the builder
// differing. It does not check that the document type is BT8, so that test stays with the caller.
// A change to the way the opening entry is found or passed on has to be made in both functions, or
// the two kinds of book will behave differently.
std::optional<RecordPageContent> makeLandBookWakafOpeningRecordPage(const LandBookDetail& detail, const QDateTime& now)
{
    const RegisterEntry* entry = openingEntry(detail.rawCatatan);
    // As on the ordinary path, a book without an opening entry gives an empty result and the
    // builder is not called.
    if (!entry)
        return std::nullopt;
    // The null second value and the borrowed detail follow the same rules as for the ordinary
    // opening page.
    return LandBookWakafOpeningRecordPage({*entry, nullptr, &detail, entry->checked, now});
}
