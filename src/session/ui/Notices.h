#pragma once

#include "session/Notice.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QTimer;

// Shows a floating notice at the bottom of the page's window for 4 s; a newer notice replaces
// the one on screen; nothing happens for a page that is no longer on screen. A failure or a
// warning is not replaced before its time is over or the officer presses a key or a mouse
// button in its window: a notice that comes meanwhile waits and shows then (the newest one, a
// success never in place of a waiting failure or warning).
void showNotice(QWidget* page, NoticeKind kind, const QString& title, const QString& message);

// While the dialog is open, the notices of its window wait as they do behind a failure, and a
// success on screen leaves: the dialog tells what became of the officer's last press.
void holdNoticesWhile(QWidget* dialog);

// The floating card; one per window, made on first use.
class NoticeOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int durationMs = 4000;

    explicit NoticeOverlay(QWidget* window);
    // Shows the notice, or keeps it waiting while a failure, a warning or a dialog holds.
    void present(const Notice& notice);
    void holdWhile(QWidget* dialog);

    // The notice on screen in this window, if any (test seam).
    static std::optional<Notice> shownIn(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void display(const Notice& notice);
    bool held() const;
    bool pressedWithin(const QWidget* pressed) const;
    // The hold ended: a waiting notice shows now.
    void release();

    Notice m_notice;
    // A failure or warning on screen holds until its time is over or the officer's next press.
    bool m_pressAwaited = false;
    int m_dialogsOpen = 0;
    std::optional<Notice> m_waiting;
    QLabel* m_title;
    QLabel* m_message;
    QLabel* m_icon;
    QTimer* m_timer;
};
