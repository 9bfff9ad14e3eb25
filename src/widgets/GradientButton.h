#pragma once

#include <QColor>
#include <QPushButton>

// An action button painted with a horizontal two-colour gradient and white text; the first
// colour is on the right, the second on the left.
class GradientButton : public QPushButton {
    Q_OBJECT
public:
    GradientButton(const QString& text, QColor right, QColor left, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_right;
    QColor m_left;
};
