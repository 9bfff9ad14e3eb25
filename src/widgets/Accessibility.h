#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;

// A chooser the application draws itself (a field that opens a filtered list). Assistive
// technology sees the widget that implements this as a combo box whose children are the
// choices, each readable and choosable; its label is its buddy (or accessibleName), its value
// the chosen text, its description (the hint it shows in place of a choice) only while nothing
// is chosen.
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

// Read-only text offered to assistive technology from a text its owner holds: no selection
// and no geometry; the caret stays at 0 unless the owner moves it.
class ReadOnlyAccessibleText : public QAccessibleTextInterface {
public:
    // The whole text offered.
    virtual QString wholeText() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(wholeText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;
};

namespace Accessibility {

// Installs the application's accessibility factory (choosers, roles set by setRole), its mend
// of accessibility events and Return on buttons (AccessibleEvents.h); idempotent. The shells
// call it at start; call it before the first interface of such a widget is asked for (its
// constructor does).
void install();

// Gives a plain widget a role of its own (a picture, a notice); set in its constructor.
void setRole(QWidget* widget, QAccessible::Role role);

// The role setRole gave the widget; NoRole where it gave none.
QAccessible::Role roleSet(const QWidget* widget);

// A container the officer meets as one thing (a card over the page): a named group of the
// window. A plain frame is read as a window of its own, which is never the active one, and a
// screen reader drops the focus events from inside it.
void nameGroup(QWidget* container, const QString& name);

// When the list takes the focus, its current row is told as the focus (Qt tells the list
// itself last, by its name and size, even when it had told the row before).
void speakCurrentRowOnFocus(QAbstractItemView* list);

// Tells assistive technology that a chooser's choice changed: its name and value are the
// chosen text, which a screen reader says when the focus comes back to it, and its hint is gone.
void announceValue(QWidget* chooser);

// A control that shows only a glyph ("+", an arrow): the words a screen reader says for it,
// shown as its tooltip too.
void nameGlyphControl(QWidget* control, const QString& name);

// A label beside the tick box (or button) it describes: assistive technology reads it as the
// control's name, and a click on the label acts as a click on the control.
void tieLabel(QLabel* label, QAbstractButton* control);

// Hides a view another takes the place of and deletes it; later where the focus was inside it,
// once the next such view goes, and where a screen reader was last told the focus is (the keys
// moved on untold since), until it is told of another. A screen reader reads the focus
// events after the window has moved on, and names the panels the focus entered (a record page's
// card with its text, a step's title) only while it can still read where the focus was (for a
// row, through its list). `focused`: the focus before the view was hidden.
void retireView(QWidget* view, const QWidget* focused);

} // namespace Accessibility

// The keys between a chooser's filter and its list: Down in the filter moves the focus into
// the list (at the current row, else the first), Up on the list's first row and any typed
// text in the list go back to the filter, Return or Enter in the filter picks the current row
// (else the first). The list itself picks on activation, as its owner connects it.
class FilterListKeys : public QObject {
public:
    // `beforeListKey` runs before a key that acts on the rows (a pending narrowing, for one).
    FilterListKeys(QLineEdit* filter, QListWidget* list, std::function<void(QListWidgetItem*)> pick,
                   std::function<void()> beforeListKey = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_filter;
    QListWidget* m_list;
    std::function<void(QListWidgetItem*)> m_pick;
    std::function<void()> m_beforeListKey;
};
