#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// The map image of a measurement document, fitted in proportion on the repeated background
// picture; a graphic for assistive technology, named by the page.
class MeasurementPicture : public QWidget {
    Q_OBJECT
public:
    MeasurementPicture(const QByteArray& imageBytes, const QString& name, QWidget* parent = nullptr);

    bool showsImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    QImage m_image;
};
