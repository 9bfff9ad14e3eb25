#include "maps/ImageBytes.h"

#include "base/OnWorker.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

bool isWholeImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Reading the header alone would pass an image whose pixel data was cut off.
    QImage image;
    return reader.read(&image) && !image.isNull();
}

QFuture<bool> isWholeImageOnWorker(QByteArray bytes)
{
    return onWorker([bytes = std::move(bytes)] { return isWholeImage(bytes); });
}
