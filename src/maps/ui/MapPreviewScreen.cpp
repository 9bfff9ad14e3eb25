/*
 * Shows a record's map and, once the state leaves map mode, the printed preview image with a
 * confirmation box. User input goes to the MapPreviewState, whose changed signal leads back to
 * redraw, which copies the state into the widgets of both pages. The map's camera is the
 * exception: the controls move it directly and pass its centre on to the state. The document tile
 * layer joins later, after the stored token has been read.
 */
#include "maps/ui/MapPreviewScreen.h"

#include "maps/ParcelMap.h"
#include "maps/ui/FittedPicture.h"
#include "maps/ui/MapView.h"
#include "maps/ui/MapZoomButtons.h"
#include "maps/ui/PrintChoiceBox.h"
#include "widgets/EscapeButton.h"
#include "session/ui/BusySpinner.h"
#include "session/ui/Notices.h"
#include "widgets/Accessibility.h"
#include "widgets/Theme.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The round back button with the page gradient, at the middle of its parent's right edge.
class PreviewBackButton : public QPushButton {
public:
    explicit PreviewBackButton(QWidget* parent) : QPushButton(parent)
    {
        setObjectName(QStringLiteral("PreviewBack"));
        setFixedSize(60, 60);
        setCursor(Qt::PointingHandCursor);
        pressOnEscape(this);
        Accessibility::nameGlyphControl(this, QStringLiteral("Kembali"));
        // The button watches its parent because its place depends on the parent's size, which it
        // would not otherwise hear about.
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            // In a parent of 800 by 600 the button lands at x 730 (800 - 60 - 10) and y 270.
            // Raising it keeps it above siblings added later.
            move(parentWidget()->width() - width() - 10, (parentWidget()->height() - height()) / 2);
            raise();
        }
        // The event is passed on, so the parent still handles its own resize and show.
        return QPushButton::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, Theme::gradientStart());
        g.setColorAt(1, Theme::gradientEnd());
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The inset of one pixel keeps the smoothed edge of the circle inside the widget.
        p.drawEllipse(rect().adjusted(1, 1, -1, -1));
        // A back arrow of size 40.
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = rect().center();
        p.drawLine(c + QPointF(14, 0), c + QPointF(-14, 0));
        p.drawLine(c + QPointF(-14, 0), c + QPointF(-4, -10));
        p.drawLine(c + QPointF(-14, 0), c + QPointF(-4, 10));
    }
};

} // namespace

// The state is created in the initialiser list because both page builders read it and connect to
// it.
MapPreviewScreen::MapPreviewScreen(PeningkatanKualitasDataRawRecord record, MapPreviewState::OnChecked onChecked,
                                   std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
    , m_state(new MapPreviewState(std::move(record), std::move(onChecked), this))
{
    setObjectName(QStringLiteral("MapPreviewScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    // The order matters: redraw selects the map as index 0 and the result as index 1.
    m_pages->addWidget(buildMapPage(onBack));
    m_pages->addWidget(buildResultPage(onBack));
    // Only a holder of the two pages: a screen reader passes it.
    Accessibility::setRole(m_pages, QAccessible::Client);
    layout->addWidget(m_pages);
    connect(m_state, &MapPreviewState::changed, this, &MapPreviewScreen::redraw);
    connect(m_state, &MapPreviewState::noticeRequested, this,
            [this](NoticeKind kind, const QString& title, const QString& message) { showNotice(this, kind, title, message); });
    // Must follow both page builders, as it uses the widgets they create without checking for
    // null.
    redraw();
    // The task is not awaited: the coroutine runs up to its first suspension here and finishes
    // after the constructor has returned.
    addDocumentLayer();
}

QWidget* MapPreviewScreen::buildMapPage(const std::function<void()>& onBack)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_map = new MapView(page);
    // Set before the camera, since the view clamps each new zoom to the range it holds at that
    // moment.
    m_map->setZoomRange(1, ParcelMap::largestZoom);
    m_map->setGestures({true, true, true});
    m_map->setBackground(QColor(224, 224, 224));
    m_map->setCamera({m_state->extentCentre, 18, 0});
    m_map->setAccessibleName(QStringLiteral("Peta bidang tanah"));
    const QString publicTiles = MapAddresses::fromInstallation().publicOsmTileUrl;
    // Layers are painted in the order they are added, so the public tiles must come first to lie
    // under the document tiles. The view keeps a bare pointer to the client, which is why the
    // client is a member of the screen.
    if (!publicTiles.isEmpty())
        m_map->addTileLayer(TileLayer::xyz(publicTiles, 18), &m_publicTiles);
    // The view emits this once, when it is first visible with a real size, and the opening
    // position is then applied again.
    connect(m_map, &MapView::mapReady, this, [this] {
        MapController controller(m_map);
        controller.move(m_state->extentCentre, 18);
        controller.rotate(0);
    });
    new MapZoomButtons(m_map);
    auto* back = new PreviewBackButton(m_map);
    // The callback is captured by value because the reference belongs to the constructor's
    // argument, which is gone by the time of a click. It must hold a function, as calling an empty
    // one throws.
    connect(back, &QPushButton::clicked, this, [onBack] { onBack(); });
    layout->addWidget(m_map, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    m_rotation = new PrintChoiceBox(QStringLiteral("Rotasi: "), 120, page);
    m_rotation->setItems(printChoiceLabels(m_state->previewRotations),
                         printChoiceIndex(m_state->previewRotations, m_state->selectedPrintRotation));
    m_scale = new PrintChoiceBox(QStringLiteral("Skala: "), 180, page);
    m_scale->setItems(printChoiceLabels(m_state->previewScales),
                      printChoiceIndex(m_state->previewScales, m_state->selectedPrintScale));
    row->addWidget(m_rotation);
    row->addWidget(m_scale);
    row->addStretch();
    m_preview = new QPushButton(QStringLiteral("Pratinjau"), page);
    m_preview->setObjectName(QStringLiteral("Pratinjau"));
    connect(m_preview, &QPushButton::clicked, m_state, &MapPreviewState::requestPreview);
    row->addWidget(m_preview);
    auto* spinner = new BusySpinner(page);
    spinner->setObjectName(QStringLiteral("PreviewBusy"));
    spinner->setFixedSize(30, 30);
    m_busy = spinner;
    row->addWidget(spinner);
    layout->addLayout(row);

    connect(m_scale, &PrintChoiceBox::chosen, this, [this](int index) {
        // An index outside the list yields a default item here. The centre is read at the moment
        // of choice, so the state works from where the user has dragged the map.
        m_state->onPrintScaleSelected(m_state->previewScales.value(index), m_map->camera().centre);
    });
    connect(m_rotation, &PrintChoiceBox::chosen, this, [this](int index) {
        const PrintRotationItem item = m_state->previewRotations.value(index);
        // Rotating changes only the camera's angle, so the centre passed on next is the one the
        // user was looking at. Text that is not a number rotates to 0.
        MapController(m_map).rotate(item.value.toDouble());
        m_state->onPrintRotationSelected(item, m_map->camera().centre);
    });
    return page;
}

QWidget* MapPreviewScreen::buildResultPage(const std::function<void()>& onBack)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* image = new FittedPicture(page);
    image->setObjectName(QStringLiteral("PreviewImage"));
    // Held as a plain QWidget but cast back in redraw without a check, so it must remain a
    // FittedPicture.
    m_image = image;
    auto* back = new PreviewBackButton(image);
    connect(back, &QPushButton::clicked, this, [onBack] { onBack(); });
    layout->addWidget(image, 1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    m_confirm = new QCheckBox(page);
    m_confirm->setObjectName(QStringLiteral("EntryConfirmed"));
    // Connected to clicked, which fires for the user alone; redraw calls setChecked, and with
    // toggled that would feed the state's own value back into it.
    connect(m_confirm, &QCheckBox::clicked, m_state, &MapPreviewState::setEntryConfirmed);
    row->addWidget(m_confirm);
    auto* confirmLabel = new QLabel(QStringLiteral("Isian catatan ini sudah sesuai"), page);
    confirmLabel->setObjectName(QStringLiteral("EntryConfirmedLabel"));
    Accessibility::tieLabel(confirmLabel, m_confirm);
    row->addWidget(confirmLabel);
    row->addStretch();
    layout->addLayout(row);
    return page;
}

void MapPreviewScreen::redraw()
{
    m_pages->setCurrentIndex(m_state->showMap ? 0 : 1);
    // Each state change hands over the complete lists, which makes the view rebuild its polygon
    // shapes and drop its painted overlay, even if only the busy flag changed.
    m_map->setPolygons(m_state->previewPolygons);
    m_map->setPolylines(m_state->previewLines);
    m_map->setMarkers(m_state->previewMarkers);
    // Button and spinner swap on one flag, so no second preview can be clicked while one is
    // running.
    m_preview->setVisible(!m_state->mapPrintBusy);
    m_busy->setVisible(m_state->mapPrintBusy);
    static_cast<FittedPicture*>(m_image)->setImage(m_state->mapImage);
    m_confirm->setChecked(m_state->entryConfirmed);
}

QCoro::Task<void> MapPreviewScreen::addDocumentLayer()
{
    // The screen can be closed while the token is being read, so the guard is checked before any
    // member is touched after the wait.
    QPointer<MapPreviewScreen> self(this);
    const QString token = co_await storedTileToken();
    if (!self)
        co_return;
    // The state and the layer receive the same token. An empty one does not stop the layer from
    // being added.
    m_state->accessToken = token;
    // Between the public tiles and the polygons.
    m_map->addTileLayer(documentWmsLayer(token, {QStringLiteral("training_persil:PersilBerdasarkanJenisHak"),
                                                 QStringLiteral("persildraft_training:persildraft")}),
                        &m_documentTiles);
}
