#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

// A picture fitted in proportion and centred on the panel colour.
class FittedPicture : public QWidget {
    Q_OBJECT
public:
    explicit FittedPicture(QWidget* parent = nullptr);

    void setImage(const QByteArray& bytes);
    bool showsImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
