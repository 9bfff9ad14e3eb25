#pragma once

#include "models/Finding.h"
#include "models/RegisterEntry.h"
#include "rules/kit/FindingSink.h"
#include "rules/kit/LiveRecords.h"

// The findings one entry check makes for one register entry. It holds its entry by value, so
// that a sort of the book's entry list by another rule cannot change what it reads. The
// dispatcher hands what it made before the routine's first wait to the run at once, and the
// rest together when the routine ends.
class EntryFindings {
public:
    explicit EntryFindings(RegisterEntry entry) : m_entry(std::move(entry)) {}

    const RegisterEntry& entry() const { return m_entry; }
    // TIPE as stored; the empty text when absent.
    QString type() const { return m_entry.TIPE.value_or(QString()); }
    // URUTAN as decimal text; the word null when absent.
    QString sequenceText() const;
    // URUTAN, 0 when absent: the SEQUENCE of every finding made here.
    qint64 sequence() const { return m_entry.URUTAN.value_or(0); }
    // TIPE + " (" + URUTAN: a message built on it goes on with a text that begins with ")".
    QString head() const { return headWith(0); }
    // A fixed stem that ends in " (", followed by URUTAN.
    QString stemHead(const QString& stem) const { return stem + sequenceText(); }
    QString label() const
    {
        QString l = headWith(1);
        l += QLatin1Char(')');
        return l;
    }

    void add(const QString& message, Category category, bool passed = false);
    void addPassed(const QString& message, Category category) { add(message, category, true); }

    // The blocks append through this.
    FindingSink sink() { return {&m_findings, sequence()}; }

    const QList<Finding>& findings() const { return m_findings; }
    QList<Finding> takeFindings() { return std::exchange(m_findings, {}); }

private:
    // head(), built in one piece with room for `extra` more characters.
    QString headWith(qsizetype extra) const;

    RegisterEntry m_entry;
    QList<Finding> m_findings;
};

// A text field is missing when it is absent or the empty text.
inline bool isMissingText(const std::optional<QString>& v) { return !v || v->isEmpty(); }
