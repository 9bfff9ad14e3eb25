#include "widgets/PageStack.h"

#include "widgets/AccessibleEvents.h"
#include "widgets/Accessibility.h"
#include "widgets/PageAnnouncement.h"

#include <QApplication>
#include <QTimer>

namespace {

// How long the keys given back on a closed page's way home wait, untold, for the page to go.
constexpr int closedPageMomentMs = 500;

} // namespace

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
    QWidget* beneath = widget(count() - 2);
    // The keys go on on the page beneath, as they went on the closed one: on the control that
    // had them as the closed page came (the tile that opened it), else on the page itself.
    QWidget* focused = QApplication::focusWidget();
    const bool hadKeys = focused && (focused == page || page->isAncestorOf(focused));
    const QPointer<QWidget> keysBeneath = m_keysBeneath.take(page);
    const bool backToControl = hadKeys && keysBeneath && beneath->isAncestorOf(keysBeneath)
                               && keysBeneath->isVisibleTo(beneath) && keysBeneath->isEnabled();
    const auto close = [&] {
        removeWidget(page);
        page->hide();
        setCurrentIndex(count() - 1);
    };
    if (backToControl) {
        // Told to a screen reader once the closed page is gone: a reader reads over the bus after
        // the program, the page gone by then or not, and names the page a control lies on against
        // the control it was on, which it reads back also once gone (an item of a list it reads
        // nothing of once its list went). Told after the page went, what the reader names is
        // known: the page beneath is said with the control, or, where it names nothing,
        // announced after it; once either way. Where the closed page outlives a moment (a loop of
        // its own holds its deletion), told then.
        Accessibility::withFocusUntold([&] {
            close();
            keysBeneath->setFocus(Qt::OtherFocusReason);
        });
        const auto tellBack = [beneath = QPointer<QWidget>(beneath), keysBeneath] {
            if (!keysBeneath || !keysBeneath->hasFocus() || Accessibility::focusToldTo() == keysBeneath)
                return;
            const bool pageNamed = Accessibility::panelsEnteredBy(keysBeneath).contains(beneath.data());
            Accessibility::tellFocusOn(keysBeneath);
            if (!pageNamed && beneath)
                Accessibility::announce(beneath->window(), Accessibility::panelWords(beneath));
        };
        // Queued: a widget says it is destroyed before its children go.
        connect(page, &QObject::destroyed, keysBeneath, tellBack, Qt::QueuedConnection);
        QTimer::singleShot(closedPageMomentMs, keysBeneath, tellBack);
    } else {
        close();
        if (hadKeys)
            beneath->setFocus();
    }
    page->deleteLater();
    Q_EMIT topChanged(currentWidget());
}

PageStack* PageStack::of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<PageStack*>(w->parentWidget()))
            return stack;
    return nullptr;
}
