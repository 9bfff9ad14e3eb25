#pragma once

#include "checks/survey/ui/MeasurementCheckPage.h"

// The measurement-document check page: so far its frame and its search road.
class SurveyDocumentCheckPage : public MeasurementCheckPage {
    Q_OBJECT
public:
    explicit SurveyDocumentCheckPage(QWidget* parent = nullptr);

    void openSurveyDocumentSearch() { openNumberSearch(); }
    void openSurveyDocumentNibSearch() { openNibSearch(); }
};
