#pragma once

#include "models/SurveyDetails.h"
#include "recordpages/RecordPageContent.h"

// The description step of the measurement pages as record-page content: the remark text (the
// page text, which the page keeps as remark 0 and the conformity statement carries) and the
// screen lines, both rebuilt from the loaded document on every drawing. The record-page view
// draws them with the checkbox; `confirmed` is the page's description confirmation.
RecordPageContent buildSurveyDocumentParcelDescription(const SurveyDocumentDetail& detail, bool confirmed);
RecordPageContent buildFloorPlanUnitDescription(const FloorPlanDetail& detail, bool confirmed);
