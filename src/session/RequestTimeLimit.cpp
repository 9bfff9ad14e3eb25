#include "session/RequestTimeLimit.h"

#include <QNetworkReply>
#include <QPointer>

RequestTimeLimit::RequestTimeLimit(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &RequestTimeLimit::quietForTheLimit);
}

void RequestTimeLimit::watch(QNetworkReply* reply, int limitMs)
{
    if (!reply || reply->isFinished())
        return;
    auto* clock = new QTimer(reply);
    clock->setSingleShot(true);
    clock->setInterval(limitMs);
    connect(clock, &QTimer::timeout, reply, &QNetworkReply::abort);

    // Every request the client holds starts on the wire with requestSent (a keep-alive
    // connection taken over from an earlier request included), or shows it by what moves.
    const auto moving = [this, reply, clock] {
        if (m_waiting.remove(reply))
            m_onWire.insert(reply);
        clock->start();
        stirred();
    };
    connect(reply, &QNetworkReply::requestSent, this, moving);
    connect(reply, &QNetworkReply::uploadProgress, this, moving);
    connect(reply, &QNetworkReply::metaDataChanged, this, moving);
    connect(reply, &QNetworkReply::downloadProgress, this, moving);
    // Qt reports connecting and handshakes on whichever reply a connection happens to serve
    // then, not always on the one it will carry: signs of life, not of this request being sent.
    connect(reply, &QNetworkReply::socketStartedConnecting, this, &RequestTimeLimit::stirred);
    connect(reply, &QNetworkReply::encrypted, this, &RequestTimeLimit::stirred);
    connect(reply, &QNetworkReply::finished, this, [this, reply, clock] {
        clock->stop();
        forget(reply);
        stirred();
    });
    connect(reply, &QObject::destroyed, this, [this, reply] { forget(reply); });

    m_waiting.insert(reply);
    m_quiet.setInterval(limitMs);
    stirred();
}

void RequestTimeLimit::stirred()
{
    m_quiet.start();
}

void RequestTimeLimit::quietForTheLimit()
{
    if (!m_onWire.isEmpty())
        return;
    QList<QPointer<QNetworkReply>> stuck;
    for (QNetworkReply* reply : std::as_const(m_waiting))
        stuck.append(reply);
    for (const QPointer<QNetworkReply>& reply : stuck)
        if (reply)
            reply->abort();
}

void RequestTimeLimit::forget(QNetworkReply* reply)
{
    m_waiting.remove(reply);
    m_onWire.remove(reply);
}
