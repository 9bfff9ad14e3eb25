#include "session/ApiClient.h"
#include "session/LoginFlow.h"
#include "ScriptedService.h"
#include "SessionFixture.h"
#include "support/Await.h"
#include "support/FakeDocumentService.h"
#include "support/StandIn.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class LoginFlowTest : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        QCoreApplication::setApplicationVersion("1.2.0");
        flow.setNoticeSink([this](NoticeKind kind, const QString& title, const QString& message) {
            notices.append(Notice{kind, title, message});
        });
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
        SessionFixture::TearDown();
    }

    // A start-up configuration with the shared test bundle (or a missing file) and a password.
    void useBundle(const QString& path, const QString& password)
    {
        AppConfig::Overrides o;
        o.certificateAsset = path;
        o.certificatePassword = password;
        AppConfig{o};
    }

    ScriptedService service;
    LoginFlow flow;
    QList<Notice> notices;
    std::optional<OtpHandOver> handedOver;
};

TEST_F(LoginFlowTest, VersionGate)
{
    const struct {
        const char* what;
        int status;
        QByteArray body;
        QString contentType;
        bool enabled;
        QString statusText;
    } cases[] = {
        {"equal text", 200, "1.2.0", "text/plain", true, "Login belum tersedia..."},
        {"equal JSON text", 200, "\"1.2.0\"", "application/json", true, "Login belum tersedia..."},
        {"trailing blank", 200, "1.2.0 ", "text/plain", false,
         "Terdapat pembaruan aplikasi. Saat ini anda menggunakan 1.2.0. Versi terbaru adalah: 1.2.0 "},
        {"other case", 200, "1.2.0-RC", "text/plain", false,
         "Terdapat pembaruan aplikasi. Saat ini anda menggunakan 1.2.0. Versi terbaru adalah: 1.2.0-RC"},
        {"server error", 500, "oops", "text/plain", false, "Terjadi kendala di server (500)"},
        {"expired", 401, "", "", false, "Terjadi kendala di server (401)"},
    };
    for (const auto& c : cases) {
        LoginFlow gate;
        service.answer("getversiterakhir", c.status, c.body, c.contentType);
        await(gate.checkAppVersion());
        EXPECT_EQ(gate.loginEnabled(), c.enabled) << c.what;
        EXPECT_EQ(gate.statusText(), c.statusText) << c.what;
    }
    const ApiRequest sent = service.sentTo("getversiterakhir").first();
    EXPECT_EQ(sent.form, AddressForm::Public);
    EXPECT_EQ(sent.method, HttpMethod::Get);
    EXPECT_TRUE(sent.query.isEmpty());
}

TEST_F(LoginFlowTest, StartStopsQuietlyWithoutAUsableBundle)
{
    const QString password = StandIn::secret("certificatePassword");
    QFile junk(dir.filePath("junk.pfx"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a bundle");
    junk.close();
    for (const auto& [path, pass] : {std::pair{dir.filePath("missing.pfx"), password},
                                     std::pair{StandIn::clientBundlePath(), password + "x"},
                                     std::pair{junk.fileName(), password}}) {
        useBundle(path, pass);
        LoginFlow start;
        await(start.startLoginPage());
        EXPECT_EQ(start.statusText(), "Login belum tersedia...") << path.toStdString();
        EXPECT_FALSE(start.loginEnabled());
    }
    EXPECT_TRUE(service.sent().isEmpty()) << "no request without a client";
}

TEST_F(LoginFlowTest, StartReportsAVersionAnswerThatIsNotATextAsNetworkTrouble)
{
    useBundle(StandIn::clientBundlePath(), StandIn::secret("certificatePassword"));
    const struct {
        const char* what;
        std::function<void()> script;
    } cases[] = {
        {"no response", [this] { service.fail("getversiterakhir"); }},
        {"JSON object", [this] { service.answer("getversiterakhir", 200, R"({"versi":"1.2.0"})"); }},
        {"JSON number", [this] { service.answer("getversiterakhir", 200, "1.2"); }},
    };
    for (const auto& c : cases) {
        c.script();
        LoginFlow start;
        await(start.startLoginPage());
        EXPECT_EQ(start.statusText(), "Login tidak tersedia karena permasalahan jaringan anda.") << c.what;
        EXPECT_FALSE(start.loginEnabled()) << c.what;
    }
    ApiClient::resetInstance();
}

TEST_F(LoginFlowTest, PasswordStepSendsTheFormAndHandsOver)
{
    service.answer("token", 200, R"({"kantor":[{"kantorid":7,"kantorname":"Kantor Tujuh"}],"to":"x"})");
    service.answer("getuseragreement", 200, R"({"sa":true,"au":"https://example.invalid/pp.pdf"})");
    QObject::connect(&flow, &LoginFlow::otpStepReady, [this](const OtpHandOver& v) { handedOver = v; });

    await(flow.loginWithPassword(" petugas ", "pass word"));

    ASSERT_TRUE(handedOver);
    EXPECT_TRUE(notices.isEmpty());
    ASSERT_EQ(handedOver->offices.size(), 1);
    EXPECT_EQ(handedOver->offices[0].kantorid, "7");
    EXPECT_EQ(handedOver->username, " petugas ");
    EXPECT_EQ(handedOver->password, "pass word");
    EXPECT_TRUE(handedOver->sa);
    EXPECT_EQ(handedOver->au, "https://example.invalid/pp.pdf");

    const ApiRequest token = service.sentTo("token").first();
    EXPECT_EQ(token.method, HttpMethod::Post);
    EXPECT_EQ(token.bodyKind, BodyKind::Form);
    EXPECT_EQ(token.contentType, "application/x-www-form-urlencoded");
    const QueryParams expected{{"username", " petugas "}, {"password", "pass word"}, {"grant_type", "password"},
                               {"client_id", "yffbqu-renlcp-hqipgnya"}, {"scope", "openid"}};
    EXPECT_EQ(token.formBody, expected);
    const ApiRequest agreement = service.sentTo("getuseragreement").first();
    EXPECT_EQ(agreement.form, AddressForm::Public);
    EXPECT_EQ(agreement.query, (QueryParams{{"username", " petugas "}, {"tipe", "Lumora"}}));
}

TEST_F(LoginFlowTest, PasswordStepFailures)
{
    const QString refused = "Username atau password yang anda masukkan tidak sesuai";
    const QString noAgreement = "Tidak berhasil mengakses perjanjian pengguna";
    const struct {
        const char* what;
        std::function<void()> script;
        QString message;
    } cases[] = {
        {"token refused", [this] { service.answer("token", 401, R"({"error":"invalid_grant"})"); }, refused},
        {"token no response", [this] { service.fail("token"); }, refused},
        {"token not JSON", [this] { service.answer("token", 200, "<html>ok</html>", "text/html"); }, refused},
        {"token JSON type but broken", [this] { service.answer("token", 200, "{\"kantor\":["); }, refused},
        {"agreement 500", [this] {
             service.answer("token", 200, R"({"kantor":[]})");
             service.answer("getuseragreement", 500, "");
         }, noAgreement},
        {"agreement no response", [this] { service.fail("getuseragreement"); }, noAgreement},
        {"agreement sa missing", [this] { service.answer("getuseragreement", 200, R"({"au":"x"})"); }, noAgreement},
    };
    QObject::connect(&flow, &LoginFlow::otpStepReady, [this](const OtpHandOver& v) { handedOver = v; });
    for (const auto& c : cases) {
        notices.clear();
        c.script();
        await(flow.loginWithPassword("", ""));
        EXPECT_FALSE(handedOver) << c.what;
        ASSERT_EQ(notices.size(), 1) << c.what;
        EXPECT_EQ(notices[0], (Notice{NoticeKind::Failure, "Kesalahan", c.message})) << c.what;
    }
    // Empty fields still go out as empty form fields.
    EXPECT_EQ(service.sentTo("token").first().formBody.first(), (QPair<QString, QString>{"username", ""}));
}

// A second press while the token request is under way sends nothing: one token request and
// one hand-over to the second step.
TEST_F(LoginFlowTest, PasswordStepRunsOneAttemptAtATime)
{
    FakeDocumentService slow;
    DocumentService::setCurrent(&slow);
    slow.answerJson(QString(), R"({"kantor":[{"kantorid":7,"kantorname":"Kantor Tujuh"}]})");
    slow.answerJson(QStringLiteral("getuseragreement"), R"({"sa":false})");
    slow.holdOnly({QString()});
    int handOvers = 0;
    QObject::connect(&flow, &LoginFlow::otpStepReady, [&handOvers](const OtpHandOver&) { ++handOvers; });
    auto first = flow.loginWithPassword("petugas", "rahasia");
    auto second = flow.loginWithPassword("petugas", "rahasia");
    EXPECT_TRUE(flow.loginBusy());
    await(std::move(second));
    EXPECT_EQ(slow.requests().size(), 1) << "one token request";
    slow.releaseAll();
    await(std::move(first));
    EXPECT_FALSE(flow.loginBusy());
    EXPECT_EQ(handOvers, 1);
    // Once the attempt has ended, Login can be pressed again.
    slow.holdOnly({});
    await(flow.loginWithPassword("petugas", "rahasia"));
    EXPECT_EQ(handOvers, 2);
    DocumentService::setCurrent(&service);
}

} // namespace
