#include "checks/survey/ui/MeasurementPicture.h"

#include "widgets/Accessibility.h"

MeasurementPicture::MeasurementPicture(const QByteArray& imageBytes, const QString& name, QWidget* parent)
    : FittedPicture(parent)
{
    setObjectName(QStringLiteral("MeasurementPicture"));
    Accessibility::setRole(this, QAccessible::Graphic);
    setAccessibleName(name);
    // Its step can open on it; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(200, 150);
    setImage(imageBytes);
}
