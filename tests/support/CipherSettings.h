#pragma once

#include "base/AppConfig.h"
#include "base/InstallationSettings.h"

#include <QFile>
#include <QTemporaryDir>

// Installs settings with test cipher keys for as long as it lives, so that service ids can be
// made and deciphered; nothing of the kind is committed for real installations.
class CipherSettings {
public:
    CipherSettings()
    {
        QFile ini(m_dir.filePath("lumora.ini"));
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("cipherKey1=1234567890123456\ncipherIv2=6543210987654321\n"
                      "cipherKey3=1111222233334444\ncipherIv4=5555666677778888\n");
            ini.close();
        }
        InstallationSettings::setFilePath(m_dir.filePath("lumora.ini"));
        AppConfig{};
    }
    ~CipherSettings() { InstallationSettings::setFilePath(QString()); }

private:
    QTemporaryDir m_dir;
};
