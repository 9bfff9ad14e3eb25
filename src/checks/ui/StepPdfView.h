#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

class QBuffer;
class QPdfDocument;
class QPdfView;
class ReadablePdfView;
class QWidget;

// The one PDF view of a check page, which its step views take in turn. A PDF view joins its
// render thread as it goes, which held the UI thread whenever a step view showing a document
// was rebuilt (a button turning into a spinner) or left; this one lives as long as the page. A
// document is loaded again only for other bytes.
class StepPdfView {
public:
    explicit StepPdfView(QWidget* page);
    ~StepPdfView();
    StepPdfView(const StepPdfView&) = delete;
    StepPdfView& operator=(const StepPdfView&) = delete;

    // The view, placed in `parent` (which lays it out), named `name` and said as spokenName by
    // a screen reader, showing the PDF in the bytes: all pages, fitted to the width, its text
    // offered to the reader.
    QPdfView* showIn(QWidget* parent, const QByteArray& pdf, const QString& name, const QString& spokenName);
    // Unless `stepView` holds the view: back on the page, hidden, unnamed and without its
    // document (which stays loaded for the same bytes), before the step view it was in goes.
    void parkOutside(QWidget* stepView);

private:
    // The view shows no document; no page drawn of the one it had arrives afterwards.
    void dropDocument();

    QWidget* m_page;
    QPointer<ReadablePdfView> m_view;
    QPointer<QPdfDocument> m_document;
    QPointer<QBuffer> m_buffer;
    QByteArray m_bytes;
};
