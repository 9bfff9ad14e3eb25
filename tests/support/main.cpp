#include "app/Startup.h"
#include "base/OnWorker.h"
#include "session/ApiClient.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    Startup::prepareProcess();
    // The preferences store of a test that sets none of its own is a private one too: a test
    // must never write into the store of the user who runs it, which a program of that user
    // reads (a stored office id of the tests' keys breaks its searches).
    QTemporaryDir preferences;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.filePath("native"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, preferences.filePath("ini"));
    const int rc = RUN_ALL_TESTS();
    // Work a test left on the pool (a picture decoded for a page that is gone) uses Qt's image
    // readers and the TLS backend: it ends while they are still there.
    workerPool().waitForDone();
    ApiClient::resetInstance();
    return rc;
}
