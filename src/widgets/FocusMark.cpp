#include "widgets/FocusMark.h"

#include "widgets/Accessibility.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QWidget>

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
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { markOn(now); });
        markOn(QApplication::focusWidget());
    }

    void showKeysAt(QWidget* holder, QWidget* place)
    {
        m_holder = holder;
        m_place = place;
        if (holder && holder->hasFocus())
            markOn(holder);
    }

private:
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

    QPointer<QFocusFrame> m_frame;
    QPointer<QWidget> m_holder;
    QPointer<QWidget> m_place;
};

QPointer<FocusFollower>& follower()
{
    static QPointer<FocusFollower> instance;
    return instance;
}

QColor focusInk()
{
    return Theme::palette(Theme::redAccent(), Theme::systemPrefersDark()).color(QPalette::Text);
}

QColor focusHalo()
{
    return Theme::palette(Theme::redAccent(), Theme::systemPrefersDark()).color(QPalette::Base);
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
    painter->save();
    for (const QRect& part : band(rect, inkWidth))
        painter->fillRect(part, focusInk());
    for (const QRect& part : band(rect.adjusted(inkWidth, inkWidth, -inkWidth, -inkWidth), haloWidth))
        painter->fillRect(part, focusHalo());
    painter->restore();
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
