#include "checks/SearchDriver.h"
#include "checks/CheckListModels.h"
#include "support/WindowWalk.h"
#include "support/ListViewDriving.h"
#include "support/Await.h"
#include "support/BookPageTest.h"
#include "support/ShownOverTime.h"
#include "support/StandIn.h"
#include "support/CutAnswers.h"

#include "checks/landbook/LandBookCheckState.h"
#include "documents/CheckResults.h"
#include "checks/landbook/LandBookSearch.h"
#include "recordpages/RecordTexts.h"
#include "recordpages/ui/RecordPageView.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/landbook/ui/LandBookDocumentImageView.h"
#include "checks/ui/StepHeader.h"
#include "maps/ui/MapPreviewScreen.h"
#include "maps/ui/MapView.h"
#include "maps/ui/ParcelMapView.h"
#include "maps/ui/PrintChoiceBox.h"
#include "session/ScriptedService.h"
#include "search/ui/CoverPicture.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"
#include "session/ui/Notices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "checks/CheckListModels.h"
#include "support/ListViewDriving.h"
#include <QPdfDocument>
#include <QPdfView>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The id as it stands in a query that encodes it once. Expected queries are built by encrypting
// the id again and comparing bytes, so these checks rest on `encryptParam` giving the same text
// for the same id.
QByteArray once(const QString& plain)
{
    return QUrl::toPercentEncoding(IdCipher::encryptParam(plain));
}
// The id as it stands in a query that encodes it two times: the percent signs of the first pass
// are encoded again, so a "%2B" becomes "%252B". Going through Latin-1 loses nothing, because
// percent-encoded text is plain ASCII.
QByteArray twice(const QString& plain)
{
    return QUrl::toPercentEncoding(QString::fromLatin1(once(plain)));
}

// The picture the service draws for a measurement document, asked for as the page asks.
QByteArray servedPicture(const QString& surveyId)
{
    const ApiResponse answer = await(DocumentService::current().get(
        QStringLiteral("viewgambar"), {{QStringLiteral("dokumenid"), IdCipher::encryptParam(surveyId)}}, AnswerKind::Bytes));
    EXPECT_EQ(answer.status, 200) << surveyId.toStdString();
    EXPECT_FALSE(QImage::fromData(answer.body).isNull()) << surveyId.toStdString();
    return answer.body;
}

// A coroutine that takes its arguments by value, so its frame owns the findings and a share of the
// run for as long as it lives. It has no `co_await`: the findings are appended without a request
// to the service, which keeps tests of later steps independent of the book rules.
QCoro::Task<void> appendFindings(std::shared_ptr<LandBookRun> run, QList<Finding> findings)
{
    run->findings += findings;
    co_return;
}

// Rules that hand the run a fixed list of findings in place of the book rules.
LandBookCheckState::RunRules cannedRules(QList<Finding> findings)
{
    // The lambda itself is no coroutine; it passes its captured list on to one. A coroutine lambda
    // would read the capture through the lambda object, which may be gone by the time the body
    // resumes.
    return [findings](std::shared_ptr<LandBookRun> run) { return appendFindings(run, findings); };
}

// Makes `total` findings of which the first `passed` pass, with categories taking turns. The
// sequences are deliberately out of order: for 8 findings `(total - i) % 4` gives 0, 3, 2, 1, 0,
// 3, 2, 1. A stable sort by sequence therefore lists findings 0, 4, 3, 7, 2, 6, 1, 5, which lets a
// test tell the run's order from the sorted one.
QList<Finding> findingsOf(int passed, int total)
{
    QList<Finding> out;
    for (int i = 0; i < total; ++i)
        out.append(Finding(QStringLiteral("Temuan %1").arg(i), i % 2 ? Category::Kelengkapan : Category::Struktur,
                           i < passed, (total - i) % 4));
    return out;
}

// Ids of the books that a search lists as 00001 and 00002. The first is reported as electronic;
// the second is not, and its latest entry is a data repair. The approval road and the "Revisi"
// button depend on these two differences. Ids of dependent records, such as the measurement
// document, are built by appending to them.
const QString sampleBook = QStringLiteral("BT-3201-0001");
const QString repairedBook = QStringLiteral("BT-3201-0002");

// Adds the officer's moves (search, choose a row) and readers for the request log and the current
// view to the shared book-page fixture, which supplies `page`, `standIn`, `view()`, `settle()` and
// the button helpers used below.
class LandBookCheckPageTest : public BookPageTest<LandBookCheckPage> {
protected:
    // The state belongs to the page, so this reference must not be used after `page.reset()`.
    LandBookCheckState& state() const { return page->state(); }

    // A number search through the dialog the page opened, as an officer runs it.
    void searchNumber(const QString& number, const QString& rightType = QString())
    {
        // A search dialog that is already open is used as it is; otherwise one is opened. The null
        // check comes after the connection is made, so a page that opens no dialog fails here and
        // not inside the fill.
        SearchDialog* d = SearchDialog::openOver(page.get());
        if (!d) {
            page->openLandBookSearch();
            d = SearchDialog::openOver(page.get());
        }
        bool finished = false;
        // Connected before the dialog's button is pressed, so a search that finishes quickly is
        // not missed by the wait below.
        auto c = QObject::connect(page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        ASSERT_TRUE(d);
        // Region, right type and number in the order of the `Search` fields; year and NIB stay
        // empty. The region is fixed, so the books these tests look for have to belong to it.
        fillSearchDialog(d, {"Desa Sukamaju", rightType, number});
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        // The slot writes to a local variable of this call, so the connection has to end before a
        // later search emits the signal again.
        QObject::disconnect(c);
    }

    // Taps a result row and waits until everything its run started has ended.
    void choose(int row)
    {
        // The row is checked against the list before the click, so a search that found fewer rows
        // fails with both numbers. The wait for the whole run, picture included, is what lets
        // callers read the state straight afterwards. Tests that need the moment while a run is
        // still going emit `itemClicked` themselves.
        QListWidget* rows = page->rowList();
        ASSERT_LT(row, rows->count());
        ASSERT_NO_FATAL_FAILURE(clickListRow(rows, row));
        ASSERT_NO_FATAL_FAILURE(settle());
    }

    void rules(const QJsonArray& list) { standIn->setRules(list); }

    // Counts requests by exact operation name since the log was last emptied. After
    // `standIn->reset()` the numbers start from zero, which is why some tests compare with an
    // earlier count and others with a fixed one.
    int count(const QString& op) const
    {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == op;
        return n;
    }
    // The latest request of that operation. Without one, a default request comes back, so a
    // comparison of its query or body fails as an ordinary expectation and needs no null check.
    StandInRequest last(const QString& op) const
    {
        StandInRequest found;
        for (const StandInRequest& r : standIn->requests())
            if (r.op == op)
                found = r;
        return found;
    }

    QString text(const char* name) const
    {
        auto* label = view()->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }
    QStringList tileTitles(const char* list) const { return listRowTexts(listViewNamed(view(), list)); }
};

TEST(LandBookScore, RoundsHalvesAwayFromZero)
{
    // 1 of 8 is 12.5 and 5 of 8 is 62.5: rounding halves to the even neighbour would give 12 and
    // 62, so these two cases pin the direction. 7 of 8 is 87.5 and gives 88 either way. 0 of 0 has
    // to give 0 without a division.
    const QList<std::tuple<int, int, int>> cases{{7, 8, 88}, {1, 3, 33}, {2, 3, 67}, {3, 3, 100},
                                                 {1, 8, 13}, {5, 8, 63}, {0, 5, 0},   {0, 0, 0}};
    for (auto [passed, total, score] : cases)
        EXPECT_EQ(validityScore(passed, total), score) << passed << "/" << total;
}

TEST(LandBookScore, CleansColumnTexts)
{
    // An absent column and an empty one differ: the first gives a dash, a lone line break gives an
    // empty text. Breaks become newlines first and the ends are trimmed afterwards, so in the last
    // case the trailing break and blanks go while the two blanks that start the inner line stay.
    const QList<std::pair<std::optional<QString>, QString>> cases{
        {std::nullopt, "-"},
        {"Jual beli<br />akta 12<br />", "Jual beli\nakta 12"},
        {"  Roya  ", "Roya"},
        {"<br />", ""},
        {" ab ", "ab"},
        {"Hak<br />  Tanggungan <br />  ", "Hak\n  Tanggungan"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(cleanKolomText(in), out) << in.value_or("<absent>").toStdString();
}

TEST_F(LandBookCheckPageTest, ChosenBookIsLoadedEvaluatedAndReported)
{
    // Seven of eight pass, so the score is 87.5 rounded to 88 and one finding is left to repair.
    // The fixed list keeps the texts and counts below free of what the book rules would find in
    // this book.
    state().setRunRules(cannedRules(findingsOf(7, 8)));
    searchNumber("1");
    ASSERT_EQ(page->rowList()->count(), 1);
    choose(0);

    // The operations differ in how often they encode the id: the repair status and the picture
    // take it encoded once, the detail and the electronic flag two times. The queries are compared
    // as received, since decoding them first would hide that difference.
    EXPECT_EQ(last("getstatusperbaikandokumen").query, "dokumenid=" + once(sampleBook));
    EXPECT_EQ(last("getrawdetailbt").query, "dokumenid=" + twice(sampleBook));
    EXPECT_EQ(last("getstatusdokumenelektronik").query, "dokumenid=" + twice(sampleBook) + "&tipe=BT");
    // The picture is asked for by the id of the book's measurement document, not by that of the
    // book. This check has to stay ahead of the `servedPicture` call below, which adds a
    // "viewgambar" request of its own to the log.
    EXPECT_EQ(last("viewgambar").query, "dokumenid=" + once(sampleBook + "-SU-1"));

    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    EXPECT_FALSE(page->showsSpinner());
    EXPECT_TRUE(state().electronicDocument);
    EXPECT_TRUE(state().measurementHasImage);
    EXPECT_EQ(state().results().mapImage, servedPicture(sampleBook + "-SU-1"));
    ASSERT_TRUE(state().detail && state().detail->rawCatatan);
    // The entries are numbered 0 to 26, so 27 of them with 26 in front shows a complete list with
    // the newest first.
    EXPECT_EQ(state().detail->rawCatatan->size(), 27);
    EXPECT_EQ(state().detail->rawCatatan->first().URUTAN, 26) << "latest entry first";

    auto* header = view()->findChild<StepHeader*>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->phase(), 1);
    EXPECT_EQ(header->findChild<QLabel*>("StepTitle")->text(), "1. VALIDASI");
    EXPECT_EQ(text("Heading"), "Evaluasi Validitas Buku Tanah: 00001, Desa/Kelurahan: Desa Sukamaju");
    EXPECT_EQ(text("Recap"), "Rekap: 7 item sudah valid dari sejumlah 8 item yang dievaluasi");
    EXPECT_EQ(text("Score"), "Skor validitas: 88%");
    EXPECT_EQ(text("FollowUp"), "Tindak Lanjut: Perbaiki item yang belum valid");
    // At this point the list still has the order in which the run produced the findings, so row 7
    // is the one that failed. Once the report has been asked for, the same row would hold finding
    // 5, which passed; the check of the mark has to come before the press of "Laporan".
    QAbstractItemView* findingRows = listViewNamed(view(), "Findings");
    const QStringList rows = listRowTexts(findingRows);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], "Temuan 0") << "a finding row shows its mark and its message only";
    EXPECT_FALSE(findingRows->model()->index(7, 0).data(FindingListModel::PassedRole).toBool());
    EXPECT_FALSE(button("Revisi")) << "the latest entry is no data repair";

    click("Laporan");
    // The report view comes with the service's answer, so the viewer is waited for and then its
    // document is checked: it must have opened and hold a page, not merely exist.
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    QPdfDocument* pdf = view()->findChild<QPdfView*>("ReportPdf")->document();
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->status(), QPdfDocument::Status::Ready);
    EXPECT_GE(pdf->pageCount(), 1);

    // The id is sent encrypted. It names a catalogue record of the book and not the book itself,
    // so it is decrypted here and compared in the clear.
    const QJsonObject body = QJsonDocument::fromJson(last("createkelengkapanbt").body).object();
    EXPECT_EQ(IdCipher::decryptValue(body.value("ID").toString()), sampleBook + "-CAT-0022")
        << "the last book record, opened by the ALIH MEDIA entry";
    const QJsonArray sent = body.value("INFOKELENGKAPAN").toArray();
    ASSERT_EQ(sent.size(), 8);
    // The sequences sent may repeat but must not fall: for the canned findings they run 0, 0, 1,
    // 1, 2, 2, 3, 3.
    for (int i = 1; i < sent.size(); ++i)
        EXPECT_LE(sent[i - 1].toObject().value("SEQUENCE").toInt(), sent[i].toObject().value("SEQUENCE").toInt());
    // Compared as raw bytes because the order of the keys is part of what is checked;
    // `QJsonObject` sorts its keys, so the parsed body above can no longer show it.
    EXPECT_TRUE(last("createkelengkapanbt").body.contains(
        R"("INFOKELENGKAPAN":[{"RESULT":"Temuan 0","CATEGORY":"Struktur","STATUS":true,"SEQUENCE":0},)"));

    click("Kembali");
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    EXPECT_EQ(listRowTexts(listViewNamed(view(), "Findings")).value(1), "Temuan 4")
        << "the findings are listed by sequence once the report was asked for";
    // The second press shows the report already made. The viewer comes back as before, and the
    // count below shows that no second request went out for it.
    click("Laporan");
    EXPECT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    EXPECT_EQ(count("createkelengkapanbt"), 1) << "one report per chosen book";

    // The search keys work over a step view: a key the report view does not use reaches the layer.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(button("Kembali"), &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(button("Kembali"), &up);
    ASSERT_TRUE(SearchDialog::openOver(page.get()));
    // The dialog is told by its object name: this key combination opens the NIB search, not the
    // number search used at the start.
    EXPECT_EQ(SearchDialog::openOver(page.get())->objectName(), "LandBookNibSearchDialog");
}

TEST_F(LandBookCheckPageTest, EvaluationOfACompleteBookLeadsToVerification)
{
    // With all three findings passing, the follow-up line changes from repairing to continuing,
    // and "Verifikasi" is let through.
    state().setRunRules(cannedRules(findingsOf(3, 3)));
    searchNumber("1");
    choose(0);
    EXPECT_EQ(text("Score"), "Skor validitas: 100%");
    EXPECT_EQ(text("FollowUp"), "Tindak Lanjut: Lanjutkan kepada pengecekan kesesuaian data");

    click("Verifikasi");
    ASSERT_EQ(state().step, LandBookStep::Verification);
    // Entering the verification puts in a remark for entry 22, made of its four columns, before
    // the officer has ticked anything. The other entries have none yet, so the map has this single
    // key.
    EXPECT_EQ(state().entryRemarks.keys(), QList<qint64>{22});
    EXPECT_EQ(state().entryRemarks.value(22),
              "Kolom 1: Alih media buku tanah menjadi dokumen elektronik\nKolom 2: Sertipikat elektronik diterbitkan\n"
              "Kolom 3: Kantor Pertanahan Kota Arunika\nKolom 4: Daftar isian 208 No. 3122/2022");

    EXPECT_EQ(view()->findChild<StepHeader*>()->phase(), 2);
    EXPECT_EQ(tileTitles("MapCheck"), QStringList{"Cek Peta"});
    const QStringList titles = tileTitles("Entries");
    // One tile for each of the 27 entries, titled with its sequence and type, in the same
    // newest-first order as the loaded list.
    ASSERT_EQ(titles.size(), 27);
    EXPECT_EQ(titles.first(), "26. PENGECEKAN SERTIPIKAT ONLINE");
    EXPECT_EQ(titles.last(), "0. PENDAFTARAN PERTAMA KALI");
    const QList<VerificationTile> tiles = state().entryTiles();
    EXPECT_EQ(tiles.first().subtitle, "30 September 2024");
    EXPECT_FALSE(tiles.first().done);
    EXPECT_TRUE(tiles.last().done) << "VERIFIKASI 1";
    EXPECT_EQ(state().mapCheckTile().subtitle, "16 Februari 2009");

    // Row 26 is entry 0, which the service already marks as verified. Tapping it must open nothing
    // and say why.
    tap("Entries", 26);
    EXPECT_EQ(state().step, LandBookStep::Verification);
    EXPECT_EQ(notice()->message, "Catatan tersebut sudah diverifikasi");

    // The gate to the approval: unverified entries remain, so the step stays and a notice names
    // the reason. The entries are ticked further down, and the same press then goes through.
    click("Pengesahan");
    EXPECT_EQ(notice()->message, "Masih ada elemen data yang belum diverifikasi");
    EXPECT_EQ(state().step, LandBookStep::Verification);

    tap("Entries", 0);
    // A tap on the newest entry selects it by its sequence. The view drawn for it here is a plain
    // label with a way back, not a record page with a tick box.
    ASSERT_EQ(state().step, LandBookStep::RecordPage);
    EXPECT_EQ(state().selectedEntry()->URUTAN, 26);
    EXPECT_TRUE(view()->findChild<QLabel*>()->text() == "Kosong");
    click("Kembali");
    EXPECT_EQ(state().step, LandBookStep::Verification);

    // With the measurement document's picture at hand, the map check leads to the picture and not
    // to the map. That view offers no repair button in this case.
    tap("MapCheck", 0);
    ASSERT_EQ(state().step, LandBookStep::ParcelPicture);
    auto* image = qobject_cast<LandBookDocumentImageView*>(view());
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->showsPicture());
    EXPECT_FALSE(button("Perbaiki")) << "the document has its picture mark";
    click("Kembali");
    EXPECT_EQ(state().step, LandBookStep::Verification);

    // Every unverified entry ticked on its record page: the electronic book with its picture
    // goes on to the draft approval.
    for (const VerificationTile& tile : state().entryTiles()) {
        if (tile.done)
            continue;
        // The order matters: opening selects the entry, the tick is stored for the selected entry,
        // and going back returns to the list. The remark is kept under the entry's sequence, so
        // the text given for the newest tile is found under 26 below.
        state().openLandBookEntry(tile.catatanId);
        state().onEntryChecked(true, "isi " + tile.title);
        state().onEntryBack();
    }
    EXPECT_EQ(state().entryRemarks.value(26), "isi 26. PENGECEKAN SERTIPIKAT ONLINE");
    state().openLandBookEntry(state().entryTiles().first().catatanId);
    // Unticking removes the remark whatever text comes with it. The entry is ticked again right
    // after, since one open entry would stop the press of "Pengesahan" that follows.
    state().onEntryChecked(false, "");
    EXPECT_FALSE(state().entryRemarks.contains(26));
    state().onEntryChecked(true, "lagi");
    state().onEntryBack();
    click("Pengesahan");
    EXPECT_EQ(state().step, LandBookStep::DraftApproval);

    // The picture is replaced by bytes that are no image. They are not empty, so this is the case
    // of a picture that cannot be used and not of one that is missing. The step is set back first
    // because the press before had already moved on to the draft.
    state().results().mapImage = QByteArray(200, 'x');
    state().setStep(LandBookStep::Verification);
    click("Pengesahan");
    EXPECT_EQ(state().step, LandBookStep::Verification);
    EXPECT_EQ(notice()->message, "Terdapat kesalahan pada gambar bidang tanah, silahkan diulangi lagi");
}

TEST_F(LandBookCheckPageTest, SampleBookRunsThroughTheBookRules)
{
    searchNumber("1");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    ASSERT_FALSE(state().findings.isEmpty());
    EXPECT_EQ(state().findings.first().message, "Indeks catatan sudah berurutan");
    const EvaluationSummary summary = state().evaluationSummary();
    // The expected score is computed from the state's own summary, so the test checks that screen
    // and state agree and does not break when a rule adds a finding to this book.
    EXPECT_EQ(text("Score"), QString("Skor validitas: %1%").arg(validityScore(summary.passed, summary.total)));
    EXPECT_EQ(listRowCount(listViewNamed(view(), "Findings")), state().findings.size());
    // Either request is enough: the sum being above zero proves that the rules went to the service
    // and did not judge from the loaded detail alone.
    EXPECT_GT(count("getrawpemilik") + count("getesertipikatstep"), 0) << "the rules asked the service";
}

// A service whose answers stall after their headers: the book's entry records, more than two
// rounds of the host's connections, all fail about one limit after the first was asked for, each
// with its "Sistem" finding, not one round of connections per limit.
TEST_F(LandBookCheckPageTest, EntryRecordsStalledAfterTheirHeadersAllFailWithinAboutOneLimit)
{
    // The limit helper takes whole seconds while the configuration holds milliseconds, hence the
    // division; the assertion after it makes sure that both speak of the same limit before the
    // times below are judged by it.
    constexpr int limitMs = 2000;
    ShortRequestTimeLimit limit(*standIn, limitMs / 1000);
    ASSERT_EQ(AppConfig::instance().requestTimeoutMs, limitMs);
    searchNumber("1");
    choose(0);
    // The first, undisturbed run tells how many entry records this book asks for. More than 12 are
    // needed: with six connections to a host that is more than two full rounds, so waiting for one
    // round after another would show clearly in the time.
    int records = 0;
    for (const StandInRequest& r : standIn->requests())
        records += r.op.startsWith(QStringLiteral("getrawdata"));
    ASSERT_GT(records, 12);

    // The first answers' headers come a little apart, as from a busy service; the limit ends
    // each of those, one by one, and the next requests take the connections it frees.
    standIn->reset();
    // Six rules of one use each delay the first six answers by 0, 60, 120, 180, 240 and 300 ms.
    // The rule added after them has no limit of uses and stalls the requests that follow.
    QJsonArray stalled;
    for (int i = 0; i < 6; ++i)
        stalled.append(QJsonObject{{"op", "getrawdata*"}, {"cut", "stall"}, {"delay_ms", 60 * i}, {"times", 1}});
    stalled.append(QJsonObject{{"op", "getrawdata*"}, {"cut", "stall"}});
    rules(stalled);
    // The click is emitted directly so that the wait below, and nothing else, marks the end of the
    // run. The clock is read as soon as no part of the run is pending.
    Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
    ASSERT_TRUE(waitUntil([&] { return !state().runPending(); }));
    const qint64 endedAtMs = QDateTime::currentMSecsSinceEpoch();
    standIn->setRules({});
    qint64 firstAskedAtMs = 0;
    int asked = 0;
    // The counter is raised for record requests alone, because the right side of `&&` is not
    // evaluated for others. The first of them gives the start time, and `asked` ends up as the
    // number that reached the service.
    for (const StandInRequest& r : standIn->requests())
        if (r.op.startsWith(QStringLiteral("getrawdata")) && asked++ == 0)
            firstAskedAtMs = r.receivedAtMs;
    ASSERT_GT(asked, 0);
    int failedFetches = 0;
    // Counts the findings with both the fetch-failure text and the "Sistem" category. The number
    // has to equal that of the first run, so a record whose request never left the queue must have
    // its finding as well.
    for (const Finding& f : state().findings)
        failedFetches += f.message.startsWith(QStringLiteral("Gagal mengambil data")) && f.category == QStringLiteral("Sistem");
    EXPECT_EQ(failedFetches, records) << "each record asked for fails with its finding";
    // The bounds are 1950 ms and 4000 ms. If each limit freed one round of six connections, 13
    // records would need three rounds, about 6000 ms, and miss the upper bound.
    EXPECT_GE(endedAtMs - firstAskedAtMs, limitMs - 50) << "the stand-in's clock and ours may differ by a little";
    EXPECT_LT(endedAtMs - firstAskedAtMs, 2 * limitMs) << asked << " of " << records << " records reached the service";
}

// A book that came without its rights document is drawn with "-" for its number and village
// (the evaluation used to end the program there).
TEST_F(LandBookCheckPageTest, BookWithoutItsRightsDocumentIsDrawnWithDashes)
{
    searchNumber("1");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    // The rights document is taken out after the run, so the load and the rules are not part of
    // this test. The summary is computed from the detail when asked and shows the dashes at once.
    state().detail->rawDokumenHak.reset();
    EXPECT_EQ(state().evaluationSummary().heading, "Evaluasi Validitas Buku Tanah: -, Desa/Kelurahan: -");
    // The view on screen was drawn while the document was still there. Leaving the step and coming
    // back draws it anew from the changed detail.
    state().setStep(LandBookStep::Help);
    state().setStep(LandBookStep::Evaluation);
    spin(20);
    EXPECT_EQ(text("Heading"), "Evaluasi Validitas Buku Tanah: -, Desa/Kelurahan: -");
}

TEST_F(LandBookCheckPageTest, SecondSampleBookShowsRegisterNoteFindings)
{
    // Its entry 26 is a land-case note whose record the stand-in serves: the register-note
    // routine's findings reach the evaluation beside the book-level ones.
    searchNumber("2");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    QStringList messages;
    for (const Finding& f : state().findings)
        messages << f.message;
    EXPECT_TRUE(messages.contains("Indeks catatan sudah berurutan"));
    // Found by a piece of its text, since the message also carries the entry. The assertion before
    // the first use keeps the end iterator from being read and prints the messages that did come.
    const auto note = std::find_if(state().findings.begin(), state().findings.end(), [](const Finding& f) {
        return f.message.contains("memiliki catatan perkara");
    });
    ASSERT_NE(note, state().findings.end()) << messages.join("\n").toStdString();
    EXPECT_TRUE(note->passed);
    EXPECT_EQ(note->sequence, 26);
    // The note's own record was asked for one time, so the finding comes from that record.
    EXPECT_EQ(count("getrawdatacatatanperkara"), 1);
}

// Book 00012 (Hak Guna Bangunan) carries renewal, rights-on-rights, split and transfer entries
// with the records the stand-in serves: their routines' findings reach the evaluation.
TEST_F(LandBookCheckPageTest, TwelfthSampleBookShowsRightsAndTransferFindings)
{
    // The right type has to be picked here; it loads the regions that go with it, and the book
    // would not be listed under the type with which the dialog opens.
    searchNumber("12", "Hak Guna Bangunan");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    QStringList lines;
    // Each finding becomes one line of sequence, plus or minus for passed or failed, and message.
    // An expected line so checks the three together, and a failure can print the whole run.
    for (const Finding& f : state().findings)
        lines << QString::number(f.sequence) + (f.passed ? " + " : " - ") + f.message;
    // Membership is checked, not order or completeness: other rules may add findings to this book
    // without breaking the test. The list mixes passing and failing lines on purpose, so a routine
    // that judged everything one way would be caught.
    for (const char* expected : {
             "1 + Waris (1) memiliki surat",
             "0 + Nomor Surat Keputusan Perpanjangan Hak dan tanggalnya sudah diisi lengkap",
             "3 - Surat belum memiliki selaku (3)",
             "4 - Tanggal Surat (4) belum terisi",
             "6 - Tipe Akta Pendaftaran Hak Diatas Hak (6) tidak sesuai, seharusnya Akta Hak Diatas Hak tetapi terdata Akta Sewa Menyewa",
             "7 - Akta Peralihan Inbreng (7) lebih dari satu",
             "9 - Pemisahan (9) tidak terikat dengan hasil pemisahannya",
             "0 - Penandatangan Surat Keputusan Pembaruan Hak belum diisi",
             "11 - PEMBAGIAN HAK BERSAMA (11) belum dilengkapi nama PPAT"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                  << lines.join("\n").toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("Gagal mengambil") || line.contains("tidak ditemukan pada hakatastanah"))
            << line.toStdString();
    EXPECT_EQ(count("getrawdatapembaruanhak"), 1);
}

// Book 00013 (Wakaf): its waqf entry opened the waqf book record and its nadzir change rests on
// a letter of another type; the wakifs come after the waqf entry's own findings.
TEST_F(LandBookCheckPageTest, WaqfSampleBookShowsWaqfAndNadzirFindings)
{
    // As with the twelfth book, the right type is part of the search, because the book is listed
    // under it.
    searchNumber("13", "Wakaf");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    QStringList lines;
    for (const Finding& f : state().findings)
        lines << QString::number(f.sequence) + (f.passed ? " + " : " - ") + f.message;
    const QString wakifs = QStringLiteral("0 - Masih ditemukan data pemilik pada catatan WAKAF yang tidak valid: ")
                           + QStringLiteral("Wakif H. Ahmad Fauzi: tempat lahir belum diisi");
    // The same wakif finding can come two times, from the book's own check and from the waqf
    // entry. The last occurrence is therefore compared, and it must lie behind the entry's own
    // finding. If the text were missing, `lastIndexOf` would give -1 and fail as well, since `own`
    // is at least 0.
    const qsizetype own = lines.indexOf(QStringLiteral("1 + Wakaf (1) memiliki akta"));
    ASSERT_GE(own, 0) << lines.join("\n").toStdString();
    EXPECT_GT(lines.lastIndexOf(wakifs), own) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("2 - Tipe catatan ganti nadzir (2) tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata Surat Pengesahan Nadzir")))
        << lines.join("\n").toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("Gagal mengambil") || line.contains("tidak ditemukan pada hakatastanah"))
            << line.toStdString();
    EXPECT_EQ(count("getrawwakif"), 2) << "the book's own wakif check and the waqf entry's";
}

// Book 00001's mortgage (16), its claim transfer (18) and its release (19) have the records
// and holders the stand-in serves: their findings, the holders' among them in the order of the
// mortgage rights, reach the evaluation.
TEST_F(LandBookCheckPageTest, FirstSampleBookShowsMortgageFindings)
{
    searchNumber("1");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    QStringList lines;
    for (const Finding& f : state().findings)
        lines << QString::number(f.sequence) + (f.passed ? " + " : " - ") + f.message;
    const QStringList expected{
        "0 + Data pemilik pada catatan HAK TANGGUNGAN sudah valid",
        "0 - Masih ditemukan data pemilik pada catatan HAK TANGGUNGAN yang tidak valid: "
        "Pemilik hak tanggungan PT Bank Sinar Timur: tempat kedudukan belum diisi",
        "16 + Hak Tanggungan (16) terikat dengan satu hak atas tanah",
        "16 + Buku Tanah Hak Tanggungan (16) telah terisi",
        "0 + Data pemilik pada catatan CESSIE sudah valid",
        "18 - Cessie (18) tidak memiliki tipe mata uang",
        "18 + Cessie (18) terikat dengan satu hak atas tanah",
        "19 + Catatan Roya (19) terikat catatan hak tanggungan"};
    // Holds the place of the last mortgage line found. The four lines about the mortgage must
    // follow one another in the expected order, though others may stand between them. It starts at
    // -1 so that a first match at index 0 counts as later.
    qsizetype last = -1;
    for (const QString& line : expected) {
        const qsizetype at = lines.indexOf(line);
        EXPECT_GT(at, -1) << line.toStdString() << "\n" << lines.join("\n").toStdString();
        // The lines of the claim transfer and the release have to be present but are not ordered
        // against the mortgage's. The blank after the number keeps "16" from matching a longer
        // number that starts the same way.
        if (line.startsWith("16 ") || (line.startsWith("0 ") && line.contains("HAK TANGGUNGAN"))) {
            EXPECT_GT(at, last) << line.toStdString();
            last = at;
        }
    }
    // The fetch check is limited to the three entries this test is about; a record missing for
    // another entry of the book does not fail it.
    for (const QString& line : lines)
        if (line.startsWith("16 ") || line.startsWith("18 ") || line.startsWith("19 "))
            EXPECT_FALSE(line.contains("Gagal mengambil")) << line.toStdString();
    // A lower bound, because the owner list is asked for by more than one rule and the exact
    // number is not what is tested.
    EXPECT_GE(count("getrawpemilik"), 3);
}

TEST_F(LandBookCheckPageTest, ChangeAndRestrictionSampleBookShowsItsEntries)
{
    // Book 00026 carries name changes, blocks, seizures, cancellations, replacements and changes
    // of right with the records the stand-in serves, some complete and some defective.
    searchNumber("26");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    QStringList all;
    // The message is filled in last on purpose: each `arg` replaces the lowest marker still in the
    // text, so a percent sign with a digit inside a message cannot be taken for one. The passed
    // flag prints as 1 or 0.
    for (const Finding& f : state().findings)
        all << QStringLiteral("%1 | %2 | %3").arg(f.sequence).arg(f.passed).arg(f.message);
    // A sample of the entries' outcomes, passing and failing side by side. The leading number ties
    // a line to its entry, so the same message from another entry does not satisfy it.
    const QStringList expected{
        "1 | 1 | Ganti Nama (1) memiliki surat",
        "2 | 1 | Blokir (2) memiliki surat",
        "3 | 0 | Blokir yang dicabut oleh pencabutan blokir belum terisi",
        "4 | 0 | Nomor DI 307 Catatan Sita (4) belum terisi",
        "5 | 1 | Pencabutan Sita terikat dengan satu catatan sita",
        "6 | 0 | Status Quo (6) tidak memiliki daftar isian",
        "8 | 1 | Pencabutan Blokir Kementerian terikat dengan satu catatan Blokir Kementerian",
        "9 | 0 | Daftar Isian RALAT NAMA (9) harus terisi",
        "9 | 0 | Surat belum memiliki selaku (9)",
        "10 | 1 | Pembatalan Peralihan Hak (10) memiliki penetapan pengadilan",
        "11 | 1 | Catatan Pemulihan Hak (11) memulihkan catatan PEMBATALAN PERALIHAN HAK (10)",
        "12 | 0 | IPPT (12) tidak memiliki DI307",
        "14 | 0 | Sertipikat Pengganti (14) tidak memiliki tanggal penerbitan",
        "15 | 1 | Pembatalan Penggantian Blanko terikat dengan Catatan Penggantian Blanko",
        "16 | 1 | Buku Tanah Hak Tanggungan (16) telah terisi",
        "17 | 0 | PENGHAPUSAN HAK DIATAS HAK (17) tidak terikat dengan hak diatasnya",
        "18 | 1 | Pelepasan Sebagian Hak (18) memiliki surat keputusan",
        "19 | 0 | Penanda Tangan akta (19) belum terisi",
        "22 | 0 | Perubahan Hak (22) tidak terikat dengan hasil perubahannya",
        "24 | 0 | PERUBAHAN HAK (24) memiliki DI208 lebih dari satu",
        "25 | 1 | Penghapusan Hak (25) memiliki peraturan",
        "0 | 1 | Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap",
    };
    for (const QString& e : expected)
        EXPECT_TRUE(all.contains(e)) << qPrintable(e) << "\n" << qPrintable(all.join("\n"));
    EXPECT_TRUE(all.filter("Gagal mengambil data").isEmpty()) << qPrintable(all.join("\n"));
    EXPECT_TRUE(all.contains("0 | 1 | Hanya satu hak atas tanah masih aktif")) << "book-level findings beside them";
    // Two requests of this operation are expected; a count of one would mean that an entry was
    // skipped or shared the other's answer.
    EXPECT_EQ(count("getrawdatagantidesa"), 2);
}

TEST_F(LandBookCheckPageTest, FailedFindingsHoldTheVerification)
{
    // Two of three is 66.7, shown as 67. One failed finding is enough to hold back the
    // verification.
    state().setRunRules(cannedRules(findingsOf(2, 3)));
    searchNumber("1");
    choose(0);
    EXPECT_EQ(text("Score"), "Skor validitas: 67%");
    click("Verifikasi");
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    EXPECT_EQ(notice()->message, "Masih ada elemen data yang tidak valid. Verifikasi belum dapat dilakukan sebelum "
                                 "seluruh elemen data valid");
    // The remarks are put in before the gate is checked, so the refused press leaves entry 22's
    // remark behind.
    EXPECT_TRUE(state().entryRemarks.contains(22)) << "the remarks are kept all the same";

    // These three numbers draw the help text. The point is that a step number outside the range
    // yields a view with a label and not an empty page.
    for (int step : {0, 11, -1}) {
        state().setStep(step);
        ASSERT_TRUE(view()->findChild<QLabel*>());
        EXPECT_EQ(view()->findChild<QLabel*>()->text(), "Cara penggunaan: ") << step;
    }
}

TEST_F(LandBookCheckPageTest, RepairGateStopsOrEndsTheChoice)
{
    struct Case {
        const char* name;
        QJsonObject rule;
        NoticeKind kind;
        QString message;
    };
    // Four ways in which the repair check keeps a book from loading. The answer true is a warning,
    // since the service worked; the other three are failures, with the status or the reason in
    // brackets. The last body is valid JSON but not the bare boolean that is expected.
    const QList<Case> cases{
        {"under repair", {{"op", "getstatusperbaikandokumen"}, {"body", "true"}}, NoticeKind::Warning,
         "Buku tanah sedang diperbaiki"},
        {"server error", {{"op", "getstatusperbaikandokumen"}, {"status", 500}}, NoticeKind::Failure,
         "Maaf terjadi kesalahan pada server (500)"},
        {"no answer", {{"op", "getstatusperbaikandokumen"}, {"drop", true}}, NoticeKind::Failure,
         "Maaf terjadi kesalahan pada server (tidak ada jawaban dari server)"},
        {"not a boolean", {{"op", "getstatusperbaikandokumen"}, {"body", "{\"status\":false}"}}, NoticeKind::Failure,
         "Maaf terjadi kesalahan pada server (jawaban tidak dapat dibaca)"},
    };
    // One search serves all cases: a refused choice leaves the row in the list, so the same row
    // can be chosen again under the next rule.
    searchNumber("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules({c.rule});
        choose(0);
        EXPECT_EQ(state().step, LandBookStep::Help);
        // The refusal has to undo what the choice had begun: the loading flag and the spinner. The
        // log is not emptied between the cases, so a count of zero in the last one proves that no
        // case went on to the detail.
        EXPECT_FALSE(state().loading);
        EXPECT_FALSE(page->showsSpinner());
        EXPECT_EQ(count("getrawdetailbt"), 0);
        ASSERT_TRUE(notice());
        EXPECT_EQ(notice()->kind, c.kind);
        EXPECT_EQ(notice()->title, c.kind == NoticeKind::Warning ? "Perhatian" : "Kesalahan");
        EXPECT_EQ(notice()->message, c.message);
    }

    // Answer false: the book loads.
    rules({});
    // The same row loads once the gate answers normally, which shows that four refusals left
    // nothing behind that blocks it.
    choose(0);
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
}

TEST_F(LandBookCheckPageTest, FailedLoadsShowNoEvaluation)
{
    struct Case {
        const char* name;
        QJsonObject rule;
        QString message;
        int flagRequests;
    };
    const QString notValidated =
        "Buku Tanah ini belum dapat divalidasi. Coba simpan ulang semua catatan pendaftaran dan urutkan.";
    // The last column tells how far the load got. An error status or a dropped connection on the
    // detail ends it before the electronic flag is asked for. A detail that arrives with 200 but
    // cannot be read fails after that request went out, hence the 1.
    const QList<Case> cases{
        {"detail 500", {{"op", "getrawdetailbt"}, {"status", 500}}, "Maaf terjadi kesalahan pada server (500)", 0},
        {"detail 401", {{"op", "getrawdetailbt"}, {"status", 401}}, "Maaf terjadi kesalahan pada server (401)", 0},
        {"flag 500", {{"op", "getstatusdokumenelektronik"}, {"status", 500}},
         "Maaf terjadi kesalahan pada server (500)", 1},
        {"detail dropped", {{"op", "getrawdetailbt"}, {"drop", true}}, notValidated, 0},
        {"detail malformed", {{"op", "getrawdetailbt"}, {"malformed", true}}, notValidated, 1},
        {"detail of the wrong shape", {{"op", "getrawdetailbt"}, {"body", "{\"rawCatatan\": {\"CATATANID\": 1}}"}},
         notValidated, 1},
    };
    // A book is evaluated first so that the page holds findings and a step. The cases then check
    // that a failed load clears them and does not leave the old evaluation up for the wrong book.
    state().setRunRules(cannedRules(findingsOf(1, 1)));
    searchNumber("1");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation) << "a first book evaluated";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied before the rule is set, so the counts below belong to this case
        // alone.
        standIn->reset();
        rules({c.rule});
        choose(0);
        EXPECT_EQ(state().step, LandBookStep::Help) << "no evaluation of nothing";
        EXPECT_FALSE(page->showsSpinner());
        EXPECT_TRUE(state().findings.isEmpty());
        EXPECT_EQ(count("getstatusdokumenelektronik"), c.flagRequests);
        // The picture comes after detail and flag; a load that failed on either must not ask for
        // it.
        EXPECT_EQ(count("viewgambar"), 0);
        ASSERT_TRUE(notice());
        EXPECT_EQ(notice()->kind, NoticeKind::Failure);
        EXPECT_EQ(notice()->title, "Kesalahan");
        EXPECT_EQ(notice()->message, c.message);
    }
}

TEST_F(LandBookCheckPageTest, ReportFailureReturnsToTheEvaluationAndAllowsAnotherTry)
{
    state().setRunRules(cannedRules(findingsOf(1, 2)));
    searchNumber("1");
    choose(0);
    // The rule answers one request with 500 and is then used up, so nothing but this press is
    // affected. One of the two canned findings fails, which does not matter here: the report can
    // be asked for either way.
    rules({QJsonObject{{"op", "createkelengkapanbt"}, {"status", 500}, {"times", 1}}});
    click("Laporan");
    // The report's step is entered while the request is out. Being back on the evaluation is the
    // sign that the failure was handled and that the button can be pressed again.
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Evaluation; }));
    EXPECT_EQ(notice()->title, "Gagal");
    EXPECT_EQ(notice()->message, "Laporan validasi tidak dapat dibuat (500)");
    // Dropped every time (Qt sends it again once): the program's own words, not the client's.
    rules({QJsonObject{{"op", "createkelengkapanbt"}, {"drop", true}}});
    // No limit of uses on this rule, because the resent request has to be dropped too. The wait
    // then looks for a message other than the previous one, which may still be on screen.
    click("Laporan");
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message != "Laporan validasi tidak dapat dibuat (500)"; }));
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    // Compared as a whole notice, so kind and title are covered along with the text.
    EXPECT_EQ(*notice(), (Notice{NoticeKind::Failure, "Gagal", "Laporan validasi tidak dapat dibuat (tidak ada jawaban dari server)"}));
    rules({});
    click("Laporan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    // Three presses are the least. The dropped one may have reached the service a second time, so
    // the exact number is left open.
    EXPECT_GE(count("createkelengkapanbt"), 3);
}

TEST_F(LandBookCheckPageTest, RevisionOpensARepairedBookOnce)
{
    // A run without findings: 0 of 0 scores 0 and not an error, and "Revisi" does not depend on
    // the findings.
    state().setRunRules(cannedRules(QList<Finding>{}));
    searchNumber("1-2");
    ASSERT_EQ(page->rowList()->count(), 2);
    // The number "1-2" is a range and lists both books; row 1 is 00002, whose latest entry is a
    // data repair.
    choose(1);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    EXPECT_EQ(text("Score"), "Skor validitas: 0%");
    ASSERT_TRUE(button("Revisi")) << "the latest entry is a data repair";
    // A new search lists the book on screen at another row: "Revisi" still opens that book.
    searchNumber("2");
    ASSERT_EQ(page->rowList()->count(), 1);
    EXPECT_EQ(page->rowList()->currentRow(), 0) << "the book's row is chosen where it now is";
    // The evaluation stays on screen through the new search, so its button must still be there and
    // still mean the book that was checked, which has moved from row 1 to row 0.
    ASSERT_TRUE(button("Revisi"));

    rules({QJsonObject{{"op", "openedit"}, {"status", 500}, {"times", 1}}});
    click("Revisi");
    // The busy flag is what ends a press, whatever the answer was. Waiting for the step would not
    // work here, as a refusal leaves the step unchanged.
    ASSERT_TRUE(waitUntil([&] { return !state().revisionBusy; }));
    EXPECT_EQ(state().step, LandBookStep::Evaluation) << "another status leaves the evaluation";
    ASSERT_TRUE(notice()) << "a refusal is told, as the failures beside it are";
    EXPECT_EQ(*notice(), (Notice{NoticeKind::Failure, "Gagal", "Buku tanah gagal dibuka (500)"}));

    // The second failure has another text than the first, so the check cannot be met by the notice
    // that may still be showing.
    rules({QJsonObject{{"op", "openedit"}, {"drop", true}}});
    click("Revisi");
    ASSERT_TRUE(waitUntil([&] { return !state().revisionBusy; }));
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    ASSERT_TRUE(notice());
    EXPECT_EQ(*notice(), (Notice{NoticeKind::Failure, "Gagal", "Buku tanah gagal dibuka (tidak ada jawaban dari server)"}));
    rules({});

    // A second press while the first is out sends nothing.
    const int sent = count("openedit");
    // The press, and a second one that reaches the page before its redraw took the button away.
    press("Revisi");
    // Calls the state directly, past the button, so it is the busy flag and not the missing button
    // that must stop the second request. The count goes up by one.
    state().openLandBookForEdit();
    settle();
    ASSERT_FALSE(state().revisionBusy);
    EXPECT_EQ(count("openedit"), sent + 1);
    const QJsonObject body = QJsonDocument::fromJson(last("openedit").body).object();
    // In the JSON body the id is encrypted but not percent-encoded, unlike in the queries.
    EXPECT_EQ(body.value("dokumenid").toString(), IdCipher::encryptParam(repairedBook));
    EXPECT_EQ(state().step, LandBookStep::Help);
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->kind, NoticeKind::Success);
    EXPECT_EQ(notice()->message, "Buku tanah berhasil dibuka");

    searchNumber("1-2");
    choose(1);
    EXPECT_EQ(notice()->message, "Buku tanah sedang diperbaiki") << "the service now has it open for repair";

    // The other book has no data repair as its latest entry and so offers no "Revisi".
    choose(0);
    EXPECT_FALSE(button("Revisi"));
}

TEST_F(LandBookCheckPageTest, LateAnswersOfAnEarlierBookChangeNothing)
{
    state().setRunRules(cannedRules(findingsOf(1, 1)));
    searchNumber("1-2");
    // The first picture request is answered after 1500 ms and later ones with 404. Book 00002 thus
    // has no picture of its own, and a picture in the results at the end could have come from the
    // first book alone.
    rules({QJsonObject{{"op", "viewgambar"}, {"delay_ms", 1500}, {"times", 1}},
           QJsonObject{{"op", "viewgambar"}, {"status", 404}}});
    // Emitted directly because `choose` waits for the whole run, while this test needs the moment
    // when the evaluation is up and the picture still out.
    Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Evaluation; }));
    ASSERT_TRUE(state().runPending()) << "the first book's picture is still on its way";
    choose(1);
    // The detail on the page is that of the second book before the late answer is due.
    EXPECT_EQ(IdCipher::decryptValue(state().detail->rawDokumenHak->DOKUMENHAKID), repairedBook);
    // Longer than the 1500 ms of the delay, so the first picture has been sent by the time the
    // results are read. The count of 2 below makes sure that it had been asked for at all.
    spin(1800);
    EXPECT_EQ(count("viewgambar"), 2);
    EXPECT_TRUE(state().results().mapImage.isEmpty()) << "the first book's picture arrived after the second was chosen";

    // A page closed while its book loads: the answers find no page.
    rules({QJsonObject{{"op", "getrawdetailbt"}, {"delay_ms", 500}}});
    // The detail is held back for 500 ms and the page is destroyed while the spinner is up. The
    // wait of 900 ms outlasts the answer; the test passes if handling it touches nothing of the
    // destroyed page. `state()` must not be used from here on.
    Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
    EXPECT_TRUE(page->showsSpinner());
    page.reset();
    spin(900);
    SUCCEED();
}


// An ended run keeps nothing of its book: once the page lets go of it, the book is gone, the
// run's indexes with it.
TEST_F(LandBookCheckPageTest, EndedRunHoldsNothingOfItsBook)
{
    searchNumber("1-2");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    ASSERT_TRUE(state().detail);
    // A weak pointer watches the book without keeping it alive. When the page drops its own share,
    // expiry proves that no finished run, callback or index still holds another one.
    const std::weak_ptr<LandBookDetail> book = state().detail;
    state().detail.reset();
    EXPECT_TRUE(book.expired());
}

// The sample book whose every finding passes: "Verifikasi" leads on to the entry list, the
// data repair carries its column remark, and every entry opens its record page ("Kosong" for
// the types whose pages are still to come), where ticking records the page's text.
// The verification by the keyboard alone, in a window too low for the whole list: Tab reaches
// the list, the arrows move, Space or Return opens the entry, Space on the record page ticks it
// and Escape goes back to the list at the place it had, the opened entry chosen.
TEST_F(LandBookCheckPageTest, VerificationRoundByTheKeyboardKeepsTheListsPlace)
{
    // A height of 600 is too low for twelve entries. The place kept by the list can be tested only
    // if it scrolls, which the assertion on the scroll bar's maximum confirms below.
    page->resize(1280, 600);
    searchNumber("8");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    // Keyboard focus goes to widgets of the active window, so the window is activated and waited
    // for before focus is set.
    page->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return page->isActiveWindow(); }));
    button("Verifikasi")->setFocus();
    pressKey(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Verification; }));
    // Looked up on each call, because the view is built anew when the step changes; a pointer kept
    // from before would point to a deleted list. The row at the point (1, 1) is the first one in
    // sight.
    auto entries = [&] { return listViewNamed(view(), "Entries"); };
    auto firstShown = [&] { return entries()->indexAt(QPoint(1, 1)).row(); };
    // A view put on the page takes the focus a turn or more of the event loop after it shows.
    auto focusOn = [&](const std::function<QWidget*()>& widget) {
        return waitUntil([&] { return widget() && QApplication::focusWidget() == widget(); });
    };
    EXPECT_TRUE(focusOn(entries)) << "the keyboard went on into the new view";
    ASSERT_GT(entries()->verticalScrollBar()->maximum(), 0) << "the list must scroll for this test";

    // Tab from "Cek Peta" reaches the entries.
    listViewNamed(view(), "MapCheck")->setFocus();
    pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), entries());
    // Home puts the current row at 0, where the loop starts its count.
    pressKey(entries(), Qt::Key_Home);

    const int total = listRowCount(entries());
    ASSERT_EQ(total, 12);
    for (int row = 0; row < total; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(QApplication::focusWidget(), entries());
        ASSERT_EQ(entries()->currentIndex().row(), row);
        // The first row in sight before the entry is opened. Coming back to the current row alone
        // would not be enough: a list that scrolled just far enough to show it would give another
        // value here.
        const int top = firstShown();
        // Even rows are opened with Space and odd ones with Return, so both keys are tried all the
        // way down the list.
        pressKey(entries(), row % 2 ? Qt::Key_Return : Qt::Key_Space);
        ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::RecordPage; }));
        auto* record = qobject_cast<RecordPageView*>(view());
        ASSERT_TRUE(record);
        // The tick box must take the focus by itself; the test does not set it, since an officer
        // without a mouse could not either.
        ASSERT_TRUE(focusOn([&] { return record->checkBox(); })) << "the record page's box takes the keyboard";
        pressKey(record->checkBox(), Qt::Key_Space);
        ASSERT_TRUE(waitUntil([&] { return state().selectedEntry() && state().selectedEntry()->checked; }));
        // The view is fetched again because ticking redraws it, and the box pressed before may no
        // longer exist. Escape then goes to whatever holds the focus after that redraw.
        ASSERT_TRUE(qobject_cast<RecordPageView*>(view())->checkBox()->isChecked());
        pressKey(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Verification; }));
        EXPECT_EQ(entries()->currentIndex().row(), row) << "the opened entry stays chosen";
        EXPECT_TRUE(entries()->selectionModel()->isRowSelected(row, QModelIndex()));
        EXPECT_EQ(firstShown(), top) << "the list comes back where it was";
        // Moves to the next row for the next turn of the loop. On the last row it has nowhere to
        // go, and the loop ends there.
        pressKey(entries(), Qt::Key_Down);
    }
    for (const VerificationTile& tile : state().entryTiles())
        EXPECT_TRUE(tile.done) << tile.title.toStdString();
    EXPECT_GT(firstShown(), 0) << "the round went down the list";

    // On to the captcha, typed and sent with Return.
    button("Pengesahan")->setFocus();
    pressKey(QApplication::focusWidget(), Qt::Key_Space);
    // This book goes to the captcha and not to a draft, so the round ends with a typed code.
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Approval; }));
    auto* input = view()->findChild<QLineEdit*>("CaptchaInput");
    ASSERT_TRUE(input);
    input->setFocus();
    for (const QChar c : state().captchaText) {
        // The event has no key code, just the character as its text, which is what a line edit
        // inserts. That way letters and digits need no mapping to key codes.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(input, &key);
    }
    pressKey(input, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Success; }));
    EXPECT_EQ(notice()->message, "Skor validasi telah disimpan");
    // Return in the field sends the score one time; a press handled by both the field and the
    // button would count two.
    EXPECT_EQ(count("savekelengkapanbt"), 1);
}

// A notice leaves the buttons at the foot of the step free, and the measurement picture is
// shown whole in its pane.
TEST_F(LandBookCheckPageTest, NoticesLeaveTheStepButtonsFreeAndThePictureShowsWhole)
{
    state().setRunRules(cannedRules(findingsOf(3, 3)));
    searchNumber("1");
    choose(0);
    click("Verifikasi");
    // Pressed before a single entry is ticked, so the refusal brings up the notice whose place is
    // to be checked.
    click("Pengesahan");
    ASSERT_EQ(notice()->message, "Masih ada elemen data yang belum diverifikasi");
    auto* overlay = page->window()->findChild<NoticeOverlay*>();
    ASSERT_TRUE(overlay && overlay->isVisible());
    for (const char* name : {"Kembali", "Pengesahan"}) {
        QPushButton* b = button(name);
        // Button and notice sit in different parents, so both rectangles are mapped to the window
        // before they are compared.
        const QRect onWindow(b->mapTo(page->window(), QPoint(0, 0)), b->size());
        const QRect noticeOnWindow(overlay->mapTo(page->window(), QPoint(0, 0)), overlay->size());
        EXPECT_FALSE(onWindow.intersects(noticeOnWindow)) << name;
    }

    tap("MapCheck", 0);
    ASSERT_EQ(state().step, LandBookStep::ParcelPicture);
    auto* picture = view()->findChild<CoverPicture*>("DocumentImage");
    ASSERT_TRUE(picture && picture->hasPicture());
    // Gives the new view a chance to be laid out, as the picture's rectangle depends on the size
    // of its pane.
    spin(20);
    const QRect drawn = picture->pictureRect();
    // Lying inside the pane shows that nothing is cut off; sharing the width or the height shows
    // that the picture is as large as its proportions allow. One check without the other would
    // accept a tiny or a cropped picture.
    EXPECT_TRUE(picture->rect().contains(drawn)) << "cut: " << drawn.width() << "x" << drawn.height();
    EXPECT_TRUE(drawn.width() == picture->width() || drawn.height() == picture->height()) << "fills one side";
}

// The record page shows its four columns whole at the window widths of an office's screens, and
// its round back button covers none of its text.
TEST_F(LandBookCheckPageTest, RecordPageColumnsAndTextStayInSightAtCommonWidths)
{
    searchNumber("8");
    choose(0);
    click("Verifikasi");
    tap("Entries", 0);
    ASSERT_EQ(state().step, LandBookStep::RecordPage);
    // The same record page is resized, not opened again, so the columns have to adapt to a new
    // width. The view is looked up in each turn.
    for (int width : {1280, 1024}) {
        SCOPED_TRACE(width);
        page->resize(width, 768);
        spin(20);
        auto* record = qobject_cast<RecordPageView*>(view());
        ASSERT_TRUE(record);
        auto* row = record->findChild<QScrollArea*>("KolomRow");
        ASSERT_TRUE(row);
        for (int column = 1; column <= 4; ++column) {
            auto* box = record->findChild<QWidget*>(QStringLiteral("Kolom%1").arg(column));
            ASSERT_TRUE(box);
            // The column's rectangle is mapped to the visible part of its scroll area. A column
            // that could be reached by scrolling sideways still fails, since it would lie partly
            // outside.
            const QRect shown(box->mapTo(row->viewport(), QPoint(0, 0)), box->size());
            EXPECT_TRUE(row->viewport()->rect().contains(shown)) << "column " << column << " is cut " << row->viewport()->width();
        }
        const QRect back(record->backButton()->mapTo(record, QPoint(0, 0)), record->backButton()->size());
        // Lines that are hidden or empty are left out: their rectangles may lie under the button,
        // but no text is covered.
        for (QLabel* line : record->findChildren<QLabel*>("RecordLine")) {
            if (!line->isVisible() || line->text().isEmpty())
                continue;
            const QRect text(line->mapTo(record, QPoint(0, 0)), line->size());
            EXPECT_FALSE(back.intersects(text)) << line->text().toStdString();
        }
    }
}

TEST_F(LandBookCheckPageTest, PassingSampleBookIsVerifiedOnItsRecordPages)
{
    searchNumber("8");
    choose(0);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    ASSERT_FALSE(state().findings.isEmpty());
    // Checked one by one, so a failure names the finding and not just a score below 100.
    for (const Finding& f : state().findings)
        EXPECT_TRUE(f.passed) << f.message.toStdString();
    EXPECT_EQ(text("Score"), "Skor validitas: 100%");
    click("Verifikasi");
    ASSERT_EQ(state().step, LandBookStep::Verification);
    // The data repair is entry 10 here. Its remark is made from the columns on entering the
    // verification, before a page is opened.
    EXPECT_EQ(state().entryRemarks.value(10),
              "Kolom 1: Perbaikan data luas\nKolom 2: Luas tertulis disesuaikan dengan surat ukur\n"
              "Kolom 3: Kantor Pertanahan Kota Arunika\nKolom 4: Daftar isian 301 No. 201/2021");

    // Collects the titles of entries that draw no record page. The comparison with an empty list
    // after the loop then names all of them at once, while a failed assertion inside the loop
    // would stop at the first.
    QStringList kosong;
    const QList<VerificationTile> tiles = state().entryTiles();
    ASSERT_EQ(tiles.size(), 12);
    for (int i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(tiles[i].title.toStdString());
        tap("Entries", i);
        ASSERT_EQ(state().step, LandBookStep::RecordPage);
        auto* record = qobject_cast<RecordPageView*>(view());
        if (!record) {
            kosong << tiles[i].title;
            click("Kembali");
            continue;
        }
        // Sequence and page text are copied before the click, because ticking replaces the view to
        // which `record` points. For the same reason the back button is taken from a fresh lookup.
        const qint64 sequence = state().selectedEntry()->URUTAN.value();
        const QString text = record->content().pageText;
        clickOn(record->checkBox());
        EXPECT_EQ(state().entryRemarks.value(sequence), text);
        clickOn(qobject_cast<RecordPageView*>(view())->backButton());
        ASSERT_EQ(state().step, LandBookStep::Verification);
    }
    EXPECT_EQ(kosong, QStringList{});
    // These samples check what the page text is made of: the register lists with number and date,
    // the deed and its maker, the holders and the state of their ownership. The remark is the text
    // sent to the service later, so its line breaks count as well.
    EXPECT_TRUE(state().entryRemarks.value(7).contains("\nDaftar Isian DI301 : 733/2019 Tanggal : 11 Maret 2019"
                                                       "\nDaftar Isian DI208 : 1877/2019 Tanggal : 18 Maret 2019"
                                                       "\nNomor Akta: 112/2019, Tanggal: 04 Maret 2019, Dibuat oleh: Sari Lestari, S.H."
                                                       "\nPemegang Hak:\nNama: "))
        << state().entryRemarks.value(7).toStdString();
    EXPECT_TRUE(state().entryRemarks.value(0).startsWith("Nomor Buku Tanah: 00008, Desa/Kelurahan: Desa Sukamaju, Seri: AB 331250"));
    EXPECT_TRUE(state().entryRemarks.value(10).contains("\nTanggal pencatatan : 15 Maret 2021, Oleh: Siti Rahmawati"));
    EXPECT_TRUE(state().entryRemarks.value(4).endsWith("\nPenerima Hak:\nNama: Darmawan Putra, Tempat lahir: Arunika, "
                                                     "Tanggal lahir: 02 Mei 1970 (Perorangan)\nStatus kepemilikan: Sudah berakhir"));
    // Every entry of the sample book, its sale included, has a page and is ticked.
    EXPECT_EQ(state().entryRemarks.size(), 12);
}

// A record page drawn in step 4: ticking stores its page text under the entry's sequence and
// redraws it ticked, unticking removes the remark, the round button goes back to the list.
TEST_F(LandBookCheckPageTest, RecordPageTicksAndUnticksItsRemark)
{
    // The book is put together by hand, without a search or a run, so that one entry with known
    // fields is all the page has to show.
    auto detail = std::make_shared<LandBookDetail>();
    RegisterEntry repair;
    repair.CATATANID = QStringLiteral("c5");
    repair.URUTAN = 5;
    repair.TIPE = QStringLiteral("PERBAIKAN DATA");
    repair.KOLOM1 = QStringLiteral("Perbaikan luas");
    detail->rawCatatan = QList<RegisterEntry>{repair};
    // The entry's record is stored but empty. Without a stored record the entry would have nothing
    // to draw; with an empty one the missing date reads as a dash and the missing names as empty
    // text.
    detail->entryRecords.store(repair, PerbaikanDataRawRecord{});
    state().detail = detail;
    state().openLandBookEntry(QStringLiteral("c5"));
    ASSERT_EQ(state().step, LandBookStep::RecordPage);
    auto* view = qobject_cast<RecordPageView*>(page->stepView());
    ASSERT_TRUE(view);
    // Column 1 has a blank after its colon and the empty columns have none; the text is compared
    // whole, so that difference counts.
    const QString text = QStringLiteral("Kolom 1: Perbaikan luas\nKolom 2:-\nKolom 3:-\nKolom 4:-\n"
                                        "Tanggal pencatatan : -, Oleh: , Selaku: ");
    EXPECT_EQ(view->content().pageText, text);
    EXPECT_EQ(view->findChild<QLabel*>("RecordTitle")->text(), "CATATAN PENDAFTARAN : PERBAIKAN DATA");
    EXPECT_EQ(view->findChild<QLabel*>("RecordCheckLabel")->text(), "Isian catatan ini sudah sesuai");

    view->checkBox()->click();
    settle();
    // The tick is kept in two places: the remark under the entry's sequence and the mark on the
    // entry itself. Both are checked after ticking and again after unticking, since the redraw
    // reads the mark and the approval the remarks.
    EXPECT_EQ(state().entryRemarks.value(5), text);
    EXPECT_TRUE(state().detail->rawCatatan->first().checked);
    // Ticking draws the page again, so the pointer from before is replaced ahead of the next use.
    view = qobject_cast<RecordPageView*>(page->stepView());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->checkBox()->isChecked());

    view->checkBox()->click();
    settle();
    EXPECT_FALSE(state().entryRemarks.contains(5));
    EXPECT_FALSE(state().detail->rawCatatan->first().checked);
    view = qobject_cast<RecordPageView*>(page->stepView());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->checkBox()->isChecked());

    qobject_cast<QAbstractButton*>(view->backButton())->click();
    settle();
    EXPECT_EQ(state().step, LandBookStep::Verification);
}

// The evaluation step of the sample book with the real rules, for the documentation, under Xvfb
// (scripts/screenshots.sh).
TEST_F(LandBookCheckPageTest, Screenshot)
{
    // Skipped unless the script names a folder, so ordinary runs need neither the capture program
    // nor a display of their own.
    if (qEnvironmentVariable("LUMORA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    page->setWindowTitle("Lumora");
    // The capture takes the root window, not the page, so the page is moved to the corner where
    // the picture starts.
    page->move(0, 0);
    searchNumber("1");
    choose(0);
    // Time for drawing to finish. The capture runs in another process and sees just what is
    // already on the display.
    spin(700);
    QProcess import;
    import.start("import", {"-window", "root",
                            QDir(qEnvironmentVariable("LUMORA_SCREENSHOT_DIR")).filePath("landbook-evaluation.png")});
    // Waits up to 20 seconds, and the exit code is checked too, so a capture program that is
    // missing or fails does not pass for a written file.
    EXPECT_TRUE(import.waitForFinished(20000) && import.exitCode() == 0);
}

// The parcel picture's request without an answer leaves the picture empty, like any answer
// but a 200; the evaluation on screen stays, and the picture step says the picture is missing.
TEST_F(LandBookCheckPageTest, PictureWithoutAnswerLeavesItEmpty)
{
    state().setRunRules(cannedRules(findingsOf(1, 1)));
    searchNumber("1");
    // Set after the search and before the choice, with no limit of uses, so a repeated request is
    // dropped as well.
    rules({QJsonObject{{"op", "viewgambar"}, {"drop", true}}});
    choose(0);
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    EXPECT_EQ(state().findings.size(), 1);
    EXPECT_TRUE(state().results().mapImage.isEmpty());
    // The missing picture ends neither the run nor the evaluation and raises no notice; the
    // officer learns of it on the picture step below.
    EXPECT_FALSE(notice()) << "no failure of the run";

    click("Verifikasi");
    tap("MapCheck", 0);
    ASSERT_EQ(state().step, LandBookStep::ParcelPicture);
    auto* said = view()->findChild<QLabel*>("PictureFailure");
    ASSERT_TRUE(said) << "an empty pane without a word";
    EXPECT_EQ(said->text(), "Gambar bidang tanah tidak dapat di unduh");
    EXPECT_TRUE(said->isVisible());
}

// The map steps of the sample book: the parcel map and a data-quality entry's preview.
class LandBookMapStepsTest : public LandBookCheckPageTest {
protected:
    // The base fixture is set up first. The token is placed in the store afterwards, and the tile
    // requests must carry it as their bearer.
    void SetUp() override
    {
        LandBookCheckPageTest::SetUp();
        credentials.secrets["access_token"] = "uji-token";
    }
    // The sample book checked, its newest entry made a data-quality entry and chosen.
    void chooseDataQualityEntry()
    {
        // Changes the type of the newest loaded entry in memory and selects it, but does not open
        // it. Opening sends the request for the draft parcel, and the test of cut answers has to
        // put its rule in place before that.
        state().setRunRules(cannedRules(findingsOf(1, 1)));
        searchNumber("1");
        choose(0);
        RegisterEntry& entry = state().detail->rawCatatan->first();
        entry.TIPE = QStringLiteral("PENINGKATAN KUALITAS DATA");
        state().selectedEntryId = entry.CATATANID;
    }
    // That entry's record page opened.
    MapPreviewScreen* openDataQualityEntry()
    {
        chooseDataQualityEntry();
        state().setStep(LandBookStep::RecordPage);
        // The screen replaces a waiting view once the draft has arrived. The result of the wait is
        // not checked here: if the screen does not come, null is returned and the caller's
        // assertion reports it.
        waitUntil([&] { return page->findChild<MapPreviewScreen*>() != nullptr; });
        return page->findChild<MapPreviewScreen*>();
    }
    // The sample book's parcel map (its picture set aside).
    ParcelMapView* openParcelMap()
    {
        state().setRunRules(cannedRules(findingsOf(1, 1)));
        searchNumber("1");
        choose(0);
        // As long as the measurement document has its picture, the map check opens that picture;
        // clearing the flag leads it to the map.
        state().measurementHasImage = false;
        state().openLandBookMapCheck();
        return page->findChild<ParcelMapView*>();
    }
    static bool tilesLoaded(MapView* map)
    {
        // Requests must have started before none pending means anything: a map that has not yet
        // asked for its first tile has none pending either.
        return waitUntil([&] { return map->startedTileRequests() > 0 && map->pendingTileRequests() == 0; });
    }
    void screenshot(const char* name)
    {
        QProcess import;
        import.start("import", {"-window", "root", QDir(qEnvironmentVariable("LUMORA_SCREENSHOT_DIR")).filePath(name)});
        EXPECT_TRUE(import.waitForFinished(20000) && import.exitCode() == 0);
    }

    // Holds the token in memory for the life of the test, apart from the store of the machine it
    // runs on.
    MemoryCredentialStore credentials;
};

TEST_F(LandBookMapStepsTest, MapCheckDrawsTheParcelOverTheServiceTiles)
{
    state().setRunRules(cannedRules(findingsOf(1, 1)));
    searchNumber("1");
    choose(0);
    ASSERT_TRUE(state().measurementHasImage) << "the sample's measurement document has its picture";
    // The same call is made two times with the flag changed between them, which shows that the
    // picture's presence alone decides between the picture step and the map.
    state().openLandBookMapCheck();
    EXPECT_EQ(state().step, LandBookStep::ParcelPicture);
    state().measurementHasImage = false;
    state().openLandBookMapCheck();
    ASSERT_EQ(state().step, LandBookStep::MapCheck);

    auto* view = page->findChild<ParcelMapView*>();
    ASSERT_TRUE(view);
    ASSERT_EQ(state().mapPolygons.size(), 1);
    const MapPolygon& parcel = state().mapPolygons.first();
    EXPECT_EQ(parcel.outline.first(), (MapPosition{-6.595, 106.8271}));
    EXPECT_TRUE(parcel.holes.isEmpty());
    EXPECT_EQ(parcel.fill, (Colour{255, 87, 34}));
    // The camera is compared with fixed numbers to 1e-12, about the noise of double arithmetic, so
    // a centre computed in another way would show.
    const MapCamera camera = view->map()->camera();
    EXPECT_NEAR(camera.centre.latitude, -6.59511, 1e-12);
    EXPECT_NEAR(camera.centre.longitude, 106.827185, 1e-12);
    EXPECT_EQ(camera.zoom, 18);
    // The first rectangle: half-extents 0.0004 and 0.00025 although the choice shows 1:1.000.
    ASSERT_EQ(view->map()->polylines().size(), 1);
    // The rectangle's first point lies south-west of the centre, so centre minus point is positive
    // in both directions and gives the half-extents directly.
    const QList<MapPosition> ring = view->map()->polylines().first().points;
    EXPECT_NEAR(camera.centre.longitude - ring.first().longitude, 0.0004, 1e-12);
    EXPECT_NEAR(camera.centre.latitude - ring.first().latitude, 0.00025, 1e-12);
    EXPECT_EQ(view->scaleChoice()->currentLabel(), "1:1.000");
    EXPECT_EQ(view->rotationChoice()->currentLabel(), "0");

    // Base map and parcel layer through the certificate client, with the bearer alone.
    ASSERT_TRUE(waitUntil([&] { return view->map()->width() > 600; })) << "laid out in the page";
    // The set of visible tiles depends on the map's final size. The page is therefore laid out and
    // given a moment before the expected tiles are worked out from the widget.
    spin(50);
    const QList<TileKey> tiles = TileMath::visibleTiles(camera, QSizeF(view->map()->size()), 18);
    // Each visible tile is asked for from two layers, the base map and the parcels, so the cache
    // must end with two times their number. The exact counts also rule out a tile asked for again.
    ASSERT_TRUE(waitUntil([&] { return count("getbasemap") == tiles.size() && count("getmap") == tiles.size(); }));
    ASSERT_TRUE(waitUntil([&] { return view->map()->cachedTiles() == 2 * tiles.size(); })) << "real PNGs";
    // Tiles arrive in no fixed order, so sets are compared. Equality means that none is missing
    // and none lies outside the visible area.
    QSet<QByteArray> wanted;
    for (const TileKey& k : tiles)
        wanted.insert(QStringLiteral("z=%1&x=%2&y=%3").arg(k.z).arg(k.x).arg(k.y).toUtf8());
    QSet<QByteArray> asked;
    const QByteArray wmsHead = "&service=WMS&request=GetMap&layers=petaorvanta:PersilBerdasarkanStatusPendaftaran"
                               "&styles=&format=image%2Fpng&srs=EPSG%3A3857&version=1.1.1&transparent=true"
                               "&width=256&height=256&bbox=";
    // Other operations of the page are passed over. The base map's queries go into the set, while
    // for the parcel layer the fixed head is compared and the box behind it, which differs from
    // tile to tile, is left out.
    for (const StandInRequest& r : standIn->requests()) {
        if (r.op != "getbasemap" && r.op != "getmap")
            continue;
        EXPECT_EQ(r.header("Authorization"), "Bearer uji-token");
        EXPECT_FALSE(r.hasHeader("Content-Type"));
        EXPECT_FALSE(r.client.isEmpty()) << "the client certificate";
        if (r.op == "getbasemap")
            asked.insert(r.query);
        else
            EXPECT_TRUE(r.query.startsWith(wmsHead)) << r.query.toStdString();
    }
    EXPECT_EQ(asked, wanted);

    // A scale choice, a move and a rotation change only the rectangle.
    view->scaleChoice()->choose(1);
    // The expected extents depend on what was done last: 0.0004 at first, 0.002025 after the scale
    // is chosen, 0.002 once the camera has moved. These steps cannot change places without
    // changing the numbers.
    QList<MapPosition> chosen = view->map()->polylines().first().points;
    EXPECT_NEAR(camera.centre.longitude - chosen.first().longitude, 0.002025, 1e-12);
    EXPECT_NEAR(camera.centre.latitude - chosen.first().latitude, 0.00125, 1e-12);
    EXPECT_EQ(view->map()->camera().zoom, 18);
    MapCamera moved = camera;
    moved.centre.longitude += 0.001;
    // The rectangle follows the camera: it is measured from the moved centre, not from the old
    // one.
    view->map()->setCamera(moved);
    chosen = view->map()->polylines().first().points;
    EXPECT_NEAR(moved.centre.longitude - chosen.first().longitude, 0.002, 1e-12);
    view->rotationChoice()->choose(2);
    EXPECT_EQ(view->map()->camera().rotation, 90);
    // One line after all these changes: the rectangle is replaced and not added to.
    EXPECT_EQ(view->map()->polylines().size(), 1);

    click("Kembali");
    EXPECT_EQ(state().step, LandBookStep::Verification);
    // Entering the step again builds the parcel and the choices anew. The polygon list must not
    // grow, and the scale is back at its first value although another had been chosen before.
    state().setStep(LandBookStep::MapCheck);
    EXPECT_EQ(state().mapPolygons.size(), 1) << "one drawing, not two";
    EXPECT_EQ(page->findChild<ParcelMapView*>()->scaleChoice()->currentLabel(), "1:1.000");
}

// A data-quality entry: the draft parcel is loaded, drawn before and after, printed through
// the document service and confirmed with the printed image as the book's map image.
TEST_F(LandBookMapStepsTest, DataQualityEntryConfirmsWithThePreviewImage)
{
    // By the time the screen is there, the draft parcel has been loaded, so the request can be
    // read from the log at once.
    auto* screen = openDataQualityEntry();
    ASSERT_TRUE(screen);
    EXPECT_EQ(last("getrawdetailpersildraft").query,
              "persilid=" + QUrl::toPercentEncoding(QUrl::toPercentEncoding(IdCipher::encryptParam(sampleBook + "-PS-1"))));

    MapPreviewState& preview = screen->state();
    // Two outlines, two lines and two markers make up the comparison. The order counts because the
    // polygons are told apart by index: first the new boundary in a see-through fill, then the
    // dotted one.
    ASSERT_EQ(preview.previewPolygons.size(), 2);
    EXPECT_EQ(preview.previewPolygons[0].fill, (Colour{255, 204, 0, 90})) << "the new boundary first";
    EXPECT_TRUE(preview.previewPolygons[1].dottedBorder);
    EXPECT_EQ(preview.previewPolygons[1].borderWidth, 5);
    ASSERT_EQ(preview.previewLines.size(), 2) << "rectangle and arrow";
    ASSERT_EQ(preview.previewMarkers.size(), 2);
    EXPECT_EQ(preview.selectedPrintScale, "1000") << "the first scale whose rectangle covers both";
    EXPECT_EQ(screen->map()->markers().size(), 2);

    // One failed print comes first. It must free the busy flag and leave the map up, as the second
    // press relies on both.
    rules({QJsonObject{{"op", "printmap"}, {"status", 500}, {"times", 1}}});
    auto* pratinjau = screen->findChild<QPushButton*>("Pratinjau");
    pratinjau->click();
    ASSERT_TRUE(waitUntil([&] { return notice().has_value(); }));
    EXPECT_EQ(notice()->message, "Pratinjau gagal dibuat (500)");
    EXPECT_FALSE(preview.mapPrintBusy);
    EXPECT_TRUE(preview.showMap);

    pratinjau->click();
    // The map gives way to the printed image, so the hidden map is the sign that the print has
    // arrived.
    ASSERT_TRUE(waitUntil([&] { return !preview.showMap; }));
    const QJsonObject job = QJsonDocument::fromJson(last("printmap").body).object();
    EXPECT_EQ(job["layout"].toString(), "A4 landscape");
    // The scale sent is a number, while the state keeps it as the text "1000".
    EXPECT_EQ(job["attributes"].toObject()["map"].toObject()["scale"].toInt(), 1000);
    // The bytes are checked for the PNG signature, since they become the book's map image as they
    // are.
    EXPECT_TRUE(preview.mapImage.startsWith("\x89PNG"));
    EXPECT_TRUE(state().results().mapImage != preview.mapImage) << "nothing handed over before the tick";

    auto* box = screen->findChild<QCheckBox*>("EntryConfirmed");
    box->click();
    const RegisterEntry* confirmed = state().selectedEntry();
    EXPECT_TRUE(confirmed->checked);
    EXPECT_EQ(state().entryRemarks.value(confirmed->URUTAN.value_or(0), "<none>"), "");
    EXPECT_EQ(state().results().mapImage, preview.mapImage);
    box->click();
    EXPECT_FALSE(state().selectedEntry()->checked);
    EXPECT_FALSE(state().entryRemarks.contains(confirmed->URUTAN.value_or(0)));
    // Unticking takes back the mark and the remark but leaves the map image that was handed over.
    EXPECT_EQ(state().results().mapImage, preview.mapImage);

    screen->findChild<QPushButton*>("PreviewBack")->click();
    EXPECT_EQ(state().step, LandBookStep::Verification);

    // Each drawing of the step loads again, and waits with its text.
    state().setStep(LandBookStep::RecordPage);
    EXPECT_EQ(text("DataQualityText"), "Please wait its loading...");
    EXPECT_TRUE(waitUntil([&] { return count("getrawdetailpersildraft") == 2; }));

    // A book without parcels cannot load its draft.
    state().detail->rawPersil = QList<Parcel>();
    state().setStep(LandBookStep::RecordPage);
    ASSERT_TRUE(waitUntil([&] { return text("DataQualityText") != "Please wait its loading..."; }));
    EXPECT_EQ(text("DataQualityText"), "Error: buku tanah tidak memiliki persil");
}

// The data-quality entry's operations, their answers cut halfway: the draft parcel's load ends
// in the waiting view's error, the print in its failure notice.
TEST_F(LandBookMapStepsTest, DataQualityAnswersCutHalfwayFailAsDroppedConnections)
{
    // With the ordinary limit each cut answer would hold the test until it ran out; the short one
    // ends it within seconds.
    ShortRequestTimeLimit limit(*standIn, kRoadLimitSeconds);
    NoticeRecorder recorder(page.get());
    chooseDataQualityEntry();
    // The entry is opened inside the action, after the cut has been prepared, because opening it
    // is what sends the request. The end is told by the waiting text changing.
    expectCutAnswer(*standIn, recorder, {"getrawdetailpersildraft"},
                    [&] { state().setStep(LandBookStep::RecordPage); },
                    [&] { return text("DataQualityText") != "Please wait its loading..."; });
    EXPECT_EQ(text("DataQualityText"), "Error: tidak ada jawaban dari server");

    // Leaving and entering the step starts a new load, this time answered in full, which the print
    // below needs.
    state().setStep(LandBookStep::Verification);
    state().setStep(LandBookStep::RecordPage);
    MapPreviewScreen* screen = nullptr;
    // The pointer is assigned inside the condition, so each poll looks at the screen that exists
    // then. The polygons must be there too before the print is pressed.
    ASSERT_TRUE(waitUntil([&] { return (screen = page->findChild<MapPreviewScreen*>()) && !screen->state().previewPolygons.isEmpty(); }));
    expectCutAnswer(*standIn, recorder,
                    {"printmap", Notice{NoticeKind::Failure, "Gagal", "Pratinjau gagal dibuat (tidak ada jawaban dari server)"}},
                    [&] { screen->findChild<QPushButton*>("Pratinjau")->click(); },
                    [&] { return !screen->state().mapPrintBusy; });
    // A failed print leaves the officer on the map, from where the button can be pressed again.
    EXPECT_TRUE(screen->state().showMap) << "the map stays, without a printed image";
}

// The parcel map of the sample book over the stand-in's tiles, for the documentation.
TEST_F(LandBookMapStepsTest, ScreenshotParcelMap)
{
    if (qEnvironmentVariable("LUMORA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    page->setWindowTitle("Lumora");
    page->move(0, 0);
    ParcelMapView* view = openParcelMap();
    ASSERT_TRUE(view);
    view->scaleChoice()->choose(0);
    // The capture waits for the tiles and then for half a second more, so that the loaded tiles
    // are also drawn.
    ASSERT_TRUE(tilesLoaded(view->map()));
    spin(500);
    screenshot("landbook-parcel-map.png");
}

// The before/after preview of a data-quality entry, then its printed image.
TEST_F(LandBookMapStepsTest, ScreenshotMapPreview)
{
    if (qEnvironmentVariable("LUMORA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    page->setWindowTitle("Lumora");
    page->move(0, 0);
    // One screen gives both pictures: the comparison first, then the printed image once the map
    // has given way to it. The print needs the loaded draft, which `openDataQualityEntry` has
    // waited for.
    MapPreviewScreen* screen = openDataQualityEntry();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(tilesLoaded(screen->map()));
    spin(500);
    screenshot("landbook-map-preview.png");
    screen->findChild<QPushButton*>("Pratinjau")->click();
    ASSERT_TRUE(waitUntil([&] { return !screen->state().showMap; }));
    spin(500);
    screenshot("landbook-map-preview-printed.png");
}

// The opening page and one entry page of the passing sample book, for the documentation.
TEST_F(LandBookCheckPageTest, ScreenshotRecordPages)
{
    if (qEnvironmentVariable("LUMORA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    page->setWindowTitle("Lumora");
    page->move(0, 0);
    searchNumber("8");
    choose(0);
    click("Verifikasi");
    const QDir dir(qEnvironmentVariable("LUMORA_SCREENSHOT_DIR"));
    const QList<VerificationTile> tiles = state().entryTiles();
    // The entries are named by sequence, not by row, as the list runs from the newest down. The
    // dot and blank added to the number in the search below keep a sequence of 1 from matching 10
    // or 11.
    const struct {
        qint64 sequence;
        const char* file;
    } shots[] = {{0, "record-opening.png"}, {4, "record-ganti-nama.png"}};
    for (const auto& shot : shots) {
        for (const VerificationTile& tile : tiles)
            if (tile.title.startsWith(QString::number(shot.sequence) + ". "))
                state().openLandBookEntry(tile.catatanId);
        spin(700);
        QProcess import;
        import.start("import", {"-window", "root", dir.filePath(shot.file)});
        EXPECT_TRUE(import.waitForFinished(20000) && import.exitCode() == 0);
        // Goes back to the list before the next entry is opened, as an officer would.
        state().onEntryBack();
    }
}

} // namespace

// The approval road of steps 7 to 9 against the stand-in: each request as the service received
// it, and every failure leaving the page able to try again with nothing lost.
namespace {

// A file that cannot be opened gives empty bytes. Compared with an upload, they fail the test and
// do not stop it.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder comes from the build as a string literal, which joins with the rest of the path at
// compile time. The same file serves as the scan to upload and as the bytes to compare it with.
const QString samplePdfPath = QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf");

// Adds the road up to the approval: a checked book with its entries ticked, the rules of the
// statement road, and a scan picker that opens no dialog.
class LandBookApprovalTest : public LandBookCheckPageTest {
protected:
    // The sample book checked with passing findings and every entry ticked on its page.
    void checkAndVerify(const QString& number, int row = 0)
    {
        // The canned findings all pass, since one failure would stop the book at the evaluation.
        // They stay set for the rest of the test. The row matters when the number is a range that
        // lists more than one book.
        state().setRunRules(cannedRules(findingsOf(3, 3)));
        searchNumber(number);
        choose(row);
        ASSERT_EQ(state().step, LandBookStep::Evaluation);
        click("Verifikasi");
        ASSERT_EQ(state().step, LandBookStep::Verification);
        // Entries that the service already marks as verified are passed over; tapping them opens
        // nothing, and they get no remark. The others are ticked through the state, which is
        // quicker than going through their pages.
        for (const VerificationTile& tile : state().entryTiles()) {
            if (tile.done)
                continue;
            state().openLandBookEntry(tile.catatanId);
            state().onEntryChecked(true, "Catatan " + tile.title + " sudah sesuai");
            state().onEntryBack();
        }
    }
    QList<StandInRequest> all(const QString& op) const
    {
        QList<StandInRequest> out;
        for (const StandInRequest& r : standIn->requests())
            if (r.op == op)
                out.append(r);
        return out;
    }
    // The first part of a multipart upload holds a JSON array with one block per document. Without
    // parts this gives an empty array, and the comparisons made with it fail.
    static QJsonArray contentBlocks(const StandInRequest& r)
    {
        return QJsonDocument::fromJson(r.parts.value(0).data).array();
    }
    // Stands in for the file dialog. An empty path answers as a cancelled dialog does, with an
    // empty list.
    void pick(const QString& path) { page->setScanPicker([path] { return path.isEmpty() ? QStringList() : QStringList{path}; }); }
    // The rules of the statement road: the sample book as a search row in conversion ("Alih
    // Media"), reported as electronic.
    static QJsonArray statementRoad()
    {
        // Two answers are replaced: the search, whose row now says that the book is in conversion,
        // and the electronic flag. Both have to be in place before the search. As setting rules
        // replaces the earlier ones, a test that puts in a failure has to set these again before
        // it searches anew.
        const QJsonArray row{QJsonObject{{"DOKUMENHAKID", IdCipher::encryptOfficeId(sampleBook)},
                                         {"NOMOR", "00001"},
                                         {"STATUSPROSES", "Alih Media"}}};
        return QJsonArray{QJsonObject{{"op", "querybukutanah"}, {"body", QString::fromUtf8(QJsonDocument(row).toJson())}},
                          QJsonObject{{"op", "getstatusdokumenelektronik"}, {"body", "true"}}};
    }
    // The sample book checked as a signed book, its scan picked on the upload view.
    void scanOfTheSignedBook()
    {
        // The approval status is set by hand after the check and before "Pengesahan", because that
        // press decides which view comes. The picker is replaced before the upload button is
        // pressed, since the press calls it.
        checkAndVerify("1");
        state().approvalStatus = "TTE";
        click("Pengesahan");
        ASSERT_TRUE(waitUntil([&] { return button("Unggah Buku Tanah") != nullptr; }));
        pick(samplePdfPath);
        click("Unggah Buku Tanah");
        ASSERT_TRUE(waitUntil([&] { return showsPdf("ScanPdf"); }));
    }
    QLineEdit* field(const char* name) const { return view()->findChild<QLineEdit*>(name); }
    bool showsPdf(const char* name) const { return view()->findChild<QPdfView*>(name) != nullptr; }
    void expectNotice(NoticeKind kind, const QString& message)
    {
        ASSERT_TRUE(notice());
        EXPECT_EQ(notice()->kind, kind);
        EXPECT_EQ(notice()->message, message);
    }
};

// The draft of a first "Pengesahan" arrives after the officer went back and pressed it again,
// to the warning of an unusable picture: the warning stays on screen its time, the late draft's
// success not over it.
TEST_F(LandBookApprovalTest, ADraftThatArrivesAfterTheOfficerMovedOnWaitsBehindTheWarning)
{
    checkAndVerify("1");
    // The hold keeps the draft's answer back until the test releases it by name, which puts its
    // arrival exactly where the warning is showing; a delay in milliseconds could not promise
    // that.
    rules({QJsonObject{{"op", "getDraft"}, {"hold", "draft"}, {"times", 1}}});
    press("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return count("getDraft") == 1; }));
    // The draft's spinner has no way back: the step is set back behind it.
    state().setStep(LandBookStep::Verification);
    // The unusable picture makes the second press end in the warning and not in another draft.
    state().results().mapImage = QByteArray(200, 'x');
    const QString warning = "Terdapat kesalahan pada gambar bidang tanah, silahkan diulangi lagi";
    // Starts recording before the press, so the first moment of the warning is on the timeline and
    // its showing time can be measured from there.
    ShownOverTime shown(page->window());
    press("Pengesahan");
    const std::optional<ShownAt> first = shown.waitFor([&](const ShownAt& s) { return s.card.contains(warning); });
    ASSERT_TRUE(first) << shown.timeline();
    // Released once the warning is known to be up. The wait that follows looks at the stored
    // draft, so from there on its success notice exists and has to wait its turn.
    standIn->releaseUnawaited("draft");
    ASSERT_TRUE(waitUntil([&] { return state().results().draftPdf.has_value(); })) << "the draft arrived";
    // A Tab to the next control, and Control alone (a reader's "stop speech"), end nothing.
    QTest::keyClick(view(), Qt::Key_Tab);
    QTest::keyClick(view(), Qt::Key_Control);
    // The warning must last its full time; the 250 ms taken off leave room for the steps in which
    // the recorder looks. Each moment up to then has to show the warning's card and nothing else.
    const qint64 end = first->ms + NoticeOverlay::durationMs - 250;
    shown.runUntil(end);
    const QList<ShownAt> during = shown.from(*first, end);
    EXPECT_TRUE(std::all_of(during.begin(), during.end(), [&](const ShownAt& s) { return s.card == QStringList{"Perhatian", warning}; }))
        << shown.timeline();
    // The draft's own word comes after the warning, not in its place, nor never.
    EXPECT_TRUE(shown.waitFor([](const ShownAt& s) { return s.card == QStringList{"Sukses", "Buku tanah berhasil dibuat"}; },
                              first->index))
        << shown.timeline();
    settle();
}

TEST_F(LandBookApprovalTest, DraftRoadShowsAndSavesTheDraft)
{
    checkAndVerify("1");
    // Each press's own notice: on a loaded machine one may come later than the next press.
    NoticeRecorder told(page.get());
    const auto expectTold = [](const std::optional<Notice>& n, NoticeKind kind, const QString& message) {
        ASSERT_TRUE(n);
        EXPECT_EQ(n->kind, kind);
        EXPECT_EQ(n->message, message);
    };
    told.clear();
    // The step changes at once and a spinner stands in for the draft, which is why the view is
    // looked at before `settle()` lets the answer in.
    press("Pengesahan");
    ASSERT_EQ(state().step, LandBookStep::DraftApproval);
    EXPECT_TRUE(view()->findChild<QWidget*>("StepSpinner")) << "a spinner while the draft is made";
    settle();
    // Waits for the viewer and the notice together, as the two need not arrive in the same turn of
    // the event loop.
    ASSERT_TRUE(waitUntil([&] { return showsPdf("DraftPdf") && !told.notices().isEmpty(); }));
    expectTold(told.notices().first(), NoticeKind::Success, "Buku tanah berhasil dibuat");
    EXPECT_EQ(view()->findChild<StepHeader*>()->findChild<QLabel*>("StepTitle")->text(), "3. DRAFT PENGESAHAN");
    EXPECT_EQ(view()->findChild<QPdfView*>("DraftPdf")->document()->status(), QPdfDocument::Status::Ready);

    ASSERT_EQ(count("getDraft"), 1);
    const StandInRequest draft = last("getDraft");
    // Two parts: the document's data as a text field without a file name, and the parcel picture
    // as a file. The service tells them apart by these names, so names, file name and type are all
    // compared.
    ASSERT_EQ(draft.parts.size(), 2);
    EXPECT_EQ(draft.parts[0].name, "content");
    EXPECT_FALSE(draft.parts[0].fileName) << "content is a text field";
    EXPECT_EQ(draft.parts[1].name, "file");
    EXPECT_EQ(draft.parts[1].fileName, "peta.png");
    EXPECT_EQ(draft.parts[1].contentType, "application/octet-stream");
    EXPECT_EQ(draft.parts[1].data, servedPicture(sampleBook + "-SU-1")) << "the parcel picture of the measurement document";
    // The block names the register record and the book by separate encrypted ids. The draft goes
    // out as version 0.1, while the statement road uses 0.0.
    const QJsonObject block = contentBlocks(draft).at(0).toObject();
    EXPECT_EQ(block.value("dokumen").toString(), "Buku Tanah");
    EXPECT_EQ(IdCipher::decryptValue(block.value("id").toString()), sampleBook + "-CAT-0022")
        << "the latest entry that opened a book record";
    EXPECT_EQ(block.value("versi").toString(), "0.1");
    EXPECT_EQ(IdCipher::decryptValue(block.value("group_id").toString()), sampleBook);
    EXPECT_EQ(block.value("konten").toObject().value("rawCatatan").toArray().at(0).toObject().value("URUTAN").toInt(), 26);

    // Back to the entry list and in again: the same draft, no new request.
    click("Kembali");
    EXPECT_EQ(state().step, LandBookStep::Verification);
    click("Pengesahan");
    // A short wait gives an unwanted second request time to reach the service before the count is
    // read.
    spin(100);
    EXPECT_TRUE(showsPdf("DraftPdf"));
    EXPECT_EQ(count("getDraft"), 1);

    // Failed saves: a notice, "Selesai" again, the draft and the remarks kept.
    const qsizetype remarks = state().entryRemarks.size();
    // Two refusals by status. The loop presses "Selesai" under each of them, and the button must
    // come back each time, because it is gone while a save is out.
    const struct {
        QJsonObject rule;
        QString message;
    } failures[] = {
        {{{"op", "saveDraft"}, {"status", 500}}, "Buku tanah tidak berhasil disimpan (500)"},
        {{{"op", "saveDraft"}, {"status", 401}}, "Buku tanah tidak berhasil disimpan (401)"},
    };
    for (const auto& f : failures) {
        rules({f.rule});
        // Takes the notice that follows this press. Reading the one on screen could pick up the
        // failure before it, which is still showing.
        const std::optional<Notice> failed = noticeAfter(told, [&] { click("Selesai"); });
        ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; }));
        expectTold(failed, NoticeKind::Failure, f.message);
        EXPECT_EQ(state().step, LandBookStep::DraftApproval);
    }
    // Dropped once after the service read it, on a connection that carried the earlier
    // requests: sent once for the press, and told as a dropped connection.
    const int savesBefore = count("saveDraft");
    // The rule drops one request. Had the client sent it again, the second would have been
    // answered, the save would count as done and the number would rise by two.
    rules({QJsonObject{{"op", "saveDraft"}, {"drop", true}, {"times", 1}}});
    const std::optional<Notice> dropped = noticeAfter(told, [&] { click("Selesai"); });
    ASSERT_TRUE(waitUntil([&] { return button("Selesai") != nullptr; }));
    expectTold(dropped, NoticeKind::Failure, "Buku tanah tidak berhasil disimpan (tidak ada jawaban dari server)");
    EXPECT_EQ(count("saveDraft"), savesBefore + 1);
    EXPECT_FALSE(state().results().draftSaved);
    EXPECT_EQ(state().entryRemarks.size(), remarks);

    rules({});
    // Empties the log, so the last save read below is the successful one.
    standIn->reset();
    const std::optional<Notice> saved = noticeAfter(told, [&] { click("Selesai"); });
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Help; }));
    expectTold(saved, NoticeKind::Success, "Buku tanah telah disimpan");
    const StandInRequest save = last("saveDraft");
    ASSERT_EQ(save.parts.size(), 2);
    EXPECT_EQ(save.parts[0].name, "content");
    // The save sends the same data block again, this time with the draft PDF in place of the
    // picture.
    EXPECT_EQ(contentBlocks(save).at(0).toObject().value("versi").toString(), "0.1");
    EXPECT_EQ(save.parts[1].fileName, "draft.pdf");
    EXPECT_TRUE(save.parts[1].data.startsWith("%PDF-"));
    // A saved book leaves the result list, and its draft is dropped from the results, so the next
    // book cannot show it.
    EXPECT_EQ(page->rowList()->count(), 0) << "the saved book left the list";
    EXPECT_FALSE(state().results().draftPdf);
}

TEST_F(LandBookApprovalTest, StatementRoadShowsAndSavesTheStatement)
{
    // Set before the search, because the row's status comes from the search answer and decides for
    // the statement.
    rules(statementRoad());
    checkAndVerify("1");
    // Each press's own notice: on a loaded machine one may come later than the next press.
    NoticeRecorder told(page.get());
    const Notice madeNotice{NoticeKind::Success, QString(), "Surat pernyataan kesesuaian data berhasil dibuat"};
    const auto expectTold = [](const std::optional<Notice>& n, const Notice& expected) {
        ASSERT_TRUE(n);
        EXPECT_EQ(n->kind, expected.kind);
        EXPECT_EQ(n->message, expected.message);
    };
    std::optional<Notice> statementMade = noticeAfter(told, [&] { click("Pengesahan"); });
    ASSERT_EQ(state().step, LandBookStep::Approval);
    ASSERT_TRUE(waitUntil([&] { return showsPdf("StatementPdf"); }));
    expectTold(statementMade, madeNotice);
    const QJsonObject made = QJsonDocument::fromJson(last("createkesesuaianbt").body).object();
    EXPECT_EQ(made.keys().size(), 3);
    // The block data is sent as an explicit null. A missing key would read as undefined, for which
    // `isNull()` is false, so this also proves that the key is there.
    EXPECT_TRUE(made.value("BLOKDATA").isNull());
    const QJsonArray remarks = made.value("INFOKESESUAIAN").toArray();
    // One item per remark, ordered by rising sequence although the entries were ticked from the
    // newest down. They run from 14 to 26, so position 8 holds entry 22.
    ASSERT_EQ(remarks.size(), state().entryRemarks.size());
    EXPECT_EQ(remarks.at(0).toObject().value("INDEX").toInt(), 14);
    EXPECT_EQ(remarks.at(8).toObject().value("KETERANGAN").toString(), state().entryRemarks.value(22));
    EXPECT_EQ(remarks.last().toObject().value("INDEX").toInt(), 26);

    // "Kembali" forgets the statement: coming back asks for a new one.
    click("Kembali");
    EXPECT_EQ(state().step, LandBookStep::Verification);
    statementMade = noticeAfter(told, [&] { click("Pengesahan"); });
    ASSERT_TRUE(waitUntil([&] { return showsPdf("StatementPdf"); }));
    expectTold(statementMade, madeNotice);
    EXPECT_EQ(count("createkesesuaianbt"), 2);

    // A failed save goes back to the entries with everything kept; the next save is sent.
    rules({QJsonObject{{"op", "savekesesuaianbt"}, {"status", 500}, {"times", 1}}});
    const std::optional<Notice> refused = noticeAfter(told, [&] { click("Selesai"); });
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Verification; }));
    expectTold(refused, {NoticeKind::Failure, QString(), "Surat pernyataan kesesuaian data tidak berhasil disimpan 500"});
    EXPECT_FALSE(state().results().statementSaved);
    EXPECT_EQ(state().entryRemarks.size(), remarks.size());
    // The road's rules come back together, and the failed save's rule goes with the replacement.
    rules(statementRoad());
    statementMade = noticeAfter(told, [&] { click("Pengesahan"); });
    ASSERT_TRUE(waitUntil([&] { return showsPdf("StatementPdf"); }));
    expectTold(statementMade, madeNotice);
    const std::optional<Notice> savedNotice = noticeAfter(told, [&] { click("Selesai"); });
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Help; }));
    expectTold(savedNotice, {NoticeKind::Success, QString(), "Surat pernyataan kesesuaian data berhasil disimpan"});
    // The refused save and the successful one. The last body is therefore that of the save that
    // went through.
    EXPECT_EQ(count("savekesesuaianbt"), 2);
    const QJsonObject saved = QJsonDocument::fromJson(last("savekesesuaianbt").body).object();
    // Now the block data is filled, with version 0.0. The remarks sent with the save must equal
    // those sent when the statement was made, so the officer signs what was shown.
    const QJsonObject block = saved.value("BLOKDATA").toArray().at(0).toObject();
    EXPECT_EQ(block.value("versi").toString(), "0.0");
    EXPECT_EQ(IdCipher::decryptValue(block.value("id").toString()), sampleBook + "-CAT-0022");
    EXPECT_EQ(saved.value("INFOKESESUAIAN").toArray(), remarks);
}

TEST_F(LandBookApprovalTest, CaptchaThenScore)
{
    checkAndVerify("2");
    // A book that is not electronic takes the captcha road, so this is what the rest of the test
    // stands on.
    ASSERT_FALSE(state().electronicDocument);
    click("Pengesahan");
    ASSERT_EQ(state().step, LandBookStep::Approval);
    QLineEdit* input = field("CaptchaInput");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->placeholderText(), "Ketik kode captcha") << "the field speaks the officer's language";
    EXPECT_EQ(input->accessibleName(), "Kode captcha");
    ASSERT_EQ(state().captchaText.size(), 6);
    const QString code = state().captchaText;

    // Seven characters can never equal a code of six, so the wrong answer cannot be right by
    // chance. It must be refused without a request.
    input->setText("XXXXXXX");
    click("Validasi Buku Tanah");
    expectNotice(NoticeKind::Warning, "Captcha tidak sesuai");
    EXPECT_EQ(count("savekelengkapanbt"), 0);

    // Each press's own notice: the one before may still be on screen, and the press after it
    // is taken only once its save has ended.
    NoticeRecorder told(page.get());
    for (const QJsonObject& rule : {QJsonObject{{"op", "savekelengkapanbt"}, {"status", 500}},
                                    QJsonObject{{"op", "savekelengkapanbt"}, {"drop", true}}}) {
        rules({rule});
        // Blanks around the code are accepted: the request goes out, and it is the service that
        // fails. The field is looked up in each turn because the view is drawn again after a save.
        field("CaptchaInput")->setText("  " + code + " ");
        const int before = count("savekelengkapanbt");
        const std::optional<Notice> failed = noticeAfter(told, [&] { click("Validasi Buku Tanah"); });
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->title, "Gagal");
        EXPECT_EQ(failed->message, "Skor validasi gagal didimpan telah disimpan");
        // At least one more, since the dropped request may have reached the service a second time.
        EXPECT_GT(count("savekelengkapanbt"), before);
        EXPECT_EQ(state().step, LandBookStep::Approval);
    }
    rules({});
    const std::optional<Notice> saved = noticeAfter(told, [&] { click("Validasi Buku Tanah"); });
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->kind, NoticeKind::Success);
    EXPECT_EQ(saved->message, "Skor validasi telah disimpan");
    // The field is empty again or drawn anew, but the code must stay the same; a new one would
    // make the officer type again after a failure that was not theirs.
    EXPECT_EQ(state().captchaText, code) << "the captcha box kept its code across the redraws";
    EXPECT_EQ(page->captchaBox()->drawing().captchaText, code);
    const QJsonObject body = QJsonDocument::fromJson(last("savekelengkapanbt").body).object();
    EXPECT_EQ(IdCipher::decryptValue(body.value("ID").toString()), repairedBook + "-CAT-0022");
    // The three canned findings, sent with the score under the id of the register record.
    EXPECT_EQ(body.value("INFOKELENGKAPAN").toArray().size(), 3);
    EXPECT_EQ(state().step, LandBookStep::Approval) << "the view stays";

    // The saved score shows as saved; a second press saves nothing.
    ASSERT_TRUE(waitUntil([&] { return text("ScoreSavedLine") == "Skor validasi telah disimpan"; }));
    for (const char* line : {"ScoreSavedLine", "CaptchaLabel"})
        ASSERT_NO_FATAL_FAILURE(expectLineDrawnWhole(line));
    EXPECT_FALSE(field("CaptchaInput")->isEnabled());
    EXPECT_FALSE(button("Validasi Buku Tanah")->isEnabled());
    const int saves = count("savekelengkapanbt");
    // Calls the state past the disabled button, so it is the saved mark itself that must hold back
    // a second save. The short wait gives an unwanted request time to arrive.
    state().checkLandBookCaptcha();
    spin(100);
    EXPECT_EQ(count("savekelengkapanbt"), saves);
}

TEST_F(LandBookApprovalTest, SignedBookUploadsItsScanAndAsksToPrint)
{
    checkAndVerify("1");
    // The signed status is set by hand. With it, the same press that would make a draft shows the
    // signed book with its upload and print controls.
    state().approvalStatus = "TTE";
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return text("SignedBook") != "<none>"; }));
    EXPECT_EQ(view()->findChild<StepHeader*>()->findChild<QLabel*>("StepTitle")->text(), "3. Pengesahan");
    EXPECT_EQ(text("SignedBook"), "Buku Tanah: 00001");
    EXPECT_TRUE(text("Signer").startsWith("Ditandatangani oleh: "));
    EXPECT_EQ(text("ApprovalStatus"), "Status Pengesahan: TTE");
    ASSERT_TRUE(button("Cek Blok Data"));
    EXPECT_EQ(field("BlankSerial")->placeholderText(), "Isi Nomor Seri Blanko");
    EXPECT_EQ(field("BlankSerial")->accessibleName(), "Nomor Seri Blanko");
    EXPECT_EQ(field("BlankSerial")->maxLength(), 15);

    // A later search puts other rows under the page beside the checked book's: the upload still
    // names the checked book.
    searchNumber("1-2");
    ASSERT_EQ(page->rowList()->count(), 2);

    // Cancelling the dialog leaves the step, and no file is read.
    pick("");
    click("Unggah Buku Tanah");
    EXPECT_EQ(state().step, LandBookStep::DraftApproval) << "a cancelled dialog changes nothing";

    // The file has the right ending but holds markup, so the choice must be judged by its content.
    // It is refused before a request is made, as the zero count shows.
    QTemporaryDir dir;
    QFile notPdf(dir.filePath("scan.pdf"));
    ASSERT_TRUE(notPdf.open(QIODevice::WriteOnly));
    notPdf.write("<html>scan</html>");
    notPdf.close();
    pick(notPdf.fileName());
    // Each press's own notice, whatever notice is still on screen from the one before.
    NoticeRecorder told(page.get());
    const std::optional<Notice> notAPdf = noticeAfter(told, [&] { click("Unggah Buku Tanah"); });
    ASSERT_TRUE(notAPdf);
    EXPECT_EQ(notAPdf->kind, NoticeKind::Failure);
    EXPECT_EQ(notAPdf->message, "Berkas yang dipilih bukan dokumen PDF yang dapat dibuka");
    EXPECT_EQ(state().step, LandBookStep::DraftApproval);
    EXPECT_EQ(count("storedokumenanalog"), 0);

    pick(samplePdfPath);
    click("Unggah Buku Tanah");
    // A file that opens moves on to its preview; the upload itself waits for the press of
    // "Unggah".
    ASSERT_EQ(state().step, LandBookStep::ScanUpload);
    ASSERT_TRUE(waitUntil([&] { return showsPdf("ScanPdf"); }));
    QStringList failures;
    // The drop once after the service read the upload: sent once for the press.
    for (const QJsonObject& rule : {QJsonObject{{"op", "storedokumenanalog"}, {"status", 500}},
                                    QJsonObject{{"op", "storedokumenanalog"}, {"drop", true}, {"times", 1}}}) {
        // Counted afresh for each rule, so one press is shown to send one request in both kinds of
        // failure. A resent upload after the drop would make it two.
        const int uploadsBefore = count("storedokumenanalog");
        rules({rule});
        const std::optional<Notice> failed = noticeAfter(told, [&] { click("Unggah"); });
        ASSERT_TRUE(failed);
        failures << failed->message;
        EXPECT_EQ(failed->kind, NoticeKind::Failure);
        EXPECT_TRUE(failed->message.startsWith("Buku tanah tidak dapat disimpan ")) << failed->message.toStdString();
        EXPECT_EQ(state().step, LandBookStep::ScanUpload) << "the view stays with its scan";
        EXPECT_EQ(count("storedokumenanalog"), uploadsBefore + 1);
    }
    EXPECT_EQ(failures, (QStringList{"Buku tanah tidak dapat disimpan 500",
                                     "Buku tanah tidak dapat disimpan (tidak ada jawaban dari server)"}));
    rules({});
    const std::optional<Notice> uploaded = noticeAfter(told, [&] { click("Unggah"); });
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->kind, NoticeKind::Success);
    EXPECT_EQ(uploaded->message, "Buku tanah telah disimpan");
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::DraftApproval; }));
    const StandInRequest upload = last("storedokumenanalog");
    // Three parts in a fixed order: the scan under a name of the program's own, the id and the
    // document type. The id is encrypted but not percent-encoded, as a form part needs no encoding
    // for an address.
    ASSERT_EQ(upload.parts.size(), 3);
    EXPECT_EQ(upload.parts[0].name, "file");
    EXPECT_EQ(upload.parts[0].fileName, "analog.pdf");
    EXPECT_EQ(upload.parts[0].contentType, "application/octet-stream");
    EXPECT_EQ(upload.parts[0].data, fileBytes(samplePdfPath));
    EXPECT_EQ(upload.parts[1].name, "dokumenid");
    EXPECT_EQ(upload.parts[1].data, IdCipher::encryptParam(sampleBook).toUtf8());
    EXPECT_EQ(upload.parts[2].name, "tipe");
    EXPECT_EQ(upload.parts[2].data, "BT");

    // Print permission: refused, failed, granted.
    QList<QByteArray> printed;
    // The printer is replaced by a list, so the test can compare what would be printed and needs
    // no device.
    page->setPrinter([&](const QByteArray& pdf) { printed.append(pdf); });
    ASSERT_TRUE(waitUntil([&] { return button("Cetak") != nullptr; }));
    // The serial is still empty. The request is sent all the same, and the service refuses it, so
    // the wording of the warning comes from its answer.
    const std::optional<Notice> refused = noticeAfter(told, [&] { click("Cetak"); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, NoticeKind::Warning);
    EXPECT_EQ(refused->message, "Nomor seri blanko belum diisi") << "the service's own message";
    EXPECT_EQ(count("getstatuscetak"), 1);
    EXPECT_EQ(last("getstatuscetak").query, "catatanid=" + once(sampleBook + "-CAT-0022") + "&nomorblanko")
        << "the empty serial as the address builder writes an empty value";
    rules({QJsonObject{{"op", "getstatuscetak"}, {"status", 500}, {"times", 1}}});
    // A leading blank is typed on purpose: it reaches the service as a plus sign, like the blank
    // inside the number. Without it the untrimmed sending could not be seen.
    field("BlankSerial")->setText(" AB 0012345");
    const std::optional<Notice> serverFault = noticeAfter(told, [&] { click("Cetak"); });
    ASSERT_TRUE(serverFault);
    EXPECT_EQ(serverFault->kind, NoticeKind::Failure);
    EXPECT_EQ(serverFault->message, "Terdapat kesalahan pada server (500)");
    // The failure rule is used up, so this press gets the permission, and the signed book's PDF
    // goes to the printer unchanged.
    click("Cetak");
    ASSERT_TRUE(waitUntil([&] { return !printed.isEmpty(); }));
    EXPECT_EQ(printed.first(), state().results().draftPdf.value());
    EXPECT_EQ(last("getstatuscetak").query.mid(last("getstatuscetak").query.indexOf("&")), "&nomorblanko=+AB+0012345")
        << "sent untrimmed";

    // The service keeps no version of this book: the check asks and stays on the signed book.
    click("Cek Blok Data");
    // The busy flag has to fall as well: the request count alone is reached before the answer has
    // been handled. Without a stored version there is no second request for its detail.
    ASSERT_TRUE(waitUntil([&] { return count("getversidokumenmongo") == 1 && !state().storedCheckBusy; }));
    EXPECT_EQ(count("getdetaildokumenmongo"), 0);
    EXPECT_EQ(state().step, LandBookStep::DraftApproval);
}

// Every request of the page that changes something on the service, pressed after the service
// closed the page's idle connections with a TLS goodbye whose FIN it holds (as a front at its
// keep-alive time): the first press is answered and the request reaches the service once;
// dropped once after the service read it, it reaches the service once and is told as a dropped
// connection is.
TEST_F(LandBookApprovalTest, ChangesPressedAfterAnIdleCloseGoOnceOnTheFirstPress)
{
    using cutAnswerNotices::failed;
    const QString noAnswer = QStringLiteral("(tidak ada jawaban dari server)");
    const auto saved = [](const char* message) { return Notice{NoticeKind::Success, "Sukses", message}; };
    NoticeRecorder recorder(page.get());
    const auto idleClose = [&] { standIn->setIdleClose(200, 30000); };
    // The service's state as new (a book opened for repair or saved is listed again).
    const auto afresh = [&] {
        standIn->reset();
        idleClose();
    };
    idleClose();
    // Runs one changing operation: it makes a connection, waits until the service has closed it,
    // presses, and then compares the notices and the number of requests. `settled` tells when the
    // page is done, and `besides` holds the rules that the road itself needs.
    const auto pressed = [&](const char* operation, bool dropped, const QList<Notice>& told,
                             const std::function<void()>& press, const std::function<bool()>& settled,
                             QJsonArray besides = {}) {
        SCOPED_TRACE(std::string(operation) + (dropped ? ", dropped after the read" : ""));
        // A connection the page's requests keep, closed idle before the press.
        ASSERT_EQ(await(DocumentService::current().get(QStringLiteral("ping"))).status, 200);
        ASSERT_TRUE(standIn->waitUntilIdleClosed()) << "the idle connections closed";
        // The drop goes in front of the road's own rules, so it is met first by the request under
        // test. The list is a copy, so the caller's rules stay as they were for the next round.
        if (dropped)
            besides.prepend(QJsonObject{{"op", QString::fromLatin1(operation)}, {"drop", true}, {"times", 1}});
        rules(besides);
        recorder.clear();
        const int sent = count(operation);
        press();
        // A press that failed outright leaves nothing worth waiting for.
        if (::testing::Test::HasFatalFailure())
            return;
        // Waits until enough notices have come, and the comparison after the short pause then
        // requires exactly the expected ones. A surplus notice fails as surely as a missing one.
        EXPECT_TRUE(waitUntil([&] { return recorder.notices().size() >= told.size() && settled(); }));
        spin(100); // a notice that follows the expected ones shows too
        EXPECT_EQ(recorder.notices(), told);
        EXPECT_EQ(count(operation), sent + 1) << "one press, one request";
    };
    // For presses whose notice is the only sign that they are over.
    const auto always = [] { return true; };

    // The evaluation's report of book 00001 and "Revisi" of book 00002, whose latest entry is a
    // data repair.
    state().setRunRules(cannedRules(findingsOf(1, 1)));
    searchNumber("1-2");
    choose(0);
    // The dropped press goes first, because it leaves the view as it was. A success ends the
    // round: the report is kept and would not be asked for again. It also shows no notice, hence
    // the empty list.
    for (const bool dropped : {true, false})
        pressed("createkelengkapanbt", dropped,
                dropped ? QList<Notice>{failed("Laporan validasi tidak dapat dibuat " + noAnswer)} : QList<Notice>{},
                [&] { click("Laporan"); }, [&] { return dropped || showsPdf("ReportPdf"); });
    choose(1);
    for (const bool dropped : {true, false})
        pressed("openedit", dropped,
                {dropped ? failed("Buku tanah gagal dibuka " + noAnswer) : saved("Buku tanah berhasil dibuka")},
                [&] { click("Revisi"); }, [&] { return !state().revisionBusy; });
    afresh();

    // The captcha road of book 00002 (not electronic): the score.
    checkAndVerify("1-2", 1);
    click("Pengesahan");
    ASSERT_TRUE(field("CaptchaInput"));
    for (const bool dropped : {true, false})
        pressed("savekelengkapanbt", dropped,
                {dropped ? failed("Skor validasi gagal didimpan telah disimpan") : saved("Skor validasi telah disimpan")},
                [&] {
                    field("CaptchaInput")->setText(state().captchaText);
                    click("Validasi Buku Tanah");
                },
                always);

    // The draft road of book 00001: the draft, then its save.
    checkAndVerify("1");
    for (const bool dropped : {true, false})
        pressed("getDraft", dropped,
                {dropped ? failed("Buku tanah tidak berhasil dibuat " + noAnswer) : saved("Buku tanah berhasil dibuat")},
                [&] { click("Pengesahan"); }, [&] { return dropped || showsPdf("DraftPdf"); });
    for (const bool dropped : {true, false})
        pressed("saveDraft", dropped,
                {dropped ? failed("Buku tanah tidak berhasil disimpan " + noAnswer) : saved("Buku tanah telah disimpan")},
                [&] { click("Selesai"); },
                [&] { return dropped ? button("Selesai") != nullptr : state().step == LandBookStep::Help; });
    afresh();

    // The statement road. A failed save leaves only the warning in that check: the next press
    // is of a new check.
    const QJsonArray statementRoad = LandBookApprovalTest::statementRoad();
    // The search and the whole check are run again in each round. The road's rules are set before
    // them and handed on as `besides`, because `pressed` replaces the rules.
    for (const bool dropped : {true, false}) {
        rules(statementRoad);
        checkAndVerify("1");
        pressed("createkesesuaianbt", dropped,
                {dropped ? failed("Surat pernyataan kesesuaian data tidak berhasil dibuat " + noAnswer)
                         : saved("Surat pernyataan kesesuaian data berhasil dibuat")},
                [&] { click("Pengesahan"); }, [&] { return dropped || showsPdf("StatementPdf"); }, statementRoad);
    }
    for (const bool dropped : {true, false}) {
        rules(statementRoad);
        checkAndVerify("1");
        // The statement is made under normal answers; the save that follows is the request under
        // test.
        click("Pengesahan");
        ASSERT_TRUE(waitUntil([&] { return showsPdf("StatementPdf"); }));
        pressed("savekesesuaianbt", dropped,
                {dropped ? failed("Surat pernyataan kesesuaian data tidak berhasil disimpan " + noAnswer)
                         : saved("Surat pernyataan kesesuaian data berhasil disimpan")},
                [&] { click("Selesai"); },
                [&] { return state().step == (dropped ? LandBookStep::Verification : LandBookStep::Help); }, statementRoad);
    }
    afresh();

    // The signed book's scan.
    ASSERT_NO_FATAL_FAILURE(scanOfTheSignedBook());
    for (const bool dropped : {true, false})
        pressed("storedokumenanalog", dropped,
                {dropped ? failed("Buku tanah tidak dapat disimpan " + noAnswer) : saved("Buku tanah telah disimpan")},
                [&] { click("Unggah"); },
                [&] { return state().step == (dropped ? LandBookStep::ScanUpload : LandBookStep::DraftApproval); });
    rules({});
}

// Every document-service operation of the page's evaluation and approval roads, its answer cut
// after its headers and half its body and then held: each ends as a dropped connection does,
// with the operation's own notice or its silence, and none says "Sukses".
TEST_F(LandBookApprovalTest, AnswersCutHalfwayFailAsDroppedConnections)
{
    using namespace cutAnswerNotices;
    // The table takes an operation with the notice it should end in, or none, then the action, the
    // condition that ends it and further rules where a road needs them.
    CutAnswerTable cut(*standIn, page.get());
    const auto noticed = cut.anyNotice();
    // Clicks the row without waiting for the run, since here the wait belongs to the table and
    // ends on the condition passed to it.
    const auto chooseRow = [&](int row) { clickRowOf(page->rowList(), row); };
    const auto runEnded = [&] { return !state().runPending(); };

    // The searches, by number and by NIB: the rows found before stay.
    searchNumber("1-2");
    ASSERT_EQ(page->rowList()->count(), 2);
    cut({"querybukutanah", searchFault}, [&] {
        page->openLandBookSearch();
        fillSearchDialog(SearchDialog::openOver(page.get()), {"Desa Sukamaju", QString(), "1"});
    }, noticed);
    cut({"querybukutanahbynib", searchFault}, [&] {
        page->openLandBookNibSearch();
        // The last of the five search fields is the NIB; the others stay empty, and the dialog has
        // its own input for it.
        fillSearchDialog(SearchDialog::openOver(page.get()), {QString(), QString(), QString(), QString(), "10010101000001"});
    }, noticed);
    EXPECT_EQ(page->rowList()->count(), 2);

    // The road of a chosen book, with the book's own rules.
    cut({"getstatusperbaikandokumen",
         Notice{NoticeKind::Failure, "Kesalahan", "Maaf terjadi kesalahan pada server " + noAnswer}},
        [&] { chooseRow(0); }, runEnded);
    // Both operations end in the same notice. A cut detail and a cut flag alike leave nothing to
    // evaluate, so the page stays at the help step.
    for (const char* op : {"getrawdetailbt", "getstatusdokumenelektronik"})
        cut({op, notValidated}, [&] { chooseRow(0); }, runEnded);
    EXPECT_EQ(state().step, LandBookStep::Help);
    // No notice is given for this one: a picture that fails is silent, and the evaluation goes on.
    cut({"viewgambar"}, [&] { chooseRow(0); }, runEnded);
    EXPECT_EQ(state().step, LandBookStep::Evaluation) << "a picture that cannot be had leaves the evaluation";
    EXPECT_TRUE(state().results().mapImage.isEmpty());

    // The electronic certificate's step (book 00001) and the wakif list (the waqf book 00013).
    cut({"getesertipikatstep", notValidated}, [&] { chooseRow(0); }, runEnded);
    searchNumber("13", "Wakaf");
    cut({"getrawwakif", notValidated}, [&] { chooseRow(0); }, runEnded);

    // An owner list and a register entry's record, asked for by the rules of book 00008: the
    // sale's record that cannot be had is the entry's "Sistem" finding, and the run goes on.
    searchNumber("8");
    cut({"getrawpemilik", notValidated}, [&] { chooseRow(0); }, runEnded);
    // The one record request whose failure does not end the run. It becomes a finding of entry 7,
    // whose record it is, and the evaluation is shown.
    cut({"getrawdatajualbeli"}, [&] { chooseRow(0); }, runEnded);
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    EXPECT_TRUE(state().findings.contains(
        Finding("Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi", Category::Sistem, false, 7)));

    // The evaluation's report and "Revisi" of book 00002, whose latest entry is a data repair.
    state().setRunRules(cannedRules(findingsOf(1, 1)));
    searchNumber("1-2");
    choose(1);
    ASSERT_EQ(state().step, LandBookStep::Evaluation);
    cut({"createkelengkapanbt", failed("Laporan validasi tidak dapat dibuat " + noAnswer)}, [&] { click("Laporan"); }, noticed);
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    cut({"openedit", failed("Buku tanah gagal dibuka " + noAnswer)}, [&] { click("Revisi"); },
        [&] { return !state().revisionBusy; });
    EXPECT_EQ(state().step, LandBookStep::Evaluation);
    standIn->reset(); // the service did open the book for repair: only its answer was cut

    // The captcha road of book 00002 (not electronic): the score.
    checkAndVerify("1-2", 1);
    click("Pengesahan");
    ASSERT_TRUE(field("CaptchaInput"));
    cut({"savekelengkapanbt", failed("Skor validasi gagal didimpan telah disimpan")}, [&] {
        field("CaptchaInput")->setText(state().captchaText);
        click("Validasi Buku Tanah");
    }, noticed);

    // The draft road of book 00001: the draft, then its save.
    checkAndVerify("1");
    cut({"getDraft", failed("Buku tanah tidak berhasil dibuat " + noAnswer)}, [&] { click("Pengesahan"); }, noticed);
    EXPECT_EQ(state().step, LandBookStep::Verification);
    // Pressed once more with normal answers: the draft has to exist before its save can be cut.
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return showsPdf("DraftPdf"); }));
    // The notice alone is not the end: the button returns a little later, and the checks after it
    // look at the settled page.
    cut({"saveDraft", failed("Buku tanah tidak berhasil disimpan " + noAnswer)}, [&] { click("Selesai"); },
        [&] { return noticed() && button("Selesai") != nullptr; });
    EXPECT_FALSE(state().results().draftSaved);
    EXPECT_EQ(page->rowList()->count(), 1) << "the book was not saved: its row stays";

    // The statement road: book 00001 as a row in conversion, reported as electronic.
    const QJsonArray statementRoad = LandBookApprovalTest::statementRoad();
    rules(statementRoad);
    checkAndVerify("1");
    // The road's rules are passed along, so the cut does not take away the answers that make this
    // a statement and not a draft.
    cut({"createkesesuaianbt", failed("Surat pernyataan kesesuaian data tidak berhasil dibuat " + noAnswer)},
        [&] { click("Pengesahan"); }, noticed, statementRoad);
    EXPECT_EQ(state().step, LandBookStep::Verification);
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return showsPdf("StatementPdf"); }));
    cut({"savekesesuaianbt", failed("Surat pernyataan kesesuaian data tidak berhasil disimpan " + noAnswer)},
        [&] { click("Selesai"); }, noticed, statementRoad);
    EXPECT_EQ(state().step, LandBookStep::Verification);
    EXPECT_EQ(page->rowList()->count(), 1) << "the book was not saved: its row stays";
    rules({});

    // The signed book: its scan, the print permission and the stored versions.
    ASSERT_NO_FATAL_FAILURE(scanOfTheSignedBook());
    cut({"storedokumenanalog", failed("Buku tanah tidak dapat disimpan " + noAnswer)}, [&] { click("Unggah"); }, noticed);
    EXPECT_EQ(state().step, LandBookStep::ScanUpload);
    // Goes from the upload preview back to the signed book by hand, where the print and version
    // buttons are.
    state().setStep(LandBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return button("Cetak") != nullptr; }));
    // This failure is silent, so there is no notice to wait for and the request count tells that
    // it was sent. The lambda reads `asked` by reference, and the variable is set again before
    // each later use.
    int asked = count("getstatuscetak");
    cut({"getstatuscetak"}, [&] {
        field("BlankSerial")->setText("AB0012345");
        click("Cetak");
    }, [&] { return count("getstatuscetak") > asked; });
    asked = count("getversidokumenmongo");
    cut({"getversidokumenmongo", failed("Daftar versi buku tanah gagal diambil " + noAnswer)}, [&] { click("Cek Blok Data"); },
        [&] { return count("getversidokumenmongo") > asked && !state().storedCheckBusy; });
    EXPECT_EQ(state().step, LandBookStep::DraftApproval);

    // Book 00030 keeps a stored version.
    checkAndVerify("30");
    state().approvalStatus = "TTE";
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return button("Cek Blok Data") != nullptr; }));
    asked = count("getdetaildokumenmongo");
    cut({"getdetaildokumenmongo", failed("Versi buku tanah gagal diambil " + noAnswer)}, [&] { click("Cek Blok Data"); },
        [&] { return count("getdetaildokumenmongo") > asked && !state().storedCheckBusy; });
    EXPECT_EQ(state().step, LandBookStep::DraftApproval);
    // A detail that broke off must leave no findings of a comparison behind.
    EXPECT_TRUE(state().storedFindings.isEmpty());
}

} // namespace

namespace {

// The statement view of the sample book 00007 (real rules, every entry ticked), for the
// documentation, under Xvfb (scripts/screenshots.sh).
TEST_F(LandBookApprovalTest, Screenshot)
{
    if (qEnvironmentVariable("LUMORA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    page->setWindowTitle("Lumora");
    page->move(0, 0);
    // No canned rules: the book has to pass its real rules, or "Verifikasi" would not lead on.
    searchNumber("7");
    choose(0);
    click("Verifikasi");
    for (const VerificationTile& tile : state().entryTiles()) {
        if (tile.done)
            continue;
        state().openLandBookEntry(tile.catatanId);
        // The statement should show real remarks, so the page's own text is used where the entry
        // has a page, and the tile's title where it has none.
        const std::optional<RecordPageContent> content = state().selectedRecordPage();
        state().onEntryChecked(true, content ? content->pageText : tile.title);
        state().onEntryBack();
    }
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return showsPdf("StatementPdf"); }));
    // The notice would otherwise lie over the document in the picture.
    ASSERT_TRUE(waitUntil([&] { return !notice(); })); // the notice of the made statement goes first
    QProcess import;
    import.start("import", {"-window", "root",
                            QDir(qEnvironmentVariable("LUMORA_SCREENSHOT_DIR")).filePath("landbook-statement.png")});
    EXPECT_TRUE(import.waitForFinished(20000) && import.exitCode() == 0);
}

} // namespace

namespace {

// A draft or statement that cannot be made (500, 401, no answer, a 200 that is no PDF) ends its
// spinner with a notice and goes back to the entry list; the next "Pengesahan" asks again.
TEST_F(LandBookApprovalTest, DocumentsThatCannotBeMadeAreAskedForAgain)
{
    checkAndVerify("1");
    const qsizetype remarks = state().entryRemarks.size();
    // A refusal by status is told without its number, while a lost answer and an unreadable one
    // name their reason in brackets. The last body starts like a PDF but breaks off, so it has to
    // be opened and not just recognised by its first bytes.
    const struct {
        const char* name;
        QJsonObject rule;
        QString message;
    } cases[] = {
        {"500", {{"op", "getDraft"}, {"status", 500}}, "Buku tanah tidak berhasil dibuat"},
        {"401", {{"op", "getDraft"}, {"status", 401}}, "Buku tanah tidak berhasil dibuat"},
        {"no answer", {{"op", "getDraft"}, {"drop", true}},
         "Buku tanah tidak berhasil dibuat (tidak ada jawaban dari server)"},
        {"truncated PDF", {{"op", "getDraft"}, {"body", "%PDF-1.4\n1 0 obj"}, {"content_type", "application/pdf"}},
         "Buku tanah tidak berhasil dibuat (jawaban bukan dokumen PDF)"},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rules({c.rule});
        click("Pengesahan");
        // The step is the verification both before the press and after the failure, so it says
        // nothing by itself. The request count, compared with that of the case before, shows that
        // this press really went out.
        ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::Verification && count("getDraft") > sent; }));
        sent = count("getDraft");
        ASSERT_TRUE(waitUntil([&] { return notice() && notice()->message == c.message; }));
        EXPECT_EQ(notice()->kind, NoticeKind::Failure);
        // A busy flag left standing would block the next press, and a half-stored draft would be
        // shown in place of a new one. The remarks stay, so nothing has to be ticked again.
        EXPECT_FALSE(state().results().draftBusy);
        EXPECT_FALSE(state().results().draftPdf);
        EXPECT_EQ(state().entryRemarks.size(), remarks);
    }
    rules({});
    // After four failures the same press gives the draft, without a new check of the book.
    click("Pengesahan");
    ASSERT_TRUE(waitUntil([&] { return showsPdf("DraftPdf"); }));
}

} // namespace
