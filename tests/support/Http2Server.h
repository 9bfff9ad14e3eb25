#pragma once

#include "support/StandIn.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// sandbox/h2server.py on a free port, with the stand-in's certificates: HTTP/2 only. Given the
// stand-in's port, it is an HTTP/2 front of the stand-in that ends the stream of an answer the
// stand-in cut short with `cutEnding` ("reset-internal", "reset-no-error" or "short"). Without
// the stand-in, `bodyBytes` pads the body of its own answers to that size.
class Http2Server {
public:
    explicit Http2Server(int upstreamPort = 0, const QString& cutEnding = QString(), int bodyBytes = 0)
    {
        // Debian's own interpreter, which python3-h2 is installed for.
        const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
        QStringList arguments{QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/h2server.py"), QStringLiteral("--certs"),
                              StandIn::certsDir(), QStringLiteral("--exit-on-stdin-eof")};
        if (upstreamPort > 0)
            arguments << QStringLiteral("--upstream") << QString::number(upstreamPort);
        if (!cutEnding.isEmpty())
            arguments << QStringLiteral("--cut-ending") << cutEnding;
        if (bodyBytes > 0)
            arguments << QStringLiteral("--body-bytes") << QString::number(bodyBytes);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(python, arguments);
        QByteArray line;
        QDeadlineTimer deadline(60000);
        while (!line.contains('\n') && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning)
            if (m_process.waitForReadyRead(100))
                line += m_process.readAll();
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 2 && words[0] == "LISTENING")
            m_port = words[1].toInt();
    }
    ~Http2Server()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    Http2Server(const Http2Server&) = delete;
    Http2Server& operator=(const Http2Server&) = delete;

    int port() const { return m_port; }
    QString apiHost() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    QProcess m_process;
    int m_port = 0;
};
