#pragma once

#include "search/ui/CheckPageFrame.h"

class LandBookCheckState;
class LandBookSearch;

// The land-book check page: the shared frame with its search road, and the step view of the
// book under check, drawn from LandBookCheckState on every change.
class LandBookCheckPage : public CheckPageFrame {
    Q_OBJECT
public:
    explicit LandBookCheckPage(QWidget* parent = nullptr);

    LandBookCheckState& state() const { return *m_state; }
    LandBookSearch& search() const;

    void openLandBookSearch();
    void openLandBookNibSearch();

protected:
    QList<SearchRowTile> rowTiles() const override;

private:
    void redraw();
    QWidget* buildLandBookCheckStep();

    LandBookCheckState* m_state;
};
