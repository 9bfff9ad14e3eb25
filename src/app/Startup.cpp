#include "app/Startup.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace Startup {
void prepareProcess()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.tlsbackend.*=false\nqt.network.ssl*=false"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
}
} // namespace Startup
