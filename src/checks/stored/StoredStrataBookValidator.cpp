#include "checks/stored/StoredStrataBookValidator.h"

#include "checks/stored/StoredBookRules.h"
#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredStrataBookDispatcher.h"
#include "checks/stored/StoredStrataBookRules.h"
#include "models/BookDetails.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/BookLevelRules.h"
#include "rules/kit/RecordPositions.h"

#include <algorithm>

namespace {

// One finding per list the stored version lacks; the steps that read it are skipped.
bool storedStrataListPresent(bool present, const char* what, FindingSink out)
{
    if (!present)
        out.add(QStringLiteral("Blok data tidak memuat daftar ") + QString::fromUtf8(what), Category::Struktur);
    return present;
}

} // namespace

QCoro::Task<QList<Finding>> StoredStrataBookValidator::checkStoredStrataBookVersion(
    std::shared_ptr<StrataBookDetail> detail)
{
    std::shared_ptr<QList<Finding>> findings = std::make_shared<QList<Finding>>();
    m_findings = findings;
    auto run = runStoredStrataBookSteps(std::move(detail), findings, now);
    co_await std::move(run);
    QList<Finding> result = *findings;
    co_return result;
}

QCoro::Task<void> runStoredStrataBookSteps(std::shared_ptr<StrataBookDetail> detail,
                                           std::shared_ptr<QList<Finding>> findings,
                                           std::function<QDateTime()> now)
{
    StrataBookDetail& d = *detail;
    const FindingSink out{findings.get(), 0};
    BookRuleContext ctx;
    ctx.now = now;

    const bool entries = storedStrataListPresent(d.rawCatatan.has_value(), "catatan", out);
    const bool rights = storedStrataListPresent(d.rawHakAtasTanah.has_value(), "hak atas tanah", out);
    const bool books = storedStrataListPresent(d.rawBukuTanahHMSRS.has_value(), "buku tanah", out);
    const bool units = storedStrataListPresent(d.rawUnitRumahSusun.has_value(), "unit rumah susun", out);
    const bool agreements = d.rawPerjanjianHakAtasTanah.has_value();

    if (entries)
        checkBookIndexOrder(*d.rawCatatan, out);
    if (entries && rights)
        checkStoredLandBookLandRights(d, out, ctx);
    if (entries && agreements)
        checkStoredLandBookRightAgreements(d, out, ctx);
    if (rights)
        checkBookActiveRights(d, out, ctx);
    if (agreements)
        checkBookActiveAgreements(d, out, ctx);
    if (entries && books)
        checkStoredLandBookActiveBooks(d, out, ctx);
    checkStoredStrataBookMeasurementDocs(d, out);
    if (units)
        checkStoredStrataBookUnits(d, out, ctx);
    checkBookRegistryForms(d.rawDIDokumen, out, ctx);

    if (entries)
        sortStoredStrataBookEntries(d);
    checkBookParentRights(d.rawHakInduk, out, AbsentParents::None);
    checkStoredStrataBookEndOfRight(d, out);
    if (entries && books)
        checkStoredLandBookEndingEntries(d, out, ctx);
    if (entries)
        checkStoredStrataBookRepeatedEnding(d, out);

    // The owner checks wait for nothing: each makes its one finding when called.
    if (rights)
        for (const LandRight& right : QList<LandRight>(*d.rawHakAtasTanah))
            checkStoredLandBookRightOwners(d, out, right);
    if (agreements)
        for (const LandRightAgreement& a : QList<LandRightAgreement>(*d.rawPerjanjianHakAtasTanah))
            checkStoredLandBookCandidateOwners(d, out, a);
    if (d.rawDokumenHak.TIPEDOKUMENID == QLatin1String("BT8"))
        checkStoredLandBookWakifOwners(d, out, 0);

    if (!entries)
        co_return;
    checkStoredStrataBookFirstEntry(d, out);

    // The entries as they stand now, by value: the routines run side by side.
    const QList<RegisterEntry> all = *d.rawCatatan;
    const auto zeros = std::count_if(all.begin(), all.end(),
                                     [](const RegisterEntry& e) { return e.URUTAN == 0; });
    if (zeros != 1) {
        out.add(QStringLiteral("Catatan ke 0 tidak ditemukan"), Category::Struktur);
        co_return;
    }
    const RightsView rightsView = RightsView::landRightsOf(detail);
    const auto entryPositions = std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
    std::vector<QCoro::Task<void>> routines;
    for (const RegisterEntry& e : all)
        if (e.URUTAN && *e.URUTAN > 0) {
            EntryCheck check = storedStrataBookEntryCheck(detail, e, findings, now, rightsView);
            check.bookEntries = entryPositions;
            routines.push_back(checkStoredStrataBookEntry(std::move(check)));
        }
    co_await awaitAll(std::move(routines));
}
