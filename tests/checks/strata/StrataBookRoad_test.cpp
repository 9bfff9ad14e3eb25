#include "checks/SearchDriver.h"
#include "checks/CheckListModels.h"
#include "support/WindowWalk.h"
#include "support/Screenshots.h"
#include "support/Await.h"
#include "support/BookPageTest.h"
#include "support/LandBookFixture.h"
#include "support/StandIn.h"
#include "support/CutAnswers.h"

#include "checks/book/BookCheckDetails.h"
#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/ui/StrataBookCheckPage.h"
#include "checks/ui/StepHeader.h"
#include "documents/CheckResults.h"
#include "maps/ui/UnitMapView.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"
#include "session/ui/CaptchaBox.h"
#include "session/ui/Notices.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfView>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <gtest/gtest.h>

namespace {

// The strata-title page against the stand-in, driven through its widgets as an officer does.
class StrataBookRoadTest : public BookPageTest<StrataBookCheckPage> {
protected:
    StrataBookCheckState& state() const { return page->state(); }
    int count(const QString& op) const
    {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == op;
        return n;
    }

    // The book found by its number through the dialog the page opened, then chosen.
    void searchAndChoose(const QString& number)
    {
        ASSERT_NO_FATAL_FAILURE(searchFor(number));
        ASSERT_NO_FATAL_FAILURE(chooseTheRow());
    }
    void searchFor(const QString& number)
    {
        SearchDialog* d = SearchDialog::openOver(page.get());
        if (!d) {
            page->openStrataBookNumberSearch();
            d = SearchDialog::openOver(page.get());
        }
        bool finished = false;
        auto c = QObject::connect(page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        fillSearchDialog(d, {"Kelurahan Cibinong", QString(), number});
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        QObject::disconnect(c);
        ASSERT_EQ(rowTitles(page.get()), QStringList{number});
    }
    // A click on the one row the search listed, and the check it starts, to its evaluation.
    void chooseTheRow(int timeoutMs = kHangGuardMs)
    {
        ASSERT_NO_FATAL_FAILURE(clickListRow(page->rowList(), 0));
        ASSERT_TRUE(requests.waitUntilSettled(page.get(), timeoutMs));
        ASSERT_EQ(state().step, StrataBookStep::Evaluation) << (notice() ? notice()->message.toStdString() : "");
    }

    RecordPageView* recordPage() const { return qobject_cast<RecordPageView*>(view()); }

    // Each row of the evaluation: its text, and among them those whose mark is the failure mark.
    void evaluationRows(QStringList& shown, QStringList& failed, const char* listName = "Findings") const
    {
        shown = rowTexts(listName);
        const QStringList passed = listRowTexts(list(listName), FindingListModel::PassedRole);
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (passed.value(i) != QStringLiteral("true"))
                failed.append(shown.at(i));
    }

    // The signed sample book through the live check and the verification to its approval view,
    // where "Cek Blok Data" stands.
    void openSignedBookApproval()
    {
        ASSERT_NO_FATAL_FAILURE(searchAndChoose("00003/1"));
        ASSERT_EQ(state().approvalStatus, QStringLiteral("TTE"));
        ASSERT_NO_FATAL_FAILURE(verifyEveryEntry());
        ASSERT_TRUE(waitUntil([&] { return state().results().mapImage.size() > 200; }));
        click("Pengesahan");
        ASSERT_EQ(state().step, StrataBookStep::DraftApproval);
        ASSERT_TRUE(waitUntil([&] { return button("Cek Blok Data") != nullptr; }));
    }

    // Evaluation to the verification list, every entry ticked on its record page.
    void verifyEveryEntry()
    {
        click("Verifikasi");
        QStringList failed;
        for (const Finding& f : state().findings)
            if (!f.passed)
                failed.append(f.message);
        ASSERT_EQ(state().step, StrataBookStep::Verification) << failed.join(" | ").toStdString();
        ASSERT_TRUE(list("Entries"));
        const qsizetype total = state().entryTiles().size();
        for (int i = 0; i < total; ++i) {
            if (state().entryTiles().at(i).done)
                continue;
            tap("Entries", i);
            ASSERT_EQ(state().step, StrataBookStep::RecordPage);
            auto* record = recordPage();
            ASSERT_TRUE(record) << "entry " << i;
            clickOn(record->checkBox());
            record = recordPage();
            ASSERT_TRUE(record);
            EXPECT_TRUE(record->checkBox()->isChecked());
            clickOn(record->backButton());
            ASSERT_EQ(state().step, StrataBookStep::Verification);
        }
    }
};

TEST(StrataBookSamples, EverySampleBookReads)
{
    for (const QString book : {"SRS-3201-0001", "SRS-3201-0002", "SRS-3201-0003", "SRS-3201-0004", "SRS-3201-0005"}) {
        QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/strata/") + book + QStringLiteral(".json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << book.toStdString();
        try {
            const StrataBookDetail d = BookDetailText<StrataBookDetail>::read(file.readAll());
            EXPECT_EQ(d.rawCatatan->size(), book.endsWith('4') ? 20 : book.endsWith('5') ? 14 : book.endsWith('3') ? 79 : 1);
        } catch (const std::exception& e) {
            ADD_FAILURE() << book.toStdString() << ": " << e.what();
        }
    }
}

TEST_F(StrataBookRoadTest, ElectronicBookFromSearchToSelesai)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00001/1"));
    EXPECT_EQ(view()->findChild<QLabel*>("Heading")->text(),
              "Evaluasi Validitas Buku Tanah: 00001/1, Desa/Kelurahan: Kelurahan Cibinong");

    click("Laporan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    click("Kembali");
    ASSERT_EQ(state().step, StrataBookStep::Evaluation);

    ASSERT_NO_FATAL_FAILURE(verifyEveryEntry());
    // The unit map, with its tick, and back.
    tap("MapCheck", 0);
    ASSERT_EQ(state().step, StrataBookStep::UnitMap);
    auto* map = view()->findChild<QCheckBox*>("LocationConfirmed");
    ASSERT_TRUE(map);
    clickOn(map);
    EXPECT_TRUE(view()->findChild<QCheckBox*>("LocationConfirmed")->isChecked());
    EXPECT_EQ(state().unitPolygons.size(), 1);
    click("Kembali");
    ASSERT_EQ(state().step, StrataBookStep::Verification);

    ASSERT_TRUE(waitUntil([&] { return state().results().mapImage.size() > 200; }));
    click("Pengesahan");
    ASSERT_EQ(state().step, StrataBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; }));
    EXPECT_EQ(view()->findChild<StepHeader*>()->findChild<QLabel*>("StepTitle")->text(), "3. Draft Pengesahan");
    click("Selesai");
    ASSERT_TRUE(waitUntil([&] { return state().step == StrataBookStep::Help; }));
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->message, "Buku tanah telah disimpan");
    EXPECT_TRUE(rowTitles(page.get()).isEmpty()) << "the saved book left the list";
    EXPECT_EQ(count("getrawdetailbthmsrs"), 1);
}

TEST_F(StrataBookRoadTest, AnalogBookToTheCaptchaAndTheSavedScore)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00002/1"));
    ASSERT_NO_FATAL_FAILURE(verifyEveryEntry());
    click("Pengesahan");
    ASSERT_EQ(state().step, StrataBookStep::Approval);
    auto* input = view()->findChild<QLineEdit*>("CaptchaInput");
    ASSERT_TRUE(input);
    input->setText(" " + page->captchaBox()->drawing().captchaText + " ");
    click("Validasi Buku Tanah");
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Success; }));
    EXPECT_EQ(notice()->message, "Skor validasi telah disimpan");
    EXPECT_EQ(count("savekelengkapanbt"), 1);
    EXPECT_EQ(state().step, StrataBookStep::Approval) << "the view stays";
    ASSERT_NO_FATAL_FAILURE(expectLineDrawnWhole("ScoreSavedLine"));
}

TEST_F(StrataBookRoadTest, SignedBookToCekBlokData)
{
    ASSERT_NO_FATAL_FAILURE(openSignedBookApproval());
    EXPECT_EQ(view()->findChild<QLineEdit*>("BlankSerial")->maxLength(), 30);
    click("Cek Blok Data");
    ASSERT_TRUE(waitUntil([&] { return state().step == StrataBookStep::StoredFindings; }));
    EXPECT_EQ(count("getdetaildokumenmongo"), 1);
    // The stored version is judged by the stored strata-title rules, shown row by row.
    ASSERT_FALSE(state().storedFindings.isEmpty());
    EXPECT_EQ(state().storedFindings.first().message, QStringLiteral("Indeks catatan sudah berurutan"));
    ASSERT_TRUE(list("StoredFindings"));
    const QStringList rows = rowTexts("StoredFindings");
    ASSERT_EQ(rows.size(), state().storedFindings.size());
    EXPECT_EQ(rows.first(), state().storedFindings.first().message);
    // The version's book record is the one its first entry made, its right's owners are kept
    // with it, every entry's record is found (the land-use change's, which no live rule fetches,
    // is not asked for), and the inheritance of a mortgage gets no rule: the one failed finding
    // is the book ended more than once, by every ending type it carries.
    for (const Finding& f : state().storedFindings) {
        EXPECT_TRUE(f.passed || !f.message.contains(QStringLiteral("buku tanah"), Qt::CaseInsensitive))
            << f.message.toStdString();
        EXPECT_FALSE(f.message.startsWith(QStringLiteral("Masih ditemukan data pemilik"))
                     || f.message.endsWith(QStringLiteral("tidak memiliki pemilik")))
            << f.message.toStdString();
    }
    QStringList shown, failed;
    evaluationRows(shown, failed, "StoredFindings");
    EXPECT_EQ(failed, QStringList{"Terdapat catatan pendaftaran yang mematikan hak berkali kali"});
    EXPECT_TRUE(messages(state().storedFindings)
                    .contains(QStringLiteral("Data pemilik pada catatan Pendaftaran Hak Milik Satuan Rumah Susun sudah valid")));
}

// A service that answers every request inside the installation's time limit, but slowly: the
// signed book's entry records and owners, many more than the host's connections carry inside one
// limit, wait in the client for a connection and are all read, as a quick service reads them.
TEST_F(StrataBookRoadTest, ASlowServiceInsideTheTimeLimitReadsEveryEntryAndOwner)
{
    ShortRequestTimeLimit limit(*standIn, kRoadLimitSeconds);
    ASSERT_EQ(AppConfig::instance().requestTimeoutMs, kRoadLimitSeconds * 1000);

    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00003/1"));
    QStringList quick = messages(state().findings);
    quick.sort();
    const qsizetype entries = state().detail->rawCatatan->size();
    ASSERT_GT(entries, 70);

    standIn->reset();
    const int latencyMs = 300;
    standIn->setLatency(latencyMs);
    // A guard only: the slow run takes what a loaded machine makes of it.
    ASSERT_NO_FATAL_FAILURE(chooseTheRow(180000));
    standIn->setLatency(0);
    QStringList slow = messages(state().findings);
    slow.sort();
    for (const QString& m : slow)
        EXPECT_FALSE(m.startsWith(QStringLiteral("Gagal mengambil data"))) << m.toStdString();
    EXPECT_EQ(slow, quick);
    int sent = 0;
    for (const StandInRequest& r : standIn->requests())
        sent += r.family == QStringLiteral("document");
    EXPECT_GT(sent, entries);
    EXPECT_GT(sent, 2 * 6 * AppConfig::instance().requestTimeoutMs / latencyMs)
        << "many more requests than six connections carry inside one limit";
}

// A service that stops answering the entry records: every record the check asks for fails once
// nothing has arrived for one limit, each with its "Sistem" finding, and the check ends. The
// records waiting in the client for a connection fail with those on the wire: only the first
// ones (and at most one more on each connection the limit ended) ever reach the service.
TEST_F(StrataBookRoadTest, ADeadServiceFailsEveryEntryRecordWithinOneLimit)
{
    ShortRequestTimeLimit limit(*standIn, kRoadLimitSeconds);
    ASSERT_EQ(AppConfig::instance().requestTimeoutMs, kRoadLimitSeconds * 1000);

    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00003/1"));
    int records = 0;
    for (const StandInRequest& r : standIn->requests())
        records += r.op.startsWith(QStringLiteral("getrawdata"));
    ASSERT_GT(records, 70);

    standIn->reset();
    standIn->setRules(QJsonArray{QJsonObject{{"op", "getrawdata*"}, {"delay_ms", 600000}}});
    ASSERT_NO_FATAL_FAILURE(chooseTheRow());
    int failedFetches = 0;
    for (const Finding& f : state().findings)
        failedFetches += f.message.startsWith(QStringLiteral("Gagal mengambil data")) && f.category == QStringLiteral("Sistem");
    EXPECT_GT(failedFetches, 70) << "each record asked for fails with its finding";
    int reached = 0;
    for (const StandInRequest& r : standIn->requests())
        reached += r.op.startsWith(QStringLiteral("getrawdata"));
    EXPECT_LE(reached, 12) << "of " << records << " records asked for";
}

// Every document-service operation of the page, its answer cut after its headers and half its
// body and then held: each ends as a dropped connection does, with the operation's own notice
// or its silence, and none says "Sukses".
TEST_F(StrataBookRoadTest, AnswersCutHalfwayFailAsDroppedConnections)
{
    using namespace cutAnswerNotices;
    CutAnswerTable cut(*standIn, page.get());
    const auto noticed = cut.anyNotice();
    const auto chooseRow = [&] { clickRowOf(page->rowList(), 0); };
    const auto runEnded = [&] { return !state().runPending(); };

    ASSERT_NO_FATAL_FAILURE(searchFor("00001/1"));
    cut({"querybukutanahhmsrs", searchFault}, [&] {
        page->openStrataBookNumberSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {"Kelurahan Cibinong", QString(), "00001/1"});
    }, noticed);
    cut({"querybukutanahbynib", searchFault}, [&] {
        page->openStrataBookNibSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {QString(), QString(), QString(), QString(), "10010102100001"});
    }, noticed);
    EXPECT_EQ(rowTitles(page.get()), QStringList{"00001/1"});

    cut({"getstatusperbaikandokumen",
         Notice{NoticeKind::Failure, "Kesalahan", "Maaf terjadi kesalahan pada server " + noAnswer}},
        chooseRow, runEnded);
    for (const char* op : {"getrawdetailbthmsrs", "getstatusdokumenelektronik", "getesertipikatstep"})
        cut({op, notValidated}, chooseRow, runEnded);
    EXPECT_EQ(state().step, StrataBookStep::Help);

    // The electronic book 00001/1: its report, then its draft and the draft's save.
    ASSERT_NO_FATAL_FAILURE(chooseTheRow());
    cut({"createkelengkapanbt", failed("Laporan validasi tidak dapat dibuat " + noAnswer)}, [&] { click("Laporan"); }, noticed);
    EXPECT_EQ(state().step, StrataBookStep::Evaluation);
    ASSERT_NO_FATAL_FAILURE(verifyEveryEntry());
    ASSERT_TRUE(waitUntil([&] { return state().results().mapImage.size() > 200; }));
    cut({"getDraft", failed("Buku tanah tidak berhasil dibuat " + noAnswer)}, [&] { click("Pengesahan"); }, noticed);
    EXPECT_EQ(state().step, StrataBookStep::Verification);
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; }));
    cut({"saveDraft", failed("Buku tanah tidak berhasil disimpan " + noAnswer)}, [&] { click("Selesai"); },
        [&] { return noticed() && button("Selesai") != nullptr; });
    EXPECT_EQ(rowTitles(page.get()), QStringList{"00001/1"}) << "the book was not saved: its row stays";

    // The analog book 00002/1: the score after the captcha.
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00002/1"));
    ASSERT_NO_FATAL_FAILURE(verifyEveryEntry());
    click("Pengesahan");
    ASSERT_TRUE(view()->findChild<QLineEdit*>("CaptchaInput"));
    cut({"savekelengkapanbt", failed("Skor validasi gagal didimpan telah disimpan")}, [&] {
        view()->findChild<QLineEdit*>("CaptchaInput")->setText(page->captchaBox()->drawing().captchaText);
        click("Validasi Buku Tanah");
    }, noticed);

}

// The signed book 00003/1, as above: every entry record at once, an owner list, then the scan,
// the print permission and the stored versions.
TEST_F(StrataBookRoadTest, SignedBookAnswersCutHalfwayFailAsDroppedConnections)
{
    using namespace cutAnswerNotices;
    CutAnswerTable cut(*standIn, page.get());
    const auto noticed = cut.anyNotice();
    const auto chooseRow = [&] { clickRowOf(page->rowList(), 0); };
    const auto runEnded = [&] { return !state().runPending(); };

    ASSERT_NO_FATAL_FAILURE(searchFor("00003/1"));
    cut({"getrawpemilik", notValidated}, chooseRow, runEnded);
    cut({"getrawdata*"}, chooseRow, runEnded);
    ASSERT_EQ(state().step, StrataBookStep::Evaluation);
    int unobtained = 0;
    for (const Finding& f : state().findings)
        unobtained += f.message.startsWith(QStringLiteral("Gagal mengambil data")) && f.category == QStringLiteral("Sistem");
    EXPECT_GT(unobtained, 70) << "each record that could not be had is its entry's finding";
    ASSERT_NO_FATAL_FAILURE(openSignedBookApproval());
    page->setScanPicker([] { return QStringList{QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf")}; });
    click("Unggah Buku Tanah");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ScanPdf") != nullptr; }));
    cut({"storedokumenanalog", failed("Buku tanah tidak dapat disimpan " + noAnswer)}, [&] { click("Unggah"); }, noticed);
    EXPECT_EQ(state().step, StrataBookStep::ScanUpload);
    click("Kembali");
    ASSERT_TRUE(waitUntil([&] { return button("Cetak") != nullptr; }));
    int asked = count("getstatuscetak");
    cut({"getstatuscetak"}, [&] {
        view()->findChild<QLineEdit*>("BlankSerial")->setText("AB0012345");
        click("Cetak");
    }, [&] { return count("getstatuscetak") > asked; });
    for (const auto& [op, message] : {std::pair{"getversidokumenmongo", "Daftar versi buku tanah gagal diambil "},
                                      std::pair{"getdetaildokumenmongo", "Versi buku tanah gagal diambil "}}) {
        asked = count(op);
        cut({op, failed(message + noAnswer)}, [&] { click("Cek Blok Data"); },
            [&, op = op] { return count(op) > asked && !state().storedCheckBusy; });
        EXPECT_EQ(state().step, StrataBookStep::DraftApproval);
    }
    EXPECT_TRUE(state().storedFindings.isEmpty());
}

// "Cek Blok Data" when the version list or the version fails, or the service answers a block of
// another book: each a notice over the signed book, no stored findings; the next press checks.
TEST_F(StrataBookRoadTest, CekBlokDataFailuresAreNotices)
{
    ASSERT_NO_FATAL_FAILURE(openSignedBookApproval());
    // The version the service keeps, answered as a block of another book.
    const QString groupId = IdCipher::reencipher(state().detail->rawDokumenHak.DOKUMENHAKID);
    const QueryParams listQuery{{QStringLiteral("groupid"), groupId}, {QStringLiteral("tipe"), QStringLiteral("Buku Tanah")}};
    const ApiResponse versions = await(DocumentService::current().get(QStringLiteral("getversidokumenmongo"), listQuery));
    ASSERT_EQ(versions.status, 200);
    QueryParams query = listQuery;
    query.append({QStringLiteral("versi"), QJsonDocument::fromJson(versions.body).array().last().toString()});
    const ApiResponse version = await(DocumentService::current().get(QStringLiteral("getdetaildokumenmongo"), query));
    ASSERT_EQ(version.status, 200);
    QJsonObject otherBook = QJsonDocument::fromJson(version.body).object();
    QJsonObject block = otherBook.value("data").toObject();
    block.insert("id", serviceId(QStringLiteral("SRS-3201-0004-CAT-0000")));
    otherBook.insert("data", block);

    const struct {
        const char* what;
        QJsonObject rule;
        NoticeKind kind;
        const char* message;
    } cases[] = {
        {"failed version list", QJsonObject{{"op", "getversidokumenmongo"}, {"status", 500}, {"body", "{}"}},
         NoticeKind::Failure, "Daftar versi buku tanah gagal diambil (500)"},
        {"failed version", QJsonObject{{"op", "getdetaildokumenmongo"}, {"status", 503}, {"body", "{}"}},
         NoticeKind::Failure, "Versi buku tanah gagal diambil (503)"},
        {"block of another book",
         QJsonObject{{"op", "getdetaildokumenmongo"},
                     {"body", QString::fromUtf8(QJsonDocument(otherBook).toJson(QJsonDocument::Compact))}},
         NoticeKind::Warning, "Blok Data Tidak Ditemukan"},
    };
    for (const auto& c : cases) {
        standIn->setRules(QJsonArray{c.rule});
        const int asked = count("getversidokumenmongo");
        click("Cek Blok Data");
        ASSERT_TRUE(waitUntil([&] { return count("getversidokumenmongo") == asked + 1 && !state().storedCheckBusy; }))
            << c.what;
        ASSERT_TRUE(waitUntil([&] { return notice().has_value(); })) << c.what;
        EXPECT_EQ(notice()->kind, c.kind) << c.what;
        EXPECT_EQ(notice()->message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(state().step, StrataBookStep::DraftApproval) << c.what;
        EXPECT_TRUE(state().storedFindings.isEmpty()) << c.what;
        // The live findings stay as the live run left them.
        EXPECT_FALSE(messages(state().findings).contains(QString::fromUtf8(c.message))) << c.what;
    }
    standIn->setRules({});
    click("Cek Blok Data");
    ASSERT_TRUE(waitUntil([&] { return state().step == StrataBookStep::StoredFindings; }));
    EXPECT_FALSE(state().storedFindings.isEmpty());
}

// The defect book: the evaluation shows each book rule's failure, in the run's order, and the
// finding of each entry whose record carries a defect.
TEST_F(StrataBookRoadTest, DefectBookShowsEveryRulesFailure)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00004/1"));
    QStringList shown, failed;
    evaluationRows(shown, failed);
    const QStringList bookFailures{
        "Indeks catatan belum berurutan",
        "Tipe hak tidak sesuai (Hak Sewa)",
        "Tanggal permulaan dokumen hak belum terisi",
        "Perjanjian Hak atas tanah tidak tercatat pada catatan peralihan",
        "Perjanjian Hak atas tanah tidak tercatat pada catatan peralihan",
        "Beberapa hak atas tanah masih aktif, seharusnya hanya satu saja",
        "Beberapa perjanjian hak atas tanah masih aktif, seharusnya hanya satu saja",
        "Nilai perbandingan proporsional belum terisi atau bukan numerik",
        "Jabatan penandatangan GD pada sertipikat tidak terisi",
        "Buku tanah memiliki beberapa unit rumah susun",
        "Buku Tanah tidak memiliki DI307",
        "Catatan Hak Induk Tidak Memiliki Tipe",
        "Tanggal berakhirnya hak belum terisi",
        "Nomor akta pemisahan tidak boleh kosong",
        "Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu GANTI DESA",
        "Terdapat catatan pendaftaran yang mematikan hak berkali kali",
        "Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi",
        "Perjanjian hak atas tanah tidak berelasi dengan catatan",
        "Perjanjian hak atas tanah tidak berelasi dengan catatan",
        "Asal hak telah terisi yaitu: Pengakuan Hak namun tidak valid",
    };
    // The book rules come first; the entries' findings follow.
    EXPECT_EQ(failed.mid(0, bookFailures.size()), bookFailures);
    EXPECT_TRUE(shown.indexOf("Buku Tanah No. Seri: SR 00122 (02 Mei 2019 -  sekarang) berelasi dengan catatan, yaitu catatan Pengakuan Hak")
                < shown.indexOf("Jabatan penandatangan GD pada sertipikat tidak terisi"));
    for (const QString text : {
             "Ganti Nama (4) tidak memiliki akta/penetapan pengadilan/surat keputusan/surat lainnya",
             "Pembatalan Peralihan Hak (5) memiliki surat",
             "PENGHAPUSAN HAK (6) tidak memiliki DI301",
             "PENGHAPUSAN HAK (6) tidak memiliki DI208",
             "Daftar Isian Blokir (7) harus terisi",
             "Ganti Blanko (8) tidak memiliki Sertipikat Pengganti",
             "Catatan Pemulihan Hak (9) tidak terikat catatan yang dipulihkan",
             "Gagal mengambil data status quo dari server. Cobalah beberapa saat lagi",
         })
        EXPECT_TRUE(shown.contains(text)) << text.toStdString();
    // The transfer, agreement and letter entries, each with its failure.
    for (const QString text : {
             "Pengecekan (11) tidak memiliki DI307",
             "Detail KETERANGAN STATUS TANAH belum terisi",
             "Tipe Akta Jual Beli (13) tidak sesuai, seharusnya Akta Jual Beli tetapi terdata Akta Hibah",
             "Catatan PERJANJIAN PENGIKATAN JUAL BELI (14) tidak memiliki perjanjian hak atas tanah",
             "Perjanjian Pengikatan Jual Beli (15) harus terisi",
             "Tanggal Perjanjian (16) belum terisi",
             "Pembatalan Perjanjian berelasi dengan PERJANJIAN PENGIKATAN JUAL BELI seharusnya Perjanjian Umum",
             "Identitas tanah penukar (18) belum terisi",
             "Hibah (19) memiliki alas hak lebih dari satu",
             "Akta Peralihan Penggabungan (20) harus terisi",
         })
        EXPECT_TRUE(failed.contains(text)) << text.toStdString();
    // A letter list that is present, even empty, is the cancellation's basis, and the gift's.
    EXPECT_FALSE(failed.contains("Pembatalan Peralihan Hak (5) memiliki surat"));
    EXPECT_TRUE(shown.contains("Hibah (19) memiliki surat"));
    EXPECT_FALSE(failed.contains("Hibah (19) memiliki surat"));
    // The sale, the exchange and the merger ask their empty form lists nothing more; the cancelled
    // sale agreement is not followed to the agreement it cancels.
    for (const QString text : {"Daftar Isian JUAL BELI (13) harus terisi", "Daftar Isian TUKAR MENUKAR (18) harus terisi",
                               "Daftar MERGER (20) harus terisi",
                               "Perjanjian Jual Beli yang dibatalkan oleh pembatalan Perjanjian Jual Beli belum terisi"})
        EXPECT_FALSE(shown.contains(text)) << text.toStdString();
    EXPECT_TRUE(failed.contains("Gagal mengambil data status quo dari server. Cobalah beberapa saat lagi"));
    EXPECT_EQ(count("getrawdatastatusquo"), 1);
}

// The waqf and mortgage sample book: every entry's record carries a defect of its rule.
TEST_F(StrataBookRoadTest, MortgageBookShowsEveryEntryRulesFailure)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00005/1"));
    QStringList shown, failed;
    evaluationRows(shown, failed);
    for (const QString text : {
             "Nomor Akta (1) belum terisi",
             "Masih ditemukan data pemilik pada catatan WAKAF yang tidak valid: Wakif Hj. Aminah: tempat lahir belum diisi",
             "Masih ditemukan data pemilik pada catatan HAK TANGGUNGAN yang tidak valid: Tipe pemilik hak tanggungan PT Bank Arunika () tidak valid",
             "Hak Tanggungan (2) tidak memiliki tipe mata uang",
             "Buku Tanah Hak Tanggungan (2) belum dilengkapi pejabat penandatangan",
             "Hipotik (3) tidak memiliki catatan pertama pada Buku Tanah Hipotik",
             "Akta Hipotik (3) harus terisi",
             "Catatan Credit Verband (4) tidak memiliki record hak tanggungan",
             "Credit Verband (4) tidak memiliki Buku Tanah Credit Verband",
             "CESSIE (5) tidak memiliki daftar isian",
             "Tipe Akta Cessie tidak sesuai, seharusnya Akta Cessie tetapi terdata AKTA SUBROGASI",
             "Subrogasi (6) terikat dengan beberapa hak atas tanah",
             "Subrogasi (6) tidak memiliki akta",
             "Merger (7) tidak terikat hak atas tanah",
             "Catatan Merger Kreditor (7) tidak terikat dengan hak tanggungannya",
             "PELEBURAN KREDITOR (8) tidak memiliki DI208",
             "PELEBURAN KREDITOR (8) tidak memiliki akta/surat keputusan",
             "Penanda Tangan Surat Keputusan (9) belum terisi",
             "Ganti Nama Hak Tanggungan (10) tidak memiliki tipe mata uang",
             "Tipe Akta Ganti Nama tidak sesuai, seharusnya Akta Ganti Nama tetapi terdata AKTA JUAL BELI",
             "Roya (11) belum mematikan relasi hak atas tanah - hak tanggungan",
             "Catatan Roya (11) tidak terikat catatan hak tanggungan",
             "Hak Tanggungan (12) tidak memiliki nilai",
             "Akta Hak Tanggungan (12) lebih dari satu",
             "Pewarisan Hak Tanggungan (13) tidak memiliki tipe mata uang",
             "Surat belum memiliki kedudukan pembuat surat / selaku 13)",
         })
        EXPECT_TRUE(failed.contains(text)) << text.toStdString();
    // Every record arrived and could be judged.
    for (const QString& text : failed)
        EXPECT_FALSE(text.startsWith("Gagal mengambil") || text.endsWith("tidak dapat diperiksa")) << text.toStdString();
    EXPECT_EQ(count("getrawwakif"), 1);
    EXPECT_TRUE(shown.contains("Data pemilik pada catatan HIPOTIK sudah valid"));
    EXPECT_FALSE(failed.contains("Data pemilik pada catatan HIPOTIK sudah valid"));
}

// A record-page step with no entry chosen shows "Kosong", whose "Kembali" leads back to the
// evaluation.
TEST_F(StrataBookRoadTest, ARecordPageStepWithoutAPageGoesBackToTheEvaluation)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00001/1"));
    state().setStep(StrataBookStep::RecordPage);
    spin(10);
    bool empty = false;
    for (const QLabel* l : view()->findChildren<QLabel*>())
        empty = empty || l->text() == QStringLiteral("Kosong");
    ASSERT_TRUE(empty);
    click("Kembali");
    EXPECT_EQ(state().step, StrataBookStep::Evaluation);
}

// The evaluation and the unit map of the electronic sample book, for the documentation, under Xvfb
// (scripts/screenshots.sh).
TEST_F(StrataBookRoadTest, Screenshot)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    page->setWindowTitle("Lumora");
    page->move(0, 0);
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00001/1"));
    spin(700);
    shootScreen("strata-evaluation.png");
    ASSERT_NO_FATAL_FAILURE(verifyEveryEntry());
    tap("MapCheck", 0);
    ASSERT_EQ(state().step, StrataBookStep::UnitMap);
    spin(2000);
    shootScreen("strata-unit-map.png");
}

} // namespace
