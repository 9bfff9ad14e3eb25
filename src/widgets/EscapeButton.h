#pragma once

class QAbstractButton;

// Makes Escape on the page press this button of a step view (its way back), wherever the
// page's focus is; a key a control of the page uses itself stays with that control.
void pressOnEscape(QAbstractButton* button);
// Whether pressOnEscape marked the button; the check page's frame presses it on Escape.
bool pressesOnEscape(const QAbstractButton* button);
