/*
 * Judges a strata-title book as a whole and reports through one sink. A coroutine runs the rules
 * in a fixed order over one shared detail; many of them only hand the kit's rules their
 * strata-title options, while separation deeds, life cycle and first entry are worked out here.
 * The order matters because some steps sort the detail's entries and later ones read them sorted.
 * The run waits for the active-books answer and again for the owner checks, which share one set of
 * look-ups, and returns the issue count and approval status.
 */
#include "rules/strata/StrataBookRules.h"

#include "models/BookDetails.h"
#include "models/BookEntryTable.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/BookAccess.h"
#include "rules/kit/BookUnitRules.h"
#include "rules/kit/LiveRecords.h"
#include "rules/kit/ServiceDates.h"
#include "rules/kit/StartSlices.h"
#include "rules/strata/StrataBookPredicates.h"

#include <stdexcept>
#include <vector>

// Stands first in the run, so it reads the entries before checkStrataBookRightDocumentStart sorts
// them; moved behind that step it would judge the sorted order instead.
void checkStrataBookIndexOrder(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    Q_UNUSED(ctx);
    checkBookIndexOrder(detail.rawCatatan.value(), out);
}

void checkStrataBookLandRights(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookLandRights(detail, out, ctx, BookRightsOptions::strataBook());
}

// Only the sorting done by the electronic test is used here, not its answer. The default exemption
// sorts as well, but just when a rule asks for it, so later rules cannot rely on that.
void checkStrataBookRightDocumentStart(StrataBookDetail& detail, FindingSink out,
                                       const BookRuleContext& ctx)
{
    // The rules after this one read the entries highest URUTAN first.
    isElectronicCertificateStrataBook(detail);
    checkBookRightDocumentStart(detail, out, ctx);
}

void checkStrataBookRightAgreements(StrataBookDetail& detail, FindingSink out,
                                    const BookRuleContext& ctx)
{
    checkBookRightAgreements(detail, out, ctx, BookRightsOptions::strataBook());
}

void checkStrataBookActiveRights(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookActiveRights(detail, out, ctx);
}

void checkStrataBookActiveAgreements(StrataBookDetail& detail, FindingSink out,
                                     const BookRuleContext& ctx)
{
    checkBookActiveAgreements(detail, out, ctx);
}

QCoro::Task<ActiveBooksOutcome> checkStrataBookActiveBooks(std::shared_ptr<StrataBookDetail> detail,
                                                           FindingSink out, BookRuleContext ctx)
{
    return checkBookActiveBooks(std::move(detail), out, std::move(ctx),
                                ActiveBooksOptions::strataBook());
}

void checkStrataBookFloorPlans(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookFloorPlans(detail, out, ctx, FloorPlanTexts::live());
}

// value() makes the unit list mandatory: an absent list throws, while an empty one reaches the
// rule.
void checkStrataBookUnits(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    BookUnitOptions options;
    options.texts = &BookUnitTexts::strataUnits();
    checkBookSingleUnit(detail.rawUnitRumahSusun.value(), bookIsLive(detail), out, ctx, options);
}

void checkStrataBookRegistryForms(StrataBookDetail& detail, FindingSink out,
                                  const BookRuleContext& ctx)
{
    checkBookRegistryForms(detail.rawDIDokumen, out, ctx);
}

QString strataBookRightType(StrataBookDetail& detail)
{
    return bookRightType(detail);
}

void checkStrataBookParentRights(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    Q_UNUSED(ctx);
    checkBookParentRights(detail.rawHakInduk, out, AbsentParents::None);
}

void checkStrataBookEndOfRight(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx,
                               const QString& rightType)
{
    checkBookEndOfRight(detail.rawDokumenHak, out, ctx, rightType, EndOfRightOptions::strataBook());
}

// Only the first deed that passes isNotFlaggedOne is judged. With three deeds, the first flagged
// "1" and the others not, the second is examined and the third ignored. An absent list counts as
// empty and gives the single finding that there is no deed.
void checkStrataBookSeparationDeeds(StrataBookDetail& detail, FindingSink out,
                                    const BookRuleContext& ctx)
{
    Q_UNUSED(ctx);
    const auto K = Category::Kelengkapan;
    const QList<SeparationDeed> deeds = detail.rawAktaPemisahan.value_or(QList<SeparationDeed>());
    const auto deed = std::find_if(deeds.begin(), deeds.end(), isNotFlaggedOne);
    if (deed == deeds.end()) {
        out.add(QStringLiteral("Buku tanah satuan rumah susun tidak memiliki akta pemisahan"), K);
        return;
    }
    // Absent and empty text are equally blank, but a lone space counts as filled. Each blank field
    // adds its own finding, so a deed lacking number and date gives two.
    const auto blank = [](const std::optional<QString>& v) { return !v || v->isEmpty(); };
    if (blank(deed->NOMOR))
        out.add(QStringLiteral("Nomor akta pemisahan tidak boleh kosong"), K);
    if (!deed->TANGGAL)
        out.add(QStringLiteral("Tanggal akta pemisahan tidak boleh kosong"), K);
    if (blank(deed->PEMBUATDOKUMEN))
        out.add(QStringLiteral("Pembuat akta pemisahan tidak boleh kosong"), K);
    if (blank(deed->NOMORPENGESAHAN))
        out.add(QStringLiteral("Nomor pengesahan akta pemisahan tidak boleh kosong"), K);
    if (blank(deed->DISAHKANOLEH))
        out.add(QStringLiteral("Pejabat pengesahan Akta pemisahan tidak boleh kosong"), K);
    if (!deed->DISAHKANTANGGAL)
        out.add(QStringLiteral("Tanggal pengesahan akta pemisahan tidak boleh kosong"), K);
}

namespace {

// Unlike the life-cycle predicates, this also counts entries of sequence 0 and does not look at
// STATUSPEMULIHAN. A typed opening entry and one later typed entry therefore make 2.
qsizetype countedStrataEntries(const QList<RegisterEntry>& entries)
{
    return std::count_if(entries.begin(), entries.end(), [](const RegisterEntry& e) {
        return isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE.has_value();
    });
}

} // namespace

// Compares the end date of the right document with the entries: without a date, an entry that ends
// the book is the contradiction; with a date, the lack of such an entry is.
void checkStrataBookLifeCycle(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    // A copy: the exemption may sort the entries.
    const QList<RegisterEntry> entries = detail.rawCatatan.value();
    const auto S = Category::Struktur;
    const qsizetype counted = countedStrataEntries(entries);
    const std::optional<QString>& validUntil = detail.rawDokumenHak.VALIDSAMPAI;
    if (!validUntil) {
        // With at most one counted entry, a book in force gets no finding at all, not even the
        // passing one.
        if (counted <= 1)
            return;
        // PENGGANTIAN SERTIPIKAT is not in this set, so a book in force whose only later entry is
        // a replacement is reported as still valid.
        const auto ending = std::find_if(entries.begin(), entries.end(), isBookEndingEntryWithWakaf);
        if (ending == entries.end()) {
            out.add(QStringLiteral("Buku tanah masih berlaku"), S, true);
            return;
        }
        // Asked only once an ending entry is found. The exemption may sort the detail, but the
        // iterators point into the copy and keep their entry.
        if (ctx.exempt())
            return;
        // A book ended only by waqf entries has no entry of the narrower test to name: the
        // first entry that ends it is named.
        const auto named = std::find_if(entries.begin(), entries.end(), isBookEndingEntry);
        // WAKAF followed by PENGGANTIAN SERTIPIKAT names the replacement, since the narrower test
        // takes it; WAKAF alone names WAKAF.
        const RegisterEntry& e = named != entries.end() ? *named : *ending;
        out.add(QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ")
                    + e.TIPE.value(),
                S);
        return;
    }
    const QString D = indonesianServiceDate(*validUntil);
    // The count is tested first, so an ended book with just its opening entry is reported as
    // having no registration entry, and the search for a killing entry is skipped.
    if (counted < 2)
        out.add(QStringLiteral("Buku tanah tidak memiliki catatan pendaftaran"), S);
    else if (std::none_of(entries.begin(), entries.end(), isKillingEntryForStrataBook))
        out.add(QStringLiteral("Buku tanah tidak berlaku sejak ") + D
                    + QStringLiteral(" tetapi tidak ditemukan catatan yang mematikan"),
                S);
    else
        out.add(QStringLiteral("Buku tanah tidak berlaku sejak ") + D, S, true);
}

void checkStrataBookRepeatedEnding(StrataBookDetail& detail, FindingSink out,
                                   const BookRuleContext& ctx)
{
    Q_UNUSED(ctx);
    checkBookRepeatedEnding(detail.rawCatatan.value(), out, isSplitMergeVillageEntry);
}

QCoro::Task<void> runStrataBookRightOwnersCheck(std::shared_ptr<StrataBookDetail> detail,
                                                FindingSink out, BookRuleContext ctx, LandRight right,
                                                std::shared_ptr<BookOwnerLookups> lookups)
{
    return checkBookRightOwners(std::move(detail), out, std::move(ctx), std::move(right),
                                std::move(lookups), BookOwnerOptions::strataBook());
}

QCoro::Task<void> runStrataBookCandidateOwnersCheck(std::shared_ptr<StrataBookDetail> detail,
                                                    FindingSink out, BookRuleContext ctx,
                                                    LandRightAgreement agreement,
                                                    std::shared_ptr<BookOwnerLookups> lookups)
{
    return checkBookCandidateOwners(std::move(detail), out, std::move(ctx), std::move(agreement),
                                    std::move(lookups));
}

namespace {

// Compared with case: "PEMECAHAN" gets the not-valid text, although the upper-cased test in
// checkStrataBookFirstEntry still takes it as derived.
const QStringList kStrataOrigins{QStringLiteral("Pendaftaran Hak Milik Satuan Rumah Susun"),
                                 QStringLiteral("Pemecahan"), QStringLiteral("Penggabungan"),
                                 QStringLiteral("Ganti Desa"),
                                 QStringLiteral("Penggantian Sertipikat")};

} // namespace

void checkStrataBookFirstEntry(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    Q_UNUSED(ctx);
    const auto K = Category::Kelengkapan;
    // The book record and the origin are the list's first entry of sequence 0, deleted or
    // not; one without a type names no origin, and the book cannot be judged.
    const std::optional<RegisterEntry> first =
        checkBookFirstEntryHead(detail, out, OpeningEntry::FirstInList);
    if (!first || !first->TIPE)
        return;
    const std::optional<QString>& openingType = firstZeroEntry(detail.rawCatatan.value())->TIPE;
    if (!openingType)
        throw std::runtime_error("first entry of sequence 0 without type");
    const QString& origin = *openingType;
    if (kStrataOrigins.contains(origin))
        out.add(QStringLiteral("Asal hak telah terisi yaitu: ") + origin, K, true);
    else
        out.add(QStringLiteral("Asal hak telah terisi yaitu: ") + origin
                    + QStringLiteral(" namun tidak valid"),
                K);
    const QString upper = origin.toUpper();
    const bool derived = upper == QLatin1String("PEMECAHAN") || upper == QLatin1String("PENGGABUNGAN")
                         || upper == QLatin1String("PEMISAHAN") || upper == QLatin1String("GANTI DESA")
                         || upper == QLatin1String("PENGGANTIAN SERTIPIKAT");
    // An absent parent list counts as empty, and none_of is true for an empty list, so the origin
    // "Pemecahan" without parents gives the finding. One parent noted as "Ganti Desa" is enough to
    // avoid it, since the two types need not agree.
    if (derived) {
        const QList<RightsDocument> parents = detail.rawHakInduk.value_or(QList<RightsDocument>());
        if (std::none_of(parents.begin(), parents.end(), isParentRightChangeType))
            out.add(QStringLiteral("Unit satuan rumah susun induk belum diisi"), K);
    }
    // The form list is read only for a PENGAKUAN HAK entry, so an absent list throws for that type
    // alone.
    if (upperEntryType(*first->TIPE) == QLatin1String("PENGAKUAN HAK") && detail.rawDIDokumen.value().isEmpty())
        out.add(QStringLiteral("Daftar isian harus terisi"), K);
}

namespace {

// Starts one check per record, a slice at a time, and waits for all of them.
template <class Record, class Start>
QCoro::Task<void> fanOutStrataOwnerChecks(QList<Record> records, FindingSink out,
                                          qint64 startSliceMs, Start start)
{
    // Holds the tasks until all are done. The records are a parameter by value, so the coroutine
    // frame keeps them across each pause.
    std::vector<QCoro::Task<void>> checks;
    StartSlices slices(out.list, startSliceMs);
    for (const Record& r : records) {
        checks.push_back(start(r));
        // A pause delays only the starts still to come; checks already started can go on
        // meanwhile.
        if (slices.due()) {
            auto pause = slices.pause();
            co_await std::move(pause);
        }
    }
    slices.finish();
    co_await awaitAll(std::move(checks));
}

} // namespace

QCoro::Task<StrataBookLevelOutcome> runStrataBookLevelRules(std::shared_ptr<StrataBookDetail> detail,
                                                            FindingSink out, BookRuleContext ctx,
                                                            qint64 startSliceMs)
{
    // The reference holds across every co_await because the shared pointer it comes from is a
    // parameter kept in the coroutine frame.
    StrataBookDetail& d = *detail;
    // An exemption set by the caller is kept. The default captures the pointer and the status by
    // value, so copies of ctx can carry it into other tasks.
    if (!ctx.exemption) {
        const QString rowStatus = ctx.selectedRowProcessStatus;
        ctx.exemption = [detail, rowStatus] {
            // The book test stands on the left, so its sort happens on every call; with the
            // operands swapped, a row status other than "Elektronik" would skip it.
            return isElectronicCertificateStrataBook(*detail)
                   && rowStatus == QLatin1String("Elektronik");
        };
    }
    StrataBookLevelOutcome outcome;

    checkStrataBookIndexOrder(d, out, ctx);
    checkStrataBookLandRights(d, out, ctx);
    checkStrataBookRightDocumentStart(d, out, ctx);
    // Agreements are optional: an absent list skips this rule, the active-agreements rule and the
    // candidate checks. The list of rights is read with value() further down and must exist.
    if (d.rawPerjanjianHakAtasTanah)
        checkStrataBookRightAgreements(d, out, ctx);
    checkStrataBookActiveRights(d, out, ctx);
    if (d.rawPerjanjianHakAtasTanah)
        checkStrataBookActiveAgreements(d, out, ctx);
    {
        auto books = checkStrataBookActiveBooks(detail, out, ctx);
        const ActiveBooksOutcome found = co_await std::move(books);
        outcome.electronicIssueCount = found.electronicIssueCount;
        outcome.approvalStatus = found.approvalStatus;
    }
    checkStrataBookFloorPlans(d, out, ctx);
    checkStrataBookUnits(d, out, ctx);
    checkStrataBookRegistryForms(d, out, ctx);

    const QString rightType = strataBookRightType(d);
    checkStrataBookParentRights(d, out, ctx);
    checkStrataBookEndOfRight(d, out, ctx, rightType);
    checkStrataBookSeparationDeeds(d, out, ctx);
    checkStrataBookLifeCycle(d, out, ctx);
    checkStrataBookRepeatedEnding(d, out, ctx);

    // One set of look-ups for all the owner checks; the records by value, as they stand now.
    const std::shared_ptr<BookOwnerLookups> lookups = std::make_shared<BookOwnerLookups>();
    {
        const QList<LandRight> rights = d.rawHakAtasTanah.value();
        // Capturing by reference works because this frame stays suspended at the co_await below
        // until the checks started by the lambda have ended.
        auto owners = fanOutStrataOwnerChecks(rights, out, startSliceMs, [&](const LandRight& r) {
            return runStrataBookRightOwnersCheck(detail, out, ctx, r, lookups);
        });
        co_await std::move(owners);
    }
    if (d.rawPerjanjianHakAtasTanah) {
        const QList<LandRightAgreement> agreements = *d.rawPerjanjianHakAtasTanah;
        auto candidates = fanOutStrataOwnerChecks(
            agreements, out, startSliceMs, [&](const LandRightAgreement& a) {
                return runStrataBookCandidateOwnersCheck(detail, out, ctx, a, lookups);
            });
        co_await std::move(candidates);
    }

    checkStrataBookFirstEntry(d, out, ctx);
    co_return outcome;
}
