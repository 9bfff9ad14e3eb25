#pragma once

#include "session/LoginRecords.h"
#include "widgets/Accessibility.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The office field of the second login step: shows the chosen office and opens a menu with a
// search box over the offices. Down leads from the search box into the rows, Enter chooses;
// assistive technology sees a combo box of the offices.
class OfficeSelector : public QWidget, public AccessibleChooser {
    Q_OBJECT
public:
    static constexpr int menuMaxHeight = 350;

    // `matching` narrows the offices for a search text.
    OfficeSelector(std::function<QList<Office>(const QString&)> matching, QWidget* parent = nullptr);

    void setChosen(const std::optional<Office>& office);
    void openMenu();
    // Test seams: the menu and its search box and rows.
    QFrame* menu() const { return m_menu; }
    QLineEdit* searchBox() const { return m_search; }
    QListWidget* rows() const { return m_rows; }
    QString shownText() const;

    QStringList choiceTexts() const override;
    QString chosenChoiceText() const override { return shownText(); }
    void chooseChoice(int index) override;
    void openChoices() override { openMenu(); }

Q_SIGNALS:
    void officeChosen(const Office& office);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillRows();
    void pick(QListWidgetItem* item);

    std::function<QList<Office>(const QString&)> m_matching;
    std::optional<Office> m_chosen;
    QList<Office> m_shown;
    QFrame* m_menu;
    QLineEdit* m_search;
    QListWidget* m_rows;
};
