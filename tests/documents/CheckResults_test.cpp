/*
 * Checks how check results are built, sent and remembered, by running CheckResults against a fake
 * document service and reading three things afterwards: its public marks and PDFs, the notices,
 * steps and signals it gave out, and the requests the fake recorded. A test primes an answer by
 * operation name, starts the operation, and either awaits it or holds the answer back to look at
 * the state in between. The service is reached through a process-wide current pointer, so it is
 * set before an operation starts and taken back before the fake dies. Starting a new check is what
 * separates marks that belong to the present check from answers still under way for an earlier
 * one. The payload writers, the PDF test and the placeholder map image are checked on their own,
 * without a service.
 */
#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "documents/BookResultSource.h"
#include "documents/CheckResults.h"
#include "documents/ConformityStatement.h"
#include "documents/PdfBytes.h"
#include "documents/ValidationScore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Runs the event loop in up to 300 short rounds until the condition holds, for operations that
// were started without being awaited. The condition is evaluated once more for the return value,
// so it must be repeatable and free of side effects.
bool eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 300 && !condition(); ++i)
        spin(10);
    return condition();
}

// Gives an empty array when the file cannot be opened; the first expectation of
// OnlyPdfsThatOpenAreReadable then fails, which points to the missing sample before the other
// tests are puzzled over.
QByteArray samplePdf()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The body has to be a real PDF: a 200 whose body does not open as one counts as a failure in the
// report and statement tests.
ApiResponse pdfAnswer()
{
    return {200, samplePdf(), QStringLiteral("application/pdf")};
}

// Text that is not a JSON object gives an empty object, so a bad body shows up as a failed value
// comparison further on.
QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Records what a CheckResults gives out. The connections capture this and have no receiver object,
// so a Notices must stay at its address while its sender can still emit, and a second watch() on
// the same sender would record everything twice.
struct Notices {
    QList<Notice> shown;
    // The requested steps in the order they came, so a test can check both the latest one and that
    // none was asked for.
    QList<int> steps;
    int saved = 0;
    int printed = 0;
    void watch(CheckResults& r)
    {
        QObject::connect(&r, &CheckResults::noticeRequested, [this](NoticeKind k, const QString& t, const QString& m) {
            shown.append({k, t, m});
        });
        QObject::connect(&r, &CheckResults::stepRequested, [this](int s) { steps.append(s); });
        QObject::connect(&r, &CheckResults::bookSaved, [this] { ++saved; });
        QObject::connect(&r, &CheckResults::printPermitted, [this] { ++printed; });
    }
    // Empty when nothing was shown, which PrintPermission uses as the expected value for a print
    // that is simply allowed.
    QString last() const { return shown.isEmpty() ? QString() : shown.last().message; }
};

// The bodies are compared as raw text because the order of the keys is part of what is checked.
// Parsing them into a QJsonObject would lose it, as that keeps its keys sorted.
TEST(CheckResultPayloads, KeysInTheirOrder)
{
    EXPECT_EQ(writeValidationScore({"B1", {}}), R"({"ID":"B1","INFOKELENGKAPAN":[]})");
    EXPECT_EQ(writeConformityRemark({5, "isi"}), R"({"INDEX":5,"KETERANGAN":"isi"})");

    // Inserted as 5, 0, 2 and expected as 0, 2, 5: the map's key order decides the order of the
    // remarks, and the gaps between the indexes are kept.
    QMap<qint64, QString> remarks;
    remarks.insert(5, "lima");
    remarks.insert(0, "nol");
    remarks.insert(2, "dua");
    const QList<ConformityRemark> ordered = conformityRemarks(remarks);
    // A statement without a block list writes BLOKDATA as null; the key itself stays in the body.
    EXPECT_EQ(writeConformityStatement({"B1", ordered, std::nullopt}),
              R"({"ID":"B1","INFOKESESUAIAN":[{"INDEX":0,"KETERANGAN":"nol"},{"INDEX":2,"KETERANGAN":"dua"},)"
              R"({"INDEX":5,"KETERANGAN":"lima"}],"BLOKDATA":null})");
    // The block's content is already JSON text and goes in as an object, {"a":1}, and not as a
    // quoted string.
    VersionBlock block{"Buku Tanah", R"({"a":1})", "C1", "3.0", "G1"};
    EXPECT_EQ(writeConformityStatement({"B1", {}, QList<VersionBlock>{block}}),
              R"({"ID":"B1","INFOKESESUAIAN":[],"BLOKDATA":[{"dokumen":"Buku Tanah","konten":{"a":1},"id":"C1",)"
              R"("versi":"3.0","group_id":"G1"}]})");
}

// Covers the two values that tie a block to its book: the id of the entry it stands for and its
// version text. The id search also sorts the caller's list in place, so the order left behind and
// the copying of the list are checked with it.
TEST(CheckResultPayloads, BlockIdAndVersion)
{
    // The sequences come as 1, 3, 0, 2, so the list is neither ascending nor descending, and E2
    // sits at index 3, which the version cases below rely on.
    const auto entries = [] {
        QList<RegisterEntry> list;
        for (qint64 s : {1, 3, 0, 2}) {
            RegisterEntry e;
            e.CATATANID = QString("E%1").arg(s);
            e.URUTAN = s;
            list.append(e);
        }
        return list;
    };
    // Builds the entries exactly in the order given. The sequence is optional so that a row can
    // have no URUTAN at all.
    const auto listOf = [](std::initializer_list<std::pair<const char*, std::optional<qint64>>> rows) {
        QList<RegisterEntry> list;
        for (const auto& [id, sequence] : rows) {
            RegisterEntry e;
            e.CATATANID = QString::fromLatin1(id);
            e.URUTAN = sequence;
            list.append(e);
        }
        return list;
    };
    // The block id, the order the list is left in (highest URUTAN first, equal ones as they
    // came, none as 0) and whether the list was already in that order: then it is only read,
    // and stays shared with a list that shares it.
    const struct {
        const char* what;
        QList<RegisterEntry> entries;
        // The ids of the book records to match against. The order of the entries decides, not the
        // order here: with {"C", "B"} and the entries sorted to B, C, A, D, the first entry found
        // among the records is B. Without a match the last entry of the sorted list is taken, as Z
        // is in A, N, Z.
        QStringList bookRecords;
        const char* blockId;
        QStringList order;
        // True when the search must leave the list unwritten, which the pointer comparison in the
        // loop detects.
        bool inOrder;
    } blocks[] = {
        {"unordered", entries(), {"E0", "E2"}, "E2", {"E3", "E2", "E1", "E0"}, false},
        {"unordered, no record matches: the lowest entry", entries(), {"X"}, "E0", {"E3", "E2", "E1", "E0"}, false},
        {"highest first", listOf({{"E3", 3}, {"E2", 2}, {"E1", 1}, {"E0", 0}}), {"E0", "E2"}, "E2",
         {"E3", "E2", "E1", "E0"}, true},
        {"highest first, equal sequences", listOf({{"B", 2}, {"C", 2}, {"A", 1}}), {"C"}, "C", {"B", "C", "A"}, true},
        {"lowest first", listOf({{"E0", 0}, {"E1", 1}, {"E2", 2}, {"E3", 3}}), {"E0", "E1"}, "E1",
         {"E3", "E2", "E1", "E0"}, false},
        {"lowest first, no record matches", listOf({{"E0", 0}, {"E1", 1}, {"E2", 2}}), {}, "E0", {"E2", "E1", "E0"},
         false},
        {"equal sequences keep their order", listOf({{"A", 1}, {"B", 2}, {"C", 2}, {"D", 0}}), {"C", "B"}, "B",
         {"B", "C", "A", "D"}, false},
        {"no URUTAN counts 0", listOf({{"N", std::nullopt}, {"A", 1}, {"Z", 0}}), {"X"}, "Z", {"A", "N", "Z"}, false},
        {"one entry", listOf({{"E0", 0}}), {}, "E0", {"E0"}, true},
    };
    for (const auto& c : blocks) {
        SCOPED_TRACE(c.what);
        QList<RegisterEntry> list = c.entries;
        // A second holder of the same implicitly shared data. Any writing access to list now has
        // to detach it, which moves its data to a new address while sharer keeps the old one.
        const QList<RegisterEntry> sharer = list;
        EXPECT_EQ(findBlockEntryId(list, c.bookRecords), QString::fromLatin1(c.blockId));
        // Equal addresses mean the list was only read. A sort run on an already ordered list would
        // give the right order and still fail here, because it would have copied the entries.
        EXPECT_EQ(list.constData() == sharer.constData(), c.inOrder);
        QStringList order;
        for (const RegisterEntry& e : std::as_const(list))
            order.append(e.CATATANID);
        EXPECT_EQ(order, c.order);
        // Asked again (the next request, "Cek Blok Data"), the ordered list gives the same id
        // and is not copied.
        const QList<RegisterEntry> sortedSharer = list;
        EXPECT_EQ(findBlockEntryId(list, c.bookRecords), QString::fromLatin1(c.blockId));
        EXPECT_EQ(list.constData(), sortedSharer.constData());
    }
    // An empty list has no last entry to fall back on, so the answer is an empty id.
    QList<RegisterEntry> none;
    EXPECT_EQ(findBlockEntryId(none, {"E0"}), QString());
    QList<RegisterEntry> list;

    // The number before the dot is the version count passed in, 3. The part after it is 1 just for
    // a Draft whose entry has TANPAPENERBITAN 0; with 1 there, or for a Statement, it is 0.
    const struct {
        qint64 unissued;
        VersionUse use;
        const char* versi;
    } cases[] = {{1, VersionUse::Draft, "3.0"}, {1, VersionUse::Statement, "3.0"},
                 {0, VersionUse::Draft, "3.1"}, {0, VersionUse::Statement, "3.0"}};
    for (const auto& c : cases) {
        // Taken afresh for each case, so that index 3 is E2 again whatever the previous call did
        // to the list.
        list = entries();
        list[3].TANPAPENERBITAN = c.unissued; // E2
        EXPECT_EQ(blockVersion(3, list, "E2", c.use), c.versi);
    }
}

// A PDF header is not enough to pass: the sample cut to its first third and a bare "%PDF-1.4" line
// are both refused, as is an empty body.
TEST(CheckResultPayloads, OnlyPdfsThatOpenAreReadable)
{
    EXPECT_TRUE(isReadablePdf(samplePdf()));
    EXPECT_FALSE(isReadablePdf(samplePdf().left(samplePdf().size() / 3))) << "truncated";
    EXPECT_FALSE(isReadablePdf("%PDF-1.4\nnothing else"));
    EXPECT_FALSE(isReadablePdf(QByteArray("<html>")));
    EXPECT_FALSE(isReadablePdf(QByteArray()));
}

// The land-book results over a small book, against the fake service.
class CheckResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CheckResults is given no service of its own and uses the current one, so the fake must
        // be in place before any operation starts.
        DocumentService::setCurrent(&fake);
        LandBookDetail d = soundBook({entry("e1", 1, QStringLiteral("JUAL BELI")),
                                      entry("e2", 2, QStringLiteral("ALIH MEDIA"))});
        // A second book record carrying the id of entry e2. As e2 also has the highest sequence,
        // the block id search finds it first, and as the last record it is the id the report is
        // sent under.
        LandBook second = d.rawBukuTanah->first();
        second.BUKUTANAHHATID = serviceId("e2");
        d.rawBukuTanah->append(second);
        detail = std::make_shared<LandBookDetail>(d);
        // Given in the order 3, 0, 1 on purpose, so that the report test can see them sorted.
        findings = {Finding("c", Category::Sistem, false, 3), Finding("a", Category::Struktur, true, 0),
                    Finding("b", Category::Kelengkapan, true, 1)};
        remarks.insert(2, "alih media");
        remarks.insert(1, "jual beli");
        results.bookVersionCount = 3;
        results.startCheck(serviceId("doc"));
        results.bookVersionCount = 3;
        // Any bytes will do here: the draft test checks that they arrive unchanged in the "file"
        // part, and nothing decodes them.
        results.mapImage = "PNG";
        // Connected last, so nothing emitted while the fixture is set up is counted and each test
        // starts with empty lists.
        notices.watch(results);
    }
    // The current service is a plain pointer to a member of this fixture, so it is cleared before
    // the fixture is destroyed.
    void TearDown() override { DocumentService::setCurrent(nullptr); }

    CipherSettings cipher;
    FakeDocumentService fake;
    std::shared_ptr<LandBookDetail> detail;
    QList<Finding> findings;
    QMap<qint64, QString> remarks;
    // Holds the addresses of the three members above, not their values, so it sees what SetUp puts
    // into them later and what a test changes afterwards. Declared after them and before results,
    // it is destroyed after its user and before its data.
    BookResultSource<LandBookDetail> source{&detail, &findings, &remarks};
    CheckResults results{landBookResults, &source};
    Notices notices;
};

TEST_F(CheckResultsTest, ReportOncePerCheckAndOnlyAsAPdf)
{
    // The status is 200, so it is the body alone that makes this a failure; the notice then names
    // the reason where a refused request has its status code.
    fake.answer("createkelengkapanbt", {200, "<html>truncated", "text/html"});
    await(results.createValidationReport());
    EXPECT_FALSE(results.reportPdf);
    EXPECT_FALSE(results.reportBusy) << "a body that is no PDF is a failure";
    EXPECT_EQ(notices.steps, QList<int>{1});
    EXPECT_EQ(notices.last(), "Laporan validasi tidak dapat dibuat (jawaban bukan dokumen PDF)");
    fake.answer("createkelengkapanbt", FakeDocumentService::status(500));
    await(results.createValidationReport());
    EXPECT_EQ(notices.last(), "Laporan validasi tidak dapat dibuat (500)");

    fake.answer("createkelengkapanbt", pdfAnswer());
    await(results.createValidationReport());
    await(results.createValidationReport());
    EXPECT_TRUE(results.reportPdf);
    // Four calls, three requests: the HTML answer, the 500 and the PDF. Once reportPdf is set, the
    // last call has nothing left to ask for.
    EXPECT_EQ(fake.requestsFor("createkelengkapanbt").size(), 3);
    const QJsonObject body = objectOf(fake.requestsFor("createkelengkapanbt").last().jsonBody);
    EXPECT_EQ(body.value("ID").toString(), serviceId("e2")) << "the last book record, as held";
    EXPECT_EQ(findings.first().message, "a") << "the page keeps the findings sorted by sequence";
    // The finding with sequence 3 was first in the fixture's list and is last in the body, so the
    // sorted list is what is sent.
    EXPECT_EQ(body.value("INFOKELENGKAPAN").toArray().last().toObject().value("SEQUENCE").toInt(), 3);
}

// Unlike the report, a score already saved does not stop the next one: two presses one after the
// other send two requests. It is only while one is out that another is ignored, as the next test
// shows.
TEST_F(CheckResultsTest, ScoreSendsOnEveryPress)
{
    fake.answer("savekelengkapanbt", FakeDocumentService::json("{}"));
    await(results.saveValidationScore());
    await(results.saveValidationScore());
    EXPECT_EQ(fake.requestsFor("savekelengkapanbt").size(), 2);
    EXPECT_EQ(notices.last(), "Skor validasi telah disimpan");
    fake.failWithoutAnswer("savekelengkapanbt");
    await(results.saveValidationScore());
    EXPECT_EQ(notices.shown.last().title, "Gagal");
    EXPECT_EQ(notices.last(), "Skor validasi gagal didimpan telah disimpan");
    // Neither a saved nor a failed score moves the page, whereas a failed report asks for step 1.
    EXPECT_TRUE(notices.steps.isEmpty());
}

TEST_F(CheckResultsTest, ScoreUploadAndPrintStartOnceWhileUnderWay)
{
    // Put in directly, as the upload sends the scan that was picked and printing is refused while
    // there is no draft.
    results.scanBytes = samplePdf();
    results.draftPdf = samplePdf();
    fake.answer("savekelengkapanbt", FakeDocumentService::json("{}"));
    fake.answer("storedokumenanalog", FakeDocumentService::json("{}"));
    fake.answer("getstatuscetak", FakeDocumentService::json(R"({"status":true,"message":"ok"})"));
    // Must come before the calls: with the answers held, the first call of each pair is still
    // under way when the second one is made.
    fake.setHolding(true);
    auto score = results.saveValidationScore();
    auto secondScore = results.saveValidationScore();
    auto upload = results.uploadAnalogScan();
    auto secondUpload = results.uploadAnalogScan();
    auto print = results.checkPrintStatus("A1");
    auto secondPrint = results.checkPrintStatus("A1");
    // The busy marks are already set when the calls return, before the event loop has run. That is
    // what lets a second press in the same turn be ignored.
    EXPECT_TRUE(results.scoreBusy && results.uploadBusy && results.printBusy);
    // Three requests for six calls. Waiting for them to be held also makes sure that each first
    // call has really sent its request before the release.
    EXPECT_TRUE(eventually([&] { return fake.heldCount() == 3; }));
    fake.setHolding(false);
    // Released before the first await, which would otherwise wait for an answer that is being
    // held.
    fake.releaseAll();
    await(std::move(score));
    await(std::move(upload));
    await(std::move(print));
    EXPECT_EQ(fake.requestsFor("savekelengkapanbt").size(), 1);
    EXPECT_EQ(fake.requestsFor("storedokumenanalog").size(), 1);
    EXPECT_EQ(fake.requestsFor("getstatuscetak").size(), 1);
    EXPECT_EQ(notices.printed, 1);
    EXPECT_FALSE(results.scoreBusy || results.uploadBusy || results.printBusy) << "each may start again";
    EXPECT_TRUE(results.scoreSaved);

    fake.failWithoutAnswer("storedokumenanalog");
    // The operation ends without any response at all, and the busy mark must still be cleared, or
    // no upload could be started again.
    await(results.uploadAnalogScan());
    EXPECT_FALSE(results.uploadBusy) << "a failed upload may be tried again";
    results.startCheck(serviceId("other"));
    EXPECT_FALSE(results.scoreSaved) << "a new check has no saved score";
}

TEST_F(CheckResultsTest, DraftIsMadeOnceAndSavedWithItsBlock)
{
    fake.answer("getDraft", pdfAnswer());
    fake.setHolding(true);
    // The second call comes while the block may still be being written, before any request exists;
    // the third, further down, comes when the request is out. Both stretches have to be covered by
    // the same busy mark.
    results.generateDraftBook();
    results.generateDraftBook();
    ASSERT_TRUE(eventually([&] { return fake.heldCount() == 1; }));
    // Gives a stray second request time to appear, as there is nothing to wait for when none is
    // expected.
    spin(30);
    results.generateDraftBook();
    EXPECT_EQ(fake.requests().size(), 1) << "a second build while it is written or out starts nothing";
    fake.setHolding(false);
    fake.releaseAll();
    ASSERT_TRUE(eventually([&] { return results.draftPdf.has_value(); }));
    EXPECT_EQ(notices.last(), "Buku tanah berhasil dibuat");

    const ApiRequest draft = fake.requestsFor("getDraft").first();
    ASSERT_EQ(draft.bodyKind, BodyKind::Multipart);
    ASSERT_EQ(draft.parts.size(), 2);
    EXPECT_EQ(draft.parts[0].name, "content");
    EXPECT_TRUE(draft.parts[0].fileName.isEmpty());
    EXPECT_EQ(draft.parts[1].name, "file");
    EXPECT_EQ(draft.parts[1].fileName, "peta.png");
    EXPECT_EQ(draft.parts[1].data, "PNG");
    const QJsonArray blocks = QJsonDocument::fromJson(draft.parts[0].data).array();
    ASSERT_EQ(blocks.size(), 1);
    const QJsonObject block = blocks.first().toObject();
    // The five keys are dokumen, konten, id, versi and group_id; a sixth would fail here even
    // though the values below are right.
    EXPECT_EQ(block.keys().size(), 5);
    EXPECT_EQ(block.value("dokumen").toString(), "Buku Tanah");
    EXPECT_EQ(block.value("id").toString(), serviceId("e2"));
    // Three versions counted, and .1 because this is a draft of an entry that does not have
    // TANPAPENERBITAN set to 1.
    EXPECT_EQ(block.value("versi").toString(), "3.1");
    EXPECT_EQ(block.value("group_id").toString(), serviceId("doc"));
    // The fixture lists sequence 1 before 2, and the written content starts with 2: looking up the
    // block's entry has sorted the book's entries before they are written.
    EXPECT_EQ(block.value("konten").toObject().value("rawCatatan").toArray().first().toObject().value("URUTAN"), 2);

    // A failed save clears its mark: nothing is lost and "Selesai" sends again.
    fake.answer("saveDraft", FakeDocumentService::status(500));
    // Run with the draft from above still held. After a refusal draftPdf must remain, since it is
    // what the next "Selesai" sends.
    await(results.finishDraft());
    EXPECT_FALSE(results.draftSaved);
    EXPECT_FALSE(results.approvalSaving);
    EXPECT_TRUE(results.draftPdf);
    EXPECT_EQ(notices.last(), "Buku tanah tidak berhasil disimpan (500)");
    fake.failWithoutAnswer("saveDraft");
    await(results.finishDraft());
    // With no status code to show, the notice says that the server gave no answer.
    EXPECT_EQ(notices.last(), "Buku tanah tidak berhasil disimpan (tidak ada jawaban dari server)");
    EXPECT_EQ(notices.saved, 0);

    // A fresh fake with nothing recorded, so its first saveDraft request is the successful one and
    // the two failed ones above do not count.
    FakeDocumentService ok;
    DocumentService::setCurrent(&ok);
    ok.answer("saveDraft", FakeDocumentService::json("{}"));
    ok.setHolding(true);
    // The returned task is dropped and the save still runs to its end, as the saved count further
    // down shows.
    results.finishDraft();
    // Ends at once although answers are held: the mark is set when the first save starts, not when
    // its answer comes, so this call sends nothing and just shows its notice.
    await(results.finishDraft());
    EXPECT_EQ(notices.last(), "Buku tanah telah disimpan sebelumnya") << "a second Selesai while the first is out";
    ok.setHolding(false);
    ok.releaseAll();
    ASSERT_TRUE(eventually([&] { return notices.saved == 1; }));
    EXPECT_EQ(notices.last(), "Buku tanah telah disimpan");
    const ApiRequest save = ok.requestsFor("saveDraft").first();
    ASSERT_EQ(save.parts.size(), 2);
    EXPECT_EQ(save.parts[0].name, "content");
    EXPECT_EQ(save.parts[1].fileName, "draft.pdf");
    EXPECT_EQ(save.parts[1].data, samplePdf());
    // After a successful save the draft is forgotten and its marks are cleared, so nothing of it
    // is left to be saved twice.
    EXPECT_FALSE(results.draftPdf);
    EXPECT_FALSE(results.draftBusy || results.draftSaved || results.approvalSaving);
    // ok is local to this test and is gone before TearDown runs, so the current pointer must not
    // be left on it.
    DocumentService::setCurrent(&fake);
}

// The draft, its save and the statement's save carry the block the page's source writes, written
// on a worker from a copy of the book: the page may change its own meanwhile.
TEST_F(CheckResultsTest, BookBlocksAreWrittenOffTheUiThread)
{
    // Passes every call on to the fixture's source and adds one thing: it notes the thread on
    // which the block is written.
    struct WatchedSource : ResultSource {
        explicit WatchedSource(ResultSource& inner) : inner(inner) {}
        QString resultId() const override { return inner.resultId(); }
        QList<Finding> sortedFindings() override { return inner.sortedFindings(); }
        QMap<qint64, QString> remarks() const override { return inner.remarks(); }
        QString blockEntryId() override { return inner.blockEntryId(); }
        VersionBlock versionBlock(VersionUse use, qint64 count) override { return inner.versionBlock(use, count); }
        VersionBlockWriter versionBlockWriter(VersionUse use, qint64 count) override
        {
            // The inner writer is made right here, on the calling thread, which is when the book
            // is copied; the returned function runs later on the worker. It captures this, so the
            // source has to outlive any writer still running.
            return [this, write = inner.versionBlockWriter(use, count)] {
                writtenOn = QThread::currentThread();
                return write();
            };
        }
        ResultSource& inner;
        // Written on the worker and read by the test's thread, hence atomic.
        std::atomic<QThread*> writtenOn = nullptr;
    };
    // Taken before the book is changed below: this is what the draft has to contain, whatever the
    // page does afterwards.
    const QByteArray expected = encodeVersionBlockArray(source.versionBlock(VersionUse::Draft, 3));
    const QByteArray expectedSave = encodeVersionBlockArray(source.versionBlock(VersionUse::DraftSave, 3));
    WatchedSource watched(source);
    CheckResults offThread{landBookResults, &watched};
    offThread.startCheck(serviceId("doc"));
    offThread.bookVersionCount = 3;
    Notices shown;
    shown.watch(offThread);
    fake.answer("getDraft", pdfAnswer());
    fake.answer("saveDraft", FakeDocumentService::json("{}"));

    // Kept without awaiting, so that the change to KOLOM1 falls between the start of the draft and
    // its end. The draft body must equal the text taken earlier, which proves the copy is made
    // before this call returns.
    auto draft = offThread.generateDraftBook();
    (*detail->rawCatatan)[0].KOLOM1 = QStringLiteral("changed on the page meanwhile");
    EXPECT_TRUE(offThread.draftBusy);
    await(std::move(draft));
    ASSERT_TRUE(offThread.draftPdf);
    // Asked first, because a writer that never ran would leave a null pointer, and that also
    // differs from the current thread.
    EXPECT_NE(watched.writtenOn.load(), nullptr);
    EXPECT_NE(watched.writtenOn.load(), QThread::currentThread());
    EXPECT_EQ(fake.requestsFor("getDraft").first().parts[0].data, expected);

    watched.writtenOn = nullptr;
    await(offThread.finishDraft());
    EXPECT_NE(watched.writtenOn.load(), QThread::currentThread());
    const QByteArray saved = fake.requestsFor("saveDraft").first().parts[0].data;
    // The save does not reuse the block sent with the draft. It writes the book again and so
    // carries the changed KOLOM1, which the text taken before the change does not have.
    EXPECT_NE(saved, expectedSave) << "the save writes the book as it stands now";
    EXPECT_EQ(saved, encodeVersionBlockArray(source.versionBlock(VersionUse::DraftSave, 3)));

    watched.writtenOn = nullptr;
    fake.answer("savekesesuaianbt", FakeDocumentService::json("{}"));
    // Put together from the changed book with the Statement use, so the comparison below covers
    // the remarks, the block and their order in one piece of text.
    const ConformityStatement statement{serviceId("e2"), conformityRemarks(remarks),
                                        QList<VersionBlock>{source.versionBlock(VersionUse::Statement, 3)}};
    await(offThread.finishStatement());
    EXPECT_NE(watched.writtenOn.load(), QThread::currentThread());
    EXPECT_EQ(fake.requestsFor("savekesesuaianbt").first().jsonBody, writeConformityStatement(statement));

    // A book the block cannot be made of fails as before, with its text.
    detail->rawCatatan->clear();
    await(offThread.generateDraftBook());
    EXPECT_FALSE(offThread.draftBusy);
    EXPECT_TRUE(shown.last().contains("buku tanah tidak memiliki catatan")) << shown.last().toStdString();
    // Still the one request from the first draft: when the block cannot be written, the operation
    // stops before sending, clears its busy mark and shows the writer's text.
    EXPECT_EQ(fake.requestsFor("getDraft").size(), 1);
}

TEST_F(CheckResultsTest, StatementIsMadeFromTheRemarksAndSaved)
{
    fake.answer("createkesesuaianbt", pdfAnswer());
    await(results.createConformityStatement());
    ASSERT_TRUE(results.statementPdf);
    EXPECT_EQ(notices.last(), "Surat pernyataan kesesuaian data berhasil dibuat");
    // Making the statement sends the remarks with BLOKDATA null; the book's block goes along only
    // when the statement is saved.
    EXPECT_EQ(fake.requestsFor("createkesesuaianbt").first().jsonBody,
              "{\"ID\":\"" + serviceId("e2").toUtf8()
                  + R"(","INFOKESESUAIAN":[{"INDEX":1,"KETERANGAN":"jual beli"},{"INDEX":2,"KETERANGAN":"alih media"}],"BLOKDATA":null})");

    fake.answer("savekesesuaianbt", FakeDocumentService::status(401));
    await(results.finishStatement());
    EXPECT_EQ(notices.last(), "Surat pernyataan kesesuaian data tidak berhasil disimpan 401");
    // A refused save keeps the page on step 3 and, as checked below, leaves the remarks as they
    // were, so the same statement can be sent again.
    EXPECT_EQ(notices.steps.last(), 3);
    EXPECT_FALSE(results.statementSaved) << "the failed save leaves no mark: the officer can save again";
    EXPECT_FALSE(results.approvalSaving);
    EXPECT_EQ(remarks.size(), 2);

    fake.answer("savekesesuaianbt", FakeDocumentService::json("{}"));
    await(results.finishStatement());
    EXPECT_EQ(notices.saved, 1);
    EXPECT_EQ(notices.last(), "Surat pernyataan kesesuaian data berhasil disimpan");
    const QJsonObject body = objectOf(fake.requestsFor("savekesesuaianbt").last().jsonBody);
    const QJsonObject block = body.value("BLOKDATA").toArray().first().toObject();
    // The same entry has version 3.1 in the draft test; a statement does not take the .1.
    EXPECT_EQ(block.value("versi").toString(), "3.0");
    EXPECT_EQ(body.value("INFOKESESUAIAN").toArray().size(), 2);

    // A statement that cannot be made: back to the entry list, and the next build asks again.
    fake.answer("createkesesuaianbt", {200, QByteArray(), QString()});
    // This asks the service again although a statement was made earlier, because the successful
    // save has let go of that one.
    await(results.createConformityStatement());
    EXPECT_FALSE(results.statementBusy);
    EXPECT_EQ(notices.last(), "Surat pernyataan kesesuaian data tidak berhasil dibuat (jawaban bukan dokumen PDF)");
    fake.answer("createkesesuaianbt", pdfAnswer());
    await(results.createConformityStatement());
    results.leaveStatement();
    EXPECT_FALSE(results.statementPdf) << "Kembali forgets the statement";
    await(results.createConformityStatement());
    // The four are the first statement, the one answered with an empty body, the one made after
    // it, and the one after leaveStatement(). Without the forgetting in leaveStatement() the last
    // call would send nothing.
    EXPECT_EQ(fake.requestsFor("createkesesuaianbt").size(), 4);
}

// Separates two kinds of late answer. A draft made for an earlier check is dropped without a word,
// while the outcome of a score or a save is still told, since the officer pressed for it, but
// changes none of the new check's state.
TEST_F(CheckResultsTest, AnswersOfAnEarlierCheckChangeNothing)
{
    fake.answer("getDraft", pdfAnswer());
    fake.setHolding(true);
    results.generateDraftBook();
    results.startCheck(serviceId("other"));
    fake.setHolding(false);
    fake.releaseAll();
    // Silence is the expected result, so there is no condition to wait for; the loop just gets
    // time to deliver the late answer.
    spin(30);
    EXPECT_FALSE(results.draftPdf);
    EXPECT_TRUE(notices.shown.isEmpty());

    // A score saved or refused for the earlier check is told over the next one in its own words,
    // and leaves the next check's marks alone.
    const struct {
        ApiResponse answer;
        const char* notice;
    } scores[] = {{FakeDocumentService::json("{}"), "Skor validasi telah disimpan"},
                  {FakeDocumentService::status(500), "Skor validasi gagal didimpan telah disimpan"}};
    for (const auto& score : scores) {
        SCOPED_TRACE(score.notice);
        notices.shown.clear();
        fake.answer("savekelengkapanbt", score.answer);
        fake.setHolding(true);
        // Started for one check and overtaken by the next before its answer is released, so the
        // answer arrives when the check it belongs to is no longer the present one.
        results.saveValidationScore();
        results.startCheck(serviceId("next"));
        fake.setHolding(false);
        fake.releaseAll();
        ASSERT_TRUE(eventually([&] { return !notices.shown.isEmpty(); }));
        EXPECT_EQ(notices.last(), score.notice);
        // False even for the successful answer: the mark would say that the next document's score
        // had been saved.
        EXPECT_FALSE(results.scoreSaved);
        EXPECT_FALSE(results.scoreBusy);
    }
    notices.shown.clear();

    // A save pressed for the earlier check is sent all the same; its answer touches none of the
    // next check's marks, PDFs or steps, but its notice is shown.
    const struct {
        ApiResponse answer;
        const char* notice;
    } saves[] = {{FakeDocumentService::json("{}"), "Buku tanah telah disimpan"},
                 {FakeDocumentService::status(500), "Buku tanah tidak berhasil disimpan (500)"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.notice);
        results.startCheck(serviceId("doc"));
        results.draftPdf = samplePdf();
        // The fake keeps the requests of the whole test, so the wait below compares with the count
        // before this save: 0 in the first case, 1 in the second.
        const qsizetype sent = fake.requestsFor("saveDraft").size();
        fake.answer("saveDraft", save.answer);
        fake.setHolding(true);
        results.finishDraft();
        results.startCheck(serviceId("next"));
        // The next check gets a draft of its own, so that an old answer clearing draftPdf, as a
        // successful save normally does, would be noticed.
        results.draftPdf = samplePdf();
        // The block is written on a worker first, so the request goes out after the new check has
        // started. Waiting for it here proves that startCheck() does not cancel a save already
        // pressed.
        ASSERT_TRUE(eventually([&] { return fake.requestsFor("saveDraft").size() == sent + 1; })) << "the save was dropped";
        fake.setHolding(false);
        fake.releaseAll();
        ASSERT_TRUE(eventually([&] { return !notices.shown.isEmpty(); }));
        EXPECT_EQ(notices.last(), save.notice);
        // bookSaved is not emitted for the earlier check even when its save succeeded.
        EXPECT_EQ(notices.saved, 0) << "the next book's row stays";
        EXPECT_TRUE(notices.steps.isEmpty());
        EXPECT_TRUE(results.draftPdf) << "the next check's draft stays";
        EXPECT_FALSE(results.draftSaved || results.approvalSaving);
        // The next round waits for a notice to appear and would be satisfied by this one if it
        // stayed.
        notices.shown.clear();
    }
}

TEST_F(CheckResultsTest, ScanIsReadOnceAsAPdfAndUploadedForTheCheckedBook)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scan.pdf");
    // Named .pdf but holding HTML: it is the content that decides whether a file is accepted, not
    // its name.
    const QString html = dir.filePath("fake.pdf");
    {
        // Both files live in an inner scope, so they are flushed and closed before they are read
        // back.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(samplePdf());
        QFile g(html);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("<html>not a pdf</html>");
    }
    // No value stands for a cancelled dialog, as opposed to a list of picked files.
    results.setPickedFiles(std::nullopt);
    EXPECT_TRUE(notices.steps.isEmpty()) << "a cancelled dialog changes nothing";

    results.setPickedFiles(QStringList{html});
    // Picking just asks for step 9. The file is read by readPickedFile(), which goes back to step
    // 8 when the content is refused.
    EXPECT_EQ(notices.steps, QList<int>{9});
    results.readPickedFile();
    EXPECT_FALSE(results.scanLoaded);
    EXPECT_EQ(notices.steps.last(), 8);
    EXPECT_EQ(notices.last(), "Berkas yang dipilih bukan dokumen PDF yang dapat dibuka");
    results.setPickedFiles(QStringList{dir.filePath("gone.pdf")});
    results.readPickedFile();
    // A file that cannot be opened has its own text, different from that of a file that opens but
    // is no PDF.
    EXPECT_EQ(notices.last(), "Berkas yang dipilih tidak dapat dibaca");

    results.setPickedFiles(QStringList{pdf});
    results.readPickedFile();
    ASSERT_TRUE(results.scanLoaded);
    // With scanLoaded set, a later pick is not read at all, so not even a file that would be
    // refused changes the bytes or the mark.
    results.setPickedFiles(QStringList{html});
    results.readPickedFile();
    EXPECT_EQ(results.scanBytes, samplePdf()) << "the first file read for this check stays";

    // Set by hand to show that the upload's failure path clears this mark too.
    results.draftSaved = true;
    fake.answer("storedokumenanalog", FakeDocumentService::status(500));
    await(results.uploadAnalogScan());
    EXPECT_FALSE(results.draftSaved) << "a failed upload lets the draft be saved again";
    EXPECT_EQ(notices.last(), "Buku tanah tidak dapat disimpan 500");
    EXPECT_TRUE(results.scanBytes) << "the picked scan stays";

    fake.answer("storedokumenanalog", FakeDocumentService::json("{}"));
    await(results.uploadAnalogScan());
    EXPECT_EQ(notices.steps.last(), 8);
    EXPECT_EQ(notices.last(), "Buku tanah telah disimpan");
    const ApiRequest upload = fake.requestsFor("storedokumenanalog").last();
    ASSERT_EQ(upload.parts.size(), 3);
    EXPECT_EQ(upload.parts[0].name, "file");
    EXPECT_EQ(upload.parts[0].fileName, "analog.pdf");
    EXPECT_EQ(upload.parts[0].contentType, "application/octet-stream");
    EXPECT_EQ(upload.parts[1].name, "dokumenid");
    // The id goes out in its parameter form, made from the plain "doc" of the check that was
    // started. Comparing the texts works because encrypting the same id gives the same result.
    EXPECT_EQ(upload.parts[1].data, IdCipher::encryptParam("doc").toUtf8());
    EXPECT_EQ(upload.parts[2].name, "tipe");
    EXPECT_EQ(upload.parts[2].data, "BT");
}

TEST_F(CheckResultsTest, PrintPermission)
{
    const struct {
        ApiResponse answer;
        // Whether there is a draft to print. In the last case the service permits the print and it
        // still does not happen, because the draft is missing.
        bool draft;
        int printed;
        QString notice;
    } cases[] = {
        {FakeDocumentService::json(R"({"status":true,"message":"ok"})"), true, 1, ""},
        {FakeDocumentService::json(R"({"status":false,"message":"Blanko sudah dipakai"})"), true, 0,
         "Blanko sudah dipakai"},
        {FakeDocumentService::status(500), true, 0, "Terdapat kesalahan pada server (500)"},
        {FakeDocumentService::json(R"({"status":true,"message":"ok"})"), false, 0,
         "Buku tanah belum tersedia untuk dicetak"},
    };
    for (const auto& c : cases) {
        // Drops the connections of the previous case. Without it watch() would add a second set,
        // and a permitted print would be counted twice.
        QObject::disconnect(&results, nullptr, nullptr, nullptr);
        notices = {};
        notices.watch(results);
        results.draftPdf = c.draft ? std::optional<QByteArray>(samplePdf()) : std::nullopt;
        fake.answer("getstatuscetak", c.answer);
        await(results.checkPrintStatus(""));
        EXPECT_EQ(notices.printed, c.printed);
        EXPECT_EQ(notices.last(), c.notice);
    }
    const ApiRequest ask = fake.requestsFor("getstatuscetak").first();
    ASSERT_EQ(ask.query.size(), 2);
    EXPECT_EQ(ask.query[0], (QPair<QString, QString>{"catatanid", IdCipher::encryptParam("e2")}));
    // An empty form number is sent as an empty parameter and is not left out of the query.
    EXPECT_EQ(ask.query[1], (QPair<QString, QString>{"nomorblanko", ""}));
}

// The strata-title and mortgage-book operations: the same code with their rows.
TEST(OtherBookResults, StrataAndMortgageBooks)
{
    CipherSettings cipher;
    FakeDocumentService fake;
    DocumentService::setCurrent(&fake);
    QList<Finding> findings;
    QMap<qint64, QString> remarks;

    auto strata = std::make_shared<StrataBookDetail>();
    strata->rawCatatan = QList<RegisterEntry>{entry("s0", 0, "X"), entry("s1", 1, "Y")};
    StrataBook sb;
    // Matches neither s0 nor s1, so the block id falls back to the entry with the lowest sequence,
    // s0.
    sb.BUKUTANAHHMSRSID = serviceId("nomatch");
    strata->rawBukuTanahHMSRS = QList<StrataBook>{sb};
    strata->rawDokumenHak.DOKUMENHAKID = serviceId("sdoc");
    BookResultSource<StrataBookDetail> strataSource(&strata, &findings, &remarks);
    CheckResults strataResults(strataBookResults, &strataSource);
    Notices strataNotices;
    strataNotices.watch(strataResults);
    fake.answer("getDraft", pdfAnswer());
    fake.answer("createkesesuaianbt", FakeDocumentService::status(500));
    await(strataResults.generateDraftBook());
    await(strataResults.createConformityStatement());
    EXPECT_EQ(strataNotices.last(), "Surat pernyataan kesesuaian data tidak berhasil dibuat (500)");
    const QJsonObject strataBlock =
        QJsonDocument::fromJson(fake.requestsFor("getDraft").first().parts[0].data).array().first().toObject();
    EXPECT_EQ(strataBlock.value("dokumen").toString(), "Rumah Susun");
    EXPECT_EQ(strataBlock.value("id").toString(), serviceId("s0")) << "no entry opened a book record";
    // No map image was set in this test, and the part is still sent under its usual name.
    EXPECT_EQ(fake.requestsFor("getDraft").first().parts[1].fileName, "peta.png");

    auto mortgage = std::make_shared<MortgageBookDetail>();
    mortgage->rawCatatan = QList<RegisterEntry>{entry("m0", 0, "X")};
    MortgageBook mb;
    // The same id as the single entry, so here the match and the fallback would both give m0.
    mb.BUKUTANAHHTID = serviceId("m0");
    mortgage->rawBukuTanahHT = QList<MortgageBook>{mb};
    mortgage->rawDokumenHak.DOKUMENHAKID = serviceId("mdoc");
    BookResultSource<MortgageBookDetail> mortgageSource(&mortgage, &findings, &remarks);
    CheckResults mortgageResults(mortgageBookResults, &mortgageSource);
    Notices mortgageNotices;
    mortgageNotices.watch(mortgageResults);
    // The mortgage book has its own operations for the draft and its save but shares
    // savekesesuaianbt with the land book.
    fake.answer("getDraftBTHT", pdfAnswer());
    fake.answer("saveDraftBTHT", FakeDocumentService::json("{}"));
    fake.answer("savekesesuaianbt", FakeDocumentService::json("{}"));
    await(mortgageResults.generateDraftBook());
    EXPECT_TRUE(mortgageResults.draftPdf);
    EXPECT_TRUE(mortgageNotices.shown.isEmpty()) << "the mortgage draft shows no notice";
    const ApiRequest draft = fake.requestsFor("getDraftBTHT").first();
    // The draft goes as plain JSON, with no map image part beside it as in the land and strata
    // drafts.
    EXPECT_EQ(draft.bodyKind, BodyKind::Json);
    EXPECT_EQ(QJsonDocument::fromJson(draft.jsonBody).array().first().toObject().value("dokumen"), "Buku Tanah");
    await(mortgageResults.saveDraftBook());
    EXPECT_EQ(mortgageNotices.last(), "Buku tanah telah disimpan (200)");
    EXPECT_EQ(fake.requestsFor("saveDraftBTHT").first().bodyKind, BodyKind::Json);
    // Set by hand to reach the already saved case, which is told as a success and not as an error.
    mortgageResults.draftSaved = true;
    await(mortgageResults.saveDraftBook());
    EXPECT_EQ(mortgageNotices.shown.last().kind, NoticeKind::Success);
    EXPECT_EQ(mortgageNotices.last(), "Buku Tanah sudah disimpan");
    await(mortgageResults.saveConformityStatement());
    const QJsonObject statement = objectOf(fake.requestsFor("savekesesuaianbt").first().jsonBody);
    // The statement names the document differently from the draft, which says "Buku Tanah" for the
    // same book.
    EXPECT_EQ(statement.value("BLOKDATA").toArray().first().toObject().value("dokumen"), "Buku Tanah Hak Tanggungan");
    EXPECT_EQ(statement.value("ID").toString(), serviceId("m0"));
    fake.answer("getDraftBTHT", FakeDocumentService::status(500));
    // While this mark is set a new draft starts nothing, so it is cleared to be sure that the
    // failing one really runs.
    mortgageResults.draftBusy = false;
    await(mortgageResults.generateDraftBook());
    EXPECT_EQ(mortgageNotices.steps.last(), 3);
    EXPECT_EQ(mortgageNotices.last(), "Buku tanah tidak berhasil dibuat") << "a failed draft ends with a notice";
    DocumentService::setCurrent(nullptr);
}

} // namespace

#include "base/InstallationSettings.h"
#include "documents/DefaultMapImage.h"

#include <QImage>
#include <QtEndian>

namespace {

// The measurement pages' map image before a document gives its own: a white pixel in exactly
// 119 bytes, its chunks in their order.
TEST(DefaultMapImage, PlaceholderIsTheWhitePixelOf119Bytes)
{
    const QByteArray png = placeholderMapImage();
    ASSERT_EQ(png.size(), 119);
    ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    QStringList chunks;
    // Walks the chunks behind the 8-byte signature. Each has a 4-byte big-endian length, a 4-byte
    // type, the data and a 4-byte checksum; the condition keeps the length and type inside the
    // array.
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        chunks.append(QString::fromLatin1(png.mid(at + 4, 4)));
        if (chunks.last() == "gAMA")
            EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + at + 8), 45455u);
        // The 12 bytes are length, type and checksum. IHDR has 13 bytes of data, so the walk goes
        // from 8 to 33, where sRGB starts.
        at += 12 + length;
    }
    EXPECT_EQ(chunks, (QStringList{"IHDR", "sRGB", "gAMA", "pHYs", "IDAT", "IEND"}));
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.size(), QSize(1, 1));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    // The pHYs chunk gives pixels per metre; 3779 is about 96 dots per inch.
    EXPECT_EQ(image.dotsPerMeterX(), 3779);
    EXPECT_EQ(image.dotsPerMeterY(), 3779);
}

TEST(DefaultMapImage, IsThePngOfTheAssetBundle)
{
    // The asset root is a static setting shared by the whole test program, so it is reset at the
    // end and does not carry over into later tests.
    InstallationSettings::setAssetRoot(QStringLiteral(LUMORA_SOURCE_DIR));
    EXPECT_TRUE(loadDefaultMapImage().startsWith("\x89PNG\r\n"));
    InstallationSettings::setAssetRoot(QString());
}

} // namespace
