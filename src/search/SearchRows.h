#pragma once

#include "search/SearchQuery.h"

#include <QCoroTask>
#include <QPointer>

// Sends a search and puts its rows into *rows: any answer empties the list first, a 200 fills
// it; another status or an unreadable answer throws SearchFailed, no answer RequestFailed
// (the list then stays). Nothing is touched once the owner of the list is gone.
template <typename Row>
QCoro::Task<void> fetchSearchRows(QPointer<QObject> owner, QList<Row>* rows, SearchQuery query)
{
    const ApiResponse response = co_await DocumentService::current().get(query.operation, query.query);
    if (!owner)
        co_return;
    rows->clear();
    *rows = readSearchRows<Row>(response);
}
