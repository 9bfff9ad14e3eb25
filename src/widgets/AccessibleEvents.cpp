#include "widgets/AccessibleEvents.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
// Where a focus was told: the object, its child (an item of a list, -1 for the object itself) and
// the objects around it then, itself first; or where a reader that came found the keys, none of
// it told.
struct ToldPlace {
    QPointer<QObject> object;
    int child = -1;
    QList<QPointer<QObject>> around;
    bool told = true;
};
// The last focus told, and whether the guard sent its event ahead of Qt's.
ToldPlace lastTold;
bool focusSentAhead = false;
// Where the last focus told before this turn of the event loop was, while focuses are told in it.
std::optional<ToldPlace> toldBeforeTurn;
// The object whose name and description change untold (renameUntold).
QObject* renamedUntold = nullptr;
// The page whose focus is kept from assistive technology (holdFocus), and the last focus on it
// or inside it that came meanwhile (its object and child).
QPointer<QObject> focusHeldFor;
QPointer<QObject> heldFocus;
int heldFocusChild = -1;

bool isOrIsInside(const QObject* object, const QObject* ancestor)
{
    for (; object; object = object->parent())
        if (object == ancestor)
            return true;
    return false;
}

// The widget that let the focus go untold (letFocusGoUntold), until the focus lands elsewhere,
// and whether it is letting it go now.
QPointer<QObject> letFocusGo;
bool lettingFocusGo = false;
// Where the keys went while no assistive technology listened, until a focus is told: a reader
// that comes starts there, and once told it is on what it was told of (gone or not).
QPointer<QObject> unheardFocus;
// Keys being given with nothing told (giveFocusUntold).
bool givingFocusUntold = false;
// A focus that came while a mouse button was held, kept from assistive technology until it is let
// go (at most clickHeldMs): a reader reads after the program, and the click may close the page
// the press gave the keys (the app bar's arrow), where a reader finds the focus gone or not by
// chance. And whether it is being told now.
QPointer<QObject> clickedFocus;
int clickedFocusChild = -1;
bool tellingClickedFocus = false;
constexpr int clickHeldMs = 1000;

bool hasKeys(const QObject* object)
{
    auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->window()->focusWidget() == widget;
}

bool mouseHeld()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton && !tellingClickedFocus;
}

// Tells the focus that came while the button was held, where it still lies.
void tellClickedFocus()
{
    const QPointer<QObject> focused = clickedFocus;
    clickedFocus = nullptr;
    if (!focused || !hasKeys(focused))
        return;
    QAccessibleEvent focus(focused, QAccessible::Focus);
    focus.setChild(clickedFocusChild);
    tellingClickedFocus = true;
    QAccessible::updateAccessibility(&focus);
    tellingClickedFocus = false;
}

void holdClickedFocus(QObject* object, int child)
{
    clickedFocus = object;
    clickedFocusChild = child;
    // A release that never reaches the program holds it no longer.
    QTimer::singleShot(clickHeldMs, qApp, [object = QPointer<QObject>(object)] {
        if (object && clickedFocus == object)
            tellClickedFocus();
    });
}
// The panels whose names are kept from assistive technology while the keys stay inside them.
QList<QPointer<QWidget>> panelsNamedLater;

void guardEvent(QAccessibleEvent* event);
void passOn(QAccessibleEvent* event);

// The objects around a focus on the object (its child), itself first, as a screen reader reads
// them up to the application.
QList<QPointer<QObject>> placeOf(QObject* object, int child)
{
    QList<QPointer<QObject>> around;
    QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    if (iface && child >= 0)
        iface = iface->child(child);
    for (; iface; iface = iface->parent())
        if (iface->object() && (around.isEmpty() || around.last() != iface->object()))
            around.append(iface->object());
    return around;
}

// A screen reader reads after the program's turn of its event loop: of the focuses told in it, it
// reads the last one, from where it was before the turn.
void rememberFocus(QObject* object, int child)
{
    if (!toldBeforeTurn) {
        toldBeforeTurn = lastTold;
        QTimer::singleShot(0, qApp, [] { toldBeforeTurn.reset(); });
    }
    lastTold = {object, child, placeOf(object, child)};
    unheardFocus = nullptr;
}

// Where a screen reader reads the next focus from, the objects around the place it was last told
// the focus is (none where it can read nothing). Debian's reader keeps what it read of a control
// and reads one that went since by the place it had; an item of a list that went it cannot read
// back. Told of nothing yet, it is where the keys are.
std::optional<QList<QObject*>> readerPlace()
{
    const ToldPlace& told = toldBeforeTurn ? *toldBeforeTurn : lastTold;
    QList<QPointer<QObject>> place;
    if (told.object)
        place = placeOf(told.object, told.child);
    else if (!told.around.isEmpty() && told.child < 0)
        place = told.around;
    else if (told.around.isEmpty() && unheardFocus)
        place = placeOf(unheardFocus, -1);
    else
        return std::nullopt;
    QList<QObject*> around;
    for (const QPointer<QObject>& object : std::as_const(place))
        if (object)
            around.append(object.data());
    return around;
}

bool isNamedPanel(QAccessibleInterface* iface)
{
    const QAccessible::Role role = iface->role();
    return (role == QAccessible::Pane || role == QAccessible::Grouping) && !iface->text(QAccessible::Name).isEmpty();
}

// Whether a screen reader says labels of the panel's own as it comes into it: texts on screen
// inside it, outside its lists and choosers, that label no control, of three words or more.
bool saysLabelsOf(QAccessibleInterface* panel, int depth = 0)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (int i = 0; depth < 12 && i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        if (!child || child->state().invisible)
            continue;
        switch (child->role()) {
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::PopupMenu:
        case QAccessible::MenuBar:
            continue;
        case QAccessible::StaticText:
            if (child->relations().isEmpty()
                && child->text(QAccessible::Name).split(space, Qt::SkipEmptyParts).size() >= 3)
                return true;
            break;
        default:
            break;
        }
        if (saysLabelsOf(child, depth + 1))
            return true;
    }
    return false;
}

// A reader that comes into panels inside panels at once says the outer one with every label
// inside it, the inner ones' among them, then each inner one with its labels again: an inner one
// that has labels of its own is kept nameless while the keys stay in it, so that its words are
// said once (a step a search card or a dialog over its page gives the keys back to). Told as a
// change, for a reader that read its name before.
void keepInnerPanelsNameless(QObject* focus)
{
    const QList<QWidget*> entered = Accessibility::panelsEnteredBy(focus);
    for (qsizetype i = 1; i < entered.size(); ++i) {
        QWidget* inner = entered.at(i);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(inner);
        if (!iface || !saysLabelsOf(iface))
            continue;
        panelsNamedLater.append(inner);
        QAccessibleEvent named(inner, QAccessible::NameChanged);
        passOn(&named);
    }
}

// Whether a screen reader would say the two objects alike: the states it reads besides where the
// object is and whether it has the focus.
bool readAlike(QObject* a, QObject* b)
{
    QAccessibleInterface* x = a ? QAccessible::queryAccessibleInterface(a) : nullptr;
    QAccessibleInterface* y = b ? QAccessible::queryAccessibleInterface(b) : nullptr;
    if (!x || !y || x->role() != y->role())
        return false;
    for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (x->text(t) != y->text(t))
            return false;
    const QAccessible::State was = x->state();
    const QAccessible::State now = y->state();
    return was.disabled == now.disabled && was.checkable == now.checkable && was.checked == now.checked
           && was.checkStateMixed == now.checkStateMixed && was.pressed == now.pressed
           && was.readOnly == now.readOnly && was.expanded == now.expanded;
}

// Hands the event on: to the handler that was there before, else to the platform's bridge,
// which Qt calls only while no handler is installed.
void passOn(QAccessibleEvent* event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(guardEvent);
}

QLineEdit* maskingField(QObject* object)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    return field && field->echoMode() != QLineEdit::Normal ? field : nullptr;
}

// What the field shows in place of the text: its mask characters, none without echo.
QString masked(QLineEdit* field, const QString& text)
{
    if (field->echoMode() == QLineEdit::NoEcho)
        return QString();
    const QChar mask(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field));
    return QString(text.size(), mask);
}

// A masking field's text event, rebuilt with its mask characters; no event when nothing is left.
void passOnMasked(QLineEdit* field, QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        const QString text = masked(field, e->textInserted());
        if (text.isEmpty())
            return;
        QAccessibleTextInsertEvent safe(field, e->changePosition(), text);
        passOn(&safe);
        return;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        const QString text = masked(field, e->textRemoved());
        if (text.isEmpty())
            return;
        QAccessibleTextRemoveEvent safe(field, e->changePosition(), text);
        passOn(&safe);
        return;
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        const QString removed = masked(field, e->textRemoved());
        const QString inserted = masked(field, e->textInserted());
        if (removed.isEmpty() && inserted.isEmpty())
            return;
        QAccessibleTextUpdateEvent safe(field, e->changePosition(), removed, inserted);
        passOn(&safe);
        return;
    }
    default:
        passOn(event);
    }
}

// The kept names of the panels the keys of their window have left, told as changes: a reader
// that read a panel without its name keeps what it read until it hears of a change.
void tellNamesTheKeysLeft()
{
    for (qsizetype i = panelsNamedLater.size() - 1; i >= 0; --i) {
        QWidget* panel = panelsNamedLater.at(i);
        if (panel && isOrIsInside(panel->window()->focusWidget(), panel))
            continue;
        panelsNamedLater.removeAt(i);
        if (!panel)
            continue;
        QAccessibleEvent named(panel, QAccessible::NameChanged);
        passOn(&named);
    }
}

void guardEvent(QAccessibleEvent* event)
{
    QObject* object = event->object();
    const QAccessible::Event type = event->type();
    if (type == QAccessible::Focus && !panelsNamedLater.isEmpty())
        tellNamesTheKeysLeft();
    // Neither the focus nor a caret that would report it ahead.
    const bool focusOrCaret = type == QAccessible::Focus || type == QAccessible::TextCaretMoved
                              || type == QAccessible::TextSelectionChanged;
    if (givingFocusUntold && focusOrCaret)
        return;
    if ((type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) && object
        && object == renamedUntold)
        return;
    if (type == QAccessible::Focus && focusHeldFor) {
        // A page that shows takes the focus, or hands it to a control inside it, before its
        // words are there.
        if (isOrIsInside(object, focusHeldFor)) {
            heldFocus = object;
            heldFocusChild = event->child();
            return;
        }
        // The focus moved on out of the page: it is told where it lies now, the hold ends.
        focusHeldFor = nullptr;
        heldFocus = nullptr;
    }
    if (type == QAccessible::Focus) {
        // Qt tells a widget that lets the focus go as focused; given back to it, the focus is
        // where the reader still is.
        if (object && object == letFocusGo) {
            if (!lettingFocusGo)
                letFocusGo = nullptr;
            return;
        }
        letFocusGo = nullptr;
        // Qt's own event for a focus the guard already reported.
        const bool sentAhead = focusSentAhead && lastTold.told && object == lastTold.object;
        focusSentAhead = false;
        if (sentAhead) {
            lastTold.child = event->child();
            return;
        }
        clickedFocus = nullptr;
        if (mouseHeld()) {
            holdClickedFocus(object, event->child());
            return;
        }
        keepInnerPanelsNameless(object);
        rememberFocus(object, event->child());
        passOn(event);
        return;
    }
    // A field reports its caret and selection while it takes the focus, before Qt reports the
    // focus: a screen reader would take the field as focused already and never say it. Where
    // the field has no focus yet (a card setting up the field it then focuses), the caret is
    // not told at all: a reader follows carets only where the focus is.
    const bool caret = type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
    if (caret && object && object->isWidgetType() && object != QApplication::focusWidget())
        return;
    // Nor inside a page whose focus is held: a reader is not there yet.
    if (caret && focusHeldFor && isOrIsInside(object, focusHeldFor))
        return;
    const bool toldAlready = lastTold.told && object == lastTold.object;
    if (caret && object && object == QApplication::focusWidget() && !toldAlready && mouseHeld()) {
        if (clickedFocus != object)
            holdClickedFocus(object, -1);
        return;
    }
    if (caret && object && object == QApplication::focusWidget() && !toldAlready) {
        QAccessibleEvent focus(object, QAccessible::Focus);
        keepInnerPanelsNameless(object);
        rememberFocus(object, -1);
        focusSentAhead = true;
        passOn(&focus);
    }
    if (QLineEdit* field = maskingField(object)) {
        passOnMasked(field, event);
        return;
    }
    passOn(event);
}

// A screen reader that comes is on the control with the keys, on its current item where it is a
// list: its place is taken as it comes.
class ReaderComes : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active || !unheardFocus || !lastTold.around.isEmpty())
            return;
        int child = -1;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(unheardFocus))
            if (QAccessibleInterface* item = iface->focusChild(); item && item != iface)
                child = iface->indexOfChild(item);
        lastTold = {unheardFocus, child, placeOf(unheardFocus, child), false};
    }
};

// A mouse button let go: the focus that came while it was held is told where it still lies, once
// the release has done its work.
class ClickLetGo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && clickedFocus)
            QMetaObject::invokeMethod(this, &tellClickedFocus, Qt::QueuedConnection);
        return false;
    }
};

// Return or Enter on the focused button clicks it; check boxes and radio buttons keep Space.
class ReturnPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || qobject_cast<QCheckBox*>(button)
            || qobject_cast<QRadioButton*>(button))
            return false;
        key->accept();
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

namespace Accessibility {

void guardEvents()
{
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(guardEvent);
    if (before != guardEvent)
        nextHandler = before;
    // Qt tells no focus while no assistive technology listens: a reader that comes finds the
    // focus where the keys are then, none of it told.
    static bool followingKeys = false;
    if (!followingKeys && qApp) {
        followingKeys = true;
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (QAccessible::isActive())
                return;
            lastTold = {};
            unheardFocus = now;
        });
        // And reads it from where it found it, also once it went: the keys' place as it came.
        static ReaderComes comes;
        QAccessible::installActivationObserver(&comes);
        qApp->installEventFilter(new ClickLetGo(qApp));
    }
}

void renameUntold(QObject* object, const std::function<void()>& rename)
{
    QObject* const outer = renamedUntold;
    renamedUntold = object;
    rename();
    renamedUntold = outer;
}

void holdFocus(QObject* object, int limitMs)
{
    focusHeldFor = object;
    heldFocus = nullptr;
    QTimer::singleShot(limitMs, object, [object] { tellHeldFocus(object); });
}

void tellHeldFocus(QObject* object)
{
    if (!object || focusHeldFor != object)
        return;
    QObject* const focused = heldFocus;
    const int child = heldFocusChild;
    focusHeldFor = nullptr;
    heldFocus = nullptr;
    // Told where it still lies: a focus that went out of the page was told as it went.
    if (!focused || focused != QApplication::focusWidget())
        return;
    QAccessibleEvent focus(focused, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

bool focusHeld(const QObject* object)
{
    return object && focusHeldFor == object;
}

void letFocusGoUntold(QWidget* widget)
{
    if (!widget->hasFocus()) {
        widget->clearFocus();
        return;
    }
    letFocusGo = widget;
    lettingFocusGo = true;
    widget->clearFocus();
    lettingFocusGo = false;
    // Given back within the turn of the event loop, or told as any focus is.
    QTimer::singleShot(0, widget, [w = QPointer<QObject>(widget)] {
        if (letFocusGo == w)
            letFocusGo = nullptr;
    });
}

QObject* focusToldTo()
{
    return lastTold.object ? lastTold.object.data() : unheardFocus.data();
}

QList<QWidget*> panelsEnteredBy(QObject* focus)
{
    const std::optional<QList<QObject*>> place = readerPlace();
    if (!place || place->value(0) == focus)
        return {};
    QList<QWidget*> entered;
    QAccessibleInterface* iface = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    for (QAccessibleInterface* up = iface ? iface->parent() : nullptr; up && !place->contains(up->object());
         up = up->parent())
        if (isNamedPanel(up) && up->object() && up->object()->isWidgetType())
            entered.prepend(static_cast<QWidget*>(up->object()));
    return entered;
}

void withFocusUntold(const std::function<void()>& work)
{
    const bool outer = givingFocusUntold;
    givingFocusUntold = true;
    work();
    givingFocusUntold = outer;
}

void giveFocusUntold(QWidget* widget)
{
    withFocusUntold([widget] { widget->setFocus(Qt::OtherFocusReason); });
}

void giveFocusInPlace(QWidget* widget)
{
    if (readAlike(focusToldTo(), widget))
        giveFocusUntold(widget);
    else
        widget->setFocus(Qt::OtherFocusReason);
}

void tellFocusOn(QWidget* widget)
{
    if (!widget->hasFocus() || (lastTold.told && lastTold.object == widget))
        return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void keepNameWhileKeysInside(QWidget* panel)
{
    if (!panelsNamedLater.contains(panel))
        panelsNamedLater.append(panel);
}

bool nameKeptFromReader(const QObject* panel)
{
    for (const QPointer<QWidget>& kept : std::as_const(panelsNamedLater))
        if (kept == panel)
            return true;
    return false;
}

void pressButtonsOnReturn()
{
    static QPointer<QObject> filter;
    if (filter || !qApp)
        return;
    filter = new ReturnPressesButtons(qApp);
    qApp->installEventFilter(filter);
}

} // namespace Accessibility
