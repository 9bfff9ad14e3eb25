#include "maps/ui/PrintChoiceBox.h"

#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Qt's own combo box tells a screen reader no value it reads (it offers neither a text nor a
// selection of its entries): read as the application's other choosers, by its chosen entry.
class PrintChoiceCombo : public QComboBox, public AccessibleChooser {
public:
    explicit PrintChoiceCombo(QWidget* parent)
        : QComboBox(parent)
    {
        Accessibility::install();
    }

    QStringList choiceTexts() const override
    {
        QStringList texts;
        for (int i = 0; i < count(); ++i)
            texts.append(itemText(i));
        return texts;
    }
    QString chosenChoiceText() const override { return currentText(); }
    bool isChosenChoice(int index) const override { return index == currentIndex(); }
    void chooseChoice(int index) override
    {
        setCurrentIndex(index);
        Q_EMIT activated(index);
    }
    void openChoices() override { showPopup(); }

    // Qt draws the open list's rows in the platform's menu colours, which take the place of every
    // colour not set on the list itself: here in the page's, whose chosen row reads 4.5:1 (white
    // on the platform's blue stood 3.7:1).
    void showPopup() override
    {
        QComboBox::showPopup();
        QPalette page = palette();
        page.setResolveMask(~QPalette::ResolveMask{});
        view()->setPalette(page);
    }
};

} // namespace

PrintChoiceBox::PrintChoiceBox(const QString& label, int width, QWidget* parent) : QWidget(parent)
{
    setFixedWidth(width);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* caption = new QLabel(label, this);
    layout->addWidget(caption);
    m_combo = new PrintChoiceCombo(this);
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
