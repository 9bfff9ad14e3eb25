/*
 * Paints the whole button itself, without the style, from two colours kept at construction; the
 * pressed and hover states are read at each paint.
 */
#include "widgets/GradientButton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

GradientButton::GradientButton(const QString& text, QColor right, QColor left, QWidget* parent)
    : QPushButton(text, parent)
    , m_right(right)
    , m_left(left)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    // Has Qt repaint on enter and leave, which the hover colours in paintEvent need.
    setAttribute(Qt::WA_Hover);
    QFont f = font();
    f.setPointSize(14);
    setFont(f);
}

void GradientButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(area.topLeft(), area.topRight());
    QColor left = m_left;
    QColor right = m_right;
    // Pressed goes before hover, as a pressed button is usually under the mouse too; darker(115)
    // takes a brightness of 230 to 200.
    if (isDown()) {
        left = left.darker(115);
        right = right.darker(115);
    } else if (underMouse()) {
        left = left.lighter(112);
        right = right.lighter(112);
    }
    gradient.setColorAt(0, left);
    gradient.setColorAt(1, right);
    QPainterPath path;
    path.addRoundedRect(area, 6, 6);
    p.fillPath(path, gradient);
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}
