/*
 * Fetches the owners of one land right or one land-right agreement, files them in the book detail
 * and reports whether they are complete. The two coroutines with external linkage only choose
 * texts, member pointers and options; one shared template does the work for both. It finds the
 * linked entry first, settles the cases that need no request, then awaits the answer, files it and
 * judges it. A run that does not throw adds exactly one finding. The detail and the lookups are
 * held by shared pointer, so both stay alive across the wait.
 */
#include "rules/kit/BookOwnerChecks.h"

#include "models/BookDetails.h"
#include "rules/kit/EntryRecords.h"
#include "rules/kit/OwnerSource.h"

#include <utility>

// The label is joined without a separator, so validPrefix must end in a blank: "Data pemilik pada
// catatan " with label X gives "Data pemilik pada catatan X sudah valid".
void addBookOwnerVerdict(FindingSink sink, const char* validPrefix, const QString& label,
                         const OwnerCompleteness& c)
{
    if (c.valid)
        sink.add(QString::fromUtf8(validPrefix) + label + QStringLiteral(" sudah valid"),
                 Category::Kelengkapan, true);
    else
        sink.add(QStringLiteral("Masih ditemukan data pemilik pada catatan ") + label
                     + QStringLiteral(" yang tidak valid: ") + c.remarks,
                 Category::Kelengkapan);
}

namespace {

// Holds bare pointers, so the texts must be string literals or otherwise outlive the coroutine
// that keeps a copy.
struct BookOwnerCheckTexts {
    const char* unlinked;
    const char* noOwnerIds;
    const char* validPrefix;
    OwnerTexts owners;
};

// The owners of one answer filed in the detail's record (found again by its id after the
// wait), replacing what it held (none for an empty answer), and judged.
template <class Detail, class R>
void fileAndJudgeBookOwners(Detail& detail, FindingSink sink, const QString& id,
                            const RegisterEntry& entry, const QList<Owner>& owners,
                            std::optional<QList<R>> Detail::*listMember,
                            RecordPositions<R>& positions,
                            std::optional<QList<Owner>> R::*ownerList,
                            const BookOwnerCheckTexts& texts)
{
    // An absent list or a record no longer found skips only the filing; the owners are still
    // judged. An empty answer is stored as nullopt, so an earlier owner list does not linger.
    if (auto& list = detail.*listMember)
        if (R* r = positions.first(*list, id))
            r->*ownerList = owners.isEmpty() ? std::nullopt : std::optional(owners);
    if (owners.isEmpty()) {
        sink.add((entry.TIPE ? *entry.TIPE : QStringLiteral("Tanpa tipe ")) + QStringLiteral(" tidak memiliki pemilik"),
                 Category::Kelengkapan);
        return;
    }
    addBookOwnerVerdict(sink, texts.validPrefix, entry.TIPE.value_or(QStringLiteral("Tanpa tipe")),
                        checkOwnerCompleteness(owners, texts.owners));
}

// The parameters are taken by value because the coroutine suspends and references could dangle.
// listMember and positions must belong together: the index is used to search exactly that list.
template <class Detail, class R>
QCoro::Task<void> checkBookOwnersOf(std::shared_ptr<Detail> detail, FindingSink sink,
                                    BookRuleContext ctx, R record, QString R::*idMember,
                                    std::optional<QList<R>> Detail::*listMember,
                                    std::shared_ptr<BookOwnerLookups> lookups,
                                    RecordPositions<R> BookOwnerLookups::*positions,
                                    std::optional<QList<Owner>> R::*ownerList, bool k2Case,
                                    bool askWithoutIds, BookOwnerCheckTexts texts)
{
    const QString id = record.*idMember;
    // Throws when the detail has no entry list at all; a list without a match gives null and leads
    // to the unlinked finding.
    const RegisterEntry* linked = lookups->entries.first(std::as_const(detail->rawCatatan.value()), id);
    // The entry is copied because a pointer into the list might not survive changes made to the
    // detail during the wait.
    const std::optional<RegisterEntry> entry = linked ? std::optional(*linked) : std::nullopt;
    if (!entry) {
        sink.add(QString::fromUtf8(texts.unlinked), Category::Sistem);
        co_return;
    }
    const bool noIds = !record.PEMILIKID && !record.PEMILIKBERSAMAID;
    // With URUTAN 0 and TANPAPENERBITAN 1, absent ids give "Pemilik K2 belum ditentukan" and one
    // present id gives "K2 memiliki pemilik"; neither sends a request. An absent URUTAN throws,
    // but only when k2Case is set.
    if (k2Case && entry->URUTAN.value() == 0 && entry->TANPAPENERBITAN == 1) {
        if (noIds)
            sink.add(QString::fromUtf8("Pemilik K2 belum ditentukan"), Category::Sistem, true);
        else
            sink.add(QString::fromUtf8("K2 memiliki pemilik"), Category::Sistem);
        co_return;
    }
    // One of the two ids is enough to go on. With askWithoutIds the request is sent even when both
    // are absent.
    if (noIds && !askWithoutIds) {
        sink.add(QString::fromUtf8(texts.noOwnerIds), Category::Sistem);
        co_return;
    }
    auto request = fetchOwners(ctx.service, record.PEMILIKID, record.PEMILIKBERSAMAID);
    const std::optional<QList<Owner>> owners = co_await std::move(request);
    // No value means the fetch failed and leaves the detail untouched; an empty list is a real
    // answer and is filed and reported below.
    if (!owners) {
        sink.add(fetchFailureText(QString::fromUtf8("pemilik")), Category::Sistem);
        co_return;
    }
    fileAndJudgeBookOwners(*detail, sink, id, *entry, *owners, listMember, (*lookups).*positions,
                           ownerList, texts);
}

} // namespace

template <class Detail>
QCoro::Task<void> checkBookRightOwners(std::shared_ptr<Detail> detail, FindingSink out,
                                       BookRuleContext ctx, LandRight right,
                                       std::shared_ptr<BookOwnerLookups> lookups,
                                       BookOwnerOptions options)
{
    const BookOwnerCheckTexts texts{"Hak atas tanah tidak berelasi dengan catatan",
                                    "Hak atas tanah tidak memiliki pemilik",
                                    "Data pemilik pada catatan ", OwnerTexts::rightOwners()};
    auto check = checkBookOwnersOf(detail, out, ctx, std::move(right), &LandRight::HAKATASTANAHID,
                                   &Detail::rawHakAtasTanah, std::move(lookups),
                                   &BookOwnerLookups::rights, &LandRight::RAWPEMILIK,
                                   options.k2Case, options.rightsWithoutIdsAsked, texts);
    co_await std::move(check);
}

template <class Detail>
QCoro::Task<void> checkBookCandidateOwners(std::shared_ptr<Detail> detail, FindingSink out,
                                           BookRuleContext ctx, LandRightAgreement agreement,
                                           std::shared_ptr<BookOwnerLookups> lookups)
{
    const BookOwnerCheckTexts texts{"Perjanjian hak atas tanah tidak berelasi dengan catatan",
                                    "Perjanjian hak atas tanah tidak memiliki calon pemilik",
                                    "Data calon pemilik pada catatan ", OwnerTexts::candidateOwners()};
    // The two false arguments switch off the K2 case and the request without ids, so an agreement
    // lacking both ids always ends in the noOwnerIds text.
    auto check = checkBookOwnersOf(detail, out, ctx, std::move(agreement),
                                   &LandRightAgreement::PERJANJIANHAKATASTANAHID,
                                   &Detail::rawPerjanjianHakAtasTanah, std::move(lookups),
                                   &BookOwnerLookups::agreements,
                                   &LandRightAgreement::RAWCALONPEMILIK, false, false, texts);
    co_await std::move(check);
}

// The template bodies are visible only here, so callers elsewhere link against these
// instantiations; another detail type needs its own pair.
template QCoro::Task<void> checkBookRightOwners<LandBookDetail>(
    std::shared_ptr<LandBookDetail>, FindingSink, BookRuleContext, LandRight,
    std::shared_ptr<BookOwnerLookups>, BookOwnerOptions);
template QCoro::Task<void> checkBookRightOwners<StrataBookDetail>(
    std::shared_ptr<StrataBookDetail>, FindingSink, BookRuleContext, LandRight,
    std::shared_ptr<BookOwnerLookups>, BookOwnerOptions);
template QCoro::Task<void> checkBookCandidateOwners<LandBookDetail>(
    std::shared_ptr<LandBookDetail>, FindingSink, BookRuleContext, LandRightAgreement,
    std::shared_ptr<BookOwnerLookups>);
template QCoro::Task<void> checkBookCandidateOwners<StrataBookDetail>(
    std::shared_ptr<StrataBookDetail>, FindingSink, BookRuleContext, LandRightAgreement,
    std::shared_ptr<BookOwnerLookups>);
