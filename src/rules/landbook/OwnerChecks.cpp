/*
 * Checks the owners recorded in a book: those of a land right, those of an agreement, and the
 * wakifs of a rights document. The first two are handed on to the shared book checks together with
 * a set of look-ups. The wakif check is done here, by one template for land and strata books: it
 * fetches the wakifs, waits, finds the entry by its sequence and the land right by that entry's
 * id, files the wakifs there and reports on their completeness. The book detail is shared and is
 * changed by the filing.
 */
#include "rules/landbook/OwnerChecks.h"

#include "models/BookDetails.h"
#include "rules/kit/BookOwnerChecks.h"
#include "rules/kit/EntryFindings.h"
#include "rules/kit/EntryRecords.h"
#include "rules/kit/OwnerCompleteness.h"
#include "rules/kit/OwnerSource.h"
#include "rules/kit/RecordPositions.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

#include <utility>

namespace {

// Returns a copy of the first entry with that id, deleted or not, or nothing. The entry list must
// be set, since value() throws on an empty optional.
template <class Detail>
std::optional<RegisterEntry> linkedEntry(const Detail& d, const QString& id)
{
    for (const RegisterEntry& e : d.rawCatatan.value())
        if (e.CATATANID == id)
            return e;
    return std::nullopt;
}

} // namespace

std::shared_ptr<LandBookOwnerLookups> landBookOwnerLookups()
{
    // Each call makes a new set, so look-ups are shared only when the caller passes the same
    // pointer to several checks; leaving the argument out gives every check its own.
    return std::make_shared<LandBookOwnerLookups>();
}

QCoro::Task<void> checkLandBookRightOwners(std::shared_ptr<LandBookDetail> detail, FindingSink out,
                                           BookRuleContext ctx, LandRight right,
                                           std::shared_ptr<LandBookOwnerLookups> lookups)
{
    return checkBookRightOwners(std::move(detail), out, std::move(ctx), std::move(right),
                                std::move(lookups), BookOwnerOptions::landBook());
}

QCoro::Task<void> checkLandBookCandidateOwners(std::shared_ptr<LandBookDetail> detail,
                                               FindingSink out, BookRuleContext ctx,
                                               LandRightAgreement agreement,
                                               std::shared_ptr<LandBookOwnerLookups> lookups)
{
    return checkBookCandidateOwners(std::move(detail), out, std::move(ctx), std::move(agreement),
                                    std::move(lookups));
}

namespace {

// Files the wakifs of an answer in the land right of the entry with that sequence and judges them.
template <class Detail>
void fileAndJudgeWakifs(Detail& d, FindingSink sink, const QList<Owner>& wakifs,
                        qint64 sequence, WakifLandRight landRight)
{
    const QList<RegisterEntry>& entries = d.rawCatatan.value();
    std::optional<RegisterEntry> entry;
    // There is no break, so the last entry with this sequence that isn't marked deleted wins: with
    // two live entries of sequence 3, the later one is used.
    for (const RegisterEntry& e : entries)
        if (e.URUTAN == sequence && e.STATUSHAPUS != QStringLiteral("1"))
            entry = e;
    if (!entry)
        throw std::runtime_error("no entry for the wakif sequence");
    QList<LandRight>& rights = d.rawHakAtasTanah.value();
    const auto right = std::find_if(rights.begin(), rights.end(), [&](const LandRight& r) {
        return r.HAKATASTANAHID == entry->CATATANID;
    });
    // With Optional the check goes on without a right: holder stays null, the filing is skipped
    // and the wakifs are still judged.
    if (right == rights.end() && landRight == WakifLandRight::Required)
        throw std::runtime_error("no land right for the wakif entry");
    LandRight* holder = right == rights.end() ? nullptr : &*right;
    const std::optional<RegisterEntry> labelled = linkedEntry(d, entry->CATATANID);
    const std::optional<QString> label = labelled ? labelled->TIPE : std::nullopt;
    // An empty answer gives this one finding and leaves the right's owner list as it was, unset if
    // it was unset.
    if (wakifs.isEmpty()) {
        sink.add(label.value_or(QStringLiteral("Tanpa tipe ")) + QStringLiteral(" tidak memiliki wakif"),
                 Category::Kelengkapan);
        return;
    }
    // Filed once: wakifs already in the owner list from an earlier call are not added again.
    if (holder) {
        QList<Owner>& owners = holder->RAWPEMILIK ? *holder->RAWPEMILIK : holder->RAWPEMILIK.emplace();
        // The comparison runs against a copy taken before the loop, so only owners filed earlier
        // are skipped. With A on file and an answer of A, B, B, the list becomes A, B, B.
        const QList<Owner> before = owners;
        for (const Owner& w : wakifs)
            if (!before.contains(w))
                owners.append(w);
    }
    // Judges the wakifs of this answer, not the merged owner list, so owners filed before don't
    // affect the verdict.
    addBookOwnerVerdict(sink, "Data pemilik pada catatan ", label.value_or(QStringLiteral("Tanpa tipe")),
                    checkOwnerCompleteness(wakifs, OwnerTexts::wakifs()));
}

} // namespace

namespace {

// A coroutine, so its parameters are taken by value: they must outlive the wait, and the shared
// pointer keeps the book alive until the answer arrives. Exceptions thrown while filing reach
// whoever awaits the task.
template <class Detail>
QCoro::Task<void> checkWakifData(std::shared_ptr<Detail> detail, FindingSink out, BookRuleContext ctx,
                                 QString documentId, qint64 sequence, WakifLandRight landRight)
{
    const QueryParams query{{QString::fromUtf8("dokumenid"), documentId}};
    const QString operation = QString::fromUtf8("getrawwakif");
    auto request = ctx.service->get(operation, query);
    const ApiResponse answer = co_await std::move(request);
    // A failed request becomes a system finding, not an exception, and the book is left unchanged.
    if (!answer.ok()) {
        out.add(fetchFailureText(QString::fromUtf8("wakif")), Category::Sistem);
        co_return;
    }
    // The book's lists are first touched after the wait and no further wait follows, so the
    // references and iterators used for filing are not held across a suspension.
    fileAndJudgeWakifs(*detail, out, parseOwners(jsonArrayFromText(answer.body, "wakif answer")),
                       sequence, landRight);
}

} // namespace

QCoro::Task<void> checkLandBookWakifData(std::shared_ptr<LandBookDetail> detail, FindingSink out,
                                         BookRuleContext ctx, QString documentId, qint64 sequence,
                                         WakifLandRight landRight)
{
    // The type of detail picks the template's instance; both book types must therefore offer
    // rawCatatan and rawHakAtasTanah.
    return checkWakifData(std::move(detail), out, std::move(ctx), std::move(documentId), sequence,
                          landRight);
}

QCoro::Task<void> checkStrataBookWakifData(std::shared_ptr<StrataBookDetail> detail, FindingSink out,
                                           BookRuleContext ctx, QString documentId, qint64 sequence,
                                           WakifLandRight landRight)
{
    return checkWakifData(std::move(detail), out, std::move(ctx), std::move(documentId), sequence,
                          landRight);
}
