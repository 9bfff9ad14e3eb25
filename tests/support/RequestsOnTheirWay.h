#pragma once

#include "support/Await.h"
#include "support/CheckSettled.h"

#include "base/OnWorker.h"
#include "session/ApiClient.h"
#include "session/DocumentService.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <memory>
#include <gtest/gtest.h>

// Installed as the current document service for a test, it sends through the real client and
// counts the requests on their way, so that a test can wait until a press's work is done
// rather than for a while.
class RequestsOnTheirWay : public DocumentService {
public:
    RequestsOnTheirWay() { DocumentService::setCurrent(this); }
    ~RequestsOnTheirWay() override { DocumentService::setCurrent(nullptr); }
    RequestsOnTheirWay(const RequestsOnTheirWay&) = delete;
    RequestsOnTheirWay& operator=(const RequestsOnTheirWay&) = delete;

    QCoro::Task<ApiResponse> send(ApiRequest request) override
    {
        ++m_onTheirWay;
        try {
            ApiResponse answer = co_await ApiClient::instance().send(std::move(request));
            --m_onTheirWay;
            co_return answer;
        } catch (...) {
            --m_onTheirWay;
            throw;
        }
    }
    int onTheirWay() const { return m_onTheirWay; }

    // Nothing sent unanswered and nothing on a worker (where a request's body is written), twice
    // with the loop run between: work a worker ended hands its result to the loop first.
    bool quiet(const std::function<bool()>& alsoDone = {}) const
    {
        const auto idle = [&] {
            return m_onTheirWay == 0 && workerPool().activeThreadCount() == 0
                   && (!alsoDone || alsoDone());
        };
        if (!idle())
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        return idle();
    }
    // Waits until quiet; false when it does not come within the hang guard.
    bool waitUntilQuiet(const std::function<bool()>& alsoDone = {}, int timeoutMs = kHangGuardMs) const
    {
        return waitUntil([&] { return quiet(alsoDone); }, timeoutMs);
    }

    // Quiet, and the check page's check settled (`checkSettled`).
    bool waitUntilSettled(const QObject* page, int timeoutMs = kHangGuardMs) const
    {
        return waitUntilQuiet([page] { return checkSettled(page); }, timeoutMs);
    }
    // A test's end: its requests answered, its page closed, and what outlives the page (a save)
    // answered too, so that no answer lands in the next test.
    template <class Page>
    void closeWhenQuiet(std::unique_ptr<Page>& page) const
    {
        EXPECT_TRUE(waitUntilQuiet()) << "a request of the test was still on its way";
        page.reset();
        EXPECT_TRUE(waitUntilQuiet()) << "a request of the closed page was still on its way";
    }

private:
    int m_onTheirWay = 0;
};
