/*
 * Both searches hand the same list, searchRows, to one shared fetch together with a QPointer to
 * this object, so number and NIB results arrive in the same place and row type.
 */
#include "checks/landbook/LandBookSearch.h"

#include "search/SearchRows.h"

LandBookSearchRow parseLandBookSearchRow(const QJsonObject& object)
{
    return readRecord<LandBookSearchRow>(object);
}

QCoro::Task<void> LandBookSearch::findLandBooks(QString regionId, QString rightTypeCode, QString number)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows,
                             SearchQueries::landBooks(regionId, rightTypeCode, number));
}

QCoro::Task<void> LandBookSearch::findLandBooksByNib(QString nib)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows, SearchQueries::booksByNib(nib, QStringLiteral("0")));
}
