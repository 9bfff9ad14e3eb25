#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Grey themes with an accent colour; light or dark follows the system's setting.
namespace Theme {
// The contrast of two colours as the accessibility guidelines define it, from 1 (the same) to 21
// (black on white); a mark that is no text (a focus frame, a scroll bar's handle) wants 3.
double contrast(const QColor& a, const QColor& b);
// Text's contrast with what it is drawn on.
constexpr double textContrast = 4.5;
// The colour as it reads on the fill: itself where it stands `ratio` apart from it, else the
// nearest shade of its hue, darker or lighter, that does (a mark's green stays a green).
QColor readableOn(const QColor& ink, const QColor& fill, double ratio = textContrast);

bool systemPrefersDark();
QPalette palette(QColor accent, bool dark);
// The shell's palette; for the whole application, the platform's style with every scroll bar's
// handle drawn plainly apart from its groove, and the focus mark on the control with the keys.
void apply(QWidget* shell, QColor accent);
// A window of the program's own that opens from a widget (a pop-up list) drawn in that widget's
// palette, which Qt gives no window: it would take the platform's.
void followOwner(QWidget* popUp);

inline QColor redAccent() { return QColor(0xc3, 0x01, 0x01); }
inline QColor amberAccent() { return QColor(0xff, 0xb3, 0x00); }

// The marks that tell a row's state (done or not, validated, validated again), drawn readable on
// the row's fill.
inline QColor markGreen() { return QColor(0x2e, 0x7d, 0x32); }
inline QColor markRed() { return QColor(0xc6, 0x28, 0x28); }
inline QColor markBlue() { return QColor(0x15, 0x65, 0xc0); }

// The two colours of the page gradient (step circles, action buttons).
QColor gradientStart();
QColor gradientEnd();
} // namespace Theme
