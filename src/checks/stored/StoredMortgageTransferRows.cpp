/*
 * Builds the part of the land book's stored dispatch table that covers the transfers, the mortgage
 * entries and the release. A row ties one or more entry type names to a routine name and the body
 * that runs for them; its last argument is LandRightLink for the transfers and false from HAK
 * TANGGUNGAN onwards. Some bodies are routines bound to the stored family's plan, declared in
 * StoredMortgageTransferRules.h, others are taken from the live family through STORED_SHARED. No
 * entry is checked while the list is built.
 */
#include "checks/stored/StoredRowLists.h"

#include "checks/stored/StoredMortgageTransferRules.h"
#include "rules/landbook/MortgageEntryRules.h"
#include "rules/landbook/TransferRules.h"

// Rows whose routine is the live family's body as it is: the stored context's texts and
// missing exemption make the difference.
#define STORED_SHARED(name, body) #name, entryBody(body)

// Makes a fresh list on each call, so a caller with many entries to look up does better to keep
// the result. STORED_SHARED(checkStoredLandBookEntryLelang, checkTransferLelang) expands to the
// text "checkStoredLandBookEntryLelang" and entryBody(checkTransferLelang). The first argument
// only becomes a string and needs no function of that name, so the compiler does not catch a typo
// in it, while an unknown second argument fails to build.
QList<EntryDispatchRow> storedLandBookMortgageAndTransferRows()
{
    // The macro has to fit the routine's signature: STORED_ROUTINE goes with a plain function that
    // takes EntryCheck by reference, as the merger does, and STORED_ASYNC_ROUTINE with a coroutine
    // that takes check and record by value and returns a task. Type names that share a routine
    // share a row, so ROYA and ROYA ONLINE both reach checkLandBookEntryRoya. The release is the
    // one row without LandRightLink that runs a live body.
    return {
        storedLandBookRow({"MERGER"}, STORED_ROUTINE(checkStoredLandBookEntryMerger), LandRightLink),
        storedLandBookRow({"PEMASUKAN MODAL DALAM PERUSAHAAN"}, STORED_SHARED(checkStoredLandBookEntryInbreng, checkTransferInbreng), LandRightLink),
        storedLandBookRow({"PEMBAGIAN HAK BERSAMA"}, STORED_SHARED(checkStoredLandBookEntryPembagianHakBersama, checkTransferPembagianHakBersama), LandRightLink),
        storedLandBookRow({"LELANG"}, STORED_SHARED(checkStoredLandBookEntryLelang, checkTransferLelang), LandRightLink),
        storedLandBookRow({"PELEBURAN"}, STORED_SHARED(checkStoredLandBookEntryPeleburanPersero, checkTransferPeleburan), LandRightLink),
        storedLandBookRow({"PEMISAHAN PERSERO ATAU KOPERASI"}, STORED_SHARED(checkStoredLandBookEntryPemisahanPerseroAtauKoperasi, checkTransferPemisahanPersero), LandRightLink),
        storedLandBookRow({"PENETAPAN/PUTUSAN PENGADILAN"}, STORED_SHARED(checkStoredLandBookEntryPutusanPengadilan, checkTransferPutusanPengadilan), LandRightLink),
        storedLandBookRow({"PEWARISAN"}, STORED_SHARED(checkStoredLandBookEntryWaris, checkTransferPewarisan), LandRightLink),
        storedLandBookRow({"GANTI NADZIR"}, STORED_SHARED(checkStoredLandBookEntryGantiNadzir, checkTransferGantiNadzir), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, STORED_SHARED(checkStoredLandBookEntryPengampunanPajakPerjanjianHibah, checkTransferPengampunanPajakHibah), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, STORED_SHARED(checkStoredLandBookEntryPengampunanPajakPerjanjianJualBeli, checkTransferPengampunanPajakJualBeli), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, STORED_SHARED(checkStoredLandBookEntryPengampunanPajakPerjanjianTukarMenukar, checkTransferPengampunanPajakTukarMenukar), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK"}, STORED_SHARED(checkStoredLandBookEntryPengampunanPajak, checkTransferPengampunanPajak), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, STORED_SHARED(checkStoredLandBookEntryPengampunanPajakNominee, checkTransferPengampunanPajakNominee), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, STORED_SHARED(checkStoredLandBookEntryPengampunanPajakPerjanjianDibawahTangan, checkTransferPengampunanPajakDibawahTangan), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, STORED_SHARED(checkStoredLandBookEntryPengampunanPajakPernyataanAhliWaris, checkTransferPengampunanPajakAhliWaris), LandRightLink),
        storedLandBookRow({"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryHakTanggungan), false),
        storedLandBookRow({"HIPOTIK"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryHipotik), false),
        storedLandBookRow({"CREDIT VERBAND"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryCreditVerband), false),
        storedLandBookRow({"CESSIE", "CESSIE ONLINE"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryCessie), false),
        storedLandBookRow({"SUBROGASI", "SUBROGASI ONLINE"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntrySubrogasi), false),
        storedLandBookRow({"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryMergerHakTanggungan), false),
        storedLandBookRow({"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryPeleburanKreditor), false),
        storedLandBookRow({"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryPemisahanKreditor), false),
        storedLandBookRow({"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryGantiNamaHakTanggungan), false),
        storedLandBookRow({"PERUBAHAN DATA"}, STORED_ASYNC_ROUTINE(checkStoredLandBookEntryPerubahanDataHakTanggungan), false),
        storedLandBookRow({"ROYA", "ROYA ONLINE"}, STORED_SHARED(checkStoredLandBookEntryRoya, checkLandBookEntryRoya), false),
    };
}

#undef STORED_SHARED
