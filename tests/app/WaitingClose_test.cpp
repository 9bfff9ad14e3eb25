#include "app/WaitingClose.h"

#include <gtest/gtest.h>

namespace {

const WorkToFinish::OnItsWay draft{7, QStringLiteral("penyimpanan draf Buku Tanah")};
const WorkToFinish::OnItsWay score{9, QStringLiteral("penyimpanan skor validasi")};

// A close while two works are on their way names both and waits for each; work that was not
// on its way at the close changes nothing; the last awaited one saved closes the window.
TEST(WaitingClose, WaitsForEachWorkOnItsWayAtTheClose)
{
    WaitingClose closing;
    ASSERT_EQ(closing.closePressed({draft, score}), WaitingClose::Press::Wait);
    EXPECT_EQ(closing.note(), "Menunggu jawaban server atas penyimpanan draf Buku Tanah dan penyimpanan skor validasi. "
                              "Jendela tertutup setelah jawabannya datang; tutup sekali lagi untuk menutupnya sekarang.");
    EXPECT_EQ(closing.workEnded(12, false), WaitingClose::Outcome::Waits) << "started after the close";
    EXPECT_EQ(closing.workEnded(12, true), WaitingClose::Outcome::Waits) << "started after the close";
    EXPECT_EQ(closing.workEnded(draft.id, false), WaitingClose::Outcome::Waits);
    EXPECT_EQ(closing.note(), "Menunggu jawaban server atas penyimpanan skor validasi. "
                              "Jendela tertutup setelah jawabannya datang; tutup sekali lagi untuk menutupnya sekarang.");
    EXPECT_EQ(closing.workEnded(score.id, false), WaitingClose::Outcome::Close);
    EXPECT_FALSE(closing.waits());
}

// A failure of one awaited work ends the wait; a second close, nothing on its way or the wait
// ended, closes at once.
TEST(WaitingClose, AFailureOrASecondCloseEndsTheWait)
{
    WaitingClose closing;
    EXPECT_EQ(closing.closePressed({}), WaitingClose::Press::Close) << "nothing on its way";
    ASSERT_EQ(closing.closePressed({draft, score}), WaitingClose::Press::Wait);
    EXPECT_EQ(closing.workEnded(score.id, true), WaitingClose::Outcome::Ended);
    EXPECT_FALSE(closing.waits());
    EXPECT_EQ(closing.workEnded(draft.id, false), WaitingClose::Outcome::Ended) << "the wait has ended";
    ASSERT_EQ(closing.closePressed({draft}), WaitingClose::Press::Wait);
    EXPECT_EQ(closing.closePressed({draft}), WaitingClose::Press::Close) << "a second close";
    EXPECT_FALSE(closing.waits());
}

} // namespace
