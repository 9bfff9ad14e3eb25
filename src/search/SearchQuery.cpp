#include "search/SearchQuery.h"

#include "search/OfficeIdParam.h"
#include "session/ExpiredSession.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"

namespace {
// An id that travels encoded twice.
QString twiceEncodedId(const QString& serviceId)
{
    return IdCipher::percentEncoded(IdCipher::reencipher(serviceId));
}
} // namespace

namespace SearchQueries {

SearchQuery landBooks(const QString& regionId, const QString& rightTypeCode, const QString& number)
{
    return {QStringLiteral("querybukutanah"),
            {{QStringLiteral("wilayahId"), twiceEncodedId(regionId)},
             {QStringLiteral("jenisHak"), rightTypeCode},
             {QStringLiteral("nomorHak"), number}}};
}

SearchQuery strataBooks(const QString& regionId, const QString& number)
{
    return {QStringLiteral("querybukutanahhmsrs"),
            {{QStringLiteral("wilayahId"), twiceEncodedId(regionId)}, {QStringLiteral("nomorHak"), number}}};
}

SearchQuery mortgageBooks(const QString& year, const QString& number)
{
    return {QStringLiteral("querybukutanahht"),
            {{QStringLiteral("kantorId"), IdCipher::percentEncoded(officeIdParam())},
             {QStringLiteral("nomorHak"), number},
             {QStringLiteral("tahunHak"), year}}};
}

SearchQuery measurementDocuments(const QString& regionId, const QString& documentType, const QString& year,
                                 const QString& number)
{
    return {QStringLiteral("querydokumenpengukuran"),
            {{QStringLiteral("wilayahId"), twiceEncodedId(regionId)},
             {QStringLiteral("jenisDokumen"), documentType},
             {QStringLiteral("nomorDokumen"), number},
             {QStringLiteral("tahunDokumen"), year}}};
}

SearchQuery booksByNib(const QString& nib, const QString& sarusun)
{
    return {QStringLiteral("querybukutanahbynib"), {{QStringLiteral("nib"), nib}, {QStringLiteral("sarusun"), sarusun}}};
}

SearchQuery measurementDocumentsByNib(const QString& nib, const QString& sarusun)
{
    return {QStringLiteral("querydokumenpengukuranbynib"),
            {{QStringLiteral("nib"), nib}, {QStringLiteral("sarusun"), sarusun}}};
}

} // namespace SearchQueries

SearchFailed::SearchFailed(int status)
    : std::runtime_error(std::to_string(status))
    , status(status)
{
}

Notice searchFailureNotice(std::exception_ptr error)
{
    bool expired = false;
    bool unanswered = false;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const SearchFailed& failed) {
        expired = failed.status == 401;
    } catch (const RequestFailed&) {
        unanswered = true;
    } catch (...) {
    }
    const QString serverFault = QStringLiteral("Terjadi kesalahan pada server");
    // A server that does not answer is told as such, not as an answer it gave.
    return Notice{NoticeKind::Warning, QStringLiteral("Perhatian"),
                  expired      ? expiredSessionMessage()
                  : unanswered ? serverFault + QStringLiteral(" (") + FailureReason::noResponse + u')'
                               : serverFault};
}
