#pragma once

#include "widgets/Accessibility.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class SelectField;

// The field of a SelectField; assistive technology sees it as the combo box of the items.
class SelectFieldButton : public QPushButton, public AccessibleChooser {
    Q_OBJECT
public:
    explicit SelectFieldButton(SelectField* owner);

    QStringList choiceTexts() const override;
    QString chosenChoiceText() const override;
    bool isChosenChoice(int index) const override;
    void chooseChoice(int index) override;
    void openChoices() override;

private:
    SelectField* owner() const;
};
class QTimer;

// The pop-up list of a SelectField: an optional search box, the rows, the empty-list text.
class SelectPopup : public QFrame {
    Q_OBJECT
public:
    explicit SelectPopup(bool searchable, QWidget* parent);

    QLineEdit* searchBox() const { return m_search; }
    QListWidget* list() const { return m_list; }
    QLabel* emptyText() const { return m_empty; }
    // Row i of the list shows item shownIndices()[i].
    const QList<int>& shownIndices() const { return m_shown; }

    void fill(const QStringList& rows, const QStringList& matchTexts, const std::function<bool(int)>& isMarked);

Q_SIGNALS:
    void picked(int index);

private:
    void narrow();
    void pickRow(QListWidgetItem* item);

    QLineEdit* m_search = nullptr;
    QListWidget* m_list;
    QLabel* m_empty;
    QTimer* m_delay;
    QStringList m_rows;
    QStringList m_matchTexts;
    std::function<bool(int)> m_isMarked;
    QList<int> m_shown;
};

// A selection field: label, hint, the chosen item's text, and a pop-up list of the items.
class SelectField : public QWidget {
    Q_OBJECT
public:
    SelectField(const QString& label, const QString& hint, bool searchable, QWidget* parent = nullptr);

    // Rows shown in the pop-up; matchTexts are what the search box compares (the rows when empty).
    void setItems(const QStringList& rows, const QStringList& matchTexts = {});
    void setMarker(std::function<bool(int)> isMarked) { m_isMarked = std::move(isMarked); }
    // The text of the chosen item, or empty for none (the hint shows then).
    void setChosenText(const QString& text);
    QString chosenText() const { return m_chosen; }

    void openPopup();
    // Chooses item `index` of the rows as a click on its row does.
    void choose(int index);
    const QStringList& rows() const { return m_rows; }
    bool isMarked(int index) const { return m_isMarked && m_isMarked(index); }
    SelectPopup* popup() const { return m_popup; }
    QPushButton* field() const { return m_field; }

Q_SIGNALS:
    void picked(int index);

private:
    QString m_label;
    QString m_hint;
    bool m_searchable;
    QString m_chosen;
    QStringList m_rows;
    QStringList m_matchTexts;
    std::function<bool(int)> m_isMarked;
    QPushButton* m_field;
    QPointer<SelectPopup> m_popup;
};
