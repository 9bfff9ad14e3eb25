#include "maps/ui/FittedPicture.h"

#include <QPainter>

FittedPicture::FittedPicture(QWidget* parent) : QWidget(parent) {}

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
    // The margins beside the picture are the panel's: the background picture is the empty page's.
    p.fillRect(rect(), palette().window());
    if (m_image.isNull())
        return;
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_image);
}
