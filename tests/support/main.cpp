#include "app/Startup.h"
#include "base/OnWorker.h"
#include "session/ApiClient.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    Startup::prepareProcess();
    const int rc = RUN_ALL_TESTS();
    // Work a test left on the pool (a picture decoded for a page that is gone) uses Qt's image
    // readers and the TLS backend: it ends while they are still there.
    workerPool().waitForDone();
    ApiClient::resetInstance();
    return rc;
}
