/*
 * Reads mortgage-book search rows from JSON and fills the search's row list, handing the fetch a
 * guarded pointer to its owner.
 */
#include "checks/mortgage/MortgageBookSearch.h"

#include "search/SearchRows.h"

MortgageBookSearchRow parseMortgageBookSearchRow(const QJsonObject& object)
{
    return readRecord<MortgageBookSearchRow>(object);
}

QCoro::Task<void> MortgageBookSearch::findMortgageBooks(QString year, QString number)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &rows, SearchQueries::mortgageBooks(year, number));
}
