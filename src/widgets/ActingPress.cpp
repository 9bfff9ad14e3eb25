#include "widgets/ActingPress.h"

#include "base/ModifierKeys.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace {

bool onlyMovesOrReads(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
        return true;
    default:
        // The Alt of Alt+F4 as well.
        return isModifierKey(key);
    }
}

// The keys a screen reader takes as its own modifier: what is pressed with them is the reader's.
bool isReaderModifier(int key)
{
    return key == Qt::Key_Insert || key == Qt::Key_CapsLock;
}

// The keys held down, followed for the whole program from the application's start, before
// anything asks: the reader's modifiers (whoever asks, and whenever, the keys pressed before it
// asked count), and whether the key under way is a held key's repeat. Made as the application
// is, not on a first ask: an application event filter installed while the application's
// filters run makes Qt call the running one again for the same event.
class HeldKeys : public QObject {
public:
    static HeldKeys* instance() { return s_keys; }
    // Made without a parent, as the application is still being made, and gone with it.
    static void followForTheApplication()
    {
        auto* keys = new HeldKeys;
        s_keys = keys;
        QCoreApplication::instance()->installEventFilter(keys);
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [keys] { delete keys; });
    }
    void follow(const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Sent ahead of a shortcut's own event, which says nothing of a repeat.
            m_repeating = isRepeat(static_cast<const QKeyEvent*>(event));
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            m_repeating = isRepeat(key);
            if (isReaderModifier(key->key()))
                m_held.insert(key->key());
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            m_released = {key->key(), key->timestamp()};
            if (!key->isAutoRepeat()) {
                m_held.remove(key->key());
                m_repeating = false;
            }
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Its release goes to another program.
            m_held.clear();
            m_repeating = false;
            break;
        default:
            break;
        }
    }
    bool readerHeld() const { return !m_held.isEmpty(); }
    bool repeating() const { return m_repeating; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        follow(event);
        return false;
    }

private:
    struct Released {
        int key = 0;
        quint64 time = 0;
    };
    // A held key repeats as a release and a press the display gives one time. The X11 platform
    // marks both as a repeat only when the press has reached the program as it handles the
    // release; else neither is marked, and the press's time tells it from a second press, which
    // no hand makes in the millisecond it let the key go. A key with no time (0) is no repeat.
    bool isRepeat(const QKeyEvent* key) const
    {
        return key->isAutoRepeat()
            || (key->timestamp() != 0 && key->key() == m_released.key && key->timestamp() == m_released.time);
    }

    static inline QPointer<HeldKeys> s_keys;
    QSet<int> m_held;
    bool m_repeating = false;
    Released m_released;
};

void followHeldKeysFromTheStart()
{
    HeldKeys::followForTheApplication();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(followHeldKeysFromTheStart)

namespace ActingPress {

const QWidget* widgetOf(const QObject* object)
{
    for (; object; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object);
    return nullptr;
}

bool acts(const QObject* watched, const QEvent* event, const QWidget* readsOnly)
{
    HeldKeys* keys = HeldKeys::instance();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!readsOnly)
            return true;
        const QWidget* widget = widgetOf(watched);
        const QWidget* at = widget ? widget->childAt(static_cast<const QMouseEvent*>(event)->position().toPoint())
                                   : nullptr;
        const QWidget* clicked = at ? at : widget;
        return !(clicked && (clicked == readsOnly || readsOnly->isAncestorOf(clicked)));
    }
    case QEvent::TouchBegin:
        return true;
    case QEvent::Shortcut:
        // A held key fires its shortcut again at each repeat: one press, once.
        return !(keys && keys->repeating());
    case QEvent::InputMethod:
        return !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Whichever filter sees the key first: the reader's modifier counts from its own press.
        if (keys)
            keys->follow(event);
        // A key held down comes again and again, as repeats: it was pressed once.
        const bool repeat = keys ? keys->repeating() : key->isAutoRepeat();
        return !repeat && !(keys && keys->readerHeld()) && !onlyMovesOrReads(key->key());
    }
    default:
        return false;
    }
}

} // namespace ActingPress
