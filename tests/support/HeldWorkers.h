#pragma once

#include <QSemaphore>
#include <QThreadPool>

// Every thread of a pool kept busy until release(): work started on it meanwhile (a large
// book's block still being written) waits, made certain. A hold never let go ends by itself after 30 s,
// so that a test whose wait blocks the thread that would let go fails rather than hangs.
class HeldWorkers {
public:
    explicit HeldWorkers(QThreadPool* pool)
        : m_count(pool->maxThreadCount())
    {
        for (int i = 0; i < m_count; ++i)
            pool->start([this] {
                m_started.release();
                m_release.tryAcquire(1, 30000);
                m_ended.release();
            });
        m_started.acquire(m_count);
    }
    ~HeldWorkers()
    {
        release();
        m_ended.acquire(m_count);
    }
    void release()
    {
        m_release.release(m_count - m_released);
        m_released = m_count;
    }

private:
    int m_count;
    int m_released = 0;
    QSemaphore m_started;
    QSemaphore m_release;
    QSemaphore m_ended;
};
