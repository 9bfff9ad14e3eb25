#pragma once

#include <QAccessible>
#include <QByteArray>
#include <QFutureWatcher>
#include <QList>
#include <QPdfView>
#include <QStringList>

#include <atomic>
#include <memory>

// A PDF view whose document a screen reader can read: assistive technology sees read-only text,
// page by page ("Halaman 1 dari 3" before each page's text), with a caret that the arrow keys
// move by character and line, Home and End to the line's ends, Page Up and Page Down to the
// previous and next page, Control+Home and Control+End to the document's ends; the view follows
// the caret's page. The text is taken from the PDF on a worker thread, so that a long document
// holds neither the UI thread nor the drawing of its pages, and only while assistive technology
// is active, or once it asks for the text: without a reader nothing reads it. Its focus shows
// by the program's one mark, round its edge.
class ReadablePdfView : public QPdfView, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit ReadablePdfView(QWidget* parent = nullptr);
    ~ReadablePdfView() override;

    // The PDF whose text the view offers (the document it shows is set apart, as on any view).
    // The same bytes again keep the text and caret; other bytes take their text afresh.
    void readTextOf(const QByteArray& pdf);

    // The text offered, empty until it is taken; the caret in it.
    const QString& readableText() const { return m_text; }
    // The text as assistive technology asks for it: its reading begins with the first ask.
    const QString& textForReader();
    int caret() const { return m_caret; }
    void setCaret(int offset);
    // The page (from 0) the offset lies on.
    int pageAt(int offset) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void beginReading();
    void takeText(const QStringList& pages);

    QByteArray m_bytes;
    QString m_text;
    // Where each page's part begins in the text.
    QList<int> m_pageStarts;
    int m_caret = 0;
    // The reading of m_bytes' text, once begun; a reading of other bytes goes with its watcher.
    std::unique_ptr<QFutureWatcher<QStringList>> m_reading;
    std::shared_ptr<std::atomic_bool> m_stopReading;
};
