/*
 * Gathers the page text and the screen blocks in one RecordPageContent through chained calls, each
 * stream keeping its call order. The entry constructor writes the Kolom lines first, so later
 * text() pieces follow column 4. take() moves the content out and therefore comes last.
 */
#include "recordpages/RecordPageBuilder.h"

RecordPageBuilder::RecordPageBuilder(RecordFrame frame, bool checked) : m_frame(std::move(frame))
{
    m_content.checked = checked;
    // Read from m_frame because the parameter has already been moved from.
    m_content.checkboxLabel = m_frame.checkboxLabel;
}

RecordPageBuilder::RecordPageBuilder(RecordFrame frame, const RegisterEntry& entry, bool checked)
    : RecordPageBuilder(std::move(frame), checked)
{
    // Only the address is kept, so the entry must outlive every recording() call.
    m_entry = &entry;
    m_content.title = QStringLiteral("CATATAN PENDAFTARAN : ") + upperType(entry.TIPE);
    const std::array<const std::optional<QString>*, 4> columns{&entry.KOLOM1, &entry.KOLOM2,
                                                               &entry.KOLOM3, &entry.KOLOM4};
    std::array<QString, 4> cleaned;
    // Columns are numbered from 1, so index 0 is cleaned as column 1, which a trim mode may treat
    // differently.
    for (int i = 0; i < 4; ++i)
        cleaned[size_t(i)] = cleanKolomText(*columns[size_t(i)], i + 1, m_frame.trim);
    m_content.kolom = cleaned;
    m_content.pageText = QStringLiteral("Kolom 1: ") + cleaned[0] + m_frame.kolom.kolom2 + cleaned[1]
        + m_frame.kolom.kolom3 + cleaned[2] + m_frame.kolom.kolom4 + cleaned[3];
}

RecordPageBuilder RecordPageBuilder::opening(bool checked)
{
    // The label must be replaced before construction, since the constructor copies it into the
    // content.
    RecordFrame frame = RecordFrames::administration();
    frame.checkboxLabel = RecordFrames::bookCheckbox();
    return RecordPageBuilder(std::move(frame), checked);
}

RecordPageBuilder& RecordPageBuilder::text(const QString& piece)
{
    m_content.pageText += piece;
    return *this;
}

RecordPageBuilder& RecordPageBuilder::recordingText()
{
    return text(recording(m_frame.text));
}

RecordPageBuilder& RecordPageBuilder::line(const QString& text)
{
    screen().append({ScreenBlock::Kind::Line, text, {}});
    return *this;
}

RecordPageBuilder& RecordPageBuilder::gap()
{
    screen().append({ScreenBlock::Kind::Gap, {}, {}});
    return *this;
}

RecordPageBuilder& RecordPageBuilder::divider()
{
    screen().append({ScreenBlock::Kind::Divider, {}, {}});
    return *this;
}

RecordPageBuilder& RecordPageBuilder::forms(const QString& heading, const QStringList& lines)
{
    screen().append({ScreenBlock::Kind::Forms, heading, lines});
    return *this;
}

RecordPageBuilder& RecordPageBuilder::recordingLine()
{
    return line(recording(m_frame.screen));
}

RecordPageBuilder& RecordPageBuilder::intoHead()
{
    // Redirects only the blocks added from here on; earlier ones stay in the details.
    m_intoHead = true;
    return *this;
}

RecordPageBuilder& RecordPageBuilder::intoDetails()
{
    m_intoHead = false;
    return *this;
}

RecordPageBuilder& RecordPageBuilder::detailsFixed()
{
    m_content.detailsScroll = false;
    return *this;
}

QString RecordPageBuilder::recording(const RecordingLabels& labels) const
{
    // An opening page has no entry, so the label comes back alone.
    if (!m_entry)
        return labels.label;
    // Missing names become empty text while the separators stay: without date and names the
    // administration screen line reads "Tanggal Pencatatan: -, Oleh: , Selaku: ".
    return labels.label + formatRecordDate(m_entry->TANGGALPENERBITAN) + labels.oleh
        + m_entry->NAMAPEGAWAIPENERBITAN.value_or(QString()) + labels.selaku
        + m_entry->NAMAPEJABATPENERBITAN.value_or(QString());
}
