#include "checks/survey/ui/MeasurementCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/MeasurementDocumentSearch.h"
#include "checks/survey/MeasurementMap.h"
#include "checks/survey/ui/MeasurementMapStep.h"
#include "checks/ui/BookStepViews.h"
#include "checks/ui/StepWidgets.h"
#include "session/ui/Notices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

MeasurementCheckPage::MeasurementCheckPage(bool floorPlan, QWidget* parent)
    : CheckPageFrame(floorPlan ? QStringLiteral("Validasi Gambar Denah ") : QStringLiteral("Validasi Surat Ukur "),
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
    MeasurementCheck* check = m_check;
    connect(this, &CheckPageFrame::rowTapped, this, [check](int index) { check->startCheck(index); });
    connect(m_check, &MeasurementCheck::changed, this, &MeasurementCheckPage::redraw);
    connect(m_check, &MeasurementCheck::noticeRequested, this,
            [this](NoticeKind kind, const QString& title, const QString& message) {
                showNotice(this, kind, title, message);
            });
    openOnStart([this] { openNumberSearch(); });
}

void MeasurementCheckPage::openNumberSearch()
{
    openSearchDialog(m_floorPlan ? SearchDialogKind::FloorPlan : SearchDialogKind::SurveyDocument,
                     [this](const QStringList& v) { finishSearch(m_search->findDocuments(v.at(0), v.at(1), v.at(2))); });
}

void MeasurementCheckPage::openNibSearch()
{
    openSearchDialog(m_floorPlan ? SearchDialogKind::FloorPlanNib : SearchDialogKind::SurveyDocumentNib,
                     [this](const QStringList& v) { finishSearch(m_search->findDocumentsByNib(v.at(0))); });
}

QList<SearchRowTile> MeasurementCheckPage::rowTiles() const
{
    return tilesOf(m_search->rows, measurementDocumentSearchRowTile);
}

void MeasurementCheckPage::redraw()
{
    setBusy(m_check->isLoading);
    setStepView(buildCheckStep());
}

QWidget* MeasurementCheckPage::buildCheckStep()
{
    switch (m_check->step) {
    case 1:
        return buildEvaluation();
    case 2:
        return new MeasurementMapStep(*m_map);
    case 9:
        return buildStoredFindings();
    default:
        return helpView(m_helpLines);
    }
}

QWidget* MeasurementCheckPage::buildEvaluation()
{
    QVBoxLayout* layout = nullptr;
    QWidget* view = stepHeaderColumn(QStringLiteral("1. VALIDASI"), 1, &layout);
    layout->addWidget(findingListView(m_check->findings, QStringLiteral("Findings"), view), 1);
    auto* buttons = new QHBoxLayout;
    MeasurementCheck* check = m_check;
    buttons->addWidget(stepButton(QStringLiteral("Laporan"), view, [check] {
        check->step = 7;
        Q_EMIT check->changed();
    }));
    if (check->offersRevision())
        buttons->addWidget(stepButton(QStringLiteral("Revisi"), view, [check] { check->openForEdit(); }));
    buttons->addStretch();
    buttons->addWidget(stepButton(QStringLiteral("Verifikasi"), view, [check] { check->confirmEvaluation(); }));
    layout->addLayout(buttons);
    return view;
}

QWidget* MeasurementCheckPage::buildStoredFindings()
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(findingListView(m_check->storedFindings, QStringLiteral("StoredFindings"), view), 1);
    MeasurementCheck* check = m_check;
    const int back = m_floorPlan ? 7 : 6;
    layout->addWidget(stepButton(QStringLiteral("Kembali"), view, [check, back] {
        check->step = back;
        Q_EMIT check->changed();
    }), 0, Qt::AlignLeft);
    return view;
}
