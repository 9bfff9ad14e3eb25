/*
 * Drives the search dialogs from opening to hand-over against a scripted service, and the tracker
 * that recognises the page's search keys. A dialog opened over the page loads its regions
 * asynchronously, so tests wait for them before choosing a row. A valid search hands its values to
 * one callback and closes the dialog; an incomplete one goes to the notice callback and leaves it
 * open. The last two tests follow key presses and releases, because a key still held must keep a
 * shortcut from firing.
 */
#include "SearchFixture.h"
#include "support/Keyboard.h"

#include "search/SearchKeys.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "search/ui/ShortcutLayer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

class SearchDialogTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // The handler has to be in place before a dialog opens, as opening one already requests
        // regions. Regencies come back as one row and other operations as three villages, two of
        // them with the same name, so that a test can tell a choice by row from a choice by name.
        service.handler = [](const ApiRequest& r) {
            if (r.operation == "ambilkabupaten")
                return HandlerDocumentService::Reply{200, regionsJson({{"K1", "Kabupaten Utara"}})};
            return HandlerDocumentService::Reply{
                200, regionsJson({{"V1", "Kelurahan Desa Baru"}, {"V2", "Desa Lama"}, {"V3", "Desa Lama"}})};
        };
        page.resize(1000, 700);
        page.show();
    }

    // The two callbacks record what the dialog hands over, so a test can check both that something
    // was reported and that nothing was.
    SearchDialog* open(SearchDialogKind kind)
    {
        return SearchDialog::open(
            &page, kind, [this](const QStringList& v) { searches.append(v); },
            [this](NoticeKind k, const QString& t, const QString& m) { notices.append(Notice{k, t, m}); });
    }

    // Sends a press without a release, which is enough to close the dialog. sendEvent delivers it
    // before returning, so the caller can check the result on the next line.
    static void click(QWidget* target, QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }

    // The pop-up is opened first so that its list exists and is filled; the click is then emitted
    // as a signal, without a mouse event. The row must be in the list, because item() returns null
    // for a row outside it.
    static void pickRow(SelectField* field, int row)
    {
        field->openPopup();
        QListWidget* list = field->popup()->list();
        Q_EMIT list->itemClicked(list->item(row));
    }

    QWidget page;
    QList<QStringList> searches;
    QList<Notice> notices;
};

TEST_F(SearchDialogTest, DialogsTakeTheSharedShapeFromTheirDefinition)
{
    struct Case {
        SearchDialogKind kind;
        int height;
        QString button;
        QStringList inputs;
    };
    const QList<Case> cases{
        {SearchDialogKind::LandBook, 320, "Cari Buku Tanah", {"RightType", "Region", "Number"}},
        {SearchDialogKind::StrataBook, 320, "Cari Buku Tanah", {"Region", "Number"}},
        {SearchDialogKind::FloorPlan, 340, "Cari Gambar Denah", {"Region", "Number", "Year"}},
        {SearchDialogKind::SurveyDocument, 340, "Cari Surat Ukur", {"Region", "Number", "Year"}},
        {SearchDialogKind::MortgageBook, 260, "Cari Hak Tanggungan", {"Number", "Year"}},
        {SearchDialogKind::LandBookNib, 200, "Cari Nib Elektronik", {"Nib"}},
        {SearchDialogKind::FloorPlanNib, 200, "Cari Gambar Denah", {"Nib"}},
    };
    // One dialog is open at a time: the click at the end closes it, and the check for nullptr
    // makes sure that the next kind starts on a bare page.
    for (const Case& c : cases) {
        SearchDialog* dialog = open(c.kind);
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(dialog->card()->size(), QSize(600, c.height));
        EXPECT_EQ(dialog->searchButton()->text(), c.button);
        EXPECT_EQ(dialog->searchButton()->size(), QSize(200, 35));
        QStringList inputs;
        for (const SearchInputDefinition& in : dialog->form().definition().inputs) {
            // An input is either a selector or a text field. A null selector therefore leads to
            // the text field, and the assertion below stops the test before a null widget is used.
            QWidget* w = dialog->selector(in.input) ? static_cast<QWidget*>(dialog->selector(in.input))
                                                    : dialog->textInput(in.input);
            ASSERT_TRUE(w);
            inputs.append(w->objectName());
            if (QLineEdit* edit = dialog->textInput(in.input)) {
                EXPECT_EQ(edit->maxLength(), 50);
                EXPECT_EQ(edit->placeholderText(), in.hint);
            }
        }
        // Lists are compared in order, so this also fixes the sequence of the inputs in the
        // definition.
        EXPECT_EQ(inputs, c.inputs);
        EXPECT_EQ(SearchDialog::openOver(&page), dialog);
        click(dialog, QPoint(5, 5)); // outside the card
        EXPECT_EQ(SearchDialog::openOver(&page), nullptr);
    }
    // Seven dialogs were closed by a click outside, and none of those may have started a search.
    EXPECT_TRUE(searches.isEmpty());
}

TEST_F(SearchDialogTest, LandBookDialogFromTypingToHandOver)
{
    SearchDialog* dialog = open(SearchDialogKind::LandBook);
    SelectField* rightType = dialog->selector(SearchInput::RightType);
    SelectField* region = dialog->selector(SearchInput::Region);
    EXPECT_EQ(rightType->chosenText(), "Hak Milik");
    EXPECT_EQ(region->field()->text(), "Pilih desa sesuai buku tanah");

    // The region pop-up is empty until the list arrives.
    region->openPopup();
    // isVisibleTo asks whether the label would show if the pop-up did, so the check does not
    // depend on the pop-up's own window being on screen.
    EXPECT_TRUE(region->popup()->emptyText()->isVisibleTo(region->popup()));
    EXPECT_EQ(region->popup()->emptyText()->text(), "Data tidak ditemukan");
    region->popup()->close();
    ASSERT_TRUE(waitUntil([&] { return dialog->form().regions().size() == 3; }));

    QLineEdit* number = dialog->textInput(SearchInput::Number);
    number->setFocus();
    // Typing 51 digits must leave 50, the maximum length; the next setText replaces them with the
    // number used for the search.
    typeText(number, QString(51, u'9'));
    EXPECT_EQ(number->text().size(), 50);
    number->setText("1-10");

    // Clicks inside the card keep the dialog open.
    click(dialog->card(), QPoint(10, 10));
    ASSERT_EQ(SearchDialog::openOver(&page), dialog);

    // Changing the right type reloads the regions: this one asks for regencies, where Hak Milik
    // asks for villages. The wait is needed because the new list arrives later.
    pickRow(rightType, 1); // Hak Guna Usaha
    EXPECT_EQ(rightType->chosenText(), "Hak Guna Usaha");
    ASSERT_TRUE(waitUntil([&] { return region->chosenText() == "Kabupaten Utara"; }));
    EXPECT_EQ(service.sent.last().operation, "ambilkabupaten");

    pickRow(rightType, 0); // Hak Milik: villages again, the first chosen
    // The field shows the name shortened: "Kelurahan Desa Baru" becomes "Kel. Ds Baru", while the
    // service sent the long form.
    ASSERT_TRUE(waitUntil([&] { return region->chosenText() == "Kel. Ds Baru"; }));
    // Row 2 is V3, which shares its name with V2 in row 1. The hand-over below expects V3, so the
    // choice must be kept by row and not looked up again by name.
    pickRow(region, 2);
    EXPECT_EQ(region->chosenText(), "Ds Lama");

    dialog->searchButton()->click();
    ASSERT_EQ(searches.size(), 1);
    // The order is region, right type, number, with the code BT1 standing for the chosen Hak
    // Milik.
    EXPECT_EQ(searches[0], (QStringList{"V3", "BT1", "1-10"}));
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(SearchDialog::openOver(&page), nullptr) << "closes at once after handing over";
}

TEST_F(SearchDialogTest, RegionSearchBoxNarrowsAfterItsDelayAndMarksByName)
{
    SearchDialog* dialog = open(SearchDialogKind::StrataBook);
    SelectField* region = dialog->selector(SearchInput::Region);
    ASSERT_TRUE(waitUntil([&] { return dialog->form().regions().size() == 3; }));
    pickRow(region, 1);
    region->openPopup();
    SelectPopup* popup = region->popup();
    ASSERT_TRUE(popup->searchBox());
    EXPECT_EQ(popup->list()->count(), 3);
    // Both regions named "Desa Lama" are marked, the first is not.
    EXPECT_FALSE(popup->list()->item(0)->data(Qt::UserRole).toBool());
    EXPECT_TRUE(popup->list()->item(1)->data(Qt::UserRole).toBool());
    EXPECT_TRUE(popup->list()->item(2)->data(Qt::UserRole).toBool());

    // "kel." with its dot does not occur in "Kelurahan Desa Baru", the text the row shows, but it
    // does in the short form "Kel. Ds Baru". The row must be found all the same, and regardless of
    // case.
    typeText(popup->searchBox(), "kel.");
    spin(500);
    EXPECT_EQ(popup->list()->count(), 3) << "not before the delay";
    // Together the two waits make 1200 ms after typing: the list is still whole at 500 and must be
    // narrowed by the end. The assertion that follows also protects the access to item 0.
    spin(700);
    ASSERT_EQ(popup->shownIndices(), QList<int>{0});
    EXPECT_EQ(popup->list()->item(0)->text(), "Kelurahan Desa Baru");

    typeText(popup->searchBox(), "zz");
    spin(1100);
    EXPECT_EQ(popup->list()->count(), 0);
    EXPECT_TRUE(popup->emptyText()->isVisibleTo(popup));
    popup->close();
}

TEST_F(SearchDialogTest, WarningKeepsTheDialogOpenAndPageKeysDoNotReachThePage)
{
    auto* layer = new ShortcutLayer(&page);
    int opened = 0;
    layer->bind(numberSearchKeys, [&] { ++opened; });
    // The mortgage search needs both inputs, so a number without a year draws the warning.
    SearchDialog* dialog = open(SearchDialogKind::MortgageBook);
    dialog->textInput(SearchInput::Number)->setText("12");
    dialog->searchButton()->click();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].message, "Nomor dan tahun harus diisi");
    ASSERT_EQ(SearchDialog::openOver(&page), dialog);
    EXPECT_EQ(dialog->textInput(SearchInput::Number)->text(), "12");

    QLineEdit* year = dialog->textInput(SearchInput::Year);
    // The shortcut is pressed in a field of the open dialog; the layer bound below it on the page
    // must not count it.
    pressKey(year, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(opened, 0);
    year->setText("2021");
    dialog->searchButton()->click();
    // The year comes before the number here, although the number is the first input in the dialog.
    // value(0) gives an empty list if no search was recorded, so the comparison fails without an
    // out-of-range access.
    EXPECT_EQ(searches.value(0), (QStringList{"2021", "12"}));
}

TEST_F(SearchDialogTest, AnswerAfterTheDialogClosedIsDropped)
{
    service.handler = [](const ApiRequest&) { return HandlerDocumentService::Reply{401, "", 200}; };
    SearchDialog* dialog = open(SearchDialogKind::SurveyDocument);
    click(dialog, QPoint(5, 5));
    spin(300);
    // The request did go out, so the empty notice list means that its failed answer was dropped,
    // not that nothing was asked.
    EXPECT_EQ(service.sent.size(), 1);
    EXPECT_TRUE(notices.isEmpty());
}

// The page's keys as the platform hands them to the window, where the events carry no scan
// code or one code for every key: Shift+Tab let go Shift first leaves no key held, and a held
// Tab keeps Control+Shift+L from opening anything.
TEST_F(SearchDialogTest, PageKeysWithoutScanCodesThatTellTheKeysApart)
{
    auto* layer = new ShortcutLayer(&page);
    auto* field = new QLineEdit(layer);
    layer->show();
    int opened = 0;
    layer->bind(numberSearchKeys, [&] { ++opened; });
    QApplication::setActiveWindow(&page);
    // The keys are handed to the window, so the test waits until the platform has given it the
    // focus.
    ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == page.windowHandle(); }));
    for (const Keyboard::ScanCodes codes :
         {Keyboard::ScanCodes::OfTheKey, Keyboard::ScanCodes::None, Keyboard::ScanCodes::OneForAll}) {
        // The layer outlives the passes of this loop, so a key left held in one pass would block
        // the shortcut in the next. That is why Tab is let go again before the pass ends.
        SCOPED_TRACE(int(codes));
        layer->setFocus();
        opened = 0;
        Keyboard keyboard(codes);
        // An ASSERT inside a helper returns from that helper alone; the wrapper makes its failure
        // end this test too.
        ASSERT_NO_FATAL_FAILURE(keyboard.shiftTab());
        ASSERT_NO_FATAL_FAILURE(keyboard.controlShift(KeyboardKeys::l));
        EXPECT_EQ(opened, 1) << "Shift+Tab left a key held";

        field->setFocus();
        ASSERT_NO_FATAL_FAILURE(keyboard.down(KeyboardKeys::tab));
        ASSERT_NO_FATAL_FAILURE(keyboard.controlShift(KeyboardKeys::l));
        ASSERT_NO_FATAL_FAILURE(keyboard.up(KeyboardKeys::tab));
        EXPECT_EQ(opened, 1) << "fired with Tab held";
    }
}

TEST(SearchKeysTest, OnlyControlShiftAndTheLetterComplete)
{
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool release = false;
        quint32 scanCode = 0; // none: the logical key stands for the key on the keyboard
    };
    struct Case {
        const char* what;
        QList<Press> presses;
        // The value is the position of the matched keys in the list given to the tracker: 0 for
        // numberSearchKeys, 1 for nibSearchKeys, and empty when nothing fires.
        std::optional<qsizetype> fired; // of the last press
    };
    const auto cs = Qt::ControlModifier | Qt::ShiftModifier;
    // X keycodes of a PC keyboard: Tab, 1, L, B.
    const quint32 tab = 23, one = 10, l = 46, b = 56;
    // A platform that gives every key one code.
    const quint32 same = 1;
    // Any of the three keys may complete the combination, so "L first" fires on the press of
    // Shift. A release must find its own press even when the logical key has changed: Backtab
    // pressed and Tab released with code 23 are one key. With one code for all keys the code
    // cannot decide. After K down, L down and K up, L is still held, so B fires nothing; once L is
    // released as well, B gives 1.
    const QList<Case> cases{
        {"ctrl shift L", {{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Shift, cs}, {Qt::Key_L, cs}}, 0},
        {"ctrl shift B", {{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Shift, cs}, {Qt::Key_B, cs}}, 1},
        {"L first, then ctrl, then shift",
         {{Qt::Key_L, Qt::NoModifier}, {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Shift, cs}}, 0},
        {"with alt", {{Qt::Key_L, cs | Qt::AltModifier}}, std::nullopt},
        {"with meta", {{Qt::Key_L, cs | Qt::MetaModifier}}, std::nullopt},
        {"ctrl L only", {{Qt::Key_L, Qt::ControlModifier}}, std::nullopt},
        {"shift L only", {{Qt::Key_L, Qt::ShiftModifier}}, std::nullopt},
        {"another key held", {{Qt::Key_K, cs}, {Qt::Key_L, cs}}, std::nullopt},
        {"another key released first", {{Qt::Key_K, cs}, {Qt::Key_K, cs, true}, {Qt::Key_L, cs}}, 0},
        {"keypad flag does not count", {{Qt::Key_B, cs | Qt::KeypadModifier}}, 1},
        // A key let go after Shift names another logical key than its press did: the key on the
        // keyboard is let go all the same.
        {"Shift+Tab, Shift let go first",
         {{Qt::Key_Backtab, Qt::ShiftModifier, false, tab}, {Qt::Key_Tab, Qt::NoModifier, true, tab},
          {Qt::Key_L, cs, false, l}},
         0},
        {"Shift+1, Shift let go first",
         {{Qt::Key_Exclam, Qt::ShiftModifier, false, one}, {Qt::Key_1, Qt::NoModifier, true, one},
          {Qt::Key_B, cs, false, b}},
         1},
        {"Shift+Tab still held", {{Qt::Key_Backtab, Qt::ShiftModifier, false, tab}, {Qt::Key_L, cs, false, l}},
         std::nullopt},
        // Posted key events carry no scan code: the key itself tells them apart.
        {"no scan code: Shift+Tab, Shift let go first",
         {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::NoModifier, true}, {Qt::Key_L, cs}}, 0},
        {"no scan code: Shift+Tab still held", {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_L, cs}}, std::nullopt},
        // Where every key has the same code, the code tells nothing.
        {"one code for all: another key held", {{Qt::Key_K, cs, false, same}, {Qt::Key_L, cs, false, same}},
         std::nullopt},
        {"one code for all: another key released first",
         {{Qt::Key_K, cs, false, same}, {Qt::Key_L, cs, false, same}, {Qt::Key_K, cs, true, same},
          {Qt::Key_B, cs, false, same}},
         std::nullopt},
        {"one code for all: both released, then the letter",
         {{Qt::Key_K, cs, false, same}, {Qt::Key_L, cs, false, same}, {Qt::Key_L, cs, true, same},
          {Qt::Key_K, cs, true, same}, {Qt::Key_B, cs, false, same}},
         1},
        {"one code for all: Shift let go while Tab is held",
         {{Qt::Key_Tab, Qt::NoModifier, false, same}, {Qt::Key_Shift, Qt::ShiftModifier, false, same},
          {Qt::Key_Shift, Qt::NoModifier, true, same}, {Qt::Key_L, cs, false, same}},
         std::nullopt},
        {"one code for all: Shift+Tab, Shift let go first",
         {{Qt::Key_Backtab, Qt::ShiftModifier, false, same}, {Qt::Key_Tab, Qt::NoModifier, true, same},
          {Qt::Key_L, cs, false, same}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tracker for each case keeps held keys from carrying over into the next.
        SearchKeyTracker tracker({numberSearchKeys, nibSearchKeys});
        std::optional<qsizetype> last;
        for (const Press& p : c.presses) {
            if (p.release)
                tracker.release(p.key, p.scanCode);
            else
                last = tracker.press(p.key, p.scanCode, p.modifiers);
        }
        EXPECT_EQ(last, c.fired);
    }
}

} // namespace
