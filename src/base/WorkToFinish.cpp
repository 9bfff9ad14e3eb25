#include "base/WorkToFinish.h"

namespace {
int& workToFinishCount()
{
    static int count = 0;
    return count;
}

WorkToFinish::EndWatcher& endWatcher()
{
    static WorkToFinish::EndWatcher watcher;
    return watcher;
}
} // namespace

WorkToFinish::WorkToFinish()
{
    ++workToFinishCount();
}

WorkToFinish::~WorkToFinish()
{
    --workToFinishCount();
    // A copy: the watcher may replace itself.
    if (const EndWatcher watcher = endWatcher())
        watcher(m_failed);
}

int WorkToFinish::held()
{
    return workToFinishCount();
}

void WorkToFinish::watchEnds(EndWatcher watcher)
{
    endWatcher() = std::move(watcher);
}
