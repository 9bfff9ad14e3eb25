#include "app/ui/AppRoot.h"

#include "app/ui/SignedInApp.h"
#include "base/WorkToFinish.h"
#include "session/ui/LoginPage.h"
#include "widgets/PageStack.h"
#include "widgets/Theme.h"

#include <QCloseEvent>
#include <QPointer>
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

AppRoot::~AppRoot()
{
    stopWaiting();
}

void AppRoot::closeEvent(QCloseEvent* event)
{
    if (m_closeWaits || WorkToFinish::held() == 0) {
        stopWaiting();
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    m_closeWaits = true;
    const QPointer<AppRoot> self(this);
    WorkToFinish::watchEnds([self](bool failed) {
        // Decided once the work that ended has left the coroutine that held it.
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, failed] { if (self) self->workEnded(failed); },
                                      Qt::QueuedConnection);
    });
}

void AppRoot::workEnded(bool failed)
{
    if (!m_closeWaits)
        return;
    if (failed) {
        // The failure is on screen: the officer may press again.
        stopWaiting();
        return;
    }
    if (WorkToFinish::held() > 0)
        return;
    stopWaiting();
    close();
}

void AppRoot::stopWaiting()
{
    if (!m_closeWaits)
        return;
    m_closeWaits = false;
    WorkToFinish::watchEnds({});
}

AppRoot* AppRoot::of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* root = qobject_cast<AppRoot*>(w))
            return root;
    return nullptr;
}
