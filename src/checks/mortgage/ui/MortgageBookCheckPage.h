#pragma once

#include "search/ui/CheckPageFrame.h"

class MortgageBookSearch;

// The mortgage-book check page: so far its frame and its search road (no NIB search).
class MortgageBookCheckPage : public CheckPageFrame {
    Q_OBJECT
public:
    explicit MortgageBookCheckPage(QWidget* parent = nullptr);

    MortgageBookSearch& search() const { return *m_search; }

    void openMortgageBookSearch();

protected:
    QList<SearchRowTile> rowTiles() const override;

private:
    MortgageBookSearch* m_search;
};
