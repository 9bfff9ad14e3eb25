/*
 * Keeps one Xlib connection from constructor to destructor and sends its input through it. Typing
 * and single presses end in key(), which turns a keysym into this display's keycode; down() and
 * up() send half a press each, and send() builds an event itself instead of using XTest. XSync
 * after the requests means the server has processed them on return, though the receiving window
 * may not have handled them yet.
 */
#include "app/DisplayInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

namespace {
Display* inputDisplay(void* d)
{
    return static_cast<Display*>(d);
}
} // namespace

DisplayInput::DisplayInput(const QByteArray& display)
    : m_display(XOpenDisplay(display.constData()))
{
    if (!m_display)
        throw std::runtime_error("the X display cannot be opened");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(inputDisplay(m_display), &event, &error, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        XCloseDisplay(inputDisplay(m_display));
        throw std::runtime_error("the X display has no XTest extension");
    }
}

DisplayInput::~DisplayInput()
{
    XCloseDisplay(inputDisplay(m_display));
}

bool DisplayInput::focusIsIn(unsigned long window)
{
    Display* d = inputDisplay(m_display);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    // PointerRoot (1) and None (0) are no window.
    for (Window w = focus; w > PointerRoot;) {
        if (w == window)
            return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count))
            return false;
        // Only the parent is needed, but Xlib allocates the child list and leaves the caller to
        // free it.
        if (children)
            XFree(children);
        // A window directly under the root is the last one worth comparing, so the climb ends
        // without a match.
        if (parent == root)
            return false;
        w = parent;
    }
    return false;
}

void DisplayInput::key(unsigned long keysym, bool shift)
{
    Display* d = inputDisplay(m_display);
    const KeyCode shiftKey = XKeysymToKeycode(d, XK_Shift_L);
    const KeyCode code = XKeysymToKeycode(d, keysym);
    if (shift)
        XTestFakeKeyEvent(d, shiftKey, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(d, shiftKey, False, CurrentTime);
    XSync(d, False);
}

void DisplayInput::type(const QString& text)
{
    for (const QChar c : text) {
        // The keysym of a Latin-1 character is its code; a capital's key is its small letter's.
        const bool capital = c.isUpper();
        // For "A" this sends the keysym of "a", 0x61, with Shift held around it; "a" gives the
        // same keysym without Shift.
        key(capital ? c.toLower().unicode() : c.unicode(), capital);
    }
}

void DisplayInput::press(const char* keyName)
{
    key(XStringToKeysym(keyName), false);
}

void DisplayInput::down(const char* keyName)
{
    Display* d = inputDisplay(m_display);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, XStringToKeysym(keyName)), True, CurrentTime);
    XSync(d, False);
}

void DisplayInput::up(const char* keyName)
{
    Display* d = inputDisplay(m_display);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, XStringToKeysym(keyName)), False, CurrentTime);
    XSync(d, False);
}

void DisplayInput::send(unsigned long window, const char* keyName, bool press, unsigned long time)
{
    Display* d = inputDisplay(m_display);
    XKeyEvent key{};
    key.type = press ? KeyPress : KeyRelease;
    key.display = d;
    key.window = window;
    key.root = DefaultRootWindow(d);
    key.time = time;
    key.keycode = XKeysymToKeycode(d, XStringToKeysym(keyName));
    key.same_screen = True;
    XEvent event{};
    event.xkey = key;
    // Without propagation the event goes to clients that selected this mask on the window itself,
    // not on its ancestors.
    XSendEvent(d, window, False, press ? KeyPressMask : KeyReleaseMask, &event);
    XSync(d, False);
}

void DisplayInput::movePointer(int x, int y)
{
    Display* d = inputDisplay(m_display);
    // Screen -1 means the one the pointer is already on.
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XSync(d, False);
}
