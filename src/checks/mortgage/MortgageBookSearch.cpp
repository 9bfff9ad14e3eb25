#include "checks/mortgage/MortgageBookSearch.h"

#include "search/SearchRows.h"

MortgageBookSearchRow parseMortgageBookSearchRow(const QJsonObject& object)
{
    static const QStringList keys{
        QStringLiteral("WILAYAHID"),       QStringLiteral("TIPEDOKUMENID"),   QStringLiteral("NOMOR"),
        QStringLiteral("VALIDSEJAK"),      QStringLiteral("VALIDSAMPAI"),     QStringLiteral("PRODUK"),
        QStringLiteral("PKID"),            QStringLiteral("TANGGALENTRI"),    QStringLiteral("BERAKHIRHAK"),
        QStringLiteral("TANGGALVALIDASI"), QStringLiteral("TANGGALREVALIDASI"), QStringLiteral("STATUSHAPUS"),
        QStringLiteral("STATUSPROSES"),
    };
    return readBookSearchRow(object, QStringLiteral("DOKUMENHTID"), keys);
}

SearchRowTile mortgageBookSearchRowTile(const MortgageBookSearchRow& row)
{
    SearchRowTile tile = bookSearchRowTile(row);
    tile.trailing.reset();
    tile.trailingText = row.processStatus.value_or(QString());
    return tile;
}

QCoro::Task<void> MortgageBookSearch::findMortgageBooks(QString year, QString number)
{
    co_await fetchSearchRows(QPointer<QObject>(this), &rows, SearchQueries::mortgageBooks(year, number),
                             parseMortgageBookSearchRow);
}
