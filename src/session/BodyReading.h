#pragma once

// Reading an answer body into a plain value without holding up the UI loop: a small body is
// read at once on the calling thread; a large one on a worker of the global thread pool, and
// the value (or the reader's exception, unchanged) comes back on the calling thread.

#include <QByteArray>
#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <utility>

// From this size on a body is read off the calling thread (a 1 MB detail takes ~10 ms to read).
inline constexpr qsizetype largeBodyBytes = 256 * 1024;

// Runs read(body) on a worker; the future holds its value or its exception.
template <class T>
QFuture<T> readOnWorker(QByteArray body, T (*read)(const QByteArray&))
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, body = std::move(body), read]() {
        try {
            promise->addResult(read(body));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

// read(body), on a worker when the body has at least offThreadFrom bytes.
template <class T>
QCoro::Task<T> readBody(QByteArray body, T (*read)(const QByteArray&),
                        qsizetype offThreadFrom = largeBodyBytes)
{
    if (body.size() < offThreadFrom)
        co_return read(body);
    QFuture<T> future = readOnWorker(std::move(body), read);
    co_return co_await std::move(future);
}
