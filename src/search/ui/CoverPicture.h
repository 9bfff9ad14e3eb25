#pragma once

#include <QPixmap>
#include <QWidget>

// A picture scaled to cover the whole widget, cut at the sides that overflow (a background),
// or, fitted, scaled to show whole and centred (a document); the panel colour where there is none.
class CoverPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    void setFitted(bool fitted);
    // Where the picture is drawn at the widget's size (beyond the widget where it is cut).
    QRect pictureRect() const;
    // The picture as last drawn, at pictureRect's size then.
    const QPixmap& drawnPicture() const { return m_scaled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Scaled again only for another picture or size.
    const QPixmap& scaledPicture();

    QPixmap m_picture;
    QPixmap m_scaled;
    bool m_fitted = false;
};
