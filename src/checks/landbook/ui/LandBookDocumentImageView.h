#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>

class QPushButton;

// The picture of the book's measurement document in a bordered box, scaled to cover it, with
// "Kembali" and, for a document without its picture mark, "Perbaiki". Changes nothing itself.
class LandBookDocumentImageView : public QWidget {
    Q_OBJECT
public:
    LandBookDocumentImageView(const QByteArray& imageBytes, bool hasImage, std::function<void()> onBack,
                              std::function<void()> onRepair, QWidget* parent = nullptr);

    bool showsPicture() const { return !m_image.isNull(); }

private:
    QImage m_image;
};
