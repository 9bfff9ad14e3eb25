#include "widgets/Theme.h"

#include "base/AppConfig.h"

#include <QApplication>
#include <QStyleHints>
#include <QWidget>

namespace Theme {

bool systemPrefersDark()
{
    // Qt 6.4 has no colour-scheme hint: the platform's default palette tells.
    static const bool dark = [] {
        const QPalette p = QGuiApplication::palette();
        return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
    }();
    return dark;
}

QPalette palette(QColor accent, bool dark)
{
    QPalette p;
    const QColor window = dark ? QColor(0x30, 0x30, 0x30) : QColor(0xf2, 0xf2, 0xf2);
    const QColor base = dark ? QColor(0x24, 0x24, 0x24) : QColor(0xff, 0xff, 0xff);
    const QColor text = dark ? QColor(0xee, 0xee, 0xee) : QColor(0x21, 0x21, 0x21);
    const QColor button = dark ? QColor(0x42, 0x42, 0x42) : QColor(0xe0, 0xe0, 0xe0);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, dark ? QColor(0x2c, 0x2c, 0x2c) : QColor(0xf7, 0xf7, 0xf7));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dark ? QColor(0x9e, 0x9e, 0x9e) : QColor(0x75, 0x75, 0x75));
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, accent.lightness() > 150 ? Qt::black : Qt::white);
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9e, 0x9e, 0x9e));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9e, 0x9e, 0x9e));
    return p;
}

void apply(QWidget* shell, QColor accent)
{
    shell->setPalette(palette(accent, systemPrefersDark()));
    shell->setAutoFillBackground(true);
}

QColor gradientStart()
{
    const Colour c = AppConfig::instance().gradientStartColor;
    return QColor(c.red, c.green, c.blue, c.alpha);
}

QColor gradientEnd()
{
    const Colour c = AppConfig::instance().gradientEndColor;
    return QColor(c.red, c.green, c.blue, c.alpha);
}

} // namespace Theme
