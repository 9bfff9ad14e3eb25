#pragma once

#include <QWidget>

class MapView;

// The zoom-in and zoom-out buttons in the bottom right corner of a map: one whole zoom per
// tap, within 1 and 19, the map moved at once to its centre at the new zoom.
class MapZoomButtons : public QWidget {
    Q_OBJECT
public:
    explicit MapZoomButtons(MapView* map);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    MapView* m_map;
};
