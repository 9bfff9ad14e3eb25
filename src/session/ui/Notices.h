#pragma once

#include "session/Notice.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <optional>

class QLabel;
class QTimer;

// Shows a floating notice at the bottom of the page's window for 4 s; nothing happens for a page
// that is no longer on screen. A notice on screen keeps its place until its time is over or the
// officer acts in its window (a key that only moves or reads does not count): what comes
// meanwhile waits, each in its turn with its own full time, in the order it came, so that the
// last word on each operation is its own outcome. A waiting notice whose page has left the
// screen by its turn is not shown; one told for the window (a save's outcome) is.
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
    // Shows the notice, or keeps it waiting its turn while the one on screen or a dialog holds.
    void present(const Notice& notice, QWidget* page);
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
    // The hold ended: the next waiting notice shows now.
    void release();

    struct Waiting {
        Notice notice;
        QPointer<QWidget> page;
    };
    Notice m_notice;
    // The officer acted since the notice on screen showed: it gives way to the next one.
    bool m_pressedPast = false;
    // The press under way was counted; the widgets around the one that did not take it see it
    // too.
    bool m_pressCounted = false;
    int m_dialogsOpen = 0;
    QList<QPointer<QWidget>> m_holders;
    std::deque<Waiting> m_waiting;
    QLabel* m_title;
    QLabel* m_message;
    QLabel* m_icon;
    QTimer* m_timer;
};
