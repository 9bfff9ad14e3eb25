#include "recordpages/ui/RecordPageView.h"
#include "support/FocusShown.h"
#include "support/ScrollingRecordPage.h"
#include "widgets/FocusMark.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

// The ring the program marks the focus with: drawn over each surface a control with the keys
// stands on, the part of it that stands 3:1 apart from the surface is two pixels wide at least
// on every side, whatever the surface's colour; and round the controls at the edge of an area
// that scrolls, it is whole.

namespace {

TEST(FocusRing, ItsPartThatStandsApartIsTwoPixelsWideOnEverySurface)
{
    const std::pair<const char*, QColor> surfaces[] = {
        {"the app bar's red, where it starts", QColor(0xc3, 0x01, 0x01)},
        {"the app bar's red, where it ends", QColor(0x94, 0x00, 0x00)},
        {"an amber tile or chosen row", QColor(0xff, 0xb3, 0x00)},
        {"the home page behind its tiles, top", QColor(0x5d, 0x40, 0x37)},
        {"the home page behind its tiles, bottom", QColor(0x26, 0x32, 0x38)},
        {"a grey button", QColor(0xe0, 0xe0, 0xe0)},
        {"a white list", QColor(0xff, 0xff, 0xff)},
        {"the light page", QColor(0xf2, 0xf2, 0xf2)},
        {"a dark button", QColor(0x42, 0x42, 0x42)},
        {"the dark page", QColor(0x30, 0x30, 0x30)},
        {"a dark list", QColor(0x24, 0x24, 0x24)},
        {"a mid grey", QColor(0x80, 0x80, 0x80)},
    };
    for (const auto& [surface, colour] : surfaces) {
        SCOPED_TRACE(surface);
        FocusShown::Drawn drawn{QImage(48, 32, QImage::Format_RGB32), {}};
        drawn.plain.fill(colour);
        drawn.focused = drawn.plain.copy();
        {
            QPainter painter(&drawn.focused);
            FocusMark::paint(&painter, drawn.focused.rect());
        }
        const FocusShown::Thinnest thinnest = FocusShown::thinnestMarkAcrossTheEdge(drawn, drawn.plain.rect());
        EXPECT_GE(thinnest.pixels, 2) << "on its " << thinnest.side << " side";
    }
}

// A record page whose details and first column scroll: its tick at the end of the details,
// scrolled to, and the column's text each show the ring on all four sides (the tick stood at the
// scrolling area's edge, which cut the ring's left side off).
TEST(FocusRing, IsWholeRoundControlsAtTheEdgeOfAScrollingArea)
{
    RecordPageView page(scrollingRecordPage(), {}, {});
    Theme::apply(&page, Theme::amberAccent());
    page.resize(1280, 700);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(waitUntil([&] { return page.isActiveWindow(); }));
    auto* details = page.findChild<QScrollArea*>("RecordDetailsScroll");
    ASSERT_TRUE(details);
    ASSERT_TRUE(waitUntil([&] { return details->verticalScrollBar()->maximum() > 0; })) << "the details overflow";
    details->verticalScrollBar()->setValue(details->verticalScrollBar()->maximum());
    QScrollArea* column = firstColumnText(&page);
    ASSERT_TRUE(column && column->verticalScrollBar()->maximum() > 0) << "the column overflows";
    // The columns laid out side by side for the page's width, with no sideways bar under them.
    ASSERT_TRUE(waitUntil([&] { return !page.findChild<QScrollArea*>("KolomRow")->horizontalScrollBar()->isVisible(); }));

    const std::pair<QWidget*, QWidget*> controls[] = {{page.checkBox(), column}, {column, page.checkBox()}};
    for (const auto& [control, elsewhere] : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        const FocusShown::Drawn drawn = FocusShown::drawnWithAndWithoutTheFocus(control, elsewhere);
        const FocusShown::Thinnest thinnest = FocusShown::thinnestMarkAcrossTheEdge(drawn, FocusShown::controlIn(control));
        EXPECT_GE(thinnest.pixels, 2) << "the ring is " << thinnest.pixels << " pixels wide 3:1 on its "
                                      << thinnest.side << " side";
    }
}

} // namespace
