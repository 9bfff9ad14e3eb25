#pragma once

#include <QList>

#include <functional>

class QObject;
class QWidget;

namespace Accessibility {

// Puts the application's mend of accessibility events in front of assistive technology (or
// of the handler installed before it, a test's): a field that masks its input never sends its
// characters (text events carry its mask characters in their place), and a field that reports
// its caret or selection as it takes the focus reports the focus first. Calling it again after
// another handler was installed puts it in front of that one.
void guardEvents();

// Runs `rename` with the object's name and description changes kept from assistive
// technology: for a page whose new words the window's announcer says, which a reader on the
// page would otherwise hear again as the changes of what it is on.
void renameUntold(QObject* object, const std::function<void()>& rename);

// Keeps a focus on the object (a page) or inside it from assistive technology until
// tellHeldFocus(object), at most `limitMs`: for a page that takes the focus as it shows while
// its words are still on their way (read from a store), so that a screen reader, which reads
// what it is told of when it gets to it, reads the page once and with them. A focus that goes
// out of the page meanwhile is told where it lands, and the hold ends. One page at a time: a
// new hold replaces an earlier one.
void holdFocus(QObject* object, int limitMs);

// Tells the last focus held for the object (where it still lies) and holds it no more.
void tellHeldFocus(QObject* object);

// Whether a focus on the object is held from assistive technology (holdFocus).
bool focusHeld(const QObject* object);

// Clears the widget's focus with nothing told: Qt tells a widget that lets the focus go as
// focused. Given back to that widget within the same turn of the event loop, before it lands
// anywhere else (a view a step view takes over from the one on screen, with the keys on it),
// the focus is not told again either: the reader is still there.
void letFocusGoUntold(QWidget* widget);

// The object the last focus told to assistive technology is on: where a screen reader is, also
// after the keys moved on untold.
QObject* focusToldTo();

// The named panels (pages, steps, groups; outer first) a screen reader says, by their names and
// labels, before the object as a focus on it is told now: those around it that are not around
// where the reader is. Debian's reader reads that from what it kept of the control it was on,
// also where that control went since; an item of a list that went it reads nothing of, and then
// names none.
QList<QWidget*> panelsEnteredBy(QObject* focus);

// Gives the widget the keys with nothing told: a screen reader stays on the control it was told
// of (the control pressed, while its page holds the keys for its work under way). Its next move
// is told from there.
void giveFocusUntold(QWidget* widget);

// Runs `work` with every move of the keys it makes kept from assistive technology.
void withFocusUntold(const std::function<void()>& work);

// Gives the widget the keys in place of the control a screen reader is on, the same control of
// the drawing before (its step drawn again): where the two read alike (role, name, description,
// value, state), the reader is still there and nothing is told; else the focus is told.
void giveFocusInPlace(QWidget* widget);

// Tells the focus on the widget where it has the keys and a screen reader was last told of
// another object (a page that held them untold while its work was under way).
void tellFocusOn(QWidget* widget);

// A panel drawn anew in place of one the keys were in (a step drawn again for the same subject):
// a screen reader was in it already. Its name is kept from assistive technology while its
// window's keys stay inside it, so that a reader on it, or coming back to it from a dialog, does
// not take it for a panel it enters anew; it is told as a change once the keys leave it.
void keepNameWhileKeysInside(QWidget* panel);

// Whether the panel's name is kept from assistive technology (keepNameWhileKeysInside).
bool nameKeptFromReader(const QObject* panel);

// Return or Enter on a focused button presses it, as Space does; text fields keep their
// Return. Installed once on the application.
void pressButtonsOnReturn();

} // namespace Accessibility
