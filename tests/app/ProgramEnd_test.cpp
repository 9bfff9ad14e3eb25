#include "support/HeldWorkers.h"
#include "support/OfficerWalk.h"

#include "app/ProgramEnd.h"
#include "base/OnWorker.h"
#include "checks/landbook/ui/LandBookCheckPage.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QTimer>

namespace {

// The program's end as main() takes it, in this process: the window closed, its pages gone.
// Alone in this program, so that no save another test left waiting holds the end.
class ProgramEnd : public OfficerWalkTest {};

// The window closed while book 00006's draft, "Selesai" pressed, still has its block written:
// the end sends the save and awaits its answer before it returns.
TEST_F(ProgramEnd, FinishesASaveWhoseWindowClosedBeforeItsBlockWasWritten)
{
    auto* page = openTile<LandBookCheckPage>(logInAsOfficer(), QStringLiteral("Buku Tanah"));
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", "6"));
    ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00006"));
    ASSERT_NO_FATAL_FAILURE(verificationOf(page));
    ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
    clickButton(page->stepView(), "Pengesahan");
    ASSERT_TRUE(waitUntil([&] {
        auto* pdf = page->stepView()->findChild<QPdfView*>("DraftPdf");
        return pdf && pdf->document() && pdf->document()->status() == QPdfDocument::Status::Ready;
    }));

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
}

} // namespace
