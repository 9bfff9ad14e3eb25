#include "checks/stored/StoredRowLists.h"

QList<EntryDispatchRow> storedLandBookRegisterNoteRows()
{
    return {
        storedLandBookRow({"PEMBATALAN PENGGANTIAN SERTIPIKAT"}, STORED_PENDING(checkStoredLandBookEntryPembatalanPenggantianSertipikat), false),
        storedLandBookRow({"GANTI BLANKO HT"}, STORED_PENDING(checkStoredLandBookEntryGantiBlankoHakTanggungan), false),
        storedLandBookRow({"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, STORED_PENDING(checkStoredLandBookEntryIppt), false),
        storedLandBookRow({"PELEPASAN SEBAGIAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPelepasanSebagian), false),
        storedLandBookRow({"PEMBATALAN SERTIPIKAT"}, STORED_PENDING(checkStoredLandBookEntryPembatalanSertipikat), false),
        storedLandBookRow({"PENGHAPUSAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPenghapusanHak), false),
        storedLandBookRow({"PENGHAPUSAN HAK DIATAS HAK"}, STORED_PENDING(checkStoredLandBookEntryPenghapusanHakDiatasHak), false),
        storedLandBookRow({"PEMULIHAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPemulihanHak), false),
        storedLandBookRow({"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", "PENDAFTARAN HAK MILIK RUMAH SUSUN"}, STORED_PENDING(checkStoredLandBookEntryPendaftaranHakMilikRumahSusun), false),
        storedLandBookRow({"PEMBATALAN PERALIHAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPembatalanPeralihan), false),
        storedLandBookRow({"RALAT NAMA"}, STORED_PENDING(checkStoredLandBookEntryRalatNama), false),
        storedLandBookRow({"GANTI NAMA"}, STORED_PENDING(checkStoredLandBookEntryGantiNama), false),
        storedLandBookRow({"PERKARA PERTANAHAN"}, STORED_PENDING(checkStoredLandBookEntryPerkaraPertanahan), false),
        storedLandBookRow({"DOKUMEN TERHUTANG"}, STORED_PENDING(checkStoredLandBookEntryBphtbTerhutang), false),
        storedLandBookRow({"PELUNASAN DOKUMEN"}, STORED_PENDING(checkStoredLandBookEntryPelunasanBphtbTerhutang), false),
        storedLandBookRow({"PENETAPAN TANAH TERLANTAR"}, STORED_PENDING(checkStoredLandBookEntryPenetapanTanahTerlantar), false),
        storedLandBookRow({"TANAH TERINDIKASI TERLANTAR"}, STORED_PENDING(checkStoredLandBookEntryTanahTerindikasiTerlantar), false),
        storedLandBookRow({"PERBAIKAN DATA"}, STORED_PENDING(checkStoredLandBookEntryPerbaikanData), false),
    };
}
