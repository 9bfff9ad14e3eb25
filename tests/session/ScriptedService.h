#pragma once

#include "session/CredentialStore.h"
#include "session/DocumentService.h"

#include <QMap>
#include <functional>

// A document service that answers from a script and keeps every request it was sent.
// An operation without a script answers 404; a script may throw RequestFailed to act as a
// request without response.
class ScriptedService : public DocumentService {
public:
    using Script = std::function<ApiResponse(const ApiRequest&)>;

    ScriptedService() { DocumentService::setCurrent(this); }
    ~ScriptedService() override { DocumentService::setCurrent(nullptr); }

    // Scripts are keyed by the operation name; the token endpoint by "token".
    void on(const QString& operation, Script script) { m_scripts[operation] = std::move(script); }
    void answer(const QString& operation, int status, const QByteArray& body,
                const QString& contentType = QStringLiteral("application/json"))
    {
        on(operation, [=](const ApiRequest&) { return ApiResponse{status, body, contentType}; });
    }
    void fail(const QString& operation)
    {
        on(operation, [](const ApiRequest&) -> ApiResponse { throw RequestFailed("no response"); });
    }

    QCoro::Task<ApiResponse> send(ApiRequest request) override
    {
        m_sent.append(request);
        const QString key = request.form == AddressForm::Token ? QStringLiteral("token") : request.operation;
        const auto it = m_scripts.constFind(key);
        if (it == m_scripts.constEnd())
            co_return ApiResponse{404, {}, {}};
        co_return (*it)(request);
    }

    const QList<ApiRequest>& sent() const { return m_sent; }
    QList<ApiRequest> sentTo(const QString& operation) const
    {
        QList<ApiRequest> out;
        for (const ApiRequest& r : m_sent)
            if ((r.form == AddressForm::Token ? QStringLiteral("token") : r.operation) == operation)
                out.append(r);
        return out;
    }

private:
    QMap<QString, Script> m_scripts;
    QList<ApiRequest> m_sent;
};

// A credential store in memory; `refuse` makes every call fail like a locked keyring.
class MemoryCredentialStore : public CredentialStore {
public:
    MemoryCredentialStore() { CredentialStore::setCurrent(this); }
    ~MemoryCredentialStore() override { CredentialStore::setCurrent(nullptr); }

    QCoro::Task<void> writeSecret(QString key, QString value) override
    {
        if (refuse)
            throw CredentialStoreError("refused");
        secrets[key] = value;
        co_return;
    }
    QCoro::Task<std::optional<QString>> readSecret(QString key) override
    {
        if (refuse)
            throw CredentialStoreError("refused");
        if (!secrets.contains(key))
            co_return std::nullopt;
        co_return secrets.value(key);
    }

    QMap<QString, QString> secrets;
    bool refuse = false;
};
