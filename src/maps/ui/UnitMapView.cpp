/*
 * Builds the page that shows a strata unit on the map with a confirmation tick over it. The tick
 * starts from the unit's stored state and reports each later toggle through onConfirmed. When the
 * page is drawn again, takeStateOf copies the tick of the newly built view into the one that stays
 * on screen. An event filter on the map keeps the tick box in its corner as the map changes size.
 */
#include "maps/ui/UnitMapView.h"

#include "maps/ParcelMap.h"
#include "maps/UnitMap.h"
#include "maps/ui/MapView.h"
#include "widgets/EscapeButton.h"
#include "widgets/PageAnnouncement.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

UnitMapView::UnitMapView(StrataBookDetail& detail, QList<MapPolygon>& pagePolygons,
                         std::function<void(bool)> onConfirmed, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
    , m_detail(&detail)
{
    setObjectName(QStringLiteral("UnitMapView"));
    // Fills pagePolygons, which setPolygons() below hands to the map.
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
    m_map->setAccessibleName(QStringLiteral("Peta unit rumah susun"));
    layout->addWidget(m_map, 1);
    Accessibility::namePage(this, QStringLiteral("Cek Peta"), {m_map->accessibleName()});
    setFocusProxy(m_map);

    // The tick sits on the map, 20 from its left and bottom edges.
    auto* box = new QFrame(m_map);
    box->setObjectName(QStringLiteral("LocationBox"));
    box->setStyleSheet(QStringLiteral("#LocationBox { background: rgba(255, 255, 255, 179); }"));
    auto* boxLayout = new QHBoxLayout(box);
    m_tick = new QCheckBox(QStringLiteral("Letak bidang tanah sudah benar"), box);
    m_tick->setObjectName(QStringLiteral("LocationConfirmed"));
    // Set before toggled is connected, so the stored state is not reported as a new confirmation.
    // Without a unit the tick is clear and disabled.
    m_tick->setChecked(unit && unit->locationConfirmed);
    m_tick->setEnabled(unit != nullptr);
    connect(m_tick, &QCheckBox::toggled, this, [onConfirmed = std::move(onConfirmed)](bool on) { onConfirmed(on); });
    boxLayout->addWidget(m_tick);
    // The box is in no layout, so it takes its size here; placeTick() needs the height.
    box->adjustSize();
    // Assigned before the filter is installed, because a resize seen by the filter uses m_tickBox.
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

bool UnitMapView::takeStateOf(QWidget* redrawn)
{
    auto* other = qobject_cast<UnitMapView*>(redrawn);
    // Compares addresses, not contents: a view built on another detail object is refused even if
    // the two are equal. A null widget or one of another class fails the cast and is refused too.
    if (!other || other->m_detail != m_detail)
        return false;
    // The box shows the state already: no second change is reported.
    const QSignalBlocker quiet(m_tick);
    m_tick->setChecked(other->m_tick->isChecked());
    m_tick->setEnabled(other->m_tick->isEnabled());
    return true;
}

bool UnitMapView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_map && event->type() == QEvent::Resize)
        placeTick();
    // The resize is passed on, so the map still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void UnitMapView::placeTick()
{
    // With a map 600 high and a box 40 high the top goes to 540, which leaves the box's lower edge
    // at 580, 20 above the map's.
    m_tickBox->move(20, m_map->height() - m_tickBox->height() - 20);
}
