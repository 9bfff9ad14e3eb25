#pragma once

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

// How long a test waits for what it waits for before it calls the wait a hang. Only a guard: the
// suite also runs under the sanitizers on two cores shared with other work, where a bound of
// 15 s was passed by answers that were merely slow.
inline constexpr int kHangGuardMs = 120000;

// Runs a task to its end on a nested event loop and hands back its result or rethrows its
// exception; a task that does not end in time fails the test with TimedOut.
struct TimedOut : std::runtime_error {
    TimedOut() : std::runtime_error("task did not finish in time") {}
};

namespace testsupport {

template <typename T>
QCoro::Task<void> runInto(QCoro::Task<T> task, std::optional<T>* result, std::exception_ptr* error,
                          bool* done, QEventLoop* loop)
{
    try {
        *result = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

inline QCoro::Task<void> runVoid(QCoro::Task<void> task, std::exception_ptr* error, bool* done,
                                 QEventLoop* loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

} // namespace testsupport

template <typename T>
T await(QCoro::Task<T> task, int timeoutMs = kHangGuardMs)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = testsupport::runInto<T>(std::move(task), &result, &error, &done, &loop);
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done)
        throw TimedOut();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<void> task, int timeoutMs = kHangGuardMs)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto runner = testsupport::runVoid(std::move(task), &error, &done, &loop);
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done)
        throw TimedOut();
    if (error)
        std::rethrow_exception(error);
}

// Lets the event loop run for a while (asynchronous drawing, timers).
inline void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds, and says whether it came; the bound only
// guards against a hang.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kHangGuardMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        spin(10);
    }
    return true;
}
