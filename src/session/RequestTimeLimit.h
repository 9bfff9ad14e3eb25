#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

class QNetworkReply;

// The installation's request time limit, counted only while a request is on the wire. Qt's own
// transfer timeout runs from the moment a request is handed to the manager, also while it waits
// in the client for one of the few connections to its host, so a service that answers every
// request in time, but slowly, would see its queued requests fail. Here a request's count starts
// when Qt has sent it, and each byte that leaves or arrives starts it again; past the limit the
// reply is aborted and ends without a status, as a dropped connection does.
//
// Qt does not report every request as sent: not one still connecting or in its handshake, nor a
// POST without a body. Such a request is ended when no request is on the wire and nothing has
// happened on any of them for the limit; while one is on the wire it may hold the connection this
// one waits for, and it ends by its own count.
class RequestTimeLimit : public QObject {
public:
    explicit RequestTimeLimit(QObject* parent = nullptr);

    // Watches the reply until it finishes; to be called as soon as the manager hands it out.
    void watch(QNetworkReply* reply, int limitMs);

private:
    void stirred();
    void quietForTheLimit();
    void forget(QNetworkReply* reply);

    QTimer m_quiet;
    QSet<QNetworkReply*> m_waiting;
    QSet<QNetworkReply*> m_onWire;
};
