#include "session/ui/PictureView.h"

#include "app/InstallationSettings.h"

#include <QPainter>

PictureView::PictureView(const QString& assetName, Mode mode, QWidget* parent)
    : QWidget(parent)
    , m_picture(InstallationSettings::assetPath(assetName))
    , m_mode(mode)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_mode == Mode::Stretch) {
        p.drawPixmap(rect(), m_picture);
        return;
    }
    const QSize fitted = m_picture.size().scaled(size() * 0.8, Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.drawPixmap(target, m_picture);
}
