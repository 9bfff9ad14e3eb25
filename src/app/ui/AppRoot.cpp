#include "app/ui/AppRoot.h"

#include "app/ui/SignedInApp.h"
#include "base/ModifierKeys.h"
#include "base/WorkToFinish.h"
#include "session/ui/LoginPage.h"
#include "widgets/Accessibility.h"
#include "widgets/PageStack.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A press of the officer's, by mouse, key or shortcut.
bool isOfficersPress(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::Shortcut:
        return true;
    case QEvent::KeyPress:
        // The Alt of Alt+F4, the second close, is no going on.
        return !isModifierKey(static_cast<const QKeyEvent*>(event)->key());
    default:
        return false;
    }
}

// The widget an event went to: itself, or the widget a shortcut or action belongs to.
const QWidget* widgetOf(const QObject* object)
{
    for (; object; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object);
    return nullptr;
}

} // namespace

AppRoot::AppRoot(QWidget* parent)
    : QWidget(parent)
    , m_stack(new PageStack(this))
    , m_closeNote(new QLabel(this))
{
    setObjectName(QStringLiteral("AppRoot"));
    setWindowTitle(title);
    Theme::apply(this, Theme::redAccent());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Above the pages while a close waits: no notice of a page covers it, nor does it cover one.
    m_closeNote->setObjectName(QStringLiteral("ClosingNote"));
    m_closeNote->setTextFormat(Qt::PlainText);
    m_closeNote->setWordWrap(true);
    m_closeNote->setStyleSheet(
        QStringLiteral("background: #ef6c00; color: white; padding: 10px 16px; font-weight: bold;"));
    // A screen reader says it as it shows, wherever the focus is.
    Accessibility::setRole(m_closeNote, QAccessible::Notification);
    m_closeNote->hide();
    layout->addWidget(m_closeNote);
    layout->addWidget(m_stack, 1);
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
    // The close a wait ended in goes at once, whatever was started since.
    if (m_closesNow || m_closing.closePressed(WorkToFinish::onItsWay()) == WaitingClose::Press::Close) {
        stopWaiting();
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    m_watching = true;
    const QPointer<AppRoot> self(this);
    WorkToFinish::watchEnds([self](quint64 id, bool failed) {
        // Decided once the work that ended has left the coroutine that held it.
        if (self)
            QMetaObject::invokeMethod(
                self.data(), [self, id, failed] { if (self) self->workEnded(id, failed); }, Qt::QueuedConnection);
    });
    qApp->installEventFilter(this);
    showWaiting();
}

void AppRoot::workEnded(quint64 id, bool failed)
{
    switch (m_closing.workEnded(id, failed)) {
    case WaitingClose::Outcome::Waits:
        showWaiting();
        return;
    case WaitingClose::Outcome::Ended:
        // A failure is on screen: the officer may press again.
        stopWaiting();
        return;
    case WaitingClose::Outcome::Close:
        stopWaiting();
        m_closesNow = true;
        close();
        m_closesNow = false;
        return;
    }
}

bool AppRoot::eventFilter(QObject* watched, QEvent* event)
{
    if (m_closing.waits() && isOfficersPress(event)) {
        const QWidget* widget = widgetOf(watched);
        // Within this window, or a dialog or pop-up it opened.
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if (w == this) {
                stopWaiting();
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AppRoot::showWaiting()
{
    m_closeNote->setText(m_closing.note());
    m_closeNote->show();
}

void AppRoot::stopWaiting()
{
    m_closing.end();
    m_closeNote->hide();
    if (!m_watching)
        return;
    m_watching = false;
    qApp->removeEventFilter(this);
    WorkToFinish::watchEnds({});
}

AppRoot* AppRoot::of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* root = qobject_cast<AppRoot*>(w))
            return root;
    return nullptr;
}
