/*
 * Fetches map tiles either through the shared certificate client or through a plain manager of its
 * own, and reads the stored token for the former.
 */
#include "maps/TileClient.h"

#include "session/ApiClient.h"
#include "session/SessionStore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

QNetworkReply* CertificateTileClient::get(const QUrl& url, const HttpHeaders& headers)
{
    return ApiClient::instance().getWithCertificate(url, headers);
}

PublicTileClient::PublicTileClient() : m_manager(new QNetworkAccessManager) {}

PublicTileClient::~PublicTileClient() = default;

QNetworkReply* PublicTileClient::get(const QUrl& url, const HttpHeaders& headers)
{
    // An invalid address sends nothing; the map view books the null reply as a refusal of that
    // tile.
    if (!url.isValid())
        return nullptr;
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) {
        // The access token belongs to the document service alone.
        if (name.compare("Authorization", Qt::CaseInsensitive) != 0)
            request.setRawHeader(name, value);
    }
    return m_manager->get(request);
}

QCoro::Task<QString> storedTileToken()
{
    try {
        // A missing token and a throwing store both end as an empty string, so awaiting callers
        // need no catch.
        co_return (co_await SessionStore::accessToken()).value_or(QString());
    } catch (...) {
        co_return QString();
    }
}
