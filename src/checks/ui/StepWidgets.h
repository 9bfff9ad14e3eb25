#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// Small widgets the step views of every check page share.

// A button named after its text whose click runs the action.
QPushButton* stepButton(const QString& text, QWidget* parent, std::function<void()> action);
// A large busy spinner (size 50) standing in for a view whose content is on its way.
QWidget* stepSpinnerView();
// A small busy spinner (size 30) standing in for a button whose action is under way; `button`:
// the name of the button it stands in for, whose keys its page keeps meanwhile and gives back
// to the button when its step is drawn again with it.
QWidget* smallStepSpinner(const QString& name, QWidget* parent, const QString& button = QString());
// Marks a widget as standing in for the named control of its step while that control's work is
// under way.
void markStandIn(QWidget* standIn, const QString& control);
// The widget under `view` that stands in for the named control; none when there is none.
QWidget* standInFor(const QWidget* view, const QString& control);
// Lets the keys go, with no control told focused, where they are on `moving` (a widget a step
// view takes over from the one on screen: the page's document, the captcha box). Moved or hidden
// with them, it hands them to the next control of the view that is leaving, which a screen
// reader says as it goes (with no name); the page gives them back once the new view is on
// screen.
void releaseKeysQuietly(QWidget* moving);
