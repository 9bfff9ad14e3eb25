#include "NetworkThreads.h"
#include "support/HeldWorkers.h"
#include "support/OfficerWalk.h"

#include "app/ProgramEnd.h"
#include "base/OnWorker.h"
#include "base/WorkToFinish.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "search/ui/SearchDialog.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QCloseEvent>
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
    // What the window says above its pages while a close waits; empty when it says nothing.
    QString closingNote() const
    {
        auto* note = window()->findChild<QLabel*>(QStringLiteral("ClosingNote"));
        return note && note->isVisible() ? note->text() : QString();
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

} // namespace
