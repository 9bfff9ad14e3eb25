#pragma once

#include <QWidget>

// The header of a check page's phase views: the phase title and three (or `circles`) circles
// joined by thin grey lines; the circle of the current phase shows a check mark, the others their numbers.
class StepHeader : public QWidget {
    Q_OBJECT
public:
    // phase: 1 (evaluation), 2 (verification) or 3 (approval).
    StepHeader(const QString& title, int phase, QWidget* parent = nullptr, int circles = 3);

    int phase() const { return m_phase; }

private:
    int m_phase;
};
