/*
 * Runs the shared measurement page with its floor-plan flag set.
 */
#include "checks/survey/ui/FloorPlanCheckPage.h"

FloorPlanCheckPage::FloorPlanCheckPage(QWidget* parent)
    : MeasurementCheckPage(true, parent)
{
    setObjectName(QStringLiteral("FloorPlanCheckPage"));
}
