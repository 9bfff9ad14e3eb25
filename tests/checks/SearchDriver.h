#pragma once

#include "checks/ui/CheckPageFrame.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/ui/LoginHarness.h"
#include "support/ListViewDriving.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

// What an officer enters in a search dialog.
struct Search {
    QString region; // name of the region to pick; empty: none
    QString rightType; // land-book dialog only; empty: as opened
    QString number, year, nib;
};

// Fills a search dialog on screen as an officer would and presses its button.
inline void fillSearchDialog(SearchDialog* d, const Search& s)
{
    ASSERT_TRUE(d);
    if (!s.rightType.isEmpty()) {
        SelectField* types = d->selector(SearchInput::RightType);
        types->openPopup();
        const auto found = types->popup()->list()->findItems(s.rightType, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        Q_EMIT types->popup()->list()->itemClicked(found[0]);
    }
    if (SelectField* regions = d->selector(SearchInput::Region)) {
        // The region lists come when a loaded machine lets them. A right-type pick chooses the
        // first region of the list it loads.
        ASSERT_TRUE(waitUntil([&] { return s.rightType.isEmpty() || d->form().chosenRegion(); }))
            << "no region list for the right type";
        if (!s.region.isEmpty()) {
            ASSERT_TRUE(waitUntil([&] {
                for (const VillageItem& v : d->form().regions())
                    if (v.name == s.region)
                        return true;
                return false;
            })) << "no region list holding " << s.region.toStdString();
            regions->openPopup();
            const auto found = regions->popup()->list()->findItems(s.region, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            Q_EMIT regions->popup()->list()->itemClicked(found[0]);
        }
    }
    for (auto [input, text] : {std::pair{SearchInput::Number, s.number}, std::pair{SearchInput::Year, s.year},
                               std::pair{SearchInput::Nib, s.nib}})
        if (QLineEdit* edit = d->textInput(input))
            edit->setText(text);
    clickControl(d->searchButton());
}

// The titles of the result list a check page shows.
inline QStringList rowTitles(CheckPageFrame* page)
{
    QStringList out;
    QListWidget* rows = page->rowList();
    for (int i = 0; i < rows->count(); ++i)
        out.append(rows->itemWidget(rows->item(i))->findChild<QLabel*>("Title")->text());
    return out;
}
