#pragma once

#include <functional>

// Work the program finishes before it ends, though the page that started it may be gone (a
// save on its way): one of these is held for as long as the work lasts, and the program's end
// waits until none is held. Held and counted on the UI thread only.
class WorkToFinish {
public:
    WorkToFinish();
    ~WorkToFinish();
    WorkToFinish(const WorkToFinish&) = delete;
    WorkToFinish& operator=(const WorkToFinish&) = delete;

    // The work ended in a failure the officer has to see before the window goes.
    void markFailed() { m_failed = true; }

    // How many are held now.
    static int held();
    // Told after each work ends, whether it failed; one watcher at a time, none when empty.
    using EndWatcher = std::function<void(bool failed)>;
    static void watchEnds(EndWatcher watcher);

private:
    bool m_failed = false;
};
