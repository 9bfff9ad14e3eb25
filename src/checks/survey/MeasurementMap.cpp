/*
 * Runs the map step: it offers print scales and rotations, keeps the print extent in line with
 * them and the camera, and obtains the map image. Scale, rotation and extent live in the check;
 * the handlers rebuild a PrintExtentState from it, apply one change and write the result back. A
 * print goes from requestMapImage() through printJob() to the coroutine print(), which stores the
 * image and moves the page to the textual check. The check's generation number ties both the
 * remembered camera and a running print to their document.
 */
#include "checks/survey/MeasurementMap.h"

#include "checks/survey/MeasurementCheck.h"
#include "maps/ImageBytes.h"
#include "maps/MapPrintClient.h"
#include "maps/ParcelMap.h"
#include "maps/PrintJob.h"

#include <QPointer>

QList<PrintScaleItem> surveyDocumentPrintScales()
{
    QList<PrintScaleItem> items;
    for (const char* v : {"1000", "2500", "5000", "10000", "25000", "50000", "100000", "250000", "500000"})
        items.append(PrintScaleItem::of(QString::fromLatin1(v)));
    return items;
}

// Starts at 500 where the survey list starts at 1000, so the fallback index 0 of
// chosenScaleIndex() means a different scale for each kind.
QList<PrintScaleItem> floorPlanPrintScales()
{
    QList<PrintScaleItem> items;
    for (const char* v : {"500", "1000", "2500", "5000", "10000", "25000", "50000", "100000"})
        items.append(PrintScaleItem::of(QString::fromLatin1(v)));
    return items;
}

namespace {

// The live parcel or unit: the first not marked deleted ("1").
template <class Piece>
const Piece* measurementLivePiece(const QList<Piece>& pieces)
{
    // Only the deletion mark decides here, not VALIDSAMPAI, and the first match wins even when
    // later pieces are live too.
    for (const Piece& piece : pieces)
        if (piece.STATUSHAPUS != QStringLiteral("1"))
            return &piece;
    return nullptr;
}

} // namespace

// The check is the QObject parent and so owns this object. It must already know its kind at this
// point, because the scale list is picked once and not changed afterwards.
MeasurementMap::MeasurementMap(MeasurementCheck& check)
    : QObject(&check)
    , m_check(check)
    , m_scales(check.isFloorPlan() ? floorPlanPrintScales() : surveyDocumentPrintScales())
    , m_rotations(parcelViewPrintRotations())
{
    // The officer's camera is kept only while the step stays on screen with the same document.
    connect(&m_check, &MeasurementCheck::changed, this, [this] {
        // changed() also fires for redraws within the step, such as a toggled tick, so the camera
        // is dropped only when the step or the document is another one.
        if (m_check.step != MeasurementStep::Map || m_check.generation() != m_cameraGeneration)
            m_camera.reset();
    });
}

int MeasurementMap::generationOfCheck() const
{
    return m_check.generation();
}

bool MeasurementMap::floorPlan() const
{
    return m_check.isFloorPlan();
}

MapCamera MeasurementMap::openingCamera() const
{
    // The generation is compared here as well, so a camera from an earlier document is not used
    // even if changed() has not yet cleared it.
    if (m_camera && m_cameraGeneration == m_check.generation())
        return *m_camera;
    // The centre is that of the first polygon's bounding box, not of all polygons together.
    const QList<MapPolygon>& polygons = m_check.layers.polygons;
    const MapPosition centre =
        polygons.isEmpty() ? ParcelMap::fallbackCentre : boundsOf(polygons.first().outline).centre();
    return {centre, ParcelMap::openingZoom, m_check.printRotation.toDouble()};
}

QList<MapPolygon> MeasurementMap::drawnPolygons() const
{
    return m_check.layers.shapePolygons + m_check.layers.polygons;
}

QList<MapPolyline> MeasurementMap::drawnLines() const
{
    return m_check.layers.lines + m_check.layers.printExtent;
}

PrintExtentState MeasurementMap::printExtent() const
{
    // Built anew on each call: a change made to the returned state is lost unless storeExtent()
    // writes it back.
    PrintExtentState state(m_scales, m_rotations);
    state.setCurrentScale(m_scales.value(chosenScaleIndex()));
    state.setCurrentRotation(m_rotations.value(chosenRotationIndex()));
    state.setExtent(m_check.layers.printExtent);
    return state;
}

int MeasurementMap::chosenScaleIndex() const
{
    // Items are matched by their text: in the survey list "2500" gives 1. A value that is not
    // listed gives 0, so the result is a valid index into the fixed lists.
    for (qsizetype i = 0; i < m_scales.size(); ++i)
        if (m_scales.at(i).value == m_check.printScale)
            return int(i);
    return 0;
}

int MeasurementMap::chosenRotationIndex() const
{
    for (qsizetype i = 0; i < m_rotations.size(); ++i)
        if (m_rotations.at(i).value == m_check.printRotation)
            return int(i);
    return 0;
}

void MeasurementMap::storeExtent(const PrintExtentState& state)
{
    // The three values are written together, since the extent belongs to that scale and rotation.
    // No changed() is emitted here.
    m_check.printScale = state.currentScale().value;
    m_check.printRotation = state.currentRotation().value;
    m_check.layers.printExtent = state.extent();
}

void MeasurementMap::onPrintScaleSelected(int index, MapPosition cameraCentre)
{
    // An index outside the list, such as -1 for no selection, leaves scale and extent as they
    // were.
    if (index < 0 || index >= m_scales.size())
        return;
    PrintExtentState state = printExtent();
    state.onPrintScaleSelected(m_scales.at(index), cameraCentre);
    storeExtent(state);
}

void MeasurementMap::onPrintRotationSelected(int index, MapPosition cameraCentreAfterTurn)
{
    if (index < 0 || index >= m_rotations.size())
        return;
    PrintExtentState state = printExtent();
    state.onPrintRotationSelected(m_rotations.at(index), cameraCentreAfterTurn);
    storeExtent(state);
}

void MeasurementMap::onMapMoved(const MapCamera& camera)
{
    // Camera and generation are stored as a pair, because openingCamera() uses the camera only
    // when the generation matches.
    m_camera = camera;
    m_cameraGeneration = m_check.generation();
    PrintExtentState state = printExtent();
    state.onMapMoved(camera);
    storeExtent(state);
}

void MeasurementMap::setUseOsm(bool on)
{
    useOsm = on;
    // The tick shows on the redraw and counts for the next print; a job already sent was built
    // with the old setting.
    Q_EMIT m_check.changed();
}

void MeasurementMap::setBoundariesOnly(bool on)
{
    boundariesOnly = on;
    Q_EMIT m_check.changed();
}

void MeasurementMap::goBack()
{
    m_check.setStep(MeasurementStep::Evaluation);
}

void MeasurementMap::openDescription()
{
    m_check.setStep(MeasurementStep::Description);
}

QString MeasurementMap::printPath() const
{
    return QString::fromLatin1(floorPlan() ? PrintJob::floorPlanPath : PrintJob::parcelPath);
}

QString MeasurementMap::parcelPrintVariant() const
{
    return useOsm ? QStringLiteral("WithOSM") : QStringLiteral("WithoutOSM");
}

std::optional<QByteArray> MeasurementMap::printJob(MapPosition centre) const
{
    // Scale and rotation are kept as text, and toLongLong() gives 0 for a text that is not a whole
    // number.
    const PrintMapValues values{WebMercator::project(centre), m_check.printScale.toLongLong(),
                                m_check.printRotation.toLongLong()};
    if (floorPlan()) {
        const StrataUnit* unit =
            m_check.floorPlanDetail ? measurementLivePiece(m_check.floorPlanDetail->rawUnitRumahSusun) : nullptr;
        if (!unit || !unit->BATASBIDANG)
            return std::nullopt;
        // Boundary, shapes and lines come from the raw unit, but the origin comes from the layers,
        // so mapFloorPlan() must have filled them for this document first.
        return PrintJob::floorPlan(values, *unit->BATASBIDANG, unit->POLIGON.value_or(QList<UnitPolygon>()),
                                   unit->GARIS.value_or(QList<UnitLine>()), boundariesOnly, m_check.layers.originX,
                                   m_check.layers.originY);
    }
    const Parcel* parcel = m_check.surveyDetail ? measurementLivePiece(m_check.surveyDetail->rawPersil) : nullptr;
    if (!parcel || !parcel->BATASBIDANG)
        return std::nullopt;
    const bool withOsm = parcelPrintVariant() == QStringLiteral("WithOSM");
    return PrintJob::parcel(values, *parcel->BATASBIDANG, withOsm, MapAddresses::fromInstallation());
}

void MeasurementMap::setPrinting(bool on)
{
    isPrinting = on;
    // The floor-plan page shows its print as a load of the whole body.
    if (floorPlan())
        m_check.loading = on;
}

void MeasurementMap::requestMapImage(MapPosition centre)
{
    // One print at a time: the flag is set before print() starts and cleared when it ends.
    if (isPrinting)
        return;
    // The default image needs no print job, so this comes before the boundary is looked at.
    if (m_check.usesDefaultMapImage()) {
        m_check.takeDefaultMapImage();
        return;
    }
    std::optional<QByteArray> job;
    try {
        job = printJob(centre);
    } catch (const std::exception&) {
        // A boundary position without two coordinates cannot be printed either.
        job.reset();
    }
    if (!job) {
        Q_EMIT m_check.noticeRequested(NoticeKind::Warning, QStringLiteral("Perhatian"),
                                       floorPlan()
                                           ? QStringLiteral("Unit rumah susun belum dipetakan, peta tidak dapat dicetak")
                                           : QStringLiteral("Bidang tanah belum dipetakan, peta tidak dapat dicetak"));
        return;
    }
    // Set and announced before the request goes out, so the page shows the print as running while
    // it waits.
    setPrinting(true);
    Q_EMIT m_check.changed();
    // The task is not awaited. print() takes its arguments by value because this function returns,
    // and its locals end, while the request may still be running.
    print(*job, printPath(), m_check.generation());
}

QCoro::Task<void> MeasurementMap::print(QByteArray job, QString path, int generation)
{
    // The object can be destroyed during either wait below, so after each co_await `self` is
    // checked before a member is touched.
    QPointer<MeasurementMap> self(this);
    std::optional<PrintAnswer> answer;
    try {
        const QString server = MapAddresses::fromInstallation().printServerUrl;
        answer = co_await postPrintJob(server, path, job);
    } catch (...) {
        // No answer ends the print as a refusal does.
        answer.reset();
    }
    if (!self)
        co_return;
    bool whole = false;
    if (answer && answer->status == 200) {
        // The check gives a future, so the coroutine waits for it without blocking. With a status
        // other than 200 it is skipped and `whole` stays false.
        QFuture<bool> decoding = isWholeImageOnWorker(answer->body);
        whole = co_await std::move(decoding);
        if (!self)
            co_return;
    }
    setPrinting(false);
    // An answer for a document chosen before the one on the page now is not this one's map;
    // a body cut short is no map either, and ends the print as a refusal does.
    if (m_check.isCurrentGeneration(generation) && whole) {
        // Image, flag and step are all set before the one changed() below, so listeners find them
        // consistent.
        m_check.mapImage() = answer->body;
        m_check.hasMapImage = true;
        m_check.step = MeasurementStep::TextualCheck;
    }
    Q_EMIT m_check.changed();
}
