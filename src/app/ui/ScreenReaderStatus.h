#pragma once

#include <QAccessible>
#include <QObject>
#include <QVariantMap>

#include <memory>

// Qt's accessibility follows the accessibility bus's status while the program runs. Qt's bridge
// joins the bus as the program starts (Startup::keepReachableByScreenReaders), so that a reader
// turned on later finds the window; until the status says a reader is on, Qt's accessibility
// stays off as it does without a reader: no events, no document's text read for a reader.
class ScreenReaderStatus : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // After the application object; none where the session has no accessibility bus.
    static std::unique_ptr<ScreenReaderStatus> follow();
    ~ScreenReaderStatus() override;

    // How long each read of the status waits for the session bus's answer. A working session bus
    // answers within a millisecond; one that took the connection and then stays silent held the
    // start for D-Bus's own limit (25 s) per call.
    static constexpr int busAnswerLimitMs = 1000;

    void accessibilityActiveChanged(bool active) override;

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    explicit ScreenReaderStatus(bool readerOn);
    void apply();

    bool m_readerOn;
};
