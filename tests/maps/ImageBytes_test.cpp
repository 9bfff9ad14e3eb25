/*
 * Cuts a generated PNG at chunk borders and inside its data, and checks that isWholeImage accepts
 * whole images and refuses truncated, textual and empty input.
 */
#include "maps/ImageBytes.h"
#include "support/NoisyImage.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageBytes, OnlyBytesThatDecodeWholeAreAnImage)
{
    const QByteArray png = noisyImage("PNG");
    // Each chunk's length field stands four bytes before its type.
    const qsizetype pixels = png.indexOf("IDAT") - 4;
    const qsizetype end = png.indexOf("IEND") - 4;
    // The halfway cut needs pixel data on both sides of it. A missing IEND makes end -5 and stops
    // the test here as well.
    ASSERT_GT(end - pixels, 100);
    const struct {
        const char* what;
        QByteArray bytes;
        bool image;
    } cases[] = {
        {"a whole PNG", png, true},
        {"a whole JPEG", noisyImage("JPEG"), true},
        {"a PNG cut after its header", png.left(pixels), false},
        {"a PNG cut inside its pixel data", png.left(pixels + (end - pixels) / 2), false},
        {"a PNG without its end chunk", png.left(end), false},
        {"a PNG signature alone", png.left(8), false},
        {"a page of text", "<html><body>Sessi habis</body></html>", false},
        {"nothing", QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWholeImage(c.bytes), c.image) << c.what;
}

} // namespace
