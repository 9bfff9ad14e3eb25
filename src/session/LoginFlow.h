#pragma once

#include "session/LoginRecords.h"
#include "session/Notice.h"

#include <QObject>
#include <QCoroTask>

#include <optional>
#include <utility>

// What the first login step hands to the second.
struct OtpHandOver {
    QList<Office> offices;
    QString username;
    QString password;
    bool sa = false;
    QString au;
};

// State and actions of the login page, free of widgets: certificate, version gate and the
// first token request. The page draws from it and forwards its button.
class LoginFlow : public QObject {
    Q_OBJECT
public:
    explicit LoginFlow(QObject* parent = nullptr);

    QString statusText() const { return m_statusText; }
    bool loginEnabled() const { return m_loginEnabled; }
    void setNoticeSink(NoticeSink sink) { m_notice = std::move(sink); }

    // The version text of the installed program, as the build stamped it.
    static QString installedAppVersion();

    // Loads the certificate, fills the client and checks the version; never throws. The
    // certificate is opened on a worker thread; the client is filled on this one.
    QCoro::Task<void> startLoginPage();
    // The version gate alone; throws when the request obtains no response or the answer is
    // not a text.
    QCoro::Task<void> checkAppVersion();
    // The Login button; never throws. On success otpStepReady is emitted. One attempt at a
    // time: a press while an attempt runs sends nothing.
    QCoro::Task<void> loginWithPassword(QString username, QString password);
    bool loginBusy() const { return m_loginBusy; }
    // The officer's Return: the login at once where it is offered; while the version check has
    // not yet answered, kept (the latest Return's values) and sent once the check finds the
    // version current, dropped when it does not.
    void loginWhenOffered(QString username, QString password);

Q_SIGNALS:
    void changed();
    void otpStepReady(const OtpHandOver& values);

private:
    void notify(NoticeKind kind, const QString& title, const QString& message);
    // The two requests of the first step; none when a notice told why not.
    QCoro::Task<std::optional<OtpHandOver>> passwordStep(QString username, QString password);

    // The check has answered (or failed): the login is offered or never will be.
    void versionCheckEnded();

    QString m_statusText;
    bool m_loginEnabled = false;
    bool m_versionCheckEnded = false;
    std::optional<std::pair<QString, QString>> m_keptLogin;
    bool m_loginBusy = false;
    NoticeSink m_notice;
};
