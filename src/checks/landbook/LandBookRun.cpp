/*
 * Runs the rules over one loaded land book and gathers their findings in the run's list. The
 * book-level rules go first, in a fixed order, with the owner checks started side by side and
 * awaited; the register entries are dispatched last. The run is what the parts share: it carries
 * the detail, the findings, the indexes and the electronic-certificate decision, and the lambdas
 * here hold it by shared_ptr so that it outlives their pending work.
 */
#include "checks/landbook/LandBookRun.h"

#include "checks/book/BookEntryDispatch.h"
#include "models/BookDetails.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/EntryTexts.h"
#include "rules/kit/StartSlices.h"
#include "rules/landbook/BookRules.h"
#include "rules/landbook/ElectronicBook.h"
#include "rules/landbook/LandBookEntryRules.h"
#include "rules/landbook/OwnerChecks.h"
#include "session/IdCipher.h"

FindingSink bookFindings(LandBookRun& run)
{
    // The sink points into the run and does not own it, so the run has to outlive each copy of the
    // sink.
    return {&run.findings, 0};
}

bool runIsElectronicCertificateBook(LandBookRun& run)
{
    return decideOncePerDetail(run, [](LandBookDetail& d) { return isElectronicCertificateBook(d); });
}

BookRuleContext landBookRuleContext(const std::shared_ptr<LandBookRun>& run)
{
    // As electronicBookExemption, with the run's one decision.
    return bookRunRuleContext(run, [run] { return runIsElectronicCertificateBook(*run); });
}

EntryCheck landBookEntryCheck(const std::shared_ptr<LandBookRun>& run, RegisterEntry entry)
{
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(std::move(entry));
    // An aliasing pointer: it addresses the run's findings but shares ownership of the whole run,
    // so the list cannot disappear under a check that is still waiting.
    check.runFindings = std::shared_ptr<QList<Finding>>(run, &run->findings);
    check.records = RecordSource::live(run->service, RecordSource::slotsOf(run->detail));
    // Has to come before the next two lines, which read the land rights and entry positions from
    // the run.
    prepareBookRunIndexes(*run);
    check.rights = run->rights;
    check.bookEntries = run->entryPositions;
    check.exemption = landBookRuleContext(run).exemption;
    check.texts = &EntryTexts::live();
    check.owners = OwnerSource::fetched(run->service);
    // The wakif findings go to the run's list with SEQUENCE 0, as the book rule's do.
    check.wakifData = [run](QString documentId, qint64 sequence) {
        return checkLandBookWakifData(run->detail, bookFindings(*run), landBookRuleContext(run),
                                      std::move(documentId), sequence, WakifLandRight::Optional);
    };
    check.now = run->now;
    check.electronicCertificateBook = [run] { return runIsElectronicCertificateBook(*run); };
    check.book = BookHandle::of(run->detail);
    return check;
}

// A plain function handing on the dispatcher's task: a coroutine frame of its own would hold
// the entry and the check a second time, for every entry of the book at once.
QCoro::Task<void> checkLandBookEntry(std::shared_ptr<LandBookRun> run, RegisterEntry entry)
{
    EntryCheck check = landBookEntryCheck(run, std::move(entry));
    EntryDispatchPolicy policy =
        landBookDispatchPolicy([run] { return runIsElectronicCertificateBook(*run); });
    return dispatchEntry(std::move(check), &landBookDispatchTable(), std::move(policy));
}

QCoro::Task<void> runLandBookRules(std::shared_ptr<LandBookRun> run)
{
    // Shared ownership for the length of the coroutine: d stays valid across the suspensions even
    // if run->detail is given another book.
    const std::shared_ptr<LandBookDetail> detail = run->detail;
    LandBookDetail& d = *detail;
    const FindingSink out = bookFindings(*run);
    const BookRuleContext ctx = landBookRuleContext(run);
    checkLandBookIndexOrder(d, out, ctx);

    checkLandBookLandRights(d, out, ctx);
    checkLandBookRightDocumentStart(d, out, ctx);
    // The agreements may be absent, and then their rules are skipped; the land rights are read
    // with value() further down, which throws if the list is absent.
    if (d.rawPerjanjianHakAtasTanah)
        checkLandBookRightAgreements(d, out, ctx);
    checkLandBookActiveRights(d, out, ctx);
    if (d.rawPerjanjianHakAtasTanah)
        checkLandBookActiveAgreements(d, out, ctx);
    {
        auto books = checkLandBookActiveBooks(detail, out, ctx);
        const ActiveBooksOutcome outcome = co_await std::move(books);
        run->electronicIssueCount = outcome.electronicIssueCount;
        // The issue count is taken over as it is, but the approval status only when the outcome
        // has one; otherwise the run keeps the status it had.
        if (outcome.approvalStatus)
            run->approvalStatus = *outcome.approvalStatus;
    }
    checkLandBookMeasurementDocs(d, out, ctx);
    checkLandBookParcels(d, out, ctx);
    checkLandBookRegistryForms(d, out, ctx);

    const QString rightType = landBookRightType(d);
    checkLandBookParentRights(d, out, ctx);
    checkLandBookEndOfRight(d, out, ctx, rightType);
    checkLandBookLiveOrDead(d, out, ctx);
    checkLandBookRepeatedEnding(d, out, ctx);

    // One set of look-ups for all the owner checks.
    const std::shared_ptr<LandBookOwnerLookups> ownerLookups = landBookOwnerLookups();
    {
        std::vector<QCoro::Task<void>> owners;
        StartSlices slices(&run->findings, run->startSliceMs);
        for (const LandRight& r : d.rawHakAtasTanah.value()) {
            // A QCoro task starts running when it is called, so the checks of several rights
            // overlap. The loop can suspend in a pause while r refers into the detail's list, so
            // that list must not be changed meanwhile.
            owners.push_back(checkLandBookRightOwners(detail, out, ctx, r, ownerLookups));
            if (slices.due()) {
                auto pause = slices.pause();
                co_await std::move(pause);
            }
        }
        slices.finish();
        co_await awaitAll(std::move(owners));
    }
    if (d.rawPerjanjianHakAtasTanah) {
        std::vector<QCoro::Task<void>> candidates;
        StartSlices slices(&run->findings, run->startSliceMs);
        for (const LandRightAgreement& a : *d.rawPerjanjianHakAtasTanah) {
            candidates.push_back(checkLandBookCandidateOwners(detail, out, ctx, a, ownerLookups));
            if (slices.due()) {
                auto pause = slices.pause();
                co_await std::move(pause);
            }
        }
        slices.finish();
        co_await awaitAll(std::move(candidates));
    }

    const RightsDocument& document = d.rawDokumenHak.value();
    if (document.TIPEDOKUMENID == QString::fromUtf8("BT8"))
    {
        auto wakifs = checkLandBookWakifData(detail, out, ctx,
                                             IdCipher::reencipher(document.DOKUMENHAKID), 0);
        co_await std::move(wakifs);
    }

    checkLandBookFirstEntry(d, out, ctx);

    // Each entry is copied into checkLandBookEntry's by-value parameter, so its task does not
    // depend on the reference given here.
    auto dispatch = dispatchBookEntries(run, [run](const RegisterEntry& e) { return checkLandBookEntry(run, e); });
    co_await std::move(dispatch);
}
