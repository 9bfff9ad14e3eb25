/*
 * Checks how ApiClient turns a request into a URL and how it encodes parameters, by calling its
 * static functions without sending anything. The address tests put a configuration in effect and
 * then compare the encoded URL byte for byte. The encoding tests need no configuration of their
 * own.
 */
#include "base/AppConfig.h"
#include "session/ApiClient.h"
#include "session/IdCipher.h"

#include <gtest/gtest.h>

namespace {

// The AppConfig object is a temporary, so the tests rely on its construction leaving the overrides
// in effect afterwards. They hold until the next call replaces them.
void configure(const QString& prefix)
{
    AppConfig::Overrides o;
    o.apiHost = QStringLiteral("api.example:8443");
    o.apiPathPrefix = prefix;
    o.tokenUrl = QStringLiteral("https://sso.example/auth/realms/orvanta/protocol/openid-connect/token");
    AppConfig{o};
}

ApiRequest request(HttpMethod method, AddressForm form, const QString& op, const QueryParams& query = {})
{
    ApiRequest r;
    r.method = method;
    r.form = form;
    r.operation = op;
    r.query = query;
    return r;
}

TEST(ApiClientAddress, FormsWithAndWithoutPrefix)
{
    // Without a prefix, a document POST has a double slash before "api", while a document GET and
    // both public forms have one. The token form uses the configured token URL and drops the
    // query. The absolute form takes the operation as the whole address and keeps its "%2B" as it
    // is.
    const struct {
        const char* prefix;
        ApiRequest request;
        const char* expected;
    } cases[] = {
        {"", request(HttpMethod::Get, AddressForm::Document, "ambilkantorpns"),
         "https://api.example:8443/api/Document/ambilkantorpns"},
        {"", request(HttpMethod::Post, AddressForm::Document, "saveDraft"),
         "https://api.example:8443//api/Document/saveDraft"},
        {"", request(HttpMethod::Get, AddressForm::Public, "getversiterakhir"),
         "https://api.example:8443/public/getversiterakhir"},
        {"", request(HttpMethod::Post, AddressForm::Public, "updateuseragreement", {{"username", "a b"}}),
         "https://api.example:8443/public/updateuseragreement?username=a+b"},
        {"verval", request(HttpMethod::Get, AddressForm::Document, "ambildesa", {{"kantorid", "k"}}),
         "https://api.example:8443/verval/api/Document/ambildesa?kantorid=k"},
        {"verval", request(HttpMethod::Post, AddressForm::Document, "saveDraft"),
         "https://api.example:8443/verval/api/Document/saveDraft"},
        {"verval", request(HttpMethod::Get, AddressForm::Public, "getversiterakhir"),
         "https://api.example:8443/verval/public/getversiterakhir"},
        {"verval", request(HttpMethod::Post, AddressForm::Public, "getuseragreement"),
         "https://api.example:8443/verval/public/getuseragreement"},
        {"verval", request(HttpMethod::Post, AddressForm::Token, "", {{"ignored", "x"}}),
         "https://sso.example/auth/realms/orvanta/protocol/openid-connect/token"},
        {"verval", request(HttpMethod::Get, AddressForm::Absolute, "https://files.example/au/ua.pdf?v=1%2B2"),
         "https://files.example/au/ua.pdf?v=1%2B2"},
    };
    for (const auto& c : cases) {
        // Must come before addressOf, which is given only the request and takes host and prefix
        // from the configuration.
        configure(QString::fromLatin1(c.prefix));
        EXPECT_EQ(ApiClient::addressOf(c.request).toEncoded(), QByteArray(c.expected)) << c.expected;
    }
}

TEST(ApiClientAddress, QueryComponentEncoding)
{
    // Holds "+", "/" and "=", the Base64 characters that must be escaped in a query.
    const QString cipherText = QStringLiteral("ab+c/d==");
    // Encoding is applied to whatever the caller passes, so a value already encoded is encoded
    // again: "+" becomes "%2B" and then "%252B". An empty value loses its "=" here, and the
    // parameters keep the caller's order.
    const struct {
        const char* what;
        QueryParams params;
        const char* expected;
    } cases[] = {
        {"space is plus, plus is escaped", {{"q", "a b+c"}}, "q=a+b%2Bc"},
        {"unreserved stay", {{"q", "Az09-._~"}}, "q=Az09-._~"},
        {"UTF-8 bytes in upper-case hex", {{"nama", QString::fromUtf8("Desa é")}}, "nama=Desa+%C3%A9"},
        {"region list: empty value is the bare name", {{"kantorid", "v"}, {"namadesa", ""}}, "kantorid=v&namadesa"},
        {"enciphered id once", {{"id", cipherText}}, "id=ab%2Bc%2Fd%3D%3D"},
        {"enciphered id pre-encoded by the caller", {{"id", IdCipher::percentEncoded(cipherText)}},
         "id=ab%252Bc%252Fd%253D%253D"},
        {"order kept", {{"z", "1"}, {"a", "2"}}, "z=1&a=2"},
        {"names are encoded too", {{"a b&", "1"}}, "a+b%26=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApiClient::encodeQuery(c.params), QByteArray(c.expected)) << c.what;

    // A form keeps "=" for an empty value.
    EXPECT_EQ(ApiClient::encodeForm({{"otp", ""}, {"username", "a b"}}), "otp=&username=a+b");
}

} // namespace
