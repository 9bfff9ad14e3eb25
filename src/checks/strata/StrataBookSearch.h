#pragma once

#include "checks/landbook/LandBookSearch.h"

// One strata-title book found by a search: the same keys as a land-book row.
using StrataBookSearchRow = LandBookSearchRow;

// The search road of the strata-title page.
class StrataBookSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<StrataBookSearchRow> searchRows;

    QCoro::Task<void> findStrataBooks(QString regionId, QString number);
    QCoro::Task<void> findStrataBooksByNib(QString nib);
};
