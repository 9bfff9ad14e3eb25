/*
 * Keeps a process-wide list of the live objects: construction appends, destruction removes and
 * then tells the watcher. The list holds plain pointers, valid because each object takes itself
 * out before it is gone.
 */
#include "base/WorkToFinish.h"

namespace {
QList<const WorkToFinish*>& workHeld()
{
    static QList<const WorkToFinish*> held;
    return held;
}

quint64& lastWorkId()
{
    static quint64 id = 0;
    return id;
}

WorkToFinish::EndWatcher& endWatcher()
{
    static WorkToFinish::EndWatcher watcher;
    return watcher;
}
} // namespace

WorkToFinish::WorkToFinish(QString awaited)
    : m_id(++lastWorkId())
    , m_awaited(std::move(awaited))
{
    workHeld().append(this);
}

WorkToFinish::~WorkToFinish()
{
    // Removed before the watcher is called, so held() is already 0 when the last work reports its
    // end.
    workHeld().removeOne(this);
    // A copy: the watcher may replace itself.
    if (const EndWatcher watcher = endWatcher())
        watcher(m_id, m_failed);
}

QList<WorkToFinish::OnItsWay> WorkToFinish::onItsWay()
{
    QList<OnItsWay> out;
    out.reserve(workHeld().size());
    for (const WorkToFinish* work : workHeld())
        out.append({work->m_id, work->m_awaited});
    return out;
}

int WorkToFinish::held()
{
    return int(workHeld().size());
}

void WorkToFinish::watchEnds(EndWatcher watcher)
{
    endWatcher() = std::move(watcher);
}
