/*
 * Connects the shared book-check frame to the land book: the constructor registers two searches
 * and the state, and buildCheckStep supplies the view for the state's current step. The callbacks
 * given to the views act on the state, where setStep moves the page on; creating the report and
 * reading the picked file are queued, not run while a view is being built.
 */
#include "checks/landbook/ui/LandBookCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/LandBookSearch.h"
#include "checks/landbook/ui/LandBookDataQualityView.h"
#include "checks/landbook/ui/LandBookDocumentImageView.h"
#include "checks/landbook/ui/LandBookStepViews.h"
#include "documents/CheckResults.h"
#include "maps/ui/ParcelMapView.h"
#include "recordpages/ui/RecordPageView.h"

LandBookCheckPage::LandBookCheckPage(QWidget* parent)
    : BookCheckPage(QStringLiteral("Validasi Buku Tanah "), landBookHelpLines(), parent)
    , m_state(new LandBookCheckState(this))
{
    setObjectName(QStringLiteral("LandBookCheckPage"));
    addSearch(QStringLiteral("Pencarian Nomor Buku Tanah"), numberSearchKeys, [this] { openLandBookSearch(); });
    addSearch(QStringLiteral("Pencarian Nib Elektronik"), nibSearchKeys, [this] { openLandBookNibSearch(); });
    attachState(m_state);
    openOnStart([this] { openLandBookSearch(); });
}

LandBookSearch& LandBookCheckPage::search() const
{
    return m_state->search();
}

void LandBookCheckPage::openLandBookSearch()
{
    openSearchDialog(SearchDialogKind::LandBook, [this](const QStringList& v) {
        // The values come in the dialog's order: region id, right type code, number. at() needs
        // all three to be present.
        finishSearch(search().findLandBooks(v.at(0), v.at(1), v.at(2)));
    });
}

void LandBookCheckPage::openLandBookNibSearch()
{
    openSearchDialog(SearchDialogKind::LandBookNib,
                     [this](const QStringList& v) { finishSearch(search().findLandBooksByNib(v.at(0))); });
}

QWidget* LandBookCheckPage::buildCheckStep()
{
    return buildLandBookCheckStep();
}

QWidget* LandBookCheckPage::buildLandBookCheckStep()
{
    LandBookCheckState* s = m_state;
    // Captures the state and not the page; the picture, the map and the empty map view share it as
    // their way back.
    const auto toVerification = [s] { s->setStep(LandBookStep::Verification); };
    switch (s->step) {
    case LandBookStep::Evaluation:
        return buildLandBookEvaluationView(*s);
    // The queued call runs from the event loop once the view is returned, and is dropped if the
    // state is destroyed first. Each build of this step queues one.
    case LandBookStep::Report:
        // Started after this redraw: its failure redraws the page itself.
        QMetaObject::invokeMethod(s, [s] { s->createLandBookValidationReport(); }, Qt::QueuedConnection);
        return buildLandBookReportView(*s, stepPdfView());
    case LandBookStep::Verification:
        return buildLandBookVerificationView(*s);
    case LandBookStep::ParcelPicture:
        return new LandBookDocumentImageView(s->results().mapImage, s->measurementHasImage, toVerification,
                                             [s] { s->setStep(LandBookStep::MapCheck); });
    case LandBookStep::RecordPage: {
        // A data-quality entry has no record page of its own: its map preview stands in.
        if (s->selectedEntryIsDataQuality())
            return new LandBookDataQualityView(s, s->selectedEntryId);
        // Empty when no page fits the entry; the view then offers just the way back. Otherwise the
        // content is moved into the view, so page is not to be read afterwards.
        std::optional<RecordPageContent> page = s->selectedRecordPage();
        if (!page)
            return buildEmptyStepView([s] { s->onEntryBack(); });
        return new RecordPageView(
            std::move(*page), [s](bool checked, const QString& text) { s->onEntryChecked(checked, text); },
            [s] { s->onEntryBack(); });
    }
    case LandBookStep::MapCheck:
        // The map view needs a loaded detail to dereference; without one the step still offers a
        // way back.
        if (s->detail)
            return new ParcelMapView(*s->detail, s->mapPolygons, toVerification);
        return buildEmptyStepView(toVerification);
    case LandBookStep::Approval:
    case LandBookStep::DraftApproval:
        return buildApprovalStep();
    case LandBookStep::ScanUpload:
        // Read after this redraw: a refused file sends the page back with a notice.
        QMetaObject::invokeMethod(s, [s] { s->results().readPickedFile(); }, Qt::QueuedConnection);
        return buildLandBookUploadView(*s, stepPdfView());
    case LandBookStep::StoredFindings:
        return buildStoredVersionFindingsView(*s);
    default:
        return helpView(landBookHelpLines());
    }
}
