#pragma once

#include "checks/ui/BookCheckPage.h"

class LandBookCheckState;
class LandBookSearch;

// The land-book check page: the book check frame with its search road, and the step view of
// the book under check, drawn from LandBookCheckState on every change.
class LandBookCheckPage : public BookCheckPage {
    Q_OBJECT
public:
    explicit LandBookCheckPage(QWidget* parent = nullptr);

    LandBookCheckState& state() const { return *m_state; }
    LandBookSearch& search() const;

    void openLandBookSearch();
    void openLandBookNibSearch();

    // "Unggah Buku Tanah": the open-file dialog "Pilih file" for one "*.pdf".
    void pickLandBookScan() { pickScan(); }

protected:
    QWidget* buildCheckStep() override;

private:
    QWidget* buildLandBookCheckStep();

    LandBookCheckState* m_state;
};
