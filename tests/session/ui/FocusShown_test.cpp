#include "LoginHarness.h"
#include "session/ScriptedService.h"
#include "support/FocusShown.h"
#include "support/KeyWalk.h"
#include "support/RunAlone.h"
#include "widgets/ReadablePdfView.h"

#include <QApplication>
#include <QFocusFrame>
#include <QMetaObject>
#include <gtest/gtest.h>

namespace {

// Set for the child run of the window as the program starts.
constexpr char kFreshLoginWindow[] = "LUMORA_FRESH_LOGIN_WINDOW";

} // namespace

// The second step with the usage agreement, as the screen draws it: each control Tab goes to
// (the office chooser, the code, the agreement's document, its tick, Login) shows that it has
// the keys, by pixels that stand 3:1 apart from what is drawn there while the keys are on the
// next control; the document by a frame all round its edge.
class SecondStepFocusShown : public ::testing::Test {
protected:
    MemoryCredentialStore store;
    LoginHarness app;
};

TEST_F(SecondStepFocusShown, EachControlOfTheRoundShowsTheFocus)
{
    OtpPage* otp = app.passwordStep(TestUsers::newOfficer, TestUsers::newOfficerPassword);
    ASSERT_TRUE(otp);
    ASSERT_TRUE(waitUntil([&] { return otp->leftPanel() == 2; })) << "the agreement is shown";
    QApplication::setActiveWindow(app.root.get());
    ASSERT_TRUE(waitUntil([&] { return app.root->isActiveWindow() && keyFocus() == otp->officeSelector(); }));
    const QList<QWidget*> round = tabRound(otp);
    ASSERT_EQ(round.size(), 5) << widgetNames(round).join(", ").toStdString();
    for (qsizetype i = 0; i < round.size(); ++i) {
        QWidget* control = round.at(i);
        SCOPED_TRACE(widgetName(control));
        const FocusShown::Drawn drawn = FocusShown::drawnWithAndWithoutTheFocus(control, round.at((i + 1) % round.size()));
        ASSERT_TRUE(control->hasFocus());
        // A tenth of the control's edge at least: a ring, a frame or a dotted line, round it or inside.
        EXPECT_GE(FocusShown::pixelsMarked(drawn), FocusShown::enoughPixelsMarked(control))
            << "the strongest change drawn is " << FocusShown::strongestChange(drawn) << ":1";
        if (auto* document = qobject_cast<ReadablePdfView*>(control))
            EXPECT_GE(FocusShown::weakestChangeAcrossTheEdge(drawn, FocusShown::controlIn(document)), 3.0)
                << "no frame all round the document";
    }
}

// Whether the focus ring showed before the window's first frame was over: before the user-name
// field was first drawn and what that paint set going had run (as a program's start waits for
// the end of its first frame).
class RingAgainstTheFirstFrame : public QObject {
public:
    RingAgainstTheFirstFrame() { qApp->installEventFilter(this); }
    ~RingAgainstTheFirstFrame() override { qApp->removeEventFilter(this); }
    bool frameOver = false;
    bool ringShown = false;
    bool ringInTheFirstFrame = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_fieldDrawn && watched->objectName() == QLatin1String("userName")) {
            m_fieldDrawn = true;
            QMetaObject::invokeMethod(this, [this] { frameOver = true; }, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::Show && !ringShown && qobject_cast<QFocusFrame*>(watched)) {
            ringShown = true;
            ringInTheFirstFrame = !frameOver;
        }
        return false;
    }

private:
    bool m_fieldDrawn = false;
};

// The program's window as it starts: the first frame is over before anything of the ring shows,
// and once the window is up the user-name field, which has the keys, shows its ring all round.
// In an application of its own, where no ring was shown before.
TEST(LoginWindowFocusShown, TheUserNameFieldsRingComesAfterTheFirstFrame)
{
    const AloneRun run = runAlone(QStringLiteral("LoginWindowFocusShown.DISABLED_AsTheProgramStarts"),
                                  {{QString::fromLatin1(kFreshLoginWindow), QStringLiteral("1")}});
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

TEST(LoginWindowFocusShown, DISABLED_AsTheProgramStarts)
{
    ASSERT_TRUE(qEnvironmentVariableIsSet(kFreshLoginWindow)) << "started by TheUserNameFieldsRingComesAfterTheFirstFrame only";
    RingAgainstTheFirstFrame order;
    AppRoot root;
    root.resize(1280, 800);
    root.show();
    auto* page = qobject_cast<LoginPage*>(root.stack()->top());
    ASSERT_TRUE(page);
    QLineEdit* field = page->userNameField();
    ASSERT_TRUE(waitUntil([&] { return order.ringShown && field->hasFocus(); })) << "no ring once the window is up";
    EXPECT_FALSE(order.ringInTheFirstFrame) << "the ring showed before the window's first frame was over";
    const QImage focused = FocusShown::windowPixelsRound(field);
    key(Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return page->passwordField()->hasFocus(); }));
    const FocusShown::Drawn drawn{FocusShown::windowPixelsRound(field), focused};
    EXPECT_GE(FocusShown::weakestChangeAcrossTheEdge(drawn, FocusShown::controlIn(field)), 3.0)
        << "the user-name field shows no ring all round as the window opens";
}
