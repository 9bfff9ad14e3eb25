#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

#include <QCoroTask>

// The strata-title bodies of the entries that record something about a mortgage: the land
// book's, with the strata-title book's words, steps and exemptions. A right without holders is
// named by the entry that registered it.
QCoro::Task<void> checkStrataBookEntryHakTanggungan(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStrataBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStrataBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStrataBookEntryPerubahanDataHakTanggungan(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStrataBookEntryPewarisanHakTanggungan(EntryCheck check,
                                                             PewarisanHakTanggunganRawRecord record);
QCoro::Task<void> checkStrataBookEntryGantiNamaPemegangHakTanggungan(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStrataBookEntryPemisahanKreditor(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStrataBookEntryPeleburanKreditor(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStrataBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStrataBookEntryCessie(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStrataBookEntrySubrogasi(EntryCheck check, CessieRawRecord record);
