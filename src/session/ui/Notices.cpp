#include "session/ui/Notices.h"

#include "widgets/Accessibility.h"
#include "widgets/ActingPress.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

// How far above the window's foot a notice ends: clear of a step's row of buttons.
constexpr int noticeFootClearance = 72;
QColor colourOf(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::Warning:
        return QColor(0xef, 0x6c, 0x00);
    case NoticeKind::Failure:
        return QColor(0xc6, 0x28, 0x28);
    case NoticeKind::Success:
        return QColor(0x2e, 0x7d, 0x32);
    }
    return Qt::gray;
}

QStyle::StandardPixmap iconOf(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case NoticeKind::Failure:
        return QStyle::SP_MessageBoxCritical;
    case NoticeKind::Success:
        return QStyle::SP_DialogApplyButton;
    }
    return QStyle::SP_MessageBoxInformation;
}

NoticeOverlay* overlayOf(QWidget* window, bool create)
{
    auto* overlay = window->findChild<NoticeOverlay*>(QString(), Qt::FindDirectChildrenOnly);
    if (!overlay && create)
        overlay = new NoticeOverlay(window);
    return overlay;
}
} // namespace

void showNotice(QWidget* page, NoticeKind kind, const QString& title, const QString& message)
{
    if (!page || !page->isVisible())
        return;
    QWidget* window = page->window();
    overlayOf(window, true)->present(Notice{kind, title, message}, page);
}

void holdNoticesWhile(QWidget* dialog)
{
    QWidget* window = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (window)
        overlayOf(window, true)->holdWhile(dialog);
}

NoticeOverlay::NoticeOverlay(QWidget* window)
    : QWidget(window)
    , m_title(new QLabel(this))
    , m_message(new QLabel(this))
    , m_icon(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_TranslucentBackground);
    // A screen reader says a notification as it shows, wherever the focus is; an alert inside
    // the window it would not. Its labels are its words: a name or description as well would
    // be said besides them.
    Accessibility::setRole(this, QAccessible::Notification);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_message->setWordWrap(true);
    for (QLabel* l : {m_title, m_message}) {
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        l->setTextFormat(Qt::PlainText);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);
    m_timer->setSingleShot(true);
    // Its full time: a coarse timer may end it a twentieth early.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        hide();
        m_pressedPast = false;
        release();
    });
    // The window's resizes, and the officer's presses anywhere in it, whichever of its widgets
    // takes them.
    qApp->installEventFilter(this);
    hide();
}

bool NoticeOverlay::held() const
{
    return m_dialogsOpen > 0 || (isVisible() && m_timer->isActive() && !m_pressedPast);
}

void NoticeOverlay::present(const Notice& notice, QWidget* page)
{
    if (!held()) {
        display(notice);
        return;
    }
    // Told again before its turn, or while it is on screen: once is enough.
    const Notice* last = !m_waiting.empty() ? &m_waiting.back().notice : isVisible() ? &m_notice : nullptr;
    if (last && *last == notice)
        return;
    m_waiting.push_back(Waiting{notice, page});
}

void NoticeOverlay::holdWhile(QWidget* dialog)
{
    ++m_dialogsOpen;
    m_holders.append(dialog);
    if (isVisible() && m_notice.kind == NoticeKind::Success)
        hide();
    // Ended as the dialog is answered, not only once it is deleted, which a nested loop defers.
    auto ended = std::make_shared<bool>(false);
    const QPointer<QWidget> held(dialog);
    const auto end = [this, ended, held] {
        if (std::exchange(*ended, true))
            return;
        --m_dialogsOpen;
        m_holders.removeAll(held);
        m_holders.removeAll(nullptr);
        release();
    };
    if (auto* asked = qobject_cast<QDialog*>(dialog))
        connect(asked, &QDialog::finished, this, end);
    connect(dialog, &QObject::destroyed, this, end);
}

void NoticeOverlay::release()
{
    while (!held() && !m_waiting.empty()) {
        const Waiting next = m_waiting.front();
        m_waiting.pop_front();
        // A page's own word is not said over the page that took its place; a word for the
        // window (a save's outcome) is said wherever the officer is.
        if (next.page && next.page->isVisible())
            display(next.notice);
    }
}

void NoticeOverlay::display(const Notice& notice)
{
    // The one on screen goes at once; the new one gets its full time.
    hide();
    m_pressedPast = false;
    m_notice = notice;
    m_title->setText(notice.title);
    m_message->setText(notice.message);
    m_message->setVisible(!notice.message.isEmpty());
    m_icon->setPixmap(style()->standardIcon(iconOf(notice.kind)).pixmap(28, 28));
    place();
    // Showing tells assistive technology, with the texts already in place.
    show();
    raise();
    m_timer->start(durationMs);
}

std::optional<Notice> NoticeOverlay::shownIn(QWidget* window)
{
    if (!window)
        return std::nullopt;
    NoticeOverlay* overlay = overlayOf(window->window(), false);
    if (!overlay || !overlay->isVisible())
        return std::nullopt;
    return overlay->m_notice;
}

bool NoticeOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize && isVisible())
        place();
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::ApplicationDeactivate:
        m_pressCounted = false;
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        // A press that no widget takes goes on to the widgets around it: one press, once.
        if (!m_pressCounted && isVisible() && !m_pressedPast && ActingPress::acts(watched, event, this)
            && pressedWithin(ActingPress::widgetOf(watched))) {
            m_pressCounted = event->type() != QEvent::Shortcut && event->type() != QEvent::InputMethod;
            m_pressedPast = true;
            release();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool NoticeOverlay::pressedWithin(const QWidget* pressed) const
{
    if (!pressed)
        return false;
    // The notice's window, or a dialog over it; not a dialog that holds the notices (a file
    // chooser's typing is not the officer going on in the window behind it).
    for (const QWidget* w = pressed->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        for (const QPointer<QWidget>& holder : m_holders)
            if (holder == w)
                return false;
        if (w == parentWidget())
            return true;
    }
    return false;
}

void NoticeOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(path, colourOf(m_notice.kind));
}

void NoticeOverlay::place()
{
    auto* window = parentWidget();
    const int width = qMin(520, window->width() - 32);
    adjustSize();
    setFixedWidth(qMax(width, 200));
    const int height = heightForWidth(this->width()) > 0 ? heightForWidth(this->width()) : sizeHint().height();
    setFixedHeight(height);
    // Above the row of buttons at the foot of a step ("Kembali"), which it must not cover.
    move((window->width() - this->width()) / 2, window->height() - height - noticeFootClearance);
}
