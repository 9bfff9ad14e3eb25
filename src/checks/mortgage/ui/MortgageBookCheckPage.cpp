/*
 * Shows the mortgage-book check as a page: a search dialog starts a lookup, and the state's step
 * number decides which view is built. The page keeps no progress of its own. The buttons call the
 * state, which changes the step or the findings, and the view is then built again from it.
 */
#include "checks/mortgage/ui/MortgageBookCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/MortgageBookSearch.h"
#include "checks/ui/BookStepViews.h"
#include "recordpages/ui/RecordPageView.h"

// The state is a child of the page, so Qt deletes it together with the page.
MortgageBookCheckPage::MortgageBookCheckPage(QWidget* parent)
    : BookCheckPage(QStringLiteral("Validasi Hak Tanggungan "), landBookHelpLines(), parent)
    , m_state(new MortgageBookCheckState(this))
{
    setObjectName(QStringLiteral("MortgageBookCheckPage"));
    addSearch(QStringLiteral("Pencarian Nomor Hak Tanggungan"), numberSearchKeys, [this] { openMortgageBookSearch(); });
    attachState(m_state);
    openOnStart([this] { openMortgageBookSearch(); });
}

MortgageBookSearch& MortgageBookCheckPage::search() const
{
    return m_state->search();
}

void MortgageBookCheckPage::openMortgageBookSearch()
{
    openSearchDialog(SearchDialogKind::MortgageBook, [this](const QStringList& v) {
        // The dialog's values are read by position, year first and number second, so both must be
        // present.
        finishSearch(m_state->findMortgageBooks(v.at(0), v.at(1)));
    });
}

QList<SearchRowTile> MortgageBookCheckPage::rowTiles() const
{
    // The frame's rows: a saved book leaves them, not the search's.
    return tilesOf(m_state->searchRows(), mortgageBookSearchRowTile<LandBookSearchRow>);
}

QWidget* MortgageBookCheckPage::buildCheckStep()
{
    return buildMortgageBookCheckStep();
}

// The callbacks capture the state pointer and not the page, so a button acts on the state alone.
QWidget* MortgageBookCheckPage::buildMortgageBookCheckStep()
{
    MortgageBookCheckState* s = m_state;
    switch (s->step) {
    case MortgageBookStep::Evaluation:
        return buildEvaluationView(*s, QStringLiteral("Lanjut Cek Kesesuaian"),
                                   [s] { s->continueMortgageBookToConformity(); });
    // The state is the context object of the queued call, so the call is dropped if the state is
    // destroyed before the event loop reaches it.
    case MortgageBookStep::Report:
        // Started after this redraw: its failure redraws the page itself.
        QMetaObject::invokeMethod(s, [s] { s->createValidationReport(); }, Qt::QueuedConnection);
        return buildReportView(*s, stepPdfView());
    case MortgageBookStep::Verification:
        return buildEntryVerificationView(
            *s, QStringLiteral("2. Cek Kesesuaian Data"),
            {{QStringLiteral("Kembali"), [s] { s->setStep(MortgageBookStep::Evaluation); }},
             {QStringLiteral("Simpan"), [s] { s->saveMortgageBookValidationScore(); }}},
            QStringLiteral("Lanjut Konfirmasi"), [s] { s->continueMortgageBookConfirmation(); });
    // The braces give the page variable its own scope; without them the later case labels would
    // jump over its initialisation, which does not compile.
    case MortgageBookStep::RecordPage: {
        std::optional<RecordPageContent> page = s->selectedRecordPage();
        // A type without a page goes back to the evaluation.
        if (!page)
            return buildEmptyStepView([s] { s->setStep(MortgageBookStep::Evaluation); });
        return new RecordPageView(
            std::move(*page), [s](bool checked, const QString& text) { s->onEntryChecked(checked, text); },
            [s] { s->onEntryBack(); });
    }
    // Both approval steps use one builder.
    case MortgageBookStep::Approval:
    case MortgageBookStep::DraftApproval:
        return buildApprovalStep();
    // Catches step 0 and numbers without a view, such as 5.
    default:
        return helpView(landBookHelpLines());
    }
}
