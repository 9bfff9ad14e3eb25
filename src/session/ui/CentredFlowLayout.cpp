#include "session/ui/CentredFlowLayout.h"

#include <QWidget>

CentredFlowLayout::CentredFlowLayout(QWidget* parent, int spacing)
    : QLayout(parent)
    , m_gap(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

CentredFlowLayout::~CentredFlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CentredFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* CentredFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QSize CentredFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

QSize CentredFlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        width += item->sizeHint().width() + (width > 0 ? m_gap : 0);
        height = qMax(height, item->sizeHint().height());
    }
    return {width, height};
}

void CentredFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int CentredFlowLayout::rowsAt(int width) const
{
    int rows = 0;
    arrange(QRect(0, 0, width, 0), false, &rows);
    return rows;
}

int CentredFlowLayout::arrange(const QRect& rect, bool apply, int* rowCount) const
{
    // Split into rows first, then place each row centred.
    QList<QList<QLayoutItem*>> rows;
    int used = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const int w = item->sizeHint().width();
        if (rows.isEmpty() || (used > 0 && used + m_gap + w > rect.width())) {
            rows.append(QList<QLayoutItem*>());
            used = 0;
        }
        used += (used > 0 ? m_gap : 0) + w;
        rows.last().append(item);
    }
    int y = rect.y();
    for (const auto& row : rows) {
        int rowWidth = 0;
        int rowHeight = 0;
        for (QLayoutItem* item : row) {
            rowWidth += item->sizeHint().width() + (rowWidth > 0 ? m_gap : 0);
            rowHeight = qMax(rowHeight, item->sizeHint().height());
        }
        int x = rect.x() + qMax(0, (rect.width() - rowWidth) / 2);
        for (QLayoutItem* item : row) {
            if (apply)
                item->setGeometry(QRect(QPoint(x, y), item->sizeHint()));
            x += item->sizeHint().width() + m_gap;
        }
        y += rowHeight + m_gap;
    }
    if (rowCount)
        *rowCount = int(rows.size());
    return rows.isEmpty() ? 0 : y - m_gap - rect.y();
}
