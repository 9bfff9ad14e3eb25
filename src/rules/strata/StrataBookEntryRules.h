#pragma once

#include "models/Finding.h"
#include "models/RegisterEntry.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/EntryDispatch.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class DocumentService;
struct StrataBookDetail;
struct EntryTexts;

// What a strata-title run hands to the checks of its entries: one per run, shared by all of them.
struct StrataEntryRunContext {
    DocumentService* service = nullptr;
    std::shared_ptr<StrataBookDetail> detail;
    // The run's findings list, which each entry's findings are handed to.
    std::shared_ptr<QList<Finding>> runFindings;
    // STATUSPROSES of the chosen search row ("Elektronik" marks an electronic book).
    QString selectedRowProcessStatus;
    std::function<QDateTime()> now;
    // The book's land rights and entries by id, made once per run.
    RightsView rights;
    std::shared_ptr<RecordPositions<RegisterEntry>> entryPositions;
    // Whether the book is in electronic certificate issue, decided once per run.
    std::function<bool()> electronicCertificateBook;
};

// The context of one entry's check in a strata-title run.
EntryCheck strataBookEntryCheck(const StrataEntryRunContext& run, RegisterEntry entry);

// One entry through the strata-title dispatcher: signer checks, the type test, the guard and the
// row's routine; its findings reach the run's list.
QCoro::Task<void> checkStrataBookEntry(EntryCheck check, std::function<bool()> electronicCertificateBook);

// The live strata-title family: its dispatcher table in dispatch order (the first row naming a
// type takes it) and its policy.
const QList<EntryDispatchRow>& strataBookDispatchTable();
const EntryDispatchRow* strataBookDispatchRow(const QString& upperType);
// The signer rule of the live land book; a book without land rights has none that carries a
// transfer entry (the guard's finding, not a failure).
EntryDispatchPolicy strataBookDispatchPolicy(std::function<bool()> electronicCertificateBook);

// The strata-title family's texts.
const EntryTexts& strataEntryTexts();
