#include "NetworkThreads.h"
#include "support/GrownBook.h"
#include "support/WindowWalk.h"

#include "app/ProgramEnd.h"
#include "base/AppConfig.h"
#include "base/WorkToFinish.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "session/ApiClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

// The child run's settings, from the test that starts it.
constexpr char kGrownData[] = "LUMORA_GROWN_DATA";
constexpr char kCloseAfterMs[] = "LUMORA_CLOSE_AFTER_MS";
const QString kBook = QStringLiteral("BT-3201-0026");

class Walk : public WindowWalk {
public:
    explicit Walk(LoginHarness& harness) : m_harness(harness) {}
    using WindowWalk::clickResultRow;
    using WindowWalk::logInAsOfficer;
    using WindowWalk::openTile;
    using WindowWalk::searchByKeys;

protected:
    AppRoot* window() const override { return m_harness.root.get(); }

private:
    LoginHarness& m_harness;
};

// The child run: the grown book's row tapped, the window closed the given time later while its
// check still fetches the entries' records, then the program's end as main() takes it: the
// outstanding work, the client with its network threads, then (in the test program's main) the
// application object and the statics. The stand-in is left serving to the last instant, as the service does; the
// parent ends it with the child's process group.
TEST(LargeCheckEnd, DISABLED_WindowClosedWhileTheCheckRuns)
{
    const QString data = qEnvironmentVariable(kGrownData);
    ASSERT_FALSE(data.isEmpty()) << "started by ClosedWhileALargeCheckRunsItEndsCleanly only";
    StandIn::Options options;
    options.dataDir = data;
    auto* harness = new LoginHarness(options);
    harness->open();
    Walk walk(*harness);
    auto* page = walk.openTile<LandBookCheckPage>(walk.logInAsOfficer(), QStringLiteral("Buku Tanah"));
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(Walk::searchByKeys(page, QStringLiteral("Desa Sukamaju"), {{SearchInput::Number, QStringLiteral("26")}}));
    ASSERT_NO_FATAL_FAILURE(Walk::clickResultRow(page, QStringLiteral("00026")));
    ASSERT_TRUE(waitUntil([&] { return page->state().runPending(); })) << "the row started no check";
    // The book itself comes first; the moment counts from its entry records reaching the service,
    // thousands of them then on their way. A fault injected, not a time measured.
    ASSERT_TRUE(waitUntil([&] {
        for (const StandInRequest& r : harness->standIn.requests())
            if (r.op.startsWith(QStringLiteral("getrawdata")))
                return true;
        return false;
    }, 120000)) << "no entry record was asked for";
    spin(qEnvironmentVariableIntValue(kCloseAfterMs));
    EXPECT_TRUE(page->state().runPending()) << "the check ended before the window was closed";
    harness->root->close();
    harness->root.reset();
    finishOutstandingWork();
    // The client's network threads end with it, before the application object and the statics
    // go; waited for without an event loop, as the program's end has none.
    const int before = networkThreads();
    ASSERT_GT(before, 0);
    ApiClient::resetInstance();
    EXPECT_LT(networkThreadsAfterTheirEnd(before - 1), before) << "the client's network thread outlived it";
}

// The window closed while a 3,000-entry book's check has hundreds of requests on their way:
// the process ends with exit code 0 every time, its network threads gone before the statics.
TEST(LargeCheckEnd, ClosedWhileALargeCheckRunsItEndsCleanly)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(GrownBook::copySampleData(data.path()) && GrownBook::growBookInto(data.path(), kBook));
    // More rounds where one wants them (LUMORA_EXIT_ROUNDS); two keep the test command short.
    const int rounds = qEnvironmentVariableIsSet("LUMORA_EXIT_ROUNDS") ? qEnvironmentVariableIntValue("LUMORA_EXIT_ROUNDS") : 2;
    for (const int closeAfterMs : {300, 600, 1000}) {
        for (int round = 1; round <= rounds; ++round) {
            SCOPED_TRACE(testing::Message() << "closed " << closeAfterMs << " ms after the entry records began, round " << round);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kGrownData), data.path());
            env.insert(QString::fromLatin1(kCloseAfterMs), QString::number(closeAfterMs));
            // The child runs its one test whichever shard of the suite this one is.
            env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
            env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
            child.setProcessEnvironment(env);
            // A group of its own, so that the stand-in it leaves serving ends with it.
            child.setChildProcessModifier([] { ::setpgid(0, 0); });
            child.setStandardOutputFile(QProcess::nullDevice());
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=LargeCheckEnd.DISABLED_WindowClosedWhileTheCheckRuns"),
                         QStringLiteral("--gtest_also_run_disabled_tests")});
            ASSERT_TRUE(child.waitForStarted(30000));
            const qint64 group = child.processId();
            const bool ended = child.waitForFinished(240000);
            ::kill(-pid_t(group), SIGKILL);
            ASSERT_TRUE(ended) << "the program did not end after its window was closed";
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the program crashed";
            EXPECT_EQ(child.exitCode(), 0);
        }
    }
}

// A save that never ends holds the end for twice the request limit, no less and not for good:
// its wake may not come early and leave the wait with nothing to wake it. The work is let go
// a minute on, so that an end that missed its bound still returns.
TEST(ProgramEndBound, WorkThatNeverEndsHoldsTheEndToItsBound)
{
    AppConfig::Overrides overrides;
    overrides.requestTimeoutMs = 1000;
    const AppConfig config(overrides);
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        auto work = std::make_unique<WorkToFinish>(QStringLiteral("penyimpanan yang tidak pernah selesai"));
        const QObject guard;
        QTimer::singleShot(60000, &guard, [&work] { work.reset(); });
        QElapsedTimer clock;
        clock.start();
        finishOutstandingWork();
        EXPECT_TRUE(work) << "the end waited past its bound, until the work was let go";
        EXPECT_GE(clock.elapsed(), 2000) << "the end gave up on the work before its bound";
    }
}

// The largest limit a setting gives (weeks): the bound stays a bound, the end waits for the
// work and returns once it is done.
TEST(ProgramEndBound, ALimitOfWeeksStillWaitsForTheWork)
{
    AppConfig::Overrides overrides;
    overrides.requestTimeoutMs = std::numeric_limits<int>::max();
    const AppConfig config(overrides);
    auto work = std::make_unique<WorkToFinish>(QStringLiteral("penyimpanan yang tidak pernah selesai"));
    const QObject guard;
    QTimer::singleShot(100, &guard, [&work] { work.reset(); });
    finishOutstandingWork();
    EXPECT_FALSE(work) << "the end returned while the work was held";
}

} // namespace
