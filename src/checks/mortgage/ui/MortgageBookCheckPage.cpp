#include "checks/mortgage/ui/MortgageBookCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/mortgage/MortgageBookSearch.h"

MortgageBookCheckPage::MortgageBookCheckPage(QWidget* parent)
    : CheckPageFrame(QStringLiteral("Validasi Hak Tanggungan "), landBookHelpLines(), parent)
    , m_search(new MortgageBookSearch(this))
{
    setObjectName(QStringLiteral("MortgageBookCheckPage"));
    addSearch(QStringLiteral("Pencarian Nomor Hak Tanggungan"), numberSearchKeys, [this] { openMortgageBookSearch(); });
    openOnStart([this] { openMortgageBookSearch(); });
}

void MortgageBookCheckPage::openMortgageBookSearch()
{
    openSearchDialog(SearchDialogKind::MortgageBook, [this](const QStringList& v) {
        finishSearch(m_search->findMortgageBooks(v.at(0), v.at(1)));
    });
}

QList<SearchRowTile> MortgageBookCheckPage::rowTiles() const
{
    return tilesOf(m_search->rows, mortgageBookSearchRowTile);
}
