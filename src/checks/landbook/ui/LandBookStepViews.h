#pragma once

#include <QStringList>

#include <functional>

class LandBookCheckState;
class QWidget;

// The step views of the land-book page, built afresh from the state on every redraw; their
// buttons call the state.
QWidget* buildLandBookEvaluationView(LandBookCheckState& state);
// The report's PDF, or a spinner while it is on its way.
QWidget* buildLandBookReportView(LandBookCheckState& state);
QWidget* buildLandBookVerificationView(LandBookCheckState& state);
// Step 10: the findings of the stored-version check and "Kembali" to the approval step.
QWidget* buildStoredVersionFindingsView(LandBookCheckState& state);
// A step whose content is not there: "Kosong" and a "Kembali" button.
QWidget* buildEmptyStepView(std::function<void()> onBack);
