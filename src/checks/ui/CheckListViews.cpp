#include "checks/ui/CheckListViews.h"

#include "widgets/Accessibility.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The row's panel as the style draws an item: the selection, the hover and the focus.
void paintRowPanel(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const QWidget* widget)
{
    QStyleOptionViewItem panel(option);
    panel.index = index;
    panel.features = QStyleOptionViewItem::None;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
    // The current row of the list that has the keys, as every item the style draws.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QColor rowTextColour(const QStyleOptionViewItem& option)
{
    return option.palette.color(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive,
                                option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                      : QPalette::Text);
}

// What the row is drawn on: the accent where it is chosen, as the style fills it, else the
// list's own ground.
QColor rowFill(const QStyleOptionViewItem& option, const QListView* view)
{
    if (!(option.state & QStyle::State_Selected))
        return view->viewport()->palette().color(view->viewport()->backgroundRole());
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : option.state & QStyle::State_Active   ? QPalette::Active
                                                                               : QPalette::Inactive;
    return option.palette.color(group, QPalette::Highlight);
}

// The mark glyph in its colour as it reads on the row's fill, at its pixel size, in its box.
void paintRowMark(QPainter* painter, const QRect& box, const QString& glyph, const QColor& colour, int pixelSize,
                  const QStyleOptionViewItem& option, const QListView* view, Qt::Alignment align)
{
    QFont f = option.font;
    f.setPixelSize(pixelSize);
    painter->setFont(f);
    painter->setPen(Theme::readableOn(colour, rowFill(option, view)));
    painter->drawText(box, int(align), glyph);
}

// A finding row: 4 by 3 margins, the 22 pixel wide mark at the top, then the message wrapped.
class FindingRowDelegate : public QStyledItemDelegate {
public:
    explicit FindingRowDelegate(QListView* view) : QStyledItemDelegate(view), m_view(view) {}

    static constexpr int marginX = 4;
    static constexpr int marginY = 3;
    static constexpr int markWidth = 22;
    static constexpr int markPixels = 15;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int width = std::max(m_view->viewport()->width(), 80);
        const QFontMetrics metrics(option.font);
        const QString message = index.data(FindingListModel::MessageRole).toString();
        const int textWidth = messageWidth(width);
        // Most messages take one line: measuring a wrapped block only when they do not.
        const int textHeight = metrics.horizontalAdvance(message) <= textWidth
                                   ? metrics.height()
                                   : metrics.boundingRect(QRect(0, 0, textWidth, 100000),
                                                          Qt::TextWordWrap, message).height();
        QFont markFont = option.font;
        markFont.setPixelSize(markPixels);
        const int markHeight = QFontMetrics(markFont).height();
        return {width, std::max(textHeight, markHeight) + 2 * marginY};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        paintRowPanel(painter, option, index, m_view);
        painter->save();
        const QRect inner = option.rect.adjusted(marginX, marginY, -marginX, -marginY);
        const bool passed = index.data(FindingListModel::PassedRole).toBool();
        paintRowMark(painter, QRect(inner.left(), inner.top(), markWidth, inner.height()),
                     passed ? QStringLiteral("\u2714") : QStringLiteral("\u2716"),
                     passed ? Theme::markGreen() : Theme::markRed(), markPixels, option, m_view,
                     Qt::AlignLeft | Qt::AlignTop);
        painter->setFont(option.font);
        painter->setPen(rowTextColour(option));
        const int left = inner.left() + markWidth + spacing();
        painter->drawText(QRect(left, inner.top(), messageWidth(option.rect.width()), inner.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                          index.data(FindingListModel::MessageRole).toString());
        painter->restore();
    }

private:
    int spacing() const { return m_view->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing); }
    int messageWidth(int rowWidth) const { return std::max(rowWidth - 2 * marginX - markWidth - spacing(), 20); }

    QListView* m_view;
};

// A verification tile as the result rows draw it: the style's layout margins, the mark (green
// tick when done, else a red dot), then the bold title over the subtitle.
class TileRowDelegate : public QStyledItemDelegate {
public:
    explicit TileRowDelegate(QListView* view) : QStyledItemDelegate(view), m_view(view) {}

    static constexpr int markPixels = 14;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(option.font);
        // A tile without a subtitle is one line high.
        if (index.data(VerificationTileModel::SubtitleRole).toString().isEmpty())
            return {m_view->viewport()->width(), 2 * margin() + metrics.height()};
        return {m_view->viewport()->width(), 2 * margin() + 2 * metrics.height() + vspacing()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        paintRowPanel(painter, option, index, m_view);
        painter->save();
        const QRect inner = option.rect.adjusted(margin(), margin(), -margin(), -margin());
        const bool done = index.data(VerificationTileModel::DoneRole).toBool();
        const QString glyph = done ? QStringLiteral("\u2714") : QStringLiteral("\u25CF");
        QFont markFont = option.font;
        markFont.setPixelSize(markPixels);
        const int markWidth = QFontMetrics(markFont).horizontalAdvance(glyph);
        paintRowMark(painter, QRect(inner.left(), inner.top(), markWidth, inner.height()), glyph,
                     done ? Theme::markGreen() : Theme::markRed(), markPixels, option, m_view,
                     Qt::AlignLeft | Qt::AlignVCenter);
        const int left = inner.left() + markWidth + hspacing();
        const int lineHeight = QFontMetrics(option.font).height();
        const QRect titleRect(left, inner.top(), inner.right() - left, lineHeight);
        const QRect subtitleRect(left, titleRect.bottom() + 1 + vspacing(), inner.right() - left, lineHeight);
        painter->setPen(rowTextColour(option));
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(bold).elidedText(index.data(VerificationTileModel::TitleRole).toString(),
                                                        Qt::ElideRight, titleRect.width()));
        painter->setFont(option.font);
        painter->drawText(subtitleRect, Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(VerificationTileModel::SubtitleRole).toString());
        painter->restore();
    }

private:
    int margin() const { return m_view->style()->pixelMetric(QStyle::PM_LayoutLeftMargin); }
    int hspacing() const { return m_view->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing); }
    int vspacing() const { return m_view->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing); }

    QListView* m_view;
};

// What both lists share: rows laid out again for a new width, scrolled by the pixel, no
// editing, one row chosen at a time.
void setUpRowList(QListView* view)
{
    view->setResizeMode(QListView::Adjust);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Accessibility::speakCurrentRowOnFocus(view);
}

} // namespace

FindingListView::FindingListView(const QList<Finding>& findings, QWidget* parent)
    : QListView(parent)
{
    setUpRowList(this);
    setAccessibleName(QStringLiteral("Daftar temuan"));
    setFrameShape(QFrame::NoFrame);
    // The rows sit on the page as the step view's other lines do, in the palette of the shell
    // the list is shown in (a copy of the colour taken as it is made would be the palette of
    // none yet).
    viewport()->setBackgroundRole(QPalette::Window);
    setItemDelegate(new FindingRowDelegate(this));
    // A row's height follows the width its message wraps in: a new width lays the rows out again.
    setWordWrap(true);
    // The wrapped rows differ in height: thousands are measured a batch at a time, so the first
    // rows show at once and the loop keeps turning while the rest are laid out.
    setLayoutMode(QListView::Batched);
    setBatchSize(50);
    m_model.setFindings(findings);
    setModel(&m_model);
}

VerificationListView::VerificationListView(const QList<VerificationTile>& tiles,
                                           std::function<void(const QString&, int)> onOpen, QWidget* parent)
    : QListView(parent)
    , m_onOpen(std::move(onOpen))
{
    setUpRowList(this);
    setItemDelegate(new TileRowDelegate(this));
    setUniformItemSizes(true);
    m_model.setTiles(tiles);
    setModel(&m_model);
    connect(this, &QAbstractItemView::clicked, this, &VerificationListView::open);
    // The bar's arrows, track, handle and wheel move the list as the officer's own moves do:
    // the place given on return is let go.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_place.reset(); });
}

int VerificationListView::topRow() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int VerificationListView::scrollOffset() const
{
    return verticalScrollBar()->value();
}

void VerificationListView::restorePlace(const QString& catatanId, int scrollOffset)
{
    m_place = std::make_pair(catatanId, scrollOffset);
    applyPlace();
}

void VerificationListView::applyPlace()
{
    if (!m_place || m_model.rowCount() == 0)
        return;
    const auto& [id, offset] = *m_place;
    // The bar's range follows the rows laid out for the list's size.
    doItemsLayout();
    verticalScrollBar()->setValue(offset);
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (id.isEmpty() || m_model.idAt(row) != id)
            continue;
        const QModelIndex at = m_model.index(row);
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        // Moved only when none of it shows (a list made lower meanwhile): a row cut at an edge
        // stays where the officer had it.
        if (!viewport()->rect().intersects(visualRect(at)))
            scrollTo(at, EnsureVisible);
        break;
    }
}

void VerificationListView::open(const QModelIndex& index)
{
    if (!index.isValid() || !m_onOpen)
        return;
    m_onOpen(index.data(VerificationTileModel::IdRole).toString(), scrollOffset());
}

void VerificationListView::keyPressEvent(QKeyEvent* event)
{
    m_place.reset();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (currentIndex().isValid() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            open(currentIndex());
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void VerificationListView::mousePressEvent(QMouseEvent* event)
{
    m_place.reset();
    QListView::mousePressEvent(event);
}

void VerificationListView::wheelEvent(QWheelEvent* event)
{
    m_place.reset();
    QListView::wheelEvent(event);
}

void VerificationListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Laid out for its real size only now: the place is taken again.
    applyPlace();
}
