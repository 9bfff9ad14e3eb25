/*
 * Offers the text of a PDF to assistive technology beside the drawn pages. The bytes handed in
 * wait until accessibility is active or the text is asked for; a worker then extracts the pages,
 * and the view's thread joins them into one string and notes the offset where each page starts.
 * Caret moves from the keys and from the accessible interface both end in setCaret, which clamps
 * the offset, turns the view to the caret's page and sends the cursor event. Other bytes drop the
 * old text and any reading under way.
 */
#include "widgets/ReadablePdfView.h"

#include "base/OnWorker.h"
#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>

namespace {

// The text of every page, read from a document of the worker's own (a document is not shared
// between threads); empty when the bytes are no PDF or the reading was stopped.
QStringList pageTexts(const QByteArray& pdf, const std::shared_ptr<std::atomic_bool>& stop)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    QStringList pages;
    if (document.status() != QPdfDocument::Status::Ready)
        return pages;
    for (int page = 0; page < document.pageCount(); ++page) {
        // The flag is looked at between pages, so a page already being extracted is finished
        // first.
        if (stop->load())
            return {};
        QString text = document.getAllText(page).text();
        // The pair goes first: a lone-return pass before it would turn one line break into two.
        // The caret's line moves look for the newline only.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        pages.append(text.trimmed());
    }
    return pages;
}

ReadablePdfView* readableView(QObject* object)
{
    return qobject_cast<ReadablePdfView*>(object);
}

// The view as assistive technology sees it: read-only text of many lines, named by what it
// shows, whose caret the view moves.
class ReadablePdfInterface : public QAccessibleWidget, public ReadOnlyAccessibleText {
public:
    explicit ReadablePdfInterface(QWidget* view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.focusable = true;
        return s;
    }
    // The text interface is a second base at its own address, so the cast must go through that
    // type before it becomes a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Both bases bring a function named text; this declaration settles which one a call with a
    // text role means.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    // The first ask starts the reading and gets an empty string; the insert event sent by takeText
    // tells when the words are there.
    QString wholeText() const override
    {
        ReadablePdfView* view = readableView(object());
        return view ? view->textForReader() : QString();
    }
    int cursorPosition() const override
    {
        ReadablePdfView* view = readableView(object());
        return view ? view->caret() : 0;
    }
    void setCursorPosition(int position) override
    {
        if (ReadablePdfView* view = readableView(object()))
            view->setCaret(position);
    }
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
};

QAccessibleInterface* readablePdfFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ReadablePdfView") && readableView(object))
        return new ReadablePdfInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ReadablePdfView::ReadablePdfView(QWidget* parent)
    : QPdfView(parent)
    , m_stopReading(std::make_shared<std::atomic_bool>(false))
{
    static const bool installed = [] {
        Accessibility::install();
        QAccessible::installFactory(readablePdfFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Reached by Tab even where the document fits and nothing scrolls: its text is read there.
    setFocusPolicy(Qt::StrongFocus);
    QAccessible::installActivationObserver(this);
}

ReadablePdfView::~ReadablePdfView()
{
    QAccessible::removeActivationObserver(this);
    // The worker holds its own share of the flag, so it can still read it once the view is gone.
    m_stopReading->store(true);
}

void ReadablePdfView::readTextOf(const QByteArray& pdf)
{
    if (pdf != m_bytes) {
        m_stopReading->store(true);
        // A fresh flag, since the old one must stay true for the worker that still holds it.
        // Resetting the watcher keeps that worker's late result from reaching takeText and lets
        // beginReading start again.
        m_stopReading = std::make_shared<std::atomic_bool>(false);
        m_reading.reset();
        m_bytes = pdf;
        if (!m_text.isEmpty()) {
            // Built while the old text is still there to be carried, sent once the view already
            // answers with none.
            QAccessibleTextRemoveEvent removed(this, 0, m_text);
            m_text.clear();
            m_pageStarts.clear();
            m_caret = 0;
            QAccessible::updateAccessibility(&removed);
        }
    }
    if (QAccessible::isActive())
        beginReading();
}

const QString& ReadablePdfView::textForReader()
{
    beginReading();
    return m_text;
}

void ReadablePdfView::accessibilityActiveChanged(bool active)
{
    // A reader started while the document is on screen.
    if (active && isVisible())
        beginReading();
}

void ReadablePdfView::beginReading()
{
    // The watcher stays after it finishes, so the same bytes are read once, even when they gave no
    // text.
    if (m_reading)
        return;
    m_reading = std::make_unique<QFutureWatcher<QStringList>>();
    QFutureWatcher<QStringList>* reading = m_reading.get();
    // Connected before the future is set, so that a quick finish is not missed. Fetching the
    // result rethrows what the worker threw; the pages then stay empty.
    connect(reading, &QFutureWatcher<QStringList>::finished, this, [this, reading] {
        QStringList pages;
        try {
            if (reading->future().resultCount() > 0)
                pages = reading->result();
        } catch (...) {
        }
        takeText(pages);
    });
    reading->setFuture(onWorker([pdf = m_bytes, stop = m_stopReading] { return pageTexts(pdf, stop); }));
}

// For the pages "A" and "" the first heading takes 17 characters with its newline, "A" one and the
// separator one, so the starts are 0 and 19.
void ReadablePdfView::takeText(const QStringList& pages)
{
    QString text;
    m_pageStarts.clear();
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0)
            text += u'\n';
        m_pageStarts.append(int(text.size()));
        text += QStringLiteral("Halaman %1 dari %2\n").arg(page + 1).arg(pages.size());
        text += pages.at(page).isEmpty() ? QStringLiteral("Halaman ini tidak memuat teks.") : pages.at(page);
    }
    m_text = text;
    m_caret = 0;
    if (m_text.isEmpty())
        return;
    QAccessibleTextInsertEvent inserted(this, 0, m_text);
    QAccessible::updateAccessibility(&inserted);
    // A reader on the view says the line the caret is on.
    if (hasFocus()) {
        QAccessibleTextCursorEvent caretMoved(this, 0);
        QAccessible::updateAccessibility(&caretMoved);
    }
}

// With starts 0 and 19, offset 18 (the separator) still lies on page 0 and 19 on page 1; with no
// text the answer is 0.
int ReadablePdfView::pageAt(int offset) const
{
    int page = 0;
    while (page + 1 < m_pageStarts.size() && m_pageStarts.at(page + 1) <= offset)
        ++page;
    return page;
}

void ReadablePdfView::setCaret(int offset)
{
    offset = qBound(0, offset, int(m_text.size()));
    if (offset == m_caret)
        return;
    const int pageBefore = pageAt(m_caret);
    m_caret = offset;
    const int page = pageAt(offset);
    // Jumping only on a change of page leaves the scroll position alone while the caret moves
    // within one.
    if (page != pageBefore && document())
        pageNavigator()->jump(page, QPointF(), pageNavigator()->currentZoom());
    QAccessibleTextCursorEvent caretMoved(this, offset);
    QAccessible::updateAccessibility(&caretMoved);
}

void ReadablePdfView::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys may carry the keypad modifier, which must not count as a held key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (m_text.isEmpty() || (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)) {
        QPdfView::keyPressEvent(event);
        return;
    }
    const bool control = modifiers == Qt::ControlModifier;
    // A negative start would search from the end.
    const auto lineStartOf = [this](int offset) {
        return offset > 0 ? int(m_text.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
    };
    const int lineStart = lineStartOf(m_caret);
    const auto lineEnd = [this](int from) {
        const qsizetype end = m_text.indexOf(u'\n', from);
        return end < 0 ? int(m_text.size()) : int(end);
    };
    const int column = m_caret - lineStart;
    const int page = pageAt(m_caret);
    // A negative target hands the key to the base view; a target equal to the caret uses the key
    // up without moving.
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        to = control ? -1 : m_caret - 1;
        break;
    case Qt::Key_Right:
        to = control ? -1 : m_caret + 1;
        break;
    case Qt::Key_Up:
        if (!control && lineStart > 0) {
            const int previousStart = lineStartOf(lineStart - 1);
            // In "ab\nwxyz" from offset 6, column 3, the line above is too short, so the caret
            // lands on its end, 2.
            to = qMin(previousStart + column, lineStart - 1);
        } else if (!control) {
            to = m_caret;
        }
        break;
    case Qt::Key_Down:
        if (!control && lineEnd(m_caret) < m_text.size()) {
            const int nextStart = lineEnd(m_caret) + 1;
            to = qMin(nextStart + column, lineEnd(nextStart));
        } else if (!control) {
            to = m_caret;
        }
        break;
    case Qt::Key_Home:
        to = control ? 0 : lineStart;
        break;
    case Qt::Key_End:
        to = control ? int(m_text.size()) : lineEnd(m_caret);
        break;
    case Qt::Key_PageUp:
        // Goes to the start of the current page first, and to the page before only from there:
        // with starts 0 and 19, from 25 to 19, then to 0.
        to = control ? -1 : m_pageStarts.value(m_caret > m_pageStarts.value(page) ? page : qMax(page - 1, 0));
        break;
    case Qt::Key_PageDown:
        to = control ? -1 : (page + 1 < m_pageStarts.size() ? m_pageStarts.at(page + 1) : m_caret);
        break;
    default:
        break;
    }
    if (to < 0) {
        QPdfView::keyPressEvent(event);
        return;
    }
    event->accept();
    setCaret(to);
}
