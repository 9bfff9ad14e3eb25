/*
 * Keeps the Escape mark as a dynamic property on the button; unmarked reads false.
 */
#include "widgets/EscapeButton.h"

#include <QAbstractButton>
#include <QVariant>

void pressOnEscape(QAbstractButton* button)
{
    button->setProperty("pressedOnEscape", true);
}

bool pressesOnEscape(const QAbstractButton* button)
{
    return button->property("pressedOnEscape").toBool();
}
