#include "LoginHarness.h"
#include "support/AccessibleEventLog.h"
#include "support/KeyWalk.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <QClipboard>
#include <QCoroTimer>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

// The login road as a screen reader is handed it: the real window against the stand-in, every
// accessibility event logged behind the application's mend.
class ScreenReaderLogin : public ::testing::Test {
protected:
    MemoryCredentialStore store;
    LoginHarness app;

    LoginPage* openFocused()
    {
        LoginPage* page = app.open();
        QApplication::setActiveWindow(app.root.get());
        page->userNameField()->setFocus(Qt::OtherFocusReason);
        return page;
    }

    OtpPage* secondStep()
    {
        LoginPage* page = openFocused();
        QTest::keyClicks(page->userNameField(), TestUsers::officer);
        QTest::keyClicks(page->passwordField(), TestUsers::officerPassword);
        QTest::keyClick(page->passwordField(), Qt::Key_Return);
        waitUntil([&] { return app.otpPage() != nullptr || app.notice().has_value(); });
        return app.otpPage();
    }

    // Space opens the office chooser, Down leads into its list, Return chooses the first office.
    static void chooseFirstOfficeByKeys(OtpPage* otp)
    {
        OfficeSelector* selector = otp->officeSelector();
        selector->setFocus(Qt::TabFocusReason);
        QTest::keyClick(selector, Qt::Key_Space);
        ASSERT_TRUE(selector->menu()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

namespace {

// The name of the innermost named panel around the object: where a reader says it is.
QString namedPaneAround(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    for (iface = iface ? iface->parent() : nullptr; iface; iface = iface->parent())
        if (iface->role() == QAccessible::Pane && !iface->text(QAccessible::Name).isEmpty())
            return iface->text(QAccessible::Name);
    return QString();
}

// What a reader reads of the objects on screen, in their order: each one's name and description.
void readInOrder(QAccessibleInterface* iface, QStringList& said)
{
    if (!iface || iface->state().invisible)
        return;
    for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
        if (const QString text = iface->text(t); !text.isEmpty())
            said << text;
    for (int i = 0; i < iface->childCount(); ++i)
        readInOrder(iface->child(i), said);
}

// A credential store whose reads answer only once let go, as the platform's keychain answers
// over the session bus, after the window has moved on.
class HeldReadsStore : public MemoryCredentialStore {
public:
    explicit HeldReadsStore(bool holding)
        : m_holding(holding)
    {
        // Running, so that a read waits for its timeout; let go, it times out at once. (The
        // timer's own wait: its timeout signal's private argument can't be bound by a coroutine.)
        m_gate.setSingleShot(true);
        if (holding)
            m_gate.start(std::chrono::hours(24));
    }
    QCoro::Task<std::optional<QString>> readSecret(QString key) override
    {
        if (m_holding)
            co_await qCoro(m_gate).waitForTimeout();
        co_return co_await MemoryCredentialStore::readSecret(std::move(key));
    }
    void letGo()
    {
        m_holding = false;
        m_gate.start(0);
    }

private:
    bool m_holding;
    QTimer m_gate;
};

// How often a reader says the words as it is handed the events: what takes the focus, by its
// name and description; a change of the name or the description of what has the focus, by
// that name or description as the reader reads it, after the window has moved on; a
// notification as it shows, by its name, description and labels.
int timesHeard(const AccessibleEventLog& log, const QString& words)
{
    int times = 0;
    for (const HeardEvent& e : log.events) {
        QStringList said;
        QAccessibleInterface* now = e.object ? QAccessible::queryAccessibleInterface(e.object) : nullptr;
        if (e.type == QAccessible::Focus)
            said << e.name << e.description;
        else if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
            said << e.name << e.description << e.texts;
        else if (e.type == QAccessible::NameChanged && e.state.focused && now)
            said << now->text(QAccessible::Name);
        else if (e.type == QAccessible::DescriptionChanged && e.state.focused && now)
            said << now->text(QAccessible::Description);
        for (const QString& text : said)
            times += int(text.count(words));
    }
    return times;
}

} // namespace

// Typing, erasing, undoing, pasting and setting the password: no event of the field carries a
// character of it, while the field holds it as typed.
TEST_F(ScreenReaderLogin, NoEventOfThePasswordFieldCarriesACharacterOfThePassword)
{
    LoginPage* page = openFocused();
    QLineEdit* field = page->passwordField();
    const QString password = TestUsers::officerPassword;
    AccessibleEventLog log;

    QTest::keyClick(page->userNameField(), Qt::Key_Tab);
    QTest::keyClicks(field, password);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(password);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    field->selectAll();
    field->insert(password);
    field->setText(password + "x");
    field->setText(password);
    EXPECT_EQ(field->text(), password) << "the field holds the password as typed";

    int textEvents = 0;
    for (const HeardEvent& e : log.about(field)) {
        SCOPED_TRACE(int(e.type));
        textEvents += e.type == QAccessible::TextInserted || e.type == QAccessible::TextUpdated;
        EXPECT_EQ(e.name, "Kata sandi");
        QStringList said = e.texts;
        said << e.value << e.description;
        for (const QString& text : said)
            for (const QChar c : password)
                EXPECT_FALSE(text.contains(c)) << "'" << text.toStdString() << "' holds '" << QString(c).toStdString() << "'";
    }
    EXPECT_GE(textEvents, password.size()) << "typing is still heard, as mask characters";
    EXPECT_TRUE(log.notificationsShown().isEmpty());
}

// The first Tab into each field: the focus is reported before the field's caret and selection.
TEST_F(ScreenReaderLogin, TheFocusOfAFieldComesBeforeItsCaret)
{
    LoginPage* page = openFocused();
    QTest::keyClicks(page->userNameField(), TestUsers::officer);
    for (const bool forward : {true, false}) {
        QLineEdit* to = forward ? page->passwordField() : page->userNameField();
        AccessibleEventLog log;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), to);
        const int focus = log.first(to, QAccessible::Focus);
        ASSERT_GE(focus, 0);
        for (const QAccessible::Event caret : {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged}) {
            const int at = log.first(to, caret);
            EXPECT_TRUE(at < 0 || focus < at) << to->objectName().toStdString() << ": focus " << focus << ", caret " << at;
        }
        int focusEvents = 0;
        for (const HeardEvent& e : log.about(to))
            focusEvents += e.type == QAccessible::Focus;
        EXPECT_EQ(focusEvents, 1) << "Qt's own focus event after the caret's is not repeated";
    }
}

// A field set up before it takes the focus (as a search card readies its number field) tells no
// caret until it has the focus: a reader would take it as focused already and never say it.
TEST_F(ScreenReaderLogin, AFieldTellsNoCaretBeforeItHasTheFocus)
{
    LoginPage* page = openFocused();
    QLineEdit* field = page->passwordField();
    ASSERT_NE(QApplication::focusWidget(), field);
    AccessibleEventLog log;
    field->setText(QStringLiteral("x"));
    field->setCursorPosition(0);
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field);
    const int focus = log.first(field, QAccessible::Focus);
    ASSERT_GE(focus, 0);
    for (const QAccessible::Event caret : {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged}) {
        const int at = log.first(field, caret);
        EXPECT_TRUE(at < 0 || focus < at) << "focus " << focus << ", caret " << at;
    }
    QTest::keyClick(field, Qt::Key_Home);
    EXPECT_GT(log.last(field, QAccessible::TextCaretMoved), focus) << "the focused field tells its caret";
}

// Return on the focused Login button presses it as Space does; the wrong password gives the
// failure notice, which shows as a notification with its title and text.
TEST_F(ScreenReaderLogin, ReturnOnLoginPressesItAndTheFailureIsANotification)
{
    LoginPage* page = openFocused();
    QTest::keyClicks(page->userNameField(), TestUsers::officer);
    QTest::keyClicks(page->passwordField(), QStringLiteral("salah"));
    page->loginButton()->setFocus(Qt::TabFocusReason);
    AccessibleEventLog log;
    QTest::keyClick(page->loginButton(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return app.notice().has_value(); }));
    EXPECT_EQ(app.requestsTo("token").size(), 1);
    EXPECT_EQ(log.notificationsShown(),
              QStringList{QStringLiteral("Kesalahan\nUsername atau password yang anda masukkan tidak sesuai")});
}

// The second step: the page says what it is as it takes the focus; the office chosen by keys
// is the chooser's name when the focus comes back to it; Return on Login presses it, and the
// wrong OTP is a notification.
TEST_F(ScreenReaderLogin, TheSecondStepIsNamedAndTheChosenOfficeIsSaid)
{
    AccessibleEventLog arrival;
    OtpPage* otp = secondStep();
    ASSERT_NE(otp, nullptr);
    // The focus lands on the office chooser, inside the page named by its step.
    OfficeSelector* selector = otp->officeSelector();
    const int focus = arrival.first(selector, QAccessible::Focus);
    ASSERT_GE(focus, 0) << "the office chooser takes the focus";
    EXPECT_EQ(arrival.events.at(focus).role, QAccessible::ComboBox);
    EXPECT_EQ(arrival.events.at(focus).description, "Pilih kantor anda") << "the hint while none is chosen";
    EXPECT_EQ(namedPaneAround(selector), "Login tahap kedua: pilih kantor dan isi OTP-Authenticator");

    AccessibleEventLog choosing;
    chooseFirstOfficeByKeys(otp);
    ASSERT_FALSE(selector->menu()->isVisible());
    ASSERT_EQ(selector->shownText(), "Kantor Pertanahan Kota Arunika");
    const int back = choosing.last(selector, QAccessible::Focus);
    ASSERT_GE(back, 0) << "the focus comes back to the chooser";
    const auto inTheList = std::find_if(choosing.events.cbegin(), choosing.events.cbegin() + back, [&](const HeardEvent& e) {
        return e.type == QAccessible::Focus && e.object != selector;
    });
    ASSERT_NE(inTheList, choosing.events.cbegin() + back) << "the focus went into the chooser's list first";
    EXPECT_EQ(choosing.events.at(back).name, "Kantor Pertanahan Kota Arunika");
    // Said once, without the hint that stood in its place.
    EXPECT_EQ(choosing.events.at(back).description, "") << "the hint is said beside the chosen office";
    const int renamed = choosing.last(selector, QAccessible::NameChanged);
    EXPECT_TRUE(renamed >= 0 && renamed < back) << "the change is told before the focus returns";
    const int unhinted = choosing.last(selector, QAccessible::DescriptionChanged);
    EXPECT_TRUE(unhinted >= 0 && unhinted < back) << "the hint's going is told before the focus returns";
    // A reader takes a combo box's value from its text, never from its name.
    QAccessibleTextInterface* value = QAccessible::queryAccessibleInterface(selector)->textInterface();
    ASSERT_TRUE(value) << "the chooser has no text";
    EXPECT_EQ(value->text(0, value->characterCount()), "Kantor Pertanahan Kota Arunika");

    QTest::keyClicks(otp->otpField(), QStringLiteral("000000"));
    otp->loginButton()->setFocus(Qt::TabFocusReason);
    AccessibleEventLog pressing;
    QTest::keyClick(otp->loginButton(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(waitUntil([&] { return app.notice().has_value(); }));
    EXPECT_EQ(pressing.notificationsShown(), QStringList{QStringLiteral("Kesalahan\nOTP tidak sesuai")});
}


// The second step of an officer who still has to accept the agreement: its opening line is said
// once, where it shows above the document, whether the focus arrives or the page is read.
TEST_F(ScreenReaderLogin, TheAgreementsOpeningLineIsSaidOnce)
{
    const QString line = QStringLiteral("Harap dibaca dengan seksama Perjanjian Penggunaan Aplikasi berikut ini:");
    AccessibleEventLog arrival;
    LoginPage* page = openFocused();
    QTest::keyClicks(page->userNameField(), TestUsers::newOfficer);
    QTest::keyClicks(page->passwordField(), TestUsers::newOfficerPassword);
    QTest::keyClick(page->passwordField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr || app.notice().has_value(); }));
    OtpPage* otp = app.otpPage();
    ASSERT_NE(otp, nullptr);
    ASSERT_TRUE(waitUntil([&] { return otp->leftPanel() == 2; })) << "the agreement is shown";

    int heard = 0;
    for (const HeardEvent& e : arrival.events)
        if (e.type == QAccessible::Focus || e.type == QAccessible::ObjectShow)
            heard += int(QStringList({e.name, e.description}).count(line));
    EXPECT_LE(heard, 1) << "said as the focus came and the page showed";

    QStringList said;
    readInOrder(QAccessible::queryAccessibleInterface(otp), said);
    EXPECT_EQ(said.count(line), 1) << said.join(" | ").toStdString();
}

// The home page as it opens after the second step, whether the token is read before the page
// takes the focus or only after (as from the platform's keychain): the office and the
// officer's name are each said once.
TEST_F(ScreenReaderLogin, TheHomePageSaysTheOfficeOnceAsItOpens)
{
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "the token read after the page took the focus" : "the token read at once");
        HeldReadsStore tokens(late);
        OtpPage* otp = secondStep();
        ASSERT_TRUE(otp);
        // By keys: Space opens the chooser's list, Down leads into it, Return chooses the first
        // office; Tab, the OTP and Return sign in.
        OfficeSelector* selector = otp->officeSelector();
        ASSERT_EQ(keyFocus(), selector);
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
        ASSERT_TRUE(waitUntil([&] { return keyFocus() == selector->searchBox(); }));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
        ASSERT_TRUE(waitUntil([&] { return keyFocus() == selector; }));
        ASSERT_EQ(selector->shownText(), "Kantor Pertanahan Kota Arunika");
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
        ASSERT_EQ(keyFocus(), otp->otpField());
        ASSERT_NO_FATAL_FAILURE(typeKeys(TestUsers::otp));
        AccessibleEventLog log;
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
        ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr || app.notice().has_value(); }));
        ASSERT_TRUE(app.signedIn()) << app.notice()->message.toStdString();
        auto* home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
        ASSERT_TRUE(home);
        ASSERT_TRUE(waitUntil([&] { return log.focusTold() && QApplication::focusWidget() == home; }));
        if (late) {
            ASSERT_FALSE(home->profileLoaded());
            tokens.letGo();
            // The greeting arrives after the page was said: the announcer says it.
            ASSERT_TRUE(waitUntil([&] { return !log.notificationsShown().isEmpty(); }));
        }
        ASSERT_TRUE(home->profileLoaded());
        EXPECT_EQ(home->officeText(), "Kantor Pertanahan Kota Arunika");
        EXPECT_EQ(timesHeard(log, "Kantor Pertanahan Kota Arunika"), 1);
        EXPECT_EQ(timesHeard(log, "Sri Wahyuni"), 1);
    }
}
