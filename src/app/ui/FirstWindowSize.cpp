#include "app/ui/FirstWindowSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void showWithinScreen(QWidget& window, const QSize& wanted)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (available.isEmpty() || (wanted.width() <= available.width() && wanted.height() <= available.height())) {
        window.resize(wanted);
        window.show();
    } else {
        // The frame a window manager adds is known only once the window is mapped: maximized,
        // the manager fits frame and all into the area; the geometry holds where no manager does.
        window.setGeometry(QRect(available.topLeft(), wanted.boundedTo(available.size())));
        window.showMaximized();
    }
    // The keyboard: a window manager gives it to a new window, a display without one gives it
    // to no window at all, and the keys typed on the login page would be lost. Asked for, the
    // platform sets the display's input focus itself where no manager takes the request.
    window.activateWindow();
}
