/*
 * Turns findings into JSON through their field table, and orders and counts them; the print status
 * is read through a table of its own.
 */
#include "models/Finding.h"

#include <algorithm>

QString categoryName(Category category)
{
    switch (category) {
    case Category::Kelengkapan: return QStringLiteral("Kelengkapan");
    case Category::Struktur: return QStringLiteral("Struktur");
    case Category::Sistem: return QStringLiteral("Sistem");
    }
    // Reached only by a value outside the enumerators, which gives a null QString.
    return {};
}

QByteArray encodeFinding(const Finding& finding)
{
    return encodeRecord(finding);
}

QByteArray encodeFindings(const QList<Finding>& findings)
{
    return encodeRecords(findings);
}

void writeFinding(JsonWriter& w, const Finding& finding)
{
    writeRecord(w, finding);
}

void writeFindings(JsonWriter& w, const QList<Finding>& findings)
{
    kind::writeArrayOf(w, findings);
}

QList<Finding> sortedBySequence(QList<Finding> findings)
{
    // Sorts the function's own by-value list; sequences 3, 0, 3 come out as 0, 3, 3, with the
    // first 3 still ahead of the second.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.sequence < b.sequence; });
    return findings;
}

qsizetype passedCount(const QList<Finding>& findings)
{
    return std::count_if(findings.begin(), findings.end(),
                         [](const Finding& f) { return f.passed; });
}

PrintStatus parsePrintStatus(const QJsonObject& object)
{
    return readRecord<PrintStatus>(object);
}
