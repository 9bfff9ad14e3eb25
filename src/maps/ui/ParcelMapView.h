#pragma once

#include "maps/MapLayers.h"
#include "maps/PrintExtent.h"
#include "maps/TileClient.h"
#include "models/BookDetails.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

class MapView;
class PrintChoiceBox;

// The parcel of the land book under check on the document service's base map and parcel
// layer, with the print-scale and rotation choices and the print extent; "Kembali" goes back.
// The page's polygon list is emptied and filled with the parcel's outline when it opens.
class ParcelMapView : public QWidget {
    Q_OBJECT
public:
    ParcelMapView(const LandBookDetail& detail, QList<MapPolygon>& pagePolygons, std::function<void()> onBack,
                  QWidget* parent = nullptr);

    MapView* map() const { return m_map; }
    const PrintExtentState& printExtent() const { return m_extent; }
    PrintChoiceBox* scaleChoice() const { return m_scale; }
    PrintChoiceBox* rotationChoice() const { return m_rotation; }

private:
    QCoro::Task<void> addTileLayers();
    void showExtent();

    MapView* m_map;
    PrintChoiceBox* m_scale;
    PrintChoiceBox* m_rotation;
    PrintExtentState m_extent;
    CertificateTileClient m_tileClient;
};
