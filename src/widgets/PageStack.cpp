#include "widgets/PageStack.h"

#include <QApplication>
#include "widgets/Accessibility.h"

PageStack::PageStack(QWidget* parent)
    : QStackedWidget(parent)
{
    // The shells hold a stack each: the application's accessibility is in place from the start.
    Accessibility::install();
    // Only a holder of pages: a screen reader passes it and says the page.
    Accessibility::setRole(this, QAccessible::Client);
}

void PageStack::push(QWidget* page)
{
    QWidget* focused = QApplication::focusWidget();
    if (QWidget* beneath = currentWidget(); beneath && focused && beneath->isAncestorOf(focused))
        m_keysBeneath.insert(page, focused);
    addWidget(page);
    setCurrentWidget(page);
    // A shell pushed as a page hands the focus on to the page on top of its own stack, which
    // says what it is when the focus lands on it.
    QWidget* focus = page;
    for (auto* inner = page->findChild<PageStack*>(); inner && inner->top(); inner = inner->top()->findChild<PageStack*>())
        focus = inner->top();
    focus->setFocus();
    Q_EMIT topChanged(page);
}

void PageStack::pop()
{
    if (count() <= 1)
        return;
    QWidget* page = widget(count() - 1);
    // The keys go on on the page beneath, as they went on the closed one.
    QWidget* focused = QApplication::focusWidget();
    const bool hadKeys = focused && (focused == page || page->isAncestorOf(focused));
    const QPointer<QWidget> keysBeneath = m_keysBeneath.take(page);
    removeWidget(page);
    page->hide();
    page->deleteLater();
    setCurrentIndex(count() - 1);
    if (hadKeys) {
        QWidget* beneath = currentWidget();
        if (keysBeneath && beneath->isAncestorOf(keysBeneath) && keysBeneath->isVisibleTo(beneath)
            && keysBeneath->isEnabled())
            keysBeneath->setFocus(Qt::OtherFocusReason);
        else
            beneath->setFocus();
    }
    Q_EMIT topChanged(currentWidget());
}

PageStack* PageStack::of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<PageStack*>(w->parentWidget()))
            return stack;
    return nullptr;
}
