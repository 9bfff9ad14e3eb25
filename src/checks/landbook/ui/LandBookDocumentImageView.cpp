#include "checks/landbook/ui/LandBookDocumentImageView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Draws the picture over its whole frame, cut at the sides that overflow.
class CoverPicture : public QWidget {
public:
    CoverPicture(QImage image, QWidget* parent) : QWidget(parent), m_image(std::move(image))
    {
        setObjectName(QStringLiteral("DocumentImage"));
        setMinimumSize(200, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!m_image.isNull()) {
            const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, m_image);
        }
        painter.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QImage m_image;
};

} // namespace

LandBookDocumentImageView::LandBookDocumentImageView(const QByteArray& imageBytes, bool hasImage,
                                                     std::function<void()> onBack, std::function<void()> onRepair,
                                                     QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LandBookDocumentImageView"));
    if (!imageBytes.isEmpty())
        m_image = QImage::fromData(imageBytes);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(8);
    if (!imageBytes.isEmpty())
        layout->addWidget(new CoverPicture(m_image, this), 1);
    else
        layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("Kembali"), this);
    back->setObjectName(QStringLiteral("Kembali"));
    connect(back, &QPushButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
    buttons->addWidget(back);
    buttons->addStretch();
    if (!hasImage) {
        auto* repair = new QPushButton(QStringLiteral("Perbaiki"), this);
        repair->setObjectName(QStringLiteral("Perbaiki"));
        connect(repair, &QPushButton::clicked, this, [onRepair = std::move(onRepair)] { onRepair(); });
        buttons->addWidget(repair);
    }
    layout->addLayout(buttons);
}
