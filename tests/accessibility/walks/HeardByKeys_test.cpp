#include "support/AccessibleEventLog.h"
#include "support/Keyboard.h"
#include "support/OfficerWalk.h"

#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/strata/ui/StrataBookCheckPage.h"

#include <QPointer>

// What a screen reader is handed on the walks by keys against the stand-in: every accessibility
// event logged behind the application's mend while the officer moves, ticks and types.

namespace {

std::string heardList(const QList<HeardEvent>& events)
{
    QStringList out;
    for (const HeardEvent& e : events)
        out.append(QStringLiteral("%1 \"%2\"%3").arg(e.type == QAccessible::Focus ? "focus" : "state", e.name,
                                                       e.state.checked ? " checked" : " not checked"));
    return out.join(u'\n').toStdString();
}

// What a reader says of tick boxes: a box that takes the focus, and a change of the box that has
// it (a change of any other box it passes over).
QList<HeardEvent> saidOfTickBoxes(const AccessibleEventLog& log)
{
    QList<HeardEvent> said;
    for (const HeardEvent& e : log.events)
        if (e.role == QAccessible::CheckBox
            && (e.type == QAccessible::Focus || (e.type == QAccessible::StateChanged && e.state.focused)))
            said.append(e);
    return said;
}

// The last focus told, -1 for none: a reader reads the events after the window has moved on
// and skips a focus that a later one of the same key replaced.
int lastFocusTold(const AccessibleEventLog& log)
{
    for (int i = int(log.events.size()) - 1; i >= 0; --i)
        if (log.events.at(i).type == QAccessible::Focus)
            return i;
    return -1;
}

// The named panels and groups a reader says before the control as the focus moves to it from
// where it was (a row of a list: the list), outer first: those around the control that were not
// around where it was. It reads where the focus was when it reads the event, after the window
// has moved on; where that is gone by then it says none of them.
std::string panelsEntered(const QWidget* from, QWidget* to)
{
    if (!from)
        return "(the control the focus was on is gone)";
    QList<QAccessibleInterface*> around;
    auto* was = const_cast<QWidget*>(from);
    for (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(was); i; i = i->parent())
        around.append(i);
    QStringList names;
    for (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(to)->parent(); i && !around.contains(i);
         i = i->parent())
        if ((i->role() == QAccessible::Grouping || i->role() == QAccessible::Pane) && !i->text(QAccessible::Name).isEmpty())
            names.prepend(i->text(QAccessible::Name));
    return names.join(" / ").toStdString();
}

// The containers between the control and its window that a screen reader takes for windows of
// their own, dropping every focus event from inside them; empty for none.
std::string windowsAround(QWidget* control)
{
    QStringList found;
    for (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control)->parent(); i; i = i->parent()) {
        if (i->object() == control->window())
            break;
        const QAccessible::Role role = i->role();
        if (role == QAccessible::Window || role == QAccessible::Border || role == QAccessible::Dialog)
            found.append(i->object() ? i->object()->objectName() : QStringLiteral("role %1").arg(int(role)));
    }
    return found.join(", ").toStdString();
}

class HeardByKeys : public OfficerWalkTest {
protected:
    // Land book 00008 by keys to its verification list, the focus on the first entry.
    LandBookCheckPage* onTheFirstEntry()
    {
        auto* page = verificationByKeys<LandBookCheckPage>("Buku Tanah", "Desa Sukamaju", "8", "00008");
        [&] {
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == stepList(page, "Entries"); }, "the entries"));
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Home));
            spin(20);
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }

    // Strata-title book 00002/1 by keys to its captcha step, its entry ticked; the step's code
    // field, or none.
    QLineEdit* captchaFieldByKeys(StrataBookCheckPage*& page)
    {
        QLineEdit* field = nullptr;
        [&] {
            page = verificationByKeys<StrataBookCheckPage>("Satuan Rumah Susun", "Kelurahan Cibinong", "00002/1",
                                                           "00002/1");
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(page));
            ASSERT_NO_FATAL_FAILURE(pressButton("Pengesahan"));
            ASSERT_TRUE(waitUntil([&] { return (field = shownChild<QLineEdit>(page->stepView(), "CaptchaInput")) != nullptr; }));
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : field;
    }
};

// Return on an entry: the record page is said by its card, named by the record's title, before
// its tick box, which takes the focus unticked.
TEST_F(HeardByKeys, ARecordPageIsSaidWithItsTitleAsItOpens)
{
    const KeysOnly keysOnly;
    LandBookCheckPage* page = onTheFirstEntry();
    ASSERT_TRUE(page);
    // The row's focus is told with its list.
    QPointer<QAbstractItemView> entries = stepList(page, "Entries");
    ASSERT_EQ(keyFocus(), entries.data());
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    RecordPageView* record = recordPage(page);
    ASSERT_TRUE(record);
    waitUntil([&] { return log.focusTold(); });

    const int arrival = lastFocusTold(log);
    ASSERT_GE(arrival, 0);
    const HeardEvent& tick = log.events.at(arrival);
    EXPECT_EQ(tick.object, record->checkBox());
    EXPECT_EQ(tick.name, "Isian catatan ini sudah sesuai");
    EXPECT_FALSE(tick.state.checked);
    const QString title = record->findChild<QLabel*>("RecordTitle")->text();
    ASSERT_TRUE(title.startsWith("CATATAN ")) << title.toStdString();
    EXPECT_EQ(panelsEntered(entries, record->checkBox()), title.toStdString());
}

// Space on the record page's tick: its box says "checked", once and alone: the page stays on
// screen with its card, so the reader enters no panel again and reads neither the record's title
// nor its text before the new state.
TEST_F(HeardByKeys, ATickSaysItsNewStateOnce)
{
    const KeysOnly keysOnly;
    LandBookCheckPage* page = onTheFirstEntry();
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(recordPage(page));
    QPointer<QCheckBox> before = recordPage(page)->checkBox();
    ASSERT_EQ(keyFocus(), before.data());
    spin(20);
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
    RecordPageView* record = recordPage(page);
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->checkBox()->isChecked());
    spin(50);

    const QList<HeardEvent> said = saidOfTickBoxes(log);
    ASSERT_EQ(said.size(), 1) << heardList(said);
    EXPECT_EQ(said.first().type, QAccessible::StateChanged);
    EXPECT_EQ(said.first().object, before.data());
    EXPECT_EQ(said.first().name, "Isian catatan ini sudah sesuai");
    EXPECT_TRUE(said.first().state.checked);
    EXPECT_EQ(record->checkBox(), before.data()) << "the page was drawn anew";
    EXPECT_EQ(lastFocusTold(log), -1) << "a focus is told again, with the panels around it";
}

// The captcha's field in its card: Tab from "Muat ulang captcha" and Shift+Tab from the button
// after it are told as the field's focus, from no container a reader takes for a window.
TEST_F(HeardByKeys, TheCaptchaFieldIsToldOnArrival)
{
    const KeysOnly keysOnly;
    StrataBookCheckPage* page = nullptr;
    QLineEdit* field = captchaFieldByKeys(page);
    ASSERT_TRUE(field);
    const struct {
        const char* from;
        int key;
    } arrivals[] = {{"Muat ulang captcha", Qt::Key_Tab}, {"Validasi Buku Tanah", Qt::Key_Backtab}};
    for (const auto& a : arrivals) {
        SCOPED_TRACE(a.from);
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, a.from); }, a.from));
        AccessibleEventLog log;
        ASSERT_NO_FATAL_FAILURE(key(a.key, a.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier));
        ASSERT_EQ(keyFocus(), field) << widgetName(keyFocus());
        const int told = lastFocusTold(log);
        ASSERT_GE(told, 0);
        EXPECT_EQ(log.events.at(told).object, field);
        EXPECT_EQ(log.events.at(told).name, "Kode captcha");
        EXPECT_EQ(windowsAround(field), "");
    }
}

// Return on "Pengesahan" opens the captcha step on its code's field, said with the step's title:
// the button the focus left is still there to be read when the reader takes the event, and the
// field was made with the step (the picture's box moves from view to view, and a reader keeps the
// parents it was first told of it).
TEST_F(HeardByKeys, TheCaptchaStepIsSaidWithItsTitleAsItOpens)
{
    const KeysOnly keysOnly;
    auto* page = verificationByKeys<StrataBookCheckPage>("Satuan Rumah Susun", "Kelurahan Cibinong", "00002/1", "00002/1");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(page));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, "Pengesahan"); }, "Pengesahan"));
    QPointer<QWidget> pressed = keyFocus();
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(waitUntil([&] { return shownChild<QLineEdit>(page->stepView(), "CaptchaInput") != nullptr; }));
    waitUntil([&] { return log.focusTold() && page->stepView()->isAncestorOf(QApplication::focusWidget()); });
    const int told = lastFocusTold(log);
    ASSERT_GE(told, 0);
    QWidget* arrived = qobject_cast<QWidget*>(log.events.at(told).object.data());
    ASSERT_TRUE(arrived && page->stepView()->isAncestorOf(arrived));
    EXPECT_EQ(log.events.at(told).name, "Kode captcha");
    EXPECT_TRUE(log.events.at(told).description.startsWith("Gambar captcha")) << log.events.at(told).description.toStdString();
    EXPECT_FALSE(page->captchaBox()->isAncestorOf(arrived));
    EXPECT_EQ(panelsEntered(pressed, arrived), "3. Pengesahan");
}

// The captcha's code sent with Return on strata-title book 00002/1: the saved notice is said and
// the keys go on to the result list; the step, drawn again with its field off, is not said again.
TEST_F(HeardByKeys, TheSavedCaptchaStepIsNotSaidAgain)
{
    const KeysOnly keysOnly;
    StrataBookCheckPage* page = nullptr;
    QLineEdit* field = captchaFieldByKeys(page);
    ASSERT_TRUE(field);
    ASSERT_TRUE(waitUntil([&] { return page->captchaBox()->paintedText().size() == 6; }));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == field; }, "the captcha field"));
    ASSERT_NO_FATAL_FAILURE(typeKeys(page->captchaBox()->paintedText()));
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(waitUntil([&] { return noticeText() == "Skor validasi telah disimpan"; })) << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return page->stepView()->findChild<QLabel*>("ScoreSavedLine") != nullptr; }));
    spin(50);
    EXPECT_EQ(keyFocus(), page->rowList()) << widgetName(keyFocus());
    const QStringList said = log.notificationsShown();
    EXPECT_TRUE(said.contains("Sukses\nSkor validasi telah disimpan")) << said.join(" | ").toStdString();
    for (const QString& words : said)
        EXPECT_FALSE(words.contains("3. Pengesahan")) << "said again: " << words.toStdString();
}

// "Cek Peta" of the strata-title book opens on its unit map, named by what it shows, in a step
// named "Cek Peta" whose description names the map; the tick then asks about it.
TEST_F(HeardByKeys, TheUnitMapIsNamedAsItOpens)
{
    const KeysOnly keysOnly;
    auto* page = verificationByKeys<StrataBookCheckPage>("Satuan Rumah Susun", "Kelurahan Cibinong", "00001/1", "00001/1");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == stepList(page, "MapCheck"); }, "Cek Peta"));
    QPointer<QWidget> pressed = keyFocus();
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(waitUntil([&] { return shownChild<QCheckBox>(page->stepView(), "LocationConfirmed") != nullptr; }));
    waitUntil([&] { return log.focusTold() && page->stepView()->isAncestorOf(QApplication::focusWidget()); });
    const int told = lastFocusTold(log);
    ASSERT_GE(told, 0);
    QWidget* arrived = qobject_cast<QWidget*>(log.events.at(told).object.data());
    ASSERT_TRUE(arrived && page->stepView()->isAncestorOf(arrived));
    EXPECT_EQ(log.events.at(told).role, QAccessible::Graphic);
    EXPECT_EQ(log.events.at(told).name, "Peta unit rumah susun");
    EXPECT_EQ(panelsEntered(pressed, arrived), "Cek Peta");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page->stepView())->text(QAccessible::Description),
              "Peta unit rumah susun");
}

// The unit map's tick on the map: Tab and Shift+Tab to it are told as its focus, from no
// container a reader takes for a window, and Space says its new state once and alone.
TEST_F(HeardByKeys, TheUnitMapsTickIsToldOnArrivalAndSpace)
{
    const KeysOnly keysOnly;
    auto* page = verificationByKeys<StrataBookCheckPage>("Satuan Rumah Susun", "Kelurahan Cibinong", "00001/1", "00001/1");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == stepList(page, "MapCheck"); }, "Cek Peta"));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    const auto tick = [&] { return shownChild<QCheckBox>(page->stepView(), "LocationConfirmed"); };
    ASSERT_TRUE(waitUntil([&] { return tick() != nullptr; }));
    ASSERT_FALSE(tick()->isChecked());
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        if (keyFocus() == tick())
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
        AccessibleEventLog log;
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == tick(); }, "the tick", backwards));
        const int told = lastFocusTold(log);
        ASSERT_GE(told, 0);
        EXPECT_EQ(log.events.at(told).object, tick());
        EXPECT_EQ(log.events.at(told).name, "Letak bidang tanah sudah benar");
        EXPECT_EQ(windowsAround(tick()), "");
    }

    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
    ASSERT_TRUE(tick() && tick()->isChecked());
    spin(50);
    const QList<HeardEvent> said = saidOfTickBoxes(log);
    ASSERT_EQ(said.size(), 1) << heardList(said);
    EXPECT_EQ(said.first().object, tick());
    EXPECT_EQ(said.first().name, "Letak bidang tanah sudah benar");
    EXPECT_TRUE(said.first().state.checked);
    EXPECT_EQ(windowsAround(tick()), "");
    EXPECT_EQ(lastFocusTold(log), -1) << "a focus is told again, with the panels around it";
}

// Back home from land book's page, by every way home from where the keys can be: on the page
// itself (its search card closed), on the result row of an evaluation and on the app bar's arrow;
// by Alt+Left, a click on the arrow (as a tool clicks, and as a hand does, let go after the
// program's turn), and Space or Return with the keys on it. The keys are on
// the tile that opened the page, and a reader hears the tile and the home page's greeting and
// office once, as one that keeps up and one a turn behind. Each row's reader came on the home
// page with the keys on the tile: it is on the controls it was told of since, not on the tile.
TEST_F(HeardByKeys, EveryWayHomeSaysTheHomePageOnce)
{
    enum class From { Page, ResultRow, Arrow };
    enum class By { AltLeft, Click, HandClick, Space, Return };
    const struct {
        const char* what;
        From from;
        By by;
    } ways[] = {
        {"from the page by Alt+Left", From::Page, By::AltLeft},
        {"from the page by a click on the arrow", From::Page, By::Click},
        {"from the result row by Alt+Left", From::ResultRow, By::AltLeft},
        {"from the result row by a click on the arrow", From::ResultRow, By::Click},
        {"from the result row by a hand's click on the arrow", From::ResultRow, By::HandClick},
        {"from the arrow by Alt+Left", From::Arrow, By::AltLeft},
        {"from the arrow by a click on it", From::Arrow, By::Click},
        {"from the arrow by Space", From::Arrow, By::Space},
        {"from the arrow by Return", From::Arrow, By::Return},
    };
    const QString office = QStringLiteral("Kantor Pertanahan Kota Arunika");
    const QString greeting = QStringLiteral("Selamat datang, ");
    HomePage* home = logInAsOfficerByKeys();
    ASSERT_TRUE(home && waitUntil([&] { return home->profileLoaded(); }));
    Keyboard keyboard;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        ASSERT_NO_FATAL_FAILURE(focusTo(
            [&](QWidget* w) { return qobject_cast<HomeTile*>(w) && static_cast<HomeTile*>(w)->text() == "Buku Tanah"; },
            "the tile"));
        QWidget* tile = keyFocus();
        AccessibleEventLog heard;
        ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::enter));
        auto* page = qobject_cast<LandBookCheckPage*>(signedIn()->stack()->top());
        ASSERT_TRUE(page && waitUntil([&] { return SearchDialog::openOver(page) && heard.focusTold(); }));
        if (way.from == From::Page) {
            ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::escape));
            ASSERT_TRUE(waitUntil([&] { return !SearchDialog::openOver(page) && page->isAncestorOf(keyFocus()); }));
        } else {
            ASSERT_NO_FATAL_FAILURE(searchByKeys(page, "Desa Sukamaju", {{SearchInput::Number, "8"}}));
            ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, "00008"));
            ASSERT_TRUE(waitUntil([&] { return page->stepView()->findChild<QLabel*>("Score") && checkSettled(page); }));
            ASSERT_EQ(keyFocus(), page->rowList());
        }
        auto* arrow = page->findChild<QPushButton*>("Back");
        ASSERT_TRUE(arrow);
        if (way.from == From::Arrow)
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == arrow; }, "the arrow", true));
        ASSERT_TRUE(waitUntil([&] { return heard.focusTold(); }));
        // A reader a turn behind reads the way home from where the last focus told left it.
        heard.forgetEvents();
        switch (way.by) {
        case By::AltLeft:
            ASSERT_NO_FATAL_FAILURE(keyboard.chord({KeyboardKeys::alt}, KeyboardKeys::left));
            break;
        case By::Click:
            QTest::mouseClick(arrow, Qt::LeftButton);
            break;
        case By::HandClick: {
            // The press gives the page the keys; the button is let go once that turn is over.
            QTest::mousePress(arrow, Qt::LeftButton);
            bool turned = false;
            QTimer::singleShot(0, [&] { turned = true; });
            ASSERT_TRUE(waitUntil([&] { return turned; }));
            QTest::mouseRelease(arrow, Qt::LeftButton);
            break;
        }
        case By::Space:
            ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::space));
            break;
        case By::Return:
            ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::enter));
            break;
        }
        ASSERT_EQ(signedIn()->stack()->top(), home) << "back home";
        ASSERT_TRUE(waitUntil([&] { return keyFocus() == tile && heard.focusTold(); }))
            << "the keys are on " << widgetName(keyFocus());
        for (const bool late : {false, true}) {
            SCOPED_TRACE(late ? "a reader a turn behind" : "a reader that keeps up");
            const QStringList said = late ? heard.heardLate() : heard.heard();
            const std::string lines = said.join(" | ").toStdString();
            EXPECT_EQ(heard.timesHeard(office, late), 1) << lines;
            EXPECT_EQ(heard.timesHeard(greeting, late), 1) << lines;
            EXPECT_EQ(said.count("Buku Tanah"), 1) << lines;
        }
    }
}

} // namespace
