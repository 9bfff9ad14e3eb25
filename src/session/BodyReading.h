#pragma once

// Reading an answer body into a plain value without holding up the UI loop: a small body is
// read at once on the calling thread; a large one on a worker of the program's pool, and
// the value (or the reader's exception, unchanged) comes back on the calling thread.

#include "base/OnWorker.h"

#include <QByteArray>
#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <utility>

// From this size on a body is read off the calling thread (a 1 MB detail takes ~10 ms to read).
inline constexpr qsizetype largeBodyBytes = 256 * 1024;

// Whether a read on a worker first gives the memory freed so far back to the system. The
// allocator keeps freed heap pages; a large read's parse buffers, mapped afresh, then come on
// top of what an earlier book left behind, and every later check of a large book peaks higher
// than the first. Giving them back takes tens of milliseconds, off the UI thread.
enum class FreedMemory { Kept, GivenBackFirst };

// The memory freed so far given back to the system (where the allocator can).
void giveBackFreedMemory();

// Runs read(body) on a worker; the future holds its value or its exception.
template <class T>
QFuture<T> readOnWorker(QByteArray body, T (*read)(const QByteArray&), FreedMemory freed = FreedMemory::Kept)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    workerPool().start([promise, body = std::move(body), read, freed]() {
        if (freed == FreedMemory::GivenBackFirst)
            giveBackFreedMemory();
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
                        qsizetype offThreadFrom = largeBodyBytes, FreedMemory freed = FreedMemory::Kept)
{
    if (body.size() < offThreadFrom)
        co_return read(body);
    QFuture<T> future = readOnWorker(std::move(body), read, freed);
    co_return co_await std::move(future);
}
