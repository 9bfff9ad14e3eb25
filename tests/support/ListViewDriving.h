#pragma once

#include "support/Await.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

// Drives a list view, a tick box or a button as an officer does: a click at the row's or the
// control's place on the screen, keys to the widget that has the focus.

// The list view named `name` under `in` (none when there is none).
inline QAbstractItemView* listViewNamed(const QWidget* in, const char* name)
{
    return in ? in->findChild<QAbstractItemView*>(QString::fromLatin1(name)) : nullptr;
}

inline int listRowCount(const QAbstractItemView* list)
{
    return list && list->model() ? list->model()->rowCount() : 0;
}

// What each row of the list shows as its text (or the given role), in order.
inline QStringList listRowTexts(const QAbstractItemView* list, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < listRowCount(list); ++row)
        texts.append(list->model()->index(row, 0).data(role).toString());
    return texts;
}

// The style's own description of a scroll bar, as it draws it.
struct ScrollBarStyleOption : QScrollBar {
    static QStyleOptionSlider of(const QScrollBar* bar)
    {
        QStyleOptionSlider option;
        (bar->*&ScrollBarStyleOption::initStyleOption)(&option);
        return option;
    }
};

// A left click (press and release) at the point of the widget.
inline void clickAt(QWidget* widget, QPoint at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Scrolls the row into sight as the officer's wheel would, then clicks the middle of it (on the
// viewport itself unless `click` hands it on).
inline void clickListRow(QAbstractItemView* list, int row, void (*click)(QWidget*, QPoint) = clickAt)
{
    ASSERT_TRUE(list);
    ASSERT_LT(row, listRowCount(list)) << list->objectName().toStdString();
    spin(1); // the list is laid out for its size
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    ASSERT_TRUE(list->viewport()->rect().contains(rect.center())) << "row " << row << " is not in sight";
    click(list->viewport(), rect.center());
}

// A click in the middle of a button or tick box.
inline void clickControl(QAbstractButton* button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    clickAt(button, button->rect().center());
}

// A key pressed and released on the widget with the focus (or the given one).
inline void pressKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    ASSERT_TRUE(to);
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(to, &up);
}
