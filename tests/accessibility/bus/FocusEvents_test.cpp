#include "search/SearchFixture.h"

#include "app/ui/CheckPages.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/ui/BookStepViews.h"
#include "checks/ui/CheckPageFrame.h"
#include "checks/ui/StepPdfView.h"
#include "models/BookDetails.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/ui/OfficeSelector.h"
#include "session/ui/OtpPage.h"
#include "widgets/ReadablePdfView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <memory>

// What assistive technology is told while the officer moves by keys, read from the events Qt
// hands its accessibility bridge. Qt tells nothing while no assistive technology listens: the
// tests run where the bridge is on (with-accessibility-bus.sh), fail there when it does not come
// up, and are skipped elsewhere.

namespace {

// One event as a screen reader receives it: what it names and where that lies.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool checked = false;
    bool showing = false;     // on screen when told
    bool insideFrame = false; // a frame (a window of its own to a screen reader) holds it
    QString group;            // the nearest named group around it
    QPointer<QObject> object;
};

QList<Heard>* heardEvents = nullptr;

void hear(QAccessibleEvent* event)
{
    if (!heardEvents)
        return;
    Heard heard{event->type()};
    heard.object = event->object();
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        heard.role = iface->role();
        heard.name = iface->text(QAccessible::Name);
        heard.checked = iface->state().checked;
        heard.showing = !iface->state().invisible;
        for (QAccessibleInterface* up = iface->parent(); up; up = up->parent()) {
            if (up->role() == QAccessible::Border)
                heard.insideFrame = true;
            if (heard.group.isEmpty() && up->role() == QAccessible::Grouping)
                heard.group = up->text(QAccessible::Name);
        }
    }
    heardEvents->append(heard);
}

class FocusEvents : public SearchTest {
public:
    void SetUp() override
    {
        SearchTest::SetUp();
        // Under with-accessibility-bus.sh the bridge must come up, within the wait it gives;
        // elsewhere nothing listens and the tests are skipped.
        const int requiredWaitS = qEnvironmentVariableIntValue("LUMORA_ACCESSIBILITY_BRIDGE_WAIT_S");
        if (requiredWaitS > 0) {
            // Once it has not come up, the later tests fail at once.
            static bool bridgeMissed = false;
            if (bridgeMissed || !waitUntil([] { return QAccessible::isActive(); }, requiredWaitS * 1000)) {
                bridgeMissed = true;
                GTEST_FAIL() << "the accessibility bridge did not come up within " << requiredWaitS
                             << " s: no test here can run";
            }
        } else if (!waitUntil([] { return QAccessible::isActive(); }, 3000)) {
            GTEST_SKIP() << "no assistive technology listens here (run under with-accessibility-bus.sh)";
        }
        service.handler = [](const ApiRequest&) {
            return HandlerDocumentService::Reply{200, regionsJson({{"V2", "Desa Lama"}})};
        };
        heardEvents = &heard;
        previous = QAccessible::installUpdateHandler(hear);
        host = std::make_unique<QWidget>();
        host->resize(1280, 800);
        host->show();
        QApplication::setActiveWindow(host.get());
        ASSERT_TRUE(waitUntil([&] { return host->isActiveWindow(); }));
    }
    void TearDown() override
    {
        if (heardEvents) {
            QAccessible::installUpdateHandler(previous);
            heardEvents = nullptr;
        }
        host.reset();
        entryState.reset();
        SearchTest::TearDown();
    }

    template <class Page>
    Page* place(Page* page)
    {
        page->setParent(host.get());
        page->resize(host->size());
        page->show();
        return page;
    }

    // The last focus event told so far.
    std::optional<Heard> lastFocus() const
    {
        for (qsizetype i = heard.size() - 1; i >= 0; --i)
            if (heard.at(i).type == QAccessible::Focus)
                return heard.at(i);
        return std::nullopt;
    }

    // The focus events told since `from`.
    QList<Heard> focusSince(qsizetype from) const
    {
        QList<Heard> focus;
        for (qsizetype i = from; i < heard.size(); ++i)
            if (heard.at(i).type == QAccessible::Focus)
                focus.append(heard.at(i));
        return focus;
    }

    QList<Heard> heard;
    QAccessible::UpdateHandler previous = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<LandBookCheckState> entryState;
};

void keyOn(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()->focusWidget()
                                                    : QApplication::focusWidget();
    ASSERT_TRUE(to);
    QTest::keyClick(to, Qt::Key(key), modifiers);
    spin(30);
}

class OneRowFrame : public CheckPageFrame {
public:
    OneRowFrame()
        : CheckPageFrame(QStringLiteral("Validasi Buku Tanah "), {})
    {
        redrawRows();
    }

protected:
    QList<SearchRowTile> rowTiles() const override
    {
        return {{RowMark::Green, "00008", "Masih Berlaku", RowMark::Red, "", "sudah divalidasi", "bukan dokumen elektronik"}};
    }
};

RegisterEntry openingEntry()
{
    RegisterEntry entry;
    entry.CATATANID = QStringLiteral("c0");
    entry.URUTAN = 0;
    entry.TIPE = QStringLiteral("PENDAFTARAN PERTAMA KALI");
    return entry;
}

} // namespace

// A list that takes the focus names its current row last, one-row lists included: the search
// results reached by Tab, the register entries, the offices and the villages reached by Down
// from their filters.
TEST_F(FocusEvents, AListThatTakesTheFocusNamesItsCurrentRow)
{
    const struct {
        const char* list;
        std::function<void(FocusEvents&)> reach;
        const char* row;
    } cases[] = {
        {"Hasil pencarian",
         [](FocusEvents& t) {
             OneRowFrame* frame = t.place(new OneRowFrame);
             frame->setFocus();
             spin(20);
             keyOn(Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), frame->rowList());
         },
         "sudah divalidasi, 00008, Masih Berlaku, bukan dokumen elektronik"},
        {"Daftar catatan",
         [](FocusEvents& t) {
             t.entryState = std::make_unique<LandBookCheckState>();
             LandBookCheckState* state = t.entryState.get();
             state->detail = std::make_shared<LandBookDetail>();
             state->detail->rawDokumenHak = RightsDocument();
             state->detail->rawCatatan = QList<RegisterEntry>{openingEntry()};
             auto* view = t.place(new QWidget);
             auto* layout = new QVBoxLayout(view);
             layout->addWidget(buildVerificationView(*state));
             spin(20);
             auto* entries = view->findChild<QAbstractItemView*>("Entries");
             ASSERT_TRUE(entries);
             entries->setFocus(Qt::TabFocusReason);
             spin(30);
         },
         "0. PENDAFTARAN PERTAMA KALI, Tanggal pencatatan tidak terdata, belum diverifikasi"},
        {"Kantor",
         [](FocusEvents& t) {
             OtpHandOver values;
             values.offices = {{"K-1", "Kantor Pertanahan Kota Arunika"}};
             values.username = QStringLiteral("petugas");
             OtpPage* page = t.place(new OtpPage(values));
             spin(20);
             page->officeSelector()->openMenu();
             spin(20);
             keyOn(Qt::Key_Down);
             ASSERT_EQ(page->officeSelector()->menu()->focusWidget(), page->officeSelector()->rows());
         },
         "Kantor Pertanahan Kota Arunika"},
        {"Nama Desa",
         [](FocusEvents& t) {
             SearchDialog* dialog = SearchDialog::open(
                 t.host.get(), SearchDialogKind::StrataBook, [](const QStringList&) {},
                 [](NoticeKind, const QString&, const QString&) {});
             SelectField* region = dialog->selector(SearchInput::Region);
             ASSERT_TRUE(waitUntil([&] { return !region->rows().isEmpty(); }));
             region->openPopup();
             spin(20);
             keyOn(Qt::Key_Down);
             ASSERT_EQ(region->popup()->focusWidget(), region->popup()->list());
         },
         "Desa Lama"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        heard.clear();
        ASSERT_NO_FATAL_FAILURE(c.reach(*this));
        spin(50);
        const std::optional<Heard> focus = lastFocus();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->name, c.row) << "the focus is told as " << focus->name.toStdString() << " (role "
                                      << int(focus->role) << ")";
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget* child : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete child;
        spin(20);
    }
}

// Focus inside the search card is told from a named group of the window, on opening and for
// each Tab and Shift+Tab, never from a frame a screen reader takes for another window.
TEST_F(FocusEvents, FocusInsideTheSearchCardIsToldFromItsGroup)
{
    heard.clear();
    SearchDialog* dialog = SearchDialog::open(host.get(), SearchDialogKind::LandBook, [](const QStringList&) {},
                                              [](NoticeKind, const QString&, const QString&) {});
    ASSERT_TRUE(waitUntil([&] { return !dialog->selector(SearchInput::Region)->rows().isEmpty(); }));
    spin(20);
    for (int key : {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab})
        ASSERT_NO_FATAL_FAILURE(keyOn(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier));
    const QList<Heard> focus = focusSince(0);
    QStringList names;
    for (const Heard& h : focus) {
        names.append(h.name);
        EXPECT_FALSE(h.insideFrame) << h.name.toStdString();
        EXPECT_EQ(h.group, "Pencarian Buku Tanah") << h.name.toStdString();
    }
    EXPECT_TRUE(names.contains("Nomor Hak") && names.contains("Cari Buku Tanah")) << names.join(", ").toStdString();
}

// Return on an entry opens its record page with the focus told on the page's tick box, a live
// control of the named card (not the list row that is gone); Space ticks it and the box is
// told checked.
TEST_F(FocusEvents, TheRecordPageTakesTheFocusAndItsTickIsTold)
{
    service.handler = [](const ApiRequest& r) {
        if (r.operation == "querybukutanah")
            return HandlerDocumentService::Reply{200, R"([{"DOKUMENHAKID": "a", "NOMOR": "00008"}])"};
        // The page sends the region's id back deciphered and enciphered again.
        return HandlerDocumentService::Reply{200, regionsJson({{IdCipher::encryptOfficeId("WIL-2"), "Desa Lama"}})};
    };
    auto* page = static_cast<LandBookCheckPage*>(place(makeCheckPage(DocumentKind::LandBook)));
    ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page) != nullptr; }));
    // A book found, as the page shows it beside its steps.
    SearchDialog* dialog = SearchDialog::openOver(page);
    SelectField* region = dialog->selector(SearchInput::Region);
    ASSERT_TRUE(waitUntil([&] { return !region->rows().isEmpty(); }));
    QAccessible::queryAccessibleInterface(region->field())->child(0)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    dialog->textInput(SearchInput::Number)->setText("8");
    dialog->searchButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->showsRows(); }));
    LandBookCheckState& state = page->state();
    state.detail = std::make_shared<LandBookDetail>();
    state.detail->rawDokumenHak = RightsDocument();
    state.detail->rawCatatan = QList<RegisterEntry>{openingEntry()};
    state.setStep(LandBookStep::Verification);
    spin(30);
    auto* entries = page->stepView()->findChild<QAbstractItemView*>("Entries");
    ASSERT_TRUE(entries);
    entries->setFocus(Qt::TabFocusReason);
    spin(30);

    heard.clear();
    ASSERT_NO_FATAL_FAILURE(keyOn(Qt::Key_Return));
    RecordPageView* record = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        record = qobject_cast<RecordPageView*>(page->stepView());
        return record || (record = page->stepView()->findChild<RecordPageView*>()) != nullptr;
    }));
    spin(50);
    std::optional<Heard> focus = lastFocus();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->role, QAccessible::CheckBox);
    EXPECT_EQ(focus->object, record->checkBox());
    EXPECT_TRUE(focus->name.startsWith("Isian")) << focus->name.toStdString();
    EXPECT_TRUE(focus->object) << "the focus is told on a control that lives";
    EXPECT_TRUE(focus->showing) << "and is on screen";
    EXPECT_FALSE(focus->insideFrame);
    EXPECT_FALSE(focus->group.isEmpty());

    const qsizetype before = heard.size();
    ASSERT_NO_FATAL_FAILURE(keyOn(Qt::Key_Space));
    spin(50);
    bool toldChecked = false;
    for (qsizetype i = before; i < heard.size(); ++i) {
        const Heard& h = heard.at(i);
        if ((h.type == QAccessible::Focus || h.type == QAccessible::StateChanged) && h.role == QAccessible::CheckBox
            && h.checked && h.object && !h.insideFrame)
            toldChecked = true;
    }
    EXPECT_TRUE(toldChecked);
}

// With the bridge on, a document's text is read as the document is shown, before anything asks
// for it: a reader coming to it finds it there, page by page.
TEST_F(FocusEvents, ADocumentShownIsReadForTheReaderAtOnce)
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    StepPdfView pdfView(host.get());
    auto* view = qobject_cast<ReadablePdfView*>(
        pdfView.showIn(host.get(), file.readAll(), QStringLiteral("ReportPdf"), QStringLiteral("Laporan validasi")));
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitUntil([&] { return !view->readableText().isEmpty(); }));
    EXPECT_TRUE(view->readableText().startsWith(QStringLiteral("Halaman 1 dari 1\nPerjanjian Penggunaan Aplikasi Lumora")))
        << view->readableText().toStdString();
}
