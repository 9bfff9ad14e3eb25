#include "search/ui/CoverPicture.h"

#include <QPainter>

void CoverPicture::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    update();
}

const QPixmap& CoverPicture::scaledPicture()
{
    // Smooth scaling of a large picture waits for Qt's thread pool: once per picture and size,
    // not on every paint.
    const QSize size = pictureRect().size();
    if (!m_picture.isNull() && m_scaled.size() != size)
        m_scaled = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaled;
}

void CoverPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_picture.isNull())
        return;
    painter.drawPixmap(pictureRect().topLeft(), scaledPicture());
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
