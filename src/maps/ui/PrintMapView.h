#pragma once

#include "maps/MapLayers.h"
#include "maps/TileClient.h"
#include "maps/ui/MapView.h"

#include <QCoroTask>
#include <QStringList>
#include <QWidget>

#include <functional>

class PrintChoiceBox;
class QHBoxLayout;

// A map with the print-scale and rotation choices under it and the print extent over it: the
// parcel map of the land book and the map steps of the measurement pages. The owner keeps the
// extent; each handler updates it and returns the lines the map then draws. The control row
// reads, left to right: the leading controls, a flexible gap, the controls before the choices,
// "Rotasi: ", "Skala: ", the controls after the choices.
class PrintMapView : public QWidget {
    Q_OBJECT
public:
    struct Choices {
        QStringList labels;
        int current = 0;
    };
    struct Setup {
        MapCamera opening;
        MapGestures gestures;
        // The document service's base map and parcel layer, with the officer's bearer.
        bool documentTiles = true;
        bool zoomButtons = false;
        Choices scales;
        Choices rotations; // labels are the angles in degrees
        int scaleWidth = 150;
    };
    struct Handlers {
        std::function<QList<MapPolyline>(int index, MapPosition cameraCentre)> scaleChosen;
        std::function<QList<MapPolyline>(int index, MapPosition cameraCentreAfterTurn)> rotationChosen;
        std::function<QList<MapPolyline>(const MapCamera& camera)> moved;
        // Once the map has a size on screen; none: nothing.
        std::function<void(MapController& controller)> ready;
    };

    PrintMapView(const Setup& setup, Handlers handlers, QWidget* parent = nullptr);

    MapView* map() const { return m_map; }
    PrintChoiceBox* scaleChoice() const { return m_scale; }
    PrintChoiceBox* rotationChoice() const { return m_rotation; }
    QHBoxLayout* leadingControls() const { return m_leading; }
    QHBoxLayout* controlsBeforeChoices() const { return m_before; }
    QHBoxLayout* controlsAfterChoices() const { return m_after; }

private:
    QCoro::Task<void> addDocumentTiles();

    Handlers m_handlers;
    MapView* m_map;
    PrintChoiceBox* m_scale;
    PrintChoiceBox* m_rotation;
    QHBoxLayout* m_leading;
    QHBoxLayout* m_before;
    QHBoxLayout* m_after;
    CertificateTileClient m_tileClient;
};
