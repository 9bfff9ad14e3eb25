#pragma once

#include "checks/book/BookRun.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/strata/StrataBookEntryRules.h"

#include <QCoroTask>

#include <memory>

struct StrataBookDetail;

// One check run of one chosen strata-title book (see BookRun).
using StrataBookRun = BookRun<StrataBookDetail>;

// The rule steps of a run over a loaded detail: the book-level steps (index order to the first
// entry), then one dispatch per entry above sequence 0, appending to run->findings. Throws when
// the book cannot be validated (the page then takes its failure path).
QCoro::Task<void> runStrataBookRules(std::shared_ptr<StrataBookRun> run);

// The context of the run's book rules: the electronic exemption of the chosen row, the clock,
// the service.
BookRuleContext strataBookRuleContext(const std::shared_ptr<StrataBookRun>& run);

// What every entry check of the run shares, made once per run.
StrataEntryRunContext strataEntryRunContext(const std::shared_ptr<StrataBookRun>& run);
