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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

// Every list of the program as the screen draws its rows, in the light and the dark palette:
// in each row state every text of a row, the marks that tell its state too, stands 4.5:1 apart
// from the fill it is drawn on (the guidelines' contrast of text), and the ring round the current
// row lies over none of its letters.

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
    const auto pixels = reinterpret_cast<const QRgb*>(row.constBits());
    const auto skipped = skip.isNull() ? nullptr : reinterpret_cast<const QRgb*>(skip.constBits());
    QHash<QRgb, int> count;
    // Counted a run of one colour at a time: most of a row is long runs of its fill.
    for (qsizetype at = 0, end = qsizetype(row.width()) * row.height(); at < end;) {
        const bool kept = !skipped || skipped[at] == pixels[at];
        qsizetype run = at + 1;
        while (run < end && pixels[run] == pixels[at] && (!skipped || (skipped[run] == pixels[run]) == kept))
            ++run;
        if (kept)
            count[pixels[at]] += int(run - at);
        at = run;
    }
    const auto most = std::max_element(count.cbegin(), count.cend());
    return most == count.cend() ? QColor() : QColor(most.key());
}

// A text of a row as the screen shows it: pixels that differ from the row's fill, joined across
// the gaps between the letters of a word (a mark stands further from the text beside it). Its
// ink is its pixel furthest from the fill: the edges of a glyph are blended into the fill.
struct DrawnText {
    QRect box;
    QColor ink;
    double contrast = 1.0;
};

// The row's texts from the left, each measured apart. Pixels where `skip` differs from `row` (the
// ring) are no text, nor the row's outermost ones: a style outlines a chosen row there in a shade
// of its fill.
QList<DrawnText> textsOf(const QImage& row, const QColor& fill, const QImage& skip = {})
{
    constexpr int acrossLetters = 3;
    constexpr int acrossLines = 2;
    const int width = row.width();
    const int height = row.height();
    const QRgb ground = fill.rgb();
    const auto pixels = reinterpret_cast<const QRgb*>(row.constBits());
    const auto skipped = skip.isNull() ? nullptr : reinterpret_cast<const QRgb*>(skip.constBits());
    std::vector<char> ink(std::size_t(width) * height);
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            const int at = y * width + x;
            ink[at] = pixels[at] != ground && (!skipped || skipped[at] == pixels[at]);
        }
    QHash<QRgb, double> contrastOf;
    QList<DrawnText> texts;
    std::vector<int> open;
    for (int start = 0; start < width * height; ++start) {
        if (!ink[start])
            continue;
        DrawnText text{QRect(start % width, start / width, 1, 1)};
        ink[start] = 0;
        open.push_back(start);
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const int ax = at % width;
            const int ay = at / width;
            text.box |= QRect(ax, ay, 1, 1);
            const auto known = contrastOf.constFind(pixels[at]);
            const double contrast = known != contrastOf.cend()
                                        ? *known
                                        : *contrastOf.insert(pixels[at], Theme::contrast(QColor(pixels[at]), fill));
            if (contrast > text.contrast) {
                text.contrast = contrast;
                text.ink = QColor(pixels[at]);
            }
            for (int y = std::max(ay - acrossLines, 0); y <= std::min(ay + acrossLines, height - 1); ++y)
                for (int x = std::max(ax - acrossLetters, 0); x <= std::min(ax + acrossLetters, width - 1); ++x)
                    if (ink[y * width + x]) {
                        ink[y * width + x] = 0;
                        open.push_back(y * width + x);
                    }
        }
        texts.append(text);
    }
    std::sort(texts.begin(), texts.end(), [](const DrawnText& a, const DrawnText& b) { return a.box.left() < b.box.left(); });
    return texts;
}

// Which text of the row it is, for the message: its place, and the words of a label a row's
// widget shows there.
std::string whichText(QAbstractItemView* list, int row, const DrawnText& text)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QString words;
    if (auto* label = qobject_cast<QLabel*>(list->viewport()->childAt(rect.topLeft() + text.box.center())))
        words = QStringLiteral(" \u201c") + label->text() + QStringLiteral("\u201d");
    return QStringLiteral("the text at x %1-%2, y %3-%4%5")
        .arg(text.box.left())
        .arg(text.box.right())
        .arg(text.box.top())
        .arg(text.box.bottom())
        .arg(words)
        .toStdString();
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

// With the keys elsewhere, the rows as the list shows, each chosen in turn and plain again; the
// top row current with the keys on the list, the third under the pointer, and the list off:
// every text of each row, the marks that tell its state among them, stands apart from the fill
// it is drawn on.
TEST_P(RowsReadable, TextStandsApartFromItsFillInEveryRowState)
{
    eachList([](Shown& shown) {
        QAbstractItemView* list = shown.list;
        ASSERT_GE(list->model()->rowCount(), 3);
        const auto choose = [list](int row) {
            list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        };
        struct State {
            const char* name;
            int row;
            QImage drawn;
            QImage skip;
        };
        QList<State> states;
        ASSERT_NO_FATAL_FAILURE(keysOn(shown, false));
        // As the list shows (a pop-up's on the row it opens on), then each row chosen in turn,
        // then the two before it plain again.
        for (int row = 0; row < 3; ++row) {
            const bool chosen = list->selectionModel()->isSelected(list->model()->index(row, 0));
            states.append({chosen ? "chosen" : "plain", row, rowPixels(list, row), {}});
        }
        for (int row : {1, 2, 0}) {
            choose(row);
            states.append({"chosen", row, rowPixels(list, row), {}});
        }
        for (int row : {1, 2})
            states.append({"plain", row, rowPixels(list, row), {}});
        const QImage chosen = rowPixels(list, 0);
        ASSERT_NO_FATAL_FAILURE(keysOn(shown, true));
        // The ring's pixels are no text.
        states.append({"current", 0, rowPixels(list, 0), chosen});
        const QRect third = list->visualRect(list->model()->index(2, 0));
        QTest::mouseMove(list->viewport(), third.center());
        states.append({"under the pointer", 2, rowPixels(list, 2), {}});
        list->setEnabled(false);
        states.append({"chosen, list off", 0, rowPixels(list, 0), {}});
        states.append({"plain, list off", 1, rowPixels(list, 1), {}});

        for (const State& state : states) {
            const QColor fill = fillOf(state.drawn, state.skip);
            const QList<DrawnText> texts = textsOf(state.drawn, fill, state.skip);
            EXPECT_FALSE(texts.isEmpty()) << state.name << " row " << state.row << ": no text stands out of "
                                          << fill.name().toStdString();
            for (const DrawnText& text : texts)
                EXPECT_GE(text.contrast, 4.5) << state.name << " row " << state.row << ": "
                                              << whichText(list, state.row, text) << ", its ink "
                                              << text.ink.name().toStdString() << ", stands " << text.contrast
                                              << ":1 apart from " << fill.name().toStdString();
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
