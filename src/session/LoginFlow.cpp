#include "session/LoginFlow.h"

#include "base/AppConfig.h"
#include "base/InstallationSettings.h"
#include "session/ApiClient.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFile>
#include <QPointer>

namespace {
// The public client of the first step; the second step uses the configured one.
const QString passwordStepClientId = QStringLiteral("yffbqu-renlcp-hqipgnya");

QString latestVersionOf(const ApiResponse& response)
{
    const QJsonValue value = answerValue(response);
    if (!value.isString())
        throw BadAnswer("version");
    return value.toString();
}
} // namespace

LoginFlow::LoginFlow(QObject* parent)
    : QObject(parent)
    , m_statusText(QStringLiteral("Login belum tersedia..."))
{
}

QString LoginFlow::installedAppVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(LUMORA_VERSION) : version;
}

void LoginFlow::notify(NoticeKind kind, const QString& title, const QString& message)
{
    if (m_notice)
        m_notice(kind, title, message);
}

QCoro::Task<void> LoginFlow::startLoginPage()
{
    QPointer<LoginFlow> self(this);
    // A missing or unopenable bundle stops the start quietly: the page keeps its first text.
    QFile bundle(InstallationSettings::assetPath(AppConfig::instance().certificateAsset));
    if (!bundle.open(QIODevice::ReadOnly))
        co_return;
    // Opening the bundle and reading the system roots takes a few hundred milliseconds: on a
    // worker, so the page goes on drawing and answering meanwhile.
    auto made = ApiClient::tlsFromBundleOnWorker(bundle.readAll(), AppConfig::instance().certificatePassword);
    const std::optional<QSslConfiguration> tls = co_await std::move(made);
    if (!self || !tls)
        co_return;
    ApiClient::instance().initApiClient(*tls);
    try {
        co_await checkAppVersion();
    } catch (...) {
        if (!self)
            co_return;
        m_statusText = QStringLiteral("Login tidak tersedia karena permasalahan jaringan anda.");
        Q_EMIT changed();
        versionCheckEnded();
    }
}

QCoro::Task<void> LoginFlow::checkAppVersion()
{
    QPointer<LoginFlow> self(this);
    const ApiResponse response = co_await DocumentService::current().getPublic(QStringLiteral("getversiterakhir"));
    if (!self)
        co_return;
    const QString installed = installedAppVersion();
    if (response.ok()) {
        const QString latest = latestVersionOf(response);
        if (latest == installed)
            m_loginEnabled = true;
        else
            m_statusText = QStringLiteral("Terdapat pembaruan aplikasi. Saat ini anda menggunakan ") + installed
                + QStringLiteral(". Versi terbaru adalah: ") + latest;
    } else {
        m_statusText = QStringLiteral("Terjadi kendala di server (") + QString::number(response.status) + u')';
    }
    Q_EMIT changed();
    versionCheckEnded();
}

void LoginFlow::versionCheckEnded()
{
    m_versionCheckEnded = true;
    std::optional<std::pair<QString, QString>> kept;
    std::swap(kept, m_keptLogin);
    if (kept && m_loginEnabled)
        loginWithPassword(std::move(kept->first), std::move(kept->second));
}

void LoginFlow::loginWhenOffered(QString username, QString password)
{
    if (m_loginEnabled)
        loginWithPassword(std::move(username), std::move(password));
    else if (!m_versionCheckEnded)
        m_keptLogin.emplace(std::move(username), std::move(password));
}

QCoro::Task<void> LoginFlow::loginWithPassword(QString username, QString password)
{
    if (m_loginBusy)
        co_return;
    m_loginBusy = true;
    QPointer<LoginFlow> self(this);
    auto step = passwordStep(std::move(username), std::move(password));
    const std::optional<OtpHandOver> values = co_await std::move(step);
    if (!self)
        co_return;
    m_loginBusy = false;
    if (values)
        Q_EMIT otpStepReady(*values);
}

QCoro::Task<std::optional<OtpHandOver>> LoginFlow::passwordStep(QString username, QString password)
{
    QPointer<LoginFlow> self(this);
    LoginOffices offices;
    try {
        // GCC 12 cannot take a braced list inside a co_await expression: build the form first.
        const QueryParams form{
            {QStringLiteral("username"), username},
            {QStringLiteral("password"), password},
            {QStringLiteral("grant_type"), QStringLiteral("password")},
            {QStringLiteral("client_id"), passwordStepClientId},
            {QStringLiteral("scope"), QStringLiteral("openid")},
        };
        const ApiResponse response = co_await DocumentService::current().postToken(form);
        if (!response.ok())
            throw BadAnswer("token status");
        offices = parseLoginOffices(answerValue(response));
    } catch (...) {
        if (self)
            notify(NoticeKind::Failure, QStringLiteral("Kesalahan"),
                   QStringLiteral("Username atau password yang anda masukkan tidak sesuai"));
        co_return std::nullopt;
    }
    if (!self)
        co_return std::nullopt;

    UserAgreement agreement;
    try {
        const QueryParams query{{QStringLiteral("username"), username},
                                {QStringLiteral("tipe"), AppConfig::instance().appTitle}};
        const ApiResponse response =
            co_await DocumentService::current().getPublic(QStringLiteral("getuseragreement"), query);
        if (!response.ok())
            throw BadAnswer("agreement status");
        agreement = parseUserAgreement(answerValue(response));
    } catch (...) {
        if (self)
            notify(NoticeKind::Failure, QStringLiteral("Kesalahan"),
                   QStringLiteral("Tidak berhasil mengakses perjanjian pengguna"));
        co_return std::nullopt;
    }
    if (!self)
        co_return std::nullopt;
    co_return OtpHandOver{offices.kantor, username, password, agreement.sa, agreement.au};
}
