/*
 * Fills the page's result list by number or by NIB; the QPointer lets the fetch notice that this
 * object is gone.
 */
#include "checks/strata/StrataBookSearch.h"

#include "search/SearchRows.h"

QCoro::Task<void> StrataBookSearch::findStrataBooks(QString regionId, QString number)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows, SearchQueries::strataBooks(regionId, number));
}

QCoro::Task<void> StrataBookSearch::findStrataBooksByNib(QString nib)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows, SearchQueries::booksByNib(nib, QStringLiteral("1")));
}
