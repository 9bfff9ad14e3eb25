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
    const QRect at = pictureRect();
    painter.drawPixmap(at.topLeft(), m_picture.scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CoverPicture::setFitted(bool fitted)
{
    m_fitted = fitted;
    update();
}

QRect CoverPicture::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    const QSize scaled =
        m_picture.size().scaled(size(), m_fitted ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return {QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled};
}
