#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// One drawn character of the captcha.
struct CaptchaLetter {
    QChar character;
    int size = 20;
    int red = 0;
    int green = 0;
    int blue = 0;
    double opacity = 0.7;
    int weight = 700;
};

// Everything a captcha drawing needs, made at once by generateCaptcha.
struct CaptchaDrawing {
    static inline const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static constexpr int length = 6;
    static constexpr int lineCount = 100;
    static constexpr double width = 150;
    static constexpr double height = 60;

    QString captchaText;
    QList<CaptchaLetter> letters;
    QList<QPointF> lineStarts;
    QList<QPointF> lineEnds;
    QList<double> angles;   // radians
    QList<double> xOffsets;
    QList<double> yOffsets;
};

// A new text and drawing from a generator seeded afresh (not cryptographic).
CaptchaDrawing generateCaptcha();
