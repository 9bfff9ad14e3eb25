/*
 * Drives the rules of one mortgage-book run over its loaded detail and gathers their findings in
 * the run. The steps are awaited one after another, except the holder checks, which are started as
 * a group. Both context builders take the electronic-certificate decision from one helper, so book
 * rules and entry rules agree on it.
 */
#include "checks/mortgage/MortgageBookRun.h"

#include "checks/book/BookEntryDispatch.h"
#include "models/BookDetails.h"
#include "rules/mortgage/MortgageBookRules.h"

namespace {

bool mortgageRunIsElectronicCertificateBook(MortgageBookRun& run)
{
    return decideOncePerDetail(run, [](MortgageBookDetail& d) { return isElectronicCertificateMortgageBook(d); });
}

} // namespace

BookRuleContext mortgageBookRuleContext(const std::shared_ptr<MortgageBookRun>& run)
{
    // The lambda holds the shared pointer, so the run lives as long as a context that may still
    // ask.
    const auto electronic = [run] { return mortgageRunIsElectronicCertificateBook(*run); };
    BookRuleContext ctx = bookRunRuleContext(run, electronic);
    // The mortgage book is electronic by its book records alone, whatever the row says.
    ctx.exemption = electronic;
    return ctx;
}

MortgageEntryRunContext mortgageEntryRunContext(const std::shared_ptr<MortgageBookRun>& run)
{
    return bookEntryRunContext<MortgageEntryRunContext>(run, [run] { return mortgageRunIsElectronicCertificateBook(*run); });
}

// The run is taken by value: the coroutine keeps its own share, and the references into the run
// stay valid across each suspension.
QCoro::Task<void> runMortgageBookRules(std::shared_ptr<MortgageBookRun> run)
{
    const FindingSink out{&run->findings, 0};
    const BookRuleContext ctx = mortgageBookRuleContext(run);
    MortgageBookDetail& detail = *run->detail;
    // Absent lists count as empty from here on.
    if (!detail.rawCatatan)
        detail.rawCatatan.emplace();
    if (!detail.rawBukuTanahHT)
        detail.rawBukuTanahHT.emplace();

    checkMortgageBookIndexOrder(detail, out);
    checkMortgageBookFirstEntry(detail, out);
    checkMortgageBookRightTransfers(detail, out, ctx);
    checkMortgageBookActiveRights(detail, out);
    {
        auto books = checkMortgageBookActiveBooks(run->detail, out, ctx);
        const MortgageActiveBooksOutcome outcome = co_await std::move(books);
        run->electronicIssueCount = outcome.electronicIssueCount;
        // An outcome without a status leaves the run's earlier approval status as it was.
        if (outcome.approvalStatus)
            run->approvalStatus = *outcome.approvalStatus;
    }
    checkMortgageBookRegistryForms(detail, out, ctx);
    checkMortgageBookLife(detail, out);
    {
        std::vector<QCoro::Task<void>> holders;
        for (const MortgageRight& right : detail.rawHakTanggungan.value_or(QList<MortgageRight>()))
            holders.push_back(checkMortgageBookHolders(run->detail, out, ctx, right));
        // Every holder check has ended before the first entry is dispatched.
        co_await awaitAll(std::move(holders));
    }
    const MortgageEntryRunContext context = mortgageEntryRunContext(run);
    auto dispatch = dispatchBookEntries(run, [context](const RegisterEntry& e) {
        return checkMortgageBookEntry(mortgageBookEntryCheck(context, e));
    });
    // The link check below needs the dispatch finished, so this await must stay ahead of it.
    co_await std::move(dispatch);
    // The roya rule files its records while the entries run; only an opened book ran them.
    checkMortgageBookRoyaLinks(*run->detail, out);
}
