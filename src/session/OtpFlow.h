#pragma once

#include "session/LoginFlow.h"

#include <QByteArray>
#include <optional>

// State and actions of the second login step, free of widgets: office, one-time password,
// usage agreement, the second token request and the session values.
class OtpFlow : public QObject {
    Q_OBJECT
public:
    static constexpr int otpLength = 6;

    explicit OtpFlow(OtpHandOver values, QObject* parent = nullptr);

    const QList<Office>& offices() const { return m_values.offices; }
    const QString& username() const { return m_values.username; }
    bool sa() const { return m_values.sa; }
    const QString& au() const { return m_values.au; }

    const std::optional<Office>& chosenOffice() const { return m_office; }
    void chooseOffice(const Office& office);
    // Offices whose name holds the text, ignoring case, in the list's order.
    QList<Office> officesMatching(const QString& text) const;

    const QString& otp() const { return m_otp; }
    // Keeps at most six characters.
    void setOtp(const QString& text);

    const std::optional<QByteArray>& agreementDocument() const { return m_agreementDocument; }
    bool agreementLoading() const { return m_agreementLoading; }
    bool agreementTicked() const { return m_agreementTicked; }
    void setAgreementTicked(bool ticked);

    void setNoticeSink(NoticeSink sink) { m_notice = std::move(sink); }

    // Each never throws.
    QCoro::Task<void> loadUserAgreementPdf();
    QCoro::Task<void> onOtpLoginPressed();
    QCoro::Task<void> loginWithOtp();
    // Finishes a login whose token is in place, for the office the attempt chose; at most
    // once per page.
    void onOfficeListLoaded(const ApiResponse& response, const QString& chosenOfficeId);
    bool isSignedIn() const { return m_signedIn; }

Q_SIGNALS:
    void changed();
    // The office list confirmed the office: the signed-in shell may open.
    void signedIn();

private:
    void notify(NoticeKind kind, const QString& title, const QString& message);
    // The office list finishes the login on its own; the attempt does not wait for it.
    QCoro::Task<void> fetchOfficeList(QString chosenOfficeId, int attempt);

    OtpHandOver m_values;
    std::optional<Office> m_office;
    QString m_otp;
    std::optional<QByteArray> m_agreementDocument;
    bool m_agreementLoading = false;
    bool m_agreementTicked = false;
    int m_attempts = 0;       // Login attempts started
    int m_sessionAttempt = 0; // the attempt whose token the session holds
    bool m_signedIn = false;
    NoticeSink m_notice;
};
