#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QCoroTask>

#include <stdexcept>

// Ordered name/value pairs of a query or a URL-encoded form.
using QueryParams = QList<QPair<QString, QString>>;

enum class HttpMethod { Get, Post };

// Where a request goes (the address forms of the document service and the login side).
enum class AddressForm {
    Document, // prefix + "/api/Document/" + op
    Public,   // prefix + "/public/" + op
    Token,    // the configured token endpoint
    Absolute, // a URL given by the service, unchanged
};

enum class BodyKind { None, Json, Form, Multipart };

enum class AnswerKind { Default, Bytes };

// One part of a multipart form: a text field when fileName is empty, else a file.
struct FormPart {
    QString name;
    QByteArray data;
    QString fileName;
    QString contentType;
};

struct ApiRequest {
    HttpMethod method = HttpMethod::Get;
    AddressForm form = AddressForm::Document;
    QString operation; // the operation name, or the URL for AddressForm::Absolute
    QueryParams query;
    BodyKind bodyKind = BodyKind::None;
    QByteArray jsonBody;
    QueryParams formBody;
    QList<FormPart> parts;
    QString contentType; // overrides the base "Content-Type" for this request
    AnswerKind answer = AnswerKind::Default;
};

// A completed request, whatever its status. Only 200 is success; callers read the body then.
struct ApiResponse {
    int status = 0;
    QByteArray body;
    QString contentType;

    bool ok() const { return status == 200; }
    bool isJson() const;
    // The decoded JSON body; undefined when the body is not JSON.
    QJsonValue json() const;
    QString text() const { return QString::fromUtf8(body); }
};

// A request that obtained no response (no connection, TLS failure, refused certificate, ...).
// Its text never carries a body, header or token.
class RequestFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one road to the document service and the login side. The HTTPS client implements it;
// tests put a fake behind it.
class DocumentService {
public:
    virtual ~DocumentService() = default;

    virtual QCoro::Task<ApiResponse> send(ApiRequest request) = 0;

    // The service the application talks to; the HTTPS client unless a test installs another.
    static DocumentService& current();
    static void setCurrent(DocumentService* service);

    QCoro::Task<ApiResponse> get(const QString& operation, const QueryParams& query = {},
                                 AnswerKind answer = AnswerKind::Default);
    QCoro::Task<ApiResponse> getPublic(const QString& operation, const QueryParams& query = {});
    QCoro::Task<ApiResponse> postPublic(const QString& operation, const QueryParams& query = {});
    QCoro::Task<ApiResponse> postJson(const QString& operation, const QByteArray& json,
                                      AnswerKind answer = AnswerKind::Default);
    QCoro::Task<ApiResponse> postForm(const QString& operation, const QueryParams& form,
                                      AnswerKind answer = AnswerKind::Default);
    QCoro::Task<ApiResponse> postMultipart(const QString& operation, const QList<FormPart>& parts,
                                           AnswerKind answer = AnswerKind::Default);
    QCoro::Task<ApiResponse> postToken(const QueryParams& form);
    QCoro::Task<ApiResponse> getAbsolute(const QUrl& url, AnswerKind answer = AnswerKind::Bytes);
};
