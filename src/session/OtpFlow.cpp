#include "session/OtpFlow.h"

#include "base/AppConfig.h"
#include "session/ApiClient.h"
#include "session/CredentialStore.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"
#include "session/SessionStore.h"

#include <QPointer>
#include <QUrl>

namespace {
// The token came but the desktop's credential store (its keyring) would not keep it.
const QString credentialStoreRefusedNotice = QStringLiteral(
    "Login berhasil, tetapi token tidak dapat disimpan di penyimpanan kredensial (keyring) komputer ini. "
    "Pastikan layanan keyring berjalan dan tidak terkunci, lalu coba lagi.");

// The office list's failure notice: the status, or the failure in the program's own words.
QString officeListFailureText(const QString& reason)
{
    return QStringLiteral("Terdapat kendala pada server (") + reason + u')';
}

// Its answer is not read and its failure not reported.
QCoro::Task<void> sendAgreementAccepted(QString username)
{
    // GCC 12 cannot take a braced list inside a co_await expression: build the query first.
    const QueryParams query{{QStringLiteral("username"), username}, {QStringLiteral("tipe"), QStringLiteral("lumora")}};
    try {
        co_await DocumentService::current().postPublic(QStringLiteral("updateuseragreement"), query);
    } catch (...) {
    }
}
} // namespace

OtpFlow::OtpFlow(OtpHandOver values, QObject* parent)
    : QObject(parent)
    , m_values(std::move(values))
{
}

void OtpFlow::notify(NoticeKind kind, const QString& title, const QString& message)
{
    if (m_notice)
        m_notice(kind, title, message);
}

void OtpFlow::chooseOffice(const Office& office)
{
    m_office = office;
    Q_EMIT changed();
}

QList<Office> OtpFlow::officesMatching(const QString& text) const
{
    QList<Office> matching;
    for (const Office& office : m_values.offices)
        if (office.kantorname.contains(text, Qt::CaseInsensitive))
            matching.append(office);
    return matching;
}

void OtpFlow::setOtp(const QString& text)
{
    m_otp = text.left(otpLength);
    Q_EMIT changed();
}

void OtpFlow::setAgreementTicked(bool ticked)
{
    m_agreementTicked = ticked;
    Q_EMIT changed();
}

QCoro::Task<void> OtpFlow::loadUserAgreementPdf()
{
    if (m_agreementLoading) {
        Q_EMIT changed();
        co_return;
    }
    m_agreementLoading = true;
    QPointer<OtpFlow> self(this);
    try {
        const ApiResponse response =
            co_await DocumentService::current().getAbsolute(QUrl(m_values.au), AnswerKind::Bytes);
        if (self && response.ok() && !response.body.isEmpty()) {
            m_agreementDocument = response.body;
            Q_EMIT changed();
        }
    } catch (...) {
        if (self)
            m_agreementLoading = false;
    }
}

QCoro::Task<void> OtpFlow::onOtpLoginPressed()
{
    // One signed-in shell at most: once the office list confirmed the office, Login is done.
    if (m_signedIn)
        co_return;
    if (m_values.sa && !m_agreementTicked) {
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"),
               QStringLiteral("Anda belum menyetujui perjanjian pengguna"));
        co_return;
    }
    co_await loginWithOtp();
}

QCoro::Task<void> OtpFlow::loginWithOtp()
{
    QPointer<OtpFlow> self(this);
    const int attempt = ++m_attempts;
    const OtpHandOver values = m_values;
    const std::optional<Office> office = m_office;
    const AppConfig& config = AppConfig::instance();
    bool tokenIssued = false;
    try {
        if (!office)
            throw BadAnswer("no office chosen");
        const QueryParams form{
            {QStringLiteral("username"), values.username},
            {QStringLiteral("password"), values.password},
            {QStringLiteral("grant_type"), QStringLiteral("password")},
            {QStringLiteral("client_id"), config.clientId},
            {QStringLiteral("scope"), QStringLiteral("openid")},
            {QStringLiteral("otp"), m_otp},
            {QStringLiteral("kantor"), office->kantorid},
            {QStringLiteral("client_secret"), config.clientSecret},
        };
        const ApiResponse response = co_await DocumentService::current().postToken(form);
        if (!self)
            co_return;
        if (!response.ok())
            throw BadAnswer("token status");
        const TokenResponse token = parseTokenResponse(answerValue(response));
        tokenIssued = true;
        // Attempts can overlap (Login pressed again while one runs): the one whose token came
        // last keeps the session values and alone may finish, so that the token, the office
        // and the electronic flag always belong together.
        if (!m_signedIn) {
            m_sessionAttempt = attempt;
            co_await SessionStore::storeAccessToken(token.accessToken);
            if (!self)
                co_return;
            if (!m_signedIn && m_sessionAttempt == attempt) {
                SessionStore::storeOfficeId(office->kantorid);
                ApiClient::instance().setBearerToken(token.accessToken);
                fetchOfficeList(office->kantorid, attempt);
            }
        }
    } catch (const CredentialStoreError&) {
        // The OTP was right: the token came and only keeping it failed, so say that.
        if (self)
            notify(NoticeKind::Failure, QStringLiteral("Kesalahan"), credentialStoreRefusedNotice);
    } catch (...) {
        if (self)
            notify(NoticeKind::Failure, QStringLiteral("Kesalahan"), QStringLiteral("OTP tidak sesuai"));
    }
    // The acceptance is recorded only for an officer whom the token endpoint let in.
    if (tokenIssued && values.sa)
        sendAgreementAccepted(values.username);
}

QCoro::Task<void> OtpFlow::fetchOfficeList(QString chosenOfficeId, int attempt)
{
    QPointer<OtpFlow> self(this);
    ApiResponse response;
    try {
        response = co_await DocumentService::current().get(QStringLiteral("ambilkantorpns"));
    } catch (...) {
        // No response: the login stops here, and the officer is told so.
        if (self && m_sessionAttempt == attempt && !m_signedIn)
            notify(NoticeKind::Failure, QStringLiteral("Gagal"), officeListFailureText(FailureReason::of(std::current_exception())));
        co_return;
    }
    // The list of an attempt that another one overtook finishes nothing.
    if (self && m_sessionAttempt == attempt)
        onOfficeListLoaded(response, chosenOfficeId);
}

void OtpFlow::onOfficeListLoaded(const ApiResponse& response, const QString& chosenOfficeId)
{
    if (m_signedIn)
        return;
    if (!response.ok()) {
        notify(NoticeKind::Failure, QStringLiteral("Gagal"), officeListFailureText(QString::number(response.status)));
        return;
    }
    try {
        for (const OfficeRecord& record : parseOfficeRecords(answerValue(response))) {
            if (IdCipher::decryptValue(record.kantorid) != chosenOfficeId)
                continue;
            SessionStore::storeElectronicOffice(record.elektronik.value_or(QStringLiteral("0")));
            m_signedIn = true;
            Q_EMIT signedIn();
            return;
        }
    } catch (...) {
        // A list of another shape, or an id before the match that does not decipher.
        notify(NoticeKind::Failure, QStringLiteral("Gagal"), officeListFailureText(FailureReason::unreadableAnswer));
        return;
    }
    // No office of the list is the chosen one: the login stops here without a notice.
}
