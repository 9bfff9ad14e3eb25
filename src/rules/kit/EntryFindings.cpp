/*
 * Builds the head that an entry's messages start with and appends its findings, stamped with the
 * entry's URUTAN or 0.
 */
#include "rules/kit/EntryFindings.h"

#include <charconv>

QString EntryFindings::sequenceText() const
{
    return m_entry.URUTAN ? QString::number(*m_entry.URUTAN) : QStringLiteral("null");
}

void EntryFindings::add(const QString& message, Category category, bool passed)
{
    m_findings.append(Finding(message, category, passed, sequence()));
}

QString EntryFindings::headWith(qsizetype extra) const
{
    // Every message about an entry starts with it: one allocation, the number written in place.
    char digits[24];
    qsizetype digitCount = 4; // "null"
    // A 64-bit number takes at most 20 characters with its sign, so to_chars does not run out of
    // room.
    if (m_entry.URUTAN)
        digitCount = std::to_chars(digits, digits + sizeof digits, *m_entry.URUTAN).ptr - digits;
    const qsizetype typeSize = m_entry.TIPE ? m_entry.TIPE->size() : 0;
    QString h;
    // The 2 counts " (": TIPE "ABC" with URUTAN 12 gives 3 + 2 + 2 = 7, plus the caller's extra.
    h.reserve(typeSize + 2 + digitCount + extra);
    if (m_entry.TIPE)
        h += *m_entry.TIPE;
    h += QLatin1String(" (");
    if (m_entry.URUTAN)
        h += QLatin1String(digits, digitCount);
    else
        h += QLatin1String("null");
    return h;
}
