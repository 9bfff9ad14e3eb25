#pragma once

#include "checks/book/BookRun.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/mortgage/MortgageBookEntryRules.h"

#include <QCoroTask>

#include <memory>

struct MortgageBookDetail;

// One check run of one chosen mortgage book (see BookRun).
using MortgageBookRun = BookRun<MortgageBookDetail>;

// The rule steps of a run over a loaded detail: the book rules in their order, the holders of
// every right together, then one dispatch per entry above sequence 0 and, after all of them,
// the roya links. Absent lists count as empty; the run ends with its findings.
QCoro::Task<void> runMortgageBookRules(std::shared_ptr<MortgageBookRun> run);

// The context of the run's book rules: the electronic-certificate exemption (by the book
// records alone), the clock, the service.
BookRuleContext mortgageBookRuleContext(const std::shared_ptr<MortgageBookRun>& run);

// What every entry check of the run shares, made once per run.
MortgageEntryRunContext mortgageEntryRunContext(const std::shared_ptr<MortgageBookRun>& run);
