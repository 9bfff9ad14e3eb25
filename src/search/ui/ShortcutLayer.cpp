#include "search/ui/ShortcutLayer.h"

#include "search/ui/SearchDialog.h"

#include <QApplication>
#include <QKeyEvent>

ShortcutLayer::ShortcutLayer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShortcutLayer"));
    setFocusPolicy(Qt::StrongFocus);
    // Every key of the application passes here first: a key that goes up to a widget outside
    // the layer, or is taken on its way, is still known to be held or let go.
    qApp->installEventFilter(this);
}

void ShortcutLayer::bind(SearchKeySet keys, std::function<void()> action)
{
    m_sets.append(keys);
    m_actions.append(std::move(action));
    m_tracker = SearchKeyTracker(m_sets);
}

void ShortcutLayer::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    if (const std::optional<qsizetype> hit = m_tracker.press(event->key(), event->nativeScanCode(), event->modifiers())) {
        event->accept();
        m_actions.at(*hit)();
        return;
    }
    event->ignore();
}

void ShortcutLayer::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        m_tracker.release(event->key(), event->nativeScanCode());
    event->ignore();
}

void ShortcutLayer::focusOutEvent(QFocusEvent* event)
{
    // Keys released while the application had no window in front are not seen.
    if (event->reason() == Qt::ActiveWindowFocusReason)
        m_tracker.reset();
    QWidget::focusOutEvent(event);
}

bool ShortcutLayer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return false;
    // A key let go in any window is no longer held (a search card or a dialog may have taken
    // the focus between the press and the release).
    if (type == QEvent::KeyRelease) {
        m_tracker.release(key->key(), key->nativeScanCode());
        return false;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    if (!isVisible() || receiver->window() != window())
        return false;
    const std::optional<qsizetype> hit = m_tracker.press(key->key(), key->nativeScanCode(), key->modifiers());
    // Inside the page the press goes its way: up to keyPressEvent past any input that takes
    // it, or to the search card open over the page.
    QWidget* page = parentWidget() ? parentWidget() : this;
    if (!hit || receiver == page || page->isAncestorOf(receiver) || SearchDialog::openOver(page))
        return false;
    key->accept();
    m_actions.at(*hit)();
    return true;
}
