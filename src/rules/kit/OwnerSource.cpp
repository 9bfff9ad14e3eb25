/*
 * Fetches one owner list from the document service: the two ids become query parameters, the
 * answer is awaited, and its body is parsed only after its status has passed.
 */
#include "rules/kit/OwnerSource.h"

#include "models/ModelError.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

namespace {
QString ownerSourceIdParameter(const std::optional<QString>& id)
{
    return id ? IdCipher::percentEncoded(IdCipher::reencipher(*id)) : QString();
}
} // namespace

QCoro::Task<std::optional<QList<Owner>>> fetchOwners(DocumentService* service,
                                                     std::optional<QString> ownerId,
                                                     std::optional<QString> jointOwnerId)
{
    const QueryParams query{{QString::fromUtf8("pemilikid"), ownerSourceIdParameter(ownerId)},
                            {QString::fromUtf8("pemilikbersamaid"), ownerSourceIdParameter(jointOwnerId)}};
    const QString operation = QString::fromUtf8("getrawpemilik");
    auto request = service->get(operation, query);
    const ApiResponse answer = co_await std::move(request);
    // The missing value keeps a failed fetch apart from a successful answer that lists no owners;
    // a caller must test for it before judging the holders.
    if (!answer.ok())
        co_return std::nullopt;
    co_return parseOwners(jsonArrayFromText(answer.body, "owner answer"));
}
