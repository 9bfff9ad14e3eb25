#include "app/ProgramEnd.h"

#include "base/AppConfig.h"
#include "base/OnWorker.h"
#include "base/WorkToFinish.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <limits>

void finishOutstandingWork()
{
    // Each save's request fails at the client's limit by itself; the bound here only keeps a
    // save that never ends from holding the program open for good.
    // Counted wide: a limit of weeks (it is a setting) must not turn the bound negative.
    const qint64 bound = 2 * qint64(qMax(AppConfig::instance().requestTimeoutMs, 1000));
    const QDeadlineTimer deadline(bound, Qt::PreciseTimer);
    // Wakes the wait below at the bound; every save's end is an event of its own. Set again
    // for what remains at each wake, as one timer holds no more than an int of milliseconds.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    // The application's loop has ended, so a nested loop would end at once: events are
    // handled one wait at a time instead.
    while (WorkToFinish::held() > 0 && !deadline.hasExpired()) {
        wake.start(int(qBound(qint64(1), deadline.remainingTime(), qint64(std::numeric_limits<int>::max()))));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Work nobody waits for any more (the certificate read of a closed login page, a picture
    // decoded for a page that is gone) uses the TLS backend, OpenSSL and Qt's image readers:
    // it must end while they are still there.
    workerPool().waitForDone();
}
