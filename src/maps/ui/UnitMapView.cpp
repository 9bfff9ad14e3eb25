#include "maps/ui/UnitMapView.h"

#include "maps/ParcelMap.h"
#include "maps/UnitMap.h"
#include "maps/ui/MapView.h"
#include "widgets/EscapeButton.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

UnitMapView::UnitMapView(StrataBookDetail& detail, QList<MapPolygon>& pagePolygons,
                         std::function<void(bool)> onConfirmed, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UnitMapView"));
    const MapPosition centre = UnitMap::open(detail, pagePolygons);
    const StrataUnit* unit = UnitMap::mapUnit(detail);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_map = new MapView(this);
    m_map->setZoomRange(1, ParcelMap::largestZoom);
    m_map->setGestures({true, true, false});
    m_map->setBackground(QColor(224, 224, 224));
    m_map->setCamera({centre, ParcelMap::openingZoom, 0});
    m_map->addTileLayer(UnitMap::baseLayer(), &m_tileClient);
    m_map->addTileLayer(UnitMap::parcelLayer(), &m_tileClient);
    m_map->setPolygons(pagePolygons);
    layout->addWidget(m_map, 1);

    // The tick sits on the map, 20 from its left and bottom edges.
    auto* box = new QFrame(m_map);
    box->setObjectName(QStringLiteral("LocationBox"));
    box->setStyleSheet(QStringLiteral("#LocationBox { background: rgba(255, 255, 255, 179); }"));
    auto* boxLayout = new QHBoxLayout(box);
    m_tick = new QCheckBox(QStringLiteral("Letak bidang tanah sudah benar"), box);
    m_tick->setObjectName(QStringLiteral("LocationConfirmed"));
    m_tick->setChecked(unit && unit->locationConfirmed);
    m_tick->setEnabled(unit != nullptr);
    connect(m_tick, &QCheckBox::toggled, this, [onConfirmed = std::move(onConfirmed)](bool on) { onConfirmed(on); });
    boxLayout->addWidget(m_tick);
    box->adjustSize();
    m_tickBox = box;
    m_map->installEventFilter(this);
    placeTick();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    auto* back = new QPushButton(QStringLiteral("Kembali"), this);
    back->setObjectName(QStringLiteral("Kembali"));
    connect(back, &QPushButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
    pressOnEscape(back);
    row->addWidget(back);
    row->addStretch();
    layout->addLayout(row);
}

bool UnitMapView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_map && event->type() == QEvent::Resize)
        placeTick();
    return QWidget::eventFilter(watched, event);
}

void UnitMapView::placeTick()
{
    m_tickBox->move(20, m_map->height() - m_tickBox->height() - 20);
}
