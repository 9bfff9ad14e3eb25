#pragma once

#include "maps/MapLayers.h"
#include "maps/TileClient.h"
#include "models/BookDetails.h"
#include "widgets/RedrawnInPlace.h"

#include <QWidget>

#include <functional>

class MapView;
class QCheckBox;

// The unit of the strata-title book under check on the public base map and the map server's
// parcel layer, with the tick "Letak bidang tanah sudah benar" over its lower-left corner and
// "Kembali" under it. The page's polygon list is emptied and filled with the unit's outline.
// The step ("Cek Peta") opens on its map, named by what it shows; drawn again for its tick, the
// view on screen stays.
class UnitMapView : public QWidget, public RedrawnInPlace {
    Q_OBJECT
public:
    UnitMapView(StrataBookDetail& detail, QList<MapPolygon>& pagePolygons, std::function<void(bool)> onConfirmed,
                std::function<void()> onBack, QWidget* parent = nullptr);

    MapView* map() const { return m_map; }
    QCheckBox* locationTick() const { return m_tick; }

    bool takeStateOf(QWidget* redrawn) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTick();

    const StrataBookDetail* m_detail;
    MapView* m_map;
    QWidget* m_tickBox;
    QCheckBox* m_tick;
    PublicTileClient m_tileClient;
};
