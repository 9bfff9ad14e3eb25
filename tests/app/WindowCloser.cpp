#include "app/WindowCloser.h"

#include <QDeadlineTimer>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <stdexcept>

namespace {
Display* displayOf(void* d)
{
    return static_cast<Display*>(d);
}
} // namespace

WindowCloser::WindowCloser(const QByteArray& display)
    : m_display(XOpenDisplay(display.constData()))
{
    if (!m_display)
        throw std::runtime_error("the X display cannot be opened");
    Display* d = displayOf(m_display);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
}

WindowCloser::~WindowCloser()
{
    XCloseDisplay(displayOf(m_display));
}

unsigned long WindowCloser::nextMappedWindow(int timeoutMs)
{
    Display* d = displayOf(m_display);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        if (deadline.hasExpired())
            return 0;
        pollfd wait{ConnectionNumber(d), POLLIN, 0};
        poll(&wait, 1, int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

void WindowCloser::close(unsigned long window)
{
    Display* d = displayOf(m_display);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &message);
    XFlush(d);
}

QRect WindowCloser::frameOnScreen(unsigned long window)
{
    Display* d = displayOf(m_display);
    Window frame = window;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, frame, &root, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, frame, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(d, frame, attributes.root, 0, 0, &x, &y, &child);
    // The border lies outside the window's own area.
    const int border = attributes.border_width;
    return QRect(x - border, y - border, attributes.width + 2 * border, attributes.height + 2 * border);
}
