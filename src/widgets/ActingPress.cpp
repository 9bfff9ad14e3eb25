#include "widgets/ActingPress.h"

#include "base/ModifierKeys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>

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

// The reader's modifiers held down, followed for the whole program: whoever asks, and whenever,
// the keys pressed before it asked count.
class ReaderKeys : public QObject {
public:
    static ReaderKeys& instance()
    {
        // Made without a parent, and gone with the application: adopting it would send an event
        // through the filters that ask for it while it is being made.
        static QPointer<ReaderKeys> keys;
        if (!keys) {
            keys = new ReaderKeys;
            qApp->installEventFilter(keys);
            QObject::connect(qApp, &QObject::destroyed, [k = keys.data()] { delete k; });
        }
        return *keys;
    }
    void follow(const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (const int key = static_cast<const QKeyEvent*>(event)->key(); isReaderModifier(key))
                m_held.insert(key);
            break;
        case QEvent::KeyRelease:
            m_held.remove(static_cast<const QKeyEvent*>(event)->key());
            break;
        case QEvent::ApplicationDeactivate:
            // Its release goes to another program.
            m_held.clear();
            break;
        default:
            break;
        }
    }
    bool held() const { return !m_held.isEmpty(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        follow(event);
        return false;
    }

private:
    QSet<int> m_held;
};

} // namespace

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
    ReaderKeys& reader = ReaderKeys::instance();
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
    case QEvent::Shortcut:
        return true;
    case QEvent::InputMethod:
        return !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
    case QEvent::KeyPress:
        // Whichever filter sees the key first: the reader's modifier counts from its own press.
        reader.follow(event);
        return !reader.held() && !onlyMovesOrReads(static_cast<const QKeyEvent*>(event)->key());
    default:
        return false;
    }
}

} // namespace ActingPress
