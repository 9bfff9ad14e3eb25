#pragma once

#include "support/Await.h"

#include "session/ui/Notices.h"

#include <QEvent>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>
#include <ostream>

// Every notice a window shows, in order: the window's notice card is made here when it has none
// yet, and each time it shows, its notice is taken down.
class NoticeRecorder : public QObject {
public:
    explicit NoticeRecorder(QWidget* window) : m_window(window->window())
    {
        NoticeOverlay* overlay = m_window->findChild<NoticeOverlay*>(QString(), Qt::FindDirectChildrenOnly);
        if (!overlay)
            overlay = new NoticeOverlay(m_window);
        overlay->installEventFilter(this);
    }
    const QList<Notice>& notices() const { return m_notices; }
    void clear() { m_notices.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (const std::optional<Notice> shown = NoticeOverlay::shownIn(m_window))
                m_notices.append(*shown);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QList<Notice> m_notices;
};

// The first notice the window shows after `press`, whatever notice was on screen before it (a
// notice stays for seconds, a press's own may come later than that on a loaded machine); none
// when nothing shows within the guard.
inline std::optional<Notice> noticeAfter(NoticeRecorder& recorder, const std::function<void()>& press)
{
    recorder.clear();
    press();
    if (!waitUntil([&] { return !recorder.notices().isEmpty(); }))
        return std::nullopt;
    return recorder.notices().first();
}

inline void PrintTo(const Notice& n, std::ostream* os)
{
    *os << '{' << int(n.kind) << ", \"" << n.title.toStdString() << "\", \"" << n.message.toStdString() << "\"}";
}
