#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

#include <QCoroTask>

// The live land-book bodies of the entries that record something about a mortgage on the
// book's land right. All but the release wait a second time: with exactly one live land-right
// link, for the holders of each mortgage right.

// Registration in its present and older forms, and the change of a mortgage's data.
QCoro::Task<void> checkLandBookEntryHakTanggungan(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkLandBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkLandBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkLandBookEntryPerubahanDataHakTanggungan(EntryCheck check,
                                                               HakTanggunganRawRecord record);

// Inheritance of a mortgage.
QCoro::Task<void> checkLandBookEntryPewarisanHakTanggungan(EntryCheck check,
                                                           PewarisanHakTanggunganRawRecord record);

// Release: no holders, no mortgage-book entry, no deed.
void checkLandBookEntryRoya(EntryCheck& check, const RoyaRawRecord& record);

// Holder name change, creditor split and merger, mortgage merger, claim transfers.
QCoro::Task<void> checkLandBookEntryGantiNamaPemegangHakTanggungan(EntryCheck check,
                                                                   CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryPemisahanKreditor(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryPeleburanKreditor(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryCessie(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntrySubrogasi(EntryCheck check, CessieRawRecord record);
