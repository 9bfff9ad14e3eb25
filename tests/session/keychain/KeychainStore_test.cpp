#include "session/KeychainStore.h"
#include "session/ui/LoginHarness.h"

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

} // namespace
