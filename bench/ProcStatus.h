#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A memory field of the process's status ("VmRSS:", "VmHWM:" for its peak since it started), in
// MB (/proc/self/status).
inline double processStatusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Starts the process's peak ("VmHWM:") afresh from its resident memory now, so that the next
// reading is the peak of what ran since (/proc/self/clear_refs).
inline bool restartPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}
