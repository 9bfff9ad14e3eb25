#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Grey themes with an accent colour; light or dark follows the system's setting.
namespace Theme {
// The contrast of two colours as the accessibility guidelines define it, from 1 (the same) to 21
// (black on white); a mark that is no text (a focus frame, a scroll bar's handle) wants 3.
double contrast(const QColor& a, const QColor& b);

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

// The two colours of the page gradient (step circles, action buttons).
QColor gradientStart();
QColor gradientEnd();
} // namespace Theme
