#include "checks/stored/StoredLandBookValidator.h"

#include "base/OnWorker.h"
#include "checks/stored/StoredBookRules.h"
#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "models/BookDetails.h"
#include "models/ListOf.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/RecordPositions.h"
#include "rules/kit/StartSlices.h"
#include "rules/landbook/BookRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// A turn of the UI loop once the slice has had its time; nothing otherwise.
QCoro::Task<void> storedCheckTurn(StartSlices* slices)
{
    if (!slices->due())
        co_return;
    auto pause = slices->pause();
    co_await std::move(pause);
}

// Lets go of what a finished run still holds of its version (the version, its indexes, the
// routines' frames) on a worker: freeing 3,000 entries with their records held the UI thread
// for milliseconds as the findings were drawn. The caller hands in its last references. Handed
// on at the next turn of the loop, once the finished coroutines among them have unwound.
template <class... Held>
void letStoredRunGoOnWorker(Held&&... held)
{
    auto all = std::make_shared<std::tuple<std::decay_t<Held>...>>(std::forward<Held>(held)...);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    auto handOn = [all = std::move(all)]() mutable {
        workerPool().start([all = std::move(all)]() mutable { all.reset(); });
    };
    QMetaObject::invokeMethod(app, std::move(handOn), Qt::QueuedConnection);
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
    const FindingSink out{findings.get(), 0};
    // A list the version lacks gives its finding; only the steps that read it are skipped.
    const bool entries = storedVersionHasList(d.rawCatatan.has_value(), "catatan", out);
    const bool rights = storedVersionHasList(d.rawHakAtasTanah.has_value(), "hak atas tanah", out);
    const bool books = storedVersionHasList(d.rawBukuTanah.has_value(), "buku tanah", out);
    const bool parcels = storedVersionHasList(d.rawPersil.has_value(), "persil", out);
    const bool document = storedVersionHasList(d.rawDokumenHak.has_value(), "dokumen hak", out);
    const bool agreements = d.rawPerjanjianHakAtasTanah.has_value();
    // One index of the book's entries by id, for the book rules, the owners and all the
    // routines, as the live run has.
    auto entryPositions = std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
    BookRuleContext ctx;
    ctx.now = now;
    ctx.entryPositions = entryPositions;
    // Nothing is fetched, so the whole check would hold the UI loop: it lets the loop turn
    // whenever a slice has had its time, after the book rules, between owners and entries.
    StartSlices slices(findings.get(), sliceMs);

    if (entries)
        checkLandBookIndexOrder(d, out, ctx);
    if (entries && rights)
        checkStoredLandBookLandRights(d, out, ctx);
    if (entries && agreements)
        checkStoredLandBookRightAgreements(d, out, ctx);
    if (rights && document)
        checkLandBookActiveRights(d, out, ctx);
    if (agreements && document)
        checkLandBookActiveAgreements(d, out, ctx);
    if (entries && books && document)
        checkStoredLandBookActiveBooks(d, out, ctx);
    {
        auto turn = storedCheckTurn(&slices);
        co_await std::move(turn);
    }
    if (entries && document)
        checkStoredLandBookMeasurementDocs(d, out, ctx);
    if (entries && parcels && document)
        checkStoredLandBookParcels(d, out, ctx);
    checkLandBookRegistryForms(d, out, ctx);

    if (d.rawHakInduk)
        checkLandBookParentRights(d, out, ctx);
    // The right type sorts the entries and reads the rights and the rights document.
    if (entries && rights && document)
        checkStoredLandBookEndOfRight(d, out, ctx, landBookRightType(d));
    if (entries && books && document)
        checkStoredLandBookEndingEntries(d, out, ctx);
    if (entries)
        checkStoredLandBookRepeatedEnding(d, out, ctx);
    {
        auto turn = storedCheckTurn(&slices);
        co_await std::move(turn);
    }

    // The owner checks wait for nothing: each makes its one finding when called. The lists as
    // they stand now, shared (a const copy copies no record); each scoped, so that nothing
    // but what goes to the worker at the end holds the version.
    {
        const QList<LandRight> landRights = listOf(d.rawHakAtasTanah);
        for (const LandRight& right : landRights) {
            checkStoredLandBookRightOwners(d, out, right, entryPositions.get());
            auto turn = storedCheckTurn(&slices);
            co_await std::move(turn);
        }
    }
    {
        const QList<LandRightAgreement> rightAgreements = listOf(d.rawPerjanjianHakAtasTanah);
        for (const LandRightAgreement& a : rightAgreements) {
            checkStoredLandBookCandidateOwners(d, out, a, entryPositions.get());
            auto turn = storedCheckTurn(&slices);
            co_await std::move(turn);
        }
    }
    if (document && d.rawDokumenHak->TIPEDOKUMENID == QLatin1String("BT8"))
        checkStoredLandBookWakifOwners(d, out, 0);

    if (!entries) {
        slices.finish();
        co_return;
    }
    if (books && document)
        checkStoredLandBookFirstEntry(d, out, ctx);

    // The routines, kept (their frames hold the version) until the worker lets them go.
    QCoro::Task<void> routinesDone;
    {
        // The entries as they stand now, by value: the routines run side by side.
        const QList<RegisterEntry> all = *d.rawCatatan;
        const auto zeros = std::count_if(all.begin(), all.end(),
                                         [](const RegisterEntry& e) { return e.URUTAN == 0; });
        if (zeros != 1) {
            slices.finish();
            out.add(QStringLiteral("Catatan ke 0 tidak ditemukan"), Category::Struktur);
            co_return;
        }
        const RightsView rightsView = RightsView::landRightsOf(detail);
        std::vector<QCoro::Task<void>> routines;
        for (const RegisterEntry& e : all)
            if (e.URUTAN && *e.URUTAN > 0) {
                EntryCheck check = storedLandBookEntryCheck(detail, e, findings, now, rightsView);
                check.bookEntries = entryPositions;
                routines.push_back(checkStoredLandBookEntry(std::move(check)));
                auto turn = storedCheckTurn(&slices);
                co_await std::move(turn);
            }
        slices.finish();
        routinesDone = awaitAll(std::move(routines));
    }
    co_await routinesDone;
    letStoredRunGoOnWorker(std::move(routinesDone), std::move(detail), std::move(entryPositions),
                           std::move(ctx.entryPositions));
}
