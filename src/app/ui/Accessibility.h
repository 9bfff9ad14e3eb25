#pragma once

#include <QAccessible>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QWidget;

// A chooser the application draws itself (a field that opens a filtered list). Assistive
// technology sees the widget that implements this as a combo box whose children are the
// choices, each readable and choosable; its name comes from its label (buddy) or
// accessibleName, its value is the chosen text.
class AccessibleChooser {
public:
    virtual ~AccessibleChooser() = default;
    // All choices, unfiltered, in the order the list shows them.
    virtual QStringList choiceTexts() const = 0;
    // The chosen choice's text; empty for none.
    virtual QString chosenChoiceText() const = 0;
    // Whether the choice is the chosen one (by default: its text is the chosen text).
    virtual bool isChosenChoice(int index) const
    {
        return !chosenChoiceText().isEmpty() && choiceTexts().value(index) == chosenChoiceText();
    }
    // Chooses as a click on the choice's row does.
    virtual void chooseChoice(int index) = 0;
    virtual void openChoices() = 0;
};

namespace Accessibility {

// Installs the application's accessibility factory (choosers, roles set by setRole); idempotent.
// Call before the first interface of such a widget is asked for (its constructor does).
void install();

// Gives a plain widget a role of its own (a picture, a notice); set in its constructor.
void setRole(QWidget* widget, QAccessible::Role role);

// Tells assistive technology that a chooser's value changed.
void announceValue(QWidget* chooser, const QString& text);

// Tells assistive technology to read a widget that just appeared (a notice).
void announceAlert(QWidget* widget);

// Keys typed into a chooser's filter that act on its list: Up and Down move the current row,
// Return and Enter name the row to choose (the current one, else the first). Returns whether
// the key was taken; *chosen is set for Return and Enter (null when the list is empty).
bool filterKeyActsOnList(QListWidget* list, int key, QListWidgetItem** chosen);

} // namespace Accessibility
