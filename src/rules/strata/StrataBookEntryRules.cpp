#include "rules/strata/StrataBookEntryRules.h"

#include "models/BookDetails.h"
#include "rules/kit/EntryTexts.h"
#include "rules/landbook/LandBookEntryRules.h"
#include "rules/landbook/OwnerChecks.h"

namespace {

// The wakif findings go to the run's list with SEQUENCE 0, as the land book's do; a waqf entry
// that opened no book record may have made no land right, its wakifs are judged all the same.
QCoro::Task<void> strataWakifData(DocumentService* service, std::shared_ptr<StrataBookDetail> detail,
                                  std::shared_ptr<QList<Finding>> findings, QString documentId,
                                  qint64 sequence)
{
    BookRuleContext ctx;
    ctx.service = service;
    auto step = checkStrataBookWakifData(detail, FindingSink{findings.get(), 0}, ctx,
                                         std::move(documentId), sequence, WakifLandRight::Optional);
    co_await std::move(step);
}

} // namespace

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
    check.wakifData = [service = run.service, detail = run.detail,
                       findings = run.runFindings](QString documentId, qint64 sequence) {
        return strataWakifData(service, detail, findings, std::move(documentId), sequence);
    };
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
    static const EntryTexts texts = [] {
        EntryTexts t = EntryTexts::live();
        // A holder without an owner type, or of no kind and without a name, is a gap in the
        // holder summary, not a failure of the entry's check.
        t.mortgage.holders.owners.gapsAsRemarks = true;
        return t;
    }();
    return texts;
}
