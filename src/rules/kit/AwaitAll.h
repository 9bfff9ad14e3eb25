#pragma once

#include <QCoroTask>

#include <exception>
#include <vector>

// Waits for every task (they started when they were made) and only then rethrows the first
// failure, so that one failed member never leaves the others running unwatched.
inline QCoro::Task<void> awaitAll(std::vector<QCoro::Task<void>> tasks)
{
    std::exception_ptr firstFailure;
    for (QCoro::Task<void>& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}
