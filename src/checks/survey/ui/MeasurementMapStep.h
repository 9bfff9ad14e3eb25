#pragma once

#include <QWidget>

class MeasurementMap;
class PrintMapView;
class QCheckBox;

// Step 2 of a measurement page, "2. VERIFIKASI": the parcel over the document service's tiles
// with "Menggunakan OSM" over the map (survey document), or the unit alone in its local frame
// with "Batas saja" in the row (floor plan); the print choices, "Kembali", "Tekstual" and
// "Pratinjau", or its spinner while the print is on its way. Made afresh on every redraw.
class MeasurementMapStep : public QWidget {
    Q_OBJECT
public:
    explicit MeasurementMapStep(MeasurementMap& map, QWidget* parent = nullptr);

    PrintMapView* mapView() const { return m_view; }
    // "Menggunakan OSM" or "Batas saja".
    QCheckBox* printTick() const { return m_tick; }

private:
    PrintMapView* m_view;
    QCheckBox* m_tick;
};
