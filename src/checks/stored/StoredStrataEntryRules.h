#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

#include <QCoroTask>

// The stored strata-title routines whose body is their own: the renewal and the extension of
// the joint land right (the SHAT ties), and the blank replacement over the strata book record.
void checkStoredStrataBookEntryPembaruanHakTanahBersama(EntryCheck& check,
                                                        const PembaruanHakTanahBersamaHmsrsRawRecord& record);
void checkStoredStrataBookEntryPerpanjanganHakTanahBersama(
    EntryCheck& check, const PerpanjanganHakTanahBersamaHmsrsRawRecord& record);
void checkStoredStrataBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoHmsrsRawRecord& record);

// The stored land-book bodies bound with the strata-title family's options: the gift asks for
// one deed, the sale-agreement cancellation follows no link, the company merger's and
// consolidation's deed texts, the older mortgage forms without currency and value, the cessie's
// absent forms reported once, and the removals' labels and forms.
void checkStoredStrataBookEntryHibah(EntryCheck& check, const HibahRawRecord& record);
void checkStoredStrataBookEntryPembatalanPerjanjianJualBeli(
    EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record);
void checkStoredStrataBookEntryMerger(EntryCheck& check, const MergerRawRecord& record);
void checkStoredStrataBookEntryPeleburanPersero(EntryCheck& check, const PeleburanPerseroRawRecord& record);
QCoro::Task<void> checkStoredStrataBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStoredStrataBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStoredStrataBookEntryCessie(EntryCheck check, CessieRawRecord record);
void checkStoredStrataBookEntryPelepasanSebagian(EntryCheck& check, const PelepasanSebagianHakRawRecord& record);
void checkStoredStrataBookEntryPembatalanSertipikat(EntryCheck& check,
                                                    const PembatalanSertipikatRawRecord& record);
void checkStoredStrataBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record);
