#include "checks/SearchDriver.h"
#include "support/WindowWalk.h"
#include "support/Screenshots.h"
#include "support/BookPageTest.h"
#include "support/Await.h"
#include "support/StandIn.h"
#include "support/CutAnswers.h"
#include "support/Http2Server.h"

#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "checks/CheckListModels.h"
#include "checks/ui/CheckListViews.h"
#include "checks/ui/StepHeader.h"
#include "documents/CheckResults.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"
#include "session/ui/CaptchaBox.h"
#include "session/ui/Notices.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfView>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The mortgage-book page against the stand-in, driven through its widgets as an officer does.
class MortgageBookRoadTest : public BookPageTest<MortgageBookCheckPage> {
protected:
    MortgageBookCheckState& state() const { return page->state(); }

    // Every document-service operation of the page, its answer cut by the table's way.
    void cutEveryOperation(CutAnswerTable& cut);
    // cutEveryOperation over HTTP/2, through a front of the stand-in that ends the stream of an
    // answer the stand-in cut with `ending`; every request came through it.
    void cutEveryOperationThroughAFront(const QString& ending);

    void searchAndChoose(const QString& number)
    {
        SearchDialog* d = SearchDialog::openOver(page.get());
        if (!d) {
            page->openMortgageBookSearch();
            d = SearchDialog::openOver(page.get());
        }
        bool finished = false;
        auto c = QObject::connect(page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        fillSearchDialog(d, {"", "", number, "2021"});
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        QObject::disconnect(c);
        ASSERT_EQ(rowTitles(page.get()), QStringList{number});
        ASSERT_NO_FATAL_FAILURE(chooseRow(0));
        ASSERT_EQ(state().step, MortgageBookStep::Evaluation) << (notice() ? notice()->message.toStdString() : "");
    }

    // The circles of the step view's header as they are drawn: numbers, the check mark for the
    // marked one.
    QStringList circles() const
    {
        QStringList out;
        auto* header = view()->findChild<StepHeader*>();
        if (!header)
            return out;
        for (QWidget* circle : header->findChildren<QWidget*>())
            if (circle->objectName() == "Step" || circle->objectName() == "CurrentStep")
                out << (circle->objectName() == "CurrentStep" ? QStringLiteral("\u2714") : QString::number(out.size() + 1));
        return out;
    }
    QString title() const
    {
        auto* header = view()->findChild<StepHeader*>();
        return header ? header->findChild<QLabel*>("StepTitle")->text() : QString();
    }

    // The stand-in answers the detail of the book on screen with its entries in the order of
    // the given sequences; the book's row is then tapped again.
    void answerEntriesInOrder(const QList<int>& sequences)
    {
        const QString id = IdCipher::percentEncoded(IdCipher::encryptParam(IdCipher::decryptValue(state().searchRows().first().documentId)));
        const ApiResponse answer = await(DocumentService::current().get(QStringLiteral("getrawdetailbtht"), {{QStringLiteral("dokumenid"), id}}));
        ASSERT_EQ(answer.status, 200);
        QJsonObject detail = QJsonDocument::fromJson(answer.body).object();
        QJsonArray entries;
        for (int sequence : sequences)
            for (const QJsonValue& e : detail.value("rawCatatan").toArray())
                if (e.toObject().value("URUTAN").toInt() == sequence)
                    entries.append(e);
        ASSERT_EQ(entries.size(), sequences.size());
        detail.insert("rawCatatan", entries);
        standIn->setRules({QJsonObject{{"op", "getrawdetailbtht"},
                                       {"body", QString::fromUtf8(QJsonDocument(detail).toJson(QJsonDocument::Compact))}}});
        ASSERT_NO_FATAL_FAILURE(chooseRow(0));
        ASSERT_EQ(state().step, MortgageBookStep::Evaluation);
    }
    // The texts of the buttons of the step view, in their order.
    QStringList buttonTexts() const
    {
        QStringList texts;
        for (QPushButton* b : view()->findChildren<QPushButton*>())
            texts << b->text();
        return texts;
    }
    // The second lines of the entry tiles.
    QStringList tileSubtitles() const
    {
        return listRowTexts(list("Entries"), VerificationTileModel::SubtitleRole);
    }

    std::string failedFindings() const
    {
        std::string out;
        for (const Finding& f : state().findings)
            if (!f.passed)
                out += f.message.toStdString() + "\n";
        return out;
    }

};

} // namespace

TEST_F(MortgageBookRoadTest, ElectronicBookFromSearchToSelesai)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00123"));
    EXPECT_EQ(circles(), (QStringList{"\u2714", "2", "3", "4"}));
    EXPECT_EQ(view()->findChild<QLabel*>("Heading")->text(),
              "Evaluasi Validitas Buku Tanah: 00123, Desa/Kelurahan: Kelurahan Cibinong");
    EXPECT_EQ(view()->findChild<QLabel*>("FollowUp")->text(), "Rekomendasi: Lanjutkan kepada pengecekan kesesuaian data")
        << failedFindings();

    click("Laporan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    EXPECT_TRUE(circles().isEmpty()) << "the report has no header";
    click("Kembali");
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    EXPECT_EQ(title(), "2. Cek Kesesuaian Data");
    EXPECT_EQ(circles(), (QStringList{"1", "\u2714", "3", "4"}));
    tap("Entries", 0);
    ASSERT_EQ(state().step, MortgageBookStep::RecordPage);
    auto* page4 = qobject_cast<RecordPageView*>(view());
    ASSERT_TRUE(page4);
    EXPECT_TRUE(circles().isEmpty()) << "a record page has no header";
    auto* tick = page4->findChild<QCheckBox*>();
    ASSERT_TRUE(tick);
    clickOn(tick);
    EXPECT_EQ(state().entryRemarks.size(), 1);
    auto* record = qobject_cast<RecordPageView*>(view());
    ASSERT_TRUE(record);
    clickOn(record->backButton());
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    click("Lanjut Konfirmasi");
    ASSERT_EQ(state().step, MortgageBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; }));
    EXPECT_EQ(title(), "4. DRAFT PENGESAHAN");
    EXPECT_EQ(circles(), (QStringList{"1", "2", "3", "\u2714"}));
    click("Selesai");
    ASSERT_TRUE(waitUntil([&] { return state().step == MortgageBookStep::Help; }));
    EXPECT_TRUE(rowTitles(page.get()).isEmpty()) << "the saved book left the list";
    EXPECT_TRUE(circles().isEmpty()) << "the usage help has no header";

    // The block the save sent: the book's detail as its writer writes it, with the holders that
    // the check filed into the right, under the entry that opened the book record.
    const QJsonArray blocks = lastJsonBody("saveDraftBTHT").array();
    ASSERT_EQ(blocks.size(), 1);
    const QJsonObject block = blocks.first().toObject();
    EXPECT_EQ(block.keys(), (QStringList{"dokumen", "group_id", "id", "konten", "versi"}));
    EXPECT_EQ(block.value("dokumen").toString(), "Buku Tanah");
    EXPECT_EQ(IdCipher::decryptValue(block.value("id").toString()), "HT-3201-0001-E0");
    EXPECT_EQ(block.value("versi").toString(), "1.1") << "one issued electronic record, a draft";
    EXPECT_EQ(IdCipher::decryptValue(block.value("group_id").toString()), "HT-3201-0001");
    EXPECT_EQ(lastJsonBody("getDraftBTHT").array(), blocks) << "the draft and its save send one block";
    const QJsonObject konten = block.value("konten").toObject();
    EXPECT_EQ(konten.value("rawDokumenHak").toObject().value("NOMOR").toString(), "00123");
    EXPECT_EQ(konten.value("rawPpat").toArray().size(), 1) << "the officials under the key they are written with";
    EXPECT_FALSE(konten.contains("rawPPAT"));
    const QJsonArray holders = konten.value("rawHakTanggungan").toArray().first().toObject().value("RAWPEMILIK").toArray();
    ASSERT_EQ(holders.size(), 1);
    EXPECT_EQ(holders.first().toObject().value("NAMA").toString(), "Bank Arunika");
}

// The latest entry an unissued data repair: "Lanjut Konfirmasi" of the electronic book takes the
// statement road, without a draft, and "Selesai" stores the statement with the book's block.
TEST_F(MortgageBookRoadTest, UnissuedRepairTakesTheStatementRoad)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00126"));
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification) << failedFindings();
    // In the answer's order: the opening entry, then the repair. The repair has no record page.
    tap("Entries", 1);
    ASSERT_EQ(state().step, MortgageBookStep::RecordPage);
    ASSERT_TRUE(view()->findChild<QLabel*>() && view()->findChild<QLabel*>()->text() == "Kosong");
    click("Kembali");
    ASSERT_EQ(state().step, MortgageBookStep::Evaluation);
    click("Lanjut Cek Kesesuaian");
    tap("Entries", 0);
    auto* opening = qobject_cast<RecordPageView*>(view());
    ASSERT_TRUE(opening);
    clickOn(opening->findChild<QCheckBox*>());
    const QString remark = state().entryRemarks.value(0);
    ASSERT_FALSE(remark.isEmpty());
    clickOn(qobject_cast<RecordPageView*>(view())->backButton());

    click("Lanjut Konfirmasi");
    ASSERT_EQ(state().step, MortgageBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }));
    EXPECT_EQ(title(), "3. DRAFT PENGESAHAN");
    EXPECT_EQ(circles(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(requestCount("getDraftBTHT"), 0);
    const QJsonObject made = lastJsonBody("createkesesuaianbtht").object();
    EXPECT_TRUE(made.value("BLOKDATA").isNull());
    EXPECT_EQ(made.value("INFOKESESUAIAN").toArray(),
              (QJsonArray{QJsonObject{{"INDEX", 0}, {"KETERANGAN", remark}}}));
    click("Kembali");
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }));
    EXPECT_EQ(requestCount("createkesesuaianbtht"), 1) << "the statement is made once per check";

    click("Selesai");
    ASSERT_TRUE(waitUntil([&] { return state().step == MortgageBookStep::Help; }));
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->message, "Surat pernyataan kesesuaian data berhasil disimpan");
    EXPECT_TRUE(rowTitles(page.get()).isEmpty());
    const QJsonObject saved = lastJsonBody("savekesesuaianbt").object();
    EXPECT_EQ(IdCipher::decryptValue(saved.value("ID").toString()), "HT-3201-0004-E0");
    EXPECT_EQ(saved.value("INFOKESESUAIAN"), made.value("INFOKESESUAIAN"));
    const QJsonArray blocks = saved.value("BLOKDATA").toArray();
    ASSERT_EQ(blocks.size(), 1);
    const QJsonObject block = blocks.first().toObject();
    EXPECT_EQ(block.value("dokumen").toString(), "Buku Tanah Hak Tanggungan");
    EXPECT_EQ(IdCipher::decryptValue(block.value("id").toString()), "HT-3201-0004-E0")
        << "the entry that opened the book record, not the latest";
    EXPECT_EQ(block.value("versi").toString(), "1.0");
    EXPECT_EQ(IdCipher::decryptValue(block.value("group_id").toString()), "HT-3201-0004");
    const QJsonArray entries = block.value("konten").toObject().value("rawCatatan").toArray();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.first().toObject().value("URUTAN").toInt(), 1) << "highest first";
}

// A draft that cannot be made ends its spinner with a notice and goes back to the entry list;
// the next "Lanjut Konfirmasi" asks again.
TEST_F(MortgageBookRoadTest, FailedDraftEndsWithANoticeAndIsAskedForAgain)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00123"));
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    const struct {
        const char* name;
        QJsonObject rule;
        QString message;
    } cases[] = {
        {"500", {{"op", "getDraftBTHT"}, {"status", 500}}, "Buku tanah tidak berhasil dibuat"},
        {"no answer", {{"op", "getDraftBTHT"}, {"drop", true}},
         "Buku tanah tidak berhasil dibuat (tidak ada jawaban dari server)"},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standIn->setRules({c.rule});
        click("Lanjut Konfirmasi");
        ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == c.message; }));
        EXPECT_EQ(notice()->kind, NoticeKind::Failure);
        EXPECT_EQ(notice()->title, "Gagal");
        EXPECT_EQ(state().step, MortgageBookStep::Verification);
        EXPECT_GT(requestCount("getDraftBTHT"), sent);
        sent = requestCount("getDraftBTHT");
    }
    standIn->setRules({});
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; }));
}

// Every document-service operation of the page, its answer cut after its headers and half its
// body and then held: each ends as a dropped connection does, with the operation's own notice
// or its silence, and none says "Sukses".
void MortgageBookRoadTest::cutEveryOperation(CutAnswerTable& cut)
{
    using namespace cutAnswerNotices;
    const auto noticed = cut.anyNotice();
    const auto chooseRow = [&] { clickRowOf(page->rowList(), 0); };
    const auto runEnded = [&] { return !state().runPending(); };

    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00124"));
    cut({"querybukutanahht", Notice{NoticeKind::Warning, "Perhatian", "Terjadi kesalahan pada server " + noAnswer}}, [&] {
        page->openMortgageBookSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {"", "", "00123", "2021"});
    }, noticed);
    EXPECT_EQ(rowTitles(page.get()), QStringList{"00124"}) << "the rows found before stay";

    // The road of the chosen book 00124, whose entries each have a record and its holders.
    cut({"getstatusperbaikandokumen",
         Notice{NoticeKind::Failure, "Kesalahan", "Maaf terjadi kesalahan pada server " + noAnswer}},
        chooseRow, runEnded);
    for (const char* op : {"getrawdetailbtht", "getstatusdokumenelektronik", "getesertipikatstep", "getrawpemilik"})
        cut({op, notValidated}, chooseRow, runEnded);
    EXPECT_EQ(state().step, MortgageBookStep::Help);
    cut({"getrawdata*"}, chooseRow, runEnded);
    ASSERT_EQ(state().step, MortgageBookStep::Evaluation);
    int unobtained = 0;
    for (const Finding& f : state().findings)
        unobtained += f.message.startsWith(QStringLiteral("Gagal mengambil data")) && f.category == QStringLiteral("Sistem");
    EXPECT_GT(unobtained, 0) << "each record that could not be had is its entry's finding";

    // The electronic book 00123: the report, the score of the entry list, the draft and its save.
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00123"));
    cut({"createkelengkapanbt", failed("Laporan validasi tidak dapat dibuat " + noAnswer)}, [&] { click("Laporan"); }, noticed);
    EXPECT_EQ(state().step, MortgageBookStep::Evaluation);
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    cut({"savekelengkapanbt", failed("Skor validasi gagal didimpan telah disimpan")}, [&] { click("Simpan"); }, noticed);
    cut({"getDraftBTHT", failed("Buku tanah tidak berhasil dibuat " + noAnswer)}, [&] { click("Lanjut Konfirmasi"); }, noticed);
    EXPECT_EQ(state().step, MortgageBookStep::Verification);
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; }));
    cut({"saveDraftBTHT", failed("Buku tanah tidak dapat disimpan " + noAnswer)}, [&] { click("Selesai"); },
        [&] { return noticed() && button("Selesai") != nullptr; });
    EXPECT_EQ(rowTitles(page.get()), QStringList{"00123"}) << "the book was not saved: its row stays";

    // The statement road of book 00126, whose latest entry is an unissued data repair.
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00126"));
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    cut({"createkesesuaianbtht", failed("Surat pernyataan tidak dapat dibuat " + noAnswer)}, [&] { click("Lanjut Konfirmasi"); },
        noticed);
    EXPECT_EQ(state().step, MortgageBookStep::Verification);
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }));
    cut({"savekesesuaianbt", failed("Surat pernyataan kesesuaian data tidak berhasil disimpan " + noAnswer)},
        [&] { click("Selesai"); }, noticed);
    EXPECT_EQ(rowTitles(page.get()), QStringList{"00126"});

    // The captcha road of book 00127.
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00127"));
    click("Lanjut Cek Kesesuaian");
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(view()->findChild<QLineEdit*>("CaptchaInput"));
    cut({"savekelengkapanbt", failed("Skor validasi gagal didimpan telah disimpan")}, [&] {
        view()->findChild<QLineEdit*>("CaptchaInput")->setText(page->captchaBox()->drawing().captchaText);
        click("Validasi Buku Tanah");
    }, noticed);
}

TEST_F(MortgageBookRoadTest, AnswersCutHalfwayFailAsDroppedConnections)
{
    CutAnswerTable cut(*standIn, page.get());
    cutEveryOperation(cut);
}

// The same over HTTP/2, through a front of the stand-in that resets the stream of an answer the
// stand-in cut (INTERNAL_ERROR after the headers and half the body, as a proxy in front of a
// service that died mid-answer): never "Sukses", each operation's dropped-connection notice.
TEST_F(MortgageBookRoadTest, AnswersResetOverHttp2FailAsDroppedConnections)
{
    cutEveryOperationThroughAFront(QStringLiteral("reset-internal"));
}

void MortgageBookRoadTest::cutEveryOperationThroughAFront(const QString& ending)
{
    Http2Server front(standIn->port(), ending);
    ASSERT_GT(front.port(), 0) << "sandbox/h2server.py needs python3-h2";
    standIn->setApiHostInFront(front.apiHost());
    StandIn::AppSetup keepSession;
    keepSession.initClient = false;
    standIn->configureApp(keepSession);
    // The suite's later tests talk to the stand-in itself again, however this one ends.
    struct BackToTheStandIn {
        StandIn& standIn;
        StandIn::AppSetup setup;
        ~BackToTheStandIn()
        {
            standIn.setApiHostInFront({});
            standIn.configureApp(setup);
        }
    } backToTheStandIn{*standIn, keepSession};
    const qsizetype before = standIn->requests().size();
    {
        CutAnswerTable cut(*standIn, page.get(), "close");
        cutEveryOperation(cut);
    }
    const auto received = standIn->requests().mid(before);
    ASSERT_GT(received.size(), 20);
    for (const StandInRequest& r : received)
        EXPECT_EQ(r.header("Via"), "2 h2server") << r.op.toStdString() << ": every request came over HTTP/2";
}

// The same with answers the service compresses, cut after half their compressed bytes: over
// HTTP/1.1 the connection closed, over HTTP/2 through a front that ends the stream short of its
// length (a reset with NO_ERROR is the client's test). Never "Sukses", each operation's
// dropped-connection notice; the whole compressed answers between them carry the page along its
// roads.
TEST_F(MortgageBookRoadTest, CompressedAnswersCutShortFailAsDroppedConnections)
{
    standIn->setCompression(StandIn::Compression::WhenAccepted);
    {
        CutAnswerTable cut(*standIn, page.get(), "close");
        cutEveryOperation(cut);
    }
    cutEveryOperationThroughAFront(QStringLiteral("short"));
    standIn->setCompression(StandIn::Compression::None);
}

TEST_F(MortgageBookRoadTest, DeadBookShowsADefectPerRule)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00124"));
    const QString failed = QString::fromStdString(failedFindings());
    for (const char* text : {"Indeks catatan belum berurutan", "Hak tanggungan tidak memiliki akta",
                             "Buku Tanah belum dilengkapi nama penandatangan", "Buku Tanah tidak memiliki DI208",
                             "Hak tanggungan tidak tercatat pada catatan peralihan"})
        EXPECT_TRUE(failed.contains(QString::fromLatin1(text))) << text << "\n" << failed.toStdString();
    // One entry per routine, each with the defect its rule looks for.
    for (const char* text : {
             "Catatan PERUBAHAN DATA (2) belum dilengkapi nama penandatangan",
             "Roya (3) tidak terikat ke hak tanggungan",
             "Daftar Isian Blokir (4) harus terisi",
             "Sita (5) tidak memiliki DI303",
             "PERKARA PERTANAHAN (6) tidak memiliki nomor perkara",
             "PEMBATALAN SERTIPIKAT (7) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan",
             "PENINGKATAN HAK (8) tidak memiliki daftar isian",
             "Tipe catatan tidak boleh kosong",
             "Akta Subrogasi (10) lebih dari satu",
             "Tipe Akta Peleburan tidak sesuai, seharusnya Akta Peleburan tetapi terdata AKTA JUAL BELI",
             "GANTI BLANKO HT (12) memiliki DI301 lebih dari satu",
             "Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Pemilik hak tanggungan Sari Wulandari: tempat lahir belum diisi",
             "Akta Ganti Nama (14) harus terisi",
             "Penurunan Hak (15) tidak terikat dengan hasil penurunannya",
             "Penghapusan Hak (16) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan",
             "Catatan PEWARISAN HAK TANGGUNGAN ONLINE ke 17 tidak ditemukan pada haktanggungan",
             "Daftar Isian Pencabutan Sita (18) harus terisi",
             "Pencabutan Blokir (19) memiliki DI303 lebih dari satu",
             "Ganti Desa (20) tidak terikat dengan hasil ganti desanya",
             "Tipe Putusan Pengadilan (21) tidak sesuai, seharusnya LCOU tetapi terdata PUTUSAN PN",
             "BLOKIR KEMENTERIAN (22) memiliki hak tanggungan",
             "PEMECAHAN (23) memiliki hak tanggungan",
             "PEMISAHAN (24) memiliki hak tanggungan",
             "HAK MILIK RUMAH SUSUN (25) tidak terikat dengan hak milik satuan rumah susun",
             "Buku Tanah Hak Tanggungan (2) belum dilengkapi jabatan penandatangan",
             "Tipe Akta Hak Tanggungan tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata AKTA HIBAH",
         })
        EXPECT_TRUE(state().findings.end() != std::find_if(state().findings.begin(), state().findings.end(),
                                                           [&](const Finding& f) {
                                                               return !f.passed && f.message == QLatin1String(text);
                                                           }))
            << text << "\n" << failed.toStdString();
    click("Lanjut Cek Kesesuaian");
    EXPECT_EQ(state().step, MortgageBookStep::Evaluation);
}

TEST_F(MortgageBookRoadTest, SignedBookToTheCard)
{
    QList<QByteArray> printed;
    page->setPrinter([&](const QByteArray& pdf) { printed << pdf; });
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00125"));
    EXPECT_EQ(state().approvalStatus, "TTE");
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification) << failedFindings();
    click("Lanjut Konfirmasi");
    ASSERT_EQ(state().step, MortgageBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return button("Cetak") != nullptr; }));
    EXPECT_EQ(title(), "3. Pengesahan");
    EXPECT_EQ(circles(), (QStringList{"1", "2", "\u2714"}));
    EXPECT_EQ(view()->findChild<QLabel*>("SignedBook")->text(), "Buku Tanah: 00125");
    EXPECT_EQ(view()->findChild<QLabel*>("Signer")->text(), "Ditandatangani oleh: Rina Kusumawati");
    EXPECT_EQ(view()->findChild<QLabel*>("SignedOn")->text(), "Tanggal: 10 Oktober 2021");
    EXPECT_EQ(view()->findChild<QLabel*>("ApprovalStatus")->text(), "Status Pengesahan: TTE");
    EXPECT_FALSE(button("Cek Blok Data")) << "the page has no stored-version check";
    EXPECT_FALSE(button("Unggah Buku Tanah")) << "nor a scan upload";
    EXPECT_FALSE(view()->findChild<QLineEdit*>("BlankSerial")) << "no blank serial is asked";

    // "Cetak" prints the draft at once: no print status is asked of the service.
    click("Cetak");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first(), *state().results().draftPdf);
    EXPECT_TRUE(printed.first().startsWith("%PDF-"));
    EXPECT_EQ(requestCount("getstatuscetak"), 0);
}

// The evaluation of the defect book and the card of the signed one, for the documentation, under
// Xvfb (scripts/screenshots.sh).
TEST_F(MortgageBookRoadTest, Screenshot)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    page->setWindowTitle("Lumora");
    page->move(0, 0);
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00124"));
    spin(700);
    shootScreen("mortgage-evaluation.png");
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00125"));
    click("Lanjut Cek Kesesuaian");
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return button("Cetak") != nullptr; }));
    spin(700);
    shootScreen("mortgage-signed.png");
}

// The entry list in the answer's order, each tile its sequence and type alone; the approval road
// finds the latest entry and leaves the list as it is.
TEST_F(MortgageBookRoadTest, EntriesKeepTheAnswersOrder)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00126"));
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification) << failedFindings();
    EXPECT_EQ(rowTexts("Entries"), (QStringList{"0. HAK TANGGUNGAN", "1. PERBAIKAN DATA"}));
    EXPECT_EQ(tileSubtitles(), (QStringList{"", ""}));
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }));
    click("Kembali");
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    EXPECT_EQ(rowTexts("Entries"), (QStringList{"0. HAK TANGGUNGAN", "1. PERBAIKAN DATA"}))
        << "the road found the latest entry without sorting";
}

// Answered highest first with a data repair on top: the evaluation offers no "Revisi" (and sends
// no "openedit"), the list stays in that order, and the latest entry is still the repair, though
// the opening entry is the last of the list.
TEST_F(MortgageBookRoadTest, RepairOnTopOffersNoRevisiAndTakesTheStatementRoad)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00126"));
    ASSERT_NO_FATAL_FAILURE(answerEntriesInOrder({1, 0}));
    EXPECT_EQ(buttonTexts(), (QStringList{"Laporan", "Lanjut Cek Kesesuaian"})) << "no Revisi on this page";
    click("Lanjut Cek Kesesuaian");
    EXPECT_EQ(rowTexts("Entries"), (QStringList{"1. PERBAIKAN DATA", "0. HAK TANGGUNGAN"}));
    const int drafts = requestCount("getDraftBTHT");
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }));
    EXPECT_EQ(requestCount("getDraftBTHT"), drafts);
    EXPECT_EQ(requestCount("openedit"), 0);
}

// "Kembali" of the draft leads to the conformity step, which makes the statement of the
// electronic book.
TEST_F(MortgageBookRoadTest, DraftKembaliLeadsToTheConformityStep)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00123"));
    click("Lanjut Cek Kesesuaian");
    click("Lanjut Konfirmasi");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; }));
    click("Kembali");
    EXPECT_EQ(state().step, MortgageBookStep::Approval);
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("StatementPdf") != nullptr; }));
    EXPECT_EQ(title(), "3. DRAFT PENGESAHAN");
}

// The demo book's opening page shows the holder that its check found valid, and its value.
TEST_F(MortgageBookRoadTest, DemoOpeningPageShowsItsHolderAndValue)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00123"));
    EXPECT_TRUE(std::any_of(state().findings.begin(), state().findings.end(), [](const Finding& f) {
        return f.passed && f.message == "Data pemilik pada catatan HAK TANGGUNGAN sudah valid";
    })) << failedFindings();
    click("Lanjut Cek Kesesuaian");
    tap("Entries", 0);
    auto* opening = qobject_cast<RecordPageView*>(view());
    ASSERT_TRUE(opening);
    QStringList shown;
    for (QLabel* l : opening->findChildren<QLabel*>())
        shown << l->text();
    const int holders = shown.indexOf("Pemegang Hak:");
    ASSERT_GE(holders, 0) << shown.join('\n').toStdString();
    EXPECT_EQ(shown.value(holders + 1), "Nama : Bank Arunika (-)");
    EXPECT_TRUE(shown.contains("Nilai tanggungan: 1.500.000.000 IDR")) << shown.join('\n').toStdString();
    clickOn(opening->checkBox());
    const QString remark = state().entryRemarks.value(0);
    EXPECT_TRUE(remark.contains("\nNAMA PEMILIK:\n (1) Nama: Bank Arunika (-)\n")) << remark.toStdString();
    EXPECT_TRUE(remark.contains("\nNilai tanggungan: 1.500.000.000 IDR\n")) << remark.toStdString();
}
