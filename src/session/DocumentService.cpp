/*
 * Turns each convenience call into one ApiRequest and passes it to the virtual send, so a service
 * put in by setCurrent has only send to implement. The calls differ in method, address form and
 * where the parameters travel. Answers come back as ApiResponse, whose body is parsed anew on each
 * json() call.
 */
#include "session/DocumentService.h"

#include "session/ApiClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

bool ApiResponse::isJson() const
{
    // Parameters and case are dropped first: "Application/Problem+JSON; charset=utf-8" becomes
    // "application/problem+json", which the suffix test accepts.
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    return type == u"application/json" || type.endsWith(u"+json");
}

QJsonValue ApiResponse::json() const
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError)
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    // QJsonDocument refuses a scalar at the top ("1.2.0" as a JSON text): read it as the one
    // element of an array.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + body + "]", &error);
    // The size check catches what the brackets would let through: an empty body becomes "[]" with
    // no element, and "1,2" becomes two elements. Both give Undefined, as does text that still
    // fails to parse.
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return wrapped.array().first();
}

namespace {
// Not owned: whoever installs a service must keep it alive until it is replaced. Null selects the
// ApiClient instance.
DocumentService* installedService = nullptr;
}

DocumentService& DocumentService::current()
{
    if (installedService)
        return *installedService;
    return ApiClient::instance();
}

void DocumentService::setCurrent(DocumentService* service)
{
    installedService = service;
}

// Not a coroutine itself: the arguments are copied into the request before send runs, so the
// caller's references need not outlive this call even if the task is awaited later. The other
// calls here work the same way.
QCoro::Task<ApiResponse> DocumentService::get(const QString& operation, const QueryParams& query,
                                              AnswerKind answer)
{
    ApiRequest r;
    r.operation = operation;
    r.query = query;
    r.answer = answer;
    return send(std::move(r));
}

QCoro::Task<ApiResponse> DocumentService::getPublic(const QString& operation, const QueryParams& query)
{
    ApiRequest r;
    r.form = AddressForm::Public;
    r.operation = operation;
    r.query = query;
    return send(std::move(r));
}

QCoro::Task<ApiResponse> DocumentService::postPublic(const QString& operation, const QueryParams& query)
{
    ApiRequest r;
    r.method = HttpMethod::Post;
    r.form = AddressForm::Public;
    r.operation = operation;
    // The parameters go into the address query even though this is a POST.
    r.query = query;
    return send(std::move(r));
}

QCoro::Task<ApiResponse> DocumentService::postJson(const QString& operation, const QByteArray& json,
                                                   AnswerKind answer)
{
    ApiRequest r;
    r.method = HttpMethod::Post;
    r.operation = operation;
    r.bodyKind = BodyKind::Json;
    r.jsonBody = json;
    r.answer = answer;
    return send(std::move(r));
}

QCoro::Task<ApiResponse> DocumentService::postForm(const QString& operation, const QueryParams& form,
                                                   AnswerKind answer)
{
    ApiRequest r;
    r.method = HttpMethod::Post;
    r.operation = operation;
    r.bodyKind = BodyKind::Form;
    r.formBody = form;
    r.contentType = QStringLiteral("application/x-www-form-urlencoded");
    r.answer = answer;
    return send(std::move(r));
}

QCoro::Task<ApiResponse> DocumentService::postMultipart(const QString& operation,
                                                        const QList<FormPart>& parts, AnswerKind answer)
{
    ApiRequest r;
    r.method = HttpMethod::Post;
    r.operation = operation;
    r.bodyKind = BodyKind::Multipart;
    r.parts = parts;
    r.answer = answer;
    return send(std::move(r));
}

QCoro::Task<ApiResponse> DocumentService::postToken(const QueryParams& form)
{
    ApiRequest r;
    r.method = HttpMethod::Post;
    r.form = AddressForm::Token;
    r.bodyKind = BodyKind::Form;
    r.formBody = form;
    r.contentType = QStringLiteral("application/x-www-form-urlencoded");
    return send(std::move(r));
}

QCoro::Task<ApiResponse> DocumentService::getAbsolute(const QUrl& url, AnswerKind answer)
{
    ApiRequest r;
    r.form = AddressForm::Absolute;
    // For an absolute address, operation holds the entire URL, percent-encoded, so a space in the
    // path travels as %20.
    r.operation = url.toString(QUrl::FullyEncoded);
    r.answer = answer;
    return send(std::move(r));
}
