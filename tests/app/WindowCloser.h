#pragma once

#include <QByteArray>
#include <QRect>

// A client of an X display that closes a program's window the way a window manager does: a
// WM_DELETE_WINDOW message of the WM_PROTOCOLS kind. Its X code stays in its own file: the X
// headers' macros (None, Bool, Status, ...) would clash with names of other files of a unity
// batch.
class WindowCloser {
public:
    // Connects to the display and watches for windows mapped from now on; throws when the
    // display cannot be opened.
    explicit WindowCloser(const QByteArray& display);
    ~WindowCloser();
    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;

    // The next top-level window mapped on the display (a program's main window; pop-ups are
    // passed over), or 0 when none is mapped within the time.
    unsigned long nextMappedWindow(int timeoutMs);
    // Asks the window to close, as the close button of its frame does.
    void close(unsigned long window);
    // Where the window lies on the screen with its frame: its outermost ancestor below the root
    // (a window manager's frame, or the window itself without one), in screen coordinates.
    QRect frameOnScreen(unsigned long window);

private:
    void* m_display = nullptr;
};
