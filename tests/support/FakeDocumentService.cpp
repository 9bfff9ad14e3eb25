/*
 * Answers requests from canned responses and puts a gate between each request and its answer.
 * send() picks the response first; admit() then records the request and either queues the gate's
 * opening on the event loop or keeps the gate in m_held for a release. The coroutine waits on the
 * gate and returns or throws once it opens. An answer changed while a request waits therefore
 * applies only to later requests.
 */
#include "FakeDocumentService.h"

#include <QTimer>

#include <coroutine>

// One waiting request: resumed once, when opened.
struct FakeDocumentService::Gate {
    std::coroutine_handle<> waiter;
    bool open = false;

    void openNow()
    {
        if (open)
            return;
        // Set before the resume, with the handle taken out as well, so that opening the gate again
        // from the resumed code resumes nothing twice.
        open = true;
        if (auto h = std::exchange(waiter, {}))
            h.resume();
    }
};

namespace {
struct GateAwaiter {
    std::shared_ptr<FakeDocumentService::Gate> gate;
    bool await_ready() const { return gate->open; }
    void await_suspend(std::coroutine_handle<> h) { gate->waiter = h; }
    void await_resume() const {}
};
} // namespace

FakeDocumentService::FakeDocumentService() = default;
FakeDocumentService::~FakeDocumentService() = default;

ApiResponse FakeDocumentService::json(const QByteArray& body, int status)
{
    return {status, body, QStringLiteral("application/json")};
}

ApiResponse FakeDocumentService::status(int code)
{
    return {code, QByteArray("{}"), QStringLiteral("application/json")};
}

void FakeDocumentService::answer(const QString& operation, ApiResponse response)
{
    // A later answer replaces the earlier one.
    m_byOperation.removeIf([&](const auto& entry) { return entry.first == operation; });
    // failWithoutAnswer may have listed the operation more than once; a single entry left would
    // still make send() throw.
    m_failing.removeAll(operation);
    m_byOperation.append({operation, std::move(response)});
}

void FakeDocumentService::answer(const QString& operation, const QString& queryValue,
                                 ApiResponse response)
{
    // Equal pairs are not replaced: responseFor takes the first match, so the first answer given
    // for a value stands until forgetAnswers.
    m_byValue.append({operation, queryValue, std::move(response)});
}

void FakeDocumentService::answerJson(const QString& operation, const QByteArray& body, int status)
{
    answer(operation, json(body, status));
}

void FakeDocumentService::answerJson(const QString& operation, const QString& queryValue,
                                     const QByteArray& body, int status)
{
    answer(operation, queryValue, json(body, status));
}

void FakeDocumentService::forgetAnswers(const QString& operation)
{
    // A failure mark in m_failing survives this; the general answer() lifts it.
    m_byOperation.removeIf([&](const auto& a) { return a.first == operation; });
    m_byValue.removeIf([&](const auto& a) { return std::get<0>(a) == operation; });
}

void FakeDocumentService::failWithoutAnswer(const QString& operation)
{
    m_failing.append(operation);
}

void FakeDocumentService::setHolding(bool holding)
{
    // Read when a request is admitted, so switching it off leaves requests already held waiting
    // for their release.
    m_holding = holding;
}

void FakeDocumentService::holdOnly(const QStringList& operations)
{
    m_holdOnly = operations;
}

qsizetype FakeDocumentService::heldCount() const
{
    // Opened gates stay in m_held so that indices keep their meaning: with three held, once
    // release(0) has taken effect the count is 2 and the second request is still index 1.
    return std::count_if(m_held.begin(), m_held.end(), [](const auto& g) { return !g->open; });
}

void FakeDocumentService::release(qsizetype index)
{
    if (index < 0 || index >= m_held.size())
        return;
    // Released answers arrive on the event loop, in the order released.
    QTimer::singleShot(0, [gate = m_held[index]] { gate->openNow(); });
}

void FakeDocumentService::releaseAll()
{
    // release() only queues the opening, so no waiting coroutine runs during this loop and m_held
    // cannot grow under it.
    for (qsizetype i = 0; i < m_held.size(); ++i)
        release(i);
}

void FakeDocumentService::releaseInReverse()
{
    for (qsizetype i = m_held.size() - 1; i >= 0; --i)
        release(i);
}

QList<ApiRequest> FakeDocumentService::requestsFor(const QString& operation) const
{
    QList<ApiRequest> out;
    for (const ApiRequest& r : m_requests)
        if (r.operation == operation)
            out.append(r);
    return out;
}

QString FakeDocumentService::queryValue(const QString& operation, const QString& name,
                                        qsizetype index) const
{
    const QList<ApiRequest> list = requestsFor(operation);
    if (index >= list.size())
        return QString();
    for (const auto& [key, value] : list[index].query)
        if (key == name)
            return value;
    return QString();
}

ApiResponse FakeDocumentService::responseFor(const ApiRequest& request, bool* failed) const
{
    *failed = m_failing.contains(request.operation);
    // Only the query's value is compared, whatever its name.
    for (const auto& [op, value, response] : m_byValue)
        if (op == request.operation)
            for (const auto& q : request.query)
                if (q.second == value)
                    return response;
    for (const auto& [op, response] : m_byOperation)
        if (op == request.operation)
            return response;
    return status(404);
}

std::shared_ptr<FakeDocumentService::Gate> FakeDocumentService::admit(const ApiRequest& request)
{
    m_requests.append(request);
    auto gate = std::make_shared<Gate>();
    if (m_holding || m_holdOnly.contains(request.operation))
        m_held.append(gate);
    else
        QTimer::singleShot(0, [gate] { gate->openNow(); });
    return gate;
}

QCoro::Task<ApiResponse> FakeDocumentService::send(ApiRequest request)
{
    bool failed = false;
    const ApiResponse response = responseFor(request, &failed);
    GateAwaiter waiter{admit(request)};
    co_await waiter;
    // Thrown after the wait, so a failure can be held and released like an answer, and it wins
    // over a canned response.
    if (failed)
        throw RequestFailed("no answer");
    co_return response;
}
