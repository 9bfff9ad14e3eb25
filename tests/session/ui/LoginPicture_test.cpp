/*
 * Grabs the login picture as an image, with assets read from the source tree, and tells backdrop
 * from card by one pixel near the corner and one in the middle.
 */
#include "base/InstallationSettings.h"
#include "session/ui/LoginForm.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(LoginPicture, ShownPictureIsDrawnOnItsBackdrop)
{
    InstallationSettings::setAssetRoot(QStringLiteral(LUMORA_SOURCE_DIR));
    std::unique_ptr<QWidget> picture(LoginForm::loginPicture());
    picture->resize(600, 600);
    picture->show(); // decoded on a worker since the view was made; the first paint takes it
    const QImage frame = picture->grab().toImage();
    InstallationSettings::setAssetRoot(QString());

    const QColor backdrop = frame.pixelColor(3, 3);
    EXPECT_GT(backdrop.red(), 140);
    EXPECT_LT(backdrop.green(), 20);
    // Image coordinates are device pixels: 300 is the middle of the 600 wide view only at a device
    // pixel ratio of 1.
    const QColor card = frame.pixelColor(300, 300);
    EXPECT_GT(card.green(), 200) << "the picture's light card covers the middle, not the red backdrop";
}

} // namespace
