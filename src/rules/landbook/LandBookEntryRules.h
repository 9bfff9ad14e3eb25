#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryDispatch.h"

// The live land-book family: its dispatcher table and the bodies only it has.

using LandBookEntryRow = EntryDispatchRow;

// The rows in dispatch order; the first row naming a type takes it.
const QList<EntryDispatchRow>& landBookDispatchTable();
const EntryDispatchRow* landBookDispatchRow(const QString& upperType);

// The live land-book dispatcher's signer rule: the entry's own signer fields are checked
// unless it is a PERBAIKAN DATA entry, and on a book in electronic issue only for certificate
// checks. `electronicBook` is asked only when the type alone does not decide.
EntryDispatchPolicy landBookDispatchPolicy(std::function<bool()> electronicBook);

// The register-note bodies.
// The note types whose record holds only the entry id (made by the record source without a
// request; the stored family reads none): the entry must have created no land right.
void checkNoteMadeNoLandRight(EntryCheck& check);
void checkLandBookEntryPeningkatanKualitasData(EntryCheck& check,
                                               const PeningkatanKualitasDataRawRecord& record);
void checkLandBookEntryPerbaikanData(EntryCheck& check, const PerbaikanDataRawRecord& record);
void checkLandBookEntryTanahTerindikasiTerlantar(EntryCheck& check,
                                                 const TanahTerindikasiTerlantarRawRecord& record);
void checkLandBookEntryPenetapanTanahTerlantar(EntryCheck& check,
                                               const PenetapanTanahTerlantarRawRecord& record);
void checkLandBookEntryPelunasanDokumen(EntryCheck& check, const DokumenTerhutangRawRecord& record);
void checkLandBookEntryDokumenTerhutang(EntryCheck& check, const DokumenTerhutangRawRecord& record);
void checkLandBookEntryPerkaraPertanahan(EntryCheck& check, const PerkaraPertanahanRawRecord& record);
// The land-dispute body with its options: whether the case's level and its link to the earlier
// case are examined after the case number.
struct LandDisputeOptions {
    bool caseLevel = true;
};
void checkLandDispute(EntryCheck& check, const PerkaraPertanahanRawRecord& record,
                      const LandDisputeOptions& options);
