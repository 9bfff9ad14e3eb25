#include "session/WholeAnswer.h"

#include <QNetworkReply>

namespace {

// Qt also sets an error for an answer's status (404, 500, ...): that answer itself came whole.
// Those errors are the content, server and invalid-operation ones and the proxy's 407; every
// other is the transfer's own.
bool transferBroke(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return false;
    case QNetworkReply::ProtocolFailure:
        return true;
    default:
        return error < QNetworkReply::ContentAccessDenied;
    }
}

} // namespace

bool carriesWholeAnswer(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && !transferBroke(reply.error());
}
