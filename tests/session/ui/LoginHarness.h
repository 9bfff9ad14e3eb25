#pragma once

#include "app/ui/AppRoot.h"
#include "app/ui/SignedInApp.h"
#include "base/InstallationSettings.h"
#include "session/ApiClient.h"
#include "session/OtpFlow.h"
#include "session/ui/HomePage.h"
#include "session/ui/LoginPage.h"
#include "session/ui/Notices.h"
#include "session/ui/OfficeSelector.h"
#include "session/ui/OtpPage.h"
#include "support/Await.h"
#include "support/StandIn.h"
#include "widgets/PageStack.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

// The credentials of the stand-in's test users (sandbox/README.md).
namespace TestUsers {
inline const QString officer = QStringLiteral("petugas");
inline const QString officerPassword = QStringLiteral("Uji-Petugas-1");
inline const QString newOfficer = QStringLiteral("petugas.baru");
inline const QString newOfficerPassword = QStringLiteral("Uji-Petugas-2");
inline const QString otp = QStringLiteral("246810");
} // namespace TestUsers


// The fields of a URL-encoded body, decoded, in their order.
inline QueryParams formFields(const QByteArray& body)
{
    QueryParams fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        auto decode = [](QByteArray text) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
        };
        fields.append({decode(pair.left(eq)), eq < 0 ? QString() : decode(pair.mid(eq + 1))});
    }
    return fields;
}

// The application's login road against the stand-in: real HTTPS with the client certificate,
// the real preferences store in a temporary folder; the credential store is the caller's.
class LoginHarness {
public:
    explicit LoginHarness(StandIn::Options options = {})
        : standIn(options)
    {
        StandIn::AppSetup setup;
        setup.initClient = false; // the login page fills the client itself
        standIn.configureApp(setup);
        // The pictures come from the source tree's asset bundle; the bundle path is absolute.
        InstallationSettings::setAssetRoot(QStringLiteral(LUMORA_SOURCE_DIR));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, prefs.filePath("prefs"));
        QSettings().clear();
        ApiClient::resetInstance();
    }
    ~LoginHarness()
    {
        root.reset();
        QSettings().clear();
        ApiClient::resetInstance();
    }

    // Shows the application window and waits for the start of the login page to settle.
    LoginPage* open()
    {
        root = std::make_unique<AppRoot>();
        root->resize(1280, 800);
        root->show();
        auto* page = qobject_cast<LoginPage*>(root->stack()->top());
        waitUntil([&] { return page->loginButton()->isVisible() || page->statusText() != "Login belum tersedia..."; });
        return page;
    }

    OtpPage* otpPage() const { return qobject_cast<OtpPage*>(root->stack()->top()); }
    SignedInApp* signedIn() const { return qobject_cast<SignedInApp*>(root->stack()->top()); }
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(root.get()); }

    // Types the user name and password, presses Login and waits for the second step.
    OtpPage* passwordStep(const QString& user, const QString& password)
    {
        LoginPage* page = open();
        page->userNameField()->setText(user);
        page->passwordField()->setText(password);
        page->loginButton()->click();
        waitUntil([&] { return otpPage() != nullptr || notice().has_value(); });
        return otpPage();
    }

    // Chooses the office in the selector's menu as the officer would.
    static void chooseOffice(OtpPage* page, const QString& name)
    {
        OfficeSelector* selector = page->officeSelector();
        selector->openMenu();
        const auto items = selector->rows()->findItems(name, Qt::MatchExactly);
        if (!items.isEmpty())
            Q_EMIT selector->rows()->itemClicked(items.first());
    }

    // The agreement shown and ticked, office and OTP entered, Login pressed.
    void secondStep(OtpPage* page, const QString& office, const QString& otp, bool tick)
    {
        if (tick) {
            waitUntil([&] { return page->leftPanel() == 2; });
            page->agreementBox()->setChecked(true);
        }
        if (!office.isEmpty())
            chooseOffice(page, office);
        page->otpField()->setText(otp);
        page->loginButton()->click();
    }

    QList<StandInRequest> requestsTo(const QString& op)
    {
        QList<StandInRequest> out;
        for (const StandInRequest& r : standIn.requests())
            if (r.op == op)
                out.append(r);
        return out;
    }

    StandIn standIn;
    QTemporaryDir prefs;
    std::unique_ptr<AppRoot> root;
};
