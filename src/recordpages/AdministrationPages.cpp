#include "recordpages/AdministrationPages.h"

#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"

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

// The blank change of either book kind; only the book record of the new blank differs.
template <class Record, class Detail, class Book>
RecordPageContent gantiBlankoPage(const RecordPageInput<Record, Detail>& in, const std::optional<Book>& newBlank)
{
    RecordPageBuilder page(RecordFrames::administration(), in.entry, in.checked);
    const Record& record = *in.record;
    const std::optional<Letter>& letter = record.rawSurat;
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
    if (letter)
        page.line(letterLine(QStringLiteral(", Tanggal : ")));
    page.gap();
    page.recordingLine();
    page.gap();
    page.line(QStringLiteral("Nomor Blanko Baru: ") + seri);
    return page.take();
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
    return gantiBlankoPage(in, in.record->rawBukuTanahHAT);
}

RecordPageContent StrataBookGantiBlankoRecordPage(const StrataBookPageInput<GantiBlankoHmsrsRawRecord>& in)
{
    return gantiBlankoPage(in, in.record->rawBukuTanahHMSRS);
}
