#include "app/ProgramEnd.h"

#include "base/AppConfig.h"
#include "base/OnWorker.h"
#include "base/WorkToFinish.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

void finishOutstandingWork()
{
    // Each save's request fails at the client's limit by itself; the bound here only keeps a
    // save that never ends from holding the program open for good.
    const int bound = 2 * qMax(AppConfig::instance().requestTimeoutMs, 1000);
    const QDeadlineTimer deadline(bound);
    // Wakes the wait below at the bound; every save's end is an event of its own.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(bound);
    // The application's loop has ended, so a nested loop would end at once: events are
    // handled one wait at a time instead.
    while (WorkToFinish::held() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Work nobody waits for any more (the certificate read of a closed login page, a picture
    // decoded for a page that is gone) uses the TLS backend, OpenSSL and Qt's image readers:
    // it must end while they are still there.
    workerPool().waitForDone();
}
