#include "checks/landbook/LandBookSearch.h"

#include "search/SearchRows.h"

LandBookSearchRow parseLandBookSearchRow(const QJsonObject& object)
{
    static const QStringList keys{
        QStringLiteral("WILAYAHID"),         QStringLiteral("TIPEDOKUMENID"),     QStringLiteral("NOMOR"),
        QStringLiteral("VALIDSEJAK"),        QStringLiteral("VALIDSAMPAI"),       QStringLiteral("PRODUK"),
        QStringLiteral("PKID"),              QStringLiteral("TANGGALENTRI"),      QStringLiteral("BERAKHIRHAK"),
        QStringLiteral("TANGGALVALIDASI"),   QStringLiteral("TANGGALREVALIDASI"), QStringLiteral("TANGGALPERPANJANGAN"),
        QStringLiteral("TANGGALPEMBARUAN"),  QStringLiteral("STATUSHAPUS"),       QStringLiteral("KETERANGAN"),
        QStringLiteral("STATUSPROSES"),
    };
    return readBookSearchRow(object, QStringLiteral("DOKUMENHAKID"), keys);
}

QCoro::Task<void> LandBookSearch::findLandBooks(QString regionId, QString rightTypeCode, QString number)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows,
                             SearchQueries::landBooks(regionId, rightTypeCode, number), parseLandBookSearchRow);
}

QCoro::Task<void> LandBookSearch::findLandBooksByNib(QString nib)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &searchRows, SearchQueries::booksByNib(nib, QStringLiteral("0")),
                             parseLandBookSearchRow);
}
