#include "checks/SearchDriver.h"
#include "support/WindowWalk.h"
#include "support/ListViewDriving.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/MeasurementMapStep.h"
#include "checks/survey/ui/MeasurementPicture.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "maps/ui/PrintChoiceBox.h"
#include "maps/ui/PrintMapView.h"
#include "recordpages/ui/RecordPageView.h"
#include "support/BookPageTest.h"
#include "support/CutAnswers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// A PDF the stand-in hands back where a test stands in for an operation it does not make yet.
QByteArray roadPdf()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One of the two measurement pages against the stand-in, driven through its widgets.
template <class Page>
class MeasurementRoad : public BookPageTest<Page> {
protected:
    void SetUp() override
    {
        BookPageTest<Page>::SetUp();
        SearchDialog::openOver(this->page.get())->close();
        spin(10);
    }

    MeasurementCheck& check() const { return this->page->check(); }
    QString noticeText() const { return this->notice() ? this->notice()->message : QString(); }

    // The document found by its NIB from the search menu, then its row chosen.
    void searchByNibAndChoose(const QString& nib)
    {
        QAction* entry = nullptr;
        for (QAction* a : this->page->searchMenu()->actions())
            if (a->text() == QStringLiteral("Pencarian Nib Elektronik"))
                entry = a;
        ASSERT_TRUE(entry);
        entry->trigger();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(this->page.get()) != nullptr; }));
        bool finished = false;
        auto c = QObject::connect(this->page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        fillSearchDialog(SearchDialog::openOver(this->page.get()), {QString(), QString(), QString(), QString(), nib});
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        QObject::disconnect(c);
        ASSERT_EQ(this->page->rowList()->count(), 1);
        const int pictures = this->requestCount("viewgambar");
        ASSERT_NO_FATAL_FAILURE(this->chooseRow(0));
        ASSERT_GT(this->requestCount("viewgambar"), pictures) << noticeText().toStdString();
        ASSERT_EQ(check().step, 1) << noticeText().toStdString();
    }
    // The stand-in makes the draft of these documents (a PDF) and saves it.
    void standInDrafts()
    {
        this->standIn->setRules(QJsonArray{
            QJsonObject{{"op", "getdraftsu"}, {"status", 200}, {"body_b64", QString::fromLatin1(roadPdf().toBase64())}},
            QJsonObject{{"op", "saveDraftsu"}, {"status", 200}, {"body", "Surat Ukur telah disimpan"}}});
    }
    void waitForStep(int step)
    {
        ASSERT_TRUE(waitUntil([&] { return check().step == step; })) << noticeText().toStdString();
        ASSERT_NO_FATAL_FAILURE(this->settle());
    }
    QString label(const QString& name) const
    {
        auto* l = this->view()->template findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // The NIB search from the search menu, without waiting for its end.
    void openNibSearch()
    {
        for (QAction* a : this->page->searchMenu()->actions())
            if (a->text() == QStringLiteral("Pencarian Nib Elektronik"))
                a->trigger();
    }
    QJsonArray draftRules() const
    {
        return QJsonArray{
            QJsonObject{{"op", "getdraftsu"}, {"status", 200}, {"body_b64", QString::fromLatin1(roadPdf().toBase64())}},
            QJsonObject{{"op", "saveDraftsu"}, {"status", 200}, {"body", "Surat Ukur telah disimpan"}}};
    }
};

class SurveyDocumentRoadTest : public MeasurementRoad<SurveyDocumentCheckPage> {};
class FloorPlanRoadTest : public MeasurementRoad<FloorPlanCheckPage> {};

TEST_F(SurveyDocumentRoadTest, CleanSurveyDocumentFromSearchToAnAllPassingEvaluation)
{
    searchByNibAndChoose(QStringLiteral("10010101000001"));
    EXPECT_EQ(shownFindings(), (QStringList{"Hanya ada satu surat ukur yang aktif", "Surat Ukur hanya memiliki satu edisi",
                                            "Surat Ukur hanya memiliki satu persil"}));
    for (const Finding& f : check().findings)
        EXPECT_TRUE(f.passed);
    EXPECT_EQ(requestCount("getesuratukurstep"), 1);
    EXPECT_FALSE(check().mapImage().isEmpty());
    EXPECT_EQ(button("Revisi"), nullptr);
    // Every finding passed and the document has its picture: on to the textual check.
    click("Verifikasi");
    EXPECT_EQ(check().step, 3);
}

// The document chosen again from the report step: while it loads the page shows its spinner and
// asks for no report of the header that is leaving with the findings it emptied; the
// evaluation of the load follows.
TEST_F(SurveyDocumentRoadTest, AReportStepKeptWhileADocumentLoadsAsksForNoReport)
{
    searchByNibAndChoose(QStringLiteral("10010101000001"));
    click("Laporan");
    ASSERT_TRUE(waitUntil([&] { return check().results().reportPdf.has_value(); })) << noticeText().toStdString();
    ASSERT_EQ(check().step, 7);
    const int reports = requestCount("createkelengkapansu");
    const int loads = requestCount("getrawdetailsuratukurdraft");
    standIn->setRules(QJsonArray{QJsonObject{{"op", "getrawdetailsuratukurdraft"}, {"hold", "detail"}, {"times", 1}}});
    Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
    ASSERT_TRUE(waitUntil([&] { return requestCount("getrawdetailsuratukurdraft") > loads; }));
    spin(150);
    EXPECT_TRUE(page->showsSpinner());
    EXPECT_EQ(requestCount("createkelengkapansu"), reports) << "a report asked for while the document loads";
    standIn->release("detail");
    ASSERT_TRUE(waitUntil([&] { return !check().loading; }));
    spin(50);
    EXPECT_EQ(check().step, 1);
    EXPECT_EQ(requestCount("createkelengkapansu"), reports);
    EXPECT_FALSE(check().results().reportPdf);
}

// The verified document with its picture: the textual check shows the picture, offers neither
// the description nor the repair, and "Pengesahan" leads the electronic row to its draft,
// which "Selesai" saves; the row then leaves the list.
TEST_F(SurveyDocumentRoadTest, CleanSurveyDocumentThroughTheTextualCheckToItsSavedDraft)
{
    searchByNibAndChoose(QStringLiteral("10010101000001"));
    standInDrafts();
    click("Verifikasi");
    ASSERT_EQ(check().step, 3);
    auto* picture = view()->findChild<MeasurementPicture*>("MeasurementPicture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->showsImage());
    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(picture);
    EXPECT_EQ(graphic->role(), QAccessible::Graphic);
    EXPECT_EQ(graphic->text(QAccessible::Name), QStringLiteral("Gambar bidang tanah"));
    EXPECT_EQ(button("Tekstual"), nullptr);
    EXPECT_EQ(button("Perbaiki"), nullptr);
    click("Pengesahan");
    ASSERT_EQ(check().step, 6) << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; })) << noticeText().toStdString();
    EXPECT_EQ(requestCount("getdraftsu"), 1);
    click("Selesai");
    waitForStep(0);
    EXPECT_EQ(requestCount("saveDraftsu"), 1);
    EXPECT_EQ(page->rowList()->count(), 0);
}

// A document not yet verified in words: "Pengesahan" waits for its description, which the
// record page shows and the officer confirms; its draft save, refused by the service with 409,
// shows the service's text in the page's dialog and leaves "Selesai" to press again.
// An electronic document whose row is not yet in the electronic process takes the conformity
// statement: "Pengesahan" has the service make it, "Simpan" saves it and the row leaves the list.
TEST_F(SurveyDocumentRoadTest, CleanSurveyDocumentThroughItsStatementToSimpan)
{
    searchByNibAndChoose(QStringLiteral("10010101000005"));
    click("Verifikasi");
    ASSERT_EQ(check().step, 3);
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return button("Simpan") != nullptr; })) << noticeText().toStdString();
    EXPECT_EQ(requestCount("createkesesuaiansu"), 1);
    EXPECT_EQ(requestCount("getdraftsu"), 0);
    click("Simpan");
    waitForStep(0);
    EXPECT_EQ(requestCount("savekesesuaiansu"), 1);
    EXPECT_EQ(page->rowList()->count(), 0);
}

TEST_F(SurveyDocumentRoadTest, DescriptionConfirmedThenADraftSaveRefused)
{
    searchByNibAndChoose(QStringLiteral("10010101000409"));
    click("Verifikasi");
    ASSERT_EQ(check().step, 3);
    click("Pengesahan");
    EXPECT_EQ(noticeText(), QStringLiteral("Masih ada elemen data yang belum diverifikasi"));
    click("Tekstual");
    ASSERT_EQ(check().step, 4);
    const auto recordView = [this] {
        auto* self = qobject_cast<RecordPageView*>(view());
        return self ? self : view()->findChild<RecordPageView*>();
    };
    auto* record = recordView();
    ASSERT_TRUE(record);
    const QString description = record->content().pageText;
    EXPECT_TRUE(description.startsWith(QStringLiteral(
        "Luas persil di SU: 150.0, luas persil berdasarkan perhitungan koordinat gambar: 150.0\n"
        "Nomor induk bidang: 10010101000409\nDiatas hak atas tanah? Ya\n")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("\nNomor GS/SU: SU.00409/Sukamaju/2019\n")));
    EXPECT_EQ(check().conformityRemarks.value(0), description) << "the drawing writes the remark";
    clickOn(record->checkBox());
    EXPECT_TRUE(check().descriptionConfirmed);
    record = recordView();
    ASSERT_TRUE(record && record->checkBox()->isChecked());
    qobject_cast<QAbstractButton*>(record->backButton())->click();
    ASSERT_EQ(check().step, 3);

    click("Pengesahan");
    ASSERT_EQ(check().step, 6) << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; })) << noticeText().toStdString();
    click("Selesai");
    QMessageBox* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->findChild<QMessageBox*>("MeasurementMessageDialog")) != nullptr; }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Perhatian"));
    EXPECT_EQ(dialog->text(),
              QStringLiteral("Dokumen ini sedang disimpan oleh pengguna lain. Silahkan coba beberapa saat lagi"));
    ASSERT_EQ(dialog->buttons().size(), 1);
    EXPECT_EQ(dialog->buttons().first()->text(), QStringLiteral("Ok"));
    const QPointer<QMessageBox> open(dialog);
    dialog->buttons().first()->click();
    EXPECT_TRUE(waitUntil([&] { return !open || !open->isVisible(); })) << "Ok closes it";
    ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; })) << "Selesai again";
    EXPECT_EQ(requestCount("saveDraftsu"), 1);
    EXPECT_EQ(page->rowList()->count(), 1) << "the document stays in the list";
    EXPECT_EQ(check().conformityRemarks.value(0), description);
    EXPECT_TRUE(check().descriptionConfirmed);
}

TEST_F(SurveyDocumentRoadTest, DeadSurveyDocumentShowsItsDefectsAndRefusesVerification)
{
    searchByNibAndChoose(QStringLiteral("10010000000004"));
    EXPECT_EQ(shownFindings(),
              (QStringList{"Surat ukur yang aktif lebih dari satu", "Surat Ukur belum dilengkapi nama penandatangan",
                           "Surat Ukur belum dilengkapi jabatan penandatangan",
                           "Surat Ukur belum dilengkapi tanggal penandatanganan",
                           "Tanggal permulaan surat ukur tidak valid", "Tanggal permulaan surat ukur tidak valid",
                           "Surat Ukur memiliki beberapa edisi", "Surat Ukur tidak memiliki persil"}));
    EXPECT_EQ(requestCount("getesuratukurstep"), 0);
    click("Verifikasi");
    EXPECT_EQ(check().step, 1);
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->message, QStringLiteral("Masih ada elemen data yang tidak valid. Verifikasi belum dapat "
                                                "dilakukan sebelum seluruh elemen data valid"));
}

// The signed document: past the textual check its approval card, with the signer, "Cek Blok
// Data" and its stored findings, and the scan picked and uploaded with tipe "SU".
TEST_F(SurveyDocumentRoadTest, SignedSurveyDocumentStoredVersionCheck)
{
    searchByNibAndChoose(QStringLiteral("10010101000003"));
    EXPECT_EQ(check().approvalStatus, QStringLiteral("TTE"));
    standInDrafts();
    click("Verifikasi");
    click("Pengesahan");
    ASSERT_EQ(check().step, 6) << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return button("Cek Blok Data") != nullptr; })) << noticeText().toStdString();
    EXPECT_EQ(label("SignedBook"), QStringLiteral("Surat Ukur Nomor: 00013/Sukamaju/2019"));
    EXPECT_TRUE(label("Signer").startsWith(QStringLiteral("Ditandatangani oleh: ")));
    EXPECT_EQ(label("ApprovalStatus"), QStringLiteral("Status Pengesahan: TTE"));
    EXPECT_EQ(button("Cetak"), nullptr) << "the card prints nothing";

    click("Cek Blok Data");
    waitForStep(9);
    EXPECT_EQ(shownFindings(), (QStringList{"Surat ukur yang aktif lebih dari satu",
                                            "Surat Ukur belum dilengkapi tanggal penandatanganan",
                                            "Surat Ukur memiliki beberapa edisi", "Surat Ukur hanya memiliki satu persil"}));
    for (const Finding& f : check().findings)
        EXPECT_TRUE(f.passed);
    click("Kembali");
    EXPECT_EQ(check().step, 6);

    page->setScanPicker([] { return QStringList{QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf")}; });
    ASSERT_TRUE(waitUntil([&] { return button("Unggah Surat Ukur") != nullptr; }));
    click("Unggah Surat Ukur");
    waitForStep(8);
    ASSERT_TRUE(waitUntil([&] { return button("Unggah") != nullptr; }));
    click("Unggah");
    ASSERT_TRUE(waitUntil([&] { return requestCount("storedokumenanalog") == 1; }));
    // The draft's own notice of step 6 may still be on screen until the upload's replaces it.
    EXPECT_TRUE(waitUntil([&] { return noticeText() == QStringLiteral("Surat ukur telah disimpan"); }))
        << noticeText().toStdString();
    for (const StandInRequest& r : standIn->requests()) {
        if (r.op != QStringLiteral("storedokumenanalog"))
            continue;
        ASSERT_EQ(r.parts.size(), 3);
        EXPECT_EQ(r.parts.at(0).fileName, QStringLiteral("analog.pdf"));
        EXPECT_EQ(r.parts.at(2).data, QByteArray("SU"));
    }
    EXPECT_EQ(check().step, 8) << "the upload view stays";
    click("Kembali");
    EXPECT_EQ(check().step, 7);
}

// Every document-service operation of the page, its answer cut after its headers and half its
// body and then held: each ends as a dropped connection does, with the operation's own notice
// or its silence, and none says "Sukses".
TEST_F(SurveyDocumentRoadTest, AnswersCutHalfwayFailAsDroppedConnections)
{
    using namespace cutAnswerNotices;
    CutAnswerTable cut(*standIn, page.get());
    const auto noticed = cut.anyNotice();
    const auto chooseRow = [&] { clickRowOf(page->rowList(), 0); };
    const auto loaded = [&] { return !check().loading; };

    searchByNibAndChoose(QStringLiteral("10010101000001"));
    cut({"querydokumenpengukuran", searchFault}, [&] {
        page->openSurveyDocumentSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {"Desa Sukamaju", QString(), "12", "2019"});
    }, noticed);
    cut({"querydokumenpengukuranbynib", searchFault}, [&] {
        openNibSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {QString(), QString(), QString(), QString(), "10010101000001"});
    }, noticed);
    EXPECT_EQ(page->rowList()->count(), 1) << "the rows found before stay";

    // The road of a chosen document: the gate's failure, the load's failure, and the picture,
    // whose failure the survey page passes over.
    cut({"getstatusperbaikandokumen",
         Notice{NoticeKind::Failure, "Kesalahan", "Permintaan tidak dapat diproses tidak ada jawaban dari server"}},
        chooseRow, loaded);
    for (const char* op : {"getrawdetailsuratukurdraft", "getstatusdokumenelektronik", "getesuratukurstep"})
        cut({op, Notice{NoticeKind::Failure, "Kesalahan", "Permintaan anda belum dapat diproses tidak ada jawaban dari server"}},
            chooseRow, loaded);
    EXPECT_EQ(check().step, 0);
    cut({"viewgambar"}, chooseRow, [&] { return loaded() && check().step == 1; });

    // The clean electronic document: its report, "Revisi", its draft and the draft's save.
    searchByNibAndChoose(QStringLiteral("10010101000001"));
    cut({"createkelengkapansu", failed("Laporan validasi tidak dapat dibuat " + noAnswer)}, [&] { click("Laporan"); }, noticed);
    EXPECT_EQ(check().step, 1);
    cut({"openeditsu", failed("Surat ukur gagal dibuka tidak ada jawaban dari server")}, [&] { check().openForEdit(); },
        noticed);
    standIn->reset(); // the service did open the document: only its answer was cut
    searchByNibAndChoose(QStringLiteral("10010101000001"));
    click("Verifikasi");
    ASSERT_EQ(check().step, 3);
    cut({"getdraftsu", failed("Surat Ukur tidak berhasil dibuat " + noAnswer)}, [&] { click("Pengesahan"); }, noticed,
        draftRules());
    standIn->setRules(draftRules());
    waitForStep(3);
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; })) << noticeText().toStdString();
    // A failed save asks for a new draft, which the service makes without a word: the failure
    // alone is told.
    const int drafts = requestCount("getdraftsu");
    cut({"saveDraftsu", failed("Surat ukur tidak berhasil disimpan " + noAnswer)}, [&] { click("Selesai"); }, noticed,
        draftRules());
    EXPECT_GT(requestCount("getdraftsu"), drafts) << "the next try has a draft";
    EXPECT_EQ(page->rowList()->count(), 1) << "the document was not saved: its row stays";

    // The statement road, "Simpan"; the captcha road of the document outside the process.
    searchByNibAndChoose(QStringLiteral("10010101000005"));
    click("Verifikasi");
    cut({"createkesesuaiansu", failed("Surat pernyataan kesesuaian data tidak berhasil dibuat " + noAnswer)},
        [&] { click("Pengesahan"); }, noticed);
    waitForStep(3);
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return button("Simpan") != nullptr; })) << noticeText().toStdString();
    cut({"savekesesuaiansu", failed("Surat pernyataan kesesuaian data tidak berhasil disimpan " + noAnswer)},
        [&] { click("Simpan"); }, noticed);
    EXPECT_EQ(page->rowList()->count(), 1);
    searchByNibAndChoose(QStringLiteral("10010101000006"));
    click("Verifikasi");
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QLineEdit*>("CaptchaInput") != nullptr; }));
    cut({"savekelengkapansu", failed("Skor validasi gagal didimpan telah disimpan")}, [&] {
        view()->findChild<QLineEdit*>("CaptchaInput")->setText(check().captchaText);
        click(QStringLiteral("Validasi Surat Ukur"));
    }, noticed);

    // The signed document: the stored versions and the scan.
    searchByNibAndChoose(QStringLiteral("10010101000003"));
    standIn->setRules(draftRules());
    click("Verifikasi");
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return button("Cek Blok Data") != nullptr; })) << noticeText().toStdString();
    for (const char* op : {"getversidokumenmongo", "getdetaildokumenmongo"}) {
        cut({op, failed("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi")},
            [&] { click("Cek Blok Data"); }, noticed, draftRules());
        EXPECT_EQ(check().step, 6);
    }
    page->setScanPicker([] { return QStringList{QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf")}; });
    click("Unggah Surat Ukur");
    waitForStep(8);
    ASSERT_TRUE(waitUntil([&] { return button("Unggah") != nullptr; }));
    cut({"storedokumenanalog", failed("Surat ukur tidak dapat disimpan " + noAnswer)}, [&] { click("Unggah"); }, noticed,
        draftRules());
    EXPECT_EQ(check().step, 8);
}

// The floor-plan page's own operations, as above.
TEST_F(FloorPlanRoadTest, AnswersCutHalfwayFailAsDroppedConnections)
{
    using namespace cutAnswerNotices;
    CutAnswerTable cut(*standIn, page.get());
    const auto noticed = cut.anyNotice();
    const auto chooseRow = [&] { clickRowOf(page->rowList(), 0); };
    const auto loaded = [&] { return !check().loading; };

    searchByNibAndChoose(QStringLiteral("10010102100001"));
    cut({"querydokumenpengukuran", searchFault}, [&] {
        page->openFloorPlanSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {"Kelurahan Cibinong", QString(), "7", "2022"});
    }, noticed);
    cut({"querydokumenpengukuranbynib", searchFault}, [&] {
        openNibSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {QString(), QString(), QString(), QString(), "10010102100001"});
    }, noticed);
    EXPECT_EQ(page->rowList()->count(), 1) << "the rows found before stay";

    cut({"getstatusperbaikandokumen",
         Notice{NoticeKind::Failure, "Kesalahan", "Maaf terjadi kesalahan pada server tidak ada jawaban dari server"}},
        chooseRow, loaded);
    for (const char* op : {"getrawdetailGambarDenah", "getstatusdokumenelektronik", "getesuratukurstep"})
        cut({op, Notice{NoticeKind::Failure, "Kesalahan", "Gambar Denah ini belum dapat divalidasi."}}, chooseRow, loaded);
    cut({"viewgambar", Notice{NoticeKind::Failure, "Perhatian", "Gambar bidang tanah tidak dapat di unduh"}}, chooseRow,
        loaded);

    searchByNibAndChoose(QStringLiteral("10010102100001"));
    cut({"createkelengkapangd", failed("Laporan validasi tidak dapat dibuat " + noAnswer)}, [&] { click("Laporan"); }, noticed);
    EXPECT_EQ(check().step, 1);
    cut({"openeditsu", failed("Gambar denah gagal dibuka tidak ada jawaban dari server")}, [&] { check().openForEdit(); },
        noticed);
    standIn->reset();
    searchByNibAndChoose(QStringLiteral("10010102100001"));
    click("Verifikasi");
    ASSERT_EQ(check().step, 3);
    cut({"getdraftsu", failed("Gambar denah tidak berhasil dibuat " + noAnswer)}, [&] { click("Lanjut"); }, noticed,
        draftRules());
    standIn->setRules(draftRules());
    waitForStep(3);
    click("Lanjut");
    ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; })) << noticeText().toStdString();
    cut({"saveDraftsu", failed("Gambar denah tidak berhasil disimpan " + noAnswer)}, [&] { click("Selesai"); }, noticed,
        draftRules());
    EXPECT_EQ(page->rowList()->count(), 1) << "the floor plan was not saved: its row stays";
}

TEST_F(FloorPlanRoadTest, CleanFloorPlanFromSearchToAnAllPassingEvaluation)
{
    searchByNibAndChoose(QStringLiteral("10010102100001"));
    EXPECT_EQ(shownFindings(), (QStringList{"Nama Gedung telah terisi", "Nomor Lantai telah terisi",
                                            "Gambar Denah hanya memiliki satu edisi",
                                            "Gambar Denah hanya memiliki satu persil"}));
    EXPECT_EQ(check().layers.originX, 1000);
    EXPECT_EQ(check().layers.originY, 2000);
}

// The floor plan's gate is "Lanjut"; its electronic row goes to the draft, saved with "Selesai".
TEST_F(FloorPlanRoadTest, CleanFloorPlanThroughItsDraftToSelesai)
{
    searchByNibAndChoose(QStringLiteral("10010102100001"));
    standInDrafts();
    click("Verifikasi");
    ASSERT_EQ(check().step, 3);
    EXPECT_EQ(button("Pengesahan"), nullptr);
    click("Lanjut");
    ASSERT_EQ(check().step, 6) << noticeText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; })) << noticeText().toStdString();
    click("Selesai");
    waitForStep(0);
    EXPECT_EQ(page->rowList()->count(), 0);
}

// A floor plan without its drawing goes through its map step: no tiles, the unit's own layers,
// "Batas saja"; "Pratinjau" prints it on the floor-plan report and the textual check shows it.
TEST_F(FloorPlanRoadTest, FloorPlanWithoutItsDrawingIsPrintedFromItsMap)
{
    searchByNibAndChoose(QStringLiteral("10010102100002"));
    click("Verifikasi");
    ASSERT_EQ(check().step, 2);
    auto* step = qobject_cast<MeasurementMapStep*>(view());
    ASSERT_TRUE(step);
    ASSERT_TRUE(step->printTick());
    EXPECT_EQ(step->printTick()->text(), "Batas saja");
    EXPECT_FALSE(step->printTick()->isChecked());
    click("Pratinjau");
    waitForStep(3);
    QList<StandInRequest> prints;
    for (const StandInRequest& r : standIn->requests())
        if (r.family == QLatin1String("print"))
            prints.append(r);
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints[0].path, "/print/gdel/buildreport.png");
    const QJsonObject job = QJsonDocument::fromJson(prints[0].body).object();
    EXPECT_EQ(job["attributes"]["map"]["layers"].toArray().size(), 3);
    EXPECT_TRUE(check().hasMapImage);
    auto* picture = view()->findChild<MeasurementPicture*>("MeasurementPicture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->showsImage());
}

// A document without its drawing goes through the map step: the officer leaves OpenStreetMap
// out, picks a scale, and "Pratinjau" prints the map that the textual check then shows.
TEST_F(SurveyDocumentRoadTest, DocumentWithoutItsDrawingIsPrintedFromItsMap)
{
    searchByNibAndChoose(QStringLiteral("10010101000004"));
    click("Verifikasi");
    ASSERT_EQ(check().step, 2);
    auto* step = qobject_cast<MeasurementMapStep*>(view());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->mapView()->map()->polygons().size(), 1);
    ASSERT_TRUE(step->printTick());
    EXPECT_EQ(step->printTick()->text(), "Menggunakan OSM");
    EXPECT_TRUE(step->printTick()->isChecked());
    clickOn(step->printTick());
    step = qobject_cast<MeasurementMapStep*>(view());
    ASSERT_TRUE(step);
    EXPECT_FALSE(step->printTick()->isChecked());
    step->mapView()->scaleChoice()->choose(1);
    EXPECT_EQ(step->mapView()->scaleChoice()->currentLabel(), "1:2.500");
    const MercatorPoint centre = WebMercator::project(step->mapView()->map()->camera().centre);

    // The print takes a moment: its spinner stands in for "Pratinjau".
    standIn->setRules(QJsonArray{QJsonObject{{"op", "print/btel/buildreport.png"}, {"hold", "print"}}});
    click("Pratinjau");
    EXPECT_TRUE(view()->findChild<QWidget*>("MapPrintBusy"));
    EXPECT_EQ(button("Pratinjau"), nullptr);
    standIn->release("print");
    waitForStep(3);
    QList<StandInRequest> prints;
    for (const StandInRequest& r : standIn->requests())
        if (r.family == QLatin1String("print"))
            prints.append(r);
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints[0].path, "/print/btel/buildreport.png");
    const QJsonObject job = QJsonDocument::fromJson(prints[0].body).object();
    EXPECT_EQ(job["attributes"]["attribution"].toString(), "-");
    EXPECT_EQ(job["attributes"]["map"]["layers"].toArray().size(), 2);
    EXPECT_EQ(job["attributes"]["map"]["scale"].toInt(), 2500);
    EXPECT_NEAR(job["attributes"]["map"]["center"][0].toDouble(), centre.x, 1e-6);
    EXPECT_NEAR(job["attributes"]["map"]["center"][1].toDouble(), centre.y, 1e-6);
    EXPECT_TRUE(check().hasMapImage);
    EXPECT_EQ(QImage::fromData(check().mapImage(), "PNG").size(), QSize(842, 595));
    auto* picture = view()->findChild<MeasurementPicture*>("MeasurementPicture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->showsImage());
}

} // namespace
