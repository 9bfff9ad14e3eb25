#pragma once

#include <QStringList>

#include <functional>

class BookCheckState;
class QWidget;

// The step views of the book check pages, built afresh from the state on every redraw; their
// buttons call the state.
QWidget* buildEvaluationView(BookCheckState& state);
// The report's PDF, or a spinner while it is on its way.
QWidget* buildReportView(BookCheckState& state);
QWidget* buildVerificationView(BookCheckState& state);
// The stored-findings step: the findings of the stored-version check and "Kembali" to the draft step.
QWidget* buildStoredVersionFindingsView(BookCheckState& state);
// A step whose content is not there: "Kosong" and a "Kembali" button.
QWidget* buildEmptyStepView(std::function<void()> onBack);
