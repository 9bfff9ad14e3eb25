#pragma once

#include "search/ui/CheckPageFrame.h"

class LandBookSearch;

// The land-book check page: so far its frame and its search road.
class LandBookCheckPage : public CheckPageFrame {
    Q_OBJECT
public:
    explicit LandBookCheckPage(QWidget* parent = nullptr);

    LandBookSearch& search() const { return *m_search; }

    void openLandBookSearch();
    void openLandBookNibSearch();

protected:
    QList<SearchRowTile> rowTiles() const override;

private:
    LandBookSearch* m_search;
};
