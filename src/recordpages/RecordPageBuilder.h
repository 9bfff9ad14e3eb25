#pragma once

// Builds one record page's content as two streams: the page text (the remark the check page
// keeps) and the screen blocks. Their order and wording differ from page to page, so a page
// writes each stream on its own; the frame's parts (title, column boxes, Kolom head of the
// page text, recording line) come from its RecordFrame.

#include "recordpages/RecordFrame.h"
#include "recordpages/RecordPageContent.h"

class RecordPageBuilder {
public:
    // An entry page: the title "CATATAN PENDAFTARAN : " + the upper-cased type, the four
    // cleaned column texts, and the page text opened with the Kolom lines.
    RecordPageBuilder(RecordFrame frame, const RegisterEntry& entry, bool checked);
    // An opening page: no title, no column boxes, no Kolom lines; the book's checkbox label.
    static RecordPageBuilder opening(bool checked);

    // The page-text stream.
    RecordPageBuilder& text(const QString& piece);
    // The recording line in the page text, with the frame's page-text labels.
    RecordPageBuilder& recordingText();

    // The screen stream: into the details, or into the head above them once intoHead() was
    // called (until intoDetails()).
    RecordPageBuilder& line(const QString& text);
    RecordPageBuilder& gap();
    RecordPageBuilder& divider();
    RecordPageBuilder& forms(const QString& heading, const QStringList& lines);
    // The recording line on the screen, with the frame's screen labels.
    RecordPageBuilder& recordingLine();
    RecordPageBuilder& intoHead();
    RecordPageBuilder& intoDetails();
    // The details stand directly below the column boxes instead of scrolling.
    RecordPageBuilder& detailsFixed();

    // label + date (or "-") + oleh + officer + selaku + position, of the page's entry.
    QString recording(const RecordingLabels& labels) const;
    const RecordFrame& frame() const { return m_frame; }

    RecordPageContent take() { return std::move(m_content); }

private:
    RecordPageBuilder(RecordFrame frame, bool checked);
    QList<ScreenBlock>& screen() { return m_intoHead ? m_content.head : m_content.details; }

    RecordFrame m_frame;
    const RegisterEntry* m_entry = nullptr;
    RecordPageContent m_content;
    bool m_intoHead = false;
};
