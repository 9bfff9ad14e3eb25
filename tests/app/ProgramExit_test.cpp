#include "app/DisplayInput.h"
#include "app/ProgramOnDisplay.h"
#include "app/WindowCloser.h"
#include "support/StandIn.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

#include <functional>

#include <gtest/gtest.h>


#include <unistd.h>

#include <optional>
#include <stdexcept>

namespace {

// A window manager on the display (openbox, with settings of its own), gone with the object:
// it draws a title bar over each window, maximizes and restores.
class WindowManager {
public:
    explicit WindowManager(const QByteArray& display)
    {
        if (!m_home.isValid())
            throw std::runtime_error("no folder for the window manager");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        m_manager.setProcessEnvironment(env);
        m_manager.setStandardOutputFile(QProcess::nullDevice());
        m_manager.setStandardErrorFile(QProcess::nullDevice());
        m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_manager.waitForStarted(kHangGuardMs))
            throw std::runtime_error("openbox did not start");
    }
    ~WindowManager()
    {
        m_manager.terminate();
        awaitEnd(m_manager);
    }

private:
    QTemporaryDir m_home;
    QProcess m_manager;
};

QString shown(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Closes the window as a window manager does; the program ends with 0.
void closeAndEnd(WindowCloser& closer, unsigned long window, QProcess& lumora)
{
    closer.close(window);
    ASSERT_TRUE(lumora.waitForFinished(kHangGuardMs)) << "the program did not end after its window was closed";
    EXPECT_EQ(lumora.exitCode(), 0);
}

// The program closed by its window's close message soon after the window appears, while its
// start-up work (the client certificate read on a worker) may still run: it ends by itself,
// with exit code 0, every time.
TEST(ProgramExit, ClosedRightAfterItsWindowAppearsItEndsCleanly)
{
    StandIn standIn;
    VirtualDisplay display;
    InstalledProgram program(standIn);
    for (const int delayMs : {0, 20, 100}) {
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(testing::Message() << "closed " << delayMs << " ms after the window appeared, round " << round);
            WindowCloser closer(display.name());
            QProcess lumora;
            program.start(lumora, display.name());
            ASSERT_TRUE(lumora.waitForStarted(kHangGuardMs));
            const unsigned long window = closer.nextMappedWindow(kHangGuardMs);
            ASSERT_NE(window, 0UL) << "no window appeared";
            QThread::msleep(delayMs);
            closer.close(window);
            ASSERT_TRUE(lumora.waitForFinished(kHangGuardMs)) << "the program did not end after its window was closed";
            EXPECT_EQ(lumora.exitStatus(), QProcess::NormalExit) << "the program crashed";
            EXPECT_EQ(lumora.exitCode(), 0);
        }
    }
}

// On an office laptop's 1366x768 screen the window opens within the screen, frame and all: the
// size the pages were laid out for (1280x800) would put the bottom of the home tiles off it.
// Without a window manager the screen's available area is the whole screen.
TEST(ProgramWindow, OnA1366x768ScreenItOpensWithinTheScreen)
{
    StandIn standIn;
    VirtualDisplay display("1366x768");
    InstalledProgram program(standIn);
    WindowCloser closer(display.name());
    QProcess lumora;
    unsigned long window = 0;
    ASSERT_NO_FATAL_FAILURE(startShowingItsWindow(program, display, closer, lumora, &window));
    const QRect frame = closer.frameOnScreen(window);
    const QRect available(0, 0, 1366, 768);
    EXPECT_TRUE(available.contains(frame)) << "the window lies at " << frame.x() << "," << frame.y() << " "
                                           << frame.width() << "x" << frame.height() << ", beyond the screen's 1366x768";
    EXPECT_GE(frame.width(), 1280) << "the window is narrower than the screen allows";
    ASSERT_NO_FATAL_FAILURE(closeAndEnd(closer, window, lumora));
}

// The same screen under a window manager, which draws a title bar: the window opens maximized,
// and restored by the manager (as its title bar's button does) its frame, title bar and all,
// lies within the screen's available area.
TEST(ProgramWindow, OnA1366x768ScreenItsRestoredWindowLiesWithinTheScreen)
{
    StandIn standIn;
    VirtualDisplay display("1366x768");
    WindowManager manager(display.name());
    ASSERT_TRUE(WindowCloser(display.name()).waitForWindowManager(kHangGuardMs)) << "the window manager did not come up";
    InstalledProgram program(standIn);
    WindowCloser closer(display.name());
    QProcess lumora;
    unsigned long mapped = 0;
    ASSERT_NO_FATAL_FAILURE(startShowingItsWindow(program, display, closer, lumora, &mapped));
    // The manager marks the window it manages once it has taken it into its frame.
    ASSERT_TRUE(becomes([&] { return closer.clientIn(mapped) != mapped; })) << "the window manager took no window";
    const unsigned long window = closer.clientIn(mapped);
    const QRect available(0, 0, 1366, 768);
    // The program asks for the maximized state before its window is mapped, so the state is seen
    // before the manager has framed the window: the frame and its title bar come after it.
    auto framedWithin = [&] {
        return available.contains(closer.frameOnScreen(window))
               && closer.frameOnScreen(window).height() > closer.areaOnScreen(window).height();
    };
    auto where = [&] {
        return "the window lies at " + shown(closer.frameOnScreen(window)).toStdString() + ", its own area at "
               + shown(closer.areaOnScreen(window)).toStdString() + "; the screen is 1366x768";
    };
    ASSERT_TRUE(becomes([&] { return closer.isMaximized(window); })) << "the window did not open maximized";
    EXPECT_TRUE(becomes(framedWithin)) << "maximized, not framed within the screen with a title bar: " << where();

    closer.setMaximized(window, false);
    ASSERT_TRUE(becomes([&] { return !closer.isMaximized(window); })) << "the window was not restored";
    EXPECT_TRUE(becomes(framedWithin)) << "restored, not framed within the screen with a title bar: " << where();
    ASSERT_NO_FATAL_FAILURE(closeAndEnd(closer, window, lumora));
}

// On a display without a window manager nothing gives the new window the keyboard: the window
// takes it itself, and the login page its user-name field, so that what the officer types goes
// into the fields. The user name, Tab, the password and Return on the display's keyboard send
// the login with both in their own fields.
TEST(ProgramWindow, OnADisplayWithoutAWindowManagerTheLoginPageTakesTheKeys)
{
    ProgramOnBareDisplay bare;
    ASSERT_NO_FATAL_FAILURE(bare.start());
    const QString user = QStringLiteral("petugas");
    const QString password = QStringLiteral("Uji-Petugas-1");
    const std::optional<QByteArray> body = bare.logIn(user, password);
    ASSERT_TRUE(body) << "no login was sent";

    // Compared, never printed: a field may hold the password.
    const QUrlQuery login(QString::fromUtf8(*body));
    EXPECT_TRUE(login.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded) == user)
        << "the user name was not the one typed into its field";
    EXPECT_TRUE(login.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded) == password)
        << "the password was not the one typed into its field";
    ASSERT_NO_FATAL_FAILURE(bare.closeAndEnd());
}

} // namespace
