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
    ProgramOnBareDisplay bare;
    ASSERT_NO_FATAL_FAILURE(bare.start());
    // The officer who still has to accept the agreement: the second step asks for it as it shows.
    ASSERT_TRUE(bare.logIn(TestUsers::newOfficer, TestUsers::newOfficerPassword)) << "no login was sent";
    ASSERT_TRUE(becomes([&] { return bare.asked(QStringLiteral("dokumen/perjanjian-penggunaan-aplikasi.pdf")); }))
        << "the second step did not show";
    const QByteArray& display = bare.display.name();
    ASSERT_FALSE(popUpShows(display));

    bare.input.press("space");
    EXPECT_TRUE(becomes([&] { return popUpShows(display); }))
        << "Space opened no list: the office chooser did not have the keys";
    bare.input.press("Down");
    bare.input.press("Return");
    EXPECT_TRUE(becomes([&] { return !popUpShows(display); })) << "Return did not close the list";
    ASSERT_NO_FATAL_FAILURE(bare.closeAndEnd());
}
