#include "rules/kit/EntryFindings.h"

QString EntryFindings::sequenceText() const
{
    return m_entry.URUTAN ? QString::number(*m_entry.URUTAN) : QStringLiteral("null");
}

void EntryFindings::add(const QString& message, Category category, bool passed)
{
    m_findings.append(Finding(message, category, passed, sequence()));
}
