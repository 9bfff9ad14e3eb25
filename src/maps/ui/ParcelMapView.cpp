/*
 * Builds the parcel page around a PrintMapView and keeps the state of the print extent for it. A
 * scale choice, a rotation choice or a camera move comes back through one of three handlers, which
 * updates m_extent and returns the lines the inner view draws next.
 */
#include "maps/ui/ParcelMapView.h"

#include "maps/ParcelMap.h"
#include "maps/ui/MapView.h"
#include "maps/ui/PrintChoiceBox.h"
#include "maps/ui/PrintMapView.h"
#include "widgets/EscapeButton.h"
#include "widgets/PageAnnouncement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ParcelMapView::ParcelMapView(const LandBookDetail& detail, QList<MapPolygon>& pagePolygons,
                             std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
    , m_extent(parcelViewPrintScales(), parcelViewPrintRotations())
{
    setObjectName(QStringLiteral("ParcelMapView"));
    // Fills pagePolygons, so it has to run before setPolygons() below; it also gives the centre
    // and the first extent.
    const ParcelMapOpening opening = ParcelMap::open(detail, pagePolygons);

    PrintMapView::Setup setup;
    setup.opening = {opening.centre, ParcelMap::openingZoom, 0};
    // Dragging and pinching move this map; the wheel does not zoom it.
    setup.gestures = {true, true, false};
    // The labels come from the same lists the handlers index, so entry 2 of the box is item 2 of
    // m_extent.scales(); the order must stay the same in both.
    setup.scales = {printChoiceLabels(m_extent.scales()), 0};
    setup.rotations = {printChoiceLabels(m_extent.rotations()), 0};
    PrintMapView::Handlers handlers;
    handlers.scaleChosen = [this](int index, MapPosition centre) {
        // value() gives a default-made item for an index outside the list, where at() would
        // assert.
        m_extent.onPrintScaleSelected(m_extent.scales().value(index), centre);
        return m_extent.extent();
    };
    handlers.rotationChosen = [this](int index, MapPosition centre) {
        m_extent.onPrintRotationSelected(m_extent.rotations().value(index), centre);
        return m_extent.extent();
    };
    handlers.moved = [this](const MapCamera& camera) {
        m_extent.onMapMoved(camera);
        return m_extent.extent();
    };
    m_view = new PrintMapView(setup, std::move(handlers), this);
    m_view->map()->setPolygons(pagePolygons);
    // The handlers return lines only after a choice or a move, so the first extent is drawn here.
    m_view->map()->setPolylines({PrintExtent::line(opening.firstExtent)});
    m_view->map()->setAccessibleName(QStringLiteral("Peta bidang tanah"));
    Accessibility::namePage(this, QStringLiteral("Cek Peta"), {m_view->map()->accessibleName()});
    setFocusProxy(m_view->map());

    auto* back = new QPushButton(QStringLiteral("Kembali"), this);
    back->setObjectName(QStringLiteral("Kembali"));
    connect(back, &QPushButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
    pressOnEscape(back);
    m_view->leadingControls()->addWidget(back);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

MapView* ParcelMapView::map() const
{
    return m_view->map();
}

PrintChoiceBox* ParcelMapView::scaleChoice() const
{
    return m_view->scaleChoice();
}

PrintChoiceBox* ParcelMapView::rotationChoice() const
{
    return m_view->rotationChoice();
}
