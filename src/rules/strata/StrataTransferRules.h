#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The strata-title bodies of the tax-amnesty, inheritance, nadzir-change, court-order, auction,
// joint-division and capital-contribution transfers: the land book's, with the strata-title book's registry-form rule and labels.
void checkStrataBookEntryPengampunanPajak(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakAhliWaris(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakDibawahTangan(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakNominee(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPengampunanPajakTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkStrataBookEntryPengampunanPajakJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryPengampunanPajakHibah(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryPewarisan(EntryCheck& check, const PewarisanRawRecord& record);
void checkStrataBookEntryGantiNadzir(EntryCheck& check, const GantiNadzirRawRecord& record);
void checkStrataBookEntryPutusanPengadilan(EntryCheck& check, const PutusanPengadilanRawRecord& record);
void checkStrataBookEntryLelang(EntryCheck& check, const LelangRawRecord& record);
void checkStrataBookEntryPembagianHakBersama(EntryCheck& check, const JualBeliRawRecord& record);
void checkStrataBookEntryInbreng(EntryCheck& check, const JualBeliRawRecord& record);
