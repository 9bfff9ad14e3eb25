#pragma once

#include "checks/book/BookRun.h"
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

// One check run of one chosen land book (see BookRun).
using LandBookRun = BookRun<LandBookDetail>;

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
