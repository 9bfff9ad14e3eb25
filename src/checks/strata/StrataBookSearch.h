#pragma once

#include "search/BookSearchRow.h"

#include <QCoroTask>
#include <QObject>

// One strata-title book found by a search (documentId is DOKUMENHAKID).
using StrataBookSearchRow = BookSearchRow;

StrataBookSearchRow parseStrataBookSearchRow(const QJsonObject& object);

// The search road of the strata-title page.
class StrataBookSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<StrataBookSearchRow> searchRows;

    QCoro::Task<void> findStrataBooks(QString regionId, QString number);
    QCoro::Task<void> findStrataBooksByNib(QString nib);
};
