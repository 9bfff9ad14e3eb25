#include "LoginHarness.h"
#include "session/ScriptedService.h"
#include "support/FocusShown.h"
#include "support/KeyWalk.h"
#include "widgets/ReadablePdfView.h"

#include <QApplication>
#include <gtest/gtest.h>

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
