/*
 * Describes the program's choosers to screen readers as combo boxes with list items, and gives
 * other widgets a role set by the caller. Qt asks the factory when a widget's interface is first
 * needed and then keeps that interface, so the factory and the role must be in place before. The
 * field's interface makes its choices on demand, registers them with Qt by id and drops them when
 * the chooser's texts change. The functions at the end announce changes and steer a list by keys.
 */
#include "app/ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

const char* const accessibleRoleProperty = "lumoraAccessibleRole";

// A cast across the class's bases: it succeeds only if the object's class also inherits
// AccessibleChooser. Null for any other object, which callers must test.
AccessibleChooser* chooserBehind(QObject* object)
{
    return object ? dynamic_cast<AccessibleChooser*>(object) : nullptr;
}

// One choice of a chooser: a list item without an object of its own.
class ChooserChoiceInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ChooserChoiceInterface(QWidget* field, int index)
        : m_field(field)
        , m_index(index)
    {
    }

    bool isValid() const override
    {
        // A reader may hold on to a choice after the list has changed: index 4 is valid among five
        // texts and no longer among three.
        AccessibleChooser* chooser = chooserBehind(m_field);
        return chooser && m_index < chooser->choiceTexts().size();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_field ? m_field->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_field ? QAccessible::queryAccessibleInterface(m_field) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        AccessibleChooser* chooser = chooserBehind(m_field);
        if (t != QAccessible::Name || !chooser)
            return QString();
        return chooser->choiceTexts().value(m_index);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        AccessibleChooser* chooser = chooserBehind(m_field);
        s.selectable = true;
        s.selected = chooser && chooser->isChosenChoice(m_index);
        s.invisible = !m_field || !m_field->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the action base must come before the one to void*, as that base lies at
        // another address than the object's start.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            chooserBehind(m_field)->chooseChoice(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Clears itself when the widget is deleted, so a choice that is still registered then does not
    // reach into a dead field.
    QPointer<QWidget> m_field;
    int m_index;
};

// The chooser's field: a combo box whose children are the choices.
class ChooserInterface : public QAccessibleWidget {
public:
    explicit ChooserInterface(QWidget* field)
        : QAccessibleWidget(field, QAccessible::ComboBox)
    {
    }
    // Qt's registry owns the choices, so they would stay there after the field's interface if they
    // were not removed here.
    ~ChooserInterface() override { dropChoices(); }

    int childCount() const override
    {
        sync();
        return int(m_texts.size());
    }
    QAccessibleInterface* child(int index) const override
    {
        sync();
        if (index < 0 || index >= m_ids.size())
            return nullptr;
        // Id 0 means not made yet. Registering hands the choice to Qt and is needed because it has
        // no object to be found by.
        if (!m_ids.at(index))
            m_ids[index] = QAccessible::registerAccessibleInterface(new ChooserChoiceInterface(widget(), index));
        return QAccessible::accessibleInterface(m_ids.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // No sync() here: it could delete the very child being looked up.
        for (int i = 0; i < m_ids.size(); ++i)
            if (m_ids.at(i) && QAccessible::accessibleInterface(m_ids.at(i)) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            AccessibleChooser* chooser = chooserBehind(object());
            return chooser ? chooser->chosenChoiceText() : QString();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        AccessibleChooser* chooser = chooserBehind(object());
        if (chooser && (name == showMenuAction() || name == pressAction()))
            chooser->openChoices();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The children follow the choices: a changed list gets new ones.
    void sync() const
    {
        AccessibleChooser* chooser = chooserBehind(object());
        const QStringList texts = chooser ? chooser->choiceTexts() : QStringList();
        // Equal texts keep the ids, and with them the choices already handed out. On a change from
        // two texts to three, both old choices go and three zero ids follow; pointers from earlier
        // child() calls are then dead.
        if (texts == m_texts)
            return;
        const_cast<ChooserInterface*>(this)->dropChoices();
        m_texts = texts;
        m_ids.fill(0, texts.size());
    }
    void dropChoices()
    {
        for (QAccessible::Id id : std::as_const(m_ids))
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
        m_texts.clear();
    }

    mutable QStringList m_texts;
    mutable QList<QAccessible::Id> m_ids;
};

QAccessibleInterface* lumoraAccessibleFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Tested before the role, so a role set on a chooser has no effect.
    if (chooserBehind(object))
        return new ChooserInterface(widget);
    const QVariant role = object->property(accessibleRoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    // Null leaves the widget to Qt's other interface factories.
    return nullptr;
}

bool lumoraAccessibilityInstalled = false;

} // namespace

namespace Accessibility {

void install()
{
    if (lumoraAccessibilityInstalled)
        return;
    lumoraAccessibilityInstalled = true;
    QAccessible::installFactory(lumoraAccessibleFactory);
}

// Stored on the widget, as its interface may not exist yet; one that Qt has already made keeps its
// old role.
void setRole(QWidget* widget, QAccessible::Role role)
{
    install();
    widget->setProperty(accessibleRoleProperty, int(role));
}

void announceValue(QWidget* chooser, const QString& text)
{
    if (!QAccessible::isActive())
        return;
    // The new text travels with the event, which is handled within the call and so can live on the
    // stack.
    QAccessibleValueChangeEvent event(chooser, text);
    QAccessible::updateAccessibility(&event);
}

void announceAlert(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

// True when the key is used up here. *chosen is written only for Return and Enter, and becomes
// null when the list is empty, so the caller has to test it.
bool filterKeyActsOnList(QListWidget* list, int key, QListWidgetItem** chosen)
{
    const int rows = list->count();
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (rows == 0)
            return true;
        const int current = list->currentRow();
        // The ends hold: with five rows, Down on row 4 gives min(5, 4) = 4. With no current row
        // (-1), Down and Up both go to row 0.
        const int next = key == Qt::Key_Down ? (current < 0 ? 0 : qMin(current + 1, rows - 1))
                                             : qMax(current - 1, 0);
        list->setCurrentRow(next);
        list->scrollToItem(list->currentItem());
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        *chosen = list->currentItem() ? list->currentItem() : list->item(0);
        return true;
    default:
        return false;
    }
}

} // namespace Accessibility
