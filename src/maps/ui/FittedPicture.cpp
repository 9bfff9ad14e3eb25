#include "maps/ui/FittedPicture.h"

#include "base/InstallationSettings.h"

#include <QPainter>

FittedPicture::FittedPicture(QWidget* parent) : QWidget(parent)
{
    m_background.load(InstallationSettings::assetPath(QStringLiteral("assets/background.png")));
}

void FittedPicture::setImage(const QByteArray& bytes)
{
    m_image = QImage();
    if (!bytes.isEmpty())
        m_image.loadFromData(bytes);
    update();
}

void FittedPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_background.isNull())
        p.drawTiledPixmap(rect(), m_background);
    if (m_image.isNull())
        return;
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_image);
}
