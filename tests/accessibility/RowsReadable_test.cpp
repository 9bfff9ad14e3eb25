#include "checks/ui/CheckListViews.h"
#include "checks/ui/CheckPageFrame.h"
#include "maps/ui/PrintChoiceBox.h"
#include "search/LandRightTypeOption.h"
#include "search/SearchRowTile.h"
#include "search/ui/SelectField.h"
#include "session/ui/OfficeSelector.h"
#include "support/Await.h"
#include "support/FocusShown.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

// Every list of the program as the screen draws its rows, in the light and the dark palette:
// in each row state the text stands 4.5:1 apart from the fill it is drawn on (the guidelines'
// contrast of text), and the ring round the current row lies over none of its letters.

namespace {

// A list shown in a shell of the theme, with a field beside it to take the keys from it; a
// pop-up list is the window the field or chooser opens.
struct Shown {
    std::unique_ptr<QWidget> shell;
    QAbstractItemView* list = nullptr;
    // Where the keys go when the list has none (none: nowhere in its window).
    QWidget* elsewhere = nullptr;
};

struct ListCase {
    const char* name;
    QColor accent;
    std::function<void(Shown&)> make;
};

std::unique_ptr<QWidget> shellOf(const QColor& accent, bool dark)
{
    auto shell = std::make_unique<QWidget>();
    Theme::apply(shell.get(), accent);
    shell->setPalette(Theme::palette(accent, dark));
    shell->resize(520, 420);
    new QVBoxLayout(shell.get());
    return shell;
}

// The list in the shell under a field, the shell shown with the keys in it.
void showInShell(Shown& shown, QAbstractItemView* list)
{
    auto* field = new QLineEdit(shown.shell.get());
    shown.shell->layout()->addWidget(field);
    shown.shell->layout()->addWidget(list);
    shown.list = list;
    shown.elsewhere = field;
    shown.shell->show();
    QApplication::setActiveWindow(shown.shell.get());
}

const QList<VerificationTile> entryTiles{
    {QStringLiteral("1"), false, QStringLiteral("0. Konversi"), QStringLiteral("02 Maret 2009")},
    {QStringLiteral("2"), true, QStringLiteral("1. Peralihan Hak"), QStringLiteral("14 Juni 2011")},
    {QStringLiteral("3"), false, QStringLiteral("2. Hak Tanggungan"), QStringLiteral("Jilid 1")},
};

SearchRowTile resultTile(RowMark mark, const char* title, const char* subtitle, const char* trailing)
{
    SearchRowTile tile;
    tile.leading = mark;
    tile.title = QString::fromUtf8(title);
    tile.subtitle = QString::fromUtf8(subtitle);
    tile.trailingText = QString::fromUtf8(trailing);
    return tile;
}

QList<Office> offices(const QString&)
{
    return {{QStringLiteral("1"), QStringLiteral("Kantor Pertanahan Kota Arunika")},
            {QStringLiteral("2"), QStringLiteral("Kantor Pertanahan Kabupaten Bilah")},
            {QStringLiteral("3"), QStringLiteral("Kantor Wilayah Provinsi Cahaya")}};
}

// A search card's choice field, its pop-up opened as a click opens it.
void openChoices(Shown& shown, bool searchable, const QStringList& rows)
{
    auto* field = new SelectField(QStringLiteral("Jenis Hak"), QStringLiteral("Pilih"), searchable, shown.shell.get());
    field->setItems(rows);
    field->setMarker([](int i) { return i == 1; });
    shown.shell->layout()->addWidget(field);
    shown.shell->show();
    QApplication::setActiveWindow(shown.shell.get());
    field->openPopup();
    auto* popup = field->findChild<SelectPopup*>();
    ASSERT_TRUE(popup && waitUntil([&] { return popup->isVisible(); }));
    shown.list = popup->list();
    shown.elsewhere = popup->searchBox();
}

const QList<ListCase> lists{
    {"the entries of a verification step", Theme::amberAccent(),
     [](Shown& shown) { showInShell(shown, new VerificationListView(entryTiles, nullptr)); }},
    {"the findings", Theme::amberAccent(),
     [](Shown& shown) {
         showInShell(shown, new FindingListView({{QStringLiteral("Nomor hak tidak ditemukan"), Category::Struktur, false, 1},
                                                 {QStringLiteral("Luas sesuai Ijin"), Category::Kelengkapan, true, 2},
                                                 {QStringLiteral("Jilid kosong"), Category::Kelengkapan, false, 3}}));
     }},
    {"the result list", Theme::amberAccent(),
     [](Shown& shown) {
         auto* rows = new QListWidget;
         addRowTileItem(rows, resultTile(RowMark::Green, "00008", "Desa Sukamaju", "Hak Milik"));
         addRowTileItem(rows, resultTile(RowMark::Red, "00009", "Desa Sukamaju", "Hak Guna Bangunan"));
         addRowTileItem(rows, resultTile(RowMark::Blue, "00010", "Desa Sukamaju", "Hak Pakai"));
         showInShell(shown, rows);
     }},
    {"the office chooser's pop-up", Theme::redAccent(),
     [](Shown& shown) {
         auto* chooser = new OfficeSelector(offices, shown.shell.get());
         shown.shell->layout()->addWidget(chooser);
         shown.shell->show();
         QApplication::setActiveWindow(shown.shell.get());
         chooser->setFocus();
         QTest::keyClick(chooser, Qt::Key_Space);
         ASSERT_TRUE(waitUntil([&] { return chooser->menu()->isVisible(); }));
         shown.list = chooser->rows();
         shown.elsewhere = chooser->searchBox();
     }},
    {"a search card's land-right types", Theme::amberAccent(),
     [](Shown& shown) {
         QStringList labels;
         for (const LandRightTypeOption& option : landRightTypes())
             labels << option.label;
         openChoices(shown, false, labels);
     }},
    {"a map step's print choices", Theme::amberAccent(),
     [](Shown& shown) {
         auto* choices = new PrintChoiceBox(QStringLiteral("Skala:"), 200, shown.shell.get());
         choices->setItems({QStringLiteral("1:500"), QStringLiteral("1:1000"), QStringLiteral("1:2500")}, 0);
         shown.shell->layout()->addWidget(choices);
         shown.shell->show();
         QApplication::setActiveWindow(shown.shell.get());
         auto* combo = choices->findChild<QComboBox*>();
         ASSERT_TRUE(combo);
         combo->showPopup();
         ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }));
         shown.list = combo->view();
     }},
    {"a search card's villages", Theme::amberAccent(),
     [](Shown& shown) {
         openChoices(shown, true, {QStringLiteral("Desa Sukamaju"), QStringLiteral("Kelurahan Cibinong"),
                                   QStringLiteral("Desa Jati Ilir")});
     }},
};

// The row as the list shows it (a row wider than the list is cut at its edge).
QImage rowPixels(QAbstractItemView* list, int row)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0)).intersected(list->viewport()->rect());
    return list->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most of the row is drawn in, but for the pixels where `skip` differs from it.
QColor fillOf(const QImage& row, const QImage& skip = {})
{
    QHash<QRgb, int> count;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            if (skip.isNull() || skip.pixel(x, y) == row.pixel(x, y))
                ++count[row.pixel(x, y)];
    const auto most = std::max_element(count.cbegin(), count.cend());
    return most == count.cend() ? QColor() : QColor(most.key());
}

// Text is drawn in a grey (black, white and the shades between): its ink is the grey pixel that
// stands furthest apart from the fill. The marks' colours, and their edges blended with the
// fill, are no grey. Pixels where `skip` differs from `row` are left out.
double textInkContrast(const QImage& row, const QImage& skip = {})
{
    const QColor fill = fillOf(row, skip);
    double strongest = 1.0;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x) {
            const QRgb p = row.pixel(x, y);
            if (!skip.isNull() && skip.pixel(x, y) != p)
                continue;
            const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            if (spread <= 16)
                strongest = std::max(strongest, Theme::contrast(QColor(p), fill));
        }
    return strongest;
}

// Whether the pixel is a letter's: drawn 3:1 apart from the row's fill, or its edge, blended
// into the fill beside such a pixel. (The shade a style gives the edge of a chosen row is none.)
bool isLetter(const QImage& row, const QColor& fill, int x, int y)
{
    const auto ink = [&](int px, int py) {
        return row.rect().contains(px, py) && Theme::contrast(row.pixelColor(px, py), fill) >= 3.0;
    };
    if (row.pixelColor(x, y) == fill)
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (ink(x + dx, y + dy))
                return true;
    return false;
}

class RowsReadable : public ::testing::TestWithParam<bool> {
protected:
    // Each list of the table shown in a shell of the theme the test is for.
    template <class Body>
    void eachList(Body&& body)
    {
        const bool dark = GetParam();
        for (const ListCase& c : lists) {
            SCOPED_TRACE(std::string(c.name) + (dark ? ", dark" : ", light"));
            Shown shown;
            shown.shell = shellOf(c.accent, dark);
            ASSERT_NO_FATAL_FAILURE(c.make(shown));
            ASSERT_NO_FATAL_FAILURE(body(shown));
        }
    }

    static void keysOn(Shown& shown, bool onList)
    {
        if (onList) {
            shown.list->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(waitUntil([&] { return shown.list->hasFocus(); }));
        } else if (shown.elsewhere) {
            shown.elsewhere->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(waitUntil([&] { return shown.elsewhere->hasFocus(); }));
        } else {
            shown.list->clearFocus();
            ASSERT_TRUE(waitUntil([&] { return !shown.list->hasFocus(); }));
        }
    }
};

// The top row current and chosen, the second plain: the text of each, drawn with the keys on
// the list and elsewhere, under the pointer and in a list that is off.
TEST_P(RowsReadable, TextStandsApartFromItsFillInEveryRowState)
{
    eachList([](Shown& shown) {
        QAbstractItemView* list = shown.list;
        ASSERT_GE(list->model()->rowCount(), 3);
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);

        ASSERT_NO_FATAL_FAILURE(keysOn(shown, false));
        const QImage chosen = rowPixels(list, 0);
        const QImage plain = rowPixels(list, 1);
        ASSERT_NO_FATAL_FAILURE(keysOn(shown, true));
        const QImage current = rowPixels(list, 0);
        const QRect third = list->visualRect(list->model()->index(2, 0));
        QTest::mouseMove(list->viewport(), third.center());
        const QImage hovered = rowPixels(list, 2);
        list->setEnabled(false);
        const QImage offChosen = rowPixels(list, 0);
        const QImage offPlain = rowPixels(list, 1);

        struct State {
            const char* name;
            const QImage& drawn;
            QImage skip;
        };
        const State states[] = {
            {"chosen", chosen, {}},
            // The ring's pixels are no text.
            {"current", current, chosen},
            {"plain", plain, {}},
            {"under the pointer", hovered, {}},
            {"chosen, list off", offChosen, {}},
            {"plain, list off", offPlain, {}},
        };
        for (const State& state : states) {
            const double contrast = textInkContrast(state.drawn, state.skip);
            EXPECT_GE(contrast, 4.5) << state.name << " row: its text stands " << contrast << ":1 apart from "
                                     << fillOf(state.drawn, state.skip).name().toStdString();
        }
    });
}

// The current row as the list takes the keys and once Down has moved them on, drawn with the keys
// on the list and with them elsewhere: the ring runs round the row as it shows, two pixels wide
// 3:1 on each side, and every pixel it changes was the row's fill, none a letter's (nor the edge
// of one).
TEST_P(RowsReadable, RingRoundTheCurrentRowCoversNoLetter)
{
    eachList([](Shown& shown) {
        QAbstractItemView* list = shown.list;
        for (const bool down : {false, true}) {
            SCOPED_TRACE(down ? "after Down" : "as the list takes the keys");
            ASSERT_NO_FATAL_FAILURE(keysOn(shown, true));
            if (down)
                QTest::keyClick(list, Qt::Key_Down);
            const int row = list->currentIndex().row();
            ASSERT_EQ(row, down ? 1 : 0);
            const QImage with = rowPixels(list, row);
            ASSERT_NO_FATAL_FAILURE(keysOn(shown, false));
            const QImage without = rowPixels(list, row);
            ASSERT_EQ(without.size(), with.size());
            const QColor fill = fillOf(without);
            int ring = 0;
            int overLetters = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        ++ring;
                        overLetters += isLetter(without, fill, x, y);
                    }
            const FocusShown::Thinnest thinnest = FocusShown::thinnestMarkAcrossTheEdge({without, with}, with.rect());
            EXPECT_GE(thinnest.pixels, 2) << "the ring round the current row is " << thinnest.pixels
                                          << " pixels wide 3:1 on its " << thinnest.side << " side";
            EXPECT_EQ(overLetters, 0) << "of the ring's " << ring << " pixels in a row " << with.height()
                                      << " high, these lay over a letter";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Themes, RowsReadable, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
