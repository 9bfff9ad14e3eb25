#pragma once

#include "models/FieldTable.h"
#include "session/DocumentService.h"
#include "session/Notice.h"

#include <QJsonArray>

#include <exception>
#include <stdexcept>

// One search request of a check page: the operation and its query fields in order.
struct SearchQuery {
    QString operation;
    QueryParams query;
};

// The search requests. Region and office ids are deciphered, enciphered for sending and
// encoded once more here (the query builder encodes them again); everything else goes as typed.
// They throw CipherError for an id that cannot be deciphered.
namespace SearchQueries {
SearchQuery landBooks(const QString& regionId, const QString& rightTypeCode, const QString& number);
SearchQuery strataBooks(const QString& regionId, const QString& number);
SearchQuery mortgageBooks(const QString& year, const QString& number);
// documentType: empty for measurement documents, "GD" for floor plans.
SearchQuery measurementDocuments(const QString& regionId, const QString& documentType, const QString& year,
                                 const QString& number);
// sarusun: "1" for strata units (strata books, floor plans), "0" for parcels.
SearchQuery booksByNib(const QString& nib, const QString& sarusun);
SearchQuery measurementDocumentsByNib(const QString& nib, const QString& sarusun);
} // namespace SearchQueries

// A search that got an answer other than 200 (status), or an unreadable one (status 0).
class SearchFailed : public std::runtime_error {
public:
    explicit SearchFailed(int status);
    int status;
};

// The warning a check page shows for a failed search.
Notice searchFailureNotice(std::exception_ptr error);

// Reads the rows of a search answer by the row's field table; throws SearchFailed for another
// status than 200 and for an answer that is not an array of readable rows.
template <typename Row>
QList<Row> readSearchRows(const ApiResponse& response)
{
    if (!response.ok())
        throw SearchFailed(response.status);
    const QJsonValue body = response.json();
    if (!body.isArray())
        throw SearchFailed(0);
    try {
        return kind::readArrayOf<Row>(body.toArray());
    } catch (const ModelError&) {
        throw SearchFailed(0);
    }
}
