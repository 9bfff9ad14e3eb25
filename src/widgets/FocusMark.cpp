#include "widgets/FocusMark.h"

#include "widgets/Accessibility.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Whether the widget holds the keys for the controls inside it (a page, a search card), rather
// than being a control itself: the control the officer goes to shows the mark, not the page. A
// control with controls of its own (a map with its "+" and "-") is still the one with the keys.
bool holdsKeysForControls(const QWidget* widget)
{
    const QAccessible::Role role = Accessibility::roleSet(widget);
    return role == QAccessible::Pane || role == QAccessible::Grouping;
}

bool marksFocusOf(const QWidget* widget)
{
    return widget && !widget->isWindow() && !holdsKeysForControls(widget);
}

// Moves Qt's focus frame onto each control that takes the focus. The frame is a child of the
// control's window (or of the scroll area it is in), so it goes with a page that goes; a new one
// is made for the next control then.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
        focusMoved(QApplication::focusWidget());
    }

    void showKeysAt(QWidget* holder, QWidget* place)
    {
        m_holder = holder;
        m_place = place;
        if (holder && holder->hasFocus())
            focusMoved(holder);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_unshown && event->type() == QEvent::Expose && m_unshown->isExposed())
            markAfterThisFrame();
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != firstMarkEvent())
            return QObject::event(event);
        m_start = Start::Over;
        markOn(QApplication::focusWidget());
        return true;
    }

private:
    static QEvent::Type firstMarkEvent()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    void focusMoved(QWidget* now)
    {
        if (m_start == Start::Over)
            markOn(now);
        else if (m_start == Start::FirstFrame && now)
            awaitFirstFrameOf(now->window()->windowHandle());
    }

    // The first ring waits for its window's first frame. A focus frame that shows asks the
    // display where the pointer is (for the enter and leave of a widget that appears under it):
    // a round trip that held the login page's first frame 5-10 ms on a busy X server. And a
    // frame placed before the window's first paint is drawn in it.
    void awaitFirstFrameOf(QWindow* window)
    {
        if (m_unshown)
            m_unshown->removeEventFilter(this);
        m_unshown = window;
        if (!window || window->isExposed())
            markAfterThisFrame();
        else
            window->installEventFilter(this);
    }

    void markAfterThisFrame()
    {
        if (m_unshown)
            m_unshown->removeEventFilter(this);
        m_start = Start::Queued;
        // Low: after what the frame's paint set going as well (the login page's start).
        QCoreApplication::postEvent(this, new QEvent(firstMarkEvent()), Qt::LowEventPriority);
    }

    void markOn(QWidget* widget)
    {
        // A page holding the keys for a control whose work is under way: round what stands in.
        if (widget && widget == m_holder && m_place)
            widget = m_place;
        if (!marksFocusOf(widget)) {
            if (m_frame)
                m_frame->setWidget(nullptr);
            return;
        }
        if (!m_frame)
            m_frame = new QFocusFrame(widget);
        m_frame->setWidget(widget);
        // Qt's frame shows wherever it lies in its parent, also round a control not on screen (its
        // page still hidden), where it draws a corner of the ring: it shows with the control.
        if (!widget->isVisible())
            m_frame->hide();
    }

    enum class Start { FirstFrame, Queued, Over };
    Start m_start = Start::FirstFrame;
    QPointer<QWindow> m_unshown;
    QPointer<QFocusFrame> m_frame;
    QPointer<QWidget> m_holder;
    QPointer<QWidget> m_place;
};

QPointer<FocusFollower>& follower()
{
    static QPointer<FocusFollower> instance;
    return instance;
}

// The ring's two colours, read once per theme rather than in every paint: building the theme's
// palette was most of a ring's cost.
struct RingColours {
    QColor ink;
    QColor halo;
};

RingColours coloursOf(const QPalette& palette)
{
    return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
}

RingColours& ringColours()
{
    static RingColours colours = coloursOf(Theme::palette(Theme::redAccent(), Theme::systemPrefersDark()));
    return colours;
}

} // namespace

namespace FocusMark {

QRegion ring(const QRect& rect)
{
    return QRegion(rect).subtracted(QRegion(rect.adjusted(width, width, -width, -width)));
}

void paint(QPainter* painter, const QRect& rect)
{
    if (rect.width() <= 2 * width || rect.height() <= 2 * width)
        return;
    const auto band = [](const QRect& outer, int across) {
        return QRegion(outer).subtracted(QRegion(outer.adjusted(across, across, -across, -across)));
    };
    const RingColours& colours = ringColours();
    painter->save();
    for (const QRect& part : band(rect, inkWidth))
        painter->fillRect(part, colours.ink);
    for (const QRect& part : band(rect.adjusted(inkWidth, inkWidth, -inkWidth, -inkWidth), haloWidth))
        painter->fillRect(part, colours.halo);
    painter->restore();
}

void useColoursOf(const QPalette& palette)
{
    ringColours() = coloursOf(palette);
}

void follow()
{
    if (follower() || !qApp)
        return;
    follower() = new FocusFollower(qApp);
}

void showKeysAt(QWidget* holder, QWidget* place)
{
    if (follower())
        follower()->showKeysAt(holder, place);
}

} // namespace FocusMark
