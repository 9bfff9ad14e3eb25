#include "app/ui/SignedInApp.h"
#include "session/ScriptedService.h"
#include "session/SessionFixture.h"
#include "session/ui/CentredFlowLayout.h"
#include "session/ui/HomePage.h"
#include "support/Await.h"
#include "support/FocusShown.h"
#include "support/ListViewDriving.h"
#include "widgets/PageStack.h"

#include <QApplication>

#include <QPushButton>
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

// The keyboard reaches the tiles with Tab, sees which one it is on, and opens it with Return,
// Enter or Space.
TEST_F(HomePageTest, TilesShowTheFocusAndOpenOnReturnEnterOrSpace)
{
    store.secrets["access_token"] = profileToken("Sri Wahyuni", "Kantor Pertanahan Kota Arunika");
    SignedInApp shell;
    HomePage* home = openHome(shell);
    shell.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return shell.isActiveWindow(); }));
    HomeTile* first = home->tiles().first();
    const QImage plain = FocusShown::windowPixelsRound(first);
    home->setFocus();
    pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first);
    const FocusShown::Drawn drawn{plain, FocusShown::windowPixelsRound(first)};
    EXPECT_GE(FocusShown::weakestChangeAcrossTheEdge(drawn, FocusShown::controlIn(first)), 3.0)
        << "the focus shows as a ring all round the tile";

    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        first->setFocus();
        pressKey(first, key);
        spin(10);
        ASSERT_EQ(shell.stack()->depth(), 2);
        shell.stack()->top()->findChild<QPushButton*>()->click();
        spin(10);
        ASSERT_EQ(shell.stack()->top(), home);
    }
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
