#include "support/Await.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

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

// An object of an application's tree on the accessibility bus.
struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
};

QList<AccessibleRef> childrenOf(const QDBusConnection& a11y, const AccessibleRef& parent)
{
    const QDBusMessage reply = a11y.call(QDBusMessage::createMethodCall(
        parent.service, parent.path.path(), QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
    QList<AccessibleRef> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        AccessibleRef child;
        list.beginStructure();
        list >> child.service >> child.path;
        list.endStructure();
        children.append(child);
    }
    list.endArray();
    return children;
}

// The applications the accessibility bus's registry holds, as a reader lists them.
QList<AccessibleRef> applicationsIn(const QDBusConnection& a11y)
{
    return childrenOf(a11y, {QStringLiteral("org.a11y.atspi.Registry"),
                             QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))});
}

// The processes of the applications the registry holds.
QList<uint> applicationsOnTheBus(const QDBusConnection& a11y)
{
    QList<uint> pids;
    for (const AccessibleRef& application : applicationsIn(a11y))
        pids.append(a11y.interface()->servicePid(application.service).value());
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

// The address of the accessibility bus, where a reader talks to the applications; empty where
// the session has none.
QString accessibilityBusAddress()
{
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        a11yService, QStringLiteral("/org/a11y/bus"), a11yService, QStringLiteral("GetAddress")));
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
        return QString();
    return address.arguments().constFirst().toString();
}

// The program of this build as a desktop starts it: Qt's own switch not set, on the wrapper's
// display, with preferences of its own.
void startTheProgram(QProcess& program, const QTemporaryDir& config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(LUMORA_PROGRAM), {});
}

struct ProgramEnding {
    QProcess& program;
    ~ProgramEnding()
    {
        program.kill();
        program.waitForFinished(kHangGuardMs);
    }
};

QString nameOf(const QDBusConnection& a11y, const AccessibleRef& object)
{
    QDBusMessage get = QDBusMessage::createMethodCall(object.service, object.path.path(),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
    const QDBusMessage reply = a11y.call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QString();
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

// The object of the application's tree that a reader finds by that name, searched as a reader
// walks the tree; none while there is none.
std::optional<AccessibleRef> objectNamed(const QDBusConnection& a11y, const AccessibleRef& application,
                                         const QString& name)
{
    QList<AccessibleRef> pending{application};
    for (int seen = 0; !pending.isEmpty() && seen < 2000; ++seen) {
        const AccessibleRef object = pending.takeFirst();
        if (nameOf(a11y, object) == name)
            return object;
        pending.append(childrenOf(a11y, object));
    }
    return std::nullopt;
}

} // namespace

// Only in the private session of with-accessibility-bus.sh: on a desktop the status turned on
// would start its reader.
bool inTheWrappersSession()
{
    return qEnvironmentVariableIntValue("LUMORA_ACCESSIBILITY_BRIDGE_WAIT_S") > 0;
}

// The program itself follows the status: while it says no reader, the program tells a reader
// nothing of what changes in its window (Qt's accessibility off, as without a reader), once it
// says one the program tells, and when it says none again the program stops. Read on the
// accessibility bus as a reader reads it: the user-name field found in the program's tree, its
// text set through that tree, and the text events the program sends before it answers.
TEST(LateReader, TheProgramsAccessibilityFollowsTheStatus)
{
    if (!inTheWrappersSession())
        GTEST_SKIP() << "runs under with-accessibility-bus.sh only";
    const QString address = accessibilityBusAddress();
    ASSERT_FALSE(address.isEmpty()) << "no accessibility bus on the session bus";
    const QDBusConnection a11y = QDBusConnection::connectToBus(address, QStringLiteral("follows-status"));
    ASSERT_TRUE(a11y.isConnected());
    ASSERT_NO_FATAL_FAILURE(setReaderOn(false));
    struct ReaderOnAgain {
        ~ReaderOnAgain() { setReaderOn(true); }
    } readerOnAgain;
    // A listener for text events, as a reader registers one: the program sends only the events
    // someone listens for, and reads who listens as it joins the bus.
    QDBusMessage listen = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    listen << QStringLiteral("object:text-changed");
    const QDBusMessage listening = a11y.call(listen);
    ASSERT_NE(listening.type(), QDBusMessage::ErrorMessage) << listening.errorMessage().toStdString();

    QTemporaryDir config;
    QProcess program;
    startTheProgram(program, config);
    ASSERT_TRUE(program.waitForStarted(kHangGuardMs));
    const ProgramEnding ending{program};
    std::optional<AccessibleRef> field;
    ASSERT_TRUE(waitUntil([&] {
        if (program.state() != QProcess::Running)
            return true;
        for (const AccessibleRef& application : applicationsIn(a11y))
            if (a11y.interface()->servicePid(application.service).value() == uint(program.processId()))
                field = objectNamed(a11y, application, QStringLiteral("Nama pengguna"));
        return field.has_value();
    })) << "the program's user-name field is not on the accessibility bus";
    ASSERT_EQ(program.state(), QProcess::Running) << "the program ended";

    // What the bus carries to a reader: the program's text events, and the answers to this
    // test, each in the order its sender sent it.
    QProcess carried;
    carried.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--address"), address,
                   QStringLiteral("type='signal',sender='%1',interface='org.a11y.atspi.Event.Object',member='TextChanged'")
                       .arg(field->service),
                   QStringLiteral("type='method_return',destination='%1'").arg(a11y.baseService())});
    ASSERT_TRUE(carried.waitForStarted(kHangGuardMs));
    struct MonitorEnding {
        QProcess& monitor;
        ~MonitorEnding()
        {
            monitor.kill();
            monitor.waitForFinished(kHangGuardMs);
        }
    } monitorEnding{carried};
    QString lines;
    const auto linesCarried = [&](const QString& pattern) {
        carried.waitForReadyRead(0);
        lines += QString::fromUtf8(carried.readAllStandardOutput());
        return int(lines.count(QRegularExpression(pattern)));
    };
    // Listening once it carries an answer to this test.
    ASSERT_TRUE(waitUntil([&] {
        a11y.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                 QStringLiteral("/org/freedesktop/DBus"),
                                                 QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
        return linesCarried(QStringLiteral("method return")) > 0;
    })) << "the bus monitor did not start";
    const QString answerToThisTest =
        QStringLiteral("method return time=.* sender=%1 -> destination=%2 ").arg(field->service, a11y.baseService());

    // The field's text set through the tree, as a reader's keyboard or braille display sets it:
    // whether the program told of the change before it answered; none where the text could not
    // be set or the answer was not carried (the failure says which).
    int round = 0;
    QString failure;
    const auto toldOfAChange = [&]() -> std::optional<bool> {
        const int answersBefore = linesCarried(answerToThisTest);
        const int toldBefore = linesCarried(QStringLiteral("member=TextChanged"));
        QDBusMessage set = QDBusMessage::createMethodCall(field->service, field->path.path(),
                                                          QStringLiteral("org.a11y.atspi.EditableText"),
                                                          QStringLiteral("SetTextContents"));
        set << QStringLiteral("petugas%1").arg(++round);
        const QDBusMessage setting = a11y.call(set);
        if (setting.type() != QDBusMessage::ReplyMessage) {
            failure = QStringLiteral("the text was not set: ") + setting.errorMessage();
            return std::nullopt;
        }
        // Everything the program sent before its answer has been carried once its answer has.
        if (!waitUntil([&] { return linesCarried(answerToThisTest) > answersBefore; })) {
            failure = QStringLiteral("the program's answer was not carried");
            return std::nullopt;
        }
        return linesCarried(QStringLiteral("member=TextChanged")) > toldBefore;
    };
    std::optional<bool> told = toldOfAChange();
    ASSERT_TRUE(told) << failure.toStdString();
    ASSERT_FALSE(*told) << "a change was told while the status says no reader";
    ASSERT_NO_FATAL_FAILURE(setReaderOn(true));
    waitUntil([&] { return !(told = toldOfAChange()) || *told; });
    ASSERT_TRUE(told) << failure.toStdString();
    EXPECT_TRUE(*told) << "nothing was told with a reader turned on";
    ASSERT_NO_FATAL_FAILURE(setReaderOn(false));
    waitUntil([&] { return !(told = toldOfAChange()) || !*told; });
    ASSERT_TRUE(told) << failure.toStdString();
    EXPECT_FALSE(*told) << "changes are still told with the reader turned off";
}

// The status off as the program starts, and on once it has read it: the program's application
// is then on the accessibility bus, where a reader finds its window.
TEST(LateReader, AReaderTurnedOnAfterTheProgramStartedFindsIt)
{
    if (!inTheWrappersSession())
        GTEST_SKIP() << "runs under with-accessibility-bus.sh only";
    const QString address = accessibilityBusAddress();
    ASSERT_FALSE(address.isEmpty()) << "no accessibility bus on the session bus";
    const QDBusConnection a11y = QDBusConnection::connectToBus(address, QStringLiteral("late-reader"));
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

    // The program as a desktop starts it, no reader on.
    QTemporaryDir config;
    QProcess program;
    startTheProgram(program, config);
    ASSERT_TRUE(program.waitForStarted(kHangGuardMs));
    const qint64 pid = program.processId();
    const ProgramEnding ending{program};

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
