#include "session/ApiClient.h"
#include "session/BodyReading.h"
#include "session/CompressedBody.h"
#include "session/DeleteLater.h"
#include "session/FailureReason.h"
#include "session/RequestTimeLimit.h"
#include "session/WholeAnswer.h"

#include "base/AppConfig.h"
#include "base/OnWorker.h"

#include <QBuffer>
#include <QByteArrayList>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <QCoroNetworkReply>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include <openssl/provider.h>

namespace {
std::unique_ptr<ApiClient>& processClient()
{
    static std::unique_ptr<ApiClient> client;
    return client;
}

// Bundles made by older tools use RC2/3DES; OpenSSL 3 opens them only with the legacy
// provider, and loading it alone would switch off the default one TLS needs.
void loadLegacyProviders()
{
    // Bundles are opened on a worker as well as on the UI thread.
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
    });
}

const QList<QSslCertificate>& systemRoots()
{
    // Reading the system roots costs 100-200 ms: once per process.
    static const QList<QSslCertificate> roots = QSslConfiguration::systemCaCertificates();
    return roots;
}

// The bundle's certificates that the system roots do not already hold. Without any, the
// default configuration's roots serve as they are: Qt looks them up on demand, while a CA list
// set explicitly has to hold every root and makes each connection build a store of them.
QList<QSslCertificate> certificatesBeyondSystemRoots(const QList<QSslCertificate>& bundled)
{
    QList<QSslCertificate> beyond;
    if (bundled.isEmpty())
        return beyond;
    const QList<QSslCertificate>& roots = systemRoots();
    for (const QSslCertificate& c : bundled)
        if (!roots.contains(c) && !beyond.contains(c))
            beyond.append(c);
    return beyond;
}

// Qt's own boundary holds "/" and "+" at times, which a header parameter may carry only
// quoted; a strict server then cuts the boundary short and finds no parts. Letters and digits
// alone are a token everywhere.
QByteArray multipartBoundary()
{
    static const char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray boundary = "lumora-";
    for (int i = 0; i < 32; ++i)
        boundary.append(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return boundary;
}

// A form's parts as multipart/form-data: each part's headers and bytes between boundaries, as
// pieces in their order. The parts' bytes are pieces of their own, shared with the request: a
// book's block is not copied on the UI thread.
QByteArrayList multipartBody(const QList<FormPart>& parts, const QByteArray& boundary)
{
    QByteArrayList pieces;
    QByteArray head;
    for (const FormPart& p : parts) {
        head += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + p.name.toUtf8() + "\"";
        if (!p.fileName.isEmpty())
            head += "; filename=\"" + p.fileName.toUtf8() + "\"";
        head += "\r\n";
        if (!p.contentType.isEmpty())
            head += "Content-Type: " + p.contentType.toUtf8() + "\r\n";
        else if (!p.fileName.isEmpty())
            head += "Content-Type: application/octet-stream\r\n";
        head += "\r\n";
        pieces.append(std::exchange(head, QByteArray("\r\n")));
        pieces.append(p.data);
    }
    head += "--" + boundary + "--\r\n";
    pieces.append(head);
    return pieces;
}

// A request body Qt can read only once. Qt sends a request again when its connection closes
// without an answer, rewinding the body first; refused the rewind, it fails the request
// instead, as a dropped connection does.
// Not a QBuffer: Qt reads a QBuffer's bytes directly, past any rewind of its own. The body is
// read from its pieces in place, a little at a time as Qt sends it.
class SentOnceBody : public QIODevice {
public:
    explicit SentOnceBody(QByteArrayList pieces) : m_pieces(std::move(pieces))
    {
        for (const QByteArray& piece : m_pieces)
            m_size += piece.size();
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool reset() override { return false; }
    bool seek(qint64 pos) override { return pos == this->pos() && QIODevice::seek(pos); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 n = 0;
        while (n < maxSize && m_piece < m_pieces.size()) {
            const QByteArray& piece = m_pieces.at(m_piece);
            const qint64 take = std::min(maxSize - n, piece.size() - m_offset);
            std::memcpy(data + n, piece.constData() + m_offset, size_t(take));
            n += take;
            m_offset += take;
            if (m_offset == piece.size()) {
                ++m_piece;
                m_offset = 0;
            }
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArrayList m_pieces;
    qint64 m_size = 0;
    // Where the next read begins: reads only go forward.
    qsizetype m_piece = 0;
    qint64 m_offset = 0;
};

bool unreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

} // namespace

ApiClient::ApiClient() : m_retired(std::make_shared<RetiredManagers>()) {}
ApiClient::~ApiClient() = default;

ApiClient& ApiClient::instance()
{
    if (!processClient())
        processClient() = std::make_unique<ApiClient>();
    return *processClient();
}

void ApiClient::resetInstance()
{
    std::unique_ptr<ApiClient> client = std::move(processClient());
    if (!client)
        return;
    // Deleted later, a manager would outlive a loop that has ended, its HTTP thread still
    // handling the service's sockets while the program's statics and the TLS backend go. No
    // reply of theirs is signalling here, so they go at once, each ending its thread; the
    // client goes first, so that its replies' last words find no list to take them off.
    std::vector<QNetworkAccessManager*> managers;
    for (LaterPtr<QNetworkAccessManager>& retired : *client->m_retired)
        managers.push_back(retired.release());
    managers.push_back(client->m_manager.release());
    client.reset();
    for (QNetworkAccessManager* manager : managers)
        delete manager;
}

std::optional<QSslConfiguration> ApiClient::tlsFromBundle(const QByteArray& pkcs12Bundle, const QString& password)
{
    loadLegacyProviders();
    QByteArray bytes = pkcs12Bundle;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSslKey key;
    QSslCertificate certificate;
    QList<QSslCertificate> chain;
    if (!QSslCertificate::importPkcs12(&buffer, &key, &certificate, &chain, password.toUtf8()))
        return std::nullopt;

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(key);
    tls.setLocalCertificate(certificate);
    tls.setLocalCertificateChain(QList<QSslCertificate>{certificate} + chain);
    // Trusted: the system roots and the bundle's certificates.
    const QList<QSslCertificate> added = certificatesBeyondSystemRoots(chain);
    if (!added.isEmpty())
        tls.setCaCertificates(systemRoots() + added);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return tls;
}

QFuture<std::optional<QSslConfiguration>> ApiClient::tlsFromBundleOnWorker(QByteArray pkcs12Bundle, QString password)
{
    return onWorker([pkcs12Bundle, password] { return tlsFromBundle(pkcs12Bundle, password); });
}

void ApiClient::initApiClient(const QByteArray& pkcs12Bundle)
{
    const std::optional<QSslConfiguration> tls =
        tlsFromBundle(pkcs12Bundle, AppConfig::instance().certificatePassword);
    if (!tls) {
        m_manager.reset();
        m_retired->clear();
        m_timeLimit = nullptr;
        m_bearer.clear();
        throw RequestFailed("the certificate bundle could not be opened");
    }
    initApiClient(*tls);
}

void ApiClient::initApiClient(const QSslConfiguration& tls)
{
    m_manager.reset();
    m_retired->clear();
    m_bearer.clear();
    m_tls = tls;
    // A new session starts without the cookies of the last.
    m_cookies = std::make_shared<QNetworkCookieJar>();
    newManager();
}

namespace {
// A manager's share of the cookie jar; a child of the manager, it goes with it.
class CookieJarShare : public QObject {
public:
    CookieJarShare(QObject* manager, std::shared_ptr<QNetworkCookieJar> jar) : QObject(manager), m_jar(std::move(jar)) {}

private:
    std::shared_ptr<QNetworkCookieJar> m_jar;
};
} // namespace

QNetworkAccessManager* ApiClient::configuredManager(RequestTimeLimit** limit)
{
    auto* manager = new QNetworkAccessManager;
    // No redirects: the address is exactly the one formed here.
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager->setCookieJar(m_cookies.get());
    m_cookies->setParent(nullptr);
    new CookieJarShare(manager, m_cookies);
    *limit = new RequestTimeLimit(manager);
    return manager;
}

void ApiClient::newManager()
{
    RequestTimeLimit* limit = nullptr;
    m_manager.reset(configuredManager(&limit));
    // A manager set aside earlier, or one outliving the client, retires nothing.
    limit->setOnLimitReached([this, limit, alive = std::weak_ptr<RetiredManagers>(m_retired)] {
        if (!alive.expired() && limit == m_timeLimit)
            retireManager();
    });
    m_timeLimit = limit;
}

void ApiClient::retireManager()
{
    // A connection whose handshake stalled stays open and keeps every later request of the
    // host waiting on it; Qt has no way to close one connection, and clearing the manager's
    // cache strands the replies still under way. The next requests get a manager of their own;
    // this one serves its replies to their end and goes once its last one is gone.
    QNetworkAccessManager* old = m_manager.get();
    const QList<QNetworkReply*> replies = old->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    m_retired->push_back(std::move(m_manager));
    newManager();
    keepUntilGone(old, replies);
}

QNetworkAccessManager* ApiClient::singleUseManager(RequestTimeLimit** limit)
{
    m_retired->emplace_back(configuredManager(limit));
    return m_retired->back().get();
}

void ApiClient::keepUntilGone(QNetworkAccessManager* manager, const QList<QNetworkReply*>& replies)
{
    // Deleted from the event loop, at once rather than later: a manager whose deletion is still
    // pending when the program's loop has ended would keep its HTTP thread running while the
    // statics and the TLS backend go. Until then it stays on the list resetInstance deletes.
    const std::weak_ptr<RetiredManagers> retired = m_retired;
    const QPointer<QNetworkAccessManager> tracked(manager);
    const auto drop = [retired, tracked] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [retired, tracked] {
            const auto list = retired.lock();
            if (!list || !tracked)
                return;
            const auto it = std::find_if(list->begin(), list->end(),
                                         [&](const LaterPtr<QNetworkAccessManager>& m) { return m.get() == tracked; });
            if (it == list->end())
                return;
            const std::unique_ptr<QNetworkAccessManager> gone(it->release());
            list->erase(it);
        }, Qt::QueuedConnection);
    };
    if (replies.isEmpty()) {
        drop();
        return;
    }
    auto left = std::make_shared<qsizetype>(replies.size());
    for (QNetworkReply* reply : replies)
        QObject::connect(reply, &QObject::destroyed, manager, [drop, left] {
            if (--*left == 0)
                drop();
        });
}

void ApiClient::retireOnClosedConnection(QNetworkReply* reply)
{
    // Over HTTP/2 a connection the server closed (a GOAWAY, a TLS goodbye) stays in the manager
    // and every later request of the host waits on it for good: the next ones get a manager of
    // their own, as after a stalled handshake.
    const std::weak_ptr<RetiredManagers> alive = m_retired;
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, alive] {
        if (alive.expired() || reply->manager() != m_manager.get())
            return;
        if (reply->error() == QNetworkReply::RemoteHostClosedError
            && reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool())
            retireManager();
    });
}

QNetworkReply* ApiClient::postOnce(QNetworkAccessManager& manager, const QNetworkRequest& request, QByteArrayList body)
{
    auto* once = new SentOnceBody(std::move(body));
    QNetworkReply* reply = manager.post(request, once);
    // The reply reads the body until it ends: the body goes with it.
    once->setParent(reply);
    return reply;
}

void ApiClient::setBearerToken(const QString& accessToken)
{
    m_bearer = accessToken;
}

QByteArray ApiClient::encodeComponent(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    static const char hex[] = "0123456789ABCDEF";
    for (char c : utf8) {
        if (unreserved(c)) {
            out.append(c);
        } else if (c == ' ') {
            out.append('+');
        } else {
            const auto b = static_cast<unsigned char>(c);
            out.append('%');
            out.append(hex[b >> 4]);
            out.append(hex[b & 0xf]);
        }
    }
    return out;
}

QByteArray ApiClient::encodeQuery(const QueryParams& params)
{
    QByteArray out;
    for (const auto& [name, value] : params) {
        if (!out.isEmpty())
            out.append('&');
        out.append(encodeComponent(name));
        if (!value.isEmpty()) {
            out.append('=');
            out.append(encodeComponent(value));
        }
    }
    return out;
}

QByteArray ApiClient::encodeForm(const QueryParams& params)
{
    QByteArray out;
    for (const auto& [name, value] : params) {
        if (!out.isEmpty())
            out.append('&');
        out.append(encodeComponent(name));
        out.append('=');
        out.append(encodeComponent(value));
    }
    return out;
}

QUrl ApiClient::addressOf(const ApiRequest& request)
{
    const AppConfig& config = AppConfig::instance();
    const QString& prefix = config.apiPathPrefix;
    QByteArray text;
    switch (request.form) {
    case AddressForm::Token:
        return QUrl(config.tokenUrl);
    case AddressForm::Absolute:
        return QUrl(request.operation);
    case AddressForm::Public: {
        QString path = prefix.isEmpty() ? QStringLiteral("public/") + request.operation
                                        : prefix + QStringLiteral("/public/") + request.operation;
        if (!path.startsWith(u'/'))
            path.prepend(u'/');
        text = "https://" + config.apiHost.toUtf8() + QUrl::toPercentEncoding(path, "/");
        break;
    }
    case AddressForm::Document:
        if (request.method == HttpMethod::Post) {
            // Formed as one text: with an empty prefix the path starts with "//".
            text = "https://" + config.apiHost.toUtf8() + "/"
                + QUrl::toPercentEncoding(prefix + QStringLiteral("/api/Document/") + request.operation, "/");
            return QUrl::fromEncoded(text, QUrl::StrictMode);
        } else {
            QString path = prefix + QStringLiteral("/api/Document/") + request.operation;
            if (!path.startsWith(u'/'))
                path.prepend(u'/');
            text = "https://" + config.apiHost.toUtf8() + QUrl::toPercentEncoding(path, "/");
        }
        break;
    }
    const QByteArray query = encodeQuery(request.query);
    if (!query.isEmpty())
        text += "?" + query;
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

bool ApiClient::mayCarryBearer(const QUrl& url) const
{
    // The token belongs to the document service: never to the token endpoint, tile or print
    // servers, or any other host an answer names.
    if (url.scheme() != u"https")
        return false;
    QUrl api;
    api.setAuthority(AppConfig::instance().apiHost);
    return url.host().compare(api.host(), Qt::CaseInsensitive) == 0
        && url.port(443) == api.port(443);
}

QNetworkReply* ApiClient::getWithCertificate(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers)
{
    if (!m_manager || !url.isValid())
        return nullptr;
    QNetworkRequest req(url);
    req.setSslConfiguration(m_tls);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : headers) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0 && !mayCarryBearer(url))
            continue;
        req.setRawHeader(name, value);
    }
    QNetworkReply* reply = m_manager->get(req);
    m_timeLimit->watch(reply, AppConfig::instance().requestTimeoutMs);
    retireOnClosedConnection(reply);
    return reply;
}

QCoro::Task<ApiResponse> ApiClient::send(ApiRequest request)
{
    if (!m_manager)
        throw RequestFailed("the client is not ready");

    const QUrl url = addressOf(request);
    if (!url.isValid() || url.scheme() != u"https")
        throw RequestFailed("invalid address");

    QNetworkRequest req(url);
    req.setSslConfiguration(m_tls);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setRawHeader("Accept", "application/json");
    // Named here, the coding leaves Qt's inflating off: the client reads the compressed bytes
    // itself (CompressedBody.h).
    req.setRawHeader("Accept-Encoding", "gzip");
    if (request.bodyKind != BodyKind::Multipart)
        req.setRawHeader("Content-Type",
                         request.contentType.isEmpty() ? QByteArray("application/json")
                                                       : request.contentType.toUtf8());
    const bool bearer = !m_bearer.isEmpty() && request.form != AddressForm::Token && mayCarryBearer(url);
    if (bearer)
        req.setRawHeader("Authorization", "Bearer " + m_bearer.toUtf8());

    // Qt sends a request again, POSTs too, when its connection closes without an answer: a save
    // would reach the service several times for one press. A request that changes something on
    // the service is sent once: its body refuses Qt's rewind, so such a close fails it as a
    // dropped connection does. It goes over a new connection, of a manager of its own: a
    // connection kept from earlier requests may have been closed by the service while idle, with
    // a TLS goodbye Qt does not notice there (as fronts do at their keep-alive time); the request
    // written on it would need that rewind to go out again, and fail unsent. The token request
    // changes nothing.
    const bool sentOnce = request.method == HttpMethod::Post && request.form != AddressForm::Token;
    QNetworkAccessManager* manager = m_manager.get();
    RequestTimeLimit* limit = m_timeLimit;
    if (sentOnce)
        manager = singleUseManager(&limit);

    LaterPtr<QNetworkReply> reply;
    if (request.method == HttpMethod::Get) {
        reply.reset(manager->get(req));
    } else {
        QByteArrayList body;
        switch (request.bodyKind) {
        case BodyKind::None:
            break;
        case BodyKind::Json:
            body = {request.jsonBody};
            break;
        case BodyKind::Form:
            body = {encodeForm(request.formBody)};
            break;
        case BodyKind::Multipart: {
            const QByteArray boundary = multipartBoundary();
            body = multipartBody(request.parts, boundary);
            // The multipart body names its own boundary; the JSON base type would break it.
            req.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
            break;
        }
        }
        if (!sentOnce) {
            reply.reset(manager->post(req, body.join()));
        } else {
            reply.reset(postOnce(*manager, req, std::move(body)));
        }
    }

    // Past the limit the reply is aborted: no answer, whatever status had come first.
    limit->watch(reply.get(), AppConfig::instance().requestTimeoutMs);
    if (sentOnce)
        keepUntilGone(manager, {reply.get()});
    else
        retireOnClosedConnection(reply.get());
    co_await reply.get();

    if (!carriesWholeAnswer(*reply))
        // In the officer's words: some pages show a failure's description as it stands.
        throw RequestFailed(FailureReason::noResponse.toStdString());

    ApiResponse response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply->readAll();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!coding.isEmpty() && coding != "identity") {
        // A coding not asked for cannot be read: a success without its body is none, while any
        // other status is still the answer (a 401 ends the session), its body unread. A gzip
        // stream that does not end whole was cut.
        if (coding != "gzip" && coding != "x-gzip") {
            if (response.ok())
                throw RequestFailed(FailureReason::noResponse.toStdString());
            response.body.clear();
            co_return response;
        }
        QCoro::Task<std::optional<QByteArray>> inflating =
            readBody<std::optional<QByteArray>>(std::move(response.body), &gunzipped, inflateOffThreadBytes);
        std::optional<QByteArray> inflated = co_await std::move(inflating);
        if (!inflated)
            throw RequestFailed(FailureReason::noResponse.toStdString());
        response.body = std::move(*inflated);
    }
    co_return response;
}
