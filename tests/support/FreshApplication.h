#pragma once

#include "support/Await.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

// A test that needs an application of its own, where nothing ran before it (what a process does
// once, at its start): written as a disabled test of the same program and run alone in a child
// process of it by the test that stands for it.
namespace FreshApplication {

// Set for the child run.
constexpr char marker[] = "LUMORA_FRESH_APPLICATION";

inline bool isThisOne()
{
    return qEnvironmentVariableIsSet(marker);
}

// Runs the disabled test of that full name ("Suite.DISABLED_Name") in a child process of this
// program and fails where it does.
inline void run(const QString& test)
{
    SCOPED_TRACE(test.toStdString());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(marker), QStringLiteral("1"));
    // The child runs its one test whichever shard of the suite this one is.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(kHangGuardMs));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(child.exitCode() == 0 && output.contains(QStringLiteral("[       OK ] ") + test))
        << output.toStdString();
}

} // namespace FreshApplication
