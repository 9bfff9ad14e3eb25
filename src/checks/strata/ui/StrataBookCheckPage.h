#pragma once

#include "search/ui/CheckPageFrame.h"

class StrataBookSearch;

// The strata-title check page: so far its frame and its search road.
class StrataBookCheckPage : public CheckPageFrame {
    Q_OBJECT
public:
    explicit StrataBookCheckPage(QWidget* parent = nullptr);

    StrataBookSearch& search() const { return *m_search; }

    void openStrataBookNumberSearch();
    void openStrataBookNibSearch();

protected:
    QList<SearchRowTile> rowTiles() const override;

private:
    StrataBookSearch* m_search;
};
