/*
 * Lists the stored land book's dispatch rows for removals, cancellations, name changes and
 * register notes. Each row joins the entry type names it answers to, the stored routine's name and
 * a runner, which wraps either a live rule or a stored one. The kind of wrapper decides what the
 * rule receives: the entry's own record, the one record kept for the whole book, or no record. The
 * strata table looks several of these rows up by type name and borrows their runners, so a name
 * changed here has to be changed there as well.
 */
#include "checks/stored/StoredRowLists.h"

#include "checks/stored/StoredRegisterNoteRules.h"
#include "checks/stored/StoredRightsRules.h"
#include "rules/landbook/LandBookChangeRules.h"
#include "rules/landbook/LandBookEntryRules.h"

// Rows whose live body holds for the stored version too are bound to it by their stored name
// (the stored texts and the missing exemption come with the stored context).
QList<EntryDispatchRow> storedLandBookRegisterNoteRows()
{
    // STORED_ROUTINE yields two arguments, the name as text and entryBody around the same
    // function. Where the name is written out as a string, nothing ties it to the function beside
    // it: "checkStoredLandBookEntryIppt", for example, runs
    // checkLandBookEntryPerubahanPenggunaanTanah. The closing false in each row means that an
    // entry reaches its rule whether or not a land right carries its id.
    return {
        storedLandBookRow({"PEMBATALAN PENGGANTIAN SERTIPIKAT"}, "checkStoredLandBookEntryPembatalanPenggantianSertipikat", entryBody(checkLandBookEntryPembatalanPenggantianSertipikat), false),
        storedLandBookRow({"GANTI BLANKO HT"}, "checkStoredLandBookEntryGantiBlankoHakTanggungan", entryBody(checkLandBookEntryGantiBlankoHakTanggungan), false),
        storedLandBookRow({"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, "checkStoredLandBookEntryIppt", entryBody(checkLandBookEntryPerubahanPenggunaanTanah), false),
        storedLandBookRow({"PELEPASAN SEBAGIAN HAK"}, STORED_ROUTINE(checkStoredLandBookEntryPelepasanSebagian), false),
        storedLandBookRow({"PEMBATALAN SERTIPIKAT"}, STORED_ROUTINE(checkStoredLandBookEntryPembatalanSertipikat), false),
        storedLandBookRow({"PENGHAPUSAN HAK"}, STORED_ROUTINE(checkStoredLandBookEntryPenghapusanHak), false),
        storedLandBookRow({"PENGHAPUSAN HAK DIATAS HAK"}, "checkStoredLandBookEntryPenghapusanHakDiatasHak", entryBody(checkLandBookEntryPenghapusanHakDiatasHak), false),
        storedLandBookRow({"PEMULIHAN HAK"}, STORED_ROUTINE(checkStoredLandBookEntryPemulihanHak), false),
        storedLandBookRow({"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", "PENDAFTARAN HAK MILIK RUMAH SUSUN"}, "checkStoredLandBookEntryPendaftaranHakMilikRumahSusun", entryBody(checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun), false),
        storedLandBookRow({"PEMBATALAN PERALIHAN HAK"}, STORED_ROUTINE(checkStoredLandBookEntryPembatalanPeralihan), false),
        storedLandBookRow({"RALAT NAMA"}, STORED_ROUTINE(checkStoredLandBookEntryRalatNama), false),
        storedLandBookRow({"GANTI NAMA"}, STORED_ROUTINE(checkStoredLandBookEntryGantiNama), false),
        storedLandBookRow({"PERKARA PERTANAHAN"}, "checkStoredLandBookEntryPerkaraPertanahan", entryBody(checkLandBookEntryPerkaraPertanahan), false),
        storedLandBookRow({"DOKUMEN TERHUTANG"}, "checkStoredLandBookEntryBphtbTerhutang", recordlessEntryBody(checkStoredLandBookEntryBphtbTerhutang), false),
        // Every settlement entry is judged by the one settlement record the version keeps.
        storedLandBookRow({"PELUNASAN DOKUMEN"}, "checkStoredLandBookEntryPelunasanBphtbTerhutang", storedBookRecordBody(checkLandBookEntryPelunasanDokumen), false),
        storedLandBookRow({"PENETAPAN TANAH TERLANTAR"}, "checkStoredLandBookEntryPenetapanTanahTerlantar", entryBody(checkLandBookEntryPenetapanTanahTerlantar), false),
        storedLandBookRow({"TANAH TERINDIKASI TERLANTAR"}, "checkStoredLandBookEntryTanahTerindikasiTerlantar", recordlessEntryBody(checkNoteMadeNoLandRight), false),
        storedLandBookRow({"PERBAIKAN DATA"}, "checkStoredLandBookEntryPerbaikanData", recordlessEntryBody(checkNoteMadeNoLandRight), false),
    };
}
