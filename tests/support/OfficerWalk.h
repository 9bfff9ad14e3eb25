#pragma once

#include "session/ui/LoginHarness.h"
#include "support/ListViewDriving.h"
#include "support/Screenshots.h"

#include "app/ui/SignedInApp.h"
#include "checks/ui/CheckListViews.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/CheckPageFrame.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/ApiClient.h"
#include "session/ScriptedService.h"
#include "session/ui/CaptchaBox.h"
#include "session/ui/HomePage.h"
#include "session/ui/Notices.h"
#include "session/ui/OfficeSelector.h"
#include "session/ui/OtpPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

// An officer's walk through the window: keys typed into the focused field, clicks at the place
// of buttons, tiles, rows and tick boxes; nothing is set behind the widgets. The walks of one
// test program share one stand-in, reset before each walk.

// Clicks the field, then types the text a key at a time as the keyboard sends it.
inline void typeKeys(QLineEdit* field, const QString& text)
{
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->isVisible() && field->isEnabled()) << field->objectName().toStdString();
    clickAt(field, field->rect().center());
    field->setFocus(Qt::MouseFocusReason);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
}

// A key to whatever has the keyboard focus now.
inline void pressKeyOnFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused) << "nothing has the focus";
    pressKey(focused, key, modifiers);
}

// The shown, enabled button under `in` whose text (or, for a glyph button, whose spoken name)
// is `text`; none when there is none.
inline QAbstractButton* buttonWithText(const QWidget* in, const QString& text)
{
    if (!in)
        return nullptr;
    for (QAbstractButton* b : in->findChildren<QAbstractButton*>())
        if ((b->text() == text || b->accessibleName() == text) && b->isVisible())
            return b;
    return nullptr;
}

// Clicks the button or tick box once it is shown: a view put on the page shows at the next turn
// of the event loop.
inline void clickShown(QAbstractButton* button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->isEnabled(); }, 5000))
        << button->objectName().toStdString() << " is not offered";
    clickControl(button);
}

// The text beside a tick box: the label that names it.
inline QString tickBoxLabel(const QAbstractButton* box)
{
    if (!box || !box->parentWidget())
        return QString();
    for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == box)
            return label->text();
    return box->text();
}

// The child of that name under `in` that is shown (a screen may hold hidden twins of it).
template <class T>
T* shownChild(const QWidget* in, const char* name)
{
    if (in)
        for (T* child : in->findChildren<T*>(QString::fromLatin1(name)))
            if (child->isVisible())
                return child;
    return nullptr;
}

// Clicks the button of that text under `in`, once it is shown.
inline void clickButton(const QWidget* in, const QString& text)
{
    ASSERT_TRUE(waitUntil([&] { return buttonWithText(in, text) != nullptr; })) << "no button " << text.toStdString();
    clickShown(buttonWithText(in, text));
}

// Clicks the row of the list whose text is `text`.
inline void clickRowWithText(QAbstractItemView* list, const QString& text)
{
    ASSERT_TRUE(list);
    const int row = int(listRowTexts(list).indexOf(text));
    ASSERT_GE(row, 0) << "no row " << text.toStdString() << " in " << listRowTexts(list).join(", ").toStdString();
    clickListRow(list, row);
}

// The application window against a stand-in shared by the suite's walks.
class OfficerWalkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { harness = new LoginHarness; }
    static void TearDownTestSuite()
    {
        delete harness;
        harness = nullptr;
    }
    void SetUp() override
    {
        harness->root.reset();
        harness->standIn.reset();
        QSettings().clear();
        ApiClient::resetInstance();
    }
    void TearDown() override
    {
        harness->root.reset();
        QSettings().clear();
    }

    LoginHarness& app() const { return *harness; }
    SignedInApp* shell() const { return harness->signedIn(); }
    std::optional<Notice> notice() const { return harness->notice(); }

    // The login as the officer does it: user name and password typed, "Login"; for a user who
    // has not yet accepted the usage agreement its tick; the office chosen from the chooser's
    // menu, the OTP typed, "Login". The home page once it greets the officer, or none.
    HomePage* logIn(const QString& user, const QString& password, const QString& office, bool agreement)
    {
        LoginPage* login = harness->open();
        // On a display server without a window manager the window gets the keyboard when asked.
        harness->root->activateWindow();
        waitUntil([&] { return QApplication::activeWindow() == harness->root.get(); }, 2000);
        EXPECT_TRUE(login && login->loginButton()->isVisible());
        if (!login || !login->loginButton()->isVisible())
            return nullptr;
        typeKeys(login->userNameField(), user);
        typeKeys(login->passwordField(), password);
        // The documentation's login pictures are the new officer's, agreement and all.
        if (agreement)
            shoot(QStringLiteral("login.png"));
        clickShown(login->loginButton());
        EXPECT_TRUE(waitUntil([&] { return harness->otpPage() != nullptr || notice().has_value(); }));
        OtpPage* otp = harness->otpPage();
        EXPECT_TRUE(otp) << (notice() ? notice()->message.toStdString() : "");
        if (!otp)
            return nullptr;
        if (agreement) {
            EXPECT_TRUE(waitUntil([&] { return otp->leftPanel() == 2 && otp->agreementBox()->isVisible(); }))
                << "the usage agreement is shown";
            clickShown(otp->agreementBox());
            EXPECT_TRUE(otp->agreementBox()->isChecked());
        }
        OfficeSelector* offices = otp->officeSelector();
        EXPECT_TRUE(waitUntil([&] { return !offices->choiceTexts().isEmpty(); })) << "the offices arrive";
        clickAt(offices, offices->rect().center());
        EXPECT_TRUE(offices->menu()->isVisible()) << "a click opens the office menu";
        clickRowWithText(offices->rows(), office);
        EXPECT_EQ(offices->shownText(), office);
        typeKeys(otp->otpField(), TestUsers::otp);
        if (agreement)
            shoot(QStringLiteral("otp-agreement.png"));
        clickShown(otp->loginButton());
        EXPECT_TRUE(waitUntil([&] { return shell() != nullptr || notice().has_value(); }))
            << "the second step ends";
        EXPECT_TRUE(shell()) << (notice() ? notice()->message.toStdString() : "");
        if (!shell())
            return nullptr;
        auto* home = qobject_cast<HomePage*>(shell()->stack()->top());
        EXPECT_TRUE(home && waitUntil([&] { return home->profileLoaded(); }));
        if (agreement)
            shoot(QStringLiteral("home.png"));
        return home;
    }

    HomePage* logInAsOfficer()
    {
        return logIn(TestUsers::officer, TestUsers::officerPassword, QStringLiteral("Kantor Pertanahan Kota Arunika"),
                     false);
    }

    // Clicks the home page's tile of that label; the check page it opened, with its search
    // dialog open.
    template <class Page>
    Page* openTile(HomePage* home, const QString& label)
    {
        EXPECT_TRUE(home);
        if (!home)
            return nullptr;
        HomeTile* tile = nullptr;
        for (HomeTile* t : home->tiles())
            if (t->text() == label)
                tile = t;
        EXPECT_TRUE(tile) << label.toStdString();
        if (!tile)
            return nullptr;
        clickShown(tile);
        auto* page = qobject_cast<Page*>(shell()->stack()->top());
        EXPECT_TRUE(page && waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }))
            << "the page opens its search at once";
        return page && SearchDialog::openOver(page) ? page : nullptr;
    }

    // Picks the choice of that text from a select field's pop-up by a click on its row.
    static void pickChoice(SelectField* field, const QString& text)
    {
        ASSERT_TRUE(field);
        ASSERT_TRUE(waitUntil([&] { return field->rows().contains(text); })) << "no choice " << text.toStdString();
        clickShown(field->field());
        ASSERT_TRUE(field->popup() && field->popup()->isVisible()) << "a click opens the choices";
        clickRowWithText(field->popup()->list(), text);
        ASSERT_TRUE(!field->popup() || !field->popup()->isVisible()) << "the pick closes the choices";
    }

    // Fills the search dialog open over the page (region, right type, number) by clicks and
    // keys and presses its button; waits for the result rows.
    void searchFor(CheckPageFrame* page, const QString& region, const QString& number,
                   const QString& rightType = QString())
    {
        SearchDialog* dialog = SearchDialog::openOver(page);
        ASSERT_TRUE(dialog);
        bool finished = false;
        auto connection = QObject::connect(page, &CheckPageFrame::searchFinished, [&] { finished = true; });
        if (!rightType.isEmpty())
            ASSERT_NO_FATAL_FAILURE(pickChoice(dialog->selector(SearchInput::RightType), rightType));
        ASSERT_NO_FATAL_FAILURE(pickChoice(dialog->selector(SearchInput::Region), region));
        ASSERT_NO_FATAL_FAILURE(typeKeys(dialog->textInput(SearchInput::Number), number));
        clickShown(dialog->searchButton());
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        QObject::disconnect(connection);
        ASSERT_FALSE(SearchDialog::openOver(page)) << "the search closed the dialog";
    }

    // Taps the result row of that title; waits until the page shows the book's evaluation.
    static void tapResultRow(CheckPageFrame* page, const QString& title)
    {
        QListWidget* rows = page->rowList();
        int at = -1;
        for (int i = 0; i < rows->count(); ++i)
            if (rows->itemWidget(rows->item(i))->findChild<QLabel*>("Title")->text() == title)
                at = i;
        ASSERT_GE(at, 0) << "no row " << title.toStdString();
        clickListRow(rows, at);
        ASSERT_TRUE(waitUntil([&] {
            return !page->showsSpinner() && page->stepView()->findChild<QLabel*>("Score") != nullptr;
        })) << "no evaluation";
    }

    // The list of the step view by its name.
    static QAbstractItemView* stepList(CheckPageFrame* page, const char* name)
    {
        return listViewNamed(page->stepView(), name);
    }

    static RecordPageView* recordPage(CheckPageFrame* page) { return qobject_cast<RecordPageView*>(page->stepView()); }

    // Opens the entry at `row` of the verification list, ticks its record page and goes back by
    // the round button; the record page's text as it was ticked.
    static QString tickEntry(CheckPageFrame* page, int row)
    {
        QString ticked;
        [&] {
            ASSERT_NO_FATAL_FAILURE(clickListRow(stepList(page, "Entries"), row));
            RecordPageView* record = recordPage(page);
            ASSERT_TRUE(record) << "entry row " << row << " opens no record page";
            ASSERT_FALSE(record->checkBox()->isChecked());
            clickShown(record->checkBox());
            record = recordPage(page);
            ASSERT_TRUE(record && record->checkBox()->isChecked()) << "the tick holds";
            ticked = record->content().pageText;
            clickShown(qobject_cast<QAbstractButton*>(record->backButton()));
            QAbstractItemView* entries = stepList(page, "Entries");
            ASSERT_TRUE(entries) << "back on the verification list";
            ASSERT_TRUE(entries->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool()) << "the row shows it verified";
        }();
        return ticked;
    }

    // The evaluation of a book whose every finding passes, then "Verifikasi".
    static void verificationOf(CheckPageFrame* page)
    {
        const QStringList failed = failedRows(page);
        ASSERT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
        clickButton(page->stepView(), "Verifikasi");
        ASSERT_TRUE(stepList(page, "Entries")) << "the verification list";
    }

    static QStringList failedRows(CheckPageFrame* page)
    {
        QAbstractItemView* findings = stepList(page, "Findings");
        const QStringList shown = listRowTexts(findings);
        const QStringList passed = listRowTexts(findings, FindingListModel::PassedRole);
        QStringList failed;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (passed.value(i) != QStringLiteral("true"))
                failed.append(shown.at(i));
        return failed;
    }

    // Every entry row not yet shown verified, ticked on its record page; the ticked page texts
    // by their row.
    static QMap<int, QString> tickEveryEntry(CheckPageFrame* page)
    {
        QMap<int, QString> ticked;
        const int rows = listRowCount(stepList(page, "Entries"));
        for (int row = 0; row < rows; ++row) {
            if (stepList(page, "Entries")->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool())
                continue;
            ticked.insert(row, tickEntry(page, row));
            if (::testing::Test::HasFatalFailure())
                break;
        }
        return ticked;
    }

    // Types the code the captcha picture shows and presses the validation button.
    static void answerCaptcha(CheckPageFrame* page, CaptchaBox* captcha, const QString& button)
    {
        ASSERT_TRUE(captcha);
        ASSERT_TRUE(waitUntil([&] { return captcha->paintedText().size() == 6; })) << "the captcha is drawn";
        ASSERT_NO_FATAL_FAILURE(typeKeys(page->stepView()->findChild<QLineEdit*>("CaptchaInput"), captcha->paintedText()));
        clickButton(page->stepView(), button);
    }

    // The notice the window shows once one is shown.
    std::optional<Notice> awaitNotice() const
    {
        waitUntil([&] { return notice().has_value(); });
        return notice();
    }

    // The whole screen for the documentation, when scripts/screenshots.sh asks for it.
    void shoot(const QString& name, int settleMs = 700)
    {
        if (screenshotDir().isEmpty())
            return;
        app().root->setWindowTitle(QStringLiteral("Lumora"));
        app().root->move(0, 0);
        spin(settleMs);
        shootScreen(name);
    }

    inline static LoginHarness* harness = nullptr;
    MemoryCredentialStore store;
};
