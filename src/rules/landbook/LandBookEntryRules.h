#pragma once

#include "rules/kit/EntryFindings.h"
#include "rules/kit/EntryRecords.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>

struct LandBookRun;

// What one entry routine of the live land-book check is called with.
struct LandBookEntryCall {
    std::shared_ptr<LandBookRun> run;
    std::shared_ptr<EntryFindings> out;
    EntryRecordSpec record;
    RecordSource source;
};

using LandBookEntryRoutine = QCoro::Task<void> (*)(LandBookEntryCall);

// One row of the per-entry dispatcher: the upper-cased type names it takes, its routine, the
// transfer guard, and its raw record (the row of the book's entry table with the operation,
// encoding, record class and slot, and the texts of a failed fetch).
struct LandBookEntryRow {
    QStringList typeNames;
    const char* routineName;
    LandBookEntryRoutine routine;
    bool guard = false;
    EntryRecordSpec record;
};

// The rows in dispatch order; the first row naming a type takes it.
const QList<LandBookEntryRow>& landBookDispatchTable();
const LandBookEntryRow* landBookDispatchRow(const QString& upperType);

// Signer checks, the type test, the transfer guard and the routine of one entry. Its findings
// reach run->findings together when it ends; a routine that throws leaves one "Sistem" finding
// for its entry and the run goes on.
QCoro::Task<void> checkLandBookEntry(std::shared_ptr<LandBookRun> run, RegisterEntry entry);

// Fetches and files the entry's raw record; the rules of the type come with their routine.
QCoro::Task<void> fileLandBookEntryRecord(LandBookEntryCall call);

// The register-note routines.
QCoro::Task<void> checkLandBookEntryPeningkatanKualitasData(LandBookEntryCall call);
QCoro::Task<void> checkLandBookEntryPerbaikanData(LandBookEntryCall call);
QCoro::Task<void> checkLandBookEntryTanahTerindikasiTerlantar(LandBookEntryCall call);
QCoro::Task<void> checkLandBookEntryPenetapanTanahTerlantar(LandBookEntryCall call);
QCoro::Task<void> checkLandBookEntryPelunasanDokumen(LandBookEntryCall call);
QCoro::Task<void> checkLandBookEntryDokumenTerhutang(LandBookEntryCall call);
QCoro::Task<void> checkLandBookEntryPerkaraPertanahan(LandBookEntryCall call);
