#include "app/ui/AppRoot.h"

#include "app/ui/SignedInApp.h"
#include "session/ui/LoginPage.h"
#include "widgets/PageStack.h"
#include "widgets/Theme.h"

#include <QVBoxLayout>

AppRoot::AppRoot(QWidget* parent)
    : QWidget(parent)
    , m_stack(new PageStack(this))
{
    setObjectName(QStringLiteral("AppRoot"));
    setWindowTitle(title);
    Theme::apply(this, Theme::redAccent());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    auto* login = new LoginPage;
    connect(login, &LoginPage::signedIn, this, [this] { m_stack->push(new SignedInApp); });
    m_stack->push(login);
}

AppRoot* AppRoot::of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* root = qobject_cast<AppRoot*>(w))
            return root;
    return nullptr;
}
