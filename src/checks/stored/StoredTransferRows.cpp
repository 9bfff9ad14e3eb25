/*
 * Builds the rows that lead the stored land book's certificate checks, sales, agreements and other
 * transfers to their routines. Each row joins one or more entry types with a routine wrapped in
 * STORED_ROUTINE and a last argument, either false or LandRightLink. Types in one row are aliases:
 * "PENGHAPUSAN PERJANJIAN UMUM" and "PEMBATALAN PERJANJIAN UMUM" both reach the same cancellation
 * routine. The list is made anew and returned by value at every call.
 */
#include "checks/stored/StoredRowLists.h"
#include "checks/stored/StoredTransferRules.h"

QList<EntryDispatchRow> storedLandBookTransferRows()
{
    // LandRightLink stands on the sale, the transfer of right, the exchange and the gift; checks,
    // letters and agreements pass false.
    return {
        storedLandBookRow({"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, STORED_ROUTINE(checkStoredLandBookEntryPengecekan), false),
        storedLandBookRow({"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, STORED_ROUTINE(checkStoredLandBookEntrySkpt), false),
        storedLandBookRow({"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, STORED_ROUTINE(checkStoredLandBookEntryJualBeli), LandRightLink),
        storedLandBookRow({"PERJANJIAN PENGIKATAN JUAL BELI"}, STORED_ROUTINE(checkStoredLandBookEntryPerjanjianJualBeli), false),
        storedLandBookRow({"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, STORED_ROUTINE(checkStoredLandBookEntryPembatalanPerjanjianJualBeli), false),
        storedLandBookRow({"PERJANJIAN UMUM"}, STORED_ROUTINE(checkStoredLandBookEntryPerjanjianUmum), false),
        storedLandBookRow({"PENGHAPUSAN PERJANJIAN UMUM", "PEMBATALAN PERJANJIAN UMUM"}, STORED_ROUTINE(checkStoredLandBookEntryPembatalanPerjanjianUmum), false),
        storedLandBookRow({"PEMINDAHAN/PERALIHAN HAK ATAS TANAH"}, STORED_ROUTINE(checkStoredLandBookEntryPemindahanHak), LandRightLink),
        storedLandBookRow({"TUKAR MENUKAR"}, STORED_ROUTINE(checkStoredLandBookEntryTukarMenukar), LandRightLink),
        storedLandBookRow({"HIBAH"}, STORED_ROUTINE(checkStoredLandBookEntryHibah), LandRightLink),
    };
}
