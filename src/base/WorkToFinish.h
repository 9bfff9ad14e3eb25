#pragma once

#include <QList>
#include <QString>

#include <functional>

// Work the program finishes before it ends, though the page that started it may be gone (a
// save on its way): one of these is held for as long as the work lasts, and the program's end
// waits until none is held. Held and counted on the UI thread only.
class WorkToFinish {
public:
    // `awaited` names the work in the officer's words ("penyimpanan skor validasi"): a window
    // closed meanwhile says what it waits for.
    explicit WorkToFinish(QString awaited);
    ~WorkToFinish();
    WorkToFinish(const WorkToFinish&) = delete;
    WorkToFinish& operator=(const WorkToFinish&) = delete;

    // The work ended in a failure the officer has to see before the window goes.
    void markFailed() { m_failed = true; }

    // One work on its way: its number (never given twice in a run) and its name.
    struct OnItsWay {
        quint64 id = 0;
        QString awaited;
    };
    // What is held now, oldest first.
    static QList<OnItsWay> onItsWay();
    // How many are held now.
    static int held();
    // Told after each work ends, with its number and whether it failed; one watcher at a time,
    // none when empty.
    using EndWatcher = std::function<void(quint64 id, bool failed)>;
    static void watchEnds(EndWatcher watcher);

private:
    quint64 m_id;
    QString m_awaited;
    bool m_failed = false;
};
