#include "app/ProgramEnd.h"
#include "app/QtTranslations.h"
#include "app/ui/AppRoot.h"
#include "app/ui/EarlyFonts.h"
#include "app/ui/FirstWindowSize.h"
#include "app/ui/ScreenReaderStatus.h"
#include "app/Startup.h"
#include "base/AppConfig.h"
#include "session/ApiClient.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const bool followReader = Startup::keepReachableByScreenReaders();
    EarlyFonts fonts;
    QApplication app(argc, argv);
    const auto readerStatus = followReader ? ScreenReaderStatus::follow() : nullptr;
    QtTranslations::install(app);
    Startup::prepareProcess();
    AppConfig::startProduction();

    int rc = 0;
    fonts.wait();
    {
        AppRoot root;
        showWithinScreen(root, QSize(1280, 800));
        rc = app.exec();
    }
    finishOutstandingWork();
    // The client's network managers and their threads go before the application object and
    // the statics; so does what the closed window deleted later (a map's tile client), which
    // waits for a loop that runs no more.
    ApiClient::resetInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
