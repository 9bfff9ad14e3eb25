#pragma once

#include "checks/ui/BookCheckPage.h"

class MortgageBookCheckState;
class MortgageBookSearch;

// The mortgage-book check page: the book check frame with its search road (no NIB search), and
// the step view of the book under check (steps 0 to 4, 6 and 7), drawn from
// MortgageBookCheckState on every change.
class MortgageBookCheckPage : public BookCheckPage {
    Q_OBJECT
public:
    explicit MortgageBookCheckPage(QWidget* parent = nullptr);

    MortgageBookCheckState& state() const { return *m_state; }
    MortgageBookSearch& search() const;

    void openMortgageBookSearch();

protected:
    QWidget* buildCheckStep() override;
    QList<SearchRowTile> rowTiles() const override;

private:
    QWidget* buildMortgageBookCheckStep();

    MortgageBookCheckState* m_state;
};
