#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

#include <QCoroTask>

// The stored land-book routines of the mortgage entries and of the company merger that bind a
// body with the stored family's plan. The other transfers and the release bind the live
// family's bodies as they are (StoredMortgageTransferRows.cpp).

// Registration in its present and older forms, and the change of a mortgage's data: each
// mortgage right's holders, currency and value.
QCoro::Task<void> checkStoredLandBookEntryHakTanggungan(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStoredLandBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStoredLandBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkStoredLandBookEntryPerubahanDataHakTanggungan(EntryCheck check,
                                                                     HakTanggunganRawRecord record);

// Claim transfers, holder name change and the creditor changes: each mortgage right's holders
// only.
QCoro::Task<void> checkStoredLandBookEntryCessie(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStoredLandBookEntrySubrogasi(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStoredLandBookEntryGantiNamaHakTanggungan(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStoredLandBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStoredLandBookEntryPeleburanKreditor(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkStoredLandBookEntryPemisahanKreditor(EntryCheck check, CessieRawRecord record);

// The merger of companies: its deeds are made by a deed official (PEMBUATDOKUMENID).
void checkStoredLandBookEntryMerger(EntryCheck& check, const MergerRawRecord& record);

// What the two stored families do otherwise in these bodies: the land book's, or the
// strata-title book's (an absent cessie form list reported once, the older mortgage forms
// without currency and value and with their own word for an empty deed list and a missing
// first mortgage-book entry, the merger deed's maker named after the merger's deed).
struct StoredMortgageFamily {
    bool cessieAbsentFormsTwice = true;
    bool olderFormsCurrencyAndValue = true; // HIPOTIK and CREDIT VERBAND
    bool olderFormsOwnWord = false;
    QString mergerMakerLabel;

    static const StoredMortgageFamily& landBook();
    static const StoredMortgageFamily& strataBook();
};
QCoro::Task<void> checkStoredHipotikEntry(EntryCheck check, HakTanggunganRawRecord record,
                                          StoredMortgageFamily family);
QCoro::Task<void> checkStoredCreditVerbandEntry(EntryCheck check, HakTanggunganRawRecord record,
                                                StoredMortgageFamily family);
QCoro::Task<void> checkStoredCessieEntry(EntryCheck check, CessieRawRecord record, StoredMortgageFamily family);
void checkStoredMergerEntry(EntryCheck& check, const MergerRawRecord& record, const StoredMortgageFamily& family);
