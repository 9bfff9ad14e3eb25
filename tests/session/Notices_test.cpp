#include "support/Await.h"

#include "session/ui/Notices.h"

#include <QLabel>
#include <QPointer>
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
    showNotice(w.page, NoticeKind::Warning, "Perhatian", "pertama");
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
