/*
 * Shows a picture, or a line saying it could not be had, above a row of buttons. The decoded image
 * decides between picture and message, while hasImage alone decides whether Perbaiki appears, so
 * the two vary independently. Both buttons only call the functions passed in.
 */
#include "checks/landbook/ui/LandBookDocumentImageView.h"

#include "widgets/Accessibility.h"
#include "widgets/EscapeButton.h"
#include "search/ui/CoverPicture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LandBookDocumentImageView::LandBookDocumentImageView(const QByteArray& imageBytes, bool hasImage,
                                                     std::function<void()> onBack, std::function<void()> onRepair,
                                                     QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LandBookDocumentImageView"));
    // Empty bytes are not decoded and unreadable bytes decode to a null image; both leave m_image
    // null and lead to the message.
    if (!imageBytes.isEmpty())
        m_image = QImage::fromData(imageBytes);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(8);
    if (!m_image.isNull()) {
        auto* box = new QFrame(this);
        box->setFrameShape(QFrame::Box);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(1, 1, 1, 1);
        auto* picture = new CoverPicture(box);
        picture->setObjectName(QStringLiteral("DocumentImage"));
        picture->setMinimumSize(200, 150);
        // The measurement document's picture is shown whole, not cut to the pane.
        picture->setFitted(true);
        picture->setPicture(QPixmap::fromImage(m_image));
        // A picture for assistive technology, which the step opens on; Tab passes it by.
        Accessibility::setRole(picture, QAccessible::Graphic);
        picture->setAccessibleName(QStringLiteral("Gambar bidang tanah"));
        picture->setFocusPolicy(Qt::ClickFocus);
        // Focus given to the view goes to the picture; the failure branch sets no proxy.
        setFocusProxy(picture);
        boxLayout->addWidget(picture);
        layout->addWidget(box, 1);
    } else {
        // A picture that did not arrive, or does not read, is said instead of an empty pane.
        auto* failure = new QLabel(QStringLiteral("Gambar bidang tanah tidak dapat di unduh"), this);
        failure->setObjectName(QStringLiteral("PictureFailure"));
        failure->setAlignment(Qt::AlignCenter);
        failure->setWordWrap(true);
        layout->addWidget(failure, 1);
    }
    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("Kembali"), this);
    back->setObjectName(QStringLiteral("Kembali"));
    // The function is moved into the connection and called unchecked, so the caller has to pass
    // one that is not empty.
    connect(back, &QPushButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
    pressOnEscape(back);
    buttons->addWidget(back);
    buttons->addStretch();
    // Bytes that decode with hasImage false give the picture and Perbaiki; unreadable bytes with
    // hasImage true give the message and Kembali alone.
    if (!hasImage) {
        auto* repair = new QPushButton(QStringLiteral("Perbaiki"), this);
        repair->setObjectName(QStringLiteral("Perbaiki"));
        connect(repair, &QPushButton::clicked, this, [onRepair = std::move(onRepair)] { onRepair(); });
        buttons->addWidget(repair);
    }
    layout->addLayout(buttons);
}
