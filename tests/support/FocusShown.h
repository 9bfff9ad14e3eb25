#pragma once

#include "support/Await.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <algorithm>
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

inline Drawn drawnWithAndWithoutTheFocus(QWidget* control, QWidget* elsewhere)
{
    elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(waitUntil([&] { return elsewhere->hasFocus(); })) << "the focus did not leave the control";
    Drawn drawn;
    drawn.plain = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(waitUntil([&] { return control->hasFocus(); })) << "the control took no focus";
    drawn.focused = control->grab().toImage();
    return drawn;
}

// The strongest contrast between a pixel drawn with the focus and the same pixel without it.
inline double strongestChange(const Drawn& drawn)
{
    double strongest = 1.0;
    if (drawn.plain.size() != drawn.focused.size())
        return strongest;
    for (int y = 0; y < drawn.plain.height(); ++y)
        for (int x = 0; x < drawn.plain.width(); ++x)
            strongest = std::max(strongest, Theme::contrast(drawn.plain.pixelColor(x, y), drawn.focused.pixelColor(x, y)));
    return strongest;
}

// How many pixels drawn with the focus stand at least `ratio` apart from the same pixel without it.
inline int pixelsMarked(const Drawn& drawn, double ratio = 3.0)
{
    int marked = 0;
    if (drawn.plain.size() != drawn.focused.size())
        return marked;
    for (int y = 0; y < drawn.plain.height(); ++y)
        for (int x = 0; x < drawn.plain.width(); ++x)
            marked += Theme::contrast(drawn.plain.pixelColor(x, y), drawn.focused.pixelColor(x, y)) >= ratio;
    return marked;
}

// The weakest contrast, over the given points, between the pixel drawn with the focus and without
// it: a frame round the control is marked all round where it stands apart at each side.
inline double weakestChangeAt(const Drawn& drawn, const QList<QPoint>& points)
{
    double weakest = 1e9;
    for (const QPoint& p : points) {
        if (!drawn.plain.rect().contains(p) || !drawn.focused.rect().contains(p))
            return 1.0;
        weakest = std::min(weakest, Theme::contrast(drawn.plain.pixelColor(p), drawn.focused.pixelColor(p)));
    }
    return points.isEmpty() ? 1.0 : weakest;
}

// Points just inside the rectangle's edge, at the middle and at a quarter of each side.
inline QList<QPoint> edgePoints(const QRect& r, int inset)
{
    QList<QPoint> points;
    for (const double at : {0.25, 0.5, 0.75}) {
        const int x = r.left() + int(r.width() * at);
        const int y = r.top() + int(r.height() * at);
        points << QPoint(x, r.top() + inset) << QPoint(x, r.bottom() - inset) << QPoint(r.left() + inset, y)
               << QPoint(r.right() - inset, y);
    }
    return points;
}

} // namespace FocusShown
