#include "checks/strata/StrataBookSearch.h"

#include "checks/landbook/LandBookSearch.h"
#include "search/SearchRows.h"

// The strata-title searches answer rows of the land-book shape.
StrataBookSearchRow parseStrataBookSearchRow(const QJsonObject& object)
{
    return parseLandBookSearchRow(object);
}

QCoro::Task<void> StrataBookSearch::findStrataBooks(QString regionId, QString number)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows, SearchQueries::strataBooks(regionId, number),
                             parseStrataBookSearchRow);
}

QCoro::Task<void> StrataBookSearch::findStrataBooksByNib(QString nib)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows, SearchQueries::booksByNib(nib, QStringLiteral("1")),
                             parseStrataBookSearchRow);
}
