#pragma once

#include "DemoSignIn.h"
#include "support/MortgageSurveyWalk.h"

#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/ui/StrataBookCheckPage.h"

#include <QListWidget>

// The strata-title walks in the window: the typed login, the "Satuan Rumah Susun" tile, the
// region picked from its list and the number typed, a click on the book's row.
class StrataBookWalk : public MortgageSurveyWalk {
protected:
    // The region picked as an officer does: its field clicked, part of its name typed in the
    // list's search box, its row clicked once the list is narrowed to it.
    void pickRegion(const QString& region)
    {
        SearchDialog* card = searchCard();
        SelectField* regions = card ? card->selector(SearchInput::Region) : nullptr;
        ASSERT_TRUE(regions);
        ASSERT_TRUE(waitUntil([&] { return regions->rows().contains(region); })) << "no region list";
        ASSERT_NO_FATAL_FAILURE(clickOn(regions->field()));
        SelectPopup* popup = regions->popup();
        ASSERT_TRUE(popup && popup->searchBox()) << "no region list with a search box";
        const QString word = region.section(u' ', -1);
        ASSERT_NO_FATAL_FAILURE(typeInto(popup->searchBox(), word));
        QListWidget* shown = popup->list();
        int row = -1;
        ASSERT_TRUE(waitUntil([&] {
            row = -1;
            for (int i = 0; i < shown->count(); ++i) {
                if (!shown->item(i)->text().contains(word))
                    return false;
                if (shown->item(i)->text() == region)
                    row = i;
            }
            return row >= 0;
        })) << "the region list was not narrowed to " << region.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickRowOf(shown, row));
        ASSERT_TRUE(waitUntil([&] { return card->form().chosenRegion() && card->form().chosenRegion()->name == region; }))
            << "the region was not chosen by its row";
    }

    // From the login page to the evaluation of the sample book of that number in "Kelurahan
    // Cibinong"; the page, its check run.
    void openSampleBook(const QString& number)
    {
        page = openTile<StrataBookCheckPage>(QStringLiteral("Satuan Rumah Susun"));
        ASSERT_TRUE(page);
        ASSERT_NO_FATAL_FAILURE(pickRegion(QStringLiteral("Kelurahan Cibinong")));
        ASSERT_NO_FATAL_FAILURE(search({{SearchInput::Number, number}}, QStringList{number}));
        ASSERT_NO_FATAL_FAILURE(tapRow(number));
        ASSERT_TRUE(waitUntil([&] { return state().step != StrataBookStep::Help && !state().runPending(); }))
            << noticeText().toStdString();
        ASSERT_EQ(state().step, StrataBookStep::Evaluation) << noticeText().toStdString();
    }
    StrataBookCheckState& state() const { return page->state(); }

    StrataBookCheckPage* page = nullptr;
};
