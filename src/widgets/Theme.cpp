#include "widgets/Theme.h"

#include "base/AppConfig.h"
#include "widgets/FocusMark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QStyleHintReturnMask>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of a colour as the accessibility guidelines define it.
double themeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The first shade from `from` towards `to` that stands `ratio` apart from `from`.
QColor themeShadeApart(const QColor& from, const QColor& to, double ratio)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    for (int step = 6; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor shade = QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                              float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                              float(a.blueF() + (b.blueF() - a.blueF()) * t));
        if (Theme::contrast(shade, from) >= ratio)
            return shade;
    }
    return b;
}

// The platform's style, but for the scroll bar's groove and handle: Fusion draws both from one
// palette colour, about 1.2:1 apart, so the empty groove read as the handle. Here the handle is
// a shade of the text colour that stands well over 3:1 from its groove, in any palette. And the
// focus: Fusion marks it in the accent, 1.4:1 on a grey button and less on a list's amber row;
// here every control and a list's current row carry the one focus mark.
class ContrastingBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FocusMark::width;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A row as the style lays it out is as high as its text, and the ring round the current row
    // lies inside it: the row grows by the ring above and below, so the ring covers no letter.
    // (The text already keeps the ring's width from the row's sides.)
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize grown = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ItemViewItem)
            grown.rheight() += 2 * FocusMark::width;
        return grown;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        switch (hint) {
        case SH_FocusFrame_AboveWidget:
            return 1;
        case SH_FocusFrame_Mask:
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned); mask && option)
                mask->region = FocusMark::ring(option->rect);
            return 1;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_FocusFrame) {
            FocusMark::paint(painter, option->rect);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // A combo box's open list draws its rows as a menu's items: its current row, while the
        // list has the keys, carries the ring as every list's does.
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        if (element == CE_MenuItem && combo && (option->state & State_Selected) && combo->view()->hasFocus())
            FocusMark::paint(painter, option->rect);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // A list's current row, while the list has the keys.
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView*>(widget)) {
            FocusMark::paint(painter, option->rect);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The arrows as the platform draws them.
        QStyleOptionSlider arrows(*bar);
        arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);

        const QColor groove = bar->palette.color(QPalette::Button);
        const QColor ink = bar->palette.color(QPalette::ButtonText);
        painter->save();
        if (bar->subControls & SC_ScrollBarGroove)
            painter->fillRect(subControlRect(control, bar, SC_ScrollBarGroove, widget), groove);
        const QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        if ((bar->subControls & SC_ScrollBarSlider) && !handle.isEmpty()) {
            // Under the pointer or held, a shade further.
            const bool active = bar->activeSubControls & SC_ScrollBarSlider;
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(themeShadeApart(groove, ink, active ? 5.5 : 4.0));
            const QRect inset = bar->orientation == Qt::Horizontal ? handle.adjusted(1, 2, -1, -2)
                                                                   : handle.adjusted(2, 1, -2, -1);
            painter->drawRoundedRect(inset, 3, 3);
        }
        painter->restore();
    }
};

} // namespace

namespace Theme {

double contrast(const QColor& a, const QColor& b)
{
    const double la = themeLuminance(a);
    const double lb = themeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& ink, const QColor& fill, double ratio)
{
    const QColor from = ink.toRgb();
    if (contrast(from, fill) >= ratio)
        return from;
    // Mixed with black or white the channels keep their proportions, so the hue stays; the shade
    // is rounded as the screen draws it. Its luminance moves one way only as it goes, so the first
    // step that stands apart is found by halving.
    constexpr int steps = 256;
    const auto shade = [&from](const QColor& end, int step) {
        const auto mix = [step](int a, int b) { return int(std::lround(a + (b - a) * double(step) / steps)); };
        return QColor(mix(from.red(), end.red()), mix(from.green(), end.green()), mix(from.blue(), end.blue()));
    };
    // Where neither end stands the ratio (asked more than 4.5 of a middle grey), the end that
    // stands furthest apart.
    QColor nearest = contrast(Qt::black, fill) >= contrast(Qt::white, fill) ? QColor(Qt::black) : QColor(Qt::white);
    int nearestStep = steps + 1;
    for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
        if (contrast(end, fill) < ratio)
            continue;
        int under = 0;
        int apart = steps;
        while (apart - under > 1) {
            const int mid = (under + apart) / 2;
            if (contrast(shade(end, mid), fill) >= ratio)
                apart = mid;
            else
                under = mid;
        }
        if (apart < nearestStep) {
            nearestStep = apart;
            nearest = shade(end, apart);
        }
    }
    return nearest;
}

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
    // Black or white, whichever reads on the accent: an amber row's white text stood 1.8:1.
    p.setColor(QPalette::HighlightedText,
               contrast(accent, Qt::black) >= contrast(accent, Qt::white) ? Qt::black : Qt::white);
    p.setColor(QPalette::Link, accent);
    // The rows of a list that is off still read 4.5:1 on the page and on a list's white.
    p.setColor(QPalette::Disabled, QPalette::Text, dark ? QColor(0x9e, 0x9e, 0x9e) : QColor(0x6e, 0x6e, 0x6e));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9e, 0x9e, 0x9e));
    return p;
}

void apply(QWidget* shell, QColor accent)
{
    const QPalette themed = palette(accent, systemPrefersDark());
    shell->setPalette(themed);
    shell->setAutoFillBackground(true);
    FocusMark::useColoursOf(themed);
    // Every scroll bar of the program, a dialog's or a pop-up's too: once, for the application.
    if (!dynamic_cast<ContrastingBarStyle*>(QApplication::style()))
        QApplication::setStyle(new ContrastingBarStyle(QApplication::style()->name()));
    FocusMark::follow();
}

void followOwner(QWidget* popUp)
{
    popUp->setAttribute(Qt::WA_WindowPropagation);
    // Resolved again, now from the owner (and again as the owner's palette changes).
    popUp->setPalette(QPalette());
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
