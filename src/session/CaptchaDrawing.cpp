/*
 * Draws the captcha's text first, then the random values for its picture. Letters, angles and
 * offsets hold one entry per character in text order, while lineStarts and lineEnds pair up by
 * index.
 */
#include "session/CaptchaDrawing.h"

#include <numbers>
#include <random>

CaptchaDrawing generateCaptcha()
{
    std::mt19937 generator{std::random_device{}()};
    // The distribution includes both its bounds, hence n - 1: below(10) gives 0 to 9, so letter
    // sizes run from 20 to 29.
    auto below = [&generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
    auto real = [&generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); };

    CaptchaDrawing d;
    for (int i = 0; i < CaptchaDrawing::length; ++i)
        d.captchaText.append(CaptchaDrawing::alphabet.at(below(int(CaptchaDrawing::alphabet.size()))));
    for (QChar c : d.captchaText) {
        CaptchaLetter letter;
        letter.character = c;
        letter.size = 20 + below(10);
        letter.red = below(255);
        letter.green = below(255);
        letter.blue = below(255);
        d.letters.append(letter);
    }
    for (int i = 0; i < CaptchaDrawing::lineCount; ++i)
        d.lineStarts.append(QPointF(real() * 150, real() * 60));
    for (int i = 0; i < CaptchaDrawing::lineCount; ++i)
        d.lineEnds.append(QPointF(real() * 150, real() * 60));
    // Stretches 0..1 to -1..1, so a letter tilts at most 18 degrees either way.
    for (int i = 0; i < CaptchaDrawing::length; ++i)
        d.angles.append((2 * real() - 1) * std::numbers::pi / 10);
    for (int i = 0; i < CaptchaDrawing::length; ++i)
        d.xOffsets.append(real() * 5);
    for (int i = 0; i < CaptchaDrawing::length; ++i)
        d.yOffsets.append(real() * 10 - 5);
    return d;
}
