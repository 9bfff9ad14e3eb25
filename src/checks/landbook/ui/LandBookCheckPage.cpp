#include "checks/landbook/ui/LandBookCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/landbook/LandBookSearch.h"

LandBookCheckPage::LandBookCheckPage(QWidget* parent)
    : CheckPageFrame(QStringLiteral("Validasi Buku Tanah "), landBookHelpLines(), parent)
    , m_search(new LandBookSearch(this))
{
    setObjectName(QStringLiteral("LandBookCheckPage"));
    addSearch(QStringLiteral("Pencarian Nomor Buku Tanah"), numberSearchKeys, [this] { openLandBookSearch(); });
    addSearch(QStringLiteral("Pencarian Nib Elektronik"), nibSearchKeys, [this] { openLandBookNibSearch(); });
    openOnStart([this] { openLandBookSearch(); });
}

void LandBookCheckPage::openLandBookSearch()
{
    openSearchDialog(SearchDialogKind::LandBook, [this](const QStringList& v) {
        finishSearch(m_search->findLandBooks(v.at(0), v.at(1), v.at(2)));
    });
}

void LandBookCheckPage::openLandBookNibSearch()
{
    openSearchDialog(SearchDialogKind::LandBookNib,
                     [this](const QStringList& v) { finishSearch(m_search->findLandBooksByNib(v.at(0))); });
}

QList<SearchRowTile> LandBookCheckPage::rowTiles() const
{
    return tilesOf(m_search->searchRows, bookSearchRowTile<LandBookSearchRow>);
}
