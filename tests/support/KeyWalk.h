#pragma once

#include "support/Await.h"
#include "session/ui/LoginHarness.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// A walk by the keyboard alone: every key goes to the widget that has the focus, as the
// keyboard hands it. Tab must move the focus and rest only on a control that does something
// with keys; a mouse event anywhere in the application while a KeysOnly lives fails the walk.

// Fails the test on the first mouse button or wheel event the application sees.
class KeysOnly : public QObject {
public:
    KeysOnly() { qApp->installEventFilter(this); }
    ~KeysOnly() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (!m_failed)
                ADD_FAILURE() << "a mouse event reached " << watched->objectName().toStdString() << " ("
                              << watched->metaObject()->className() << ")";
            m_failed = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_failed = false;
};

// The widget the keyboard types into: the focus of an open pop-up, else the window's.
inline QWidget* keyFocus()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

inline std::string widgetName(const QWidget* w)
{
    if (!w)
        return "nothing";
    QString name = w->objectName();
    if (name.isEmpty())
        name = w->accessibleName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && name.isEmpty())
        name = b->text();
    return (name + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + u')').toStdString();
}

// One key pressed and released on the focused widget.
inline void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // With nothing focused the window itself gets the key, as the keyboard hands it.
    QWidget* to = keyFocus() ? keyFocus() : QApplication::activeWindow();
    ASSERT_TRUE(to) << "no window has the keyboard";
    QTest::keyClick(to, Qt::Key(k), modifiers);
    spin(1);
}

// Text typed key by key into the focused widget.
inline void typeKeys(const QString& text)
{
    QWidget* to = keyFocus();
    ASSERT_TRUE(to) << "nothing has the focus";
    QTest::keyClicks(to, text);
    spin(1);
}

// Whether keys do something on the widget: a button, a field, a list, a drop-down, an area
// that scrolls, or a control of the page's own that takes keys.
inline bool takesKeys(const QWidget* w)
{
    if (!w || !w->isEnabled() || !w->isVisible())
        return false;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w))
        return true;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w))
        return area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
    return w->inherits("OfficeSelector");
}

// Tab (or Shift+Tab) until the focus is on a widget for which `is` holds; each press must move
// the focus onto a control that takes keys, and the round must not close without reaching it.
inline void tabTo(const std::function<bool(QWidget*)>& is, const std::string& what, bool backwards = false)
{
    QSet<QWidget*> seen;
    for (int press = 0; press < 100; ++press) {
        QWidget* before = keyFocus();
        if (backwards)
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Backtab, Qt::ShiftModifier));
        else
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
        QWidget* now = keyFocus();
        ASSERT_TRUE(now) << "the focus is lost after " << widgetName(before);
        if (is(now))
            return;
        ASSERT_NE(now, before) << (backwards ? "Shift+Tab" : "Tab") << " leaves the focus on " << widgetName(now)
                               << " on the way to " << what;
        ASSERT_TRUE(takesKeys(now)) << (backwards ? "Shift+Tab" : "Tab") << " rests on " << widgetName(now)
                                    << ", which takes no key, on the way to " << what;
        ASSERT_FALSE(seen.contains(now)) << "the focus went round without reaching " << what;
        seen.insert(now);
    }
    FAIL() << "no " << what;
}

// Tab to the widget for which `is` holds, unless the focus is on it already.
inline void focusTo(const std::function<bool(QWidget*)>& is, const std::string& what, bool backwards = false)
{
    if (keyFocus() && is(keyFocus()))
        return;
    tabTo(is, what, backwards);
}

// The shown, enabled button of that text (or spoken name) under `in`.
inline bool isButton(QWidget* w, const QString& text, const QWidget* in = nullptr)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b && b->isVisible() && b->isEnabled() && (!in || in->isAncestorOf(b))
           && (b->text() == text || b->accessibleName() == text);
}

// Tab to the button of that text, then Space presses it.
inline void pressButton(const QString& text, bool backwards = false)
{
    // A step view is drawn when its answer arrives: wait for the button before Tab looks for it.
    const auto shown = [&] {
        const QWidgetList all = QApplication::allWidgets();
        return std::any_of(all.begin(), all.end(), [&](QWidget* w) { return isButton(w, text); });
    };
    ASSERT_TRUE(waitUntil(shown)) << "no button " << text.toStdString();
    ASSERT_NO_FATAL_FAILURE(tabTo([&](QWidget* w) { return isButton(w, text); }, "the button " + text.toStdString(),
                                  backwards));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
}

// Tab from the focus until it is back there, then Shift+Tab the same round backwards: every
// stop a control inside `within` that takes keys. The stops in Tab's order, the first the one
// the round started from.
inline QList<QWidget*> tabRound(const QWidget* within)
{
    QList<QWidget*> stops;
    [&] {
        QWidget* start = keyFocus();
        ASSERT_TRUE(start && within->isAncestorOf(start) && takesKeys(start)) << "the round starts on " << widgetName(start);
        stops.append(start);
        for (int press = 0; press < 60; ++press) {
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
            QWidget* now = keyFocus();
            if (now == start)
                break;
            ASSERT_TRUE(now && within->isAncestorOf(now)) << "Tab leaves for " << widgetName(now);
            ASSERT_TRUE(takesKeys(now)) << "Tab rests on " << widgetName(now) << ", which takes no key";
            ASSERT_FALSE(stops.contains(now)) << "Tab goes round without coming back to " << widgetName(start);
            stops.append(now);
        }
        ASSERT_EQ(keyFocus(), start) << "Tab never comes back to " << widgetName(start);
        for (qsizetype i = stops.size() - 1; i >= 0; --i) {
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Backtab, Qt::ShiftModifier));
            ASSERT_EQ(keyFocus(), stops.at(i)) << "Shift+Tab goes elsewhere: " << widgetName(keyFocus());
        }
    }();
    return stops;
}

// The names of the widgets, as widgetName gives them.
inline QStringList widgetNames(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets)
        names.append(QString::fromStdString(widgetName(w)));
    return names;
}

// Waits until the focus is on a widget for which `is` holds (a view put on the page shows at
// the next turn of the event loop).
inline bool focusComes(const std::function<bool(QWidget*)>& is, int timeoutMs = kHangGuardMs)
{
    return waitUntil([&] { return keyFocus() && is(keyFocus()); }, timeoutMs);
}
