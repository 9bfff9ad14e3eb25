#include "checks/survey/ui/MeasurementCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/survey/MeasurementDocumentSearch.h"

MeasurementCheckPage::MeasurementCheckPage(bool floorPlan, QWidget* parent)
    : CheckPageFrame(floorPlan ? QStringLiteral("Validasi Gambar Denah ") : QStringLiteral("Validasi Surat Ukur "),
                     floorPlan ? floorPlanHelpLines() : surveyDocumentHelpLines(), parent)
    , m_floorPlan(floorPlan)
    , m_search(new MeasurementDocumentSearch(floorPlan, this))
{
    addSearch(floorPlan ? QStringLiteral("Pencarian Nomor Gambar Denah") : QStringLiteral("Pencarian Nomor Surat Ukur"),
              numberSearchKeys, [this] { openNumberSearch(); });
    addSearch(QStringLiteral("Pencarian Nib Elektronik"), nibSearchKeys, [this] { openNibSearch(); });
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
