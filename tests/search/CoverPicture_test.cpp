#include "search/ui/CoverPicture.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

// A large background's smooth scaling waits for Qt's thread pool: the picture is scaled once
// for each picture and size it is drawn at, not again on every paint.
TEST(CoverPicture, IsScaledOncePerPictureAndSize)
{
    QImage image(1600, 1000, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    CoverPicture cover;
    cover.resize(800, 600);
    cover.setPicture(QPixmap::fromImage(image));
    cover.grab();
    const QPixmap first = cover.drawnPicture();
    EXPECT_EQ(first.size(), QSize(960, 600)) << "covering the widget";
    cover.grab();
    cover.update();
    cover.grab();
    EXPECT_EQ(cover.drawnPicture().cacheKey(), first.cacheKey()) << "scaled again for the same size";

    cover.resize(1000, 600);
    cover.grab();
    EXPECT_EQ(cover.drawnPicture().size(), QSize(1000, 625));
    const qint64 resized = cover.drawnPicture().cacheKey();
    cover.grab();
    EXPECT_EQ(cover.drawnPicture().cacheKey(), resized);

    cover.setFitted(true);
    cover.grab();
    EXPECT_EQ(cover.drawnPicture().size(), QSize(960, 600)) << "shown whole";
    const qint64 fitted = cover.drawnPicture().cacheKey();

    image.fill(Qt::darkRed);
    cover.setPicture(QPixmap::fromImage(image));
    cover.grab();
    EXPECT_NE(cover.drawnPicture().cacheKey(), fitted) << "another picture is scaled afresh";
    EXPECT_EQ(cover.drawnPicture().toImage().pixelColor(10, 10), QColor(Qt::darkRed));
}
