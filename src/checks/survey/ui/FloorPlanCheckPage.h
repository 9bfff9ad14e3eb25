#pragma once

#include "checks/survey/ui/MeasurementCheckPage.h"

// The floor-plan check page: so far its frame and its search road.
class FloorPlanCheckPage : public MeasurementCheckPage {
    Q_OBJECT
public:
    explicit FloorPlanCheckPage(QWidget* parent = nullptr);

    void openFloorPlanSearch() { openNumberSearch(); }
    void openFloorPlanNibSearch() { openNibSearch(); }
};
