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
