#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The live land-book bodies of the transfers by merger, gift, exchange and transfer letter, the
// sale, the general and sale-binding agreements with their deletion or cancellation, the
// land-status letter and the certificate check.

void checkLandBookEntryMerger(EntryCheck& check, const MergerRawRecord& record);
void checkLandBookEntryHibah(EntryCheck& check, const HibahRawRecord& record);
void checkLandBookEntryTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkLandBookEntryPeralihanHakAtasTanah(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryPerjanjianUmum(EntryCheck& check, const PerjanjianUmumRawRecord& record);
void checkLandBookEntryPenghapusanPerjanjianUmum(EntryCheck& check,
                                                 const PenghapusanPerjanjianUmumRawRecord& record);
void checkLandBookEntryPerjanjianPengikatanJualBeli(
    EntryCheck& check, const PerjanjianPengikatanJualBeliRawRecord& record);
void checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli(
    EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record);
void checkLandBookEntryKeteranganStatusTanah(EntryCheck& check,
                                             const SuratKeteranganPendaftaranTanahRawRecord& record);
void checkLandBookEntryPengecekanSertipikat(EntryCheck& check,
                                            const PengecekanSertipikatRawRecord& record);
