#pragma once

#include <QPixmap>
#include <QWidget>

// A picture scaled to cover the whole widget, cut at the sides that overflow; the panel colour
// where there is none.
class CoverPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
