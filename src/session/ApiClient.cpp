#include "session/ApiClient.h"

#include "app/AppConfig.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslKey>
#include <QCoroNetworkReply>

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
    static bool loaded = false;
    if (loaded)
        return;
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    loaded = true;
}

const QList<QSslCertificate>& systemRoots()
{
    // Loading the system roots costs about 100 ms: once per process.
    static const QList<QSslCertificate> roots = QSslConfiguration::systemCaCertificates();
    return roots;
}

bool unreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

} // namespace

ApiClient::ApiClient() = default;
ApiClient::~ApiClient() = default;

ApiClient& ApiClient::instance()
{
    if (!processClient())
        processClient() = std::make_unique<ApiClient>();
    return *processClient();
}

void ApiClient::resetInstance()
{
    processClient().reset();
}

void ApiClient::initApiClient(const QByteArray& pkcs12Bundle)
{
    loadLegacyProviders();
    m_manager.reset();
    m_bearer.clear();

    QByteArray bytes = pkcs12Bundle;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSslKey key;
    QSslCertificate certificate;
    QList<QSslCertificate> chain;
    if (!QSslCertificate::importPkcs12(&buffer, &key, &certificate, &chain,
                                       AppConfig::instance().certificatePassword.toUtf8()))
        throw RequestFailed("the certificate bundle could not be opened");

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(key);
    tls.setLocalCertificate(certificate);
    tls.setLocalCertificateChain(QList<QSslCertificate>{certificate} + chain);
    tls.setCaCertificates(systemRoots() + chain);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_tls = tls;

    m_manager = std::make_unique<QNetworkAccessManager>();
    // No time limit of our own and no redirects: the address is exactly the one formed here.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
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
    return m_manager->get(req);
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
    if (request.bodyKind != BodyKind::Multipart)
        req.setRawHeader("Content-Type",
                         request.contentType.isEmpty() ? QByteArray("application/json")
                                                       : request.contentType.toUtf8());
    const bool bearer = !m_bearer.isEmpty() && request.form != AddressForm::Token && mayCarryBearer(url);
    if (bearer)
        req.setRawHeader("Authorization", "Bearer " + m_bearer.toUtf8());

    std::unique_ptr<QHttpMultiPart> multipart;
    std::unique_ptr<QNetworkReply> reply;
    if (request.method == HttpMethod::Get) {
        reply.reset(m_manager->get(req));
    } else {
        switch (request.bodyKind) {
        case BodyKind::None:
            reply.reset(m_manager->post(req, QByteArray()));
            break;
        case BodyKind::Json:
            reply.reset(m_manager->post(req, request.jsonBody));
            break;
        case BodyKind::Form:
            reply.reset(m_manager->post(req, encodeForm(request.formBody)));
            break;
        case BodyKind::Multipart: {
            multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
            for (const FormPart& p : request.parts) {
                QHttpPart part;
                QByteArray disposition = "form-data; name=\"" + p.name.toUtf8() + "\"";
                if (!p.fileName.isEmpty())
                    disposition += "; filename=\"" + p.fileName.toUtf8() + "\"";
                part.setRawHeader("Content-Disposition", disposition);
                if (!p.contentType.isEmpty())
                    part.setRawHeader("Content-Type", p.contentType.toUtf8());
                else if (!p.fileName.isEmpty())
                    part.setRawHeader("Content-Type", "application/octet-stream");
                part.setBody(p.data);
                multipart->append(part);
            }
            // The multipart body names its own boundary; the JSON base type would break it.
            req.setRawHeader("Content-Type", "multipart/form-data; boundary=" + multipart->boundary());
            reply.reset(m_manager->post(req, multipart.get()));
            break;
        }
        }
    }

    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw RequestFailed("no response from the server");

    ApiResponse response;
    response.status = status.toInt();
    response.body = reply->readAll();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    co_return response;
}
