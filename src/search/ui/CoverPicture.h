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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    bool m_fitted = false;
};
