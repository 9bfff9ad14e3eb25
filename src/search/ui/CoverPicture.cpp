#include "search/ui/CoverPicture.h"

#include <QPainter>

void CoverPicture::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void CoverPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_picture.isNull())
        return;
    const QPixmap scaled = m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}
