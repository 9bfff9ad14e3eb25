#pragma once

// Work the program finishes before it ends, though the page that started it may be gone (a
// save on its way): one of these is held for as long as the work lasts, and the program's end
// waits until none is held. Held and counted on the UI thread only.
class WorkToFinish {
public:
    WorkToFinish();
    ~WorkToFinish();
    WorkToFinish(const WorkToFinish&) = delete;
    WorkToFinish& operator=(const WorkToFinish&) = delete;

    // How many are held now.
    static int held();
};
