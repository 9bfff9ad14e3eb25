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
    // Blocks of 128 KiB and more (answer bodies, a large book's lists) are mapped on their own
    // and given back when freed. By default glibc raises that limit to the largest block freed
    // so far: from the second check of a large book on, its big blocks came from the heap and
    // stayed there, and each later check peaked a tenth higher than the first.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
} // namespace Startup
