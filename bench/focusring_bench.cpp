// Drawing the focus ring as the program's style draws it: round a field of the login page's size
// (Qt's focus frame, 3 px out of a 300 × 35 field) and round a list's current row (a 600 × 24
// row), into an image. The ring is drawn anew with its control (the field's cursor blinks twice a
// second) and with every list row that is current while the list has the keys.
#include "widgets/Theme.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void themed()
{
    static QWidget shell;
    static const bool applied = (Theme::apply(&shell, Theme::redAccent()), true);
    (void)applied;
}

void BM_FocusRingRoundAField(benchmark::State& state)
{
    themed();
    QImage image(306, 41, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOption option;
    option.rect = image.rect();
    for (auto _ : state)
        QApplication::style()->drawControl(QStyle::CE_FocusFrame, &option, &painter, nullptr);
}
BENCHMARK(BM_FocusRingRoundAField);

void BM_FocusRingRoundAListRow(benchmark::State& state)
{
    themed();
    QListView list;
    QImage image(600, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionFocusRect option;
    option.initFrom(&list);
    option.rect = image.rect();
    for (auto _ : state)
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &list);
}
BENCHMARK(BM_FocusRingRoundAListRow);

} // namespace
