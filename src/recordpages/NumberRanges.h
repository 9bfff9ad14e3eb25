#pragma once

// The lists of rights numbers that record pages name ("Produk Buku Tanah", parent rights),
// compressed into runs of consecutive numbers per area and kind: "HM.123 - HM.125 Sukamaju".

#include "models/RightsDocuments.h"

#include <QList>
#include <QString>

// One rights document as the formatters see it: its number and the name of its area.
struct NumberRow {
    QString number;
    QString area;
};

// Classic rights numbers: area code (8 characters), right-type digit, five-digit serial.
QString formatRightNumberRanges(const QList<NumberRow>& rows);
// Numbers that equal the document's NIBEL: 13 digits and a one-digit suffix.
QString formatPlainNumberRanges(const QList<NumberRow>& rows);
// Both kinds of a document list: the rights part, ", ", the plain part; either alone when the
// other is empty, and the empty text for no documents.
QString formatProductBooks(const std::optional<QList<RightsDocument>>& documents);
