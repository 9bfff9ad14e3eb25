#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own from the first line of main():
// the load (configuration files and font caches, several milliseconds) then runs while the
// libraries' set-up and the display connection take their time, instead of holding the first
// text of the first window. `wait()` comes before the first widget is built: Qt then finds the
// configuration loaded; were it to ask first, it would load a second one itself.
class EarlyFonts {
public:
    EarlyFonts();
    ~EarlyFonts();
    EarlyFonts(const EarlyFonts&) = delete;
    EarlyFonts& operator=(const EarlyFonts&) = delete;

    void wait();

private:
    std::thread m_loading;
};
