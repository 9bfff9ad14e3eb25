#include "widgets/PageStack.h"

#include <QApplication>

PageStack::PageStack(QWidget* parent)
    : QStackedWidget(parent)
{
}

void PageStack::push(QWidget* page)
{
    addWidget(page);
    setCurrentWidget(page);
    page->setFocus();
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
    removeWidget(page);
    page->hide();
    page->deleteLater();
    setCurrentIndex(count() - 1);
    if (hadKeys)
        currentWidget()->setFocus();
    Q_EMIT topChanged(currentWidget());
}

PageStack* PageStack::of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<PageStack*>(w->parentWidget()))
            return stack;
    return nullptr;
}
