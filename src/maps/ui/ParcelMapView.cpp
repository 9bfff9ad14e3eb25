#include "maps/ui/ParcelMapView.h"

#include "maps/ParcelMap.h"
#include "maps/ui/MapView.h"
#include "maps/ui/PrintChoiceBox.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ParcelMapView::ParcelMapView(const LandBookDetail& detail, QList<MapPolygon>& pagePolygons,
                             std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
    , m_extent(parcelViewPrintScales(), parcelViewPrintRotations())
{
    setObjectName(QStringLiteral("ParcelMapView"));
    const ParcelMapOpening opening = ParcelMap::open(detail, pagePolygons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_map = new MapView(this);
    m_map->setZoomRange(1, ParcelMap::largestZoom);
    m_map->setGestures({true, true, false});
    m_map->setBackground(QColor(224, 224, 224));
    m_map->setCamera({opening.centre, ParcelMap::openingZoom, 0});
    m_map->setPolygons(pagePolygons);
    m_map->setPolylines({PrintExtent::line(opening.firstExtent)});
    layout->addWidget(m_map, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    auto* back = new QPushButton(QStringLiteral("Kembali"), this);
    back->setObjectName(QStringLiteral("Kembali"));
    connect(back, &QPushButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
    row->addWidget(back);
    row->addStretch();
    m_rotation = new PrintChoiceBox(QStringLiteral("Rotasi: "), 120, this);
    m_rotation->setItems(printChoiceLabels(m_extent.rotations()), 0);
    row->addWidget(m_rotation);
    m_scale = new PrintChoiceBox(QStringLiteral("Skala: "), 150, this);
    m_scale->setItems(printChoiceLabels(m_extent.scales()), 0);
    row->addWidget(m_scale);
    layout->addLayout(row);

    connect(m_scale, &PrintChoiceBox::chosen, this, [this](int index) {
        m_extent.onPrintScaleSelected(m_extent.scales().value(index), m_map->camera().centre);
        showExtent();
    });
    connect(m_rotation, &PrintChoiceBox::chosen, this, [this](int index) {
        const PrintRotationItem item = m_extent.rotations().value(index);
        MapController(m_map).rotate(item.value.toDouble());
        m_extent.onPrintRotationSelected(item, m_map->camera().centre);
        showExtent();
    });
    connect(m_map, &MapView::positionChanged, this, [this](const MapCamera& camera) {
        m_extent.onMapMoved(camera);
        showExtent();
    });
    addTileLayers();
}

void ParcelMapView::showExtent()
{
    m_map->setPolylines(m_extent.extent());
}

QCoro::Task<void> ParcelMapView::addTileLayers()
{
    QPointer<ParcelMapView> self(this);
    const QString token = co_await storedTileToken();
    if (!self)
        co_return;
    m_map->addTileLayer(documentBaseMapLayer(token), &m_tileClient);
    m_map->addTileLayer(documentWmsLayer(token, {QStringLiteral("petaorvanta:PersilBerdasarkanStatusPendaftaran")}),
                        &m_tileClient);
}
