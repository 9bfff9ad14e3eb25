#include "app/ui/SignedInApp.h"
#include "session/ScriptedService.h"
#include "session/SessionFixture.h"
#include "session/ui/CentredFlowLayout.h"
#include "session/ui/HomePage.h"
#include "search/ui/SearchDialog.h"
#include "support/AccessibleEventLog.h"
#include "support/Await.h"
#include "support/FocusShown.h"
#include "support/KeyWalk.h"
#include "support/Keyboard.h"
#include "support/ListViewDriving.h"
#include "widgets/PageStack.h"

#include <QApplication>
#include <iterator>

#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Counts the reads of the credential store, to see that the token is read once.
class CountingStore : public MemoryCredentialStore {
public:
    QCoro::Task<std::optional<QString>> readSecret(QString key) override
    {
        ++reads;
        return MemoryCredentialStore::readSecret(key);
    }
    int reads = 0;
};

class HomePageTest : public SessionFixture {
protected:
    HomePage* openHome(SignedInApp& shell)
    {
        shell.resize(1100, 700);
        shell.show();
        auto* home = qobject_cast<HomePage*>(shell.stack()->top());
        spin(20);
        return home;
    }
    CountingStore store;
};

TEST_F(HomePageTest, TilesInOrderOpenTheirPagesAndCloseBackToHome)
{
    store.secrets["access_token"] = profileToken("Sri Wahyuni", "Kantor Pertanahan Kota Arunika");
    SignedInApp shell;
    HomePage* home = openHome(shell);
    ASSERT_TRUE(home->profileLoaded());
    EXPECT_EQ(home->greetingText(), "Selamat datang, Sri Wahyuni");
    EXPECT_EQ(home->officeText(), "Kantor Pertanahan Kota Arunika");

    QStringList labels;
    for (HomeTile* tile : home->tiles())
        labels << tile->text();
    EXPECT_EQ(labels, (QStringList{"Buku Tanah", "Satuan Rumah Susun", "Hak Tanggungan", "Surat Ukur", "Gambar Denah"}));

    for (HomeTile* tile : home->tiles()) {
        tile->click();
        ASSERT_EQ(shell.stack()->depth(), 2) << tile->text().toStdString();
        QWidget* page = shell.stack()->top();
        EXPECT_NE(page, home);
        // The page's way back closes it onto the home page.
        auto* back = page->findChild<QPushButton*>();
        ASSERT_NE(back, nullptr);
        back->click();
        spin(10);
        EXPECT_EQ(shell.stack()->top(), home);
    }
    EXPECT_EQ(home->greetingText(), "Selamat datang, Sri Wahyuni");
    // The home page reads the token once; each check page reads it once for the office name
    // in its title.
    EXPECT_EQ(store.reads, 1 + home->tiles().size()) << "the token is read once per page";
}

// The keyboard is on the first tile as the page takes it, reaches the others with Tab, sees which
// one it is on, and opens it with Return, Enter or Space. Back home by Alt+Left (from the page's
// search card), by a click on the page's back arrow or by Space on it, the keys are on the tile
// that opened the page, which the next key opens again; a reader hears the page's office and greeting once as the focus comes into it, and
// the tile, and no control without a name.
TEST_F(HomePageTest, TilesShowTheFocusAndOpenOnReturnEnterOrSpace)
{
    const QString office = QStringLiteral("Kantor Pertanahan Kota Arunika");
    store.secrets["access_token"] = profileToken("Sri Wahyuni", office);
    SignedInApp shell;
    HomePage* home = openHome(shell);
    shell.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return shell.isActiveWindow() && QGuiApplication::focusWindow() == shell.windowHandle(); }));
    ASSERT_TRUE(waitUntil([&] { return home->profileLoaded(); }));
    HomeTile* first = home->tiles().first();
    home->tiles().at(1)->setFocus();
    ASSERT_TRUE(waitUntil([&] { return !first->hasFocus(); }));
    const QImage plain = FocusShown::windowPixelsRound(first);
    // The page hands the keys it is given to its first tile.
    home->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), first);
    const FocusShown::Drawn drawn{plain, FocusShown::windowPixelsRound(first)};
    EXPECT_GE(FocusShown::weakestChangeAcrossTheEdge(drawn, FocusShown::controlIn(first)), 3.0)
        << "the focus shows as a ring all round the tile";

    enum class Back { AltLeft, ArrowClicked, SpaceOnArrow };
    const struct {
        const char* what;
        int open;
        Back back;
    } rounds[] = {
        {"Return, back by Alt+Left", Qt::Key_Return, Back::AltLeft},
        {"Enter, back by a click on the arrow", Qt::Key_Enter, Back::ArrowClicked},
        {"Space, back by Space on the arrow", Qt::Key_Space, Back::SpaceOnArrow},
    };
    Keyboard keyboard;
    for (int round = 0; round < int(std::size(rounds)); ++round) {
        SCOPED_TRACE(rounds[round].what);
        HomeTile* tile = home->tiles().at(round);
        // The next tile along, from the one the keys came back to.
        if (round > 0)
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
        ASSERT_EQ(keyFocus(), tile) << "the keys are on " << widgetName(keyFocus());
        pressKey(tile, rounds[round].open);
        ASSERT_EQ(shell.stack()->depth(), 2);
        QWidget* page = shell.stack()->top();
        // The page opens with its search card, which has the keys.
        ASSERT_TRUE(waitUntil([&] {
            SearchDialog* card = SearchDialog::openOver(page);
            return card && card->isAncestorOf(keyFocus());
        })) << "the keys are on " << widgetName(keyFocus());
        QAbstractButton* arrow = nullptr;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->accessibleName() == QStringLiteral("Kembali ke beranda"))
                arrow = b;
        ASSERT_TRUE(arrow);
        if (rounds[round].back != Back::AltLeft) {
            // Escape closes the card; the keys stay on the page.
            ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::escape));
            ASSERT_TRUE(waitUntil([&] { return !SearchDialog::openOver(page) && page->isAncestorOf(keyFocus()); }))
                << "the keys are on " << widgetName(keyFocus());
        }
        AccessibleEventLog heard;
        switch (rounds[round].back) {
        case Back::AltLeft:
            ASSERT_NO_FATAL_FAILURE(keyboard.chord({KeyboardKeys::alt}, KeyboardKeys::left));
            break;
        case Back::ArrowClicked:
            QTest::mouseClick(arrow, Qt::LeftButton);
            break;
        case Back::SpaceOnArrow:
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == arrow; }, "the back arrow"));
            ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::space));
            break;
        }
        ASSERT_EQ(shell.stack()->top(), home) << "back home";
        ASSERT_TRUE(waitUntil([&] { return keyFocus() == tile && heard.focusTold(); }))
            << "the keys are on " << widgetName(keyFocus());
        // A reader that keeps up hears the tile and the page it is on, once, with its office.
        const QStringList said = heard.heard();
        EXPECT_EQ(heard.timesHeard(office), 1) << said.join(" | ").toStdString();
        EXPECT_EQ(heard.timesHeard(QStringLiteral("Selamat datang, Sri Wahyuni")), 1) << said.join(" | ").toStdString();
        EXPECT_EQ(said.count(tile->text()), 1) << said.join(" | ").toStdString();
        // One a turn behind, which finds the page it came from gone, hears the same: the page's
        // words come whether or not a reader can still compare the tile with where it was.
        const QStringList late = heard.heardLate();
        EXPECT_EQ(heard.timesHeard(office, true), 1) << late.join(" | ").toStdString();
        EXPECT_EQ(heard.timesHeard(QStringLiteral("Selamat datang, Sri Wahyuni"), true), 1) << late.join(" | ").toStdString();
        EXPECT_EQ(late.count(tile->text()), 1) << late.join(" | ").toStdString();
        for (const HeardEvent& e : heard.events)
            if (e.type == QAccessible::Focus)
                EXPECT_FALSE(e.name.trimmed().isEmpty()) << "a control of role " << e.role << " told focused with no name";
    }
    // The last tile the keys came back to opens again.
    pressKey(keyFocus(), Qt::Key_Return);
    ASSERT_EQ(shell.stack()->depth(), 2);
    EXPECT_NE(shell.stack()->top(), home);
}

TEST_F(HomePageTest, GreetingWithoutANameWhenTheTokenGivesNone)
{
    const struct {
        const char* what;
        std::optional<QString> token;
        bool refuse;
    } cases[] = {
        {"no token", std::nullopt, false},
        {"broken payload", QString("eyJhbGciOiJub25lIn0.bm90IGpzb24.sig"), false},
        {"not a JWT", QString("opaque-token"), false},
        {"empty name", profileToken("", "Kantor A"), false},
        {"store refuses", std::nullopt, true},
    };
    for (const auto& c : cases) {
        store.secrets.clear();
        store.refuse = c.refuse;
        if (c.token)
            store.secrets["access_token"] = *c.token;
        SignedInApp shell;
        HomePage* home = openHome(shell);
        ASSERT_TRUE(home->profileLoaded()) << c.what;
        EXPECT_EQ(home->greetingText(), "Selamat datang, ") << c.what;
        EXPECT_EQ(home->tiles().size(), 5) << c.what;
    }
}

TEST_F(HomePageTest, NarrowWindowWrapsTheTilesOntoCentredRows)
{
    SignedInApp shell;
    HomePage* home = openHome(shell);
    CentredFlowLayout* tiles = home->tileLayout();
    EXPECT_EQ(tiles->rowsAt(1200), 1);
    EXPECT_EQ(tiles->rowsAt(400), 3);
    shell.resize(420, 700);
    spin(30);
    const QRect first = home->tiles()[0]->geometry();
    const QRect last = home->tiles()[4]->geometry();
    EXPECT_GT(last.top(), first.top()) << "the last tile is on a lower row";
    // The lone tile of the last row sits in the middle of the row's width.
    EXPECT_NEAR(last.center().x(), tiles->geometry().center().x(), 2);
}

} // namespace
