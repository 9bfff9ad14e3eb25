/*
 * Checks the survey and measurement documents of a land book, and its parcels, and writes each
 * finding to the sink it is given. The measurement check first tests the survey list and the start
 * dates, then branches on how many measurement documents are not deleted, whether the book has
 * ended, and how many of those documents are current. In several branches it goes on to the
 * signers of the survey document, provided exactly one is current. The parcel check hands its list
 * to a shared single-unit check and supplies two callbacks for the parts special to parcels.
 * Register entries decide whether an ended book is excused.
 */
#include "rules/landbook/BookRules.h"

#include "rules/landbook/ElectronicBook.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/BookUnitRules.h"
#include "models/BookDetails.h"
#include "rules/kit/EntryFindings.h"

#include <stdexcept>

namespace {

// Current means not deleted and without an end date. The date itself is not compared with today,
// so a record whose VALIDSAMPAI lies in the future already counts as ended.
template <class R>
bool isCurrent(const R& r)
{
    return isNotDeletedRecord(r.STATUSHAPUS) && !r.VALIDSAMPAI;
}

template <class R>
qsizetype countIf(const QList<R>& list, bool (*test)(const R&))
{
    return std::count_if(list.begin(), list.end(), test);
}

// The first entry, in the list's order now, that is not deleted and has a TIPE.
RegisterEntry latestTypedEntry(const LandBookDetail& d)
{
    // Nothing is sorted here and URUTAN is not read, so the answer depends on the order in which
    // rawCatatan arrives. Reordering that list changes which entry can excuse an ended book.
    for (const RegisterEntry& e : d.rawCatatan.value())
        if (isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE)
            return e;
    // An empty list ends here, as does one where every entry is deleted or lacks a TIPE. Callers
    // get no fallback entry.
    throw std::runtime_error("no typed register entry");
}

// The callers in these rules pass an entry whose TIPE is already known to be set, and the loop
// stops at the first name that matches.
bool typeIsOneOf(const RegisterEntry& e, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (typeIs(e, n))
            return true;
    return false;
}

// The signer rows of a current survey document.
enum SignerRow { IssuingRows = 1, BookkeepingRows = 2, BookkeepingRowsOwnPosition = 4 };

// The rows argument is a bit set. IssuingRows | BookkeepingRows is 3: 3 & 1 selects the issuing
// fields, and 3 & 6 leaves 2, which selects the bookkeeping fields. Every missing field gives its
// own finding.
void checkSurveySigners(FindingSink sink, const SurveyDocument& s, int rows)
{
    if (rows & IssuingRows) {
        if (!s.PEGAWAIPENERBITAN)
            sink.add(QStringLiteral("Penandatangan GS/SU pada sertipikat tidak terisi"), Category::Struktur);
        if (!s.TANGGALPENERBITAN)
            sink.add(QStringLiteral("Tanggal penandatangan GS/SU pada sertipikat tidak terisi"), Category::Struktur);
        if (!s.PEJABATPENERBITAN)
            sink.add(QStringLiteral("Jabatan penandatangan GS/SU pada sertipikat tidak terisi"), Category::Struktur);
    }
    if (rows & (BookkeepingRows | BookkeepingRowsOwnPosition)) {
        if (!s.PEGAWAIPEMBUKUAN)
            sink.add(QStringLiteral("Penandatangan GS/SU tidak terisi"), Category::Struktur);
        if (!s.TANGGALPEMBUKUAN)
            sink.add(QStringLiteral("Tanggal penandatangan GS/SU tidak terisi"), Category::Struktur);
        // The two bookkeeping bits test the same three fields and differ in this text alone. With
        // 4 set the position is reported without "pada sertipikat"; with 2 alone it is reported
        // with it.
        if (!s.PEJABATPEMBUKUAN)
            sink.add(rows & BookkeepingRowsOwnPosition
                         ? QStringLiteral("Jabatan penandatangan GS/SU tidak terisi")
                         : QStringLiteral("Jabatan penandatangan GS/SU pada sertipikat tidak terisi"),
                     Category::Struktur);
    }
}

// The one current survey document, if exactly one is current.
std::optional<SurveyDocument> singleCurrentSurvey(const LandBookDetail& d)
{
    // An absent list throws from value(), while a present but empty one simply yields no survey.
    const QList<SurveyDocument>& surveys = d.rawSuratUkur.value();
    std::optional<SurveyDocument> found;
    int n = 0;
    for (const SurveyDocument& s : surveys)
        if (isCurrent(s)) {
            ++n;
            found = s;
        }
    // The variable found holds the last current survey met, so it means something only when the
    // count is 1. With two current surveys n is 2 and the caller gets nothing, not an arbitrary
    // pick.
    return n == 1 ? found : std::nullopt;
}

} // namespace

void checkLandBookMeasurementDocs(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const FindingSink sink = out;
    const LandBookDetail& d = detail;
    // The book is live while its right document has no end date. An absent right document makes
    // value() throw before any finding is written.
    const bool live = !d.rawDokumenHak.value().VALIDSAMPAI;
    const auto S = Category::Struktur;

    if (d.rawSuratUkur) {
        // This count looks at the end date alone and ignores the deletion mark, unlike isCurrent.
        // One deleted and one kept survey, both without an end date, count as 2 here but as one
        // current survey further down.
        const auto stillValid = std::count_if(d.rawSuratUkur->begin(), d.rawSuratUkur->end(),
                                              [](const SurveyDocument& s) { return !s.VALIDSAMPAI; });
        if (stillValid > 1 && !ctx.exempt())
            sink.add(QStringLiteral("Buku tanah memiliki beberapa surat ukur yang masih berlaku"), S);
        // An ended book may lack a valid survey, hence the extra test of live. Having several is
        // reported for live and ended books alike.
        if (stillValid == 0 && !ctx.exempt() && live)
            sink.add(QStringLiteral("Buku tanah tidak memiliki surat ukur yang masih berlaku"), S);
    }
    if (!d.rawSuratUkur) {
        sink.add(QStringLiteral("Buku tanah tidak memiliki surat ukur"), S);
    } else {
        for (const SurveyDocument& s : *d.rawSuratUkur)
            if (!s.VALIDSEJAK)
                sink.add(QStringLiteral("Tanggal permulaan surat ukur tidak terisi"), S);
    }
    if (!d.rawDokumenPengukuran) {
        sink.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran"), S);
        // The finding is added before the throw because the code below dereferences the list and
        // cannot go on without it.
        throw std::runtime_error("book without measurement documents");
    }
    const QList<MeasurementDocument>& headers = *d.rawDokumenPengukuran;
    // Start dates are tested on deleted documents too, since the deleted ones are filtered out
    // afterwards.
    for (const MeasurementDocument& h : headers)
        if (!h.VALIDSEJAK)
            sink.add(QStringLiteral("Tanggal permulaan dokumen pengukuran tidak terisi"), S);

    QList<MeasurementDocument> notDeleted;
    for (const MeasurementDocument& h : headers)
        if (isNotDeletedRecord(h.STATUSHAPUS))
            notDeleted.append(h);
    // Every current document is also a kept one, so nc never exceeds nd. With one deleted, one
    // ended and one open document, nd is 2 and nc is 1.
    const auto nd = notDeleted.size();
    const auto nc = countIf<MeasurementDocument>(headers, isCurrent<MeasurementDocument>);

    // An empty list and a list of deleted documents both land here. They give the same text as an
    // absent list, but the routine returns normally.
    if (nd == 0) {
        sink.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran"), S);
    } else if (nd == 1 && live) {
        if (!notDeleted.first().VALIDSAMPAI)
            sink.add(QStringLiteral("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku"), S, true);
        else if (!ctx.exempt())
            sink.add(QStringLiteral("Buku tanah hanya memiliki satu dokumen pengukuran tetapi sudah tidak berlaku"), S);
        if (const auto survey = singleCurrentSurvey(d)) {
            sink.add(QStringLiteral("Buku tanah memiliki satu surat ukur yang masih berlaku"), S, true);
            if (!ctx.exempt())
                checkSurveySigners(sink, *survey, BookkeepingRows);
        }
    } else if (nd == 1) {
        // A change of the right's kind explains why the book ended, so the document verdict is
        // skipped. The survey test below still runs.
        if (!typeIsOneOf(latestTypedEntry(d), {"PENINGKATAN HAK", "PENURUNAN HAK", "PERUBAHAN HAK"})) {
            if (nc > 0)
                sink.add(QStringLiteral("Buku tanah sudah mati tetapi masih memiliki dokumen pengukuran yang masih berlaku"), S);
            else
                sink.add(QStringLiteral("Buku tanah sudah mati dan semua dokumen pengukuran tidak berlaku"), S, true);
        }
        if (const auto survey = singleCurrentSurvey(d)) {
            sink.add(QStringLiteral("Buku tanah memiliki satu surat ukur yang masih berlaku"), S, true);
            // For an ended book the signers are tested without asking for the exemption, whereas
            // the live branches ask first.
            checkSurveySigners(sink, *survey, IssuingRows | BookkeepingRows);
        }
    } else if (live) {
        if (nc == 1) {
            sink.add(QStringLiteral("Buku tanah memiliki satu dokumen pengukuran yang masih berlaku"), S, true);
            if (const auto survey = singleCurrentSurvey(d)) {
                sink.add(QStringLiteral("Buku tanah memiliki satu surat ukur yang masih berlaku"), S, true);
                if (!ctx.exempt()) {
                    checkSurveySigners(sink, *survey, IssuingRows);
                    checkSurveySigners(sink, *survey, BookkeepingRowsOwnPosition);
                }
            }
        } else if (nc == 0) {
            sink.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran yang masih berlaku"), S);
        } else {
            sink.add(QStringLiteral("Buku tanah memiliki beberapa dokumen pengukuran yang masih berlaku"), S);
        }
    } else {
        // From here the book has ended and has at least two kept documents. The last entry is
        // found by its number: with 4 entries in the list, deleted ones included, URUTAN must be
        // 3.
        const QList<RegisterEntry>& entries = d.rawCatatan.value();
        const qint64 last = entries.size() - 1;
        std::optional<RegisterEntry> numberedLast;
        for (const RegisterEntry& e : entries) {
            if (!isNotDeletedRecord(e.STATUSHAPUS) || !e.TIPE)
                continue;
            // Deleted and untyped entries are passed over before this test, so a missing number
            // matters only on a usable entry met before the match.
            if (!e.URUTAN)
                throw std::runtime_error("register entry without sequence");
            if (*e.URUTAN == last) {
                numberedLast = e;
                break;
            }
        }
        if (!numberedLast)
            throw std::runtime_error("no entry numbered last");
        if (typeIsOneOf(*numberedLast, {"WAKAF", "PENINGKATAN HAK", "PENURUNAN HAK", "PERUBAHAN HAK"}))
            return;
        if (nc == 1)
            sink.add(QStringLiteral("Buku tanah tidak berlaku memiliki satu dokumen pengukuran yang masih berlaku"), S);
        else if (nc == 0)
            sink.add(QStringLiteral("Buku tanah tidak berlaku tidak memiliki dokumen pengukuran yang masih berlaku"), S, true);
        else
            sink.add(QStringLiteral("Buku tanah tidak berlaku memiliki beberapa dokumen pengukuran yang masih berlaku"), S);
    }
}

void checkLandBookParcels(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const LandBookDetail& d = detail;
    const QList<Parcel>& parcels = d.rawPersil.value();
    BookUnitOptions options;
    options.texts = &BookUnitTexts::parcels();
    // Both callbacks capture local variables by reference, so they may be called only while this
    // function is running.
    options.single = [&](FindingSink sink) {
        const auto kept = std::find_if(parcels.begin(), parcels.end(), [](const Parcel& p) {
            return isNotDeletedRecord(p.STATUSHAPUS);
        });
        // An absent list of parent rights and an empty one are treated alike: either gives the
        // finding when DIATASHAK is 1.
        if (kept->DIATASHAK == 1 && (!d.rawHakInduk || d.rawHakInduk->isEmpty()))
            sink.add(QStringLiteral("Persil diatas hak namun buku tanah tidak memiliki relasi ke hak lain"), Category::Struktur);
    };
    // The lookup sits in a callback because latestTypedEntry throws when no typed entry exists.
    // The register is therefore read only if the shared check asks.
    options.endedBookWaived = [&] {
        return typeIsOneOf(latestTypedEntry(d), {"WAKAF", "PENINGKATAN HAK", "PENURUNAN HAK", "PERUBAHAN HAK"});
    };
    checkBookSingleUnit(parcels, !d.rawDokumenHak.value().VALIDSAMPAI, out, ctx, options);
}
