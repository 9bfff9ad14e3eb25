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
// A small busy spinner (size 30) standing in for a button whose action is under way.
QWidget* smallStepSpinner(const QString& name, QWidget* parent);
