#include "app/Startup.h"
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
    ApiClient::resetInstance();
    return rc;
}
