#include "session/ui/LoginPage.h"

#include "session/LoginFlow.h"
#include "session/ui/LoginForm.h"
#include "session/ui/Notices.h"
#include "session/ui/OtpPage.h"
#include "widgets/GradientButton.h"
#include "widgets/PageAnnouncement.h"
#include "widgets/PageStack.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QVBoxLayout>

LoginPage::LoginPage(QWidget* parent)
    : QWidget(parent)
    , m_flow(new LoginFlow(this))
    , m_userName(new QLineEdit)
    , m_password(new QLineEdit)
    , m_login(new GradientButton(QStringLiteral("Login"), QColor(195, 1, 1), QColor(148, 0, 0)))
    , m_status(new QLabel)
{
    setObjectName(QStringLiteral("LoginPage"));
    m_userName->setObjectName(QStringLiteral("userName"));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    // No label stands beside the two fields: their names are for assistive technology.
    m_userName->setAccessibleName(QStringLiteral("Nama pengguna"));
    m_password->setAccessibleName(QStringLiteral("Kata sandi"));
    // The page hands its keys to the user-name field: what the officer types first, as the
    // window opens, is the user name.
    setFocusProxy(m_userName);
    LoginForm::styleField(m_userName);
    LoginForm::styleField(m_password);
    m_login->setFixedSize(200, 35);
    m_status->setObjectName(QStringLiteral("loginStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);

    auto* welcome = new QLabel(
        QStringLiteral("Selamat datang kembali pada aplikasi validasi. Silahkan masukkan nama dan password anda.."));
    LoginForm::styleHeading(welcome);
    Accessibility::namePage(this, welcome->text());

    auto* column = new QVBoxLayout;
    column->addWidget(welcome);
    column->addSpacing(20);
    column->addWidget(m_userName);
    column->addSpacing(20);
    column->addWidget(m_password);
    column->addSpacing(30);
    column->addWidget(m_login, 0, Qt::AlignLeft);
    column->addWidget(m_status);

    LoginForm::layOut(this, LoginForm::loginPicture(), 1,
                      column, 1);

    m_flow->setNoticeSink([this](NoticeKind kind, const QString& title, const QString& message) {
        showNotice(this, kind, title, message);
    });
    connect(m_flow, &LoginFlow::changed, this, &LoginPage::redraw);
    connect(m_flow, &LoginFlow::otpStepReady, this, &LoginPage::openOtpStep);
    // Each press starts its own attempt; the button stays active meanwhile.
    connect(m_login, &QPushButton::clicked, this,
            [this] { m_flow->loginWithPassword(m_userName->text(), m_password->text()); });
    // Enter in either field logs in as Login does; pressed before Login is offered (a fast
    // typist, a password manager typing as the window opens), the login follows once it is.
    for (QLineEdit* field : {m_userName, m_password})
        connect(field, &QLineEdit::returnPressed, this,
                [this] { m_flow->loginWhenOffered(m_userName->text(), m_password->text()); });
    redraw();
}

QString LoginPage::statusText() const
{
    return m_flow->statusText();
}

bool LoginPage::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !m_started) {
        m_started = true;
        // The start waits for the end of the first frame: the window shows its first text at
        // once, and the certificate work never delays it.
        QMetaObject::invokeMethod(this, [this] { m_flow->startLoginPage(); }, Qt::QueuedConnection);
    }
    return handled;
}

void LoginPage::redraw()
{
    m_login->setVisible(m_flow->loginEnabled());
    m_status->setVisible(!m_flow->loginEnabled());
    m_status->setText(m_flow->statusText());
}

void LoginPage::openOtpStep(const OtpHandOver& values)
{
    if (PageStack* stack = PageStack::of(this)) {
        auto* otp = new OtpPage(values);
        connect(otp, &OtpPage::signedIn, this, &LoginPage::signedIn);
        stack->push(otp);
    }
}
