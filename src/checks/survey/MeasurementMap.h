#pragma once

#include "maps/MapGeometry.h"
#include "maps/MapLayers.h"
#include "maps/PrintExtent.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class MeasurementCheck;

// The print scales of the two measurement map steps (both share the parcel view's rotations).
QList<PrintScaleItem> surveyDocumentPrintScales();
QList<PrintScaleItem> floorPlanPrintScales();

// The map step of a measurement page: its print lists, the "Menggunakan OSM" and "Batas saja"
// ticks, the print with "Pratinjau" and its answer. The chosen scale and rotation, the extent,
// the layers and the map image are the check's (its load sets them); this works on them and
// redraws the page through the check's changed(). Headless: the step's view draws from it.
class MeasurementMap : public QObject {
    Q_OBJECT
public:
    // A child of the check.
    explicit MeasurementMap(MeasurementCheck& check);

    bool floorPlan() const;
    const QList<PrintScaleItem>& printScales() const { return m_scales; }
    const QList<PrintRotationItem>& printRotations() const { return m_rotations; }

    bool useOsm = true;          // the survey page's "Menggunakan OSM"
    bool boundariesOnly = false; // the floor-plan page's "Batas saja"
    // The print is on its way: the step shows the spinner in place of "Pratinjau".
    bool isPrinting = false;

    // Where the map opens: at the first polygon's centre (else the fallback) at zoom 18 turned
    // to the chosen rotation, or where the officer left it while the step is still on screen
    // (a redraw of the step must not throw the officer's pan away).
    MapCamera openingCamera() const;
    // The map opens afresh: the view moves to the first polygon itself once it has a size.
    bool opensAfresh() const { return !m_camera || m_cameraGeneration != generationOfCheck(); }
    // The layers bottom up: the unit's own polygons under its boundary; its lines, then the
    // extent on top. The survey page draws the document service's tiles under them.
    QList<MapPolygon> drawnPolygons() const;
    QList<MapPolyline> drawnLines() const;
    bool drawsDocumentTiles() const { return !floorPlan(); }

    // The chosen items and the kept extent.
    PrintExtentState printExtent() const;
    int chosenScaleIndex() const;
    int chosenRotationIndex() const;
    void onPrintScaleSelected(int index, MapPosition cameraCentre);
    void onPrintRotationSelected(int index, MapPosition cameraCentreAfterTurn);
    void onMapMoved(const MapCamera& camera);

    void setUseOsm(bool on);
    void setBoundariesOnly(bool on);
    void goBack();          // "Kembali": the evaluation
    void openDescription(); // "Tekstual": the description

    // "Pratinjau": the check's default map image when neither the office nor the document is
    // electronic; else the print job of the document around the map's centre, sent without
    // waiting for it. A document without a live boundary gets a notice and no job.
    void requestMapImage(MapPosition centre);
    // The parcel job's variant: "WithOSM" while "Menggunakan OSM" is ticked, else "WithoutOSM".
    QString parcelPrintVariant() const;
    // The job of the document on the page around the centre; none without a live boundary.
    std::optional<QByteArray> printJob(MapPosition centre) const;
    QString printPath() const;

private:
    QCoro::Task<void> print(QByteArray job, QString path, int generation);
    void setPrinting(bool on);
    void storeExtent(const PrintExtentState& state);

    MeasurementCheck& m_check;
    QList<PrintScaleItem> m_scales;
    QList<PrintRotationItem> m_rotations;
    int generationOfCheck() const;

    std::optional<MapCamera> m_camera;
    int m_cameraGeneration = 0;
};
