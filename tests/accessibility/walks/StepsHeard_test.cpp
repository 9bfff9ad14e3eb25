#include "support/AccessibleEventLog.h"
#include "support/MortgageSurveyWalk.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/landbook/ui/LandBookDocumentImageView.h"
#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "session/ui/Notices.h"
#include "widgets/PageAnnouncement.h"

#include "base/OnWorker.h"
#include "checks/ui/StepPdfView.h"
#include "widgets/ReadablePdfView.h"

#include <QBuffer>
#include <QComboBox>
#include <QPainter>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#include <QTest>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <ostream>

// The steps of the check pages as a screen reader is handed them, walked by keys against the
// stand-in: where the focus goes as a step opens or a save ends, what names it there, the map
// choosers' values, and how often a notice's words are said.

namespace {

bool sayableWords(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The step a focused object sits in, as a reader names it: its innermost named panel.
QString stepAround(QObject* object)
{
    QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    for (iface = iface ? iface->parent() : nullptr; iface; iface = iface->parent())
        if (iface->role() == QAccessible::Pane && !iface->text(QAccessible::Name).isEmpty())
            return iface->text(QAccessible::Name);
    return QString();
}

// The focus events of the log, in order.
QList<HeardEvent> focusesIn(const AccessibleEventLog& log)
{
    QList<HeardEvent> out;
    for (const HeardEvent& e : log.events)
        if (e.type == QAccessible::Focus)
            out.append(e);
    return out;
}

// A PDF with a page for each line; an empty line gives a page of a picture without text.
QByteArray pdfOfPages(const QStringList& lines)
{
    QByteArray pdf;
    {
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (qsizetype page = 0; page < lines.size(); ++page) {
            if (page > 0)
                writer.newPage();
            if (lines.at(page).isEmpty())
                painter.fillRect(QRectF(200, 400, 2000, 1000), Qt::darkGray);
            else
                painter.drawText(QPointF(200, 400), lines.at(page));
        }
    }
    return pdf;
}

class StepsHeard : public MortgageSurveyWalk {
protected:
    void openMortgageBook(const QString& number)
    {
        MortgageBookCheckPage* page = openMortgageBookByKeys(number);
        ASSERT_TRUE(page);
        ASSERT_NO_FATAL_FAILURE(pressButton("Lanjut Cek Kesesuaian"));
        ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    }

    // The NIB search by keys, Space on the row, "Verifikasi": the step after the findings.
    MeasurementCheckPage* verifyMeasurement(const QString& tile, const QString& nib)
    {
        MeasurementCheckPage* page = openMeasurementByNibByKeys(tile, nib);
        if (!page)
            return nullptr;
        [&] { ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, "Verifikasi", view()); }, "Verifikasi")); }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }

    // Tab to the step's button, then Space, logged from the press on.
    void pressLogged(const QString& text, AccessibleEventLog& log)
    {
        ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), text) != nullptr; })) << text.toStdString();
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, text, view()); }, text.toStdString()));
        log.events.clear();
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
    }

    // The focus went into the step on screen, titled so, and never by the result list, which
    // a reader would read again.
    void expectFocusInStep(const AccessibleEventLog& log, const QString& title)
    {
        waitUntil([&] { return log.focusTold() && view()->isAncestorOf(QApplication::focusWidget()); });
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && view()->isAncestorOf(focus)) << "the focus is on " << widgetName(focus);
        EXPECT_EQ(stepAround(focus), title);
        const QList<HeardEvent> focuses = focusesIn(log);
        ASSERT_FALSE(focuses.isEmpty());
        EXPECT_EQ(focuses.last().object, focus);
        for (const HeardEvent& e : focuses)
            EXPECT_NE(e.object, frame->rowList()) << "the result row is read again";
    }

    // The draft the focus came to is read as text: read-only, named by its step, page by page,
    // and Down moves its caret to the draft's first line, told as the caret moves.
    void expectDraftReadByLine(AccessibleEventLog& log, const QString& title, const QString& firstLine)
    {
        QAccessibleTextInterface* text = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QWidget* focus = QApplication::focusWidget();
            QAccessibleInterface* iface = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
            text = iface ? iface->textInterface() : nullptr;
            return text && text->characterCount() > 0;
        })) << "the focus is on " << widgetName(QApplication::focusWidget());
        QWidget* document = QApplication::focusWidget();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(document);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        EXPECT_TRUE(iface->state().readOnly);
        EXPECT_EQ(iface->text(QAccessible::Name), title);
        const QString all = text->text(0, text->characterCount());
        EXPECT_TRUE(all.startsWith(QStringLiteral("Halaman 1 dari 1\n") + firstLine)) << all.toStdString();

        log.events.clear();
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
        EXPECT_GE(log.last(document, QAccessible::TextCaretMoved), 0) << "the caret's move is told";
        int start = 0;
        int end = 0;
        EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
                  firstLine);
    }

    // After a save, the focus rests on a named place of the page on screen.
    void expectFocusNamed(const AccessibleEventLog& log)
    {
        waitUntil([&] { return log.focusTold(); });
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && focus->isVisible()) << "the focus is on " << widgetName(focus);
        const QList<HeardEvent> focuses = focusesIn(log);
        ASSERT_FALSE(focuses.isEmpty());
        EXPECT_EQ(focuses.last().object, focus);
        EXPECT_TRUE(sayableWords(focuses.last().name)) << widgetName(focus) << " says nothing";
    }
};

// The electronic book 00123: "Lanjut Konfirmasi" leads the focus into the draft once it comes
// (not back to the result row), where the draft is read as text, and after "Selesai" the focus
// names the page.
TEST_F(StepsHeard, MortgageDraftTakesTheFocusAndSelesaiLeavesItNamed)
{
    const KeysOnly keysOnly;
    ASSERT_NO_FATAL_FAILURE(openMortgageBook("00123"));
    ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(frame));
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(pressLogged("Lanjut Konfirmasi", log));
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Selesai") != nullptr; })) << noticeText().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectFocusInStep(log, "4. DRAFT PENGESAHAN"));
    ASSERT_NO_FATAL_FAILURE(expectDraftReadByLine(log, "4. DRAFT PENGESAHAN", "DRAFT BUKU TANAH ELEKTRONIK"));

    ASSERT_NO_FATAL_FAILURE(pressLogged("Selesai", log));
    auto* page = static_cast<MortgageBookCheckPage*>(frame.data());
    ASSERT_TRUE(waitUntil([&] { return page->state().step == MortgageBookStep::Help; })) << noticeText().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectFocusNamed(log));
}

// 00126's data repair has no record page: its "Kosong" step is said as the focus comes to its
// "Kembali", and the app bar's arrow, the next stop, says where it goes.
TEST_F(StepsHeard, KosongIsSaidAndTheArrowSaysItGoesHome)
{
    const KeysOnly keysOnly;
    ASSERT_NO_FATAL_FAILURE(openMortgageBook("00126"));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == listViewNamed(view(), "Entries"); }, "the entries"));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_End));
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(view()->findChild<QLabel*>() && view()->findChild<QLabel*>()->text() == "Kosong");
    ASSERT_NO_FATAL_FAILURE(expectFocusInStep(log, "Kosong"));
    EXPECT_EQ(focusesIn(log).last().name, "Kembali");

    QWidget* arrow = frame->findChild<QWidget*>("Back");
    ASSERT_NO_FATAL_FAILURE(tabTo([&](QWidget* w) { return w == arrow; }, "the app bar's arrow"));
    EXPECT_EQ(focusesIn(log).last().object, arrow);
    EXPECT_EQ(focusesIn(log).last().name, "Kembali ke beranda");
    EXPECT_EQ(arrow->toolTip(), QString()) << "its tooltip stays";
    EXPECT_EQ(static_cast<QAbstractButton*>(arrow)->text(), QStringLiteral("\u2190")) << "its glyph stays";
}

// The analog book 00127: "Lanjut Konfirmasi" opens the captcha step on its code's field, in a
// step named by its phase with its picture in its description; Return in the typed code saves the
// score, "Skor validasi telah disimpan" is said once and the focus goes on to the result list.
TEST_F(StepsHeard, CaptchaStepOpensOnItsFieldAndItsSaveIsSaidOnce)
{
    const KeysOnly keysOnly;
    ASSERT_NO_FATAL_FAILURE(openMortgageBook("00127"));
    ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(frame));
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(pressLogged("Lanjut Konfirmasi", log));
    ASSERT_NO_FATAL_FAILURE(expectFocusInStep(log, "3. Pengesahan"));
    EXPECT_EQ(focusesIn(log).last().role, QAccessible::EditableText);
    EXPECT_EQ(focusesIn(log).last().name, "Kode captcha");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(view())->text(QAccessible::Description).contains("Gambar captcha"));

    auto* page = static_cast<BookCheckPage*>(frame.data());
    ASSERT_TRUE(waitUntil([&] { return page->captchaBox()->paintedText().size() == 6; }));
    auto* input = view()->findChild<QLineEdit*>("CaptchaInput");
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == input; }, "the captcha field"));
    ASSERT_NO_FATAL_FAILURE(typeKeys(page->captchaBox()->paintedText()));
    log.events.clear();
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(waitUntil([&] { return noticeText() == "Skor validasi telah disimpan"; })) << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QLabel*>("ScoreSavedLine") != nullptr; }));
    waitUntil([&] { return log.focusTold() && QApplication::focusWidget() == frame->rowList(); });
    // The step asks nothing more: the keys go on from the notice to the result list, and the
    // picture, its field off, tells no one to type.
    EXPECT_EQ(QApplication::focusWidget(), frame->rowList()) << widgetName(QApplication::focusWidget());
    const QList<HeardEvent> focuses = focusesIn(log);
    ASSERT_FALSE(focuses.isEmpty());
    EXPECT_EQ(focuses.last().object, frame->rowList());
    QWidget* picture = page->captchaBox()->picture();
    for (const HeardEvent& e : focuses)
        EXPECT_NE(e.object, picture) << "the captcha picture took the focus";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description), QString());
    EXPECT_EQ(log.timesHeard("Skor validasi telah disimpan"), 1);
    EXPECT_EQ(log.timesHeard("Sukses"), 1);
    // The step, finished and drawn again in place, is not said again.
    for (const QString& said : log.notificationsShown())
        EXPECT_FALSE(said.contains("3. Pengesahan")) << "said again: " << said.toStdString();

    // Tab goes round the page past the code no longer asked for: its reload is no stop, nor
    // offered.
    QAbstractButton* reload = page->captchaBox()->refreshButton();
    QStringList stops;
    for (int press = 0; press < 30; ++press) {
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
        EXPECT_NE(keyFocus(), reload) << "Tab " << press + 1 << " rests on \"Muat ulang captcha\" after "
                                      << stops.join(", ").toStdString();
        if (keyFocus() == frame->rowList())
            break;
        stops << QString::fromStdString(widgetName(keyFocus()));
    }
    EXPECT_EQ(keyFocus(), frame->rowList()) << "Tab did not come round: " << stops.join(", ").toStdString();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(reload)->state().disabled) << "the reload is offered";
}

// The survey document and the floor plan: "Verifikasi" opens the picture step on its picture,
// "Pengesahan" or "Lanjut" leads the focus into the draft once it comes, where the draft is read
// as text, and after "Selesai" the focus names the page.
TEST_F(StepsHeard, MeasurementStepsTakeTheFocusAndSayTheirPictures)
{
    const struct {
        const char* tile;
        const char* nib;
        const char* picture;
        const char* toDraft;
        const char* draftLine;
    } walks[] = {{"Surat Ukur", "10010101000001", "Gambar bidang tanah", "Pengesahan", "DRAFT SURAT UKUR ELEKTRONIK"},
                 {"Gambar Denah", "10010102100001", "Gambar unit rumah susun", "Lanjut", "DRAFT GAMBAR DENAH ELEKTRONIK"}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.nib);
        if (&walk != &walks[0]) {
            TearDown();
            SetUp();
        }
        const KeysOnly keysOnly;
        MeasurementCheckPage* page = verifyMeasurement(walk.tile, walk.nib);
        ASSERT_TRUE(page);
        AccessibleEventLog log;
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
        ASSERT_TRUE(waitUntil([&] { return page->check().step == MeasurementStep::TextualCheck; }));
        ASSERT_NO_FATAL_FAILURE(expectFocusInStep(log, "2. VERIFIKASI"));
        EXPECT_EQ(focusesIn(log).last().role, QAccessible::Graphic);
        EXPECT_EQ(focusesIn(log).last().name, walk.picture);

        ASSERT_NO_FATAL_FAILURE(pressLogged(walk.toDraft, log));
        ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Selesai") != nullptr; })) << noticeText().toStdString();
        ASSERT_NO_FATAL_FAILURE(expectFocusInStep(log, "3. DRAFT PENGESAHAN"));
        ASSERT_NO_FATAL_FAILURE(expectDraftReadByLine(log, "3. DRAFT PENGESAHAN", walk.draftLine));

        ASSERT_NO_FATAL_FAILURE(pressLogged("Selesai", log));
        ASSERT_TRUE(waitUntil([&] { return page->check().step == MeasurementStep::Help; })) << noticeText().toStdString();
        ASSERT_NO_FATAL_FAILURE(expectFocusNamed(log));
    }
}

// Land book 00008: "Cek Peta" opens its parcel picture, which the focus names; Tab goes on
// from it to the step's "Kembali".
TEST_F(StepsHeard, LandBookParcelPictureIsNamedAsItOpens)
{
    const KeysOnly keysOnly;
    auto* page = openTileByKeys<LandBookCheckPage>(logInAsOfficerByKeys(), QStringLiteral("Buku Tanah"));
    frame = page;
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(searchByKeys(page, "Desa Sukamaju", {{SearchInput::Number, "8"}}));
    ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, "00008"));
    ASSERT_TRUE(waitUntil([&] { return !page->state().runPending() && buttonCalled(view(), "Verifikasi"); }));
    ASSERT_NO_FATAL_FAILURE(pressButton("Verifikasi"));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == listViewNamed(view(), "MapCheck"); }, "Cek Peta"));
    AccessibleEventLog log;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(qobject_cast<LandBookDocumentImageView*>(view())) << noticeText().toStdString();
    waitUntil([&] { return log.focusTold(); });
    const QList<HeardEvent> focuses = focusesIn(log);
    ASSERT_FALSE(focuses.isEmpty());
    EXPECT_EQ(focuses.last().role, QAccessible::Graphic);
    EXPECT_EQ(focuses.last().name, "Gambar bidang tanah");
    // Tab goes on from the picture into the step.
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
    EXPECT_TRUE(isButton(keyFocus(), "Kembali", view())) << widgetName(keyFocus());
}

// The map step of a document without its drawing opens on its map, named by what it shows, in
// the step "2. VERIFIKASI"; Tab to "Rotasi" and "Skala" says each one's chosen value, and Down,
// which chooses the next entry, tells the new one.
TEST_F(StepsHeard, MapStepsOpenOnTheirMapAndTheirChoosersSayTheirValues)
{
    const struct {
        const char* tile;
        const char* nib;
        const char* map;
        const char* rotation[2];
        const char* scale[2];
    } walks[] = {{"Surat Ukur", "10010101000004", "Peta bidang tanah", {"0", "45"}, {"1:1.000", "1:2.500"}},
                 {"Gambar Denah", "10010102100002", "Peta unit rumah susun", {"0", "45"}, {"1:500", "1:1.000"}}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.nib);
        if (&walk != &walks[0]) {
            TearDown();
            SetUp();
        }
        const KeysOnly keysOnly;
        MeasurementCheckPage* page = verifyMeasurement(walk.tile, walk.nib);
        ASSERT_TRUE(page);
        AccessibleEventLog opening;
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
        ASSERT_TRUE(waitUntil([&] { return page->check().step == MeasurementStep::Map; }));
        ASSERT_NO_FATAL_FAILURE(expectFocusInStep(opening, "2. VERIFIKASI"));
        EXPECT_EQ(focusesIn(opening).last().role, QAccessible::Graphic);
        EXPECT_EQ(focusesIn(opening).last().name, walk.map);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(view())->text(QAccessible::Description).contains(walk.map));
        const std::pair<const char*, const char* const*> choosers[] = {{"Rotasi:", walk.rotation}, {"Skala:", walk.scale}};
        for (const auto& [name, values] : choosers) {
            SCOPED_TRACE(name);
            auto* chooser = view()->findChild<QComboBox*>(QString::fromLatin1(name));
            ASSERT_TRUE(chooser);
            AccessibleEventLog log;
            ASSERT_NO_FATAL_FAILURE(tabTo([&](QWidget* w) { return w == chooser; }, name));
            const int arrival = log.last(chooser, QAccessible::Focus);
            ASSERT_GE(arrival, 0);
            EXPECT_EQ(log.events.at(arrival).texts, QStringList{values[0]}) << "the value a reader reads";
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
            EXPECT_EQ(chooser->currentText(), values[1]);
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(chooser)->textInterface();
            ASSERT_TRUE(text);
            EXPECT_EQ(text->text(0, text->characterCount()), values[1]);
            bool told = false;
            for (int i = arrival + 1; i < log.events.size(); ++i)
                told |= log.events.at(i).object == chooser && log.events.at(i).texts.contains(values[1]);
            EXPECT_TRUE(told) << "the new value is told";
        }
    }
}

// A report or scan of two pages, the second a picture without text: its view reads as its
// pages' text, each headed by its number, and Page Down and Page Up move the caret from page to
// page, the view following it.
TEST(DocumentsHeard, ADocumentIsReadPageByPage)
{
    const QByteArray pdf = pdfOfPages({QStringLiteral("Laporan hasil validasi"), QString()});
    QWidget window;
    window.resize(800, 600);
    auto* layout = new QVBoxLayout(&window);
    StepPdfView pdfView(&window);
    QPdfView* view = pdfView.showIn(&window, pdf, QStringLiteral("ReportPdf"), QStringLiteral("Laporan validasi"));
    layout->addWidget(view);
    window.show();
    view->setFocus();
    AccessibleEventLog log;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_TRUE(text);
    ASSERT_TRUE(waitUntil([&] { return text->characterCount() > 0; }));
    const QString all = text->text(0, text->characterCount());
    const QString second = QStringLiteral("Halaman 2 dari 2\nHalaman ini tidak memuat teks.");
    EXPECT_TRUE(all.startsWith(QStringLiteral("Halaman 1 dari 2\nLaporan hasil validasi"))) << all.toStdString();
    EXPECT_TRUE(all.endsWith(u'\n' + second)) << all.toStdString();

    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_PageDown));
    EXPECT_EQ(text->cursorPosition(), all.size() - second.size());
    EXPECT_GE(log.last(view, QAccessible::TextCaretMoved), 0);
    EXPECT_TRUE(waitUntil([&] { return view->pageNavigator()->currentPage() == 1; }));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_PageUp));
    EXPECT_EQ(text->cursorPosition(), 0);
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_End, Qt::ControlModifier));
    EXPECT_EQ(text->cursorPosition(), all.size());
}

// Whatever the worker threads were reading is read and handed back.
void workersDone()
{
    ASSERT_TRUE(workerPool().waitForDone(120000));
    QCoreApplication::sendPostedEvents();
}

// Without assistive technology a document's text is not read; the first ask for it, or a reader
// switched on while it shows, reads it, and the reader hears it page by page as before.
TEST(DocumentsHeard, ADocumentIsReadOnlyForAssistiveTechnology)
{
    ASSERT_FALSE(QAccessible::isActive());
    QWidget window;
    window.resize(800, 600);
    auto* layout = new QVBoxLayout(&window);
    StepPdfView pdfView(&window);
    QPdfView* view = pdfView.showIn(&window, pdfOfPages({QStringLiteral("Laporan hasil validasi")}),
                                    QStringLiteral("ReportPdf"), QStringLiteral("Laporan validasi"));
    layout->addWidget(view);
    window.show();
    auto* readable = qobject_cast<ReadablePdfView*>(view);
    ASSERT_TRUE(readable);
    ASSERT_NO_FATAL_FAILURE(workersDone());
    EXPECT_EQ(readable->readableText(), QString()) << "read with no one to hear it";

    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(view)->textInterface();
    ASSERT_TRUE(text);
    ASSERT_TRUE(waitUntil([&] { return text->characterCount() > 0; })) << "the ask reads it";
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Halaman 1 dari 1\nLaporan hasil validasi"));

    // Other bytes drop the text; a reader switched on reads the new one and is told it.
    pdfView.showIn(&window, pdfOfPages({QStringLiteral("Draft buku tanah")}), QStringLiteral("DraftPdf"),
                   QStringLiteral("Draft"));
    ASSERT_NO_FATAL_FAILURE(workersDone());
    EXPECT_EQ(readable->readableText(), QString());
    AccessibleEventLog log;
    ASSERT_TRUE(waitUntil([&] { return !readable->readableText().isEmpty(); }));
    EXPECT_EQ(readable->readableText(), QStringLiteral("Halaman 1 dari 1\nDraft buku tanah"));
    const int inserted = log.last(view, QAccessible::TextInserted);
    ASSERT_GE(inserted, 0);
    EXPECT_TRUE(log.events.at(inserted).texts.contains(readable->readableText()));
}

// A notice, and a page announced beside the focus, say each of their words once.
TEST(NoticesHeard, EachWordOfANoticeIsSaidOnce)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    AccessibleEventLog log;
    const QList<Notice> notices{{NoticeKind::Failure, "Kesalahan", "Username atau password yang anda masukkan tidak sesuai"},
                                {NoticeKind::Success, "Sukses", "Skor validasi telah disimpan"},
                                {NoticeKind::Warning, "Perhatian", "Surat ukur berhasil disimpan dengan versi 1.1"}};
    for (const Notice& n : notices) {
        SCOPED_TRACE(n.message.toStdString());
        log.events.clear();
        showNotice(&window, n.kind, n.title, n.message);
        EXPECT_EQ(log.timesHeard(n.title), 1);
        EXPECT_EQ(log.timesHeard(n.message), 1);
        // The officer's next press lets the next notice take the place of a failure or warning.
        QTest::keyClick(&window, Qt::Key_Space);
    }
    auto* page = new QWidget(&window);
    Accessibility::namePage(page, QStringLiteral("1. VALIDASI"));
    page->show();
    log.events.clear();
    Accessibility::announcePage(page);
    EXPECT_EQ(log.timesHeard("1. VALIDASI"), 1);
}

} // namespace
