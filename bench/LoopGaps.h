#pragma once

// How long the UI loop waits at most while something runs on it: a 1 ms timer ticks meanwhile;
// the longest wall time between two ticks is the longest gap, and the most CPU time the UI
// thread spent between two ticks is the running work's own share of a gap (the rest is time the
// thread was not running).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

class LoopGaps {
public:
    LoopGaps()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(1);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_ticks.start();
        m_clock.start();
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        m_startNs = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
        m_last = 0;
        m_lastCpu = threadCpuNs();
    }
    // The stretch from the last tick to the end counts too.
    void stop()
    {
        tick();
        m_ticks.stop();
    }

    double longestGapMs() const { return double(m_longestNs) / 1e6; }
    // Where the longest gap ended, on the monotonic clock (to find its samples in a profile).
    qint64 longestGapEndNs() const { return m_startNs + m_longestEndNs; }
    double busiestMs() const { return double(m_busiestNs) / 1e6; }
    // The UI thread's own CPU time within the longest gap (the rest of it the thread did not run).
    double longestGapCpuMs() const { return double(m_longestCpuNs) / 1e6; }

    static qint64 threadCpuNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        if (now - m_last > m_longestNs) {
            m_longestNs = now - m_last;
            m_longestEndNs = now;
            m_longestCpuNs = cpu - m_lastCpu;
        }
        m_busiestNs = std::max(m_busiestNs, cpu - m_lastCpu);
        m_last = now;
        m_lastCpu = cpu;
    }

    QTimer m_ticks;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longestNs = 0;
    qint64 m_startNs = 0;
    qint64 m_longestEndNs = 0;
    qint64 m_busiestNs = 0;
    qint64 m_longestCpuNs = 0;
};

// The gaps of every run of a benchmark: the longest, the median run's and the most CPU time.
class LoopGapRuns {
public:
    void add(const LoopGaps& run)
    {
        m_gaps.push_back(run.longestGapMs());
        m_busy.push_back(run.busiestMs());
    }
    void report(benchmark::State& state)
    {
        state.counters["longest_gap_ms"] = *std::max_element(m_gaps.begin(), m_gaps.end());
        std::sort(m_gaps.begin(), m_gaps.end());
        state.counters["median_run_gap_ms"] = m_gaps[m_gaps.size() / 2];
        state.counters["longest_busy_ms"] = *std::max_element(m_busy.begin(), m_busy.end());
    }

private:
    std::vector<double> m_gaps;
    std::vector<double> m_busy;
};
