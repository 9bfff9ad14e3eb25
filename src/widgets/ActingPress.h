#pragma once

class QEvent;
class QObject;
class QWidget;

// Whether an input event is the officer acting in the program: a click (but on `readsOnly` or
// inside it, which is no control), a shortcut, text entered or a key that acts. A key that only
// moves (the focus, the caret, a list's row) or reads does not: Tab, the arrows, Home/End, Page
// Up/Down, a modifier alone, and a screen reader's keys (Insert, Caps Lock and what is pressed
// with them held). A key held down acts once, as it is pressed: its repeats, and the shortcut
// they fire again, do not, marked as repeats or not (a release and a press of the time it was
// let go). One rule for whatever waits on the officer's next action.
namespace ActingPress {
bool acts(const QObject* watched, const QEvent* event, const QWidget* readsOnly = nullptr);
// The widget an event went to: itself, or the widget a shortcut or action belongs to.
const QWidget* widgetOf(const QObject* object);
} // namespace ActingPress
