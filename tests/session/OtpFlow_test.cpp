#include "session/ApiClient.h"
#include "session/IdCipher.h"
#include "session/OtpFlow.h"
#include "session/SessionStore.h"
#include "ScriptedService.h"
#include "SessionFixture.h"
#include "support/Await.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

const QByteArray goodToken = R"({"access_token":"tok.en.value","token_type":"Bearer","expires_in":300,"refresh_token":"r"})";

class OtpFlowTest : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        ApiClient::resetInstance();
    }
    void TearDown() override
    {
        ApiClient::resetInstance();
        SessionFixture::TearDown();
    }

    std::unique_ptr<OtpFlow> makeFlow(bool sa, const QString& au = "https://service.invalid/pp.pdf")
    {
        auto flow = std::make_unique<OtpFlow>(
            OtpHandOver{{{"K1", "Kantor Satu"}, {"K2", "Kantor Dua"}}, "petugas", "rahasia", sa, au});
        flow->setNoticeSink([this](NoticeKind kind, const QString& title, const QString& message) {
            notices.append(Notice{kind, title, message});
        });
        QObject::connect(flow.get(), &OtpFlow::signedIn, [this] { ++signedIn; });
        return flow;
    }

    // The office list as the service sends it: ids enciphered.
    static QByteArray officeList(const QString& electronicOfK2)
    {
        QJsonArray list;
        list.append(QJsonObject{{"kantorid", IdCipher::encryptOfficeId("K1")}, {"nama", "Satu"},
                                {"kodekantor", "01"}, {"tipekantorid", 1}, {"elektronik", "0"}});
        list.append(QJsonObject{{"kantorid", IdCipher::encryptOfficeId("K2")}, {"nama", "Dua"}, {"kodekantor", "02"},
                                {"tipekantorid", 1},
                                {"elektronik", electronicOfK2.isNull() ? QJsonValue() : QJsonValue(electronicOfK2)}});
        return QJsonDocument(list).toJson();
    }

    ScriptedService service;
    MemoryCredentialStore store;
    QList<Notice> notices;
    int signedIn = 0;
};

TEST_F(OtpFlowTest, LoginWithoutAgreementKeepsTheSessionValues)
{
    service.answer("token", 200, goodToken);
    service.answer("ambilkantorpns", 200, officeList("1"));
    auto flow = makeFlow(false);
    flow->chooseOffice(flow->offices()[1]);
    flow->setOtp("1234567");
    EXPECT_EQ(flow->otp(), "123456");

    await(flow->onOtpLoginPressed());

    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(store.secrets.value("access_token"), "tok.en.value");
    EXPECT_EQ(preference("kantorid"), IdCipher::encryptOfficeId("K2"));
    EXPECT_EQ(preference("kantorel"), "1");
    EXPECT_TRUE(ApiClient::instance().hasBearer());

    const QueryParams form{{"username", "petugas"}, {"password", "rahasia"}, {"grant_type", "password"},
                           {"client_id", "token-api-client"}, {"scope", "openid"}, {"otp", "123456"},
                           {"kantor", "K2"}, {"client_secret", "00000000-test-0000-0000-000000000000"}};
    ASSERT_EQ(service.sentTo("token").size(), 1);
    EXPECT_EQ(service.sentTo("token").first().formBody, form);
    EXPECT_EQ(service.sentTo("token").first().contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(service.sentTo("ambilkantorpns").first().form, AddressForm::Document);
    EXPECT_TRUE(service.sentTo("updateuseragreement").isEmpty());
    EXPECT_TRUE(service.sentTo("getuseragreement").isEmpty() && service.sentTo("https://service.invalid/pp.pdf").isEmpty());
}

TEST_F(OtpFlowTest, AgreementMustBeTickedAndIsRecordedAfterTheToken)
{
    service.answer("https://service.invalid/pp.pdf", 200, "%PDF-1.4 test", "application/pdf");
    service.answer("token", 200, goodToken);
    service.answer("ambilkantorpns", 200, officeList(QString()));
    auto flow = makeFlow(true);
    await(flow->loadUserAgreementPdf());
    ASSERT_TRUE(flow->agreementDocument());
    EXPECT_EQ(service.sentTo("https://service.invalid/pp.pdf").first().answer, AnswerKind::Bytes);
    flow->chooseOffice(flow->offices()[1]);
    flow->setOtp("000000");

    await(flow->onOtpLoginPressed());
    EXPECT_EQ(notices, (QList<Notice>{{NoticeKind::Warning, "Perhatian", "Anda belum menyetujui perjanjian pengguna"}}));
    EXPECT_TRUE(service.sentTo("token").isEmpty());

    notices.clear();
    flow->setAgreementTicked(true);
    await(flow->onOtpLoginPressed());
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(preference("kantorel"), "0") << "elektronik null";
    const auto accepted = service.sentTo("updateuseragreement");
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(accepted.first().form, AddressForm::Public);
    EXPECT_EQ(accepted.first().method, HttpMethod::Post);
    EXPECT_EQ(accepted.first().bodyKind, BodyKind::None);
    EXPECT_EQ(accepted.first().query, (QueryParams{{"username", "petugas"}, {"tipe", "lumora"}}));
}

TEST_F(OtpFlowTest, FailedSecondStepShowsOtpNoticeAndRecordsNoAcceptance)
{
    const struct {
        const char* what;
        std::function<void()> script;
        bool chooseOffice;
    } cases[] = {
        {"wrong OTP", [this] { service.answer("token", 401, R"({"error":"invalid_grant"})"); }, true},
        {"no response", [this] { service.fail("token"); }, true},
        {"token answer not JSON", [this] { service.answer("token", 200, "<html></html>", "text/html"); }, true},
        {"token answer without refresh token", [this] {
             service.answer("token", 200, R"({"access_token":"a","token_type":"B","expires_in":1})");
         }, true},
        {"empty access token", [this] {
             service.answer("token", 200, R"({"access_token":"","token_type":"Bearer","expires_in":300,"refresh_token":"r"})");
         }, true},
        {"no office chosen", [this] { service.answer("token", 200, goodToken); }, false},
    };
    for (const auto& c : cases) {
        notices.clear();
        const qsizetype tokensBefore = service.sentTo("token").size();
        c.script();
        auto flow = makeFlow(true);
        flow->setAgreementTicked(true);
        if (c.chooseOffice)
            flow->chooseOffice(flow->offices()[0]);
        await(flow->onOtpLoginPressed());
        EXPECT_EQ(notices, (QList<Notice>{{NoticeKind::Failure, "Kesalahan", "OTP tidak sesuai"}})) << c.what;
        EXPECT_EQ(service.sentTo("token").size(), tokensBefore + (c.chooseOffice ? 1 : 0)) << c.what;
    }
    EXPECT_EQ(signedIn, 0);
    EXPECT_TRUE(service.sentTo("updateuseragreement").isEmpty());
    EXPECT_TRUE(service.sentTo("ambilkantorpns").isEmpty());
    EXPECT_TRUE(store.secrets.isEmpty());
    EXPECT_EQ(preference("kantorid"), "");
    EXPECT_FALSE(ApiClient::instance().hasBearer());
}

TEST_F(OtpFlowTest, RefusingCredentialStoreFailsTheLoginBeforeTheBearer)
{
    store.refuse = true;
    service.answer("token", 200, goodToken);
    auto flow = makeFlow(false);
    flow->chooseOffice(flow->offices()[0]);
    await(flow->onOtpLoginPressed());
    // Told as what it is: the OTP was right, the keyring would not keep the token.
    EXPECT_EQ(notices, (QList<Notice>{{NoticeKind::Failure, "Kesalahan",
                                       "Login berhasil, tetapi token tidak dapat disimpan di penyimpanan kredensial "
                                       "(keyring) komputer ini. Pastikan layanan keyring berjalan dan tidak terkunci, "
                                       "lalu coba lagi."}}));
    EXPECT_FALSE(ApiClient::instance().hasBearer());
    EXPECT_TRUE(service.sentTo("ambilkantorpns").isEmpty());
    EXPECT_TRUE(preference("kantorid").isEmpty());
}

TEST_F(OtpFlowTest, OfficeListOutcomes)
{
    const Notice unreadable{NoticeKind::Failure, "Gagal", "Terdapat kendala pada server (jawaban tidak dapat dibaca)"};
    const QByteArray undecipherableFirst =
        R"([{"kantorid":"not-base64!","nama":"x","kodekantor":"x","tipekantorid":1,"elektronik":"1"}])";
    const struct {
        const char* what;
        int status;
        QByteArray body;
        std::optional<Notice> notice;
        QString kantorel;
        bool signedIn;
    } cases[] = {
        {"matching office", 200, officeList("1"), std::nullopt, "1", true},
        {"server error", 503, "", Notice{NoticeKind::Failure, "Gagal", "Terdapat kendala pada server (503)"}, "", false},
        {"expired", 401, "", Notice{NoticeKind::Failure, "Gagal", "Terdapat kendala pada server (401)"}, "", false},
        {"not an array", 200, R"({"kantorid":"x"})", unreadable, "", false},
        {"not JSON", 200, "<html>", unreadable, "", false},
        {"no matching office", 200, "[]", std::nullopt, "", false},
        {"undecipherable id first", 200, undecipherableFirst, unreadable, "", false},
    };
    for (const auto& c : cases) {
        notices.clear();
        signedIn = 0;
        QSettings().remove("kantorel");
        auto flow = makeFlow(false);
        flow->onOfficeListLoaded(ApiResponse{c.status, c.body, "application/json"}, "K2");
        EXPECT_EQ(signedIn == 1, c.signedIn) << c.what;
        EXPECT_EQ(preference("kantorel"), c.kantorel) << c.what;
        if (c.notice)
            EXPECT_EQ(notices, QList<Notice>{*c.notice}) << c.what;
        else
            EXPECT_TRUE(notices.isEmpty()) << c.what;
    }
}

TEST_F(OtpFlowTest, SignsInOnceAndThenIgnoresLogin)
{
    auto flow = makeFlow(false);
    flow->chooseOffice(flow->offices()[1]);
    const ApiResponse list{200, officeList("1"), "application/json"};
    flow->onOfficeListLoaded(list, "K2");
    flow->onOfficeListLoaded(list, "K2");
    EXPECT_EQ(signedIn, 1);
    EXPECT_TRUE(flow->isSignedIn());
    await(flow->onOtpLoginPressed());
    EXPECT_TRUE(service.sentTo("token").isEmpty());
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(OtpFlowTest, OfficeListWithoutResponseIsToldAfterTheTokenIsKept)
{
    service.answer("token", 200, goodToken);
    service.fail("ambilkantorpns");
    auto flow = makeFlow(false);
    flow->chooseOffice(flow->offices()[0]);
    await(flow->onOtpLoginPressed());
    // The officer is told that the server did not answer, in the program's own words.
    EXPECT_EQ(notices, (QList<Notice>{{NoticeKind::Failure, "Gagal", "Terdapat kendala pada server (tidak ada jawaban dari server)"}}));
    EXPECT_EQ(signedIn, 0);
    EXPECT_EQ(store.secrets.value("access_token"), "tok.en.value");
    EXPECT_EQ(preference("kantorid"), IdCipher::encryptOfficeId("K1"));
    EXPECT_EQ(preference("kantorel"), "");
}

TEST_F(OtpFlowTest, AgreementDocumentThatNeverArrives)
{
    const struct {
        const char* what;
        QString au;
        std::function<void()> script;
        bool mayRetry;
    } cases[] = {
        {"empty body", "https://service.invalid/pp.pdf",
         [this] { service.answer("https://service.invalid/pp.pdf", 200, "", "application/pdf"); }, false},
        {"not found", "https://service.invalid/pp.pdf",
         [this] { service.answer("https://service.invalid/pp.pdf", 404, "x"); }, false},
        {"no response", "https://service.invalid/pp.pdf", [this] { service.fail("https://service.invalid/pp.pdf"); }, true},
        {"empty address", "", [] {}, false},
    };
    for (const auto& c : cases) {
        c.script();
        auto flow = makeFlow(true, c.au);
        await(flow->loadUserAgreementPdf());
        EXPECT_FALSE(flow->agreementDocument()) << c.what;
        EXPECT_EQ(flow->agreementLoading(), !c.mayRetry) << c.what;
        await(flow->onOtpLoginPressed());
        EXPECT_EQ(notices.last().message, "Anda belum menyetujui perjanjian pengguna") << c.what;
    }
    EXPECT_TRUE(service.sentTo("token").isEmpty());
}

TEST_F(OtpFlowTest, OfficeSearchIgnoresCase)
{
    auto flow = makeFlow(false);
    EXPECT_EQ(flow->officesMatching("dua").size(), 1);
    EXPECT_EQ(flow->officesMatching("KANTOR").size(), 2);
    EXPECT_TRUE(flow->officesMatching("tiga").isEmpty());
}

} // namespace
