/*
 * Fetches an entry's raw record as a JSON object, files it in the detail's slots and words the
 * findings for a record that is not there. A status that is not ok travels as an empty result,
 * which fileEntryRecord turns into a finding through reportMissingRecord. A body that does not
 * read leaves as an exception instead and adds no finding here.
 */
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

QString storedRecordMissingText(const EntryFindings& out)
{
    return QStringLiteral("Data catatan ") + out.label() + QStringLiteral(" tidak ditemukan pada blok data");
}

void reportMissingRecord(const RecordSource& source, const EntryRecordSpec& recordSpec,
                         EntryFindings& out)
{
    switch (source.missing) {
    case MissingRecord::FailureFinding:
        out.add(fetchFailureText(recordSpec, out), recordSpec.failureCategory);
        break;
    case MissingRecord::NothingFurther:
        break;
    case MissingRecord::EntryNamedFinding:
        // An optional stored record leaves no trace when absent; the other two policies do not
        // look at this flag.
        if (!recordSpec.storedRecordOptional)
            out.add(storedRecordMissingText(out), Category::Kelengkapan);
        break;
    }
}

namespace {
// Outside the coroutine: the query is built in a plain function.
QueryParams entryRecordQuery(const EntryTypeRow& row, const QString& entryId)
{
    return rawDataQuery(row, entryId);
}
} // namespace

QCoro::Task<std::optional<QJsonObject>> fetchEntryRawRecord(DocumentService* service,
                                                           QString entryId, EntryTypeRow row)
{
    // Query and operation are named locals of the coroutine, so they live on in its frame while
    // the request is awaited.
    const QueryParams query = entryRecordQuery(row, entryId);
    const QString operation = QString::fromLatin1(row.operation);
    auto request = service->get(operation, query);
    const ApiResponse answer = co_await std::move(request);
    if (!answer.ok())
        co_return std::nullopt;
    co_return jsonObjectFromText(answer.body, "entry raw record");
}

QCoro::Task<bool> fileEntryRecord(RecordSource source, std::shared_ptr<EntryFindings> out,
                                  EntryRecordSpec recordSpec)
{
    // The row is dereferenced for a live source alone, so a live call must come with its row set.
    if (!source.isLive() || !recordSpec.row->operation)
        co_return true;
    // A reference into *out stays valid across the wait because the coroutine holds its own share
    // of the findings.
    const RegisterEntry& entry = out->entry();
    auto fetch = fetchEntryRawRecord(source.service, entry.CATATANID, *recordSpec.row);
    const std::optional<QJsonObject> object = co_await std::move(fetch);
    if (!object) {
        reportMissingRecord(source, recordSpec, *out);
        co_return false;
    }
    source.entrySlots->storeAnswer(entry, *object);
    co_return true;
}
