#include "widgets/Theme.h"

#include <QColor>

#include <cmath>
#include <gtest/gtest.h>

// A row's mark drawn on a fill it does not read on is shaded, darker or lighter, to the nearest
// shade of its own hue that stands 4.5:1: the green, red and blue marks still tell apart.

namespace {

struct InkCase {
    const char* name;
    QColor ink;
    QColor fill;
    bool kept;
};

int hueApart(const QColor& a, const QColor& b)
{
    const int apart = std::abs(a.hsvHue() - b.hsvHue());
    return std::min(apart, 360 - apart);
}

TEST(ReadableInk, AMarkKeepsItsHueAndStandsJustApartFromItsFill)
{
    const QColor green(0x2e, 0x7d, 0x32);
    const QColor red(0xc6, 0x28, 0x28);
    const QColor blue(0x15, 0x65, 0xc0);
    const QColor amber(0xff, 0xb3, 0x00);
    const QColor darkList(0x24, 0x24, 0x24);
    const QColor darkPage(0x30, 0x30, 0x30);
    const InkCase cases[] = {
        {"green on white", green, Qt::white, true},
        {"red on the light page", red, QColor(0xf2, 0xf2, 0xf2), true},
        {"green on amber", green, amber, false},
        {"red on amber", red, amber, false},
        {"blue on amber", blue, amber, false},
        {"green on the dark list", green, darkList, false},
        {"red on the dark list", red, darkList, false},
        {"blue on the dark list", blue, darkList, false},
        {"red on the dark page", red, darkPage, false},
    };
    for (const InkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor drawn = Theme::readableOn(c.ink, c.fill);
        const double contrast = Theme::contrast(drawn, c.fill);
        if (c.kept) {
            EXPECT_EQ(drawn.name(), c.ink.name()) << "a mark that reads keeps its colour";
            continue;
        }
        EXPECT_GE(contrast, 4.5) << drawn.name().toStdString();
        // No further than it needs: the nearest shade, not black or white.
        EXPECT_LT(contrast, 4.7) << drawn.name().toStdString();
        EXPECT_LE(hueApart(drawn, c.ink), 3) << drawn.name().toStdString() << " from " << c.ink.name().toStdString();
        EXPECT_GT(drawn.hsvSaturation(), 100) << drawn.name().toStdString() << " is nearly a grey";
    }
}

} // namespace
