#include "checks/ui/BookStepViews.h"

#include "checks/book/BookCheckState.h"
#include "checks/ui/StepHeader.h"
#include "checks/ui/StepWidgets.h"
#include <QPdfView>
#include "documents/CheckResults.h"
#include "search/ui/CheckPageFrame.h"
#include "session/ui/BusySpinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* passMark(bool passed, QWidget* parent)
{
    auto* mark = new QLabel(passed ? QStringLiteral("\u2714") : QStringLiteral("\u2716"), parent);
    mark->setObjectName(QStringLiteral("Mark"));
    mark->setProperty("passed", passed);
    mark->setFixedWidth(22);
    mark->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(passed ? "#2e7d32" : "#c62828"));
    return mark;
}

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* findingRow(const Finding& finding, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("FindingRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->addWidget(passMark(finding.passed, row), 0, Qt::AlignTop);
    auto* message = new QLabel(finding.message, row);
    message->setObjectName(QStringLiteral("FindingMessage"));
    message->setWordWrap(true);
    layout->addWidget(message, 1);
    return row;
}

// The findings in order, one row each, scrolled.
QScrollArea* findingList(const QList<Finding>& findings, const QString& name, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setSpacing(0);
    for (const Finding& finding : findings)
        listLayout->addWidget(findingRow(finding, list));
    listLayout->addStretch();
    scroll->setWidget(list);
    return scroll;
}

// A list of tiles; a tap hands the tile's entry id (empty for "Cek Peta") to onTap.
QListWidget* tileList(const QList<VerificationTile>& tiles, const QString& name, QWidget* parent,
                      std::function<void(const QString&)> onTap)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    for (const VerificationTile& tile : tiles) {
        auto* item = new QListWidgetItem(list);
        item->setData(Qt::UserRole, tile.catatanId);
        SearchRowTile row;
        row.leading = tile.done ? RowMark::Green : RowMark::Red;
        row.title = tile.title;
        row.subtitle = tile.subtitle;
        QWidget* widget = rowTileWidget(row, list);
        item->setSizeHint(widget->sizeHint());
        list->setItemWidget(item, widget);
    }
    QObject::connect(list, &QListWidget::itemClicked, list, [onTap = std::move(onTap)](QListWidgetItem* item) {
        onTap(item->data(Qt::UserRole).toString());
    });
    return list;
}

// A phase view: its step header on top of a column.
QWidget* phaseView(const QString& title, int phase, QVBoxLayout** layout, int circles = 3)
{
    auto* view = new QWidget;
    *layout = new QVBoxLayout(view);
    (*layout)->addWidget(new StepHeader(title, phase, view, circles));
    return view;
}

} // namespace

QScrollArea* findingListView(const QList<Finding>& findings, const QString& name, QWidget* parent)
{
    return findingList(findings, name, parent);
}

QWidget* stepHeaderColumn(const QString& title, int phase, QVBoxLayout** layout)
{
    return phaseView(title, phase, layout);
}

QWidget* buildEvaluationView(BookCheckState& state, const QString& nextText, std::function<void()> onNext)
{
    QVBoxLayout* layout = nullptr;
    QWidget* view = phaseView(QStringLiteral("1. VALIDASI"), 1, &layout, state.kind().phaseCircles);
    const EvaluationSummary summary = state.evaluationSummary();
    const QStringList lines{summary.heading, summary.recap, summary.scoreLine, summary.followUp};
    const QStringList names{QStringLiteral("Heading"), QStringLiteral("Recap"), QStringLiteral("Score"),
                            QStringLiteral("FollowUp")};
    for (int i = 0; i < lines.size(); ++i) {
        // A page whose evaluation has no summary shows its findings alone.
        if (lines.at(i).isEmpty())
            continue;
        auto* label = new QLabel(lines.at(i), view);
        label->setObjectName(names.at(i));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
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
            spinner->setFixedSize(24, 24);
            buttons->addWidget(spinner);
        } else {
            buttons->addWidget(stepButton(QStringLiteral("Revisi"), view, [s] { s->openForEdit(); }));
        }
    }
    buttons->addStretch();
    if (!onNext)
        onNext = [s] { s->confirmEvaluation(); };
    buttons->addWidget(stepButton(nextText.isEmpty() ? QStringLiteral("Verifikasi") : nextText, view, std::move(onNext)));
    layout->addLayout(buttons);
    return view;
}

QWidget* buildReportView(BookCheckState& state)
{
    if (!state.results().reportPdf)
        return stepSpinnerView();
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(pdfStepView(*state.results().reportPdf, QStringLiteral("ReportPdf"), view), 1);
    BookCheckState* s = &state;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stepButton(QStringLiteral("Kembali"), view, [s] { s->setStep(BookStep::Evaluation); }));
    buttons->addStretch();
    layout->addLayout(buttons);
    return view;
}

QWidget* buildVerificationView(BookCheckState& state)
{
    QVBoxLayout* layout = nullptr;
    QWidget* view = phaseView(QStringLiteral("2. VERIFIKASI"), 2, &layout);
    BookCheckState* s = &state;
    QListWidget* map = tileList({state.mapCheckTile()}, QStringLiteral("MapCheck"), view,
                                [s](const QString&) { s->openMapCheck(); });
    map->setFixedHeight(map->sizeHintForRow(0) + 2 * map->frameWidth());
    layout->addWidget(map);
    layout->addWidget(tileList(state.entryTiles(), QStringLiteral("Entries"), view,
                               [s](const QString& id) { s->openEntry(id); }),
                      1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stepButton(QStringLiteral("Kembali"), view, [s] { s->setStep(BookStep::Evaluation); }));
    buttons->addStretch();
    buttons->addWidget(stepButton(QStringLiteral("Pengesahan"), view, [s] { s->approveVerification(); }));
    layout->addLayout(buttons);
    return view;
}

QWidget* buildEntryVerificationView(BookCheckState& state, const QString& heading,
                                    const QList<std::pair<QString, std::function<void()>>>& leftButtons,
                                    const QString& nextText, std::function<void()> onNext)
{
    QVBoxLayout* layout = nullptr;
    QWidget* view = phaseView(heading, 2, &layout, state.kind().phaseCircles);
    BookCheckState* s = &state;
    layout->addWidget(tileList(state.entryTiles(), QStringLiteral("Entries"), view,
                               [s](const QString& id) { s->openEntry(id); }),
                      1);
    auto* buttons = new QHBoxLayout;
    for (const auto& [text, action] : leftButtons)
        buttons->addWidget(stepButton(text, view, action));
    buttons->addStretch();
    buttons->addWidget(stepButton(nextText, view, std::move(onNext)));
    layout->addLayout(buttons);
    return view;
}

QWidget* buildEmptyStepView(std::function<void()> onBack)
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Kosong"), view), 0, Qt::AlignCenter);
    layout->addWidget(stepButton(QStringLiteral("Kembali"), view, std::move(onBack)), 0, Qt::AlignCenter);
    layout->addStretch();
    return view;
}

QWidget* buildStoredVersionFindingsView(BookCheckState& state)
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(findingList(state.storedFindings, QStringLiteral("StoredFindings"), view), 1);
    BookCheckState* s = &state;
    const int back = s->steps().storedFindingsBack >= 0 ? s->steps().storedFindingsBack : s->steps().draftApproval;
    layout->addWidget(stepButton(QStringLiteral("Kembali"), view, [s, back] { s->setStep(back); }), 0, Qt::AlignLeft);
    return view;
}
