#include "LoginHarness.h"
#include "session/ScriptedService.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Screenshots of the login road for the documentation, taken of the whole virtual screen by
// scripts/screenshots.sh (xvfb-run, LUMORA_SCREENSHOT_DIR); skipped in ordinary runs.
bool shoot(const QString& name)
{
    spin(700); // let the window settle and the PDF view render
    QProcess import;
    import.start("import", {"-window", "root", QDir(qEnvironmentVariable("LUMORA_SCREENSHOT_DIR")).filePath(name)});
    return import.waitForFinished(20000) && import.exitCode() == 0;
}

TEST(Screenshots, LoginRoad)
{
    if (qEnvironmentVariable("LUMORA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    MemoryCredentialStore store;
    LoginHarness app;

    LoginPage* login = app.open();
    ASSERT_TRUE(login->loginButton()->isVisible());
    login->userNameField()->setText(TestUsers::newOfficer);
    login->passwordField()->setText(TestUsers::newOfficerPassword);
    EXPECT_TRUE(shoot("login.png"));

    login->loginButton()->click();
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr; }));
    OtpPage* otp = app.otpPage();
    ASSERT_TRUE(waitUntil([&] { return otp->leftPanel() == 2; }));
    LoginHarness::chooseOffice(otp, "Kantor Pertanahan Kota Arunika");
    otp->otpField()->setText(TestUsers::otp);
    otp->agreementBox()->setChecked(true);
    EXPECT_TRUE(shoot("otp-agreement.png"));

    otp->loginButton()->click();
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    auto* home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
    ASSERT_TRUE(waitUntil([&] { return home->profileLoaded(); }));
    EXPECT_TRUE(shoot("home.png"));
}

} // namespace
