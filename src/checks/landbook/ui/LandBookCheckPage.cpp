#include "checks/landbook/ui/LandBookCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/LandBookSearch.h"
#include "checks/landbook/ui/LandBookApprovalViews.h"
#include "checks/landbook/ui/LandBookDataQualityView.h"
#include "checks/landbook/ui/LandBookDocumentImageView.h"
#include "checks/landbook/ui/LandBookStepViews.h"
#include "documents/CheckResults.h"
#include "documents/ui/PdfPrinting.h"
#include "maps/ui/ParcelMapView.h"
#include "session/ui/CaptchaBox.h"
#include "recordpages/ui/RecordPageView.h"
#include "session/ui/Notices.h"

#include <QFileDialog>

LandBookCheckPage::LandBookCheckPage(QWidget* parent)
    : CheckPageFrame(QStringLiteral("Validasi Buku Tanah "), landBookHelpLines(), parent)
    , m_state(new LandBookCheckState(this))
{
    setObjectName(QStringLiteral("LandBookCheckPage"));
    addSearch(QStringLiteral("Pencarian Nomor Buku Tanah"), numberSearchKeys, [this] { openLandBookSearch(); });
    addSearch(QStringLiteral("Pencarian Nib Elektronik"), nibSearchKeys, [this] { openLandBookNibSearch(); });
    connect(this, &CheckPageFrame::rowTapped, this, [this](int index) { m_state->startLandBookCheck(index); });
    connect(m_state, &LandBookCheckState::changed, this, &LandBookCheckPage::redraw);
    connect(m_state, &LandBookCheckState::noticeRequested, this,
            [this](NoticeKind kind, const QString& title, const QString& message) {
                showNotice(this, kind, title, message);
            });
    connect(m_state, &LandBookCheckState::rowsChanged, this, &LandBookCheckPage::redrawRows);
    m_captcha = new CaptchaBox([this](const QString& code) { m_state->captchaText = code; }, this);
    m_captcha->hide();
    m_scanPicker = [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Pilih file"), QString(),
                                                          QStringLiteral("*.pdf"));
        return file.isEmpty() ? QStringList() : QStringList{file};
    };
    m_printer = [this](const QByteArray& pdf) { printPdfWithDialog(this, pdf); };
    connect(&m_state->results(), &CheckResults::printPermitted, this, [this] {
        if (m_state->results().draftPdf)
            m_printer(*m_state->results().draftPdf);
    });
    openOnStart([this] { openLandBookSearch(); });
}

void LandBookCheckPage::pickLandBookScan()
{
    const QStringList files = m_scanPicker();
    m_state->results().setPickedFiles(files.isEmpty() ? std::nullopt : std::optional<QStringList>(files));
}

LandBookSearch& LandBookCheckPage::search() const
{
    return m_state->search();
}

void LandBookCheckPage::openLandBookSearch()
{
    openSearchDialog(SearchDialogKind::LandBook, [this](const QStringList& v) {
        finishSearch(search().findLandBooks(v.at(0), v.at(1), v.at(2)));
    });
}

void LandBookCheckPage::openLandBookNibSearch()
{
    openSearchDialog(SearchDialogKind::LandBookNib,
                     [this](const QStringList& v) { finishSearch(search().findLandBooksByNib(v.at(0))); });
}

QList<SearchRowTile> LandBookCheckPage::rowTiles() const
{
    return tilesOf(m_state->searchRows(), bookSearchRowTile<LandBookSearchRow>);
}

void LandBookCheckPage::redraw()
{
    // The captcha box outlives the view it sits in.
    if (m_captcha && m_captcha->parentWidget() != this) {
        m_captcha->hide();
        m_captcha->setParent(this);
    }
    setBusy(m_state->loading);
    setStepView(buildLandBookCheckStep());
}

QWidget* LandBookCheckPage::buildLandBookCheckStep()
{
    LandBookCheckState* s = m_state;
    const auto toVerification = [s] { s->setStep(LandBookStep::Verification); };
    switch (s->step) {
    case LandBookStep::Evaluation:
        return buildLandBookEvaluationView(*s);
    case LandBookStep::Report:
        // Started after this redraw: its failure redraws the page itself.
        QMetaObject::invokeMethod(s, [s] { s->createLandBookValidationReport(); }, Qt::QueuedConnection);
        return buildLandBookReportView(*s);
    case LandBookStep::Verification:
        return buildLandBookVerificationView(*s);
    case LandBookStep::ParcelPicture:
        return new LandBookDocumentImageView(s->results().mapImage, s->hasParcelPicture, toVerification,
                                             [s] { s->setStep(LandBookStep::MapCheck); });
    case LandBookStep::RecordPage: {
        // A data-quality entry has no record page of its own: its map preview stands in.
        if (s->selectedEntryIsDataQuality())
            return new LandBookDataQualityView(s, s->selectedEntryId);
        std::optional<RecordPageContent> page = s->selectedRecordPage();
        if (!page)
            return buildEmptyStepView([s] { s->onEntryBack(); });
        return new RecordPageView(
            std::move(*page), [s](bool checked, const QString& text) { s->onEntryChecked(checked, text); },
            [s] { s->onEntryBack(); });
    }
    case LandBookStep::MapCheck:
        if (s->detail)
            return new ParcelMapView(*s->detail, s->mapPolygons, toVerification);
        return buildEmptyStepView(toVerification);
    case LandBookStep::Approval:
    case LandBookStep::DraftApproval:
        return buildLandBookApprovalStep();
    case LandBookStep::ScanUpload:
        // Read after this redraw: a refused file sends the page back with a notice.
        QMetaObject::invokeMethod(s, [s] { s->results().readPickedFile(); }, Qt::QueuedConnection);
        return buildLandBookUploadView(*s);
    case LandBookStep::StoredFindings:
        return buildStoredVersionFindingsView(*s);
    default:
        return helpView(landBookHelpLines());
    }
}

QWidget* LandBookCheckPage::buildLandBookApprovalStep()
{
    LandBookCheckState* s = m_state;
    const ApprovalRoad road = s->routeLandBookApproval();
    // Started after this redraw, like the report: their answers redraw the page themselves.
    QMetaObject::invokeMethod(s, [s, road] { s->startApprovalDocument(road); }, Qt::QueuedConnection);
    switch (road) {
    case ApprovalRoad::Captcha:
        return buildLandBookCaptchaView(*s, m_captcha);
    case ApprovalRoad::Draft:
        return buildLandBookDraftApprovalView(*s, ApprovalDocument::Draft);
    case ApprovalRoad::Statement:
        return buildLandBookDraftApprovalView(*s, ApprovalDocument::Statement);
    case ApprovalRoad::SignedBook:
        return buildLandBookApprovalView(*s, [this] { pickLandBookScan(); });
    case ApprovalRoad::StatusLine:
        return buildLandBookStatusView(*s);
    }
    return buildLandBookStatusView(*s);
}
