/*
 * Builds the check page shared by survey documents and floor plans, with one flag choosing titles,
 * help texts, dialogs and rule texts. A search dialog hands its typed values to the search object,
 * whose rows the check object reads through a pointer. The check object holds the current step,
 * and buildCheckStep turns that step into a fresh widget. Buttons and callbacks in those widgets
 * don't alter the page themselves; they call back into the check object. The report and upload
 * steps also queue work on it while they are being built.
 */
#include "checks/survey/ui/MeasurementCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/MeasurementDocumentSearch.h"
#include "checks/survey/MeasurementMap.h"
#include "checks/survey/ui/MeasurementMapStep.h"
#include "checks/survey/ui/MeasurementPicture.h"
#include "checks/ui/BookApprovalViews.h"
#include "checks/ui/BookStepViews.h"
#include "checks/ui/StepWidgets.h"
#include "documents/CheckResults.h"
#include "recordpages/ui/RecordPageView.h"
#include "session/ui/BusySpinner.h"
#include "widgets/PageAnnouncement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The base class is constructed before any member, so it gets the help lines from the function and
// not from m_helpLines. The members then follow their declaration order in the header: m_check
// takes the address of m_search->rows and m_map takes *m_check, so moving those declarations would
// use pointers that aren't set yet.
MeasurementCheckPage::MeasurementCheckPage(bool floorPlan, QWidget* parent)
    : BookCheckPage(floorPlan ? QStringLiteral("Validasi Gambar Denah ") : QStringLiteral("Validasi Surat Ukur "),
                    floorPlan ? floorPlanHelpLines() : surveyDocumentHelpLines(), parent)
    , m_floorPlan(floorPlan)
    , m_helpLines(floorPlan ? floorPlanHelpLines() : surveyDocumentHelpLines())
    , m_search(new MeasurementDocumentSearch(floorPlan, this))
    , m_check(new MeasurementCheck(floorPlan ? floorPlanKind() : surveyDocumentKind(), &m_search->rows, this))
    , m_map(new MeasurementMap(*m_check))
{
    addSearch(floorPlan ? QStringLiteral("Pencarian Nomor Gambar Denah") : QStringLiteral("Pencarian Nomor Surat Ukur"),
              numberSearchKeys, [this] { openNumberSearch(); });
    addSearch(QStringLiteral("Pencarian Nib Elektronik"), nibSearchKeys, [this] { openNibSearch(); });
    attachState(m_check);
    openOnStart([this] { openNumberSearch(); });
}

void MeasurementCheckPage::openNumberSearch()
{
    // The callback reads three values by position, so both dialog kinds must deliver at least
    // three strings, in the order findDocuments expects.
    openSearchDialog(m_floorPlan ? SearchDialogKind::FloorPlan : SearchDialogKind::SurveyDocument,
                     [this](const QStringList& v) { finishSearch(m_search->findDocuments(v.at(0), v.at(1), v.at(2))); });
}

void MeasurementCheckPage::openNibSearch()
{
    // Here one value is enough. With the flag set, the FloorPlanNib dialog opens and its first
    // string goes to findDocumentsByNib.
    openSearchDialog(m_floorPlan ? SearchDialogKind::FloorPlanNib : SearchDialogKind::SurveyDocumentNib,
                     [this](const QStringList& v) { finishSearch(m_search->findDocumentsByNib(v.at(0))); });
}

QList<SearchRowTile> MeasurementCheckPage::rowTiles() const
{
    return tilesOf(m_check->measurementRows(), measurementDocumentSearchRowTile);
}

// One case per step; a page part that draws a step adds its builder here.
QWidget* MeasurementCheckPage::buildCheckStep()
{
    MeasurementCheck* s = m_check;
    // The body shows the spinner while a document loads; the step kept meanwhile is not built,
    // or its request (the report, a draft) would go out for the document that is leaving. The
    // floor plan's print also shows the spinner, over its map step.
    if (s->loading && s->runPending())
        return new QWidget;
    // A step without a case of its own falls to the help lines, so a newly added step shows help
    // until it gets a builder here.
    switch (s->step) {
    case MeasurementStep::Evaluation:
        return buildEvaluation();
    case MeasurementStep::Map:
        return buildMapStep();
    case MeasurementStep::TextualCheck:
        return buildTextualCheck();
    case MeasurementStep::Description:
        return buildDescription();
    case MeasurementStep::Statement:
    case MeasurementStep::Draft:
        return buildApprovalStep();
    case MeasurementStep::Report:
        return buildReport();
    case MeasurementStep::ScanUpload:
        return buildUpload();
    case MeasurementStep::StoredFindings:
        return buildStoredVersionFindingsView(*s);
    default:
        return helpView(m_helpLines);
    }
}

QWidget* MeasurementCheckPage::buildEvaluation()
{
    MeasurementCheck* s = m_check;
    return buildEvaluationView(*s, QStringLiteral("Verifikasi"), [s] { s->confirmMeasurementEvaluation(); });
}

QWidget* MeasurementCheckPage::buildMapStep()
{
    return new MeasurementMapStep(*m_map);
}

QWidget* MeasurementCheckPage::buildTextualCheck()
{
    MeasurementCheck* s = m_check;
    QVBoxLayout* layout = nullptr;
    QWidget* view = stepHeaderColumn(QStringLiteral("2. VERIFIKASI"), 2, &layout);
    // Loading gets this far only when runPending() is false, because buildCheckStep otherwise
    // returns an empty widget first. The spinner therefore stands in for the picture alone, and
    // the buttons below are still built.
    if (s->loading) {
        auto* spinner = new BusySpinner(view);
        spinner->setObjectName(QStringLiteral("PictureSpinner"));
        layout->addWidget(spinner, 1, Qt::AlignCenter);
    } else if (!s->mapImage().isEmpty()) {
        auto* picture = new MeasurementPicture(s->mapImage(),
                                               m_floorPlan ? QStringLiteral("Gambar unit rumah susun")
                                                           : QStringLiteral("Gambar bidang tanah"),
                                               view);
        layout->addWidget(picture, 1);
        // The step opens on its picture, which it says by name as it appears beside the focus too.
        Accessibility::namePage(view, QStringLiteral("2. VERIFIKASI"), {picture->accessibleName()});
        // Focus given to the step's view passes on to the picture.
        view->setFocusProxy(picture);
    } else {
        // With no picture, the stretch takes up its space and keeps the button row at the bottom.
        layout->addStretch(1);
    }
    // The stretch splits the row: going back and the optional text step stay left, repair and
    // approval go right. When neither optional button is offered, one button remains at each end.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stepButton(QStringLiteral("Kembali"), view, [s] { s->setStep(MeasurementStep::Evaluation); }));
    if (s->offersDescription())
        buttons->addWidget(stepButton(QStringLiteral("Tekstual"), view, [s] { s->setStep(MeasurementStep::Description); }));
    buttons->addStretch();
    if (s->offersMapRepair())
        buttons->addWidget(stepButton(QStringLiteral("Perbaiki"), view, [s] { s->repairMapImage(); }));
    buttons->addWidget(stepButton(measurementPageTexts(m_floorPlan).approvalButton, view, [s] { s->continueToApproval(); }));
    layout->addLayout(buttons);
    return view;
}

QWidget* MeasurementCheckPage::buildDescription()
{
    MeasurementCheck* s = m_check;
    // Both callbacks capture the check object's pointer by value, so they stay usable after this
    // function has returned.
    return new RecordPageView(
        s->descriptionPage(), [s](bool checked, const QString& text) { s->toggleDescriptionConfirmed(checked, text); },
        [s] { s->leaveDescriptionStep(); });
}

QWidget* MeasurementCheckPage::buildReport()
{
    MeasurementCheck* s = m_check;
    // Started after this redraw: its answer redraws the page itself.
    QMetaObject::invokeMethod(s, [s] { s->createValidationReport(); }, Qt::QueuedConnection);
    return buildReportView(*s, stepPdfView());
}

QWidget* MeasurementCheckPage::buildUpload()
{
    MeasurementCheck* s = m_check;
    // Queued, so the picked file is read only after this function has returned its view and
    // control is back in the event loop. With s as the context object, the call is dropped if s is
    // destroyed first.
    QMetaObject::invokeMethod(s, [s] { s->results().readPickedFile(); }, Qt::QueuedConnection);
    return buildUploadView(*s, stepPdfView());
}
