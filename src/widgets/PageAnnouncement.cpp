/*
 * Gives pages the words a screen reader says, as accessible names and descriptions, and speaks
 * changes through a one-pixel announcer in the window. A page not on screen, or whose focus is
 * held, is simply named, so that the focus told later carries the words; one already showing is
 * renamed untold and announced instead. A window's announcer is made at its first announcement and
 * used again after.
 */
#include "widgets/PageAnnouncement.h"

#include "widgets/Accessibility.h"
#include "widgets/AccessibleEvents.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The window's announcer: a notification of one line of text, one pixel large and drawn
// transparent, so that the words reach a screen reader and nothing changes on screen.
class PageAnnouncer : public QWidget {
public:
    static constexpr int shownMs = 4000;

    explicit PageAnnouncer(QWidget* window)
        : QWidget(window)
        , m_words(new QLabel(this))
        , m_timer(new QTimer(this))
    {
        setObjectName(QStringLiteral("PageAnnouncer"));
        Accessibility::setRole(this, QAccessible::Notification);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        m_words->setTextFormat(Qt::PlainText);
        m_words->setStyleSheet(QStringLiteral("color: transparent; background: transparent;"));
        setGeometry(0, 0, 1, 1);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
        hide();
    }

    void say(const QString& words)
    {
        // Hidden first, so that show() is a new appearance even while earlier words are still up;
        // on a visible widget it would do nothing.
        hide();
        m_words->setText(words);
        m_words->adjustSize();
        // The label alone carries the words: a name as well would be said besides it.
        show();
        // Starting a running timer restarts it: words said 3 s after others still stay their full
        // 4 s.
        m_timer->start(shownMs);
    }

private:
    QLabel* m_words;
    QTimer* m_timer;
};

PageAnnouncer* announcerOf(QWidget* window)
{
    // Direct children only, so that the announcer of a dialog parented to this window is not taken
    // for its own.
    auto* announcer = window->findChild<PageAnnouncer*>(QStringLiteral("PageAnnouncer"), Qt::FindDirectChildrenOnly);
    return announcer ? announcer : new PageAnnouncer(window);
}

} // namespace

namespace Accessibility {

void namePage(QWidget* page, const QString& title, const QStringList& lines)
{
    setRole(page, QAccessible::Pane);
    QStringList shown = lines;
    shown.removeAll(QString());
    page->setAccessibleName(title);
    page->setAccessibleDescription(shown.join(u'\n'));
}

QString pageWords(QWidget* page)
{
    if (!page)
        return QString();
    QStringList words{page->accessibleName(), page->accessibleDescription()};
    words.removeAll(QString());
    if (!words.isEmpty())
        return words.join(u'\n');
    // A page without a name says the first text it shows.
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->buddy() && !label->text().trimmed().isEmpty())
            return label->text();
    return QString();
}

void awaitPageWords(QWidget* page, int limitMs)
{
    holdFocus(page, limitMs);
}

void renamePage(QWidget* page, const QString& title, const QStringList& shown)
{
    if (!page->isVisible() || focusHeld(page)) {
        namePage(page, title);
        // Only after the naming, so that the focus is told with the new title.
        tellHeldFocus(page);
        return;
    }
    renameUntold(page, [&] { namePage(page, title); });
    QStringList words{title};
    words += shown;
    words.removeAll(QString());
    announce(page->window(), words.join(u'\n'));
}

bool announcePage(QWidget* page)
{
    const QString words = pageWords(page);
    if (words.isEmpty() || !page->isVisible())
        return false;
    announce(page->window(), words);
    return true;
}

QString panelWords(QWidget* page)
{
    QStringList words{page->accessibleName()};
    for (QLabel* label : page->findChildren<QLabel*>()) {
        const QString text = label->text().trimmed();
        // Leaves out a text found anywhere in the page's name or equal to one already taken: under
        // the name "Step 2: Scan", a label "Step 2" adds nothing. A label with a buddy names
        // another control, so it is skipped too.
        if (label->isVisibleTo(page) && !label->buddy() && !text.isEmpty() && !words.contains(text)
            && !page->accessibleName().contains(text))
            words.append(text);
    }
    words.removeAll(QString());
    return words.join(u'\n');
}

void announce(QWidget* window, const QString& words)
{
    if (!window || words.isEmpty() || !window->isVisible())
        return;
    // Goes to the top-level window, so that any widget inside it shares the one announcer.
    announcerOf(window->window())->say(words);
}

} // namespace Accessibility
