/*
 * Builds the record pages for transfers in the strata-title book, each with a page text and a
 * screen version. Except for waqf, a page words its documents into StrataTransferLines, picks one
 * of three StrataTransferWords and passes both to strataTransferPage, which adds recording,
 * registry forms, holders and status in a fixed order. The waqf page drives its own
 * RecordPageBuilder, because it splits the holders into two groups. No state is kept between
 * calls, so pages can be built in any order. Both in.record and in.detail must be set, since they
 * are dereferenced directly.
 */
#include "recordpages/StrataTransferPages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "recordpages/RightsChangePages.h"
#include "recordpages/TransferPages.h"
#include "models/ListOf.h"

#include <functional>

namespace {

// Where the strata-title transfer pages differ around their document lines.
struct StrataTransferWords {
    RecordFrame frame;
    QString formsTextDate;  // " Tanggal : " or " Tanggal: "
    QString formsHeading;   // "Daftar Isian:" or "Daftar Isian :"
    bool groupGaps;         // gaps around the recording line and the documents
    // The three wordings below set either groupGaps or this divider, never both.
    bool dividerBeforeHolders;
    // Used in the page text only, so it starts with a newline. The screen's heading is fixed in
    // strataTransferPage.
    QString textHolders;
    // The label sets are held by reference, not copied. Reference members also rule out assigning
    // one StrataTransferWords to another, so a set is chosen once, at construction.
    const HolderLabels& textLabels;
    const HolderLabels& screenLabels;
};

// The document lines of one page, written for the page text and for the screen, and what the
// screen shows after the status.
struct StrataTransferLines {
    // Each entry carries its own leading newline. Screen entries have none and go one by one to
    // page.line.
    QStringList text;
    QStringList screen;
    // Filled by the exchange page only. When it is empty, the gap before it is left out as well.
    QStringList screenAfter;
};

// Takes a local copy of the agreements frame and replaces only its text and screen labels, so the
// rest of that frame stays as it was. The text label must bring its own newline. The text
// separators are fixed here, while the caller chooses those of the screen.
RecordFrame strataTransferFrame(const QString& textLabel, const RecordingLabels& screen)
{
    RecordFrame frame = RecordFrames::agreements();
    frame.text = RecordFrames::separatorsWithColons(textLabel);
    frame.screen = screen;
    return frame;
}

// Wording of the inheritance, auction and change-of-nadzir pages. The members are given by
// position, so a member added to or moved in StrataTransferWords must be matched here and in the
// two functions below. The two neighbouring booleans would change places without a compile error.
StrataTransferWords strataRecipientWords()
{
    return {strataTransferFrame(QStringLiteral("\nTanggal pencatatan: "),
                                RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan: "))),
            QStringLiteral(" Tanggal : "), QStringLiteral("Daftar Isian:"), false, true,
            QStringLiteral("\nPenerima Hak: "), HolderLabelSets::set2(), HolderLabelSets::set4()};
}

// Wording of the gift and court-order pages. It differs from the recipient wording down to single
// blanks, such as " Tanggal: " here against " Tanggal : " there, so the sets cannot be merged
// without changing page output.
StrataTransferWords strataGiftWords()
{
    return {strataTransferFrame(QStringLiteral("\nTanggal pencatatan: "),
                                RecordFrames::separatorsWithColons(QStringLiteral("Tanggal pencatatan : "))),
            QStringLiteral(" Tanggal: "), QStringLiteral("Daftar Isian :"), true, false,
            QStringLiteral("\nPenerima Hak:"), HolderLabelSets::set1(), HolderLabelSets::set3()};
}

// The exchange page has the gaps of the gift wording, but its text heads the holders with
// "Pemegang Hak:" while its screen still says "Penerima Hak:". Text and screen use the same label
// set here.
StrataTransferWords strataExchangeWords()
{
    StrataTransferWords words{strataTransferFrame(QStringLiteral("\nTanggal pencatatan : "),
                                                  RecordFrames::separatorsSpaced(QStringLiteral("Tanggal pencatatan: "))),
                              QStringLiteral(" Tanggal: "), QStringLiteral("Daftar Isian :"), true, false,
                              QStringLiteral("\nPemegang Hak:"), HolderLabelSets::set3(), HolderLabelSets::set3()};
    // strataTransferFrame replaces only text and screen, so kolom is set afterwards, in this
    // page's own copy of the frame.
    words.frame.kolom = RecordFrames::kolomWithoutBlank();
    return words;
}

// Recording, registry forms, the document lines and the holders of the land right the entry
// created with its status. An entry whose right is missing from the book shows no holder and
// "-" as its status.
template <class Record>
RecordPageContent strataTransferPage(const RecordPageInput<Record, StrataBookDetail>& in,
                                     const StrataTransferWords& words, const StrataTransferLines& lines)
{
    // Record can be any type with a rawDaftarIsian member. Both outputs are written from one set
    // of holders and one status, so they cannot disagree about who holds the right.
    RecordPageBuilder page(words.frame, in.entry, in.checked);
    const LandRight* right = findEntryLandRight(in.detail->rawHakAtasTanah, in.entry);
    // A right without an owner list gives the same empty list as a missing right, but it keeps its
    // own status word instead of "-".
    const QList<Owner> holders = right ? right->RAWPEMILIK.value_or(QList<Owner>()) : QList<Owner>();
    const QString status = right ? holdingStatusWord(right) : QStringLiteral("-");

    page.recordingText();
    addRegistryFormText(page, in.record->rawDaftarIsian, QStringLiteral("\n"), words.formsTextDate);
    for (const QString& line : lines.text)
        page.text(line);
    page.text(words.textHolders);
    for (const Owner& o : holders)
        page.text(u'\n' + formatHolderLine(o, words.textLabels));
    page.text(QStringLiteral("\nStatus kepemilikan: ") + status);

    // The screen part starts here. It shows the forms above the recording line, the reverse of the
    // page text.
    addRegistryFormBlock(page, in.record->rawDaftarIsian, words.formsHeading);
    if (words.groupGaps)
        page.gap();
    page.recordingLine();
    if (words.groupGaps)
        page.gap();
    for (const QString& line : lines.screen)
        page.line(line);
    if (words.dividerBeforeHolders)
        page.divider();
    // Runs with or without the divider, so the holders' heading is set apart from the documents in
    // all three wordings.
    page.gap();
    page.line(QStringLiteral("Penerima Hak:"));
    for (const Owner& o : holders)
        page.line(formatHolderLine(o, words.screenLabels));
    page.gap();
    page.line(QStringLiteral("Status kepemilikan: ") + status);
    // Without this test, the pages that have nothing after the status would end in a stray gap.
    if (!lines.screenAfter.isEmpty()) {
        page.gap();
        for (const QString& line : lines.screenAfter)
            page.line(line);
    }
    return page.take();
}

// Appends one line per element of a list, worded by `line`.
template <class T>
void strataTransferAppend(QStringList& out, const std::optional<QList<T>>& items,
                          const std::function<QString(const T&)>& line, bool liveOnly = false)
{
    // Callers must write out T, because a lambda does not let the compiler deduce the
    // std::function parameter. Items keep their stored order and duplicates stay. isLive has to
    // accept every T in use, even where liveOnly is false, since the call is compiled either way.
    for (const T& item : listOf(items))
        if (!liveOnly || isLive(item))
            out.append(line(item));
}

// A missing value turns into an empty string while the label around it stays. A deed without a
// number therefore reads "Nomor Akta: , Tanggal: " followed by its date.
QString strataText(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

// Spells out a missing signer where strataText would leave a blank. A value that is present but
// empty is passed through unchanged.
QString strataSigner(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral("Tidak tercatat"));
}

// A letter line of the auction and nadzir-change pages: a missing number or signer shows "-".
QString strataLetterLine(const QString& label, const Letter& l, const QString& dateLabel)
{
    // With the label "\nNomor: " and neither number nor signer, the result is "\nNomor: -,
    // Ditandatangani oleh: -, Tanggal: " followed by the date.
    return label + l.NOMOR.value_or(QStringLiteral("-")) + QStringLiteral(", Ditandatangani oleh: ")
        + l.PEMBUATDOKUMEN.value_or(QStringLiteral("-")) + dateLabel + formatRecordDate(l.TANGGAL);
}

template <class Record>
RecordPageContent strataAuctionPage(const RecordPageInput<Record, StrataBookDetail>& in)
{
    // Works for any record with rawSurat and rawDaftarIsian, which lets two record types share it.
    // liveOnly keeps its default, so letters are listed whether live or not.
    StrataTransferLines lines;
    strataTransferAppend<Letter>(lines.text, in.record->rawSurat, [](const Letter& l) {
        return strataLetterLine(QStringLiteral("\nNomor: "), l, QStringLiteral(", Tanggal: "));
    });
    strataTransferAppend<Letter>(lines.screen, in.record->rawSurat, [](const Letter& l) {
        return strataLetterLine(QStringLiteral("Nomor Surat: "), l, QStringLiteral(", Tanggal : "));
    });
    return strataTransferPage(in, strataRecipientWords(), lines);
}

// The court rulings of the gift and court-order pages; the court-order page names the court.
void strataRulingLines(StrataTransferLines& lines, const std::optional<QList<CourtRuling>>& rulings, bool withCourt)
{
    // Builds the part that text and screen have in common. For type "Putusan", number "12" and no
    // court name, the text form is "\nNama Pengadilan: - Nomor Putusan: 12" with the court and
    // "\nNomor Putusan: 12" without it. The screen form drops the newline.
    const auto head = [withCourt](const CourtRuling& r, bool text) {
        QString s = text ? QStringLiteral("\n") : QString();
        if (withCourt)
            s += QStringLiteral("Nama Pengadilan: ") + r.NAMAPENGADILAN.value_or(QStringLiteral("-")) + u' ';
        return s + QStringLiteral("Nomor ") + strataText(r.TIPE) + QStringLiteral(": ") + strataText(r.NOMOR);
    };
    // Capturing head by reference is enough, because strataTransferAppend calls the lambda before
    // it returns and does not keep it.
    strataTransferAppend<CourtRuling>(lines.text, rulings, [&head](const CourtRuling& r) {
        return head(r, true) + QStringLiteral(", Ditandatangani oleh: ") + strataText(r.PEMBUATDOKUMEN)
            + QStringLiteral(", Tanggal: ") + formatRecordDate(r.TANGGAL);
    });
    // The screen puts the date before the signer and labels the signer "Dibuat oleh". The text
    // names the signer first.
    strataTransferAppend<CourtRuling>(lines.screen, rulings, [&head](const CourtRuling& r) {
        return head(r, false) + QStringLiteral(", Tanggal : ") + formatRecordDate(r.TANGGAL)
            + QStringLiteral(", Dibuat oleh: ") + strataText(r.PEMBUATDOKUMEN);
    });
}

// Handed to strataTransferAppend by name, so it must stay callable with a single Decree.
QString strataDecreeText(const Decree& d)
{
    return QStringLiteral("\nNomor SK: ") + strataText(d.NOMOR) + QStringLiteral(", Ditandatangani oleh: ")
        + strataSigner(d.NAMAPEGAWAI) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL);
}

// The caller supplies the label because the gift page writes "Nomor Putusan : " and the
// court-order page "Nomor Surat Keputusan : " for the same kind of record.
QString strataDecreeScreen(const QString& label, const Decree& d)
{
    return label + strataText(d.NOMOR) + QStringLiteral(", Tanggal : ") + formatRecordDate(d.TANGGAL)
        + QStringLiteral(", Dibuat oleh: ") + strataSigner(d.NAMAPEGAWAI);
}

} // namespace

// The order of the append calls is the order on the page. The text runs rulings, live deeds,
// letters. The screen runs rulings, letters, deeds.
RecordPageContent StrataBookPewarisanRecordPage(const RecordPageInput<PewarisanRawRecord, StrataBookDetail>& in)
{
    const PewarisanRawRecord& r = *in.record;
    // Every document is named by its own kind word.
    const auto named = [](const std::optional<QString>& kind, const std::optional<QString>& number) {
        // Kind "Akta Waris" with number "12" gives "Nomor Akta Waris: 12".
        return QStringLiteral("Nomor ") + strataText(kind) + QStringLiteral(": ") + strataText(number);
    };
    StrataTransferLines lines;
    strataTransferAppend<CourtRuling>(lines.text, r.rawAmarPengadilan, [&named](const CourtRuling& c) {
        return u'\n' + named(c.TIPE, c.NOMOR) + QStringLiteral(", Ditandatangani oleh: ") + strataText(c.PEMBUATDOKUMEN)
            + QStringLiteral(", Tanggal: ") + formatRecordDate(c.TANGGAL);
    });
    strataTransferAppend<Deed>(lines.text, r.rawAkta, [&named](const Deed& d) {
        return u'\n' + named(d.TIPE, d.NOMOR) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL)
            + QStringLiteral(", Dibuat oleh: ") + strataText(d.NAMANOTARIS);
    }, true);
    strataTransferAppend<Letter>(lines.text, r.rawSurat, [&named](const Letter& l) {
        return u'\n' + named(l.TIPE, l.NOMOR) + QStringLiteral(", Ditandatangani oleh: ") + strataSigner(l.PEMBUATDOKUMEN)
            + QStringLiteral(", Tanggal: ") + formatRecordDate(l.TANGGAL);
    });
    // Accepts any document with TIPE, NOMOR and TANGGAL. The maker is a separate argument because
    // deeds keep it in NAMANOTARIS, while rulings and letters keep it in PEMBUATDOKUMEN.
    const auto screenLine = [&named](const auto& doc, const std::optional<QString>& maker) {
        return named(doc.TIPE, doc.NOMOR) + QStringLiteral(", Tanggal : ") + formatRecordDate(doc.TANGGAL)
            + QStringLiteral(", Dibuat oleh: ") + maker.value_or(QString());
    };
    strataTransferAppend<CourtRuling>(lines.screen, r.rawAmarPengadilan,
                                      [&screenLine](const CourtRuling& c) { return screenLine(c, c.PEMBUATDOKUMEN); });
    // The missing signer is filled in before the call, so a letter reads "Tidak tercatat" where a
    // ruling or deed shows an empty name.
    strataTransferAppend<Letter>(lines.screen, r.rawSurat, [&screenLine](const Letter& l) {
        return screenLine(l, std::optional<QString>(strataSigner(l.PEMBUATDOKUMEN)));
    });
    // The screen lists deleted deeds too.
    strataTransferAppend<Deed>(lines.screen, r.rawAkta,
                               [&screenLine](const Deed& d) { return screenLine(d, d.NAMANOTARIS); });
    return strataTransferPage(in, strataRecipientWords(), lines);
}

RecordPageContent StrataBookLelangRecordPage(const RecordPageInput<LelangRawRecord, StrataBookDetail>& in)
{
    return strataAuctionPage(in);
}

RecordPageContent StrataBookGantiNadzirRecordPage(const RecordPageInput<GantiNadzirRawRecord, StrataBookDetail>& in)
{
    return strataAuctionPage(in);
}

// Five kinds of documents are listed in two different orders. The text runs rulings, live deeds,
// decrees, letters, reports. The screen runs rulings, letters, decrees, deeds, reports. Moving an
// append call moves its lines on the page.
RecordPageContent StrataBookHibahRecordPage(const RecordPageInput<HibahRawRecord, StrataBookDetail>& in)
{
    const HibahRawRecord& r = *in.record;
    // Refers to the record instead of copying it, so it is valid only during this call.
    const auto maker = [&r](const Deed& d) { return deedMakerName(d, r.rawPPAT); };
    StrataTransferLines lines;
    // Adds to both lists at once and must stay ahead of the other calls to keep the rulings on
    // top.
    strataRulingLines(lines, r.rawAmarPengadilan, false);

    strataTransferAppend<Deed>(lines.text, r.rawAkta, [&maker](const Deed& d) {
        return QStringLiteral("\nNomor Akta: ") + strataText(d.NOMOR) + QStringLiteral(", Tanggal: ")
            + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + maker(d);
    }, true);
    strataTransferAppend<Decree>(lines.text, r.rawSuratKeputusan, strataDecreeText);
    strataTransferAppend<Letter>(lines.text, r.rawSurat, [](const Letter& l) {
        return QStringLiteral("\nNomor Surat: ") + strataText(l.NOMOR) + QStringLiteral(", Ditandatangani oleh: ")
            + strataSigner(l.PEMBUATDOKUMEN) + QStringLiteral(", Tanggal: ") + formatRecordDate(l.TANGGAL);
    });
    strataTransferAppend<OfficialReport>(lines.text, r.rawBeritaAcara, [](const OfficialReport& b) {
        return QStringLiteral("\nBerita Acara: ") + b.TIPE + QStringLiteral(", Nomor: ") + strataText(b.NOMOR)
            + QStringLiteral(", Tanggal: ") + formatRecordDate(b.TANGGAL);
    });

    strataTransferAppend<Letter>(lines.screen, r.rawSurat, [](const Letter& l) {
        return QStringLiteral("Nomor Surat : ") + strataText(l.NOMOR) + QStringLiteral(", Tanggal : ")
            + formatRecordDate(l.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + strataSigner(l.PEMBUATDOKUMEN);
    });
    strataTransferAppend<Decree>(lines.screen, r.rawSuratKeputusan,
                                 [](const Decree& d) { return strataDecreeScreen(QStringLiteral("Nomor Putusan : "), d); });
    // The screen lists deleted deeds too.
    strataTransferAppend<Deed>(lines.screen, r.rawAkta, [&maker](const Deed& d) {
        return QStringLiteral("Nomor Akta : ") + strataText(d.NOMOR) + QStringLiteral(", Tanggal : ")
            + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + maker(d);
    });
    strataTransferAppend<OfficialReport>(lines.screen, r.rawBeritaAcara, [](const OfficialReport& b) {
        return QStringLiteral("Berita Acara : ") + b.TIPE + QStringLiteral(", Nomor : ") + strataText(b.NOMOR)
            + QStringLiteral(", Tanggal : ") + formatRecordDate(b.TANGGAL);
    });
    return strataTransferPage(in, strataGiftWords(), lines);
}

// Shows rulings, then decrees, in both outputs and without a live filter. It shares the gift
// wording, but names the court in front of each ruling.
RecordPageContent StrataBookPutusanPengadilanRecordPage(
    const RecordPageInput<PutusanPengadilanRawRecord, StrataBookDetail>& in)
{
    const PutusanPengadilanRawRecord& r = *in.record;
    StrataTransferLines lines;
    strataRulingLines(lines, r.rawAmarPengadilan, true);
    strataTransferAppend<Decree>(lines.text, r.rawSuratKeputusan, strataDecreeText);
    strataTransferAppend<Decree>(lines.screen, r.rawSuratKeputusan, [](const Decree& d) {
        return strataDecreeScreen(QStringLiteral("Nomor Surat Keputusan : "), d);
    });
    return strataTransferPage(in, strataGiftWords(), lines);
}

RecordPageContent StrataBookTukarMenukarRecordPage(const RecordPageInput<TukarMenukarRawRecord, StrataBookDetail>& in)
{
    const TukarMenukarRawRecord& r = *in.record;
    // One wording serves both outputs: the text puts a newline in front of it, and the screen adds
    // the value behind it.
    const auto deedLine = [&r](const Deed& d) {
        return QStringLiteral("Nomor Akta : ") + strataText(d.NOMOR) + QStringLiteral(", Tanggal : ")
            + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT);
    };
    const auto unitLine = [](const RightsDocument& b) {
        return QStringLiteral("Nomor : ") + strataText(b.NOMOR) + QStringLiteral(", ") + strataText(b.NAMAWILAYAH);
    };
    StrataTransferLines lines;
    strataTransferAppend<Deed>(lines.text, r.rawAkta, [&deedLine](const Deed& d) { return u'\n' + deedLine(d); }, true);
    strataTransferAppend<RightsDocument>(lines.text, r.rawDokumenHak,
                                         [&unitLine](const RightsDocument& b) { return u'\n' + unitLine(b); }, true);
    // Here the screen is limited to live deeds too, unlike on the gift and inheritance pages. A
    // deed in "IDR" without a value ends in ", Senilai: IDR. -". A stored value of 0 counts as
    // present and is formatted as a number.
    strataTransferAppend<Deed>(lines.screen, r.rawAkta, [&deedLine](const Deed& d) {
        return deedLine(d) + QStringLiteral(", Senilai: ") + strataText(d.TIPEMATAUANGID) + QStringLiteral(". ")
            + (d.NILAI ? formatDeedValue(*d.NILAI) : QStringLiteral("-"));
    }, true);
    // The units given in exchange are shown deleted or not.
    lines.screenAfter.append(QStringLiteral("Rumah Susun Penukar:"));
    // The heading above is added even when no unit follows, so screenAfter is never empty on this
    // page.
    strataTransferAppend<RightsDocument>(lines.screenAfter, r.rawDokumenHak, unitLine);
    return strataTransferPage(in, strataExchangeWords(), lines);
}

// Stays apart from strataTransferPage because it writes no registry forms and has two groups of
// holders. The status stands between the groups in the text, but after both on the screen.
RecordPageContent StrataBookWakafRecordPage(const RecordPageInput<WakafRawRecord, StrataBookDetail>& in)
{
    RecordFrame frame = RecordFrames::agreements();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const WakafRawRecord& r = *in.record;
    const LandRight* right = findEntryLandRight(in.detail->rawHakAtasTanah, in.entry);
    const QString status = right ? holdingStatusWord(right) : QStringLiteral("-");
    QList<Owner> nadzir;
    QList<Owner> wakif;
    if (right)
        for (const Owner& o : listOf(right->RAWPEMILIK)) {
            // Owners with statuses NADZIR, WAKIF and PEMILIK give two entries in nadzir and one in
            // wakif. An owner with another status appears in neither group.
            if (o.STATUS == QStringLiteral("NADZIR") || o.STATUS == QStringLiteral("PEMILIK"))
                nadzir.append(o);
            else if (o.STATUS == QStringLiteral("WAKIF"))
                wakif.append(o);
        }
    const bool waqfBook = in.detail->rawDokumenHak.TIPEDOKUMENID == QStringLiteral("BT8");
    // Deeds and reports are filtered once, ahead of both outputs, so text and screen list the same
    // live documents.
    QList<Deed> deeds;
    for (const Deed& d : listOf(r.rawAkta))
        if (isLive(d))
            deeds.append(d);
    QList<OfficialReport> reports;
    for (const OfficialReport& b : listOf(r.rawBeritaAcara))
        if (isLive(b))
            reports.append(b);
    const auto reportLine = [](const OfficialReport& b) {
        return QStringLiteral("Berita Acara Tukar Ganti Benda Wakaf: ") + b.TIPE + QStringLiteral(", Nomor: ")
            + strataText(b.NOMOR) + QStringLiteral(", Tanggal: ") + formatRecordDate(b.TANGGAL);
    };

    page.recordingText();
    for (const Deed& d : deeds)
        page.text(QStringLiteral("\nNomor Akta: ") + strataText(d.NOMOR) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + strataText(d.NAMAPPAIW));
    for (const OfficialReport& b : reports)
        page.text(u'\n' + reportLine(b));
    page.text(QStringLiteral("\nNadzir:"));
    for (const Owner& o : nadzir)
        page.text(u'\n' + formatHolderLine(o, HolderLabelSets::set1()));
    page.text(QStringLiteral("\nStatus kepemilikan: ") + status);
    // The heading is written for every book. Only the names below it depend on waqfBook.
    page.text(QStringLiteral("\nWakif:"));
    if (waqfBook)
        for (const Owner& o : wakif)
            page.text(u'\n' + formatHolderLine(o, HolderLabelSets::set1(), OwnerTypeSuffix::Left));

    page.recordingLine();
    page.gap();
    for (const Deed& d : deeds)
        page.line(QStringLiteral("Nomor Akta Ikrar Wakaf: ") + strataText(d.NOMOR) + QStringLiteral(", Tanggal : ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + strataText(d.NAMAPPAIW));
    for (const OfficialReport& b : reports)
        page.line(reportLine(b));
    page.gap();
    page.line(QStringLiteral("Nadzir:"));
    // The Left suffix goes with the nadzir on the screen but with the wakif in the text, so the
    // two outputs cannot share ready-made holder lines.
    for (const Owner& o : nadzir)
        page.line(formatHolderLine(o, HolderLabelSets::set3(), OwnerTypeSuffix::Left));
    page.gap();
    page.line(QStringLiteral("Wakif:"));
    for (const Owner& o : wakif)
        page.line(formatHolderLine(o, HolderLabelSets::set3()));
    page.gap();
    page.line(QStringLiteral("Status kepemilikan: ") + status);
    return page.take();
}
