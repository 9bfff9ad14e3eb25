#include "checks/ui/StepWidgets.h"

#include "session/ui/BusySpinner.h"

#include <QPushButton>
#include <QVBoxLayout>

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

QWidget* smallStepSpinner(const QString& name, QWidget* parent)
{
    auto* spinner = new BusySpinner(parent);
    spinner->setObjectName(name);
    spinner->setFixedSize(30, 30);
    return spinner;
}
