#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;

// The labels of a choice list's items, and the index of the item with a value (0 if none).
template <class Item>
QStringList printChoiceLabels(const QList<Item>& items)
{
    QStringList labels;
    for (const Item& item : items)
        labels << item.label;
    return labels;
}
template <class Item>
int printChoiceIndex(const QList<Item>& items, const QString& value)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).value == value)
            return int(i);
    return 0;
}

// A labelled drop-down of a map view ("Skala: ", "Rotasi: "): closed it shows the current
// item's label; choosing an entry makes it current and reports its index.
class PrintChoiceBox : public QWidget {
    Q_OBJECT
public:
    PrintChoiceBox(const QString& label, int width, QWidget* parent = nullptr);

    void setItems(const QStringList& labels, int current);
    int currentIndex() const;
    QString currentLabel() const;
    // As if the officer chose the entry (tests and the keyboard).
    void choose(int index);

Q_SIGNALS:
    void chosen(int index);

private:
    QComboBox* m_combo;
    QString m_name;
};
