#include "checks/stored/StoredRowLists.h"

QList<EntryDispatchRow> storedLandBookRightsRows()
{
    return {
        storedLandBookRow({"PEMECAHAN"}, STORED_PENDING(checkStoredLandBookEntryPemecahan), false),
        storedLandBookRow({"PEMISAHAN"}, STORED_PENDING(checkStoredLandBookEntryPemisahan), false),
        storedLandBookRow({"PENGGABUNGAN"}, STORED_PENDING(checkStoredLandBookEntryPenggabungan), false),
        storedLandBookRow({"HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN"}, STORED_PENDING(checkStoredLandBookEntryHakMilikRumahSusun), false),
        storedLandBookRow({"WAKAF"}, STORED_PENDING(checkStoredLandBookEntryWakaf), false),
        storedLandBookRow({"PENDAFTARAN HAK DIATAS HAK"}, STORED_PENDING(checkStoredLandBookEntryPendaftaranHakDiatasHak), false),
        storedLandBookRow({"PEMBERIAN HAK DIATAS HAK"}, STORED_PENDING(checkStoredLandBookEntryPemberianHakDiatasHak), false),
        storedLandBookRow({"PERPANJANGAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPerpanjanganHak), false),
        storedLandBookRow({"PERPANJANGAN HAK LANJUTAN"}, STORED_PENDING(checkStoredLandBookEntryPerpanjanganHakLanjutan), false),
        storedLandBookRow({"PERPANJANGAN HAK TANAH BERSAMA"}, STORED_PENDING(checkStoredLandBookEntryPerpanjanganHakTanahBersama), false),
        storedLandBookRow({"PEMBARUAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPembaruanHak), false),
        storedLandBookRow({"PEMBARUAN HAK LANJUTAN"}, STORED_PENDING(checkStoredLandBookEntryPembaruanHakLanjutan), false),
        storedLandBookRow({"PEMBARUAN HAK TANAH BERSAMA"}, STORED_PENDING(checkStoredLandBookEntryPembaruanHakTanahBersama), false),
        storedLandBookRow({"PENURUNAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPenurunanHak), false),
        storedLandBookRow({"PENINGKATAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPeningkatanHak), false),
        storedLandBookRow({"PERUBAHAN HAK"}, STORED_PENDING(checkStoredLandBookEntryPerubahanHak), false),
        storedLandBookRow({"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, STORED_PENDING(checkStoredLandBookEntryGantiDesa), false),
        storedLandBookRow({"PENGGANTIAN SERTIPIKAT"}, STORED_PENDING(checkStoredLandBookEntryGantiSertipikat), false),
        storedLandBookRow({"BLOKIR"}, STORED_PENDING(checkStoredLandBookEntryBlokir), false),
        storedLandBookRow({"BLOKIR KEMENTERIAN"}, STORED_PENDING(checkStoredLandBookEntryBlokirKementerian), false),
        storedLandBookRow({"PENCABUTAN BLOKIR"}, STORED_PENDING(checkStoredLandBookEntryPencabutanBlokir), false),
        storedLandBookRow({"PENCABUTAN BLOKIR KEMENTERIAN"}, STORED_PENDING(checkStoredLandBookEntryPencabutanBlokirKementerian), false),
        storedLandBookRow({"SITA"}, STORED_PENDING(checkStoredLandBookEntrySita), false),
        storedLandBookRow({"PENGANGKATAN SITA"}, STORED_PENDING(checkStoredLandBookEntryPengangkatanSita), false),
        storedLandBookRow({"STATUS QUO"}, STORED_PENDING(checkStoredLandBookEntryStatusQuo), false),
        storedLandBookRow({"GANTI BLANKO", "PENATAAN BATAS"}, STORED_PENDING(checkStoredLandBookEntryGantiBlanko), false),
    };
}
