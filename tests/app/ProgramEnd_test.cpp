#include "NetworkThreads.h"
#include "support/AccessibleEventLog.h"
#include "support/HeldWorkers.h"
#include "support/Keyboard.h"
#include "support/OfficerWalk.h"

#include "app/ProgramEnd.h"
#include "base/OnWorker.h"
#include "base/WorkToFinish.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "search/ui/SearchDialog.h"
#include "session/ui/LoginPage.h"

#include <QAccessible>
#include <QPdfDocument>
#include <QPdfView>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

// The program's end as main() takes it, in this process: the window closed, its pages gone.
// Alone in this program, so that no save another test left waiting holds the end.
class ProgramEnd : public OfficerWalkTest {
protected:
    // Books 00006 and 00007 found, 00006 checked, every entry ticked and its draft on screen
    // under "Selesai".
    LandBookCheckPage* draftOfBook6()
    {
        auto* page = openTile<LandBookCheckPage>(logInAsOfficer(), QStringLiteral("Buku Tanah"));
        [&] {
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", "6-7"));
            ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00006"));
            // "Pengesahan" asks for the parcel's picture, which comes after the evaluation.
            ASSERT_TRUE(waitUntil([&] { return !page->state().runPending(); })) << "the parcel's picture";
            ASSERT_NO_FATAL_FAILURE(verificationOf(page));
            ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
            ASSERT_NO_FATAL_FAILURE(draftAfterPengesahan(page));
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }
    // The close a window manager asks for, as the platform hands it to the window.
    void closeAsTheWindowManagerDoes()
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(window()->windowHandle(), &close);
    }
    // The notification the window shows above its pages while a close waits, as assistive
    // technology finds it among the window's children.
    QAccessibleInterface* noteAsHeard() const
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window());
        for (int i = 0; root && i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            if (child && child->object() && child->object()->objectName() == QStringLiteral("ClosingNote"))
                return child;
        }
        return nullptr;
    }
    // What the window says above its pages while a close waits, as a screen reader's review of
    // the window reads it, each text it reads on a line; empty when it says nothing.
    QString closingNote() const
    {
        QAccessibleInterface* note = noteAsHeard();
        return note ? reviewed(note).join(u'\n') : QString();
    }
    // What a reader's review of the window reads of an object on screen and what it holds, in
    // order: its text where it offers one, then what its children read; an object that reads
    // nothing else, its name.
    static QStringList reviewed(QAccessibleInterface* object)
    {
        QStringList read;
        if (!object || object->state().invisible)
            return read;
        if (QAccessibleTextInterface* text = object->textInterface(); text && text->characterCount() > 0)
            read.append(text->text(0, text->characterCount()));
        for (int i = 0; i < object->childCount(); ++i)
            read.append(reviewed(object->child(i)));
        if (read.isEmpty() && !object->text(QAccessible::Name).isEmpty())
            read.append(object->text(QAccessible::Name));
        return read;
    }
    void holdTheDraftSave(const char* hold, int status)
    {
        app().standIn.setRules(QJsonArray{
            QJsonObject{{"op", "saveDraft"}, {"hold", hold}, {"status", status}, {"body", "{}"}, {"times", 1}}});
    }
    // Book 00006's draft saved with "Selesai", the service holding its answer (that status, once
    // let go under "save"), and the window closed while it waits.
    LandBookCheckPage* closedWhileTheDraftSaves(int status)
    {
        LandBookCheckPage* page = draftOfBook6();
        [&] {
            ASSERT_TRUE(page);
            holdTheDraftSave("save", status);
            clickButton(page->stepView(), "Selesai");
            ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 1; })) << "the save was sent";
            EXPECT_EQ(closingNote(), QString()) << "nothing said before the close";
            closeAsTheWindowManagerDoes();
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }
};

const QString waitingForTheScore =
    QStringLiteral("Menunggu jawaban server atas penyimpanan skor validasi. Jendela tertutup setelah jawabannya "
                   "datang; tutup sekali lagi untuk menutupnya sekarang.");
// What a reader hears when the officer's going on ended the wait.
const QString keptOpen = QStringLiteral("Penutupan dibatalkan; jendela tetap terbuka.");

// The window closed while book 00006's draft, "Selesai" pressed, still has its block written:
// the end sends the save and awaits its answer before it returns.
TEST_F(ProgramEnd, FinishesASaveWhoseWindowClosedBeforeItsBlockWasWritten)
{
    const int networkThreadsBefore = networkThreads(); // those of the test's own
    LandBookCheckPage* page = draftOfBook6();
    ASSERT_TRUE(page);

    HeldWorkers writers(&workerPool());
    clickButton(page->stepView(), "Selesai");
    window()->close();
    app().root.reset();
    EXPECT_TRUE(app().requestsTo("saveDraft").isEmpty()) << "the block is still being written";
    // Let go once the end waits.
    const QObject letGo;
    QTimer::singleShot(0, &letGo, [&writers] { writers.release(); });
    finishOutstandingWork();
    EXPECT_EQ(app().requestsTo("saveDraft").size(), 1) << "the save was sent and answered before the end returned";
    // The client's network managers, the save's own among them, go with it, and their threads
    // before the application object and the statics.
    ApiClient::resetInstance();
    EXPECT_EQ(networkThreadsAfterTheirEnd(networkThreadsBefore), networkThreadsBefore)
        << "a network thread of the client outlived it";
}

const QString waitingForTheDraft =
    QStringLiteral("Menunggu jawaban server atas penyimpanan draf Buku Tanah. Jendela tertutup setelah jawabannya "
                   "datang; tutup sekali lagi untuk menutupnya sekarang.");

// The window closed as a window manager closes it while book 00006's draft save waits for its
// answer: the window stays, and says above its pages what it waits for and that a second close
// closes it now. Saved: the window closes, and the program's loop ends with 0, the save
// received once.
TEST_F(ProgramEnd, AWindowClosedWhileASaveIsOnItsWayClosesOnceItIsSaved)
{
    ASSERT_TRUE(closedWhileTheDraftSaves(200));
    EXPECT_TRUE(window()->isVisible()) << "the window waits for the save";
    EXPECT_EQ(closingNote(), waitingForTheDraft);

    // Let go from inside the program's loop, which the window's close then ends: the save's
    // answer may come, and end the loop, before the stand-in has answered the release.
    QTimer::singleShot(0, qApp, [this] { app().standIn.releaseUnawaited("save"); });
    const QObject bound;
    QTimer::singleShot(60000, &bound, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the window did not close after the save";
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(app().requestsTo("saveDraft").size(), 1) << "saved once";
}

// The same save failing: its failure is shown and the window stays, "Selesai" saves again; a
// second close while that save waits closes the window at once, and the end still finishes it.
TEST_F(ProgramEnd, AWindowClosedWhileASaveIsOnItsWayStaysWhenTheSaveFails)
{
    LandBookCheckPage* page = closedWhileTheDraftSaves(500);
    ASSERT_TRUE(page);
    app().standIn.release("save");
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == "Buku tanah tidak berhasil disimpan (500)"; }))
        << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return WorkToFinish::held() == 0; }));
    // What the window decides on the save's end comes after it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window()->isVisible()) << "the failure stays on screen";
    EXPECT_EQ(closingNote(), QString()) << "the window no longer waits";

    holdTheDraftSave("again", 200);
    clickButton(page->stepView(), "Selesai");
    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 2; })) << "pressed again, saved again";
    closeAsTheWindowManagerDoes();
    EXPECT_TRUE(window()->isVisible()) << "the window waits for the save";
    EXPECT_EQ(closingNote(), waitingForTheDraft);
    // The Alt of Alt+F4 reaches the window before the manager's close: no going on.
    QTest::keyPress(window(), Qt::Key_Alt);
    EXPECT_EQ(closingNote(), waitingForTheDraft) << "a key that only changes another ended the wait";
    closeAsTheWindowManagerDoes();
    QTest::keyRelease(window(), Qt::Key_Alt);
    EXPECT_FALSE(window()->isVisible()) << "a second close closes at once";
    app().root.reset();
    const QObject letGo;
    QTimer::singleShot(0, &letGo, [this] { app().standIn.release("again"); });
    finishOutstandingWork();
    EXPECT_EQ(WorkToFinish::held(), 0) << "the end finished the save";
    EXPECT_EQ(app().requestsTo("saveDraft").size(), 2);
}

// The close waits for what was on its way when it was pressed: work started after it (here
// one the test holds, as a save a page would start by itself) is not named, does not keep the
// window once the draft is saved, and is still finished by the program's end.
TEST_F(ProgramEnd, ACloseWaitsOnlyForWhatWasOnItsWayWhenItWasPressed)
{
    ASSERT_TRUE(closedWhileTheDraftSaves(200));
    ASSERT_TRUE(window()->isVisible()) << "the window waits for the save";

    auto later = std::make_unique<WorkToFinish>(QStringLiteral("penyimpanan skor validasi"));
    QCoreApplication::processEvents();
    EXPECT_EQ(closingNote(), waitingForTheDraft) << "what started after the close is not awaited";
    app().standIn.release("save");
    EXPECT_TRUE(waitUntil([&] { return !window()->isVisible(); })) << "the saved draft closed the window";
    EXPECT_EQ(WorkToFinish::held(), 1) << "the later work is still on its way";
    app().root.reset();
    const QObject letGo;
    QTimer::singleShot(0, &letGo, [&later] { later.reset(); });
    finishOutstandingWork();
    EXPECT_FALSE(later) << "the end waited for the later work";
    EXPECT_EQ(app().requestsTo("saveDraft").size(), 1);
}

// The officer going on in the window while its close waits for the draft's save, by a new
// search or by choosing a book: the window stops waiting and says so no more; the saved draft
// then leaves it open, and the next close, nothing on its way, closes it.
TEST_F(ProgramEnd, GoingOnInTheWindowEndsTheWaitingClose)
{
    const struct {
        const char* goingOn;
        std::function<void(LandBookCheckPage*)> act;
    } cases[] = {
        {"a new search",
         [this](LandBookCheckPage* page) {
             pressKeys(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_TRUE(SearchDialog::openOver(page)) << "Control+Shift+L opens the search";
             ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", "7"));
         }},
        {"a book chosen", [](LandBookCheckPage* page) { ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00007")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goingOn);
        // Each case from a fresh window, as each test starts.
        SetUp();
        LandBookCheckPage* page = closedWhileTheDraftSaves(200);
        ASSERT_TRUE(page);
        EXPECT_EQ(closingNote(), waitingForTheDraft);

        ASSERT_NO_FATAL_FAILURE(c.act(page));
        EXPECT_EQ(closingNote(), QString()) << "the window no longer waits";
        app().standIn.release("save");
        ASSERT_TRUE(waitUntil([&] { return WorkToFinish::held() == 0; })) << "the save has its answer";
        // What the window decides on the save's end comes after it.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window()->isVisible()) << "the saved draft left the window open";
        EXPECT_TRUE(waitUntil([&] { return notice() && notice()->message == "Buku tanah telah disimpan"; }))
            << noticeText().toStdString();
        closeAsTheWindowManagerDoes();
        EXPECT_FALSE(window()->isVisible()) << "with nothing on its way the close closes at once";
    }
}

// A screen reader hears the note as it shows, by its words, and once more when they change
// (one of two works it names has its answer); a work it does not name ending says nothing. Its
// words are said once, as it shows and in a review of the window: the note, a notification,
// holds them as the label inside it and offers them in no other way.
TEST_F(ProgramEnd, TheWaitingCloseIsHeardAsItShowsAndAgainWhenItsWordsChange)
{
    AccessibleEventLog log;
    auto score = std::make_unique<WorkToFinish>(QStringLiteral("penyimpanan skor validasi"));
    ASSERT_TRUE(closedWhileTheDraftSaves(200));
    const QString both = QStringLiteral(
        "Menunggu jawaban server atas penyimpanan skor validasi dan penyimpanan draf Buku Tanah. Jendela tertutup "
        "setelah jawabannya datang; tutup sekali lagi untuk menutupnya sekarang.");
    EXPECT_EQ(closingNote(), both);
    ASSERT_TRUE(noteAsHeard());
    EXPECT_EQ(noteAsHeard()->role(), QAccessible::Notification);
    const QObject* note = noteAsHeard()->object();
    // Each show as a reader receives it: a notification's words, the labels inside it.
    const auto shows = [&] {
        QStringList heard;
        for (const HeardEvent& e : log.about(note))
            if (e.type == QAccessible::ObjectShow)
                heard.append((e.role == QAccessible::Notification ? QString() : QStringLiteral("(no notification) "))
                             + e.texts.join(u'\n'));
        return heard;
    };
    EXPECT_EQ(shows(), QStringList{both}) << "said once as it shows";

    score.reset();
    // The score's end reaches the window a turn of the loop later.
    const auto* noteLabel = qobject_cast<const QLabel*>(note);
    ASSERT_TRUE(noteLabel);
    EXPECT_TRUE(waitUntil([&] { return noteLabel->text() != both; })) << "the note kept its words";
    EXPECT_EQ(closingNote(), waitingForTheDraft);
    EXPECT_EQ(shows(), QStringList({both, waitingForTheDraft})) << "said again with its new words";
    {
        const WorkToFinish later(QStringLiteral("penyimpanan skor validasi"));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(closingNote(), waitingForTheDraft);
    EXPECT_EQ(shows(), QStringList({both, waitingForTheDraft})) << "nothing changed, nothing said";

    app().standIn.release("save");
    EXPECT_TRUE(waitUntil([&] { return !window()->isVisible(); })) << "the saved draft closed the window";
}

// Through the login page's real widgets while the close waits for a score (held by the test):
// the repeats of a key held down since before the close, Tab and Shift+Tab round the window, the
// arrows, Home, End, Page Up and Down, a screen reader's own keys (with Insert or Caps Lock held)
// and a click on the note leave the wait, and the second close still closes at once.
TEST_F(ProgramEnd, KeysThatOnlyMoveOrReadLeaveTheWaitingClose)
{
    LoginPage* page = app().open();
    ASSERT_TRUE(page);
    AccessibleEventLog log;
    auto score = std::make_unique<WorkToFinish>(QStringLiteral("penyimpanan skor validasi"));
    ASSERT_TRUE(madeActive(window()));
    ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == window()->windowHandle(); }));
    // Backspace, pressed in the user name before the close, is no new press as it repeats.
    page->userNameField()->setFocus();
    Keyboard keyboard;
    ASSERT_NO_FATAL_FAILURE(keyboard.down(KeyboardKeys::backspace));
    closeAsTheWindowManagerDoes();
    ASSERT_EQ(closingNote(), waitingForTheScore);
    ASSERT_NO_FATAL_FAILURE(keyboard.repeat(KeyboardKeys::backspace, 3));
    ASSERT_NO_FATAL_FAILURE(keyboard.up(KeyboardKeys::backspace));
    EXPECT_EQ(closingNote(), waitingForTheScore) << "a key held since before the close ended the wait";
    page->userNameField()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return page->userNameField()->hasFocus(); }));

    QList<const QWidget*> focused;
    for (int i = 0; i < 6; ++i) {
        ASSERT_NO_FATAL_FAILURE(pressKeys(Qt::Key_Tab));
        focused.append(QApplication::focusWidget());
    }
    EXPECT_TRUE(focused.contains(page->loginButton())) << "Tab went round the window";
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(pressKeys(Qt::Key_Tab, Qt::ShiftModifier));
    page->userNameField()->setFocus();
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                    Qt::Key_PageUp, Qt::Key_PageDown})
        ASSERT_NO_FATAL_FAILURE(pressKeys(key));
    EXPECT_EQ(closingNote(), waitingForTheScore) << "a key that only moves ended the wait";
    // A reader's keys: Insert+H, Insert+Up, Caps Lock+F.
    for (const auto& [held, key] : {std::pair{Qt::Key_Insert, Qt::Key_H}, std::pair{Qt::Key_Insert, Qt::Key_Up},
                                    std::pair{Qt::Key_CapsLock, Qt::Key_F}}) {
        QTest::keyPress(QApplication::focusWidget(), held);
        QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyRelease(QApplication::focusWidget(), held);
    }
    EXPECT_EQ(closingNote(), waitingForTheScore) << "a screen reader's key ended the wait";
    ASSERT_TRUE(noteAsHeard());
    ASSERT_NO_FATAL_FAILURE(clickOn(qobject_cast<QWidget*>(noteAsHeard()->object())));
    EXPECT_EQ(closingNote(), waitingForTheScore) << "a click on the note ended the wait";
    EXPECT_FALSE(log.notificationsShown().contains(keptOpen)) << "a reader was told that the window stays";

    closeAsTheWindowManagerDoes();
    EXPECT_FALSE(window()->isVisible()) << "the second close closes at once";
}

// An action on the login page while the close waits for a score ends the wait: text typed
// into a field, or entered by an input method, and a button pressed by its key. Each on the
// control that has had the focus since before the close, so that only the action can end the
// wait. The window then stays, a reader hears that it does, and it closes at once once nothing
// is on its way.
TEST_F(ProgramEnd, TypingOrPressingAButtonEndsTheWaitingClose)
{
    const struct {
        const char* action;
        std::function<QWidget*(LoginPage*)> focused;
        std::function<void(LoginPage*)> act;
    } cases[] = {
        {"text typed", [](LoginPage* page) { return page->userNameField(); },
         [](LoginPage* page) {
             QTest::keyClicks(page->userNameField(), QStringLiteral("petugas"));
             ASSERT_EQ(page->userNameField()->text(), "petugas");
         }},
        {"text entered by an input method", [](LoginPage* page) { return page->userNameField(); },
         [](LoginPage* page) {
             QInputMethodEvent entered;
             entered.setCommitString(QStringLiteral("petugas"));
             QCoreApplication::sendEvent(page->userNameField(), &entered);
             ASSERT_EQ(page->userNameField()->text(), "petugas");
         }},
        {"a button pressed by Space", [](LoginPage* page) { return page->loginButton(); },
         [](LoginPage*) { ASSERT_NO_FATAL_FAILURE(pressKeys(Qt::Key_Space)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        SetUp();
        LoginPage* page = app().open();
        ASSERT_TRUE(page);
        QWidget* focused = c.focused(page);
        focused->setFocus();
        ASSERT_TRUE(waitUntil([&] { return focused->hasFocus(); }));
        AccessibleEventLog log;
        auto score = std::make_unique<WorkToFinish>(QStringLiteral("penyimpanan skor validasi"));
        closeAsTheWindowManagerDoes();
        ASSERT_EQ(closingNote(), waitingForTheScore);
        ASSERT_EQ(QApplication::focusWidget(), focused);

        ASSERT_NO_FATAL_FAILURE(c.act(page));
        EXPECT_EQ(closingNote(), QString()) << "the window no longer waits";
        EXPECT_EQ(log.notificationsShown().count(keptOpen), 1) << "a reader was not told once that the window stays";
        score.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window()->isVisible()) << "the score's answer left the window open";
        closeAsTheWindowManagerDoes();
        EXPECT_FALSE(window()->isVisible()) << "with nothing on its way the close closes at once";
    }
}

} // namespace
