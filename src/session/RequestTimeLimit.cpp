#include "session/RequestTimeLimit.h"
#include "session/WholeAnswer.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 nsPerMs = 1000 * 1000;
constexpr qint64 noDeadline = std::numeric_limits<qint64>::max();
} // namespace

RequestTimeLimit::RequestTimeLimit(QObject* parent)
    : QObject(parent)
    , m_lifeNs(std::numeric_limits<qint64>::min() / 2)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    // A coarse timer fires up to 5% early; the deadline is checked again when it fires anyway.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RequestTimeLimit::expire);
}

void RequestTimeLimit::watch(QNetworkReply* reply, int limitMs)
{
    if (!reply || reply->isFinished())
        return;
    Watched w;
    w.limitNs = qint64(std::max(limitMs, 0)) * nsPerMs;
    w.handedNs = nowNs();
    w.ownLastNs = w.handedNs;
    w.uploadLastNs = std::numeric_limits<qint64>::min() / 2;
    w.arrivedLastNs = w.uploadLastNs;
    w.waitedThroughStallNs = w.uploadLastNs;
    m_watched.insert(reply, w);

    // Every request the client holds starts on the wire with requestSent (a keep-alive
    // connection taken over from an earlier request included), or shows it by what moves.
    // Connecting and handshakes are reported on whichever reply a connection happens to serve
    // then, and say nothing of an answer: they count for nothing.
    connect(reply, &QNetworkReply::requestSent, this, [this, reply] { moved(reply, false); });
    connect(reply, &QNetworkReply::uploadProgress, this, [this, reply](qint64 sent, qint64 total) {
        if (reply->isFinished())
            return;
        moved(reply, false);
        if (sent < total)
            if (auto it = m_watched.find(reply); it != m_watched.end())
                it->uploadLastNs = nowNs();
    });
    // Only what comes from the service: the headers, then each new byte of the body. Qt reports
    // progress again as any reply ends, aborted or failed; that is nothing arriving.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (!reply->isFinished() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            moved(reply, true);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        const auto it = m_watched.find(reply);
        if (it == m_watched.end() || reply->isFinished() || received <= it->received)
            return;
        it->received = received;
        moved(reply, true);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // An answer that ended whole frees its connection for those waiting: the only life that
        // counts for them. Headers or bytes that then stall (the next request on a connection the
        // limit freed) say nothing of the service's finishing what it was asked.
        if (carriesWholeAnswer(*reply))
            m_lifeNs = nowNs();
        m_watched.remove(reply);
    });
    connect(reply, &QObject::destroyed, this, [this, reply] { m_watched.remove(reply); });

    armFor(deadlineOf(w));
}

qint64 RequestTimeLimit::deadlineOf(const Watched& w) const
{
    // What arrives on a request that waited through a stall counts for it only once the service
    // has finished an answer again: a connection the limit freed takes it, and its headers
    // coming and stalling there say nothing of the service's answering.
    const qint64 ownArrived = w.waitedThroughStallNs > m_lifeNs ? w.handedNs : w.arrivedLastNs;
    const qint64 waiting = std::max({m_lifeNs, w.handedNs, w.uploadLastNs, ownArrived}) + w.limitNs;
    return w.sent ? std::min(w.ownLastNs + w.limitNs, waiting) : waiting;
}

void RequestTimeLimit::moved(QNetworkReply* reply, bool arrived)
{
    // A reply no longer watched is one that ended, or one the limit is ending: the client
    // reports progress as it aborts one, and that is no sign of life from the service.
    const auto it = m_watched.find(reply);
    if (it == m_watched.end())
        return;
    const qint64 now = nowNs();
    if (arrived)
        it->arrivedLastNs = now;
    it->sent = true;
    it->ownLastNs = now;
    // Deadlines only move later here: the timer already set fires in time and looks again.
}

void RequestTimeLimit::armFor(qint64 deadlineNs)
{
    if (deadlineNs == noDeadline)
        return;
    if (m_timer.isActive() && m_timerDeadlineNs <= deadlineNs)
        return;
    m_timerDeadlineNs = deadlineNs;
    const qint64 inNs = std::max<qint64>(deadlineNs - nowNs(), 0);
    // Rounded up: the timer never fires before the deadline it was set for.
    m_timer.start(int(std::min<qint64>((inNs + nsPerMs - 1) / nsPerMs, std::numeric_limits<int>::max())));
}

void RequestTimeLimit::expire()
{
    const qint64 now = nowNs();
    QList<QPointer<QNetworkReply>> waiting;
    QList<QPointer<QNetworkReply>> onTheWire;
    qint64 next = noDeadline;
    for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it) {
        const qint64 deadline = deadlineOf(it.value());
        if (deadline <= now)
            (it->sent ? onTheWire : waiting).append(it.key());
        else
            next = std::min(next, deadline);
    }
    armFor(next);
    if (waiting.isEmpty() && onTheWire.isEmpty())
        return;
    for (auto it = m_watched.begin(); it != m_watched.end(); ++it)
        if (!it->sent)
            it->waitedThroughStallNs = now;
    for (const QPointer<QNetworkReply>& reply : std::as_const(waiting))
        m_watched.remove(reply.data());
    for (const QPointer<QNetworkReply>& reply : std::as_const(onTheWire))
        m_watched.remove(reply.data());
    if (m_onLimitReached)
        m_onLimitReached();
    // The waiting ones first: ending one on the wire frees its connection, which Qt would give
    // at once to a request that waits for it.
    for (const QPointer<QNetworkReply>& reply : std::as_const(waiting))
        if (reply)
            reply->abort();
    for (const QPointer<QNetworkReply>& reply : std::as_const(onTheWire))
        if (reply)
            reply->abort();
}
