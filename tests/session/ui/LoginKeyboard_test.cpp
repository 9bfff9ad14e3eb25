#include "LoginHarness.h"
#include "session/ScriptedService.h"
#include "support/WindowWalk.h"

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

// Enter in the user-name field submits too; where the version check never offers Login (a
// server error), it does nothing.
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

// The user name, Tab, the password and Return typed as the window opens, before the version
// answer has come: the Return is kept. Once the answer finds the version current the login goes
// out with what was typed; an outdated version or a failed check still stops it.
TEST(LoginKeyboard, AReturnPressedBeforeLoginIsOfferedIsKept)
{
    const struct {
        const char* what;
        QJsonObject versionRule; // the version answer, held until the keys are typed
        const char* status;      // the page's text in place of Login; none where it signs in
    } cases[] = {
        {"current version", {{"op", "getversiterakhir"}, {"hold", "version"}}, nullptr},
        {"outdated version",
         {{"op", "getversiterakhir"}, {"hold", "version"}, {"status", 200}, {"body", "\"0.0.1\""}},
         "Terdapat pembaruan aplikasi. Saat ini anda menggunakan "},
        {"server error",
         {{"op", "getversiterakhir"}, {"hold", "version"}, {"status", 502}, {"body", "Bad Gateway"}},
         "Terjadi kendala di server (502)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryCredentialStore store;
        LoginHarness app;
        app.standIn.setRules({c.versionRule});
        app.root = std::make_unique<AppRoot>();
        app.root->resize(1280, 800);
        app.root->show();
        auto* page = qobject_cast<LoginPage*>(app.root->stack()->top());
        ASSERT_TRUE(page);
        ASSERT_TRUE(madeActive(app.root.get()));
        ASSERT_NO_FATAL_FAILURE(typeKeys(TestUsers::officer));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(typeKeys(TestUsers::officerPassword));
        ASSERT_EQ(QApplication::focusWidget(), page->passwordField());
        ASSERT_EQ(page->statusText(), "Login belum tersedia...");
        ASSERT_FALSE(page->loginButton()->isVisible());
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));

        app.standIn.release(QStringLiteral("version"));
        ASSERT_TRUE(waitUntil([&] {
            return page->flow()->loginEnabled() || page->statusText() != "Login belum tersedia...";
        }));
        if (c.status) {
            EXPECT_TRUE(page->statusText().startsWith(QString::fromUtf8(c.status))) << page->statusText().toStdString();
            EXPECT_FALSE(page->flow()->loginBusy());
            EXPECT_TRUE(app.requestsTo("token").isEmpty()) << "the check did not stop the login";
            continue;
        }
        // The kept login starts as the check offers Login.
        ASSERT_TRUE(page->flow()->loginBusy() || app.otpPage()) << "the early Return was dropped";
        ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr || app.notice().has_value(); }));
        ASSERT_TRUE(app.otpPage()) << app.notice()->message.toStdString();
        const QList<StandInRequest> logins = app.requestsTo("token");
        ASSERT_EQ(logins.size(), 1);
        const QueryParams sent = formFields(logins.first().body);
        // Compared, never printed: one of them is the password.
        EXPECT_TRUE(sent.value(0) == qMakePair(QStringLiteral("username"), TestUsers::officer));
        EXPECT_TRUE(sent.value(1) == qMakePair(QStringLiteral("password"), TestUsers::officerPassword));
    }
}

} // namespace
