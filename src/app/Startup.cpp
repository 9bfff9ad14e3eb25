#include "app/Startup.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Startup {
void prepareProcess()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.tlsbackend.*=false\nqt.network.ssl*=false"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
#ifdef __GLIBC__
    // Blocks of 4 MiB and more (a large book's answer body and parse buffers) are mapped on
    // their own and given back when freed. By default glibc raises that limit to the largest
    // block freed so far: from the second check of a large book on, those blocks came from the
    // heap and stayed there, and each later check peaked higher than the first. Smaller limits
    // cost the reads and writes of details their speed; the heap's free top is given back from
    // twice the limit on, as glibc's own rule has it.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

bool keepReachableByScreenReaders()
{
    // Read by Qt only where the accessibility bus is there.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        return false;
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    return true;
}
} // namespace Startup
