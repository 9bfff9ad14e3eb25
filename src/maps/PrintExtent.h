#pragma once

#include "maps/MapLayers.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// One entry of a map view's print-scale choice: the denominator in decimal digits and its
// label "1:" with "." between thousands.
struct PrintScaleItem {
    QString value;
    QString label;
    static PrintScaleItem of(const QString& value);
    // Two items are the same item when their labels are equal.
    friend bool operator==(const PrintScaleItem& a, const PrintScaleItem& b) { return a.label == b.label; }
};

// One entry of the rotation choice: whole degrees, the label equal to the value.
struct PrintRotationItem {
    QString value;
    QString label;
    static PrintRotationItem of(const QString& value) { return {value, value}; }
    friend bool operator==(const PrintRotationItem& a, const PrintRotationItem& b) { return a.label == b.label; }
};

QString printScaleLabel(const QString& value);

// The lists of the parcel map view and of the map preview.
QList<PrintScaleItem> parcelViewPrintScales();
QList<PrintRotationItem> parcelViewPrintRotations();
QList<PrintScaleItem> previewPrintScales();
QList<PrintRotationItem> previewPrintRotations();

namespace PrintExtent {
// Half-width factors: a scale or rotation choice, and a move of the map.
inline constexpr double choiceFactor = 0.000405;
inline constexpr double movedFactor = 0.0004;
inline constexpr double halfHeightFactor = 0.00025;
inline const Colour amber{255, 193, 7};
inline constexpr double lineWidth = 4;

// The five positions of the rectangle that a print at scale s and rotation r covers around
// the centre: south-west, north-west, north-east, south-east, south-west again, turned about
// the centre by -r degrees.
QList<MapPosition> ring(MapPosition centre, double scale, double rotation, double halfWidthFactor);
// The ring of a scale and a rotation given as the choices' texts (whole numbers).
QList<MapPosition> ring(MapPosition centre, const QString& scale, const QString& rotation, double halfWidthFactor);
// The amber line of width 4 drawn for a ring.
MapPolyline line(QList<MapPosition> ring);
} // namespace PrintExtent

// The print-extent state of a map view: its two lists, their current items and the extent,
// a list holding at most the rectangle. The handlers read the current items.
class PrintExtentState {
public:
    PrintExtentState(QList<PrintScaleItem> scales, QList<PrintRotationItem> rotations);

    const QList<PrintScaleItem>& scales() const { return m_scales; }
    const QList<PrintRotationItem>& rotations() const { return m_rotations; }
    const PrintScaleItem& currentScale() const { return m_scale; }
    const PrintRotationItem& currentRotation() const { return m_rotation; }
    void setCurrentScale(const PrintScaleItem& item) { m_scale = item; }
    void setCurrentRotation(const PrintRotationItem& item) { m_rotation = item; }

    const QList<MapPolyline>& extent() const { return m_extent; }
    // The extent a page kept from an earlier visit of its map.
    void setExtent(QList<MapPolyline> extent) { m_extent = std::move(extent); }
    void updatePrintExtent(MapPosition centre, const QString& scale, const QString& rotation, double halfWidthFactor);

    // The three events; the centre is the camera's (after a rotation choice: after the turn).
    void onPrintScaleSelected(const PrintScaleItem& item, MapPosition cameraCentre);
    void onPrintRotationSelected(const PrintRotationItem& item, MapPosition cameraCentreAfterTurn);
    void onMapMoved(const MapCamera& camera);

private:
    QList<PrintScaleItem> m_scales;
    QList<PrintRotationItem> m_rotations;
    PrintScaleItem m_scale;
    PrintRotationItem m_rotation;
    QList<MapPolyline> m_extent;
};

// The zoom buttons' steps: one whole zoom, within 1 and 19, fractions kept.
namespace MapZoomSteps {
inline constexpr double minZoom = 1;
inline constexpr double maxZoom = 19;
double zoomedIn(double zoom);
double zoomedOut(double zoom);
} // namespace MapZoomSteps

// The first preview extent: the first scale of the list whose rectangle (half-width factor
// 0.000405) covers the bounds with the margin; none when no scale covers them.
struct FittedPrintExtent {
    MapPosition centre;
    QString scale;
};
std::optional<FittedPrintExtent> fitPrintExtent(const GeoBounds& bounds, double margin,
                                                const QList<PrintScaleItem>& scales);
