#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A picture whose pixel data is long enough to be cut inside (a 32 x 32 PNG runs past the
// 200 bytes of no image), in the format named.
inline QByteArray noisyImage(const char* format = "PNG")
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
