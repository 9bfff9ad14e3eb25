#include "search/RegionList.h"

#include "search/OfficeIdParam.h"
#include "session/FailureReason.h"

RegionRequest regionListRequest(const QString& level)
{
    return RegionRequest{
        QStringLiteral("ambil") + level,
        QueryParams{{QStringLiteral("kantorid"), officeIdParam()},
                    {QStringLiteral("nama") + level, QString()}},
    };
}

namespace {
Notice regionServerFault(const QString& reason)
{
    return Notice{NoticeKind::Failure, QStringLiteral("Gagal"), QStringLiteral("Terjadi kendala di server (") + reason + u')'};
}
} // namespace

std::optional<Notice> regionFailureNotice(int status, bool serverNotice)
{
    if (status == 200)
        return std::nullopt;
    if (status == 401)
        return Notice{NoticeKind::Warning, QStringLiteral("Perhatian"),
                      QStringLiteral("Sessi anda sudah expired, silahkan login kembali")};
    if (!serverNotice)
        return std::nullopt;
    return regionServerFault(QString::number(status));
}

QCoro::Task<RegionAnswer> loadRegionList(QString level, bool serverNotice)
{
    RegionAnswer result;
    try {
        const RegionRequest request = regionListRequest(level);
        const ApiResponse response = co_await DocumentService::current().get(request.operation, request.query);
        result.answered = true;
        if (!response.ok()) {
            result.notice = regionFailureNotice(response.status, serverNotice);
            co_return result;
        }
        try {
            result.regions = parseVillageItems(response.json());
        } catch (...) {
            // An unreadable list fails as a server fault does: the list stays as it was.
            if (serverNotice)
                result.notice = regionServerFault(FailureReason::unreadableAnswer);
        }
    } catch (const RequestFailed&) {
        // No response: the list stays as it was, and the officer is told the server is not
        // answering (otherwise the empty list would read as a village that does not exist).
        result.regions.reset();
        result.notice = regionServerFault(FailureReason::noResponse);
    } catch (...) {
        // An office id that cannot be deciphered: the list stays as it was and nothing is said.
        result.regions.reset();
    }
    co_return result;
}
