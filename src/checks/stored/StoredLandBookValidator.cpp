#include "checks/stored/StoredLandBookValidator.h"

#include "checks/stored/StoredBookRules.h"
#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "models/BookDetails.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/RecordPositions.h"
#include "rules/kit/StartSlices.h"
#include "rules/landbook/BookRules.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The lists without which a stored version cannot be checked.
void requireStoredLists(const LandBookDetail& d)
{
    if (!d.rawCatatan || !d.rawHakAtasTanah || !d.rawBukuTanah || !d.rawPersil || !d.rawDokumenHak)
        throw std::runtime_error("stored version without the lists the check needs");
}

// A turn of the UI loop once the slice has had its time; nothing otherwise.
QCoro::Task<void> storedCheckTurn(StartSlices* slices)
{
    if (!slices->due())
        co_return;
    auto pause = slices->pause();
    co_await std::move(pause);
}

} // namespace

QCoro::Task<QList<Finding>> StoredLandBookValidator::checkStoredLandBookVersion(
    std::shared_ptr<LandBookDetail> detail)
{
    std::shared_ptr<QList<Finding>> findings = std::make_shared<QList<Finding>>();
    m_findings = findings;
    auto run = runStoredLandBookSteps(std::move(detail), findings, now, sliceMs);
    co_await std::move(run);
    QList<Finding> result = *findings;
    co_return result;
}

QCoro::Task<void> runStoredLandBookSteps(std::shared_ptr<LandBookDetail> detail,
                                         std::shared_ptr<QList<Finding>> findings,
                                         std::function<QDateTime()> now, qint64 sliceMs)
{
    LandBookDetail& d = *detail;
    requireStoredLists(d);
    const FindingSink out{findings.get(), 0};
    // One index of the book's entries by id, for the book rules, the owners and all the
    // routines, as the live run has.
    const auto entryPositions = std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
    BookRuleContext ctx;
    ctx.now = now;
    ctx.entryPositions = entryPositions;
    // Nothing is fetched, so the whole check would hold the UI loop: it lets the loop turn
    // whenever a slice has had its time, after the book rules, between owners and entries.
    StartSlices slices(findings.get(), sliceMs);

    checkLandBookIndexOrder(d, out, ctx);
    checkStoredLandBookLandRights(d, out, ctx);
    if (d.rawPerjanjianHakAtasTanah)
        checkStoredLandBookRightAgreements(d, out, ctx);
    checkLandBookActiveRights(d, out, ctx);
    if (d.rawPerjanjianHakAtasTanah)
        checkLandBookActiveAgreements(d, out, ctx);
    checkStoredLandBookActiveBooks(d, out, ctx);
    {
        auto turn = storedCheckTurn(&slices);
        co_await std::move(turn);
    }
    checkStoredLandBookMeasurementDocs(d, out, ctx);
    checkStoredLandBookParcels(d, out, ctx);
    checkLandBookRegistryForms(d, out, ctx);

    const QString rightType = landBookRightType(d);
    if (d.rawHakInduk)
        checkLandBookParentRights(d, out, ctx);
    checkStoredLandBookEndOfRight(d, out, ctx, rightType);
    checkStoredLandBookEndingEntries(d, out, ctx);
    checkStoredLandBookRepeatedEnding(d, out, ctx);
    {
        auto turn = storedCheckTurn(&slices);
        co_await std::move(turn);
    }

    // The owner checks wait for nothing: each makes its one finding when called. The lists as
    // they stand now, shared (a const copy copies no record).
    const QList<LandRight> landRights = *d.rawHakAtasTanah;
    for (const LandRight& right : landRights) {
        checkStoredLandBookRightOwners(d, out, right, entryPositions.get());
        auto turn = storedCheckTurn(&slices);
        co_await std::move(turn);
    }
    const QList<LandRightAgreement> agreements = d.rawPerjanjianHakAtasTanah.value_or(QList<LandRightAgreement>());
    for (const LandRightAgreement& a : agreements) {
        checkStoredLandBookCandidateOwners(d, out, a, entryPositions.get());
        auto turn = storedCheckTurn(&slices);
        co_await std::move(turn);
    }
    if (d.rawDokumenHak->TIPEDOKUMENID == QLatin1String("BT8"))
        checkStoredLandBookWakifOwners(d, out, 0);

    checkStoredLandBookFirstEntry(d, out, ctx);

    // The entries as they stand now, by value: the routines run side by side.
    const QList<RegisterEntry> entries = *d.rawCatatan;
    const auto zeros = std::count_if(entries.begin(), entries.end(),
                                     [](const RegisterEntry& e) { return e.URUTAN == 0; });
    if (zeros != 1) {
        slices.finish();
        out.add(QStringLiteral("Catatan ke 0 tidak ditemukan"), Category::Struktur);
        co_return;
    }
    const RightsView rights = RightsView::landRightsOf(detail);
    std::vector<QCoro::Task<void>> routines;
    for (const RegisterEntry& e : entries)
        if (e.URUTAN && *e.URUTAN > 0) {
            EntryCheck check = storedLandBookEntryCheck(detail, e, findings, now, rights);
            check.bookEntries = entryPositions;
            routines.push_back(checkStoredLandBookEntry(std::move(check)));
            auto turn = storedCheckTurn(&slices);
            co_await std::move(turn);
        }
    slices.finish();
    co_await awaitAll(std::move(routines));
}
