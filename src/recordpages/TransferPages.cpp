/*
 * Builds the record pages for transfers in the land book, each with a page text and a screen
 * version. The sale, exchange and waqf pages drive a RecordPageBuilder themselves. The others
 * collect their documents in TransferDocuments, choose a RecipientsPageWording and leave the
 * layout to recipientsPageOf. Holders and status come from transferHoldersOf on every page, which
 * accepts a null detail. in.record must be set for all pages but waqf, which looks its record up
 * in the detail. Text lines bring their own leading newline, while screen lines have none.
 */
#include "recordpages/TransferPages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "recordpages/RightsChangePages.h"
#include "models/ListOf.h"

#include <QRegularExpression>

#include <cmath>

// Writes a deed's value in plain notation where its size allows and with an exponent otherwise.
// The strata exchange page uses it too, so a change here shows in both books.
QString formatDeedValue(double value)
{
    const double magnitude = std::fabs(value);
    // Zero needs its own test because its magnitude lies below 1e-6. The range includes 1e-6 and
    // excludes 1e21, and the sign plays no part. NaN fails every comparison and so takes the path
    // below.
    if (value == 0 || (magnitude >= 1e-6 && magnitude < 1e21))
        return formatArea(value);
    QString s = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Qt pads the exponent to two digits; the page writes it without leading zeros.
    static const QRegularExpression paddedExponent(QStringLiteral("e([+-])0*(\\d)"));
    // "1e-07" becomes "1e-7". "1e+21" stays as it is: 0* matches nothing, the group takes the 2,
    // and the 1 behind it is left alone. The group always holds on to one digit, so the exponent
    // cannot vanish.
    s.replace(paddedExponent, QStringLiteral("e\\1\\2"));
    return s;
}

namespace {

// The holders of the land right the transfer registered, and that right's status.
struct TransferHolders {
    // A copy of the list, so it does not depend on the detail once it is made.
    QList<Owner> owners;
    // Includes the label "Status kepemilikan: " but no newline. The text adds one and the screen
    // uses it unchanged.
    QString status;
};

// Finds the right that belongs to the entry and returns its owners and status together, so a page
// cannot mix two rights. A null detail, a right that is not found and a right without an owner
// list all give an empty list. The null right is passed on to holdingStatusWord, which picks the
// word for that case, whereas the strata pages write "-" themselves.
TransferHolders transferHoldersOf(const LandBookDetail* detail, const RegisterEntry& entry)
{
    const LandRight* right = detail ? findEntryLandRight(detail->rawHakAtasTanah, entry) : nullptr;
    return {right ? right->RAWPEMILIK.value_or(QList<Owner>()) : QList<Owner>(),
            QStringLiteral("Status kepemilikan: ") + holdingStatusWord(right)};
}

// For pages that show the same live deeds in text and on screen. The gift and inheritance pages do
// not use it, because their screen needs the deleted deeds as well.
QList<Deed> liveDeedsOf(const std::optional<QList<Deed>>& deeds)
{
    QList<Deed> out;
    for (const Deed& d : listOf(deeds))
        if (isLive(d))
            out.append(d);
    return out;
}

} // namespace

// Lays out the sale itself instead of using recipientsPageOf: holders are worded by
// formatOwnerLine, and the screen's status follows them without a gap.
RecordPageContent LandBookJualBeliRecordPage(const RecordPageInput<JualBeliRawRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    // frame is a local copy, so the new labels apply to this page only. The screen calls the date
    // "Tanggal pembukuan", the text "Tanggal pencatatan".
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal pembukuan : "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const JualBeliRawRecord& r = *in.record;
    // Filtered once and used by both loops, so text and screen list the same deeds in the same
    // order.
    const QList<Deed> deeds = liveDeedsOf(r.rawAkta);
    const TransferHolders holders = transferHoldersOf(in.detail, in.entry);

    page.recordingText();
    addRegistryFormText(page, r.rawDaftarIsian);
    for (const Deed& d : deeds)
        page.text(QStringLiteral("\nNomor Akta: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT));
    page.text(QStringLiteral("\nPemegang Hak:"));
    // Text and screen go through the same owners but ask for different wordings, PageText here and
    // Screen below.
    for (const Owner& o : holders.owners)
        page.text(u'\n' + formatOwnerLine(o, PartyWording::PageText));
    page.text(u'\n' + holders.status);

    page.gap();
    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    page.recordingLine();
    page.gap();
    for (const Deed& d : deeds)
        page.line(QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT));
    page.gap();
    page.line(QStringLiteral("Penerima Hak:"));
    for (const Owner& o : holders.owners)
        page.line(formatOwnerLine(o, PartyWording::Screen));
    page.line(holders.status);
    return page.take();
}

// Both outputs show live deeds only. The land given in exchange is filtered for the text but
// listed in full on the screen.
RecordPageContent LandBookTukarMenukarRecordPage(const RecordPageInput<TukarMenukarRawRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.kolom = RecordFrames::kolomWithoutBlank();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan : "));
    frame.screen = RecordFrames::separatorsSpaced(QStringLiteral("Tanggal pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const TukarMenukarRawRecord& r = *in.record;
    const QList<Deed> deeds = liveDeedsOf(r.rawAkta);
    // Kept unfiltered because the screen needs every entry. The text loop applies isLive itself.
    const QList<RightsDocument> given = r.rawDokumenHak.value_or(QList<RightsDocument>());
    const TransferHolders holders = transferHoldersOf(in.detail, in.entry);
    // Shared by both outputs, so it has neither a newline nor the value. The text adds the first
    // and the screen the second.
    const auto deedLine = [&r](const Deed& d) {
        return QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
            + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT);
    };
    // Number "12" in area "Menteng" gives "Nomor : 12, Menteng". With both missing, the labels and
    // the comma remain.
    const auto givenLine = [](const RightsDocument& b) {
        return QStringLiteral("Nomor : ") + b.NOMOR.value_or(QString()) + QStringLiteral(", ") + b.NAMAWILAYAH.value_or(QString());
    };

    page.recordingText();
    addRegistryFormText(page, r.rawDaftarIsian, QStringLiteral("\n"), QStringLiteral(" Tanggal: "));
    for (const Deed& d : deeds)
        page.text(u'\n' + deedLine(d));
    for (const RightsDocument& b : given)
        if (isLive(b))
            page.text(u'\n' + givenLine(b));
    page.text(QStringLiteral("\nPemegang Hak:"));
    // This page's remark writes its holders in the screen wording.
    for (const Owner& o : holders.owners)
        page.text(u'\n' + formatOwnerLine(o, PartyWording::Screen));
    page.text(u'\n' + holders.status);

    page.gap();
    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    page.recordingLine();
    page.gap();
    // The value appears on the screen only. A missing value shows "-", while a stored 0 is
    // formatted as a number.
    for (const Deed& d : deeds)
        page.line(deedLine(d) + QStringLiteral(", Senilai: ") + d.TIPEMATAUANGID.value_or(QString()) + QStringLiteral(". ")
                  + (d.NILAI ? formatDeedValue(*d.NILAI) : QStringLiteral("-")));
    page.gap();
    page.line(QStringLiteral("Penerima Hak:"));
    for (const Owner& o : holders.owners)
        page.line(formatOwnerLine(o, PartyWording::Screen));
    page.line(holders.status);
    page.gap();
    // Written even when nothing was given in exchange, so the heading can stand alone at the end
    // of the page.
    page.line(QStringLiteral("Tanah Penukar:"));
    for (const RightsDocument& b : given)
        page.line(givenLine(b));
    return page.take();
}

namespace {

// How the pages of a transfer to new holders word their frame: the registry forms, the
// recording line on the screen, the heading of the recipients in the page text and the
// labels of their lines. The page text always opens with the recording line; the screen
// shows the forms above it.
struct RecipientsPageWording {
    // The blank before the colon is part of the screen output and goes with the chosen wording.
    // The text has a date label of its own in the next member.
    QString formsHeading;       // "Daftar Isian:" or "Daftar Isian :"
    QString formTextDateLabel;  // " Tanggal : " or " Tanggal: "
    // The text's recording label is not configurable: recipientsPageOf sets it to the same words
    // for every page.
    QString screenRecording;    // label 1 of the screen's recording line
    QString recipientsText;     // "\nPenerima Hak:" or "\nPenerima Hak: "
    // Pointers keep the struct assignable, which reference members would not. recipientsPageOf
    // dereferences both, so neither may be null.
    const HolderLabels* textLabels;
    const HolderLabels* screenLabels;
    bool dividerBeforeRecipients;
};

// Used by the gift and court-order pages. Members are filled by position, so the order here must
// follow the struct. Most members are plain strings, and two of them exchanged by mistake would
// still compile.
RecipientsPageWording plainRecipientsWording(const QString& screenRecording)
{
    return {QStringLiteral("Daftar Isian :"), QStringLiteral(" Tanggal: "), screenRecording, QStringLiteral("\nPenerima Hak:"),
            &HolderLabelSets::set1(), &HolderLabelSets::set3(), false};
}

// The transfers by devolution, auction and the change of a waqf's administrator.
RecipientsPageWording devolutionWording()
{
    return {QStringLiteral("Daftar Isian:"), QStringLiteral(" Tanggal : "), QStringLiteral("Tanggal Pencatatan: "),
            QStringLiteral("\nPenerima Hak: "), &HolderLabelSets::set2(), &HolderLabelSets::set4(), true};
}

// The page's document lines: in page-text order, and on the screen in groups that a gap parts.
struct TransferDocuments {
    // Each entry starts with a newline and is written as it stands.
    QStringList text;
    // Each inner list is written after a gap of its own. An empty inner list still causes that
    // gap, so a page decides for itself whether to add an empty group.
    QList<QStringList> screen;
};

template <class Record>
RecordPageContent recipientsPageOf(const RecordPageInput<Record, LandBookDetail>& in, const RecipientsPageWording& w,
                                   const TransferDocuments& documents)
{
    // Record needs a rawDaftarIsian member. Documents must arrive complete and in page order,
    // since nothing is sorted or filtered here.
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(w.screenRecording);
    RecordPageBuilder page(frame, in.entry, in.checked);
    // One lookup feeds both outputs, which then differ only in the label set used for the holders.
    const TransferHolders holders = transferHoldersOf(in.detail, in.entry);

    page.recordingText();
    addRegistryFormText(page, in.record->rawDaftarIsian, QStringLiteral("\n"), w.formTextDateLabel);
    for (const QString& t : documents.text)
        page.text(t);
    page.text(w.recipientsText);
    for (const Owner& o : holders.owners)
        page.text(u'\n' + formatHolderLine(o, *w.textLabels));
    page.text(u'\n' + holders.status);

    page.gap();
    addRegistryFormBlock(page, in.record->rawDaftarIsian, w.formsHeading);
    page.gap();
    page.recordingLine();
    // With two groups the calls run gap, first group, gap, second group. With no groups the
    // recording line is followed directly by the divider, if wanted, and the gap before the
    // recipients.
    for (const QStringList& group : documents.screen) {
        page.gap();
        for (const QString& l : group)
            page.line(l);
    }
    // Set by devolutionWording only, so the divider shows on the inheritance, auction and
    // change-of-administrator pages.
    if (w.dividerBeforeRecipients)
        page.divider();
    page.gap();
    page.line(QStringLiteral("Penerima Hak:"));
    for (const Owner& o : holders.owners)
        page.line(formatHolderLine(o, *w.screenLabels));
    page.gap();
    page.line(holders.status);
    return page.take();
}

// Replaces a missing signer only. An empty string that is present stays empty.
QString signerOrUnknown(const std::optional<QString>& signer)
{
    return signer.value_or(QStringLiteral("Tidak tercatat"));
}

} // namespace

// The text runs rulings, live deeds, decrees, letters, reports. The screen runs rulings, letters,
// decrees, deeds, reports, with deleted deeds included. Only the rulings stand in the same place
// in both, which is why one loop fills both lists for them and the other kinds have separate
// loops.
RecordPageContent LandBookHibahRecordPage(const RecordPageInput<HibahRawRecord, LandBookDetail>& in)
{
    const HibahRawRecord& r = *in.record;
    const QList<CourtRuling> rulings = r.rawAmarPengadilan.value_or(QList<CourtRuling>());
    const QList<Letter> letters = r.rawSurat.value_or(QList<Letter>());
    const QList<Decree> decrees = r.rawSuratKeputusan.value_or(QList<Decree>());
    // Holds deleted deeds too. The text loop skips them, and the screen loop further down does
    // not.
    const QList<Deed> deeds = r.rawAkta.value_or(QList<Deed>());
    const QList<OfficialReport> reports = r.rawBeritaAcara.value_or(QList<OfficialReport>());
    TransferDocuments docs;
    QStringList screen;
    for (const CourtRuling& c : rulings) {
        // A ruling of type "Putusan" with number "12" and no signer starts "\nNomor Putusan: 12,
        // Ditandatangani oleh: Tidak tercatat". The screen line has the same head, but gives the
        // date before the signer.
        docs.text.append(QStringLiteral("\nNomor ") + c.TIPE.value_or(QString()) + QStringLiteral(": ") + c.NOMOR.value_or(QString())
                         + QStringLiteral(", Ditandatangani oleh: ") + signerOrUnknown(c.PEMBUATDOKUMEN)
                         + QStringLiteral(", Tanggal: ") + formatRecordDate(c.TANGGAL));
        screen.append(QStringLiteral("Nomor ") + c.TIPE.value_or(QString()) + QStringLiteral(": ") + c.NOMOR.value_or(QString())
                      + QStringLiteral(", Tanggal : ") + formatRecordDate(c.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                      + signerOrUnknown(c.PEMBUATDOKUMEN));
    }
    for (const Deed& d : deeds)
        if (isLive(d))
            docs.text.append(QStringLiteral("\nNomor Akta: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ")
                             + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT));
    for (const Decree& d : decrees)
        docs.text.append(QStringLiteral("\nNomor SK: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
                         + signerOrUnknown(d.NAMAPEGAWAI) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL));
    for (const Letter& l : letters)
        docs.text.append(QStringLiteral("\nNomor Surat: ") + l.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
                         + signerOrUnknown(l.PEMBUATDOKUMEN) + QStringLiteral(", Tanggal: ") + formatRecordDate(l.TANGGAL));
    // TIPE is joined as it is, while NOMOR falls back to an empty string, so only the number is
    // treated as optional here.
    for (const OfficialReport& b : reports)
        docs.text.append(QStringLiteral("\nBerita Acara: ") + b.TIPE + QStringLiteral(", Nomor: ") + b.NOMOR.value_or(QString())
                         + QStringLiteral(", Tanggal: ") + formatRecordDate(b.TANGGAL));
    for (const Letter& l : letters)
        screen.append(QStringLiteral("Nomor Surat : ") + l.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                      + formatRecordDate(l.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + signerOrUnknown(l.PEMBUATDOKUMEN));
    // The screen calls the decrees rulings.
    for (const Decree& d : decrees)
        screen.append(QStringLiteral("Nomor Putusan : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                      + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + signerOrUnknown(d.NAMAPEGAWAI));
    for (const Deed& d : deeds)
        screen.append(QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                      + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT));
    for (const OfficialReport& b : reports)
        screen.append(QStringLiteral("Berita Acara : ") + b.TIPE + QStringLiteral(", Nomor : ") + b.NOMOR.value_or(QString())
                      + QStringLiteral(", Tanggal : ") + formatRecordDate(b.TANGGAL));
    // All documents form one group. Without this test, an entry that has no documents would still
    // get the gap that recipientsPageOf writes before each group.
    if (!screen.isEmpty())
        docs.screen.append(screen);
    return recipientsPageOf(in, plainRecipientsWording(QStringLiteral("Tanggal pencatatan : ")), docs);
}

// Rulings and decrees are both listed without a live filter. On the screen they form two groups,
// so a gap parts them.
RecordPageContent LandBookPutusanPengadilanRecordPage(const RecordPageInput<PutusanPengadilanRawRecord, LandBookDetail>& in)
{
    const PutusanPengadilanRawRecord& r = *in.record;
    TransferDocuments docs;
    QStringList rulingLines;
    QStringList decreeLines;
    for (const CourtRuling& c : listOf(r.rawAmarPengadilan)) {
        // The head is the same in both outputs. A missing court reads "Nama Pengadilan: - Nomor ",
        // while a missing type or number leaves only its label.
        const QString head = QStringLiteral("Nama Pengadilan: ") + c.NAMAPENGADILAN.value_or(QStringLiteral("-")) + QStringLiteral(" Nomor ")
            + c.TIPE.value_or(QString()) + QStringLiteral(": ") + c.NOMOR.value_or(QString());
        docs.text.append(u'\n' + head + QStringLiteral(", Ditandatangani oleh: ") + signerOrUnknown(c.PEMBUATDOKUMEN)
                         + QStringLiteral(", Tanggal: ") + formatRecordDate(c.TANGGAL));
        rulingLines.append(head + QStringLiteral(", Tanggal : ") + formatRecordDate(c.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                           + signerOrUnknown(c.PEMBUATDOKUMEN));
    }
    for (const Decree& d : listOf(r.rawSuratKeputusan)) {
        docs.text.append(QStringLiteral("\nNomor SK: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
                         + signerOrUnknown(d.NAMAPEGAWAI) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL));
        decreeLines.append(QStringLiteral("Nomor Surat Keputusan : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                           + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + signerOrUnknown(d.NAMAPEGAWAI));
    }
    // Both groups are added even when empty, in this order. An entry without decrees therefore
    // still gets the second group's gap.
    docs.screen = {rulingLines, decreeLines};
    return recipientsPageOf(in, plainRecipientsWording(QStringLiteral("Tanggal pencatatan : ")), docs);
}

namespace {

// A letter's number and signer, "-" when missing.
QString letterPart(const std::optional<QString>& value)
{
    // Gives a dash where signerOrUnknown gives "Tidak tercatat". The auction and
    // change-of-administrator pages use this one.
    return value.value_or(QStringLiteral("-"));
}

} // namespace

// Text and screen lines differ only in the leading newline and in the blank before the colon of
// the date label, so one head serves both.
RecordPageContent LandBookPeralihanHakAtasTanahRecordPage(const RecordPageInput<LelangRawRecord, LandBookDetail>& in)
{
    TransferDocuments docs;
    QStringList screen;
    for (const Letter& l : listOf(in.record->rawSurat)) {
        // A letter with no kind, number or signer gives "Tipe Surat Tidak tercatat Nomor: -,
        // Ditandatangani oleh: -".
        const QString head = l.TIPE.value_or(QStringLiteral("Tipe Surat Tidak tercatat")) + QStringLiteral(" Nomor: ")
            + letterPart(l.NOMOR) + QStringLiteral(", Ditandatangani oleh: ") + letterPart(l.PEMBUATDOKUMEN);
        docs.text.append(u'\n' + head + QStringLiteral(", Tanggal: ") + formatRecordDate(l.TANGGAL));
        screen.append(head + QStringLiteral(", Tanggal : ") + formatRecordDate(l.TANGGAL));
    }
    // The braces wrap the list as a single group. The group is present even without letters, so
    // its gap is written all the same.
    docs.screen = {screen};
    return recipientsPageOf(in, devolutionWording(), docs);
}

RecordPageContent LandBookGantiNadzirRecordPage(const RecordPageInput<GantiNadzirRawRecord, LandBookDetail>& in)
{
    TransferDocuments docs;
    QStringList screen;
    // The letter's kind is not shown here.
    for (const Letter& l : listOf(in.record->rawSurat)) {
        // Leaves out the opening label because the two outputs name it differently, "Nomor: " in
        // the text and "Nomor Surat: " on the screen.
        const QString rest = letterPart(l.NOMOR) + QStringLiteral(", Ditandatangani oleh: ") + letterPart(l.PEMBUATDOKUMEN);
        docs.text.append(QStringLiteral("\nNomor: ") + rest + QStringLiteral(", Tanggal: ") + formatRecordDate(l.TANGGAL));
        screen.append(QStringLiteral("Nomor Surat: ") + rest + QStringLiteral(", Tanggal : ") + formatRecordDate(l.TANGGAL));
    }
    docs.screen = {screen};
    return recipientsPageOf(in, devolutionWording(), docs);
}

// The text runs rulings, live deeds, letters. The screen runs rulings, letters and then all deeds,
// so the deeds need two loops, one on each side of the letters.
RecordPageContent LandBookPewarisanRecordPage(const RecordPageInput<PewarisanRawRecord, LandBookDetail>& in)
{
    const PewarisanRawRecord& r = *in.record;
    // Every document is named by its own kind.
    const auto named = [](const std::optional<QString>& kind, const std::optional<QString>& number) {
        // Kind "Akta Waris" with number "12" gives "Nomor Akta Waris: 12". A missing kind leaves
        // "Nomor : 12".
        return QStringLiteral("Nomor ") + kind.value_or(QString()) + QStringLiteral(": ") + number.value_or(QString());
    };
    TransferDocuments docs;
    QStringList screen;
    const QList<CourtRuling> rulings = r.rawAmarPengadilan.value_or(QList<CourtRuling>());
    const QList<Deed> deeds = r.rawAkta.value_or(QList<Deed>());
    const QList<Letter> letters = r.rawSurat.value_or(QList<Letter>());
    for (const CourtRuling& c : rulings) {
        docs.text.append(u'\n' + named(c.TIPE, c.NOMOR) + QStringLiteral(", Ditandatangani oleh: ") + signerOrUnknown(c.PEMBUATDOKUMEN)
                         + QStringLiteral(", Tanggal: ") + formatRecordDate(c.TANGGAL));
        screen.append(named(c.TIPE, c.NOMOR) + QStringLiteral(", Tanggal : ") + formatRecordDate(c.TANGGAL)
                      + QStringLiteral(", Dibuat oleh: ") + signerOrUnknown(c.PEMBUATDOKUMEN));
    }
    // The deed's maker comes from NAMANOTARIS and is left empty when missing, whereas rulings and
    // letters say "Tidak tercatat".
    for (const Deed& d : deeds)
        if (isLive(d))
            docs.text.append(u'\n' + named(d.TIPE, d.NOMOR) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL)
                             + QStringLiteral(", Dibuat oleh: ") + d.NAMANOTARIS.value_or(QString()));
    for (const Letter& l : letters) {
        docs.text.append(u'\n' + named(l.TIPE, l.NOMOR) + QStringLiteral(", Ditandatangani oleh: ") + signerOrUnknown(l.PEMBUATDOKUMEN)
                         + QStringLiteral(", Tanggal: ") + formatRecordDate(l.TANGGAL));
        screen.append(named(l.TIPE, l.NOMOR) + QStringLiteral(", Tanggal : ") + formatRecordDate(l.TANGGAL)
                      + QStringLiteral(", Dibuat oleh: ") + signerOrUnknown(l.PEMBUATDOKUMEN));
    }
    for (const Deed& d : deeds)
        screen.append(named(d.TIPE, d.NOMOR) + QStringLiteral(", Tanggal : ") + formatRecordDate(d.TANGGAL)
                      + QStringLiteral(", Dibuat oleh: ") + d.NAMANOTARIS.value_or(QString()));
    docs.screen = {screen};
    return recipientsPageOf(in, devolutionWording(), docs);
}

// The input carries NoRecord, so the waqf record is taken from the detail by the entry's
// CATATANID. Without a detail or a matching record the page is still built, with no deeds or
// reports. The holders do not depend on that record.
RecordPageContent LandBookWakafRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    // The entry's own record, as on every other page: two waqf entries never show one record.
    const WakafRawRecord* waqf =
        in.detail ? in.detail->entryRecords.find<WakafRawRecord>("catatanWakaf", in.entry.CATATANID) : nullptr;
    // The null test has to come before the member access. Deeds and reports are filtered here
    // once, so both outputs show the same live ones.
    const QList<Deed> deeds = waqf ? liveDeedsOf(waqf->rawAkta) : QList<Deed>();
    QList<OfficialReport> reports;
    if (waqf)
        for (const OfficialReport& b : listOf(waqf->rawBeritaAcara))
            if (isLive(b))
                reports.append(b);
    const TransferHolders holders = transferHoldersOf(in.detail, in.entry);
    QList<Owner> administrators;
    QList<Owner> donors;
    for (const Owner& o : holders.owners) {
        // Status NADZIR or PEMILIK makes an administrator and WAKIF a donor. An owner with any
        // other status is in neither list and so appears nowhere on the page.
        if (o.STATUS == QStringLiteral("NADZIR") || o.STATUS == QStringLiteral("PEMILIK"))
            administrators.append(o);
        else if (o.STATUS == QStringLiteral("WAKIF"))
            donors.append(o);
    }
    // Only a waqf land book names its donors in the remark.
    const bool waqfBook = in.detail && in.detail->rawDokumenHak
        && in.detail->rawDokumenHak->TIPEDOKUMENID == QStringLiteral("BT8");
    // Text and screen share this line, with the newline added by the text loop.
    const auto reportLine = [](const OfficialReport& b) {
        return QStringLiteral("Berita Acara Tukar Ganti Benda Wakaf: ") + b.TIPE + QStringLiteral(", Nomor: ") + b.NOMOR.value_or(QString())
            + QStringLiteral(", Tanggal: ") + formatRecordDate(b.TANGGAL);
    };

    page.recordingText();
    for (const Deed& d : deeds)
        page.text(QStringLiteral("\nNomor Akta: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + d.NAMAPPAIW.value_or(QString()));
    for (const OfficialReport& b : reports)
        page.text(u'\n' + reportLine(b));
    page.text(QStringLiteral("\nNadzir:"));
    for (const Owner& o : administrators)
        page.text(u'\n' + formatOwnerLine(o, PartyWording::PageText));
    // In the text the status stands between administrators and donors. The screen puts it after
    // both.
    page.text(u'\n' + holders.status);
    // The heading is written for every book, and only the names under it depend on waqfBook. The
    // screen names the donors in all cases.
    page.text(QStringLiteral("\nWakif:"));
    if (waqfBook)
        for (const Owner& o : donors)
            page.text(u'\n' + formatHolderLine(o, HolderLabelSets::set1(), OwnerTypeSuffix::Left));

    page.gap();
    page.recordingLine();
    page.gap();
    for (const Deed& d : deeds)
        page.line(QStringLiteral("Nomor Akta Ikrar Wakaf: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + d.NAMAPPAIW.value_or(QString()));
    // The gaps around the reports do not depend on whether there are any, so an entry without
    // reports has two gap calls in a row here.
    page.gap();
    for (const OfficialReport& b : reports)
        page.line(reportLine(b));
    page.gap();
    page.line(QStringLiteral("Nadzir:"));
    // Administrators go through formatHolderLine with the Left suffix here but through
    // formatOwnerLine in the text. For the donors it is the other way round, so lines cannot be
    // reused between the two outputs.
    for (const Owner& o : administrators)
        page.line(formatHolderLine(o, HolderLabelSets::set3(), OwnerTypeSuffix::Left));
    page.gap();
    page.line(QStringLiteral("Wakif:"));
    for (const Owner& o : donors)
        page.line(formatOwnerLine(o, PartyWording::Screen));
    page.gap();
    page.line(holders.status);
    page.gap();
    return page.take();
}
