#include "rules/kit/EntryRecords.h"

#include "models/ModelError.h"
#include "session/DocumentService.h"
#include "session/RawDataQuery.h"

QString fetchFailureText(const QString& what)
{
    return QStringLiteral("Gagal mengambil data ") + what
           + QStringLiteral(" dari server. Cobalah beberapa saat lagi");
}

QString fetchFailureText(const EntryRecordSpec& recordSpec, const EntryFindings& out)
{
    return fetchFailureText(recordSpec.failureWord.isEmpty() ? out.type() : recordSpec.failureWord);
}

namespace {
// Outside the coroutine: the query is built in a plain function.
QueryParams queryFor(const EntryTypeRow& row, const QString& entryId)
{
    return rawDataQuery(row, entryId);
}
} // namespace

QCoro::Task<std::optional<QJsonObject>> fetchEntryRawRecord(DocumentService* service,
                                                           QString entryId, EntryTypeRow row)
{
    const QueryParams query = queryFor(row, entryId);
    const QString operation = QString::fromLatin1(row.operation);
    auto request = service->get(operation, query);
    const ApiResponse answer = co_await std::move(request);
    if (!answer.ok())
        co_return std::nullopt;
    co_return jsonObjectFromText(answer.body, "entry raw record");
}
