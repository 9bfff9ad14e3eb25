/*
 * Builds the opening page of a land book, a wakaf land book, a strata-title book and a mortgage
 * book from the detail record of that book. Each page function first picks the records it needs,
 * then writes the content twice through one RecordPageBuilder: the page text with text() and the
 * screen lines with line() and gap(). The two forms differ on purpose-bearing details such as
 * labels, blanks, units and the conditions for a line, so a change to one does not carry over to
 * the other. Small helpers word the parts that pages share, and the pointers they return lead into
 * the detail, which has to stay alive and unchanged while a page is being built.
 */
#include "recordpages/OpeningPages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/NumberRanges.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RecordPageChoice.h"
#include "models/ListOf.h"

namespace {

// Only an absent value is replaced. A value that is present but empty stays empty, so a "-"
// fallback does not appear for an empty string.
QString openingValue(const std::optional<QString>& value, const QString& missing = QString())
{
    return value.value_or(missing);
}

// With no second argument a missing date is passed on with the empty text as its replacement, so
// the label before it stays on the line with nothing after it.
QString openingLongDate(const std::optional<QString>& text, const QString& missing = QString())
{
    return formatRecordDateLong(text, missing);
}

// A missing flag counts as not set, and so does 0; any other number, negative ones included,
// counts as set.
bool openingFlagSet(const std::optional<qint64>& flag)
{
    return flag && *flag != 0;
}

// Copies the records that pass isLive, in their list order. The result is a new list, so it does
// not depend on the detail afterwards, unlike the pointers from openingFirst.
template <class T>
QList<T> openingLive(const std::optional<QList<T>>& list)
{
    QList<T> live;
    for (const T& r : listOf(list))
        if (isLive(r))
            live.append(r);
    return live;
}

// Takes the first record of the unfiltered list, live or not, so it can be a record that
// openingLive leaves out. Null stands for a missing list and for an empty one. The pointer leads
// into the caller's list, so never pass a temporary.
template <class T>
const T* openingFirst(const std::optional<QList<T>>& list)
{
    return list && !list->isEmpty() ? &list->first() : nullptr;
}

// Finds the first entry that has URUTAN 0 and is also live. The pages use it only for the "Asal
// Hak" text, whereas the entry from openingEntry supplies the issuance data and the key of the
// book record. Keep the two apart, because they need not be the same entry.
const RegisterEntry* openingLiveEntry(const std::optional<QList<RegisterEntry>>& entries)
{
    if (entries)
        for (const RegisterEntry& e : *entries)
            if (e.URUTAN == 0 && isLive(e))
                return &e;
    return nullptr;
}

// The book record belongs to the opening entry when its BUKUTANAHHATID equals the entry's
// CATATANID; the first match wins. Without an opening entry there is no key to look for, so the
// result is null and the callers write their fallbacks.
const LandBook* openingBookRecordOf(const LandBookDetail& d, const RegisterEntry* opening)
{
    if (opening && d.rawBukuTanah)
        for (const LandBook& b : *d.rawBukuTanah)
            if (b.BUKUTANAHHATID == opening->CATATANID)
                return &b;
    return nullptr;
}

// Joins a measurement document to its survey by DOKUMENPENGUKURANID. The search covers the whole
// list, including surveys that have an end date, so an inactive document can still find its
// signer.
const SurveyDocument* openingSurveyOf(const std::optional<QList<SurveyDocument>>& surveys, const QString& documentId)
{
    if (surveys)
        for (const SurveyDocument& s : *surveys)
            if (s.DOKUMENPENGUKURANID == documentId)
                return &s;
    return nullptr;
}

// Current means that VALIDSAMPAI is absent; its value is not compared with today's date. When
// several surveys are open-ended, the first in the list is taken.
const SurveyDocument* openingCurrentSurvey(const std::optional<QList<SurveyDocument>>& surveys)
{
    if (surveys)
        for (const SurveyDocument& s : *surveys)
            if (!s.VALIDSAMPAI)
                return &s;
    return nullptr;
}

// Only the presence of an end date counts: a date that still lies ahead gives "Tidak Aktif" as
// well.
QString openingActiveWord(const std::optional<QString>& validSampai)
{
    return validSampai ? QStringLiteral("Tidak Aktif") : QStringLiteral("Aktif");
}

// The lines that both land-book opening pages write alike.
struct OpeningBookLines {
    // Complete with its label, so the pages pass it on as it is.
    QString book;       // "Nomor Buku Tanah: " ...
    // Kept without the label because the page text puts a line break before the label and the
    // screen does not.
    QString bookkeeping; // the rest after "Tanggal Pembukuan: "
    // Just "-" when the opening entry is missing or has no issuance date. Only the two land-book
    // pages print it.
    QString issuance;   // the rest after "Tanggal Penerbitan: "
    // openingBookLinesOf leaves this empty and openingBookLines fills it. The strata page words
    // its own pointer line and the mortgage page has none.
    QString pointer;    // "Penunjuk: " ...
};

// The page text's registry forms after "DAFTAR ISIAN: ", one after another.
QString openingFormsText(const QList<RegistryForm>& forms)
{
    // Every form ends in a blank, which separates it from the next one on the same line. A form
    // with code "A", number "12", year 2020 and no date gives "A : 12/2020 tanggal : tanpa tanggal
    // ". No forms give the empty text, and the caller's label then stands alone.
    QString text;
    for (const RegistryForm& f : forms)
        text += openingValue(f.KODEDI, QStringLiteral("Tanpa Kode")) + QStringLiteral(" : ")
            + openingValue(f.NOMOR, QStringLiteral("tanpa nomor")) + u'/'
            + (f.TAHUN ? QString::number(*f.TAHUN) : QStringLiteral("tanpa tahun")) + QStringLiteral(" tanggal : ")
            + formatRecordDate(f.TANGGAL, QStringLiteral("tanpa tanggal")) + u' ';
    return text;
}

// The screen's form of one registry form, on a line of its own. Its fallbacks differ from the page
// text: a missing code or date is left blank, a missing number is "-" and a missing year is
// written as 0.
QString openingFormLine(const RegistryForm& f)
{
    return openingValue(f.KODEDI) + QStringLiteral(" : ") + openingValue(f.NOMOR, QStringLiteral("-")) + u'/'
        + QString::number(f.TAHUN.value_or(0)) + QStringLiteral(" Tanggal : ") + openingLongDate(f.TANGGAL);
}

// A basis of title; the page text writes "Nomor:" without the blank the screen has.
QString openingTitleBasisLine(const TitleBasis& b, const QString& numberLabel)
{
    // Nothing separates the type from the label, so numberLabel has to bring its own leading
    // blank. With type "Girik", number "12" and the label " Nomor:" the line starts "Alas Hak:
    // Girik Nomor:12 Tanggal : ".
    QString line = QStringLiteral("Alas Hak: ") + openingValue(b.TIPE, QStringLiteral("-")) + numberLabel
        + openingValue(b.NOMOR, QStringLiteral("-")) + QStringLiteral(" Tanggal : ") + openingLongDate(b.TANGGAL);
    // The maker is the one part that disappears together with its label when it is missing.
    if (b.PEMBUATDOKUMEN)
        line += QStringLiteral(" Dibuat oleh: ") + *b.PEMBUATDOKUMEN;
    return line;
}

// Combines the document's own number and status with the signer, office and date of its survey.
// The survey may be null: the labels then remain with nothing after them, so the line keeps its
// shape.
QString openingMeasurementLine(const MeasurementDocument& md, const SurveyDocument* s)
{
    return QStringLiteral("Nomor ") + md.TIPEDOKUMENID + QStringLiteral(": ") + openingValue(md.NOMORLENGKAP, QStringLiteral("-"))
        + QStringLiteral(", Penandatangan SU: ") + (s ? openingValue(s->NAMAPEGAWAIPEMBUKUAN) : QString())
        + QStringLiteral(", Selaku: ") + (s ? openingValue(s->NAMAPEJABATPEMBUKUAN) : QString())
        + QStringLiteral(", tanggal penandatangan SU:  ") + (s ? openingLongDate(s->TANGGALPEMBUKUAN) : QString())
        + QStringLiteral(", status: ") + openingActiveWord(md.VALIDSAMPAI);
}

// Each of the four parts has its own words for a missing value, so the line still tells which one
// is absent. A parcel with map "X", no map number, sheet "3" and box "1" gives "Lembar: X-tanpa
// nomor peta-3-1".
QString openingMapSheetLine(const Parcel& p)
{
    return QStringLiteral("Lembar: ") + openingValue(p.PETA, QStringLiteral("Tanpa nama peta")) + u'-'
        + openingValue(p.NOPETA, QStringLiteral("tanpa nomor peta")) + u'-' + openingValue(p.LEMBAR, QStringLiteral("tanpa nomor lembar"))
        + u'-' + openingValue(p.KOTAK, QStringLiteral("tanpa nomor kotak"));
}

// The opening page's owner text, with the guardian part on every person.
QString openingGuardianPart(const Owner& o)
{
    // There is no test for whether a guardian exists: without one the part reads " dalam perwalian
    // -, tempat lahir wali: -" and so on. It begins with a blank because it is joined straight
    // onto the birth date.
    return QStringLiteral(" dalam perwalian ") + openingValue(o.NAMAWALI, QStringLiteral("-"))
        + QStringLiteral(", tempat lahir wali: ") + openingValue(o.TEMPATLAHIRWALI, QStringLiteral("-"))
        + QStringLiteral(", tanggal lahir wali: ") + formatRecordDate(o.TANGGALLAHIRWALI);
}

// TIPEPEMILIKID chooses the wording: 1 gives birth data and the guardian part, 3 gives a seat and
// a founding date, and the rest only a name. For kind 3 the founding date is read from
// TANGGALLAHIR, the same field that holds the birth date for kind 1. The caller adds the running
// number.
QString openingOwnerText(const Owner& o)
{
    const QString type = QStringLiteral(" (") + openingValue(o.TIPEPEMILIK, QStringLiteral("-")) + QStringLiteral(") ");
    if (o.TIPEPEMILIKID == 1)
        return openingValue(o.NAMA, QStringLiteral("-")) + QStringLiteral(", tempat lahir: ") + openingValue(o.TEMPATLAHIR, QStringLiteral("-"))
            + QStringLiteral(", tgl lahir: ") + formatRecordDate(o.TANGGALLAHIR) + openingGuardianPart(o) + type;
    if (o.TIPEPEMILIKID == 3)
        return QStringLiteral("Nama: ") + openingValue(o.NAMA) + QStringLiteral(", Tempat kedudukan: ") + openingValue(o.KOTA)
            + QStringLiteral(", Tanggal pendirian: ") + formatRecordDate(o.TANGGALLAHIR) + type;
    return QStringLiteral("Nama: ") + openingValue(o.NAMA) + type;
}

// The screen's counterpart of openingOwnerText. It branches on the same kinds but has blanks
// before the colons, no blank after the owner type, and leaves a missing name of kind 1 empty
// instead of writing "-". A new owner kind needs a branch in both.
QString openingOwnerLine(const Owner& o)
{
    const QString type = QStringLiteral(" (") + openingValue(o.TIPEPEMILIK, QStringLiteral("-")) + u')';
    if (o.TIPEPEMILIKID == 1)
        return openingValue(o.NAMA) + QStringLiteral(", Tempat lahir : ") + openingValue(o.TEMPATLAHIR, QStringLiteral("-"))
            + QStringLiteral(", Tanggal lahir : ") + formatRecordDate(o.TANGGALLAHIR) + openingGuardianPart(o) + type;
    if (o.TIPEPEMILIKID == 3)
        return QStringLiteral("Nama : ") + openingValue(o.NAMA) + QStringLiteral(", Tempat kedudukan : ") + openingValue(o.KOTA)
            + QStringLiteral(", Tanggal pendirian : ") + formatRecordDate(o.TANGGALLAHIR) + type;
    return QStringLiteral("Nama : ") + openingValue(o.NAMA) + type;
}

// The first parcel's lines after its area: the number line as the page words it, then the
// flags, the validity, the map sheet and the validators.
QStringList openingFirstParcelLines(const Parcel& p, const QString& numberLine, const QString& toponymMissing,
                             const QString& inactive)
{
    // The three text parameters exist because the pages word these places differently. The
    // inactive text has to end with its opening bracket, as in "Tidak  (", since only the closing
    // one is added here. The list order is the order on the page, and the list has the same number
    // of lines for any parcel because missing values are worded rather than skipped.
    return {numberLine,
            QStringLiteral("Diatas hak atas tanah? ") + (openingFlagSet(p.DIATASHAK) ? QStringLiteral("Ya") : QStringLiteral("Tidak")),
            QStringLiteral("Toponim (jika ada): ") + openingValue(p.NAMA, toponymMissing),
            QStringLiteral("Status batas bidang: ") + (openingFlagSet(p.STATUSGEOMETRI) ? QStringLiteral("Valid") : QStringLiteral("Tidak valid")),
            QStringLiteral("Tercatat sejak: ") + openingLongDate(p.VALIDSEJAK),
            QStringLiteral("Status persil: ")
                + (!p.VALIDSAMPAI ? QStringLiteral("Masih aktif") : inactive + openingLongDate(p.VALIDSEJAK) + u')'),
            openingMapSheetLine(p),
            QStringLiteral("Validator batas bidang: ") + openingValue(p.VALIDATORGEOMETRI, QStringLiteral("validator batas bidang tidak terisi")),
            QStringLiteral("Validator tekstual: ") + openingValue(p.VALIDATOR, QStringLiteral("validator data tekstual tidak terisi")),
            QStringLiteral("Tanggal validasi: ") + openingLongDate(p.TANGGALVALIDASI)};
}

// The holders on the strata-title and mortgage-book opening pages: the page text's form
// (numbered by the caller) and the screen's, both with the owner type.
QString openingHolderText(const Owner& o)
{
    // This family differs from openingOwnerText: it has no guardian part, a missing birth place or
    // date reads "tidak tercatat", and a person without a name reads "nama tidak tercatat".
    // Merging the two families would change the wording of the printed pages.
    const QString type = QStringLiteral(" (") + openingValue(o.TIPEPEMILIK, QStringLiteral("-")) + u')';
    if (o.TIPEPEMILIKID == 1)
        return openingValue(o.NAMA, QStringLiteral("nama tidak tercatat")) + QStringLiteral(", tempat lahir: ")
            + openingValue(o.TEMPATLAHIR, QStringLiteral("tidak tercatat")) + QStringLiteral(", tgl lahir: ")
            + formatRecordDate(o.TANGGALLAHIR, QStringLiteral("tidak tercatat")) + type;
    if (o.TIPEPEMILIKID == 3)
        return QStringLiteral("Nama: ") + openingValue(o.NAMA) + QStringLiteral(", Tempat kedudukan: ") + openingValue(o.KOTA)
            + QStringLiteral(", Tanggal pendirian: ") + formatRecordDate(o.TANGGALLAHIR) + type;
    return QStringLiteral("Nama: ") + openingValue(o.NAMA) + type;
}

// The screen's form of openingHolderText, with the same kinds and the same "tidak tercatat" for
// birth data. A missing name stays empty here.
QString openingHolderLine(const Owner& o)
{
    const QString type = QStringLiteral(" (") + openingValue(o.TIPEPEMILIK, QStringLiteral("-")) + u')';
    if (o.TIPEPEMILIKID == 1)
        return openingValue(o.NAMA) + QStringLiteral(", Tempat lahir : ") + openingValue(o.TEMPATLAHIR, QStringLiteral("tidak tercatat"))
            + QStringLiteral(", Tanggal lahir : ") + formatRecordDate(o.TANGGALLAHIR, QStringLiteral("tidak tercatat")) + type;
    if (o.TIPEPEMILIKID == 3)
        return QStringLiteral("Nama : ") + openingValue(o.NAMA) + QStringLiteral(", Tempat kedudukan : ") + openingValue(o.KOTA)
            + QStringLiteral(", Tanggal pendirian : ") + formatRecordDate(o.TANGGALLAHIR) + type;
    return QStringLiteral("Nama : ") + openingValue(o.NAMA) + type;
}

// Keeps the owners whose status equals one of the given words exactly, case included, and drops
// those without a status. The result follows the order of the owner list, not that of the
// statuses. It holds copies, so callers may pass a temporary list.
QList<Owner> openingOwnersWithStatus(const std::optional<QList<Owner>>& owners, const QStringList& statuses)
{
    QList<Owner> out;
    for (const Owner& o : listOf(owners))
        if (o.STATUS && statuses.contains(*o.STATUS))
            out.append(o);
    return out;
}

// The lines every opening page begins with, from whichever book record the book kind has.
template <class Book>
OpeningBookLines openingBookLinesOf(const RightsDocument* doc, const Book* book, const RegisterEntry* opening)
{
    // Works for any book type that has the series and bookkeeping fields used below. The book line
    // comes from the rights document, the bookkeeping from the book record and the issuance from
    // the opening entry; each of the three may be null on its own without affecting the other two.
    OpeningBookLines lines;
    lines.book = QStringLiteral("Nomor Buku Tanah: ") + (doc ? openingValue(doc->NOMOR) : QString())
        + QStringLiteral(", Desa/Kelurahan: ") + (doc ? openingValue(doc->NAMAWILAYAH) : QString())
        + QStringLiteral(", Seri: ") + (book ? openingValue(book->SERI, QStringLiteral("-")) : QStringLiteral("-"));
    // The labels stay even without a book record, which then gives "-, Oleh: -, Selaku: -".
    lines.bookkeeping = (book ? openingLongDate(book->TANGGALPEMBUKUAN, QStringLiteral("-")) : QStringLiteral("-"))
        + QStringLiteral(", Oleh: ") + (book ? openingValue(book->NAMAPEGAWAIPEMBUKUAN, QStringLiteral("-")) : QStringLiteral("-"))
        + QStringLiteral(", Selaku: ") + (book ? openingValue(book->NAMAPEJABATPEMBUKUAN, QStringLiteral("-")) : QStringLiteral("-"));
    // The issuance behaves differently from the bookkeeping: without a date the whole text shrinks
    // to "-", even when an official or an office is recorded on the entry.
    if (!opening || !opening->TANGGALPENERBITAN)
        lines.issuance = QStringLiteral("-");
    else
        lines.issuance = openingLongDate(opening->TANGGALPENERBITAN) + QStringLiteral(", Oleh: ")
            + openingValue(opening->NAMAPEGAWAIPENERBITAN, QStringLiteral("-")) + QStringLiteral(", Selaku: ")
            + openingValue(opening->NAMAPEJABATPENERBITAN, QStringLiteral("-"));
    return lines;
}

// Adds to the shared lines what only a land book needs: the lookup of its book record and the
// pointer line. The rights document is optional in this detail, so it is handed over as a pointer
// that may be null.
OpeningBookLines openingBookLines(const LandBookDetail& d, const RegisterEntry* opening)
{
    const LandBook* book = openingBookRecordOf(d, opening);
    OpeningBookLines lines = openingBookLinesOf(d.rawDokumenHak ? &*d.rawDokumenHak : nullptr, book, opening);
    lines.pointer = QStringLiteral("Penunjuk: ") + (book ? openingValue(book->PENUNJUK, QStringLiteral("-")) : QStringLiteral("-"));
    return lines;
}

// The end of a right with a limited term, by the kind of its rights document.
std::optional<QString> openingEndOfRightLine(const std::optional<RightsDocument>& doc)
{
    // No text means no line at all: the caller tests the optional before it writes to either form,
    // so a right without a term leaves no empty label.
    if (!doc)
        return std::nullopt;
    const QString kind = openingValue(doc->TIPEDOKUMENID);
    // This test has to come before the general one, which also accepts BT4 and would print the
    // date itself. It compares the formatted text, so it depends on formatRecordDate writing the
    // date exactly as "31 Desember 9999"; a change to that format would silently switch this case
    // off.
    if (kind == QStringLiteral("BT4") && formatRecordDate(doc->BERAKHIRHAK) == QStringLiteral("31 Desember 9999"))
        return QStringLiteral("Tanggal berakhir hak: Selama dipergunakan");
    if (kind == QStringLiteral("BT2") || kind == QStringLiteral("BT3") || kind == QStringLiteral("BT4"))
        return QStringLiteral("Tanggal berakhir hak: ") + openingLongDate(doc->BERAKHIRHAK, QStringLiteral("-"));
    // The remaining kinds, and a document without a kind, get no end-of-right line.
    return std::nullopt;
}

// One pass over the decrees fills all three texts. The page text uses originLines, while the
// screen uses period near the top and summary further down.
struct OpeningDecreeTexts {
    QStringList originLines; // decree lines, each followed by its period line
    QString summary;
    // Empty when no decree had a kind from 2 to 5, and the screen line is then left out.
    QString period;          // the last period line made
};

// Traced for one decree "SK" with number 5, kind 2, period 20 and nothing else: originLines holds
// "SK: 5, tanggal: tanpa tanggal" and "Jangka waktu berakhirnya hak: 20". The summary holds the
// first of these, then " , ditandatangani oleh: - , diterbitkan oleh: - " and the period line. No
// decrees give three empty results.
OpeningDecreeTexts openingLandBookDecrees(const QList<Decree>& decrees)
{
    OpeningDecreeTexts out;
    for (const Decree& d : decrees) {
        const QString line = openingValue(d.TIPE) + QStringLiteral(": ") + openingValue(d.NOMOR, QStringLiteral("-"))
            + QStringLiteral(", tanggal: ") + formatRecordDate(d.TANGGAL, QStringLiteral("tanpa tanggal"));
        out.originLines.append(line);
        QString piece = line + u' '
            + (d.NAMAPEGAWAI ? QStringLiteral(", ditandatangani oleh: ") + *d.NAMAPEGAWAI + u' '
                             : QStringLiteral(", ditandatangani oleh: - "))
            + (d.KANTOR ? QStringLiteral(", diterbitkan oleh: ") + *d.KANTOR + u' ' : QStringLiteral(", diterbitkan oleh: - "));
        // A missing kind becomes 0, which lies outside the range below, so such a decree gets no
        // period line.
        const qint64 kind = d.TIPEHAKID.value_or(0);
        if (kind >= 2 && kind <= 5) {
            // Each decree in the range overwrites the period, so with periods 20 and 30 the screen
            // shows 30. A later decree outside the range leaves the earlier period in place. A
            // missing PERIODE is written as 0.
            out.period = QStringLiteral("Jangka waktu berakhirnya hak: ") + QString::number(d.PERIODE.value_or(0));
            out.originLines.append(out.period);
            piece += out.period + u' ';
        }
        out.summary += piece + QStringLiteral(", ");
    }
    // Removes the ", " after the last piece, two characters; the blank that ends the piece itself
    // stays.
    out.summary.chop(out.summary.isEmpty() ? 0 : 2);
    return out;
}

// What both land-book opening pages read of the book; the pointers point into the detail.
struct OpeningLandBookData {
    // The order of these fields is a contract: openingLandBookData fills them by position and both
    // land-book pages unpack them by position. Swapping two fields of the same type would still
    // compile and mix up their values.
    const RegisterEntry* opening;
    const RegisterEntry* liveOpening;
    OpeningBookLines lines;
    // False for a missing list as well as for an empty one. When it is true, reading
    // rawHakInduk->first() is allowed, and the decree test of the land-book page relies on that.
    bool hasParents;
    QString parents;
    QList<RegistryForm> forms;
    QList<TitleBasis> bases;
    // Live parcels only, for the short line per parcel with number, area and status.
    QList<Parcel> parcels;
    // First of the unfiltered list, for the detailed block; it can be a parcel that is not in
    // parcels. Null when the book has no parcel.
    const Parcel* firstParcel;
    QList<MeasurementDocument> documents;
    // Also from the unfiltered list, and null when there is no measurement document.
    const MeasurementDocument* firstDocument;
};

// Collects once what the two land-book pages read alike. The survey and the owners are not
// included because the pages choose them by different rules. The detail must outlive the result,
// since several fields point into it.
OpeningLandBookData openingLandBookData(const LandBookDetail& d)
{
    const RegisterEntry* opening = openingEntry(d.rawCatatan);
    return {opening,
            openingLiveEntry(d.rawCatatan),
            openingBookLines(d, opening),
            d.rawHakInduk && !d.rawHakInduk->isEmpty(),
            formatProductBooks(d.rawHakInduk),
            openingLive(d.rawDIDokumen),
            openingLive(d.rawAlasHak),
            openingLive(d.rawPersil),
            openingFirst(d.rawPersil),
            openingLive(d.rawDokumenPengukuran),
            openingFirst(d.rawDokumenPengukuran)};
}

} // namespace

// Writes the opening page of an ordinary land book. The values are prepared first so that the page
// text and the screen show the same records, then each form is written from top to bottom in its
// own order. Pieces for text() carry their own line breaks; those for line() carry none.
RecordPageContent LandBookOpeningRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in)
{
    // The detail is read without a null test, so the caller has to supply one.
    const LandBookDetail& d = *in.detail;
    const RegisterEntry& entry = in.entry;
    // The comparisons below use upper-case words, so the type has to go through upperType first.
    const QString type = upperType(entry.TIPE);
    // The names are bound by position and have to follow the field order of OpeningLandBookData; a
    // new field there needs a name here and in the wakaf page.
    const auto [opening, liveOpening, lines, hasParents, parents, forms, bases, parcels, firstParcel,
                documents, firstDocument] = openingLandBookData(d);
    // This page describes the survey without an end date, while the wakaf page takes the first one
    // of the list whatever its dates.
    const SurveyDocument* survey = openingCurrentSurvey(d.rawSuratUkur);
    const LandRight* right = findEntryLandRight(d.rawHakAtasTanah, entry);
    // Only owners with the status "PEMILIK" are listed. The list stays empty both when no right
    // was found and when the right has no such owner; the two cases are treated differently
    // further down.
    QList<Owner> owners;
    if (right)
        for (const Owner& o : listOf(right->RAWPEMILIK))
            if (o.STATUS == QStringLiteral("PEMILIK"))
                owners.append(o);
    const std::optional<QString> endLine = openingEndOfRightLine(d.rawDokumenHak);
    // Decides whether the origin is told by decrees. Three entry types qualify by themselves; "HAK
    // DIATAS HAK" does so only when the first parent right is a BT5. hasParents has to stand
    // before the access to first(), because the evaluation stops there when the parent list is
    // missing or empty.
    const bool decreeCase = type == QStringLiteral("PEMBARUAN HAK") || type == QStringLiteral("PEMBERIAN HAK")
        || type == QStringLiteral("PERPANJANGAN HAK")
        || (type == QStringLiteral("HAK DIATAS HAK") && hasParents
            && d.rawHakInduk->first().TIPEDOKUMENID == QStringLiteral("BT5"));
    // Outside the decree case the texts stay empty, so the period line on the screen is left out
    // too.
    const OpeningDecreeTexts decrees = decreeCase ? openingLandBookDecrees(openingLive(d.rawSuratKeputusan)) : OpeningDecreeTexts{};
    const QString status = holdingStatusWord(right);

    // Built once for both forms. Its two parts depend on different records: the validation on the
    // first measurement document and the land description on the current survey, so either part
    // can be absent alone.
    QStringList surveyBlock;
    if (firstDocument)
        surveyBlock << QStringLiteral("Validator tekstual: ") + openingValue(firstDocument->VALIDATOR, QStringLiteral("validator data tekstual tidak terisi"))
                    << QStringLiteral("Tanggal validasi: ") + openingLongDate(firstDocument->TANGGALVALIDASI);
    if (survey)
        surveyBlock << QStringLiteral("Keadaan tanah: ") + openingValue(survey->KEADAANTANAH, QStringLiteral("-"))
                    << QStringLiteral("Penunjukan dan penetapan batas: ") + openingValue(survey->PENUNJUKAN, QStringLiteral("-"))
                    << QStringLiteral("Hal lain: ") + openingValue(survey->HALLAIN, QStringLiteral("-"))
                    << QStringLiteral("Tanggal penomoran: ") + openingLongDate(survey->TANGGALPENOMORAN)
                    << QStringLiteral("Tanggal pembukuan: ") + openingLongDate(survey->TANGGALPEMBUKUAN);
    const QString area = firstParcel ? formatArea(firstParcel->LUASTERTULIS) : QString();

    RecordPageBuilder page = RecordPageBuilder::opening(in.checked);
    page.text(lines.book);
    page.text(QStringLiteral("\nTanggal Pembukuan: ") + lines.bookkeeping);
    page.text(QStringLiteral("\nTanggal Penerbitan: ") + lines.issuance);
    if (endLine)
        page.text(u'\n' + *endLine);
    page.text(u'\n' + lines.pointer);
    // The label is written even without a live opening entry. Parent rights follow on the same
    // line, as in "Asal Hak: PEMECAHAN HM.123 - HM.125 Sukamaju".
    page.text(QStringLiteral("\n\nAsal Hak: ") + (liveOpening ? openingValue(liveOpening->TIPE) : QString()));
    if (hasParents)
        page.text(u' ' + parents);
    page.text(QStringLiteral("\nDAFTAR ISIAN: ") + openingFormsText(forms));
    for (const TitleBasis& b : bases)
        page.text(u'\n' + openingTitleBasisLine(b, QStringLiteral(" Nomor:")));
    // In the page text the area has no unit; the screen version of this line adds " m2".
    for (const Parcel& p : parcels)
        page.text(QStringLiteral("\nNomor Induk Bidang : ") + openingValue(p.NOMOR, QStringLiteral("-")) + QStringLiteral(" Luas : ")
                  + formatArea(p.LUASTERTULIS) + QStringLiteral(", status: ") + openingActiveWord(p.VALIDSAMPAI));
    for (const MeasurementDocument& md : documents)
        page.text(u'\n' + openingMeasurementLine(md, openingSurveyOf(d.rawSuratUkur, md.DOKUMENPENGUKURANID)));
    if (firstParcel)
        page.text(QStringLiteral("\nLuas persil di SU: ") + area);
    // The capital in "Tidak ada" and the words "Tidak aktif (" belong to the page text of this
    // book kind; the screen passes different ones.
    if (firstParcel)
        for (const QString& line : openingFirstParcelLines(*firstParcel, QStringLiteral("Nomor induk bidang: ") + openingValue(firstParcel->NOMOR, QStringLiteral("-")), QStringLiteral("Tidak ada"), QStringLiteral("Tidak aktif (")))
        page.text(u'\n' + line);
    for (const QString& line : surveyBlock)
        page.text(u'\n' + line);
    // The two ways to tell the origin exclude each other: decree lines in the decree case,
    // otherwise the parent certificates for the six listed types. Other types get neither.
    if (decreeCase) {
        for (const QString& line : decrees.originLines)
            page.text(u'\n' + line);
    } else if (type == QStringLiteral("PEMISAHAN") || type == QStringLiteral("PEMECAHAN") || type == QStringLiteral("PENGGABUNGAN")
               || type == QStringLiteral("GANTI DESA") || type == QStringLiteral("PERUBAHAN HAK") || type == QStringLiteral("WAKAF")) {
        page.text(QStringLiteral("\nBerasal dari sertipikat: ") + parents);
    }
    // The heading is written even when there is nobody to list.
    page.text(QStringLiteral("\nNAMA PEMILIK:"));
    // The test is for an owner list on the right, not for owners in it. A list without any
    // "PEMILIK" still gets the status line here, whereas the screen drops that line when no owner
    // is left.
    if (right && right->RAWPEMILIK) {
        int number = 0;
        // The numbers count the filtered owners, so they run 1, 2, 3 without holes even when other
        // owners stand between them. All of them share one line.
        for (const Owner& o : owners)
            page.text(QStringLiteral(" (") + QString::number(++number) + QStringLiteral(") ") + openingOwnerText(o));
        page.text(QStringLiteral("\nStatus kepemilikan: ") + status);
    }

    page.line(lines.book);
    page.line(QStringLiteral("Tanggal Pembukuan: ") + lines.bookkeeping);
    page.line(QStringLiteral("Tanggal Penerbitan: ") + lines.issuance);
    // Set only in the decree case, and then only when a decree had a kind from 2 to 5.
    if (!decrees.period.isEmpty())
        page.line(decrees.period);
    if (endLine)
        page.line(*endLine);
    page.line(lines.pointer);
    for (const TitleBasis& b : bases)
        page.line(openingTitleBasisLine(b, QStringLiteral(" Nomor: ")));
    // Unlike in the page text, the label also appears when there are no parent rights.
    page.line(QStringLiteral("Hak induk: ") + parents);
    // The gaps from here on do not depend on whether the block before them wrote anything, so an
    // empty block still leaves its gap.
    page.gap();
    for (const RegistryForm& f : forms)
        page.line(openingFormLine(f));
    page.gap().gap();
    for (const Parcel& p : parcels)
        page.line(QStringLiteral("Nomor Induk Bidang : ") + openingValue(p.NOMOR, QStringLiteral("-")) + QStringLiteral(" Luas : ")
                  + formatArea(p.LUASTERTULIS) + QStringLiteral(" m2, status: ") + openingActiveWord(p.VALIDSAMPAI));
    for (const MeasurementDocument& md : documents)
        page.line(openingMeasurementLine(md, openingSurveyOf(d.rawSuratUkur, md.DOKUMENPENGUKURANID)));
    if (firstParcel)
        page.line(QStringLiteral("Luas persil di SU: ") + area + QStringLiteral(" m2"));
    if (firstParcel)
        for (const QString& line : openingFirstParcelLines(*firstParcel, QStringLiteral("Nomor induk bidang: ") + openingValue(firstParcel->NOMOR, QStringLiteral("-")), QStringLiteral("tidak ada"), QStringLiteral("Tidak  (")))
        page.line(line);
    page.gap();
    for (const QString& line : surveyBlock)
        page.line(line);
    page.gap();
    // This list of types is separate from the one in the page text: it has the raising, lowering
    // and renewal of a right, but not "GANTI DESA" or "WAKAF". A first parcel with DIATASHAK equal
    // to 1 also qualifies, whatever the type. Here the value has to be exactly 1, while the
    // "Diatas hak atas tanah?" line accepts any non-zero number.
    if (type == QStringLiteral("PERUBAHAN HAK") || type == QStringLiteral("PENINGKATAN HAK") || type == QStringLiteral("PENURUNAN HAK")
        || type == QStringLiteral("PEMBARUAN HAK") || type == QStringLiteral("PEMISAHAN") || type == QStringLiteral("PEMECAHAN")
        || type == QStringLiteral("PENGGABUNGAN") || (firstParcel && firstParcel->DIATASHAK == 1))
        page.line(QStringLiteral("Asal hak: ") + parents);
    page.gap();
    // On the screen the heading, and the status further down, appear only when at least one owner
    // is left.
    if (!owners.isEmpty())
        page.line(QStringLiteral("Pemegang Hak:"));
    for (const Owner& o : owners)
        page.line(openingOwnerLine(o));
    page.gap();
    // All decrees stand in a single line; without live decrees that line is empty.
    if (decreeCase)
        page.line(decrees.summary);
    page.gap();
    if (!owners.isEmpty())
        page.line(QStringLiteral("Status kepemilikan: ") + status);
    page.gap();
    return page.take();
}

// Writes the opening page of a wakaf book. It shares the collected data with the ordinary land
// book but lists two groups of people, nadzir and wakif, and gives the decree of the grant instead
// of an end-of-right line.
RecordPageContent LandBookWakafOpeningRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in)
{
    const LandBookDetail& d = *in.detail;
    const RegisterEntry& entry = in.entry;
    // Controls only the grant lines; the general decree text below does not depend on the entry
    // type.
    const bool grant = upperType(entry.TIPE) == QStringLiteral("PEMBERIAN HAK");
    const auto [opening, liveOpening, lines, hasParents, parents, forms, bases, parcels, firstParcel,
                documents, firstDocument] = openingLandBookData(d);
    const SurveyDocument* survey = openingFirst(d.rawSuratUkur);
    const LandRight* right = findEntryLandRight(d.rawHakAtasTanah, entry);
    // Owners marked "PEMILIK" are listed together with those marked "NADZIR", in the order of the
    // owner list. Without a right the list is empty.
    const QList<Owner> nadzir = openingOwnersWithStatus(right ? right->RAWPEMILIK : std::nullopt,
                                                 {QStringLiteral("NADZIR"), QStringLiteral("PEMILIK")});
    const QList<Owner> wakif = openingOwnersWithStatus(right ? right->RAWPEMILIK : std::nullopt, {QStringLiteral("WAKIF")});
    const QString status = holdingStatusWord(right);
    const QList<Decree> decrees = openingLive(d.rawSuratKeputusan);

    // The last live decree gives the decree text, once the book has a decree list at all.
    QString decreeText;
    // Each pass replaces the text, so of live decrees 5 and 7 only 7 remains. A decree without a
    // date ends in "tanpa tanggal", and its signer is then left out as well.
    if (d.rawSuratKeputusan)
        for (const Decree& k : decrees)
            decreeText = QStringLiteral("SK Pemberian Hak: ") + openingValue(k.NOMOR, QStringLiteral("-")) + QStringLiteral(", tanggal: ")
                + (k.TANGGAL ? formatRecordDate(k.TANGGAL) + QStringLiteral(", oleh: ") + openingValue(k.NAMAPEGAWAI)
                             : QStringLiteral("tanpa tanggal"));
    // Narrower than the decree text: only for a grant entry, and only decrees whose own type is a
    // grant decree. The page text writes them all, the screen just the last.
    QStringList grantLines;
    if (grant)
        for (const Decree& k : decrees)
            if (upperType(k.TIPE) == QStringLiteral("SURAT KEPUTUSAN PEMBERIAN HAK"))
                grantLines.append(QStringLiteral("SK Pemberian Hak: ") + openingValue(k.NOMOR, QStringLiteral("-"))
                                  + QStringLiteral(", tanggal: ") + formatRecordDate(k.TANGGAL, QStringLiteral("tanpa tanggal")));
    const QString area = firstParcel ? formatArea(firstParcel->LUASTERTULIS) : QString();
    // Comes from the first parcel alone. The page text puts it before that parcel's number in the
    // detailed block; the screen puts it before the number in each short parcel line.
    const QString villageCode = firstParcel ? openingValue(firstParcel->KODEDESA) : QString();
    // Shared by both forms, and empty when there is no measurement document.
    QStringList documentBlock;
    if (firstDocument) {
        const MeasurementDocument& md = *firstDocument;
        documentBlock << QStringLiteral("Nomor GS/SU: ") + md.TIPEDOKUMENID + u'.' + openingValue(md.NOMORLENGKAP, QStringLiteral("-"))
                      << QStringLiteral("Tercatat sejak: ") + openingLongDate(md.VALIDSEJAK)
                      << QStringLiteral("Status GS/SU: ")
                             + (!md.VALIDSAMPAI ? QStringLiteral("Masih aktif")
                                                : QStringLiteral("Tidak  (") + openingLongDate(md.VALIDSEJAK) + u')')
                      << QStringLiteral("Tercatat sejak: ") + openingLongDate(md.VALIDSEJAK)
                      << QStringLiteral("Validator tekstual: ") + openingValue(md.VALIDATOR, QStringLiteral("validator data tekstual tidak terisi"))
                      << QStringLiteral("Tanggal validasi: ") + openingLongDate(md.TANGGALVALIDASI);
    }
    // The boundary text is a parameter because the page text shows PENUNJUKANBATAS and the screen
    // PENUNJUKAN of the same survey. The null test in here does not protect the callers: their
    // argument is evaluated before the call, so they have to test survey themselves.
    const auto surveyLines = [survey](const std::optional<QString>& boundary) {
        QStringList out;
        if (!survey)
            return out;
        out << QStringLiteral("Keadaan tanah: ") + openingValue(survey->KEADAANTANAH, QStringLiteral("Tidak tercatat"))
            << QStringLiteral("Penunjukan batas: ") + openingValue(boundary, QStringLiteral("Tidak tercatat"))
            << QStringLiteral("Hal lain: ") + openingValue(survey->HALLAIN, QStringLiteral("Tidak tercatat"))
            << QStringLiteral("Tanggal penomoran: ") + openingLongDate(survey->TANGGALPENOMORAN)
            << QStringLiteral("Tanggal pembukuan: ") + openingLongDate(survey->TANGGALPEMBUKUAN);
        return out;
    };

    RecordPageBuilder page = RecordPageBuilder::opening(in.checked);
    page.text(lines.book);
    page.text(QStringLiteral("\nTanggal Pembukuan: ") + lines.bookkeeping);
    page.text(QStringLiteral("\nTanggal Penerbitan: ") + lines.issuance);
    page.text(u'\n' + lines.pointer);
    // Without a live decree the text is empty and the line is skipped in both forms.
    if (!decreeText.isEmpty())
        page.text(u'\n' + decreeText);
    page.text(QStringLiteral("\n\nAsal Hak: ") + (liveOpening ? openingValue(liveOpening->TIPE) : QString()));
    if (hasParents)
        page.text(u' ' + parents);
    page.text(QStringLiteral("\nDAFTAR ISIAN: ") + openingFormsText(forms));
    for (const TitleBasis& b : bases)
        page.text(u'\n' + openingTitleBasisLine(b, QStringLiteral(" Nomor:")));
    for (const Parcel& p : parcels)
        page.text(QStringLiteral("\nNomor Induk Bidang : ") + openingValue(p.NOMOR, QStringLiteral("-")) + QStringLiteral(" Luas : ")
                  + formatArea(p.LUASTERTULIS) + QStringLiteral(", status: ") + openingActiveWord(p.VALIDSAMPAI));
    for (const MeasurementDocument& md : documents)
        page.text(u'\n' + openingMeasurementLine(md, openingSurveyOf(d.rawSuratUkur, md.DOKUMENPENGUKURANID)));
    if (firstParcel) {
        page.text(QStringLiteral("\nLuas persil di SU: ") + area);
        // Here the number is made of village code, dot and parcel number, so "0102" and "00345"
        // give "0102.00345". The screen's detailed block shows the parcel number alone.
        for (const QString& line : openingFirstParcelLines(*firstParcel,
                                                    QStringLiteral("Nomor induk bidang: ") + villageCode + u'.'
                                                        + openingValue(firstParcel->NOMOR),
                                                    QStringLiteral("tidak ada"), QStringLiteral("Tidak  (")))
            page.text(u'\n' + line);
    }
    for (const QString& line : documentBlock)
        page.text(u'\n' + line);
    for (const QString& line : surveyLines(survey ? survey->PENUNJUKANBATAS : std::nullopt))
        page.text(u'\n' + line);
    for (const QString& line : grantLines)
        page.text(u'\n' + line);
    // Both headings and the status are written regardless of whether anyone is listed under them.
    page.text(QStringLiteral("\nNadzir:"));
    for (const Owner& o : nadzir)
        page.text(u'\n' + formatHolderLine(o, HolderLabelSets::set1()));
    page.text(QStringLiteral("\nStatus kepemilikan: ") + status);
    page.text(QStringLiteral("\nWakif:"));
    // In the page text the wakif are listed only when the rights document is a BT8. The screen
    // lists them without that condition, so the two forms can differ here.
    if (d.rawDokumenHak && d.rawDokumenHak->TIPEDOKUMENID == QStringLiteral("BT8"))
        for (const Owner& o : wakif)
            page.text(u'\n' + formatHolderLine(o, HolderLabelSets::set1(), OwnerTypeSuffix::Left));

    page.line(lines.book);
    page.line(QStringLiteral("Tanggal Pembukuan: ") + lines.bookkeeping);
    page.line(QStringLiteral("Tanggal Penerbitan: ") + lines.issuance);
    if (!decreeText.isEmpty())
        page.line(decreeText);
    page.line(lines.pointer);
    for (const TitleBasis& b : bases)
        page.line(openingTitleBasisLine(b, QStringLiteral(" Nomor:")));
    for (const RegistryForm& f : forms)
        page.line(openingFormLine(f));
    for (const Parcel& p : parcels)
        page.line(QStringLiteral("Nomor Induk Bidang : ") + villageCode + u'.' + openingValue(p.NOMOR, QStringLiteral("-"))
                  + QStringLiteral(" Luas : ") + formatArea(p.LUASTERTULIS) + QStringLiteral(", status: ")
                  + openingActiveWord(p.VALIDSAMPAI));
    for (const MeasurementDocument& md : documents)
        page.line(openingMeasurementLine(md, openingSurveyOf(d.rawSuratUkur, md.DOKUMENPENGUKURANID)));
    if (firstParcel) {
        page.line(QStringLiteral("Luas persil di SU: ") + area + QStringLiteral(" m2"));
        for (const QString& line : openingFirstParcelLines(*firstParcel,
                                                    QStringLiteral("Nomor induk bidang: ") + openingValue(firstParcel->NOMOR),
                                                    QStringLiteral("tidak ada"), QStringLiteral("Tidak  (")))
            page.line(line);
    }
    page.gap();
    for (const QString& line : documentBlock)
        page.line(line);
    for (const QString& line : surveyLines(survey ? survey->PENUNJUKAN : std::nullopt))
        page.line(line);
    page.gap();
    // For a grant the line is written even when no grant decree was found, as an empty one. The
    // test also keeps last() from being called on an empty list.
    if (grant)
        page.line(grantLines.isEmpty() ? QString() : grantLines.last());
    page.gap();
    page.line(QStringLiteral("Nadzir:"));
    // The screen uses another label set than the page text, and the suffix argument changes sides:
    // here the nadzir get OwnerTypeSuffix::Left and the wakif the default, in the page text it is
    // the other way round.
    for (const Owner& o : nadzir)
        page.line(formatHolderLine(o, HolderLabelSets::set3(), OwnerTypeSuffix::Left));
    page.gap();
    page.line(QStringLiteral("Wakif:"));
    for (const Owner& o : wakif)
        page.line(formatHolderLine(o, HolderLabelSets::set3()));
    page.gap();
    page.line(QStringLiteral("Status kepemilikan: ") + status);
    page.gap();
    return page.take();
}

// Writes the opening page of a strata-title book. The pattern is that of the land book, with units
// in place of parcels and floor plans in place of surveys. The wording that both forms share is
// prepared in lambdas, which take the differing labels as parameters.
RecordPageContent StrataBookOpeningRecordPage(const RecordPageInput<NoRecord, StrataBookDetail>& in)
{
    const StrataBookDetail& d = *in.detail;
    const QString type = upperType(in.entry.TIPE);
    const RegisterEntry* opening = openingEntry(d.rawCatatan);
    const RegisterEntry* liveOpening = openingLiveEntry(d.rawCatatan);
    // Same rule as for a land book, but the key is BUKUTANAHHMSRSID. The pointer leads into the
    // detail and stays null when no opening entry or no record matches.
    const StrataBook* book = nullptr;
    if (opening && d.rawBukuTanahHMSRS)
        for (const StrataBook& b : *d.rawBukuTanahHMSRS)
            if (b.BUKUTANAHHMSRSID == opening->CATATANID) {
                book = &b;
                break;
            }
    // The rights document is not optional in this detail, so its address is passed directly. Only
    // the book and bookkeeping lines of the result are printed on this page.
    const OpeningBookLines lines = openingBookLinesOf(&d.rawDokumenHak, book, opening);
    const QString pointer = QStringLiteral("Penunjuk: ") + (book ? openingValue(book->PENUNJUK, QStringLiteral("-")) : QStringLiteral("-"));
    const QString npp = QStringLiteral("NPP: ") + (book ? openingValue(book->NILAIBANDING, QStringLiteral("-")) : QStringLiteral("-"));
    // Without a book record this gives "-, tanggal : ", with nothing after the date label.
    const QString permit = (book ? openingValue(book->NOMORIJIN, QStringLiteral("-")) : QStringLiteral("-"))
        + QStringLiteral(", tanggal : ") + (book ? openingLongDate(book->TANGGALIJIN) : QString());
    const bool hasParents = d.rawHakInduk && !d.rawHakInduk->isEmpty();
    const QString parents = formatProductBooks(d.rawHakInduk);
    const QList<RegistryForm> forms = openingLive(d.rawDIDokumen);
    const QList<SeparationDeed> deeds = openingLive(d.rawAktaPemisahan);
    const QList<StrataUnit> units = openingLive(d.rawUnitRumahSusun);
    const StrataUnit* firstUnit = openingFirst(d.rawUnitRumahSusun);
    // Two plans play different roles: the first of the list supplies the boundary and the other
    // remarks on the screen, while the one without an end date supplies building, block, floor and
    // door.
    const FloorPlan* firstPlan = openingFirst(d.rawGambarDenah);
    const FloorPlan* currentPlan = nullptr;
    if (d.rawGambarDenah)
        for (const FloorPlan& f : *d.rawGambarDenah)
            if (!f.VALIDSAMPAI) {
                currentPlan = &f;
                break;
            }
    // Finds the plan of a measurement document by their common id, over the whole list and without
    // regard to end dates. The result points into the detail, or is null.
    const auto planOf = [&d](const QString& documentId) -> const FloorPlan* {
        if (d.rawGambarDenah)
            for (const FloorPlan& f : *d.rawGambarDenah)
                if (f.DOKUMENPENGUKURANID == documentId)
                    return &f;
        return nullptr;
    };
    const QList<MeasurementDocument> documents = openingLive(d.rawDokumenPengukuran);
    const MeasurementDocument* firstDocument = openingFirst(d.rawDokumenPengukuran);
    const LandRight* right = findEntryLandRight(d.rawHakAtasTanah, in.entry);
    const QList<Owner> holders = openingOwnersWithStatus(right ? right->RAWPEMILIK : std::nullopt, {QStringLiteral("PEMILIK")});
    const QString status = holdingStatusWord(right);

    // The part after the number label, which the callers write themselves because the page text
    // has no blank after "Nomor:" and the screen has one. The maker is added only when it is
    // recorded.
    const auto deedRest = [](const SeparationDeed& a) {
        QString rest = openingValue(a.NOMOR, QStringLiteral("-")) + QStringLiteral(" Tanggal : ") + openingLongDate(a.TANGGAL);
        if (a.PEMBUATDOKUMEN)
            rest += QStringLiteral(" Dibuat oleh: ") + *a.PEMBUATDOKUMEN;
        return rest;
    };
    // Gives no lines when the book has no unit, so the callers need no test of their own. The
    // status label is a parameter because the two forms spell it differently.
    const auto unitLines = [firstUnit](const QString& statusLabel) {
        QStringList out;
        if (!firstUnit)
            return out;
        const StrataUnit& u = *firstUnit;
        out << QStringLiteral("Luas unit rumah susun : ") + formatArea(u.LUASTERTULIS)
            << QStringLiteral("Nomor unit rumah susun: ") + openingValue(u.NOMOR, QStringLiteral("-"))
            << QStringLiteral("Toponim (jika ada): ") + openingValue(u.NAMA, QStringLiteral("tidak ada"))
            << QStringLiteral("Tercatat sejak: ") + openingLongDate(u.VALIDSEJAK)
            << statusLabel + (!u.VALIDSAMPAI ? QStringLiteral("Masih aktif") : QStringLiteral("Tidak  (") + openingLongDate(u.VALIDSEJAK) + u')')
            << QStringLiteral("Lembar: ") + openingValue(u.PETA, QStringLiteral("Tanpa nama peta")) + u'-'
                   + openingValue(u.NOPETA, QStringLiteral("tanpa nomor peta")) + u'-'
                   + openingValue(u.LEMBAR, QStringLiteral("tanpa nomor lembar")) + u'-'
                   + openingValue(u.KOTAK, QStringLiteral("tanpa nomor kotak"));
        return out;
    };
    // These four lines are written even without a current plan; each value then reads "-".
    QStringList planLines;
    planLines << QStringLiteral("Nama Gedung: ") + (currentPlan ? openingValue(currentPlan->NAMAGEDUNG, QStringLiteral("-")) : QStringLiteral("-"))
              << QStringLiteral("Blok: ") + (currentPlan ? openingValue(currentPlan->BLOK, QStringLiteral("-")) : QStringLiteral("-"))
              << QStringLiteral("Lantai: ") + (currentPlan ? openingValue(currentPlan->LANTAI, QStringLiteral("-")) : QStringLiteral("-"))
              << QStringLiteral("Nomor Pintu: ") + (currentPlan ? openingValue(currentPlan->NOMORPINTU, QStringLiteral("-")) : QStringLiteral("-"));
    // Takes the signer and signing date from the matching floor plan and the number and status
    // from the document. Without a plan the labels stay and their values are empty.
    const auto documentLine = [&planOf](const MeasurementDocument& md) {
        const FloorPlan* f = planOf(md.DOKUMENPENGUKURANID);
        return QStringLiteral("Nomor ") + md.TIPEDOKUMENID + QStringLiteral(": ") + openingValue(md.NOMORLENGKAP, QStringLiteral("-"))
            + QStringLiteral(", Penandatangan GD ") + (f ? openingValue(f->PEGAWAIPEMBUKUAN) : QString())
            + QStringLiteral(", tanggal penandatangan GD:  ") + (f ? openingLongDate(f->TANGGALPENERBITAN) : QString())
            + QStringLiteral(", status: ") + openingActiveWord(md.VALIDSAMPAI);
    };
    // Depends only on the first measurement document, live or not; without one both lines are
    // missing from both forms.
    QStringList validation;
    if (firstDocument)
        validation << QStringLiteral("Validator tekstual: ") + openingValue(firstDocument->VALIDATOR, QStringLiteral("validator data tekstual tidak terisi"))
                   << QStringLiteral("Tanggal validasi: ") + openingLongDate(firstDocument->TANGGALVALIDASI);

    RecordPageBuilder page = RecordPageBuilder::opening(in.checked);
    page.text(lines.book);
    page.text(QStringLiteral("\nTanggal Pembukuan: ") + lines.bookkeeping);
    page.text(QStringLiteral("\nAsal Hak: ") + (liveOpening ? openingValue(liveOpening->TIPE) : QString()));
    if (hasParents)
        page.text(u' ' + parents);
    page.text(u'\n' + pointer);
    page.text(u'\n' + npp);
    page.text(QStringLiteral("\nIzin Layak Huni: ") + permit);
    page.text(QStringLiteral("\nDAFTAR ISIAN: ") + openingFormsText(forms));
    for (const SeparationDeed& a : deeds)
        page.text(QStringLiteral("\nAkta Pemisahan Nomor:") + deedRest(a));
    for (const StrataUnit& u : units)
        page.text(QStringLiteral("\nNomor Induk Bidang : ") + openingValue(u.NOMOR, QStringLiteral("-")) + QStringLiteral(" Luas : ")
                  + formatArea(u.LUASTERTULIS) + QStringLiteral(", status: ") + openingActiveWord(u.VALIDSAMPAI));
    for (const QString& line : unitLines(QStringLiteral("Status UnitRumahSusun: ")))
        page.text(u'\n' + line);
    for (const QString& line : planLines)
        page.text(u'\n' + line);
    for (const MeasurementDocument& md : documents)
        page.text(u'\n' + documentLine(md));
    for (const QString& line : validation)
        page.text(u'\n' + line);
    // Heading and status are written here even without holders, unlike on the land-book page,
    // where the status needs an owner list.
    page.text(QStringLiteral("\nNAMA PEMILIK:"));
    int number = 0;
    for (const Owner& o : holders)
        page.text(QStringLiteral(" (") + QString::number(++number) + QStringLiteral(") ") + openingHolderText(o));
    page.text(QStringLiteral("\nStatus kepemilikan: ") + status);

    page.line(lines.book);
    page.line(QStringLiteral("Tanggal Pembukuan: ") + lines.bookkeeping);
    for (const SeparationDeed& a : deeds)
        page.line(QStringLiteral("Akta Pemisahan Nomor: ") + deedRest(a));
    page.line(pointer);
    page.line(npp);
    page.line(QStringLiteral("Izin Layak Huni: ") + permit);
    page.line(QStringLiteral("Hak induk: ") + parents);
    page.gap();
    for (const RegistryForm& f : forms)
        page.line(openingFormLine(f));
    page.gap();
    for (const StrataUnit& u : units)
        page.line(QStringLiteral("Nomor Unit Rumah Susun : ") + openingValue(u.NOMOR, QStringLiteral("-")) + QStringLiteral(" Luas : ")
                  + formatArea(u.LUASTERTULIS) + QStringLiteral(", status: ") + openingActiveWord(u.VALIDSAMPAI));
    for (const QString& line : unitLines(QStringLiteral("Status unit rumah susun: ")))
        page.line(line);
    // The boundary and the other remarks appear on the screen only; the page text does not have
    // them.
    page.line(QStringLiteral("Penunjukan batas: ") + (firstPlan ? openingValue(firstPlan->PENUNJUKANBATAS, QStringLiteral("Tidak tercatat")) : QStringLiteral("Tidak tercatat")));
    page.line(QStringLiteral("Hal lain: ") + (firstPlan ? openingValue(firstPlan->HALLAIN, QStringLiteral("Tidak tercatat")) : QStringLiteral("Tidak tercatat")));
    for (const QString& line : planLines)
        page.line(line);
    for (const MeasurementDocument& md : documents)
        page.line(documentLine(md));
    for (const QString& line : validation)
        page.line(line);
    page.gap();
    // The entry type matters on this page only here: for these three types the parent rights are
    // repeated as the origin.
    if (type == QStringLiteral("PEMISAHAN") || type == QStringLiteral("PEMECAHAN") || type == QStringLiteral("PENGGABUNGAN"))
        page.line(QStringLiteral("Asal hak: ") + parents);
    page.gap();
    page.line(QStringLiteral("Pemegang Hak:"));
    for (const Owner& o : holders)
        page.line(openingHolderLine(o));
    page.gap();
    page.line(QStringLiteral("Status kepemilikan: ") + status);
    page.gap();
    return page.take();
}

// Writes the opening page of a mortgage book: the mortgaged rights, the holders, the deed, and the
// amount and rank of the mortgage. Several values come from the first record of a list and others
// from the record that matches an entry, so look at which pointer a line uses before changing it.
RecordPageContent MortgageBookOpeningRecordPage(const RecordPageInput<NoRecord, MortgageBookDetail>& in)
{
    const MortgageBookDetail& d = *in.detail;
    const RegisterEntry* opening = openingEntry(d.rawCatatan);
    const RegisterEntry* liveOpening = openingLiveEntry(d.rawCatatan);
    // The matching book record supplies series and bookkeeping; its key here is BUKUTANAHHTID. The
    // other goods come from the first book record instead, matched or not.
    const MortgageBook* book = nullptr;
    if (opening && d.rawBukuTanahHT)
        for (const MortgageBook& b : *d.rawBukuTanahHT)
            if (b.BUKUTANAHHTID == opening->CATATANID) {
                book = &b;
                break;
            }
    const MortgageBook* firstBook = openingFirst(d.rawBukuTanahHT);
    const OpeningBookLines lines = openingBookLinesOf(&d.rawDokumenHak, book, opening);
    const QList<RegistryForm> forms = openingLive(d.rawDIDokumen);
    // The right is matched to the entry that the page was called for, through HAKTANGGUNGANID. It
    // supplies the holders and the status.
    const MortgageRight* right = nullptr;
    if (d.rawHakTanggungan)
        for (const MortgageRight& r : *d.rawHakTanggungan)
            if (r.HAKTANGGUNGANID == in.entry.CATATANID) {
                right = &r;
                break;
            }
    // Amount and rank are read from the first right of the list, which does not have to be the
    // matched one.
    const MortgageRight* firstRight = openingFirst(d.rawHakTanggungan);
    // The holders that the check run attached to the mortgage right.
    const QList<Owner> holders = openingOwnersWithStatus(right ? right->RAWPEMILIK : std::nullopt, {QStringLiteral("PEMILIK")});
    const Deed* deed = openingFirst(d.rawAkta);
    const DeedOfficial* official = openingFirst(d.rawPPAT);
    // The deed has no year of its own: the year of its date stands for it.
    const QString deedYear = deed && deed->TANGGAL ? formatRecordDate(deed->TANGGAL).right(4) : QStringLiteral("-");
    // With a deed date formatted as "5 Maret 2020" the year part reads "2020", the last four
    // characters. Without a date the year is "-" and the date "tidak tercatat". The deed and the
    // official come from separate lists, so each may be missing alone.
    const QString deedLine = QStringLiteral("Berdasarkan Akta Hak Tanggungan nomor: ") + (deed ? openingValue(deed->NOMOR) : QString())
        + QStringLiteral(", tahun: ") + deedYear + QStringLiteral(", tanggal: ")
        + (deed ? formatRecordDate(deed->TANGGAL, QStringLiteral("tidak tercatat")) : QStringLiteral("tidak tercatat"))
        + QStringLiteral(" Dibuat oleh: ") + (official ? openingValue(official->NAMA) : QString());
    const QString other = firstBook ? openingValue(firstBook->BENDALAIN, QStringLiteral("Tidak tercatat")) : QStringLiteral("Tidak tercatat");
    // A right without an amount is formatted as 0, while a book without any right gives an empty
    // value after the label.
    const QString value = firstRight ? formatMoneyAmountFirst(firstRight->NILAI.value_or(0), firstRight->TIPEMATAUANGID) : QString();
    // Stays empty when the rank is missing, so that it cannot be mistaken for a rank of 0.
    const QString rank = firstRight && firstRight->PERINGKAT ? QString::number(*firstRight->PERINGKAT) : QString();
    const QString status = holdingStatusWord(right);

    RecordPageBuilder page = RecordPageBuilder::opening(in.checked);
    page.text(lines.book);
    page.text(QStringLiteral("\nTanggal Pembukuan: ") + lines.bookkeeping);
    page.text(QStringLiteral("\nAsal Hak: ") + (liveOpening ? openingValue(liveOpening->TIPE) : QString()));
    page.text(QStringLiteral("\nDAFTAR ISIAN: ") + openingFormsText(forms));
    // The page text compresses the mortgaged rights into number ranges; the screen gives each one
    // its own line with number and area.
    page.text(QStringLiteral("\nBidang yang ditanggungkan:") + u' ' + formatProductBooks(d.rawDokumenHakDiagunkan));
    page.text(QStringLiteral("\nNAMA PEMILIK:"));
    int number = 0;
    // Here each holder starts on a new line, as in "\n (1) ", while the land-book and strata pages
    // put them one after another on the heading's line.
    for (const Owner& o : holders)
        page.text(QStringLiteral("\n (") + QString::number(++number) + QStringLiteral(") ") + openingHolderText(o));
    page.text(u'\n' + deedLine);
    page.text(QStringLiteral("\nBenda lain: ") + other);
    page.text(QStringLiteral("\nNilai tanggungan: ") + value);
    page.text(QStringLiteral("\nPeringkat: ") + rank);
    page.text(QStringLiteral("\nStatus kepemilikan: ") + status);

    page.line(lines.book);
    page.line(QStringLiteral("Tanggal Pembukuan: ") + lines.bookkeeping);
    for (const RegistryForm& f : forms)
        page.line(openingFormLine(f));
    page.gap();
    page.line(QStringLiteral("Bidang yang ditanggungkan:"));
    // The list is not filtered by isLive, and a missing number or area leaves its side of the
    // blank empty.
    for (const RightsDocument& r : listOf(d.rawDokumenHakDiagunkan))
        page.line(openingValue(r.NOMOR) + u' ' + openingValue(r.NAMAWILAYAH));
    page.gap();
    page.line(QStringLiteral("Pemegang Hak:"));
    for (const Owner& o : holders)
        page.line(openingHolderLine(o));
    page.gap();
    page.line(deedLine);
    page.gap();
    page.line(QStringLiteral("Benda lain: ") + other);
    page.gap();
    page.line(QStringLiteral("Peringkat: ") + rank);
    page.gap();
    page.line(QStringLiteral("Nilai tanggungan: ") + value);
    page.gap();
    page.line(QStringLiteral("Status kepemilikan: ") + status);
    page.gap();
    return page.take();
}

// Makes the page straight from a book, without a chosen entry: the opening entry takes that place,
// and a book without one gives no page rather than an empty one.
std::optional<RecordPageContent> makeStrataBookOpeningRecordPage(const StrataBookDetail& detail, const QDateTime& now)
{
    const RegisterEntry* entry = openingEntry(detail.rawCatatan);
    if (!entry)
        return std::nullopt;
    // The input is filled by position: entry, record, detail, checked state, time. An opening page
    // has no record of its own, hence the null pointer, and the checked state is that of the
    // opening entry.
    return StrataBookOpeningRecordPage({*entry, nullptr, &detail, entry->checked, now});
}

// Same rule as for the strata book. Because the opening entry is passed as the page's entry, the
// mortgage right is looked up by the same CATATANID as the book record.
std::optional<RecordPageContent> makeMortgageBookOpeningRecordPage(const MortgageBookDetail& detail, const QDateTime& now)
{
    const RegisterEntry* entry = openingEntry(detail.rawCatatan);
    if (!entry)
        return std::nullopt;
    return MortgageBookOpeningRecordPage({*entry, nullptr, &detail, entry->checked, now});
}
