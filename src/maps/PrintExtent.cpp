#include "maps/PrintExtent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

PrintScaleItem PrintScaleItem::of(const QString& value)
{
    return {value, printScaleLabel(value)};
}

QString printScaleLabel(const QString& value)
{
    QString grouped;
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped.append(u'.');
        grouped.append(value.at(i));
    }
    return QStringLiteral("1:") + grouped;
}

QList<PrintScaleItem> parcelViewPrintScales()
{
    return {{"1000", "1:1.000"}, {"2500", "1:2.500"}, {"5000", "1:5.000"},
            {"10000", "1:10.000"}, {"25000", "1:25.000"}, {"50000", "1:50.000"}};
}

QList<PrintRotationItem> parcelViewPrintRotations()
{
    QList<PrintRotationItem> items;
    for (const char* v : {"0", "45", "90", "270", "315"})
        items.append(PrintRotationItem::of(QString::fromLatin1(v)));
    return items;
}

QList<PrintScaleItem> previewPrintScales()
{
    // No "1:250.000": after "1:100.000" comes "1:500.000".
    return {{"1000", "1:1.000"},           {"2500", "1:2.500"},           {"5000", "1:5.000"},
            {"10000", "1:10.000"},         {"25000", "1:25.000"},         {"50000", "1:50.000"},
            {"100000", "1:100.000"},       {"500000", "1:500.000"},       {"1000000", "1:1.000.000"},
            {"5000000", "1:5.000.000"},    {"10000000", "1:10.000.000"},  {"50000000", "1:50.000.000"},
            {"100000000", "1:100.000.000"}};
}

QList<PrintRotationItem> previewPrintRotations()
{
    return {PrintRotationItem::of(QStringLiteral("0"))};
}

namespace PrintExtent {

QList<MapPosition> ring(MapPosition centre, double scale, double rotation, double halfWidthFactor)
{
    const double dLng = scale / 500.0 * halfWidthFactor;
    const double dLat = scale / 500.0 * halfHeightFactor;
    const double lat0 = centre.latitude;
    const double lng0 = centre.longitude;
    const MapPosition corners[] = {{lat0 - dLat, lng0 - dLng}, {lat0 + dLat, lng0 - dLng}, {lat0 + dLat, lng0 + dLng},
                                   {lat0 - dLat, lng0 + dLng}, {lat0 - dLat, lng0 - dLng}};
    const double theta = -rotation * std::numbers::pi / 180.0;
    const double sinT = std::sin(theta);
    const double cosT = std::cos(theta);
    QList<MapPosition> turned;
    for (const MapPosition& c : corners) {
        const double dx = c.longitude - lng0;
        const double dy = c.latitude - lat0;
        turned.append({lat0 - dx * sinT + dy * cosT, lng0 + dx * cosT + dy * sinT});
    }
    return turned;
}

QList<MapPosition> ring(MapPosition centre, const QString& scale, const QString& rotation, double halfWidthFactor)
{
    return ring(centre, scale.toLongLong(), rotation.toLongLong(), halfWidthFactor);
}

MapPolyline line(QList<MapPosition> ring)
{
    return {std::move(ring), amber, lineWidth};
}

} // namespace PrintExtent

PrintExtentState::PrintExtentState(QList<PrintScaleItem> scales, QList<PrintRotationItem> rotations)
    : m_scales(std::move(scales))
    , m_rotations(std::move(rotations))
    , m_scale(m_scales.value(0))
    , m_rotation(m_rotations.value(0))
{
}

void PrintExtentState::updatePrintExtent(MapPosition centre, const QString& scale, const QString& rotation,
                                         double halfWidthFactor)
{
    m_extent = {PrintExtent::line(PrintExtent::ring(centre, scale, rotation, halfWidthFactor))};
}

void PrintExtentState::onPrintScaleSelected(const PrintScaleItem& item, MapPosition cameraCentre)
{
    m_scale = item;
    updatePrintExtent(cameraCentre, item.value, m_rotation.value, PrintExtent::choiceFactor);
}

void PrintExtentState::onPrintRotationSelected(const PrintRotationItem& item, MapPosition cameraCentreAfterTurn)
{
    m_rotation = item;
    updatePrintExtent(cameraCentreAfterTurn, m_scale.value, item.value, PrintExtent::choiceFactor);
}

void PrintExtentState::onMapMoved(const MapCamera& camera)
{
    updatePrintExtent(camera.centre, m_scale.value, m_rotation.value, PrintExtent::movedFactor);
}

namespace MapZoomSteps {
double zoomedIn(double zoom)
{
    return std::min(zoom + 1, maxZoom);
}
double zoomedOut(double zoom)
{
    return std::max(zoom - 1, minZoom);
}
} // namespace MapZoomSteps

std::optional<FittedPrintExtent> fitPrintExtent(const GeoBounds& bounds, double margin,
                                                const QList<PrintScaleItem>& scales)
{
    const MapPosition centre = bounds.centre();
    for (const PrintScaleItem& item : scales) {
        const double s = item.value.toLongLong();
        const double dLng = s / 500.0 * PrintExtent::choiceFactor;
        const double dLat = s / 500.0 * PrintExtent::halfHeightFactor;
        if (centre.latitude - dLat <= bounds.south - margin && centre.longitude - dLng <= bounds.west - margin
            && centre.latitude + dLat >= bounds.north + margin && centre.longitude + dLng >= bounds.east + margin)
            return FittedPrintExtent{centre, item.value};
    }
    return std::nullopt;
}
