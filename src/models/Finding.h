#pragma once

#include "models/FieldTable.h"

#include <QList>
#include <QString>

// The finding categories; a finding carries the name as its category text.
enum class Category { Kelengkapan, Struktur, Sistem };

QString categoryName(Category category);

// One check result. Made whole and never changed; never read from JSON.
struct Finding {
    QString message;
    QString category;
    bool passed = false;
    qint64 sequence = 0; // the entry's URUTAN; 0 for the book as a whole

    Finding() = default;
    Finding(QString message, QString category, bool passed, qint64 sequence)
        : message(std::move(message)), category(std::move(category)), passed(passed),
          sequence(sequence)
    {
    }
    Finding(QString message, Category category, bool passed, qint64 sequence)
        : Finding(std::move(message), categoryName(category), passed, sequence)
    {
    }
    bool operator==(const Finding&) const = default;
};

template <>
struct Schema<Finding> {
    static constexpr const char* name = "Finding";
    static constexpr auto fields = fieldList(
        field("RESULT", &Finding::message, kind::requiredText),
        field("CATEGORY", &Finding::category, kind::requiredText),
        field("STATUS", &Finding::passed, kind::requiredFlag),
        field("SEQUENCE", &Finding::sequence, kind::requiredInteger)
    );
};

QByteArray encodeFinding(const Finding& finding);
// A JSON array of findings, as the score and report bodies carry them.
QByteArray encodeFindings(const QList<Finding>& findings);
void writeFinding(JsonWriter& w, const Finding& finding);
void writeFindings(JsonWriter& w, const QList<Finding>& findings);

// Findings ordered by sequence alone, ascending; equal sequences keep their order.
QList<Finding> sortedBySequence(QList<Finding> findings);
// The number of findings whose passed flag is set (the score's numerator).
qsizetype passedCount(const QList<Finding>& findings);

// The answer of the print-permission request.
struct PrintStatus {
    bool status = false;
    QString message;
    bool operator==(const PrintStatus&) const = default;
};

template <>
struct Schema<PrintStatus> {
    static constexpr const char* name = "PrintStatus";
    static constexpr auto fields = fieldList(
        readOnly("status", &PrintStatus::status, kind::requiredFlag),
        readOnly("message", &PrintStatus::message, kind::requiredText)
    );
};

PrintStatus parsePrintStatus(const QJsonObject& object);
