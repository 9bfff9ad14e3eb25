#pragma once

#include "checks/ui/BookCheckPage.h"

class MeasurementCheck;
class MeasurementDocumentSearch;
class MeasurementMap;

// What the measurement-document and floor-plan pages have in common: the book check frame with
// the same search road and check state, told apart by the floor-plan flag, and one step
// switch (steps 0 to 9).
class MeasurementCheckPage : public BookCheckPage {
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
    QWidget* buildCheckStep() override;

private:
    QWidget* buildEvaluation();
    QWidget* buildMapStep();
    QWidget* buildTextualCheck();
    QWidget* buildDescription();
    QWidget* buildReport();
    QWidget* buildUpload();

    bool m_floorPlan;
    QStringList m_helpLines;
    MeasurementDocumentSearch* m_search;
    MeasurementCheck* m_check;
    MeasurementMap* m_map;
};
