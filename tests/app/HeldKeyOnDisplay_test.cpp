#include "app/DisplayInput.h"
#include "app/ProgramOnDisplay.h"
#include "support/Await.h"
#include "support/RunAlone.h"

#include "session/ui/Notices.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Set for the child run, on the display, of the test that needs the X11 platform.
constexpr char kOnTheDisplay[] = "LUMORA_HELD_KEY_ON_THE_DISPLAY";

// The key events the program's windows take, by key, as the platform hands them.
class KeysTaken : public QObject {
public:
    KeysTaken() { qApp->installEventFilter(this); }
    int presses(int key) const { return m_presses.value(key); }
    int releases(int key) const { return m_releases.value(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once each, at the window it came to.
        if (watched->isWindowType() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            ++(event->type() == QEvent::KeyPress ? m_presses : m_releases)[key];
        }
        return false;
    }

private:
    QHash<int, int> m_presses;
    QHash<int, int> m_releases;
};

} // namespace

// A key held on the display's keyboard is one press: Backspace held through the server's repeats
// lets the next of three notices take the place, not the one after it. The X11 platform marks a
// repeat only when its press has come in as it takes the release, which the server may send
// alone; the same pair sent to the window, the press once the release was taken, shows that
// case every time.
TEST(HeldKeyOnDisplay, AKeyHeldDownEndsOneNotice)
{
    VirtualDisplay display;
    const AloneRun run = runAlone(QStringLiteral("HeldKeyOnDisplay.DISABLED_OnTheDisplay"),
                                  {{QString::fromLatin1(kOnTheDisplay), QStringLiteral("1")},
                                   {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                                   {QStringLiteral("DISPLAY"), QString::fromLatin1(display.name())}});
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

TEST(HeldKeyOnDisplay, DISABLED_OnTheDisplay)
{
    ASSERT_TRUE(qEnvironmentVariableIsSet(kOnTheDisplay)) << "started by AKeyHeldDownEndsOneNotice only";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    DisplayInput input(qgetenv("DISPLAY"));
    KeysTaken taken;
    const auto released = [&](Qt::Key key, int times) {
        return waitUntil([&] { return taken.releases(key) >= times; });
    };

    struct Way {
        const char* name;
        std::function<void(unsigned long window)> hold;
    };
    const Way ways[] = {
        {"held on the keyboard through five repeats", [&](unsigned long) {
             const int before = taken.presses(Qt::Key_Backspace);
             input.down("BackSpace");
             ASSERT_TRUE(waitUntil([&] { return taken.presses(Qt::Key_Backspace) >= before + 6; }))
                 << "the display repeats no key held down";
             input.up("BackSpace");
             // Taken after every key before it.
             const int shifts = taken.releases(Qt::Key_Shift);
             input.press("Shift_L");
             ASSERT_TRUE(released(Qt::Key_Shift, shifts + 1));
         }},
        {"its first repeat's press not in as its release is taken", [&](unsigned long window) {
             // The press, its first repeat's pair of one time 0.66 s on, the press sent once the
             // release was taken, and the release.
             const int before = taken.releases(Qt::Key_Backspace);
             input.send(window, "BackSpace", true, 1000);
             input.send(window, "BackSpace", false, 1660);
             ASSERT_TRUE(released(Qt::Key_Backspace, before + 1));
             input.send(window, "BackSpace", true, 1660);
             input.send(window, "BackSpace", false, 1700);
             ASSERT_TRUE(released(Qt::Key_Backspace, before + 2));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QWidget window;
        auto* page = new QWidget;
        (new QVBoxLayout(&window))->addWidget(page);
        window.resize(800, 600);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(waitUntil([&] {
            return QGuiApplication::focusWindow() == window.windowHandle() && input.focusIsIn(window.winId());
        })) << "the window did not take the keyboard";
        showNotice(page, NoticeKind::Failure, "Gagal", "pertama");
        showNotice(page, NoticeKind::Failure, "Gagal", "kedua");
        showNotice(page, NoticeKind::Success, "Sukses", "ketiga");
        ASSERT_NO_FATAL_FAILURE(way.hold(window.winId()));
        const std::optional<Notice> shown = NoticeOverlay::shownIn(&window);
        EXPECT_EQ(shown ? shown->message : QStringLiteral("nothing"), QStringLiteral("kedua"));
    }
}
