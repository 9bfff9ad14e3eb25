#pragma once

#include "session/Notice.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QTimer;

// Shows a floating notice at the bottom of the page's window for 4 s; a newer notice replaces
// the one on screen; nothing happens for a page that is no longer on screen.
void showNotice(QWidget* page, NoticeKind kind, const QString& title, const QString& message);

// The floating card; one per window, made on first use.
class NoticeOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int durationMs = 4000;

    explicit NoticeOverlay(QWidget* window);
    void present(const Notice& notice);

    // The notice on screen in this window, if any (test seam).
    static std::optional<Notice> shownIn(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    Notice m_notice;
    QLabel* m_title;
    QLabel* m_message;
    QLabel* m_icon;
    QTimer* m_timer;
};
