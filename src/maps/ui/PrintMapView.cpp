/*
 * Stacks a map over a row of controls and wires the two choice boxes and the camera to the owner's
 * handlers. The lines a handler returns replace the map's polylines, and a handler left empty is
 * skipped. The document layers come from a coroutine that first waits for the stored token, so the
 * map can be in use before it has tiles.
 */
#include "maps/ui/PrintMapView.h"

#include "maps/ParcelMap.h"
#include "maps/ui/MapZoomButtons.h"
#include "maps/ui/PrintChoiceBox.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

PrintMapView::PrintMapView(const Setup& setup, Handlers handlers, QWidget* parent)
    : QWidget(parent)
    , m_handlers(std::move(handlers))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_map = new MapView(this);
    m_map->setZoomRange(1, ParcelMap::largestZoom);
    m_map->setGestures(setup.gestures);
    m_map->setBackground(QColor(224, 224, 224));
    // Set before positionChanged is connected below, so the opening camera does not reach the
    // moved handler.
    m_map->setCamera(setup.opening);
    // The buttons make the map their parent, which deletes them; no pointer is kept here.
    if (setup.zoomButtons)
        new MapZoomButtons(m_map);
    layout->addWidget(m_map, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    m_leading = new QHBoxLayout;
    m_before = new QHBoxLayout;
    m_after = new QHBoxLayout;
    row->addLayout(m_leading);
    row->addStretch();
    row->addLayout(m_before);
    m_rotation = new PrintChoiceBox(QStringLiteral("Rotasi: "), 120, this);
    m_rotation->setItems(setup.rotations.labels, setup.rotations.current);
    row->addWidget(m_rotation);
    m_scale = new PrintChoiceBox(QStringLiteral("Skala: "), setup.scaleWidth, this);
    m_scale->setItems(setup.scales.labels, setup.scales.current);
    row->addWidget(m_scale);
    row->addLayout(m_after);
    layout->addLayout(row);

    connect(m_scale, &PrintChoiceBox::chosen, this, [this](int index) {
        if (m_handlers.scaleChosen)
            m_map->setPolylines(m_handlers.scaleChosen(index, m_map->camera().centre));
    });
    connect(m_rotation, &PrintChoiceBox::chosen, this, [this](int index) {
        // The map turns first; the extent follows around its centre after the turn.
        MapController(m_map).rotate(m_rotation->currentLabel().toDouble());
        if (m_handlers.rotationChosen)
            m_map->setPolylines(m_handlers.rotationChosen(index, m_map->camera().centre));
    });
    connect(m_map, &MapView::positionChanged, this, [this](const MapCamera& camera) {
        if (m_handlers.moved)
            m_map->setPolylines(m_handlers.moved(camera));
    });
    // The controller lives only for the length of the call, so a ready handler must copy it rather
    // than keep the reference.
    if (m_handlers.ready)
        connect(m_map, &MapView::mapReady, this, [this] {
            MapController controller(m_map);
            m_handlers.ready(controller);
        });
    if (setup.documentTiles)
        addDocumentTiles();
}

QCoro::Task<void> PrintMapView::addDocumentTiles()
{
    // The view can be deleted while the token is awaited; the pointer then reads null, and no
    // member may be touched before that check.
    QPointer<PrintMapView> self(this);
    const QString token = co_await storedTileToken();
    if (!self)
        co_return;
    // Layers stack from the bottom up, so the base map goes in before the parcels.
    m_map->addTileLayer(documentBaseMapLayer(token), &m_tileClient);
    m_map->addTileLayer(documentWmsLayer(token, {QStringLiteral("petaorvanta:PersilBerdasarkanStatusPendaftaran")}),
                        &m_tileClient);
}
