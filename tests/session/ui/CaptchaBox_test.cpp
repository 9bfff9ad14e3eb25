/*
 * Checks the captcha in two halves: the random drawing data on its own, then the widget that shows
 * it. The first test draws many captchas and holds each value to its range. The second follows one
 * box through showing, hiding, repainting and refreshing, comparing the texts its callback
 * received with what it painted.
 */
#include "session/CaptchaDrawing.h"
#include "session/ui/CaptchaBox.h"
#include "support/Await.h"

#include <QImage>
#include <QToolButton>
#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(Captcha, GenerationStaysInItsRanges)
{
    QSet<QChar> seen;
    for (int run = 0; run < 300; ++run) {
        const CaptchaDrawing d = generateCaptcha();
        // These size checks stop the test on failure, so indexing the text and letters below stays
        // in bounds.
        ASSERT_EQ(d.captchaText.size(), 6);
        ASSERT_EQ(d.letters.size(), 6);
        ASSERT_EQ(d.lineStarts.size(), 100);
        ASSERT_EQ(d.lineEnds.size(), 100);
        for (int i = 0; i < 6; ++i) {
            const CaptchaLetter& l = d.letters[i];
            ASSERT_TRUE(CaptchaDrawing::alphabet.contains(d.captchaText[i]));
            ASSERT_EQ(l.character, d.captchaText[i]);
            ASSERT_GE(l.size, 20);
            ASSERT_LE(l.size, 29);
            for (int c : {l.red, l.green, l.blue}) {
                ASSERT_GE(c, 0);
                ASSERT_LE(c, 254);
            }
            // At most 18 degrees of tilt either way.
            ASSERT_LE(std::abs(d.angles[i]), std::numbers::pi / 10);
            ASSERT_GE(d.xOffsets[i], 0);
            ASSERT_LT(d.xOffsets[i], 5);
            ASSERT_GE(d.yOffsets[i], -5);
            ASSERT_LT(d.yOffsets[i], 5);
            seen.insert(d.captchaText[i]);
        }
        for (const QPointF& p : d.lineStarts + d.lineEnds) {
            ASSERT_TRUE(p.x() >= 0 && p.x() < 150 && p.y() >= 0 && p.y() < 60);
        }
    }
    // 1800 draws from 36 characters: every one shows up, O and 0, I and 1 included.
    EXPECT_EQ(seen.size(), 36);
}

TEST(Captcha, BoxReportsEachTextOnceAndDrawsWhatItReported)
{
    QStringList reported;
    // The callback writes to the list by reference, so the list is declared first and outlives the
    // box.
    CaptchaBox box([&](const QString& text) { reported << text; });
    EXPECT_TRUE(reported.isEmpty()) << "nothing before it is shown";
    box.show();
    spin(10);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(box.paintedText(), reported.last());
    EXPECT_EQ(box.drawing().captchaText, reported.last());

    // Redraws of the owner keep the same text; only refresh makes a new one.
    box.hide();
    box.show();
    box.repaint();
    EXPECT_EQ(reported.size(), 1);

    // One text from the first show plus five clicks makes six reports.
    for (int i = 0; i < 5; ++i)
        box.refreshButton()->click();
    ASSERT_EQ(reported.size(), 6);
    EXPECT_EQ(box.paintedText(), reported.last());
    EXPECT_EQ(box.refreshButton()->size(), QSize(26, 26));

    // The letters left ink on the 150 x 60 drawing.
    const QImage image = box.image().toImage();
    // The image is measured in device pixels: at a ratio of 2, 300 x 120 divides back to 150 x 60.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(150, 60));
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 120 ? 1 : 0;
    // At ratio 1 this asks for more than 150 of 9000 pixels, counting only those with alpha above
    // 120.
    EXPECT_GT(inked, 150);
}

} // namespace
