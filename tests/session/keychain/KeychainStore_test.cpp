#include "session/KeychainStore.h"
#include "session/ui/LoginHarness.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// These run for real only inside tests/session/keychain/with-keyring.sh (CTest:
// session.keychain.SecretService); elsewhere there is no Secret Service to talk to.
bool secretServiceUp()
{
    return qEnvironmentVariable("LUMORA_SECRET_SERVICE") == "1";
}

TEST(KeychainStore, KeepsReplacesAndReadsSecrets)
{
    if (!secretServiceUp())
        GTEST_SKIP() << "needs the private Secret Service of with-keyring.sh";
    KeychainStore store;
    EXPECT_FALSE(await(store.readSecret("never-written")));
    await(store.writeSecret("access_token", "first"));
    await(store.writeSecret("access_token", "second"));
    EXPECT_EQ(await(store.readSecret("access_token")), "second");
    EXPECT_EQ(await(KeychainStore().readSecret("access_token")), "second") << "kept in the store, not the object";
}

TEST(KeychainStore, LoginKeepsTheTokenThatTheHomePageReads)
{
    if (!secretServiceUp())
        GTEST_SKIP() << "needs the private Secret Service of with-keyring.sh";
    ASSERT_NE(dynamic_cast<KeychainStore*>(&CredentialStore::current()), nullptr) << "the application's own store";
    LoginHarness app;
    OtpPage* otp = app.passwordStep(TestUsers::officer, TestUsers::officerPassword);
    ASSERT_NE(otp, nullptr);
    app.secondStep(otp, "Kantor Pertanahan Kota Arunika", TestUsers::otp, false);
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));

    auto* home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
    ASSERT_TRUE(waitUntil([&] { return home->profileLoaded(); }));
    EXPECT_EQ(home->greetingText(), "Selamat datang, Sri Wahyuni");

    const std::optional<QString> kept = await(KeychainStore().readSecret("access_token"));
    ASSERT_TRUE(kept);
    const auto offices = app.requestsTo("ambilkantorpns");
    ASSERT_EQ(offices.size(), 1);
    EXPECT_TRUE(offices[0].header("Authorization") == "Bearer " + kept->toUtf8()) << "the kept token as bearer";
}

// A desktop without a Secret Service (a fresh machine, no session bus): the token comes for the
// right OTP, keeping it fails, and the officer is told that, not that the OTP was wrong.
TEST(KeychainStore, LoginWithoutSecretServiceSaysTheStoreFailed)
{
    if (secretServiceUp())
        GTEST_SKIP() << "a Secret Service is running";
    // No bus to reach, whatever the environment offered; read when the store first connects.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lumora-no-bus");
    try {
        await(KeychainStore().writeSecret("access_token", "probe"));
        GTEST_SKIP() << "this process already reached a credential store";
    } catch (const CredentialStoreError&) {
    }
    ASSERT_NE(dynamic_cast<KeychainStore*>(&CredentialStore::current()), nullptr) << "the application's own store";
    LoginHarness app;
    OtpPage* otp = app.passwordStep(TestUsers::officer, TestUsers::officerPassword);
    ASSERT_NE(otp, nullptr);
    app.secondStep(otp, "Kantor Pertanahan Kota Arunika", TestUsers::otp, false);
    ASSERT_TRUE(waitUntil([&] { return app.notice().has_value(); }));
    EXPECT_EQ(app.notice()->title, "Kesalahan");
    EXPECT_TRUE(app.notice()->message.contains("keyring")) << app.notice()->message.toStdString();
    EXPECT_NE(app.notice()->message, "OTP tidak sesuai");
    EXPECT_EQ(app.signedIn(), nullptr);
    EXPECT_TRUE(app.requestsTo("ambilkantorpns").isEmpty()) << "no bearer set, nothing more asked";
}

} // namespace
