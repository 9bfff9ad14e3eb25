#pragma once

#include <QWidget>

class QLabel;

// The first login step. Until the login is built it shows only its start-up status.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    explicit LoginPage(QWidget* parent = nullptr);
    QString statusText() const;

private:
    QLabel* m_status;
};
