/*
 * Runs the rules of one strata-title book in two stages: the book-level rules first, then one
 * check per register entry. Both stages share the run object, which collects the findings and
 * holds the answer to whether the book is an electronic certificate.
 */
#include "checks/strata/StrataBookRun.h"

#include "checks/book/BookEntryDispatch.h"
#include "models/BookDetails.h"
#include "rules/strata/StrataBookPredicates.h"
#include "rules/strata/StrataBookRules.h"

namespace {

// isElectronicCertificateStrataBook of the run's detail, decided once per run; it sorts the
// entries, highest first.
bool strataRunIsElectronicCertificateBook(StrataBookRun& run)
{
    return decideOncePerDetail(run, [](StrataBookDetail& d) { return isElectronicCertificateStrataBook(d); });
}

} // namespace

BookRuleContext strataBookRuleContext(const std::shared_ptr<StrataBookRun>& run)
{
    // The lambda holds its own shared pointer, so the run stays alive as long as the context can
    // ask.
    return bookRunRuleContext(run, [run] { return strataRunIsElectronicCertificateBook(*run); });
}

StrataEntryRunContext strataEntryRunContext(const std::shared_ptr<StrataBookRun>& run)
{
    return bookEntryRunContext<StrataEntryRunContext>(run, [run] { return strataRunIsElectronicCertificateBook(*run); });
}

QCoro::Task<void> runStrataBookRules(std::shared_ptr<StrataBookRun> run)
{
    {
        // Awaited to the end before any entry is dispatched, so book-level findings come first.
        auto level = runStrataBookLevelRules(run->detail, FindingSink{&run->findings, 0}, strataBookRuleContext(run),
                                             run->startSliceMs);
        const StrataBookLevelOutcome outcome = co_await std::move(level);
        run->electronicIssueCount = outcome.electronicIssueCount;
        // Without a status from the rules, the one already in the run stays.
        if (outcome.approvalStatus)
            run->approvalStatus = *outcome.approvalStatus;
    }
    const StrataEntryRunContext context = strataEntryRunContext(run);
    // The context is copied into the lambda, which may outlive this scope's references.
    auto dispatch = dispatchBookEntries(run, [context](const RegisterEntry& e) {
        return checkStrataBookEntry(strataBookEntryCheck(context, e), context.electronicCertificateBook);
    });
    co_await std::move(dispatch);
}
