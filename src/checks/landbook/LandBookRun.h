#pragma once

#include "models/Finding.h"
#include "models/RegisterEntry.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/FindingSink.h"
#include "rules/kit/StartSlices.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DocumentService;
struct LandBookDetail;

// Everything one check run of one chosen land book works on. The run owns it: the page takes
// the findings and the detail over only when the run it is waiting for ends, so answers that
// arrive for an earlier book or a closed page change nothing on screen.
struct LandBookRun {
    DocumentService* service = nullptr;
    std::shared_ptr<LandBookDetail> detail;
    QList<Finding> findings;
    bool electronicDocument = false;
    // STATUSPROSES of the chosen search row ("Elektronik" marks an electronic book).
    QString selectedRowProcessStatus;
    // The approval step of the book as the service last answered it (getesertipikatstep); the
    // page starts every run with "Mulai".
    QString approvalStatus = QStringLiteral("Mulai");
    // Entries that issued an electronic book record; sent as the major version number.
    qint64 electronicIssueCount = 0;
    // The clock of the run; rules never read the system time themselves.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The electronic-book decision, made the first time a rule asks and kept for the detail it
    // was made on: each decision sorts the whole entry list, and every entry asks.
    std::optional<bool> electronicBook;
    std::shared_ptr<const LandBookDetail> electronicBookOf;
    // How long the run starts owner checks and entry routines before it lets the UI loop run.
    qint64 startSliceMs = StartSlices::kSliceMs;
    // The land rights as every entry of the run sees them and the book's entries by id: one
    // index of each for all the run's entries, made for the detail they read.
    RightsView rights;
    std::shared_ptr<RecordPositions<RegisterEntry>> entryPositions;
    std::shared_ptr<const LandBookDetail> indexesOf;
};

// isElectronicCertificateBook of the run's detail, decided once per run (a decision that
// throws is not kept). Leaves the entries sorted, highest first, as the decision does.
bool runIsElectronicCertificateBook(LandBookRun& run);

// The rule steps of a run over a loaded detail: the index order, the book rules, the owner
// checks and the per-entry dispatcher, appending to run->findings. Throws when the book cannot
// be validated (the page then takes its failure path).
QCoro::Task<void> runLandBookRules(std::shared_ptr<LandBookRun> run);

// The book-level finding sink of a run (SEQUENCE 0).
FindingSink bookFindings(LandBookRun& run);

// The context of the run's book rules: the electronic-book exemption of the chosen row, the
// clock, the service.
BookRuleContext landBookRuleContext(const std::shared_ptr<LandBookRun>& run);

// The context of one entry's check in this run: the live record source, the land rights, the
// electronic-book exemption, the live texts, owners fetched, the run's clock.
EntryCheck landBookEntryCheck(const std::shared_ptr<LandBookRun>& run, RegisterEntry entry);

// One entry through the live land-book dispatcher: signer checks, the type test, the transfer
// guard and the row's routine. Its signer and guard findings reach run->findings when it is
// dispatched, the routine's when it ends; a routine that throws leaves one "Sistem" finding for
// its entry and the run goes on.
QCoro::Task<void> checkLandBookEntry(std::shared_ptr<LandBookRun> run, RegisterEntry entry);
