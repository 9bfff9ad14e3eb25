#include "app/ui/AppRoot.h"

#include "app/ui/SignedInApp.h"
#include "base/WorkToFinish.h"
#include "session/ui/LoginPage.h"
#include "widgets/Accessibility.h"
#include "widgets/ActingPress.h"
#include "widgets/PageAnnouncement.h"
#include "widgets/PageStack.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>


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
    // The note itself is no control: a click on it only reads it. The note does not take the
    // click, which comes on to the window under it.
    if (m_closing.waits() && ActingPress::acts(watched, event, m_closeNote)) {
        const QWidget* widget = ActingPress::widgetOf(watched);
        // Within this window, or a dialog or pop-up it opened.
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if (w == this) {
                stopWaiting();
                // The note goes without a word of its own: a screen reader hears that the
                // window stays.
                Accessibility::announce(this, WaitingClose::keptOpenNote());
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AppRoot::showWaiting()
{
    const QString note = m_closing.note();
    // New words are shown anew: a screen reader says a notification as it shows, and nothing of
    // a change of one the focus is not on.
    if (m_closeNote->isVisible() && m_closeNote->text() != note)
        m_closeNote->hide();
    m_closeNote->setText(note);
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
