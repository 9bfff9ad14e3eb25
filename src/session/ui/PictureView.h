#pragma once

#include <QPixmap>
#include <QWidget>

// A picture of the asset bundle, drawn centred and scaled to fit, or stretched over the whole
// widget. A missing picture leaves the widget empty.
class PictureView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Fit, Stretch };

    PictureView(const QString& assetName, Mode mode, QWidget* parent = nullptr);
    // A diagonal two-colour backdrop behind a fitted picture.
    void setBackdrop(const QColor& from, const QColor& to);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    Mode m_mode;
    QColor m_from;
    QColor m_to;
};
