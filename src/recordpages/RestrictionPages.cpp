/*
 * Builds the record pages of entries that restrict a book or lift a restriction: blocks, seizures,
 * status quo, debts, land cases and abandoned land. Most page functions only choose flags, wording
 * or a status and pass them to a shared helper. A helper fills one RecordPageBuilder, first the
 * page text and then the screen blocks in display order, and ends with take(). The two outputs
 * come from separate calls, so a changed label or value often has to be changed in both. Pages
 * that read in.record dereference it without a check, so it must not be null there.
 */
#include "recordpages/RestrictionPages.h"

#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "models/ListOf.h"

#include <algorithm>

// Gives the status word of a block. One item not marked deleted settles it as "tidak aktif" before
// any date is looked at; an absent list counts as empty. The start date and the clock matter only
// when withTerm is set.
template <class Item>
QString blockStatusWord(const std::optional<QList<Item>>& items, bool withTerm, const std::optional<QString>& start,
                        const QDateTime& now)
{
    const QList<Item> list = items.value_or(QList<Item>());
    if (std::any_of(list.begin(), list.end(), [](const Item& item) { return isLive(item); }))
        return QStringLiteral("tidak aktif");
    // Without a term the age of the block plays no part, so only a live item can end it.
    if (!withTerm)
        return QStringLiteral("aktif");
    // An absent or unreadable start falls back to now. The end then lies 30 days ahead, daysPast
    // is -30 and the word is "aktif".
    QDateTime from = start ? QDateTime::fromString(*start, Qt::ISODate) : now;
    if (!from.isValid())
        from = now;
    constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;
    const QDateTime end = from.addMSecs(30 * dayMs);
    // Negative while the first 30 days still run. A block 60 days and 23 hours old gives 30 and is
    // still "aktif"; at 61 days it gives 31 and becomes "tidak aktif".
    const qint64 daysPast = end.msecsTo(now) / dayMs; // truncated toward zero
    return daysPast <= 30 ? QStringLiteral("aktif") : QStringLiteral("tidak aktif");
}

// The template body stands in this source file, so these instantiations are what other sources
// link against. A further item type used elsewhere needs its own line here and a STATUSHAPUS
// member for isLive.
template QString blockStatusWord<EntryRelation>(const std::optional<QList<EntryRelation>>&, bool,
                                                const std::optional<QString>&, const QDateTime&);
template QString blockStatusWord<Letter>(const std::optional<QList<Letter>>&, bool, const std::optional<QString>&,
                                         const QDateTime&);

namespace {

// Starts from the agreements frame and replaces only the two recording labels, so a change to that
// frame reaches these pages too. The labels differ between pages in spacing, capitals and leading
// line break, which is why each page passes its own pair.
RecordFrame restrictionFrame(const QString& textLabel, const QString& screenLabel)
{
    RecordFrame frame = RecordFrames::agreements();
    frame.text = RecordFrames::separatorsWithColons(textLabel);
    frame.screen = RecordFrames::separatorsWithColons(screenLabel);
    return frame;
}

// The three block pages differ in the term, the registry forms and the letter that asked for the block.
struct BlokirParts {
    // The page functions fill these by position, as in {true, true, false}, so reordering the
    // members would change pages without a compile error.
    bool withTerm;
    bool withForms;
    bool withLetter;
};

// Shared body of the block pages. The term affects only the status word, while the forms and the
// letter are switched on or off in both outputs together.
template <class Detail>
RecordPageContent restrictionBlokirPage(const RecordPageInput<BlokirRawRecord, Detail>& in, BlokirParts parts)
{
    RecordPageBuilder page(restrictionFrame(QStringLiteral("\nTanggal Pencatatan: "),
                                            QStringLiteral("\nTanggal Pencatatan : ")),
                           in.entry, in.checked);
    const BlokirRawRecord& record = *in.record;
    // An absent letter is replaced by an empty one, so the letter line still appears: a missing
    // number or sender prints as nothing and a missing date as "-".
    const Letter letter = record.rawSurat.value_or(Letter());
    // The page text judges the block by the related letters, the screen by the related entries.
    // Term, start and clock are the same for both, so the two words can differ only when one list
    // holds a live item and the other does not.
    const QString textWord =
        blockStatusWord(record.rawSuratRelasi, parts.withTerm, in.entry.TANGGALPENERBITAN, in.now);
    const QString screenWord =
        blockStatusWord(record.rawCatatanRelasi, parts.withTerm, in.entry.TANGGALPENERBITAN, in.now);

    if (parts.withForms)
        addRegistryFormText(page, record.rawDaftarIsian);
    page.recordingText();
    if (parts.withLetter)
        page.text(QStringLiteral("\nBerdasarkan surat dari: ") + letter.NOMOR.value_or(QString())
                  + QStringLiteral("\n tertanggal: ") + formatRecordDate(letter.TANGGAL) + QStringLiteral("\n dari: ")
                  + letter.PEMBUATDOKUMEN.value_or(QString()));
    page.text(QStringLiteral("\nStatus blokir: ") + textWord);

    page.gap();
    // The gap belongs to the optional part, so a page without forms does not get two gaps in a row
    // before the recording line.
    if (parts.withForms) {
        addRegistryFormBlock(page, record.rawDaftarIsian);
        page.gap();
    }
    page.recordingLine();
    if (parts.withLetter) {
        page.line(QStringLiteral("Surat permintaan blokir: ") + letter.NOMOR.value_or(QString())
                  + QStringLiteral(", tertanggal : ") + formatRecordDate(letter.TANGGAL) + QStringLiteral(", dari: ")
                  + letter.PEMBUATDOKUMEN.value_or(QString()));
        page.gap();
    }
    page.line(QStringLiteral("\nStatus blokir: ") + screenWord);
    page.gap();
    return page.take();
}

// Serves both the debt entry and its settlement. The record is not read here: the caller derives
// the status from it, and the same words go into both outputs.
RecordPageContent restrictionDebtPage(const RecordPageInput<DokumenTerhutangRawRecord, LandBookDetail>& in,
                                      const QString& status)
{
    RecordPageBuilder page(restrictionFrame(QStringLiteral("\nTanggal pencatatan: "),
                                            QStringLiteral("Tanggal Pencatatan : ")),
                           in.entry, in.checked);
    page.recordingText();
    page.text(QStringLiteral("\nStatus: ") + status);
    page.detailsFixed();
    page.gap();
    page.recordingLine();
    page.gap();
    page.line(QStringLiteral("Status: ") + status);
    return page.take();
}

// The wording in which the six lifting pages differ.
struct LiftingWords {
    // Governs the page text only; the screen gets the forms block on every lifting page.
    bool formsInText;
    QString textHeading;
    QString textItem;
    QString screenRecording;
    QString screenHeading;
    QString screenItem;
};

// The strata-title lifting of a block puts each lifted letter on the screen after an empty line.
LiftingWords liftingBlokirWords(bool formsInText, bool itemAfterBreak = false)
{
    // Listed in the member order of LiftingWords. Five texts follow one another, so a swapped pair
    // would still compile and show up only on the page.
    return {formsInText,
            QStringLiteral("\nBlokir yang dicabut: "),
            QStringLiteral("\nBlokir berdasarkan surat nomor: "),
            QStringLiteral("Tanggal Pencatatan : "),
            QStringLiteral("Blokir yang dihapus: "),
            itemAfterBreak ? QStringLiteral("\nBlokir berdasarkan surat nomor: ")
                           : QStringLiteral("- Blokir berdasarkan surat nomor: ")};
}

LiftingWords liftingSitaWords()
{
    return {true,
            QStringLiteral("\nSita yang dicabut: "),
            QStringLiteral("\nSita berdasarkan surat nomor: "),
            QStringLiteral("Tanggal pencatatan: "),
            QStringLiteral("Sita yang dihapus: "),
            QStringLiteral("\nSita berdasarkan surat nomor: ")};
}

// Shared body of the lifting pages. Both outputs list the same letters, those not marked deleted,
// in record order. When none is left the headings still stand with nothing below them.
template <class Detail>
RecordPageContent restrictionLiftingPage(const RecordPageInput<PencabutanBlokirRawRecord, Detail>& in,
                                         const LiftingWords& words)
{
    RecordPageBuilder page(restrictionFrame(QStringLiteral("\nTanggal Pencatatan: "), words.screenRecording),
                           in.entry, in.checked);
    const PencabutanBlokirRawRecord& record = *in.record;
    QList<Letter> lifted;
    for (const Letter& letter : listOf(record.rawSuratRelasi))
        if (isLive(letter))
            lifted.append(letter);
    // The label brings its own line break or dash, so one lambda serves both outputs. An absent
    // number, sender or SELAKU leaves its place empty, and an absent date shows as "-".
    const auto letterText = [](const QString& label, const Letter& letter) {
        return label + letter.NOMOR.value_or(QString()) + QStringLiteral(", tertanggal: ")
            + formatRecordDate(letter.TANGGAL) + QStringLiteral(", dari: ") + letter.PEMBUATDOKUMEN.value_or(QString())
            + QStringLiteral(", Selaku: ") + letter.SELAKU.value_or(QString());
    };

    if (words.formsInText)
        addRegistryFormText(page, record.rawDaftarIsian);
    page.recordingText();
    page.text(words.textHeading);
    for (const Letter& letter : lifted)
        page.text(letterText(words.textItem, letter));

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap();
    page.recordingLine();
    page.gap();
    page.line(words.screenHeading);
    for (const Letter& letter : lifted)
        page.line(letterText(words.screenItem, letter));
    return page.take();
}

// Serves seizures and, with seizure false, status quo entries. The latter show neither the letter
// nor a status.
template <class Detail>
RecordPageContent restrictionSitaPage(const RecordPageInput<BlokirRawRecord, Detail>& in, bool seizure)
{
    RecordPageBuilder page(restrictionFrame(QStringLiteral("\nTanggal Pencatatan: "),
                                            QStringLiteral("Tanggal Pencatatan : ")),
                           in.entry, in.checked);
    const BlokirRawRecord& record = *in.record;
    const QList<Letter> related = record.rawSuratRelasi.value_or(QList<Letter>());
    // One related letter not marked deleted is enough to call the seizure lifted; an absent or
    // empty list, or one with only deleted letters, leaves it "belum dicabut".
    const bool lifted = std::any_of(related.begin(), related.end(), [](const Letter& l) { return isLive(l); });
    const QString status = lifted ? QStringLiteral("sudah dicabut") : QStringLiteral("belum dicabut");

    addRegistryFormText(page, record.rawDaftarIsian);
    page.recordingText();
    if (seizure)
        page.text(QStringLiteral("\nStatus sita: ") + status);

    // Only the screen switches to stored dates. For a status quo form dated "2021-03-05" the
    // screen shows just that, while the page text says "05 Maret 2021".
    addRegistryFormBlock(page, record.rawDaftarIsian, QStringLiteral("Daftar Isian:"),
                         seizure ? FormDate::Formatted : FormDate::AsStored);
    page.recordingLine();
    if (seizure) {
        const Letter letter = record.rawSurat.value_or(Letter());
        page.line(QStringLiteral("Berdasarkan surat nomor: ") + letter.NOMOR.value_or(QString())
                  + QStringLiteral(", tertanggal : ") + formatRecordDate(letter.TANGGAL) + QStringLiteral(", dari: ")
                  + letter.PEMBUATDOKUMEN.value_or(QString()) + QStringLiteral(" ,selaku: ")
                  + letter.SELAKU.value_or(QString()));
        page.line(QStringLiteral("Status sita: ") + status);
    }
    return page.take();
}

} // namespace

RecordPageContent LandBookBlokirRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in)
{
    return restrictionBlokirPage(in, {true, true, true});
}

RecordPageContent LandBookBlokirKementerianRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in)
{
    // With no term this block stays active at any age until a live related item ends it.
    return restrictionBlokirPage(in, {false, false, false});
}

RecordPageContent LandBookDokumenTerhutangRecordPage(const RecordPageInput<DokumenTerhutangRawRecord, LandBookDetail>& in)
{
    // At least one relation is needed to count as settled, so an absent list and an empty one both
    // read "Masih terhutang". Deletion marks are not consulted.
    const bool settled = in.record->rawCatatanRelasi && !in.record->rawCatatanRelasi->isEmpty();
    return restrictionDebtPage(in, settled ? QStringLiteral("Telah Dilunasi") : QStringLiteral("Masih terhutang"));
}

RecordPageContent LandBookPelunasanDokumenRecordPage(const RecordPageInput<DokumenTerhutangRawRecord, LandBookDetail>& in)
{
    // The presence of the list decides here, not its length: an empty list still gives the
    // "Terkait" wording, unlike the test on the debt page.
    return restrictionDebtPage(in, in.record->rawCatatanRelasi
                                       ? QStringLiteral("Terkait dengan catatan BPHTB terhutang")
                                       : QStringLiteral("Tidak terkait dengan catatan BPHTB terhutang"));
}

RecordPageContent LandBookPencabutanBlokirRecordPage(const RecordPageInput<PencabutanBlokirRawRecord, LandBookDetail>& in)
{
    return restrictionLiftingPage(in, liftingBlokirWords(true));
}

RecordPageContent LandBookPencabutanBlokirKementerianRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, LandBookDetail>& in)
{
    // The false keeps the registry forms out of the page text, though the screen still shows them.
    return restrictionLiftingPage(in, liftingBlokirWords(false));
}

RecordPageContent LandBookPengangkatanSitaRecordPage(const RecordPageInput<PencabutanBlokirRawRecord, LandBookDetail>& in)
{
    return restrictionLiftingPage(in, liftingSitaWords());
}

RecordPageContent LandBookSitaRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in)
{
    return restrictionSitaPage(in, true);
}

RecordPageContent LandBookStatusQuoRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in)
{
    return restrictionSitaPage(in, false);
}

RecordPageContent LandBookPenetapanTanahTerlantarRecordPage(
    const RecordPageInput<PenetapanTanahTerlantarRawRecord, LandBookDetail>& in)
{
    RecordPageBuilder page(restrictionFrame(QStringLiteral("\nTanggal Pencatatan: "),
                                            QStringLiteral("Tanggal Pencatatan: ")),
                           in.entry, in.checked);
    // Every decree is listed in both outputs, without a check of deletion marks. An absent list
    // adds no decree lines.
    const QList<Decree> decrees = in.record->rawSuratKeputusan.value_or(QList<Decree>());
    const auto signer = [](const Decree& d) { return d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat")); };

    addRegistryFormText(page, in.record->rawDaftarIsian);
    page.recordingText();
    for (const Decree& d : decrees)
        page.text(QStringLiteral("\nSurat Keputusan: Nomor ") + d.NOMOR.value_or(QString())
                  + QStringLiteral(", Ditandatangani oleh: ") + signer(d) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(d.TANGGAL));

    page.gap();
    page.recordingLine();
    page.gap();
    for (const Decree& d : decrees)
        page.line(QStringLiteral("Nomor Surat Keputusan : ") + d.NOMOR.value_or(QString())
                  + QStringLiteral(", Tanggal : ") + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                  + signer(d));
    return page.take();
}

// This page has no record of its own, so in.record must not be read. Its text and details come
// from the entry alone.
RecordPageContent LandBookTanahTerindikasiTerlantarRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in)
{
    RecordFrame frame = restrictionFrame(QStringLiteral("\nTanggal pencatatan : "),
                                         QStringLiteral("Tanggal Pencatatan : "));
    // Replaces the column rule inherited from the agreements frame, and has to happen before the
    // frame is handed to the builder.
    frame.kolom = RecordFrames::kolomWithoutBlank();
    RecordPageBuilder page(frame, in.entry, in.checked);
    page.recordingText();
    page.gap();
    page.recordingLine();
    page.gap();
    return page.take();
}

RecordPageContent StrataBookBlokirRecordPage(const RecordPageInput<BlokirRawRecord, StrataBookDetail>& in)
{
    // A strata block has the term and the forms but no letter line, so the record's letter is
    // never shown.
    return restrictionBlokirPage(in, {true, true, false});
}

RecordPageContent StrataBookPencabutanBlokirRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, StrataBookDetail>& in)
{
    return restrictionLiftingPage(in, liftingBlokirWords(true, true));
}

RecordPageContent StrataBookPencabutanBlokirKementerianRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, StrataBookDetail>& in)
{
    return restrictionLiftingPage(in, liftingBlokirWords(false));
}

RecordPageContent StrataBookPengangkatanSitaRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, StrataBookDetail>& in)
{
    return restrictionLiftingPage(in, liftingSitaWords());
}

RecordPageContent StrataBookSitaRecordPage(const RecordPageInput<BlokirRawRecord, StrataBookDetail>& in)
{
    return restrictionSitaPage(in, true);
}

RecordPageContent StrataBookStatusQuoRecordPage(const RecordPageInput<BlokirRawRecord, StrataBookDetail>& in)
{
    return restrictionSitaPage(in, false);
}

namespace {

// "No Perkara referensi:  " + the case number of each earlier case the record relates to: the
// first entry of the book with the referenced id whose STATUS is not "Pertama", and the case
// record fetched for it. A relation that resolves to no fetched case adds nothing.
template <class Detail>
QString landCaseReferenceText(const PerkaraPertanahanRawRecord& record, const Detail& detail)
{
    QString text = QStringLiteral("No Perkara referensi:  ");
    for (const EntryRelation& relation : listOf(record.rawCatatanRelasi)) {
        const RegisterEntry* referenced = nullptr;
        // A book without an entry list resolves no relation, and the result is then the bare
        // label. The comparison with "Pertama" is case-sensitive, unlike the level test in
        // restrictionLandCasePage.
        if (detail.rawCatatan)
            for (const RegisterEntry& e : *detail.rawCatatan)
                if (e.CATATANID == relation.REFERENSI && e.STATUS != QStringLiteral("Pertama")) {
                    // Points into the detail's own list, which is const here and outlives the
                    // call, so no copy is needed.
                    referenced = &e;
                    break;
                }
        if (!referenced)
            continue;
        // The template keyword is required because the type of detail depends on a template
        // parameter; without it the "<" would be parsed as a comparison.
        const PerkaraPertanahanRawRecord* earlier = detail.entryRecords.template find<PerkaraPertanahanRawRecord>(
            "catatanPerkaraPertanahan", referenced->CATATANID);
        if (earlier)
            text += earlier->NOMORPERKARA.value_or(QString());
    }
    return text;
}

// Shared by both books. Detail must offer rawCatatan and entryRecords, since the reference lookup
// is compiled for each book type.
template <class Detail>
RecordPageContent restrictionLandCasePage(const RecordPageInput<PerkaraPertanahanRawRecord, Detail>& in)
{
    RecordPageBuilder page(restrictionFrame(QStringLiteral("\nTanggal pencatatan: "),
                                            QStringLiteral("Tanggal Pencatatan : ")),
                           in.entry, in.checked);
    const PerkaraPertanahanRawRecord& record = *in.record;
    const QString number = record.NOMORPERKARA.value_or(QString());
    const QString chamber = record.KAMAR.value_or(QString());
    const QString level = record.STATUS.value_or(QString());
    // Upper-casing lets "Pertama" and "PERTAMA" both count as the first level. An absent STATUS
    // gives an empty level, which is not the first and so takes the reference path.
    const bool firstLevel = level.toUpper() == QStringLiteral("PERTAMA");
    // The detail is dereferenced only above the first level, so it may be null for a first-level
    // case but for no other.
    const QString reference = firstLevel ? QString() : landCaseReferenceText(record, *in.detail);

    page.recordingText();
    page.text(QStringLiteral("\nNomor perkara: ") + number);
    page.text(QStringLiteral("\nKamar: ") + chamber);
    page.text(QStringLiteral("\nTingkat: ") + level);
    page.text(QStringLiteral("\nTanggal perkara: ") + formatRecordDate(record.VALIDSEJAK));
    // At the first level the page text leaves this line out, whereas the screen keeps its place
    // with "-".
    if (!firstLevel)
        page.text(u'\n' + reference);
    page.text(QStringLiteral("\nTanggal inkracht: ") + formatRecordDate(record.VALIDSAMPAI));

    // The recording text is fetched as a string so that it can pass through the loop like the
    // other lines. Each line follows a gap and one more gap closes the list, so seven lines come
    // with eight gaps.
    for (const QString& line :
         {page.recording(page.frame().screen), QStringLiteral("Nomor Perkara: ") + number,
          QStringLiteral("Kamar: ") + chamber, QStringLiteral("Tingkat: ") + level,
          QStringLiteral("Tgl perkara: ") + formatRecordDate(record.VALIDSEJAK),
          firstLevel ? QStringLiteral("No Perkara referensi: -") : reference,
          QStringLiteral("Tanggal inkracht: ") + formatRecordDate(record.VALIDSAMPAI)}) {
        page.gap();
        page.line(line);
    }
    page.gap();
    return page.take();
}

} // namespace

RecordPageContent LandBookPerkaraPertanahanRecordPage(
    const RecordPageInput<PerkaraPertanahanRawRecord, LandBookDetail>& in)
{
    return restrictionLandCasePage(in);
}

RecordPageContent StrataBookPerkaraPertanahanRecordPage(
    const RecordPageInput<PerkaraPertanahanRawRecord, StrataBookDetail>& in)
{
    return restrictionLandCasePage(in);
}
