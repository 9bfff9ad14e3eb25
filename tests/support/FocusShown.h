#pragma once

#include "support/Await.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <utility>
#include <gtest/gtest.h>

// What a control draws to show that it has the focus, read from its pixels as drawn: the
// control grabbed while another control has the focus, then while it has it. A mark of the focus
// stands at least 3:1 apart from what is drawn there without it (non-text contrast, as the
// accessibility guidelines ask of a focus indicator).

namespace FocusShown {

// The control as drawn without the focus (handed to `elsewhere`) and with it, each once the focus
// is there (a grab draws the control anew, as the screen shows it).
struct Drawn {
    QImage plain;
    QImage focused;
};

// The window's pixels round the control, as the screen shows them: its rectangle and a few
// pixels all round it, where a ring round it would lie; what lies over it (a mark of the focus
// drawn above the control) is in them too.
constexpr int pixelsRoundTheControl = 6;

inline QRect placeRound(const QWidget* control)
{
    const QWidget* window = control->window();
    const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
    return at.adjusted(-pixelsRoundTheControl, -pixelsRoundTheControl, pixelsRoundTheControl, pixelsRoundTheControl)
        .intersected(window->rect());
}

// Once what was set going for the screen has run, as the next frame shows it: the program's first
// ring is placed just after its window's first frame.
inline QImage windowPixelsAt(QWidget* window, const QRect& place)
{
    QCoreApplication::sendPostedEvents();
    return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage windowPixelsRound(QWidget* control)
{
    return windowPixelsAt(control->window(), placeRound(control));
}

// Without `elsewhere`, the control drawn without the focus is drawn with none in its window
// (a dialog's one button).
inline Drawn drawnWithAndWithoutTheFocus(QWidget* control, QWidget* elsewhere)
{
    if (elsewhere) {
        elsewhere->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(waitUntil([&] { return elsewhere->hasFocus(); })) << "the focus did not leave the control";
    } else {
        control->clearFocus();
        EXPECT_TRUE(waitUntil([&] { return !control->hasFocus(); })) << "the focus did not leave the control";
    }
    Drawn drawn;
    drawn.plain = windowPixelsRound(control);
    control->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(waitUntil([&] { return control->hasFocus(); })) << "the control took no focus";
    drawn.focused = windowPixelsRound(control);
    return drawn;
}

// Where the control lies in the pixels drawn round it.
inline QRect controlIn(const QWidget* control)
{
    const QRect round = placeRound(control);
    return QRect(control->mapTo(control->window(), QPoint(0, 0)) - round.topLeft(), control->size());
}

// Calls `each` with the contrast of every pixel that differs between the two drawings (only
// those: most of a control looks the same with the focus and without).
template <class Each>
void eachChange(const Drawn& drawn, Each&& each)
{
    if (drawn.plain.size() != drawn.focused.size())
        return;
    const QImage plain = drawn.plain.convertToFormat(QImage::Format_RGB32);
    const QImage focused = drawn.focused.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < plain.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(focused.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            if (a[x] != b[x])
                each(Theme::contrast(QColor(a[x]), QColor(b[x])));
    }
}

// The two drawings with what lies inside `control` (where it lies in them) left out alike: for a
// control whose face changes by itself (a spinner turning), whose ring lies round it.
inline Drawn outsideOf(const QRect& control, Drawn drawn)
{
    for (QImage* image : {&drawn.plain, &drawn.focused}) {
        *image = image->convertToFormat(QImage::Format_RGB32);
        QPainter painter(image);
        painter.fillRect(control, Qt::black);
    }
    return drawn;
}

// The strongest contrast between a pixel drawn with the focus and the same pixel without it.
inline double strongestChange(const Drawn& drawn)
{
    double strongest = 1.0;
    eachChange(drawn, [&](double change) { strongest = std::max(strongest, change); });
    return strongest;
}

// How many pixels drawn with the focus stand at least `ratio` apart from the same pixel without it.
inline int pixelsMarked(const Drawn& drawn, double ratio = 3.0)
{
    int marked = 0;
    eachChange(drawn, [&](double change) { marked += change >= ratio; });
    return marked;
}

// The focus shown as the accessibility guidelines ask of its mark, by the project's measure: a
// tenth of the control's edge at least (a ring, a frame or a dotted line) changed 3:1 or more.
inline int enoughPixelsMarked(const QWidget* control)
{
    return (control->width() + control->height()) / 5;
}

// The lines across the rectangle's edge at a quarter, the middle and three quarters along each
// side, from the pixels round it to as far inside: `each(side, changes)` with the contrast of
// each pixel on the line drawn with the focus against the same pixel without it.
template <class Each>
void eachLineAcrossTheEdge(const Drawn& drawn, const QRect& r, Each&& each)
{
    if (drawn.plain.size() != drawn.focused.size())
        return;
    const auto changeAt = [&](const QPoint& p) {
        return drawn.plain.rect().contains(p)
                   ? Theme::contrast(drawn.plain.pixelColor(p), drawn.focused.pixelColor(p))
                   : 1.0;
    };
    for (const double at : {0.25, 0.5, 0.75}) {
        const int x = r.left() + int(r.width() * at);
        const int y = r.top() + int(r.height() * at);
        // Each side's place, and the way into the rectangle from there.
        const std::tuple<const char*, QPoint, QPoint> places[] = {{"top", {x, r.top()}, {0, 1}},
                                                                  {"bottom", {x, r.bottom()}, {0, -1}},
                                                                  {"left", {r.left(), y}, {1, 0}},
                                                                  {"right", {r.right(), y}, {-1, 0}}};
        for (const auto& [side, edge, inward] : places) {
            QList<double> changes;
            for (int step = -pixelsRoundTheControl; step <= pixelsRoundTheControl; ++step)
                changes << changeAt(edge + inward * step);
            each(side, changes);
        }
    }
}

// Whether a frame runs all round the rectangle's edge: on each line across it, the strongest
// change, and the weakest of those. A frame just inside the edge or just outside it stands apart
// at each place.
inline double weakestChangeAcrossTheEdge(const Drawn& drawn, const QRect& r)
{
    double weakest = drawn.plain.size() == drawn.focused.size() ? 1e9 : 1.0;
    eachLineAcrossTheEdge(drawn, r, [&](const char*, const QList<double>& changes) {
        weakest = std::min(weakest, *std::max_element(changes.begin(), changes.end()));
    });
    return weakest;
}

// How wide the mark is where it is thinnest: on each line across the rectangle's edge, the
// pixels that stand 3:1 apart from the same pixels without the focus; the fewest, and the side
// they are on. A ring cut off on one side has none there. With more drawings of the control
// without the focus (the keys on the next control, and on the one before it), a line counts as
// marked as well as any of them shows it: a neighbour's own ring, where the keys are on it,
// lies in the same pixels of the gap between the two.
struct Thinnest {
    int pixels = 0;
    const char* side = "";
};

inline Thinnest thinnestMarkAcrossTheEdge(const QList<Drawn>& drawings, const QRect& r)
{
    QList<int> most;
    QList<const char*> sides;
    for (const Drawn& drawn : drawings) {
        int line = 0;
        eachLineAcrossTheEdge(drawn, r, [&](const char* side, const QList<double>& changes) {
            const int marked = int(std::count_if(changes.begin(), changes.end(), [](double c) { return c >= 3.0; }));
            if (line == most.size()) {
                most << marked;
                sides << side;
            }
            most[line] = std::max(most[line], marked);
            ++line;
        });
    }
    if (most.isEmpty())
        return {0, "every"};
    const auto fewest = std::min_element(most.begin(), most.end());
    return {*fewest, sides.at(fewest - most.begin())};
}

inline Thinnest thinnestMarkAcrossTheEdge(const Drawn& drawn, const QRect& r)
{
    return thinnestMarkAcrossTheEdge(QList<Drawn>{drawn}, r);
}

} // namespace FocusShown
