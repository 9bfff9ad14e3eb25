/*
 * Chooses and builds the record page shown for one register entry of a strata-title book. A static
 * table links the names of entry types to the detail field that holds their records and to the
 * function that draws the page. The maker first finds the entry by its id, then sends sequence 0
 * to the opening page and everything else through the table. Nothing is kept between calls except
 * the table, so the same detail, entry id and time lead to the same row. An empty result is a
 * normal outcome that the caller has to handle.
 */
#include "checks/strata/StrataBookRecordPageChoice.h"

#include "recordpages/AdministrationPages.h"
#include "recordpages/AgreementPages.h"
#include "recordpages/MortgageClaimPages.h"
#include "recordpages/MortgagePages.h"
#include "recordpages/MortgageRightPages.h"
#include "recordpages/OpeningPages.h"
#include "recordpages/RestrictionPages.h"
#include "recordpages/RightsChangePages.h"
#include "recordpages/StrataTransferPages.h"

namespace {

using D = StrataBookDetail;

} // namespace

// The tax-amnesty exchange row also holds the type its records are filed under.
const QList<RecordPageRow<StrataBookDetail>>& strataBookRecordPageRows()
{
    // Each row names its types in upper case, then the detail field as text, the page name as
    // text, and the page function. The two texts are plain strings that the compiler does not
    // check against the field or the function, so a rename has to change them by hand. Several
    // types share a page: six rows use the sale page, each with its own field except JUAL BELI and
    // JUAL BELI HGB BADAN HUKUM, which both read catatanJualBeli. Five rows use single where the
    // others with a record use byId; PEMISAHAN is a byId row although it shares record type and
    // page with PEMECAHAN.
    static const QList<RecordPageRow<StrataBookDetail>> rows{
        byId<PengecekanSertipikatRawRecord, D>({QStringLiteral("PENGECEKAN SERTIPIKAT"), QStringLiteral("PENGECEKAN SERTIPIKAT ONLINE")}, "catatanPengecekan", "StrataBookPengecekanSertipikatRecordPage", StrataBookPengecekanSertipikatRecordPage),
        byId<MergerRawRecord, D>({QStringLiteral("MERGER")}, "catatanMerger", "StrataBookMergerRecordPage", StrataBookMergerRecordPage),
        byId<PeleburanPerseroRawRecord, D>({QStringLiteral("PELEBURAN")}, "catatanPeleburanPersero", "StrataBookPeleburanRecordPage", StrataBookPeleburanRecordPage),
        byId<PemisahanPerseroAtauKoperasiRawRecord, D>({QStringLiteral("PEMISAHAN PERSERO ATAU KOPERASI")}, "catatanPemisahanPerseroAtauKoperasi", "StrataBookPemisahanPerseroRecordPage", StrataBookPemisahanPerseroRecordPage),
        byId<PerjanjianUmumRawRecord, D>({QStringLiteral("PERJANJIAN UMUM")}, "catatanPerjanjianUmum", "StrataBookPerjanjianUmumRecordPage", StrataBookPerjanjianUmumRecordPage),
        byId<PenghapusanPerjanjianUmumRawRecord, D>({QStringLiteral("PENGHAPUSAN PERJANJIAN UMUM")}, "catatanPenghapusanPerjanjianUmum", "StrataBookPenghapusanPerjanjianUmumRecordPage", StrataBookPenghapusanPerjanjianUmumRecordPage),
        byId<PerjanjianPengikatanJualBeliRawRecord, D>({QStringLiteral("PERJANJIAN PENGIKATAN JUAL BELI")}, "catatanPerjanjianJualBeli", "StrataBookPerjanjianPengikatanJualBeliRecordPage", StrataBookPerjanjianPengikatanJualBeliRecordPage),
        byId<PembatalanPerjanjianPengikatanJualBeliRawRecord, D>({QStringLiteral("PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI")}, "catatanPembatalanPerjanjianJualBeli", "StrataBookPembatalanPerjanjianPengikatanJualBeliRecordPage", StrataBookPembatalanPerjanjianPengikatanJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("JUAL BELI")}, "catatanJualBeli", "StrataBookJualBeliRecordPage", StrataBookJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("JUAL BELI HGB BADAN HUKUM")}, "catatanJualBeli", "StrataBookJualBeliRecordPage", StrataBookJualBeliRecordPage),
        byId<HibahRawRecord, D>({QStringLiteral("HIBAH")}, "catatanHibah", "StrataBookHibahRecordPage", StrataBookHibahRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN")}, "catatanInbreng", "StrataBookJualBeliRecordPage", StrataBookJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PEMBAGIAN HAK BERSAMA")}, "catatanPembagianHakBersama", "StrataBookJualBeliRecordPage", StrataBookJualBeliRecordPage),
        byId<TukarMenukarRawRecord, D>({QStringLiteral("TUKAR MENUKAR")}, "catatanTukarMenukar", "StrataBookTukarMenukarRecordPage", StrataBookTukarMenukarRecordPage),
        byId<LelangRawRecord, D>({QStringLiteral("LELANG")}, "catatanLelang", "StrataBookLelangRecordPage", StrataBookLelangRecordPage),
        byId<PewarisanRawRecord, D>({QStringLiteral("PEWARISAN")}, "catatanWaris", "StrataBookPewarisanRecordPage", StrataBookPewarisanRecordPage),
        byId<GantiNadzirRawRecord, D>({QStringLiteral("GANTI NADZIR")}, "catatanGantiNadzir", "StrataBookGantiNadzirRecordPage", StrataBookGantiNadzirRecordPage),
        byId<PutusanPengadilanRawRecord, D>({QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN")}, "catatanPutusanPengadilan", "StrataBookPutusanPengadilanRecordPage", StrataBookPutusanPengadilanRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH")}, "catatanPengampunanPajakPerjanjianHibah", "StrataBookJualBeliRecordPage", StrataBookJualBeliRecordPage),
        byId<JualBeliRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI")}, "catatanPengampunanPajakPerjanjianJualBeli", "StrataBookJualBeliRecordPage", StrataBookJualBeliRecordPage),
        byId<TukarMenukarRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR"), QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR")}, "catatanPengampunanPajakPerjanjianTukarMenukar", "StrataBookTukarMenukarRecordPage", StrataBookTukarMenukarRecordPage),
        byId<LelangRawRecord, D>({QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK")}, "catatanPengampunanPajak", "StrataBookLelangRecordPage", StrataBookLelangRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("HAK TANGGUNGAN"), QStringLiteral("HAK TANGGUNGAN ONLINE")}, "catatanHakTanggungan", "StrataBookHakTanggunganRecordPage", StrataBookHakTanggunganRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("HIPOTIK")}, "catatanHipotik", "StrataBookHakTanggunganRecordPage", StrataBookHakTanggunganRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("CREDIT VERBAND")}, "catatanCreditVerband", "StrataBookHakTanggunganRecordPage", StrataBookHakTanggunganRecordPage),
        byId<RoyaRawRecord, D>({QStringLiteral("ROYA"), QStringLiteral("ROYA ONLINE")}, "catatanRoya", "StrataBookRoyaRecordPage", StrataBookRoyaRecordPage),
        single<PemecahanRawRecord, D>({QStringLiteral("PEMECAHAN")}, "catatanPemecahan", "StrataBookPemecahanRecordPage", StrataBookPemecahanRecordPage),
        single<PemecahanRawRecord, D>({QStringLiteral("PENGGABUNGAN")}, "catatanPenggabungan", "StrataBookPemecahanRecordPage", StrataBookPemecahanRecordPage),
        byId<PemecahanRawRecord, D>({QStringLiteral("PEMISAHAN")}, "catatanPemisahan", "StrataBookPemecahanRecordPage", StrataBookPemecahanRecordPage),
        single<WakafRawRecord, D>({QStringLiteral("WAKAF")}, "catatanWakaf", "StrataBookWakafRecordPage", StrataBookWakafRecordPage),
        byId<PerpanjanganHakTanahBersamaHmsrsRawRecord, D>({QStringLiteral("PERPANJANGAN HAK TANAH BERSAMA")}, "catatanPerpanjanganTanahBersama", "StrataBookPerpanjanganHakTanahBersamaRecordPage", StrataBookPerpanjanganHakTanahBersamaRecordPage),
        byId<PembaruanHakTanahBersamaHmsrsRawRecord, D>({QStringLiteral("PEMBARUAN HAK TANAH BERSAMA")}, "catatanPembaruanHakTanahBersama", "StrataBookPembaruanHakTanahBersamaRecordPage", StrataBookPembaruanHakTanahBersamaRecordPage),
        single<GantiDesaRawRecord, D>({QStringLiteral("GANTI DESA")}, "catatanGantiDesa", "StrataBookGantiDesaRecordPage", StrataBookGantiDesaRecordPage),
        single<PenggantianSertipikatRawRecord, D>({QStringLiteral("PENGGANTIAN SERTIPIKAT")}, "catatanGantiSertipikat", "StrataBookPenggantianSertipikatRecordPage", StrataBookPenggantianSertipikatRecordPage),
        byId<SuratKeteranganPendaftaranTanahRawRecord, D>({QStringLiteral("KETERANGAN STATUS TANAH"), QStringLiteral("SURAT KETERANGAN PENDAFTARAN TANAH")}, "catatanSkpt", "StrataBookKeteranganStatusTanahRecordPage", StrataBookKeteranganStatusTanahRecordPage),
        byId<PewarisanHakTanggunganRawRecord, D>({QStringLiteral("PEWARISAN HAK TANGGUNGAN"), QStringLiteral("PEWARISAN HAK TANGGUNGAN ONLINE")}, "catatanPewarisanHakTanggungan", "StrataBookPewarisanHakTanggunganRecordPage", StrataBookPewarisanHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("CESSIE")}, "catatanCessie", "StrataBookCessieRecordPage", StrataBookCessieRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("SUBROGASI")}, "catatanSubrogasi", "StrataBookSubrogasiRecordPage", StrataBookSubrogasiRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("MERGER HAK TANGGUNGAN"), QStringLiteral("MERGER HAK TANGGUNGAN ONLINE")}, "catatanMergerHakTanggungan", "StrataBookMergerHakTanggunganRecordPage", StrataBookMergerHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("PELEBURAN KREDITOR"), QStringLiteral("PELEBURAN KREDITOR ONLINE")}, "catatanPeleburanKreditor", "StrataBookMergerHakTanggunganRecordPage", StrataBookMergerHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("PEMISAHAN KREDITOR"), QStringLiteral("PEMISAHAN KREDITOR ONLINE")}, "catatanPemisahanKreditor", "StrataBookMergerHakTanggunganRecordPage", StrataBookMergerHakTanggunganRecordPage),
        byId<CessieRawRecord, D>({QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN"), QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE")}, "catatanGantiNamaHakTanggungan", "StrataBookGantiNamaPemegangHakTanggunganRecordPage", StrataBookGantiNamaPemegangHakTanggunganRecordPage),
        byId<HakTanggunganRawRecord, D>({QStringLiteral("PERUBAHAN DATA")}, "catatanPerubahanDataHakTanggungan", "StrataBookPerubahanDataHakTanggunganRecordPage", StrataBookPerubahanDataHakTanggunganRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("BLOKIR")}, "catatanBlokir", "StrataBookBlokirRecordPage", StrataBookBlokirRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("BLOKIR KEMENTERIAN")}, "catatanBlokirKementerian", "StrataBookBlokirRecordPage", StrataBookBlokirRecordPage),
        byId<PencabutanBlokirRawRecord, D>({QStringLiteral("PENCABUTAN BLOKIR")}, "catatanPencabutanBlokir", "StrataBookPencabutanBlokirRecordPage", StrataBookPencabutanBlokirRecordPage),
        byId<PencabutanBlokirRawRecord, D>({QStringLiteral("PENCABUTAN BLOKIR KEMENTERIAN")}, "catatanPencabutanBlokirKementerian", "StrataBookPencabutanBlokirKementerianRecordPage", StrataBookPencabutanBlokirKementerianRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("SITA")}, "catatanSita", "StrataBookSitaRecordPage", StrataBookSitaRecordPage),
        byId<PencabutanBlokirRawRecord, D>({QStringLiteral("PENGANGKATAN SITA")}, "catatanPengangkatanSita", "StrataBookPengangkatanSitaRecordPage", StrataBookPengangkatanSitaRecordPage),
        byId<BlokirRawRecord, D>({QStringLiteral("STATUS QUO")}, "catatanStatusQuo", "StrataBookStatusQuoRecordPage", StrataBookStatusQuoRecordPage),
        byId<GantiBlankoHmsrsRawRecord, D>({QStringLiteral("GANTI BLANKO"), QStringLiteral("PENATAAN BATAS")}, "catatanPenggantianBlankoHMSRS", "StrataBookGantiBlankoRecordPage", StrataBookGantiBlankoRecordPage),
        byId<GantiBlankoHtRawRecord, D>({QStringLiteral("GANTI BLANKO HT")}, "catatanPenggantianBlankoHakTanggungan", "StrataBookGantiBlankoHakTanggunganRecordPage", StrataBookGantiBlankoHakTanggunganRecordPage),
        byId<PembatalanSertipikatRawRecord, D>({QStringLiteral("PEMBATALAN SERTIPIKAT")}, "catatanPembatalanSertipikat", "StrataBookPembatalanSertipikatRecordPage", StrataBookPembatalanSertipikatRecordPage),
        byId<PenghapusanHakRawRecord, D>({QStringLiteral("PENGHAPUSAN HAK")}, "catatanPenghapusanHak", "StrataBookPenghapusanHakRecordPage", StrataBookPenghapusanHakRecordPage),
        byId<PembatalanPeralihanHakRawRecord, D>({QStringLiteral("PEMBATALAN PERALIHAN HAK")}, "catatanPembatalanPeralihan", "StrataBookPembatalanPeralihanHakRecordPage", StrataBookPembatalanPeralihanHakRecordPage),
        byId<PemulihanHakRawRecord, D>({QStringLiteral("PEMULIHAN HAK")}, "catatanPemulihanHak", "StrataBookPemulihanHakRecordPage", StrataBookPemulihanHakRecordPage),
        byId<RalatNamaRawRecord, D>({QStringLiteral("RALAT NAMA")}, "catatanRalatNama", "StrataBookRalatNamaRecordPage", StrataBookRalatNamaRecordPage),
        byId<GantiNamaRawRecord, D>({QStringLiteral("GANTI NAMA")}, "catatanGantiNama", "StrataBookGantiNamaRecordPage", StrataBookGantiNamaRecordPage),
        byId<PerkaraPertanahanRawRecord, D>({QStringLiteral("PERKARA PERTANAHAN")}, "catatanPerkaraPertanahan", "StrataBookPerkaraPertanahanRecordPage", StrataBookPerkaraPertanahanRecordPage),
        noRecord<D>({QStringLiteral("PERBAIKAN DATA")}, "StrataBookPerbaikanDataRecordPage", StrataBookPerbaikanDataRecordPage),
    };
    // The table is created on the first call and never changed afterwards, so the returned
    // reference stays valid for the life of the program. No type name occurs in two rows. Some
    // names begin with another, as MERGER HAK TANGGUNGAN begins with MERGER, whose row stands
    // earlier, so the later rows can be reached only if whole names are compared.
    return rows;
}

// Takes the entry by id rather than by position, because positions in rawCatatan can shift when
// the entries are sorted for a run. The time is a parameter and goes on unchanged to whichever
// page is built, so nothing here reads the clock. For example, an entry with URUTAN 3 and the type
// "Jual Beli" is found by id, passes the sequence test, and is matched as JUAL BELI, which leads
// to the sale page over catatanJualBeli.
std::optional<RecordPageContent> makeStrataBookRecordPage(const StrataBookDetail& detail,
                                                          const QString& selectedEntryId, const QDateTime& now)
{
    // An id that no entry of this book carries, such as one chosen before another book was loaded,
    // gives no page. The test must come before the sequence is read, since entry is dereferenced
    // from there on. The pointer refers into the detail, which has to stay unchanged until the
    // page is built.
    const RegisterEntry* entry = entryWithId(detail.rawCatatan, selectedEntryId);
    if (!entry)
        return std::nullopt;
    // Sequence 0 is decided before the table is looked at, so the type written on such an entry
    // has no influence. The opening page is made from the whole detail and is not told which entry
    // was selected; if a book held two entries with sequence 0, selecting either would give the
    // same page.
    if (entry->URUTAN == 0)
        return makeStrataBookOpeningRecordPage(detail, now);
    // Every entry with another sequence ends here, and the result is passed on as it is, including
    // an empty one. A new entry type therefore needs a row in the table and no change in this
    // function; until it has one, selecting such an entry leads to the empty step of the page.
    // PERBAIKAN DATA is the one row made with noRecord: it names no record type and no field, so
    // its page does not depend on a stored record.
    return chooseRecordPage(strataBookRecordPageRows(), detail, *entry, now);
}
