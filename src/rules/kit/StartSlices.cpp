/*
 * Separates findings that arrive during a pause by list position: everything past the size noted
 * beforehand moves to m_held, which finish() must append after the last start.
 */
#include "rules/kit/StartSlices.h"

#include <QCoroTimer>
#include <QTimer>

StartSlices::StartSlices(QList<Finding>* findings, qint64 sliceMs)
    : m_findings(findings), m_sliceMs(sliceMs)
{
    m_slice.start();
}

QCoro::Task<void> StartSlices::pause()
{
    const qsizetype before = m_findings->size();
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await turn;
    m_held.append(m_findings->mid(before));
    m_findings->resize(before);
    m_slice.restart();
}

void StartSlices::finish()
{
    m_findings->append(std::exchange(m_held, {}));
}
