#include "support/Await.h"

#include "app/ui/ScreenReaderStatus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QAccessible>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A screen reader turned on after the program started, as a desktop turns it on: the
// accessibility bus's status says no reader as the program starts, and then that one listens.
// The program is run on the accessibility bus of with-accessibility-bus.sh.

namespace {

const QString a11yService = QStringLiteral("org.a11y.Bus");

// Sets the status a desktop keeps on the accessibility bus: a reader on, or none.
void setReaderOn(bool on)
{
    for (const char* property : {"IsEnabled", "ScreenReaderEnabled"}) {
        QDBusMessage set = QDBusMessage::createMethodCall(a11yService, QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QString::fromLatin1(property)
            << QVariant::fromValue(QDBusVariant(on));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }
}

// The processes of the applications the accessibility bus's registry holds, as a reader
// lists them.
QList<uint> applicationsOnTheBus(const QDBusConnection& a11y)
{
    const QDBusMessage reply = a11y.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
        QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
    QList<uint> pids;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return pids;
    const QDBusArgument children = reply.arguments().constFirst().value<QDBusArgument>();
    children.beginArray();
    while (!children.atEnd()) {
        QString service;
        QDBusObjectPath path;
        children.beginStructure();
        children >> service >> path;
        children.endStructure();
        pids.append(a11y.interface()->servicePid(service).value());
    }
    children.endArray();
    return pids;
}

// The name the process has on the session bus; empty while it has none.
QString sessionNameOf(qint64 pid)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    for (const QString& name : bus->registeredServiceNames().value())
        if (name.startsWith(u':') && bus->servicePid(name).value() == pid)
            return name;
    return QString();
}

} // namespace

// Only in the private session of with-accessibility-bus.sh: on a desktop the status turned on
// would start its reader.
bool inTheWrappersSession()
{
    return qEnvironmentVariableIntValue("LUMORA_ACCESSIBILITY_BRIDGE_WAIT_S") > 0;
}

// The program's own following of the status, here in the test's process, whose bridge is on the
// bus: Qt's accessibility is off while the status says no reader, on while it says one.
TEST(LateReader, QtsAccessibilityFollowsTheStatus)
{
    if (!inTheWrappersSession())
        GTEST_SKIP() << "runs under with-accessibility-bus.sh only";
    const int bridgeWaitMs = qEnvironmentVariableIntValue("LUMORA_ACCESSIBILITY_BRIDGE_WAIT_S") * 1000;
    ASSERT_TRUE(waitUntil([] { return QAccessible::isActive(); }, bridgeWaitMs))
        << "the accessibility bridge did not come up within " << bridgeWaitMs / 1000 << " s";
    ASSERT_NO_FATAL_FAILURE(setReaderOn(false));
    struct ReaderOnAgain {
        ~ReaderOnAgain() { setReaderOn(true); }
    } readerOnAgain;
    std::unique_ptr<ScreenReaderStatus> status = ScreenReaderStatus::follow();
    ASSERT_TRUE(status) << "the accessibility bus was not found";
    EXPECT_TRUE(waitUntil([] { return !QAccessible::isActive(); })) << "on with no reader";
    ASSERT_NO_FATAL_FAILURE(setReaderOn(true));
    EXPECT_TRUE(waitUntil([] { return QAccessible::isActive(); })) << "off with a reader turned on";
    ASSERT_NO_FATAL_FAILURE(setReaderOn(false));
    EXPECT_TRUE(waitUntil([] { return !QAccessible::isActive(); })) << "on with the reader turned off";
    // The later tests of this program listen as a reader does.
    ASSERT_NO_FATAL_FAILURE(setReaderOn(true));
    EXPECT_TRUE(waitUntil([] { return QAccessible::isActive(); }));
}

// The status off as the program starts, and on once it has read it: the program's application
// is then on the accessibility bus, where a reader finds its window.
TEST(LateReader, AReaderTurnedOnAfterTheProgramStartedFindsIt)
{
    if (!inTheWrappersSession())
        GTEST_SKIP() << "runs under with-accessibility-bus.sh only";
    const QDBusConnection session = QDBusConnection::sessionBus();
    ASSERT_TRUE(session.isConnected() && session.interface()->isServiceRegistered(a11yService).value())
        << "no accessibility bus on the session bus";
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        a11yService, QStringLiteral("/org/a11y/bus"), a11yService, QStringLiteral("GetAddress")));
    ASSERT_EQ(address.type(), QDBusMessage::ReplyMessage) << address.errorMessage().toStdString();
    const QDBusConnection a11y =
        QDBusConnection::connectToBus(address.arguments().constFirst().toString(), QStringLiteral("late-reader"));
    ASSERT_TRUE(a11y.isConnected());

    ASSERT_NO_FATAL_FAILURE(setReaderOn(false));
    struct ReaderOnAgain {
        ~ReaderOnAgain() { setReaderOn(true); }
    } readerOnAgain;
    // The status reads of the session, each with the name of the one that read it.
    QProcess statusReads;
    statusReads.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--session"), QStringLiteral("type='method_call',destination='org.a11y.Bus',"
                                                                   "path='/org/a11y/bus',member='Get'")});
    ASSERT_TRUE(statusReads.waitForStarted(kHangGuardMs));
    struct MonitorEnding {
        QProcess& monitor;
        ~MonitorEnding()
        {
            monitor.kill();
            monitor.waitForFinished(kHangGuardMs);
        }
    } monitorEnding{statusReads};
    QString reads;
    QObject::connect(&statusReads, &QProcess::readyReadStandardOutput,
                     [&] { reads += QString::fromUtf8(statusReads.readAllStandardOutput()); });

    // The program as a desktop starts it, no reader on: Qt's own switch not set.
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(LUMORA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(kHangGuardMs));
    const qint64 pid = program.processId();
    struct Ending {
        QProcess& program;
        ~Ending()
        {
            program.kill();
            program.waitForFinished(kHangGuardMs);
        }
    } ending{program};

    // Started: the program has read the status, or is on the bus already.
    QString name;
    ASSERT_TRUE(waitUntil([&] {
        if (program.state() != QProcess::Running)
            return true;
        if (name.isEmpty())
            name = sessionNameOf(pid);
        return (!name.isEmpty() && reads.contains(QStringLiteral("sender=%1 ").arg(name)))
               || applicationsOnTheBus(a11y).contains(uint(pid));
    })) << "the program never read the status";
    ASSERT_EQ(program.state(), QProcess::Running) << "the program ended";

    ASSERT_NO_FATAL_FAILURE(setReaderOn(true));
    EXPECT_TRUE(waitUntil([&] { return applicationsOnTheBus(a11y).contains(uint(pid)); }))
        << "the program is not on the accessibility bus";
}
