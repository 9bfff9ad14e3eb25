#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows, left to right, wrapping onto a new row when the width runs out;
// each row is centred.
class CentredFlowLayout : public QLayout {
public:
    explicit CentredFlowLayout(QWidget* parent = nullptr, int spacing = 16);
    ~CentredFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // Number of rows the items take at a width (test seam for wrapping).
    int rowsAt(int width) const;

private:
    int arrange(const QRect& rect, bool apply, int* rows = nullptr) const;

    QList<QLayoutItem*> m_items;
    int m_gap;
};
