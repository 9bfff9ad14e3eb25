#include "maps/MapPrintClient.h"

#include "session/ApiClient.h"
#include "session/DeleteLater.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/WholeAnswer.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

QCoro::Task<PrintAnswer> postPrintJob(QString printServerUrl, QString path, QByteArray job, int timeoutMs)
{
    const QUrl url(printServerUrl + path);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http"))
        throw RequestFailed("invalid print server address");
    const LaterPtr<QNetworkAccessManager> manager(new QNetworkAccessManager);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(timeoutMs);
    // Sent once: Qt would send the job again when the connection closes without an answer.
    const LaterPtr<QNetworkReply> reply(ApiClient::postOnce(*manager, request, QByteArrayList{std::move(job)}));
    co_await reply.get();
    // Past the transfer timeout the reply is aborted: a printed map cut short is no answer.
    if (!carriesWholeAnswer(*reply))
        throw RequestFailed(FailureReason::noResponse.toStdString());
    co_return PrintAnswer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}
