#include "app/AppConfig.h"
#include "app/ui/AppRoot.h"
#include "app/Startup.h"
#include "session/ApiClient.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Startup::prepareProcess();
    AppConfig::startProduction();

    int rc = 0;
    {
        AppRoot root;
        root.resize(1280, 800);
        root.show();
        rc = app.exec();
    }
    // The client owns network objects that must go before the application object.
    ApiClient::resetInstance();
    return rc;
}
