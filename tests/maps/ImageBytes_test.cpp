#include "maps/ImageBytes.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A picture whose pixel data is long enough to be cut inside.
QByteArray noisyImage(const char* format)
{
    QImage image(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 8, (x * y * 37) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(ImageBytes, OnlyBytesThatDecodeWholeAreAnImage)
{
    const QByteArray png = noisyImage("PNG");
    // Each chunk's length field stands four bytes before its type.
    const qsizetype pixels = png.indexOf("IDAT") - 4;
    const qsizetype end = png.indexOf("IEND") - 4;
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
