#include "app/ProgramOnDisplay.h"
#include "app/ui/ScreenReaderStatus.h"
#include "support/Await.h"
#include "support/StandIn.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include <time.h>

namespace {

// D-Bus's own limit for an answer (libdbus's default): what each call to a silent bus waited
// before the program set a limit of its own on its reads.
constexpr qint64 dbusOwnAnswerLimitMs = 25000;
// What the start takes on top of the program's last read giving up, on a busy machine with the
// sanitizers' build: the window and its login page made, the version asked. Measured here: 0.3 s,
// under 1 s with a busy loop on every core; without the program's limit the read alone waits
// D-Bus's.
constexpr qint64 startAfterTheLastReadMs = 4000;
static_assert(ScreenReaderStatus::busAnswerLimitMs + startAfterTheLastReadMs < dbusOwnAnswerLimitMs / 2,
              "the bound tells the program's limit from D-Bus's own");

// A session bus of the test's own (tests/app/silent_session_bus.py) that takes the program's
// connection, lets it log in and then answers only what its mode says: "hello" nothing more,
// "a11y" that the accessibility bus is there. It lists each message it receives, with the time
// it came on the monotonic clock.
class SilentSessionBus {
public:
    explicit SilentSessionBus(const QString& mode)
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no folder for the bus");
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(LUMORA_TEST_DIR "/app/silent_session_bus.py"), socketPath(), mode});
        m_output = outputUntil(m_process, "ready\n");
        if (!m_output.contains("ready\n"))
            throw std::runtime_error("the silent bus did not start");
    }
    ~SilentSessionBus()
    {
        // It ends when its input closes.
        m_process.closeWriteChannel();
        awaitEnd(m_process);
    }
    QString address() const { return QStringLiteral("unix:path=") + socketPath(); }

    // When the first message whose line holds `call` came (ms on the monotonic clock), if it
    // has come.
    std::optional<qint64> cameAt(const QString& call)
    {
        pull();
        for (const QByteArray& line : m_output.split('\n'))
            if (QString::fromUtf8(line).contains(call))
                return qint64(line.left(line.indexOf(' ')).toDouble() * 1000);
        return std::nullopt;
    }
    QString received()
    {
        pull();
        return QString::fromUtf8(m_output);
    }

private:
    void pull()
    {
        m_process.waitForReadyRead(0);
        m_output += m_process.readAllStandardOutput();
    }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("bus")); }

    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_output;
};

// Now on the monotonic clock, as the bus tells its times.
qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool versionAsked(StandIn& standIn)
{
    for (const StandInRequest& r : standIn.requests())
        if (r.op == QLatin1String("getversiterakhir"))
            return true;
    return false;
}

} // namespace

// The program started on a session bus that took its connection and then stays silent: its own
// reads of the reader's status (is the accessibility bus there, is a reader on) give up after
// their short limit, and the login page shows (it asks for the latest version) within a few
// seconds of that limit from the program's last read reaching the bus, where a read that waited
// D-Bus's own limit would hold it over 25 s.
// On the offscreen platform, which has no accessibility bridge: Qt's own calls to the bus, which
// wait D-Bus's limit, are not made there.
TEST(ProgramStart, ASilentSessionBusHoldsTheStartNoLongerThanTheStatusReadsLimit)
{
    const struct {
        const char* bus;
        const char* mode;
        const char* lastRead; // the last of the program's reads that the bus leaves unanswered
    } cases[] = {
        {"silent after the login", "hello", "NameHasOwner org.a11y.Bus"},
        {"the accessibility bus there, then silent", "a11y", "Get org.a11y.Status ScreenReaderEnabled"},
    };
    StandIn standIn;
    InstalledProgram program(standIn);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bus);
        SilentSessionBus bus(QString::fromLatin1(c.mode));
        QProcessEnvironment env = program.environment(QByteArray());
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        standIn.reset();
        QProcess lumora;
        lumora.setProcessEnvironment(env);
        lumora.setStandardOutputFile(QProcess::nullDevice());
        lumora.setStandardErrorFile(QProcess::nullDevice());
        lumora.start(program.path(), {});
        ASSERT_TRUE(lumora.waitForStarted(kHangGuardMs));
        struct Ending {
            QProcess& program;
            ~Ending()
            {
                program.kill();
                program.waitForFinished(kHangGuardMs);
            }
        } ending{lumora};

        ASSERT_TRUE(becomes([&] { return versionAsked(standIn) || lumora.state() != QProcess::Running; }))
            << "the login page did not show";
        const qint64 shownAt = monotonicMs();
        ASSERT_EQ(lumora.state(), QProcess::Running) << "the program ended";
        const std::optional<qint64> readAt = bus.cameAt(QString::fromLatin1(c.lastRead));
        ASSERT_TRUE(readAt) << "the program's read never reached the bus; it received:\n"
                            << bus.received().toStdString();
        EXPECT_LT(shownAt - *readAt, ScreenReaderStatus::busAnswerLimitMs + startAfterTheLastReadMs)
            << "the login page showed " << (shownAt - *readAt) << " ms after the program's read reached the bus, "
            << "whose answer it waits for at most " << ScreenReaderStatus::busAnswerLimitMs << " ms";
    }
}
