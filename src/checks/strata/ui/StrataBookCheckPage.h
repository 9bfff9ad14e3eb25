#pragma once

#include "checks/ui/BookCheckPage.h"

class StrataBookCheckState;
class StrataBookSearch;

// The strata-title check page: the book check frame with its search road, and the step view
// of the book under check (steps 0 to 9), drawn from StrataBookCheckState on every change.
class StrataBookCheckPage : public BookCheckPage {
    Q_OBJECT
public:
    explicit StrataBookCheckPage(QWidget* parent = nullptr);

    StrataBookCheckState& state() const { return *m_state; }
    StrataBookSearch& search() const;

    void openStrataBookNumberSearch();
    void openStrataBookNibSearch();

protected:
    QWidget* buildCheckStep() override;

private:
    QWidget* buildStrataBookCheckStep();

    StrataBookCheckState* m_state;
};
