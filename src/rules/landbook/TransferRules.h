#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The transfer bodies of the live land-book family (tax amnesty, nadzir change, inheritance,
// court order, corporate split, auction, division of a joint right, capital contribution,
// merger). Each runs the land-right count and the registry forms of a transfer, then its
// documents; the dispatcher's guard has found a land right carrying the entry before.

void checkLandBookEntryPengampunanPajakAhliWaris(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajakDibawahTangan(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajakNominee(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajak(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajakTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkLandBookEntryPengampunanPajakJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryPengampunanPajakHibah(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryGantiNadzir(EntryCheck& check, const GantiNadzirRawRecord& record);
void checkLandBookEntryPewarisan(EntryCheck& check, const PewarisanRawRecord& record);
void checkLandBookEntryPutusanPengadilan(EntryCheck& check, const PutusanPengadilanRawRecord& record);
void checkLandBookEntryPemisahanPersero(EntryCheck& check, const PemisahanPerseroAtauKoperasiRawRecord& record);
void checkLandBookEntryLelang(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPembagianHakBersama(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryInbreng(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryPeleburan(EntryCheck& check, const PeleburanPerseroRawRecord& record);

// The land-right count and the registry forms every transfer runs first (also the extension of
// a jointly held right runs the count).
void checkTransferLandRights(EntryCheck& check);
