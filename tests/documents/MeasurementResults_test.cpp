/*
 * Runs CheckResults over a MeasurementResultSource for both measurement pages, survey document and
 * floor plan, and checks what goes on the wire and what the page shows afterwards. The fixture
 * installs a fake service as the current one; a test queues answers by operation name, builds a
 * MeasurementPage, awaits the operations and then reads the recorded requests and signals. Answers
 * have to be queued before the operation that needs them. The service's request list grows over
 * its lifetime, so table-driven tests take a fresh service for each case.
 */
#include "support/Await.h"
#include "support/FakeDocumentService.h"
#include "support/LandBookFixture.h"

#include "checks/survey/MeasurementResultSource.h"
#include "documents/CheckResults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The path starts from the compile-time source directory, so the working directory does not
// matter. A file that cannot be opened gives an empty array.
QByteArray measurementPdf()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ApiResponse measurementPdfAnswer()
{
    return {200, measurementPdf(), QStringLiteral("application/pdf")};
}

// The status is a parameter because the same plain-text form serves an accepted save (200) and a
// conflict (409), whose text the survey page shows.
ApiResponse textAnswer(int status, const QByteArray& text)
{
    return {status, text, QStringLiteral("text/plain; charset=utf-8")};
}

// E1 and E3 are active, E2 has ended; E3 started last. Delivered out of order.
QList<SurveyDocument> measurementEditions(qint64 issuedOfE3)
{
    // The start dates run 2019, 2021, 2020. Choosing by start alone would give E2 and taking the
    // first row would give E1; only start and end together give E3.
    const struct {
        const char* id;
        const char* since;
        bool ended;
    } rows[] = {{"E1", "2019-05-01T00:00:00", false}, {"E2", "2021-02-03T00:00:00", true},
                {"E3", "2020-01-10T00:00:00", false}};
    QList<SurveyDocument> list;
    for (const auto& r : rows) {
        SurveyDocument e;
        e.SURATUKURID = QString::fromUtf8(r.id);
        e.VALIDSEJAK = QString::fromUtf8(r.since);
        if (r.ended)
            e.VALIDSAMPAI = QStringLiteral("2022-01-01T00:00:00");
        // Only E3 takes the parameter, the others stay at 1. With 0 passed in, a version built
        // from E1 or E2 would end in .1 where the wire test expects 2.0.
        e.TERBITSUEL = QString::fromUtf8(r.id) == QStringLiteral("E3") ? issuedOfE3 : 1;
        list.append(e);
    }
    return list;
}

// The document's id, DOC, differs from every edition id, so a test can tell which of the two a
// request carries.
SurveyDocumentDetail surveyWithEditions(qint64 issuedOfE3)
{
    SurveyDocumentDetail d;
    d.rawDokumenPengukuran.DOKUMENPENGUKURANID = QStringLiteral("DOC");
    d.rawSuratUkur = measurementEditions(issuedOfE3);
    return d;
}

// Copies the survey editions field by field, so both kinds have the same dates, the same order and
// the same expected edition, E3.
FloorPlanDetail floorPlanWithEditions(qint64 issuedOfE3)
{
    FloorPlanDetail d;
    d.rawDokumenPengukuran.DOKUMENPENGUKURANID = QStringLiteral("DOC");
    // The loop binds to a data member of the temporary, which keeps the whole temporary alive
    // until the loop ends. An accessor returning a reference would not do that before C++23.
    for (const SurveyDocument& e : surveyWithEditions(issuedOfE3).rawSuratUkur) {
        FloorPlan f;
        f.GAMBARDENAHID = e.SURATUKURID;
        f.VALIDSEJAK = e.VALIDSEJAK;
        f.VALIDSAMPAI = e.VALIDSAMPAI;
        f.TERBITGDEL = e.TERBITSUEL;
        d.rawGambarDenah.append(f);
    }
    return d;
}

// Records what CheckResults signals, in order of arrival. The lambdas hold this object's address,
// so it must not be copied or moved once watch has run.
struct MeasurementSignals {
    QList<Notice> notices;
    QList<int> steps;
    QStringList dialogs;
    int saved = 0;
    void watch(CheckResults& r)
    {
        QObject::connect(&r, &CheckResults::noticeRequested, [this](NoticeKind k, const QString& t, const QString& m) {
            notices.append({k, t, m});
        });
        QObject::connect(&r, &CheckResults::stepRequested, [this](int s) { steps.append(s); });
        QObject::connect(&r, &CheckResults::messageDialogRequested, [this](const QString& t) { dialogs.append(t); });
        QObject::connect(&r, &CheckResults::bookSaved, [this] { ++saved; });
    }
    // Gives an empty string when no notice has come, so an expectation on the text fails in the
    // ordinary way instead of reading past an empty list.
    QString last() const { return notices.isEmpty() ? QString() : notices.last().message; }
};

// One measurement page's result state over a small document, against the fake service.
struct MeasurementPage {
    // The callbacks built here capture this, so a page has to stay where it was constructed.
    MeasurementPage(bool floorPlan, qint64 issuedOfE3)
        : floorPlan(floorPlan)
    {
        if (floorPlan)
            plan = floorPlanWithEditions(issuedOfE3);
        else
            survey = surveyWithEditions(issuedOfE3);
        // Only the detail callback of the page's own kind is set; the other one stays empty.
        MeasurementResultInputs in;
        if (floorPlan)
            in.floorPlanDetail = [this] { return &plan; };
        else
            in.surveyDetail = [this] { return &survey; };
        // Findings are handed out by pointer, so a sort done through the callback shows in the
        // page's own list. Remarks and hasMapImage are read at each call, so a test may change
        // them after construction.
        in.findings = [this] { return &findings; };
        in.remarks = [this] { return remarks; };
        in.hasMapImage = [this] { return hasMapImage; };
        source = std::make_unique<MeasurementResultSource>(in);
        results = std::make_unique<CheckResults>(floorPlan ? floorPlanResults : surveyDocumentResults, source.get());
        results->startCheck(serviceId(QStringLiteral("row")));
        // The versi strings expected in the tests begin with this number.
        results->bookVersionCount = 2;
        // These 14 bytes are far below the size mapImageUsable asks for, yet the wire test expects
        // them to be sent: the requests do not apply that gate themselves.
        results->mapImage = QByteArray("\x89PNG map image");
        // The finding with the higher number comes first on purpose. The wire test expects "a",
        // with -1, to lead once the report has been made.
        findings = {Finding("b", Category::Sistem, false, 3), Finding("a", Category::Struktur, true, -1)};
        // Connected last, so nothing signalled during the setup above is counted.
        seen.watch(*results);
    }

    bool floorPlan;
    SurveyDocumentDetail survey;
    FloorPlanDetail plan;
    QList<Finding> findings;
    QMap<qint64, QString> remarks;
    bool hasMapImage = true;
    // Declared before results, which holds a raw pointer to it. Members are destroyed in reverse
    // order, so results goes first.
    std::unique_ptr<MeasurementResultSource> source;
    std::unique_ptr<CheckResults> results;
    MeasurementSignals seen;
};

// Keeps the fake service installed for the length of one test. TearDown clears the current service
// before the member that owns it is destroyed.
class MeasurementResultsTest : public ::testing::Test {
protected:
    void SetUp() override { freshService(); }
    void TearDown() override { DocumentService::setCurrent(nullptr); }

    // A service that has seen nothing yet, for the next case of a table.
    void freshService()
    {
        // The assignment below destroys the previous fake, so the current pointer is cleared first
        // and never refers to a deleted service.
        DocumentService::setCurrent(nullptr);
        service = std::make_unique<FakeDocumentService>();
        DocumentService::setCurrent(service.get());
    }

    // Covers both pages at once. They differ only in the report operation, createkelengkapansu or
    // createkelengkapangd, so each page uses six of these seven answers.
    void answerAll()
    {
        for (const char* op : {"createkelengkapansu", "createkelengkapangd", "getdraftsu", "createkesesuaiansu"})
            fake().answer(QString::fromUtf8(op), measurementPdfAnswer());
        for (const char* op : {"savekelengkapansu", "saveDraftsu", "savekesesuaiansu"})
            fake().answer(QString::fromUtf8(op), textAnswer(200, "tersimpan"));
    }

    CipherSettings cipher;
    std::unique_ptr<FakeDocumentService> service;
    // Looks the service up on each call. A reference kept across freshService would refer to the
    // destroyed one.
    FakeDocumentService& fake() { return *service; }
};

// For requests whose first part is a JSON object. Without any parts, value(0) gives a default part
// and the result is an empty object.
QJsonObject contentObject(const ApiRequest& r)
{
    return QJsonDocument::fromJson(r.parts.value(0).data).object();
}

// No block, or more than one, gives an empty object, so the field expectations that follow fail
// instead of quietly checking the first of several.
QJsonObject onlyBlock(const QJsonValue& list)
{
    const QJsonArray blocks = list.toArray();
    return blocks.size() == 1 ? blocks.first().toObject() : QJsonObject();
}

} // namespace

TEST(MeasurementResultSource, LatestActiveEditionIsTheLastStartedWithoutEnd)
{
    const std::optional<ActiveEdition> survey = latestActiveEdition(surveyWithEditions(0));
    ASSERT_TRUE(survey);
    EXPECT_EQ(survey->id, "E3") << "E2 started later but has ended";
    const std::optional<ActiveEdition> plan = latestActiveEdition(floorPlanWithEditions(1));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->id, "E3");
    EXPECT_EQ(plan->issuedElectronically, 1);
    // With an end date on every edition there is none to choose, and the result is an empty
    // optional.
    SurveyDocumentDetail ended = surveyWithEditions(0);
    for (SurveyDocument& e : ended.rawSuratUkur)
        e.VALIDSAMPAI = QStringLiteral("2022-01-01T00:00:00");
    EXPECT_FALSE(latestActiveEdition(ended));
    EXPECT_EQ(surveyWithEditions(0).rawSuratUkur.first().SURATUKURID, "E1") << "the detail keeps its order";
}

// Every operation of both pages as it goes on the wire: operation, body form, part names and
// file names, the two ids and the version blocks.
TEST_F(MeasurementResultsTest, WireFormsOfBothPages)
{
    // Only an E3 issued value of 1 gives 2.1 in the draft save; 0 and 3 both give 2.0. The floor
    // plan's label has no space in the draft request but has one in the saves.
    const struct {
        bool floorPlan;
        qint64 issuedOfE3;
        const char* report;
        const char* draftDokumen;
        const char* saveDokumen;
        const char* draftSaveVersi;
    } cases[] = {
        {false, 1, "createkelengkapansu", "Surat Ukur", "Surat Ukur", "2.1"},
        {false, 0, "createkelengkapansu", "Surat Ukur", "Surat Ukur", "2.0"},
        {true, 1, "createkelengkapangd", "GambarDenah", "Gambar Denah", "2.1"},
        {true, 3, "createkelengkapangd", "GambarDenah", "Gambar Denah", "2.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.floorPlan ? "floor plan" : "survey") << ", E3 issued " << c.issuedOfE3);
        // The count of six below runs from the service's first request, so each case needs its own
        // service.
        freshService();
        answerAll();
        MeasurementPage page(c.floorPlan, c.issuedOfE3);
        CheckResults& r = *page.results;
        // The order of these calls fixes the indexes used below: sent[0] is the report, sent[2]
        // the draft request, sent[5] the statement save. The draft made by the third call is the
        // file that finishDraft uploads.
        await(r.createValidationReport());
        await(r.saveValidationScore());
        await(r.generateDraftBook());
        await(r.createConformityStatement());
        await(r.finishDraft());
        // A successful draft save leaves statementPdf empty, as the survey test below checks, so
        // it is filled again before the statement is saved.
        r.statementPdf = measurementPdf();
        await(r.finishStatement());

        const QList<ApiRequest> sent = fake().requests();
        ASSERT_EQ(sent.size(), 6);
        const QStringList operations{sent[0].operation, sent[1].operation, sent[2].operation,
                                     sent[3].operation, sent[4].operation, sent[5].operation};
        EXPECT_EQ(operations, (QStringList{c.report, "savekelengkapansu", "getdraftsu", "createkesesuaiansu",
                                           "saveDraftsu", "savekesesuaiansu"}));
        // Both the report and the score save are plain JSON under the document's id, and both
        // already carry the sorted findings: -1 comes before 3.
        for (int i : {0, 1}) {
            EXPECT_EQ(sent[i].bodyKind, BodyKind::Json);
            const QJsonObject score = QJsonDocument::fromJson(sent[i].jsonBody).object();
            EXPECT_EQ(score.value("ID").toString(), "DOC");
            EXPECT_EQ(score.value("INFOKELENGKAPAN").toArray().first().toObject().value("SEQUENCE").toInt(), -1);
        }
        EXPECT_EQ(page.findings.first().message, "a") << "the page's findings are sorted in place";

        // The file part expected for each multipart request, by its index in sent. The statement
        // save is expected to carry the map image's bytes under its own file name.
        const struct {
            int index;
            const char* fileName;
            QByteArray file;
        } files[] = {{2, "peta.png", r.mapImage},
                     {3, "peta.png", r.mapImage},
                     {4, "draft.pdf", measurementPdf()},
                     {5, "kesesuaian.pdf", r.mapImage}};
        for (const auto& f : files) {
            const ApiRequest& req = sent[f.index];
            ASSERT_EQ(req.bodyKind, BodyKind::Multipart) << req.operation.toStdString();
            ASSERT_EQ(req.parts.size(), 2);
            EXPECT_EQ(req.parts[0].name, "content");
            EXPECT_TRUE(req.parts[0].fileName.isEmpty());
            EXPECT_EQ(req.parts[1].name, "file");
            EXPECT_EQ(req.parts[1].fileName, f.fileName);
            EXPECT_EQ(req.parts[1].data, f.file) << req.operation.toStdString();
        }

        const QJsonObject draft = onlyBlock(QJsonDocument::fromJson(sent[2].parts[0].data).array());
        // The count pins the block to exactly the five fields checked below, so an added field
        // fails too.
        EXPECT_EQ(draft.keys().size(), 5);
        EXPECT_EQ(draft.value("dokumen").toString(), c.draftDokumen);
        EXPECT_EQ(draft.value("id").toString(), "E3");
        // The draft request asks for 2.1 in all four cases. The issued value of E3 changes only
        // the version in the draft save.
        EXPECT_EQ(draft.value("versi").toString(), "2.1");
        EXPECT_EQ(draft.value("group_id").toString(), "DOC");
        EXPECT_EQ(draft.value("konten").toObject().value("rawDokumenPengukuran").toObject().value("DOKUMENPENGUKURANID"),
                  "DOC");

        const QJsonObject statement = contentObject(sent[3]);
        EXPECT_EQ(statement.keys().size(), 3);
        EXPECT_EQ(statement.value("ID").toString(), "E3") << "the statement request names the edition";
        EXPECT_EQ(statement.value("INFOKESESUAIAN"), QJsonArray()) << "no remark confirmed";
        // An explicit null is required: a missing key would read as undefined, for which isNull is
        // false.
        EXPECT_TRUE(statement.value("BLOKDATA").isNull());

        const QJsonObject draftSave = onlyBlock(QJsonDocument::fromJson(sent[4].parts[0].data).array());
        EXPECT_EQ(draftSave.value("dokumen").toString(), c.saveDokumen);
        EXPECT_EQ(draftSave.value("versi").toString(), c.draftSaveVersi);

        // Here the document's id stands outside and the edition's id inside the block, while the
        // statement request above puts the edition outside. The version is 2.0 even where the
        // draft save had 2.1.
        const QJsonObject saved = contentObject(sent[5]);
        EXPECT_EQ(saved.value("ID").toString(), "DOC") << "the statement save names the document";
        const QJsonObject savedBlock = onlyBlock(saved.value("BLOKDATA"));
        EXPECT_EQ(savedBlock.value("dokumen").toString(), c.saveDokumen);
        EXPECT_EQ(savedBlock.value("id").toString(), "E3");
        EXPECT_EQ(savedBlock.value("versi").toString(), "2.0");
    }
}

TEST_F(MeasurementResultsTest, TheConfirmedDescriptionIsTheOnlyRemark)
{
    answerAll();
    MeasurementPage page(false, 1);
    // Key 0 of the map becomes INDEX 0 on the wire, and the text goes through unchanged, line
    // break included.
    page.remarks.insert(0, "Luas persil di SU: 150.0\nNomor induk bidang: -");
    await(page.results->createConformityStatement());
    const QJsonArray remarks = contentObject(fake().requests().last()).value("INFOKESESUAIAN").toArray();
    ASSERT_EQ(remarks.size(), 1);
    EXPECT_EQ(remarks.first().toObject().value("INDEX").toInt(), 0);
    EXPECT_EQ(remarks.first().toObject().value("KETERANGAN").toString(), page.remarks.value(0));
}

TEST_F(MeasurementResultsTest, SurveySavesShowTheAnswerOrItsConflict)
{
    MeasurementPage page(false, 1);
    CheckResults& r = *page.results;
    // Both files are set by hand so that the saves can run without the requests that would
    // normally make them.
    r.draftPdf = measurementPdf();
    r.statementPdf = measurementPdf();

    fake().answer("saveDraftsu", textAnswer(409, "Sedang diproses oleh pengguna lain"));
    fake().answer("savekesesuaiansu", textAnswer(409, "Versi sudah ada"));
    // Both marks start as set, so that the checks can tell a mark the save clears from one it
    // leaves alone.
    r.draftBusy = r.statementBusy = true;
    await(r.finishDraft());
    EXPECT_EQ(page.seen.dialogs, QStringList{"Sedang diproses oleh pengguna lain"});
    EXPECT_TRUE(page.seen.notices.isEmpty()) << "the dialog in place of a notice";
    EXPECT_FALSE(r.draftSaved || r.draftBusy || r.approvalSaving) << "Selesai again, and a new draft is asked";
    EXPECT_TRUE(page.seen.steps.isEmpty());
    fake().answer("getdraftsu", measurementPdfAnswer());
    await(r.generateDraftBook());
    // The one request shows that, after the conflict, generateDraftBook really asks the service
    // again.
    EXPECT_EQ(fake().requestsFor("getdraftsu").size(), 1);

    // Set again so that its clearing by the statement's conflict can be seen. statementBusy is
    // still set from the start of the test.
    r.draftBusy = true;
    await(r.finishStatement());
    EXPECT_EQ(page.seen.dialogs.last(), "Versi sudah ada");
    EXPECT_FALSE(r.statementSaved || r.draftBusy || r.approvalSaving);
    EXPECT_TRUE(r.statementBusy) << "the statement save never touches the request's mark";

    fake().answer("saveDraftsu", FakeDocumentService::status(500));
    await(r.finishDraft());
    EXPECT_EQ(page.seen.last(), "Surat ukur tidak berhasil disimpan 500");
    fake().failWithoutAnswer("savekesesuaiansu");
    await(r.finishStatement());
    EXPECT_TRUE(page.seen.last().startsWith("Surat pernyataan kesesuaian data tidak berhasil disimpan ("));
    // Still the two conflicts: the 500 and the missing answer were reported as notices, without a
    // dialog.
    EXPECT_EQ(page.seen.dialogs.size(), 2);

    fake().answer("saveDraftsu", textAnswer(200, "Surat ukur berhasil disimpan dengan versi 2.1"));
    await(r.finishDraft());
    // Exactly one bookSaved in the whole test, so none of the failed saves before this one
    // signalled it.
    ASSERT_EQ(page.seen.saved, 1);
    const Notice ok = page.seen.notices.last();
    EXPECT_EQ(ok.kind, NoticeKind::Success);
    EXPECT_EQ(ok.title, "Perhatian");
    EXPECT_EQ(ok.message, "Surat ukur berhasil disimpan dengan versi 2.1");
    EXPECT_FALSE(r.draftPdf || r.statementPdf);
}

// The floor plan uses the survey's save operation but treats the outcome differently: a conflict
// is an ordinary notice that keeps the draft, and success shows a fixed text instead of the
// answer's.
TEST_F(MeasurementResultsTest, FloorPlanSavesAndTheirGuards)
{
    MeasurementPage page(true, 1);
    CheckResults& r = *page.results;
    r.draftPdf = measurementPdf();
    fake().answer("saveDraftsu", textAnswer(409, "konflik"));
    r.draftBusy = true;
    await(r.finishDraft());
    EXPECT_TRUE(page.seen.dialogs.isEmpty()) << "409 is a failure like any other here";
    EXPECT_EQ(page.seen.last(), "Gambar denah tidak berhasil disimpan (409)");
    EXPECT_TRUE(r.draftBusy) << "the draft stays as it was made";
    EXPECT_FALSE(r.draftSaved || r.approvalSaving);

    fake().answer("saveDraftsu", textAnswer(200, "ignored"));
    // With answers held back, the first save is still outstanding when the second press comes.
    fake().setHolding(true);
    auto save = r.finishDraft();
    auto again = r.finishDraft();
    // Waits for the first save to reach the service, at most 300 rounds. The short spin after it
    // gives a second request time to appear before the count.
    for (int i = 0; i < 300 && fake().heldCount() == 0; ++i)
        spin(10);
    spin(20);
    // The two are the refused save above and the first press here; a request from the second press
    // would make three.
    EXPECT_EQ(fake().requestsFor("saveDraftsu").size(), 2) << "the second press during the save sends nothing";
    EXPECT_TRUE(r.approvalSaving) << "the spinner stays until the outstanding save ends";
    const qsizetype noticesBefore = page.seen.notices.size();
    // Both steps come before the awaits, because the save cannot finish while its answer is held.
    fake().setHolding(false);
    fake().releaseAll();
    await(std::move(save));
    await(std::move(again));
    ASSERT_EQ(page.seen.notices.size(), noticesBefore + 1);
    EXPECT_EQ(page.seen.notices.last().title, "Sukses");
    EXPECT_EQ(page.seen.last(), "Gambar denah telah disimpan");

    // With the mark set, finishStatement reports that the sheet was stored before, and must not
    // leave the spinner on.
    r.statementSaved = true;
    await(r.finishStatement());
    EXPECT_EQ(page.seen.last(), "Lembar pengesahan alih media gambar denah telah disimpan sebelumnya");
    EXPECT_FALSE(r.approvalSaving);
}

// A draft or statement that cannot be made leads back to the image (3), or on the floor plan
// without a map image of its own to the map step (2); "Kembali" leads the same way and keeps
// what was made.
TEST_F(MeasurementResultsTest, FailedRequestsAndKembaliLeadBackPerKind)
{
    // The survey row has no map image and still leads to step 3: only the floor plan lets
    // hasMapImage decide.
    const struct {
        bool floorPlan;
        bool hasMapImage;
        int step;
        const char* draftFailure;
    } cases[] = {{false, false, 3, "Surat Ukur tidak berhasil dibuat 500"},
                 {true, true, 3, "Gambar denah tidak berhasil dibuat 500"},
                 {true, false, 2, "Gambar denah tidak berhasil dibuat 500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floorPlan << c.hasMapImage);
        freshService();
        MeasurementPage page(c.floorPlan, 1);
        page.hasMapImage = c.hasMapImage;
        CheckResults& r = *page.results;
        fake().answer("getdraftsu", FakeDocumentService::status(500));
        fake().answer("createkesesuaiansu", FakeDocumentService::status(500));
        await(r.generateDraftBook());
        EXPECT_EQ(page.seen.last(), c.draftFailure);
        await(r.createConformityStatement());
        EXPECT_EQ(page.seen.last(), "Surat pernyataan kesesuaian data tidak berhasil dibuat 500");
        EXPECT_FALSE(r.draftBusy || r.statementBusy);

        // The failure above cleared statementBusy, so a second request can succeed. It asks for no
        // step itself.
        fake().answer("createkesesuaiansu", measurementPdfAnswer());
        await(r.createConformityStatement());
        r.leaveStatement();
        r.leaveDraft();
        // Four steps: one from each failed request, then one from leaveStatement and one from
        // leaveDraft.
        EXPECT_EQ(page.seen.steps, (QList<int>{c.step, c.step, c.step, c.step}));
        EXPECT_TRUE(r.statementPdf && r.statementBusy) << "coming back shows the same statement";
    }
}

// Nothing the officer confirmed goes with a failed request or save: the map image, the
// remark, the read scan and the made draft stay for the next try.
TEST_F(MeasurementResultsTest, FailuresKeepWhatTheOfficerConfirmed)
{
    for (bool floorPlan : {false, true}) {
        freshService();
        MeasurementPage page(floorPlan, 1);
        CheckResults& r = *page.results;
        page.remarks.insert(0, "deskripsi");
        const QByteArray map = r.mapImage;
        r.draftPdf = measurementPdf();
        r.statementPdf = measurementPdf();
        r.scanFiles = QStringList{"/tmp/scan.pdf"};
        r.scanBytes = measurementPdf();
        r.scanLoaded = true;
        for (const char* op : {"saveDraftsu", "savekesesuaiansu", "createkesesuaiansu", "storedokumenanalog"})
            fake().failWithoutAnswer(QString::fromUtf8(op));
        await(r.finishDraft());
        await(r.finishStatement());
        r.statementBusy = false;
        await(r.createConformityStatement());
        // Runs last so that its failure is the latest notice, the one checked at the end of the
        // loop.
        await(r.uploadAnalogScan());
        EXPECT_EQ(r.mapImage, map);
        EXPECT_TRUE(r.draftPdf) << "Selesai sends the same draft again";
        EXPECT_EQ(r.scanBytes, measurementPdf());
        EXPECT_TRUE(r.scanLoaded);
        EXPECT_EQ(r.scanFiles, QStringList{"/tmp/scan.pdf"});
        EXPECT_EQ(page.remarks.value(0), "deskripsi");
        // If no upload was sent, value(0) gives a request without parts, and the assertion below
        // stops the test before parts[2] is read.
        const ApiRequest upload = fake().requestsFor("storedokumenanalog").value(0);
        ASSERT_EQ(upload.parts.size(), 3);
        EXPECT_EQ(upload.parts[2].data, "SU") << "both pages upload as SU";
        EXPECT_TRUE(page.seen.last().startsWith(floorPlan ? QStringLiteral("Gambar denah tidak dapat disimpan (")
                                                             : QStringLiteral("Surat ukur tidak dapat disimpan (")));
    }
}

// The limit is strict: 200 bytes are refused and 201 accepted. The gate looks only at the image,
// so no source is needed here.
TEST(MeasurementResultSource, MapImageSizeGate)
{
    CheckResults r(surveyDocumentResults, nullptr);
    for (const auto& [size, usable] : {std::pair{0, false}, {119, false}, {200, false}, {201, true}}) {
        r.mapImage = QByteArray(size, 'x');
        EXPECT_EQ(r.mapImageUsable(), usable) << size;
    }
}
