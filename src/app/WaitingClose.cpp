/*
 * Keeps the works a pressed close waits for in one list; an empty list means no wait, so every end
 * of the wait comes down to emptying it.
 */
#include "app/WaitingClose.h"

#include <QStringList>

#include <algorithm>

WaitingClose::Press WaitingClose::closePressed(const QList<WorkToFinish::OnItsWay>& onItsWay)
{
    if (waits() || onItsWay.isEmpty()) {
        end();
        return Press::Close;
    }
    m_awaited = onItsWay;
    return Press::Wait;
}

WaitingClose::Outcome WaitingClose::workEnded(quint64 id, bool failed)
{
    const auto it = std::find_if(m_awaited.begin(), m_awaited.end(),
                                 [id](const WorkToFinish::OnItsWay& work) { return work.id == id; });
    // An unlisted work, such as one started after the close, changes nothing. With no wait on, the
    // answer is Ended, so Close comes only from the last awaited work.
    if (it == m_awaited.end())
        return waits() ? Outcome::Waits : Outcome::Ended;
    if (failed) {
        end();
        return Outcome::Ended;
    }
    m_awaited.erase(it);
    return waits() ? Outcome::Waits : Outcome::Close;
}

QString WaitingClose::note() const
{
    QStringList names;
    // Two works of one name are listed once; names A, B and C read "A, B dan C".
    for (const WorkToFinish::OnItsWay& work : m_awaited)
        if (!names.contains(work.awaited))
            names.append(work.awaited);
    QString awaited = names.value(0);
    if (names.size() > 1)
        awaited = QStringList(names.begin(), names.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" dan ")
                  + names.last();
    return QStringLiteral("Menunggu jawaban server atas ") + awaited
           + QStringLiteral(". Jendela tertutup setelah jawabannya datang; tutup sekali lagi untuk menutupnya sekarang.");
}
