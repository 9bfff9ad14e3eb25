#include "session/WholeAnswer.h"

#include <QNetworkReply>

namespace {

// The error Qt sets for an answer's own status (404, 500, ...); NoError below 400.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    if (status < 400)
        return QNetworkReply::NoError;
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        return status > 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
    }
}

// Fewer body bytes than the answer declared. Over HTTP/2 a stream ended or reset early comes
// back without any error. A compressed body counts as it came, when Qt leaves it so; when Qt
// inflates it, it drops the declared length.
bool bodyCutShort(const QNetworkReply& reply)
{
    const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
    if (!declared.isValid())
        return false;
    return reply.bytesAvailable() < declared.toLongLong();
}

} // namespace

bool carriesWholeAnswer(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    // The only error a whole answer carries is its status's own: any other, a reset stream's
    // code among them (Qt maps those onto the content and server errors), is the transfer's.
    return reply.error() == errorOfStatus(status.toInt()) && !bodyCutShort(reply);
}
