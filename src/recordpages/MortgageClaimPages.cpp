/*
 * Builds two renderings of each page in one pass, the page text through text() and the screen
 * through line(), gap() and divider(), and hands both over with take(). The land and strata
 * functions share one template per kind of entry, steered by constant presets, so a change in a
 * template reaches both books. Those templates find the mortgage right through the record's
 * relations, while the mortgage-book pages look it up in the book's detail. The order of the calls
 * is the order of the lines, and the two renderings often differ in order, labels and the deeds
 * they list.
 */
#include "recordpages/MortgageClaimPages.h"

#include "recordpages/MortgageLines.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RecordTexts.h"
#include "recordpages/RegistryFormLines.h"
#include "models/ListOf.h"

namespace {

// Where the land-book and strata-title pages of one kind differ: only in data.
struct ClaimBookPreset {
    // Applies to the holders in the page text and on the screen alike, whereas screenDate leaves
    // the page text untouched.
    OwnerTypeSuffix suffix;
    HolderDate screenDate;   // the holders' dates on the screen
    int gapsAfterRecording;  // on the screen of the merger pages
    // True takes the flag from the register entry, false from the page input. claimPageBuilder
    // makes this choice.
    bool entryChecked;       // the page has no ticked flag of its own
};

// The values follow the member order of ClaimBookPreset: suffix, screen dates, gaps, entry flag.
// The land presets read the flag from the page input, the strata presets from the entry.
constexpr ClaimBookPreset claimLandCessie{OwnerTypeSuffix::Shown, HolderDate::Formatted, 1, false};
// The one preset that shows the holders' dates on the screen as stored. Merging it with the land
// preset would change those dates as well as the source of the flag.
constexpr ClaimBookPreset claimStrataCessie{OwnerTypeSuffix::Shown, HolderDate::AsStored, 1, true};
constexpr ClaimBookPreset claimLandSubrogasi{OwnerTypeSuffix::Shown, HolderDate::Formatted, 1, false};
constexpr ClaimBookPreset claimStrataSubrogasi{OwnerTypeSuffix::Shown, HolderDate::Formatted, 1, true};
constexpr ClaimBookPreset claimLandMerger{OwnerTypeSuffix::Left, HolderDate::Formatted, 1, false};
// Two gaps instead of one follow the recording line here; claimMergerPage is the only template
// that reads this number.
constexpr ClaimBookPreset claimStrataMerger{OwnerTypeSuffix::Left, HolderDate::Formatted, 2, true};
constexpr ClaimBookPreset claimLandGantiNama{OwnerTypeSuffix::Shown, HolderDate::Formatted, 1, false};
// Unlike the land page of the same kind, this one leaves the owner type off the holder lines.
constexpr ClaimBookPreset claimStrataGantiNama{OwnerTypeSuffix::Left, HolderDate::Formatted, 1, true};
// The two inheritance pages are one page.
constexpr ClaimBookPreset claimPewarisan{OwnerTypeSuffix::Shown, HolderDate::Formatted, 1, false};

template <class Record, class Detail>
RecordPageBuilder claimPageBuilder(const RecordPageInput<Record, Detail>& in, const ClaimBookPreset& preset,
                                   RecordFrame frame = RecordFrames::mortgages())
{
    // The frame is a by-value parameter, so moving it into the builder takes nothing away from the
    // caller.
    return RecordPageBuilder(std::move(frame), in.entry, preset.entryChecked ? in.entry.checked : in.checked);
}

template <class Record>
const MortgageRight* claimRelatedRight(const Record& record, const RegisterEntry& entry)
{
    // Works for any record type that has both rawCatatanRelasi and rawHakTanggungan. The entry's
    // CATATANID is matched through the relations by the Referensi key, not compared with the
    // right's own id as claimBookRight does.
    return findRelatedMortgageRight(record.rawCatatanRelasi, record.rawHakTanggungan, entry.CATATANID,
                                    MortgageRelationKey::Referensi);
}

// Head, forms and recording line of the page text.
template <class Record>
void claimTextOpening(RecordPageBuilder& page, const Record& record)
{
    // The forms come before the recording line here. The mortgage-book pages need the reverse
    // order and therefore make these two calls themselves.
    addRegistryFormText(page, record.rawDaftarIsian);
    page.recordingText();
}

// The holder heading, the holders, the rank and the value.
void claimTextHolders(RecordPageBuilder& page, const MortgageRight* right, OwnerTypeSuffix suffix)
{
    // The heading is written before the right is looked at, so it appears even when there is no
    // holder to list.
    page.text(QStringLiteral("\nPemegang Hak Tanggungan: "));
    // The lines are added as they come, with no newline put in front. Any break between holders
    // has to come from the pageText labels, unlike in claimBookHolderText.
    for (const QString& line : mortgageHolderLines(right, {MortgageHolderLabels::pageText(), suffix}))
        page.text(line);
    page.text(QStringLiteral("\nPeringkat: ") + mortgageRank(right));
    page.text(QStringLiteral("\nNilai tanggungan: ") + mortgageMoneyAmountFirst(right));
}

void claimScreenHolders(RecordPageBuilder& page, const MortgageRight* right, const ClaimBookPreset& preset)
{
    // The same preset value fills both date arguments, so one preset cannot format one kind of
    // date and leave the other as stored.
    for (const QString& line :
         mortgageHolderLines(right, {MortgageHolderLabels::screen(), preset.suffix, preset.screenDate, preset.screenDate}))
        page.line(line);
}

void claimTextDeeds(RecordPageBuilder& page, const std::optional<QList<Deed>>& deeds)
{
    // Deleted deeds stay out of the page text, even on pages whose screen part lists them. The
    // line break is part of the first label, so a record without live deeds adds nothing, not even
    // an empty line.
    for (const Deed& d : liveDeeds(deeds))
        page.text(formatMortgageDeedLine(d, QStringLiteral("\nNomor Akta: "), QStringLiteral(", Tanggal: "),
                                         QStringLiteral(", Dibuat oleh: ")));
}

// Spaced adds four gaps to the screen part of claimTransferPage: after the forms, after the
// recording line and after each of the two dividers. The page text is the same for both values.
enum class ClaimSpacing { Tight, Spaced };

// Cessie and subrogation: the same lines, the subrogation pages with gaps between them.
template <class Detail>
RecordPageContent claimTransferPage(const RecordPageInput<CessieRawRecord, Detail>& in, const ClaimBookPreset& preset,
                                    ClaimSpacing spacing)
{
    RecordPageBuilder page = claimPageBuilder(in, preset);
    // The record is dereferenced without a test, so the caller must supply one. The same holds for
    // the merger and name-change pages; the inheritance pages accept a null record.
    const CessieRawRecord& record = *in.record;
    const MortgageRight* right = claimRelatedRight(record, in.entry);
    const bool spaced = spacing == ClaimSpacing::Spaced;
    claimTextOpening(page, record);
    claimTextDeeds(page, record.rawAkta);
    claimTextHolders(page, right, preset.suffix);

    // The page text is complete at this point and the screen part begins. It repeats the same data
    // with its own labels and spacing.
    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    if (spaced)
        page.gap();
    page.recordingLine();
    if (spaced)
        page.gap();
    // Every deed is listed on the screen, deleted ones too.
    for (const Deed& d : listOf(record.rawAkta))
        page.line(formatMortgageDeedLine(d, QStringLiteral("Nomor Akta : "), QStringLiteral(", Tanggal : "),
                                         QStringLiteral(", Dibuat oleh: ")));
    page.divider();
    if (spaced)
        page.gap();
    claimScreenHolders(page, right, preset);
    page.divider();
    if (spaced)
        page.gap();
    addMortgageCertificateLines(page, record.rawDokumenHT);
    return page.take();
}

QString claimDecreeOfficer(const Decree& d)
{
    // The fallback covers an absent name only; a name that is present but empty is printed as it
    // is. The page text and the screen both call this, so they name the same officer.
    return d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat"));
}

template <class Detail>
RecordPageContent claimMergerPage(const RecordPageInput<CessieRawRecord, Detail>& in, const ClaimBookPreset& preset)
{
    RecordPageBuilder page = claimPageBuilder(in, preset);
    const CessieRawRecord& record = *in.record;
    const MortgageRight* right = claimRelatedRight(record, in.entry);
    // Filtered once and used for both renderings, so a deleted decree appears in neither and the
    // two cannot list different decrees.
    QList<Decree> decrees;
    for (const Decree& d : listOf(record.rawSuratKeputusan))
        if (isLive(d))
            decrees.append(d);
    claimTextOpening(page, record);
    claimTextDeeds(page, record.rawAkta);
    // The page text puts the decrees after the deeds and the signer before the date. The screen
    // lines below reverse both orders, so the two loops cannot share one formatted string.
    for (const Decree& d : decrees)
        page.text(QStringLiteral("\nNomor SK: ") + d.NOMOR.value_or(QStringLiteral("-"))
                  + QStringLiteral(", Ditandatangani oleh: ") + claimDecreeOfficer(d) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(d.TANGGAL));
    claimTextHolders(page, right, preset.suffix);

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap().recordingLine();
    // Land pages get one gap here and strata pages two, as their presets say.
    for (int i = 0; i < preset.gapsAfterRecording; ++i)
        page.gap();
    // The screen shows the decrees before the deeds.
    for (const Decree& d : decrees)
        page.line(QStringLiteral("Nomor Surat Keputusan : ") + d.NOMOR.value_or(QStringLiteral("-"))
                  + QStringLiteral(", Tanggal : ") + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                  + claimDecreeOfficer(d));
    // Separates decrees from deeds and is added even when one of the lists is empty, so the page
    // keeps its spacing.
    page.gap();
    // Deleted deeds are left out on this screen, whereas the transfer and name-change screens list
    // them. The empty fifth argument replaces a default that the other calls of this helper
    // accept.
    for (const Deed& d : liveDeeds(record.rawAkta))
        page.line(formatMortgageDeedLine(d, QStringLiteral("Nomor Akta : "), QStringLiteral(", Tanggal : "),
                                         QStringLiteral(", Dibuat oleh: "), QString()));
    page.divider().gap();
    claimScreenHolders(page, right, preset);
    page.divider().gap();
    addMortgageCertificateLines(page, record.rawDokumenHT);
    return page.take();
}

template <class Detail>
RecordPageContent claimGantiNamaPage(const RecordPageInput<CessieRawRecord, Detail>& in, const ClaimBookPreset& preset)
{
    // Laid out like a spaced transfer page, with the deed's maker labelled as the notary on the
    // screen. The page text keeps the "Dibuat oleh" label because it comes from the shared
    // claimTextDeeds.
    RecordPageBuilder page = claimPageBuilder(in, preset);
    const CessieRawRecord& record = *in.record;
    const MortgageRight* right = claimRelatedRight(record, in.entry);
    claimTextOpening(page, record);
    claimTextDeeds(page, record.rawAkta);
    claimTextHolders(page, right, preset.suffix);

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap().recordingLine().gap();
    // All deeds are listed here, while the page text above holds the live ones only. A record with
    // one live and one deleted deed gives two lines on the screen and one in the text.
    for (const Deed& d : listOf(record.rawAkta))
        page.line(formatMortgageDeedLine(d, QStringLiteral("Nomor Akta : "), QStringLiteral(", Tanggal : "),
                                         QStringLiteral(", Nama Notaris: ")));
    page.divider().gap();
    claimScreenHolders(page, right, preset);
    page.divider().gap();
    addMortgageCertificateLines(page, record.rawDokumenHT);
    return page.take();
}

// "Nomor " + TIPE + ": " + NOMOR: the inheritance documents name their kind by their own type.
template <class Document>
QString claimDocumentHead(const Document& d)
{
    // Used for rulings, letters and deeds alike. TIPE "Surat" with NOMOR "12" gives "Nomor Surat:
    // 12"; with both absent the result is "Nomor -: -".
    return QStringLiteral("Nomor ") + d.TIPE.value_or(QStringLiteral("-")) + QStringLiteral(": ")
        + d.NOMOR.value_or(QStringLiteral("-"));
}

template <class Document>
QString claimSignedText(const Document& d, const QString& makerMissing)
{
    // Starts with its own newline, since the page text is built from fragments. The caller chooses
    // the word for a missing maker because rulings and letters differ in it.
    return u'\n' + claimDocumentHead(d) + QStringLiteral(", Ditandatangani oleh: ")
        + d.PEMBUATDOKUMEN.value_or(makerMissing) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL);
}

template <class Document>
QString claimMadeLine(const Document& d, const std::optional<QString>& maker, const QString& makerMissing)
{
    // The maker is a separate argument because deeds keep it in NAMANOTARIS and the other
    // documents in PEMBUATDOKUMEN. No newline is added, as each result becomes a screen line of
    // its own.
    return claimDocumentHead(d) + QStringLiteral(", Tanggal : ") + formatRecordDate(d.TANGGAL)
        + QStringLiteral(", Dibuat oleh: ") + maker.value_or(makerMissing);
}

template <class Detail>
RecordPageContent claimPewarisanPage(const RecordPageInput<PewarisanHakTanggunganRawRecord, Detail>& in)
{
    const ClaimBookPreset& preset = claimPewarisan;
    RecordPageBuilder page = claimPageBuilder(in, preset);
    // Stands in for a null record. Being static, it outlives the reference bound to it, and its
    // absent lists turn into empty ones below, so the loops add nothing while the headings still
    // appear.
    static const PewarisanHakTanggunganRawRecord noRecord;
    const PewarisanHakTanggunganRawRecord& record = in.record ? *in.record : noRecord;
    const MortgageRight* right = claimRelatedRight(record, in.entry);
    // Rulings and letters are not filtered for deletion, unlike the deeds in the page text.
    const QList<CourtRuling> rulings = record.rawAmarPengadilan.value_or(QList<CourtRuling>());
    const QList<Letter> letters = record.rawSurat.value_or(QList<Letter>());
    const QString dash = QStringLiteral("-");

    claimTextOpening(page, record);
    for (const CourtRuling& r : rulings)
        page.text(claimSignedText(r, dash));
    // Deeds do not go through claimSignedText: their date precedes the maker, the label is "Dibuat
    // oleh", and an absent notary leaves nothing after it instead of a dash.
    for (const Deed& d : liveDeeds(record.rawAkta))
        page.text(u'\n' + claimDocumentHead(d) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL)
                  + QStringLiteral(", Dibuat oleh: ") + d.NAMANOTARIS.value_or(QString()));
    for (const Letter& l : letters)
        page.text(claimSignedText(l, QStringLiteral("Tidak tercatat")));
    claimTextHolders(page, right, preset.suffix);

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap().recordingLine().gap();
    // Rulings, letters, deeds on the screen; each kind closed by a gap.
    for (const CourtRuling& r : rulings)
        page.line(claimMadeLine(r, r.PEMBUATDOKUMEN, dash));
    page.gap();
    // A letter without a maker shows "-" here but "Tidak tercatat" in the page text, so the
    // fallback must be passed separately in each place.
    for (const Letter& l : letters)
        page.line(claimMadeLine(l, l.PEMBUATDOKUMEN, dash));
    page.gap();
    // Deleted deeds are included on the screen, though the page text leaves them out.
    for (const Deed& d : listOf(record.rawAkta))
        page.line(claimMadeLine(d, d.NAMANOTARIS, QString()));
    page.gap();
    // Only the gap above separates the holders from the documents; the other land and strata pages
    // draw a divider at this place.
    claimScreenHolders(page, right, preset);
    page.divider().gap();
    addMortgageCertificateLines(page, record.rawDokumenHT);
    return page.take();
}

// The mortgage-book pages put the recording line, with "pencatatan", before the forms.
RecordFrame claimMortgageBookFrame()
{
    RecordFrame frame = RecordFrames::mortgages();
    // Only the page-text part of the mortgage frame is replaced. The screen part stays as it was,
    // and a page that needs another screen label must set it before creating its builder.
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan: "));
    return frame;
}

const MortgageRight* claimBookRight(const MortgageBookDetail* detail, const RegisterEntry& entry)
{
    // The entry's id is looked up directly among the book's rights. A missing detail gives null,
    // which the holder, status and other line helpers must accept, as the pages pass it on
    // untested.
    return detail ? findMortgageRight(detail->rawHakTanggungan, entry.CATATANID) : nullptr;
}

void claimBookHolderText(RecordPageBuilder& page, const MortgageRight* right, const HolderLabels& labels)
{
    // The label sets passed in begin with "Nama" and carry no line break, so the newline is added
    // here. Without it the holders would run on from the heading and from each other.
    for (const QString& line : mortgageHolderLines(right, {labels}))
        page.text(u'\n' + line);
}

} // namespace

RecordPageContent LandBookCessieRecordPage(const RecordPageInput<CessieRawRecord, LandBookDetail>& in)
{
    return claimTransferPage(in, claimLandCessie, ClaimSpacing::Tight);
}

RecordPageContent StrataBookCessieRecordPage(const RecordPageInput<CessieRawRecord, StrataBookDetail>& in)
{
    // Cessie and subrogation share one template, so the spacing argument and the preset are all
    // that tells their pages apart.
    return claimTransferPage(in, claimStrataCessie, ClaimSpacing::Tight);
}

RecordPageContent LandBookSubrogasiRecordPage(const RecordPageInput<CessieRawRecord, LandBookDetail>& in)
{
    return claimTransferPage(in, claimLandSubrogasi, ClaimSpacing::Spaced);
}

RecordPageContent StrataBookSubrogasiRecordPage(const RecordPageInput<CessieRawRecord, StrataBookDetail>& in)
{
    return claimTransferPage(in, claimStrataSubrogasi, ClaimSpacing::Spaced);
}

RecordPageContent LandBookMergerHakTanggunganRecordPage(const RecordPageInput<CessieRawRecord, LandBookDetail>& in)
{
    return claimMergerPage(in, claimLandMerger);
}

RecordPageContent StrataBookMergerHakTanggunganRecordPage(const RecordPageInput<CessieRawRecord, StrataBookDetail>& in)
{
    return claimMergerPage(in, claimStrataMerger);
}

RecordPageContent LandBookGantiNamaPemegangHakTanggunganRecordPage(
    const RecordPageInput<CessieRawRecord, LandBookDetail>& in)
{
    return claimGantiNamaPage(in, claimLandGantiNama);
}

RecordPageContent StrataBookGantiNamaPemegangHakTanggunganRecordPage(
    const RecordPageInput<CessieRawRecord, StrataBookDetail>& in)
{
    return claimGantiNamaPage(in, claimStrataGantiNama);
}

RecordPageContent LandBookPewarisanHakTanggunganRecordPage(
    const RecordPageInput<PewarisanHakTanggunganRawRecord, LandBookDetail>& in)
{
    // No preset is passed because the template uses claimPewarisan for both books; the flag
    // therefore comes from the page input for strata titles too.
    return claimPewarisanPage(in);
}

RecordPageContent StrataBookPewarisanHakTanggunganRecordPage(
    const RecordPageInput<PewarisanHakTanggunganRawRecord, StrataBookDetail>& in)
{
    return claimPewarisanPage(in);
}

RecordPageContent MortgageBookCessieSubrogasiMergerRecordPage(
    const RecordPageInput<CessieRawRecord, MortgageBookDetail>& in)
{
    RecordPageBuilder page(claimMortgageBookFrame(), in.entry, in.checked);
    // A record is required here, while the detail may be null. The page then has no right to show,
    // but the rest is still built.
    const CessieRawRecord& record = *in.record;
    const MortgageRight* right = claimBookRight(in.detail, in.entry);
    // One filtered list serves both renderings, so deleted deeds are missing from the screen as
    // well as from the page text.
    const QList<Deed> deeds = liveDeeds(record.rawAkta);
    const QString noMaker = QStringLiteral("-"); // the record carries no deed official
    page.recordingText();
    addRegistryFormText(page, record.rawDaftarIsian);
    // The deed helper is called without a maker label, and the maker part is appended by hand with
    // a fixed dash. Passing the label to the helper as well would print that part twice.
    for (const Deed& d : deeds)
        page.text(formatMortgageDeedLine(d, QStringLiteral("\nNomor Akta: "), QStringLiteral(", Tanggal: "))
                  + QStringLiteral(", Dibuat oleh: ") + noMaker);
    page.text(QStringLiteral("\nPemegang Hak:"));
    claimBookHolderText(page, right, HolderLabelSets::set1());
    page.text(QStringLiteral("\nStatus kepemilikan: ") + mortgageHoldingStatus(right));

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    // The screen's recording line is built with separators given on the spot instead of those in
    // the page's frame, so recordingLine() would print a different label.
    page.line(page.recording(RecordFrames::separatorsWithColons(QStringLiteral("Tanggal pembukuan : "))));
    for (const Deed& d : deeds)
        page.line(formatMortgageDeedLine(d, QStringLiteral("Nomor Akta : "), QStringLiteral(", Tanggal : "))
                  + QStringLiteral(", Dibuat oleh: ") + noMaker);
    page.line(QStringLiteral("Penerima Hak:"));
    for (const QString& line : mortgageHolderLines(right, {HolderLabelSets::set3()}))
        page.line(line);
    // Mortgage-book pages give the holding status, where the land and strata pages give the rank
    // and value in their page text.
    page.line(QStringLiteral("Status kepemilikan: ") + mortgageHoldingStatus(right));
    return page.take();
}

RecordPageContent MortgageBookGantiNamaPemegangHakTanggunganRecordPage(
    const RecordPageInput<CessieRawRecord, MortgageBookDetail>& in)
{
    RecordPageBuilder page(claimMortgageBookFrame(), in.entry, in.checked);
    const CessieRawRecord& record = *in.record;
    const MortgageRight* right = claimBookRight(in.detail, in.entry);
    page.recordingText();
    // The form number and date get separators of their own here, where the cessie page of this
    // book takes the defaults.
    addRegistryFormText(page, record.rawDaftarIsian, QStringLiteral("\n"), QStringLiteral(" Tanggal: "));
    for (const Deed& d : liveDeeds(record.rawAkta))
        page.text(formatMortgageDeedLine(d, QStringLiteral("\nNomor Akta: "), QStringLiteral(", Tanggal: "))
                  + QStringLiteral(", Dibuat oleh: -"));
    page.text(QStringLiteral("\nPenerima Hak:"));
    claimBookHolderText(page, right, HolderLabelSets::set1());
    page.text(QStringLiteral("\nStatus kepemilikan: ") + mortgageHoldingStatus(right));

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap().recordingLine().gap();
    // The screen lists deleted deeds too and shows no maker, whereas the page text lists live
    // deeds with a dash as maker.
    for (const Deed& d : listOf(record.rawAkta))
        page.line(formatMortgageDeedLine(d, QStringLiteral("Nomor Akta : "), QStringLiteral(", Tanggal : ")));
    page.divider().gap();
    for (const QString& line : mortgageHolderLines(right, {MortgageHolderLabels::screen()}))
        page.line(line);
    // The holding status appears in the page text only; the screen goes on to the certificates.
    page.divider().gap();
    addMortgageCertificateLines(page, record.rawDokumenHT);
    return page.take();
}

RecordPageContent MortgageBookPewarisanHakTanggunganRecordPage(const RecordPageInput<LelangRawRecord, MortgageBookDetail>& in)
{
    RecordFrame frame = claimMortgageBookFrame();
    // Must happen before the builder is created from the frame, because recordingLine() below
    // takes its label from there.
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    static const LelangRawRecord noRecord;
    // A null record empties the forms and letters only. The right comes from the book's detail, so
    // the holders and their status still appear.
    const LelangRawRecord& record = in.record ? *in.record : noRecord;
    const MortgageRight* right = claimBookRight(in.detail, in.entry);
    const QList<Letter> letters = record.rawSurat.value_or(QList<Letter>());
    // Holds the part that both renderings word alike; the callers add the label in front and the
    // date behind. NOMOR "7" without a maker gives "7, Ditandatangani oleh: -".
    const auto letterParts = [](const Letter& l) {
        return l.NOMOR.value_or(QStringLiteral("-")) + QStringLiteral(", Ditandatangani oleh: ")
            + l.PEMBUATDOKUMEN.value_or(QStringLiteral("-"));
    };
    page.recordingText();
    addRegistryFormText(page, record.rawDaftarIsian, QStringLiteral("\n"));
    for (const Letter& l : letters)
        page.text(QStringLiteral("\nNomor: ") + letterParts(l) + QStringLiteral(", Tanggal: ") + formatRecordDate(l.TANGGAL));
    page.text(QStringLiteral("\nPenerima Hak: "));
    // Set 2 here and set 4 on the screen differ from the sets of the cessie page only in blanks
    // before colons, so exchanging them would change the printed text slightly.
    claimBookHolderText(page, right, HolderLabelSets::set2());
    page.text(QStringLiteral("\nStatus kepemilikan: ") + mortgageHoldingStatus(right));

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap().recordingLine().gap();
    for (const Letter& l : letters)
        page.line(QStringLiteral("Nomor Surat: ") + letterParts(l) + QStringLiteral(", Tanggal : ")
                  + formatRecordDate(l.TANGGAL));
    page.divider().gap().line(QStringLiteral("Penerima Hak:"));
    for (const QString& line : mortgageHolderLines(right, {HolderLabelSets::set4()}))
        page.line(line);
    page.gap().line(QStringLiteral("Status kepemilikan: ") + mortgageHoldingStatus(right));
    return page.take();
}
