#include "checks/landbook/LandBookRun.h"

QCoro::Task<void> runLandBookRules(std::shared_ptr<LandBookRun> run)
{
    // The book rules and the per-entry dispatcher are added here.
    (void)run;
    co_return;
}
