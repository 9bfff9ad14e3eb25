#pragma once

#include "app/DisplayInput.h"
#include "app/WindowCloser.h"
#include "support/StandIn.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>
#include <stdexcept>

// The program of this build run on a virtual X display of the test's own, for the tests that
// drive its window from outside as a window manager, a keyboard and a mouse do.

// What a started helper process writes until its output holds `mark`, it ends or the hang
// guard passes.
inline QByteArray outputUntil(QProcess& process, const QByteArray& mark)
{
    QByteArray output;
    const QDeadlineTimer deadline(kHangGuardMs);
    while (!output.contains(mark) && !deadline.hasExpired() && process.state() != QProcess::NotRunning)
        if (process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            output += process.readAllStandardOutput();
    return output;
}

// Waits for a helper process told to end, and kills it when it does not.
inline void awaitEnd(QProcess& process)
{
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

// A virtual X display of the test's own (a screen of the given size), gone with the object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const QByteArray& screen = "1280x800")
    {
        // Xvfb writes the number of the display it took to the descriptor it is given: here its
        // output.
        m_server.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("exec Xvfb -displayfd 3 -screen 0 %1x24 -nolisten tcp -noreset 3>&1 2>/dev/null")
                            .arg(QString::fromLatin1(screen))});
        const QByteArray line = outputUntil(m_server, "\n");
        if (!line.contains('\n'))
            throw std::runtime_error("Xvfb did not start");
        m_name = ':' + line.trimmed();
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        awaitEnd(m_server);
    }
    const QByteArray& name() const { return m_name; }

private:
    QProcess m_server;
    QByteArray m_name;
};

// Polls the display for a state the window manager reaches by itself; false at the bound, which
// only guards against a hang.
inline bool becomes(const std::function<bool()>& reached, int timeoutMs = kHangGuardMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!reached()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The program of this build, installed in a folder of its own with its settings file written
// for the stand-in beside it (the program reads it from its own folder) and the build's assets.
class InstalledProgram {
public:
    explicit InstalledProgram(StandIn& standIn)
        : m_dir(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("program-exit-XXXXXX")))
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no folder for the program");
        const QString built = QStringLiteral(LUMORA_PROGRAM);
        // A hard link where the folder allows it: the built program is large.
        if (::link(QFile::encodeName(built).constData(), QFile::encodeName(path()).constData()) != 0
            && !QFile::copy(built, path()))
            throw std::runtime_error("the program could not be placed");
        QFile::link(QFileInfo(built).dir().filePath(QStringLiteral("assets")), m_dir.filePath(QStringLiteral("assets")));
        StandIn::AppSetup setup;
        setup.initClient = false;
        standIn.configureApp(setup);
        if (!QFile::copy(standIn.iniPath(), m_dir.filePath(QStringLiteral("lumora.ini"))))
            throw std::runtime_error("the settings could not be written");
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    }
    QString path() const { return m_dir.filePath(QStringLiteral("lumora")); }

    // The environment it runs in: on the display, with a preferences store of its own.
    QProcessEnvironment environment(const QByteArray& display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        return env;
    }

    // Starts it on the display, its output dropped and its errors shown.
    void start(QProcess& process, const QByteArray& display) const
    {
        process.setProcessEnvironment(environment(display));
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(path(), {});
    }

private:
    QTemporaryDir m_dir;
};

// Starts the program on the display; the window mapped for it.
inline void startShowingItsWindow(const InstalledProgram& program, const VirtualDisplay& display, WindowCloser& closer,
                                  QProcess& lumora, unsigned long* window)
{
    program.start(lumora, display.name());
    ASSERT_TRUE(lumora.waitForStarted(kHangGuardMs));
    *window = closer.nextMappedWindow(kHangGuardMs);
    ASSERT_NE(*window, 0UL) << "no window appeared";
}

// The program on a display without a window manager, its login page shown and its window
// holding the keyboard: for the tests that type into it as the officer does.
struct ProgramOnBareDisplay {
    StandIn standIn;
    VirtualDisplay display{"1600x1000"};
    InstalledProgram program{standIn};
    WindowCloser closer{display.name()};
    DisplayInput input{display.name()};
    QProcess lumora;
    unsigned long window = 0;

    bool asked(const QString& op)
    {
        for (const StandInRequest& r : standIn.requests())
            if (r.op == op)
                return true;
        return false;
    }

    // Fails the test where no window appears, it takes no keys or the login page does not show.
    // The version answer waits until the login is typed: the keys come before the page offers
    // the login, as an officer's or a password manager's do who type as the window opens.
    void start()
    {
        standIn.setRules({QJsonObject{{"op", "getversiterakhir"}, {"hold", "version"}}});
        // The keys go to the window that has the display's input focus; without one they go
        // where the pointer is, here beside the window.
        input.movePointer(1599, 999);
        ASSERT_NO_FATAL_FAILURE(startShowingItsWindow(program, display, closer, lumora, &window));
        ASSERT_TRUE(becomes([&] { return input.focusIsIn(window); })) << "the window did not take the keyboard";
        // The login page asks for the latest version as it shows.
        ASSERT_TRUE(becomes([&] { return asked(QStringLiteral("getversiterakhir")); })) << "the login page did not show";
    }

    // The user name, Tab, the password and one Return on the display's keyboard, then the
    // version answer let go: the page keeps the Return and signs in once it offers the login.
    // The body of the login sent, none where none was.
    std::optional<QByteArray> logIn(const QString& user, const QString& password)
    {
        input.type(user);
        input.press("Tab");
        input.type(password);
        input.press("Return");
        standIn.release(QStringLiteral("version"));
        std::optional<QByteArray> login;
        becomes([&] {
            for (const StandInRequest& r : standIn.requests())
                if (r.family == QLatin1String("token"))
                    login = r.body;
            return login.has_value();
        });
        return login;
    }

    void closeAndEnd()
    {
        closer.close(window);
        ASSERT_TRUE(lumora.waitForFinished(kHangGuardMs)) << "the program did not end after its window was closed";
    }
};
