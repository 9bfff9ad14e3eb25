#pragma once

#include "base/WorkToFinish.h"

#include <QList>
#include <QString>

// The close of the window while work the officer started is on its way (a save, a score, an
// upload, "Revisi"): the window stays until each work that was on its way at the close has its
// answer, and then goes, unless one of them failed. Work started after the close neither holds
// nor ends it; a second close, or the officer going on in the window, ends the wait. Headless:
// the window draws its note from it.
class WaitingClose {
public:
    enum class Press { Close, Wait };
    enum class Outcome { Waits, Close, Ended };

    // A close pressed: at once when nothing is on its way or the window already waits;
    // otherwise the window waits for what is on its way now.
    Press closePressed(const QList<WorkToFinish::OnItsWay>& onItsWay);
    // A work ended: the window goes once the last awaited one ended well; a failure ends the
    // wait, its notice on screen.
    Outcome workEnded(quint64 id, bool failed);
    // The officer went on in the window, or the window went.
    void end() { m_awaited.clear(); }

    bool waits() const { return !m_awaited.isEmpty(); }
    // What the window says while it waits.
    QString note() const;
    // What the window says when the officer's going on ended the wait: the note goes, and the
    // window no longer closes by itself.
    static QString keptOpenNote() { return QStringLiteral("Penutupan dibatalkan; jendela tetap terbuka."); }

private:
    QList<WorkToFinish::OnItsWay> m_awaited;
};
