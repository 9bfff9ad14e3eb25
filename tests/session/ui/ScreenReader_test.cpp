#include "LoginHarness.h"
#include "support/AccessibleEventLog.h"
#include "support/KeyWalk.h"
#include "widgets/ReadablePdfView.h"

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

    // On the second step by keys: Space opens the chooser's list, Down leads into it, Return
    // chooses the first office; Tab leads to the code, typed.
    static void officeAndCodeByKeys(OtpPage* otp)
    {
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
    }

    // Return in the code's field: the home page, once its first tile has the keys.
    HomePage* signInWithReturn()
    {
        HomePage* home = nullptr;
        [&] {
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
            ASSERT_TRUE(waitUntil([&] { return app.signedIn() != nullptr || app.notice().has_value(); }));
            ASSERT_TRUE(app.signedIn()) << app.notice()->message.toStdString();
            home = qobject_cast<HomePage*>(app.signedIn()->stack()->top());
            ASSERT_TRUE(home);
            ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == home->tiles().first(); }));
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : home;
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

// What a reader reads of the objects on screen, in their order: each one's name and description;
// a control's name once, where the label tied to it says it (and is read as the label).
void readInOrder(QAccessibleInterface* iface, QStringList& said)
{
    if (!iface || iface->state().invisible)
        return;
    QStringList labels;
    for (const auto& relation : iface->relations(QAccessible::Label))
        if (relation.first && !relation.first->state().invisible)
            labels << relation.first->text(QAccessible::Name);
    for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
        if (const QString text = iface->text(t); !text.isEmpty() && !(t == QAccessible::Name && labels.contains(text)))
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

// What a screen reader said, one utterance a line, for a failure's message.
std::string saidLines(const QStringList& said)
{
    return ("said:\n  " + said.join(QStringLiteral("\n  "))).toStdString();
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


// The second step of an officer who still has to accept the agreement, walked by keys: the
// office chosen from its list (a window of its own, from which the focus comes back into the
// page), the code, the agreement's document, its tick and Login. As the page opens the reader is
// told once that the agreement is to be read and ticked before "Login". The agreement's opening
// line is said once: it labels the document and is said as the document takes the focus; a
// review of the page reads it once. The page opens as in a sign-in: it takes the focus, and the
// agreement comes from the service moments later, before a reader behind the program has read
// the page, and with it the lines the page shows then.
TEST_F(ScreenReaderLogin, TheAgreementsOpeningLineIsSaidOnce)
{
    const QString line = QStringLiteral("Harap dibaca dengan seksama Perjanjian Penggunaan Aplikasi berikut ini:");
    const QString readAndTick =
        QStringLiteral("Baca Perjanjian Penggunaan Aplikasi dan centang persetujuannya sebelum menekan Login.");
    LoginPage* page = openFocused();
    QTest::keyClicks(page->userNameField(), TestUsers::newOfficer);
    QTest::keyClicks(page->passwordField(), TestUsers::newOfficerPassword);
    AccessibleEventLog log;
    QTest::keyClick(page->passwordField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return app.otpPage() != nullptr || app.notice().has_value(); }));
    OtpPage* otp = app.otpPage();
    ASSERT_NE(otp, nullptr);
    ASSERT_TRUE(waitUntil([&] { return otp->leftPanel() == 2; })) << "the agreement is shown";
    // The opening, read by a reader that keeps up and by one that gets to it only now.
    const QStringList opening = log.heard();
    const QStringList openingLate = log.heardLate();
    EXPECT_EQ(opening.count(readAndTick), 1) << saidLines(opening);
    EXPECT_EQ(openingLate.count(readAndTick), 1) << "read late, " << saidLines(openingLate);
    log.forgetEvents();

    ASSERT_NO_FATAL_FAILURE(officeAndCodeByKeys(otp));
    auto* document = otp->findChild<ReadablePdfView*>();
    ASSERT_TRUE(document);
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
    ASSERT_EQ(keyFocus(), document);
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
    ASSERT_EQ(keyFocus(), otp->agreementBox());
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
    ASSERT_TRUE(otp->agreementBox()->isChecked());
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
    ASSERT_EQ(keyFocus(), otp->loginButton());

    const QStringList walk = log.heard();
    EXPECT_EQ(opening.count(line) + walk.count(line), 1) << saidLines(opening + walk);
    EXPECT_EQ(openingLate.count(line) + walk.count(line), 1) << "the opening read late, " << saidLines(openingLate + walk);
    EXPECT_EQ(walk.count(readAndTick), 0) << saidLines(walk);
    const int onTheDocument = log.last(document, QAccessible::Focus);
    ASSERT_GE(onTheDocument, 0);
    EXPECT_TRUE(log.events.at(onTheDocument).said.contains(line)) << "said as the document takes the focus";

    QStringList said;
    readInOrder(QAccessible::queryAccessibleInterface(otp), said);
    EXPECT_EQ(said.count(line), 1) << said.join(" | ").toStdString();
}

// The home page as it opens after the second step, the token read at once, read after the page
// took the keys (as from the platform's keychain, a little later), or read only after the page
// was told without it: the office and the officer's name are each said once. A reader says a
// focused page by its name, the labels inside it and its description, and reads them as it gets
// to the focus, which may be after the token came: the page is told once its words are there,
// and a reader that gets to it late hears them once too. Only a page told before its token came
// has the announcer say them.
TEST_F(ScreenReaderLogin, TheHomePageSaysTheOfficeOnceAsItOpens)
{
    const QString office = QStringLiteral("Kantor Pertanahan Kota Arunika");
    enum class Token { AtOnce, AfterTheKeys, AfterThePageWasTold };
    for (const Token token : {Token::AtOnce, Token::AfterTheKeys, Token::AfterThePageWasTold}) {
        SCOPED_TRACE(token == Token::AtOnce         ? "the token read at once"
                     : token == Token::AfterTheKeys ? "the token read after the page took the keys"
                                                    : "the token read after the page was told");
        HeldReadsStore tokens(token != Token::AtOnce);
        OtpPage* otp = secondStep();
        ASSERT_TRUE(otp);
        ASSERT_NO_FATAL_FAILURE(officeAndCodeByKeys(otp));
        AccessibleEventLog log;
        HomePage* home = signInWithReturn();
        ASSERT_TRUE(home);
        switch (token) {
        case Token::AtOnce:
            ASSERT_TRUE(waitUntil([&] { return log.focusTold(); }));
            break;
        case Token::AfterTheKeys:
            ASSERT_FALSE(home->profileLoaded());
            EXPECT_FALSE(log.focusTold()) << "the page is told before its words";
            tokens.letGo();
            ASSERT_TRUE(waitUntil([&] { return home->profileLoaded() && log.focusTold(); }));
            break;
        case Token::AfterThePageWasTold:
            // Past the wait the page is told as it is.
            ASSERT_TRUE(waitUntil([&] { return log.focusTold(); }));
            ASSERT_FALSE(home->profileLoaded());
            tokens.letGo();
            // The greeting arrives after the page was said: the announcer says it.
            ASSERT_TRUE(waitUntil([&] { return !log.notificationsShown().isEmpty(); }));
            break;
        }
        ASSERT_TRUE(home->profileLoaded());
        EXPECT_EQ(home->officeText(), office);
        EXPECT_EQ(log.timesHeard(office), 1) << saidLines(log.heard());
        EXPECT_EQ(log.timesHeard(QStringLiteral("Sri Wahyuni")), 1) << saidLines(log.heard());
        // A reader that got to the focus before the token came heard it without the words.
        if (token != Token::AfterThePageWasTold) {
            EXPECT_TRUE(log.notificationsShown().isEmpty()) << "announced besides";
            EXPECT_EQ(log.timesHeard(office, true), 1) << "read late, " << saidLines(log.heardLate());
            EXPECT_EQ(log.timesHeard(QStringLiteral("Sri Wahyuni"), true), 1) << "read late, " << saidLines(log.heardLate());
        }
    }
}

// Back on the home page by keys, from a check page that opened with its search card: the keys
// are on the tile that opened the page, and the page, which the focus comes into, says the
// office once, as its label.
TEST_F(ScreenReaderLogin, TheHomePageSaysTheOfficeOnceAsTheKeysComeBack)
{
    const QString office = QStringLiteral("Kantor Pertanahan Kota Arunika");
    OtpPage* otp = secondStep();
    ASSERT_TRUE(otp);
    ASSERT_NO_FATAL_FAILURE(officeAndCodeByKeys(otp));
    HomePage* home = signInWithReturn();
    ASSERT_TRUE(home && waitUntil([&] { return home->profileLoaded(); }));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == home->tiles().first(); }, "the first tile"));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    QWidget* page = app.signedIn()->stack()->top();
    ASSERT_NE(page, home);
    ASSERT_TRUE(waitUntil([&] { return page->isAncestorOf(keyFocus()); })) << "the check page has the keys";
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Left, Qt::AltModifier));
    ASSERT_EQ(app.signedIn()->stack()->top(), home) << "Back leads home";
    HomeTile* tile = home->tiles().first();
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == tile && log.focusTold(); }))
        << "the keys are on " << widgetName(keyFocus());
    EXPECT_TRUE(log.heard().contains(tile->text())) << saidLines(log.heard());
    EXPECT_EQ(log.timesHeard(office), 1) << saidLines(log.heard());
    EXPECT_EQ(log.timesHeard(office, true), 1) << "read late, " << saidLines(log.heardLate());
}
