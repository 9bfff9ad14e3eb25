/*
 * Runs the checks that look at a land book or strata-title book as a whole and reports each
 * result, passed or failed, through a FindingSink. Most checks are templates over the book's
 * detail and reach the members that differ between families through the overloads of BookAccess.h.
 * They share the detail's entry list, and several re-sort it in place, as does asking the context
 * for the exemption, so a position in that list holds only until the next sort. Lists read with
 * value() must be present, otherwise the check throws. Only the check of the active books
 * suspends, to ask the service for a step.
 */
#include "rules/kit/BookLevelRules.h"

#include "models/BookDetails.h"
#include "models/ListOf.h"
#include "rules/kit/BookAccess.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/LiveRecords.h"
#include "rules/kit/RecordPositions.h"
#include "rules/kit/RegisterEntries.h"
#include "rules/kit/RegistryFormChecks.h"
#include "rules/kit/ServiceDates.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

// Compares totals, not positions, so the entries may come in any order: sequences 2, 1, 0 add up
// to 3, as do the positions 0, 1, 2. Sequences 1, 2, 3 add up to 6 and fail, because the numbering
// has to start at 0. An empty list gives 0 on both sides and passes.
void checkBookIndexOrder(const QList<RegisterEntry>& entries, FindingSink out)
{
    QList<qint64> indices;
    QList<qint64> sequences;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        indices.append(i);
        // An entry without a sequence counts as 0 here, unlike in firstZeroEntry, where an absent
        // URUTAN does not match.
        sequences.append(entries[i].URUTAN.value_or(0));
    }
    const auto sumOf = [](const QList<qint64>& values) {
        return std::accumulate(values.begin(), values.end(), qint64(0));
    };
    if (sumOf(sequences) == sumOf(indices))
        out.add(QStringLiteral("Indeks catatan sudah berurutan"), Category::Struktur, true);
    else
        out.add(QStringLiteral("Indeks catatan belum berurutan"), Category::Struktur);
}

namespace {

// The texts of the link checks of rights and of agreements.
struct BookLinkTexts {
    const char* unlinked;
    // Completed by the caller with the linked entry's type and the record's period in brackets.
    const char* linkedPrefix;
    const char* several;
};

const BookLinkTexts kBookRightLinkTexts{"Hak atas tanah tidak tercatat pada catatan peralihan",
                                        "Hak atas tanah berelasi dengan catatan, yaitu catatan ",
                                        "Hak atas tanah tercatat di beberapa catatan peralihan"};
const BookLinkTexts kBookAgreementLinkTexts{
    "Perjanjian Hak atas tanah tidak tercatat pada catatan peralihan",
    "Perjanjian Hak atas tanah berelasi dengan catatan, yaitu catatan ",
    "Perjanjian Hak atas tanah tercatat di beberapa catatan peralihan"};

// Only the exact text "1" counts as deleted; an absent status or another value keeps the record in
// the link checks.
bool isDeletedForBookLinks(const std::optional<QString>& statusHapus)
{
    return statusHapus == QStringLiteral("1");
}

// Start date and link of one right or agreement (not deleted).
template <class R>
void checkBookStartAndLink(QList<RegisterEntry>& entryList, const BookRuleContext& ctx,
                           FindingSink sink, const R& record, const QString& id,
                           const BookLinkTexts& texts, const BookRightsOptions& options,
                           RecordPositions<RegisterEntry>& linkedEntries)
{
    // The exemption is asked first: it sorts the entries, and the linked entries are taken in
    // the order it leaves.
    const bool exempt = ctx.exempt();
    // A reference to the list, not a copy, so the positions found next refer to the entries in the
    // order the exemption has just left.
    const QList<RegisterEntry>& entries = std::as_const(entryList);
    const QList<qsizetype> linkedAt = linkedEntries.of(entries, id);
    // The type of the first linked entry, which names the record in the texts below. It is empty
    // when nothing is linked or when that entry has no type.
    const auto firstType = [&] {
        return linkedAt.isEmpty() ? QString() : entries[linkedAt.first()].TIPE.value_or(QString());
    };
    // A missing start date matters only for a book that is not exempt. If the record has no linked
    // entry either, the options decide between throwing and a finding whose text carries an empty
    // type.
    if (!exempt && !record.VALIDSEJAK) {
        if (linkedAt.isEmpty() && options.unlinkedStart == RightGap::Fails)
            throw std::runtime_error("start date missing on an unlinked record");
        sink.add(QStringLiteral("Tanggal permulaan ") + firstType()
                     + QStringLiteral(" belum terisi"),
                 Category::Kelengkapan);
    }
    // The link itself is reported for exempt books too. Exactly one linked entry passes; none and
    // several are failures of structure.
    if (linkedAt.size() == 0) {
        sink.add(QString::fromUtf8(texts.unlinked), Category::Struktur);
    } else if (linkedAt.size() == 1) {
        // An exempt book can reach this point without a start date, as can one whose missing date
        // was just reported, so the text falls back to "-". A record with neither date reads "(- -
        // Sekarang)".
        const QString start = record.VALIDSEJAK ? indonesianServiceDate(*record.VALIDSEJAK)
                                                : QStringLiteral("-");
        const QString end = record.VALIDSAMPAI ? indonesianServiceDate(*record.VALIDSAMPAI)
                                               : QStringLiteral("Sekarang");
        sink.add(QString::fromUtf8(texts.linkedPrefix) + firstType()
                     + QStringLiteral(" (") + start + QStringLiteral(" - ") + end
                     + QLatin1Char(')'),
                 Category::Kelengkapan, true);
    } else {
        sink.add(QString::fromUtf8(texts.several), Category::Struktur);
    }
}

// Counts the records still in force: no end date and not deleted. Deletion is judged by
// isNotDeletedRecord here, not by the test the link checks use.
template <class R>
qsizetype currentBookRightCount(const QList<R>& records)
{
    return std::count_if(records.begin(), records.end(), [](const R& r) {
        return !r.VALIDSAMPAI && isNotDeletedRecord(r.STATUSHAPUS);
    });
}

// The texts for zero, one and several active records, split by whether the book is in force. The
// initialisers below fill it by position, so the order of the fields matters.
struct BookCountTexts {
    const char* none;
    // Whether having no active record passes on a book in force: false for rights, true for
    // agreements. It is not read for a book that has ended.
    bool noneLivePassed;
    const char* one;
    const char* oneDead;
    const char* severalLive;
    const char* severalDead;
};

// Turns a count into at most one finding. A book in force should have one active record, an ended
// book none. With n = 1 the live book passes and the ended one fails; with n = 0 the ended book
// passes and the live one follows noneLivePassed.
void checkBookActiveCount(bool live, FindingSink out, const BookRuleContext& ctx, qsizetype n,
                          const BookCountTexts& t)
{
    if (n == 0) {
        out.add(QString::fromUtf8(t.none), Category::Struktur, live ? t.noneLivePassed : true);
    } else if (n == 1) {
        if (live)
            out.add(QString::fromUtf8(t.one), Category::Struktur, true);
        else
            out.add(QString::fromUtf8(t.oneDead), Category::Struktur);
    } else if (!live) {
        // Several active records on an ended book are reported without asking for the exemption,
        // which excuses only a book in force.
        out.add(QString::fromUtf8(t.severalDead), Category::Struktur);
    } else if (!ctx.exempt()) {
        // Only this finding is given the sequence -1; the others keep the one the sink arrived
        // with.
        out.withSequence(-1).add(QString::fromUtf8(t.severalLive), Category::Struktur);
    }
}

// The accepted right types, matched exactly, including upper and lower case.
const QStringList kBookRightTypes{
    QStringLiteral("Hak Milik"),       QStringLiteral("Hak Guna Bangunan"),
    QStringLiteral("Hak Guna Usaha"),  QStringLiteral("Hak Pakai"),
    QStringLiteral("Hak Pengelolaan"), QStringLiteral("Hak Wakaf"),
    QStringLiteral("Hak Milik Satuan Rumah Susun")};

} // namespace

// Checks the type of each right, then its start date and its link to the entries. Throws when the
// detail has no list of rights.
template <class Detail>
void checkBookLandRights(Detail& detail, FindingSink out, const BookRuleContext& ctx,
                         const BookRightsOptions& options)
{
    const FindingSink sink = out.withSequence(-1);
    // A copy: the exemption re-sorts the entries while the rights are walked.
    const QList<LandRight> rights = detail.rawHakAtasTanah.value();
    // One index serves the whole walk and is keyed by CATATANID, since a right is linked to the
    // entry that bears the same id.
    RecordPositions<RegisterEntry> linkIndex(&RegisterEntry::CATATANID);
    for (const LandRight& right : rights) {
        // With RightGap::Fails a right without a type ends the whole check by an exception;
        // otherwise it is shown as "-" and reported as unsuitable.
        if (!right.TIPE && options.absentType == RightGap::Fails)
            throw std::runtime_error("land right without type");
        const QString type = right.TIPE.value_or(QStringLiteral("-"));
        if (!right.TIPE || !kBookRightTypes.contains(type))
            sink.add(QStringLiteral("Tipe hak tidak sesuai (") + type + QLatin1Char(')'),
                     Category::Kelengkapan);
        // Comes after the type check, so a deleted right still has its type judged but is left out
        // of the date and link checks.
        if (isDeletedForBookLinks(right.STATUSHAPUS))
            continue;
        checkBookStartAndLink(detail.rawCatatan.value(), ctx, sink, right, right.HAKATASTANAHID,
                              kBookRightLinkTexts, options, linkIndex);
    }
}

// The exemption is asked before the document is read, so an exempt land book without a rights
// document returns here and does not throw.
template <class Detail>
void checkBookRightDocumentStart(Detail& detail, FindingSink out, const BookRuleContext& ctx)
{
    if (ctx.exempt())
        return;
    if (!bookRightsDocument(detail).VALIDSEJAK)
        out.withSequence(-1).add(QStringLiteral("Tanggal permulaan dokumen hak belum terisi"),
                                 Category::Kelengkapan);
}

// Walks the agreements as checkBookLandRights walks the rights, with the same start and link check
// but no check of the type. The list is copied for the same reason: the exemption may sort the
// entries during the walk.
template <class Detail>
void checkBookRightAgreements(Detail& detail, FindingSink out, const BookRuleContext& ctx,
                              const BookRightsOptions& options)
{
    const FindingSink sink = out.withSequence(-1);
    const QList<LandRightAgreement> agreements = detail.rawPerjanjianHakAtasTanah.value();
    RecordPositions<RegisterEntry> linkIndex(&RegisterEntry::CATATANID);
    for (const LandRightAgreement& a : agreements) {
        if (isDeletedForBookLinks(a.STATUSHAPUS))
            continue;
        checkBookStartAndLink(detail.rawCatatan.value(), ctx, sink, a, a.PERJANJIANHAKATASTANAHID,
                              kBookAgreementLinkTexts, options, linkIndex);
    }
}

// A book in force without an active right fails here, while checkBookActiveAgreements lets the
// same count pass, since its noneLivePassed is true.
template <class Detail>
void checkBookActiveRights(Detail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookActiveCount(
        bookIsLive(detail), out, ctx, currentBookRightCount(detail.rawHakAtasTanah.value()),
        {"Tidak ada hak atas tanah yang masih aktif", false,
         "Hanya satu hak atas tanah masih aktif",
         "Masih ada satu hak atas tanah aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati",
         "Beberapa hak atas tanah masih aktif, seharusnya hanya satu saja",
         "Beberapa hak atas tanah masih aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati"});
}

template <class Detail>
void checkBookActiveAgreements(Detail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookActiveCount(
        bookIsLive(detail), out, ctx,
        currentBookRightCount(detail.rawPerjanjianHakAtasTanah.value()),
        {"Tidak ada perjanjian hak atas tanah yang masih aktif", true,
         "Hanya satu perjanjian hak atas tanah masih aktif",
         "Masih ada satu perjanjian hak atas tanah aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati",
         "Beberapa perjanjian hak atas tanah masih aktif, seharusnya hanya satu saja",
         "Beberapa perjanjian hak atas tanah masih aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati"});
}

// Accepts a plain decimal number with optional sign, exponent and surrounding blanks: "12.5",
// ".5", "3." and "1e-3" match. An absent or empty value does not, nor does "1,5", because the
// decimal separator must be a point.
bool isProportionalValue(const std::optional<QString>& value)
{
    static const QRegularExpression decimal(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return value && decimal.match(*value).hasMatch();
}

// Detail, sink and context are taken by value because the coroutine outlives the call: its frame
// has to own them across the requests. The findings come in the order of the walk: first the
// book-wide count, then each book that is not deleted, then the closing verdict on the count.
template <class Detail>
QCoro::Task<ActiveBooksOutcome> checkBookActiveBooks(std::shared_ptr<Detail> detail,
                                                     FindingSink sink, BookRuleContext ctx,
                                                     ActiveBooksOptions options)
{
    using Book = typename std::remove_reference_t<decltype(bookRecordsOf(*detail))>::value_type::value_type;
    const auto isCurrentBook = [](const Book& b) {
        return isNotDeletedRecord(b.STATUSHAPUS) && !b.VALIDSAMPAI;
    };
    ActiveBooksOutcome outcome;
    Detail& d = *detail;
    const bool live = bookIsLive(d);
    // A copy: the book records are walked across the step requests.
    const QList<Book> books = bookRecordsOf(d).value();
    const auto current = std::count_if(books.begin(), books.end(), isCurrentBook);

    if (current > 1 && !ctx.exempt())
        sink.add(QString::fromUtf8("Sertipikat aktif lebih dari satu"), Category::Kelengkapan);

    // Counts the entries that opened a book record marked electronic and have TANPAPENERBITAN 0.
    // All book records are searched, including ended and deleted ones.
    for (const RegisterEntry& e : d.rawCatatan.value()) {
        const bool issued = std::any_of(books.begin(), books.end(), [&](const Book& b) {
            return bookRecordId(b) == e.CATATANID && b.ESERTIPIKAT == QString::fromUtf8("1");
        });
        if (issued && e.TANPAPENERBITAN == 0)
            ++outcome.electronicIssueCount;
    }

    // Counted over all book records, deleted ones included, and then applied to every book of the
    // walk: one record without a start date affects the result of its neighbours too.
    const auto withoutStart = std::count_if(books.begin(), books.end(),
                                            [](const Book& b) { return !b.VALIDSEJAK; });
    for (const Book& book : books) {
        // Skips deleted books only; one that has ended still goes through the checks below.
        if (!isNotDeletedRecord(book.STATUSHAPUS))
            continue;
        // Compiled only for a book type that has the member NILAIBANDING, so the same template
        // serves a family without it. The option can still switch the check off.
        if constexpr (requires { book.NILAIBANDING; }) {
            if (options.proportionalValue) {
                if (isProportionalValue(book.NILAIBANDING))
                    sink.add(QString::fromUtf8("Nilai perbandingan proporsional telah terisi"),
                             Category::Kelengkapan, true);
                else
                    sink.add(QString::fromUtf8("Nilai perbandingan proporsional belum terisi atau bukan numerik"),
                             Category::Kelengkapan);
            }
        }
        // Puts the highest sequence first, because the signer check below takes the first entry as
        // the latest. Repeated for each book, since the walk may have been suspended at a request
        // in between.
        sortEntriesBySequenceDescending(d.rawCatatan.value());
        bool sendStep = true;
        // The two branches tolerate different numbers. With one record lacking its start date, an
        // exempt book gets no finding and still sends the request; a book that is not exempt gets
        // the finding and sends nothing. With two, the exempt book gets a finding too, but the
        // request still goes out.
        if (ctx.exempt()) {
            if (withoutStart > 1)
                sink.add(QString::fromUtf8("Tanggal permulaan Buku Tanah belum dilengkapi"),
                         Category::Kelengkapan);
        } else {
            if (d.rawCatatan->isEmpty() && !options.signersSkippedWithoutEntries)
                throw std::runtime_error("book without register entries");
            if (!d.rawCatatan->isEmpty()) {
                const RegisterEntry latest = d.rawCatatan->first();
                // The signer fields are checked only when the latest entry has a type and that
                // type is not a data repair.
                if (latest.TIPE && !typeIs(latest, "PERBAIKAN DATA"))
                    checkSignerFields(sink, QString::fromUtf8("Buku Tanah"), book.PEGAWAIPEMBUKUAN,
                                      book.PEJABATPEMBUKUAN, book.TANGGALPEMBUKUAN);
            }
            if (withoutStart > 0) {
                sink.add(QString::fromUtf8("Tanggal permulaan buku tanah HAT tidak valid"),
                         Category::Kelengkapan);
                sendStep = false;
            }
        }
        if (sendStep) {
            // Query and operation are named locals, so they stay alive in the coroutine's frame
            // while the answer is awaited.
            const QueryParams query{{QString::fromUtf8("dokumenid"),
                                     IdCipher::reencipher(bookRightsDocument(d).DOKUMENHAKID)}};
            const QString operation = QString::fromUtf8("getesertipikatstep");
            auto request = ctx.service->get(operation, query);
            const ApiResponse answer = co_await std::move(request);
            // The request asks about the rights document, not the single book, so each successful
            // answer replaces the one before. A failed request becomes a finding, leaves the
            // earlier status in place and does not stop the walk.
            if (answer.ok())
                outcome.approvalStatus = answer.text();
            else
                sink.add(QString::fromUtf8("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi"),
                         Category::Kelengkapan);
        }

        // The entries that opened this book, matched by id. Read after the request has been
        // answered, so the list is taken as it stands then.
        QList<RegisterEntry> opening;
        for (const RegisterEntry& e : d.rawCatatan.value())
            if (e.CATATANID == bookRecordId(book))
                opening.append(e);
        const QString head = QString::fromUtf8("Buku Tanah No. Seri: ")
                             + book.SERI.value_or(QString::fromUtf8("-")) + QString::fromUtf8(" (")
                             + (book.VALIDSEJAK ? indonesianServiceDate(*book.VALIDSEJAK) : QString())
                             + QString::fromUtf8(" - ")
                             + (book.VALIDSAMPAI ? indonesianServiceDate(*book.VALIDSAMPAI)
                                                 : QString::fromUtf8(" sekarang"));
        if (opening.isEmpty())
            sink.add(head + QString::fromUtf8(" tidak tercatat pada catatan peralihan"),
                     Category::Struktur);
        else if (opening.size() == 1)
            sink.add(head + QString::fromUtf8(") berelasi dengan catatan, yaitu catatan ")
                         + opening.first().TIPE.value_or(QString()),
                     Category::Struktur, true);
        else
            sink.add(QString::fromUtf8("Buku tanah tercatat di beberapa catatan peralihan"),
                     Category::Struktur);
    }

    // The closing verdict depends on whether the book is in force: no current record passes only
    // on an ended book, exactly one only on a live book. Several are a failure, except that an
    // exempt book may have two. With three, an exempt book is reported here although the check at
    // the top stayed silent.
    if (current == 0)
        sink.add(QString::fromUtf8("Tidak ada buku tanah yang aktif"), Category::Struktur, !live);
    else if (current == 1)
        sink.add(live ? QString::fromUtf8("Hanya ada satu buku tanah yang aktif")
                      : QString::fromUtf8("Masih ada satu buku tanah yang aktif"),
                 Category::Struktur, live);
    else if (current > 2 || !ctx.exempt())
        sink.add(QString::fromUtf8("Ada beberapa buku tanah yang aktif"), Category::Struktur);
    co_return outcome;
}

namespace {

// The texts are all of one pointer type, so the compiler does not notice two of them swapped: the
// order is number, year, date, none, several.
FormCodeCheck bookRegistryFormCheck(QStringList codes, const char* number, const char* year,
                                    const char* date, const char* none, const char* several)
{
    FormCodeCheck c;
    c.codes = std::move(codes);
    c.numberMissing = QString::fromUtf8(number);
    c.yearMissing = QString::fromUtf8(year);
    c.dateMissing = QString::fromUtf8(date);
    c.none = QString::fromUtf8(none);
    c.several = QString::fromUtf8(several);
    c.severalCategory = Category::Struktur;
    c.noneUnlessFirstCodePresent = true;
    return c;
}

} // namespace

// An absent list and an empty one get different findings, and either ends the check, so the single
// codes are looked up only in a list with forms in it.
void checkBookRegistryForms(const std::optional<QList<RegistryForm>>& forms, FindingSink sink,
                            const BookRuleContext& ctx)
{
    if (!forms) {
        sink.add(QStringLiteral("Daftar isian belum diinput"), Category::Kelengkapan);
        return;
    }
    if (forms->isEmpty()) {
        sink.add(QStringLiteral("Daftar isian harus terisi"), Category::Kelengkapan);
        return;
    }
    // DI301 and DI300 are checked together as one group, and the texts name DI301 for both.
    checkRegistryFormCode(sink, *forms,
                          bookRegistryFormCheck({QStringLiteral("DI301"), QStringLiteral("DI300")},
                                                "Nomor DI 301 belum terisi", "Tahun DI 301 belum terisi",
                                                "Tanggal DI 301 belum terisi",
                                                "Buku Tanah tidak memiliki DI301",
                                                "Buku Tanah memiliki DI301 lebih dari satu"));
    // The first check applies to every book; DI208 and DI307 are asked only of a book that is not
    // exempt.
    if (ctx.exempt())
        return;
    checkRegistryFormCode(sink, *forms,
                          bookRegistryFormCheck({QStringLiteral("DI208")}, "Nomor DI 208 belum terisi",
                                                "Tahun DI 208 belum terisi", "Tanggal DI 208 belum terisi",
                                                "Buku Tanah tidak memiliki DI208",
                                                "Buku Tanah memiliki DI208 lebih dari satu"));
    checkRegistryFormCode(sink, *forms,
                          bookRegistryFormCheck({QStringLiteral("DI307")}, "Nomor DI 307 belum terisi",
                                                "Tahun DI 307 belum terisi", "Tanggal DI 307 belum terisi",
                                                "Buku Tanah tidak memiliki DI307",
                                                "Buku Tanah memiliki DI307 lebih dari satu"));
}

// Finds the type that stands for the whole book. A live book with a current right takes it from
// the rights; otherwise the entries decide, from the highest sequence down. Empty when no entry
// leads to a single right. Throws when the chosen right has no type.
template <class Detail>
QString bookRightType(Detail& d)
{
    const bool live = bookIsLive(d);
    const QList<LandRight>& rights = d.rawHakAtasTanah.value();
    if (live && std::any_of(rights.begin(), rights.end(), [](const LandRight& r) {
            return !r.VALIDSAMPAI && isNotDeletedRecord(r.STATUSHAPUS);
        })) {
        for (const LandRight& r : rights)
            if (!r.VALIDSAMPAI)
                return r.TIPE.value();
    }
    // Sorted so that the walk below meets the latest entry first. The detail keeps this order
    // after the call.
    sortEntriesBySequenceDescending(d.rawCatatan.value());
    // The rights of each id counted once: a scan of the rights per entry grows with the square
    // of the book.
    QHash<QString, std::pair<int, const LandRight*>> rightsById;
    for (const LandRight& r : rights) {
        // A new id starts with count 0 and a null pointer. The pointer is overwritten by each
        // right of the same id, which does no harm because it is used only where the count is 1.
        // It points into the detail's list of rights, which must stay unchanged while the hash is
        // in use.
        auto& [n, only] = rightsById[r.HAKATASTANAHID];
        ++n;
        only = &r;
    }
    // Entries linked to no right or to several are passed over. If entry 5 has no right, entry 3
    // has two and entry 0 has one, the type comes from entry 0.
    for (const RegisterEntry& e : std::as_const(*d.rawCatatan)) {
        const auto found = rightsById.constFind(e.CATATANID);
        if (found != rightsById.cend() && found->first == 1)
            return found->second->TIPE.value();
    }
    return QString();
}

// Reports each parent right whose CATATANHAKINDUK is absent or empty, so the same text can appear
// several times. An absent list throws only when the caller asks for that.
void checkBookParentRights(const std::optional<QList<RightsDocument>>& parents, FindingSink out,
                           AbsentParents absent)
{
    if (!parents && absent == AbsentParents::Fail)
        throw std::runtime_error("book without parent-right list");
    for (const RightsDocument& parent : listOf(parents))
        if (!parent.CATATANHAKINDUK || parent.CATATANHAKINDUK->isEmpty())
            out.add(QStringLiteral("Catatan Hak Induk Tidak Memiliki Tipe"), Category::Kelengkapan);
}

// Land books honour the exemption and have the limit of a hundred years checked.
EndOfRightOptions EndOfRightOptions::landBook()
{
    return {{QStringLiteral("Hak Milik"), QStringLiteral("Hak Pengelolaan"),
             QStringLiteral("Hak Wakaf")},
            true,
            true};
}

// Strata-title books add their own right type to those without an end date, and use neither the
// exemption nor the hundred-year limit.
EndOfRightOptions EndOfRightOptions::strataBook()
{
    return {{QStringLiteral("Hak Milik"), QStringLiteral("Hak Pengelolaan"),
             QStringLiteral("Hak Wakaf"), QStringLiteral("Hak Milik Satuan Rumah Susun")},
            false,
            false};
}

// The right type decides first: for a type without an end, a date is the finding, even on an
// exempt book. For the others a missing date is the finding, and only a date that is present
// reaches the limit.
void checkBookEndOfRight(const RightsDocument& document, FindingSink sink,
                         const BookRuleContext& ctx, const QString& rightType,
                         const EndOfRightOptions& options)
{
    const std::optional<QString>& end = document.BERAKHIRHAK;
    if (options.noEndTypes.contains(rightType)) {
        if (end)
            sink.add(QStringLiteral("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"), Category::Kelengkapan);
        return;
    }
    if (options.exemption && ctx.exempt())
        return;
    if (!end) {
        sink.add(QStringLiteral("Tanggal berakhirnya hak belum terisi"), Category::Kelengkapan);
        return;
    }
    if (!options.hundredYears)
        return;
    const QDateTime e = parseServiceDate(*end);
    // 36500 days are 100 times 365, so leap days leave the limit a few weeks short of a hundred
    // calendar years. The product is 3,153,600,000 seconds, more than a 32-bit integer holds,
    // hence the qint64 on the first factor.
    const QDateTime limit = ctx.now().addSecs(qint64(36500) * 24 * 3600);
    // The date 31 December 9999 is let through for every type that reaches this point except Hak
    // Guna Bangunan, for which it counts as beyond the limit.
    const bool lastDay = e.date() == QDate(9999, 12, 31);
    if (e > limit && (rightType == QLatin1String("Hak Guna Bangunan") || !lastDay))
        sink.add(QStringLiteral("Tanggal berakhirnya melebihi 100 tahun"), Category::Kelengkapan);
}

// The caller's predicate decides which entries end the right. Two such entries are reported only
// if the book also has at least two entries that are typed and not deleted.
void checkBookRepeatedEnding(const QList<RegisterEntry>& entries, FindingSink out,
                             const std::function<bool(const RegisterEntry&)>& ends)
{
    const auto counted = std::count_if(entries.begin(), entries.end(), [](const RegisterEntry& e) {
        return isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE.has_value();
    });
    const auto ending = std::count_if(entries.begin(), entries.end(), ends);
    if (counted > 1 && ending > 1)
        out.add(QStringLiteral("Terdapat catatan pendaftaran yang mematikan hak berkali kali"), Category::Struktur);
}

// True when exactly one current book record carries both electronic marks and the latest entry is
// not a data repair; two such records give false. Sorts the detail's entries in place to find the
// latest one.
template <class Detail>
bool isElectronicCertificateBookOf(Detail& d, NoEntries noEntries)
{
    QList<RegisterEntry>& entries = d.rawCatatan.value();
    sortEntriesBySequenceDescending(entries);
    // Must precede the reading of first(), which needs a list that is not empty. The caller
    // chooses whether a book without entries is an error or simply not electronic.
    if (entries.isEmpty()) {
        if (noEntries == NoEntries::Fail)
            throw std::runtime_error("book without register entries");
        return false;
    }
    const bool latestIsRepair = typeIs(entries.first(), "PERBAIKAN DATA");
    const auto& books = bookRecordsOf(d).value();
    using Book = typename std::decay_t<decltype(books)>::value_type;
    const auto electronic = std::count_if(books.begin(), books.end(), [](const Book& b) {
        return !b.VALIDSAMPAI && isNotDeletedRecord(b.STATUSHAPUS) && b.PROSESESERTIPIKAT == 1
               && b.ESERTIPIKAT == QStringLiteral("1");
    });
    return electronic == 1 && !latestIsRepair;
}

// Returns a pointer into the caller's list, valid only until that list is changed or sorted, or
// null when no entry has sequence 0. Deleted entries are not passed over.
const RegisterEntry* firstZeroEntry(const QList<RegisterEntry>& entries)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [](const RegisterEntry& e) { return e.URUTAN == 0; });
    return it == entries.end() ? nullptr : &*it;
}

// Returns a copy of the one first entry so that the caller can go on checking it, or nothing when
// there is none or more than one; the finding for that is already added.
template <class Detail>
std::optional<RegisterEntry> checkBookFirstEntryHead(Detail& d, FindingSink sink, OpeningEntry opening)
{
    QList<RegisterEntry> firsts;
    for (const RegisterEntry& e : d.rawCatatan.value())
        if (e.URUTAN == 0 && isNotMarkedDeleted(e.STATUSHAPUS))
            firsts.append(e);
    if (firsts.isEmpty()) {
        sink.add(QStringLiteral("Tidak memiliki catatan pertama"), Category::Struktur);
        return std::nullopt;
    }
    if (firsts.size() > 1) {
        sink.add(QStringLiteral("Ada beberapa catatan pertama"), Category::Struktur);
        return std::nullopt;
    }
    // From here the list is known to hold an entry of sequence 0, so firstZeroEntry below cannot
    // return null.
    const RegisterEntry F = firsts.first();
    sink.add(QStringLiteral("Catatan pertama sudah terisi"), Category::Struktur, true);
    // The book record of the counted first entry (a deleted entry of sequence 0 beside it
    // opened nothing that is still the book's), or of the list's first entry of sequence 0.
    const QString openingId = opening == OpeningEntry::FirstInList
                                  ? firstZeroEntry(d.rawCatatan.value())->CATATANID
                                  : F.CATATANID;
    // If a deleted entry A and a kept entry B both have sequence 0 and A stands first, FirstInList
    // looks for the book opened by A, while the other choice looks for B's.
    const auto& books = bookRecordsOf(d).value();
    const bool opened = std::any_of(books.begin(), books.end(),
                                    [&](const auto& b) { return bookRecordId(b) == openingId; });
    if (opened)
        sink.add(QStringLiteral("Catatan pertama memiliki bukutanah"), Category::Kelengkapan, true);
    else
        sink.add(QStringLiteral("Catatan pertama tidak memiliki buku tanah"), Category::Kelengkapan);
    // A missing type is reported but does not hold back the entry, so the caller has to expect a
    // result without TIPE.
    if (!F.TIPE)
        sink.add(QStringLiteral("Asal hak belum terisi"), Category::Kelengkapan);
    return F;
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed here. A new kind of detail needs its own line, and a new template a place
// in this macro.
#define LUMORA_BOOK_LEVEL_RULES(Detail)                                                            \
    template void checkBookLandRights<Detail>(Detail&, FindingSink, const BookRuleContext&,       \
                                              const BookRightsOptions&);                           \
    template void checkBookRightDocumentStart<Detail>(Detail&, FindingSink,                        \
                                                      const BookRuleContext&);                     \
    template void checkBookRightAgreements<Detail>(Detail&, FindingSink, const BookRuleContext&,  \
                                                   const BookRightsOptions&);                      \
    template void checkBookActiveRights<Detail>(Detail&, FindingSink, const BookRuleContext&);    \
    template void checkBookActiveAgreements<Detail>(Detail&, FindingSink, const BookRuleContext&); \
    template QCoro::Task<ActiveBooksOutcome> checkBookActiveBooks<Detail>(                        \
        std::shared_ptr<Detail>, FindingSink, BookRuleContext, ActiveBooksOptions);                \
    template QString bookRightType<Detail>(Detail&);                                               \
    template bool isElectronicCertificateBookOf<Detail>(Detail&, NoEntries);                       \
    template std::optional<RegisterEntry> checkBookFirstEntryHead<Detail>(Detail&, FindingSink, OpeningEntry);

// Land and strata books get the full set; the mortgage book gets only the check of its first
// entry.
LUMORA_BOOK_LEVEL_RULES(LandBookDetail)
LUMORA_BOOK_LEVEL_RULES(StrataBookDetail)
template std::optional<RegisterEntry> checkBookFirstEntryHead<MortgageBookDetail>(MortgageBookDetail&, FindingSink, OpeningEntry);

#undef LUMORA_BOOK_LEVEL_RULES
