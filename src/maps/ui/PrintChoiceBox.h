#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;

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
};
