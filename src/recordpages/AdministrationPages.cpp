#include "recordpages/AdministrationPages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "models/ListOf.h"

namespace {

template <class Detail>
RecordPageContent perbaikanDataPage(const RecordPageInput<NoRecord, Detail>& in)
{
    RecordFrame frame = RecordFrames::administration();
    frame.kolom = RecordFrames::kolomWithoutBlank();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan : "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan : "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    page.recordingText();
    page.recordingLine();
    return page.take();
}

// The blank change of either book kind and the cancellation of a certificate replacement: the
// forms, the letter (where the record has one), the recording line and the new blank's serial.
template <class Record, class Detail, class Book>
RecordPageContent newBlankPage(const RecordPageInput<Record, Detail>& in, const std::optional<Letter>* letterOf,
                               const std::optional<Book>& newBlank)
{
    RecordPageBuilder page(RecordFrames::administration(), in.entry, in.checked);
    const Record& record = *in.record;
    static const std::optional<Letter> noLetter;
    const std::optional<Letter>& letter = letterOf ? *letterOf : noLetter;
    const auto letterLine = [&letter](const QString& dateLabel) {
        return letter->TIPE.value_or(QStringLiteral("Tipe Surat Tidak tercatat")) + QStringLiteral(" Nomor: ")
            + letter->NOMOR.value_or(QStringLiteral("-")) + QStringLiteral(", Ditandatangani oleh: ")
            + letter->PEMBUATDOKUMEN.value_or(QStringLiteral("-")) + dateLabel + formatRecordDate(letter->TANGGAL);
    };
    const QString seri = newBlank && newBlank->SERI ? *newBlank->SERI : QStringLiteral("-");

    addRegistryFormText(page, record.rawDaftarIsian);
    if (letter)
        page.text(u'\n' + letterLine(QStringLiteral(", Tanggal: ")));
    page.recordingText();
    page.text(QStringLiteral("\nNomor Blanko Baru: ") + seri);

    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap();
    if (letterOf) {
        if (letter)
            page.line(letterLine(QStringLiteral(", Tanggal : ")));
        page.gap();
    }
    page.recordingLine();
    page.gap();
    page.line(QStringLiteral("Nomor Blanko Baru: ") + seri);
    return page.take();
}

// "NOMOR" + " " + "NAMAWILAYAH" of every rights document the transaction produced.
QStringList administrationProductLines(const std::optional<QList<RightsDocument>>& documents)
{
    QStringList lines;
    for (const RightsDocument& d : listOf(documents))
        lines.append(d.NOMOR.value_or(QString()) + u' ' + d.NAMAWILAYAH.value_or(QString()));
    return lines;
}

template <class Detail>
RecordPageContent gantiDesaPage(const RecordPageInput<GantiDesaRawRecord, Detail>& in)
{
    RecordFrame frame = RecordFrames::administration();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsSpaced(QStringLiteral("Tanggal pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const QStringList products = administrationProductLines(in.record->rawDokumenHak);
    page.recordingText();
    page.text(QStringLiteral("\nProduk Buku Tanah:"));
    for (const QString& line : products)
        page.text(u'\n' + line);
    page.line(QStringLiteral("Produk Buku Tanah: "));
    for (const QString& line : products)
        page.line(line);
    page.divider();
    page.recordingLine();
    return page.take();
}

template <class Detail>
RecordPageContent penggantianSertipikatPage(const RecordPageInput<PenggantianSertipikatRawRecord, Detail>& in)
{
    RecordFrame frame = RecordFrames::administration();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const QStringList products = administrationProductLines(in.record->rawDokumenHak);
    page.recordingText();
    page.text(QStringLiteral("\nProduk Buku Tanah:"));
    for (const QString& line : products)
        page.text(u'\n' + line);
    // The transaction's forms stand under their heading above the recording line; the page
    // text, the remark, names none.
    page.gap();
    addRegistryFormBlock(page, in.record->rawDaftarIsian);
    page.gap();
    page.recordingLine();
    page.gap();
    page.line(QStringLiteral("Produk Buku Tanah:"));
    page.gap();
    for (const QString& line : products)
        page.line(line);
    return page.take();
}

// The documents that a change or correction of a name rests on.
enum class NameDocuments { CurrentOnly, AllInPageText };

QString nameDate(const std::optional<QString>& date)
{
    return formatRecordDate(date);
}

template <class T>
bool listedInText(const T& record, NameDocuments which)
{
    return which == NameDocuments::AllInPageText || isLive(record);
}

QString letterTextLine(const Letter& l)
{
    return QStringLiteral("\nNomor Surat: ") + l.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
        + l.PEMBUATDOKUMEN.value_or(QStringLiteral("Tidak tercatat")) + QStringLiteral(", Tanggal: ") + nameDate(l.TANGGAL);
}

QString regulationTextLine(const Regulation& r)
{
    return QStringLiteral("\nNama Peraturan: ") + r.NAMAKETENTUAN.value_or(QString()) + QStringLiteral(", Nomor: ")
        + r.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ") + nameDate(r.TANGGAL) + QStringLiteral(", tentang: ")
        + r.TENTANG.value_or(QString());
}

QString regulationScreenLine(const Regulation& r)
{
    return QStringLiteral("Nama Peraturan : ") + r.NAMAKETENTUAN.value_or(QString()) + QStringLiteral(", Nomor : ")
        + r.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ") + nameDate(r.TANGGAL) + QStringLiteral(", Tentang: ")
        + r.TENTANG.value_or(QString());
}

// The holders of the land right the entry recorded, as both streams write them.
struct NameHolders {
    QStringList text;
    QStringList screen;
    std::optional<QString> status; // none when no land right carries the entry's id
};

template <class Detail>
NameHolders nameHolders(const Detail& detail, const RegisterEntry& entry, OwnerTypeSuffix suffix)
{
    NameHolders out;
    const LandRight* right = findEntryLandRight(detail.rawHakAtasTanah, entry);
    if (!right)
        return out;
    for (const Owner& o : listOf(right->RAWPEMILIK)) {
        out.text.append(formatHolderLine(o, HolderLabelSets::set1(), suffix));
        out.screen.append(formatHolderLine(o, HolderLabelSets::set3(), suffix));
    }
    out.status = formatOwnershipStatus(*right);
    return out;
}

RecordFrame nameFrame()
{
    RecordFrame frame = RecordFrames::administration();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal pencatatan : "));
    return frame;
}

template <class Detail>
RecordPageContent gantiNamaPage(const RecordPageInput<GantiNamaRawRecord, Detail>& in, NameDocuments textDocuments,
                                OwnerTypeSuffix suffix)
{
    const GantiNamaRawRecord& r = *in.record;
    RecordPageBuilder page(nameFrame(), in.entry, in.checked);
    const NameHolders holders = nameHolders(*in.detail, in.entry, suffix);
    const QList<CourtRuling> rulings = r.rawAmarPengadilan.value_or(QList<CourtRuling>());
    const QList<Deed> deeds = r.rawAkta.value_or(QList<Deed>());
    const QList<Decree> decrees = r.rawSuratKeputusan.value_or(QList<Decree>());
    const QList<Letter> letters = r.rawSurat.value_or(QList<Letter>());
    const QList<Regulation> regulations = r.rawPeraturan.value_or(QList<Regulation>());

    page.recordingText();
    addRegistryFormText(page, r.rawDaftarIsian, QStringLiteral("\n"), QStringLiteral(" Tanggal: "));
    for (const CourtRuling& c : rulings)
        if (listedInText(c, textDocuments))
            page.text(QStringLiteral("\nNama Pengadilan: ") + c.NAMAPENGADILAN.value_or(QStringLiteral("-")) + QStringLiteral(" Nomor ")
                      + c.TIPE.value_or(QString()) + QStringLiteral(": ") + c.NOMOR.value_or(QString())
                      + QStringLiteral(", Ditandatangani oleh: ") + c.PEMBUATDOKUMEN.value_or(QString())
                      + QStringLiteral(", Tanggal: ") + nameDate(c.TANGGAL));
    for (const Deed& d : deeds)
        if (isLive(d))
            page.text(QStringLiteral("\nNomor Akta: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ")
                      + nameDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + d.NAMANOTARIS.value_or(QString()));
    for (const Decree& d : decrees)
        if (listedInText(d, textDocuments))
            page.text(QStringLiteral("\nNomor SK: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
                      + d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat")) + QStringLiteral(", Tanggal: ")
                      + nameDate(d.TANGGAL));
    for (const Letter& l : letters)
        if (listedInText(l, textDocuments))
            page.text(letterTextLine(l));
    for (const Regulation& reg : regulations)
        page.text(regulationTextLine(reg));
    page.text(QStringLiteral("\nPenerima Hak:"));
    for (const QString& line : holders.text)
        page.text(u'\n' + line);
    if (holders.status)
        page.text(QStringLiteral("\nStatus kepemilikan: ") + *holders.status);

    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.recordingLine();
    for (const CourtRuling& c : rulings)
        if (isLive(c))
            page.line(QStringLiteral("Nama Pengadilan: ") + c.NAMAPENGADILAN.value_or(QStringLiteral("-")) + QStringLiteral(" Nomor ")
                      + c.TIPE.value_or(QString()) + QStringLiteral(": ") + c.NOMOR.value_or(QString())
                      + QStringLiteral(", Tanggal : ") + nameDate(c.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                      + c.PEMBUATDOKUMEN.value_or(QString()));
    for (const Letter& l : letters)
        if (isLive(l))
            page.line(QStringLiteral("Nomor Surat : ") + l.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                      + nameDate(l.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                      + l.PEMBUATDOKUMEN.value_or(QStringLiteral("Tidak tercatat")));
    for (const Decree& d : decrees)
        if (isLive(d))
            page.line(QStringLiteral("Nomor Surat Keputusan : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                      + nameDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                      + d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat")));
    for (const Deed& d : deeds)
        if (isLive(d))
            page.line(QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                      + nameDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + d.NAMANOTARIS.value_or(QString()));
    for (const Regulation& reg : regulations)
        page.line(regulationScreenLine(reg));
    page.line(QStringLiteral("Penerima Hak:"));
    for (const QString& line : holders.screen)
        page.line(line);
    if (holders.status)
        page.line(QStringLiteral("Status kepemilikan: ") + *holders.status);
    return page.take();
}

template <class Detail>
RecordPageContent ralatNamaPage(const RecordPageInput<RalatNamaRawRecord, Detail>& in)
{
    const RalatNamaRawRecord& r = *in.record;
    RecordPageBuilder page(nameFrame(), in.entry, in.checked);
    const NameHolders holders = nameHolders(*in.detail, in.entry, OwnerTypeSuffix::Shown);
    const QList<Letter> letters = r.rawSurat.value_or(QList<Letter>());
    const QList<Regulation> regulations = r.rawPeraturan.value_or(QList<Regulation>());

    page.recordingText();
    addRegistryFormText(page, r.rawDaftarIsian, QStringLiteral("\n"), QStringLiteral(" Tanggal: "));
    for (const Letter& l : letters)
        if (isLive(l))
            page.text(letterTextLine(l));
    for (const Regulation& reg : regulations)
        page.text(regulationTextLine(reg));
    page.text(QStringLiteral("\nPenerima Hak:"));
    for (const QString& line : holders.text)
        page.text(u'\n' + line);
    if (holders.status)
        page.text(QStringLiteral("\nStatus kepemilikan: ") + *holders.status);

    page.gap();
    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    page.recordingLine();
    page.gap();
    for (const Letter& l : letters)
        if (isLive(l))
            page.line(QStringLiteral("Nomor Surat : ") + l.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                      + nameDate(l.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + l.PEMBUATDOKUMEN.value_or(QString()));
    page.gap();
    for (const Regulation& reg : regulations)
        page.line(regulationScreenLine(reg));
    page.gap();
    page.line(QStringLiteral("Penerima Hak:"));
    for (const QString& line : holders.screen)
        page.line(line);
    page.gap();
    if (holders.status)
        page.line(QStringLiteral("Status kepemilikan: ") + *holders.status);
    return page.take();
}

// The certificate-check and land-status-letter pages: the frame and the transaction's forms.
struct FormsPageWording {
    KolomLabels kolom;
    QString textRecordingLabel;
    QString textDateLabel;
};

template <class Record, class Detail>
RecordPageContent formsOnlyPage(const RecordPageInput<Record, Detail>& in, const FormsPageWording& wording)
{
    RecordFrame frame = RecordFrames::administration();
    frame.kolom = wording.kolom;
    frame.text = RecordFrames::separatorsWithColons(wording.textRecordingLabel);
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan : "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    page.recordingText();
    addRegistryFormText(page, in.record->rawDaftarIsian, QStringLiteral("\n"), wording.textDateLabel);
    addRegistryFormBlock(page, in.record->rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.recordingLine();
    return page.take();
}

FormsPageWording certificateCheckWording()
{
    return {RecordFrames::kolomWithoutBlank(), QStringLiteral("\nTanggal pencatatan : "), QStringLiteral(" Tanggal : ")};
}

FormsPageWording landStatusWording()
{
    return {RecordFrames::kolomWithBlank(), QStringLiteral("\nTanggal pencatatan: "), QStringLiteral(" Tanggal: ")};
}

} // namespace

RecordPageContent LandBookPerbaikanDataRecordPage(const LandBookPageInput<NoRecord>& in)
{
    return perbaikanDataPage(in);
}

RecordPageContent StrataBookPerbaikanDataRecordPage(const StrataBookPageInput<NoRecord>& in)
{
    return perbaikanDataPage(in);
}

RecordPageContent LandBookGantiBlankoRecordPage(const LandBookPageInput<GantiBlankoRawRecord>& in)
{
    return newBlankPage(in, &in.record->rawSurat, in.record->rawBukuTanahHAT);
}

RecordPageContent StrataBookGantiBlankoRecordPage(const StrataBookPageInput<GantiBlankoHmsrsRawRecord>& in)
{
    return newBlankPage(in, &in.record->rawSurat, in.record->rawBukuTanahHMSRS);
}

RecordPageContent LandBookPembatalanPenggantianSertipikatRecordPage(
    const LandBookPageInput<PembatalanPenggantianSertipikatRawRecord>& in)
{
    return newBlankPage(in, static_cast<const std::optional<Letter>*>(nullptr), in.record->rawBukuTanahHAT);
}

RecordPageContent LandBookGantiDesaRecordPage(const LandBookPageInput<GantiDesaRawRecord>& in)
{
    return gantiDesaPage(in);
}

RecordPageContent StrataBookGantiDesaRecordPage(const StrataBookPageInput<GantiDesaRawRecord>& in)
{
    return gantiDesaPage(in);
}

RecordPageContent LandBookPenggantianSertipikatRecordPage(const LandBookPageInput<PenggantianSertipikatRawRecord>& in)
{
    return penggantianSertipikatPage(in);
}

RecordPageContent StrataBookPenggantianSertipikatRecordPage(const StrataBookPageInput<PenggantianSertipikatRawRecord>& in)
{
    return penggantianSertipikatPage(in);
}

RecordPageContent LandBookGantiNamaRecordPage(const LandBookPageInput<GantiNamaRawRecord>& in)
{
    return gantiNamaPage(in, NameDocuments::CurrentOnly, OwnerTypeSuffix::Shown);
}

RecordPageContent StrataBookGantiNamaRecordPage(const StrataBookPageInput<GantiNamaRawRecord>& in)
{
    return gantiNamaPage(in, NameDocuments::AllInPageText, OwnerTypeSuffix::Left);
}

RecordPageContent LandBookRalatNamaRecordPage(const LandBookPageInput<RalatNamaRawRecord>& in)
{
    return ralatNamaPage(in);
}

RecordPageContent StrataBookRalatNamaRecordPage(const StrataBookPageInput<RalatNamaRawRecord>& in)
{
    return ralatNamaPage(in);
}

RecordPageContent LandBookPengecekanSertipikatRecordPage(const LandBookPageInput<PengecekanSertipikatRawRecord>& in)
{
    return formsOnlyPage(in, certificateCheckWording());
}

RecordPageContent StrataBookPengecekanSertipikatRecordPage(const StrataBookPageInput<PengecekanSertipikatRawRecord>& in)
{
    return formsOnlyPage(in, certificateCheckWording());
}

RecordPageContent LandBookKeteranganStatusTanahRecordPage(
    const LandBookPageInput<SuratKeteranganPendaftaranTanahRawRecord>& in)
{
    return formsOnlyPage(in, landStatusWording());
}

RecordPageContent StrataBookKeteranganStatusTanahRecordPage(
    const StrataBookPageInput<SuratKeteranganPendaftaranTanahRawRecord>& in)
{
    return formsOnlyPage(in, landStatusWording());
}
