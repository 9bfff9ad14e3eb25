/*
 * Adds just an object name to what MeasurementCheckPage sets up.
 */
#include "checks/survey/ui/SurveyDocumentCheckPage.h"

SurveyDocumentCheckPage::SurveyDocumentCheckPage(QWidget* parent)
    : MeasurementCheckPage(false, parent)
{
    setObjectName(QStringLiteral("SurveyDocumentCheckPage"));
}
