#include "support/Await.h"
#include "support/FreshApplication.h"
#include "support/Keyboard.h"

#include "session/ui/Notices.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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
    // What the card shows now: its title and message, or nothing.
    QString shown()
    {
        const std::optional<Notice> n = NoticeOverlay::shownIn(&window);
        return n ? n->title + ": " + n->message : QStringLiteral("nothing");
    }
    // The window takes the keyboard's keys (offscreen a turn of the event loop later).
    bool hasTheKeyboard()
    {
        QApplication::setActiveWindow(&window);
        return waitUntil([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
    }
    // The notice on screen has had its time.
    void timeUp() const { QMetaObject::invokeMethod(timer(), "timeout", Qt::DirectConnection); }
    // What the card shows, turn by turn, each notice left to its time.
    QStringList turns()
    {
        QStringList seen;
        for (int i = 0; i < 10 && NoticeOverlay::shownIn(&window); ++i) {
            seen << shown();
            EXPECT_GT(timer()->remainingTime(), NoticeOverlay::durationMs - 1000) << "its own full time";
            timeUp();
        }
        return seen;
    }

    QWidget window;
    QPointer<QWidget> page = new QWidget;
};

TEST(Notices, ANewerNoticeTakesThePlaceOnceTheOfficerActsAndGetsItsFullTime)
{
    Window w;
    showNotice(w.page, NoticeKind::Success, "Sukses", "pertama");
    ASSERT_NE(w.timer(), nullptr);
    spin(500);
    const int leftOfFirst = w.timer()->remainingTime();
    showNotice(w.page, NoticeKind::Failure, "Gagal", "kedua");
    EXPECT_TRUE(w.labelShown("pertama")) << "the first keeps its time: nothing was pressed";
    QTest::keyClick(w.page, Qt::Key_Space);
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
    w.timeUp();
    EXPECT_FALSE(NoticeOverlay::shownIn(&w.window));
    // Nothing on screen, or pressed past: the next is shown at once.
    showNotice(w.page, NoticeKind::Success, "Sukses", "ketiga");
    QTest::mouseClick(w.page, Qt::LeftButton);
    showNotice(w.page, NoticeKind::Warning, "Perhatian", "keempat");
    EXPECT_EQ(w.shown(), "Perhatian: keempat");
}

// Outcomes that come close together, as a slow service lines its answers up: each is shown in
// its turn for its full time, in the order it came; none is dropped.
TEST(Notices, EveryNoticeIsShownInItsTurnForItsFullTime)
{
    using K = NoticeKind;
    struct Told {
        K kind;
        const char* title;
        const char* message;
    };
    struct Case {
        const char* name;
        QList<Told> told;
        QStringList seen;
    };
    const Told draftFailed{K::Failure, "Gagal", "Buku tanah tidak berhasil disimpan (500)"};
    const Told reportFailed{K::Failure, "Gagal", "Laporan validasi tidak dapat dibuat (500)"};
    const Told scoreFailed{K::Failure, "Gagal", "Skor validasi tidak berhasil disimpan (500)"};
    const Told scoreSaved{K::Success, "Sukses", "Skor validasi telah disimpan"};
    const Told notFound{K::Warning, "Perhatian", "Data tidak ditemukan"};
    const Told pictureWrong{K::Warning, "Perhatian", "Terdapat kesalahan pada gambar bidang tanah, silahkan diulangi lagi"};
    const auto line = [](const Told& t) { return QString::fromUtf8(t.title) + ": " + QString::fromUtf8(t.message); };
    const Case cases[] = {
        {"three failures", {draftFailed, reportFailed, scoreFailed},
         {line(draftFailed), line(reportFailed), line(scoreFailed)}},
        {"two failures, then the success last", {draftFailed, reportFailed, scoreSaved},
         {line(draftFailed), line(reportFailed), line(scoreSaved)}},
        {"a failure, then the same operation's success", {scoreFailed, scoreSaved}, {line(scoreFailed), line(scoreSaved)}},
        {"a warning waiting, then a failure", {draftFailed, pictureWrong, reportFailed},
         {line(draftFailed), line(pictureWrong), line(reportFailed)}},
        {"a failed save waiting, then a search's warning", {scoreFailed, draftFailed, notFound},
         {line(scoreFailed), line(draftFailed), line(notFound)}},
        {"a success on screen, then a failure", {scoreSaved, draftFailed}, {line(scoreSaved), line(draftFailed)}},
        {"the same told twice in a row", {draftFailed, reportFailed, reportFailed, draftFailed},
         {line(draftFailed), line(reportFailed), line(draftFailed)}},
        {"the one on screen told again", {draftFailed, draftFailed, scoreSaved}, {line(draftFailed), line(scoreSaved)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        for (const Told& t : c.told)
            showNotice(w.page, t.kind, t.title, t.message);
        EXPECT_EQ(w.turns(), c.seen);
    }
}

// A key that only moves or reads leaves the notice on screen its time: the officer finds his
// way, or a screen reader says the notice again. A press that acts gives the next its place, once
// for one press, wherever in the window it lands; a click on the card only reads it.
TEST(Notices, OnlyAPressThatActsEndsANoticesTime)
{
    struct Press {
        const char* name;
        std::function<void(QWidget*)> press;
        bool acts;
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](QWidget* at) { QTest::keyClick(at, k, m); };
    };
    const auto withHeld = [](Qt::Key held, Qt::Key k) {
        return [held, k](QWidget* at) {
            QTest::keyPress(at, held);
            QTest::keyClick(at, k);
            QTest::keyRelease(at, held);
        };
    };
    // Held down through three repeats, as the platform hands a held key to the window in front;
    // one that fires a shortcut fires it again at each repeat.
    const auto heldDown = [](const KeyboardKey& k, bool firesAShortcut) {
        return [k, firesAShortcut](QWidget* at) {
            int fired = 0;
            std::unique_ptr<QShortcut> shortcut;
            if (firesAShortcut) {
                shortcut = std::make_unique<QShortcut>(QKeySequence(k.key), at->window());
                QObject::connect(shortcut.get(), &QShortcut::activated, [&] { ++fired; });
            }
            QApplication::setActiveWindow(at->window());
            ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == at->window()->windowHandle(); }));
            ASSERT_NO_FATAL_FAILURE(Keyboard().hold(k, 3));
            EXPECT_EQ(fired, firesAShortcut ? 4 : 0);
        };
    };
    const Press presses[] = {
        {"Control alone", key(Qt::Key_Control), false},
        {"Shift alone", key(Qt::Key_Shift), false},
        {"Alt alone", key(Qt::Key_Alt), false},
        {"Insert", key(Qt::Key_Insert), false},
        {"Caps Lock", key(Qt::Key_CapsLock), false},
        {"Tab", key(Qt::Key_Tab), false},
        {"Shift+Tab", key(Qt::Key_Backtab, Qt::ShiftModifier), false},
        {"Down", key(Qt::Key_Down), false},
        {"Left", key(Qt::Key_Left), false},
        {"Home", key(Qt::Key_Home), false},
        {"End", key(Qt::Key_End), false},
        {"Page Down", key(Qt::Key_PageDown), false},
        {"Control+Home", key(Qt::Key_Home, Qt::ControlModifier), false},
        {"the reader's Insert+T", withHeld(Qt::Key_Insert, Qt::Key_T), false},
        {"the reader's Caps Lock+Space", withHeld(Qt::Key_CapsLock, Qt::Key_Space), false},
        {"Space", key(Qt::Key_Space), true},
        {"Return", key(Qt::Key_Return), true},
        {"Escape", key(Qt::Key_Escape), true},
        {"a letter typed", key(Qt::Key_A), true},
        {"a letter after the reader's key let go", [](QWidget* at) {
             QTest::keyPress(at, Qt::Key_Insert);
             QTest::keyRelease(at, Qt::Key_Insert);
             QTest::keyClick(at, Qt::Key_A);
         }, true},
        {"a click", [](QWidget* at) { QTest::mouseClick(at, Qt::LeftButton); }, true},
        {"Backspace held down", heldDown(KeyboardKeys::backspace, false), true},
        {"a shortcut's key held down", heldDown(KeyboardKeys::f5, true), true},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        Window w;
        // The press goes to a child that takes no keys: it goes on to the page and the window.
        auto* inner = new QWidget(w.page);
        inner->resize(100, 100);
        inner->show();
        showNotice(w.page, NoticeKind::Failure, "Gagal", "pertama");
        showNotice(w.page, NoticeKind::Failure, "Gagal", "kedua");
        showNotice(w.page, NoticeKind::Success, "Sukses", "ketiga");
        p.press(inner);
        EXPECT_EQ(w.shown(), p.acts ? "Gagal: kedua" : "Gagal: pertama");
        EXPECT_EQ(w.turns().size(), p.acts ? 2 : 3) << "nothing dropped";
    }

    Window w;
    showNotice(w.page, NoticeKind::Failure, "Gagal", "tetap");
    showNotice(w.page, NoticeKind::Success, "Sukses", "nanti");
    // A press in another window does not let it go, nor does a click on the card itself.
    QWidget other;
    other.show();
    QTest::keyClick(&other, Qt::Key_Space);
    QTest::mouseClick(w.overlay(), Qt::LeftButton);
    EXPECT_EQ(w.shown(), "Gagal: tetap");
}

// The reader's keys count from the application's start, whatever asks and whenever: an Insert
// held before the session's first notice keeps Insert+T the reader's; and the first thing that
// asks, a shortcut, is counted once. Each in an application of its own, where nothing asked
// before.
TEST(Notices, TheReadersKeysAreFollowedFromTheApplicationsStart)
{
    for (const char* test : {"DISABLED_InsertHeldBeforeTheFirstNotice", "DISABLED_AShortcutFirstOfAll"})
        FreshApplication::run(QStringLiteral("Notices.") + QString::fromLatin1(test));
}

TEST(Notices, DISABLED_InsertHeldBeforeTheFirstNotice)
{
    ASSERT_TRUE(FreshApplication::isThisOne())
        << "started by TheReadersKeysAreFollowedFromTheApplicationsStart only";
    Window w;
    ASSERT_TRUE(w.hasTheKeyboard());
    Keyboard keyboard;
    keyboard.down(KeyboardKeys::insert);
    showNotice(w.page, NoticeKind::Failure, "Gagal", "pertama");
    showNotice(w.page, NoticeKind::Failure, "Gagal", "kedua");
    keyboard.press(KeyboardKeys::t);
    keyboard.up(KeyboardKeys::insert);
    EXPECT_EQ(w.shown(), "Gagal: pertama") << "Insert+T ended the failure's time";
}

TEST(Notices, DISABLED_AShortcutFirstOfAll)
{
    ASSERT_TRUE(FreshApplication::isThisOne())
        << "started by TheReadersKeysAreFollowedFromTheApplicationsStart only";
    Window w;
    QShortcut shortcut(QKeySequence(Qt::Key_F5), &w.window);
    int fired = 0;
    QObject::connect(&shortcut, &QShortcut::activated, [&] { ++fired; });
    ASSERT_TRUE(w.hasTheKeyboard());
    showNotice(w.page, NoticeKind::Failure, "Gagal", "pertama");
    showNotice(w.page, NoticeKind::Failure, "Gagal", "kedua");
    showNotice(w.page, NoticeKind::Success, "Sukses", "ketiga");
    Keyboard().press(KeyboardKeys::f5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(w.shown(), "Gagal: kedua");
    EXPECT_EQ(w.turns().size(), 2) << "nothing dropped";
}

// While a dialog over the window tells the outcome of a press, or asks the officer for a file or
// a printer, a success on screen leaves and notices wait until the dialog has closed; what is
// typed there is not the officer going on in the window behind it.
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

    // A failure on screen as a chooser opens keeps its time through what is typed in it.
    w.timeUp();
    showNotice(w.page, NoticeKind::Failure, "Gagal", "disimpan gagal");
    auto* chooser = new QDialog(w.page);
    auto* name = new QLineEdit(chooser);
    holdNoticesWhile(chooser);
    chooser->show();
    showNotice(w.page, NoticeKind::Failure, "Gagal", "berikutnya");
    QTest::keyClicks(name, "scan.pdf");
    EXPECT_EQ(w.shown(), "Gagal: disimpan gagal");
    chooser->accept();
    EXPECT_EQ(w.shown(), "Gagal: disimpan gagal") << "the chooser's end is no press in the window";
    EXPECT_EQ(w.turns(), (QStringList{"Gagal: disimpan gagal", "Gagal: berikutnya"}));
    delete chooser;
}

// A page's own notice (a search's warning) that waits, and whose page has left the screen by its
// turn, is not shown over the page after it; one told for the window (a save's outcome) is.
TEST(Notices, AWaitingNoticeOfAPageThatLeftIsNotShownOverTheNext)
{
    Window w;
    auto* next = new QWidget;
    w.window.layout()->addWidget(next);
    showNotice(w.page, NoticeKind::Failure, "Gagal", "disimpan gagal");
    showNotice(w.page, NoticeKind::Warning, "Perhatian", "Data tidak ditemukan");
    showNotice(&w.window, NoticeKind::Success, "Sukses", "Skor validasi telah disimpan");
    w.page->hide();
    EXPECT_EQ(w.turns(), (QStringList{"Gagal: disimpan gagal", "Sukses: Skor validasi telah disimpan"}));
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
