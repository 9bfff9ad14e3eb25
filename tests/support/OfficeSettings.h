#pragma once

#include "session/IdCipher.h"

#include <QSettings>
#include <QTemporaryDir>

// The preferences store of a test: the real one, in a private folder, with office 3201 chosen;
// cleared again at the test's end.
class OfficeSettings {
public:
    bool use()
    {
        if (!m_folder.isValid())
            return false;
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
        QSettings().setValue("kantorid", IdCipher::encryptOfficeId("3201"));
        return true;
    }
    static void clear() { QSettings().clear(); }

private:
    QTemporaryDir m_folder;
};
