#pragma once

#include "search/BookSearchRow.h"

#include <QCoroTask>
#include <QObject>

// One mortgage book found by a search (documentId is DOKUMENHTID).
using MortgageBookSearchRow = BookSearchRow;

MortgageBookSearchRow parseMortgageBookSearchRow(const QJsonObject& object);

// Its tile shows the process status as text where the other books show a mark.
SearchRowTile mortgageBookSearchRowTile(const MortgageBookSearchRow& row);

// The search road of the mortgage-book page.
class MortgageBookSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<MortgageBookSearchRow> rows;

    QCoro::Task<void> findMortgageBooks(QString year, QString number);
};
