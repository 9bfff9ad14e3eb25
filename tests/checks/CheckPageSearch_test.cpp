#include "SearchDriver.h"

#include "app/ui/CheckPages.h"
#include "base/InstallationSettings.h"
#include "checks/ui/CheckPageFrame.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "search/ui/ShortcutLayer.h"
#include "session/IdCipher.h"
#include "session/ScriptedService.h"
#include "session/SessionFixture.h"
#include "session/ui/Notices.h"
#include "widgets/PageStack.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The id as the application must send it: enciphered, encoded once, or encoded twice.
QByteArray once(const QString& plain)
{
    return QUrl::toPercentEncoding(IdCipher::encryptParam(plain));
}
// Encoding the encoded text again turns each percent sign into %25, so %2F becomes %252F. The
// searches expect wilayahId and kantorId in this form, whereas the kantorid of the region lists is
// encoded once.
QByteArray twice(const QString& plain)
{
    return QUrl::toPercentEncoding(QString::fromLatin1(once(plain)));
}


// The office the kept access token names; the page titles end with it.
const QString office = "Kantor Pertanahan Kota Arunika";

class CheckPageSearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        standIn = new StandIn;
        standIn->configureApp();
        // The installation's picture for pages without results, served by the stand-in.
        QFile ini(standIn->iniPath());
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("backgroundImageUrl=" + standIn->baseUrl().toUtf8() + "/images/check-background.png\n");
        ini.close();
        // Reloading comes after the close, so that the appended line is on disk when the settings
        // are read again.
        InstallationSettings::reload();
    }
    static void TearDownTestSuite()
    {
        delete standIn;
        standIn = nullptr;
    }
    void SetUp() override
    {
        standIn->reset();
        ASSERT_TRUE(prefs.isValid());
        // setPath does not affect QSettings objects that already exist, so it has to come before
        // the one that writes kantorid.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, prefs.path());
        // 3201 is the office id that the expected queries are built from, both as the office
        // itself and as the region of searches that name no village.
        QSettings().setValue("kantorid", IdCipher::encryptOfficeId("3201"));
        // The office named in the title comes from the kept access token.
        credentials.secrets["access_token"] =
            makeToken({{"orvanta-profile", QJsonObject{{"namakantor", office}, {"namapegawai", "Uji"}}}});
    }
    void TearDown() override
    {
        // The page goes first, while the settings and credentials it was opened with are still
        // there.
        page.reset();
        QSettings().clear();
    }

    CheckPageFrame* openPage(DocumentKind kind)
    {
        // The fixture owns the page. The new page is made before reset() deletes the previous one,
        // so both exist for a moment when a test opens several in a row.
        page.reset(static_cast<CheckPageFrame*>(makeCheckPage(kind)));
        page->resize(1200, 800);
        page->show();
        return page.get();
    }

    // Null when no dialog is open over the page; tests use this to wait for a dialog and to check
    // that one has closed.
    SearchDialog* dialog() const { return SearchDialog::openOver(page.get()); }

    // Runs one search through the dialog and waits until the page has drawn its outcome.
    void search(const Search& s)
    {
        bool finished = false;
        // Connected before the dialog is filled in, so that a quick outcome cannot be missed.
        auto c = QObject::connect(page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        fillSearchDialog(dialog(), s);
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        // The lambda refers to the local variable finished, and the page outlives this call, so
        // the connection must not stay behind.
        QObject::disconnect(c);
    }

    // The raw query of the last request of an operation.
    QByteArray lastQuery(const QString& op) const
    {
        QByteArray query;
        // The loop does not stop at the first match, so the latest request wins. An operation that
        // was not requested gives an empty array, which the test that closes a searching page uses
        // as its wait condition.
        for (const StandInRequest& r : standIn->requests())
            if (r.op == op)
                query = r.query;
        return query;
    }

    // Empty when no notice is showing, so a test can check for the absence of a notice as well as
    // for its content.
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(page->window()); }

    // sendEvent delivers the events directly and synchronously: the target gets them whether or
    // not it has the focus, and what its handlers did is visible as soon as press() returns. It
    // does not take ownership either, which is why the events can live on the stack.
    void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &event);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(target, &up);
    }

    static StandIn* standIn;
    QTemporaryDir prefs;
    MemoryCredentialStore credentials;
    std::unique_ptr<CheckPageFrame> page;
};

StandIn* CheckPageSearchTest::standIn = nullptr;

TEST_F(CheckPageSearchTest, EachPageOpensItsDialogAndSendsItsSearch)
{
    struct Case {
        DocumentKind kind;
        QString title;
        QString dialog;
        Search search;
        QString op;
        QByteArray query;
        QStringList rows;
    };
    // Queries are compared as raw bytes, so the order of the parameters counts, and so does the
    // bare jenisDokumen that survey documents send without an equals sign. Naming a village sends
    // that village's id, 3201010001 for Desa Sukamaju; naming the regency, or a right type without
    // a region, sends 3201. A range such as 1-10 goes out as typed.
    const QList<Case> cases{
        {DocumentKind::LandBook, "Validasi Buku Tanah Kantor Pertanahan Kota Arunika", "LandBookSearchDialog", {"Desa Sukamaju", "", "1"},
         "querybukutanah", "wilayahId=" + twice("3201010001") + "&jenisHak=BT1&nomorHak=1", {"00001"}},
        {DocumentKind::LandBook, "Validasi Buku Tanah Kantor Pertanahan Kota Arunika", "LandBookSearchDialog", {"", "Hak Guna Usaha", "1-10"},
         "querybukutanah", "wilayahId=" + twice("3201") + "&jenisHak=BT2&nomorHak=1-10", {"00004"}},
        {DocumentKind::LandBook, "Validasi Buku Tanah Kantor Pertanahan Kota Arunika", "LandBookSearchDialog", {"", "Hak Pengelolaan", "5"},
         "querybukutanah", "wilayahId=" + twice("3201") + "&jenisHak=BT5&nomorHak=5", {"00005"}},
        {DocumentKind::StrataBook, "Validasi Satuan Rumah Susun Kantor Pertanahan Kota Arunika", "StrataBookSearchDialog",
         {"Kelurahan Cibinong", "", "1-2"}, "querybukutanahhmsrs", "wilayahId=" + twice("3201010002") + "&nomorHak=1-2",
         {"00001/1", "00002/1"}},
        {DocumentKind::MortgageBook, "Validasi Hak Tanggungan Kantor Pertanahan Kota Arunika", "MortgageBookSearchDialog", {"", "", "123", "2021"},
         "querybukutanahht", "kantorId=" + twice("3201") + "&nomorHak=123&tahunHak=2021", {"00123"}},
        {DocumentKind::SurveyDocument, "Validasi Surat Ukur Kantor Pertanahan Kota Arunika", "SurveyDocumentSearchDialog",
         {"Desa Sukamaju", "", "12", "2019"}, "querydokumenpengukuran",
         "wilayahId=" + twice("3201010001") + "&jenisDokumen&nomorDokumen=12&tahunDokumen=2019",
         {"SU.00012/Sukamaju/2019"}},
        {DocumentKind::SurveyDocument, "Validasi Surat Ukur Kantor Pertanahan Kota Arunika", "SurveyDocumentSearchDialog",
         {"Kabupaten Bogor", "", "40", "2015"}, "querydokumenpengukuran",
         "wilayahId=" + twice("3201") + "&jenisDokumen&nomorDokumen=40&tahunDokumen=2015",
         {"Tanpa tipe.00040/Bogor/2015"}},
        {DocumentKind::FloorPlan, "Validasi Gambar Denah Kantor Pertanahan Kota Arunika", "FloorPlanSearchDialog",
         {"Kelurahan Cibinong", "", "7", "2022"}, "querydokumenpengukuran",
         "wilayahId=" + twice("3201010002") + "&jenisDokumen=GD&nomorDokumen=7&tahunDokumen=2022",
         {"GD.00007/Cibinong/2022"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog.toStdString() + " " + c.search.number.toStdString());
        // Reset for each case, so that the queries compared below belong to this page and not to
        // the one before.
        standIn->reset();
        openPage(c.kind);
        ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; })) << "the page opens its dialog by itself";
        EXPECT_EQ(page->title(), c.title);
        EXPECT_TRUE(waitUntil([&] { return page->hasBackgroundPicture(); }));
        EXPECT_EQ(dialog()->objectName(), c.dialog);
        EXPECT_FALSE(page->showsRows());
        search(c.search);
        EXPECT_EQ(lastQuery(c.op), c.query);
        // Mortgage books are searched by office, number and year without a region, so no village
        // list is expected for them.
        if (c.kind != DocumentKind::MortgageBook)
            EXPECT_EQ(lastQuery("ambildesa"), "kantorid=" + once("3201") + "&namadesa");
        // Regencies after the villages, and for the two rights registered by regency.
        if (c.kind == DocumentKind::SurveyDocument || !c.search.rightType.isEmpty())
            EXPECT_EQ(lastQuery("ambilkabupaten"), "kantorid=" + once("3201") + "&namakabupaten");
        EXPECT_EQ(rowTitles(page.get()), c.rows);
        EXPECT_TRUE(page->showsRows());
        EXPECT_FALSE(notice());
    }
}

TEST_F(CheckPageSearchTest, NibSearchesSendTheNibAndTheUnitFlag)
{
    struct Case {
        DocumentKind kind;
        QString nib;
        QString op;
        QByteArray query;
        QStringList rows;
    };
    // sarusun is 1 for strata books and floor plans and 0 for the other two kinds. The NIB itself
    // goes out as typed, without enciphering. One NIB can serve two kinds: 10010102100001 finds a
    // book through one operation and a drawing through the other.
    const QList<Case> cases{
        {DocumentKind::LandBook, "10010101000001", "querybukutanahbynib", "nib=10010101000001&sarusun=0", {"00001"}},
        {DocumentKind::StrataBook, "10010102100001", "querybukutanahbynib", "nib=10010102100001&sarusun=1", {"00001/1"}},
        {DocumentKind::SurveyDocument, "10010000000004", "querydokumenpengukuranbynib", "nib=10010000000004&sarusun=0",
         {"Tanpa tipe.00040/Bogor/2015"}},
        {DocumentKind::FloorPlan, "10010102100001", "querydokumenpengukuranbynib", "nib=10010102100001&sarusun=1",
         {"GD.00007/Cibinong/2022"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nib.toStdString() + " " + c.op.toStdString());
        openPage(c.kind);
        ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
        // The second menu entry opens the NIB dialog in place of the one on screen.
        ASSERT_EQ(page->searchMenu()->actions().size(), 2);
        EXPECT_EQ(page->searchMenu()->actions()[1]->text(), "Pencarian Nib Elektronik");
        page->searchMenu()->actions()[1]->trigger();
        ASSERT_TRUE(dialog()->objectName().endsWith("NibSearchDialog"));
        // The fifth field of Search is the NIB; region, right type, number and year stay empty.
        search({"", "", "", "", c.nib});
        EXPECT_EQ(lastQuery(c.op), c.query);
        EXPECT_EQ(rowTitles(page.get()), c.rows);
    }
}

TEST_F(CheckPageSearchTest, FailedSearchesWarnAndEmptyResultsShowTheBackground)
{
    openPage(DocumentKind::StrataBook);
    ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
    const Search found{"Kelurahan Cibinong", "", "1"};
    search(found);
    ASSERT_EQ(rowTitles(page.get()), QStringList{"00001/1"});

    // No answer at all keeps the rows, and says that the server did not answer.
    standIn->setRules(QJsonArray{QJsonObject{{"op", "querybukutanahhmsrs"}, {"drop", true}}});
    page->searchMenu()->actions()[0]->trigger();
    // searchFinished also arrives when the connection was dropped, which is why search() can be
    // used for failures too.
    search(found);
    EXPECT_EQ(rowTitles(page.get()), QStringList{"00001/1"});
    ASSERT_TRUE(notice());
    EXPECT_EQ(*notice(), (Notice{NoticeKind::Warning, "Perhatian", "Terjadi kesalahan pada server (tidak ada jawaban dari server)"}));

    struct Case {
        QJsonObject rule;
        QString message;
    };
    // Unlike the dropped connection above, each of these cases is an answer. Status 401 has its
    // own message, and the other three share the general one, including a body that is valid JSON
    // but cannot be read as a list of books.
    const QList<Case> cases{
        {{{"op", "querybukutanahhmsrs"}, {"status", 401}, {"body", "{}"}},
         "Sessi anda sudah berakhir, silahkan logout dan login kembali"},
        {{{"op", "querybukutanahhmsrs"}, {"status", 500}, {"body", "{}"}}, "Terjadi kesalahan pada server"},
        {{{"op", "querybukutanahhmsrs"}, {"malformed", true}}, "Terjadi kesalahan pada server"},
        {{{"op", "querybukutanahhmsrs"}, {"body", "[{\"DOKUMENHAKID\": 5}]"}}, "Terjadi kesalahan pada server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Each case first brings rows back with the rules cleared. Otherwise the list emptied by
        // the previous case would let the showsRows() check below pass without proving anything.
        standIn->setRules({});
        page->searchMenu()->actions()[0]->trigger();
        search(found);
        ASSERT_TRUE(page->showsRows());
        standIn->setRules(QJsonArray{c.rule});
        page->searchMenu()->actions()[0]->trigger();
        search(found);
        EXPECT_FALSE(page->showsRows()) << "an answer empties the list";
        ASSERT_TRUE(notice());
        EXPECT_EQ(notice()->message, c.message);
    }

    // A picture that cannot be fetched leaves the panel colour.
    standIn->setRules(QJsonArray{QJsonObject{{"op", "images/check-background.png"}, {"status", 404}, {"body", "{}"}}});
    // Set aside instead of destroyed, because openPage() would delete whatever page still holds. A
    // second page is opened so that its picture is requested under the 404 rule.
    CheckPageFrame* first = page.release();
    openPage(DocumentKind::StrataBook);
    ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
    // A failed fetch changes nothing on the page, so there is no condition to wait for; a fixed
    // time lets the answer arrive.
    spin(200);
    EXPECT_FALSE(page->hasBackgroundPicture());
    // Deletes the second page and takes the first one back, with its earlier state.
    page.reset(first);

    // A search that finds nothing shows the background again, without a notice.
    standIn->setRules({});
    page->searchMenu()->actions()[0]->trigger();
    search(found);
    ASSERT_TRUE(page->showsRows());
    page->searchMenu()->actions()[0]->trigger();
    search({"Kelurahan Cibinong", "", "999"});
    EXPECT_FALSE(page->showsRows());
    EXPECT_EQ(page->rowList()->count(), 0);
}

TEST_F(CheckPageSearchTest, ClosingThePageWhileItSearchesIsSafe)
{
    openPage(DocumentKind::MortgageBook);
    ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
    standIn->setRules(QJsonArray{QJsonObject{{"op", "querybukutanahht"}, {"delay_ms", 400}}});
    // Fills in the dialog directly, because search() would wait for the outcome, and here the page
    // has to go before there is one.
    fillSearchDialog(dialog(), {"", "", "123", "2021"});
    // Once the request is recorded the search is truly under way; closing the page earlier might
    // test a search that was never sent.
    ASSERT_TRUE(waitUntil([&] { return !lastQuery("querybukutanahht").isEmpty(); }));
    page.reset();
    // 700 ms outlasts the 400 ms delay, so the late answer arrives while events are still
    // processed and the page is already gone.
    spin(700);
}

TEST_F(CheckPageSearchTest, BackClosesThePageOnItsStack)
{
    PageStack stack;
    stack.resize(1200, 800);
    stack.show();
    // A plain widget at the bottom, so that going back has something to return to: the depth falls
    // from 2 to 1.
    stack.push(new QWidget);
    // This page goes onto the stack and not into the fixture, so page stays null and helpers built
    // on it, such as dialog(), cannot be used here.
    QWidget* checkPage = makeCheckPage(DocumentKind::SurveyDocument);
    stack.push(checkPage);
    ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(checkPage) != nullptr; }));
    SearchDialog::openOver(checkPage)->searchButton()->click(); // warns, stays open
    // QApplication::focusWidget() reports the focus of the active window, so the window is
    // activated before the dialog closes and the focus is checked.
    stack.activateWindow();
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(SearchDialog::openOver(checkPage), &outside);
    // The shortcut layer has the focus again once the dialog is gone.
    EXPECT_TRUE(waitUntil([&] {
        return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "ShortcutLayer";
    })) << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    QPushButton* back = checkPage->findChild<QPushButton*>("Back");
    EXPECT_EQ(back->text(), QStringLiteral("\u2190")) << "the bar's way back is an arrow, not a word";
    back->click();
    EXPECT_EQ(stack.depth(), 1);
}

TEST_F(CheckPageSearchTest, RegionListFailuresShowOnThePage)
{
    // Set before the page opens, because opening it already requests the village list.
    standIn->setRules(QJsonArray{QJsonObject{{"op", "ambildesa"}, {"status", 401}, {"body", "{}"}}});
    openPage(DocumentKind::FloorPlan);
    ASSERT_TRUE(waitUntil([&] { return notice().has_value(); }));
    EXPECT_EQ(*notice(), (Notice{NoticeKind::Warning, "Perhatian", "Sessi anda sudah expired, silahkan login kembali"}));
    // A fatal check, because the next line dereferences the dialog.
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->form().regions().isEmpty());

    standIn->setRules(QJsonArray{QJsonObject{{"op", "ambildesa"}, {"status", 503}, {"body", "{}"}}});
    page->searchMenu()->actions()[0]->trigger();
    // The warning from the 401 may still be showing, so the wait is for the kind of the new notice
    // and not just for any notice.
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Failure; }));
    EXPECT_EQ(*notice(), (Notice{NoticeKind::Failure, "Gagal", "Terjadi kendala di server (503)"}));
}

TEST_F(CheckPageSearchTest, UnreadableRegionListsFailAsServerFaults)
{
    // Shared by the cases whose answer arrives but cannot be used: a truncated body, and an
    // element that lacks its name. The dropped connection has a different text in the brackets.
    const Notice unreadable{NoticeKind::Failure, "Gagal", "Terjadi kendala di server (jawaban tidak dapat dibaca)"};
    const struct {
        const char* what;
        DocumentKind kind;
        QJsonObject rule;
        std::optional<Notice> notice;
    } cases[] = {
        {"truncated", DocumentKind::LandBook, {{"op", "ambildesa"}, {"malformed", true}}, unreadable},
        {"element without a name", DocumentKind::StrataBook,
         {{"op", "ambildesa"}, {"status", 200}, {"body", R"([{"WilayahId":"1"}])"}}, unreadable},
        {"survey dialog: no notice", DocumentKind::SurveyDocument, {{"op", "ambildesa"}, {"malformed", true}},
         std::nullopt},
        {"dropped: the server is not answering", DocumentKind::LandBook, {{"op", "ambildesa"}, {"drop", true}},
         Notice{NoticeKind::Failure, "Gagal", "Terjadi kendala di server (tidak ada jawaban dari server)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        standIn->reset();
        standIn->setRules(QJsonArray{c.rule});
        openPage(c.kind);
        // Waiting for a recorded request matters most for the case without a notice: if nothing
        // had been asked yet, a missing notice would prove nothing.
        ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr && !standIn->requests().isEmpty(); }));
        if (c.notice) {
            ASSERT_TRUE(waitUntil([&] { return notice().has_value(); }));
            EXPECT_EQ(*notice(), *c.notice);
        } else {
            // The absence of a notice cannot be waited for, so the failed answer gets a fixed time
            // to have its effect.
            spin(400);
            EXPECT_FALSE(notice());
        }
        EXPECT_TRUE(dialog()->form().regions().isEmpty());
    }
}

TEST_F(CheckPageSearchTest, ShortcutsOpenThePagesDialogs)
{
    const auto cs = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        DocumentKind kind;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString opens; // empty: nothing
    };
    // Control+Shift+L opens the ordinary search and Control+Shift+B the NIB search. B opens
    // nothing on the mortgage page, and the last two cases check that the modifiers must match
    // exactly: neither an added Alt nor a missing Shift is accepted.
    const QList<Case> cases{
        {DocumentKind::StrataBook, Qt::Key_L, cs, "StrataBookSearchDialog"},
        {DocumentKind::StrataBook, Qt::Key_B, cs, "StrataBookNibSearchDialog"},
        {DocumentKind::LandBook, Qt::Key_B, cs, "LandBookNibSearchDialog"},
        {DocumentKind::SurveyDocument, Qt::Key_B, cs, "SurveyDocumentNibSearchDialog"},
        {DocumentKind::FloorPlan, Qt::Key_L, cs, "FloorPlanSearchDialog"},
        {DocumentKind::MortgageBook, Qt::Key_L, cs, "MortgageBookSearchDialog"},
        {DocumentKind::MortgageBook, Qt::Key_B, cs, ""},
        {DocumentKind::LandBook, Qt::Key_L, cs | Qt::AltModifier, ""},
        {DocumentKind::LandBook, Qt::Key_L, Qt::ControlModifier, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(int(c.kind)).arg(c.opens).toStdString());
        openPage(c.kind);
        ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
        // Closed by a click outside it.
        QMouseEvent outside(QEvent::MouseButtonPress, QPointF(2, 2), dialog()->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The dialog that the page opened by itself has to go first; otherwise the dialog found
        // after the key press could be the old one.
        QCoreApplication::sendEvent(dialog(), &outside);
        ASSERT_EQ(dialog(), nullptr);
        // Keys pressed in an input inside the page reach the layer when the input does not use them.
        press(page->rowList(), c.key, c.modifiers);
        if (c.opens.isEmpty()) {
            EXPECT_EQ(dialog(), nullptr);
        } else {
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(dialog()->objectName(), c.opens);
        }
    }
}

} // namespace
