#pragma once

#include "checks/ui/CheckPageFrame.h"
#include "checks/ui/StepPdfView.h"
#include "session/ui/CaptchaBox.h"

#include <QPointer>

#include <functional>

class BookCheckState;

// A book check page: the shared frame with its search road, wired to the page's state (row
// taps, redraws, notices, the captcha box, the scan picker and the print dialog), and the
// approval step every page shows alike. Each page keeps its own step switch.
class BookCheckPage : public CheckPageFrame {
    Q_OBJECT
public:
    // Test seams: what picks the scan (the open-file dialog unless replaced; an empty list is
    // a cancel) and what prints a permitted draft (the system print dialog unless replaced).
    void setScanPicker(std::function<QStringList()> picker) { m_scanPicker = std::move(picker); }
    void setPrinter(std::function<void(const QByteArray&)> printer) { m_printer = std::move(printer); }
    CaptchaBox* captchaBox() const { return m_captcha; }

    // "Unggah Buku Tanah": the open-file dialog "Pilih file" for one "*.pdf".
    void pickScan();

protected:
    BookCheckPage(const QString& title, const QStringList& helpLines, QWidget* parent);
    // Wires the page to its state; called once by the page's constructor.
    void attachState(BookCheckState* state);
    // The view of the state's step.
    virtual QWidget* buildCheckStep() = 0;
    // The approval steps: the road of the book at the current step, its document started.
    QWidget* buildApprovalStep();
    QList<SearchRowTile> rowTiles() const override;
    // The page's one PDF view, for the step views that show a document.
    StepPdfView& stepPdfView() { return m_stepPdf; }

private:
    void redraw();

    BookCheckState* m_bookState = nullptr;
    // One captcha box for the life of the page: redraws keep its code and drawing.
    QPointer<CaptchaBox> m_captcha;
    std::function<QStringList()> m_scanPicker;
    std::function<void(const QByteArray&)> m_printer;
    StepPdfView m_stepPdf{this};
};
