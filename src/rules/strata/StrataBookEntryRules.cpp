#include "rules/strata/StrataBookEntryRules.h"

#include "models/BookDetails.h"
#include "rules/kit/EntryTexts.h"
#include "rules/landbook/LandBookEntryRules.h"

EntryCheck strataBookEntryCheck(const StrataEntryRunContext& run, RegisterEntry entry)
{
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(std::move(entry));
    check.runFindings = run.runFindings;
    check.records = RecordSource::live(run.service, RecordSource::slotsOf(run.detail));
    check.rights = run.rights;
    check.bookEntries = run.entryPositions;
    // Asked where a rule reaches it: the book decision may sort the entries.
    check.exemption = [electronic = run.electronicCertificateBook,
                       status = run.selectedRowProcessStatus] {
        return status == QLatin1String("Elektronik") && electronic && electronic();
    };
    check.texts = &strataEntryTexts();
    check.owners = OwnerSource::fetched(run.service);
    check.wakifData = run.wakifData;
    check.now = run.now;
    check.electronicCertificateBook = run.electronicCertificateBook;
    check.book = BookHandle::of(run.detail);
    return check;
}

QCoro::Task<void> checkStrataBookEntry(EntryCheck check, std::function<bool()> electronicCertificateBook)
{
    return dispatchEntry(std::move(check), &strataBookDispatchTable(),
                         strataBookDispatchPolicy(std::move(electronicCertificateBook)));
}

EntryDispatchPolicy strataBookDispatchPolicy(std::function<bool()> electronicCertificateBook)
{
    EntryDispatchPolicy policy = landBookDispatchPolicy([electronicCertificateBook] {
        return electronicCertificateBook && electronicCertificateBook();
    });
    policy.rightListRequired = false;
    return policy;
}

const EntryTexts& strataEntryTexts()
{
    static const EntryTexts texts = EntryTexts::live();
    return texts;
}
