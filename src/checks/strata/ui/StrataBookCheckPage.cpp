#include "checks/strata/ui/StrataBookCheckPage.h"

#include "checks/UsageHelp.h"
#include "checks/strata/StrataBookSearch.h"

StrataBookCheckPage::StrataBookCheckPage(QWidget* parent)
    : CheckPageFrame(QStringLiteral("Validasi Satuan Rumah Susun "), landBookHelpLines(), parent)
    , m_search(new StrataBookSearch(this))
{
    setObjectName(QStringLiteral("StrataBookCheckPage"));
    addSearch(QStringLiteral("Pencarian Nomor Buku Tanah"), numberSearchKeys, [this] { openStrataBookNumberSearch(); });
    addSearch(QStringLiteral("Pencarian Nib Elektronik"), nibSearchKeys, [this] { openStrataBookNibSearch(); });
    openOnStart([this] { openStrataBookNumberSearch(); });
}

void StrataBookCheckPage::openStrataBookNumberSearch()
{
    openSearchDialog(SearchDialogKind::StrataBook, [this](const QStringList& v) {
        finishSearch(m_search->findStrataBooks(v.at(0), v.at(1)));
    });
}

void StrataBookCheckPage::openStrataBookNibSearch()
{
    openSearchDialog(SearchDialogKind::StrataBookNib,
                     [this](const QStringList& v) { finishSearch(m_search->findStrataBooksByNib(v.at(0))); });
}

QList<SearchRowTile> StrataBookCheckPage::rowTiles() const
{
    return tilesOf(m_search->searchRows, bookSearchRowTile<StrataBookSearchRow>);
}
