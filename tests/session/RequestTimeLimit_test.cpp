#include "session/RequestTimeLimit.h"

#include "support/Await.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// A reply that never answers and, aborted, ends as the client's own replies do: its error,
// then its last progress report, then finished.
class SilentReply : public QNetworkReply {
public:
    SilentReply() { open(QIODevice::ReadOnly); }
    void send() { Q_EMIT requestSent(); }
    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        Q_EMIT errorOccurred(OperationCanceledError);
        Q_EMIT downloadProgress(0, 0);
        setFinished(true);
        Q_EMIT finished();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

// A dead service: the request on the wire ends at its limit, and its ending is no sign of life
// for the one handed over just after it, which ends at its own limit, not a whole limit later.
TEST(RequestTimeLimit, EndingARequestIsNoSignOfLifeForThoseStillWaiting)
{
    // Long enough that a timer late on a loaded machine is told from a whole limit.
    constexpr int limitMs = 2000;
    RequestTimeLimit limit;
    SilentReply onTheWire;
    SilentReply waiting;
    QElapsedTimer clock;
    clock.start();
    qint64 wireEnded = -1;
    qint64 waitingEnded = -1;
    QObject::connect(&onTheWire, &QNetworkReply::finished, [&] { wireEnded = clock.elapsed(); });
    QObject::connect(&waiting, &QNetworkReply::finished, [&] { waitingEnded = clock.elapsed(); });

    limit.watch(&onTheWire, limitMs);
    onTheWire.send();
    spin(100);
    const qint64 waitingHanded = clock.elapsed();
    limit.watch(&waiting, limitMs);
    ASSERT_TRUE(waitUntil([&] { return waitingEnded >= 0; }));

    EXPECT_GE(wireEnded, limitMs);
    EXPECT_GE(waitingEnded, waitingHanded + limitMs);
    EXPECT_LT(waitingEnded - waitingHanded, limitMs + limitMs / 2) << "the waiting one ended a limit after the other";
}
