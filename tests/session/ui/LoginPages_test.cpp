#include "LoginHarness.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"
#include "session/ScriptedService.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPdfDocument>
#include <gtest/gtest.h>

namespace {

QJsonObject rule(const QString& op, QJsonObject fields)
{
    // The object was taken by value, so the caller's fields stay unchanged; insert replaces an
    // "op" already present, so the argument wins.
    fields.insert("op", op);
    return fields;
}

// googletest builds a new fixture for each test, and the harness clears the preferences as it is
// built, so nothing kept by one test reaches the next. Cases looped over inside one test do share
// the fixture and must clear what they depend on.
class LoginPages : public ::testing::Test {
protected:
    LoginHarness app;
    MemoryCredentialStore store;
};

// Login is offered only when the version answer equals the installed version exactly. The case
// with a trailing blank proves that the answer is not trimmed, neither for the comparison nor in
// the text shown, which ends in that blank.
TEST_F(LoginPages, VersionGate)
{
    // Taken from the build's macro, so the expected texts follow the version being built.
    const QString installed = QStringLiteral(LUMORA_VERSION);
    const struct {
        const char* what;
        QJsonArray rules;
        bool offered;
        QString status;
    } cases[] = {
        {"current", {}, true, ""},
        {"same text with a trailing blank", {rule("getversiterakhir", {{"status", 200}, {"body", installed + " "}, {"content_type", "text/plain"}})},
         false, "Terdapat pembaruan aplikasi. Saat ini anda menggunakan " + installed + ". Versi terbaru adalah: " + installed + " "},
        {"newer", {rule("getversiterakhir", {{"status", 200}, {"body", "9.9.9"}, {"content_type", "text/plain"}})},
         false, "Terdapat pembaruan aplikasi. Saat ini anda menggunakan " + installed + ". Versi terbaru adalah: 9.9.9"},
        {"server error", {rule("getversiterakhir", {{"status", 502}, {"body", "Bad Gateway"}})}, false,
         "Terjadi kendala di server (502)"},
        {"no network", {rule("getversiterakhir", {{"drop", true}})}, false,
         "Login tidak tersedia karena permasalahan jaringan anda."},
    };
    // The rules must be in place before open(), because showing the window starts the version
    // check. Each open() replaces the previous window and returns once Login is visible or the
    // waiting text has changed, so the results can be compared at once.
    for (const auto& c : cases) {
        app.standIn.setRules(c.rules);
        LoginPage* page = app.open();
        EXPECT_EQ(page->loginButton()->isVisible(), c.offered) << c.what;
        // The status is compared only where Login is withheld; the empty status of the first case
        // is never read.
        if (!c.offered) {
            EXPECT_EQ(page->statusText(), c.status) << c.what;
            EXPECT_TRUE(page->findChild<QLabel*>("loginStatus")->isVisible()) << c.what;
        }
    }

    // A server that never answers ends at the installation's time limit as no network does.
    QFile ini(app.standIn.iniPath());
    // Appending keeps the settings already in the file, and closing it puts the new line on disk
    // before reload() reads it.
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("requestTimeoutSeconds=1\n");
    ini.close();
    InstallationSettings::reload();
    AppConfig::startProduction();
    // The answer is held back for ten minutes against a limit of one second, so it is the time
    // limit that ends the check.
    app.standIn.setRules({rule("getversiterakhir", {{"delay_ms", 600000}})});
    LoginPage* page = app.open();
    EXPECT_FALSE(page->loginButton()->isVisible());
    EXPECT_EQ(page->statusText(), "Login tidak tersedia karena permasalahan jaringan anda.");

    const auto checks = app.requestsTo("getversiterakhir");
    ASSERT_FALSE(checks.isEmpty());
    EXPECT_EQ(checks.first().target, "/verval/public/getversiterakhir");
    EXPECT_EQ(checks.first().client, "O=Lumora Test,CN=lumora-test-client") << "mutual TLS";
}

// The steps of open() are repeated here without its wait, since the state right after show() is
// what matters and open() would return only after it has passed.
TEST_F(LoginPages, WindowShowsBeforeTheCertificateIsOpened)
{
    app.root = std::make_unique<AppRoot>();
    app.root->resize(1280, 800);
    app.root->show();
    auto* page = qobject_cast<LoginPage*>(app.root->stack()->top());
    ASSERT_NE(page, nullptr);
    // Checked before any events are processed. The harness has reset the client and left it
    // uninitialised, so a ready client here would mean that building or showing the window had
    // opened the certificate.
    EXPECT_FALSE(ApiClient::instance().isReady()) << "showing the window opens no certificate";
    spin(0); // the first frame
    EXPECT_EQ(page->statusText(), "Login belum tersedia...");
    EXPECT_TRUE(page->findChild<QLabel*>("loginStatus")->isVisible());
    EXPECT_FALSE(page->loginButton()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return page->loginButton()->isVisible(); })) << "ready once the set-up is done";
    EXPECT_TRUE(ApiClient::instance().isReady());
    EXPECT_EQ(app.requestsTo("getversiterakhir").size(), 1);
}

TEST_F(LoginPages, FullLoginWithoutAgreement)
{
    // This user has no agreement to accept, so the second step is called without ticking; with
    // tick set it would wait for an agreement panel that does not come.
    OtpPage* otp = app.passwordStep(TestUsers::officer, TestUsers::officerPassword);
    ASSERT_NE(otp, nullptr);
    EXPECT_EQ(otp->leftPanel(), 0) << "no agreement: the login picture";
    otp->otpField()->setText("1234567");
    EXPECT_EQ(otp->otpField()->text(), "123456") << "a seventh character cannot be typed";
    EXPECT_EQ(otp->otpCounter()->text(), "6/6");
    app.secondStep(otp, "Kantor Pertanahan Kota Arunika", TestUsers::otp, false);
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));

    // The signed-in shell has a page stack of its own, and the home page is on top of that one,
    // not of the window's stack.
    auto* home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
    ASSERT_NE(home, nullptr);
    // The shell appears before the profile has arrived, so the greeting and the office can be read
    // only after this wait.
    ASSERT_TRUE(waitUntil([&] { return home->profileLoaded(); }));
    EXPECT_EQ(home->greetingText(), "Selamat datang, Sri Wahyuni");
    EXPECT_EQ(home->officeText(), "Kantor Pertanahan Kota Arunika");

    // Session values.
    const QString token = store.secrets.value("access_token");
    // Two dots separate the three parts of a JWT, so this shows that a whole token was kept.
    EXPECT_EQ(token.count(u'.'), 2);
    // The office id is kept encrypted and has to be decrypted to compare it, while the electronic
    // flag beside it is plain text.
    EXPECT_EQ(IdCipher::decryptValue(QSettings().value("kantorid").toString()), "3201");
    EXPECT_EQ(QSettings().value("kantorel").toString(), "1");

    // What went over the wire.
    const auto tokens = app.requestsTo("token");
    ASSERT_EQ(tokens.size(), 2);
    for (const StandInRequest& r : tokens) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/auth/realms/orvanta/protocol/openid-connect/token");
        EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(r.header("Accept"), "application/json");
        EXPECT_FALSE(r.hasHeader("Authorization")) << "no bearer to the token endpoint";
    }
    // Compared without printing: the bodies hold the password and the client secret.
    EXPECT_TRUE(formFields(tokens[0].body)
                == (QueryParams{{"username", "petugas"}, {"password", "Uji-Petugas-1"}, {"grant_type", "password"},
                                {"client_id", "yffbqu-renlcp-hqipgnya"}, {"scope", "openid"}}))
        << "password step form";
    // The second step sends the user name and password again under another client id, and adds the
    // OTP, the id of the chosen office and the client secret. The fields are a list of pairs, so
    // their order counts as well.
    EXPECT_TRUE(formFields(tokens[1].body)
                == (QueryParams{{"username", "petugas"}, {"password", "Uji-Petugas-1"}, {"grant_type", "password"},
                                {"client_id", "token-api-client-totp"}, {"scope", "openid"}, {"otp", "246810"},
                                {"kantor", "3201"}, {"client_secret", StandIn::secret("clientSecret")}}))
        << "OTP step form";

    const auto agreement = app.requestsTo("getuseragreement");
    ASSERT_EQ(agreement.size(), 1);
    // Compared as text, so letter case matters: the question is sent with "Lumora", the later
    // acceptance with "lumora".
    EXPECT_EQ(agreement[0].target, "/verval/public/getuseragreement?username=petugas&tipe=Lumora");
    EXPECT_FALSE(agreement[0].hasHeader("Authorization"));

    const auto offices = app.requestsTo("ambilkantorpns");
    ASSERT_EQ(offices.size(), 1);
    EXPECT_EQ(offices[0].target, "/verval/api/Document/ambilkantorpns");
    // EXPECT_TRUE on a comparison keeps the token out of the output if the test fails; EXPECT_EQ
    // would print both sides.
    EXPECT_TRUE(offices[0].header("Authorization") == "Bearer " + token.toUtf8()) << "the kept token as bearer";

    EXPECT_TRUE(app.requestsTo("updateuseragreement").isEmpty());
    EXPECT_TRUE(app.requestsTo("dokumen/perjanjian-penggunaan-aplikasi.pdf").isEmpty());
}

TEST_F(LoginPages, FullLoginWithAgreement)
{
    OtpPage* otp = app.passwordStep(TestUsers::newOfficer, TestUsers::newOfficerPassword);
    ASSERT_NE(otp, nullptr);
    // The left panel shows 0 for the picture, 1 for the spinner and 2 for the agreement. The
    // document's own status is waited for separately before its pages are counted.
    ASSERT_TRUE(waitUntil([&] { return otp->leftPanel() == 2; })) << "the agreement PDF is shown";
    ASSERT_TRUE(waitUntil([&] { return otp->agreementPdf()->status() == QPdfDocument::Status::Ready; }));
    EXPECT_EQ(otp->agreementPdf()->pageCount(), 1);

    // Not ticked yet: a warning and no token request.
    app.chooseOffice(otp, "Kantor Pertanahan Kabupaten Lembah Wangi");
    otp->otpField()->setText(TestUsers::otp);
    otp->loginButton()->click();
    ASSERT_TRUE(waitUntil([&] { return app.notice().has_value(); }));
    EXPECT_EQ(*app.notice(), (Notice{NoticeKind::Warning, "Perhatian", "Anda belum menyetujui perjanjian pengguna"}));
    // The one request is the password step's; the press without a tick was stopped before anything
    // was sent.
    EXPECT_EQ(app.requestsTo("token").size(), 1);

    // The office and the OTP are still on the page from the refused press, so the tick is all that
    // is added.
    otp->agreementBox()->setChecked(true);
    otp->loginButton()->click();
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    // The signed-in shell can appear before the acceptance reaches the service, hence a second
    // wait.
    ASSERT_TRUE(waitUntil([&] { return !app.requestsTo("updateuseragreement").isEmpty(); }));

    EXPECT_EQ(QSettings().value("kantorel").toString(), "0");
    EXPECT_EQ(IdCipher::decryptValue(QSettings().value("kantorid").toString()), "3203");
    const auto pdf = app.requestsTo("dokumen/perjanjian-penggunaan-aplikasi.pdf");
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_FALSE(pdf[0].hasHeader("Authorization"));
    const auto accepted = app.requestsTo("updateuseragreement");
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(accepted[0].method, "POST");
    EXPECT_EQ(accepted[0].target, "/verval/public/updateuseragreement?username=petugas.baru&tipe=lumora");
    // The acceptance is a POST whose values all travel in the query.
    EXPECT_TRUE(accepted[0].body.isEmpty());

    // The service recorded it: the next login asks no more.
    EXPECT_EQ(await(ApiClient::instance().getPublic("getuseragreement", {{"username", "petugas.baru"}, {"tipe", "Lumora"}}))
                  .json().toObject().value("sa"), false);
}

TEST_F(LoginPages, AgreementThatNeverArrivesKeepsTheSpinnerAndBlocksLogin)
{
    // Set before the password step because the document is requested as soon as the second page
    // needs it.
    app.standIn.setRules({rule("dokumen/perjanjian-penggunaan-aplikasi.pdf", {{"status", 404}, {"body", ""}})});
    OtpPage* otp = app.passwordStep(TestUsers::newOfficer, TestUsers::newOfficerPassword);
    ASSERT_NE(otp, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !app.requestsTo("dokumen/perjanjian-penggunaan-aplikasi.pdf").isEmpty(); }));
    // The request being recorded does not mean that the page has handled the answer; this gives
    // the 404 time to arrive before the panel is checked.
    spin(200);
    EXPECT_EQ(otp->leftPanel(), 1) << "the spinner stays";
    EXPECT_FALSE(otp->agreementBox()->isVisible());
    app.chooseOffice(otp, "Kantor Pertanahan Kota Arunika");
    otp->otpField()->setText(TestUsers::otp);
    otp->loginButton()->click();
    ASSERT_TRUE(waitUntil([&] { return app.notice().has_value(); }));
    EXPECT_EQ(app.notice()->message, "Anda belum menyetujui perjanjian pengguna");
    EXPECT_EQ(app.requestsTo("token").size(), 1);
}

TEST_F(LoginPages, WrongPasswordStaysOnTheLoginPage)
{
    // passwordStep() returns null because the top page is still the login page, and its wait was
    // ended by the notice.
    EXPECT_EQ(app.passwordStep(TestUsers::officer, "salah"), nullptr);
    ASSERT_TRUE(app.notice());
    EXPECT_EQ(*app.notice(), (Notice{NoticeKind::Failure, "Kesalahan", "Username atau password yang anda masukkan tidak sesuai"}));
    // The agreement is asked for only after the password has been accepted.
    EXPECT_TRUE(app.requestsTo("getuseragreement").isEmpty());
}

// Whatever goes wrong in the second step, the user gets the same message, stays on the same page,
// and neither a token nor a bearer is kept.
TEST_F(LoginPages, SecondStepFailures)
{
    const struct {
        const char* what;
        QString user, password, office, otp;
        QJsonArray rules;
        int tokenRequests; // both steps together
    } cases[] = {
        {"wrong OTP", TestUsers::newOfficer, TestUsers::newOfficerPassword, "Kantor Pertanahan Kota Arunika", "000000", {}, 2},
        {"no office chosen", TestUsers::newOfficer, TestUsers::newOfficerPassword, "", TestUsers::otp, {}, 1},
        {"token answer not JSON", TestUsers::newOfficer, TestUsers::newOfficerPassword, "Kantor Pertanahan Kota Arunika",
         TestUsers::otp,
         {rule("token", {{"status", 200}, {"body", "<html>maintenance</html>"}, {"content_type", "text/html"}, {"times", 1}})},
         2},
        {"empty access token", TestUsers::newOfficer, TestUsers::newOfficerPassword, "Kantor Pertanahan Kota Arunika",
         TestUsers::otp,
         {rule("token", {{"status", 200},
                         {"body", R"({"access_token":"","token_type":"Bearer","expires_in":300,"refresh_token":"r"})"},
                         {"times", 1}})},
         2},
        {"no access token", TestUsers::newOfficer, TestUsers::newOfficerPassword, "Kantor Pertanahan Kota Arunika",
         TestUsers::otp,
         {rule("token", {{"status", 200}, {"body", R"({"token_type":"Bearer","expires_in":300,"refresh_token":"r"})"},
                         {"times", 1}})},
         2},
    };
    // The reset makes the request counts start afresh for each case. The case's rules come after
    // the password step, so a broken token answer hits the second step alone: 1 + 1 = 2 requests.
    // Without an office nothing is sent in the second step, which leaves 1.
    for (const auto& c : cases) {
        app.standIn.reset();
        OtpPage* otp = app.passwordStep(c.user, c.password);
        ASSERT_NE(otp, nullptr) << c.what;
        app.standIn.setRules(c.rules);
        app.secondStep(otp, c.office, c.otp, true);
        ASSERT_TRUE(waitUntil([&] { return app.notice() && app.notice()->message == "OTP tidak sesuai"; })) << c.what;
        EXPECT_EQ(app.notice()->title, "Kesalahan") << c.what;
        // Leaves time for a request that should not be sent to show up before the counts are
        // compared.
        spin(200);
        EXPECT_EQ(app.requestsTo("token").size(), c.tokenRequests) << c.what;
        EXPECT_TRUE(app.requestsTo("ambilkantorpns").isEmpty()) << c.what;
        EXPECT_TRUE(app.requestsTo("updateuseragreement").isEmpty()) << c.what << ": no acceptance for a failed login";
        EXPECT_EQ(app.otpPage(), otp) << c.what;
        EXPECT_TRUE(store.secrets.isEmpty()) << c.what;
        EXPECT_FALSE(ApiClient::instance().hasBearer()) << c.what;
    }
}

// Login pressed twice while the token request is under way: one request, one OTP page.
TEST_F(LoginPages, DoublePressSendsOneTokenRequest)
{
    LoginPage* page = app.open();
    // Set after the window has opened; the delay keeps the first request unanswered while the
    // second click arrives.
    app.standIn.setRules({rule("token", {{"delay_ms", 600}})});
    page->userNameField()->setText(TestUsers::officer);
    page->passwordField()->setText(TestUsers::officerPassword);
    page->loginButton()->click();
    page->loginButton()->click();
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr; }));
    // Longer than the 600 ms delay, so a second request's answer would also have had time to open
    // another page.
    spin(800);
    EXPECT_EQ(app.requestsTo("token").size(), 1);
    EXPECT_EQ(app.root->stack()->depth(), 2) << "the login page and one OTP page";
}

// The token is granted here, but the office list that follows it fails. The login must stop short
// of the signed-in shell, keep the token and office it already has, and leave the electronic flag
// unset.
TEST_F(LoginPages, OfficeListFailures)
{
    const Notice unreadable{NoticeKind::Failure, "Gagal", "Terdapat kendala pada server (jawaban tidak dapat dibaca)"};
    const struct {
        const char* what;
        QJsonObject answer;
        // Empty where no notice is expected: a readable list without the chosen office ends the
        // attempt silently.
        std::optional<Notice> notice;
    } cases[] = {
        {"server error", {{"status", 500}, {"body", "{}"}},
         Notice{NoticeKind::Failure, "Gagal", "Terdapat kendala pada server (500)"}},
        {"not an array", {{"status", 200}, {"body", R"({"kantorid":"x"})"}, {"content_type", "application/json"}}, unreadable},
        {"truncated", {{"malformed", true}}, unreadable},
        {"no matching office", {{"status", 200}, {"body", "[]"}, {"content_type", "application/json"}}, std::nullopt},
        {"dropped", {{"drop", true}}, Notice{NoticeKind::Failure, "Gagal", "Terdapat kendala pada server (tidak ada jawaban dari server)"}},
    };
    for (const auto& c : cases) {
        app.standIn.reset();
        // Removed for each case so that the later check sees only what this attempt wrote.
        QSettings().remove("kantorel");
        OtpPage* otp = app.passwordStep(TestUsers::officer, TestUsers::officerPassword);
        ASSERT_NE(otp, nullptr) << c.what;
        app.standIn.setRules({rule("ambilkantorpns", c.answer)});
        app.secondStep(otp, "Kantor Pertanahan Kabupaten Seruni", TestUsers::otp, false);
        ASSERT_TRUE(waitUntil([&] { return !app.requestsTo("ambilkantorpns").isEmpty(); })) << c.what;
        // A dropped connection is noticed only when the socket closes: wait for the notice.
        if (c.notice)
            waitUntil([&] { return app.notice().has_value(); });
        else
            spin(300);
        EXPECT_EQ(app.signedIn(), nullptr) << c.what;
        EXPECT_EQ(app.notice(), c.notice) << c.what;
        // The token and the office are kept already; the electronic flag is not.
        EXPECT_FALSE(store.secrets.value("access_token").isEmpty()) << c.what;
        EXPECT_EQ(IdCipher::decryptValue(QSettings().value("kantorid").toString()), "3202") << c.what;
        EXPECT_FALSE(QSettings().contains("kantorel")) << c.what;
    }

    // A new press of Login runs the second step again and now finishes.
    app.standIn.setRules({});
    // The page is the last case's, with its office and OTP still entered; clearing the rules lets
    // the office list through this time.
    app.otpPage()->loginButton()->click();
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    EXPECT_EQ(QSettings().value("kantorel").toString(), "0") << "elektronik null";
}

// Login pressed again while the first attempt waits for its token, the office changed in
// between: one signed-in shell, and the kept token, office and electronic flag are of one attempt.
TEST_F(LoginPages, OverlappingSecondStepsOpenOneShell)
{
    OtpPage* otp = app.passwordStep(TestUsers::officer, TestUsers::officerPassword);
    ASSERT_NE(otp, nullptr);
    // Set after the password step, so only the second step's token requests are held.
    app.standIn.setRules({rule("token", {{"hold", "token"}})});
    app.secondStep(otp, "Kantor Pertanahan Kota Arunika", TestUsers::otp, false);
    // Two requests are the password step's and the first attempt's. Waiting for them makes sure
    // the office is changed only after the first attempt has sent its own.
    ASSERT_TRUE(waitUntil([&] { return app.requestsTo("token").size() == 2; })) << "the first attempt waits for its token";
    app.secondStep(otp, "Kantor Pertanahan Kabupaten Seruni", TestUsers::otp, false);
    app.standIn.release("token");
    ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return app.requestsTo("ambilkantorpns").size() >= 1; }));
    // Gives the other attempt time to finish, so that a second shell would be seen by the checks
    // below.
    spin(800);
    EXPECT_EQ(app.requestsTo("token").size(), 3);
    EXPECT_EQ(app.root->stack()->depth(), 3) << "login, second step, one signed-in shell";
    EXPECT_EQ(app.root->findChildren<SignedInApp*>().size(), 1);

    const QString office = IdCipher::decryptValue(QSettings().value("kantorid").toString());
    const QString electronic = QSettings().value("kantorel").toString();
    // Either attempt may win, so both pairs are accepted: 3201 with "1" or 3202 with "0". A
    // mixture such as 3201 with "0" would mean that values of two attempts were kept together.
    EXPECT_TRUE((office == "3201" && electronic == "1") || (office == "3202" && electronic == "0")) << "one attempt's values";
    auto* home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(waitUntil([&] { return home->profileLoaded(); }));
    // The office shown must agree with the stored office id, which ties the token in use to the
    // same attempt as the preferences.
    EXPECT_EQ(home->officeText(),
              office == "3201" ? "Kantor Pertanahan Kota Arunika" : "Kantor Pertanahan Kabupaten Seruni")
        << "the kept token is that attempt's";
    // The two attempts' office lists reach the service in either order; the session's own
    // requests carry the kept token.
    await(DocumentService::current().get(QStringLiteral("ambilkantorpns")));
    // The request just awaited is the newest in the log, so the last entry is the session's own
    // and not one of the two attempts'.
    const auto lists = app.requestsTo("ambilkantorpns");
    EXPECT_TRUE(lists.last().header("Authorization") == "Bearer " + store.secrets.value("access_token").toUtf8())
        << "the bearer is the kept token";
}

} // namespace
