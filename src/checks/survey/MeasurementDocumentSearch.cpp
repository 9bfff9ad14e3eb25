#include "checks/survey/MeasurementDocumentSearch.h"

#include "search/AnswerReading.h"
#include "search/SearchRows.h"

MeasurementDocumentSearchRow parseMeasurementDocumentSearchRow(const QJsonObject& object)
{
    using namespace AnswerReading;
    MeasurementDocumentSearchRow row;
    row.documentId = requiredText(object, QStringLiteral("DOKUMENPENGUKURANID"));
    row.documentType = optionalText(object, QStringLiteral("TIPEDOKUMENID"));
    row.fullNumber = optionalText(object, QStringLiteral("NOMORLENGKAP"));
    row.validUntil = optionalDateText(object, QStringLiteral("VALIDSAMPAI"));
    row.validatedOn = optionalText(object, QStringLiteral("TANGGALVALIDASI"));
    row.processStatus = optionalText(object, QStringLiteral("STATUSPROSES"));
    static const QStringList ignored{
        QStringLiteral("VALIDSEJAK"), QStringLiteral("PRODUK"),         QStringLiteral("PKID"),
        QStringLiteral("TANGGALENTRI"), QStringLiteral("WILAYAHID"),    QStringLiteral("NOMOR"),
        QStringLiteral("TIPEPENOMORAN"), QStringLiteral("VALIDATOR"),   QStringLiteral("STATUSHAPUS"),
    };
    for (const QString& key : ignored)
        optionalText(object, key);
    optionalInteger(object, QStringLiteral("TAHUN"));
    return row;
}

SearchRowTile measurementDocumentSearchRowTile(const MeasurementDocumentSearchRow& row)
{
    SearchRowTile tile;
    tile.leading = row.validatedOn ? RowMark::Blue : RowMark::Red;
    tile.title = row.documentType.value_or(QStringLiteral("Tanpa tipe")) + u'.' + row.fullNumber.value_or(QString());
    tile.subtitle = validityText(row.validUntil);
    tile.trailing = electronicMark(row.processStatus);
    return tile;
}

MeasurementDocumentSearch::MeasurementDocumentSearch(bool floorPlan, QObject* parent)
    : QObject(parent)
    , m_floorPlan(floorPlan)
{
}

QCoro::Task<void> MeasurementDocumentSearch::findDocuments(QString regionId, QString year, QString number)
{
    const QString type = m_floorPlan ? QStringLiteral("GD") : QString();
    co_await fetchSearchRows(QPointer<QObject>(this), &rows,
                             SearchQueries::measurementDocuments(regionId, type, year, number),
                             parseMeasurementDocumentSearchRow);
}

QCoro::Task<void> MeasurementDocumentSearch::findDocumentsByNib(QString nib)
{
    const QString sarusun = m_floorPlan ? QStringLiteral("1") : QStringLiteral("0");
    co_await fetchSearchRows(QPointer<QObject>(this), &rows, SearchQueries::measurementDocumentsByNib(nib, sarusun),
                             parseMeasurementDocumentSearchRow);
}
