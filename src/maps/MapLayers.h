#pragma once

#include "base/AppConfig.h"
#include "maps/MapGeometry.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// A raster layer fetched tile by tile: an XYZ URL template with {z}, {x} and {y}, or a WMS
// 1.1.1 server asked for one GetMap image per 256-pixel tile in EPSG:3857.
struct TileLayer {
    enum class Kind { Xyz, Wms };
    Kind kind = Kind::Xyz;
    QString address;    // the URL template, or the WMS address up to and including its "?"
    QStringList layers; // WMS layer names, joined by commas in the request
    HttpHeaders headers;
    int maxNativeZoom = 18;

    static TileLayer xyz(QString urlTemplate, int maxNativeZoom, HttpHeaders headers = {});
    static TileLayer wms(QString address, QStringList layers, int maxNativeZoom, HttpHeaders headers = {});

    QUrl tileUrl(TileKey key) const;
};

// The XYZ template filled for one tile.
QString xyzTileUrl(const QString& urlTemplate, TileKey key);
// The GetMap request of one tile: the address followed directly by the query fields, each
// introduced by "&".
QString wmsGetMapUrl(const QString& address, const QStringList& layers, const MercatorBounds& bounds, int width,
                     int height);

// A filled area with its holes; the border is drawn when its width is above zero.
struct MapPolygon {
    QList<MapPosition> outline;
    QList<QList<MapPosition>> holes;
    Colour fill;
    Colour border;
    double borderWidth = 0;
    bool dottedBorder = false;
};

struct MapPolyline {
    QList<MapPosition> points;
    Colour colour;
    double width = 1;
};

// A small icon centred on a position, turned by angle radians (clockwise on the screen).
struct MapMarker {
    enum class Icon { ArrowHead, ArrowOrigin };
    MapPosition position;
    Icon icon = Icon::ArrowHead;
    double angle = 0;
    double size = 30;
    double iconSize = 15;
    Colour colour;
};

// The bounding box of positions as south-west and north-east corners.
struct GeoBounds {
    double south = 0;
    double west = 0;
    double north = 0;
    double east = 0;
    MapPosition centre() const { return {(north + south) / 2.0, (east + west) / 2.0}; }
};
GeoBounds boundsOf(const QList<MapPosition>& positions);
