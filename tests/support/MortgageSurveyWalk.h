#pragma once

#include "support/Await.h"
#include "support/ListViewDriving.h"
#include "support/StandInSuite.h"
#include "session/ScriptedService.h"
#include "session/ui/LoginHarness.h"

#include "app/InstallationSettings.h"
#include "app/ui/AppRoot.h"
#include "app/ui/PageStack.h"
#include "app/ui/SignedInApp.h"
#include "search/ui/CheckPageFrame.h"
#include "search/ui/SearchDialog.h"
#include "session/ApiClient.h"
#include "session/ui/HomePage.h"
#include "session/ui/LoginPage.h"
#include "session/ui/Notices.h"
#include "session/ui/OfficeSelector.h"
#include "session/ui/OtpPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

// The mortgage-book and measurement walks as an officer does them in the window: keys typed into
// the fields, clicks at the place of a tile, a button, a row or a tick box, as the screen shows
// them. One stand-in serves the suite; each walk starts at a fresh login page.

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

// Text typed into a field: a click into it, then one key press per character.
inline void typeInto(QLineEdit* field, const QString& text)
{
    ASSERT_TRUE(field);
    ASSERT_NO_FATAL_FAILURE(clickOn(field));
    ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString() << " took no focus";
    QTest::keyClicks(field, text);
}

// The visible button under `in` whose text, name or spoken name is `name`.
inline QAbstractButton* buttonCalled(const QWidget* in, const QString& name)
{
    if (!in)
        return nullptr;
    for (QAbstractButton* b : in->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->text() == name || b->objectName() == name || b->accessibleName() == name))
            return b;
    return nullptr;
}

// A click on a row of a list at the place the row is drawn, scrolled into sight first as the
// officer's wheel would.
inline void clickRowOf(QAbstractItemView* list, int row)
{
    ASSERT_TRUE(list);
    ASSERT_LT(row, listRowCount(list)) << list->objectName().toStdString();
    spin(1);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    ASSERT_TRUE(list->viewport()->rect().contains(rect.center())) << "row " << row << " is not in sight";
    clickWhere(list->viewport(), rect.center());
}

// Runs `handle` on the next modal dialog of type T that opens (QFileDialog, QPrintDialog, ...),
// from inside that dialog's own loop; the flag it hands back turns true when it ran.
template <class T>
std::shared_ptr<bool> whenDialogOpens(std::function<void(T*)> handle, int timeoutMs = 15000)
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
            QTimer::singleShot(5000, dialog, [open = QPointer<T>(dialog)] {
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

class MortgageSurveyWalk : public StandInSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefs.isValid());
        standIn->reset();
        StandIn::AppSetup setup;
        setup.initClient = false; // the login page fills the client itself
        standIn->configureApp(setup);
        InstallationSettings::setAssetRoot(QStringLiteral(LUMORA_SOURCE_DIR));
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, prefs.filePath("prefs"));
        QSettings().clear();
        ApiClient::resetInstance();
        root = std::make_unique<AppRoot>();
        root->resize(1280, 800);
        root->show();
        QApplication::setActiveWindow(root.get());
    }
    void TearDown() override
    {
        root.reset();
        QSettings().clear();
        ApiClient::resetInstance();
    }

    // The login of the README as typed: user name and password, Login; the electronic office
    // picked from its menu, the OTP typed, Login. The home page, or a failed test.
    HomePage* logIn()
    {
        auto* login = qobject_cast<LoginPage*>(root->stack()->top());
        EXPECT_TRUE(login);
        if (!login || !waitUntil([&] { return login->loginButton()->isVisible(); }))
            return nullptr;
        typeInto(login->userNameField(), TestUsers::officer);
        typeInto(login->passwordField(), TestUsers::officerPassword);
        clickOn(login->loginButton());
        OtpPage* otp = nullptr;
        if (!waitUntil([&] { return (otp = qobject_cast<OtpPage*>(root->stack()->top())) != nullptr; })) {
            ADD_FAILURE() << "no second step: " << noticeText().toStdString();
            return nullptr;
        }
        OfficeSelector* offices = otp->officeSelector();
        clickOn(offices);
        EXPECT_TRUE(waitUntil([&] { return offices->menu()->isVisible() && offices->rows()->count() > 0; }));
        const auto found = offices->rows()->findItems(QStringLiteral("Kantor Pertanahan Kota Arunika"), Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1);
        if (found.size() != 1)
            return nullptr;
        clickRowOf(offices->rows(), offices->rows()->row(found.first()));
        EXPECT_EQ(offices->shownText(), QStringLiteral("Kantor Pertanahan Kota Arunika"));
        typeInto(otp->otpField(), TestUsers::otp);
        clickOn(otp->loginButton());
        if (!waitUntil([&] { return signedIn() != nullptr; })) {
            ADD_FAILURE() << "not signed in: " << noticeText().toStdString();
            return nullptr;
        }
        return qobject_cast<HomePage*>(signedIn()->stack()->top());
    }

    // Logs in and taps the home tile of that title; the check page it opens, its search shown.
    template <class Page>
    Page* openTile(const QString& title)
    {
        HomePage* home = logIn();
        if (!home)
            return nullptr;
        HomeTile* tile = nullptr;
        for (HomeTile* t : home->tiles())
            if (t->text() == title)
                tile = t;
        EXPECT_TRUE(tile) << title.toStdString();
        if (!tile)
            return nullptr;
        clickOn(tile);
        auto* page = qobject_cast<Page*>(signedIn()->stack()->top());
        EXPECT_TRUE(page);
        if (!page || !waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }))
            return nullptr;
        frame = page;
        return page;
    }

    SignedInApp* signedIn() const { return qobject_cast<SignedInApp*>(root->stack()->top()); }
    SearchDialog* searchCard() const { return frame ? SearchDialog::openOver(frame) : nullptr; }
    QWidget* view() const { return frame ? frame->stepView() : nullptr; }
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(root.get()); }
    QString noticeText() const { return notice() ? notice()->message : QString(); }

    // The search card filled by typing into its fields, then its button pressed; waits for
    // the rows and expects these titles (or one row).
    void search(const QList<std::pair<SearchInput, QString>>& fields, const std::optional<QStringList>& titles = {})
    {
        SearchDialog* card = searchCard();
        ASSERT_TRUE(card);
        for (const auto& [input, text] : fields)
            ASSERT_NO_FATAL_FAILURE(typeInto(card->textInput(input), text));
        bool finished = false;
        auto c = QObject::connect(frame, &CheckPageFrame::searchFinished, [&] { finished = true; });
        ASSERT_NO_FATAL_FAILURE(clickOn(card->searchButton()));
        const bool found = waitUntil([&] { return finished; });
        QObject::disconnect(c);
        ASSERT_TRUE(found) << noticeText().toStdString();
        if (titles)
            ASSERT_EQ(rowTitles(), *titles) << noticeText().toStdString();
        else
            ASSERT_EQ(rowTitles().size(), 1) << noticeText().toStdString();
    }
    // Closes the search card by a click on the page beside it.
    void clickBesideTheCard()
    {
        SearchDialog* card = searchCard();
        ASSERT_TRUE(card);
        const QPointer<SearchDialog> open(card);
        clickWhere(card, QPoint(5, card->height() - 5));
        ASSERT_TRUE(waitUntil([&] { return !open || !open->isVisible(); }));
    }
    // The keys pressed on the widget that has the focus.
    void pressKeys(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* to = QApplication::focusWidget();
        ASSERT_TRUE(to) << "nothing has the focus";
        QTest::keyClick(to, Qt::Key(key), modifiers);
    }

    // The titles of the result rows, as their tiles show them.
    QStringList rowTitles() const
    {
        QStringList out;
        QListWidget* rows = frame->rowList();
        for (int i = 0; i < rows->count(); ++i)
            if (auto* title = rows->itemWidget(rows->item(i))->findChild<QLabel*>("Title"))
                out << title->text();
        return out;
    }
    // A click on the result row of that title.
    void tapRow(const QString& title)
    {
        const int row = rowTitles().indexOf(title);
        ASSERT_GE(row, 0) << title.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickRowOf(frame->rowList(), row));
    }
    // A click on the step view's button of that text (or name); it must be there.
    void press(const QString& name)
    {
        QAbstractButton* b = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (b = buttonCalled(view(), name)) != nullptr; }, 5000))
            << name.toStdString() << " is not shown; " << noticeText().toStdString();
        ASSERT_TRUE(b->isEnabled()) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickOn(b));
        spin(5);
    }
    // A click on row `row` of the step view's list of that name.
    void tapListRow(const char* list, int row)
    {
        ASSERT_NO_FATAL_FAILURE(clickRowOf(listViewNamed(view(), list), row));
        spin(5);
    }
    // The texts of the step view's list of that name.
    QStringList listTexts(const char* list) const { return listRowTexts(listViewNamed(view(), list)); }
    QString label(const QString& name) const
    {
        auto* l = view() ? view()->findChild<QLabel*>(name) : nullptr;
        return l ? l->text() : QStringLiteral("<none>");
    }

    int requestCount(const QString& op) const
    {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == op;
        return n;
    }

    MemoryCredentialStore credentials;
    QTemporaryDir prefs;
    std::unique_ptr<AppRoot> root;
    QPointer<CheckPageFrame> frame;
};
