#include "rules/strata/StrataBookEntryRules.h"

#include "models/BookDetails.h"
#include "rules/kit/EntryTexts.h"

EntryCheck strataBookEntryCheck(const StrataEntryRunContext& run, RegisterEntry entry)
{
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(std::move(entry));
    check.runFindings = run.runFindings;
    check.records = RecordSource::live(run.service, RecordSource::slotsOf(run.detail));
    check.rights = run.rights;
    check.bookEntries = run.entryPositions;
    check.texts = &EntryTexts::live();
    check.owners = OwnerSource::fetched(run.service);
    check.now = run.now;
    check.electronicCertificateBook = run.electronicCertificateBook;
    check.book = BookHandle::of(run.detail);
    return check;
}

QCoro::Task<void> checkStrataBookEntry(EntryCheck check, std::function<bool()> electronicCertificateBook)
{
    Q_UNUSED(electronicCertificateBook);
    check.handOver();
    co_return;
}
