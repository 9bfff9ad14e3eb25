#pragma once

#include "support/Await.h"

#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <utility>

// One test of this program run in a child process, for a test that needs an application of its
// own (one where nothing ran before, or on another platform): the environment with the
// variables set, whichever shard of the suite the caller is.
struct AloneRun {
    bool passed = false;
    QString output;
};

inline AloneRun runAlone(const QString& test, const QList<std::pair<QString, QString>>& set)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : set)
        env.insert(name, value);
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    const bool ended = child.waitForFinished(kHangGuardMs);
    AloneRun run;
    run.output = QString::fromLocal8Bit(child.readAll());
    run.passed = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && run.output.contains(QStringLiteral("[       OK ] ") + test);
    if (!ended)
        run.output += QStringLiteral("\n(it did not end)");
    return run;
}
