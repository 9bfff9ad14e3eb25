#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture fitted in proportion and centred on the repeated background picture.
class FittedPicture : public QWidget {
    Q_OBJECT
public:
    explicit FittedPicture(QWidget* parent = nullptr);

    void setImage(const QByteArray& bytes);
    bool showsImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    QImage m_image;
};
