#pragma once

#include "search/ui/CheckPageFrame.h"

class MeasurementCheck;
class MeasurementDocumentSearch;
class MeasurementMap;

// What the measurement-document and floor-plan pages have in common: the same frame, search
// road and check state, told apart by the floor-plan flag.
class MeasurementCheckPage : public CheckPageFrame {
    Q_OBJECT
public:
    MeasurementDocumentSearch& search() const { return *m_search; }
    MeasurementCheck& check() const { return *m_check; }
    MeasurementMap& map() const { return *m_map; }

protected:
    MeasurementCheckPage(bool floorPlan, QWidget* parent);

    void openNumberSearch();
    void openNibSearch();
    QList<SearchRowTile> rowTiles() const override;

private:
    void redraw();
    QWidget* buildCheckStep();
    QWidget* buildEvaluation();
    QWidget* buildStoredFindings();

    bool m_floorPlan;
    QStringList m_helpLines;
    MeasurementDocumentSearch* m_search;
    MeasurementCheck* m_check;
    MeasurementMap* m_map;
};
