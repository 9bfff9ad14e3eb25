#pragma once

#include "models/Finding.h"
#include "models/RegisterEntry.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/StartSlices.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DocumentService;

// Everything one check run of one chosen book works on. The run owns it: the page takes the
// findings and the detail over only when the run it is waiting for ends, so answers that
// arrive for an earlier book or a closed page change nothing on screen.
template <class Detail>
struct BookRun {
    DocumentService* service = nullptr;
    std::shared_ptr<Detail> detail;
    QList<Finding> findings;
    bool electronicDocument = false;
    // STATUSPROSES of the chosen search row ("Elektronik" marks an electronic book).
    QString selectedRowProcessStatus;
    // The approval step of the book as the service last answered it (getesertipikatstep); the
    // page starts every run with "Mulai".
    QString approvalStatus = QStringLiteral("Mulai");
    // Entries that issued an electronic book record; sent as the major version number.
    qint64 electronicIssueCount = 0;
    // The clock of the run; rules never read the system time themselves.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The electronic-book decision, made the first time a rule asks and kept for the detail it
    // was made on: each decision sorts the whole entry list, and every entry asks.
    std::optional<bool> electronicBook;
    std::shared_ptr<const Detail> electronicBookOf;
    // How long the run starts owner checks and entry routines before it lets the UI loop run.
    qint64 startSliceMs = StartSlices::kSliceMs;
    // The land rights as every entry of the run sees them and the book's entries by id: one
    // index of each for all the run's entries, made for the detail they read.
    RightsView rights;
    std::shared_ptr<RecordPositions<RegisterEntry>> entryPositions;
    std::shared_ptr<const Detail> indexesOf;
};

// decide(detail) once per run and detail (a decision that throws is not kept).
template <class Detail, class Decide>
bool decideOncePerDetail(BookRun<Detail>& run, Decide decide)
{
    if (!run.electronicBook || run.electronicBookOf != run.detail) {
        run.electronicBook.reset();
        const bool electronic = decide(*run.detail);
        run.electronicBook = electronic;
        run.electronicBookOf = run.detail;
    }
    return *run.electronicBook;
}

// The run's rights view (the land rights; the mortgage rights of a book without land rights)
// and entry index, made once for the detail they read.
template <class Detail>
void prepareBookRunIndexes(BookRun<Detail>& run)
{
    if (run.indexesOf == run.detail)
        return;
    if constexpr (requires { run.detail->rawHakAtasTanah; })
        run.rights = RightsView::landRightsOf(run.detail);
    else
        run.rights = RightsView::mortgageRightsOf(run.detail);
    run.entryPositions = std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
    run.indexesOf = run.detail;
}

// What every entry check of a run shares, made once per run, in the family's context type: the
// service, the detail, the run's findings, the chosen row's process status, the clock, the
// rights view and entry index, and the run's electronic-book decision.
template <class Context, class Detail>
Context bookEntryRunContext(const std::shared_ptr<BookRun<Detail>>& run, std::function<bool()> electronicBook)
{
    prepareBookRunIndexes(*run);
    Context context;
    context.service = run->service;
    context.detail = run->detail;
    context.runFindings = std::shared_ptr<QList<Finding>>(run, &run->findings);
    context.selectedRowProcessStatus = run->selectedRowProcessStatus;
    context.now = run->now;
    context.rights = run->rights;
    context.entryPositions = run->entryPositions;
    context.electronicCertificateBook = std::move(electronicBook);
    return context;
}

// The context of a run's book rules: the electronic exemption of the chosen row (the run's
// electronic-book decision and the row marked "Elektronik"), the clock, the service.
template <class Detail>
BookRuleContext bookRunRuleContext(const std::shared_ptr<BookRun<Detail>>& run, std::function<bool()> electronicBook)
{
    BookRuleContext ctx;
    const QString rowStatus = run->selectedRowProcessStatus;
    ctx.exemption = [electronicBook = std::move(electronicBook), rowStatus] {
        return electronicBook() && rowStatus == QLatin1String("Elektronik");
    };
    ctx.selectedRowProcessStatus = rowStatus;
    ctx.now = run->now;
    ctx.service = run->service;
    return ctx;
}
