#include "rules/kit/EntryRecords.h"

#include "models/ModelError.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

QString fetchFailureText(const QString& what)
{
    return QString::fromUtf8("Gagal mengambil data ") + what
           + QString::fromUtf8(" dari server. Cobalah beberapa saat lagi");
}

QString fetchFailureText(const EntryRecordSpec& spec, const EntryFindings& out)
{
    return fetchFailureText(spec.failureWord.isEmpty() ? out.type() : spec.failureWord);
}

QString entryIdParameter(const QString& entryId, IdEncoding encoding)
{
    const QString once = IdCipher::reencipher(entryId);
    return encoding == IdEncoding::Twice ? IdCipher::percentEncoded(once) : once;
}

QCoro::Task<std::optional<QJsonObject>> fetchEntryRawRecord(DocumentService* service,
                                                           QString entryId, QString operation,
                                                           IdEncoding encoding)
{
    const QueryParams query{{QString::fromUtf8("catatanid"), entryIdParameter(entryId, encoding)}};
    auto request = service->get(operation, query);
    const ApiResponse answer = co_await std::move(request);
    if (!answer.ok())
        co_return std::nullopt;
    co_return jsonObjectFromText(answer.body, "entry raw record");
}
