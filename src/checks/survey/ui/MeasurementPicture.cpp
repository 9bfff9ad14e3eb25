#include "checks/survey/ui/MeasurementPicture.h"

#include "app/ui/Accessibility.h"
#include "app/InstallationSettings.h"

#include <QPainter>

MeasurementPicture::MeasurementPicture(const QByteArray& imageBytes, const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MeasurementPicture"));
    Accessibility::setRole(this, QAccessible::Graphic);
    setAccessibleName(name);
    setMinimumSize(200, 150);
    m_background.load(InstallationSettings::assetPath(QStringLiteral("assets/background.png")));
    if (!imageBytes.isEmpty())
        m_image.loadFromData(imageBytes);
}

void MeasurementPicture::paintEvent(QPaintEvent*)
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
