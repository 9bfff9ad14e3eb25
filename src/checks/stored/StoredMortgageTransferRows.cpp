#include "checks/stored/StoredRowLists.h"

QList<EntryDispatchRow> storedLandBookMortgageAndTransferRows()
{
    return {
        storedLandBookRow({"MERGER"}, STORED_PENDING(checkStoredLandBookEntryMerger), LandRightLink),
        storedLandBookRow({"PEMASUKAN MODAL DALAM PERUSAHAAN"}, STORED_PENDING(checkStoredLandBookEntryInbreng), LandRightLink),
        storedLandBookRow({"PEMBAGIAN HAK BERSAMA"}, STORED_PENDING(checkStoredLandBookEntryPembagianHakBersama), LandRightLink),
        storedLandBookRow({"LELANG"}, STORED_PENDING(checkStoredLandBookEntryLelang), LandRightLink),
        storedLandBookRow({"PELEBURAN"}, STORED_PENDING(checkStoredLandBookEntryPeleburanPersero), LandRightLink),
        storedLandBookRow({"PEMISAHAN PERSERO ATAU KOPERASI"}, STORED_PENDING(checkStoredLandBookEntryPemisahanPerseroAtauKoperasi), LandRightLink),
        storedLandBookRow({"PENETAPAN/PUTUSAN PENGADILAN"}, STORED_PENDING(checkStoredLandBookEntryPutusanPengadilan), LandRightLink),
        storedLandBookRow({"PEWARISAN"}, STORED_PENDING(checkStoredLandBookEntryWaris), LandRightLink),
        storedLandBookRow({"GANTI NADZIR"}, STORED_PENDING(checkStoredLandBookEntryGantiNadzir), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, STORED_PENDING(checkStoredLandBookEntryPengampunanPajakPerjanjianHibah), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, STORED_PENDING(checkStoredLandBookEntryPengampunanPajakPerjanjianJualBeli), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, STORED_PENDING(checkStoredLandBookEntryPengampunanPajakPerjanjianTukarMenukar), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK"}, STORED_PENDING(checkStoredLandBookEntryPengampunanPajak), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, STORED_PENDING(checkStoredLandBookEntryPengampunanPajakNominee), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, STORED_PENDING(checkStoredLandBookEntryPengampunanPajakPerjanjianDibawahTangan), LandRightLink),
        storedLandBookRow({"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, STORED_PENDING(checkStoredLandBookEntryPengampunanPajakPernyataanAhliWaris), LandRightLink),
        storedLandBookRow({"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, STORED_PENDING(checkStoredLandBookEntryHakTanggungan), false),
        storedLandBookRow({"HIPOTIK"}, STORED_PENDING(checkStoredLandBookEntryHipotik), false),
        storedLandBookRow({"CREDIT VERBAND"}, STORED_PENDING(checkStoredLandBookEntryCreditVerband), false),
        storedLandBookRow({"CESSIE", "CESSIE ONLINE"}, STORED_PENDING(checkStoredLandBookEntryCessie), false),
        storedLandBookRow({"SUBROGASI", "SUBROGASI ONLINE"}, STORED_PENDING(checkStoredLandBookEntrySubrogasi), false),
        storedLandBookRow({"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, STORED_PENDING(checkStoredLandBookEntryMergerHakTanggungan), false),
        storedLandBookRow({"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, STORED_PENDING(checkStoredLandBookEntryPeleburanKreditor), false),
        storedLandBookRow({"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, STORED_PENDING(checkStoredLandBookEntryPemisahanKreditor), false),
        storedLandBookRow({"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, STORED_PENDING(checkStoredLandBookEntryGantiNamaHakTanggungan), false),
        storedLandBookRow({"PERUBAHAN DATA"}, STORED_PENDING(checkStoredLandBookEntryPerubahanDataHakTanggungan), false),
        storedLandBookRow({"ROYA", "ROYA ONLINE"}, STORED_PENDING(checkStoredLandBookEntryRoya), false),
    };
}
