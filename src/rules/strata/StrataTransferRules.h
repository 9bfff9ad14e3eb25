/*
 * Offers one function for each kind of strata-title transfer, agreement and letter entry handled
 * here, called with the entry's check and its raw record. The functions are plain calls, not
 * coroutines: the caller owns both arguments and has to keep them alive only until the call
 * returns. Several kinds share a record type, so the compiler cannot tell when an entry is sent to
 * the wrong function.
 */
#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The strata-title bodies of the transfers, agreements and letters: the land book's, with the
// strata-title book's registry-form rules and labels.
void checkStrataBookEntryPengampunanPajak(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakAhliWaris(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakDibawahTangan(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakNominee(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
// The same record type also serves the amnesty gift, the joint division, the capital contribution
// and the ordinary sale. The function called, not the record, decides which rules apply.
void checkStrataBookEntryPengampunanPajakJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryPengampunanPajakHibah(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryPewarisan(EntryCheck& check, const PewarisanRawRecord& record);
void checkStrataBookEntryGantiNadzir(EntryCheck& check, const GantiNadzirRawRecord& record);
void checkStrataBookEntryPutusanPengadilan(EntryCheck& check, const PutusanPengadilanRawRecord& record);
// Four of the amnesty entries above take a LelangRawRecord too; sending one of them here would
// test it by the auction rules.
void checkStrataBookEntryLelang(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPembagianHakBersama(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryInbreng(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryMerger(EntryCheck& check, const MergerRawRecord& record);
void checkStrataBookEntryHibah(EntryCheck& check, const HibahRawRecord& record);
void checkStrataBookEntryTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkStrataBookEntryJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryPerjanjianPengikatanJualBeli(EntryCheck& check,
                                                      const PerjanjianPengikatanJualBeliRawRecord& record);
void checkStrataBookEntryPembatalanPerjanjianPengikatanJualBeli(
    EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record);
void checkStrataBookEntryPerjanjianUmum(EntryCheck& check, const PerjanjianUmumRawRecord& record);
void checkStrataBookEntryPenghapusanPerjanjianUmum(EntryCheck& check,
                                                   const PenghapusanPerjanjianUmumRawRecord& record);
void checkStrataBookEntryKeteranganStatusTanah(EntryCheck& check,
                                               const SuratKeteranganPendaftaranTanahRawRecord& record);
void checkStrataBookEntryPengecekanSertipikat(EntryCheck& check,
                                              const PengecekanSertipikatRawRecord& record);
