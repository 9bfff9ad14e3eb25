#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

// The program's own worker threads, apart from Qt's global pool: Qt's drawing, image scaling
// and font work wait on the global pool's threads, and a book written or read here for tens
// of milliseconds would hold them up.
QThreadPool& workerPool();

// Runs `work` on a thread of the program's worker pool; the future holds its result, or what it
// threw. The work touches no QObject of another thread. Used for work that would otherwise hold
// the UI loop (start-up work before the first frame, writing a large book).
template <typename Work>
QFuture<std::invoke_result_t<Work&>> onWorker(Work work)
{
    using Result = std::invoke_result_t<Work&>;
    // QThreadPool takes a copyable callable: the promise is shared with it.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    workerPool().start([promise, work = std::move(work)]() mutable {
        try {
            promise->addResult(work());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}
