#include "LoginHarness.h"
#include "session/ScriptedService.h"

#include <QApplication>
#include <QJsonObject>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Keys as the keyboard sends them to the focused field: one press and release per character.
void typeKeys(QWidget* field, const QString& text)
{
    field->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

void pressEnter(QWidget* field)
{
    field->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

// The login from the keyboard: the user name and password typed, Enter in the password field
// for the first step; the office chosen, the OTP typed and Enter for the second.
TEST(LoginKeyboard, EnterSubmitsBothStepsToTheHomePage)
{
    MemoryCredentialStore store;
    LoginHarness app;
    LoginPage* page = app.open();
    ASSERT_TRUE(page->loginButton()->isVisible());
    typeKeys(page->userNameField(), TestUsers::officer);
    typeKeys(page->passwordField(), TestUsers::officerPassword);
    EXPECT_EQ(page->userNameField()->text(), TestUsers::officer);
    pressEnter(page->passwordField());
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr || app.notice().has_value(); }));
    OtpPage* otp = app.otpPage();
    ASSERT_NE(otp, nullptr) << (app.notice() ? app.notice()->message.toStdString() : "");

    LoginHarness::chooseOffice(otp, "Kantor Pertanahan Kota Arunika");
    typeKeys(otp->otpField(), TestUsers::otp + "9");
    EXPECT_EQ(otp->otpField()->text(), TestUsers::otp) << "six characters at most";
    pressEnter(otp->otpField());
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    EXPECT_EQ(app.requestsTo("token").size(), 2) << "one request per step";
    EXPECT_EQ(store.secrets.value("access_token").isEmpty(), false);
}

// Enter in the user-name field submits too, and before Login is offered it does nothing.
TEST(LoginKeyboard, EnterInTheUserNameFieldAndBeforeLoginIsOffered)
{
    MemoryCredentialStore store;
    LoginHarness app;
    app.standIn.setRules({QJsonObject{{"op", "getversiterakhir"}, {"status", 502}, {"body", "Bad Gateway"}}});
    LoginPage* gated = app.open();
    ASSERT_FALSE(gated->loginButton()->isVisible());
    typeKeys(gated->userNameField(), TestUsers::officer);
    typeKeys(gated->passwordField(), TestUsers::officerPassword);
    pressEnter(gated->passwordField());
    spin(300);
    EXPECT_TRUE(app.requestsTo("token").isEmpty()) << "no Login offered, nothing sent";

    app.standIn.setRules({});
    LoginPage* page = app.open();
    ASSERT_TRUE(page->loginButton()->isVisible());
    typeKeys(page->userNameField(), TestUsers::officer);
    typeKeys(page->passwordField(), TestUsers::officerPassword);
    pressEnter(page->userNameField());
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr; }));
}

} // namespace
