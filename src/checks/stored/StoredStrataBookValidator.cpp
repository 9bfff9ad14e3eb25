/*
 * Runs the stored strata-title check from start to end: it notes which lists the version has,
 * applies the book-level rules those lists allow, then the owner checks, and last one routine per
 * later entry. All steps write to one shared findings list, which the caller gets back as a copy.
 * Order matters, because the entries are re-sorted midway and the rules before and after that
 * point see different orders. Without entries, or without exactly one at URUTAN 0, the run ends
 * before any entry routine starts.
 */
#include "checks/stored/StoredStrataBookValidator.h"

#include "checks/stored/StoredBookRules.h"
#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredStrataBookDispatcher.h"
#include "checks/stored/StoredStrataBookRules.h"
#include "models/BookDetails.h"
#include "models/ListOf.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/BookLevelRules.h"
#include "rules/kit/RecordPositions.h"

#include <algorithm>

QCoro::Task<QList<Finding>> StoredStrataBookValidator::checkStoredStrataBookVersion(
    std::shared_ptr<StrataBookDetail> detail)
{
    std::shared_ptr<QList<Finding>> findings = std::make_shared<QList<Finding>>();
    // A new list replaces the member at each start, while the local pointer keeps this run's list
    // alive if another run begins during the await.
    m_findings = findings;
    auto run = runStoredStrataBookSteps(std::move(detail), findings, now);
    co_await std::move(run);
    QList<Finding> result = *findings;
    co_return result;
}

// The shared pointers are taken by value so that the coroutine frame owns them; d and out refer
// into what they hold and must stay good across every suspension.
QCoro::Task<void> runStoredStrataBookSteps(std::shared_ptr<StrataBookDetail> detail,
                                           std::shared_ptr<QList<Finding>> findings,
                                           std::function<QDateTime()> now)
{
    StrataBookDetail& d = *detail;
    const FindingSink out{findings.get(), 0};
    // One index of the book's entries by id, for the book rules, the owners and all the
    // routines.
    const auto entryPositions = std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
    BookRuleContext ctx;
    ctx.now = now;
    ctx.entryPositions = entryPositions;

    const bool entries = storedVersionHasList(d.rawCatatan.has_value(), "catatan", out);
    const bool rights = storedVersionHasList(d.rawHakAtasTanah.has_value(), "hak atas tanah", out);
    const bool books = storedVersionHasList(d.rawBukuTanahHMSRS.has_value(), "buku tanah", out);
    const bool units = storedVersionHasList(d.rawUnitRumahSusun.has_value(), "unit rumah susun", out);
    // Asked directly, without storedVersionHasList, so a version without agreements gets no
    // finding for it here.
    const bool agreements = d.rawPerjanjianHakAtasTanah.has_value();

    // Must come before the sort below, or it would judge the sorted order and not the stored one.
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
    // Runs without a guard because it handles absent lists itself, and before the sort, so its
    // lead entry is the first in stored order.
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
    // The lists as they stand now, shared (a const copy copies no record).
    const QList<LandRight> landRights = listOf(d.rawHakAtasTanah);
    for (const LandRight& right : landRights)
        checkStoredLandBookRightOwners(d, out, right, entryPositions.get());
    const QList<LandRightAgreement> rightAgreements = listOf(d.rawPerjanjianHakAtasTanah);
    for (const LandRightAgreement& a : rightAgreements)
        checkStoredLandBookCandidateOwners(d, out, a, entryPositions.get());
    if (d.rawDokumenHak.TIPEDOKUMENID == QLatin1String("BT8"))
        checkStoredLandBookWakifOwners(d, out, 0);

    if (!entries)
        co_return;
    checkStoredStrataBookFirstEntry(d, out);

    // The entries as they stand now, by value: the routines run side by side.
    const QList<RegisterEntry> all = *d.rawCatatan;
    // An absent URUTAN does not equal 0 and is not counted.
    const auto zeros = std::count_if(all.begin(), all.end(),
                                     [](const RegisterEntry& e) { return e.URUTAN == 0; });
    // None and several are treated alike: with two entries at 0 the run stops here too.
    if (zeros != 1) {
        out.add(QStringLiteral("Catatan ke 0 tidak ditemukan"), Category::Struktur);
        co_return;
    }
    const RightsView rightsView = RightsView::landRightsOf(detail);
    std::vector<QCoro::Task<void>> routines;
    // Entries with an absent URUTAN are passed over, as is the first entry at 0.
    for (const RegisterEntry& e : all)
        if (e.URUTAN && *e.URUTAN > 0) {
            EntryCheck check = storedStrataBookEntryCheck(detail, e, findings, now, rightsView);
            check.bookEntries = entryPositions;
            routines.push_back(checkStoredStrataBookEntry(std::move(check)));
        }
    // QCoro tasks start when called, so the routines may already be under way; waiting for them
    // all keeps the caller from copying the findings too early.
    co_await awaitAll(std::move(routines));
}
