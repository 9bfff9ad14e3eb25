#pragma once

#include "session/DeleteLater.h"
#include "session/DocumentService.h"

#include <QByteArrayList>
#include <QFuture>
#include <QList>
#include <QSslConfiguration>
#include <QMap>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkCookieJar;
class QNetworkReply;
class QNetworkRequest;
class RequestTimeLimit;

// The HTTPS client of the document service and the login side: client certificate from the
// installation's PKCS#12 bundle, server verified against the system roots plus the bundle's
// certificates, JSON base headers and, after the second login step, the bearer token.
// Opening the bundle and reading the roots is the slow part of filling the client; it is kept
// apart (tlsFromBundle) so the login page can have it made on a worker thread.
class ApiClient : public DocumentService {
public:
    ApiClient();
    ~ApiClient() override;

    static ApiClient& instance();
    // Drops the process-wide client, its network managers and their threads before it returns
    // (tests; the program's end). Not from within the handling of one of its replies.
    static void resetInstance();

    // Opens the bundle with AppConfig's certificate password; throws RequestFailed when it
    // cannot be opened. Filling the client again drops the bearer header.
    void initApiClient(const QByteArray& pkcs12Bundle);
    // Fills the client with a TLS set-up made by tlsFromBundle.
    void initApiClient(const QSslConfiguration& tls);
    bool isReady() const { return m_manager != nullptr; }

    // The TLS set-up of a filled client: the bundle's key and chain, the roots to trust and
    // peer verification. Empty when the password does not open the bundle. Touches no client
    // and no QObject of another thread, so it may run on any thread.
    static std::optional<QSslConfiguration> tlsFromBundle(const QByteArray& pkcs12Bundle, const QString& password);
    // tlsFromBundle on a thread of the global pool.
    static QFuture<std::optional<QSslConfiguration>> tlsFromBundleOnWorker(QByteArray pkcs12Bundle, QString password);

    void setBearerToken(const QString& accessToken);
    bool hasBearer() const { return !m_bearer.isEmpty(); }

    QCoro::Task<ApiResponse> send(ApiRequest request) override;

    // A GET with the client certificate and only the given headers (the map's tile requests);
    // an "Authorization" header is dropped unless the address is the document service's.
    // The caller owns the reply; null while the client is not ready.
    QNetworkReply* getWithCertificate(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers);

    // A POST whose body (its pieces in their order) Qt reads once: a connection that closes
    // without an answer fails it, as a dropped connection does, where Qt would send it again.
    // The reply owns the body.
    static QNetworkReply* postOnce(QNetworkAccessManager& manager, const QNetworkRequest& request, QByteArrayList body);

    // Address and query forms; public so the wire form can be tested directly.
    static QByteArray encodeComponent(const QString& text);
    static QByteArray encodeQuery(const QueryParams& params);
    static QByteArray encodeForm(const QueryParams& params);
    static QUrl addressOf(const ApiRequest& request);

private:
    bool mayCarryBearer(const QUrl& url) const;
    // Every manager of the client, the shared one and each changing request's own, with the time
    // limit of its requests (a child of it): made here alone, so that each carries what the others do.
    QNetworkAccessManager* configuredManager(RequestTimeLimit** limit);
    void newManager();
    void retireManager();
    void retireOnClosedConnection(QNetworkReply* reply);
    // A manager with a time limit of its own for one request, kept with the managers set aside.
    QNetworkAccessManager* singleUseManager(RequestTimeLimit** limit);
    // A manager set aside goes once these replies of it are gone.
    void keepUntilGone(QNetworkAccessManager* manager, const QList<QNetworkReply*>& replies);

    // Deleted later: filling the client again may happen while one of its replies signals.
    LaterPtr<QNetworkAccessManager> m_manager;
    // Managers set aside after the time limit ended a request, and those of single requests,
    // each kept until its replies are gone; shared with their replies' last words, which may
    // come after the client is gone.
    using RetiredManagers = std::vector<LaterPtr<QNetworkAccessManager>>;
    std::shared_ptr<RetiredManagers> m_retired;
    // The time limit of the manager's requests; a child of the manager, it goes with it.
    RequestTimeLimit* m_timeLimit = nullptr;
    QSslConfiguration m_tls;
    QString m_bearer;
    // The session's one cookie jar, set on every manager: a front that pins a session to one
    // backend by a cookie gets it back on the saves as on the reads. A jar set on a manager of
    // its thread becomes the manager's child; here it belongs to none, and each manager holds a
    // share of it, so it goes after the last of them (retired ones outlive the client).
    std::shared_ptr<QNetworkCookieJar> m_cookies;
};
