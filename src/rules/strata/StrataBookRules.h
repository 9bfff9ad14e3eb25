#pragma once

#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

struct StrataBookDetail;

// What the book-level steps of a strata-title run report back to the run besides findings.
struct StrataBookLevelOutcome {
    // Entries that issued an electronic book record (the major version of a saved draft).
    qint64 electronicIssueCount = 0;
    // The approval step the service answered for the book, when the run asked for it.
    std::optional<QString> approvalStatus;
};

// The book-level steps of a strata-title check run, in the run's order, from the index order to
// the first entry (the per-entry dispatch is the run's own), appending to `out`. The owner fan-outs
// start in slices of startSliceMs so that the UI loop keeps turning.
QCoro::Task<StrataBookLevelOutcome> runStrataBookLevelRules(std::shared_ptr<StrataBookDetail> detail,
                                                            FindingSink out, BookRuleContext ctx,
                                                            qint64 startSliceMs);
