/*
 * Builds the context in which one entry of a stored version is judged. Three thin functions feed
 * one template, which is instantiated for both the land-book and the strata detail, so the two
 * families differ only in the type of detail. The detail and the run's findings list are shared
 * pointers: the entries of a run work over the same version and hand over to the same list.
 */
#include "checks/stored/StoredEntryCheck.h"

#include "checks/stored/StoredBookRules.h"
#include "rules/kit/EntryTexts.h"

namespace {

// The wakif step of a stored waqf entry: the wakifs as stored, judged into the run's list.
template <class Detail>
QCoro::Task<void> storedEntryWakifOwners(std::shared_ptr<Detail> detail,
                                         std::shared_ptr<QList<Finding>> runFindings, qint64 sequence)
{
    // The sink writes straight to the run's list with SEQUENCE 0, bypassing the entry's own
    // findings. The shared pointers are held in the coroutine frame, so both targets outlive a
    // suspended caller.
    checkStoredLandBookWakifOwners(*detail, FindingSink{runFindings.get(), 0}, sequence);
    // Nothing is awaited; this statement makes the function a coroutine, as its task return type
    // needs.
    co_return;
}

template <class Detail>
EntryCheck makeStoredEntryCheck(std::shared_ptr<Detail> detail, RegisterEntry entry,
                                std::shared_ptr<QList<Finding>> runFindings,
                                std::function<QDateTime()> now, RightsView rights)
{
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(std::move(entry));
    check.runFindings = std::move(runFindings);
    check.records = RecordSource::stored(RecordSource::slotsOf(detail),
                                         MissingRecord::EntryNamedFinding);
    check.rights = std::move(rights);
    check.texts = &EntryTexts::stored();
    check.owners = OwnerSource::storedRecord();
    // The list is taken from check.runFindings because the parameter was moved from above.
    check.wakifData = [detail, runFindings = check.runFindings](QString, qint64 sequence) {
        return storedEntryWakifOwners<Detail>(detail, runFindings, sequence);
    };
    check.now = std::move(now);
    check.book = BookHandle::of(detail);
    return check;
}

} // namespace

EntryCheck storedLandBookEntryCheck(std::shared_ptr<LandBookDetail> detail, RegisterEntry entry,
                                    std::shared_ptr<QList<Finding>> runFindings,
                                    std::function<QDateTime()> now, RightsView rights)
{
    return makeStoredEntryCheck(std::move(detail), std::move(entry), std::move(runFindings),
                                std::move(now), std::move(rights));
}

EntryCheck storedStrataBookEntryCheck(std::shared_ptr<StrataBookDetail> detail, RegisterEntry entry,
                                      std::shared_ptr<QList<Finding>> runFindings,
                                      std::function<QDateTime()> now, RightsView rights)
{
    return makeStoredEntryCheck(std::move(detail), std::move(entry), std::move(runFindings),
                                std::move(now), std::move(rights));
}

EntryCheck storedLandBookEntryCheck(std::shared_ptr<LandBookDetail> detail, RegisterEntry entry,
                                    std::shared_ptr<QList<Finding>> runFindings,
                                    std::function<QDateTime()> now)
{
    // Built before the call below moves detail away; inside the argument list the order would be
    // unspecified.
    RightsView rights = RightsView::landRightsOf(detail);
    return storedLandBookEntryCheck(std::move(detail), std::move(entry), std::move(runFindings),
                                    std::move(now), std::move(rights));
}
