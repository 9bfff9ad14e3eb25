#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The stored land-book routines of the certificate checks, land-status letters, sales,
// agreements, transfers of right, exchanges and gifts. Each binds the land-book body of its type
// (src/rules/landbook/AgreementsAndLetters.h): the stored detail gives the record, and the
// stored entry check has no electronic exemption.

void checkStoredLandBookEntryPengecekan(EntryCheck& check, const PengecekanSertipikatRawRecord& record);
void checkStoredLandBookEntrySkpt(EntryCheck& check, const SuratKeteranganPendaftaranTanahRawRecord& record);
void checkStoredLandBookEntryJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkStoredLandBookEntryPerjanjianJualBeli(EntryCheck& check, const PerjanjianPengikatanJualBeliRawRecord& record);
void checkStoredLandBookEntryPembatalanPerjanjianJualBeli(EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record);
void checkStoredLandBookEntryPerjanjianUmum(EntryCheck& check, const PerjanjianUmumRawRecord& record);
void checkStoredLandBookEntryPembatalanPerjanjianUmum(EntryCheck& check, const PenghapusanPerjanjianUmumRawRecord& record);
void checkStoredLandBookEntryPemindahanHak(EntryCheck& check, const LelangRawRecord& record);
void checkStoredLandBookEntryTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkStoredLandBookEntryHibah(EntryCheck& check, const HibahRawRecord& record);
