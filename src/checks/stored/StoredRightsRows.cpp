/*
 * Lists the stored land book's dispatch rows for splits, strata units, waqf, renewals, changes of
 * right, replacements and restrictions. Two local macros turn a routine name and a rule into the
 * name and runner arguments of a row; they differ in whether the rule gets the entry's own record
 * or the one kept for the whole book. Rows that fit neither macro use STORED_ROUTINE or spell out
 * both arguments. The strata table borrows many of these runners by type name, so a changed
 * wrapper changes the strata check too.
 */
#include "checks/stored/StoredRightsRules.h"
#include "checks/stored/StoredRowLists.h"
#include "rules/landbook/LandBookChangeRules.h"
#include "rules/landbook/RightsChangeRules.h"

// Rows whose stored rule is the live body with the stored context (stored texts, no
// electronic exemption) bind the live body under the stored routine's name.
#define STORED_SHARED(name, liveBody) #name, entryBody(liveBody)
// Rows whose stored detail keeps one record for the whole book.
#define STORED_BOOK_RECORD(name, body) #name, storedBookRecordBody(body)

// The list is built anew on each call and handed over by value. The first name given to
// STORED_SHARED or STORED_BOOK_RECORD is only turned into text, so no function of that name has to
// exist, and a misspelling there would not stop the build.
QList<EntryDispatchRow> storedLandBookRightsRows()
{
    // The wrapper has to match the way the version keeps its records. With a book record, two
    // PEMECAHAN entries in one version are both judged by the same record, and if none is kept the
    // missing record is reported instead of running the rule. WAKAF needs the asynchronous form
    // because its body is a coroutine, and BLOKIR KEMENTERIAN takes the recordless runner because
    // its body has no record parameter. No row here asks for a land right carrying the entry's id.
    return {
        storedLandBookRow({"PEMECAHAN"}, STORED_BOOK_RECORD(checkStoredLandBookEntryPemecahan, checkLandBookEntryPemecahan), false),
        storedLandBookRow({"PEMISAHAN"}, STORED_SHARED(checkStoredLandBookEntryPemisahan, checkLandBookEntryPemisahan), false),
        storedLandBookRow({"PENGGABUNGAN"}, STORED_BOOK_RECORD(checkStoredLandBookEntryPenggabungan, checkLandBookEntryPenggabungan), false),
        storedLandBookRow({"HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN"}, STORED_ROUTINE(checkStoredLandBookEntryHakMilikRumahSusun), false),
        storedLandBookRow({"WAKAF"}, "checkStoredLandBookEntryWakaf", asyncStoredBookRecordBody(checkStoredLandBookEntryWakaf), false),
        storedLandBookRow({"PENDAFTARAN HAK DIATAS HAK"}, STORED_SHARED(checkStoredLandBookEntryPendaftaranHakDiatasHak, checkLandBookEntryPendaftaranHakDiatasHak), false),
        storedLandBookRow({"PEMBERIAN HAK DIATAS HAK"}, STORED_SHARED(checkStoredLandBookEntryPemberianHakDiatasHak, checkLandBookEntryPemberianHakDiatasHak), false),
        storedLandBookRow({"PERPANJANGAN HAK"}, STORED_SHARED(checkStoredLandBookEntryPerpanjanganHak, checkLandBookEntryPerpanjanganHak), false),
        storedLandBookRow({"PERPANJANGAN HAK LANJUTAN"}, STORED_SHARED(checkStoredLandBookEntryPerpanjanganHakLanjutan, checkLandBookEntryPerpanjanganHakLanjutan), false),
        storedLandBookRow({"PERPANJANGAN HAK TANAH BERSAMA"}, STORED_SHARED(checkStoredLandBookEntryPerpanjanganHakTanahBersama, checkLandBookEntryPerpanjanganHakTanahBersama), false),
        storedLandBookRow({"PEMBARUAN HAK"}, STORED_SHARED(checkStoredLandBookEntryPembaruanHak, checkLandBookEntryPembaruanHak), false),
        storedLandBookRow({"PEMBARUAN HAK LANJUTAN"}, STORED_SHARED(checkStoredLandBookEntryPembaruanHakLanjutan, checkLandBookEntryPembaruanHakLanjutan), false),
        storedLandBookRow({"PEMBARUAN HAK TANAH BERSAMA"}, STORED_SHARED(checkStoredLandBookEntryPembaruanHakTanahBersama, checkLandBookEntryPembaruanHakTanahBersama), false),
        storedLandBookRow({"PENURUNAN HAK"}, "checkStoredLandBookEntryPenurunanHak", storedBookRecordBody(checkStoredLandBookEntryPenurunanHak), false),
        storedLandBookRow({"PENINGKATAN HAK"}, "checkStoredLandBookEntryPeningkatanHak", storedBookRecordBody(checkStoredLandBookEntryPeningkatanHak), false),
        storedLandBookRow({"PERUBAHAN HAK"}, STORED_ROUTINE(checkStoredLandBookEntryPerubahanHak), false),
        storedLandBookRow({"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, STORED_BOOK_RECORD(checkStoredLandBookEntryGantiDesa, checkLandBookEntryGantiDesa), false),
        storedLandBookRow({"PENGGANTIAN SERTIPIKAT"}, STORED_BOOK_RECORD(checkStoredLandBookEntryGantiSertipikat, checkLandBookEntryPenggantianSertipikat), false),
        storedLandBookRow({"BLOKIR"}, STORED_SHARED(checkStoredLandBookEntryBlokir, checkLandBookEntryBlokir), false),
        storedLandBookRow({"BLOKIR KEMENTERIAN"}, "checkStoredLandBookEntryBlokirKementerian", storedRecordlessBody(checkStoredLandBookEntryBlokirKementerian), false),
        storedLandBookRow({"PENCABUTAN BLOKIR"}, STORED_SHARED(checkStoredLandBookEntryPencabutanBlokir, checkLandBookEntryPencabutanBlokir), false),
        storedLandBookRow({"PENCABUTAN BLOKIR KEMENTERIAN"}, STORED_SHARED(checkStoredLandBookEntryPencabutanBlokirKementerian, checkLandBookEntryPencabutanBlokirKementerian), false),
        storedLandBookRow({"SITA"}, STORED_SHARED(checkStoredLandBookEntrySita, checkLandBookEntrySita), false),
        storedLandBookRow({"PENGANGKATAN SITA"}, STORED_SHARED(checkStoredLandBookEntryPengangkatanSita, checkLandBookEntryPengangkatanSita), false),
        storedLandBookRow({"STATUS QUO"}, STORED_SHARED(checkStoredLandBookEntryStatusQuo, checkLandBookEntryStatusQuo), false),
        storedLandBookRow({"GANTI BLANKO", "PENATAAN BATAS"}, STORED_SHARED(checkStoredLandBookEntryGantiBlanko, checkLandBookEntryGantiBlanko), false),
    };
}

#undef STORED_SHARED
#undef STORED_BOOK_RECORD
