#include "support/FocusShown.h"
#include "support/Keyboard.h"
#include "support/MortgageSurveyWalk.h"
#include "support/Screenshots.h"

#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "recordpages/ui/RecordPageView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPdfView>
#include <QPrintDialog>

namespace {

// The README's mortgage-book walks, from the login to the walk's end, by keys and clicks.
class MortgageWalks : public MortgageSurveyWalk {
protected:
    // Logs in, opens "Hak Tanggungan", types the number and the year and taps the book's row;
    // waits for its evaluation.
    void openBook(const QString& number)
    {
        page = openTile<MortgageBookCheckPage>(QStringLiteral("Hak Tanggungan"));
        ASSERT_TRUE(page);
        if (!screenshotDir().isEmpty()) {
            root->setWindowTitle("Lumora");
            root->move(0, 0);
        }
        ASSERT_NO_FATAL_FAILURE(search({{SearchInput::Number, QString::number(number.toInt())},
                                        {SearchInput::Year, QStringLiteral("2021")}},
                                       QStringList{number}));
        ASSERT_NO_FATAL_FAILURE(tapRow(number));
        ASSERT_TRUE(waitUntil([&] { return !page->state().runPending() && page->state().step == MortgageBookStep::Evaluation; }))
            << noticeText().toStdString();
        ASSERT_TRUE(label("Score").startsWith("Skor validitas: ")) << label("Score").toStdString();
    }
    // Ticks the record page on screen by its box and goes back by its round button.
    void tickAndGoBack()
    {
        auto* record = qobject_cast<RecordPageView*>(view());
        ASSERT_TRUE(record);
        ASSERT_NO_FATAL_FAILURE(clickOn(record->checkBox()));
        ASSERT_TRUE(waitUntil([&] {
            auto* now = qobject_cast<RecordPageView*>(view());
            return now && now->checkBox()->isChecked() && now->backButton()->isVisible();
        })) << "the ticked page on screen again";
        ASSERT_NO_FATAL_FAILURE(clickOn(qobject_cast<RecordPageView*>(view())->backButton()));
        ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    }

    // By keys alone: the login, the tile, the number and the year typed, Space on the book's
    // row; waits for its evaluation.
    void openBookByKeys(const QString& number)
    {
        page = openMortgageBookByKeys(number);
        ASSERT_TRUE(page);
    }

    MortgageBookCheckPage* page = nullptr;
};

// 00123: every finding passes; the report, one entry ticked on its record page, the draft, and
// "Selesai" saves it: the book leaves the list.
TEST_F(MortgageWalks, ElectronicBookTakesTheDraftRoadToSelesai)
{
    ASSERT_NO_FATAL_FAILURE(openBook("00123"));
    EXPECT_EQ(label("FollowUp"), "Rekomendasi: Lanjutkan kepada pengecekan kesesuaian data");
    press("Laporan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    press("Kembali");
    press("Lanjut Cek Kesesuaian");
    ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    ASSERT_GE(listTexts("Entries").size(), 1);
    tapListRow("Entries", 0); // the opening entry, first as the book lists it
    ASSERT_NO_FATAL_FAILURE(tickAndGoBack());
    EXPECT_EQ(page->state().entryRemarks.size(), 1);
    press("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; })) << noticeText().toStdString();
    press("Selesai");
    ASSERT_TRUE(waitUntil([&] { return page->state().step == MortgageBookStep::Help; })) << noticeText().toStdString();
    EXPECT_EQ(requestCount("saveDraftBTHT"), 1);
    EXPECT_TRUE(rowTitles().isEmpty()) << "the saved book left the list";
}

// 00123's "Kembali" of its draft leads on to the conformity statement, which the service makes
// then, and whose "Selesai" saves the statement in the draft's place; that one's "Kembali" leads
// to the entries, from where "Lanjut Konfirmasi" shows the draft again.
TEST_F(MortgageWalks, KembaliOfTheDraftLeadsToAStatementThatSelesaiSaves)
{
    const auto shown = [&](const char* pdf) {
        return waitUntil([&] { return view() && view()->findChild<QPdfView*>(pdf) != nullptr; });
    };
    ASSERT_NO_FATAL_FAILURE(openBook("00123"));
    press("Lanjut Cek Kesesuaian");
    press("Lanjut Konfirmasi");
    ASSERT_TRUE(shown("DraftPdf")) << noticeText().toStdString();
    EXPECT_EQ(label("StepTitle"), "4. DRAFT PENGESAHAN");
    press("Kembali");
    ASSERT_TRUE(shown("StatementPdf")) << noticeText().toStdString();
    EXPECT_EQ(label("StepTitle"), "3. DRAFT PENGESAHAN");
    EXPECT_EQ(requestCount("createkesesuaianbtht"), 1);
    press("Kembali");
    EXPECT_EQ(label("StepTitle"), "2. Cek Kesesuaian Data");
    press("Lanjut Konfirmasi");
    ASSERT_TRUE(shown("DraftPdf")) << noticeText().toStdString();
    press("Kembali");
    ASSERT_TRUE(shown("StatementPdf")) << noticeText().toStdString();
    press("Selesai");
    ASSERT_TRUE(waitUntil([&] { return page->state().step == MortgageBookStep::Help; })) << noticeText().toStdString();
    EXPECT_EQ(noticeText(), "Surat pernyataan kesesuaian data berhasil disimpan");
    EXPECT_EQ(requestCount("savekesesuaianbt"), 1);
    EXPECT_EQ(requestCount("saveDraftBTHT"), 0) << "the draft was not saved";
    EXPECT_TRUE(rowTitles().isEmpty()) << "the book left the list";
}

// The report, the draft and the conformity statement of 00123, each with the keys on it, as the
// screen draws them: a frame runs round the document's edge, standing 3:1 apart from what is
// drawn there while the keys are on the step's button beside it.
TEST_F(MortgageWalks, EachDocumentShowsTheFocusAsItHasTheKeys)
{
    const auto expectFocusShownOn = [&](const char* name, const QString& beside) {
        SCOPED_TRACE(name);
        auto* document = view() ? view()->findChild<QPdfView*>(name) : nullptr;
        ASSERT_TRUE(document);
        QWidget* button = buttonCalled(view(), beside);
        ASSERT_TRUE(button) << beside.toStdString();
        const FocusShown::Drawn drawn = FocusShown::drawnWithAndWithoutTheFocus(document, button);
        ASSERT_TRUE(document->hasFocus());
        EXPECT_GE(FocusShown::weakestChangeAcrossTheEdge(drawn, FocusShown::controlIn(document)), 3.0)
            << "no frame all round the document";
    };
    ASSERT_NO_FATAL_FAILURE(openBook("00123"));
    press("Laporan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(expectFocusShownOn("ReportPdf", QStringLiteral("Kembali")));
    press("Kembali");
    press("Lanjut Cek Kesesuaian");
    press("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; })) << noticeText().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectFocusShownOn("DraftPdf", QStringLiteral("Selesai")));
    press("Kembali");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; })) << noticeText().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectFocusShownOn("StatementPdf", QStringLiteral("Selesai")));
}

// 00124: a defect for every rule, the findings on their list, the report; the verification
// stays closed.
TEST_F(MortgageWalks, DefectBookShowsItsEvaluationAndReport)
{
    ASSERT_NO_FATAL_FAILURE(openBook("00124"));
    const QStringList findings = listTexts("Findings");
    EXPECT_TRUE(findings.contains("Indeks catatan belum berurutan")) << findings.join('\n').toStdString();
    EXPECT_TRUE(findings.contains("Roya (3) tidak terikat ke hak tanggungan"));
    EXPECT_TRUE(label("FollowUp").startsWith("Rekomendasi: ")) << label("FollowUp").toStdString();
    EXPECT_EQ(label("StepTitle"), "1. VALIDASI");
    if (!screenshotDir().isEmpty()) {
        spin(700);
        shootScreen("mortgage-evaluation.png");
    }
    press("Laporan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    press("Kembali");
    press("Lanjut Cek Kesesuaian");
    EXPECT_EQ(page->state().step, MortgageBookStep::Evaluation) << "not with failed findings";
}

// 00125: signed; past the entry list its card with the signer, and "Cetak" opens the print
// dialog on the draft at once.
TEST_F(MortgageWalks, SignedBookShowsItsCardAndCetakOpensThePrintDialog)
{
    ASSERT_NO_FATAL_FAILURE(openBook("00125"));
    press("Lanjut Cek Kesesuaian");
    ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    press("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Cetak") != nullptr; })) << noticeText().toStdString();
    EXPECT_EQ(label("SignedBook"), "Buku Tanah: 00125");
    EXPECT_EQ(label("Signer"), "Ditandatangani oleh: Rina Kusumawati");
    EXPECT_EQ(label("ApprovalStatus"), "Status Pengesahan: TTE");
    if (!screenshotDir().isEmpty()) {
        spin(700);
        shootScreen("mortgage-signed.png");
    }
    const auto dialogSeen = whenDialogOpens<QPrintDialog>([](QPrintDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    press("Cetak");
    EXPECT_TRUE(*dialogSeen) << "the print dialog opened";
    EXPECT_EQ(requestCount("getstatuscetak"), 0);
    EXPECT_EQ(page->state().step, MortgageBookStep::DraftApproval) << "the card stays after the dialog";
}

// 00126: its latest entry an unissued data repair; the ticked opening entry becomes the
// statement's remark and "Selesai" stores the statement.
TEST_F(MortgageWalks, UnissuedRepairTakesTheStatementRoadToSelesai)
{
    ASSERT_NO_FATAL_FAILURE(openBook("00126"));
    press("Lanjut Cek Kesesuaian");
    ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    ASSERT_EQ(listTexts("Entries").size(), 2);
    tapListRow("Entries", 0); // the opening entry, above the repair as the book lists them
    ASSERT_NO_FATAL_FAILURE(tickAndGoBack());
    press("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }))
        << noticeText().toStdString();
    EXPECT_EQ(requestCount("getDraftBTHT"), 0);
    press("Selesai");
    ASSERT_TRUE(waitUntil([&] { return page->state().step == MortgageBookStep::Help; })) << noticeText().toStdString();
    EXPECT_EQ(noticeText(), "Surat pernyataan kesesuaian data berhasil disimpan");
    EXPECT_EQ(requestCount("savekesesuaianbt"), 1);
    EXPECT_TRUE(rowTitles().isEmpty());
}

// 00126 by the mouse through the window, with Escape from the repair's "Kosong" page: it leads
// back to the evaluation, as its "Kembali" does (not to the entries, as a record page's way
// back does), so "Lanjut Cek Kesesuaian" comes first; then the first click on "Lanjut
// Konfirmasi" asks for the statement.
TEST_F(MortgageWalks, AfterEscapeFromKosongTheFirstClickOnLanjutKonfirmasiAsksForTheStatement)
{
    // Through the window, as the window system hands the mouse to it.
    const auto clickAt = [](QWidget* w, QPoint at) {
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, at));
        spin(5);
    };
    const auto clickButton = [&](const QString& text) {
        QAbstractButton* b = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (b = buttonCalled(view(), text)) != nullptr; })) << text.toStdString();
        clickAt(b, b->rect().center());
    };
    const auto clickRow = [&](int row) {
        QAbstractItemView* list = listViewNamed(view(), "Entries");
        ASSERT_TRUE(list);
        spin(1);
        clickAt(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    };
    ASSERT_NO_FATAL_FAILURE(openBook("00126"));
    ASSERT_NO_FATAL_FAILURE(clickButton("Lanjut Cek Kesesuaian"));
    ASSERT_NO_FATAL_FAILURE(clickRow(0));
    auto* record = qobject_cast<RecordPageView*>(view());
    ASSERT_TRUE(record);
    clickAt(record->checkBox(), record->checkBox()->rect().center());
    ASSERT_TRUE(waitUntil([&] {
        auto* now = qobject_cast<RecordPageView*>(view());
        return now && now->checkBox()->isChecked() && now->backButton()->isVisible();
    }));
    QWidget* back = qobject_cast<RecordPageView*>(view())->backButton();
    clickAt(back, back->rect().center());
    ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    ASSERT_NO_FATAL_FAILURE(clickRow(1));
    ASSERT_TRUE(view()->findChild<QLabel*>() && view()->findChild<QLabel*>()->text() == "Kosong");
    Keyboard keyboard;
    ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::escape));
    ASSERT_EQ(page->state().step, MortgageBookStep::Evaluation);
    ASSERT_NO_FATAL_FAILURE(clickButton("Lanjut Cek Kesesuaian"));
    ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    ASSERT_NO_FATAL_FAILURE(clickButton("Lanjut Konfirmasi"));
    EXPECT_EQ(page->state().step, MortgageBookStep::DraftApproval) << "the first click did nothing";
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }))
        << noticeText().toStdString();
    EXPECT_EQ(requestCount("createkesesuaianbtht"), 1);
}

// 00123 by the keyboard alone, with no mouse event: the entries ticked on their record pages,
// the draft, and "Selesai" saves it.
TEST_F(MortgageWalks, ElectronicBookByTheKeyboardAloneToSelesai)
{
    const KeysOnly keysOnly;
    ASSERT_NO_FATAL_FAILURE(openBookByKeys("00123"));
    ASSERT_NO_FATAL_FAILURE(pressButton("Lanjut Cek Kesesuaian"));
    ASSERT_EQ(page->state().step, MortgageBookStep::Verification);
    ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(page));
    ASSERT_NO_FATAL_FAILURE(pressButton("Lanjut Konfirmasi"));
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Selesai") != nullptr; })) << noticeText().toStdString();
    ASSERT_NO_FATAL_FAILURE(pressButton("Selesai"));
    ASSERT_TRUE(waitUntil([&] { return page->state().step == MortgageBookStep::Help; })) << noticeText().toStdString();
    EXPECT_EQ(requestCount("saveDraftBTHT"), 1);
    EXPECT_TRUE(rowTitles().isEmpty()) << "the saved book left the list";
}

// The entry without a record page of 00126 (its last, the data repair) shows "Kosong": Tab goes round its "Kembali",
// the result list and the app bar's arrow and menu, and Escape goes back as "Kembali" does.
TEST_F(MortgageWalks, EmptyRecordStepKeepsTabOnItsKembaliAndEscapeLeavesIt)
{
    const KeysOnly keysOnly;
    ASSERT_NO_FATAL_FAILURE(openBookByKeys("00126"));
    ASSERT_NO_FATAL_FAILURE(pressButton("Lanjut Cek Kesesuaian"));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == listViewNamed(view(), "Entries"); }, "the entries"));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_End));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    ASSERT_EQ(page->state().step, MortgageBookStep::RecordPage);
    ASSERT_TRUE(view()->findChild<QLabel*>() && view()->findChild<QLabel*>()->text() == "Kosong");
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, "Kembali", view()); }, "Kembali"));
    const QList<QWidget*> stops = tabRound(page);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(stops.size(), 4) << widgetNames(stops).join(", ").toStdString();
    EXPECT_TRUE(stops.contains(page->rowList()));
    EXPECT_TRUE(stops.contains(page->findChild<QWidget*>("Back")));
    EXPECT_TRUE(stops.contains(page->findChild<QWidget*>("SearchMenu")));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
    EXPECT_EQ(page->state().step, MortgageBookStep::Evaluation) << "as its Kembali";
}

// 00127: 00123 outside the electronic process; every finding passes, and past the entry list
// the captcha, answered with the code its box drew, saves the validation score.
TEST_F(MortgageWalks, AnalogBookEndsAtTheCaptchaWithItsSavedScore)
{
    ASSERT_NO_FATAL_FAILURE(openBook("00127"));
    EXPECT_EQ(label("FollowUp"), "Rekomendasi: Lanjutkan kepada pengecekan kesesuaian data");
    const int findings = listTexts("Findings").size();
    press("Lanjut Cek Kesesuaian");
    ASSERT_EQ(page->state().step, MortgageBookStep::Verification) << noticeText().toStdString();
    tapListRow("Entries", 0);
    ASSERT_NO_FATAL_FAILURE(tickAndGoBack());
    press("Lanjut Konfirmasi");
    ASSERT_NO_FATAL_FAILURE(answerTheCaptcha("Validasi Buku Tanah"));
    EXPECT_EQ(noticeText(), "Skor validasi telah disimpan");
    const QList<QJsonArray> scores = scoresSent("savekelengkapanbt");
    ASSERT_EQ(scores.size(), 1);
    EXPECT_EQ(scores.first().size(), findings);
    for (const QJsonValue& f : scores.first())
        EXPECT_TRUE(f.toObject().value("STATUS").toBool()) << f.toObject().value("RESULT").toString().toStdString();
    EXPECT_EQ(requestCount("getDraftBTHT") + requestCount("createkesesuaianbtht"), 0) << "no draft, no statement";
    EXPECT_EQ(page->state().step, MortgageBookStep::Approval) << "the captcha stays";
    EXPECT_EQ(rowTitles(), QStringList{"00127"}) << "the book stays in the list";
}

} // namespace
