#include "support/FocusShown.h"
#include "support/MortgageSurveyWalk.h"


#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/MeasurementMapStep.h"
#include "checks/survey/ui/MeasurementPicture.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "maps/ui/PrintMapView.h"
#include "recordpages/ui/RecordPageView.h"

#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPdfView>
#include <QStandardPaths>

namespace {

// The README's measurement-document and floor-plan walks, from the login to the walk's end, by
// keys and clicks.
class SurveyWalks : public MortgageSurveyWalk {
protected:
    // Logs in, taps the tile, closes the number search beside its card, opens the NIB search
    // with Control+Shift+B, types the NIB and taps the row; waits for the findings.
    void openByNib(const QString& tile, const QString& nib)
    {
        page = tile == QLatin1String("Gambar Denah") ? static_cast<MeasurementCheckPage*>(openTile<FloorPlanCheckPage>(tile))
                                                     : openTile<SurveyDocumentCheckPage>(tile);
        ASSERT_TRUE(page);
        ASSERT_NO_FATAL_FAILURE(clickBesideTheCard());
        ASSERT_NO_FATAL_FAILURE(pressKeys(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier));
        ASSERT_TRUE(waitUntil([&] { return searchCard() && searchCard()->textInput(SearchInput::Nib); }))
            << "Control+Shift+B opens the NIB search";
        ASSERT_NO_FATAL_FAILURE(search({{SearchInput::Nib, nib}}));
        const int pictures = requestCount("viewgambar");
        ASSERT_NO_FATAL_FAILURE(tapRow(rowTitles().first()));
        // A document with its picture is ready once the picture has arrived.
        ASSERT_TRUE(waitUntil([&] {
            return requestCount("viewgambar") > pictures && check().step == 1 && checkSettled(page);
        })) << noticeText().toStdString();
    }
    // By keys alone, to the findings.
    void openByNibByKeys(const QString& tile, const QString& nib)
    {
        page = openMeasurementByNibByKeys(tile, nib);
        ASSERT_TRUE(page);
    }
    MeasurementCheck& check() const { return page->check(); }
    QString stepTitle() const { return label("StepTitle"); }
    void waitForStep(int step)
    {
        ASSERT_TRUE(waitUntil([&] { return check().step == step; })) << check().step << " " << noticeText().toStdString();
    }

    MeasurementCheckPage* page = nullptr;
};

const QString agreementPdf = QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf");

// The survey walk: three passing findings, the picture at "2. VERIFIKASI" without "Tekstual"
// or "Perbaiki", the draft after "Pengesahan", and "Selesai" takes the row off the list.
TEST_F(SurveyWalks, VerifiedDocumentGoesThroughItsDraftToSelesai)
{
    ASSERT_NO_FATAL_FAILURE(openByNib("Surat Ukur", "10010101000001"));
    EXPECT_EQ(listTexts("Findings"), (QStringList{"Hanya ada satu surat ukur yang aktif", "Surat Ukur hanya memiliki satu edisi",
                                                  "Surat Ukur hanya memiliki satu persil"}));
    press("Verifikasi");
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    EXPECT_EQ(stepTitle(), "2. VERIFIKASI");
    auto* picture = view()->findChild<MeasurementPicture*>("MeasurementPicture");
    ASSERT_TRUE(picture && picture->showsImage());
    EXPECT_EQ(cornersOffPanel(picture), QStringList()) << "the margins around the picture";
    shoot("survey-picture.png");
    EXPECT_FALSE(buttonCalled(view(), "Tekstual"));
    EXPECT_FALSE(buttonCalled(view(), "Perbaiki"));
    press("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Selesai") != nullptr; })) << noticeText().toStdString();
    EXPECT_EQ(stepTitle(), "3. DRAFT PENGESAHAN");
    press("Selesai");
    ASSERT_NO_FATAL_FAILURE(waitForStep(0));
    EXPECT_EQ(requestCount("saveDraftsu"), 1);
    EXPECT_TRUE(rowTitles().isEmpty()) << "the row left the list";
}

// The map walks: a document without its drawing opens the map step at "Verifikasi"; the
// survey document's with the service's tiles and "Menggunakan OSM", the floor plan's with the
// unit's own layers and "Batas saja". "Pratinjau" shows its spinner until the printed map
// arrives, which the textual check then shows.
TEST_F(SurveyWalks, DocumentsWithoutTheirDrawingArePrintedFromTheMapStep)
{
    const struct {
        const char* tile;
        const char* nib;
        const char* tick;
        bool tiles;
        const char* printPath;
    } walks[] = {
        {"Surat Ukur", "10010101000004", "Menggunakan OSM", true, "/print/btel/buildreport.png"},
        {"Gambar Denah", "10010102100002", "Batas saja", false, "/print/gdel/buildreport.png"},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.nib);
        if (&walk != &walks[0]) {
            // Each walk starts at the login page.
            TearDown();
            SetUp();
        }
        ASSERT_NO_FATAL_FAILURE(openByNib(walk.tile, walk.nib));
        const int tileRequests = requestCount("getbasemap") + requestCount("getmap");
        press("Verifikasi");
        ASSERT_NO_FATAL_FAILURE(waitForStep(2));
        auto* step = qobject_cast<MeasurementMapStep*>(view());
        ASSERT_TRUE(step);
        ASSERT_TRUE(step->printTick());
        EXPECT_EQ(step->printTick()->text(), walk.tick);
        EXPECT_TRUE(step->mapView()->scaleChoice()) << "the scale choice";
        standIn->setRules(QJsonArray{QJsonObject{{"op", QString::fromLatin1(walk.printPath).mid(1)}, {"hold", "print"}}});
        press("Pratinjau");
        EXPECT_TRUE(view()->findChild<QWidget*>("MapPrintBusy")) << "the spinner stands for the button";
        EXPECT_FALSE(buttonCalled(view(), "Pratinjau"));
        standIn->release("print");
        ASSERT_NO_FATAL_FAILURE(waitForStep(3));
        standIn->setRules({});
        int prints = 0;
        for (const StandInRequest& r : standIn->requests())
            prints += r.family == QLatin1String("print") && r.path == walk.printPath;
        EXPECT_EQ(prints, 1);
        EXPECT_EQ(requestCount("getbasemap") + requestCount("getmap") > tileRequests, walk.tiles)
            << "the service's tiles under the survey document's map only";
        auto* picture = view()->findChild<MeasurementPicture*>("MeasurementPicture");
        ASSERT_TRUE(picture && picture->showsImage()) << "the printed map";
        EXPECT_EQ(cornersOffPanel(picture), QStringList()) << "the margins around the printed map";
    }
}

// The statement walk: electronic by its flag, its row not yet in the electronic process; the
// service makes the statement and "Simpan" saves it.
TEST_F(SurveyWalks, StatementOfAnElectronicDocumentIsSavedWithSimpan)
{
    ASSERT_NO_FATAL_FAILURE(openByNib("Surat Ukur", "10010101000005"));
    press("Verifikasi");
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    press("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Simpan") != nullptr; })) << noticeText().toStdString();
    EXPECT_EQ(stepTitle(), "3. DRAFT PENGESAHAN");
    EXPECT_EQ(requestCount("createkesesuaiansu"), 1);
    EXPECT_EQ(requestCount("getdraftsu"), 0);
    press("Simpan");
    ASSERT_NO_FATAL_FAILURE(waitForStep(0));
    EXPECT_EQ(requestCount("savekesesuaiansu"), 1);
    EXPECT_TRUE(rowTitles().isEmpty());
}

// The signed document: its card after "Pengesahan"; "Cek Blok Data" lists the stored version's
// findings and "Kembali" returns to the card; "Unggah Surat Ukur" picks a PDF and "Unggah"
// sends its bytes.
TEST_F(SurveyWalks, SignedDocumentCardStoredCheckAndScanUpload)
{
    ASSERT_NO_FATAL_FAILURE(openByNib("Surat Ukur", "10010101000003"));
    press("Verifikasi");
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    press("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Cek Blok Data") != nullptr; })) << noticeText().toStdString();
    EXPECT_EQ(label("SignedBook"), "Surat Ukur Nomor: 00013/Sukamaju/2019");
    EXPECT_TRUE(label("Signer").startsWith("Ditandatangani oleh: ")) << label("Signer").toStdString();
    EXPECT_TRUE(label("SignedOn").startsWith("Tanggal: ")) << label("SignedOn").toStdString();
    EXPECT_EQ(label("ApprovalStatus"), "Status Pengesahan: TTE");
    const int card = check().step;

    press("Cek Blok Data");
    ASSERT_NO_FATAL_FAILURE(waitForStep(9));
    EXPECT_EQ(listTexts("StoredFindings").size() + listTexts("Findings").size(), 4);
    press("Kembali");
    ASSERT_NO_FATAL_FAILURE(waitForStep(card));

    // The file chooser, open in the officer's documents folder (their home where they have
    // none), not where the program was started: the PDF's path typed into its name field, then
    // Return.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString firstFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const auto chooserSeen = whenDialogOpens<QFileDialog>(
        [firstFolder](QFileDialog* chooser) {
            EXPECT_EQ(chooser->windowTitle(), "Pilih file");
            EXPECT_EQ(chooser->directory().canonicalPath(), QFileInfo(firstFolder).canonicalFilePath());
            QApplication::setActiveWindow(chooser);
            auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            ASSERT_TRUE(waitUntil([&] { return name->hasFocus(); })) << "the name field has the focus";
            QTest::keyClicks(name, agreementPdf);
            QTest::keyClick(name, Qt::Key_Return);
        });
    press("Unggah Surat Ukur");
    EXPECT_TRUE(*chooserSeen) << "the file chooser opened";
    ASSERT_NO_FATAL_FAILURE(waitForStep(8));
    press("Unggah");
    ASSERT_TRUE(waitUntil([&] { return requestCount("storedokumenanalog") == 1; }));
    EXPECT_TRUE(waitUntil([&] { return noticeText() == "Surat ukur telah disimpan"; })) << noticeText().toStdString();
    QFile pdf(agreementPdf);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    for (const StandInRequest& r : standIn->requests())
        if (r.op == QLatin1String("storedokumenanalog"))
            EXPECT_TRUE(!r.parts.isEmpty() && r.parts.first().data == pdf.readAll()) << "the picked file's bytes";

    press("Kembali");

    // The next upload's chooser, back on the card, opens where this one was picked, kept in the
    // preferences store.
    ASSERT_NO_FATAL_FAILURE(waitForStep(7));
    press("Kembali");
    ASSERT_NO_FATAL_FAILURE(waitForStep(1));
    press("Verifikasi");
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    press("Pengesahan");
    ASSERT_NO_FATAL_FAILURE(waitForStep(card));
    const QString pickedFolder = QFileInfo(agreementPdf).absolutePath();
    const auto againSeen = whenDialogOpens<QFileDialog>([pickedFolder](QFileDialog* chooser) {
        EXPECT_EQ(chooser->directory().canonicalPath(), QFileInfo(pickedFolder).canonicalFilePath());
        chooser->reject();
    });
    press("Unggah Surat Ukur");
    EXPECT_TRUE(*againSeen) << "the file chooser opened again";
    EXPECT_EQ(check().step, card) << "a cancelled chooser changes nothing";
}

// The dead document shows a defect per rule and refuses "Verifikasi".
TEST_F(SurveyWalks, DeadDocumentRefusesVerification)
{
    ASSERT_NO_FATAL_FAILURE(openByNib("Surat Ukur", "10010000000004"));
    EXPECT_EQ(listTexts("Findings").size(), 8);
    press("Verifikasi");
    EXPECT_EQ(check().step, 1);
    EXPECT_EQ(noticeText(), "Masih ada elemen data yang tidak valid. Verifikasi belum dapat dilakukan sebelum seluruh "
                            "elemen data valid");
}

// The document whose description is still to be confirmed: "Tekstual", its tick, back, and
// the draft's save refused with 409 shows the service's text in a "Perhatian" dialog.
TEST_F(SurveyWalks, RefusedSaveShowsTheServiceTextInPerhatian)
{
    ASSERT_NO_FATAL_FAILURE(openByNib("Surat Ukur", "10010101000409"));
    press("Verifikasi");
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    press("Tekstual");
    ASSERT_NO_FATAL_FAILURE(waitForStep(4));
    const auto record = [this] {
        auto* self = qobject_cast<RecordPageView*>(view());
        return self ? self : view()->findChild<RecordPageView*>();
    };
    ASSERT_TRUE(record());
    EXPECT_EQ(record()->content().checkboxLabel, "Isian surat ukur ini sudah sesuai");
    ASSERT_NO_FATAL_FAILURE(clickOn(record()->checkBox()));
    ASSERT_TRUE(waitUntil([&] { return record() && record()->checkBox()->isChecked() && record()->backButton()->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(clickOn(record()->backButton()));
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    press("Pengesahan");
    press("Selesai");
    QMessageBox* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->findChild<QMessageBox*>()) != nullptr && dialog->isVisible(); }));
    EXPECT_EQ(dialog->windowTitle(), "Perhatian");
    EXPECT_EQ(dialog->text(), "Dokumen ini sedang disimpan oleh pengguna lain. Silahkan coba beberapa saat lagi");
    // Its "Ok" shows that it has the keys, as every control does.
    QWidget* ok = buttonCalled(dialog, "Ok");
    ASSERT_TRUE(ok);
    const FocusShown::Drawn drawn = FocusShown::drawnWithAndWithoutTheFocus(ok, nullptr);
    EXPECT_GE(FocusShown::pixelsMarked(drawn), FocusShown::enoughPixelsMarked(ok))
        << "the strongest change drawn is " << FocusShown::strongestChange(drawn) << ":1";
    const QPointer<QMessageBox> open(dialog);
    ASSERT_NO_FATAL_FAILURE(clickOn(buttonCalled(dialog, "Ok")));
    EXPECT_TRUE(waitUntil([&] { return !open || !open->isVisible(); }));
    EXPECT_EQ(rowTitles().size(), 1) << "the document stays in the list";
}

// The floor-plan walk: four passing findings, "Verifikasi", "Lanjut" to the draft, "Selesai".
TEST_F(SurveyWalks, FloorPlanGoesThroughLanjutToSelesai)
{
    ASSERT_NO_FATAL_FAILURE(openByNib("Gambar Denah", "10010102100001"));
    EXPECT_EQ(listTexts("Findings"), (QStringList{"Nama Gedung telah terisi", "Nomor Lantai telah terisi",
                                                  "Gambar Denah hanya memiliki satu edisi",
                                                  "Gambar Denah hanya memiliki satu persil"}));
    press("Verifikasi");
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    shoot("floorplan-picture.png");
    press("Lanjut");
    ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Selesai") != nullptr; })) << noticeText().toStdString();
    shoot("floorplan-draft.png", 4500); // the notice of the made draft goes first
    press("Selesai");
    ASSERT_NO_FATAL_FAILURE(waitForStep(0));
    EXPECT_TRUE(rowTitles().isEmpty());
}

// The survey and floor-plan walks by the keyboard alone, with no mouse event: "Verifikasi",
// the page's way to the draft and "Selesai" pressed with Space save the draft.
TEST_F(SurveyWalks, MeasurementDocumentsByTheKeyboardAloneToSelesai)
{
    const struct {
        const char* tile;
        const char* nib;
        const char* toDraft;
    } walks[] = {{"Surat Ukur", "10010101000001", "Pengesahan"}, {"Gambar Denah", "10010102100001", "Lanjut"}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.nib);
        if (&walk != &walks[0]) {
            TearDown();
            SetUp();
        }
        const KeysOnly keysOnly;
        ASSERT_NO_FATAL_FAILURE(openByNibByKeys(walk.tile, walk.nib));
        ASSERT_NO_FATAL_FAILURE(pressButton("Verifikasi"));
        ASSERT_NO_FATAL_FAILURE(waitForStep(3));
        ASSERT_NO_FATAL_FAILURE(pressButton(walk.toDraft));
        ASSERT_TRUE(waitUntil([&] { return buttonCalled(view(), "Selesai") != nullptr; })) << noticeText().toStdString();
        ASSERT_NO_FATAL_FAILURE(pressButton("Selesai"));
        ASSERT_NO_FATAL_FAILURE(waitForStep(0));
        EXPECT_EQ(requestCount("saveDraftsu"), 1);
        EXPECT_TRUE(rowTitles().isEmpty()) << "the row left the list";
    }
}

// The map step of a document without its drawing: Tab goes round its controls and the result
// list, and Escape goes back to the findings as its "Kembali" does.
TEST_F(SurveyWalks, MapStepKeepsTabOnItsControlsAndEscapeLeavesIt)
{
    const KeysOnly keysOnly;
    ASSERT_NO_FATAL_FAILURE(openByNibByKeys("Surat Ukur", "10010101000004"));
    ASSERT_NO_FATAL_FAILURE(pressButton("Verifikasi"));
    ASSERT_NO_FATAL_FAILURE(waitForStep(2));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return isButton(w, "Kembali", view()); }, "Kembali"));
    const QList<QWidget*> stops = tabRound(page);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::string shown = widgetNames(stops).join(", ").toStdString();
    for (const char* text : {"Tekstual", "Pratinjau", "Menggunakan OSM"})
        EXPECT_TRUE(std::any_of(stops.begin(), stops.end(), [&](QWidget* w) { return isButton(w, text); }))
            << text << " not in " << shown;
    EXPECT_TRUE(stops.contains(page->rowList())) << shown;
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
    EXPECT_EQ(check().step, 1) << "back on the findings";
}

// 10010101000006: 10010101000001 outside the electronic process; its three findings pass,
// "Pengesahan" shows the captcha, and each answer with the code its box drew saves the score.
TEST_F(SurveyWalks, AnalogDocumentEndsAtTheCaptchaWithItsSavedScore)
{
    ASSERT_NO_FATAL_FAILURE(openByNib("Surat Ukur", "10010101000006"));
    EXPECT_EQ(listTexts("Findings"), (QStringList{"Hanya ada satu surat ukur yang aktif", "Surat Ukur hanya memiliki satu edisi",
                                                  "Surat Ukur hanya memiliki satu persil"}));
    press("Verifikasi");
    ASSERT_NO_FATAL_FAILURE(waitForStep(3));
    auto* picture = view()->findChild<MeasurementPicture*>("MeasurementPicture");
    ASSERT_TRUE(picture && picture->showsImage());
    press("Pengesahan");
    ASSERT_NO_FATAL_FAILURE(answerTheCaptcha("Validasi Surat Ukur"));
    EXPECT_EQ(noticeText(), "Skor validasi telah disimpan");
    const QList<QJsonArray> scores = scoresSent("savekelengkapansu");
    ASSERT_EQ(scores.size(), 1);
    EXPECT_EQ(scores.first().size(), 3);
    for (const QJsonValue& f : scores.first())
        EXPECT_TRUE(f.toObject().value("STATUS").toBool()) << f.toObject().value("RESULT").toString().toStdString();
    EXPECT_EQ(requestCount("createkesesuaiansu") + requestCount("getdraftsu"), 0) << "no statement, no draft";
    press("Validasi Surat Ukur");
    EXPECT_TRUE(waitUntil([&] { return requestCount("savekelengkapansu") == 2; })) << "each match saves again";
    EXPECT_EQ(rowTitles().size(), 1) << "the document stays in the list";
}

} // namespace
