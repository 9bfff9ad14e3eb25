/*
 * Builds the evaluation, report, verification and stored-findings views of a book check from the
 * current BookCheckState. The builders return a new widget without a parent, which the caller has
 * to place. Buttons and lists hold a plain pointer to the state and call its methods, so the state
 * must outlive the views. What has to survive a rebuild, such as the scroll offset and the last
 * opened entry, is kept in the state and read again by the next view.
 */
#include "checks/ui/BookStepViews.h"

#include "checks/book/BookCheckState.h"
#include "checks/ui/CheckListViews.h"
#include "checks/ui/StepHeader.h"
#include "checks/ui/StepPdfView.h"
#include "checks/ui/StepWidgets.h"
#include <QPdfView>
#include "checks/ui/CheckPageFrame.h"
#include "documents/CheckResults.h"
#include "session/ui/BusySpinner.h"
#include "widgets/PageAnnouncement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The findings in order, one row each, drawn as they are shown.
QListView* findingList(const QList<Finding>& findings, const QString& name, QWidget* parent)
{
    auto* list = new FindingListView(findings, parent);
    list->setObjectName(name);
    return list;
}

// A verification list; a click or a key on a row opens it through onOpen (the entry id, empty
// for "Cek Peta"), the list's place kept in the state for the return. The list takes the focus
// of the view, so the keyboard goes on where it left.
VerificationListView* tileList(BookCheckState& state, const QList<VerificationTile>& tiles, const QString& name,
                               QWidget* view, std::function<void(const QString&)> onOpen)
{
    BookCheckState* s = &state;
    auto* list = new VerificationListView(
        tiles,
        [s, onOpen = std::move(onOpen)](const QString& id, int scrollOffset) {
            // Stored before onOpen runs, because opening an entry may change the step and replace
            // this list; entryList() reads the offset when the list is built again.
            s->verificationScroll = scrollOffset;
            onOpen(id);
        },
        view);
    list->setObjectName(name);
    return list;
}

// A phase view: its step header on top of a column.
QWidget* phaseView(const QString& title, int phase, QVBoxLayout** layout, int circles = 3)
{
    // Made without a parent, so it belongs to the caller until it is put in a page. The layout
    // comes back through the pointer with the header already in it, and callers add their content
    // beneath.
    auto* view = new QWidget;
    *layout = new QVBoxLayout(view);
    (*layout)->addWidget(new StepHeader(title, phase, view, circles));
    return view;
}

// The register entries' list, back at its place with the last opened entry chosen; it has the
// view's focus.
VerificationListView* entryList(BookCheckState& state, QWidget* view)
{
    BookCheckState* s = &state;
    VerificationListView* list = tileList(state, {}, QStringLiteral("Entries"), view,
                                          [s](const QString& id) { s->openEntry(id); });
    // The rows go in before the place is restored, since the chosen entry and the offset refer to
    // these rows.
    list->setRows(state.entryTileRows());
    list->setAccessibleName(QStringLiteral("Daftar catatan"));
    list->restorePlace(state.selectedEntryId, state.verificationScroll);
    // Focus given to the view as a whole lands on the list, so the page need not know which widget
    // inside should have it.
    view->setFocusProxy(list);
    return list;
}

} // namespace

// Lets step views built elsewhere use the same finding list as the ones here.
QListView* findingListView(const QList<Finding>& findings, const QString& name, QWidget* parent)
{
    return findingList(findings, name, parent);
}

// Passes no circle count, so the header gets the default of three; a page with another number of
// phases cannot use this as it stands.
QWidget* stepHeaderColumn(const QString& title, int phase, QVBoxLayout** layout)
{
    return phaseView(title, phase, layout);
}

// The two defaults are independent: an empty nextText gives "Verifikasi", and a missing onNext
// confirms the evaluation. A caller may replace the text and keep the action, or the reverse.
QWidget* buildEvaluationView(BookCheckState& state, const QString& nextText, std::function<void()> onNext)
{
    QVBoxLayout* layout = nullptr;
    const QString title = QStringLiteral("1. VALIDASI");
    QWidget* view = phaseView(title, 1, &layout, state.kind().phaseCircles);
    const EvaluationSummary summary = state.evaluationSummary();
    const QStringList lines{summary.heading, summary.recap, summary.scoreLine, summary.followUp};
    Accessibility::namePage(view, title, lines);
    // Matched to the lines by position, so both lists must keep the same order and length.
    const QStringList names{QStringLiteral("Heading"), QStringLiteral("Recap"), QStringLiteral("Score"),
                            QStringLiteral("FollowUp")};
    // Skipping an empty line leaves the index alone: with just a heading and a score, i = 0 gives
    // "Heading" and i = 2 gives "Score", so the names do not shift.
    for (int i = 0; i < lines.size(); ++i) {
        // A page whose evaluation has no summary shows its findings alone.
        if (lines.at(i).isEmpty())
            continue;
        auto* label = new QLabel(lines.at(i), view);
        label->setObjectName(names.at(i));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    // Tied to the heading alone, so a summary without one runs into the findings with no line
    // between them.
    if (!summary.heading.isEmpty())
        layout->addWidget(divider(view));

    layout->addWidget(findingList(state.findings, QStringLiteral("Findings"), view), 1);

    auto* buttons = new QHBoxLayout;
    BookCheckState* s = &state;
    buttons->addWidget(stepButton(QStringLiteral("Laporan"), view, [s] { s->setStep(s->steps().report); }));
    if (state.offersRevision()) {
        if (state.revisionBusy) {
            auto* spinner = new BusySpinner(view);
            spinner->setObjectName(QStringLiteral("RevisionSpinner"));
            markStandIn(spinner, QStringLiteral("Revisi"));
            spinner->setFixedSize(24, 24);
            buttons->addWidget(spinner);
        } else {
            buttons->addWidget(stepButton(QStringLiteral("Revisi"), view, [s] { s->openForEdit(); }));
        }
    }
    buttons->addStretch();
    // Filled in before the button below takes the function by move; afterwards onNext must not be
    // used.
    if (!onNext)
        onNext = [s] { s->confirmEvaluation(); };
    buttons->addWidget(stepButton(nextText.isEmpty() ? QStringLiteral("Verifikasi") : nextText, view, std::move(onNext)));
    layout->addLayout(buttons);
    return view;
}

// Until the report has arrived this is a bare spinner with no "Kembali" of its own, and the step
// has to be built again to show the document.
QWidget* buildReportView(BookCheckState& state, StepPdfView& pdfView)
{
    if (!state.results().reportPdf)
        return stepSpinnerView();
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    // A reference into the results, valid because the check above has made sure that there is a
    // report.
    const QByteArray& report = *state.results().reportPdf;
    layout->addWidget(pdfView.showIn(view, report, QStringLiteral("ReportPdf"), QStringLiteral("Laporan validasi")), 1);
    BookCheckState* s = &state;
    auto* buttons = new QHBoxLayout;
    QPushButton* back = stepButton(QStringLiteral("Kembali"), view, [s] { s->setStep(BookStep::Evaluation); });
    pressOnEscape(back);
    buttons->addWidget(back);
    buttons->addStretch();
    layout->addLayout(buttons);
    return view;
}

QWidget* buildVerificationView(BookCheckState& state)
{
    QVBoxLayout* layout = nullptr;
    QWidget* view = phaseView(QStringLiteral("2. VERIFIKASI"), 2, &layout);
    BookCheckState* s = &state;
    // This list holds a single row, so the id passed to the handler tells nothing and is ignored.
    VerificationListView* map = tileList(state, {state.mapCheckTile()}, QStringLiteral("MapCheck"), view,
                                         [s](const QString&) { s->openMapCheck(); });
    map->setAccessibleName(QStringLiteral("Cek Peta"));
    // Exactly one row plus the frame above and below: a row of 48 with a frame of 1 gives 48 + 2 *
    // 1 = 50. The size hint needs row 0 to exist, which the single tile ensures.
    map->setFixedHeight(map->sizeHintForRow(0) + 2 * map->frameWidth());
    map->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(map);
    // The entries, not the map row, take the view's focus, and the stretch gives them the height
    // that is left.
    layout->addWidget(entryList(state, view), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stepButton(QStringLiteral("Kembali"), view, [s] { s->setStep(BookStep::Evaluation); }));
    buttons->addStretch();
    buttons->addWidget(stepButton(QStringLiteral("Pengesahan"), view, [s] { s->approveVerification(); }));
    layout->addLayout(buttons);
    return view;
}

// The variant for pages that choose their own heading and buttons. Unlike the evaluation view it
// has no fallback for nextText or onNext, so the caller must supply both.
QWidget* buildEntryVerificationView(BookCheckState& state, const QString& heading,
                                    const QList<std::pair<QString, std::function<void()>>>& leftButtons,
                                    const QString& nextText, std::function<void()> onNext)
{
    QVBoxLayout* layout = nullptr;
    QWidget* view = phaseView(heading, 2, &layout, state.kind().phaseCircles);
    BookCheckState* s = &state;
    layout->addWidget(entryList(state, view), 1);
    auto* buttons = new QHBoxLayout;
    // The buttons stand in the order given, left of the stretch. Their actions are copied, as the
    // list is const, while onNext is moved.
    for (const auto& [text, action] : leftButtons)
        buttons->addWidget(stepButton(text, view, action));
    buttons->addStretch();
    buttons->addWidget(stepButton(nextText, view, std::move(onNext)));
    layout->addLayout(buttons);
    return view;
}

// Shows that a step has nothing in it; the caller decides where "Kembali" leads.
QWidget* buildEmptyStepView(std::function<void()> onBack)
{
    auto* view = new QWidget;
    // Said as the focus comes to its "Kembali", which alone would not tell where it is.
    Accessibility::namePage(view, QStringLiteral("Kosong"));
    auto* layout = new QVBoxLayout(view);
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Kosong"), view), 0, Qt::AlignCenter);
    QPushButton* back = stepButton(QStringLiteral("Kembali"), view, std::move(onBack));
    pressOnEscape(back);
    layout->addWidget(back, 0, Qt::AlignCenter);
    layout->addStretch();
    return view;
}

QWidget* buildStoredVersionFindingsView(BookCheckState& state)
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(findingList(state.storedFindings, QStringLiteral("StoredFindings"), view), 1);
    BookCheckState* s = &state;
    // A negative step number means that the page sets no return step: storedFindingsBack of 4
    // leads to step 4 and 0 to step 0, but -1 falls back to draftApproval. The number is worked
    // out now and copied into the button's action.
    const int back = s->steps().storedFindingsBack >= 0 ? s->steps().storedFindingsBack : s->steps().draftApproval;
    layout->addWidget(stepButton(QStringLiteral("Kembali"), view, [s, back] { s->setStep(back); }), 0, Qt::AlignLeft);
    return view;
}
