/*
 * Checks how AppConfig combines built-in values, overrides and the installation's ini file. Each
 * test first writes a throwaway ini file through Settings, which points InstallationSettings at
 * it, and then builds a configuration with AppConfig{} or startProduction(). The result is read
 * back through AppConfig::instance() or the reference that startProduction() returns, so the ini
 * has to be in place before the configuration is built.
 */
#include "base/AppConfig.h"
#include "base/InstallationSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Settings {
    explicit Settings(const QByteArray& ini)
    {
        QFile f(dir.filePath("lumora.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        // Closing flushes the buffered bytes, so the file is complete on disk before its path is
        // registered.
        f.close();
        InstallationSettings::setFilePath(dir.filePath("lumora.ini"));
    }
    // The destructor body runs before dir is destroyed, so the path is cleared while the directory
    // still exists.
    ~Settings() { InstallationSettings::setFilePath(QString()); }
    QTemporaryDir dir;
};

TEST(AppConfig, DefaultsWhenNothingWasOverridden)
{
    Settings s("apiHost=dev.example\n");
    // The temporary itself is dropped at once; constructing it is what sets the values instance()
    // returns.
    AppConfig{};
    const AppConfig& c = AppConfig::instance();
    EXPECT_EQ(c.clientId, "token-api-client");
    EXPECT_EQ(c.certificateAsset, "assets/client-lumora.pfx");
    EXPECT_EQ(c.apiPathPrefix, "");
    EXPECT_EQ(c.apiHost, "dev.example");
    EXPECT_EQ(c.gradientStartColor, (Colour{121, 85, 72, 255}));
    EXPECT_EQ(c.gradientEndColor, (Colour{121, 85, 72, 255}));
    EXPECT_EQ(c.appTitle, "Lumora");
}

TEST(AppConfig, ProductionStartUpTakesProductionValuesAndInstallationSecrets)
{
    Settings s("tokenUrl=https://sso.example/token\napiHost=api.example:8443\nclientSecret=s3cr3t\n"
               "certificatePassword=pw\ncipherKey1=1111111111111111\ncipherIv2=2222222222222222\n"
               "cipherKey3=3333333333333333\ncipherIv4=4444444444444444\n");
    const AppConfig& c = AppConfig::startProduction();
    EXPECT_EQ(c.tokenUrl, "https://sso.example/token");
    EXPECT_EQ(c.apiHost, "api.example:8443");
    EXPECT_EQ(c.apiPathPrefix, "verval");
    EXPECT_EQ(c.clientId, "token-api-client-totp");
    EXPECT_EQ(c.certificateAsset, "assets/c-lumora.pfx");
    EXPECT_EQ(c.clientSecret, "s3cr3t");
    EXPECT_EQ(c.certificatePassword, "pw");
    EXPECT_EQ(c.cipherKey1, "1111111111111111");
    EXPECT_EQ(c.cipherIv4, "4444444444444444");
    EXPECT_EQ(c.gradientStartColor, (Colour{195, 1, 1, 255}));
    EXPECT_EQ(c.gradientEndColor, (Colour{148, 0, 0, 255}));
    EXPECT_EQ(c.appTitle, "Lumora");
}

TEST(AppConfig, RequestTimeLimitIsAnInstallationSettingInWholeSeconds)
{
    // Zero, negative, fractional and non-numeric values fall back to 180000 ms, while spaces
    // around a number are accepted. 99999999999 seconds is capped at 2147483, the largest whole
    // number of seconds whose milliseconds still fit a 32-bit int (2147483000 against 2147483647).
    const struct {
        QByteArray ini;
        int ms;
    } cases[] = {
        {"", 180000},
        {"requestTimeoutSeconds=45\n", 45000},
        {"requestTimeoutSeconds= 7 \n", 7000},
        {"requestTimeoutSeconds=0\n", 180000},
        {"requestTimeoutSeconds=-5\n", 180000},
        {"requestTimeoutSeconds=lama\n", 180000},
        {"requestTimeoutSeconds=1.5\n", 180000},
        {"requestTimeoutSeconds=99999999999\n", 2147483000},
    };
    for (const auto& c : cases) {
        Settings s(c.ini);
        EXPECT_EQ(AppConfig::startProduction().requestTimeoutMs, c.ms) << c.ini.constData();
        AppConfig{};
        EXPECT_EQ(AppConfig::instance().requestTimeoutMs, c.ms) << c.ini.constData();
    }
}

TEST(AppConfig, ConstructingMakesTheProcessWideInstance)
{
    Settings s("");
    AppConfig::Overrides o;
    o.apiPathPrefix = "x";
    AppConfig{o};
    EXPECT_EQ(AppConfig::instance().apiPathPrefix, "x");
    // Constructing again without overrides replaces the earlier instance, so the "x" must not
    // linger.
    AppConfig{};
    EXPECT_EQ(AppConfig::instance().apiPathPrefix, "");
}

} // namespace
