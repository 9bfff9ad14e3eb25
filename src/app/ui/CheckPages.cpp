/*
 * Builds the page for a document kind, plus a plain titled page with a back button. Pages are made
 * without a parent and find their stack only when it is needed, so building one requires no stack.
 */
#include "app/ui/CheckPages.h"

#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "checks/strata/ui/StrataBookCheckPage.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "widgets/PageStack.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderCheckPage::PlaceholderCheckPage(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CheckPage"));
    auto* layout = new QVBoxLayout(this);
    auto* back = new QPushButton(QStringLiteral("Kembali"), this);
    // The stack is looked up at the click, because the page is pushed only after this constructor
    // has run. Outside a stack the button does nothing.
    connect(back, &QPushButton::clicked, this, [this] {
        if (PageStack* stack = PageStack::of(this))
            stack->pop();
    });
    layout->addWidget(back, 0, Qt::AlignLeft);
    auto* heading = new QLabel(title, this);
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 6);
    heading->setFont(f);
    layout->addWidget(heading, 0, Qt::AlignCenter);
    layout->addStretch();
}

QWidget* makeCheckPage(DocumentKind kind)
{
    // No default label, so a compiler can warn when a new kind lacks a case. A value outside the
    // enumeration reaches the nullptr below, which the caller must check.
    switch (kind) {
    case DocumentKind::LandBook:
        return new LandBookCheckPage;
    case DocumentKind::StrataBook:
        return new StrataBookCheckPage;
    case DocumentKind::MortgageBook:
        return new MortgageBookCheckPage;
    case DocumentKind::SurveyDocument:
        return new SurveyDocumentCheckPage;
    case DocumentKind::FloorPlan:
        return new FloorPlanCheckPage;
    }
    return nullptr;
}
