#include "support/Await.h"
#include "support/ListViewDriving.h"
#include "support/ScrollingRecordPage.h"

#include "checks/ui/CheckListViews.h"
#include "checks/ui/CheckPageFrame.h"
#include "recordpages/ui/RecordPageView.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <memory>
#include <gtest/gtest.h>

namespace {

// One notch of the officer's wheel turned towards them (the content moves up, the list down).
void wheelDown(QAbstractScrollArea* list)
{
    const QPointF at = list->viewport()->rect().center();
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
}

// A click on the scroll bar's own arrow: down (or right) when `forward`, else up.
void clickBarArrow(QScrollBar* bar, bool forward)
{
    const QStyleOptionSlider option = ScrollBarStyleOption::of(bar);
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     forward ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
    ASSERT_TRUE(arrow.isValid() && !arrow.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

QList<Finding> manyFindings()
{
    QList<Finding> findings;
    for (int i = 0; i < 200; ++i)
        findings.append(Finding{QStringLiteral("Temuan nomor %1").arg(i), QStringLiteral("Kelengkapan"), i % 2 == 0, i});
    return findings;
}

QList<VerificationTile> manyTiles()
{
    QList<VerificationTile> tiles;
    for (int i = 0; i < 120; ++i)
        tiles.append(VerificationTile{QStringLiteral("E%1").arg(i), false, QStringLiteral("Catatan %1").arg(i),
                                      QStringLiteral("01-01-2020")});
    return tiles;
}

// A check page's frame with sixty result rows.
class ManyRowsFrame : public CheckPageFrame {
public:
    ManyRowsFrame() : CheckPageFrame(QStringLiteral("Uji "), {}) {}
    void fill() { redrawRows(); }

protected:
    QList<SearchRowTile> rowTiles() const override
    {
        QList<SearchRowTile> tiles;
        for (int i = 0; i < 60; ++i)
            tiles.append(SearchRowTile{RowMark::Red, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("Desa Sukamaju"), RowMark::Green, QString()});
        return tiles;
    }
};

// The findings, the verification list and the search result list under many rows: one vertical bar and no horizontal
// one; the wheel turned down and the bar's lower arrow move the content up (the first row shown
// goes down the list), the upper arrow back.
TEST(ListScrolling, WheelAndArrowsMoveTheListsTheWayTheyPoint)
{
    const QList<Finding> findings = manyFindings();
    std::unique_ptr<QAbstractItemView> lists[] = {
        std::make_unique<FindingListView>(findings),
        std::make_unique<VerificationListView>(manyTiles(), [](const QString&, int) {}),
    };
    ManyRowsFrame frame;
    frame.resize(1280, 400);
    frame.show();
    frame.fill();
    QAbstractItemView* views[] = {lists[0].get(), lists[1].get(), frame.rowList()};
    for (QAbstractItemView* list : views) {
        SCOPED_TRACE(list->metaObject()->className());
        if (list->isWindow()) {
            list->resize(500, 300);
            list->show();
        }
        spin(50);
        QScrollBar* bar = list->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible()) << "the rows overflow";
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(bar->orientation(), Qt::Vertical);
        EXPECT_FALSE(bar->invertedAppearance());
        EXPECT_EQ(bar->value(), 0);
        const auto firstShown = [&] { return list->indexAt(QPoint(1, 1)).row(); };

        wheelDown(list);
        spin(20);
        const int afterWheel = bar->value();
        EXPECT_GT(afterWheel, 0) << "the wheel moved the list down";
        EXPECT_GT(firstShown(), 0);

        clickBarArrow(bar, true);
        spin(20);
        EXPECT_GT(bar->value(), afterWheel) << "the lower arrow moves down";
        const int afterArrow = bar->value();
        clickBarArrow(bar, false);
        spin(20);
        EXPECT_LT(bar->value(), afterArrow) << "the upper arrow moves up";
    }
}

// Back on the list after an entry, the officer scrolls on with the bar (its arrows, its wheel):
// a later layout of the list (a new width, a redraw of the window) keeps where the officer took
// it instead of jumping back to the entry they came from.
TEST(ListScrolling, VerificationListKeepsWhereTheBarTookIt)
{
    VerificationListView list(manyTiles(), [](const QString&, int) {});
    list.resize(500, 300);
    list.show();
    spin(50);
    QScrollBar* bar = list.verticalScrollBar();
    const int rowHeight = list.visualRect(list.model()->index(0, 0)).height();
    list.restorePlace(QStringLiteral("E40"), 38 * rowHeight + rowHeight / 2);
    spin(20);
    ASSERT_EQ(bar->value(), 38 * rowHeight + rowHeight / 2) << "back where it was, half a row in";
    ASSERT_EQ(list.topRow(), 38);

    for (int i = 0; i < 5; ++i)
        clickBarArrow(bar, true);
    QWheelEvent wheel(QPointF(bar->rect().center()), bar->mapToGlobal(QPointF(bar->rect().center())), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    spin(20);
    const int scrolled = bar->value();
    ASSERT_GT(list.topRow(), 38);

    list.resize(520, 320);
    spin(50);
    EXPECT_EQ(bar->value(), scrolled) << "the list jumped back to the entry";
}

// A record page with long columns and long details: the wheel over the details scrolls them
// down, the wheel over a column scrolls that column, each leaving the other where it was.
TEST(ListScrolling, RecordPageDetailsAndColumnsScrollUnderTheWheel)
{
    RecordPageView page(scrollingRecordPage(), {}, {});
    page.resize(1280, 700);
    page.show();
    spin(50);

    auto* details = page.findChild<QScrollArea*>("RecordDetailsScroll");
    ASSERT_TRUE(details);
    QScrollArea* column = firstColumnText(&page);
    ASSERT_TRUE(column);
    ASSERT_GT(details->verticalScrollBar()->maximum(), 0) << "the details overflow";
    ASSERT_GT(column->verticalScrollBar()->maximum(), 0) << "the column overflows";

    wheelDown(details);
    spin(20);
    EXPECT_GT(details->verticalScrollBar()->value(), 0);
    EXPECT_EQ(column->verticalScrollBar()->value(), 0);
    const int detailsAt = details->verticalScrollBar()->value();
    wheelDown(column);
    spin(20);
    EXPECT_GT(column->verticalScrollBar()->value(), 0);
    EXPECT_EQ(details->verticalScrollBar()->value(), detailsAt);
    EXPECT_FALSE(page.findChild<QScrollArea*>("KolomRow")->horizontalScrollBar()->isVisible())
        << "the columns fit the width: no sideways bar";
}

} // namespace
