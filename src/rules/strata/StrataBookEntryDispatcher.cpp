/*
 * Maps the type of a strata-book entry to the routine that checks it. Each row joins one or more
 * type names to a routine name, a body to run, a guard flag and the word and category for a
 * failure report. The table is built at the first request and then shared: the entry check hands
 * its address to the common dispatcher, and a single row can be looked up by type. Many rows run a
 * land-book rule under a strata routine name, so an edit to such a rule reaches strata books too.
 */
#include "rules/strata/StrataBookEntryRules.h"

#include "models/BookEntryTable.h"
#include "rules/landbook/LandBookChangeRules.h"
#include "rules/landbook/LandBookEntryRules.h"
#include "rules/landbook/MortgageEntryRules.h"
#include "rules/landbook/RightsChangeRules.h"
#include "rules/landbook/TransferRules.h"
#include "rules/strata/StrataChangeRules.h"
#include "rules/strata/StrataMortgageRules.h"
#include "rules/strata/StrataTransferRules.h"

namespace {

// Names the true value of the guard argument, so that guarded rows stand out; the others pass a
// plain false. The failure word is no guide to it: "PERJANJIAN UMUM" shares "jual beli" with the
// guarded sale but runs unguarded.
constexpr bool TransferGuard = true;
// The fetch-failure text names the entry's TIPE.
const QString kStrataEntryType;

// Makes one row tied to the strata type table, so the rows below needn't repeat it. A failure
// counts as Sistem unless a row says otherwise; "STATUS QUO" and "IZIN PERUBAHAN PENGGUNAAN TANAH"
// ask for Struktur. Rows that pass kStrataEntryType as the failure word have the entry's own type
// named instead.
EntryDispatchRow strataRow(QStringList names, const char* routineName, EntryRunner run,
                           bool guard, QString failureWord,
                           Category failureCategory = Category::Sistem)
{
    // The names, the body and the word are moved into the row. routineName is a bare pointer, and
    // the rows below give it string literals, which live as long as the program.
    return dispatchRow(strataBookEntryTable(), std::move(names), routineName, std::move(run),
                       guard, std::move(failureWord), failureCategory);
}

// Expands to two arguments, the routine's name as text and its body, so a row that seems one
// argument short is complete. Name and function can't drift apart when the function is renamed.
// Rows that run a land-book rule write both by hand, because the macro would give them the
// land-book name: "PELEBURAN" is called checkStrataBookEntryPeleburan but runs
// checkLandBookEntryPeleburan.
#define STRATA_ROUTINE(name) #name, entryBody(name)
// The same pair for routines that are coroutines, wrapped by asyncEntryBody. "WAKAF" also runs a
// coroutine but spells it out, as its body comes from the land book.
#define STRATA_ASYNC_ROUTINE(name) #name, asyncEntryBody(name)

// Lists the type names in upper case, the form in which strataBookDispatchRow is asked for them.
// Names in one row are handled alike, which is how most "ONLINE" variants share the routine of the
// plain type. No name stands in two rows; keep it so, or the row that is found will depend on the
// search order.
QList<EntryDispatchRow> makeStrataBookTable()
{
    // Shared by six rows, from the plain sale to the tax-amnesty sale, so a new wording changes
    // the failure text of them all.
    const QString jualBeli = QStringLiteral("jual beli");
    // The tax-amnesty transfers by letter, and those by exchange and gift agreement.
    const QString pengampunanPajak = QStringLiteral("peralihan pengampunan pajak");
    // Serves the ordinary and the ministry block; the two rows that lift a block share the next
    // word in the same way.
    const QString blokir = QStringLiteral("blokir");
    const QString pencabutanBlokir = QStringLiteral("pencabutan blokir");
    // Example: "CESSIE ONLINE" finds the row of "CESSIE", which runs checkStrataBookEntryCessie as
    // a coroutine, unguarded, with the failure word "cessie" in category Sistem. Near names can
    // differ in more than the routine: "MERGER" is guarded and runs directly, while "MERGER HAK
    // TANGGUNGAN" is unguarded and asynchronous, though both fail with the word "merger".
    return {
        strataRow({"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, STRATA_ROUTINE(checkStrataBookEntryPengecekanSertipikat), false, QStringLiteral("pengecekan")),
        strataRow({"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, STRATA_ROUTINE(checkStrataBookEntryKeteranganStatusTanah), false, QStringLiteral("skpt")),
        strataRow({"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, STRATA_ROUTINE(checkStrataBookEntryJualBeli), TransferGuard, jualBeli),
        strataRow({"PERJANJIAN PENGIKATAN JUAL BELI"}, STRATA_ROUTINE(checkStrataBookEntryPerjanjianPengikatanJualBeli), false, jualBeli),
        strataRow({"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, STRATA_ROUTINE(checkStrataBookEntryPembatalanPerjanjianPengikatanJualBeli), false, jualBeli),
        strataRow({"PERJANJIAN UMUM"}, STRATA_ROUTINE(checkStrataBookEntryPerjanjianUmum), false, jualBeli),
        strataRow({"PENGHAPUSAN PERJANJIAN UMUM"}, STRATA_ROUTINE(checkStrataBookEntryPenghapusanPerjanjianUmum), false, jualBeli),
        strataRow({"TUKAR MENUKAR"}, STRATA_ROUTINE(checkStrataBookEntryTukarMenukar), TransferGuard, QStringLiteral("tukar menukar")),
        strataRow({"HIBAH"}, STRATA_ROUTINE(checkStrataBookEntryHibah), TransferGuard, QStringLiteral("hibah")),
        strataRow({"MERGER"}, STRATA_ROUTINE(checkStrataBookEntryMerger), TransferGuard, QStringLiteral("merger")),
        strataRow({"PELEBURAN"}, "checkStrataBookEntryPeleburan", entryBody(checkLandBookEntryPeleburan), TransferGuard, QStringLiteral("peleburan")),
        strataRow({"PEMASUKAN MODAL DALAM PERUSAHAAN"}, STRATA_ROUTINE(checkStrataBookEntryInbreng), TransferGuard, QStringLiteral("inbreng")),
        strataRow({"PEMBAGIAN HAK BERSAMA"}, STRATA_ROUTINE(checkStrataBookEntryPembagianHakBersama), TransferGuard, QStringLiteral("pembagian hak bersama")),
        strataRow({"LELANG"}, STRATA_ROUTINE(checkStrataBookEntryLelang), TransferGuard, QStringLiteral("lelang")),
        strataRow({"PEMISAHAN PERSERO ATAU KOPERASI"}, "checkStrataBookEntryPemisahanPersero", entryBody(checkLandBookEntryPemisahanPersero), TransferGuard, QStringLiteral("pemisahan persero")),
        strataRow({"PENETAPAN/PUTUSAN PENGADILAN"}, STRATA_ROUTINE(checkStrataBookEntryPutusanPengadilan), TransferGuard, QStringLiteral("putusan pengadilan")),
        strataRow({"PEWARISAN"}, STRATA_ROUTINE(checkStrataBookEntryPewarisan), TransferGuard, QStringLiteral("waris")),
        strataRow({"GANTI NADZIR"}, STRATA_ROUTINE(checkStrataBookEntryGantiNadzir), TransferGuard, QStringLiteral("ganti nadzir")),
        strataRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, STRATA_ROUTINE(checkStrataBookEntryPengampunanPajakHibah), TransferGuard, QStringLiteral("perjanjian hibah pengampunan pajak")),
        strataRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, STRATA_ROUTINE(checkStrataBookEntryPengampunanPajakJualBeli), TransferGuard, jualBeli),
        strataRow({"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, STRATA_ROUTINE(checkStrataBookEntryPengampunanPajakTukarMenukar), TransferGuard, QStringLiteral("perjanjian tukar menukar pengampunan pajak")),
        strataRow({"PERALIHAN PENGAMPUNAN PAJAK"}, STRATA_ROUTINE(checkStrataBookEntryPengampunanPajak), TransferGuard, pengampunanPajak),
        strataRow({"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, STRATA_ROUTINE(checkStrataBookEntryPengampunanPajakNominee), TransferGuard, pengampunanPajak),
        strataRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, STRATA_ROUTINE(checkStrataBookEntryPengampunanPajakDibawahTangan), TransferGuard, pengampunanPajak),
        strataRow({"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, STRATA_ROUTINE(checkStrataBookEntryPengampunanPajakAhliWaris), TransferGuard, pengampunanPajak),
        strataRow({"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryHakTanggungan), false, kStrataEntryType),
        strataRow({"HIPOTIK"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryHipotik), false, kStrataEntryType),
        strataRow({"CREDIT VERBAND"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryCreditVerband), false, kStrataEntryType),
        strataRow({"CESSIE", "CESSIE ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryCessie), false, QStringLiteral("cessie")),
        strataRow({"SUBROGASI", "SUBROGASI ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntrySubrogasi), false, QStringLiteral("Subrogasi")),
        strataRow({"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryMergerHakTanggungan), false, QStringLiteral("merger")),
        strataRow({"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryPeleburanKreditor), false, kStrataEntryType),
        strataRow({"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryPemisahanKreditor), false, kStrataEntryType),
        strataRow({"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryGantiNamaPemegangHakTanggungan), false, QStringLiteral("ganti nama")),
        strataRow({"ROYA", "ROYA ONLINE"}, "checkStrataBookEntryRoya", entryBody(checkLandBookEntryRoya), false, QStringLiteral("roya")),
        strataRow({"PERUBAHAN DATA"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryPerubahanDataHakTanggungan), false, kStrataEntryType),
        strataRow({"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}, STRATA_ASYNC_ROUTINE(checkStrataBookEntryPewarisanHakTanggungan), false, QStringLiteral("Pewarisan HT")),
        strataRow({"PEMECAHAN"}, "checkStrataBookEntryPemecahan", entryBody(checkLandBookEntryPemecahan), false, QStringLiteral("pemecahan")),
        strataRow({"PEMISAHAN"}, "checkStrataBookEntryPemisahan", entryBody(checkLandBookEntryPemisahan), false, QStringLiteral("pemisahan")),
        strataRow({"PENGGABUNGAN"}, "checkStrataBookEntryPenggabungan", entryBody(checkLandBookEntryPenggabungan), false, QStringLiteral("penggabungan")),
        strataRow({"WAKAF"}, "checkStrataBookEntryWakaf", asyncEntryBody(checkLandBookEntryWakaf), false, QStringLiteral("wakaf")),
        strataRow({"PERPANJANGAN HAK TANAH BERSAMA"}, STRATA_ROUTINE(checkStrataBookEntryPerpanjanganHakTanahBersama), false, QStringLiteral("perpanjangan")),
        strataRow({"PEMBARUAN HAK TANAH BERSAMA"}, STRATA_ROUTINE(checkStrataBookEntryPembaruanHakTanahBersama), false, QStringLiteral("pembaruan")),
        strataRow({"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, "checkStrataBookEntryGantiDesa", entryBody(checkLandBookEntryGantiDesa), false, QStringLiteral("ganti desa")),
        strataRow({"PENGGANTIAN SERTIPIKAT"}, STRATA_ROUTINE(checkStrataBookEntryPenggantianSertipikat), false, QStringLiteral("ganti sertipikat")),
        strataRow({"BLOKIR"}, STRATA_ROUTINE(checkStrataBookEntryBlokir), false, blokir),
        strataRow({"BLOKIR KEMENTERIAN"}, "checkStrataBookEntryBlokirKementerian", entryBody(checkLandBookEntryBlokirKementerian), false, blokir),
        strataRow({"PENCABUTAN BLOKIR"}, "checkStrataBookEntryPencabutanBlokir", entryBody(checkLandBookEntryPencabutanBlokir), false, pencabutanBlokir),
        strataRow({"PENCABUTAN BLOKIR KEMENTERIAN"}, "checkStrataBookEntryPencabutanBlokirKementerian", entryBody(checkLandBookEntryPencabutanBlokirKementerian), false, pencabutanBlokir),
        strataRow({"SITA"}, "checkStrataBookEntrySita", entryBody(checkLandBookEntrySita), false, QStringLiteral("sita")),
        strataRow({"PENGANGKATAN SITA"}, "checkStrataBookEntryPengangkatanSita", entryBody(checkLandBookEntryPengangkatanSita), false, QStringLiteral("pencabutan sita")),
        strataRow({"STATUS QUO"}, STRATA_ROUTINE(checkStrataBookEntryStatusQuo), false, QStringLiteral("status quo"), Category::Struktur),
        strataRow({"GANTI BLANKO", "PENATAAN BATAS"}, STRATA_ROUTINE(checkStrataBookEntryGantiBlanko), false, kStrataEntryType),
        strataRow({"GANTI BLANKO HT"}, STRATA_ROUTINE(checkStrataBookEntryGantiBlankoHakTanggungan), false, kStrataEntryType),
        strataRow({"IZIN PERUBAHAN PENGGUNAAN TANAH"}, STRATA_ROUTINE(checkStrataBookEntryPerubahanPenggunaanTanah), false, QStringLiteral("IPPT"), Category::Struktur),
        strataRow({"PELEPASAN SEBAGIAN HAK"}, "checkStrataBookEntryPelepasanSebagianHak", entryBody(checkLandBookEntryPelepasanSebagianHak), false, QStringLiteral("pelepasan sebagian hak")),
        strataRow({"PEMBATALAN SERTIPIKAT"}, "checkStrataBookEntryPembatalanSertipikat", entryBody(checkLandBookEntryPembatalanSertipikat), false, QStringLiteral("pembatalan sertipikat")),
        strataRow({"PENGHAPUSAN HAK"}, STRATA_ROUTINE(checkStrataBookEntryPenghapusanHak), false, kStrataEntryType),
        strataRow({"PEMULIHAN HAK"}, "checkStrataBookEntryPemulihanHak", entryBody(checkLandBookEntryPemulihanHak), false, kStrataEntryType),
        strataRow({"HAK MILIK RUMAH SUSUN"}, "checkStrataBookEntryHakMilikRumahSusun", entryBody(checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun), false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        strataRow({"PEMBATALAN PERALIHAN HAK"}, STRATA_ROUTINE(checkStrataBookEntryPembatalanPeralihanHak), false, kStrataEntryType),
        strataRow({"RALAT NAMA"}, "checkStrataBookEntryRalatNama", entryBody(checkLandBookEntryRalatNama), false, kStrataEntryType),
        strataRow({"GANTI NAMA"}, STRATA_ROUTINE(checkStrataBookEntryGantiNama), false, kStrataEntryType),
        strataRow({"PERKARA PERTANAHAN"}, "checkStrataBookEntryPerkaraPertanahan", entryBody(checkLandBookEntryPerkaraPertanahan), false, QStringLiteral("perkara")),
        strataRow({"PERBAIKAN DATA"}, "checkStrataBookEntryPerbaikanData", entryBody(checkLandBookEntryPerbaikanData), false, kStrataEntryType),
    };
}

#undef STRATA_ROUTINE
#undef STRATA_ASYNC_ROUTINE

} // namespace

// Returns a reference to the one shared table. It lives until the program ends, so
// checkStrataBookEntry can pass its address to a task that finishes later.
const QList<EntryDispatchRow>& strataBookDispatchTable()
{
    // Built at the first call, and C++ makes that safe when several threads arrive together. Being
    // const, the list isn't changed afterwards, so pointers to its rows stay valid.
    static const QList<EntryDispatchRow> table = makeStrataBookTable();
    return table;
}

// The caller must pass the type in upper case, as nothing is converted here: an entry typed "roya
// online" has to be asked for as "ROYA ONLINE". The row belongs to the table and must not be
// deleted.
const EntryDispatchRow* strataBookDispatchRow(const QString& upperType)
{
    return findDispatchRow(strataBookDispatchTable(), upperType);
}
