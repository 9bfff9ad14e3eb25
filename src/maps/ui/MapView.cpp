/*
 * Draws a slippy map from tile layers, polygons, lines and markers, and turns mouse and pinch
 * input into camera changes. Camera changes go through moveCamera, which clamps them, asks for the
 * tiles now in view and restarts the settle timer. Tile answers land in a cache per layer, or in a
 * failure record that decides when the tile is asked for again. Painting reads only what is
 * cached; polygons come from a padded overlay image that is reused while it still covers the view.
 * Shapes are held in world pixels at zoom 0, so moving the map changes just the transform.
 */
#include "maps/ui/MapView.h"

#include "maps/TileClient.h"
#include "session/WholeAnswer.h"
#include "widgets/Accessibility.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QColor qColourOf(const Colour& c)
{
    return QColor(c.red, c.green, c.blue, c.alpha);
}

QPointF worldPointOf(MapPosition position)
{
    // Zoom 0 is the common base for all shapes, which are projected once and then scaled by
    // worldTransform.
    return TileMath::toWorldPixel(WebMercator::project(position), 0);
}

QPolygonF worldRingOf(const QList<MapPosition>& ring)
{
    QPolygonF polygon;
    polygon.reserve(ring.size());
    for (const MapPosition& p : ring)
        polygon.append(worldPointOf(p));
    return polygon;
}

QPen cosmeticPen(const Colour& colour, double width)
{
    QPen pen(qColourOf(colour), width);
    // A cosmetic pen keeps its width in screen pixels. Under the world transform at zoom 18 an
    // ordinary pen would grow by 2^18, or 262144 times.
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapView"));
    // Qt then skips erasing the background, so render must fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(100, 100);
    grabGesture(Qt::PinchGesture);
    // A picture of what it shows to assistive technology, named by its step, which can open on
    // it; Tab passes it by.
    Accessibility::setRole(this, QAccessible::Graphic);
    setFocusPolicy(Qt::ClickFocus);
    // Each camera move restarts this timer, so it fires only after 150 ms without movement.
    // Painting reads its running state as "the map is moving".
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    // Once the map has stopped: tiles smoothed again and the polygons drawn afresh.
    connect(&m_settle, &QTimer::timeout, this, [this] {
        // While moving, an overlay from a slightly different zoom is stretched to fit; at rest it
        // has to be painted again at the true zoom.
        if (m_overlayValid && m_overlayCamera.zoom != m_camera.zoom)
            m_overlayValid = false;
        update();
    });
    // Retry times are stored as readings of this clock, so it has to run before the first tile can
    // fail.
    m_clock.start();
    m_tileRetry.setSingleShot(true);
    connect(&m_tileRetry, &QTimer::timeout, this, [this] { requestVisibleTiles(); });
}

MapView::~MapView()
{
    clearTileLayers();
}

void MapView::setCamera(const MapCamera& camera)
{
    moveCamera(camera);
}

void MapView::setZoomRange(double minZoom, double maxZoom)
{
    // The range must have its minimum no larger than its maximum, as std::clamp requires. It
    // applies from the next camera change; the current zoom is left as it is.
    m_minZoom = minZoom;
    m_maxZoom = maxZoom;
}

void MapView::moveCamera(const MapCamera& camera)
{
    MapCamera next = camera;
    next.zoom = std::clamp(next.zoom, m_minZoom, m_maxZoom);
    next.centre.latitude = std::clamp(next.centre.latitude, -WebMercator::maxLatitude, WebMercator::maxLatitude);
    // Longitude stops at the edge and does not wrap: 190 becomes 180.
    next.centre.longitude = std::clamp(next.centre.longitude, -180.0, 180.0);
    // Compared after clamping, so pushing against a limit neither repaints nor emits a signal.
    if (next == m_camera)
        return;
    m_camera = next;
    requestVisibleTiles();
    m_settle.start();
    update();
    // Emitted last, so a receiver that reads the camera or moves it again finds the new one in
    // place.
    Q_EMIT positionChanged(m_camera);
}

void MapView::addTileLayer(const TileLayer& layer, TileClient* client)
{
    auto state = std::make_unique<Layer>();
    state->source = layer;
    // The client is not owned and must outlive its use by the layer.
    state->client = client;
    state->cache = std::make_unique<QCache<TileKey, QImage>>(m_cacheLimit);
    m_layers.push_back(std::move(state));
    requestVisibleTiles();
    update();
}

void MapView::clearTileLayers()
{
    for (auto& layer : m_layers) {
        for (const QPointer<QNetworkReply>& reply : std::as_const(layer->pending)) {
            if (!reply)
                continue;
            // Disconnect comes before abort because abort emits finished, and onTileAnswer would
            // then remove entries from the very hash this loop walks.
            QObject::disconnect(reply, nullptr, this, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }
    // The layers go only after their replies are cut off, since each reply's handler holds a bare
    // pointer to its layer.
    m_layers.clear();
    update();
}

void MapView::setTileCacheLimit(qsizetype bytes)
{
    m_cacheLimit = bytes;
    // Lowering the limit evicts tiles at once. The limit holds for each layer separately, so two
    // layers may together use twice the amount.
    for (auto& layer : m_layers)
        layer->cache->setMaxCost(bytes);
}

void MapView::setTileRetry(int pauseMs, int attempts, int longestPauseMs)
{
    // The bounds keep the pause from being negative, allow at least one attempt and never let the
    // longest pause fall below the base pause.
    m_tileRetryPauseMs = std::max(0, pauseMs);
    m_tileAttempts = std::max(1, attempts);
    m_tileLongestPauseMs = std::max(m_tileRetryPauseMs, longestPauseMs);
}

void MapView::tileFailed(Layer* layer, TileKey key, bool answered)
{
    FailedTile& failed = layer->failed[key];
    // A refusal counts towards the attempts; a tile lost without an answer (a dropped
    // connection, a slow spell the time limit ended) is asked again until the service answers,
    // the pause doubling each time: an office's tile server may be down for an hour.
    qint64 pause = 0;
    if (answered) {
        ++failed.refusals;
        // With a base of 1000 ms and 3 attempts, the second refusal waits 2000 ms. Earlier losses
        // lengthen the wait too, but the factor stops at 3.
        pause = qint64(m_tileRetryPauseMs) * std::min(failed.refusals + failed.losses, m_tileAttempts);
    } else {
        ++failed.losses;
        // A base of 1000 ms gives 1000, 2000, 4000 and so on up to the longest pause. Limiting the
        // shift to 20 keeps the 64-bit product from overflowing before the minimum is taken.
        pause = std::min(qint64(m_tileRetryPauseMs) << std::min(failed.losses - 1, 20), qint64(m_tileLongestPauseMs));
    }
    failed.retryAtMs = m_clock.elapsed() + pause;
    // Once the refusals are used up no timer is set, and requestVisibleTiles passes the tile over
    // for as long as the record stands.
    if (failed.refusals < m_tileAttempts)
        retryTilesIn(pause);
}

void MapView::retryTilesIn(qint64 ms)
{
    // A hidden map (a step kept for the screen reader) asks for nothing; shown, it looks again.
    if (!isVisible())
        return;
    // One timer serves the tiles of all layers, so it may be brought forward but not pushed back.
    // Waits are cut to ten minutes; a tile not yet due then simply arms the timer again.
    if (!m_tileRetry.isActive() || m_tileRetry.remainingTime() > ms)
        m_tileRetry.start(int(std::min<qint64>(ms, 600000)));
}

void MapView::setPolygons(const QList<MapPolygon>& polygons)
{
    m_polygons = polygons;
    m_polygonShapes.clear();
    m_polygonShapes.reserve(polygons.size());
    for (const MapPolygon& polygon : polygons) {
        PolygonShape shape;
        // The outline must be ring 0: the bounds are taken from it, and the holes follow after.
        shape.rings.append(worldRingOf(polygon.outline));
        for (const QList<MapPosition>& hole : polygon.holes)
            shape.rings.append(worldRingOf(hole));
        shape.bounds = shape.rings.first().boundingRect();
        shape.brush = QBrush(qColourOf(polygon.fill));
        if (polygon.borderWidth > 0) {
            shape.pen = cosmeticPen(polygon.border, polygon.borderWidth);
            if (polygon.dottedBorder) {
                // Round dots 1.5 widths apart.
                shape.pen.setCapStyle(Qt::RoundCap);
                // Qt counts dashes in pen widths, so a dash of almost no length with round caps
                // shows as a dot. For a width of 4 the gap is 6 pixels.
                shape.pen.setDashPattern({0.01, 1.5});
            }
        } else {
            shape.pen = Qt::NoPen;
        }
        m_polygonShapes.append(shape);
    }
    // Only polygons live in the overlay; lines and markers are drawn on each paint, so their
    // setters need no more than an update.
    m_overlayValid = false;
    update();
}

void MapView::setPolylines(const QList<MapPolyline>& polylines)
{
    m_polylines = polylines;
    update();
}

void MapView::setMarkers(const QList<MapMarker>& markers)
{
    m_markers = markers;
    update();
}

int MapView::pendingTileRequests() const
{
    int n = 0;
    for (const auto& layer : m_layers)
        n += layer->pending.size();
    return n;
}

int MapView::cachedTiles() const
{
    int n = 0;
    for (const auto& layer : m_layers)
        n += layer->cache->count();
    return n;
}

QList<QUrl> MapView::pendingTileUrls() const
{
    QList<QUrl> urls;
    // Entries whose reply has already been deleted are skipped, so this list can be shorter than
    // the pending count.
    for (const auto& layer : m_layers)
        for (const QPointer<QNetworkReply>& reply : layer->pending)
            if (reply)
                urls.append(reply->url());
    return urls;
}

void MapView::requestVisibleTiles()
{
    // Nothing is lost by leaving early: the show and resize events call this again.
    if (size().isEmpty() || !isVisible())
        return;
    for (auto& owned : m_layers) {
        Layer* layer = owned.get();
        const int tileZoom = TileMath::tileZoomFor(m_camera.zoom, layer->source.maxNativeZoom);
        const QList<TileKey> wanted = TileMath::visibleTiles(m_camera, QSizeF(size()), tileZoom);
        const QSet<TileKey> wantedSet(wanted.begin(), wanted.end());
        // Cancel what scrolled away before its answer came.
        for (auto it = layer->pending.begin(); it != layer->pending.end();) {
            if (wantedSet.contains(it.key())) {
                ++it;
                continue;
            }
            if (QNetworkReply* reply = it.value()) {
                // Without this, the abort would run onTileAnswer, which would record a failure for
                // a tile that was merely scrolled away and would remove the entry behind the
                // iterator.
                QObject::disconnect(reply, nullptr, this, nullptr);
                reply->abort();
                reply->deleteLater();
            }
            ++m_cancelled;
            it = layer->pending.erase(it);
        }
        for (const TileKey& key : wanted) {
            if (layer->cache->contains(key) || layer->pending.contains(key))
                continue;
            if (const auto failed = layer->failed.constFind(key); failed != layer->failed.cend()) {
                // A tile refused too often stays empty, though a coarser cached tile may still be
                // drawn in its place.
                if (failed->refusals >= m_tileAttempts)
                    continue;
                const qint64 wait = failed->retryAtMs - m_clock.elapsed();
                // Not due yet, so the timer is arranged to come back here when the wait is over.
                if (wait > 0) {
                    retryTilesIn(wait);
                    continue;
                }
            }
            // A layer without a client and a client that returns null are treated alike, as a
            // refusal, so neither is retried without end.
            QNetworkReply* reply = layer->client ? layer->client->get(layer->source.tileUrl(key), layer->source.headers) : nullptr;
            if (!reply) {
                tileFailed(layer, key, true);
                continue;
            }
            ++m_started;
            layer->pending.insert(key, reply);
            connect(reply, &QNetworkReply::finished, this, [this, layer, key, reply] { onTileAnswer(layer, key, reply); });
        }
    }
}

void MapView::onTileAnswer(Layer* layer, TileKey key, QNetworkReply* reply)
{
    // Deleted later, as this runs inside the reply's own finished signal.
    reply->deleteLater();
    // Only the reply registered for this tile may change its state; an outdated one is dropped.
    if (layer->pending.value(key) != reply)
        return;
    layer->pending.remove(key);
    // An incomplete answer counts as a loss and not as a refusal, so it does not use up the tile's
    // attempts.
    if (!carriesWholeAnswer(*reply)) {
        tileFailed(layer, key, false);
        update();
        return;
    }
    QImage image;
    // Anything but an image with status 200 leaves the tile empty.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 && image.loadFromData(reply->readAll())
        && !image.isNull()) {
        // Converted once on arrival to the format the raster engine blends quickly, sparing each
        // paint the work.
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The size must be read before the image is moved from, as it is empty afterwards. It is
        // the cost weighed against the cache's byte limit.
        const auto cost = image.sizeInBytes();
        layer->cache->insert(key, new QImage(std::move(image)), cost);
        // A success wipes the record, so a later failure of the same tile starts again with the
        // shortest pause.
        layer->failed.remove(key);
    } else {
        tileFailed(layer, key, true);
    }
    update();
}

QTransform MapView::worldTransform(QSizeF size, double zoom) const
{
    // Pixels of the world at `zoom` to the screen.
    const QPointF centre = TileMath::toWorldPixel(WebMercator::project(m_camera.centre), zoom);
    // Qt applies the last call to a point first: the point is taken relative to the centre,
    // scaled, rotated and then moved to the middle of the view. With tiles of zoom 18 and a camera
    // at 18.5 the scale is 2^0.5, about 1.41.
    QTransform t;
    t.translate(size.width() / 2.0, size.height() / 2.0);
    t.rotate(m_camera.rotation);
    t.scale(std::exp2(m_camera.zoom - zoom), std::exp2(m_camera.zoom - zoom));
    t.translate(-centre.x(), -centre.y());
    return t;
}

void MapView::drawTiles(QPainter& painter, QSizeF size, Layer& layer)
{
    // The zoom is chosen just as in requestVisibleTiles; otherwise the keys looked up here would
    // not match those fetched.
    const int tileZoom = TileMath::tileZoomFor(m_camera.zoom, layer.source.maxNativeZoom);
    const QList<TileKey> tiles = TileMath::visibleTiles(m_camera, size, tileZoom);
    painter.setTransform(worldTransform(size, tileZoom));
    for (const TileKey& key : tiles) {
        const QRectF target(key.x * mapTileSize, key.y * mapTileSize, mapTileSize, mapTileSize);
        if (const QImage* image = layer.cache->object(key)) {
            painter.drawImage(target, *image);
            continue;
        }
        // Until its answer comes, a tile shows the part of a cached coarser tile.
        for (int up = 1; up <= 3 && key.z - up >= 0; ++up) {
            // Each step up halves the column and row. Tile (5, 6) one level up lies in (2, 3); the
            // remainders 1 and 0 select the right half of the upper row. Three levels up, an
            // eighth of the side is stretched over the tile.
            const TileKey parent{key.z - up, key.x >> up, key.y >> up};
            if (const QImage* image = layer.cache->object(parent)) {
                const double part = double(mapTileSize) / (1 << up);
                const QRectF source((key.x - (parent.x << up)) * part, (key.y - (parent.y << up)) * part, part, part);
                painter.drawImage(target, *image, source);
                break;
            }
        }
    }
}

bool MapView::overlayCovers(QSizeF size, const QTransform& world) const
{
    // The rotation must match exactly, but a zoom up to half a level away is accepted, so that
    // zooming does not repaint all polygons on every frame.
    if (!m_overlayValid || m_overlayCamera.rotation != m_camera.rotation
        || std::abs(m_overlayCamera.zoom - m_camera.zoom) > 0.5)
        return false;
    // Takes the view's rectangle from the screen to the world and on into overlay pixels; Qt
    // multiplies transforms from left to right.
    const QRectF needed = (world.inverted() * m_overlayTransform).mapRect(QRectF(QPointF(0, 0), size));
    // The image size is in device pixels, so it is divided by the ratio to compare with logical
    // ones.
    const QRectF held(QPointF(0, 0), QSizeF(m_overlay.size()) / m_overlay.devicePixelRatio());
    return held.contains(needed);
}

void MapView::renderOverlay(QSizeF size, qreal pixelRatio)
{
    // A view 800 wide gets an overlay 1200 wide, which leaves 200 pixels on either side to pan
    // through before it must be painted again.
    const QSizeF padded = size * 1.5;
    m_overlay = QImage((padded * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_overlay.setDevicePixelRatio(pixelRatio);
    m_overlay.fill(Qt::transparent);
    m_overlayTransform = worldTransform(padded, 0);
    // Stored together with the transform, as overlayCovers compares both with the current view.
    m_overlayCamera = m_camera;
    QPainter painter(&m_overlay);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF visible = m_overlayTransform.inverted().mapRect(QRectF(QPointF(0, 0), padded));
    drawPolygonShapes(painter, m_overlayTransform, visible);
    m_overlayValid = true;
}

void MapView::drawPolygonShapes(QPainter& painter, const QTransform& world, const QRectF& visible)
{
    // Drawn in device pixels: the rings are mapped here, so the raster engine fills plain
    // polygons instead of transforming paths.
    for (const PolygonShape& shape : std::as_const(m_polygonShapes)) {
        if (!shape.bounds.intersects(visible))
            continue;
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        if (shape.rings.size() == 1) {
            // A single ring takes the direct route; only shapes with holes need a path.
            painter.drawPolygon(world.map(shape.rings.first()));
            continue;
        }
        QPainterPath path;
        // Under this rule a hole's ring inside the outline counts as outside, whichever way its
        // points run.
        path.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& ring : shape.rings) {
            path.addPolygon(world.map(ring));
            path.closeSubpath();
        }
        painter.drawPath(path);
    }
}

void MapView::render(QPainter& painter, QSizeF size)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), m_background);
    // While the map moves, scaled tiles are drawn unsmoothed; the settled frame smooths them.
    const bool scaled = m_camera.rotation != 0 || m_camera.zoom != std::round(m_camera.zoom);
    // Unscaled, unrotated tiles need no smoothing at all, and moving ones go without it for speed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled && !m_settle.isActive());
    for (auto& layer : m_layers)
        drawTiles(painter, size, *layer);

    const QTransform world = worldTransform(size, 0);
    if (!m_polygonShapes.isEmpty()) {
        // The overlay is renewed during painting, so whatever made it invalid needs only to
        // request an update.
        if (!overlayCovers(size, world))
            renderOverlay(size, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
        // Overlay pixels to world pixels to the screen.
        const QTransform toScreen = m_overlayTransform.inverted() * world;
        painter.setTransform(toScreen);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_overlayCamera.zoom != m_camera.zoom && !m_settle.isActive());
        painter.drawImage(QPointF(0, 0), m_overlay);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(world);
    painter.setBrush(Qt::NoBrush);
    for (const MapPolyline& line : std::as_const(m_polylines)) {
        painter.setPen(cosmeticPen(line.colour, line.width));
        painter.drawPolyline(worldRingOf(line.points));
    }
    // Markers are placed by mapping their position by hand, so their icons keep their size and do
    // not turn with the map.
    painter.resetTransform();
    for (const MapMarker& marker : std::as_const(m_markers)) {
        const QPointF at = world.map(worldPointOf(marker.position));
        painter.save();
        painter.translate(at);
        const QColor colour = qColourOf(marker.colour);
        const double s = marker.iconSize / 2.0;
        if (marker.icon == MapMarker::Icon::ArrowHead) {
            // The marker's angle is in radians and the painter wants degrees. At angle 0 the tip
            // points right, and larger angles turn it clockwise because y runs downwards.
            painter.rotate(marker.angle * 180.0 / M_PI);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(QPolygonF{{s, 0}, {-s, -s * 0.8}, {-s * 0.4, 0}, {-s, s * 0.8}});
        } else {
            // The two strokes form an upright plus, turned back by 45 degrees: angle 0 shows an X,
            // and pi/4 shows the plus.
            painter.rotate((marker.angle - M_PI / 4) * 180.0 / M_PI);
            painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(-s, 0), QPointF(s, 0));
            painter.drawLine(QPointF(0, -s), QPointF(0, s));
        }
        painter.restore();
    }
    painter.restore();
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    render(painter, QSizeF(size()));
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_overlayValid = false;
    requestVisibleTiles();
    // Either this or the show event can be the first to find the map both visible and sized, so
    // both check, and the flag lets only one of them announce it.
    if (!m_ready && !size().isEmpty() && isVisible()) {
        m_ready = true;
        Q_EMIT mapReady();
    }
}

void MapView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    requestVisibleTiles();
    if (!m_ready && !size().isEmpty()) {
        // The flag is set before the signal, so a receiver that causes another resize or show does
        // not trigger it twice.
        m_ready = true;
        Q_EMIT mapReady();
    }
}

void MapView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only the retry timer stops; requests already under way may still finish and fill the cache.
    m_tileRetry.stop();
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (m_gestures.dragPan && event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragLast = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPointF delta = event->position() - m_dragLast;
    // The last position moves along with the pointer, so each event pans by its own small step.
    m_dragLast = event->position();
    const QSizeF s(size());
    MapCamera next = m_camera;
    // Dragging 30 pixels to the right makes the place 30 pixels left of the middle the new centre,
    // so the map follows the hand.
    next.centre = TileMath::fromScreen(m_camera, s, QPointF(s.width() / 2.0, s.height() / 2.0) - delta);
    moveCamera(next);
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        unsetCursor();
    }
}

void MapView::zoomAround(QPointF screen, double newZoom)
{
    const QSizeF s(size());
    const MapPosition anchor = TileMath::fromScreen(m_camera, s, screen);
    MapCamera next = m_camera;
    // Clamped here although moveCamera clamps again: the shift below must be worked out with the
    // zoom really used, or the map would slide when zooming at a limit.
    next.zoom = std::clamp(newZoom, m_minZoom, m_maxZoom);
    // Keep the place under the pointer where it is.
    const QPointF moved = TileMath::toScreen(next, s, anchor);
    // If the anchor would land 50 pixels right of the pointer at the new zoom, the centre moves 50
    // pixels right and brings it back.
    next.centre = TileMath::fromScreen(next, s, QPointF(s.width() / 2.0, s.height() / 2.0) + (moved - screen));
    moveCamera(next);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    if (!m_gestures.wheelZoom) {
        // An ignored wheel event goes on to the parent widget, which can then scroll.
        event->ignore();
        return;
    }
    // One notch of a common wheel is 120 units and changes the zoom by one level; a fine step of
    // 30 gives a quarter level.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomAround(event->position(), m_camera.zoom + steps);
    event->accept();
}

bool MapView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture)
        return handleGesture(static_cast<QGestureEvent*>(event));
    // Everything but gestures must go to the base class, which calls the mouse, paint and resize
    // handlers above.
    return QWidget::event(event);
}

bool MapView::handleGesture(QGestureEvent* event)
{
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch || !m_gestures.pinchZoom)
        return false;
    // The factor is turned into zoom levels by its logarithm: 2 adds one level and 0.5 takes one
    // away. It must be above zero for that. The centre is converted from global to widget
    // coordinates, as zoomAround expects.
    if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged && pinch->scaleFactor() > 0)
        zoomAround(mapFromGlobal(pinch->centerPoint()), m_camera.zoom + std::log2(pinch->scaleFactor()));
    event->accept(pinch);
    return true;
}

std::optional<MapCamera> MapController::camera() const
{
    if (!m_view)
        return std::nullopt;
    return m_view->camera();
}

void MapController::move(MapPosition centre, double zoom)
{
    if (!m_view)
        return;
    // Starting from the current camera keeps the rotation, and setCamera applies the usual limits
    // to the new centre and zoom.
    MapCamera next = m_view->camera();
    next.centre = centre;
    next.zoom = zoom;
    m_view->setCamera(next);
}

void MapController::rotate(double degrees)
{
    if (!m_view)
        return;
    // Only the angle is replaced, so the centre and zoom stay; without a view the call does
    // nothing.
    MapCamera next = m_view->camera();
    next.rotation = degrees;
    m_view->setCamera(next);
}
