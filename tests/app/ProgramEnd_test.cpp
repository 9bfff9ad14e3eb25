#include "NetworkThreads.h"
#include "support/HeldWorkers.h"
#include "support/OfficerWalk.h"

#include "app/ProgramEnd.h"
#include "base/OnWorker.h"
#include "base/WorkToFinish.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QCloseEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QWindow>

namespace {

// The program's end as main() takes it, in this process: the window closed, its pages gone.
// Alone in this program, so that no save another test left waiting holds the end.
class ProgramEnd : public OfficerWalkTest {
protected:
    // Book 00006 checked, every entry ticked and its draft on screen under "Selesai".
    LandBookCheckPage* draftOfBook6()
    {
        auto* page = openTile<LandBookCheckPage>(logInAsOfficer(), QStringLiteral("Buku Tanah"));
        [&] {
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", "6"));
            ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00006"));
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
    void holdTheDraftSave(const char* hold, int status)
    {
        app().standIn.setRules(QJsonArray{
            QJsonObject{{"op", "saveDraft"}, {"hold", hold}, {"status", status}, {"body", "{}"}, {"times", 1}}});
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

// The window closed as a window manager closes it while book 00006's draft save waits for its
// answer: the window stays. Saved: the window closes, and the program's loop ends with 0, the
// save received once.
TEST_F(ProgramEnd, AWindowClosedWhileASaveIsOnItsWayClosesOnceItIsSaved)
{
    LandBookCheckPage* page = draftOfBook6();
    ASSERT_TRUE(page);
    holdTheDraftSave("save", 200);
    clickButton(page->stepView(), "Selesai");
    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 1; })) << "the save was sent";
    closeAsTheWindowManagerDoes();
    EXPECT_TRUE(window()->isVisible()) << "the window waits for the save";

    // Let go from inside the program's loop, which the window's close then ends.
    QTimer::singleShot(0, qApp, [this] { app().standIn.release("save"); });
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
    LandBookCheckPage* page = draftOfBook6();
    ASSERT_TRUE(page);
    holdTheDraftSave("save", 500);
    clickButton(page->stepView(), "Selesai");
    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 1; })) << "the save was sent";
    closeAsTheWindowManagerDoes();
    app().standIn.release("save");
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == "Buku tanah tidak berhasil disimpan (500)"; }))
        << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return WorkToFinish::held() == 0; }));
    // What the window decides on the save's end comes after it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window()->isVisible()) << "the failure stays on screen";

    holdTheDraftSave("again", 200);
    clickButton(page->stepView(), "Selesai");
    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 2; })) << "pressed again, saved again";
    closeAsTheWindowManagerDoes();
    EXPECT_TRUE(window()->isVisible()) << "the window waits for the save";
    closeAsTheWindowManagerDoes();
    EXPECT_FALSE(window()->isVisible()) << "a second close closes at once";
    app().root.reset();
    const QObject letGo;
    QTimer::singleShot(0, &letGo, [this] { app().standIn.release("again"); });
    finishOutstandingWork();
    EXPECT_EQ(WorkToFinish::held(), 0) << "the end finished the save";
    EXPECT_EQ(app().requestsTo("saveDraft").size(), 2);
}

} // namespace
