#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>

class QNetworkReply;

// The installation's request time limit. Qt's own transfer timeout runs from the moment a
// request is handed to the manager, also while it waits in the client for one of the few
// connections to its host, so a service that answers every request in time, but slowly, would
// see its queued requests fail. Here two counts end a request; past either the reply is aborted
// and ends without a whole answer, as a dropped connection does:
// - on the wire: from when Qt has sent it, started again by each byte that leaves or arrives on
//   it, so one request left unanswered fails while the others keep answering;
// - waiting: once it has waited the limit and, for that long, the service has finished no
//   answer and sent nothing of its own, sent or not. Qt does not report every request as sent
//   (not one still connecting or in its handshake, nor a POST without a body): these end by
//   this count alone. A dead service, or one whose answers stall after their headers, ends
//   every request waiting for it at once rather than six at a time: the headers of the next
//   request on a connection the limit freed are no answer finished.
// Only what comes from the service counts as arriving: Qt reports progress again as any reply
// ends, aborted or failed. A request's own upload in progress keeps it alive. Deadlines are
// checked against a monotonic clock: a coarse timer may fire early, and no request fails
// before its limit.
class RequestTimeLimit : public QObject {
public:
    explicit RequestTimeLimit(QObject* parent = nullptr);

    // Watches the reply until it finishes; to be called as soon as the manager hands it out.
    void watch(QNetworkReply* reply, int limitMs);

    // Called when the limit ends requests, before they are aborted: the connections they
    // waited on may be stalled for good, and requests made from their endings should not
    // wait on them.
    void setOnLimitReached(std::function<void()> onLimitReached) { m_onLimitReached = std::move(onLimitReached); }

private:
    struct Watched {
        qint64 limitNs = 0;
        qint64 handedNs = 0;
        qint64 ownLastNs = 0; // last byte that left or arrived on it; meaningful once sent
        qint64 uploadLastNs = 0; // last piece of its body taken while the body was unfinished
        qint64 arrivedLastNs = 0; // last piece of its answer that arrived
        qint64 received = 0; // bytes of its body so far
        qint64 waitedThroughStallNs = 0; // when the limit last ended others while it waited unsent
        bool sent = false;
    };

    qint64 nowNs() const { return m_clock.nsecsElapsed(); }
    qint64 deadlineOf(const Watched& w) const;
    void moved(QNetworkReply* reply, bool arrived);
    void armFor(qint64 deadlineNs);
    void expire();

    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_timerDeadlineNs = 0;
    // Last time the service finished an answer to a watched request.
    qint64 m_lifeNs;
    QHash<QNetworkReply*, Watched> m_watched;
    std::function<void()> m_onLimitReached;
};
