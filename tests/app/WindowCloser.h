#pragma once

#include <QByteArray>
#include <QRect>

// A client of an X display that closes a program's window the way a window manager does (a
// WM_DELETE_WINDOW message of the WM_PROTOCOLS kind), reads where it lies and has a window
// manager maximize and restore it. Its X code stays in its own file: the X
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
    // Where the window's own area lies on the screen, without a frame.
    QRect areaOnScreen(unsigned long window);

    // Whether a window manager runs on the display (it names itself on the root window), within
    // the time.
    bool waitForWindowManager(int timeoutMs);
    // The program's window inside what nextMappedWindow() gave: under a reparenting window
    // manager that is the manager's frame, and the program's window the one it marks as managed.
    unsigned long clientIn(unsigned long window);
    // Whether the window manager shows the window maximized (both ways).
    bool isMaximized(unsigned long client);
    // Asks the window manager to maximize or restore the window, as its title bar's button does.
    void setMaximized(unsigned long client, bool maximized);

private:
    void* m_display = nullptr;
};
