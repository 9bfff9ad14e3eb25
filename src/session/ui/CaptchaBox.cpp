#include "session/ui/CaptchaBox.h"

#include "widgets/Accessibility.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace {

QString captchaInstruction()
{
    return QStringLiteral("Ketik enam karakter yang tampak pada gambar");
}

QIcon refreshIcon()
{
    // An orange circular arrow, drawn so that it does not depend on an icon theme.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor orange(0xfb, 0x8c, 0x00);
    p.setPen(QPen(orange, 5, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring(9, 9, 30, 30);
    p.drawArc(ring, 60 * 16, 290 * 16);
    const double a = 60 * std::numbers::pi / 180;
    const QPointF tip(24 + 15 * std::cos(a), 24 - 15 * std::sin(a));
    QPainterPath head;
    head.moveTo(tip + QPointF(-9, -5));
    head.lineTo(tip + QPointF(5, -7));
    head.lineTo(tip + QPointF(1, 7));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(head, orange);
    return QIcon(pixmap);
}
} // namespace

QString CaptchaPainter::paint(QPainter& p, const QSizeF& canvas) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(158, 158, 158, int(0.2 * 255)), 0.5));
    for (qsizetype i = 0; i < m_drawing.lineStarts.size() && i < m_drawing.lineEnds.size(); ++i)
        p.drawLine(m_drawing.lineStarts.at(i), m_drawing.lineEnds.at(i));

    struct Laid {
        QFont font;
        QSizeF size;
    };
    QList<Laid> laid;
    double total = 0;
    for (const CaptchaLetter& letter : m_drawing.letters) {
        QFont font = p.font();
        font.setPixelSize(letter.size);
        font.setWeight(QFont::Weight(letter.weight));
        const QFontMetricsF metrics(font);
        const QRectF box = metrics.boundingRect(QRectF(0, 0, 200, 1000), Qt::AlignLeft | Qt::AlignTop,
                                                QString(letter.character));
        laid.append({font, box.size()});
        total += box.width() + 5;
    }

    QString drawn;
    double x = (canvas.width() - total) / 2;
    for (qsizetype i = 0; i < m_drawing.letters.size(); ++i) {
        const CaptchaLetter& letter = m_drawing.letters.at(i);
        const QSizeF size = laid.at(i).size;
        p.save();
        p.translate(x + m_drawing.xOffsets.value(i), canvas.height() / 2 + m_drawing.yOffsets.value(i));
        p.rotate(m_drawing.angles.value(i) * 180 / std::numbers::pi);
        p.setFont(laid.at(i).font);
        p.setPen(QColor(letter.red, letter.green, letter.blue, int(letter.opacity * 255)));
        p.drawText(QRectF(0, -size.height() / 2, size.width(), size.height()), Qt::AlignLeft | Qt::AlignTop,
                   QString(letter.character));
        p.restore();
        drawn.append(letter.character);
        x += size.width() + 5;
    }
    return drawn;
}

void CaptchaBox::setAsked(bool asked)
{
    m_canvas->setAccessibleDescription(asked ? captchaInstruction() : QString());
    // A code no longer asked for is not reloaded: the button is no stop for the keys either.
    m_refresh->setEnabled(asked);
}

CaptchaCanvas::CaptchaCanvas(CaptchaBox* box)
    : QWidget(box)
    , m_box(box)
{
    setFixedSize(int(CaptchaDrawing::width), int(CaptchaDrawing::height));
    Accessibility::setRole(this, QAccessible::Graphic);
    setAccessibleName(QStringLiteral("Gambar captcha"));
    setAccessibleDescription(captchaInstruction());
}

void CaptchaCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(path, palette().color(QPalette::Mid));
    // The drawing itself was made once per generation.
    p.drawPixmap(0, 0, m_box->image());
}

CaptchaBox::CaptchaBox(std::function<void(const QString&)> onCaptchaGenerated, QWidget* parent)
    : QWidget(parent)
    , m_onGenerated(std::move(onCaptchaGenerated))
    , m_canvas(new CaptchaCanvas(this))
    , m_refresh(new QToolButton(this))
{
    setObjectName(QStringLiteral("CaptchaBox"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch();
    row->addWidget(m_canvas);
    m_refresh->setObjectName(QStringLiteral("captchaRefresh"));
    m_refresh->setFixedSize(26, 26);
    m_refresh->setIconSize(QSize(24, 24));
    m_refresh->setIcon(refreshIcon());
    m_refresh->setAutoRaise(true);
    m_refresh->setCursor(Qt::PointingHandCursor);
    m_refresh->setAccessibleName(QStringLiteral("Muat ulang captcha"));
    row->addWidget(m_refresh);
    row->addStretch();
    connect(m_refresh, &QToolButton::clicked, this, &CaptchaBox::generateCaptcha);
}

void CaptchaBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_drawing.captchaText.isEmpty())
        generateCaptcha();
}

void CaptchaBox::generateCaptcha()
{
    m_drawing = ::generateCaptcha();
    if (m_onGenerated)
        m_onGenerated(m_drawing.captchaText);
    const qreal ratio = devicePixelRatioF();
    QPixmap image(QSize(int(CaptchaDrawing::width * ratio), int(CaptchaDrawing::height * ratio)));
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    m_paintedText = CaptchaPainter(m_drawing).paint(p, QSizeF(CaptchaDrawing::width, CaptchaDrawing::height));
    p.end();
    m_image = image;
    m_canvas->update();
    Q_EMIT generated();
}
