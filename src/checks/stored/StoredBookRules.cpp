/*
 * Checks a stored version of a land or strata book and adds a finding for each fault or confirmed
 * good state. The rules share small predicates for live, counted and active records, and join
 * rights, agreements and book records to register entries by comparing their id with CATATANID.
 * They read the detail and write to the sink, so no rule depends on another's result. Several open
 * their lists with value(), which throws when the list is absent, so a list's presence has to be
 * settled before such a rule runs.
 */
#include "checks/stored/StoredBookRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookAccess.h"
#include "rules/kit/LiveRecords.h"
#include "rules/kit/RecordPositions.h"
#include "rules/kit/ServiceDates.h"

#include <algorithm>

namespace {

// Types of the entries that end a book.
const QStringList storedEndingTypes{
    QStringLiteral("PENGGABUNGAN"),          QStringLiteral("PEMECAHAN"),
    QStringLiteral("WAKAF"),                 QStringLiteral("PERUBAHAN HAK"),
    QStringLiteral("PENURUNAN HAK"),         QStringLiteral("PENINGKATAN HAK"),
    QStringLiteral("GANTI DESA"),            QStringLiteral("PEMBATALAN SERTIPIKAT"),
    QStringLiteral("PENGGANTIAN SERTIPIKAT"), QStringLiteral("PENGHAPUSAN HAK")};

// The types after which a dead book keeps its measurement documents and parcel valid.
const QStringList storedRightChangeTypes{QStringLiteral("PENINGKATAN HAK"),
                                         QStringLiteral("PENURUNAN HAK"),
                                         QStringLiteral("PERUBAHAN HAK")};

// Upper-casing lets a type match the upper-case lists however it was written. An entry without a
// type gives an empty string, which is in none of them.
QString storedUpperType(const RegisterEntry& e)
{
    return e.TIPE ? e.TIPE->toUpper() : QString();
}

template <class Detail>
bool isStoredLiveBook(const Detail& d)
{
    return bookIsLive(d);
}

// An entry counts when it is not deleted and has a type; its sequence does not matter here.
bool isStoredCountedEntry(const RegisterEntry& e)
{
    return isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE.has_value();
}

// Leaves out the opening entry, sequence 0, and entries without a sequence. The optional is tested
// before it is dereferenced.
bool isStoredLaterEntry(const RegisterEntry& e)
{
    return isStoredCountedEntry(e) && e.URUTAN && *e.URUTAN >= 1;
}

template <class Detail>
qsizetype storedCountedEntries(const Detail& d)
{
    const QList<RegisterEntry>& entries = d.rawCatatan.value();
    return std::count_if(entries.begin(), entries.end(), isStoredCountedEntry);
}

// Works for any record with VALIDSAMPAI and STATUSHAPUS. A filled end date makes the record
// inactive whatever the date is, even one still to come.
template <class R>
bool isStoredActiveRecord(const R& r)
{
    return !r.VALIDSAMPAI && isNotDeletedRecord(r.STATUSHAPUS);
}

// The run's entry index, or one of the rule's own when the run made none.
std::shared_ptr<RecordPositions<RegisterEntry>> storedEntryIndex(const BookRuleContext& ctx)
{
    // The fallback index is made anew for each call, so a rule should fetch it once and reuse it
    // for all its lookups, as the callers below do.
    return ctx.entryPositions ? ctx.entryPositions
                              : std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
}

// The entries whose CATATANID is the id, in list order.
template <class Detail>
QList<const RegisterEntry*> storedLinkedEntries(const Detail& d, RecordPositions<RegisterEntry>& index,
                                                const QString& id)
{
    // The result points into the detail's own list, so it is good only while that list is left
    // unchanged. The positions must come from this same list, or they would pick other entries.
    const QList<RegisterEntry>& entries = d.rawCatatan.value();
    QList<const RegisterEntry*> linked;
    for (const qsizetype at : index.of(entries, id))
        linked.append(&entries[at]);
    return linked;
}

// The wording that differs between rights and agreements. The linked prefix is continued with the
// entry's type and the record's period, so it has to end in a space.
struct StoredLinkTexts {
    const char* unlinked;
    const char* linkedPrefix;
    const char* several;
};

// Start date and link to its entry of every right or agreement that is not deleted.
template <class Detail, class R>
void checkStoredRecordLinks(const Detail& d, FindingSink out, const BookRuleContext& ctx,
                            const QList<R>& records, QString R::*idMember, const StoredLinkTexts& texts)
{
    // These findings carry sequence -1 in place of the sequence of the caller's sink.
    const FindingSink sink = out.withSequence(-1);
    const auto index = storedEntryIndex(ctx);
    for (const R& record : records) {
        // Only the exact value 1 skips a record; one without a status is checked.
        if (record.STATUSHAPUS == QLatin1String("1"))
            continue;
        const QList<const RegisterEntry*> linked = storedLinkedEntries(d, *index, record.*idMember);
        // The type of the first linked entry goes into the messages below. It stays empty when
        // nothing is linked or when that entry has no type.
        const QString firstType = linked.isEmpty() ? QString() : linked.first()->TIPE.value_or(QString());
        // Tested apart from the link, so one record can give both a missing-date finding and a
        // link finding.
        if (!record.VALIDSEJAK)
            sink.add(QStringLiteral("Tanggal permulaan ") + firstType + QStringLiteral(" belum terisi"),
                     Category::Kelengkapan);
        if (linked.isEmpty()) {
            sink.add(QString::fromUtf8(texts.unlinked), Category::Struktur);
        } else if (linked.size() == 1) {
            // An open period stays readable: a record with a start and no end reads "(start -
            // Sekarang)", and one without a start has "-" in its place.
            const QString start = record.VALIDSEJAK ? indonesianServiceDate(*record.VALIDSEJAK)
                                                    : QStringLiteral("-");
            const QString end = record.VALIDSAMPAI ? indonesianServiceDate(*record.VALIDSAMPAI)
                                                   : QStringLiteral("Sekarang");
            sink.add(QString::fromUtf8(texts.linkedPrefix) + firstType + QStringLiteral(" (") + start
                         + QStringLiteral(" - ") + end + QLatin1Char(')'),
                     Category::Kelengkapan, true);
        } else {
            sink.add(QString::fromUtf8(texts.several), Category::Struktur);
        }
    }
}

// The signer rows of a survey document: all six, or the bookkeeping three.
void checkStoredSurveySigners(FindingSink sink, const SurveyDocument& s, bool full)
{
    // With full set, the three issuing fields are tested ahead of the three bookkeeping fields.
    // Each missing field gives its own finding, so a document with none of them filled yields six,
    // or three without full.
    const auto S = Category::Struktur;
    if (full) {
        if (!s.PEGAWAIPENERBITAN)
            sink.add(QStringLiteral("Penandatangan GS/SU pada sertipikat tidak terisi"), S);
        if (!s.TANGGALPENERBITAN)
            sink.add(QStringLiteral("Tanggal penandatangan GS/SU pada sertipikat tidak terisi"), S);
        if (!s.PEJABATPENERBITAN)
            sink.add(QStringLiteral("Jabatan penandatangan GS/SU pada sertipikat tidak terisi"), S);
    }
    if (!s.PEGAWAIPEMBUKUAN)
        sink.add(QStringLiteral("Penandatangan GS/SU tidak terisi"), S);
    if (!s.TANGGALPEMBUKUAN)
        sink.add(QStringLiteral("Tanggal penandatangan GS/SU tidak terisi"), S);
    if (!s.PEJABATPEMBUKUAN)
        sink.add(QStringLiteral("Jabatan penandatangan GS/SU tidak terisi"), S);
}

} // namespace

// Hands the flag back unchanged, so a caller can report a missing list and skip the rule that
// needs it in one condition.
bool storedVersionHasList(bool present, const char* what, FindingSink out)
{
    if (!present)
        out.add(QStringLiteral("Blok data tidak memuat daftar ") + QString::fromUtf8(what), Category::Struktur);
    return present;
}

template <class Detail>
void checkStoredLandBookLandRights(Detail& detail, FindingSink out, const BookRuleContext& ctx)
{
    // A right is linked when its HAKATASTANAHID equals the CATATANID of an entry. Exactly one such
    // entry is the good case; none and several are structure findings.
    checkStoredRecordLinks(detail, out, ctx, detail.rawHakAtasTanah.value(), &LandRight::HAKATASTANAHID,
                           {"Hak atas tanah tidak tercatat pada catatan peralihan",
                            "Hak atas tanah berelasi dengan catatan, yaitu catatan ",
                            "Hak atas tanah tercatat di beberapa catatan peralihan"});
}

template <class Detail>
void checkStoredLandBookRightAgreements(Detail& detail, FindingSink out, const BookRuleContext& ctx)
{
    // Same link rule as for the rights, with PERJANJIANHAKATASTANAHID as the id that is compared.
    checkStoredRecordLinks(detail, out, ctx, detail.rawPerjanjianHakAtasTanah.value(),
                           &LandRightAgreement::PERJANJIANHAKATASTANAHID,
                           {"Perjanjian hak atas tanah tidak tercatat pada catatan peralihan",
                            "Perjanjian hak atas tanah berelasi dengan catatan, yaitu catatan ",
                            "Perjanjian hak atas tanah tercatat di beberapa catatan peralihan"});
}

template <class Detail>
void checkStoredLandBookActiveBooks(Detail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const Detail& d = detail;
    const auto index = storedEntryIndex(ctx);
    const bool live = isStoredLiveBook(d);
    // The accessor and the deduced record type let one body serve both book families, whose record
    // types may differ.
    const auto& books = bookRecordsOf(d).value();
    using Book = typename std::decay_t<decltype(books)>::value_type;
    // Counts book records that are not deleted and have no end date. The number is used twice: for
    // the completeness finding just below and for the verdict after the loop.
    const auto active = std::count_if(books.begin(), books.end(), isStoredActiveRecord<Book>);
    const auto K = Category::Kelengkapan;
    if (active > 1)
        out.add(QStringLiteral("Sertipikat aktif lebih dari satu"), K);
    const auto withoutStart = std::count_if(books.begin(), books.end(),
                                            [](const Book& b) { return !b.VALIDSEJAK; });
    for (const Book& book : books) {
        // Deleted records get no signer or link findings.
        if (!isNotDeletedRecord(book.STATUSHAPUS))
            continue;
        if (!book.PEGAWAIPEMBUKUAN)
            out.add(QStringLiteral("Buku Tanah belum dilengkapi nama penandatangan"), K);
        if (!book.PEJABATPEMBUKUAN)
            out.add(QStringLiteral("Buku Tanah belum dilengkapi jabatan penandatangan"), K);
        if (!book.TANGGALPEMBUKUAN)
            out.add(QStringLiteral("Buku Tanah belum dilengkapi tanggal penandatanganan"), K);
        if (withoutStart > 1)
            out.add(QStringLiteral("Tanggal permulaan Buku Tanah belum dilengkapi"), K);
        // The record's id is looked up among the entries' CATATANID values, as with the rights
        // above.
        const QList<const RegisterEntry*> linked = storedLinkedEntries(d, *index, bookRecordId(book));
        const QString head = QStringLiteral("Buku Tanah No. Seri: ") + book.SERI.value_or(QStringLiteral("-"))
                             + QStringLiteral(" (")
                             + (book.VALIDSEJAK ? indonesianServiceDate(*book.VALIDSEJAK) : QString())
                             + QStringLiteral(" - ")
                             + (book.VALIDSAMPAI ? indonesianServiceDate(*book.VALIDSAMPAI)
                                                 : QStringLiteral(" sekarang"));
        if (linked.size() == 1)
            out.add(head + QStringLiteral(") berelasi dengan catatan, yaitu catatan ")
                        + linked.first()->TIPE.value_or(QString()),
                    Category::Struktur, true);
        else if (linked.size() > 1)
            out.add(QStringLiteral("Buku tanah tercatat di beberapa catatan peralihan"), Category::Struktur);
        else
            out.add(head + QStringLiteral(" tidak tercatat pada catatan peralihan"), Category::Struktur);
    }
    // The last argument marks a finding as passed, and what passes depends on the book: no active
    // record is right for a dead book and wrong for a live one, while exactly one is right for a
    // live book and wrong for a dead one. Two or more fail either way.
    if (active == 0)
        out.add(QStringLiteral("Tidak ada buku tanah yang aktif"), Category::Struktur, !live);
    else if (active == 1)
        out.add(live ? QStringLiteral("Hanya ada satu buku tanah yang aktif")
                     : QStringLiteral("Masih ada satu buku tanah yang aktif"),
                Category::Struktur, live);
    else
        out.add(QStringLiteral("Ada beberapa buku tanah yang aktif"), Category::Struktur);
}

// Survey letters are judged first, then measurement documents. The second part branches on how
// many documents are not deleted (none, one, several) and then on whether the book is live. Early
// returns keep the branches apart, so a check meant for every book has to stand before them.
void checkStoredLandBookMeasurementDocs(LandBookDetail& detail, FindingSink out, const BookRuleContext&)
{
    const LandBookDetail& d = detail;
    const bool live = isStoredLiveBook(d);
    const auto S = Category::Struktur;
    // An absent list becomes an empty one for the later steps, while the optional itself is still
    // tested below to word absence differently.
    const QList<SurveyDocument> surveys = d.rawSuratUkur.value_or(QList<SurveyDocument>());

    if (d.rawSuratUkur) {
        const auto valid = std::count_if(surveys.begin(), surveys.end(),
                                         [](const SurveyDocument& s) { return !s.VALIDSAMPAI; });
        // Reached with a present list only, so an empty list on a live book is reported as having
        // no valid survey letter. On a dead book zero valid letters is no finding.
        if (valid == 0 && live)
            out.add(QStringLiteral("Buku tanah tidak memiliki surat ukur yang masih berlaku"), S);
        if (valid > 1)
            out.add(QStringLiteral("Buku tanah memiliki beberapa surat ukur yang masih berlaku"), S);
        for (const SurveyDocument& s : surveys)
            if (!s.VALIDSEJAK)
                out.add(QStringLiteral("Tanggal permulaan surat ukur tidak terisi"), S);
    } else {
        out.add(QStringLiteral("Buku tanah tidak memiliki surat ukur"), S);
    }
    // Absence ends the rule, because the list is dereferenced right after; the survey findings
    // above are already filed by then.
    if (!d.rawDokumenPengukuran) {
        out.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran"), S);
        return;
    }
    const QList<MeasurementDocument>& documents = *d.rawDokumenPengukuran;
    for (const MeasurementDocument& m : documents)
        if (!m.VALIDSEJAK)
            out.add(QStringLiteral("Tanggal permulaan dokumen pengukuran tidak terisi"), S);

    QList<MeasurementDocument> notDeleted;
    for (const MeasurementDocument& m : documents)
        if (isNotDeletedRecord(m.STATUSHAPUS))
            notDeleted.append(m);
    // Counted over the documents that are not deleted, so a deleted one without an end date does
    // not make the book look covered.
    const auto stillValid = std::count_if(notDeleted.begin(), notDeleted.end(),
                                          [](const MeasurementDocument& m) { return !m.VALIDSAMPAI; });
    QList<SurveyDocument> activeSurveys;
    for (const SurveyDocument& s : surveys)
        if (isStoredActiveRecord(s))
            activeSurveys.append(s);
    // E: the first counted entry in the order the detail came in; none names no type.
    QString firstType;
    // Only the first counted entry names the type. It is compared with the right-change types
    // further down, which excuse a dead book.
    for (const RegisterEntry& e : d.rawCatatan.value())
        if (isStoredCountedEntry(e)) {
            firstType = storedUpperType(e);
            break;
        }

    // Reached when the list is present but empty or holds deleted documents only; the wording is
    // that of an absent list.
    if (notDeleted.isEmpty()) {
        out.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran"), S);
        return;
    }
    if (notDeleted.size() == 1) {
        if (live) {
            if (!notDeleted.first().VALIDSAMPAI)
                out.add(QStringLiteral("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku"), S, true);
            else
                out.add(QStringLiteral("Buku tanah hanya memiliki satu dokumen pengukuran tetapi sudah tidak berlaku"), S);
        } else if (!storedRightChangeTypes.contains(firstType)) {
            // With a single document the count is 0 or 1: 1 means it outlived the book and fails,
            // 0 passes.
            if (stillValid > 0)
                out.add(QStringLiteral("Buku tanah sudah mati tetapi masih memiliki dokumen pengukuran yang masih berlaku"), S);
            else
                out.add(QStringLiteral("Buku tanah sudah mati dan semua dokumen pengukuran tidak berlaku"), S, true);
        }
        // Applies to live and dead books alike, but only when a single survey letter is active.
        // With one measurement document all six signer fields are asked for.
        if (activeSurveys.size() == 1) {
            out.add(QStringLiteral("Buku tanah memiliki satu surat ukur yang masih berlaku"), S, true);
            checkStoredSurveySigners(out, activeSurveys.first(), true);
        }
        return;
    }
    if (live) {
        if (stillValid == 1) {
            out.add(QStringLiteral("Buku tanah memiliki satu dokumen pengukuran yang masih berlaku"), S, true);
            out.add(QStringLiteral("Buku tanah memiliki satu surat ukur yang masih berlaku"), S, true);
            // Here only the three bookkeeping fields are asked for. The test for an empty list
            // guards first(), since the count above is of measurement documents and says nothing
            // about survey letters.
            if (!activeSurveys.isEmpty())
                checkStoredSurveySigners(out, activeSurveys.first(), false);
        } else if (stillValid == 0) {
            out.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran yang masih berlaku"), S);
        } else {
            out.add(QStringLiteral("Buku tanah memiliki beberapa dokumen pengukuran yang masih berlaku"), S);
        }
        return;
    }
    // With several documents WAKAF is excused along with the right changes, so such a dead book
    // gets no verdict on them.
    if (firstType == QLatin1String("WAKAF") || storedRightChangeTypes.contains(firstType))
        return;
    // For a dead book the good case is that nothing is still valid: three documents that all have
    // an end date give 0 and pass, and one left open gives 1 and fails.
    if (stillValid == 1)
        out.add(QStringLiteral("Buku tanah tidak berlaku memiliki satu dokumen pengukuran yang masih berlaku"), S);
    else if (stillValid == 0)
        out.add(QStringLiteral("Buku tanah tidak berlaku tidak memiliki dokumen pengukuran yang masih berlaku"), S, true);
    else
        out.add(QStringLiteral("Buku tanah tidak berlaku memiliki beberapa dokumen pengukuran yang masih berlaku"), S);
}

void checkStoredLandBookParcels(LandBookDetail& detail, FindingSink out, const BookRuleContext&)
{
    const LandBookDetail& d = detail;
    // Deleted parcels are dropped first, so a book with one live and one deleted parcel counts as
    // having one.
    QList<Parcel> parcels;
    for (const Parcel& p : d.rawPersil.value())
        if (isNotDeletedRecord(p.STATUSHAPUS))
            parcels.append(p);
    // Several parcels or none end the rule; the steps below read the single parcel that is left.
    if (parcels.size() >= 2) {
        out.add(QStringLiteral("Buku tanah memiliki beberapa persil"), Category::Struktur);
        return;
    }
    if (parcels.isEmpty()) {
        out.add(QStringLiteral("Buku tanah tidak memiliki persil"), Category::Kelengkapan);
        return;
    }
    const Parcel& p = parcels.first();
    // A parcel marked as lying on another right needs at least one parent right; an absent list
    // and an empty one both count as none.
    if (p.DIATASHAK == 1 && (!d.rawHakInduk || d.rawHakInduk->isEmpty()))
        out.add(QStringLiteral("Persil diatas hak namun buku tanah tidak memiliki relasi ke hak lain"),
                Category::Struktur);
    if (isStoredLiveBook(d)) {
        if (!p.VALIDSAMPAI)
            out.add(QStringLiteral("Buku tanah masih berlaku hanya memiliki satu persil"), Category::Struktur, true);
        else
            out.add(QStringLiteral("Buku tanah masih berlaku hanya memiliki satu persil tetapi sudah tidak berlaku"),
                    Category::Struktur);
        return;
    }
    // The last entry: numbered one below the number of entries; none names no type.
    const QList<RegisterEntry>& entries = d.rawCatatan.value();
    QString lastType;
    // Sequences start at 0, so among five entries the last one has sequence 4, as 4 + 1 equals 5.
    // The size covers the whole list, deleted entries included. If no counted entry has that
    // number, the type stays empty and the parcel is judged below.
    for (const RegisterEntry& e : entries)
        if (isStoredCountedEntry(e) && e.URUTAN && *e.URUTAN + 1 == entries.size()) {
            lastType = storedUpperType(e);
            break;
        }
    // After these endings the parcel may stay valid, so neither outcome is reported.
    if (lastType == QLatin1String("WAKAF") || storedRightChangeTypes.contains(lastType))
        return;
    if (!p.VALIDSAMPAI)
        out.add(QStringLiteral("Buku tanah tidak berlaku namun masih memiliki satu persil yang masih berlaku"),
                Category::Struktur);
    else
        out.add(QStringLiteral("Buku tanah tidak berlaku memiliki satu persil yang sudah tidak berlaku"),
                Category::Struktur, true);
}

// The right type is compared exactly, case included, so the caller must pass it in this spelling.
// Types not named here fall under the general rule: an end date is required and may not lie too
// far ahead.
void checkStoredLandBookEndOfRight(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx,
                                   const QString& rightType)
{
    const std::optional<QString>& end = detail.rawDokumenHak.value().BERAKHIRHAK;
    const auto K = Category::Kelengkapan;
    // These three rights run without an end, so a filled date is the finding and a missing one is
    // fine.
    if (rightType == QLatin1String("Hak Milik") || rightType == QLatin1String("Hak Pengelolaan")
        || rightType == QLatin1String("Hak Wakaf")) {
        if (end)
            out.add(QStringLiteral("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"), K);
        return;
    }
    if (!end) {
        out.add(QStringLiteral("Tanggal berakhirnya hak belum terisi"), K);
        return;
    }
    const QDateTime e = parseServiceDate(*end);
    // The limit is 36500 days from the run's clock, 24 or 25 days short of a calendar century
    // because leap days are not added. That is 3,153,600,000 seconds, more than a 32-bit int
    // holds, hence the qint64.
    if (e <= ctx.now().addSecs(qint64(36500) * 24 * 3600))
        return;
    // Any December, any 31st or the year 9999 stands for "no end" on other rights.
    const QDate day = e.date();
    // For example 31 December 9999 is accepted on a right not named here but reported on Hak Guna
    // Bangunan, while 15 June 2300 is reported on both.
    const bool openEnded = day.day() == 31 || day.month() == 12 || day.year() == 9999;
    if (rightType == QLatin1String("Hak Guna Bangunan") || !openEnded)
        out.add(QStringLiteral("Tanggal berakhirnya melebihi 100 tahun"), K);
}

// Compares the end date of the book's rights document with its entries. Without an end date,
// entries that end a book are suspicious; with one, an entry should explain it.
template <class Detail>
void checkStoredLandBookEndingEntries(Detail& detail, FindingSink out, const BookRuleContext&)
{
    const Detail& d = detail;
    const QList<RegisterEntry> entries = d.rawCatatan.value();
    const qsizetype counted = storedCountedEntries(d);
    const auto S = Category::Struktur;
    // Both tests require a later entry and therefore a type, so a match found through firstType
    // has a value to name.
    auto isEnding = [](const RegisterEntry& e) {
        return isStoredLaterEntry(e) && isNotDeletedRecord(e.STATUSPEMULIHAN)
               && storedEndingTypes.contains(storedUpperType(e));
    };
    auto isRenewal = [](const RegisterEntry& e) {
        return isStoredLaterEntry(e) && storedUpperType(e) == QLatin1String("PEMBARUAN HAK");
    };
    // Returns the type as written in the entry, not upper-cased, because it goes into the message.
    auto firstType = [&](auto test) -> std::optional<QString> {
        for (const RegisterEntry& e : entries)
            if (test(e))
                return e.TIPE;
        return std::nullopt;
    };

    const std::optional<QString>& validUntil = bookRightsDocument(d).VALIDSAMPAI;
    if (!validUntil) {
        const std::optional<QString> ending = firstType(isEnding);
        // A live book with no more than one counted entry, or with no ending entry, is in order
        // and gets no finding.
        if (counted <= 1 || !ending)
            return;
        const QString prefix =
            QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");
        // Without an ending entry other than a waqf, the first ending entry is named.
        const QString named = firstType([&](const RegisterEntry& e) {
                                  // With WAKAF followed by PEMECAHAN the message names PEMECAHAN;
                                  // with WAKAF alone the fallback names WAKAF.
                                  return isEnding(e) && storedUpperType(e) != QLatin1String("WAKAF");
                              }).value_or(*ending);
        const auto& books = bookRecordsOf(d).value();
        bool anyChange = false;
        for (const RegisterEntry& e : entries) {
            const QString type = storedUpperType(e);
            if (type != QLatin1String("PERUBAHAN HAK") && type != QLatin1String("WAKAF"))
                continue;
            anyChange = true;
            // The change is accounted for when a book record carries the entry's CATATANID as its
            // own id. Otherwise the entry is reported as one that should have ended the book.
            const bool opened = std::any_of(books.begin(), books.end(), [&](const auto& b) {
                return bookRecordId(b) == e.CATATANID;
            });
            if (!opened)
                out.add(prefix + named, S);
        }
        // Without any PERUBAHAN HAK or WAKAF entry nothing can account for the ending entry, so a
        // live book with, say, a PEMECAHAN fails here.
        if (!anyChange)
            out.add(prefix + *ending, S);
        else
            out.add(QStringLiteral("Buku tanah masih berlaku"), S, true);
        return;
    }
    const QString since = QStringLiteral("Buku tanah tidak berlaku sejak ") + indonesianServiceDate(*validUntil);
    const bool anyEndingOrRenewal = std::any_of(entries.begin(), entries.end(), [&](const RegisterEntry& e) {
        return isStoredLaterEntry(e)
               && (storedEndingTypes.contains(storedUpperType(e)) || storedUpperType(e) == QLatin1String("PEMBARUAN HAK"));
    });
    // The order of the cases matters: a dead book with one counted entry is reported as having no
    // registration, whatever that entry is. With more entries, no ending or renewal leaves the end
    // unexplained and fails. An ending without a renewal passes, and a PEMBARUAN HAK entry leaves
    // the book without a finding here.
    if (counted <= 1)
        out.add(QStringLiteral("Buku tanah tidak memiliki catatan pendaftaran"), S);
    else if (!anyEndingOrRenewal)
        out.add(since + QStringLiteral(" tetapi tidak ditemukan catatan yang mematikan"), S);
    else if (!firstType(isRenewal))
        out.add(since, S, true);
}

void checkStoredLandBookRepeatedEnding(LandBookDetail& detail, FindingSink out, const BookRuleContext&)
{
    const QList<RegisterEntry>& entries = detail.rawCatatan.value();
    // WAKAF and PERUBAHAN HAK are left out of the count, so PEMECAHAN with PENGGABUNGAN gives 2
    // and is reported, while PEMECAHAN with WAKAF gives 1 and is not.
    const auto repeated = std::count_if(entries.begin(), entries.end(), [](const RegisterEntry& e) {
        const QString type = storedUpperType(e);
        return isStoredLaterEntry(e) && storedEndingTypes.contains(type) && type != QLatin1String("WAKAF")
               && type != QLatin1String("PERUBAHAN HAK");
    });
    if (storedCountedEntries(detail) > 1 && repeated > 1)
        out.add(QStringLiteral("Terdapat catatan pendaftaran yang mematikan hak berkali kali"), Category::Struktur);
}

// The bodies both families' stored checks bind.
#define STORED_BOOK_RULES(Detail)                                                                  \
    template void checkStoredLandBookLandRights<Detail>(Detail&, FindingSink, const BookRuleContext&); \
    template void checkStoredLandBookRightAgreements<Detail>(Detail&, FindingSink,                 \
                                                             const BookRuleContext&);             \
    template void checkStoredLandBookActiveBooks<Detail>(Detail&, FindingSink, const BookRuleContext&); \
    template void checkStoredLandBookEndingEntries<Detail>(Detail&, FindingSink, const BookRuleContext&);
// The template bodies live in this source file, so other sources can link only to the
// instantiations made here; a further detail type needs its own line. The rules that are not
// templates take LandBookDetail alone.
STORED_BOOK_RULES(LandBookDetail)
STORED_BOOK_RULES(StrataBookDetail)
#undef STORED_BOOK_RULES
