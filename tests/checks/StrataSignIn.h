#pragma once

#include "DemoSignIn.h"
#include "support/ListViewDriving.h"

#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/ui/StrataBookCheckPage.h"

#include <QListWidget>

// The strata-title tile of the home page.
inline QAbstractButton* strataBookTile(HomePage* home)
{
    for (QAbstractButton* tile : home->tiles())
        if (tile->text().contains(QStringLiteral("Satuan Rumah Susun")))
            return tile;
    return nullptr;
}

// Signs in, opens "Satuan Rumah Susun" from the home page, searches the sample book of that number
// in "Kelurahan Cibinong" and clicks its row; the page once the book's check has run, or none.
inline StrataBookCheckPage* openSampleStrataBook(LoginHarness& app, const QString& number)
{
    HomePage* home = signInAsOfficer(app);
    QAbstractButton* tile = home ? strataBookTile(home) : nullptr;
    if (!tile)
        return nullptr;
    clickControl(tile);
    auto* page = qobject_cast<StrataBookCheckPage*>(app.signedIn()->stack()->top());
    if (!page || !waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }))
        return nullptr;
    fillSearchDialog(SearchDialog::openOver(page), {"Kelurahan Cibinong", "", number});
    if (!waitUntil([&] { return page->showsRows() && page->rowList()->count() == 1; }))
        return nullptr;
    QListWidget* rows = page->rowList();
    spin(1);
    clickAt(rows->viewport(), rows->visualItemRect(rows->item(0)).center());
    if (!waitUntil([&] { return page->state().step != StrataBookStep::Help && !page->state().runPending(); }, 60000))
        return nullptr;
    return page;
}
