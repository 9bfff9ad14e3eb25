#pragma once

#include <QPalette>
#include <QRect>
#include <QRegion>

class QPainter;
class QWidget;

// The one mark of the keyboard's focus, for every control of the program: a ring round the
// control, just outside its edge (over none of what it shows, a small glyph button's glyph or a
// list's current row, which carries the same ring inside), a line of the theme's text colour
// with a line of its page colour inside it, each two pixels wide. One of the two stands at least
// 3:1 apart from whatever is drawn there without it, dark or light, amber or red, so the part
// that shows is two pixels wide on any of them. A control leaves `width` free round it where
// something would cut the ring off (the edge of a scroll area's viewport).
namespace FocusMark {

// How wide the ring is, in pixels: the ink, then the halo inside it.
constexpr int inkWidth = 2;
constexpr int haloWidth = 2;
constexpr int width = inkWidth + haloWidth;

// The pixels of the ring inside the rectangle.
QRegion ring(const QRect& rect);

// Draws the ring inside the rectangle (a focus frame's, which reaches `width` out of its
// control; a list row's own).
void paint(QPainter* painter, const QRect& rect);

// The ring is drawn in the palette's text and page colours from now on (the theme's).
void useColoursOf(const QPalette& palette);

// The ring follows the application's focus from now on, round the control that has the keys
// (not round a page or card that holds them for its controls). Once per application; the style
// draws it.
void follow();

// While `holder` (a page keeping the keys while a control's work is under way) has the keys, the
// ring is round `place` (what stands in for that control), with nothing told to assistive
// technology; none: the page carries none.
void showKeysAt(QWidget* holder, QWidget* place);

} // namespace FocusMark
