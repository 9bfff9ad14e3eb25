#pragma once

#include "session/CaptchaDrawing.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

class QPainter;
class QToolButton;

// Draws a captcha state on a canvas: noise lines, then the letters, each turned and shifted.
class CaptchaPainter {
public:
    explicit CaptchaPainter(const CaptchaDrawing& drawing)
        : m_drawing(drawing)
    {
    }
    // Returns the characters in the order they were drawn.
    QString paint(QPainter& painter, const QSizeF& canvas) const;

private:
    const CaptchaDrawing& m_drawing;
};

class CaptchaBox;

// The captcha picture; assistive technology reads it as a picture to copy, never its text.
class CaptchaCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CaptchaCanvas(CaptchaBox* box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CaptchaBox* m_box;
};

// Six random characters, distorted and crossed by noise lines, with a refresh button. It tells
// its owner each new text; the owner compares what the officer types.
class CaptchaBox : public QWidget {
    Q_OBJECT
public:
    explicit CaptchaBox(std::function<void(const QString&)> onCaptchaGenerated, QWidget* parent = nullptr);

    void generateCaptcha();

    // Test seams: the state last generated, the characters the painter last drew, the image.
    const CaptchaDrawing& drawing() const { return m_drawing; }
    QString paintedText() const { return m_paintedText; }
    const QPixmap& image() const { return m_image; }
    QToolButton* refreshButton() const { return m_refresh; }
    // The picture of the code (a graphic for assistive technology).
    QWidget* picture() const { return m_canvas; }
    // Whether the code is asked for: the picture tells what to type, and the refresh button
    // draws a new code, only while its field is on.
    void setAsked(bool asked);

Q_SIGNALS:
    // After each generation, once the owner has the new text: a field typed for the old
    // drawing starts empty again.
    void generated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void(const QString&)> m_onGenerated;
    CaptchaDrawing m_drawing;
    QString m_paintedText;
    QPixmap m_image;
    CaptchaCanvas* m_canvas;
    QToolButton* m_refresh;
};
