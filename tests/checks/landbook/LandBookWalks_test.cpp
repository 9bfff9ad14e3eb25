#include "support/HeldWorkers.h"
#include "support/OfficerWalk.h"

#include "base/OnWorker.h"
#include "base/WorkToFinish.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "documents/CheckResults.h"
#include "maps/ui/MapPreviewScreen.h"
#include "maps/ui/MapView.h"
#include "maps/ui/ParcelMapView.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The land-book walks of the README, each from the login to its end, through the window.
class LandBookWalks : public OfficerWalkTest {
protected:
    // Logs in, opens "Buku Tanah", searches the book of that number in "Desa Sukamaju" with the
    // right type the dialog opens with and taps its row.
    LandBookCheckPage* openBook(const QString& number, HomePage* home = nullptr)
    {
        if (!home)
            home = logInAsOfficer();
        auto* page = openTile<LandBookCheckPage>(home, QStringLiteral("Buku Tanah"));
        if (!page)
            return nullptr;
        EXPECT_EQ(SearchDialog::openOver(page)->selector(SearchInput::RightType)->chosenText(), "Hak Milik");
        [&] { ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", number)); }();
        [&] { ASSERT_NO_FATAL_FAILURE(tapResultRow(page, number.rightJustified(5, u'0'))); }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }
};

// The first walk: book 00008 passes every finding; "Verifikasi" puts its data repair's column
// texts into the remarks; each of its twelve entries opens on its record page, where the tick
// stores the page's text and the untick removes it; "Pengesahan" of the analog book shows the
// captcha, and the code typed saves the validation score.
TEST_F(LandBookWalks, FirstWalkTicksEveryEntryAndSavesTheScore)
{
    LandBookCheckPage* page = openBook("8");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(verificationOf(page));
    LandBookCheckState& state = page->state();
    if (!screenshotDir().isEmpty()) {
        // "Cek Peta": the picture of the book's own measurement document, for the documentation.
        ASSERT_TRUE(waitUntil([&] { return !state.results().mapImage.isEmpty(); })) << "the picture arrived";
        ASSERT_NO_FATAL_FAILURE(clickRowOf(stepList(page, "MapCheck"), 0));
        shoot("landbook-picture.png");
        clickButton(page->stepView(), "Kembali");
    }
    QAbstractItemView* entries = stepList(page, "Entries");
    ASSERT_EQ(listRowCount(entries), 12);
    ASSERT_TRUE(state.entryRemarks.contains(10)) << "the data repair's remark at \"Verifikasi\"";

    // Ticking then unticking the opening entry (the last row) leaves no remark.
    const int opening = listRowCount(entries) - 1;
    clickRowOf(entries, opening);
    RecordPageView* record = recordPage(page);
    ASSERT_TRUE(record);
    EXPECT_EQ(tickBoxLabel(record->checkBox()), "Isian buku tanah ini sudah sesuai") << "the label beside the box";
    shoot("record-opening.png");
    clickShown(record->checkBox());
    ASSERT_TRUE(recordPage(page) && recordPage(page)->checkBox()->isChecked());
    EXPECT_EQ(state.entryRemarks.value(0), recordPage(page)->content().pageText);
    clickShown(recordPage(page)->checkBox());
    EXPECT_FALSE(recordPage(page)->checkBox()->isChecked());
    EXPECT_FALSE(state.entryRemarks.contains(0)) << "the untick removes the remark";
    clickShown(qobject_cast<QAbstractButton*>(recordPage(page)->backButton()));
    ASSERT_TRUE(stepList(page, "Entries"));

    QStringList titles;
    for (int row = 0; row < 12; ++row) {
        ASSERT_NO_FATAL_FAILURE(clickRowOf(stepList(page, "Entries"), row));
        ASSERT_TRUE(recordPage(page)) << "row " << row;
        const RecordPageContent content = recordPage(page)->content();
        titles.append(content.title);
        EXPECT_EQ(tickBoxLabel(recordPage(page)->checkBox()),
                  row == opening ? "Isian buku tanah ini sudah sesuai" : "Isian catatan ini sudah sesuai")
            << content.title.toStdString();
        if (content.title.endsWith(": GANTI NAMA"))
            shoot("record-ganti-nama.png");
        clickShown(qobject_cast<QAbstractButton*>(recordPage(page)->backButton()));
        ASSERT_NO_FATAL_FAILURE(tickEntry(page, row));
    }
    // The list runs from the latest entry (11) to the opening one, which has a page of its own.
    const QString prefix = QStringLiteral("CATATAN PENDAFTARAN : ");
    const QStringList pages{prefix + "PENGECEKAN SERTIPIKAT ONLINE",
                            prefix + "PERBAIKAN DATA", // entry 10
                            prefix + "PEMBATALAN PENGGANTIAN SERTIPIKAT",
                            prefix + "GANTI DESA",
                            prefix + "JUAL BELI", // entry 7
                            prefix + "PENGGANTIAN SERTIPIKAT",
                            prefix + "RALAT NAMA",
                            prefix + "GANTI NAMA",
                            prefix + "GANTI BLANKO",
                            prefix + "KETERANGAN STATUS TANAH",
                            prefix + "PENGECEKAN SERTIPIKAT",
                            QString()};
    EXPECT_EQ(titles, pages);
    EXPECT_EQ(state.entryRemarks.size(), 12);

    clickButton(page->stepView(), "Pengesahan");
    ASSERT_NO_FATAL_FAILURE(answerCaptcha(page, page->captchaBox(), "Validasi Buku Tanah"));
    const std::optional<Notice> saved = awaitNotice();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->message, "Skor validasi telah disimpan");
    EXPECT_EQ(app().requestsTo("savekelengkapanbt").size(), 1);
}

// The first walk by the keyboard alone, with no mouse event: the login, the tile, the search,
// the row, "Verifikasi", every entry ticked on its record page, "Pengesahan" and the captcha's
// code sent with Return save the validation score. There, wherever the save left the focus, the
// page's search keys open their searches at once.
TEST_F(LandBookWalks, FirstWalkByTheKeyboardAloneSavesTheScore)
{
    const KeysOnly keysOnly;
    auto* page = savedScoreByKeys<LandBookCheckPage>("Buku Tanah", "Desa Sukamaju", "8", "00008");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->state().entryRemarks.size(), 12);
    for (const auto& [letter, dialog] : {std::pair{Qt::Key_L, "LandBookSearchDialog"}, std::pair{Qt::Key_B, "LandBookNibSearchDialog"}}) {
        SCOPED_TRACE(dialog);
        ASSERT_NO_FATAL_FAILURE(key(letter, Qt::ControlModifier | Qt::ShiftModifier));
        SearchDialog* card = SearchDialog::openOver(page);
        ASSERT_TRUE(card) << "the keys opened nothing from " << widgetName(keyFocus());
        EXPECT_EQ(card->objectName(), dialog);
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
        ASSERT_TRUE(waitUntil([&] { return !SearchDialog::openOver(page); }));
    }
}

// Tab and Shift+Tab go round the controls of the step on screen and the result list, never
// resting on the page itself, on the evaluation, the verification list, the "Cek Peta" map,
// the before/after map of the data-quality entry and a record page; the search card keeps
// Tab inside it. Escape on a map goes back as its "Kembali" does.
TEST_F(LandBookWalks, TabGoesRoundTheStepOnScreenAndEscapeLeavesTheMaps)
{
    const KeysOnly keysOnly;
    auto* page = openTileByKeys<LandBookCheckPage>(logInAsOfficerByKeys(), QStringLiteral("Buku Tanah"));
    ASSERT_TRUE(page);
    SearchDialog* card = SearchDialog::openOver(page);
    const QList<QWidget*> cardStops = tabRound(card->card());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(cardStops.contains(card->searchButton()) && cardStops.contains(card->textInput(SearchInput::Number)))
        << widgetNames(cardStops).join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(searchByKeys(page, "Desa Sukamaju", {{SearchInput::Number, "10"}}));
    ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, "00010"));
    ASSERT_TRUE(waitUntil([&] { return !page->showsSpinner() && page->stepView()->findChild<QLabel*>("Score"); }));
    // A loaded machine draws the evaluation's buttons after its score: the round starts once
    // they are on screen.
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(page->stepView(), QStringLiteral("Verifikasi")) != nullptr; }));

    // The round of the step on screen holds the result list and these controls.
    const auto roundHolds = [&](const char* step, const QStringList& buttons, const QStringList& lists) {
        SCOPED_TRACE(step);
        const QList<QWidget*> stops = tabRound(page);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const std::string shown = widgetNames(stops).join(", ").toStdString();
        EXPECT_TRUE(stops.contains(page->rowList())) << shown;
        for (const QString& text : buttons)
            EXPECT_TRUE(std::any_of(stops.begin(), stops.end(), [&](QWidget* w) { return isButton(w, text); }))
                << text.toStdString() << " not in " << shown;
        for (const QString& name : lists)
            EXPECT_TRUE(std::any_of(stops.begin(), stops.end(), [&](QWidget* w) { return w->objectName() == name; }))
                << name.toStdString() << " not in " << shown;
    };
    roundHolds("evaluation", {"Laporan", "Verifikasi"}, {"Findings"});
    ASSERT_NO_FATAL_FAILURE(pressButton("Verifikasi"));
    ASSERT_TRUE(stepList(page, "Entries"));
    roundHolds("verification", {"Kembali", "Pengesahan"}, {"MapCheck", "Entries"});

    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == stepList(page, "MapCheck"); }, "Cek Peta"));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_TRUE(page->findChild<ParcelMapView*>());
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, "Kembali", page->stepView()); }, "Kembali"));
    roundHolds("parcel map", {"Kembali"}, {});
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
    ASSERT_TRUE(stepList(page, "Entries")) << "Escape leaves the map";

    bool sawRecordPage = false;
    bool sawDataQuality = false;
    const int rows = listRowCount(stepList(page, "Entries"));
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == stepList(page, "Entries"); }, "the entries"));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Home));
        for (int down = 0; down < row; ++down)
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
        if (recordPage(page)) {
            if (!sawRecordPage)
                roundHolds("record page", {"Kembali"}, {"RecordCheckBox"});
            sawRecordPage = true;
        } else {
            MapPreviewScreen* screen = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (screen = page->findChild<MapPreviewScreen*>()) != nullptr; }));
            ASSERT_TRUE(waitUntil([&] { return screen->state().previewPolygons.size() == 2; })) << "before and after";
            ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, "Pratinjau"); }, "Pratinjau"));
            roundHolds("before/after map", {"Pratinjau"}, {"PreviewBack"});
            sawDataQuality = true;
        }
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
        ASSERT_TRUE(stepList(page, "Entries")) << "Escape goes back to the list";
    }
    EXPECT_TRUE(sawRecordPage && sawDataQuality);
}

// The captcha of one book is not the next book's: a wrong code typed for book 00008 is gone
// when the refresh draws a new code, a new search takes 00008's card off the page, and book
// 00009's captcha starts empty and takes the code its picture shows.
TEST_F(LandBookWalks, EachCaptchaStartsWithAnEmptyField)
{
    LandBookCheckPage* page = openBook("8");
    ASSERT_TRUE(page);
    const auto captchaField = [&] { return page->stepView()->findChild<QLineEdit*>("CaptchaInput"); };
    const auto toCaptcha = [&] {
        ASSERT_NO_FATAL_FAILURE(verificationOf(page));
        ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
        clickButton(page->stepView(), "Pengesahan");
        ASSERT_TRUE(waitUntil([&] { return captchaField() && captchaField()->isVisible(); }));
        ASSERT_TRUE(waitUntil([&] { return page->captchaBox()->paintedText().size() == 6; }));
    };
    ASSERT_NO_FATAL_FAILURE(toCaptcha());
    ASSERT_NO_FATAL_FAILURE(typeInto(captchaField(), "SALAH1"));
    clickShown(page->captchaBox()->refreshButton());
    EXPECT_EQ(captchaField()->text(), "") << "the new drawing asks for a new code";
    ASSERT_NO_FATAL_FAILURE(typeInto(captchaField(), "SALAH2"));
    clickButton(page->stepView(), "Validasi Buku Tanah");
    ASSERT_TRUE(awaitNotice());
    EXPECT_EQ(notice()->message, "Captcha tidak sesuai");
    // The notice lies over the lower part of the page until it goes.
    ASSERT_TRUE(waitUntil([&] { return !notice(); }));

    // A failed search (which keeps the rows) and a search that still lists book 00008 leave its
    // card on screen: it still saves the score of the book loaded, whose row stays chosen.
    const QString drawing = page->captchaBox()->paintedText();
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed search" : "search");
        app().standIn.setRules(fails ? QJsonArray{QJsonObject{{"op", "querybukutanah"}, {"drop", true}}} : QJsonArray{});
        pressKeys(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(SearchDialog::openOver(page));
        ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", fails ? "9" : "7-9"));
        ASSERT_TRUE(waitUntil([&] { return fails ? notice().has_value() : page->rowList()->count() == 3; }));
        ASSERT_TRUE(captchaField() && captchaField()->isVisible()) << "the captcha card stays";
        EXPECT_TRUE(page->captchaBox()->isVisible());
        EXPECT_EQ(page->captchaBox()->paintedText(), drawing);
        EXPECT_EQ(captchaField()->text(), "SALAH2");
        EXPECT_EQ(page->rowList()->currentRow(), int(resultTitles(page).indexOf("00008")));
        ASSERT_TRUE(waitUntil([&] { return !notice(); }));
    }
    ASSERT_NO_FATAL_FAILURE(clickOn(captchaField()));
    pressKeys(Qt::Key_A, Qt::ControlModifier);
    pressKeys(Qt::Key_Backspace);
    ASSERT_NO_FATAL_FAILURE(answerCaptcha(page, page->captchaBox(), "Validasi Buku Tanah"));
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Success; })) << noticeText().toStdString();
    EXPECT_EQ(notice()->message, "Skor validasi telah disimpan");
    ASSERT_EQ(app().requestsTo("savekelengkapanbt").size(), 1);
    const QByteArray firstScore = app().requestsTo("savekelengkapanbt").first().body;
    ASSERT_TRUE(waitUntil([&] { return !notice(); }));

    // A search that no longer lists book 00008 takes its card off the page: the help shows
    // beside the new rows.
    pressKeys(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(SearchDialog::openOver(page));
    ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", "9"));
    ASSERT_TRUE(waitUntil([&] { return resultTitles(page) == QStringList{"00009"}; }));
    EXPECT_FALSE(captchaField() && captchaField()->isVisible()) << "book 00008's card stays beside 00009's row";
    EXPECT_FALSE(page->captchaBox()->isVisible());
    EXPECT_EQ(page->state().step, LandBookStep::Help);

    ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00009"));
    ASSERT_NO_FATAL_FAILURE(toCaptcha());
    EXPECT_EQ(captchaField()->text(), "") << "nothing of book 00008's code";
    ASSERT_NO_FATAL_FAILURE(answerCaptcha(page, page->captchaBox(), "Validasi Buku Tanah"));
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Success; })) << noticeText().toStdString();
    EXPECT_EQ(notice()->message, "Skor validasi telah disimpan");
    ASSERT_EQ(app().requestsTo("savekelengkapanbt").size(), 2);
    EXPECT_NE(app().requestsTo("savekelengkapanbt").last().body, firstScore) << "each score is its own book's";
}

// Back from a record page the entry list is where the officer left it, scrolled by the wheel to
// its end (where its first row shown is cut): the row under the pointer is the entry they
// opened, and the next click there opens it again, not another.
TEST_F(LandBookWalks, EntryListKeepsItsPlaceUnderThePointerAfterARecordPage)
{
    LandBookCheckPage* page = openBook("8");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(verificationOf(page));
    // A low window, so that the twelve entries overflow their list.
    window()->resize(1280, 480);
    QAbstractItemView* entries = stepList(page, "Entries");
    ASSERT_TRUE(waitUntil([&] { return entries->verticalScrollBar()->maximum() > 0; })) << "the entries overflow";
    const QPoint pointer(entries->viewport()->width() / 2, entries->viewport()->height() * 3 / 4);
    QScrollBar* bar = entries->verticalScrollBar();
    for (int notch = 0; notch < 20 && bar->value() < bar->maximum(); ++notch) {
        QWheelEvent wheel(pointer, entries->viewport()->mapToGlobal(QPointF(pointer)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(entries->viewport(), &wheel);
        spin(20);
    }
    const int scrolled = bar->value();
    ASSERT_EQ(scrolled, bar->maximum()) << "the wheel took the list to its end";
    ASSERT_NE(scrolled % entries->visualRect(entries->model()->index(0, 0)).height(), 0)
        << "the list's end cuts its first row shown";
    const int aimed = entries->indexAt(pointer).row();
    ASSERT_GE(aimed, 0);

    QString opened;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_NO_FATAL_FAILURE(clickWhere(window(), entries->viewport()->mapTo(window(), pointer)));
        RecordPageView* record = recordPage(page);
        ASSERT_TRUE(record) << "the click opens the entry under the pointer";
        if (visit == 0)
            opened = record->content().title;
        EXPECT_EQ(record->content().title, opened) << "the second click opens the entry the first did";
        clickShown(qobject_cast<QAbstractButton*>(record->backButton()));
        entries = stepList(page, "Entries");
        ASSERT_TRUE(entries && waitUntil([&] { return entries->isVisible(); }));
        spin(50);
        EXPECT_EQ(entries->verticalScrollBar()->value(), scrolled) << "the list kept its scroll position";
        EXPECT_EQ(entries->indexAt(pointer).row(), aimed) << "the entry under the pointer";
    }
}

// Book 00009: book 00008 with a mortgage, its cessie and its roya; each of its fifteen entries
// opens on its record page, the mortgage pages with the holders, rank and value of the right.
TEST_F(LandBookWalks, MortgageEntriesOpenOnTheirPages)
{
    LandBookCheckPage* page = openBook("9");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(verificationOf(page));
    ASSERT_EQ(listRowCount(stepList(page, "Entries")), 15);
    const QMap<int, QString> ticked = tickEveryEntry(page);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(page->state().entryRemarks.size(), 15);
    int mortgagePages = 0;
    for (const QString& text : ticked)
        mortgagePages += text.contains("\nPemegang Hak Tanggungan: \nNama Kreditur: ") && text.contains("\nPeringkat: 1")
                         && text.contains("\nNilai tanggungan: 850.000.000 IDR");
    EXPECT_EQ(mortgagePages, 2) << "the mortgage and its cessie";
    EXPECT_EQ(std::count_if(ticked.begin(), ticked.end(),
                            [](const QString& t) { return t.contains("Hak Tanggungan/Hipotik/Credit Verband yang diroya"); }),
              1);
}

// The map walk: book 00010 without a measurement picture shows its parcel at "Cek Peta" over
// the service's tiles, "Kembali" returns; its data-quality entry opens the before/after map,
// "Pratinjau" prints it, and the tick confirms the entry with the printed image; the other two
// are ticked on their pages, and "Pengesahan" shows the captcha.
TEST_F(LandBookWalks, MapWalkShowsTheParcelAndConfirmsTheDataQualityEntry)
{
    LandBookCheckPage* page = openBook("10");
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(verificationOf(page));
    LandBookCheckState& state = page->state();

    ASSERT_NO_FATAL_FAILURE(clickRowOf(stepList(page, "MapCheck"), 0));
    auto* parcelMap = page->findChild<ParcelMapView*>();
    ASSERT_TRUE(parcelMap);
    ASSERT_TRUE(waitUntil([&] { return parcelMap->map()->cachedTiles() > 0; })) << "the service's tiles are drawn";
    shoot("landbook-parcel-map.png", 1000);
    clickButton(page->stepView(), "Kembali");
    ASSERT_TRUE(stepList(page, "Entries"));

    const int rows = listRowCount(stepList(page, "Entries"));
    ASSERT_EQ(rows, 3);
    bool sawDataQuality = false;
    for (int row = 0; row < rows; ++row) {
        ASSERT_NO_FATAL_FAILURE(clickRowOf(stepList(page, "Entries"), row));
        if (recordPage(page)) {
            clickShown(qobject_cast<QAbstractButton*>(recordPage(page)->backButton()));
            ASSERT_NO_FATAL_FAILURE(tickEntry(page, row));
            continue;
        }
        sawDataQuality = true;
        ASSERT_TRUE(waitUntil([&] { return page->findChild<MapPreviewScreen*>() != nullptr; }));
        auto* screen = page->findChild<MapPreviewScreen*>();
        ASSERT_TRUE(waitUntil([&] { return screen->state().previewPolygons.size() == 2; })) << "before and after";
        shoot("landbook-map-preview.png", 1000);
        clickButton(screen, "Pratinjau");
        ASSERT_TRUE(waitUntil([&] {
            auto* box = screen->findChild<QCheckBox*>("EntryConfirmed");
            return box && box->isVisible();
        })) << "the printed image with its tick";
        auto* label = screen->findChild<QLabel*>("EntryConfirmedLabel");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "Isian catatan ini sudah sesuai");
        shoot("landbook-map-preview-printed.png");
        auto* printed = shownChild<QWidget>(screen, "PreviewImage");
        ASSERT_TRUE(printed);
        EXPECT_EQ(cornersOffPanel(printed), QStringList()) << "the margins around the printed image";
        clickShown(screen->findChild<QCheckBox*>("EntryConfirmed"));
        EXPECT_TRUE(screen->findChild<QCheckBox*>("EntryConfirmed")->isChecked());
        EXPECT_TRUE(state.results().mapImage.startsWith("\x89PNG")) << "the printed image is the book's";
        ASSERT_TRUE(waitUntil([&] { return shownChild<QAbstractButton>(screen, "PreviewBack") != nullptr; }));
        clickShown(shownChild<QAbstractButton>(screen, "PreviewBack"));
        ASSERT_TRUE(stepList(page, "Entries"));
        EXPECT_TRUE(stepList(page, "Entries")->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool());
    }
    EXPECT_TRUE(sawDataQuality);

    clickButton(page->stepView(), "Pengesahan");
    EXPECT_TRUE(waitUntil([&] { return page->stepView()->findChild<QLineEdit*>("CaptchaInput") != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return buttonCalled(page->stepView(), "Validasi Buku Tanah") != nullptr; }));
}

// The approval walks: 00006 (electronic, with its picture) gets its draft, 00007 (a data repair
// without issuance) its conformity statement; "Selesai" saves either, and the saved book leaves
// the list.
TEST_F(LandBookWalks, ApprovalWalksSaveTheDraftAndTheStatement)
{
    const struct {
        const char* number;
        const char* document;
        const char* saved;
        const char* screenshot;
    } books[] = {{"6", "DraftPdf", "Buku tanah telah disimpan", nullptr},
                 {"7", "StatementPdf", "Surat pernyataan kesesuaian data berhasil disimpan", "landbook-statement.png"}};
    LandBookCheckPage* page = nullptr;
    for (const auto& book : books) {
        SCOPED_TRACE(book.number);
        if (!page) {
            page = openBook(book.number);
            ASSERT_TRUE(page);
        } else {
            // The next book from the same page: its search again by the keys.
            pressKeys(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_TRUE(SearchDialog::openOver(page));
            ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", book.number));
            ASSERT_NO_FATAL_FAILURE(tapResultRow(page, QString::fromLatin1(book.number).rightJustified(5, u'0')));
        }
        ASSERT_NO_FATAL_FAILURE(verificationOf(page));
        ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
        ASSERT_NO_FATAL_FAILURE(pictureArrived(page));
        clickButton(page->stepView(), "Pengesahan");
        ASSERT_TRUE(waitUntil([&] {
            auto* pdf = page->stepView()->findChild<QPdfView*>(book.document);
            return pdf && pdf->document() && pdf->document()->status() == QPdfDocument::Status::Ready;
        }));
        if (book.screenshot)
            shoot(book.screenshot, 4500); // the notice of the made document goes first
        clickButton(page->stepView(), "Selesai");
        ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == book.saved; }))
            << (notice() ? notice()->message.toStdString() : "no notice");
        EXPECT_EQ(page->rowList()->count(), 0) << "the saved book left the list";
    }
}

// Books with findings, walked by the new officer, who first accepts the usage agreement: book
// 00001 fails most findings, "Verifikasi" stays closed, "Laporan" shows the report.
TEST_F(LandBookWalks, NewOfficerReadsTheFindingsAndTheReport)
{
    HomePage* home = logIn(TestUsers::newOfficer, TestUsers::newOfficerPassword,
                           QStringLiteral("Kantor Pertanahan Kota Arunika"), true);
    ASSERT_TRUE(home);
    // Sent beside the sign-in, over a connection of its own: it may arrive after the home page.
    EXPECT_TRUE(waitUntil([&] { return app().requestsTo("updateuseragreement").size() >= 1; }));
    EXPECT_EQ(app().requestsTo("updateuseragreement").size(), 1) << "the agreement was accepted";
    EXPECT_EQ(home->greetingText(), "Selamat datang, Bayu Pratama") << "the name in the access token";
    EXPECT_EQ(home->officeText(), "Kantor Pertanahan Kota Arunika");
    LandBookCheckPage* page = openBook("1", home);
    ASSERT_TRUE(page);
    EXPECT_GT(failedRows(page).size(), listRowCount(stepList(page, "Findings")) / 2) << "most findings fail";
    shoot("landbook-evaluation.png");
    clickButton(page->stepView(), "Verifikasi");
    EXPECT_FALSE(stepList(page, "Entries")) << "no verification with failed findings";
    EXPECT_TRUE(awaitNotice()) << "the refusal is said";

    clickButton(page->stepView(), "Laporan");
    ASSERT_TRUE(waitUntil([&] {
        auto* pdf = page->stepView()->findChild<QPdfView*>("ReportPdf");
        return pdf && pdf->document() && pdf->document()->pageCount() >= 1;
    }));
    if (!screenshotDir().isEmpty()) {
        // The report as the service made it, for scripts/screenshots.sh to draw its first page.
        QFile pdf(QDir(screenshotDir()).filePath(QStringLiteral("landbook-report.pdf")));
        ASSERT_TRUE(page->state().results().reportPdf && pdf.open(QIODevice::WriteOnly));
        pdf.write(*page->state().results().reportPdf);
    }
    clickButton(page->stepView(), "Kembali");
    EXPECT_TRUE(page->stepView()->findChild<QLabel*>("Score"));
}

// The way home and into another kind by keys alone: Back (Alt+Left) leaves the land book's
// evaluation for the home page, Return on "Satuan Rumah Susun" opens that page, where Back
// leaves the search card that opened by itself; on the mortgage-book page Tab's round ends on
// the app bar's arrow, which Space presses.
TEST_F(LandBookWalks, BackKeyLeadsHomeFromAnyPageAndIntoAnotherKind)
{
    const KeysOnly keysOnly;
    HomePage* home = logInAsOfficerByKeys();
    auto* land = openTileByKeys<LandBookCheckPage>(home, QStringLiteral("Buku Tanah"));
    ASSERT_TRUE(land);
    ASSERT_NO_FATAL_FAILURE(searchByKeys(land, "Desa Sukamaju", {{SearchInput::Number, "10"}}));
    ASSERT_NO_FATAL_FAILURE(openResultByKeys(land, "00010"));
    ASSERT_TRUE(waitUntil([&] { return !land->showsSpinner() && land->stepView()->findChild<QLabel*>("Score"); }));
    const QPointer<LandBookCheckPage> leaving(land);
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Left, Qt::AltModifier));
    ASSERT_EQ(signedIn()->stack()->top(), home) << "Back leads home";
    EXPECT_TRUE(!leaving || !leaving->isVisible()) << "the page is closed";

    ASSERT_TRUE(focusComes([&](QWidget* w) { return w == home || home->isAncestorOf(w); })) << "the home page takes the keys";
    auto* strata = openTileByKeys<CheckPageFrame>(home, QStringLiteral("Satuan Rumah Susun"));
    ASSERT_TRUE(strata);
    ASSERT_TRUE(SearchDialog::openOver(strata)->isAncestorOf(keyFocus())) << "the search card has the keys";
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Left, Qt::AltModifier));
    ASSERT_EQ(signedIn()->stack()->top(), home) << "Back leads home from the open card";

    ASSERT_TRUE(focusComes([&](QWidget* w) { return w == home || home->isAncestorOf(w); }));
    auto* mortgage = openTileByKeys<CheckPageFrame>(home, QStringLiteral("Hak Tanggungan"));
    ASSERT_TRUE(mortgage);
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
    ASSERT_FALSE(SearchDialog::openOver(mortgage));
    QWidget* arrow = mortgage->findChild<QWidget*>("Back");
    ASSERT_NO_FATAL_FAILURE(tabTo([&](QWidget* w) { return w == arrow; }, "the back arrow"));
    EXPECT_EQ(arrow->accessibleName(), "Kembali ke beranda");
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
    EXPECT_EQ(signedIn()->stack()->top(), home);
}

// Escape on the search card closes it as a click beside it does: no search is sent, and the
// rows and the step on the page stay as they were; over open choices it closes those first.
TEST_F(LandBookWalks, EscapeClosesTheSearchCard)
{
    LandBookCheckPage* page = openBook("1");
    ASSERT_TRUE(page);
    const int searches = int(app().requestsTo("querybukutanah").size());
    pressKeys(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    SearchDialog* dialog = SearchDialog::openOver(page);
    ASSERT_TRUE(dialog) << "Control+Shift+L opens the search";
    ASSERT_NO_FATAL_FAILURE(typeInto(dialog->textInput(SearchInput::Number), "8"));
    // The first Escape closes the open choices only, the second the card.
    SelectField* regions = dialog->selector(SearchInput::Region);
    clickShown(regions->field());
    ASSERT_TRUE(regions->popup() && regions->popup()->isVisible());
    pressKey(regions->popup()->list(), Qt::Key_Escape);
    EXPECT_TRUE(!regions->popup() || !regions->popup()->isVisible());
    EXPECT_EQ(SearchDialog::openOver(page), dialog);
    dialog->textInput(SearchInput::Number)->setFocus(Qt::MouseFocusReason);
    pressKeys(Qt::Key_Escape);
    EXPECT_FALSE(SearchDialog::openOver(page));
    spin(100);
    EXPECT_EQ(app().requestsTo("querybukutanah").size(), searches) << "no search";
    EXPECT_EQ(rowTitles(page), QStringList{"00001"});
    EXPECT_TRUE(page->stepView()->findChild<QLabel*>("Score")) << "the evaluation stays";
}

// Escape on the report goes back to the evaluation as "Kembali" does, wherever the focus is
// on the page; the report is kept and shown again without a new request.
TEST_F(LandBookWalks, EscapeClosesTheReport)
{
    LandBookCheckPage* page = openBook("1");
    ASSERT_TRUE(page);
    const QString score = page->stepView()->findChild<QLabel*>("Score")->text();
    const struct {
        const char* focus;
        std::function<void()> moveFocus; // none: where the click on "Laporan" left it
    } cases[] = {
        {"as the click left it", nullptr},
        {"on the result list, as Tab brings it", [&] { page->rowList()->setFocus(Qt::TabFocusReason); }},
        {"on the report, clicked",
         [&] {
             auto* pdf = page->stepView()->findChild<QPdfView*>("ReportPdf");
             clickWhere(pdf->viewport(), pdf->viewport()->rect().center());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        clickButton(page->stepView(), "Laporan");
        ASSERT_TRUE(waitUntil([&] { return page->stepView()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
        if (c.moveFocus)
            c.moveFocus();
        pressKeys(Qt::Key_Escape);
        ASSERT_TRUE(page->stepView()->findChild<QLabel*>("Score")) << "back on the evaluation";
        EXPECT_EQ(page->stepView()->findChild<QLabel*>("Score")->text(), score);
    }
    EXPECT_EQ(app().requestsTo("createkelengkapanbt").size(), 1) << "the report was kept";
}

// What "Selesai" of book 00006 or 00007 saves once the block is written.
struct HeldSave {
    const char* book;     // the book saved
    const char* other;    // the other book of the search "6-7"
    const char* document; // the view "Selesai" stands under
    const char* operation;
    const char* saved; // the success notice
};

const HeldSave draftSave{"00006", "00007", "DraftPdf", "saveDraft", "Buku tanah telah disimpan"};
const HeldSave statementSave{"00007", "00006", "StatementPdf", "savekesesuaianbt",
                             "Surat pernyataan kesesuaian data berhasil disimpan"};

// The late saves: "Selesai" pressed while the book's block is still being written.
class LandBookHeldSaveWalks : public LandBookWalks {
protected:
    // Books 00006 and 00007 found by one search, the book of the save checked, every entry
    // ticked, "Pengesahan" and the document "Selesai" saves on screen.
    LandBookCheckPage* documentToSave(const HeldSave& save, HomePage** home = nullptr)
    {
        HomePage* signedInHome = logInAsOfficer();
        if (home)
            *home = signedInHome;
        auto* page = openTile<LandBookCheckPage>(signedInHome, QStringLiteral("Buku Tanah"));
        [&] {
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", "6-7"));
            ASSERT_EQ(resultTitles(page), (QStringList{"00006", "00007"}));
            ASSERT_NO_FATAL_FAILURE(tapResultRow(page, save.book));
            // "Pengesahan" asks for the parcel's picture, which comes after the evaluation.
            ASSERT_TRUE(waitUntil([&] { return !page->state().runPending(); })) << "the parcel's picture";
            ASSERT_NO_FATAL_FAILURE(verificationOf(page));
            ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
            ASSERT_NO_FATAL_FAILURE(pictureArrived(page));
            clickButton(page->stepView(), "Pengesahan");
            ASSERT_TRUE(waitUntil([&] {
                auto* pdf = page->stepView()->findChild<QPdfView*>(save.document);
                return pdf && pdf->document() && pdf->document()->status() == QPdfDocument::Status::Ready;
            })) << noticeText().toStdString();
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }
};

// "Selesai" pressed on one book while its block is still being written, then a tap on the other
// book, whose check starts before the block is done: the save still reaches the service once and
// its notice is shown; the saved book's row leaves the list, and the book now on screen keeps
// its row, its step and its marks. On the draft road (00006, then 00007) and on the statement
// road (00007, then 00006, whose row stays where it is).
class LandBookHeldSaveRoads : public LandBookHeldSaveWalks, public ::testing::WithParamInterface<HeldSave> {};

TEST_P(LandBookHeldSaveRoads, ASavePressedBeforeTheNextBooksCheckTakesOnlyItsOwnRow)
{
    const HeldSave& save = GetParam();
    LandBookCheckPage* page = documentToSave(save);
    ASSERT_TRUE(page);
    const QString firstBook = page->state().results().checkedDocumentId();

    HeldWorkers writers(&workerPool());
    clickButton(page->stepView(), "Selesai");
    ASSERT_NO_FATAL_FAILURE(clickResultRow(page, save.other));
    ASSERT_TRUE(waitUntil([&] { return page->state().results().checkedDocumentId() != firstBook; }))
        << "the other book's check started";
    EXPECT_TRUE(app().requestsTo(save.operation).isEmpty()) << "the block is still being written";
    writers.release();

    ASSERT_TRUE(waitUntil([&] { return app().requestsTo(save.operation).size() == 1; })) << "the save was dropped";
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == save.saved; })) << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        return !page->showsSpinner() && page->stepView()->findChild<QLabel*>("Score") != nullptr;
    })) << "the other book's evaluation";
    spin(50);
    EXPECT_EQ(page->state().step, LandBookStep::Evaluation);
    EXPECT_EQ(resultTitles(page), QStringList{save.other}) << "the saved book left the list";
    EXPECT_EQ(page->rowList()->currentRow(), 0) << "the book on screen is still chosen";
    EXPECT_EQ(page->state().selectedRowIndex, 0);
    EXPECT_FALSE(page->state().results().draftSaved);
    EXPECT_FALSE(page->state().results().statementSaved);
    EXPECT_FALSE(page->state().results().approvalSaving);
    EXPECT_NE(page->state().results().checkedDocumentId(), firstBook);
    EXPECT_EQ(app().requestsTo(save.operation).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Roads, LandBookHeldSaveRoads, ::testing::Values(draftSave, statementSave),
                         [](const ::testing::TestParamInfo<HeldSave>& info) { return std::string(info.param.operation); });

// "Selesai" on the draft while its block is still being written, then Alt+Left home: the page
// is gone, and the save is still sent, once, and said on the home page.
TEST_F(LandBookHeldSaveWalks, ASaveWhosePageClosedIsSentAndSaidOnTheHomePage)
{
    HomePage* home = nullptr;
    LandBookCheckPage* page = documentToSave(draftSave, &home);
    ASSERT_TRUE(page);
    HeldWorkers writers(&workerPool());
    clickButton(page->stepView(), "Selesai");
    const QPointer<LandBookCheckPage> leaving(page);
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Left, Qt::AltModifier));
    ASSERT_EQ(signedIn()->stack()->top(), home) << "Back leads home";
    // Deleted as the program's own loop deletes it; a test's nested loops leave it for later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(leaving) << "the page is gone";
    EXPECT_TRUE(app().requestsTo("saveDraft").isEmpty()) << "the block is still being written";
    writers.release();

    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 1; })) << "the save was dropped";
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == "Buku tanah telah disimpan"; }))
        << noticeText().toStdString();
    EXPECT_EQ(signedIn()->stack()->top(), home);
    EXPECT_TRUE(home->isVisible());
    spin(50);
    EXPECT_EQ(app().requestsTo("saveDraft").size(), 1) << "sent once";
}

// How the service answers a held save or score, and what the window then tells.
struct HeldAnswer {
    int status;
    NoticeKind kind;
    const char* title;
    const char* message;
};

void PrintTo(const HeldAnswer& answer, std::ostream* os)
{
    *os << answer.status << " (" << answer.message << ')';
}

std::string heldAnswerName(const ::testing::TestParamInfo<HeldAnswer>& info)
{
    return "Status" + std::to_string(info.param.status);
}

// The score of book 00008 saved with its captcha and Return, its answer held by the service
// until the officer has chosen book 00007: its outcome is told on the page of the next book,
// in the score's own words, a failure as a failure.
class LandBookLateScoreWalks : public LandBookWalks, public ::testing::WithParamInterface<HeldAnswer> {};

TEST_P(LandBookLateScoreWalks, AScoreAnsweredAfterTheNextBookWasChosenIsTold)
{
    const HeldAnswer& held = GetParam();
    auto* page = openTile<LandBookCheckPage>(logInAsOfficer(), QStringLiteral("Buku Tanah"));
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(searchFor(page, "Desa Sukamaju", "7-8"));
    ASSERT_EQ(resultTitles(page), (QStringList{"00007", "00008"}));
    ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00008"));
    ASSERT_NO_FATAL_FAILURE(verificationOf(page));
    ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
    clickButton(page->stepView(), "Pengesahan");
    app().standIn.setRules(QJsonArray{
        QJsonObject{{"op", "savekelengkapanbt"}, {"hold", "score"}, {"status", held.status}, {"body", "{}"}}});
    ASSERT_NO_FATAL_FAILURE(answerCaptchaByKeys(page, page->captchaBox()));
    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("savekelengkapanbt").size() == 1; })) << "the score was sent";

    ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00007"));
    ASSERT_FALSE(notice() && notice()->message == held.message) << "not yet answered";
    app().standIn.release("score");
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == held.message; })) << noticeText().toStdString();
    EXPECT_EQ(notice()->kind, held.kind);
    EXPECT_EQ(notice()->title, held.title);
    EXPECT_TRUE(page->stepView()->findChild<QLabel*>("Score")) << "book 00007's evaluation stays";
    EXPECT_EQ(app().requestsTo("savekelengkapanbt").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, LandBookLateScoreWalks,
                         ::testing::Values(HeldAnswer{500, NoticeKind::Failure, "Gagal", "Skor validasi gagal didimpan telah disimpan"},
                                           HeldAnswer{200, NoticeKind::Success, "Sukses", "Skor validasi telah disimpan"}),
                         heldAnswerName);

// "Selesai" on book 00006's draft, its answer held; book 00007 chosen, then 00006 again and
// walked to its draft: its "Selesai" sends no second save and keeps its spinner until the first
// save's answer, which ends it. Saved: the book leaves the list and the page shows its help.
// Failed: the failure is told, "Selesai" is back and sends again.
class LandBookSavedTwiceWalks : public LandBookHeldSaveWalks, public ::testing::WithParamInterface<HeldAnswer> {};

TEST_P(LandBookSavedTwiceWalks, ABookChosenAgainWhileItsSaveIsOnItsWayIsNotSavedTwice)
{
    const HeldAnswer& held = GetParam();
    LandBookCheckPage* page = documentToSave(draftSave);
    ASSERT_TRUE(page);
    app().standIn.setRules(
        QJsonArray{QJsonObject{{"op", "saveDraft"}, {"hold", "save"}, {"status", held.status}, {"body", "{}"}, {"times", 1}}});
    clickButton(page->stepView(), "Selesai");
    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 1; })) << "the first save was sent";

    ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00007"));
    ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00006"));
    ASSERT_NO_FATAL_FAILURE(verificationOf(page));
    ASSERT_NO_FATAL_FAILURE(tickEveryEntry(page));
    ASSERT_NO_FATAL_FAILURE(draftAfterPengesahan(page));
    clickButton(page->stepView(), "Selesai");
    EXPECT_TRUE(page->stepView()->findChild<QWidget*>("SaveSpinner")) << "the press waits for the first save";

    app().standIn.release("save");
    ASSERT_TRUE(waitUntil([&] { return WorkToFinish::held() == 0; })) << "every save has its answer";
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == held.message; })) << noticeText().toStdString();
    EXPECT_EQ(notice()->kind, held.kind);
    EXPECT_EQ(app().requestsTo("saveDraft").size(), 1) << "one save of the book";
    if (held.status == 200) {
        EXPECT_EQ(resultTitles(page), QStringList{"00007"}) << "the saved book left the list";
        EXPECT_EQ(page->state().step, LandBookStep::Help);
        return;
    }
    EXPECT_EQ(resultTitles(page), (QStringList{"00006", "00007"}));
    ASSERT_FALSE(page->stepView()->findChild<QWidget*>("SaveSpinner")) << "the press ended with the failure";
    clickButton(page->stepView(), "Selesai");
    ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 2; })) << "saved again after the failure";
    ASSERT_TRUE(waitUntil([&] { return resultTitles(page) == QStringList{"00007"}; })) << "then the book left the list";
}

INSTANTIATE_TEST_SUITE_P(Answers, LandBookSavedTwiceWalks,
                         ::testing::Values(HeldAnswer{200, NoticeKind::Success, "Sukses", "Buku tanah telah disimpan"},
                                           HeldAnswer{500, NoticeKind::Failure, "Gagal",
                                                      "Buku tanah tidak berhasil disimpan (500)"}),
                         heldAnswerName);

// "Selesai" on book 00006's draft, its answer held; book 00006 chosen again (at once, or after
// book 00007), and its check held at one of its requests; the save's answer then comes: the book
// leaves the list and the page shows its help. The check's held answers let go, nothing of the
// saved book shows: no evaluation, no spinner, and the next book chosen is checked.
TEST_F(LandBookHeldSaveWalks, ABookSavedWhileItIsCheckedAgainIsNotShownAgain)
{
    const struct {
        const char* when;
        bool otherBookFirst;
        const char* heldAt; // the operation of the check whose answers wait
    } cases[] = {
        {"chosen again at once, its repair gate held", false, "getstatusperbaikandokumen"},
        {"chosen again at once, its detail held", false, "getrawdetailbt"},
        {"chosen again at once, its entries' records held", false, "getrawdata*"},
        {"chosen again after book 00007, its repair gate held", true, "getstatusperbaikandokumen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        SetUp();
        LandBookCheckPage* page = documentToSave(draftSave);
        ASSERT_TRUE(page);
        const QString heldAt = QString::fromLatin1(c.heldAt);
        const auto heldRequests = [&] {
            const QString prefix = heldAt.endsWith(u'*') ? heldAt.chopped(1) : heldAt;
            int n = 0;
            for (const StandInRequest& r : app().standIn.requests())
                n += heldAt.endsWith(u'*') ? r.op.startsWith(prefix) : r.op == prefix;
            return n;
        };
        app().standIn.setRules(QJsonArray{
            QJsonObject{{"op", "saveDraft"}, {"hold", "save"}, {"status", 200}, {"body", "{}"}, {"times", 1}}});
        clickButton(page->stepView(), "Selesai");
        ASSERT_TRUE(waitUntil([&] { return app().requestsTo("saveDraft").size() == 1; })) << "the save was sent";
        if (c.otherBookFirst)
            ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00007"));
        app().standIn.setRules(QJsonArray{
            QJsonObject{{"op", "saveDraft"}, {"hold", "save"}, {"status", 200}, {"body", "{}"}, {"times", 1}},
            QJsonObject{{"op", c.heldAt}, {"hold", "check"}}});
        const int before = heldRequests();
        ASSERT_NO_FATAL_FAILURE(clickResultRow(page, "00006"));
        ASSERT_TRUE(waitUntil([&] { return heldRequests() > before; })) << "the check reached its held request";

        app().standIn.release("save");
        ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == "Buku tanah telah disimpan"; }))
            << noticeText().toStdString();
        EXPECT_EQ(resultTitles(page), QStringList{"00007"}) << "the saved book left the list";
        app().standIn.release("check");
        // The check of the saved book, had it gone on, ends with its evaluation.
        ASSERT_TRUE(waitUntil([&] { return !page->state().runPending(); }));
        spin(50);
        EXPECT_EQ(page->state().step, LandBookStep::Help);
        EXPECT_FALSE(page->stepView()->findChild<QLabel*>("Score")) << "the saved book's evaluation shows";
        EXPECT_FALSE(page->showsSpinner());
        EXPECT_EQ(resultTitles(page), QStringList{"00007"});
        ASSERT_NO_FATAL_FAILURE(tapResultRow(page, "00007")) << "the next book is checked";
        EXPECT_EQ(app().requestsTo("saveDraft").size(), 1);
    }
}

} // namespace
