#include "maps/ui/PrintChoiceBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

PrintChoiceBox::PrintChoiceBox(const QString& label, int width, QWidget* parent) : QWidget(parent)
{
    setFixedWidth(width);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* caption = new QLabel(label, this);
    layout->addWidget(caption);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(label.trimmed());
    // Spoken as "Skala" or "Rotasi"; the bare numbers of its entries say nothing on their own.
    m_name = label.trimmed();
    if (m_name.endsWith(u':'))
        m_name.chop(1);
    m_combo->setAccessibleName(m_name);
    m_combo->view()->setAccessibleName(m_name);
    // The open list is at most 350 high.
    m_combo->view()->setMaximumHeight(350);
    caption->setBuddy(m_combo);
    layout->addWidget(m_combo, 1);
    connect(m_combo, &QComboBox::activated, this, [this](int index) { Q_EMIT chosen(index); });
}

void PrintChoiceBox::setItems(const QStringList& labels, int current)
{
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    m_combo->addItems(labels);
    for (int i = 0; i < labels.size(); ++i)
        m_combo->setItemData(i, m_name + u' ' + labels.at(i), Qt::AccessibleTextRole);
    m_combo->setCurrentIndex(current);
}

int PrintChoiceBox::currentIndex() const
{
    return m_combo->currentIndex();
}

QString PrintChoiceBox::currentLabel() const
{
    return m_combo->currentText();
}

void PrintChoiceBox::choose(int index)
{
    m_combo->setCurrentIndex(index);
    Q_EMIT chosen(index);
}
