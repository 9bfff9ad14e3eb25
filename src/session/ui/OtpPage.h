#pragma once

#include "session/LoginFlow.h"

#include <QBuffer>
#include <QWidget>

class OfficeSelector;
class OtpFlow;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPdfDocument;
class ReadablePdfView;
class QPushButton;
class QStackedWidget;

// The second login step: office, one-time password and, when still to be accepted, the usage
// agreement with its tick box; on success it says so, and its owner shows the signed-in shell.
class OtpPage : public QWidget {
    Q_OBJECT
public:
    explicit OtpPage(const OtpHandOver& values, QWidget* parent = nullptr);
    ~OtpPage() override;

    OtpFlow* flow() const { return m_flow; }
    // Test seams.
    OfficeSelector* officeSelector() const { return m_offices; }
    QLineEdit* otpField() const { return m_otp; }
    QLabel* otpCounter() const { return m_counter; }
    QPushButton* loginButton() const { return m_login; }
    QCheckBox* agreementBox() const { return m_tick; }
    QPdfDocument* agreementPdf() const { return m_pdf; }
    // 0: the login picture, 1: waiting for the agreement, 2: the agreement.
    int leftPanel() const;

Q_SIGNALS:
    void signedIn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    OtpFlow* m_flow;
    QStackedWidget* m_left;
    OfficeSelector* m_offices;
    QLineEdit* m_otp;
    QLabel* m_counter;
    QPushButton* m_login;
    QCheckBox* m_tick;
    QPdfDocument* m_pdf;
    ReadablePdfView* m_pdfView;
    QByteArray m_pdfBytes;
    QBuffer m_pdfBuffer;
    bool m_started = false;
    bool m_pdfShown = false;
};
