/*
 * Lays two fixed-size buttons over the lower right corner of a map and turns each click into a
 * camera move that keeps the centre and changes the zoom by the step function bound to that
 * button. No layout of the map holds this widget, so an event filter on the map repeats the
 * placement at each resize.
 */
#include "maps/ui/MapZoomButtons.h"

#include "maps/PrintExtent.h"
#include "maps/ui/MapView.h"
#include "widgets/Accessibility.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

MapZoomButtons::MapZoomButtons(MapView* map) : QWidget(map), m_map(map)
{
    setObjectName(QStringLiteral("MapZoomButtons"));
    auto* layout = new QVBoxLayout(this);
    // Inset 10 on every side; none between the two buttons but the zoom-out button's own.
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    const auto button = [this, layout](const char* tag, const QString& text, const QString& name,
                                       double (*step)(double)) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(tag));
        b->setText(text);
        Accessibility::nameGlyphControl(b, name);
        b->setFixedSize(32, 32);
        b->setAutoRaise(false);
        // Reads the camera at the click, so the step starts from where the last drag or pinch left
        // the map.
        connect(b, &QToolButton::clicked, this, [this, step] {
            MapController controller(m_map);
            const MapCamera camera = m_map->camera();
            controller.move(camera.centre, step(camera.zoom));
        });
        layout->addWidget(b);
    };
    button("zoomInButton", QStringLiteral("+"), QStringLiteral("Perbesar peta"), MapZoomSteps::zoomedIn);
    button("zoomOutButton", QStringLiteral("\u2212"), QStringLiteral("Perkecil peta"), MapZoomSteps::zoomedOut);
    map->installEventFilter(this);
    // place() subtracts this widget's own size, so the size has to be settled first.
    adjustSize();
    place();
    raise();
}

bool MapZoomButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_map && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void MapZoomButtons::place()
{
    // Two 32-pixel buttons with 10 around and between them make 52 by 94: on a map of 800 by 600
    // the widget goes to 748, 506.
    move(m_map->width() - width(), m_map->height() - height());
}
