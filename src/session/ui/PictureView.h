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
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Not decoded when the page is built: from the first show on a worker, while the rest of
    // the first frame is laid out, or here when drawn (or asked for) without a show.
    const QPixmap& picture() const;

    QString m_path;
    QFuture<QImage> m_decoding;
    mutable QPixmap m_picture;
    mutable bool m_decoded = false;
    Mode m_mode;
    QColor m_from;
    QColor m_to;
};
