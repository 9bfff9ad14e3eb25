#pragma once

#include "search/SearchForm.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;
class SelectField;

// The one search dialog of every check page, shaped by its SearchDialogDefinition: a card over a
// scrim that covers the page; a click on the scrim or Escape closes it without a search.
// While it is open the page's keys do not reach the page.
class SearchDialog : public QWidget {
    Q_OBJECT
public:
    // Opens the dialog over the page and starts its region loads.
    static SearchDialog* open(QWidget* page, SearchDialogKind kind, SearchHandler onSearch, NoticeSink onNotice);

    SearchForm& form() { return *m_form; }
    QFrame* card() const { return m_card; }
    SelectField* selector(SearchInput input) const;
    QLineEdit* textInput(SearchInput input) const;
    QPushButton* searchButton() const { return m_button; }

    // The dialog open over a page, if any (test seam).
    static SearchDialog* openOver(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SearchDialog(QWidget* page, SearchDialogKind kind, SearchHandler onSearch, NoticeSink onNotice);
    void build();
    void showRegions();
    void submit();
    // Closes the card; the page takes the keys, or (closed without a search) the control
    // inside the page that had them when the card opened, where it is still on screen.
    void dismiss(bool searched = false);

    SearchForm* m_form;
    QFrame* m_card;
    QPushButton* m_button = nullptr;
    QMap<SearchInput, SelectField*> m_selectors;
    QMap<SearchInput, QLineEdit*> m_texts;
    QPointer<QWidget> m_focusBefore;
};
