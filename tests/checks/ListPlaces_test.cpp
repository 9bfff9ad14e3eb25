#include "support/MortgageSurveyWalk.h"

#include "checks/book/BookCheckState.h"
#include "widgets/Theme.h"

#include <QImage>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

// What the window shows of where the officer is: the handle of a list's scroll bar at the list's
// place, and the result row that was opened marked chosen, as the screen draws them.

namespace {

// The bar as drawn, read down the middle of its groove: the empty groove is what the end the
// list is not at shows; the handle is the run of pixels that stands 3:1 apart from it, and it
// lies at the groove's top when the list shows its first rows, at its end when its last.
void expectHandleAtThePlace(QScrollBar* bar, bool atEnd)
{
    const QStyleOptionSlider option = ScrollBarStyleOption::of(bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    ASSERT_GT(groove.height(), 40);
    const QImage drawn = bar->grab().toImage();
    const int x = groove.center().x();
    const QColor empty = drawn.pixelColor(x, atEnd ? groove.top() + 2 : groove.bottom() - 2);
    QList<int> handle;
    double strongest = 1.0;
    for (int y = groove.top(); y <= groove.bottom(); ++y) {
        const double apart = Theme::contrast(drawn.pixelColor(x, y), empty);
        strongest = std::max(strongest, apart);
        if (apart >= 3.0)
            handle.append(y);
    }
    if (handle.isEmpty()) {
        ADD_FAILURE() << "nothing on the bar stands 3:1 apart from its groove " << empty.name().toStdString()
                      << ": at most " << strongest << ":1";
        return;
    }
    if (atEnd) {
        EXPECT_GE(handle.last(), groove.bottom() - 4) << "the handle does not reach the groove's end";
        EXPECT_GT(handle.first(), groove.top() + 4) << "the handle fills the groove";
    } else {
        EXPECT_LE(handle.first(), groove.top() + 4) << "the handle does not start at the groove's top";
        EXPECT_LT(handle.last(), groove.bottom() - 4) << "the handle fills the groove";
    }
}

// The result rows drawn in the selection colour (the style shades it a little) over most of
// their face.
QList<int> rowsDrawnChosen(QListWidget* list)
{
    const QImage drawn = list->viewport()->grab().toImage();
    const QColor chosen = list->palette().color(QPalette::Highlight);
    const auto isChosen = [&](const QColor& c) {
        return std::abs(c.red() - chosen.red()) <= 40 && std::abs(c.green() - chosen.green()) <= 40
               && std::abs(c.blue() - chosen.blue()) <= 40;
    };
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        const QRect face = list->visualItemRect(list->item(row)).intersected(drawn.rect());
        qsizetype marked = 0;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                marked += isChosen(drawn.pixelColor(x, y));
        if (!face.isEmpty() && 2 * marked > qsizetype(face.width()) * face.height())
            rows.append(row);
    }
    return rows;
}

class ListPlaces : public MortgageSurveyWalk {
protected:
    // From the home page by keys: the tile, the search (by NIB from the page's Control+Shift+B
    // card), the rows shown. The page, or none.
    CheckPageFrame* searchedByKeys(HomePage* home, const QString& tile, const QString& region,
                                   const QList<std::pair<SearchInput, QString>>& texts)
    {
        [&] {
            frame = openTileByKeys<CheckPageFrame>(home, tile);
            ASSERT_TRUE(frame);
            if (texts.first().first == SearchInput::Nib) {
                ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
                ASSERT_NO_FATAL_FAILURE(key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier));
                ASSERT_TRUE(searchCard() && searchCard()->textInput(SearchInput::Nib));
            }
            ASSERT_NO_FATAL_FAILURE(searchByKeys(frame, region, texts));
            ASSERT_TRUE(frame->showsRows()) << noticeText().toStdString();
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : frame.data();
    }
    // The row's check has run, its findings and (where it has one) its picture come.
    static bool evaluationShown(CheckPageFrame* page)
    {
        const auto* state = page->findChild<BookCheckState*>();
        return state && state->step != 0 && !page->showsSpinner() && checkSettled(page);
    }
    // The app bar's arrow back to the home page.
    void backHome(HomePage* home)
    {
        ASSERT_NO_FATAL_FAILURE(clickOn(frame->findChild<QAbstractButton*>("Back")));
        ASSERT_TRUE(waitUntil([&] { return signedIn()->stack()->top() == home; }));
    }
};

// Land books 00008 and 00009, their findings and their verification lists, in the light and
// the dark palette the program has: each list opened at its first rows has its bar's handle at
// the groove's top, at its last rows at the groove's end, 3:1 or more apart from the groove
// (the handle was drawn a shade lighter than its groove, 1.2:1, so the empty groove read as
// the handle, at the other end).
TEST_F(ListPlaces, ScrollBarHandlesStandApartAtTheListsPlace)
{
    HomePage* home = logInAsOfficerByKeys();
    ASSERT_TRUE(home);
    for (const bool dark : {false, true}) {
        // As a shell takes it on a system that prefers the dark palette; pages opened now draw with it.
        signedIn()->setPalette(Theme::palette(Theme::amberAccent(), dark));
        for (const char* book : {"00008", "00009"}) {
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + book);
            CheckPageFrame* page = searchedByKeys(home, QStringLiteral("Buku Tanah"), QStringLiteral("Desa Sukamaju"),
                                                  {{SearchInput::Number, QString::number(QString::fromLatin1(book).toInt())}});
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, QString::fromLatin1(book)));
            ASSERT_TRUE(waitUntil([&] { return evaluationShown(page); })) << noticeText().toStdString();
            for (const char* name : {"Findings", "Entries"}) {
                SCOPED_TRACE(name);
                if (name == std::string("Entries"))
                    ASSERT_NO_FATAL_FAILURE(pressButton("Verifikasi"));
                QAbstractItemView* list = nullptr;
                ASSERT_TRUE(waitUntil([&] { return (list = listViewNamed(page->stepView(), name)) && list->isVisible(); }));
                QScrollBar* bar = list->verticalScrollBar();
                ASSERT_TRUE(waitUntil([&] { return bar->isVisible() && bar->maximum() > 0; })) << "the rows overflow";
                for (const int place : {Qt::Key_End, Qt::Key_Home}) {
                    SCOPED_TRACE(place == Qt::Key_End ? "at the end" : "at the top");
                    ASSERT_TRUE(waitUntil([&] {
                        pressKey(list, place);
                        return bar->value() == (place == Qt::Key_End ? bar->maximum() : bar->minimum());
                    }));
                    ASSERT_NO_FATAL_FAILURE(expectHandleAtThePlace(bar, place == Qt::Key_End));
                }
            }
            ASSERT_NO_FATAL_FAILURE(backHome(home));
        }
    }
}

// A result row opened by keys (Down or Tab into the list, Return, Enter or Space there) is drawn
// chosen as one opened by a click is, on every kind's page: the keys had only made the row the
// focus landed on current, and it lost its mark once the step took the focus.
TEST_F(ListPlaces, OpenedResultRowIsDrawnChosenHoweverItWasOpened)
{
    // How the row is opened: a click on it, or `reach` into the list from where the search left
    // the focus and `open` on the row.
    struct Way {
        const char* name;
        int reach = 0;
        int open = 0;
    };
    const Way click{"a click"}, downReturn{"Down, Return", Qt::Key_Down, Qt::Key_Return},
        downEnter{"Down, Enter", Qt::Key_Down, Qt::Key_Enter}, tabSpace{"Tab, Space", Qt::Key_Tab, Qt::Key_Space};
    struct Case {
        const char* tile;
        const char* region;
        QList<std::pair<SearchInput, QString>> texts;
        const char* row; // "": the only row
        Way way;
    };
    const QList<Case> cases{
        {"Surat Ukur", "", {{SearchInput::Nib, "10010101000006"}}, "", downReturn},
        {"Surat Ukur", "", {{SearchInput::Nib, "10010101000006"}}, "", click},
        {"Surat Ukur", "", {{SearchInput::Nib, "10010101000001"}}, "", downReturn},
        {"Surat Ukur", "", {{SearchInput::Nib, "10010101000001"}}, "", click},
        {"Gambar Denah", "", {{SearchInput::Nib, "10010102100001"}}, "", tabSpace},
        {"Buku Tanah", "Desa Sukamaju", {{SearchInput::Number, "8"}}, "00008", downEnter},
        {"Satuan Rumah Susun", "Kelurahan Cibinong", {{SearchInput::Number, "1-2"}}, "00001/1", downReturn},
        {"Hak Tanggungan", "", {{SearchInput::Number, "127"}, {SearchInput::Year, "2021"}}, "00127", tabSpace},
    };
    HomePage* home = logInAsOfficerByKeys();
    ASSERT_TRUE(home);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " " + c.texts.first().second.toStdString() + " by " + c.way.name);
        CheckPageFrame* page = searchedByKeys(home, QString::fromLatin1(c.tile), QString::fromLatin1(c.region), c.texts);
        ASSERT_TRUE(page);
        const QStringList titles = resultTitles(page);
        const QString title = *c.row ? QString::fromLatin1(c.row) : titles.value(0);
        ASSERT_TRUE(*c.row ? titles.contains(title) : titles.size() == 1) << titles.join(", ").toStdString();
        if (c.way.reach)
            ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, title, c.way.reach, c.way.open));
        else
            ASSERT_NO_FATAL_FAILURE(clickResultRow(page, title));
        ASSERT_TRUE(waitUntil([&] { return evaluationShown(page) && page->showsRows(); })) << noticeText().toStdString();
        EXPECT_EQ(rowsDrawnChosen(page->rowList()), QList<int>{int(titles.indexOf(title))});
        ASSERT_NO_FATAL_FAILURE(backHome(home));
    }
}

} // namespace
