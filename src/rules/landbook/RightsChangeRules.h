#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

#include <QCoroTask>

// The live land-book bodies of the entries that renew or extend the book's right, put a right
// on it, give it as waqf, or split, separate or merge it.

// Renewals and extensions, with their continued forms.
void checkLandBookEntryPembaruanHak(EntryCheck& check, const PembaruanHakRawRecord& record);
void checkLandBookEntryPerpanjanganHak(EntryCheck& check, const PerpanjanganHakRawRecord& record);
void checkLandBookEntryPerpanjanganHakTanahBersama(EntryCheck& check,
                                                   const PerpanjanganHakTanahBersamaRawRecord& record);
void checkLandBookEntryPembaruanHakLanjutan(EntryCheck& check, const PembaruanHakRawRecord& record);
void checkLandBookEntryPerpanjanganHakLanjutan(EntryCheck& check, const PerpanjanganHakRawRecord& record);

// Rights on rights.
void checkLandBookEntryPemberianHakDiatasHak(EntryCheck& check,
                                             const PemberianHakDiatasHakRawRecord& record);
void checkLandBookEntryPendaftaranHakDiatasHak(EntryCheck& check,
                                               const PendaftaranHakDiatasHakRawRecord& record);
void checkLandBookEntryHakDiatasHak(EntryCheck& check, const HakDiatasHakRawRecord& record);

// Waqf: the land-right and link steps alone (the families differ in what follows).
void checkWakafLandRightAndLinks(EntryCheck& check, const WakafRawRecord& record);
// Waqf: waits a second time, for the wakif data (its finding stands after the entry's own).
QCoro::Task<void> checkLandBookEntryWakaf(EntryCheck check, WakafRawRecord record);

// Splits, separations, merges and strata titles.
void checkLandBookEntryPemecahan(EntryCheck& check, const PemecahanRawRecord& record);
void checkLandBookEntryPemisahan(EntryCheck& check, const PemecahanRawRecord& record);
void checkLandBookEntryPenggabungan(EntryCheck& check, const PemecahanRawRecord& record);
void checkLandBookEntryHakMilikSatuanRumahSusun(EntryCheck& check, const PemecahanRawRecord& record);
