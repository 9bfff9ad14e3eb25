#pragma once

#include "maps/MapLayers.h"
#include "maps/PrintExtent.h"
#include "models/BookDetails.h"

#include <QWidget>

#include <functional>

class MapView;
class PrintChoiceBox;
class PrintMapView;

// The parcel of the land book under check on the document service's base map and parcel
// layer, with the print-scale and rotation choices and the print extent; "Kembali" goes back.
// The page's polygon list is emptied and filled with the parcel's outline when it opens.
class ParcelMapView : public QWidget {
    Q_OBJECT
public:
    ParcelMapView(const LandBookDetail& detail, QList<MapPolygon>& pagePolygons, std::function<void()> onBack,
                  QWidget* parent = nullptr);

    MapView* map() const;
    const PrintExtentState& printExtent() const { return m_extent; }
    PrintChoiceBox* scaleChoice() const;
    PrintChoiceBox* rotationChoice() const;

private:
    PrintExtentState m_extent;
    PrintMapView* m_view;
};
