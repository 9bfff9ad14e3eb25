/*
 * Describes tile layers, builds the address of each tile and finds the bounding box of positions.
 * The factories fill a TileLayer for one kind, and tileUrl branches on that kind: a template is
 * filled from the key, while WMS first turns the key into EPSG:3857 bounds. Nothing is fetched
 * here.
 */
#include "maps/MapLayers.h"


#include <QLocale>

#include <algorithm>

TileLayer TileLayer::xyz(QString urlTemplate, int maxNativeZoom, HttpHeaders headers)
{
    TileLayer layer;
    layer.kind = Kind::Xyz;
    layer.address = std::move(urlTemplate);
    layer.maxNativeZoom = maxNativeZoom;
    layer.headers = std::move(headers);
    return layer;
}

TileLayer TileLayer::wms(QString address, QStringList layers, int maxNativeZoom, HttpHeaders headers)
{
    TileLayer layer;
    layer.kind = Kind::Wms;
    layer.address = std::move(address);
    layer.layers = std::move(layers);
    layer.maxNativeZoom = maxNativeZoom;
    layer.headers = std::move(headers);
    return layer;
}

QUrl TileLayer::tileUrl(TileKey key) const
{
    const QString text = kind == Kind::Xyz
        ? xyzTileUrl(address, key)
        : wmsGetMapUrl(address, layers, TileMath::tileBounds(key), mapTileSize, mapTileSize);
    // The WMS text already carries escapes such as %3A, so the string is handed over as an encoded
    // URL.
    return QUrl::fromEncoded(text.toUtf8());
}

QString xyzTileUrl(const QString& urlTemplate, TileKey key)
{
    QString url = urlTemplate;
    // Key z 3, x 5, y 2 turns {z}/{x}/{y} into 3/5/2; a repeated placeholder is filled each time.
    url.replace(QStringLiteral("{z}"), QString::number(key.z));
    url.replace(QStringLiteral("{x}"), QString::number(key.x));
    url.replace(QStringLiteral("{y}"), QString::number(key.y));
    return url;
}

QString wmsGetMapUrl(const QString& address, const QStringList& layers, const MercatorBounds& bounds, int width,
                     int height)
{
    // The fewest digits that read back as the same double, so no bound is rounded on its way into
    // the request.
    const auto number = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    return address + QStringLiteral("&service=WMS&request=GetMap&layers=") + layers.join(u',')
        + QStringLiteral("&styles=&format=image%2Fpng&srs=EPSG%3A3857&version=1.1.1&transparent=true&width=")
        + QString::number(width) + QStringLiteral("&height=") + QString::number(height) + QStringLiteral("&bbox=")
        + number(bounds.minX) + u',' + number(bounds.minY) + u',' + number(bounds.maxX) + u',' + number(bounds.maxY);
}

GeoBounds boundsOf(const QList<MapPosition>& positions)
{
    GeoBounds b;
    if (positions.isEmpty())
        return b;
    // Starting from the first position matters: from the default zeros, latitudes -8.7 and -8.6
    // would give a north of 0.
    b.south = b.north = positions.first().latitude;
    b.west = b.east = positions.first().longitude;
    for (const MapPosition& p : positions) {
        b.south = std::min(b.south, p.latitude);
        b.north = std::max(b.north, p.latitude);
        b.west = std::min(b.west, p.longitude);
        b.east = std::max(b.east, p.longitude);
    }
    return b;
}
