#include "support/FocusShown.h"
#include "support/KeyWalk.h"

#include "widgets/Theme.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>

// The ring round a control as the window shows it while the control comes and goes: given the
// keys on a page not on screen, the control shows no ring (Qt's frame, in a window that is on
// screen, drew the top left corner of it where the control would be); shown, it is ringed all
// round; moved, hidden with its page or deleted, it leaves nothing of the ring where it was.
TEST(RingPlace, ARingShowsOnlyWhileItsControlIsOnScreenAndLeavesNothingWhereItWas)
{
    QWidget window;
    window.resize(400, 300);
    Theme::apply(&window, Theme::redAccent());
    auto* pages = new QStackedWidget(&window);
    pages->setGeometry(window.rect());
    auto* onScreen = new QWidget;
    auto* elsewhere = new QPushButton(QStringLiteral("Lain"), onScreen);
    elsewhere->move(20, 20);
    auto* offScreen = new QWidget;
    auto* other = new QPushButton(QStringLiteral("Lain"), offScreen);
    other->move(20, 20);
    pages->addWidget(onScreen);
    pages->addWidget(offScreen);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow() && window.windowHandle()->isExposed(); }));
    const auto keysTo = [](QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        return waitUntil([&] { return w->hasFocus(); });
    };
    ASSERT_TRUE(keysTo(elsewhere));

    QPointer<QPushButton> button;
    const QPoint at(150, 120);
    const auto place = [&] { return FocusShown::placeRound(button); };
    const auto pixels = [&](const QRect& where) { return FocusShown::windowPixelsAt(&window, where); };
    const auto nothingMarked = [](const QImage& before, const QImage& now) {
        return FocusShown::pixelsMarked(FocusShown::Drawn{before, now}) == 0;
    };
    // The button on the page not on screen, at its place, and the pixels there without it.
    const auto placeButton = [&] {
        pages->setCurrentWidget(onScreen);
        delete button;
        button = new QPushButton(QStringLiteral("Cari"), offScreen);
        button->move(at);
        button->show();
        return pixels(place());
    };

    const QImage empty = placeButton();
    ASSERT_TRUE(keysTo(button));
    EXPECT_TRUE(nothingMarked(empty, pixels(place()))) << "a ring shows where its control is not on screen";
    pages->setCurrentWidget(offScreen);
    ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->hasFocus(); }));
    const QImage ringed = pixels(place());
    ASSERT_TRUE(keysTo(other));
    EXPECT_GE(FocusShown::weakestChangeAcrossTheEdge({pixels(place()), ringed}, FocusShown::controlIn(button)), 3.0)
        << "no ring all round the control once it shows";

    const struct {
        const char* what;
        std::function<void()> leave;
    } leavings[] = {
        {"moved", [&] { button->move(at + QPoint(0, 100)); }},
        {"hidden with its page", [&] { pages->setCurrentWidget(onScreen); }},
        {"deleted", [&] { delete button; }},
    };
    for (const auto& leaving : leavings) {
        SCOPED_TRACE(leaving.what);
        const QImage without = placeButton();
        pages->setCurrentWidget(offScreen);
        ASSERT_TRUE(keysTo(button));
        const QRect was = place();
        ASSERT_FALSE(nothingMarked(without, pixels(was))) << "no ring to leave";
        leaving.leave();
        spin(1);
        EXPECT_TRUE(nothingMarked(without, pixels(was))) << "the ring stays where its control was";
    }
}
