/*
 * Sets up the signed-in shell: HomePage lies at the bottom of its own stack, and a kind chosen
 * there becomes a check page on top.
 */
#include "app/ui/SignedInApp.h"

#include "app/ui/AppRoot.h"
#include "app/ui/CheckPages.h"
#include "session/ui/HomePage.h"
#include "widgets/PageStack.h"
#include "widgets/Theme.h"

#include <QVBoxLayout>

SignedInApp::SignedInApp(QWidget* parent)
    : QWidget(parent)
    , m_stack(new PageStack(this))
{
    setObjectName(QStringLiteral("SignedInApp"));
    setWindowTitle(AppRoot::title);
    Theme::apply(this, Theme::amberAccent());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    auto* home = new HomePage;
    connect(home, &HomePage::checkPageChosen, this, [this](DocumentKind kind) {
        // A kind without a page gives null, and HomePage simply stays in view.
        if (QWidget* page = makeCheckPage(kind))
            m_stack->push(page);
    });
    m_stack->push(home);
}
