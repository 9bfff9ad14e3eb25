#include "widgets/Accessibility.h"

#include "widgets/AccessibleEvents.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

const char* const accessibleRoleProperty = "lumoraAccessibleRole";

AccessibleChooser* chooserBehind(QObject* object)
{
    return object ? dynamic_cast<AccessibleChooser*>(object) : nullptr;
}

// A leaf without an object of its own, inside the widget that owns it.
class LeafOfWidgetInterface : public QAccessibleInterface {
public:
    explicit LeafOfWidgetInterface(QWidget* owner)
        : m_owner(owner)
    {
    }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_owner ? QAccessible::queryAccessibleInterface(m_owner) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<QWidget> m_owner;
};

// One choice of a chooser: a list item without an object of its own.
class ChooserChoiceInterface : public LeafOfWidgetInterface, public QAccessibleActionInterface {
public:
    ChooserChoiceInterface(QWidget* field, int index)
        : LeafOfWidgetInterface(field)
        , m_index(index)
    {
    }

    bool isValid() const override
    {
        AccessibleChooser* chooser = chooserBehind(m_owner);
        return chooser && m_index < chooser->choiceTexts().size();
    }
    QString text(QAccessible::Text t) const override
    {
        AccessibleChooser* chooser = chooserBehind(m_owner);
        if (t != QAccessible::Name || !chooser)
            return QString();
        return chooser->choiceTexts().value(m_index);
    }
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        AccessibleChooser* chooser = chooserBehind(m_owner);
        s.selectable = true;
        s.selected = chooser && chooser->isChosenChoice(m_index);
        s.invisible = !m_owner || !m_owner->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            chooserBehind(m_owner)->chooseChoice(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int m_index;
};

// The chooser's field: a combo box whose children are the choices. Its text is the chosen
// choice, read-only: a screen reader takes a combo box's value from its text (or from a
// selection interface, which Qt does not offer here), never from its name.
class ChooserInterface : public QAccessibleWidget, public ReadOnlyAccessibleText {
public:
    explicit ChooserInterface(QWidget* field)
        : QAccessibleWidget(field, QAccessible::ComboBox)
    {
    }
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
        if (!m_ids.at(index))
            m_ids[index] = QAccessible::registerAccessibleInterface(new ChooserChoiceInterface(widget(), index));
        return QAccessible::accessibleInterface(m_ids.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < m_ids.size(); ++i)
            if (m_ids.at(i) && QAccessible::accessibleInterface(m_ids.at(i)) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // As Qt's own combo box on Linux: the name is the chosen text (the label is the relation
    // of its buddy), the label's text while nothing is chosen. The description is the hint
    // the field shows in place of a choice: once one is chosen, a reader would say it after
    // the chosen text as well.
    QString text(QAccessible::Text t) const override
    {
        const QString chosen = chosenText();
        if (t == QAccessible::Value || (t == QAccessible::Name && !chosen.isEmpty()))
            return chosen;
        if (t == QAccessible::Description && !chosen.isEmpty())
            return QString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString wholeText() const override { return chosenText(); }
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
    QString chosenText() const
    {
        AccessibleChooser* chooser = chooserBehind(object());
        return chooser ? chooser->chosenChoiceText() : QString();
    }
    // The children follow the choices: a changed list gets new ones.
    void sync() const
    {
        AccessibleChooser* chooser = chooserBehind(object());
        const QStringList texts = chooser ? chooser->choiceTexts() : QStringList();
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

// A plain frame or dialog class that Qt reads by a window's role (a frame, a dialog). Inside a
// window it is a part of that window, which a screen reader passes through to its controls; it
// keeps the window's role only while it is a window itself (a popup, a dialog of its own).
class PlainContainerInterface : public QAccessibleWidget {
public:
    PlainContainerInterface(QWidget* widget, QAccessible::Role asWindow)
        : QAccessibleWidget(widget, asWindow)
        , m_asWindow(asWindow)
    {
    }

    QAccessible::Role role() const override
    {
        if (widget()->isWindow())
            return m_asWindow;
        // A frame drawn as a line divides the page: a separator, not a container.
        const auto* frame = qobject_cast<const QFrame*>(widget());
        if (frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
            return QAccessible::Separator;
        return QAccessible::Client;
    }

private:
    QAccessible::Role m_asWindow;
};

// The words of a label given a role of its own (a notification), as a child without an
// object: a reader says a notification by the labels inside it, never by its name.
class LabelWordsInterface : public LeafOfWidgetInterface {
public:
    using LeafOfWidgetInterface::LeafOfWidgetInterface;

    bool isValid() const override { return m_owner; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && label() ? label()->text() : QString();
    }
    QRect rect() const override
    {
        return m_owner ? QRect(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_owner || !m_owner->isVisible();
        return s;
    }

private:
    const QLabel* label() const { return qobject_cast<const QLabel*>(m_owner.data()); }
};

// A label given a role of its own: its text is its name (unless it has one) and its text, as
// Qt's own label interface has them. A notification holds its words as a label instead and
// offers them in no other way: a reader's review of the window reads an object's text and then
// its labels, and would say them twice.
class RoledLabelInterface : public QAccessibleWidget, public ReadOnlyAccessibleText {
public:
    RoledLabelInterface(QLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    {
    }
    ~RoledLabelInterface() override
    {
        if (m_wordsId)
            QAccessible::deleteAccessibleInterface(m_wordsId);
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty() && !hasWords())
            return label()->text();
        return own;
    }
    int childCount() const override { return hasWords() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index != 0 || !hasWords())
            return nullptr;
        if (!m_wordsId)
            m_wordsId = QAccessible::registerAccessibleInterface(new LabelWordsInterface(label()));
        return QAccessible::accessibleInterface(m_wordsId);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_wordsId && child == QAccessible::accessibleInterface(m_wordsId) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A picture's label has no text to offer.
        if (type == QAccessible::TextInterface && !label()->text().isEmpty() && !hasWords())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString wholeText() const override { return label()->text(); }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    bool hasWords() const { return role() == QAccessible::Notification; }

    mutable QAccessible::Id m_wordsId = 0;
};

// A widget given a role of its own (a page, a step, a picture): its name is kept from assistive
// technology while it stands for the panel drawn before it (keepNameWhileKeysInside).
class RoledWidgetInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Accessibility::nameKeptFromReader(object()))
            return QString();
        return QAccessibleWidget::text(t);
    }
};

// Asked for each class of the object's from the most derived up, before Qt's own factory: a
// class name reached here had no interface of its own.
QAccessibleInterface* lumoraAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (chooserBehind(object))
        return new ChooserInterface(widget);
    const QVariant role = object->property(accessibleRoleProperty);
    if (role.isValid()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            return new RoledLabelInterface(label, QAccessible::Role(role.toInt()));
        return new RoledWidgetInterface(widget, QAccessible::Role(role.toInt()));
    }
    if (className == QLatin1String("QFrame"))
        return new PlainContainerInterface(widget, QAccessible::Border);
    if (className == QLatin1String("QDialog"))
        return new PlainContainerInterface(widget, QAccessible::Dialog);
    return nullptr;
}

bool lumoraAccessibilityInstalled = false;

} // namespace

QString ReadOnlyAccessibleText::text(int startOffset, int endOffset) const
{
    const QString all = wholeText();
    startOffset = qBound(0, startOffset, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

QString ReadOnlyAccessibleText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

namespace Accessibility {

void install()
{
    if (lumoraAccessibilityInstalled)
        return;
    lumoraAccessibilityInstalled = true;
    QAccessible::installFactory(lumoraAccessibleFactory);
    guardEvents();
    pressButtonsOnReturn();
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    install();
    widget->setProperty(accessibleRoleProperty, int(role));
}

QAccessible::Role roleSet(const QWidget* widget)
{
    const QVariant role = widget->property(accessibleRoleProperty);
    return role.isValid() ? QAccessible::Role(role.toInt()) : QAccessible::NoRole;
}

void nameGroup(QWidget* container, const QString& name)
{
    setRole(container, QAccessible::Grouping);
    container->setAccessibleName(name);
}

// Qt drops the event itself while no assistive technology listens. A reader keeps the name and
// description it read last until it hears of a change (the hint goes as a choice comes); the
// chooser offers no value interface, so a value event would be dropped on the way.
void announceValue(QWidget* chooser)
{
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(chooser, type);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace Accessibility

FilterListKeys::FilterListKeys(QLineEdit* filter, QListWidget* list, std::function<void(QListWidgetItem*)> pick,
                               std::function<void()> beforeListKey)
    : QObject(filter)
    , m_filter(filter)
    , m_list(list)
    , m_pick(std::move(pick))
    , m_beforeListKey(std::move(beforeListKey))
{
    filter->installEventFilter(this);
    list->installEventFilter(this);
}

bool FilterListKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    if (watched == m_filter) {
        const bool onRows = key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!onRows)
            return false;
        if (m_beforeListKey)
            m_beforeListKey();
        QListWidgetItem* target = m_list->currentItem() ? m_list->currentItem() : m_list->item(0);
        if (key == Qt::Key_Down) {
            if (target) {
                m_list->setCurrentItem(target);
                m_list->setFocus();
            }
        } else if (target) {
            m_pick(target);
        }
        return true;
    }
    if (watched == m_list) {
        if (key == Qt::Key_Up && m_list->currentRow() <= 0) {
            m_filter->setFocus();
            return true;
        }
        // Typing goes on in the filter, as the officer expects of a search box.
        const QString text = press->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_filter->setFocus();
            QCoreApplication::sendEvent(m_filter, event);
            return true;
        }
    }
    return false;
}

namespace {

// The list's current row, told as the focus while the list has it.
void tellCurrentRow(QAbstractItemView* list)
{
    if (!list || !list->hasFocus() || !QAccessible::isActive())
        return;
    const QModelIndex current = list->currentIndex();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    QAccessibleInterface* cell = current.isValid() && table ? table->cellAt(current.row(), current.column()) : nullptr;
    const int child = cell ? iface->indexOfChild(cell) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(list, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

class CurrentRowOnFocus : public QObject {
public:
    explicit CurrentRowOnFocus(QAbstractItemView* list)
        : QObject(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the focus change has run its course: Qt tells the list once the list took it.
        if (event->type() == QEvent::FocusIn) {
            QPointer<QAbstractItemView> list(static_cast<QAbstractItemView*>(watched));
            QMetaObject::invokeMethod(this, [list] { tellCurrentRow(list); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Forwards a click on a label to the control it names.
class LabelClickForwarder : public QObject {
public:
    LabelClickForwarder(QLabel* label, QAbstractButton* control)
        : QObject(label)
        , m_control(control)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && m_control && m_control->isEnabled()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_control->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_control;
};

} // namespace

namespace Accessibility {

void nameGlyphControl(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    control->setToolTip(name);
}

void tieLabel(QLabel* label, QAbstractButton* control)
{
    label->setBuddy(control);
    label->installEventFilter(new LabelClickForwarder(label, control));
}

void speakCurrentRowOnFocus(QAbstractItemView* list)
{
    new CurrentRowOnFocus(list);
}

} // namespace Accessibility

namespace {

// The views hidden while a screen reader may still read from them, newest last.
QList<QPointer<QWidget>> viewsLeftByTheFocus;

bool holdsObject(const QWidget* view, const QObject* object)
{
    for (; object; object = object->parent())
        if (object == view)
            return true;
    return false;
}

} // namespace

namespace Accessibility {

void retireView(QWidget* view, const QWidget* focused)
{
    // Its focus proxy may be a widget the next view took over (the captcha's picture): a view
    // going with the focus on its proxy would take the focus with it.
    view->setFocusProxy(nullptr);
    view->hide();
    // Where the reader was last told the focus is, when the keys moved on untold since (the
    // control pressed, while its step was drawn again): it reads the next focus from there.
    const QObject* reader = focusToldTo();
    if (!(focused && view->isAncestorOf(focused)) && !holdsObject(view, reader)) {
        view->deleteLater();
        return;
    }
    for (const QPointer<QWidget>& kept : std::as_const(viewsLeftByTheFocus))
        if (kept && kept != view && !holdsObject(kept, reader))
            kept->deleteLater();
    viewsLeftByTheFocus.removeIf(
        [&](const QPointer<QWidget>& kept) { return !kept || kept == view || !holdsObject(kept, reader); });
    viewsLeftByTheFocus.append(view);
}

} // namespace Accessibility
