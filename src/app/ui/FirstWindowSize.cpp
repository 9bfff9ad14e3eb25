#include "app/ui/FirstWindowSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

QRect availableAreaOf(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window opened maximized on a screen too small for it. The frame a window manager adds
// (its title bar) is known only once the window is mapped, and restored the manager gives the
// window back the area it asked for before it was maximized, which the frame then overhangs:
// restored, the window is fitted so that its frame lies within the available area.
class RestoredWithinScreen : public QObject {
public:
    // How long the geometry must rest before it is fitted: a manager restores in steps, and
    // the restored frame's margins come after the restored area.
    static constexpr int settleMs = 150;

    explicit RestoredWithinScreen(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        m_settled.setSingleShot(true);
        m_settled.setInterval(settleMs);
        connect(&m_settled, &QTimer::timeout, this, &RestoredWithinScreen::fitFrame);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window)
            return false;
        if (event->type() == QEvent::WindowStateChange) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            m_fitsLeft = (change->oldState() & Qt::WindowMaximized) && restored() ? 2 : 0;
            if (m_fitsLeft > 0)
                m_settled.start();
            else
                m_settled.stop();
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_fitsLeft > 0) {
            m_settled.start();
        }
        return false;
    }

private:
    bool restored() const
    {
        return !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    }

    void fitFrame()
    {
        const QRect available = availableAreaOf(m_window);
        const QRect frame = m_window.frameGeometry();
        if (!restored() || available.isEmpty() || available.contains(frame) || m_fitsLeft <= 0) {
            m_fitsLeft = 0;
            return;
        }
        // Looked at again once the fitted geometry has come.
        --m_fitsLeft;
        const QRect area = m_window.geometry();
        const QMargins margins(area.left() - frame.left(), area.top() - frame.top(), frame.right() - area.right(),
                               frame.bottom() - area.bottom());
        m_window.setGeometry(available.marginsRemoved(margins));
    }

    QWidget& m_window;
    QTimer m_settled;
    // Fits left after a restore.
    int m_fitsLeft = 0;
};

} // namespace

void showWithinScreen(QWidget& window, const QSize& wanted)
{
    const QRect available = availableAreaOf(window);
    if (available.isEmpty() || (wanted.width() <= available.width() && wanted.height() <= available.height())) {
        window.resize(wanted);
        window.show();
    } else {
        // Maximized, the manager fits frame and all into the area; the geometry holds where no
        // manager does.
        window.setGeometry(QRect(available.topLeft(), wanted.boundedTo(available.size())));
        new RestoredWithinScreen(window);
        window.showMaximized();
    }
    // The keyboard: a window manager gives it to a new window, a display without one gives it
    // to no window at all, and the keys typed on the login page would be lost. Asked for, the
    // platform sets the display's input focus itself where no manager takes the request.
    window.activateWindow();
}
