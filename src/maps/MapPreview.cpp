/*
 * Prepares what the map preview shows and has the server print it. The constructor derives
 * polygons, print extent, rectangle and arrow from the record; later choices of scale or rotation
 * replace only the rectangle. requestPreview then builds a job from that rectangle, posts it and
 * keeps the answer as the map image if it decodes whole. The busy flag admits one request at a
 * time, and changed() follows each update made after construction.
 */
#include "maps/MapPreview.h"

#include "maps/ImageBytes.h"
#include "maps/ParcelMap.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"

#include <QPointer>

#include <stdexcept>

namespace {

// Why no preview came, in the officer's words: the print job's own Indonesian text for a
// parcel it cannot print, else the failure words every notice uses.
QString previewFailureReason(std::exception_ptr error)
{
    // Rethrowing is how the stored exception's type is told apart. An invalid_argument, such as
    // the one previewPrintJobText throws, carries text meant for the officer.
    try {
        std::rethrow_exception(error);
    } catch (const std::invalid_argument& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return FailureReason::of(error);
    }
}

QList<MapPolygon> previewBoundaryPolygons(const GeoMultiPolygon& boundary, const Colour& fill, double width, bool dotted)
{
    QList<MapPolygon> polygons = ParcelMap::polygonsOf(boundary, fill);
    for (MapPolygon& p : polygons) {
        p.border = Colour{0, 0, 0};
        p.borderWidth = width;
        p.dottedBorder = dotted;
    }
    return polygons;
}

GeoBounds unionOf(const GeoBounds& a, const GeoBounds& b)
{
    return {std::min(a.south, b.south), std::min(a.west, b.west), std::max(a.north, b.north), std::max(a.east, b.east)};
}

} // namespace

// The steps build on each other: polygons, the extent fitted to them, the rectangle of that
// extent, then the arrow. No changed() is emitted, as nothing can be connected to the object yet.
MapPreviewState::MapPreviewState(PeningkatanKualitasDataRawRecord record, OnChecked onChecked, QObject* parent)
    : QObject(parent)
    , m_record(std::move(record))
    , m_onChecked(std::move(onChecked))
{
    const std::optional<DraftParcel>& parcel = m_record.draftParcel;
    // The draft boundary goes in first, so when it yields a polygon the fallbacks that use the
    // first polygon centre on it.
    if (parcel && parcel->BATASBIDANGDRAFT)
        previewPolygons += previewBoundaryPolygons(*parcel->BATASBIDANGDRAFT, Colour{255, 204, 0, 90}, 2, false);
    if (parcel && parcel->BATASBIDANG)
        previewPolygons += previewBoundaryPolygons(*parcel->BATASBIDANG, Colour{145, 210, 255, 90}, 5, true);

    // Both boundaries being present does not promise two polygons, since a boundary may yield
    // none; hence the size checks and the third branch.
    const bool both = parcel && parcel->BATASBIDANG && parcel->BATASBIDANGDRAFT;
    std::optional<FittedPrintExtent> fitted;
    if (!both && !previewPolygons.isEmpty()) {
        fitted = fitPrintExtent(boundsOf(previewPolygons.first().outline), 0.0009, previewScales);
    } else if (both && previewPolygons.size() >= 2) {
        const GeoBounds bounds = unionOf(boundsOf(previewPolygons.at(0).outline), boundsOf(previewPolygons.at(1).outline));
        fitted = fitPrintExtent(bounds, 0, previewScales);
    } else if (both && !previewPolygons.isEmpty()) {
        fitted = fitPrintExtent(boundsOf(previewPolygons.first().outline), 0, previewScales);
    }
    // Bounds that no scale covers keep the largest scale around their centre.
    if (!fitted && !previewPolygons.isEmpty())
        fitted = FittedPrintExtent{boundsOf(previewPolygons.first().outline).centre(), previewScales.last().value};
    // Without any polygon, the centre and scale keep their defaults from the class.
    if (fitted) {
        extentCentre = fitted->centre;
        selectedPrintScale = fitted->scale;
    }
    // The rectangle must stay the first line: replaceExtent overwrites index 0 and
    // previewPrintJobText reads its centre from there. The arrow is appended after it.
    previewLines = {PrintExtent::line(PrintExtent::ring(extentCentre, selectedPrintScale, QStringLiteral("0"),
                                                        PrintExtent::choiceFactor))};

    // This check also covers the parcel and both label points, which are dereferenced below
    // without further tests.
    if (hasBothBoundaries()) {
        const MapPosition from = mapPositionOf(parcel->TEKSPERSIL->coordinates);
        const MapPosition to = mapPositionOf(parcel->TEKSPERSILDRAFT->coordinates);
        previewLines.append(MapPolyline{{from, to}, previewArrowRed, 2});
        const double angle = bearingMinusQuarterTurn(from, to);
        // The head sits on the draft label point and the origin on the current one, both turned by
        // the same angle as the line between them.
        previewMarkers = {MapMarker{to, MapMarker::Icon::ArrowHead, angle, 30, 15, previewArrowRed},
                          MapMarker{from, MapMarker::Icon::ArrowOrigin, angle, 30, 15, previewArrowRed}};
    }
}

bool MapPreviewState::hasBothBoundaries() const
{
    // A label point needs two coordinates to be a position; the size tests come last because they
    // dereference the points.
    const std::optional<DraftParcel>& p = m_record.draftParcel;
    return p && p->BATASBIDANG && p->BATASBIDANGDRAFT && p->TEKSPERSIL && p->TEKSPERSILDRAFT
        && p->TEKSPERSIL->coordinates.size() >= 2 && p->TEKSPERSILDRAFT->coordinates.size() >= 2;
}

PrintScaleItem MapPreviewState::currentScale() const
{
    return PrintScaleItem::of(selectedPrintScale);
}

PrintRotationItem MapPreviewState::currentRotation() const
{
    return PrintRotationItem::of(selectedPrintRotation);
}

void MapPreviewState::replaceExtent(MapPosition centre)
{
    // Uses the selected scale and rotation, so callers store their new choice first. extentCentre
    // is left as it was; the rectangle alone carries the new centre.
    const MapPolyline rectangle = PrintExtent::line(
        PrintExtent::ring(centre, selectedPrintScale, selectedPrintRotation, PrintExtent::choiceFactor));
    if (previewLines.isEmpty())
        previewLines.append(rectangle);
    else
        previewLines[0] = rectangle;
    Q_EMIT changed();
}

void MapPreviewState::onPrintScaleSelected(const PrintScaleItem& item, MapPosition cameraCentre)
{
    selectedPrintScale = item.value;
    replaceExtent(cameraCentre);
}

void MapPreviewState::onPrintRotationSelected(const PrintRotationItem& item, MapPosition cameraCentreAfterTurn)
{
    selectedPrintRotation = item.value;
    replaceExtent(cameraCentreAfterTurn);
}

QByteArray MapPreviewState::previewPrintJobText() const
{
    if (!m_record.draftParcel || previewLines.isEmpty())
        throw std::invalid_argument("persil draft tidak lengkap");
    // The centre is worked out from the rectangle's corners, so the print follows what is drawn
    // even after replaceExtent has moved it.
    const PrintMapValues values{WebMercator::project(printExtentCentre(previewLines.first().points)),
                                currentScale().value.toLongLong(), currentRotation().value.toLongLong()};
    return PrintJob::preview(values, *m_record.draftParcel, MapAddresses::fromInstallation());
}

void MapPreviewState::requestPreview()
{
    if (mapPrintBusy)
        return;
    // Set before the coroutine starts, so a second press during the request returns early. The
    // coroutine clears it on success and on failure alike.
    mapPrintBusy = true;
    Q_EMIT changed();
    buildPreviewPrintJob();
}

QCoro::Task<void> MapPreviewState::buildPreviewPrintJob()
{
    // The object may be destroyed while an await is pending. The guarded pointer then reads null,
    // and it is tested after each await before a member is touched.
    QPointer<MapPreviewState> self(this);
    QString failure;
    try {
        const QByteArray job = previewPrintJobText();
        const QString operation = QStringLiteral("printmap");
        const ApiResponse answer = co_await DocumentService::current().postJson(operation, job, AnswerKind::Bytes);
        if (!self)
            co_return;
        bool whole = false;
        if (answer.ok()) {
            QFuture<bool> decoding = isWholeImageOnWorker(answer.body);
            whole = co_await std::move(decoding);
            if (!self)
                co_return;
        }
        if (whole) {
            // Only a whole image is stored, so a later failed print leaves an earlier image in
            // place.
            mapImage = answer.body;
            showMap = false;
            mapPrintBusy = false;
            Q_EMIT changed();
            co_return;
        }
        // A 200 answer that is no whole image must not become the book's map.
        failure = u'(' + (answer.ok() ? FailureReason::unreadableAnswer : QString::number(answer.status)) + u')';
    } catch (...) {
        // The exception may have come out of an await, so the object's survival is tested here too
        // before the failure is reported.
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        failure = u'(' + previewFailureReason(error) + u')';
    }
    mapPrintBusy = false;
    Q_EMIT changed();
    // The reason arrives already in brackets: a 404 answer reads "Pratinjau gagal dibuat (404)".
    Q_EMIT noticeRequested(NoticeKind::Failure, QStringLiteral("Gagal"), QStringLiteral("Pratinjau gagal dibuat ") + failure);
}

void MapPreviewState::setEntryConfirmed(bool checked)
{
    // The callback runs before the flag changes, so one that reads entryConfirmed still sees the
    // old value. The image it gets is empty until a preview has succeeded.
    if (m_onChecked)
        m_onChecked(checked, QString(), mapImage);
    entryConfirmed = checked;
    Q_EMIT changed();
}
