#pragma once

#include "search/BookSearchRow.h"

#include <QCoroTask>
#include <QObject>

// One land book found by a search (documentId is DOKUMENHAKID).
using LandBookSearchRow = BookSearchRow;

// Throws UnreadableAnswer for a row that does not have the expected shape.
LandBookSearchRow parseLandBookSearchRow(const QJsonObject& object);

// The search road of the land-book page: the rows of the last search and the two searches.
class LandBookSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<LandBookSearchRow> searchRows;

    QCoro::Task<void> findLandBooks(QString regionId, QString rightTypeCode, QString number);
    QCoro::Task<void> findLandBooksByNib(QString nib);
};
