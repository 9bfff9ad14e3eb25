#pragma once

#include "maps/MapLayers.h"

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QBrush>
#include <QSet>
#include <QTimer>
#include <QTransform>
#include <QPointer>
#include <QWidget>

#include <memory>

class QNetworkReply;
class TileClient;
class QGestureEvent;
class QPainter;

// Which gestures move the map.
struct MapGestures {
    bool dragPan = true;
    bool pinchZoom = true;
    bool wheelZoom = true;
};

// A map in EPSG:3857: raster tile layers (XYZ templates or WMS GetMap per tile) under the
// polygon, polyline and marker layers, drawn around a camera with fractional zoom and
// rotation. Only the tiles on screen are asked for; a tile that scrolled away before its
// answer came is cancelled; answers are kept in a cache with a bound per layer. A tile that
// failed is asked again after a pause, layer by layer: a refused one (an answer that is no
// image) a few times, one lost without an answer until the service answers again, less and less
// often; a hidden map asks for nothing.
class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    const MapCamera& camera() const { return m_camera; }
    void setCamera(const MapCamera& camera);
    void setZoomRange(double minZoom, double maxZoom);
    double maxZoom() const { return m_maxZoom; }
    void setGestures(MapGestures gestures) { m_gestures = gestures; }
    void setBackground(const QColor& colour) { m_background = colour; }

    // Tile layers from the bottom up, each fetched through its client (which outlives the view).
    void addTileLayer(const TileLayer& layer, TileClient* client);
    void clearTileLayers();
    // The bound of each layer's cache, in bytes of decoded images.
    void setTileCacheLimit(qsizetype bytes);
    // A tile that failed is asked for again while in view and shown once the pause has passed:
    // one refused (growing with each failure, up to `attempts` pauses) until it has been refused
    // `attempts` times; one lost without an answer with the pause doubled each time, up to
    // `longestPauseMs`.
    void setTileRetry(int pauseMs, int attempts, int longestPauseMs = 300000);

    void setPolygons(const QList<MapPolygon>& polygons);
    void setPolylines(const QList<MapPolyline>& polylines);
    void setMarkers(const QList<MapMarker>& markers);
    const QList<MapPolygon>& polygons() const { return m_polygons; }
    const QList<MapPolyline>& polylines() const { return m_polylines; }
    const QList<MapMarker>& markers() const { return m_markers; }

    // Draws one frame into the painter (the widget's paint event and the benchmark).
    void render(QPainter& painter, QSizeF size);

    // For tests: tile requests started, cancelled and now under way, and cached tiles.
    int startedTileRequests() const { return m_started; }
    int cancelledTileRequests() const { return m_cancelled; }
    int pendingTileRequests() const;
    int cachedTiles() const;
    QList<QUrl> pendingTileUrls() const;
    bool tileRetryScheduled() const { return m_tileRetry.isActive(); }

Q_SIGNALS:
    // Once, when the map first has a size on screen.
    void mapReady();
    // After every change of the camera.
    void positionChanged(const MapCamera& camera);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct FailedTile {
        int refusals = 0; // answers that were no image
        int losses = 0;   // no whole answer
        qint64 retryAtMs = 0; // on m_clock
    };
    struct Layer {
        TileLayer source;
        TileClient* client = nullptr;
        std::unique_ptr<QCache<TileKey, QImage>> cache;
        // Guarded: a client that goes first takes its replies with it.
        QHash<TileKey, QPointer<QNetworkReply>> pending;
        QHash<TileKey, FailedTile> failed;
    };
    struct PolygonShape {
        QList<QPolygonF> rings; // world pixels at zoom 0: the outline, then the holes
        QRectF bounds;
        QBrush brush;
        QPen pen;
    };

    void requestVisibleTiles();
    void onTileAnswer(Layer* layer, TileKey key, QNetworkReply* reply);
    void tileFailed(Layer* layer, TileKey key, bool answered);
    void retryTilesIn(qint64 ms);
    void zoomAround(QPointF screen, double newZoom);
    void moveCamera(const MapCamera& camera);
    bool handleGesture(QGestureEvent* event);
    QTransform worldTransform(QSizeF size, double zoom) const;
    // The polygons are drawn into an image a little larger than the view and reused while the
    // map pans and zooms by less than half a level; drawn afresh once the map settles.
    bool overlayCovers(QSizeF size, const QTransform& world) const;
    void renderOverlay(QSizeF size, qreal pixelRatio);
    void drawPolygonShapes(QPainter& painter, const QTransform& world, const QRectF& visible);
    void drawTiles(QPainter& painter, QSizeF size, Layer& layer);

    MapCamera m_camera;
    double m_minZoom = 1;
    double m_maxZoom = 22;
    MapGestures m_gestures;
    QColor m_background{224, 224, 224};
    qsizetype m_cacheLimit = 48 * 1024 * 1024;
    std::vector<std::unique_ptr<Layer>> m_layers;
    QList<MapPolygon> m_polygons;
    QList<PolygonShape> m_polygonShapes;
    QImage m_overlay;
    QTransform m_overlayTransform; // world pixels at zoom 0 to overlay pixels
    MapCamera m_overlayCamera;
    bool m_overlayValid = false;
    QTimer m_settle;
    QTimer m_tileRetry;
    QElapsedTimer m_clock;
    int m_tileRetryPauseMs = 2000;
    int m_tileAttempts = 3;
    int m_tileLongestPauseMs = 300000;
    QList<MapPolyline> m_polylines;
    QList<MapMarker> m_markers;
    bool m_ready = false;
    bool m_dragging = false;
    QPointF m_dragLast;
    int m_started = 0;
    int m_cancelled = 0;
};

// Reports the camera of a map view and moves, zooms and rotates it; does nothing once the
// view is gone.
class MapController {
public:
    MapController() = default;
    explicit MapController(MapView* view) : m_view(view) {}
    void attach(MapView* view) { m_view = view; }

    std::optional<MapCamera> camera() const;
    void move(MapPosition centre, double zoom);
    void rotate(double degrees);

private:
    QPointer<MapView> m_view;
};
