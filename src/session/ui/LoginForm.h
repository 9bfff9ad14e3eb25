#pragma once

class QLabel;
class QLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The shared frame of the two login steps: a left panel beside a vertically centred,
// scrollable column with side margins of 50.
namespace LoginForm {

// Lays the page out; the stretches give the two panels' share of the width.
void layOut(QWidget* page, QWidget* left, int leftStretch, QVBoxLayout* column, int rightStretch);
// Changes the panels' shares after the layout was made.
void setShares(QWidget* page, int leftStretch, int rightStretch);

// The login picture on its backdrop, the left panel of both steps.
QWidget* loginPicture();

void styleField(QLineEdit* field);
void styleHeading(QLabel* label);
void styleCaption(QLabel* label);

} // namespace LoginForm
