#pragma once

#include "search/ui/CheckPageFrame.h"

class MeasurementDocumentSearch;

// What the measurement-document and floor-plan pages have in common: the same frame and
// search road, told apart by the floor-plan flag.
class MeasurementCheckPage : public CheckPageFrame {
    Q_OBJECT
public:
    MeasurementDocumentSearch& search() const { return *m_search; }

protected:
    MeasurementCheckPage(bool floorPlan, QWidget* parent);

    void openNumberSearch();
    void openNibSearch();
    QList<SearchRowTile> rowTiles() const override;

private:
    bool m_floorPlan;
    MeasurementDocumentSearch* m_search;
};
