#pragma once

#include "base/AppConfig.h"
#include "base/InstallationSettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Test values only: an installation file with cipher texts and a client identity made up
// for the tests, and the per-user preferences store redirected into a temporary folder.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile ini(dir.filePath("lumora.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("cipherKey1=1234567890123456\ncipherIv2=6543210987654321\n"
                  "cipherKey3=1111222233334444\ncipherIv4=5555666677778888\n"
                  "clientSecret=00000000-test-0000-0000-000000000000\n");
        ini.close();
        InstallationSettings::setFilePath(dir.filePath("lumora.ini"));
        InstallationSettings::setAssetRoot(QStringLiteral(LUMORA_SOURCE_DIR));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("prefs"));
        QSettings().clear();
        AppConfig{};
    }
    void TearDown() override
    {
        QSettings().clear();
        InstallationSettings::setFilePath(QString());
        InstallationSettings::setAssetRoot(QString());
    }

    static QString preference(const QString& key) { return QSettings().value(key).toString(); }

    QTemporaryDir dir;
};

// An unsigned token with the given payload; enough for display-only reading.
inline QString makeToken(const QJsonObject& payload)
{
    auto part = [](const QByteArray& bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part(R"({"alg":"none","typ":"JWT"})") + u'.' + part(QJsonDocument(payload).toJson(QJsonDocument::Compact))
        + QStringLiteral(".c2ln");
}

inline QString profileToken(const QString& employee, const QString& office)
{
    return makeToken(QJsonObject{{"sub", "x"},
                                 {"orvanta-profile", QJsonObject{{"namapegawai", employee}, {"namakantor", office}}}});
}
