#include "session/HomeProfile.h"
#include "session/Jwt.h"
#include "session/LoginRecords.h"
#include "SessionFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QJsonValue json(const char* text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (doc.isArray())
        return doc.array();
    if (doc.isObject())
        return doc.object();
    return QJsonValue(QString::fromUtf8(text)); // not JSON: the answer came as text
}

TEST(LoginRecords, OfficesKeepOrderAndIdTextForms)
{
    const LoginOffices offices = parseLoginOffices(json(
        R"({"kantor":[{"kantorid":12,"kantorname":"Kantor B"},{"kantorid":"A1  ","kantorname":"Kantor A"}],"to":null})"));
    ASSERT_EQ(offices.kantor.size(), 2);
    EXPECT_EQ(offices.kantor[0].kantorid, "12");
    EXPECT_EQ(offices.kantor[0].kantorname, "Kantor B");
    EXPECT_EQ(offices.kantor[1].kantorid, "A1");
    EXPECT_TRUE(parseLoginOffices(json(R"({"kantor":[]})")).kantor.isEmpty());
}

TEST(LoginRecords, AnswersOfAnotherShapeAreRefused)
{
    const struct {
        const char* what;
        std::function<void()> read;
    } cases[] = {
        {"offices: text", [] { parseLoginOffices(json("<html>bad gateway</html>")); }},
        {"offices: no list", [] { parseLoginOffices(json(R"({"to":"x"})")); }},
        {"offices: list of texts", [] { parseLoginOffices(json(R"({"kantor":["a"]})")); }},
        {"offices: name missing", [] { parseLoginOffices(json(R"({"kantor":[{"kantorid":"1"}]})")); }},
        {"agreement: sa text", [] { parseUserAgreement(json(R"({"sa":"true","au":"x"})")); }},
        {"agreement: array", [] { parseUserAgreement(json(R"([true])")); }},
        {"token: text", [] { parseTokenResponse(json("access_token=abc")); }},
        {"token: refresh missing", [] {
             parseTokenResponse(json(R"({"access_token":"a","token_type":"Bearer","expires_in":300})"));
         }},
        {"token: expires_in text", [] {
             parseTokenResponse(json(R"({"access_token":"a","token_type":"B","expires_in":"300","refresh_token":"r"})"));
         }},
        {"token: access token empty", [] {
             parseTokenResponse(json(R"({"access_token":"","token_type":"B","expires_in":300,"refresh_token":"r"})"));
         }},
        {"token: access token absent", [] {
             parseTokenResponse(json(R"({"token_type":"B","expires_in":300,"refresh_token":"r"})"));
         }},
        {"token: expires_in fraction", [] {
             parseTokenResponse(json(R"({"access_token":"a","token_type":"B","expires_in":1.5,"refresh_token":"r"})"));
         }},
        {"office list: object", [] { parseOfficeRecords(json(R"({"kantorid":"x"})")); }},
        {"office list: type text", [] {
             parseOfficeRecords(json(R"([{"kantorid":"x","nama":"n","kodekantor":"k","tipekantorid":"1"}])"));
         }},
        {"office list: elektronik number", [] {
             parseOfficeRecords(json(R"([{"kantorid":"x","nama":"n","kodekantor":"k","tipekantorid":1,"elektronik":1}])"));
         }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.read(), BadAnswer) << c.what;
}

TEST(LoginRecords, AgreementAddressIsOptionalAndOfficeFlagMayBeNull)
{
    const UserAgreement noAddress = parseUserAgreement(json(R"({"sa":true})"));
    EXPECT_TRUE(noAddress.sa);
    EXPECT_EQ(noAddress.au, "");
    EXPECT_EQ(parseUserAgreement(json(R"({"sa":false,"au":null})")).au, "");

    const QList<OfficeRecord> records = parseOfficeRecords(json(
        R"([{"kantorid":"abc ","nama":"n","kodekantor":"k","tipekantorid":1,"elektronik":null},
            {"kantorid":"def","nama":"n","kodekantor":"k","tipekantorid":2,"elektronik":"1"}])"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].kantorid, "abc");
    EXPECT_FALSE(records[0].elektronik.has_value());
    EXPECT_EQ(records[1].elektronik, "1");
}

TEST(LoginRecords, TokenAnswerKeepsAccessToken)
{
    const TokenResponse token = parseTokenResponse(
        json(R"({"access_token":"a.b.c","token_type":"Bearer","expires_in":300,"refresh_token":"r"})"));
    EXPECT_EQ(token.accessToken, "a.b.c");
    EXPECT_EQ(token.expiresIn, 300);
}

TEST(Jwt, ProfileNamesComeFromTheClaim)
{
    const HomeProfile profile = HomeProfile::fromToken(profileToken("Sri Wahyuni", "Kantor Pertanahan Kota Arunika"));
    EXPECT_EQ(profile.employeeName, "Sri Wahyuni");
    EXPECT_EQ(profile.officeName, "Kantor Pertanahan Kota Arunika");
}

TEST(Jwt, TokensThatDoNotDecodeGiveNoNames)
{
    const QString validHeader = makeToken(QJsonObject{}).section(u'.', 0, 0);
    const struct {
        const char* what;
        QString token;
    } cases[] = {
        {"empty", ""},
        {"two parts", "abc.def"},
        {"four parts", profileToken("A", "B") + ".x"},
        {"payload not Base64url", validHeader + ".@@@@.sig"},
        {"payload with trailing garbage", validHeader + ".eyJhIjoxfQx.sig"},
        {"payload not JSON", validHeader + "." + QString::fromLatin1(QByteArray("not json").toBase64(QByteArray::Base64UrlEncoding)) + ".s"},
        {"payload an array", validHeader + "." + QString::fromLatin1(QByteArray("[1,2]").toBase64(QByteArray::Base64UrlEncoding)) + ".s"},
        {"no claim", makeToken(QJsonObject{{"sub", "x"}})},
        {"claim a text", makeToken(QJsonObject{{"orvanta-profile", "Sri"}})},
        {"names not texts", makeToken(QJsonObject{{"orvanta-profile", QJsonObject{{"namapegawai", 5}, {"namakantor", QJsonArray{}}}}})},
    };
    for (const auto& c : cases) {
        const HomeProfile profile = HomeProfile::fromToken(c.token);
        EXPECT_EQ(profile.employeeName, "") << c.what;
        EXPECT_EQ(profile.officeName, "") << c.what;
    }
    EXPECT_FALSE(Jwt::payload(validHeader + ".@@@@.sig"));
    EXPECT_TRUE(Jwt::payload(profileToken("A", "B")));
}

} // namespace
