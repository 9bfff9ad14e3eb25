#include "support/Await.h"

#include "session/ui/Notices.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct Window {
    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(page);
        window.resize(800, 600);
        window.show();
    }
    NoticeOverlay* overlay() const { return window.findChild<NoticeOverlay*>(); }
    QTimer* timer() const { return overlay() ? overlay()->findChild<QTimer*>() : nullptr; }
    bool labelShown(const QString& text) const
    {
        for (QLabel* l : overlay()->findChildren<QLabel*>())
            if (l->text() == text && l->isVisible())
                return true;
        return false;
    }

    QWidget window;
    QPointer<QWidget> page = new QWidget;
};

TEST(Notices, ANewNoticeReplacesTheOneOnScreenAndGetsItsFullTime)
{
    Window w;
    showNotice(w.page, NoticeKind::Success, "Sukses", "pertama");
    ASSERT_NE(w.timer(), nullptr);
    spin(500);
    const int leftOfFirst = w.timer()->remainingTime();
    showNotice(w.page, NoticeKind::Failure, "Gagal", "kedua");
    const int leftOfSecond = w.timer()->remainingTime();

    EXPECT_EQ(NoticeOverlay::shownIn(&w.window), (Notice{NoticeKind::Failure, "Gagal", "kedua"}));
    EXPECT_EQ(w.window.findChildren<NoticeOverlay*>().size(), 1) << "one notice at a time";
    EXPECT_FALSE(w.labelShown("pertama"));
    EXPECT_TRUE(w.labelShown("kedua"));
    EXPECT_EQ(NoticeOverlay::durationMs, 4000);
    EXPECT_TRUE(w.timer()->isActive());
    EXPECT_TRUE(w.timer()->isSingleShot());
    EXPECT_GT(leftOfSecond, leftOfFirst) << "the timer starts again for the second notice";

    // When the timer runs out the notice goes by itself.
    QMetaObject::invokeMethod(w.timer(), "timeout", Qt::DirectConnection);
    EXPECT_FALSE(NoticeOverlay::shownIn(&w.window));
}

// A failure or a warning keeps its place its full time, or until the officer's next press in
// its window; what comes meanwhile waits: the newest notice, a success never in place of a
// failure or warning.
TEST(Notices, AFailureOrWarningStaysUntilItsTimeOrTheOfficersPress)
{
    for (const NoticeKind held : {NoticeKind::Failure, NoticeKind::Warning}) {
        SCOPED_TRACE(held == NoticeKind::Failure ? "failure" : "warning");
        Window w;
        showNotice(w.page, held, "Gagal", "disimpan gagal");
        showNotice(w.page, NoticeKind::Success, "Sukses", "dibuat");
        EXPECT_TRUE(w.labelShown("disimpan gagal")) << "a success came over it";
        EXPECT_FALSE(w.labelShown("dibuat"));

        // Its time over, the success that waited shows its own full time.
        QMetaObject::invokeMethod(w.timer(), "timeout", Qt::DirectConnection);
        EXPECT_TRUE(w.labelShown("dibuat"));
        EXPECT_GT(w.timer()->remainingTime(), NoticeOverlay::durationMs - 1000);

        // A press of the officer's, by key or mouse, in the window: the next notice takes its place.
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(byKey ? "key" : "mouse");
            showNotice(w.page, held, "Gagal", "pertama");
            showNotice(w.page, held, "Gagal", "kedua");
            showNotice(w.page, NoticeKind::Success, "Sukses", "ketiga");
            EXPECT_TRUE(w.labelShown("pertama"));
            if (byKey)
                QTest::keyClick(w.page, Qt::Key_Tab);
            else
                QTest::mouseClick(w.page, Qt::LeftButton);
            EXPECT_TRUE(w.labelShown("kedua")) << "the failure that waited, not the success after it";
            QTest::keyClick(w.page, Qt::Key_Tab);
            EXPECT_TRUE(w.labelShown("kedua")) << "nothing waits behind it";
            showNotice(w.page, NoticeKind::Success, "Sukses", "keempat");
            EXPECT_TRUE(w.labelShown("keempat")) << "pressed past, it is replaced at once";
        }

        // A press in another window does not let it go.
        QWidget other;
        other.show();
        showNotice(w.page, held, "Gagal", "tetap");
        QTest::keyClick(&other, Qt::Key_Tab);
        showNotice(w.page, NoticeKind::Success, "Sukses", "nanti");
        EXPECT_TRUE(w.labelShown("tetap"));
    }
}

// While a dialog over the window tells the outcome of a press, a success on screen leaves and
// notices wait until the dialog has closed.
TEST(Notices, ADialogOverTheWindowHoldsTheNotices)
{
    Window w;
    showNotice(w.page, NoticeKind::Success, "Sukses", "sebelumnya");
    auto* dialog = new QWidget(w.page, Qt::Dialog);
    holdNoticesWhile(dialog);
    dialog->show();
    EXPECT_FALSE(NoticeOverlay::shownIn(&w.window)) << "a success beside the dialog";
    showNotice(w.page, NoticeKind::Success, "Sukses", "dibuat");
    QTest::keyClick(dialog, Qt::Key_Tab);
    EXPECT_FALSE(NoticeOverlay::shownIn(&w.window)) << "a success beside the dialog";
    delete dialog;
    EXPECT_TRUE(w.labelShown("dibuat"));
}

TEST(Notices, APageNoLongerOnScreenShowsNothing)
{
    Window hidden;
    hidden.page->hide();
    showNotice(hidden.page, NoticeKind::Success, "Sukses", "x");
    EXPECT_FALSE(NoticeOverlay::shownIn(&hidden.window));

    Window closed;
    delete closed.page.data();
    ASSERT_TRUE(closed.page.isNull());
    showNotice(closed.page, NoticeKind::Success, "Sukses", "x");
    EXPECT_FALSE(NoticeOverlay::shownIn(&closed.window));
}

TEST(Notices, AnEmptyMessageStillShowsTheTitle)
{
    Window w;
    showNotice(w.page, NoticeKind::Warning, "Perhatian", "");
    ASSERT_TRUE(NoticeOverlay::shownIn(&w.window));
    EXPECT_TRUE(w.overlay()->isVisible());
    EXPECT_TRUE(w.labelShown("Perhatian"));
    EXPECT_GT(w.overlay()->height(), 0);
}

} // namespace
