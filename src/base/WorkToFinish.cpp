#include "base/WorkToFinish.h"

namespace {
int& workToFinishCount()
{
    static int count = 0;
    return count;
}
} // namespace

WorkToFinish::WorkToFinish()
{
    ++workToFinishCount();
}

WorkToFinish::~WorkToFinish()
{
    --workToFinishCount();
}

int WorkToFinish::held()
{
    return workToFinishCount();
}
