#include "checks/ui/StepHeader.h"

#include "widgets/Accessibility.h"
#include "widgets/PageAnnouncement.h"
#include "widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class StepCircle : public QWidget {
public:
    StepCircle(int number, int count, bool current, QWidget* parent)
        : QWidget(parent)
        , m_number(number)
        , m_current(current)
    {
        setFixedSize(24, 24);
        setObjectName(current ? QStringLiteral("CurrentStep") : QStringLiteral("Step"));
        // Said as words: the check mark and the bare numbers say nothing to a listener.
        Accessibility::setRole(this, QAccessible::StaticText);
        setAccessibleName(QStringLiteral("Langkah %1 dari %2").arg(number).arg(count)
                          + (current ? QStringLiteral(", langkah yang sedang dikerjakan") : QString()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, Theme::gradientStart());
        gradient.setColorAt(1, Theme::gradientEnd());
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(rect());
        painter.setPen(Qt::white);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(13);
        painter.setFont(f);
        painter.drawText(rect(), Qt::AlignCenter, m_current ? QStringLiteral("\u2714") : QString::number(m_number));
    }

private:
    int m_number;
    bool m_current;
};

QWidget* joiningLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(2);
    line->setMinimumWidth(40);
    line->setStyleSheet(QStringLiteral("background: #bdbdbd;"));
    return line;
}

} // namespace

StepHeader::StepHeader(const QString& title, int phase, QWidget* parent, int circles)
    : QWidget(parent)
    , m_phase(phase)
{
    setObjectName(QStringLiteral("StepHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("StepTitle"));
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int number = 1; number <= circles; ++number) {
        if (number > 1)
            row->addWidget(joiningLine(this), 0, Qt::AlignVCenter);
        row->addWidget(new StepCircle(number, circles, number == phase, this));
    }
    row->addStretch();
    layout->addLayout(row);
    // The view it heads is the step: it is named by the title.
    if (parent)
        Accessibility::namePage(parent, title);
}
