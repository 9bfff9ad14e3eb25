/*
 * Holds the table that maps each land-book entry type to the check that runs for it, and the rule
 * for when an entry's signer is checked. The table is built on first use from one row per type or
 * group of alias types, and stays the same for the rest of the run. A lookup by upper-case type
 * goes through landBookDispatchRow to the shared row finder. Each row carries the routine's name,
 * its runner, a guard flag and the word and category for a failure. The signer policy is separate
 * from the rows and decides by type and by whether the book is electronic.
 */
#include "rules/landbook/LandBookEntryRules.h"
#include "rules/landbook/RightsChangeRules.h"
#include "rules/landbook/TransferRules.h"

#include "rules/landbook/LandBookChangeRules.h"

namespace {

// A readable spelling of true for the guard argument. The rows that pass it run from sales,
// inheritance and mergers to GANTI NADZIR and the tax-amnesty transfers; the remaining rows pass
// false.
constexpr bool Guard = true;
// The fetch-failure text names the entry's TIPE.
const QString kEntryType;

// Ties every row of this file to landBookEntryTable(), so a row cannot be filed under another
// family's table by mistake. The failure category defaults to Sistem; the STATUS QUO row and the
// land-use permit row pass Struktur instead. The list, runner and word are taken by value and
// moved on, which leaves the shared word constants of makeLandBookTable intact for the next row.
EntryDispatchRow landBookRow(QStringList names, const char* routineName, EntryRunner run,
                             bool guard, QString failureWord,
                             Category failureCategory = Category::Sistem)
{
    return dispatchRow(landBookEntryTable(), std::move(names), routineName, std::move(run), guard,
                       std::move(failureWord), failureCategory);
}

// Expands to two arguments of landBookRow, the routine's name as text and its runner. Both come
// from one token, so the name in the row cannot drift from the function bound; renaming a function
// changes that text too.
#define ROUTINE(name) #name, entryBody(name)
// The same pair with the runner made by asyncEntryBody. Only the WAKAF row uses it.
#define ASYNC_ROUTINE(name) #name, asyncEntryBody(name)
// Only the text of the name enters the row, and the runner is fileRecordOnly(). The function of
// that name is not referenced, so the compiler does not check the spelling.
#define PENDING(name) #name, fileRecordOnly()

// Row order is part of the behaviour, because the first row naming a type takes it. At present no
// type name occurs in two rows, so moving a row changes nothing, but a new row that repeats a name
// would be shadowed by the earlier one. Write names in upper case, since the lookup is made with
// an upper-cased type, and list aliases such as "ROYA" and "ROYA ONLINE" in one row so that they
// share a routine and a failure word.
QList<EntryDispatchRow> makeLandBookTable()
{
    // The failure word is chosen row by row and cannot be derived from the type: TUKAR MENUKAR
    // uses "hibah", PENGHAPUSAN HAK uses "jual beli". Changing one of these constants therefore
    // changes the text of every row that shares it, not just the row it is named after.
    const QString jualBeli = QStringLiteral("jual beli");
    // Shared by the auction row and four tax-amnesty rows; the other three tax-amnesty rows, for
    // gift, sale and exchange agreements, use the "jual beli" word.
    const QString lelang = QStringLiteral("lelang");
    // Shared by PEWARISAN and the general transfer row PEMINDAHAN/PERALIHAN HAK ATAS TANAH.
    const QString waris = QStringLiteral("waris");
    const QString perpanjangan = QStringLiteral("perpanjangan");
    const QString pembaruan = QStringLiteral("pembaruan");
    // Each row reads: type names, routine macro (which fills two arguments), guard flag, failure
    // word, and a category only where it is not Sistem. A type that passes kEntryType has no fixed
    // word of its own, as its failure text is to name the entry's type.
    return {
        landBookRow({"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, PENDING(checkLandBookEntryPengecekanSertipikat), false, "pengecekan"),
        landBookRow({"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, PENDING(checkLandBookEntryKeteranganStatusTanah), false, "skpt"),
        landBookRow({"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, PENDING(checkLandBookEntryJualBeli), Guard, jualBeli),
        landBookRow({"PERJANJIAN PENGIKATAN JUAL BELI"}, PENDING(checkLandBookEntryPerjanjianPengikatanJualBeli), false, jualBeli),
        landBookRow({"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, PENDING(checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli), false, jualBeli),
        landBookRow({"PERJANJIAN UMUM"}, PENDING(checkLandBookEntryPerjanjianUmum), false, jualBeli),
        landBookRow({"PENGHAPUSAN PERJANJIAN UMUM"}, PENDING(checkLandBookEntryPenghapusanPerjanjianUmum), false, jualBeli),
        landBookRow({"PEMINDAHAN/PERALIHAN HAK ATAS TANAH"}, PENDING(checkLandBookEntryPeralihanHakAtasTanah), Guard, waris),
        landBookRow({"TUKAR MENUKAR"}, PENDING(checkLandBookEntryTukarMenukar), Guard, QStringLiteral("hibah")),
        landBookRow({"HIBAH"}, PENDING(checkLandBookEntryHibah), Guard, QStringLiteral("hibah")),
        landBookRow({"MERGER"}, PENDING(checkLandBookEntryMerger), Guard, QStringLiteral("merger")),
        landBookRow({"PELEBURAN"}, ROUTINE(checkLandBookEntryPeleburan), Guard, QStringLiteral("peleburan")),
        landBookRow({"PEMASUKAN MODAL DALAM PERUSAHAAN"}, ROUTINE(checkLandBookEntryInbreng), Guard, QStringLiteral("inbreng")),
        landBookRow({"PEMBAGIAN HAK BERSAMA"}, ROUTINE(checkLandBookEntryPembagianHakBersama), Guard, QStringLiteral("pembagian hak bersama")),
        landBookRow({"LELANG"}, ROUTINE(checkLandBookEntryLelang), Guard, lelang),
        landBookRow({"PEMISAHAN PERSERO ATAU KOPERASI"}, ROUTINE(checkLandBookEntryPemisahanPersero), Guard, QStringLiteral("pemisahan persero")),
        landBookRow({"PENETAPAN/PUTUSAN PENGADILAN"}, ROUTINE(checkLandBookEntryPutusanPengadilan), Guard, QStringLiteral("putusan pengadilan")),
        landBookRow({"PEWARISAN"}, ROUTINE(checkLandBookEntryPewarisan), Guard, waris),
        landBookRow({"GANTI NADZIR"}, ROUTINE(checkLandBookEntryGantiNadzir), Guard, QStringLiteral("ganti nadzir")),
        landBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, ROUTINE(checkLandBookEntryPengampunanPajakHibah), Guard, jualBeli),
        landBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, ROUTINE(checkLandBookEntryPengampunanPajakJualBeli), Guard, jualBeli),
        landBookRow({"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, ROUTINE(checkLandBookEntryPengampunanPajakTukarMenukar), Guard, jualBeli),
        landBookRow({"PERALIHAN PENGAMPUNAN PAJAK"}, ROUTINE(checkLandBookEntryPengampunanPajak), Guard, lelang),
        landBookRow({"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, ROUTINE(checkLandBookEntryPengampunanPajakNominee), Guard, lelang),
        landBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, ROUTINE(checkLandBookEntryPengampunanPajakDibawahTangan), Guard, lelang),
        landBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, ROUTINE(checkLandBookEntryPengampunanPajakAhliWaris), Guard, lelang),
        landBookRow({"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryHakTanggungan), false, kEntryType),
        landBookRow({"HIPOTIK"}, PENDING(checkLandBookEntryHipotik), false, kEntryType),
        landBookRow({"CREDIT VERBAND"}, PENDING(checkLandBookEntryCreditVerband), false, kEntryType),
        landBookRow({"CESSIE", "CESSIE ONLINE"}, PENDING(checkLandBookEntryCessie), false, QStringLiteral("cessie")),
        landBookRow({"SUBROGASI", "SUBROGASI ONLINE"}, PENDING(checkLandBookEntrySubrogasi), false, QStringLiteral("Subrogasi")),
        landBookRow({"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryMergerHakTanggungan), false, kEntryType),
        landBookRow({"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, PENDING(checkLandBookEntryPeleburanKreditor), false, kEntryType),
        landBookRow({"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, PENDING(checkLandBookEntryPemisahanKreditor), false, kEntryType),
        landBookRow({"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryGantiNamaPemegangHakTanggungan), false, QStringLiteral("ganti nama")),
        landBookRow({"ROYA", "ROYA ONLINE"}, PENDING(checkLandBookEntryRoya), false, QStringLiteral("roya")),
        landBookRow({"PERUBAHAN DATA"}, PENDING(checkLandBookEntryPerubahanDataHakTanggungan), false, kEntryType),
        landBookRow({"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}, PENDING(checkLandBookEntryPewarisanHakTanggungan), false, QStringLiteral("Pewarisan HT")),
        landBookRow({"PEMECAHAN"}, ROUTINE(checkLandBookEntryPemecahan), false, QStringLiteral("pemecahan")),
        landBookRow({"PEMISAHAN"}, ROUTINE(checkLandBookEntryPemisahan), false, QStringLiteral("pemisahan")),
        landBookRow({"PENGGABUNGAN"}, ROUTINE(checkLandBookEntryPenggabungan), false, QStringLiteral("penggabungan")),
        landBookRow({"HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN"}, ROUTINE(checkLandBookEntryHakMilikSatuanRumahSusun), false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        landBookRow({"WAKAF"}, ASYNC_ROUTINE(checkLandBookEntryWakaf), false, QStringLiteral("wakaf")),
        landBookRow({"HAK DIATAS HAK"}, ROUTINE(checkLandBookEntryHakDiatasHak), false, QStringLiteral("pemberian hak diatas hak")),
        landBookRow({"PENDAFTARAN HAK DIATAS HAK"}, ROUTINE(checkLandBookEntryPendaftaranHakDiatasHak), false, QStringLiteral("pendaftaran hak diatas hak")),
        landBookRow({"PEMBERIAN HAK DIATAS HAK"}, ROUTINE(checkLandBookEntryPemberianHakDiatasHak), false, QStringLiteral("pemberian hak diatas hak pengelolaan")),
        landBookRow({"PERPANJANGAN HAK"}, ROUTINE(checkLandBookEntryPerpanjanganHak), false, perpanjangan),
        landBookRow({"PERPANJANGAN HAK LANJUTAN"}, ROUTINE(checkLandBookEntryPerpanjanganHakLanjutan), false, perpanjangan),
        landBookRow({"PERPANJANGAN HAK TANAH BERSAMA"}, ROUTINE(checkLandBookEntryPerpanjanganHakTanahBersama), false, perpanjangan),
        landBookRow({"PEMBARUAN HAK"}, ROUTINE(checkLandBookEntryPembaruanHak), false, pembaruan),
        landBookRow({"PEMBARUAN HAK LANJUTAN"}, ROUTINE(checkLandBookEntryPembaruanHakLanjutan), false, pembaruan),
        landBookRow({"PEMBARUAN HAK TANAH BERSAMA"}, ROUTINE(checkLandBookEntryPembaruanHakTanahBersama), false, pembaruan),
        landBookRow({"PENURUNAN HAK"}, ROUTINE(checkLandBookEntryPenurunanHak), false, QStringLiteral("penurunan hak")),
        landBookRow({"PENINGKATAN HAK"}, ROUTINE(checkLandBookEntryPeningkatanHak), false, QStringLiteral("peningkatan hak")),
        landBookRow({"PERUBAHAN HAK"}, ROUTINE(checkLandBookEntryPerubahanHak), false, QStringLiteral("perubahan hak")),
        landBookRow({"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, ROUTINE(checkLandBookEntryGantiDesa), false, QStringLiteral("ganti desa")),
        landBookRow({"PENGGANTIAN SERTIPIKAT"}, ROUTINE(checkLandBookEntryPenggantianSertipikat), false, QStringLiteral("ganti sertipikat")),
        landBookRow({"BLOKIR"}, ROUTINE(checkLandBookEntryBlokir), false, QStringLiteral("blokir")),
        landBookRow({"BLOKIR KEMENTERIAN"}, ROUTINE(checkLandBookEntryBlokirKementerian), false, QStringLiteral("blokir")),
        landBookRow({"PENCABUTAN BLOKIR"}, ROUTINE(checkLandBookEntryPencabutanBlokir), false, QStringLiteral("pencabutan blokir")),
        landBookRow({"PENCABUTAN BLOKIR KEMENTERIAN"}, ROUTINE(checkLandBookEntryPencabutanBlokirKementerian), false, QStringLiteral("pencabutan blokir")),
        landBookRow({"SITA"}, ROUTINE(checkLandBookEntrySita), false, QStringLiteral("sita")),
        landBookRow({"PENGANGKATAN SITA"}, ROUTINE(checkLandBookEntryPengangkatanSita), false, QStringLiteral("pencabutan sita")),
        landBookRow({"STATUS QUO"}, ROUTINE(checkLandBookEntryStatusQuo), false, QStringLiteral("status quo"), Category::Struktur),
        landBookRow({"GANTI BLANKO", "PENATAAN BATAS"}, ROUTINE(checkLandBookEntryGantiBlanko), false, kEntryType),
        landBookRow({"PEMBATALAN PENGGANTIAN SERTIPIKAT"}, ROUTINE(checkLandBookEntryPembatalanPenggantianSertipikat), false, kEntryType),
        landBookRow({"GANTI BLANKO HT"}, ROUTINE(checkLandBookEntryGantiBlankoHakTanggungan), false, kEntryType),
        landBookRow({"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, ROUTINE(checkLandBookEntryPerubahanPenggunaanTanah), false, QStringLiteral("IPPT"), Category::Struktur),
        landBookRow({"PELEPASAN SEBAGIAN HAK"}, ROUTINE(checkLandBookEntryPelepasanSebagianHak), false, jualBeli),
        landBookRow({"PEMBATALAN SERTIPIKAT"}, ROUTINE(checkLandBookEntryPembatalanSertipikat), false, QStringLiteral("pembatalan sertipikat")),
        landBookRow({"PENGHAPUSAN HAK"}, ROUTINE(checkLandBookEntryPenghapusanHak), false, jualBeli),
        landBookRow({"PENGHAPUSAN HAK DIATAS HAK"}, ROUTINE(checkLandBookEntryPenghapusanHakDiatasHak), false, QStringLiteral("penghapusan hak diatas hak")),
        landBookRow({"PEMULIHAN HAK"}, ROUTINE(checkLandBookEntryPemulihanHak), false, jualBeli),
        landBookRow({"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN"}, ROUTINE(checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun), false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        landBookRow({"PEMBATALAN PERALIHAN HAK"}, ROUTINE(checkLandBookEntryPembatalanPeralihanHak), false, jualBeli),
        landBookRow({"RALAT NAMA"}, ROUTINE(checkLandBookEntryRalatNama), false, jualBeli),
        landBookRow({"GANTI NAMA"}, ROUTINE(checkLandBookEntryGantiNama), false, jualBeli),
        landBookRow({"PERKARA PERTANAHAN"}, ROUTINE(checkLandBookEntryPerkaraPertanahan), false, QStringLiteral("perkara")),
        landBookRow({"DOKUMEN TERHUTANG"}, ROUTINE(checkLandBookEntryDokumenTerhutang), false, QStringLiteral("BPHTB")),
        landBookRow({"PELUNASAN DOKUMEN"}, ROUTINE(checkLandBookEntryPelunasanDokumen), false, jualBeli),
        landBookRow({"PENETAPAN TANAH TERLANTAR"}, ROUTINE(checkLandBookEntryPenetapanTanahTerlantar), false, jualBeli),
        landBookRow({"TANAH TERINDIKASI TERLANTAR"}, ROUTINE(checkLandBookEntryTanahTerindikasiTerlantar), false, kEntryType),
        landBookRow({"PERBAIKAN DATA"}, ROUTINE(checkLandBookEntryPerbaikanData), false, kEntryType),
        landBookRow({"PENINGKATAN KUALITAS DATA"}, ROUTINE(checkLandBookEntryPeningkatanKualitasData), false, kEntryType),
    };
}

#undef ROUTINE
#undef ASYNC_ROUTINE
#undef PENDING

} // namespace

const QList<EntryDispatchRow>& landBookDispatchTable()
{
    // Built once, on the first call, and thread-safe by the rules for local statics. Later calls
    // return the same list, so references to it stay valid until the program ends.
    static const QList<EntryDispatchRow> table = makeLandBookTable();
    return table;
}

const EntryDispatchRow* landBookDispatchRow(const QString& upperType)
{
    // The text is passed on as it comes; converting it to upper case is the caller's task, as the
    // row names are written that way.
    return findDispatchRow(landBookDispatchTable(), upperType);
}

// Only signerChecked is set; every other member of the policy keeps its default. The callable is
// copied into the lambda, so it may outlive the caller's own copy, but anything it refers to must
// live as long as the policy. It must not be empty, since calling an empty std::function throws.
EntryDispatchPolicy landBookDispatchPolicy(std::function<bool()> electronicBook)
{
    EntryDispatchPolicy policy;
    policy.signerChecked = [electronicBook](const QString& upper) {
        // PERBAIKAN DATA gives false without asking about the book. For other types the callable
        // is asked first, certificate checks included, and once per call. On a paper book JUAL
        // BELI gives true at once; on an electronic book JUAL BELI gives false, while PENGECEKAN
        // SERTIPIKAT and its online form still give true.
        return upper != QLatin1String("PERBAIKAN DATA")
               && (!electronicBook() || upper == QLatin1String("PENGECEKAN SERTIPIKAT")
                   || upper == QLatin1String("PENGECEKAN SERTIPIKAT ONLINE"));
    };
    return policy;
}
