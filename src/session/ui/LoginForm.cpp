#include "session/ui/LoginForm.h"

#include "session/ui/PictureView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace LoginForm {

void layOut(QWidget* page, QWidget* left, int leftStretch, QVBoxLayout* column, int rightStretch)
{
    auto* halves = new QHBoxLayout(page);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->setSpacing(0);
    halves->addWidget(left, leftStretch);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("loginColumn"));
    // Only a frame for the fields: Tab goes to them, never to the column itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("loginColumnBody"));
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(50, 24, 50, 24);
    outer->addStretch(1);
    outer->addLayout(column);
    outer->addStretch(1);
    scroll->setWidget(body);
    halves->addWidget(scroll, rightStretch);
}

void setShares(QWidget* page, int leftStretch, int rightStretch)
{
    if (auto* halves = qobject_cast<QHBoxLayout*>(page->layout())) {
        halves->setStretch(0, leftStretch);
        halves->setStretch(1, rightStretch);
    }
}

QWidget* loginPicture()
{
    auto* picture = new PictureView(QStringLiteral("assets/login.png"), PictureView::Mode::Fit);
    picture->setObjectName(QStringLiteral("loginPicture"));
    picture->setBackdrop(QColor(148, 0, 0), QColor(195, 1, 1));
    return picture;
}

void styleField(QLineEdit* field)
{
    field->setMinimumHeight(40);
    QFont f = field->font();
    f.setPointSizeF(f.pointSizeF() * 1.1);
    field->setFont(f);
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid palette(mid); border-radius: 6px; padding: 0 10px;"
        " background: palette(base); lineedit-password-character: 8226; }"
        "QLineEdit:focus { border: 2px solid palette(highlight); padding: 0 9px; }"));
}

void styleHeading(QLabel* label)
{
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
}

void styleCaption(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

} // namespace LoginForm
