#include "app/DisplayInput.h"
#include "app/ProgramOnDisplay.h"
#include "app/WindowCloser.h"
#include "session/ui/LoginHarness.h"
#include "support/StandIn.h"

#include <QProcess>

#include <gtest/gtest.h>

// Last: its macros would clash with names of the headers above.
#include <X11/Xlib.h>

namespace {

// Whether a pop-up (a window the window manager is not asked about, as a drop-down list is)
// shows on the display.
bool popUpShows(const QByteArray& name)
{
    Display* d = XOpenDisplay(name.constData());
    if (!d)
        return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool shows = false;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !shows; ++i) {
            XWindowAttributes a;
            shows = XGetWindowAttributes(d, children[i], &a) && a.override_redirect && a.map_state == IsViewable;
        }
        if (children)
            XFree(children);
    }
    XCloseDisplay(d);
    return shows;
}

} // namespace

// On a display without a window manager, the second login step takes the keys on its office
// chooser as it opens: Space on the display's keyboard opens the chooser's list, with no Tab
// first, and Return in it chooses the office and closes it.
TEST(SecondStepKeys, OnADisplayWithoutAWindowManagerTheOfficeChooserTakesTheKeys)
{
    StandIn standIn;
    VirtualDisplay display("1600x1000");
    InstalledProgram program(standIn);
    WindowCloser closer(display.name());
    DisplayInput input(display.name());
    input.movePointer(1599, 999);
    QProcess lumora;
    unsigned long window = 0;
    ASSERT_NO_FATAL_FAILURE(startShowingItsWindow(program, display, closer, lumora, &window));
    ASSERT_TRUE(becomes([&] { return input.focusIsIn(window); })) << "the window did not take the keyboard";
    const auto asked = [&](const QString& op) {
        for (const StandInRequest& r : standIn.requests())
            if (r.op == op)
                return true;
        return false;
    };
    ASSERT_TRUE(becomes([&] { return asked(QStringLiteral("getversiterakhir")); })) << "the login page did not show";

    // The officer who still has to accept the agreement: the second step asks for it as it shows.
    input.type(TestUsers::newOfficer);
    input.press("Tab");
    input.type(TestUsers::newOfficerPassword);
    const auto loginSent = [&] {
        for (const StandInRequest& r : standIn.requests())
            if (r.family == QLatin1String("token"))
                return true;
        return false;
    };
    ASSERT_TRUE(pressReturnUntilSent(input, loginSent)) << "no login was sent";
    ASSERT_TRUE(becomes([&] { return asked(QStringLiteral("dokumen/perjanjian-penggunaan-aplikasi.pdf")); }))
        << "the second step did not show";
    ASSERT_FALSE(popUpShows(display.name()));

    input.press("space");
    EXPECT_TRUE(becomes([&] { return popUpShows(display.name()); }))
        << "Space opened no list: the office chooser did not have the keys";
    input.press("Down");
    input.press("Return");
    EXPECT_TRUE(becomes([&] { return !popUpShows(display.name()); })) << "Return did not close the list";

    closer.close(window);
    ASSERT_TRUE(lumora.waitForFinished(kHangGuardMs)) << "the program did not end after its window was closed";
}
