#include "checks/stored/StoredRowLists.h"

QList<EntryDispatchRow> storedLandBookTransferRows()
{
    return {
        storedLandBookRow({"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, STORED_PENDING(checkStoredLandBookEntryPengecekan), false),
        storedLandBookRow({"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, STORED_PENDING(checkStoredLandBookEntrySkpt), false),
        storedLandBookRow({"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, STORED_PENDING(checkStoredLandBookEntryJualBeli), LandRightLink),
        storedLandBookRow({"PERJANJIAN PENGIKATAN JUAL BELI"}, STORED_PENDING(checkStoredLandBookEntryPerjanjianJualBeli), false),
        storedLandBookRow({"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, STORED_PENDING(checkStoredLandBookEntryPembatalanPerjanjianJualBeli), false),
        storedLandBookRow({"PERJANJIAN UMUM"}, STORED_PENDING(checkStoredLandBookEntryPerjanjianUmum), false),
        storedLandBookRow({"PENGHAPUSAN PERJANJIAN UMUM", "PEMBATALAN PERJANJIAN UMUM"}, STORED_PENDING(checkStoredLandBookEntryPembatalanPerjanjianUmum), false),
        storedLandBookRow({"PEMINDAHAN/PERALIHAN HAK ATAS TANAH"}, STORED_PENDING(checkStoredLandBookEntryPemindahanHak), LandRightLink),
        storedLandBookRow({"TUKAR MENUKAR"}, STORED_PENDING(checkStoredLandBookEntryTukarMenukar), LandRightLink),
        storedLandBookRow({"HIBAH"}, STORED_PENDING(checkStoredLandBookEntryHibah), LandRightLink),
    };
}
