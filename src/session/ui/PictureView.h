#pragma once

#include <QFuture>
#include <QImage>
#include <QPixmap>
#include <QString>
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
    bool hasPicture() const { return !picture().isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Decoded on a worker from the moment the page is built, while the page's fonts, layout and
    // the rest of the first frame are prepared; the first paint takes the result.
    const QPixmap& picture() const;

    QFuture<QImage> m_decoding;
    mutable QPixmap m_picture;
    mutable bool m_decoded = false;
    Mode m_mode;
    QColor m_from;
    QColor m_to;
};
