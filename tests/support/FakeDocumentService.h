#pragma once

#include "session/DocumentService.h"


#include <memory>

// A document service for tests: canned answers per operation (and optionally per query value),
// every request recorded as sent, and answers that can be held back and released in any order.
// Answers never complete inside send(): they arrive on a later turn of the event loop, as real
// ones do.
class FakeDocumentService : public DocumentService {
public:
    FakeDocumentService();
    ~FakeDocumentService() override;

    // The answer to every request of the operation, replacing an earlier answer or failure.
    void answer(const QString& operation, ApiResponse response);
    // The answer to a request of the operation one of whose query values equals queryValue; it
    // takes precedence over the operation's general answer.
    void answer(const QString& operation, const QString& queryValue, ApiResponse response);
    void answerJson(const QString& operation, const QByteArray& json, int status = 200);
    void answerJson(const QString& operation, const QString& queryValue, const QByteArray& json,
                    int status = 200);
    // Drops every answer given for the operation, so that a test can answer it anew.
    void forgetAnswers(const QString& operation);
    // Requests of the operation get no response (RequestFailed).
    void failWithoutAnswer(const QString& operation);

    // While holding, answers wait until released; release(i) lets the i-th held request (in
    // sending order) through on the next turn of the event loop.
    void setHolding(bool holding);
    // Holds only the requests of these operations (the others are answered as usual).
    void holdOnly(const QStringList& operations);
    qsizetype heldCount() const;
    void release(qsizetype index);
    void releaseAll();
    void releaseInReverse();

    // Every request in the order sent.
    const QList<ApiRequest>& requests() const { return m_requests; }
    QList<ApiRequest> requestsFor(const QString& operation) const;
    // The first query value named `name` of the i-th request of the operation.
    QString queryValue(const QString& operation, const QString& name, qsizetype index = 0) const;

    QCoro::Task<ApiResponse> send(ApiRequest request) override;

    static ApiResponse json(const QByteArray& body, int status = 200);
    static ApiResponse status(int code);

    struct Gate;

private:
    ApiResponse responseFor(const ApiRequest& request, bool* failed) const;
    // Records the request and gives the gate its answer waits behind.
    std::shared_ptr<Gate> admit(const ApiRequest& request);

    QList<ApiRequest> m_requests;
    QList<std::pair<QString, ApiResponse>> m_byOperation;
    QList<std::tuple<QString, QString, ApiResponse>> m_byValue;
    QStringList m_failing;
    bool m_holding = false;
    QStringList m_holdOnly;
    QList<std::shared_ptr<Gate>> m_held;
};
