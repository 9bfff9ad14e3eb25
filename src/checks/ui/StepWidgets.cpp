#include "checks/ui/StepWidgets.h"

#include "session/ui/BusySpinner.h"
#include "widgets/AccessibleEvents.h"

#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

namespace {
// The name of the control a widget stands in for.
const char* const standsInForProperty = "standsInFor";
} // namespace

QPushButton* stepButton(const QString& text, QWidget* parent, std::function<void()> action)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(text);
    QObject::connect(b, &QPushButton::clicked, parent, [action = std::move(action)] { action(); });
    return b;
}

QWidget* stepSpinnerView()
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    auto* spinner = new BusySpinner(view);
    spinner->setObjectName(QStringLiteral("StepSpinner"));
    spinner->setFixedSize(50, 50);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return view;
}

QWidget* smallStepSpinner(const QString& name, QWidget* parent, const QString& button)
{
    auto* spinner = new BusySpinner(parent);
    spinner->setObjectName(name);
    spinner->setFixedSize(30, 30);
    markStandIn(spinner, button);
    return spinner;
}

void markStandIn(QWidget* standIn, const QString& control)
{
    if (!control.isEmpty())
        standIn->setProperty(standsInForProperty, control);
}

QWidget* standInFor(const QWidget* view, const QString& control)
{
    if (control.isEmpty())
        return nullptr;
    for (QWidget* w : view->findChildren<QWidget*>())
        if (w->property(standsInForProperty).toString() == control)
            return w;
    return nullptr;
}

void releaseKeysQuietly(QWidget* moving)
{
    QWidget* focused = moving->window()->focusWidget();
    if (focused && (focused == moving || moving->isAncestorOf(focused)))
        Accessibility::letFocusGoUntold(focused);
}
