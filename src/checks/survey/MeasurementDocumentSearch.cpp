/*
 * Runs the searches for measurement documents and floor plans and turns a found record into a list
 * tile. One flag, fixed at construction, picks the search values for the kind, and both searches
 * hand the same `rows` list to fetchSearchRows. Parsing and tile building are free functions
 * without state.
 */
#include "checks/survey/MeasurementDocumentSearch.h"

#include "search/SearchRows.h"

MeasurementDocumentSearchRow parseMeasurementDocumentSearchRow(const QJsonObject& object)
{
    return readRecord<MeasurementDocumentSearchRow>(object);
}

SearchRowTile measurementDocumentSearchRowTile(const MeasurementDocumentSearchRow& row)
{
    SearchRowTile tile;
    // Blue, not green, tells a validated measurement document.
    tile.setLeading(row.validatedOn ? TileMark{RowMark::Blue, MarkMeaning::validated}
                                    : TileMark{RowMark::Red, MarkMeaning::neverValidated});
    // A missing type reads "Tanpa tipe" and a missing number leaves the dot: "GD" with "12/2020"
    // gives "GD.12/2020", neither gives "Tanpa tipe.".
    tile.title = row.documentType.value_or(QStringLiteral("Tanpa tipe")) + u'.' + row.fullNumber.value_or(QString());
    tile.subtitle = validityText(row.validUntil);
    tile.setTrailing(electronicMark(row.processStatus));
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
    // The fetch gets a pointer into this object, so a QPointer goes with it that turns null once
    // the object is destroyed.
    co_await fetchSearchRows(QPointer<QObject>(this), &rows,
                             SearchQueries::measurementDocuments(regionId, type, year, number));
}

QCoro::Task<void> MeasurementDocumentSearch::findDocumentsByNib(QString nib)
{
    const QString sarusun = m_floorPlan ? QStringLiteral("1") : QStringLiteral("0");
    co_await fetchSearchRows(QPointer<QObject>(this), &rows, SearchQueries::measurementDocumentsByNib(nib, sarusun));
}
