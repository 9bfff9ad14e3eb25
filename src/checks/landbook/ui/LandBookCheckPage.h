#pragma once

#include "search/ui/CheckPageFrame.h"
#include "session/ui/CaptchaBox.h"

#include <QPointer>

#include <functional>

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

    // "Unggah Buku Tanah": the open-file dialog "Pilih file" for one "*.pdf".
    void pickLandBookScan();
    // Test seams: what picks the scan (the open-file dialog unless replaced; an empty list is
    // a cancel) and what prints a permitted draft (the system print dialog unless replaced).
    void setScanPicker(std::function<QStringList()> picker) { m_scanPicker = std::move(picker); }
    void setPrinter(std::function<void(const QByteArray&)> printer) { m_printer = std::move(printer); }
    CaptchaBox* captchaBox() const { return m_captcha; }

protected:
    QList<SearchRowTile> rowTiles() const override;

private:
    void redraw();
    QWidget* buildLandBookCheckStep();
    QWidget* buildLandBookApprovalStep();

    LandBookCheckState* m_state;
    // One captcha box for the life of the page: redraws keep its code and drawing.
    QPointer<CaptchaBox> m_captcha;
    std::function<QStringList()> m_scanPicker;
    std::function<void(const QByteArray&)> m_printer;
};
