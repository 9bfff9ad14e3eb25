#pragma once

#include "DemoSignIn.h"
#include "support/ListViewDriving.h"

#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/ui/StrataBookCheckPage.h"

#include <QKeyEvent>
#include <QListWidget>

// Types the text into the widget key by key, as a keyboard does.
inline void typeKeys(QWidget* to, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(to, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(to, &up);
    }
}

// The strata-title tile of the home page.
inline QAbstractButton* strataBookTile(HomePage* home)
{
    for (QAbstractButton* tile : home->tiles())
        if (tile->text().contains(QStringLiteral("Satuan Rumah Susun")))
            return tile;
    return nullptr;
}

// In the search dialog over the page: the region picked from its list after typing part of its
// name in the list's search box, the number typed, "Cari" pressed.
inline bool searchByTyping(CheckPageFrame* page, const QString& region, const QString& number)
{
    SearchDialog* d = SearchDialog::openOver(page);
    SelectField* regions = d ? d->selector(SearchInput::Region) : nullptr;
    if (!regions || !waitUntil([&] { return regions->rows().contains(region); })) {
        ADD_FAILURE() << "no region list";
        return false;
    }
    clickAt(regions->field(), regions->field()->rect().center());
    SelectPopup* popup = regions->popup();
    if (!popup || !popup->searchBox()) {
        ADD_FAILURE() << "no region pop-up with a search box";
        return false;
    }
    const QString word = region.section(u' ', -1);
    typeKeys(popup->searchBox(), word);
    QListWidget* found = popup->list();
    // Once the list is narrowed to the typed word, the region's row is clicked.
    QListWidgetItem* row = nullptr;
    if (!waitUntil([&] {
            row = nullptr;
            for (int i = 0; i < found->count(); ++i) {
                if (!found->item(i)->text().contains(word))
                    return false;
                if (found->item(i)->text() == region)
                    row = found->item(i);
            }
            return row != nullptr;
        })) {
        ADD_FAILURE() << "the region list was not narrowed to " << region.toStdString();
        return false;
    }
    spin(1);
    found->scrollToItem(row);
    clickAt(found->viewport(), found->visualItemRect(row).center());
    if (!waitUntil([&] { return d->form().chosenRegion() && d->form().chosenRegion()->name == region; })) {
        ADD_FAILURE() << "the region was not chosen by its row";
        return false;
    }
    QLineEdit* numberField = d->textInput(SearchInput::Number);
    numberField->setFocus();
    typeKeys(numberField, number);
    clickAt(d->searchButton(), d->searchButton()->rect().center());
    return true;
}

// Signs in, opens "Satuan Rumah Susun" from the home page, searches the sample book of that number
// in "Kelurahan Cibinong" and clicks its row; the page once the book's check has run, or none.
inline StrataBookCheckPage* openSampleStrataBook(LoginHarness& app, const QString& number)
{
    HomePage* home = signInAsOfficer(app);
    QAbstractButton* tile = home ? strataBookTile(home) : nullptr;
    if (!tile)
        return nullptr;
    clickAt(tile, tile->rect().center());
    auto* page = qobject_cast<StrataBookCheckPage*>(app.signedIn()->stack()->top());
    if (!page || !waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }))
        return nullptr;
    if (!searchByTyping(page, QStringLiteral("Kelurahan Cibinong"), number))
        return nullptr;
    if (!waitUntil([&] { return page->showsRows() && page->rowList()->count() == 1; })) {
        ADD_FAILURE() << "the search found no single row";
        return nullptr;
    }
    QListWidget* rows = page->rowList();
    spin(1);
    clickAt(rows->viewport(), rows->visualItemRect(rows->item(0)).center());
    if (!waitUntil([&] { return page->state().step != StrataBookStep::Help && !page->state().runPending(); }, 60000))
        return nullptr;
    return page;
}
