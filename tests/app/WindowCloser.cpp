/*
 * Works as a small X11 client on a connection of its own, which the constructor opens and the
 * destructor closes. It watches the root window for newly mapped windows, reads window trees,
 * geometry and properties, and sends client messages to ask for changes. The window id from
 * nextMappedWindow() is the starting point: clientIn() narrows it to the managed window, whose id
 * then suits the maximize calls. Requests to close or maximize return before anyone has acted on
 * them, so a caller has to wait for the effect.
 */
#include "app/WindowCloser.h"

#include <QDeadlineTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <unistd.h>

#include <initializer_list>
#include <stdexcept>

namespace {
Display* displayOf(void* d)
{
    return static_cast<Display*>(d);
}

// The atoms of a window's property of that kind (ATOM or WINDOW lists alike: 32-bit items).
QList<unsigned long> propertyItems(Display* d, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> items;
    // A missing property gives format 0 and one of another type gives no items, so both end as an
    // empty list. At most 1024 items are read.
    if (XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 1024, False, type, &actualType, &format,
                           &count, &after, &data)
            == Success
        && data && format == 32) {
        // Xlib hands over 32-bit items as an array of C longs, 8 bytes each on 64-bit Linux, so
        // reading them as 32-bit integers would split each value in two.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            items.append(values[i]);
    }
    if (data)
        XFree(data);
    return items;
}

bool hasProperty(Display* d, Window window, const char* name)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // One unit is enough, since the value doesn't matter: the server reports type 0 only when the
    // property doesn't exist.
    const bool found = XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 1, False, AnyPropertyType,
                                          &actualType, &format, &count, &after, &data)
                           == Success
                       && actualType != 0;
    if (data)
        XFree(data);
    return found;
}

// A client message about `window` of that type, sent to `to`.
void sendClientMessage(Display* d, Window to, Window window, const char* type, std::initializer_list<long> data, long mask)
{
    // Zeroed first, so slots the caller leaves out are sent as 0. The message has room for five
    // longs, which is the most `data` may hold.
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(d, type, False);
    message.xclient.format = 32;
    int i = 0;
    for (const long item : data)
        message.xclient.data.l[i++] = item;
    // XSendEvent only queues the request; without the flush it could sit in the buffer, as no
    // reply is awaited here.
    XSendEvent(d, to, False, mask, &message);
    XFlush(d);
}

// The window a window manager marks as managed (WM_STATE), the given one or below it; 0: none.
unsigned long managedWindowIn(Display* d, Window window)
{
    if (hasProperty(d, window, "WM_STATE"))
        return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    if (XQueryTree(d, window, &root, &parent, &children, &count)) {
        // Depth first, stopping at the first marked window.
        for (unsigned int i = 0; i < count && !found; ++i)
            found = managedWindowIn(d, children[i]);
        if (children)
            XFree(children);
    }
    return found;
}

// A window's area in root coordinates, widened by its border when asked.
QRect onScreen(Display* d, Window window, bool withBorder)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translates the window's inner corner, inside its border. With x = 100, width 300 and a
    // border of 2, the result starts at 98 and is 304 wide.
    XTranslateCoordinates(d, window, attributes.root, 0, 0, &x, &y, &child);
    const int border = withBorder ? attributes.border_width : 0;
    return QRect(x - border, y - border, attributes.width + 2 * border, attributes.height + 2 * border);
}
} // namespace

WindowCloser::WindowCloser(const QByteArray& display)
    : m_display(XOpenDisplay(display.constData()))
{
    if (!m_display)
        throw std::runtime_error("the X display cannot be opened");
    Display* d = displayOf(m_display);
    // Substructure events on the root report its direct children only, hence top-level windows.
    // The sync makes the server process the selection before the constructor returns, so a program
    // started afterwards can't map its window unnoticed.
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
        // Empties Xlib's queue before polling: events already read from the socket would not wake
        // poll(). Later events stay queued for the next call.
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
    sendClientMessage(d, window, window, "WM_PROTOCOLS", {long(XInternAtom(d, "WM_DELETE_WINDOW", False)), CurrentTime},
                      NoEventMask);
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
        // Stops at the root's direct child: for a client inside a frame inside the root, that is
        // the frame.
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    // The border lies outside the window's own area.
    return onScreen(d, frame, true);
}

QRect WindowCloser::areaOnScreen(unsigned long window)
{
    return onScreen(displayOf(m_display), window, false);
}

bool WindowCloser::waitForWindowManager(int timeoutMs)
{
    Display* d = displayOf(m_display);
    const QDeadlineTimer deadline(timeoutMs);
    // With a timeout of 0 this returns false without looking at the property.
    while (!deadline.hasExpired()) {
        if (!propertyItems(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).isEmpty())
            return true;
        usleep(20000);
    }
    return false;
}

unsigned long WindowCloser::clientIn(unsigned long window)
{
    const unsigned long managed = managedWindowIn(displayOf(m_display), window);
    return managed ? managed : window;
}

bool WindowCloser::isMaximized(unsigned long client)
{
    Display* d = displayOf(m_display);
    const QList<unsigned long> state = propertyItems(d, client, "_NET_WM_STATE", XA_ATOM);
    return state.contains(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False))
           && state.contains(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
}

void WindowCloser::setMaximized(unsigned long client, bool maximized)
{
    // Sent to the root with the substructure masks, because the window manager listens there,
    // while the message itself names the client.
    Display* d = displayOf(m_display);
    // Added or removed, both ways, asked by an application as a title bar's button is.
    sendClientMessage(d, DefaultRootWindow(d), client, "_NET_WM_STATE",
                      {maximized ? 1L : 0L, long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                       long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), 1L},
                      SubstructureRedirectMask | SubstructureNotifyMask);
}
