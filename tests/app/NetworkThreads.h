#pragma once

#include "support/Await.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QThread>

// The threads of the network managers in this process (Qt names each after its manager).
inline int networkThreads()
{
    int n = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        n += comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("QNetworkAccess");
    }
    return n;
}

// Waits, without an event loop (the program's end has none), until at most that many are left;
// a thread whose manager is gone is still counted while it exits.
inline int networkThreadsAfterTheirEnd(int atMost)
{
    QDeadlineTimer guard(kHangGuardMs);
    while (networkThreads() > atMost && !guard.hasExpired())
        QThread::msleep(10);
    return networkThreads();
}
