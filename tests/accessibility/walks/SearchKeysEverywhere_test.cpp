#include "support/AccessibleEventLog.h"
#include "support/Keyboard.h"
#include "support/MortgageSurveyWalk.h"

#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/strata/ui/StrataBookCheckPage.h"


// The page's search keys pressed on a keyboard, key by key, as the platform hands them to the
// window, from every control the keyboard reaches on a check page.

namespace {

class SearchKeysEverywhere : public MortgageSurveyWalk {
protected:
    // By keys: the login, the tile, the search, the row of that title opened; waits for the
    // evaluation. The focus stays on the result row.
    template <class Page>
    CheckPageFrame* evaluationByKeys(const QString& tile, const QString& region,
                                     const QList<std::pair<SearchInput, QString>>& texts, const QString& row)
    {
        [&] {
            frame = openTileByKeys<Page>(logInAsOfficerByKeys(), tile);
            ASSERT_TRUE(frame);
            ASSERT_NO_FATAL_FAILURE(searchByKeys(frame, region, texts));
            ASSERT_NO_FATAL_FAILURE(openResultByKeys(frame, row));
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : frame.data();
    }
};

// Each kind's evaluation: Shift+Tab goes round its controls (the result row, the findings, the
// step's buttons, the app bar's arrow), Shift let go before Tab as a hand often does; from
// each one Control+Shift+L and Control+Shift+B open the page's search card (the mortgage page
// has no NIB search), and Escape gives the keys back to the control they came from. A reader,
// which comes back from the card into the page and the step the control lies in, hears each of
// their words once, as one that keeps up and one a turn behind.
TEST_F(SearchKeysEverywhere, ThePagesKeysOpenTheirCardsFromEveryControl)
{
    struct Kind {
        const char* tile;
        std::function<CheckPageFrame*()> open;
        const char* numberCard;
        const char* nibCard; // "" where the page has none
    };
    const QList<Kind> kinds{
        {"Buku Tanah",
         [this] {
             return evaluationByKeys<LandBookCheckPage>("Buku Tanah", "Desa Sukamaju", {{SearchInput::Number, "8"}},
                                                        "00008");
         },
         "LandBookSearchDialog", "LandBookNibSearchDialog"},
        {"Satuan Rumah Susun",
         [this] {
             return evaluationByKeys<StrataBookCheckPage>("Satuan Rumah Susun", "Kelurahan Cibinong",
                                                          {{SearchInput::Number, "00002/1"}}, "00002/1");
         },
         "StrataBookSearchDialog", "StrataBookNibSearchDialog"},
        {"Hak Tanggungan", [this]() -> CheckPageFrame* { return openMortgageBookByKeys("00127"); },
         "MortgageBookSearchDialog", ""},
        {"Surat Ukur", [this]() -> CheckPageFrame* { return openMeasurementByNibByKeys("Surat Ukur", "10010101000006"); },
         "SurveyDocumentSearchDialog", "SurveyDocumentNibSearchDialog"},
        {"Gambar Denah",
         [this]() -> CheckPageFrame* { return openMeasurementByNibByKeys("Gambar Denah", "10010102100001"); },
         "FloorPlanSearchDialog", "FloorPlanNibSearchDialog"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.tile);
        TearDown();
        SetUp();
        const KeysOnly keysOnly;
        CheckPageFrame* page = kind.open();
        ASSERT_TRUE(page);
        ASSERT_TRUE(waitUntil([&] { return !page->showsSpinner() && buttonCalled(page->stepView(), "Laporan"); }));
        QWidget* start = keyFocus();
        ASSERT_EQ(start, page->rowList()) << widgetName(start);

        Keyboard keyboard;
        AccessibleEventLog heard;
        QStringList stops;
        for (int press = 0; press < 30; ++press) {
            QWidget* stop = keyFocus();
            ASSERT_TRUE(stop && page->isAncestorOf(stop)) << "the focus left the page: " << widgetName(stop);
            stops << QString::fromStdString(widgetName(stop));
            SCOPED_TRACE(widgetName(stop));
            for (const auto& [letter, card] :
                 {std::pair{KeyboardKeys::l, kind.numberCard}, std::pair{KeyboardKeys::b, kind.nibCard}}) {
                ASSERT_NO_FATAL_FAILURE(keyboard.controlShift(letter));
                SearchDialog* opened = SearchDialog::openOver(page);
                if (QString(card).isEmpty()) {
                    EXPECT_FALSE(opened) << "Control+Shift+" << letter.shiftedText.toStdString() << " opened a card";
                    EXPECT_EQ(keyFocus(), stop);
                    continue;
                }
                ASSERT_TRUE(opened) << "Control+Shift+" << letter.shiftedText.toStdString() << " opened nothing";
                EXPECT_EQ(opened->objectName(), card);
                ASSERT_TRUE(waitUntil([&] { return heard.focusTold(); }));
                heard.forgetEvents();
                ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::escape));
                ASSERT_FALSE(SearchDialog::openOver(page)) << "Escape closes the card";
                EXPECT_EQ(keyFocus(), stop) << "Escape left the keys on " << widgetName(keyFocus());
                ASSERT_TRUE(waitUntil([&] { return heard.focusTold(); })) << "the keys' way back is not told";
                for (const bool late : {false, true}) {
                    const QStringList said = late ? heard.heardLate() : heard.heard();
                    QStringList once = said;
                    once.removeDuplicates();
                    EXPECT_EQ(said, once) << (late ? "a reader a turn behind" : "a reader that keeps up") << " heard\n  "
                                          << said.join("\n  ").toStdString();
                }
            }
            ASSERT_NO_FATAL_FAILURE(keyboard.shiftTab());
            if (keyFocus() == start)
                break;
        }
        EXPECT_EQ(keyFocus(), start) << "Shift+Tab did not come round";
        // The round passes the findings and the step's buttons to the app bar's arrow.
        EXPECT_GE(stops.size(), 4) << stops.join(", ").toStdString();
        EXPECT_TRUE(stops.contains("Back (QPushButton)")) << stops.join(", ").toStdString();
    }
}

} // namespace
