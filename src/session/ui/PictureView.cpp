/*
 * Starts decoding an asset on a worker at construction and paints it over an optional gradient.
 * The first call of picture(), from a paint or from hasPicture, waits for the decoding if it is
 * still running.
 */
#include "session/ui/PictureView.h"

#include "base/InstallationSettings.h"
#include "base/OnWorker.h"

#include <QPainter>

PictureView::PictureView(const QString& assetName, Mode mode, QWidget* parent)
    : QWidget(parent)
    , m_decoding(onWorker([path = InstallationSettings::assetPath(assetName)] { return QImage(path); }))
    , m_mode(mode)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

const QPixmap& PictureView::picture() const
{
    if (!m_decoded) {
        m_decoded = true;
        // Converted here because a QPixmap belongs to the GUI thread; the worker yields a QImage.
        m_picture = QPixmap::fromImage(m_decoding.result());
    }
    return m_picture;
}

void PictureView::setBackdrop(const QColor& from, const QColor& to)
{
    m_from = from;
    m_to = to;
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_from.isValid()) {
        QLinearGradient backdrop(rect().topLeft(), rect().bottomRight());
        backdrop.setColorAt(0, m_from);
        backdrop.setColorAt(1, m_to);
        p.fillRect(rect(), backdrop);
    }
    const QPixmap& shown = picture();
    if (shown.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_mode == Mode::Stretch) {
        p.drawPixmap(rect(), shown);
        return;
    }
    // In a 1000x500 widget the box is 800x400: a 400x400 picture keeps its size, and a 200x200 one
    // would grow to 400x400, so it falls back to 200x200 at (400, 150).
    QSize fitted = shown.size().scaled(size() * 0.8, Qt::KeepAspectRatio);
    if (fitted.width() > shown.width())
        fitted = shown.size(); // never blown up beyond its own size
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.drawPixmap(target, shown);
}
