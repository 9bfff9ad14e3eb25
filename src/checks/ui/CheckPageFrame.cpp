#include "checks/ui/CheckPageFrame.h"

#include "base/InstallationSettings.h"
#include "checks/ui/StepWidgets.h"
#include "search/SearchQuery.h"
#include "search/ui/CoverPicture.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/ShortcutLayer.h"
#include "session/HomeProfile.h"
#include "session/ui/BusySpinner.h"
#include "session/ui/Notices.h"
#include "widgets/Accessibility.h"
#include "widgets/AccessibleEvents.h"
#include "widgets/FocusMark.h"
#include "widgets/PageAnnouncement.h"
#include "widgets/PageStack.h"
#include "widgets/ReadablePdfView.h"
#include "widgets/RedrawnInPlace.h"
#include "widgets/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class AppBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, Theme::gradientStart());
        gradient.setColorAt(1, Theme::gradientEnd());
        painter.fillRect(rect(), gradient);
    }
};

QString markText(RowMark mark)
{
    return mark == RowMark::Green ? QStringLiteral("\u2714") : QStringLiteral("\u25CF");
}

QColor markColour(RowMark mark)
{
    switch (mark) {
    case RowMark::Blue:
        return Theme::markBlue();
    case RowMark::Green:
        return Theme::markGreen();
    case RowMark::Red:
        return Theme::markRed();
    }
    return {};
}

// The row's texts in the order the tile shows them, each mark by what it tells: the row's name
// for a screen reader, since the tile is drawn by a widget over an item that has no text of
// its own.
QString rowTileSpoken(const SearchRowTile& tile)
{
    QStringList parts{tile.leadingMeaning, tile.title, tile.subtitle,
                      tile.trailing ? tile.trailingMeaning : tile.trailingText};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QLabel* markLabel(RowMark mark, QWidget* parent)
{
    auto* label = new QLabel(markText(mark), parent);
    label->setObjectName(QStringLiteral("Mark"));
    label->setProperty("mark", static_cast<int>(mark));
    return label;
}

// A row's tile lies over the row's fill: the list's base, or its accent while the row is
// chosen. Its texts take the colour that reads there, as the rows a list draws itself do; its
// marks keep their own colour where it reads on that fill, shaded where it does not.
class RowTile : public QWidget {
public:
    using QWidget::QWidget;

    void setChosen(bool chosen)
    {
        m_chosen = chosen;
        colourTexts();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            colourTexts();
    }

private:
    void colourTexts()
    {
        const QColor fill = palette().color(m_chosen ? QPalette::Highlight : QPalette::Base);
        for (QLabel* text : findChildren<QLabel*>()) {
            const QVariant mark = text->property("mark");
            if (!mark.isValid()) {
                text->setForegroundRole(m_chosen ? QPalette::HighlightedText : QPalette::WindowText);
                continue;
            }
            const QColor ink = Theme::readableOn(markColour(static_cast<RowMark>(mark.toInt())), fill);
            const QString style = QStringLiteral("color: %1; font-size: 14px;").arg(ink.name());
            // Set again only when it changes: a style sheet set anew polishes the label again.
            if (text->styleSheet() != style)
                text->setStyleSheet(style);
        }
    }

    bool m_chosen = false;
};

RowTile* newRowTile(const SearchRowTile& tile, QWidget* parent)
{
    auto* widget = new RowTile(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->addWidget(markLabel(tile.leading, widget));
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(tile.title, widget);
    title->setObjectName(QStringLiteral("Title"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    auto* subtitle = new QLabel(tile.subtitle, widget);
    subtitle->setObjectName(QStringLiteral("Subtitle"));
    texts->addWidget(title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);
    if (tile.trailing)
        layout->addWidget(markLabel(*tile.trailing, widget));
    else
        layout->addWidget(new QLabel(tile.trailingText, widget));
    widget->setChosen(false);
    return widget;
}

// The control of that name in a step view drawn again, where it takes the keys: the same action
// as the one pressed in the view it replaces (a button is named after its text).
QWidget* sameControlIn(QWidget* view, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (QWidget* w : view->findChildren<QWidget*>(name))
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(view))
            return w;
    return nullptr;
}

// Whether Tab stops on the widget: on screen, inside the scope, taking keys of its own. A
// widget that hands its focus on is passed (its proxy is a stop itself), and so is an area
// with nothing to scroll.
bool isTabStop(QWidget* w, const QWidget* scope)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible() || w->focusProxy()
        || !scope->isAncestorOf(w))
        return false;
    // A document's text is read there, scrolled or not.
    if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<ReadablePdfView*>(w))
        return true;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
    return true;
}

// The tab stops inside the scope, in the window's focus order.
QList<QWidget*> tabStops(QWidget* scope)
{
    QList<QWidget*> stops;
    for (QWidget* w = scope->nextInFocusChain(); w && w != scope; w = w->nextInFocusChain())
        if (isTabStop(w, scope))
            stops.append(w);
    return stops;
}

// Gives the view's focus proxy the focus, else the first control of the view that Tab reaches
// (not an area that only holds the controls, a card's); false when nothing in the view can take
// it (a spinner, the help).
bool focusStepView(QWidget* view)
{
    if (QWidget* proxy = view->focusProxy(); proxy && proxy->isEnabled()) {
        view->setFocus(Qt::OtherFocusReason);
        return true;
    }
    for (QWidget* w = view->nextInFocusChain(); w && w != view; w = w->nextInFocusChain()) {
        if (isTabStop(w, view)) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

bool isOpenKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

QWidget* rowTileWidget(const SearchRowTile& tile, QWidget* parent)
{
    return newRowTile(tile, parent);
}

QListWidgetItem* addRowTileItem(QListWidget* list, const SearchRowTile& tile)
{
    auto* item = new QListWidgetItem(list);
    item->setData(Qt::AccessibleTextRole, rowTileSpoken(tile));
    RowTile* widget = newRowTile(tile, list);
    item->setSizeHint(widget->sizeHint());
    list->setItemWidget(item, widget);
    const QPersistentModelIndex at = list->indexFromItem(item);
    const auto followChoice = [list, widget, at] {
        widget->setChosen(at.isValid() && list->selectionModel()->isSelected(at));
    };
    QObject::connect(list, &QListWidget::itemSelectionChanged, widget, followChoice);
    followChoice();
    return item;
}

QWidget* helpView(const QStringList& lines)
{
    auto* help = new QWidget;
    auto* layout = new QVBoxLayout(help);
    for (const QString& line : lines)
        layout->addWidget(new QLabel(line, help));
    layout->addStretch();
    return help;
}

CheckPageFrame::CheckPageFrame(const QString& titlePrefix, const QStringList& helpLines, QWidget* parent)
    : QWidget(parent)
    , m_titlePrefix(titlePrefix)
    , m_title(new QLabel(titlePrefix))
    , m_menu(new QMenu(this))
    , m_layer(new ShortcutLayer(this))
    , m_body(new QStackedWidget)
    , m_background(new CoverPicture)
    , m_rows(new QListWidget)
    , m_stepView(nullptr)
{
    setObjectName(QStringLiteral("CheckPage"));
    setFocusProxy(m_layer);
    // The layer holds the focus where no control has it; Tab never stops on it.
    m_layer->setFocusPolicy(Qt::ClickFocus);
    // The layer holds the focus while no input does: a screen reader names the page then.
    Accessibility::namePage(m_layer, titlePrefix);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_layer);

    auto* layout = new QVBoxLayout(m_layer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new AppBar(m_layer);
    bar->setFixedHeight(56);
    auto* barLayout = new QHBoxLayout(bar);
    // The bar's two controls are white glyphs on the gradient.
    const QString glyphStyle = QStringLiteral("color: white; background: transparent; border: none; font-size: 20px;");
    auto* back = new QPushButton(QStringLiteral("\u2190"), bar);
    m_back = back;
    back->setObjectName(QStringLiteral("Back"));
    // Said by where it goes: a step's and a record page's own "Kembali" go back a step.
    back->setAccessibleName(QStringLiteral("Kembali ke beranda"));
    back->setStyleSheet(glyphStyle);
    // A stop of Tab's round (a click leaves the focus where it was), and the platform's Back
    // key (Alt+Left) does what it does from anywhere on the page, a search card open included.
    back->setFocusPolicy(Qt::TabFocus);
    connect(back, &QPushButton::clicked, this, [this] {
        if (PageStack* stack = PageStack::of(this))
            stack->pop();
    });
    auto* backKey = new QShortcut(QKeySequence::Back, this, back, &QPushButton::click, Qt::WidgetWithChildrenShortcut);
    backKey->setObjectName(QStringLiteral("BackKey"));
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setStyleSheet(QStringLiteral("color: white; font-size: 18px;"));
    auto* menuButton = new QToolButton(bar);
    menuButton->setObjectName(QStringLiteral("SearchMenu"));
    menuButton->setText(QStringLiteral("\u22EE"));
    menuButton->setAccessibleName(QStringLiteral("Menu"));
    menuButton->setStyleSheet(glyphStyle);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setMenu(m_menu);
    // A stop of Tab's round after the arrow: Space opens its searches, as the search keys do.
    menuButton->setFocusPolicy(Qt::TabFocus);
    m_menuButton = menuButton;
    barLayout->addWidget(back);
    barLayout->addWidget(m_title, 1);
    barLayout->addWidget(menuButton);
    layout->addWidget(bar);

    m_background->setObjectName(QStringLiteral("Background"));
    m_body->addWidget(m_background);
    // The picture's address is a setting of the installation; without it, or when it cannot
    // be fetched, the body stays in the panel colour.
    const QString backgroundUrl = InstallationSettings::value(QStringLiteral("backgroundImageUrl"));
    if (!backgroundUrl.isEmpty())
        loadBackground(backgroundUrl);

    auto* content = new QWidget(m_body);
    auto* contentLayout = new QHBoxLayout(content);
    m_rows->setParent(content);
    m_rows->setObjectName(QStringLiteral("SearchRows"));
    m_rows->setAccessibleName(QStringLiteral("Hasil pencarian"));
    Accessibility::speakCurrentRowOnFocus(m_rows);
    m_rows->setFixedWidth(400);
    m_rows->setFocusPolicy(Qt::StrongFocus);
    m_rows->installEventFilter(this);
    contentLayout->addWidget(m_rows);
    QWidget* help = helpView(helpLines);
    help->setObjectName(QStringLiteral("StepView"));
    contentLayout->addWidget(help, 1);
    m_stepView = help;
    m_body->addWidget(content);

    auto* spinnerPage = new QWidget(m_body);
    auto* spinnerLayout = new QVBoxLayout(spinnerPage);
    auto* spinner = new BusySpinner(spinnerPage);
    spinner->setObjectName(QStringLiteral("PageSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_body->addWidget(spinnerPage);
    Accessibility::setRole(m_body, QAccessible::Client);
    layout->addWidget(m_body, 1);

    connect(m_rows, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { openRow(m_rows->row(item)); });
}

void CheckPageFrame::openRow(int row)
{
    // Opened by a click or by a key, the row shows chosen: the keys that lead into the list
    // (Down, Tab, Home) only make its first row current, and Return there opened it unmarked.
    m_rows->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    Q_EMIT rowTapped(row);
}

QString CheckPageFrame::title() const
{
    return m_title->text();
}

bool CheckPageFrame::hasBackgroundPicture() const
{
    return m_background->hasPicture();
}

QCoro::Task<void> CheckPageFrame::loadBackground(QString url)
{
    QPointer<CheckPageFrame> self(this);
    try {
        const ApiResponse response = co_await DocumentService::current().getAbsolute(QUrl(url));
        QPixmap picture;
        if (!self || !response.ok() || !picture.loadFromData(response.body))
            co_return;
        self->m_background->setPicture(picture);
    } catch (...) {
        // No picture: the panel colour shows.
    }
}

bool CheckPageFrame::showsRows() const
{
    return m_body->currentIndex() == 1;
}

bool CheckPageFrame::showsSpinner() const
{
    return m_body->currentIndex() == 2;
}

void CheckPageFrame::showBody(bool hasRows)
{
    const int shown = !hasRows ? 0 : m_busy ? 2 : 1;
    // The background takes no keys: the page, named by its title, holds them (the stack would
    // hand them to the unnamed picture).
    QWidget* focused = QApplication::focusWidget();
    if (shown == 0 && m_body->currentIndex() != 0 && focused && m_body->isAncestorOf(focused))
        m_layer->setFocus(Qt::OtherFocusReason);
    m_body->setCurrentIndex(shown);
}

void CheckPageFrame::setBusy(bool busy)
{
    m_busy = busy;
    showBody(m_rows->count() > 0);
}

bool CheckPageFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Return, Enter or Space on a result row opens it as a tap does.
    if (watched == m_rows && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isOpenKey(key) && m_rows->currentRow() >= 0) {
            key->accept();
            openRow(m_rows->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CheckPageFrame::focusNextPrevChild(bool next)
{
    SearchDialog* card = SearchDialog::openOver(this);
    QList<QWidget*> stops = tabStops(card ? static_cast<QWidget*>(card->card()) : this);
    // The app bar's arrow and menu close the round, so that Tab from where a search left the
    // focus still leads into the results.
    for (QWidget* bar : {static_cast<QWidget*>(m_back), m_menuButton})
        if (stops.removeOne(bar))
            stops.append(bar);
    if (stops.isEmpty())
        return true;
    const int count = int(stops.size());
    QWidget* focused = QApplication::focusWidget();
    const int at = int(stops.indexOf(focused));
    // A picture a step opened on is no stop: Tab goes on from its place in the step.
    if (at < 0 && focused && m_stepView->isAncestorOf(focused)) {
        for (QWidget* w = next ? focused->nextInFocusChain() : focused->previousInFocusChain(); w && w != focused;
             w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if (stops.contains(w)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
    }
    // From outside the stops (the layer), Tab starts at the first and Shift+Tab at the last.
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CheckPageFrame::keyPressEvent(QKeyEvent* event)
{
    // From the layer, where the focus rests after a search, the arrows lead into the rows.
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && event->modifiers() == Qt::NoModifier
        && QApplication::focusWidget() == m_layer && showsRows()) {
        event->accept();
        m_rows->setFocus(Qt::TabFocusReason);
        return;
    }
    // Keys nothing inside the page took arrive here; the search dialog keeps its own.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !m_busy) {
        for (QAbstractButton* button : m_stepView->findChildren<QAbstractButton*>()) {
            if (pressesOnEscape(button) && button->isVisibleTo(m_stepView) && button->isEnabled()) {
                event->accept();
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

QWidget* CheckPageFrame::keysOnPage() const
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == window())
        return focused;
    // A dialog over the page has them (the refusal's "Perhatian"): the window gives them back to
    // its own focus widget as it is active again.
    return window()->focusWidget();
}

void CheckPageFrame::setStepView(QWidget* view, const StepSubject& subject)
{
    setStepView(view, subject, keysOnPage());
}

void CheckPageFrame::setStepView(QWidget* view, const StepSubject& subject, QWidget* focused)
{
    // The same subject drawn again (a tick ticked): the view on screen takes its new state.
    auto* shown = dynamic_cast<RedrawnInPlace*>(m_stepView);
    if (shown && m_stepView->isVisible() && shown->takeStateOf(view)) {
        delete view;
        return;
    }
    QLayout* layout = m_stepView->parentWidget()->layout();
    // The keyboard goes on in the new view where it was in the old one (a list or a tick box
    // the view hands its focus to, else its first control), or where it waited for a step. A
    // widget the new view took over with the keys on it (its document) had them too.
    const bool inView = focused
                        && (focused == m_stepView || m_stepView->isAncestorOf(focused) || view->isAncestorOf(focused));
    const bool waiting = m_stepKeysWaiting && focused == m_layer;
    const bool keepFocus = inView || waiting;
    // The step drawn again after a press (a save under way, failed, a document come again): the
    // keys go back to the control pressed, the same action of the new view, or wait for it
    // while a spinner stands in its place.
    const bool sameStep = m_stepShown == subject;
    const QString pressed = !sameStep ? QString() : inView ? focused->objectName() : waiting ? m_keysWaitFor : QString();
    // The keys waited for a pressed control's work, which is done: the officer goes on from it.
    const bool workDone = waiting && !m_keysWaitFor.isEmpty();
    m_stepKeysWaiting = false;
    m_keysWaitFor.clear();
    FocusMark::showKeysAt(m_layer, nullptr);
    m_stepShown = subject;
    view->setObjectName(QStringLiteral("StepView"));
    // The item that held the old view is ours to free; the view itself goes below.
    delete layout->replaceWidget(m_stepView, view);
    QWidget* old = m_stepView;
    m_stepView = view;
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        box->setStretchFactor(view, 1);
    if (keepFocus) {
        // On screen before it takes the focus: a screen reader passes over a control told
        // focused while hidden (the layout would show the view only at the next turn).
        view->show();
        // With a dialog over the page the window only keeps the place, for when it is active
        // again. A view with nothing to take the keys (a spinner until its document comes, the
        // help after a save), or a step whose pressed control is under way: the page holds them
        // until a step takes them, named by its title, or, while the pressed control's work is
        // under way, untold: a screen reader stays on that control, to which the keys come back.
        if (QWidget* again = sameControlIn(view, pressed)) {
            // The same step and control: a screen reader is in them already (on the control of
            // the drawing before) and hears neither again, only what else it is told (a failure).
            Accessibility::keepNameWhileKeysInside(view);
            Accessibility::giveFocusInPlace(again);
        } else if (QWidget* standIn = standInFor(view, pressed)) {
            // Untold, and the ring round what stands in for the control meanwhile.
            FocusMark::showKeysAt(m_layer, standIn);
            Accessibility::giveFocusUntold(m_layer);
            m_stepKeysWaiting = true;
            m_keysWaitFor = pressed;
        } else if (!focusStepView(view)) {
            if (workDone) {
                // A save done, its control gone, nothing more to do in the step (the help): the
                // officer goes on to a row of the results, or, the page cleared, to the searches.
                (showsRows() ? static_cast<QWidget*>(m_rows) : m_menuButton)->setFocus(Qt::OtherFocusReason);
            } else {
                m_layer->setFocus(Qt::OtherFocusReason);
                // Held untold while the work was under way (a save done, its control gone): told now.
                Accessibility::tellFocusOn(m_layer);
                m_stepKeysWaiting = true;
            }
        }
    }
    // Hidden once the focus has left it: hiding the focus would hand it to the result list.
    // The old view may be the sender of the click that led here.
    Accessibility::retireView(old, focused);
    // The step the reader was told of, drawn again (its field off after a save, a document
    // come): said no more, wherever the focus went.
    if (m_stepHeard == subject)
        return;
    // Once shown (the layout shows it on the next turn of the loop). Where the focus moved
    // into the view, the reader names the view as it says the control.
    QTimer::singleShot(0, view, [this, view, subject] {
        QWidget* now = QApplication::focusWidget();
        if ((now && view->isAncestorOf(now)) || Accessibility::announcePage(view))
            m_stepHeard = subject;
    });
}

void CheckPageFrame::addSearch(const QString& menuText, std::optional<SearchKeySet> keys, std::function<void()> open)
{
    m_menu->addAction(menuText, this, open);
    if (keys)
        m_layer->bind(*keys, std::move(open));
}

void CheckPageFrame::redrawRows()
{
    m_rows->clear();
    const QList<SearchRowTile> tiles = rowTiles();
    for (const SearchRowTile& tile : tiles) {
        addRowTileItem(m_rows, tile);
    }
    showBody(!tiles.isEmpty());
}

QCoro::Task<void> CheckPageFrame::finishSearch(QCoro::Task<void> search)
{
    QPointer<CheckPageFrame> self(this);
    std::exception_ptr error;
    try {
        co_await std::move(search);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    self->redrawRows();
    // Answered with rows where the page held the keys (the card gone): the list takes them on its
    // first row, which Return opens.
    if (!error && self->showsRows() && QApplication::focusWidget() == self->m_layer)
        self->m_rows->setFocus(Qt::OtherFocusReason);
    if (error) {
        const Notice notice = searchFailureNotice(error);
        showNotice(self, notice.kind, notice.title, notice.message);
    }
    Q_EMIT self->searchFinished();
}

void CheckPageFrame::openOnStart(std::function<void()> open)
{
    // Once the page is on its stack, so that the dialog takes the focus after the page did.
    QTimer::singleShot(0, this, [this, open = std::move(open)] { start(open); });
}

QCoro::Task<void> CheckPageFrame::start(std::function<void()> open)
{
    QPointer<CheckPageFrame> self(this);
    // Never throws: a missing or unreadable token gives an empty office name.
    const HomeProfile profile = co_await loadHomeProfile();
    if (!self)
        co_return;
    self->m_title->setText(self->m_titlePrefix + profile.officeName);
    Accessibility::namePage(self->m_layer, self->m_title->text());
    open();
}

void CheckPageFrame::openSearchDialog(SearchDialogKind kind, SearchHandler onSearch)
{
    QPointer<CheckPageFrame> self(this);
    SearchDialog::open(this, kind, std::move(onSearch), [self](NoticeKind k, const QString& title, const QString& text) {
        if (self)
            showNotice(self, k, title, text);
    });
}
