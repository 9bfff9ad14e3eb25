#pragma once

#include "models/Finding.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>

#include <utility>

// Starts a run's many tasks a slice at a time, so that the UI loop is never held for long: after
// each task the run asks due(), and when the slice has had its time it awaits pause(), which
// lets the loop run once. Whatever reached the run's findings during a pause came from tasks
// that ended meanwhile; it is held back and put after everything the remaining starts add, so
// the list reads as if every task had been started at once.
class StartSlices {
public:
    // Short enough that a slice and the answers handled after it stay far below a 16 ms frame
    // on a loaded machine; a pause costs one turn of the loop.
    static constexpr qint64 kSliceMs = 2;

    explicit StartSlices(QList<Finding>* findings, qint64 sliceMs = kSliceMs);

    bool due() const { return m_slice.elapsed() >= m_sliceMs; }
    QCoro::Task<void> pause();
    // Every task is started: the held findings go to the end of the list.
    void finish();

private:
    QList<Finding>* m_findings;
    qint64 m_sliceMs;
    QList<Finding> m_held;
    QElapsedTimer m_slice;
};
