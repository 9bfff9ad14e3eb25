/*
 * Reads the reader flag once over the session bus, then keeps it current from change signals. Both
 * ways end in m_readerOn, and apply() brings the platform's active state into line with it. The
 * activation observer covers the remaining case, Qt switching itself on while the flag is off.
 */
#include "app/ui/ScreenReaderStatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

const QString busService = QStringLiteral("org.a11y.Bus");
const QString busPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString readerProperty = QStringLiteral("ScreenReaderEnabled");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QPlatformAccessibility* platformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

std::unique_ptr<ScreenReaderStatus> ScreenReaderStatus::follow()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return nullptr;
    // The bus itself is asked first whether the name has an owner: a call addressed straight to an
    // absent service could make the bus start it. With the read below, a silent bus holds the
    // start for at most two limits, 2 s.
    QDBusMessage hasBus = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasBus << busService;
    const QDBusMessage there = session.call(hasBus, QDBus::Block, busAnswerLimitMs);
    if (there.type() != QDBusMessage::ReplyMessage || there.arguments().isEmpty()
        || !there.arguments().constFirst().toBool())
        return nullptr;
    QDBusMessage get = QDBusMessage::createMethodCall(busService, busPath, propertiesInterface, QStringLiteral("Get"));
    get << statusInterface << readerProperty;
    const QDBusMessage reply = session.call(get, QDBus::Block, busAnswerLimitMs);
    // Get wraps the value in a variant, hence the two steps to the bool. An error or a timeout
    // counts as reader off, and a later change signal can still turn it on.
    const bool readerOn = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                          && reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
    std::unique_ptr<ScreenReaderStatus> status(new ScreenReaderStatus(readerOn));
    // From whoever sends it: a sender named by its well-known name would have Qt ask the bus
    // for that name's owner, waiting D-Bus's own limit for the answer. Only the status is read.
    session.connect(QString(), busPath, propertiesInterface, QStringLiteral("PropertiesChanged"), status.get(),
                    SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    return status;
}

ScreenReaderStatus::ScreenReaderStatus(bool readerOn)
    : m_readerOn(readerOn)
{
    QAccessible::installActivationObserver(this);
    apply();
}

ScreenReaderStatus::~ScreenReaderStatus()
{
    QAccessible::removeActivationObserver(this);
}

// The call is queued so that the bridge finishes joining first. apply() then uses the flag as it
// stands at that moment, so a reader turned on in between stays on.
void ScreenReaderStatus::accessibilityActiveChanged(bool active)
{
    // Qt's bridge switches itself on as it joins the bus, and joins it only while on: off again
    // once it has.
    if (active && !m_readerOn)
        QMetaObject::invokeMethod(this, &ScreenReaderStatus::apply, Qt::QueuedConnection);
}

void ScreenReaderStatus::propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // The signal is shared by all interfaces on this path. A property named only in the
    // invalidated list carries no value and leaves the flag unchanged.
    if (interface != statusInterface || !changed.contains(readerProperty))
        return;
    m_readerOn = changed.value(readerProperty).toBool();
    apply();
}

// Callers set m_readerOn beforehand: when setActive(true) notifies the observer, it finds the flag
// on and queues nothing, so the two do not chase each other.
void ScreenReaderStatus::apply()
{
    QPlatformAccessibility* platform = platformAccessibility();
    if (platform && platform->isActive() != m_readerOn)
        platform->setActive(m_readerOn);
}
