/*
 * Draws the strata-title check page and connects its controls to the state object. The constructor
 * registers the two searches, attaches the state and opens the number search at the start. Each
 * redraw builds a fresh widget for the current step, and the callbacks given to that widget change
 * the state, which leads to the next redraw.
 */
#include "checks/strata/ui/StrataBookCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/StrataBookSearch.h"
#include "checks/ui/BookApprovalViews.h"
#include "checks/ui/BookStepViews.h"
#include "documents/CheckResults.h"
#include "maps/ui/UnitMapView.h"
#include "recordpages/ui/RecordPageView.h"

StrataBookCheckPage::StrataBookCheckPage(QWidget* parent)
    : BookCheckPage(QStringLiteral("Validasi Satuan Rumah Susun "), landBookHelpLines(), parent)
    , m_state(new StrataBookCheckState(this))
{
    setObjectName(QStringLiteral("StrataBookCheckPage"));
    addSearch(QStringLiteral("Pencarian Nomor Buku Tanah"), numberSearchKeys, [this] { openStrataBookNumberSearch(); });
    addSearch(QStringLiteral("Pencarian Nib Elektronik"), nibSearchKeys, [this] { openStrataBookNibSearch(); });
    // The state is created in the initializer list, so it exists before it is attached and before
    // a search callback can use it.
    attachState(m_state);
    openOnStart([this] { openStrataBookNumberSearch(); });
}

StrataBookSearch& StrataBookCheckPage::search() const
{
    return m_state->search();
}

void StrataBookCheckPage::openStrataBookNumberSearch()
{
    openSearchDialog(SearchDialogKind::StrataBook, [this](const QStringList& v) {
        // The dialog's answers are read by position: region id first, then number.
        finishSearch(search().findStrataBooks(v.at(0), v.at(1)));
    });
}

void StrataBookCheckPage::openStrataBookNibSearch()
{
    openSearchDialog(SearchDialogKind::StrataBookNib,
                     [this](const QStringList& v) { finishSearch(search().findStrataBooksByNib(v.at(0))); });
}

QWidget* StrataBookCheckPage::buildCheckStep()
{
    return buildStrataBookCheckStep();
}

QWidget* StrataBookCheckPage::buildStrataBookCheckStep()
{
    StrataBookCheckState* s = m_state;
    const auto toVerification = [s] { s->setStep(StrataBookStep::Verification); };
    switch (s->step) {
    case StrataBookStep::Evaluation:
        return buildEvaluationView(*s);
    case StrataBookStep::Report:
        // Started after this redraw: its failure redraws the page itself.
        QMetaObject::invokeMethod(s, [s] { s->createValidationReport(); }, Qt::QueuedConnection);
        return buildReportView(*s, stepPdfView());
    case StrataBookStep::Verification:
        return buildVerificationView(*s);
    case StrataBookStep::RecordPage: {
        // Built anew on each redraw from the selected entry, then moved into the view.
        std::optional<RecordPageContent> page = s->selectedRecordPage();
        // A type without a page goes back to the evaluation.
        if (!page)
            return buildEmptyStepView([s] { s->setStep(StrataBookStep::Evaluation); });
        return new RecordPageView(
            std::move(*page), [s](bool checked, const QString& text) { s->onEntryChecked(checked, text); },
            [s] { s->onEntryBack(); });
    }
    case StrataBookStep::UnitMap:
        // The map view refers to the detail and to the state's polygon list; without a detail
        // there is just the way back to verification.
        if (s->detail)
            return new UnitMapView(
                *s->detail, s->unitPolygons, [s](bool on) { s->toggleUnitLocationConfirmed(on); }, toVerification);
        return buildEmptyStepView(toVerification);
    case StrataBookStep::Approval:
    // Both approval steps share the frame's builder.
    case StrataBookStep::DraftApproval:
        return buildApprovalStep();
    case StrataBookStep::ScanUpload:
        // Read after this redraw: a refused file sends the page back with a notice.
        QMetaObject::invokeMethod(s, [s] { s->results().readPickedFile(); }, Qt::QueuedConnection);
        return buildUploadView(*s, stepPdfView());
    case StrataBookStep::StoredFindings:
        return buildStoredVersionFindingsView(*s);
    // Step 0 and any unknown value end here.
    default:
        return helpView(landBookHelpLines());
    }
}
