#include "search/ui/ShortcutLayer.h"

#include <QKeyEvent>

ShortcutLayer::ShortcutLayer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShortcutLayer"));
    setFocusPolicy(Qt::StrongFocus);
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
    if (const std::optional<qsizetype> hit = m_tracker.press(event->key(), event->modifiers())) {
        event->accept();
        m_actions.at(*hit)();
        return;
    }
    event->ignore();
}

void ShortcutLayer::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        m_tracker.release(event->key());
    event->ignore();
}

void ShortcutLayer::focusOutEvent(QFocusEvent* event)
{
    // Keys released while the focus is elsewhere are not seen here.
    m_tracker.reset();
    QWidget::focusOutEvent(event);
}
