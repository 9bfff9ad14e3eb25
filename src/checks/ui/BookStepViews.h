#pragma once

#include <QListView>
#include <QStringList>

#include <functional>
#include <utility>

class BookCheckState;
class QWidget;
class StepPdfView;

// The step views of the book check pages, built afresh from the state on every redraw; their
// buttons call the state.
// nextText / onNext: the right-hand button ("Verifikasi" to confirmEvaluation when not given).
QWidget* buildEvaluationView(BookCheckState& state, const QString& nextText = QString(),
                             std::function<void()> onNext = {});
// The report's PDF, or a spinner while it is on its way.
QWidget* buildReportView(BookCheckState& state, StepPdfView& pdfView);
QWidget* buildVerificationView(BookCheckState& state);
// A verification list of register entries alone under its own heading: the given buttons on the
// left (text and action), nextText with onNext on the right.
QWidget* buildEntryVerificationView(BookCheckState& state, const QString& heading,
                                    const QList<std::pair<QString, std::function<void()>>>& leftButtons,
                                    const QString& nextText, std::function<void()> onNext);
// The stored-findings step: the findings of the stored-version check and "Kembali" to the draft step.
QWidget* buildStoredVersionFindingsView(BookCheckState& state);
// A step whose content is not there: "Kosong" and a "Kembali" button.
QWidget* buildEmptyStepView(std::function<void()> onBack);

// The pieces the views above are made of, for the pages without a book: the findings, one
// row each and scrolled, and a column under a step header.
class QVBoxLayout;
struct Finding;
QListView* findingListView(const QList<Finding>& findings, const QString& name, QWidget* parent);
QWidget* stepHeaderColumn(const QString& title, int phase, QVBoxLayout** layout);
