#pragma once

#include "support/Await.h"
#include "support/CheckSettled.h"
#include "support/KeyWalk.h"
#include "support/ListViewDriving.h"
#include "support/Screenshots.h"
#include "session/ScriptedService.h"
#include "session/ui/LoginHarness.h"

#include "app/ui/AppRoot.h"
#include "app/ui/SignedInApp.h"
#include "checks/ui/CheckListViews.h"
#include "checks/ui/CheckPageFrame.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/ui/CaptchaBox.h"
#include "session/ui/HomePage.h"
#include "session/ui/LoginPage.h"
#include "session/ui/Notices.h"
#include "session/ui/OfficeSelector.h"
#include "session/ui/OtpPage.h"
#include "widgets/PageStack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

// An officer's walk through the window: keys typed into the focused field, clicks where the
// screen shows a tile, a button, a row or a tick box; nothing is set behind the widgets.

// A left click where the point lies on `top`'s screen: the deepest visible widget there gets it,
// as the window system would hand it (and passes it up when it does not take it).
inline void clickWhere(QWidget* top, QPoint at)
{
    ASSERT_TRUE(top);
    ASSERT_TRUE(top->rect().contains(at)) << "outside " << top->objectName().toStdString();
    QWidget* target = top->childAt(at);
    if (!target)
        target = top;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(top, at));
}

// A click in the middle of a widget, at the widget found there on its window.
inline void clickOn(QWidget* widget)
{
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not on screen";
    QWidget* window = widget->window();
    clickWhere(window, widget->mapTo(window, widget->rect().center()));
}

// Clicks the button or tick box once it is offered: a view put on the page shows at the next
// turn of the event loop.
inline void clickShown(QAbstractButton* button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->isEnabled(); }))
        << button->objectName().toStdString() << " is not offered";
    clickOn(button);
}

// Text typed into a field: a click into it, then one key press per character.
inline void typeInto(QLineEdit* field, const QString& text)
{
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickOn(field));
    ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString() << " took no focus";
    QTest::keyClicks(field, text);
}

// A key to whatever has the keyboard focus now.
inline void pressKeys(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused) << "nothing has the focus";
    pressKey(focused, key, modifiers);
}

// The shown button under `in` whose text, name or (for a glyph button) spoken name is `name`;
// none when there is none.
inline QAbstractButton* buttonCalled(const QWidget* in, const QString& name)
{
    if (!in)
        return nullptr;
    for (QAbstractButton* b : in->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->text() == name || b->objectName() == name || b->accessibleName() == name))
            return b;
    return nullptr;
}

// Clicks the button of that text under `in`, once it is shown.
inline void clickButton(const QWidget* in, const QString& text)
{
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(in, text) != nullptr; })) << "no button " << text.toStdString();
    clickShown(buttonCalled(in, text));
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

// A click on a row of a list at the place the row is drawn, scrolled into sight first as the
// officer's wheel would.
inline void clickRowOf(QAbstractItemView* list, int row)
{
    clickListRow(list, row, clickWhere);
}

// Clicks the row of the list whose text is `text`.
inline void clickRowWithText(QAbstractItemView* list, const QString& text)
{
    ASSERT_TRUE(list);
    const int row = int(listRowTexts(list).indexOf(text));
    ASSERT_GE(row, 0) << "no row " << text.toStdString() << " in " << listRowTexts(list).join(", ").toStdString();
    clickRowOf(list, row);
}

// The corners of a view that shows a picture fitted in proportion, as it paints them, that are
// not the panel colour; where the picture leaves margins they are the panel's.
inline QStringList cornersOffPanel(QWidget* view)
{
    const QImage shot = view->grab().toImage();
    const QColor panel = view->palette().color(QPalette::Window);
    QStringList off;
    const int right = shot.width() - 2, bottom = shot.height() - 2;
    for (const QPoint at : {QPoint(1, 1), QPoint(right, 1), QPoint(1, bottom), QPoint(right, bottom)})
        if (shot.pixelColor(at).rgb() != panel.rgb())
            off << QStringLiteral("(%1, %2) %3").arg(at.x()).arg(at.y()).arg(shot.pixelColor(at).name());
    return off;
}

// Runs `handle` on the next modal dialog of type T that opens (QFileDialog, QPrintDialog, ...),
// from inside that dialog's own loop; the flag it hands back turns true when it ran.
template <class T>
std::shared_ptr<bool> whenDialogOpens(std::function<void(T*)> handle, int timeoutMs = kHangGuardMs)
{
    auto seen = std::make_shared<bool>(false);
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, handle, seen, timeoutMs] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            poll->stop();
            *seen = true;
            handle(dialog);
            // A dialog the handling left open would hold the walk in its loop for good.
            QTimer::singleShot(kHangGuardMs, dialog, [open = QPointer<T>(dialog)] {
                if (open && open->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    open->reject();
                }
            });
        } else if (clock->elapsed() <= timeoutMs) {
            return;
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
    return seen;
}

// What every walk fixture does in the window it holds: the typed login, the home tiles, the
// notice shown. Mixed into a test fixture beside the way it holds the stand-in.
// Gives the window the keyboard, as a display without a window manager does when asked, and
// says whether it came (offscreen the activation comes a turn of the event loop later).
inline bool madeActive(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return waitUntil([&] { return QApplication::activeWindow() == window; });
}

class WindowWalk {
protected:
    virtual ~WindowWalk() = default;
    virtual AppRoot* window() const = 0;

    SignedInApp* signedIn() const
    {
        AppRoot* root = window();
        return root ? qobject_cast<SignedInApp*>(root->stack()->top()) : nullptr;
    }
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(window()); }
    QString noticeText() const { return notice() ? notice()->message : QString(); }

    // The login as the officer does it on the login page shown: user name and password typed,
    // "Login"; for a user who has not yet accepted the usage agreement its tick; the office
    // chosen from the chooser's menu, the OTP typed, "Login". The home page once it greets the
    // officer, or none.
    HomePage* logIn(const QString& user, const QString& password, const QString& office, bool agreement)
    {
        AppRoot* root = window();
        auto* login = root ? qobject_cast<LoginPage*>(root->stack()->top()) : nullptr;
        EXPECT_TRUE(login);
        if (!login || !waitUntil([&] { return login->loginButton()->isVisible(); })) {
            ADD_FAILURE() << "no login page";
            return nullptr;
        }
        if (!madeActive(root)) {
            ADD_FAILURE() << "the window did not become active";
            return nullptr;
        }
        typeInto(login->userNameField(), user);
        typeInto(login->passwordField(), password);
        // The documentation's login pictures are the new officer's, agreement and all.
        if (agreement)
            shoot(QStringLiteral("login.png"));
        clickShown(login->loginButton());
        OtpPage* otp = nullptr;
        if (!waitUntil([&] { return (otp = qobject_cast<OtpPage*>(root->stack()->top())) != nullptr || notice(); })
            || !otp) {
            ADD_FAILURE() << "no second step: " << noticeText().toStdString();
            return nullptr;
        }
        if (agreement) {
            EXPECT_TRUE(waitUntil([&] { return otp->leftPanel() == 2 && otp->agreementBox()->isVisible(); }))
                << "the usage agreement is shown";
            clickShown(otp->agreementBox());
            EXPECT_TRUE(otp->agreementBox()->isChecked());
        }
        OfficeSelector* offices = otp->officeSelector();
        EXPECT_TRUE(waitUntil([&] { return !offices->choiceTexts().isEmpty(); })) << "the offices arrive";
        clickOn(offices);
        EXPECT_TRUE(waitUntil([&] { return offices->menu()->isVisible(); })) << "a click opens the office menu";
        clickRowWithText(offices->rows(), office);
        EXPECT_EQ(offices->shownText(), office);
        typeInto(otp->otpField(), TestUsers::otp);
        if (agreement)
            shoot(QStringLiteral("otp-agreement.png"));
        clickShown(otp->loginButton());
        if (!waitUntil([&] { return signedIn() != nullptr || notice().has_value(); }) || !signedIn()) {
            ADD_FAILURE() << "not signed in: " << noticeText().toStdString();
            return nullptr;
        }
        auto* home = qobject_cast<HomePage*>(signedIn()->stack()->top());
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
        auto* page = qobject_cast<Page*>(signedIn()->stack()->top());
        EXPECT_TRUE(page && waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }))
            << "the page opens its search at once";
        return page && SearchDialog::openOver(page) ? page : nullptr;
    }

    // Presses the search button of the card open over the page; whether the search then ended.
    static bool pressSearch(CheckPageFrame* page)
    {
        SearchDialog* card = SearchDialog::openOver(page);
        EXPECT_TRUE(card) << "no search card";
        if (!card)
            return false;
        bool finished = false;
        auto connection = QObject::connect(page, &CheckPageFrame::searchFinished, [&] { finished = true; });
        clickShown(card->searchButton());
        const bool ended = waitUntil([&] { return finished; });
        QObject::disconnect(connection);
        return ended;
    }

    // The titles of the page's result rows, as their tiles show them.
    static QStringList resultTitles(const CheckPageFrame* page)
    {
        QStringList out;
        QListWidget* rows = page->rowList();
        for (int i = 0; i < rows->count(); ++i)
            if (auto* title = rows->itemWidget(rows->item(i))->findChild<QLabel*>("Title"))
                out << title->text();
        return out;
    }

    // A click on the page's result row of that title.
    static void clickResultRow(CheckPageFrame* page, const QString& title)
    {
        const int row = int(resultTitles(page).indexOf(title));
        ASSERT_GE(row, 0) << "no row " << title.toStdString();
        clickRowOf(page->rowList(), row);
    }

    // The login by keys alone on the login page shown: user name and password typed, Return;
    // the office chosen from the chooser's list by its search box, the OTP typed, Return. The
    // home page once it greets the officer, or none.
    HomePage* logInByKeys(const QString& user, const QString& password, const QString& office)
    {
        HomePage* home = nullptr;
        [&] {
            AppRoot* root = window();
            auto* login = root ? qobject_cast<LoginPage*>(root->stack()->top()) : nullptr;
            ASSERT_TRUE(login && waitUntil([&] { return login->loginButton()->isVisible(); })) << "no login page";
            ASSERT_TRUE(madeActive(root)) << "the window did not become active";
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == login->userNameField(); }, "the user name"));
            ASSERT_NO_FATAL_FAILURE(typeKeys(user));
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == login->passwordField(); }, "the password"));
            ASSERT_NO_FATAL_FAILURE(typeKeys(password));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
            OtpPage* otp = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (otp = qobject_cast<OtpPage*>(root->stack()->top())) != nullptr || notice(); })
                        && otp)
                << "no second step: " << noticeText().toStdString();
            OfficeSelector* offices = otp->officeSelector();
            ASSERT_TRUE(waitUntil([&] { return !offices->choiceTexts().isEmpty(); })) << "the offices arrive";
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == offices; }, "the office chooser"));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
            ASSERT_TRUE(offices->menu()->isVisible()) << "Space opens the office list";
            ASSERT_NO_FATAL_FAILURE(typeKeys(office));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
            ASSERT_EQ(offices->shownText(), office);
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == otp->otpField(); }, "the OTP"));
            ASSERT_NO_FATAL_FAILURE(typeKeys(TestUsers::otp));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
            ASSERT_TRUE(waitUntil([&] { return signedIn() != nullptr || notice().has_value(); }) && signedIn())
                << "not signed in: " << noticeText().toStdString();
            home = qobject_cast<HomePage*>(signedIn()->stack()->top());
            ASSERT_TRUE(home && waitUntil([&] { return home->profileLoaded(); }));
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : home;
    }

    HomePage* logInAsOfficerByKeys()
    {
        return logInByKeys(TestUsers::officer, TestUsers::officerPassword, QStringLiteral("Kantor Pertanahan Kota Arunika"));
    }

    // Tab to the home page's tile of that label and Return; the check page it opened, with its
    // search card open.
    template <class Page>
    Page* openTileByKeys(HomePage* home, const QString& label)
    {
        Page* page = nullptr;
        [&] {
            ASSERT_TRUE(home);
            ASSERT_NO_FATAL_FAILURE(focusTo(
                [&](QWidget* w) { return qobject_cast<HomeTile*>(w) && static_cast<HomeTile*>(w)->text() == label; },
                "the tile " + label.toStdString()));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
            page = qobject_cast<Page*>(signedIn()->stack()->top());
            ASSERT_TRUE(page && waitUntil([&] { return SearchDialog::openOver(page) && SearchDialog::openOver(page)->isVisible(); }))
                << "the page opens its search at once";
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }

    // Fills the search card open over the page by keys: the region (when given) chosen from its
    // field's list by the list's search box, then each text typed into its field; Return in the
    // last field searches. Waits until the search ended and the card closed.
    static void searchByKeys(CheckPageFrame* page, const QString& region, const QList<std::pair<SearchInput, QString>>& texts)
    {
        SearchDialog* card = SearchDialog::openOver(page);
        ASSERT_TRUE(card) << "no search card";
        if (!region.isEmpty()) {
            SelectField* field = card->selector(SearchInput::Region);
            ASSERT_TRUE(field);
            ASSERT_TRUE(waitUntil([&] { return field->rows().contains(region); })) << "no region " << region.toStdString();
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == field->field(); }, "the region", true));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
            ASSERT_TRUE(field->popup() && field->popup()->isVisible()) << "Space opens the regions";
            // The box matches the shortened form ("Ds" for "Desa"): the name's last word finds it.
            ASSERT_NO_FATAL_FAILURE(typeKeys(region.section(u' ', -1)));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
            ASSERT_EQ(field->chosenText(), card->form().chosenRegion() ? card->form().chosenRegion()->textForm() : QString());
            ASSERT_TRUE(card->form().chosenRegion() && card->form().chosenRegion()->name == region);
        }
        for (const auto& [input, text] : texts) {
            QLineEdit* edit = card->textInput(input);
            ASSERT_TRUE(edit);
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == edit; }, edit->objectName().toStdString()));
            ASSERT_NO_FATAL_FAILURE(typeKeys(text));
        }
        bool finished = false;
        auto connection = QObject::connect(page, &CheckPageFrame::searchFinished, [&] { finished = true; });
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
        const bool ended = waitUntil([&] { return finished; });
        QObject::disconnect(connection);
        ASSERT_TRUE(ended) << "the search ends";
        ASSERT_FALSE(SearchDialog::openOver(page)) << "the search closed the card";
    }

    // The search leaves the keys on the result list (elsewhere, `reach`, Down or Tab, leads into
    // it), the arrows go to the row of that title and `open` (Return or Space) opens it.
    static void openResultByKeys(CheckPageFrame* page, const QString& title, int reach = Qt::Key_Down,
                                 int open = Qt::Key_Return)
    {
        const int row = int(resultTitles(page).indexOf(title));
        ASSERT_GE(row, 0) << "no row " << title.toStdString();
        if (keyFocus() != page->rowList())
            ASSERT_NO_FATAL_FAILURE(key(reach));
        ASSERT_EQ(keyFocus(), page->rowList()) << "the key leads to " << widgetName(keyFocus()) << ", not the rows";
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Home));
        for (int i = 0; i < row; ++i)
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
        ASSERT_EQ(page->rowList()->currentRow(), row);
        ASSERT_NO_FATAL_FAILURE(key(open));
    }

    // On the verification list: every entry not yet shown verified opened with Return, ticked
    // with Space on its record page and left with Escape, the arrows going down the list.
    static void tickEntriesByKeys(CheckPageFrame* page)
    {
        const auto entries = [&] { return page->stepView()->findChild<QAbstractItemView*>("Entries"); };
        ASSERT_TRUE(entries());
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == entries(); }, "the entry list"));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Home));
        const int rows = entries()->model()->rowCount();
        for (int row = 0; row < rows; ++row) {
            SCOPED_TRACE(row);
            ASSERT_EQ(keyFocus(), entries()) << "the focus is on " << widgetName(keyFocus());
            ASSERT_EQ(entries()->currentIndex().row(), row);
            if (!entries()->currentIndex().data(VerificationTileModel::DoneRole).toBool()) {
                ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
                auto* record = qobject_cast<RecordPageView*>(page->stepView());
                ASSERT_TRUE(record) << "no record page";
                ASSERT_EQ(keyFocus(), record->checkBox());
                ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
                ASSERT_TRUE(qobject_cast<RecordPageView*>(page->stepView())->checkBox()->isChecked());
                ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
                ASSERT_TRUE(entries()) << "Escape goes back to the list";
                ASSERT_TRUE(entries()->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool());
            }
            if (row + 1 < rows)
                ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
        }
    }

    // Types the code the captcha picture shows and presses the validation button.
    static void answerCaptcha(CheckPageFrame* page, CaptchaBox* captcha, const QString& button)
    {
        ASSERT_TRUE(captcha);
        ASSERT_TRUE(waitUntil([&] { return captcha->paintedText().size() == 6; })) << "the captcha is drawn";
        ASSERT_NO_FATAL_FAILURE(typeInto(page->stepView()->findChild<QLineEdit*>("CaptchaInput"), captcha->paintedText()));
        clickButton(page->stepView(), button);
    }

    // Tab to the captcha field, the code the box drew typed, Return.
    static void answerCaptchaByKeys(CheckPageFrame* page, CaptchaBox* captcha)
    {
        ASSERT_TRUE(captcha);
        ASSERT_TRUE(waitUntil([&] { return captcha->paintedText().size() == 6; })) << "the captcha is drawn";
        QLineEdit* input = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (input = page->stepView()->findChild<QLineEdit*>("CaptchaInput")) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == input; }, "the captcha field"));
        ASSERT_NO_FATAL_FAILURE(typeKeys(captcha->paintedText()));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    }

    // The whole screen for the documentation, when scripts/screenshots.sh asks for it.
    void shoot(const QString& name, int settleMs = 700)
    {
        if (screenshotDir().isEmpty())
            return;
        window()->setWindowTitle(QStringLiteral("Lumora"));
        window()->move(0, 0);
        spin(settleMs);
        shootScreen(name);
    }

    MemoryCredentialStore credentials;
};
