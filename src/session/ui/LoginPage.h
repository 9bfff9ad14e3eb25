#pragma once

#include <QWidget>

class LoginFlow;
class QLabel;
class QLineEdit;
class QPushButton;
struct OtpHandOver;

// The first login step: the login picture beside user name, password and the Login button,
// which appears only once the version check has found the installed version current.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    explicit LoginPage(QWidget* parent = nullptr);

    LoginFlow* flow() const { return m_flow; }
    QString statusText() const;
    // Test seams: the two fields and the button (shown only when login is offered).
    QLineEdit* userNameField() const { return m_userName; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* loginButton() const { return m_login; }

Q_SIGNALS:
    // The OTP step that followed this page signed the officer in; the owner shows what comes next.
    void signedIn();

protected:
    bool event(QEvent* event) override;

private:
    void redraw();
    void openOtpStep(const OtpHandOver& values);

    LoginFlow* m_flow;
    QLineEdit* m_userName;
    QLineEdit* m_password;
    QPushButton* m_login;
    QLabel* m_status;
    bool m_started = false;
};
