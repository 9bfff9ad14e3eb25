#include "app/NetworkThreads.h"
#include "support/Await.h"
#include "support/Http2Server.h"
#include "support/StandIn.h"

#include "session/ApiClient.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"
#include "session/WholeAnswer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

QJsonObject rule(const QString& op, QJsonObject fields)
{
    fields.insert("op", op);
    return fields;
}

ApiClient& client()
{
    return ApiClient::instance();
}

TEST(ApiClientStandIn, GetSendsExactQueryAndBaseHeadersThenTheBearer)
{
    StandIn standIn;
    standIn.configureApp();
    const QueryParams query{{"id", "ab+c/d=="},
                            {"twice", IdCipher::percentEncoded("ab+c/d==")},
                            {"nama", QString::fromUtf8("Desa é ~x")},
                            {"namadesa", ""}};

    const ApiResponse first = await(client().get("ping", query));
    EXPECT_EQ(first.status, 200);
    EXPECT_TRUE(first.isJson());
    EXPECT_EQ(first.json().toObject().value("pong"), true);

    client().setBearerToken("token-1");
    await(client().get("ping"));
    client().setBearerToken("token-2");
    await(client().getPublic("getversiterakhir"));

    const auto received = standIn.requests();
    ASSERT_EQ(received.size(), 3);
    const StandInRequest& r = received[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/verval/api/Document/ping");
    EXPECT_EQ(r.query, "id=ab%2Bc%2Fd%3D%3D&twice=ab%252Bc%252Fd%253D%253D&nama=Desa+%C3%A9+~x&namadesa");
    EXPECT_EQ(r.client, "O=Lumora Test,CN=lumora-test-client");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("Accept"), "application/json");
    EXPECT_FALSE(r.hasHeader("Authorization"));

    EXPECT_EQ(received[1].header("Authorization"), "Bearer token-1");
    EXPECT_EQ(received[2].path, "/verval/public/getversiterakhir");
    EXPECT_EQ(received[2].header("Authorization"), "Bearer token-2") << "a new token replaces the old";
}

TEST(ApiClientStandIn, EmptyPrefixAddressesArriveAsFormed)
{
    StandIn::Options options;
    options.prefix = "";
    StandIn standIn(options);
    standIn.configureApp();

    EXPECT_EQ(await(client().get("ping")).status, 200);
    EXPECT_EQ(await(client().getPublic("ping")).status, 200);
    EXPECT_EQ(await(client().postJson("ping", "{}")).status, 200);

    const auto received = standIn.requests();
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[0].target, "/api/Document/ping");
    EXPECT_EQ(received[1].target, "/public/ping");
    // The POST is formed with "//" (see the address test); Qt folds the doubled slash when it
    // writes the request line, and the service routes it as a document operation.
    EXPECT_EQ(received[2].method, "POST");
    EXPECT_EQ(received[2].family, "document");
    EXPECT_EQ(received[2].op, "ping");
}

TEST(ApiClientStandIn, ModernAndLegacyBundlesBothOpen)
{
    StandIn standIn;
    for (const bool legacy : {false, true}) {
        StandIn::AppSetup setup;
        setup.legacyBundle = legacy;
        ASSERT_NO_THROW(standIn.configureApp(setup)) << "legacy " << legacy;
        EXPECT_EQ(await(client().get("ping")).status, 200) << "legacy " << legacy;
    }
    const auto received = standIn.requests();
    ASSERT_EQ(received.size(), 2);
    for (const auto& r : received)
        EXPECT_EQ(r.client, "O=Lumora Test,CN=lumora-test-client");
}

TEST(ApiClientStandIn, WrongBundlePasswordFailsInit)
{
    StandIn standIn;
    StandIn::AppSetup setup;
    setup.certificatePassword = "not-the-password";
    setup.initClient = false;
    standIn.configureApp(setup);
    EXPECT_THROW(client().initApiClient(StandIn::clientBundle()), RequestFailed);
    EXPECT_THROW(client().initApiClient(StandIn::clientBundle(true)), RequestFailed);
    EXPECT_THROW(client().initApiClient("not a bundle"), RequestFailed);
    EXPECT_FALSE(client().isReady());
    EXPECT_THROW(await(client().get("ping")), RequestFailed) << "an empty client fails at once";
}

TEST(ApiClientStandIn, ServerFromAnotherCaIsRefused)
{
    StandIn::Options options;
    options.otherServerCa = true;
    StandIn standIn(options);
    standIn.configureApp();
    EXPECT_THROW(await(client().get("ping")), RequestFailed);
    EXPECT_TRUE(standIn.requests().isEmpty()) << "no request may reach a server that did not verify";
}

// The test client's key and certificate in a bundle of their own, without the CA certificate.
QByteArray bundleWithoutChain(const QTemporaryDir& dir, const QString& password)
{
    const QString out = dir.filePath("chainless.pfx");
    QProcess openssl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMORA_TEST_BUNDLE_PASSWORD", password); // not on the command line
    openssl.setProcessEnvironment(env);
    openssl.start("openssl", {"pkcs12", "-export", "-inkey", StandIn::certsDir() + "/client.key", "-in",
                              StandIn::certsDir() + "/client.crt", "-passout", "env:LUMORA_TEST_BUNDLE_PASSWORD",
                              "-out", out});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ApiClientStandIn, BundleCertificatesAreTrustedBesideTheSystemRoots)
{
    StandIn standIn;
    StandIn::AppSetup setup;
    setup.initClient = false;
    standIn.configureApp(setup);
    const QString password = StandIn::secret("certificatePassword");

    const auto withChain = ApiClient::tlsFromBundle(StandIn::clientBundle(), password);
    ASSERT_TRUE(withChain);
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(StandIn::caCertPath());
    ASSERT_EQ(ca.size(), 1);
    EXPECT_TRUE(withChain->caCertificates().contains(ca.first()));
    EXPECT_GT(withChain->caCertificates().size(), 1) << "the system roots stay trusted beside it";

    // A bundle that adds nothing leaves the default roots, looked up on demand, and the peer
    // check as strict: the stand-in's server, of the test CA, is refused.
    QTemporaryDir dir;
    const QByteArray chainlessBundle = bundleWithoutChain(dir, password);
    ASSERT_FALSE(chainlessBundle.isEmpty());
    const auto chainless = ApiClient::tlsFromBundle(chainlessBundle, password);
    ASSERT_TRUE(chainless);
    EXPECT_TRUE(chainless->caCertificates().isEmpty());
    EXPECT_EQ(chainless->peerVerifyMode(), QSslSocket::VerifyPeer);
    client().initApiClient(*chainless);
    EXPECT_THROW(await(client().get("ping")), RequestFailed);
    EXPECT_TRUE(standIn.requests().isEmpty());

    client().initApiClient(*withChain);
    EXPECT_EQ(await(client().get("ping")).status, 200);
    EXPECT_FALSE(ApiClient::tlsFromBundle(StandIn::clientBundle(), password + "x")) << "wrong password";
}

TEST(ApiClientStandIn, StatusesReachTheCallerAndDroppedConnectionsFail)
{
    StandIn standIn;
    standIn.configureApp();
    standIn.setRules({rule("error", {{"status", 500}, {"body", "{\"message\":\"x\"}"}}),
                      rule("expired", {{"status", 401}}),
                      rule("broken", {{"malformed", true}, {"body", "{\"data\": [1, 2, 3]}"}}),
                      rule("text", {{"body", "1.0.0"}, {"content_type", "text/plain"}}),
                      rule("gone", {{"drop", true}})});

    const ApiResponse error = await(client().get("error"));
    EXPECT_EQ(error.status, 500);
    EXPECT_FALSE(error.ok());
    EXPECT_EQ(await(client().postJson("expired", "{}")).status, 401);

    const ApiResponse broken = await(client().get("broken"));
    EXPECT_EQ(broken.status, 200);
    EXPECT_TRUE(broken.isJson());
    EXPECT_TRUE(broken.json().isUndefined()) << "a body that does not parse is no JSON value";

    const ApiResponse text = await(client().getPublic("text"));
    EXPECT_FALSE(text.isJson());
    EXPECT_EQ(text.text(), "1.0.0");

    EXPECT_THROW(await(client().get("gone")), RequestFailed);
    EXPECT_THROW(await(client().postJson("gone", "{}")), RequestFailed);
    // Even where a page shows the failure's own description, the officer reads Indonesian.
    try {
        await(client().get("gone"));
        ADD_FAILURE() << "a dropped connection is a failure";
    } catch (const RequestFailed& e) {
        EXPECT_STREQ(e.what(), "tidak ada jawaban dari server");
        EXPECT_EQ(FailureReason::of(std::current_exception()), "tidak ada jawaban dari server");
    }
    EXPECT_EQ(await(client().get("ping")).status, 200) << "the client still works afterwards";
}

TEST(ApiClientStandIn, PostBodiesArriveWithTheirContentTypes)
{
    StandIn standIn;
    standIn.configureApp();
    static const char raw[] = "%PDF-1.4\r\n\0\xff binary\r\n--not-a-boundary";
    const QByteArray pdf(raw, sizeof raw - 1);
    await(client().postMultipart("storedokumenanalog",
                                 {FormPart{"dokumenid", "abc+/=", {}, {}},
                                  FormPart{"file", pdf, "analog.pdf", "application/pdf"}}));
    await(client().postForm("form", {{"username", "a b"}, {"otp", ""}, {"kantor", "+/="}}));
    await(client().postJson("json", R"({"ID":"1","INFOKELENGKAPAN":[]})"));

    const auto received = standIn.requests();
    ASSERT_EQ(received.size(), 3);

    const StandInRequest& multipart = received[0];
    EXPECT_EQ(multipart.path, "/verval/api/Document/storedokumenanalog");
    const QByteArray type = multipart.header("Content-Type");
    ASSERT_TRUE(type.startsWith("multipart/form-data; boundary=")) << type.constData();
    const QByteArray boundary = type.mid(type.indexOf('=') + 1);
    EXPECT_EQ(multipart.body.count("--" + boundary), 3) << "two parts and the closing delimiter";
    EXPECT_TRUE(multipart.body.contains("Content-Disposition: form-data; name=\"dokumenid\"\r\n\r\nabc+/=\r\n"));
    EXPECT_TRUE(multipart.body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"analog.pdf\""));
    EXPECT_TRUE(multipart.body.contains("Content-Type: application/pdf\r\n\r\n" + pdf + "\r\n--" + boundary + "--"));
    EXPECT_EQ(multipart.header("Accept"), "application/json");

    EXPECT_EQ(received[1].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received[1].body, "username=a+b&otp=&kantor=%2B%2F%3D");
    EXPECT_EQ(received[1].header("Accept"), "application/json");

    EXPECT_EQ(received[2].header("Content-Type"), "application/json");
    EXPECT_EQ(received[2].body, R"({"ID":"1","INFOKELENGKAPAN":[]})");
}

// A large form arrives byte for byte over both protocols, its parts read as Qt sends them:
// several megabytes of a book's block with line ends and dashes, a picture without a type, an
// empty field; each part's headers, then its bytes, between the boundary lines.
TEST(ApiClientStandIn, ALargeMultipartBodyArrivesByteForByte)
{
    QByteArray block;
    QRandomGenerator bytes(71);
    while (block.size() < 3 * 1024 * 1024 + 17) {
        block += QByteArray::number(bytes.generate(), 16);
        block += bytes.bounded(5) == 0 ? "\r\n--" : "\0\xff";
    }
    QByteArray picture(200 * 1024 + 3, '\0');
    for (char& c : picture)
        c = char(bytes.bounded(256));
    const QList<FormPart> parts{FormPart{"content", block, {}, {}}, FormPart{"file", picture, "peta.png", {}},
                                FormPart{"catatan", {}, {}, {}},
                                FormPart{"draft", "%PDF-1.4", "draft.pdf", "application/pdf"}};
    const auto expected = [&](const QByteArray& boundary) {
        const QByteArray line = "--" + boundary + "\r\n";
        return line + "Content-Disposition: form-data; name=\"content\"\r\n\r\n" + block + "\r\n"
            + line + "Content-Disposition: form-data; name=\"file\"; filename=\"peta.png\"\r\n"
            + "Content-Type: application/octet-stream\r\n\r\n" + picture + "\r\n"
            + line + "Content-Disposition: form-data; name=\"catatan\"\r\n\r\n\r\n"
            + line + "Content-Disposition: form-data; name=\"draft\"; filename=\"draft.pdf\"\r\n"
            + "Content-Type: application/pdf\r\n\r\n%PDF-1.4\r\n"
            + "--" + boundary + "--\r\n";
    };

    StandIn standIn;
    Http2Server front(standIn.port());
    ASSERT_GT(front.port(), 0) << "sandbox/h2server.py needs python3-h2";
    for (const bool overHttp2 : {false, true}) {
        SCOPED_TRACE(overHttp2 ? "HTTP/2" : "HTTP/1.1");
        standIn.setApiHostInFront(overHttp2 ? front.apiHost() : QString());
        standIn.configureApp();
        standIn.reset();
        await(client().postMultipart("multipart", parts), 60000);
        const auto received = standIn.requests();
        ASSERT_EQ(received.size(), 1);
        EXPECT_EQ(received[0].header("Via"), overHttp2 ? QByteArray("2 h2server") : QByteArray());
        const QByteArray type = received[0].header("Content-Type");
        const QByteArray boundary = type.mid(type.indexOf('=') + 1);
        const QByteArray wanted = expected(boundary);
        EXPECT_EQ(received[0].header("Content-Length"), QByteArray::number(wanted.size()));
        ASSERT_EQ(received[0].body.size(), wanted.size());
        EXPECT_TRUE(received[0].body == wanted) << "the first difference at "
                                                << std::mismatch(wanted.begin(), wanted.end(), received[0].body.begin()).first - wanted.begin();
        ASSERT_EQ(received[0].parts.size(), 4);
    }
    standIn.setApiHostInFront({});
}

// A strict server reads the boundary parameter by the header grammar: a token, or a quoted
// string; unquoted, a "/" or "+" would cut it short. Random boundaries: many requests.
TEST(ApiClientStandIn, EveryMultipartHeaderNamesItsBoundaryByTheGrammar)
{
    StandIn standIn;
    standIn.configureApp();
    static const QRegularExpression header(
        R"re(^multipart/form-data; ?boundary=(?:([!#$%&'*+.^_`|~0-9A-Za-z-]+)|"((?:[^"\\]|\\.)*)")$)re");
    static const QRegularExpression boundaryChars(R"re(^[0-9A-Za-z'()+_,./:=? -]{0,69}[0-9A-Za-z'()+_,./:=?-]$)re");
    for (int i = 0; i < 30; ++i)
        await(client().postMultipart("storedokumenanalog",
                                     {FormPart{"dokumenid", "x", {}, {}},
                                      FormPart{"file", "%PDF-1.4", "analog.pdf", "application/pdf"}}));
    const auto received = standIn.requests();
    ASSERT_EQ(received.size(), 30);
    for (const StandInRequest& r : received) {
        const QString type = QString::fromLatin1(r.header("Content-Type"));
        const QRegularExpressionMatch m = header.match(type);
        ASSERT_TRUE(m.hasMatch()) << type.toStdString();
        QString boundary = m.captured(1);
        if (boundary.isEmpty())
            boundary = m.captured(2).replace(QRegularExpression(R"(\\(.))"), "\\1");
        EXPECT_TRUE(boundaryChars.match(boundary).hasMatch()) << type.toStdString();
        EXPECT_EQ(r.body.count("--" + boundary.toLatin1()), 3) << type.toStdString();
        EXPECT_EQ(r.parts.size(), 2) << type.toStdString();
    }
}

// Past the installation's time limit a request fails as a dropped connection does, in the
// same words; the limit ends the reply inside its own event, again and again without harm.
TEST(ApiClientStandIn, UnansweredRequestsFailAtTheTimeLimitAsDroppedOnesDo)
{
    StandIn standIn;
    constexpr int limitMs = 150;
    StandIn::AppSetup setup;
    setup.production = false;
    setup.overrides.requestTimeoutMs = limitMs;
    standIn.configureApp(setup);
    const auto failure = [](QCoro::Task<ApiResponse> task) -> std::string {
        try {
            await(std::move(task));
        } catch (const RequestFailed& e) {
            return e.what();
        }
        return "answered";
    };
    // A certificate tile request: its reply ends without a status, as a dropped one does.
    const auto tileOutcome = [](const QUrl& url) -> std::string {
        const LaterPtr<QNetworkReply> reply(client().getWithCertificate(url, {}));
        if (!reply)
            return "no reply";
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (!reply->isFinished())
            return "unfinished";
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() ? "answered" : "no response";
    };
    standIn.setRules({rule("gone", {{"drop", true}}), rule("silent", {{"delay_ms", 600000}})});
    const std::string dropped = failure(client().get("gone"));
    EXPECT_EQ(dropped, "tidak ada jawaban dari server");
    EXPECT_EQ(tileOutcome(QUrl(standIn.baseUrl() + "/verval/api/Document/gone")), "no response");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(failure(client().get("silent")), dropped);
        EXPECT_EQ(failure(client().postJson("silent", "{}")), dropped);
        EXPECT_EQ(failure(client().postMultipart("silent", {FormPart{"file", "%PDF", "draft.pdf", {}}})), dropped);
    }
    EXPECT_EQ(failure(client().postPublic("silent")), dropped) << "a POST without a body";
    EXPECT_EQ(tileOutcome(QUrl(standIn.baseUrl() + "/verval/api/Document/silent")), "no response");
    // A server that takes the connection and never answers the handshake.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    EXPECT_EQ(failure(client().getAbsolute(QUrl(QStringLiteral("https://127.0.0.1:%1/ua.pdf").arg(mute.serverPort())))),
              dropped);
    // An answer that races the limit may win or lose.
    for (const int lateBy : {5, 20, 40}) {
        standIn.setRules({rule("late", {{"delay_ms", limitMs + lateBy}})});
        for (int i = 0; i < 5; ++i) {
            const std::string outcome = failure(client().get("late"));
            EXPECT_TRUE(outcome == "answered" || outcome == dropped) << outcome;
        }
    }
    standIn.setRules({});
    // A roomier limit: a slow (sanitised) handshake alone must not fail the last request.
    setup.overrides.requestTimeoutMs = 15000;
    setup.overrides.apiPathPrefix = standIn.prefix();
    AppConfig{setup.overrides};
    EXPECT_EQ(await(client().get("ping")).status, 200) << "the client still works afterwards";
}

// Requests handed over at once wait in the client for the host's few connections. A service
// that answers each inside the time limit, but slowly, answers them all, the certificate tile
// requests among them; only the time on the wire counts.
TEST(ApiClientStandIn, RequestsWaitingForAConnectionAreNotFailedByTheTimeLimit)
{
    StandIn standIn;
    StandIn::AppSetup setup;
    setup.production = false;
    setup.overrides.requestTimeoutMs = 1000;
    standIn.configureApp(setup);
    standIn.setLatency(400);
    std::vector<QCoro::Task<ApiResponse>> documents;
    std::vector<LaterPtr<QNetworkReply>> tiles;
    for (int i = 0; i < 18; ++i) {
        documents.push_back(client().get("ping", {{"n", QString::number(i)}}));
        tiles.emplace_back(client().getWithCertificate(QUrl(standIn.baseUrl() + "/verval/api/Document/ping"), {}));
        ASSERT_TRUE(tiles.back());
    }
    std::string outcomes;
    for (auto& task : documents) {
        try {
            outcomes += std::to_string(await(std::move(task)).status) + " ";
        } catch (const std::exception& e) {
            outcomes += std::string(e.what()) + " ";
        }
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kHangGuardMs
           && !std::all_of(tiles.begin(), tiles.end(), [](const auto& r) { return r->isFinished(); }))
        spin(20);
    for (const auto& reply : tiles) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        outcomes += status.isValid() ? std::to_string(status.toInt()) + " " : std::string("no response ");
    }
    std::string answered;
    for (int i = 0; i < 36; ++i)
        answered += "200 ";
    EXPECT_EQ(outcomes, answered);
    EXPECT_EQ(standIn.requests().size(), 36);
}

// The client set up against the stand-in with a time limit of its own.
void configureWithLimit(StandIn& standIn, int limitMs, std::optional<QString> apiHost = std::nullopt)
{
    StandIn::AppSetup setup;
    setup.production = false;
    setup.overrides.requestTimeoutMs = limitMs;
    setup.overrides.apiPathPrefix = standIn.prefix();
    setup.overrides.apiHost = apiHost;
    standIn.configureApp(setup);
}

std::string outcomeOf(QCoro::Task<ApiResponse> task)
{
    try {
        return std::to_string(await(std::move(task)).status);
    } catch (const RequestFailed& e) {
        return e.what();
    }
}

// The same within a wait far shorter than the client's limit, "unfinished" past it; the body of
// an answer kept where asked.
std::string outcomeWithin(QCoro::Task<ApiResponse> task, int waitMs, std::optional<QByteArray>* body = nullptr)
{
    try {
        ApiResponse answer = await(std::move(task), waitMs);
        if (body)
            *body = std::move(answer.body);
        return std::to_string(answer.status);
    } catch (const RequestFailed& e) {
        return e.what();
    } catch (const TimedOut&) {
        return "unfinished";
    }
}

// How a request handed over at some moment ended, and how long after.
struct SettledRequest {
    bool done = false;
    std::string outcome;
    qint64 afterMs = -1; // from when it was handed over
};

QCoro::Task<void> settleRequest(QCoro::Task<ApiResponse> task, std::shared_ptr<SettledRequest> into)
{
    QElapsedTimer handed;
    handed.start();
    try {
        into->outcome = std::to_string((co_await std::move(task)).status);
    } catch (const RequestFailed& e) {
        into->outcome = e.what();
    }
    into->afterMs = handed.elapsed();
    into->done = true;
}

bool settleAll(const std::vector<std::shared_ptr<SettledRequest>>& requests, int timeoutMs = kHangGuardMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        if (std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->done; }))
            return true;
        spin(10);
    }
    return false;
}

const std::string noAnswer = "tidak ada jawaban dari server";

// An answer that stops after its headers and half its body is no answer, whatever its status:
// held open it fails at the time limit, closed it fails at once, as a dropped connection does.
TEST(ApiClientStandIn, AnAnswerCutHalfwayFailsAsADroppedConnectionDoes)
{
    StandIn standIn;
    configureWithLimit(standIn, 1000);
    standIn.setRules({rule("held", {{"cut", "stall"}, {"body", "{\"data\": [1, 2, 3, 4, 5, 6]}"}}),
                      rule("held500", {{"cut", "stall"}, {"status", 500}, {"body", "{\"message\": \"x\"}"}}),
                      rule("closed", {{"cut", "close"}, {"body", "{\"data\": [1, 2, 3, 4, 5, 6]}"}}),
                      rule("closed401", {{"cut", "close"}, {"status", 401}, {"body", "{\"message\": \"x\"}"}})});
    // The held ones all at once: they end together at the limit.
    std::vector<std::shared_ptr<SettledRequest>> requests;
    std::vector<QCoro::Task<void>> tasks;
    std::vector<LaterPtr<QNetworkReply>> tiles;
    const auto settle = [&](QCoro::Task<ApiResponse> task) {
        requests.push_back(std::make_shared<SettledRequest>());
        tasks.push_back(settleRequest(std::move(task), requests.back()));
    };
    for (const char* op : {"held", "held500"}) {
        settle(client().get(op));
        settle(client().postJson(op, "{}"));
        settle(client().postMultipart(op, {FormPart{"file", "%PDF", "draft.pdf", {}}}));
        // A certificate tile request: its reply carries no whole answer.
        tiles.emplace_back(client().getWithCertificate(QUrl(standIn.baseUrl() + "/verval/api/Document/" + op), {}));
        ASSERT_TRUE(tiles.back());
    }
    ASSERT_TRUE(settleAll(requests));
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i]->outcome, noAnswer) << "request " << i;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kHangGuardMs && !std::all_of(tiles.begin(), tiles.end(), [](const auto& r) { return r->isFinished(); }))
        spin(10);
    for (const auto& tile : tiles) {
        ASSERT_TRUE(tile->isFinished());
        EXPECT_FALSE(carriesWholeAnswer(*tile)) << tile->url().toString().toStdString();
    }
    // Closed ones one by one: Qt fails a closed connection's queued requests with it.
    for (const char* op : {"closed", "closed401"}) {
        SCOPED_TRACE(op);
        EXPECT_EQ(outcomeOf(client().get(op)), noAnswer);
        EXPECT_EQ(outcomeOf(client().postJson(op, "{}")), noAnswer);
        EXPECT_EQ(outcomeOf(client().postMultipart(op, {FormPart{"file", "%PDF", "draft.pdf", {}}})), noAnswer);
    }
    standIn.setRules({rule("error", {{"status", 500}, {"body", "{\"message\": \"x\"}"}})});
    EXPECT_EQ(outcomeOf(client().get("error")), "500") << "a whole answer of another status reaches the caller";
    EXPECT_EQ(outcomeOf(client().get("ping")), "200");
}

// The clock of a request on the wire: one request left unanswered fails at its limit while the
// others keep being answered inside theirs, and they are all answered.
TEST(ApiClientStandIn, ARequestLeftUnansweredFailsAtItsLimitWhileOthersKeepAnswering)
{
    StandIn standIn;
    constexpr int limitMs = 1000;
    configureWithLimit(standIn, limitMs);
    standIn.setRules({rule("silent", {{"delay_ms", 600000}}), rule("slow", {{"delay_ms", 300}, {"body", "{}"}})});
    const auto silent = std::make_shared<SettledRequest>();
    auto silentTask = settleRequest(client().get("silent"), silent);
    int answeredBefore = 0;
    std::string others;
    // Each answer comes well inside the limit, so the service is never quiet for it.
    for (int i = 0; i < 15 && !silent->done; ++i) {
        others += outcomeOf(client().get("slow")) + " ";
        answeredBefore += silent->done ? 0 : 1;
    }
    ASSERT_TRUE(settleAll({silent}));
    EXPECT_EQ(silent->outcome, noAnswer);
    EXPECT_GE(silent->afterMs, limitMs) << "never before its limit";
    EXPECT_LT(answeredBefore, 15) << "it failed while the others were still being answered";
    EXPECT_EQ(others.find(noAnswer), std::string::npos) << others;
}

// Only what comes from the service keeps the requests waiting alive: a reply the client aborts
// (a tile scrolled away) or one refused at its port ends with a last report of progress, which
// is nothing arriving. A POST without a body, which Qt never reports sent, fails at its limit
// while they go on.
TEST(ApiClientStandIn, RequestsAbortedOrRefusedMeanwhileKeepNoUnansweredRequestAlive)
{
    StandIn standIn;
    constexpr int limitMs = 1000;
    configureWithLimit(standIn, limitMs);
    standIn.setRules({rule("silent", {{"delay_ms", 600000}})});
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const QUrl refused(QStringLiteral("https://127.0.0.1:%1/verval/api/Document/ping").arg(gone.serverPort()));
    gone.close();

    const auto post = std::make_shared<SettledRequest>();
    auto postTask = settleRequest(client().postPublic("silent"), post);
    std::vector<std::shared_ptr<SettledRequest>> refusals;
    std::vector<QCoro::Task<void>> tasks;
    QElapsedTimer meanwhile;
    meanwhile.start();
    int aborted = 0;
    while (!post->done && meanwhile.elapsed() < 8 * limitMs) {
        const LaterPtr<QNetworkReply> tile(client().getWithCertificate(QUrl(standIn.baseUrl() + "/verval/api/Document/silent"), {}));
        ASSERT_TRUE(tile);
        refusals.push_back(std::make_shared<SettledRequest>());
        tasks.push_back(settleRequest(client().getAbsolute(refused), refusals.back()));
        spin(300);
        if (!tile->isFinished()) {
            tile->abort();
            ++aborted;
        }
    }
    ASSERT_TRUE(post->done) << "still waiting after " << aborted << " aborted requests";
    EXPECT_EQ(post->outcome, noAnswer);
    EXPECT_GE(post->afterMs, limitMs);
    EXPECT_LT(post->afterMs, 3 * limitMs) << "the aborted and refused requests kept it alive";
    EXPECT_GT(aborted, 0);
    ASSERT_TRUE(settleAll(refusals));
    for (const auto& r : refusals)
        EXPECT_NE(r->outcome, "200");
}

// The lower edge: a request never fails before its limit (a coarse timer fires up to 5% early),
// and an answer that comes inside the limit, by what a loaded machine's delays on the way leave
// of it, is kept. Handed over at staggered moments, so that each starts its clock at another
// fraction of a second.
TEST(ApiClientStandIn, NoRequestFailsBeforeItsLimitAndAnAnswerJustInsideIsKept)
{
    StandIn standIn;
    constexpr int limitMs = 3000;
    configureWithLimit(standIn, limitMs);
    standIn.setRules({rule("silent", {{"delay_ms", 600000}}), rule("inside", {{"delay_ms", limitMs * 85 / 100}, {"body", "{}"}})});
    std::vector<std::shared_ptr<SettledRequest>> silent, inside;
    std::vector<QCoro::Task<void>> tasks;
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            spin(170);
        auto& list = i % 2 ? inside : silent;
        list.push_back(std::make_shared<SettledRequest>());
        tasks.push_back(settleRequest(client().get(i % 2 ? "inside" : "silent", {{"n", QString::number(i)}}), list.back()));
    }
    ASSERT_TRUE(settleAll(silent));
    ASSERT_TRUE(settleAll(inside));
    for (const auto& r : silent) {
        EXPECT_EQ(r->outcome, noAnswer);
        EXPECT_GE(r->afterMs, limitMs);
    }
    for (const auto& r : inside)
        EXPECT_EQ(r->outcome, "200") << "answered after " << r->afterMs << " ms";
}

// A plain relay to the stand-in whose first connection is taken and never answered, not even its
// handshake, and held open: a server that stalled once and then recovered.
class StallFirstConnection {
public:
    explicit StallFirstConnection(int targetPort) : m_targetPort(targetPort)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* down = m_server.nextPendingConnection()) {
                if (m_held.isEmpty()) {
                    m_held.append(down);
                    continue;
                }
                auto* up = new QTcpSocket(down);
                QObject::connect(down, &QTcpSocket::readyRead, up, [down, up] { up->write(down->readAll()); });
                QObject::connect(up, &QTcpSocket::readyRead, down, [down, up] { down->write(up->readAll()); });
                QObject::connect(up, &QTcpSocket::disconnected, down, &QTcpSocket::disconnectFromHost);
                QObject::connect(down, &QTcpSocket::disconnected, up, &QTcpSocket::disconnectFromHost);
                up->connectToHost(QHostAddress::LocalHost, quint16(m_targetPort));
            }
        });
    }
    QString apiHost() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    qsizetype held() const { return m_held.size(); }

private:
    int m_targetPort;
    QTcpServer m_server;
    QList<QTcpSocket*> m_held; // children of the server
};

// After a request fails at the limit, the next one does not wait on the connection that stalled.
TEST(ApiClientStandIn, AfterAStalledHandshakeTheNextRequestsAreAnswered)
{
    StandIn standIn;
    StallFirstConnection relay(standIn.port());
    configureWithLimit(standIn, 1000, relay.apiHost());
    EXPECT_EQ(outcomeOf(client().get("ping")), noAnswer);
    EXPECT_EQ(relay.held(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(outcomeOf(client().get("ping", {{"n", QString::number(i)}})), "200") << i;
    EXPECT_EQ(outcomeOf(client().postJson("ping", "{}")), "200");
    EXPECT_EQ(relay.held(), 1) << "the stalled connection stays open";
}


// Qt speaks HTTP/2 to a server that offers it: the limit ends an unanswered request there while
// the others keep answering, fails none of the slow answers inside it, and a cut answer is none.
TEST(ApiClientStandIn, OverHttp2TheLimitBehavesAsOverHttp11)
{
    StandIn standIn;
    Http2Server h2;
    ASSERT_GT(h2.port(), 0) << "sandbox/h2server.py needs python3-h2";
    constexpr int limitMs = 1000;
    configureWithLimit(standIn, limitMs, h2.apiHost());
    {
        const LaterPtr<QNetworkReply> reply(client().getWithCertificate(QUrl("https://" + h2.apiHost() + "/verval/api/Document/ping"), {}));
        ASSERT_TRUE(reply);
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_TRUE(reply->isFinished());
        EXPECT_TRUE(carriesWholeAnswer(*reply));
        EXPECT_TRUE(reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool());
    }

    const auto silent = std::make_shared<SettledRequest>();
    auto silentTask = settleRequest(client().get("silent"), silent);
    int answeredBefore = 0;
    std::string others;
    for (int i = 0; i < 15 && !silent->done; ++i) {
        others += outcomeOf(client().get("late", {{"ms", "300"}})) + " ";
        answeredBefore += silent->done ? 0 : 1;
    }
    ASSERT_TRUE(settleAll({silent}));
    EXPECT_EQ(silent->outcome, noAnswer);
    EXPECT_GE(silent->afterMs, limitMs);
    EXPECT_LT(answeredBefore, 15) << "it failed while the others were still being answered";
    EXPECT_EQ(others.find(noAnswer), std::string::npos) << others;

    // More than a host's six connections at once, each answered well inside the limit.
    std::vector<std::shared_ptr<SettledRequest>> slow;
    std::vector<QCoro::Task<void>> tasks;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_shared<SettledRequest>());
        tasks.push_back(settleRequest(client().get("late", {{"ms", "600"}, {"n", QString::number(i)}}), slow.back()));
    }
    ASSERT_TRUE(settleAll(slow));
    for (const auto& r : slow)
        EXPECT_EQ(r->outcome, "200");

    EXPECT_EQ(outcomeOf(client().get("cut")), noAnswer);
    EXPECT_EQ(outcomeOf(client().get("ping")), "200");
}

// Every way an HTTP/2 answer can end before its body is whole: a GET, a JSON POST and a
// multipart POST each fail as a dropped connection does as soon as the stream or connection
// ends, long before the limit; a whole answer of any status stays that answer, its body whole.
// A small body, and one whose half is many frames long, past what one frame and a default
// window hold.
TEST(ApiClientStandIn, OverHttp2AnAnswerNotWholeFailsAsSoonAsItEnds)
{
    StandIn standIn;
    for (const qsizetype bodyBytes : {qsizetype(225), qsizetype(300000)}) {
        SCOPED_TRACE(std::to_string(bodyBytes) + " bytes of body");
        Http2Server h2(0, {}, int(bodyBytes));
        ASSERT_GT(h2.port(), 0) << "sandbox/h2server.py needs python3-h2";
        // A limit far beyond the test's own wait: only the ending can end these.
        configureWithLimit(standIn, 600000, h2.apiHost());
        const auto outcome = [bodyBytes](QCoro::Task<ApiResponse> task) {
            std::optional<QByteArray> body;
            std::string told = outcomeWithin(std::move(task), 20000, &body);
            if (body && body->size() != bodyBytes)
                told += " with " + std::to_string(body->size()) + " bytes";
            return told;
        };
        const auto each = [&](const QString& op) {
            return std::vector<std::string>{outcome(client().get(op)), outcome(client().postJson(op, "{}")),
                                            outcome(client().postMultipart(op, {FormPart{"file", "%PDF", "draft.pdf", {}}}))};
        };
        const std::vector<std::string> failed(3, noAnswer);
        const std::vector<std::string> answered(3, "200");
        for (const char* ending : {"reset-internal", "reset-no-error", "reset-calm", "reset-security", "short", "goaway",
                                   "close", "tlsclose", "reset-internal-500", "reset-no-error-404", "short-500", "goaway-401"}) {
            SCOPED_TRACE(ending);
            EXPECT_EQ(each(QString::fromLatin1(ending)), failed);
            EXPECT_EQ(each(QStringLiteral("ping")), answered) << "the next requests are answered";
        }
        for (const char* status : {"200", "404", "500", "401"}) {
            SCOPED_TRACE(status);
            EXPECT_EQ(each(QStringLiteral("whole-") + QString::fromLatin1(status)), std::vector<std::string>(3, status));
        }
    }
}

// Answers of many frames come over HTTP/2 byte for byte as the stand-in sends them itself, one at
// a time and many at once on a connection: the stored version of land book 00030, the detail of
// book 00001 and an answer of 600,000 bytes to a GET and to a POST; one cut past many frames
// still ends by the front's reset.
TEST(ApiClientStandIn, OverHttp2LargeAnswersComeWholeAsTheStandInSendsThem)
{
    StandIn standIn;
    Http2Server front(standIn.port());
    ASSERT_GT(front.port(), 0) << "sandbox/h2server.py needs python3-h2";
    // No two stretches of it alike: a frame lost, doubled or out of place shows.
    QByteArray large = "{\"data\": [";
    for (int i = 0; large.size() < 600000; ++i)
        large += (i ? ", " : "") + QByteArray("\"") + QByteArray::number(i * 7919) + '"';
    large += "]}";
    const QJsonArray rules{rule("large", {{"body", QString::fromLatin1(large)}}),
                           rule("largecut", {{"cut", "close"}, {"body", QString::fromLatin1(large)}})};
    const std::vector<std::pair<const char*, std::function<QCoro::Task<ApiResponse>()>>> answers{
        {"stored version of 00030",
         [] {
             return client().get("getdetaildokumenmongo", {{"groupid", IdCipher::encryptParam("BT-3201-0030")},
                                                           {"tipe", "Buku Tanah"},
                                                           {"versi", "1.1"}});
         }},
        {"detail of 00001", [] { return client().get("getrawdetailbt", {{"dokumenid", IdCipher::encryptParam("BT-3201-0001")}}); }},
        {"GET of 600,000 bytes", [] { return client().get("large"); }},
        {"POST of 600,000 bytes", [] { return client().postJson("large", "{}"); }},
    };
    constexpr int waitMs = 20000;

    configureWithLimit(standIn, 600000);
    standIn.setRules(rules);
    std::vector<QByteArray> direct;
    for (const auto& [what, send] : answers) {
        std::optional<QByteArray> body;
        ASSERT_EQ(outcomeWithin(send(), waitMs, &body), "200") << what;
        ASSERT_GT(body->size(), 16384) << what << ": more than one frame";
        direct.push_back(*body);
    }

    configureWithLimit(standIn, 600000, front.apiHost());
    standIn.reset();
    standIn.setRules(rules);
    const auto whole = [&](std::size_t i, QCoro::Task<ApiResponse> task) {
        std::optional<QByteArray> body;
        EXPECT_EQ(outcomeWithin(std::move(task), waitMs, &body), "200") << answers[i].first;
        ASSERT_TRUE(body);
        EXPECT_EQ(body->size(), direct[i].size()) << answers[i].first;
        EXPECT_TRUE(*body == direct[i]) << answers[i].first << ": the first difference at "
                                        << std::mismatch(body->begin(), body->end(), direct[i].begin(), direct[i].end()).first - body->begin();
    };
    for (std::size_t i = 0; i < answers.size(); ++i)
        whole(i, answers[i].second());
    std::vector<QCoro::Task<ApiResponse>> atOnce;
    for (int round = 0; round < 3; ++round)
        for (const auto& [what, send] : answers)
            atOnce.push_back(send());
    for (std::size_t i = 0; i < atOnce.size(); ++i)
        whole(i % answers.size(), std::move(atOnce[i]));
    EXPECT_EQ(outcomeWithin(client().get("largecut"), waitMs), noAnswer);
    EXPECT_EQ(outcomeWithin(client().get("large"), waitMs), "200") << "the next request is answered";

    const auto received = standIn.requests();
    ASSERT_EQ(received.size(), qsizetype(answers.size() * 4 + 2));
    for (const StandInRequest& r : received)
        EXPECT_EQ(r.header("Via"), "2 h2server") << r.op.toStdString() << ": every request came over HTTP/2";
}

// Answers the service compresses, asked to or not: a whole one reads as the answer it is; one cut
// short fails as a dropped connection does: over HTTP/1.1 the connection closed after half the
// compressed body, over HTTP/2 END_STREAM short of its length or a reset (NO_ERROR as well)
// after half of it.
TEST(ApiClientStandIn, ACompressedAnswerCutShortFailsAndAWholeOneReadsWhole)
{
    StandIn standIn;
    // A limit far beyond the test's own wait: only the ending can end these.
    configureWithLimit(standIn, 600000);
    QByteArray json = "{\"data\": [";
    for (int i = 0; i < 400; ++i)
        json += (i ? ", " : "") + QByteArray("{\"CATATANID\": \"c-") + QByteArray::number(i) + "\", \"KOLOM1\": \"Hak Milik\"}";
    json += "]}";
    // Cut with no length to hold the body against, only the gzip stream's own end tells: the
    // last chunk sent, or the connection closed, after half of it.
    standIn.setRules({rule("whole", {{"body", QString::fromLatin1(json)}}),
                      rule("cut", {{"cut", "close"}, {"body", QString::fromLatin1(json)}}),
                      rule("chunked", {{"cut", "chunked"}, {"body", QString::fromLatin1(json)}}),
                      rule("unframed", {{"cut", "unframed"}, {"body", QString::fromLatin1(json)}})});
    for (const StandIn::Compression compression : {StandIn::Compression::WhenAccepted, StandIn::Compression::Always}) {
        SCOPED_TRACE(compression == StandIn::Compression::Always ? "compressed unasked" : "compressed when accepted");
        standIn.setCompression(compression);
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind);
            const auto send = [kind](const QString& op) {
                if (kind == 0)
                    return client().get(op);
                if (kind == 1)
                    return client().postJson(op, "{}");
                return client().postMultipart(op, {FormPart{"file", "%PDF", "draft.pdf", {}}});
            };
            const ApiResponse whole = await(send("whole"));
            EXPECT_EQ(whole.status, 200);
            EXPECT_EQ(whole.body, json);
            EXPECT_EQ(whole.json().toObject().value("data").toArray().size(), 400);
            for (const char* cut : {"cut", "chunked", "unframed"})
                EXPECT_EQ(outcomeOf(send(QString::fromLatin1(cut))), noAnswer) << cut;
        }
    }
    EXPECT_EQ(standIn.requests().last().header("Accept-Encoding"), "gzip") << "asked for gzip, read by the client";

    Http2Server h2;
    ASSERT_GT(h2.port(), 0) << "sandbox/h2server.py needs python3-h2";
    configureWithLimit(standIn, 600000, h2.apiHost());
    const QueryParams gzipped{{"gzip", "1"}};
    const ApiResponse whole = await(client().get("whole", gzipped));
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.json().toObject().value("pong"), true);
    for (const char* ending : {"short", "reset-no-error", "reset-internal", "short-404"}) {
        SCOPED_TRACE(ending);
        EXPECT_EQ(outcomeOf(client().get(QString::fromLatin1(ending), gzipped)), noAnswer);
    }
    // No content-length: END_STREAM after half the gzipped bytes.
    const QueryParams unframed{{"gzip", "1"}, {"nolength", "1"}};
    EXPECT_EQ(await(client().get("whole", unframed)).json().toObject().value("pong"), true);
    EXPECT_EQ(outcomeOf(client().get("short", unframed)), noAnswer);
}

// An answer in a coding the client did not ask for cannot be read: a success fails as a dropped
// connection does, while any other status still reaches the caller, its body taken as unreadable.
TEST(ApiClientStandIn, AnAnswerInACodingNotAskedForIsToldByItsStatusWithoutItsBody)
{
    StandIn standIn;
    standIn.configureApp();
    struct Row {
        const char* coding;
        int status;
        std::string outcome;
    };
    const std::vector<Row> rows{
        {"br", 200, noAnswer}, {"deflate", 200, noAnswer}, {"br", 401, "401 "},
        {"deflate", 401, "401 "}, {"br", 500, "500 "}, {"deflate", 404, "404 "},
    };
    const auto told = [](QCoro::Task<ApiResponse> task) -> std::string {
        try {
            const ApiResponse r = await(std::move(task));
            return std::to_string(r.status) + " " + r.body.toStdString();
        } catch (const RequestFailed& e) {
            return e.what();
        }
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.coding) + " " + std::to_string(row.status));
        // The header pair as the one value of a list: Clang takes QJsonArray{pair} for a copy.
        standIn.setRules({rule("coded", {{"status", row.status},
                                         {"body", "\x8b\x0b\x80{\"message\": \"x\"}"},
                                         {"headers", QJsonArray{QJsonValue(QJsonArray{"Content-Encoding", row.coding})}}})});
        EXPECT_EQ(told(client().get("coded")), row.outcome);
        EXPECT_EQ(told(client().postJson("coded", "{}")), row.outcome);
    }
}

// A request that changes something is sent once per call: a connection that carried earlier
// requests and closes after reading it, without an answer, fails it, and is not sent again.
TEST(ApiClientStandIn, AChangingRequestIsSentOnceWhenItsConnectionClosesWithoutAnAnswer)
{
    StandIn standIn;
    standIn.configureApp();
    client().setBearerToken("token-1");
    const auto used = [] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(await(client().get("ping")).status, 200);
            EXPECT_EQ(await(client().postJson("ping", "{}")).status, 200);
        }
    };
    const std::vector<std::pair<const char*, std::function<QCoro::Task<ApiResponse>()>>> requests{
        {"JSON", [] { return client().postJson("gone", "{}"); }},
        {"multipart", [] { return client().postMultipart("gone", {FormPart{"file", "%PDF", "draft.pdf", {}}}); }},
        {"form", [] { return client().postForm("gone", {{"a", "b"}}); }},
        {"no body", [] { return client().postPublic("gone"); }},
    };
    for (const auto& [kind, send] : requests) {
        SCOPED_TRACE(kind);
        used();
        // Dropped once: a second try would be answered, and told as a success.
        standIn.setRules({rule("gone", {{"drop", true}, {"times", 1}})});
        EXPECT_EQ(outcomeOf(send()), noAnswer);
        const auto received = standIn.requests();
        EXPECT_EQ(std::count_if(received.begin(), received.end(), [](const StandInRequest& r) { return r.op == "gone"; }), 1);
        EXPECT_EQ(received.back().header("Authorization"), "Bearer token-1");
        standIn.reset();
    }
    EXPECT_EQ(await(client().postJson("ping", "{}")).status, 200) << "the client still works afterwards";
}

// A front ends a kept-alive connection left idle with a TLS goodbye before its FIN, as at its
// keep-alive time: the FIN at once, or held until the client answers the goodbye (as a server that
// shuts TLS down both ways). A request that changes something, sent after that, is answered on
// its first try and reaches the service once; one whose connection then drops after the service
// read it still fails, and is not sent again.
TEST(ApiClientStandIn, AChangingRequestAfterAnIdleCloseIsAnsweredOnItsFirstTryOnce)
{
    StandIn standIn;
    standIn.configureApp();
    client().setBearerToken("token-1");
    const std::vector<std::pair<const char*, std::function<QCoro::Task<ApiResponse>()>>> requests{
        {"JSON", [] { return client().postJson("simpan", "{}"); }},
        {"multipart", [] { return client().postMultipart("simpan", {FormPart{"file", "%PDF", "draft.pdf", {}}}); }},
        {"form", [] { return client().postForm("simpan", {{"a", "b"}}); }},
        {"no body", [] { return client().postPublic("simpan"); }},
    };
    for (const int finWaitMs : {0, 20000}) {
        for (const auto& [kind, send] : requests) {
            for (const bool dropped : {false, true}) {
                SCOPED_TRACE(std::string(kind) + (finWaitMs ? ", FIN held" : ", FIN at once")
                             + (dropped ? ", dropped after the read" : ""));
                standIn.reset();
                standIn.setIdleClose(300, finWaitMs);
                const int closedBefore = standIn.connections().idleClosed;
                // Connections left in the client's pool by earlier requests, then closed idle.
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(await(client().get("ping")).status, 200);
                    EXPECT_EQ(await(client().postJson("ping", "{}")).status, 200);
                }
                ASSERT_TRUE(standIn.waitUntilIdleClosed()) << "the stand-in closed the idle connections";
                ASSERT_GT(standIn.connections().idleClosed, closedBefore);
                standIn.setRules({dropped ? rule("simpan", {{"drop", true}, {"times", 1}})
                                          : rule("simpan", {{"status", 200}, {"body", "{}"}})});
                EXPECT_EQ(outcomeOf(send()), dropped ? noAnswer : "200");
                const auto received = standIn.requests();
                EXPECT_EQ(std::count_if(received.begin(), received.end(),
                                        [](const StandInRequest& r) { return r.op == "simpan"; }),
                          1);
            }
        }
    }
    standIn.reset();
    EXPECT_EQ(await(client().get("ping")).status, 200) << "the client still works afterwards";
}

TEST(ApiClientStandIn, BearerGoesOnlyToTheDocumentServiceHost)
{
    StandIn standIn;
    StandIn elsewhere; // same address, another port: another server
    standIn.configureApp();
    client().setBearerToken("secret-token");

    await(client().postToken({{"username", "u"}, {"grant_type", "password"}}));
    await(client().getAbsolute(QUrl(elsewhere.baseUrl() + "/files/ua.pdf")));
    await(client().getAbsolute(QUrl(standIn.baseUrl() + "/files/ua.pdf")));
    await(client().get("ping"));

    const auto here = standIn.requests();
    ASSERT_EQ(here.size(), 3);
    EXPECT_EQ(here[0].family, "token");
    EXPECT_EQ(here[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(here[0].hasHeader("Authorization")) << "never on the token POST";
    EXPECT_EQ(here[1].header("Authorization"), "Bearer secret-token");
    EXPECT_EQ(here[2].header("Authorization"), "Bearer secret-token");

    const auto there = elsewhere.requests();
    ASSERT_EQ(there.size(), 1);
    EXPECT_EQ(there[0].path, "/files/ua.pdf");
    EXPECT_FALSE(there[0].hasHeader("Authorization")) << "never to another host or port";
}

TEST(ApiClientStandIn, CipherMatchesTheService)
{
    StandIn standIn;
    standIn.configureApp();
    for (const QString& plain : {QStringLiteral("dok-123"), QStringLiteral("0123456789abcdef"),
                                 QString::fromUtf8("wilayah/é+ =")}) {
        // Once encoded and twice encoded (the caller percent-encodes first) both decipher.
        for (const bool twice : {false, true}) {
            const QString sent = twice ? IdCipher::percentEncoded(IdCipher::encryptParam(plain))
                                       : IdCipher::encryptParam(plain);
            const ApiResponse r = await(client().get("echoid", {{"id", sent}, {"issue", plain + "-out"}}));
            ASSERT_EQ(r.status, 200) << plain.toStdString();
            const QJsonObject o = r.json().toObject();
            EXPECT_EQ(o.value("plain").toString(), plain);
            EXPECT_EQ(IdCipher::decryptValue(o.value("issued").toString()), plain + "-out");
        }
    }
    // Enciphered with the pair meant for the other direction, the id is not what was meant.
    const ApiResponse wrong = await(client().get("echoid", {{"id", IdCipher::encryptOfficeId("dok-123")}}));
    EXPECT_FALSE(wrong.status == 200 && wrong.json().toObject().value("plain").toString() == "dok-123");
}

// Every cookie value a request carried, over any number of Cookie headers.
QStringList cookiesOf(const StandInRequest& r)
{
    QStringList cookies;
    for (const auto& [name, value] : r.headers)
        if (name.compare("Cookie", Qt::CaseInsensitive) == 0)
            for (const QByteArray& cookie : value.split(';'))
                cookies.append(QString::fromLatin1(cookie.trimmed()));
    cookies.sort();
    return cookies;
}

// A front that pins a session to one backend sets a cookie on one answer: every later request of
// the session carries it back, the changing ones of every body kind among them, over HTTP/1.1 and
// HTTP/2; a cookie named for another path goes only there, one for another host nowhere, and
// no cookie of this host goes to another.
TEST(ApiClientStandIn, EveryLaterRequestCarriesTheCookiesAnAnswerSet)
{
    StandIn standIn;
    Http2Server front(standIn.port());
    ASSERT_GT(front.port(), 0) << "sandbox/h2server.py needs python3-h2";
    const QJsonArray setCookies{QJsonArray{"Set-Cookie", "lbsticky=backend-1; Path=/; Secure; HttpOnly"},
                                QJsonArray{"Set-Cookie", "narrow=1; Path=/elsewhere"},
                                QJsonArray{"Set-Cookie", "foreign=1; Domain=other.example; Path=/"}};
    const std::vector<std::pair<const char*, std::function<QCoro::Task<ApiResponse>()>>> later{
        {"GET", [] { return client().get("ping"); }},
        {"JSON", [] { return client().postJson("ping", "{}"); }},
        {"form", [] { return client().postForm("ping", {{"a", "b"}}); }},
        {"multipart", [] { return client().postMultipart("ping", {FormPart{"file", "%PDF", "draft.pdf", {}}}); }},
        {"no body", [] { return client().postPublic("ping"); }},
        {"GET again", [] { return client().get("ping"); }},
    };
    const QStringList sticky{"lbsticky=backend-1"};
    for (const bool overHttp2 : {false, true}) {
        SCOPED_TRACE(overHttp2 ? "HTTP/2" : "HTTP/1.1");
        standIn.setApiHostInFront(overHttp2 ? front.apiHost() : QString());
        standIn.configureApp();
        standIn.reset();
        // Set once, by the session's first answer.
        standIn.setRules({rule("*", {{"times", 1}, {"headers", setCookies}})});
        EXPECT_EQ(await(client().get("ping")).status, 200);
        for (const auto& [kind, send] : later)
            EXPECT_EQ(await(send()).status, 200) << kind;
        const QString host = overHttp2 ? front.apiHost() : standIn.apiHost();
        await(client().getAbsolute(QUrl("https://" + host + "/elsewhere/ua.pdf")));
        await(client().getAbsolute(QUrl(QStringLiteral("https://localhost:%1/files/ua.pdf").arg(host.section(u':', 1)))));

        const auto received = standIn.requests();
        ASSERT_EQ(received.size(), int(later.size()) + 3);
        EXPECT_TRUE(cookiesOf(received[0]).isEmpty());
        for (std::size_t i = 0; i < later.size(); ++i) {
            EXPECT_EQ(received[int(i) + 1].header("Via"), overHttp2 ? QByteArray("2 h2server") : QByteArray());
            EXPECT_EQ(cookiesOf(received[int(i) + 1]), sticky) << later[i].first;
        }
        EXPECT_EQ(cookiesOf(received[int(later.size()) + 1]), QStringList({"lbsticky=backend-1", "narrow=1"}));
        EXPECT_TRUE(cookiesOf(received.last()).isEmpty()) << "another host";
    }
    standIn.setApiHostInFront({});
}

// The threads and file descriptors of this process, as the system counts them.
int tasksNow()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
int descriptorsNow()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// A changing request's own manager goes when its reply does, its thread and connection with it:
// after many saves, answered, refused, dropped or past the time limit, the client holds about as
// many threads and descriptors as before.
TEST(ApiClientStandIn, AChangingRequestsOwnManagerGoesWithItsReply)
{
    StandIn standIn;
    constexpr int limitMs = 1000;
    configureWithLimit(standIn, limitMs);
    standIn.setRules({rule("error", {{"status", 500}, {"body", "{}"}}), rule("gone", {{"drop", true}}),
                      rule("silent", {{"delay_ms", 600000}})});
    const auto saves = [](int rounds) {
        std::string outcomes;
        for (int i = 0; i < rounds; ++i)
            for (const char* op : {"ping", "error", "gone"})
                outcomes += outcomeOf(client().postJson(op, "{}")) + " ";
        std::vector<std::shared_ptr<SettledRequest>> silent;
        std::vector<QCoro::Task<void>> tasks;
        for (int i = 0; i < rounds; ++i) {
            silent.push_back(std::make_shared<SettledRequest>());
            tasks.push_back(settleRequest(client().postJson("silent", "{}"), silent.back()));
        }
        EXPECT_TRUE(settleAll(silent));
        for (const auto& r : silent)
            outcomes += r->outcome + " ";
        return outcomes;
    };
    // What the first ones make for good (the TLS backend) is there before counting; their own
    // managers' threads are gone (the stand-in's control calls keep one).
    const int managersBefore = networkThreads();
    saves(1);
    EXPECT_TRUE(waitUntil([&] { return networkThreads() <= managersBefore; }));
    const int tasksBefore = tasksNow();
    const int descriptorsBefore = descriptorsNow();
    constexpr int rounds = 15;
    std::string expected;
    for (int i = 0; i < rounds; ++i)
        expected += "200 500 " + noAnswer + " ";
    for (int i = 0; i < rounds; ++i)
        expected += noAnswer + " ";
    EXPECT_EQ(saves(rounds), expected);
    constexpr int slack = 4;
    EXPECT_TRUE(waitUntil([&] { return tasksNow() <= tasksBefore + slack && descriptorsNow() <= descriptorsBefore + 2 * slack; }))
        << tasksNow() - tasksBefore << " threads and " << descriptorsNow() - descriptorsBefore
        << " descriptors more than before " << 4 * rounds << " saves";
}

TEST(ApiClientStandIn, ParallelRequestsAreAnsweredConcurrently)
{
    StandIn standIn;
    standIn.configureApp();
    standIn.setRules({rule("slow", {{"delay_ms", 1500}})});
    auto slow = client().get("slow");
    EXPECT_EQ(await(client().get("ping")).status, 200);
    EXPECT_FALSE(slow.isReady()) << "the request sent second was answered first";
    EXPECT_EQ(await(std::move(slow)).status, 404);
}

} // namespace
