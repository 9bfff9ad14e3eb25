#include "checks/stored/StoredEntryCheck.h"

#include "rules/kit/EntryTexts.h"

EntryCheck storedLandBookEntryCheck(std::shared_ptr<LandBookDetail> detail, RegisterEntry entry,
                                    std::shared_ptr<QList<Finding>> runFindings,
                                    std::function<QDateTime()> now)
{
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(std::move(entry));
    check.runFindings = std::move(runFindings);
    check.records = RecordSource::stored(RecordSource::slotsOf(detail),
                                         MissingRecord::EntryNamedFinding);
    check.rights = RightsView::landRightsOf(detail);
    check.texts = &EntryTexts::stored();
    check.owners = OwnerSource::storedRecord();
    check.now = std::move(now);
    check.book = BookHandle::of(detail);
    return check;
}
