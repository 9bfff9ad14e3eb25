#include "session/ui/BusySpinner.h"

#include <QPainter>
#include <QVariantAnimation>

BusySpinner::BusySpinner(QWidget* parent)
    : QWidget(parent)
    , m_turn(new QVariantAnimation(this))
{
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(1000);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toReal();
        update();
    });
}

void BusySpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_turn->start();
}

void BusySpinner::hideEvent(QHideEvent* event)
{
    m_turn->stop();
    QWidget::hideEvent(event);
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(qMin(width(), height()), 48);
    const QRectF box((width() - side) / 2.0 + 3, (height() - side) / 2.0 + 3, side - 6, side - 6);
    p.setPen(QPen(palette().color(QPalette::Mid), 4));
    p.drawEllipse(box);
    p.setPen(QPen(palette().color(QPalette::Highlight), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box, int(-m_angle * 16), 100 * 16);
}
