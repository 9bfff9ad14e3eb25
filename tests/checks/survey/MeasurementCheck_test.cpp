/*
 * Runs MeasurementCheck for survey documents and floor plans against a fake document service, with
 * no widgets. The fixture installs the fake as the current service, gives the check a pointer to
 * its own row list and gathers the notices the check emits. A typical test adds rows, sets canned
 * answers with answerDocument(), builds a check and runs one row with choose(), then reads the
 * check's state and the requests the fake recorded. Rows and answers must be in place before the
 * run, which asks for them as it goes. Tests of the later steps write the check's public fields
 * directly instead of walking there.
 */
#include "checks/survey/MeasurementCheck.h"
#include "documents/CheckResults.h"
#include "documents/DefaultMapImage.h"

#include "session/IdCipher.h"
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/FakeDocumentService.h"
#include "support/NoisyImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// One emission of noticeRequested, kept with its three arguments so that a test can compare the
// kind, the title and the exact text afterwards.
struct ShownNotice {
    NoticeKind kind;
    QString title;
    QString message;
};

// One polygon with a single ring of three corners that ends on its starting point, as a closed
// ring must. For x = 115.2 and y = -8.6 the corners are (115.2, -8.6), (115.2001, -8.6) and
// (115.2001, -8.5999).
GeoMultiPolygon box(double x, double y)
{
    GeoMultiPolygon g;
    g.coordinates = {{{{x, y}, {x + 1e-4, y}, {x + 1e-4, y + 1e-4}, {x, y}}}};
    return g;
}

// A survey document that passes every finding, which tests then spoil in one place. It has two
// editions whose order matters: index 0 is the active "su-late", index 1 the ended "su-early".
// Tests address them by these indexes, so a new edition belongs after them.
SurveyDocumentDetail survey(const QString& headerId)
{
    SurveyDocumentDetail d;
    d.rawDokumenPengukuran.DOKUMENPENGUKURANID = IdCipher::encryptOfficeId(headerId);
    d.rawDokumenPengukuran.PUNYAGAMBAR = QStringLiteral("1");
    d.rawDokumenPengukuran.VERIFIKASI = 1;
    for (const char* id : {"su-late", "su-early"}) {
        SurveyDocument e;
        e.SURATUKURID = IdCipher::encryptOfficeId(QString::fromLatin1(id));
        // The edition listed first has the later start, so the order in the list is not the order
        // of the dates. This lets tests tell "last in the list" from "latest by date".
        e.VALIDSEJAK = QString::fromLatin1(id) == QLatin1String("su-late") ? QStringLiteral("2022-01-01")
                                                                            : QStringLiteral("2019-01-01");
        e.PEGAWAIPEMBUKUAN = QStringLiteral("Pegawai");
        e.PEJABATPEMBUKUAN = QStringLiteral("Kepala");
        e.TANGGALPEMBUKUAN = QStringLiteral("2022-01-02");
        d.rawSuratUkur.append(e);
    }
    // The early edition ends on the day the late one starts, which leaves one edition without an
    // end date. Clearing this value makes both current, as the test of the approval roads does.
    d.rawSuratUkur[1].VALIDSAMPAI = QStringLiteral("2022-01-01");
    Parcel p;
    // The written and the mapped area are equal, so a comparison of the two has no difference to
    // report.
    p.LUASTERTULIS = 100;
    p.LUASPETA = 100;
    p.BATASBIDANG = box(115.2, -8.6);
    d.rawPersil = {p};
    return d;
}

// The floor-plan counterpart of survey(): one edition without an end date and one unit, passing
// every finding. Its tests send it through encodeFloorPlanDetail() as it is, with no keys put
// back.
FloorPlanDetail floorPlan(const QString& headerId)
{
    FloorPlanDetail d;
    d.rawDokumenPengukuran.DOKUMENPENGUKURANID = IdCipher::encryptOfficeId(headerId);
    FloorPlan e;
    e.GAMBARDENAHID = IdCipher::encryptOfficeId(QStringLiteral("gd-1"));
    e.VALIDSEJAK = QStringLiteral("2021-01-01");
    e.NAMAGEDUNG = QStringLiteral("Menara");
    e.LANTAI = QStringLiteral("2");
    e.PEGAWAIPEMBUKUAN = QStringLiteral("Pegawai");
    e.PEJABATPEMBUKUAN = QStringLiteral("Kepala");
    e.TANGGALPEMBUKUAN = QStringLiteral("2021-01-02");
    d.rawGambarDenah = {e};
    // The unit's outline uses plane coordinates around (1000, 2000), far outside the range of
    // longitude and latitude, unlike the parcel in survey().
    StrataUnit u;
    u.BATASBIDANG = box(1000, 2000);
    d.rawUnitRumahSusun = {u};
    return d;
}

// The detail as the service sends it: the writer leaves out the keys it only reads.
QByteArray surveyJson(const SurveyDocumentDetail& d)
{
    // Starts from the writer's output and puts the missing keys back from the struct. QJsonObject
    // and QJsonArray hand out copies here, so each changed part has to be inserted into its parent
    // again or the change is lost.
    QJsonObject o = QJsonDocument::fromJson(encodeSurveyDocumentDetail(d)).object();
    QJsonObject header = o.value("rawDokumenPengukuran").toObject();
    // The key is sent only when the optional holds a value, so a test that resets PUNYAGAMBAR gets
    // an answer without the key and not one with an empty text.
    if (d.rawDokumenPengukuran.PUNYAGAMBAR)
        header.insert("PUNYAGAMBAR", *d.rawDokumenPengukuran.PUNYAGAMBAR);
    if (d.rawDokumenPengukuran.VERIFIKASI)
        header.insert("VERIFIKASI", *d.rawDokumenPengukuran.VERIFIKASI);
    o.insert("rawDokumenPengukuran", header);
    QJsonArray editions = o.value("rawSuratUkur").toArray();
    for (qsizetype i = 0; i < editions.size(); ++i) {
        QJsonObject e = editions.at(i).toObject();
        // The array entry and the struct are matched by index, which relies on the writer keeping
        // the editions in their order.
        const SurveyDocument& src = d.rawSuratUkur.at(i);
        if (src.PERBAIKANDATA)
            e.insert("PERBAIKANDATA", *src.PERBAIKANDATA);
        // These two are plain values and not optionals, so they are written for every edition,
        // whatever they hold.
        e.insert("TERBITSUEL", src.TERBITSUEL);
        e.insert("PROSESESURATUKUR", src.PROSESESURATUKUR);
        editions.replace(i, e);
    }
    o.insert("rawSuratUkur", editions);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Wraps a detail in the answer of the stored-version service: the block id goes into data.id and
// the detail into data.konten. Both are pasted in as raw text, so the detail must be a complete
// JSON value and the id must need no escaping.
QByteArray storedAnswer(const QByteArray& detail, const QString& blockId)
{
    return QByteArray(R"({"err":false,"message":"","data":{"_id":"x","versi":"2.0","group_id":"g","dokumen":"Surat Ukur","id":")")
        + blockId.toUtf8() + R"(","created_at":{"$date":"2026-01-02T03:04:05Z"},"updated_at":{"$date":"2026-01-02T03:04:05Z"},"konten":)"
        + detail + "}}";
}

// The fixture owns what the check points at. A test's check is a local variable and so is
// destroyed before the fixture's members, which keeps its row pointer and the notice handler valid
// for its whole life.
class MeasurementCheckTest : public ::testing::Test {
protected:
    // The function-local static is built once, before the first test of the suite, and lives until
    // the program ends. The ids encrypted by the helpers and the tests rely on these settings.
    static void SetUpTestSuite() { static CipherSettings settings; }
    void SetUp() override { DocumentService::setCurrent(&fake); }
    // The fake is a member of the fixture and goes away with it, so the global pointer is cleared
    // first and does not dangle between tests.
    void TearDown() override { DocumentService::setCurrent(nullptr); }

    // The check gets the address of the fixture's list, not a copy. Rows added or cleared later
    // are seen by it, and resetAfterSave() removes its row from this same list.
    std::unique_ptr<MeasurementCheck> makeCheck(const MeasurementKind& kind)
    {
        auto check = std::make_unique<MeasurementCheck>(kind, &rows);
        // The check is both sender and context object, so the connection ends with it. Notices are
        // appended in the order of their emission, which is why tests read first() or last().
        QObject::connect(check.get(), &MeasurementCheck::noticeRequested, check.get(),
                         [this](NoticeKind k, const QString& t, const QString& m) { notices.append({k, t, m}); });
        return check;
    }
    // Takes the plain id and stores it encrypted, as the check expects it in a row. Tests use the
    // same plain id again to work out the parameters they expect in the requests.
    void addRow(const QString& plainId)
    {
        MeasurementDocumentSearchRow row;
        row.documentId = IdCipher::encryptOfficeId(plainId);
        rows.append(row);
    }
    // Sets the answers of one undisturbed run: not under repair, the detail, not electronic, step
    // "Mulai" and a readable picture. A later answer for the same operation takes the place of the
    // one set here, so a test calls this first and then overrides single operations.
    void answerDocument(const QString& detailOperation, const QByteArray& detail)
    {
        fake.answerJson(QStringLiteral("getstatusperbaikandokumen"), "false");
        fake.answerJson(detailOperation, detail);
        fake.answerJson(QStringLiteral("getstatusdokumenelektronik"), "false");
        fake.answerJson(QStringLiteral("getesuratukurstep"), "\"Mulai\"");
        fake.answer(QStringLiteral("viewgambar"), ApiResponse{200, noisyImage(), QStringLiteral("image/png")});
    }
    // The row chosen and the run awaited until its picture has been asked for, answered and read.
    void choose(MeasurementCheck& check, int index)
    {
        // Fits only a row whose run gets as far as the picture. A row refused earlier sends no
        // picture request, so the loop below would last until kHangGuardMs; for those the tests
        // call settle() on startCheck().
        auto task = check.startCheck(index);
        QElapsedTimer t;
        t.start();
        // Requests of earlier documents are still recorded in the fake, so the loop waits for the
        // number to grow, not for it to be above zero.
        const qsizetype pictures = fake.requestsFor(QStringLiteral("viewgambar")).size();
        // The picture is decoded on a worker: the run ends a turn after its answer.
        while (t.elapsed() < kHangGuardMs
               && (!task.isReady() || check.loading || fake.requestsFor(QStringLiteral("viewgambar")).size() == pictures))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A finished task and a sent picture request do not yet mean that the picture has been
        // read, so some more turns of the event loop let the worker's result arrive.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Runs the event loop until the task is done, with no condition about a picture. It takes the
    // task by value and so keeps it alive while waiting.
    void settle(QCoro::Task<void> task)
    {
        // Bodies written on a worker come back on a later turn.
        QElapsedTimer t;
        t.start();
        // Running into the time limit is not reported here; the expectations after the call are
        // what would then fail.
        while (!task.isReady() && t.elapsed() < kHangGuardMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The task being ready does not cover work that was queued beside it, so the loop turns a
        // little longer before the test looks at the result.
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Holds the canned answers and records the requests. Both last for one test, since a fresh
    // fixture is built for each.
    FakeDocumentService fake;
    QList<MeasurementDocumentSearchRow> rows;
    // Grows over the whole test. A test that counts notices for one case clears the list first.
    QList<ShownNotice> notices;
};

// The base case: with nothing wrong in the document every finding passes, the picture becomes the
// map image and the run stops at step 1. The findings are first checked to be present, since a
// loop over an empty list would pass without testing anything.
TEST_F(MeasurementCheckTest, CleanSurveyDocumentLoadsWithEveryFindingPassed)
{
    addRow(QStringLiteral("dp-1"));
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
    auto check = makeCheck(surveyDocumentKind());
    choose(*check, 0);
    EXPECT_EQ(check->step, 1);
    ASSERT_FALSE(check->findings.isEmpty());
    for (const Finding& f : check->findings)
        EXPECT_TRUE(f.passed) << f.message.toStdString();
    EXPECT_TRUE(check->hasMapImage);
    EXPECT_TRUE(check->descriptionConfirmed);
    EXPECT_EQ(check->mapImage(), noisyImage());
    // One parcel that is not deleted gives one polygon.
    EXPECT_EQ(check->layers.polygons.size(), 1);
    // The detail id travels encoded twice, the flag with "SU", the step id once.
    const QString enciphered = IdCipher::encryptParam(QStringLiteral("dp-1"));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getrawdetailsuratukurdraft"), QStringLiteral("dokumenid")),
              IdCipher::percentEncoded(enciphered));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getstatusdokumenelektronik"), QStringLiteral("tipe")), QStringLiteral("SU"));
    // The step is asked for the active edition "su-late", not for the ended one that comes last in
    // the list.
    EXPECT_EQ(fake.queryValue(QStringLiteral("getesuratukurstep"), QStringLiteral("dokumenid")),
              IdCipher::encryptParam(QStringLiteral("su-late")));
}

// Two documents are run on the same check. The first leaves a status and a picture behind, and the
// second supplies neither, so anything left over from the first would show.
TEST_F(MeasurementCheckTest, StatusAndPictureOfThePreviousDocumentDoNotCarryOver)
{
    addRow(QStringLiteral("dp-1"));
    addRow(QStringLiteral("dp-2"));
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
    // Replaces the "Mulai" set by answerDocument(), so that the status of the first document
    // differs from the starting value expected for the second.
    fake.answerJson(QStringLiteral("getesuratukurstep"), "\"TTE\"");
    auto check = makeCheck(surveyDocumentKind());
    EXPECT_EQ(check->mapImage(), placeholderMapImage()) << "a page starts with the placeholder";
    choose(*check, 0);
    ASSERT_EQ(check->approvalStatus, QStringLiteral("TTE"));

    // The second document sends no step request (an edition without a start date) and its
    // picture fails.
    SurveyDocumentDetail second = survey(QStringLiteral("hdr-2"));
    second.rawSuratUkur[0].VALIDSEJAK.reset();
    second.rawDokumenPengukuran.PUNYAGAMBAR.reset();
    // The only parcel is marked as deleted, which is why the second document draws no polygon.
    // Without this the layer would hold one again and leftovers could not be told apart.
    second.rawPersil[0].STATUSHAPUS = QStringLiteral("1");
    fake.answerJson(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(second));
    fake.failWithoutAnswer(QStringLiteral("viewgambar"));
    // Taken before the second run. An equal number afterwards proves that no step request was
    // sent, so the "Mulai" expected below cannot come from an answer.
    const qsizetype steps = fake.requestsFor(QStringLiteral("getesuratukurstep")).size();
    choose(*check, 1);
    EXPECT_EQ(fake.requestsFor(QStringLiteral("getesuratukurstep")).size(), steps);
    EXPECT_EQ(check->approvalStatus, QStringLiteral("Mulai"));
    EXPECT_EQ(check->mapImage(), placeholderMapImage()) << "the failed picture leaves the placeholder";
    EXPECT_FALSE(check->hasMapImage);
    EXPECT_TRUE(check->layers.polygons.isEmpty());
}

// A picture that is no whole image takes the road of a picture without an answer: the
// placeholder stays, and the floor plan says so as a failure while staying on the evaluation.
// Another status changes nothing on either page.
TEST_F(MeasurementCheckTest, PictureFailuresLeaveThePlaceholder)
{
    const QByteArray png = noisyImage();
    // The first half of the file keeps the PNG signature and lacks the end, so it can be
    // recognised as a PNG and still not be decoded as a whole image.
    const QByteArray cut = png.left(png.size() / 2);
    const QString failed = QStringLiteral("Gambar bidang tanah tidak dapat di unduh");
    const struct {
        const char* what;
        bool floorPlan;
        std::optional<ApiResponse> answer; // none: no answer at all
        // Whether the officer gets a notice. The survey page stays silent in its cases; the floor
        // plan reports a broken picture or a missing answer, but not a 404.
        bool told;
    } cases[] = {
        {"survey: a PNG cut short", false, ApiResponse{200, cut, QStringLiteral("image/png")}, false},
        {"survey: no answer", false, std::nullopt, false},
        {"floor plan: a PNG cut short", true, ApiResponse{200, cut, QStringLiteral("image/png")}, true},
        {"floor plan: a page of text", true, ApiResponse{200, "<html></html>", QStringLiteral("text/html")}, true},
        {"floor plan: no answer", true, std::nullopt, true},
        {"floor plan: 404", true, FakeDocumentService::status(404), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by all cases, so the rows and notices of the case before are
        // removed; index 0 is then this case's row and the number of notices is its own.
        rows.clear();
        notices.clear();
        addRow(QStringLiteral("dp-9"));
        if (c.floorPlan)
            answerDocument(QStringLiteral("getrawdetailGambarDenah"), encodeFloorPlanDetail(floorPlan(QStringLiteral("hdr-9"))));
        else
            answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
        if (c.answer)
            fake.answer(QStringLiteral("viewgambar"), *c.answer);
        else
            fake.failWithoutAnswer(QStringLiteral("viewgambar"));
        // Each case gets a new check, whose image starts as the placeholder. The comparison below
        // therefore shows that a failed picture never replaced it.
        auto check = makeCheck(c.floorPlan ? floorPlanKind() : surveyDocumentKind());
        choose(*check, 0);
        EXPECT_EQ(check->step, 1);
        EXPECT_FALSE(check->loading);
        for (const Finding& f : check->findings)
            EXPECT_TRUE(f.passed) << f.message.toStdString();
        EXPECT_EQ(check->mapImage(), placeholderMapImage());
        if (c.told) {
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices.first().kind, NoticeKind::Failure);
            EXPECT_EQ(notices.first().title, QStringLiteral("Perhatian"));
            EXPECT_EQ(notices.first().message, failed);
        } else {
            EXPECT_TRUE(notices.isEmpty());
        }
    }
    const QString flag = QStringLiteral("getstatusdokumenelektronik");
    // The fake has recorded the flag requests of all cases, so the last one is picked by its
    // index. It belongs to a floor plan, which sends "GD" where the survey page sends "SU".
    EXPECT_EQ(fake.queryValue(flag, QStringLiteral("tipe"), fake.requestsFor(flag).size() - 1), QStringLiteral("GD"));
}

// The repair question comes before anything is replaced: with the answer "true" the run ends with
// a notice and step 0, while the findings of the document loaded before stay in place.
TEST_F(MeasurementCheckTest, RepairAnswerLeavesThePreviousFindings)
{
    addRow(QStringLiteral("dp-9"));
    answerDocument(QStringLiteral("getrawdetailGambarDenah"), encodeFloorPlanDetail(floorPlan(QStringLiteral("hdr-9"))));
    auto check = makeCheck(floorPlanKind());
    choose(*check, 0);
    const QList<Finding> before = check->findings;
    fake.answerJson(QStringLiteral("getstatusperbaikandokumen"), "true");
    // The refused run never asks for a picture, so it is awaited with settle() and not with
    // choose().
    settle(check->startCheck(0));
    EXPECT_EQ(check->findings, before);
    EXPECT_EQ(check->step, 0);
    EXPECT_FALSE(check->loading);
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last().message, QStringLiteral("Buku tanah sedang diperbaiki"));
}

// One loaded document goes through three stored-version checks: a matching block, a block of
// another edition and an empty version list. Only the first leads to step 9; the other two end in
// a notice.
TEST_F(MeasurementCheckTest, StoredVersionCheckMatchesTheLatestActiveEdition)
{
    addRow(QStringLiteral("dp-1"));
    const SurveyDocumentDetail shown = survey(QStringLiteral("hdr-1"));
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(shown));
    auto check = makeCheck(surveyDocumentKind());
    choose(*check, 0);
    const QList<Finding> live = check->findings;

    // The version expected to be fetched is "2.0". It is the greatest of the three when compared
    // as text, because "2" sorts after "1", although 10.0 is the greatest as a number.
    fake.answerJson(QStringLiteral("getversidokumenmongo"), R"(["1.0","2.0","10.0"])");
    // The last edition in answer order is the ended one; the block carries the active one.
    fake.answerJson(QStringLiteral("getdetaildokumenmongo"),
                    storedAnswer(surveyJson(shown), shown.rawSuratUkur[0].SURATUKURID));
    settle(check->loadStoredVersion());
    EXPECT_EQ(check->step, 9);
    // The stored content lists two editions, but one has an end date, and the finding about a
    // single edition still passes. The lists are compared whole, so an additional finding or
    // another order fails as well.
    EXPECT_EQ(check->storedFindings, (QList<Finding>{Finding(QStringLiteral("Surat Ukur hanya memiliki satu edisi"),
                                                             Category::Struktur, true, 0),
                                                     Finding(QStringLiteral("Surat Ukur hanya memiliki satu persil"),
                                                             Category::Struktur, true, 0)}));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getversidokumenmongo"), QStringLiteral("tipe")), QStringLiteral("Surat Ukur"));
    // The group is the id in the document's header, "hdr-1", and not the id of the tapped row,
    // "dp-1".
    EXPECT_EQ(fake.queryValue(QStringLiteral("getversidokumenmongo"), QStringLiteral("groupid")),
              IdCipher::encryptParam(QStringLiteral("hdr-1")));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getdetaildokumenmongo"), QStringLiteral("versi")), QStringLiteral("2.0"));

    // A block of another edition: the warning, nothing else.
    check->step = 1;
    fake.answerJson(QStringLiteral("getdetaildokumenmongo"),
                    storedAnswer(surveyJson(shown), shown.rawSuratUkur[1].SURATUKURID));
    // The block now carries the id of "su-early". It is an edition of the same document, yet not
    // the active one, so it counts as not found and the step stays at 1.
    settle(check->loadStoredVersion());
    EXPECT_EQ(check->step, 1);
    EXPECT_EQ(notices.last().message, QStringLiteral("Blok Data Tidak Ditemukan"));

    // An empty list: a notice, and the live findings stay the live check's.
    fake.answerJson(QStringLiteral("getversidokumenmongo"), "[]");
    settle(check->loadStoredVersion());
    EXPECT_EQ(check->findings, live);
    EXPECT_EQ(notices.last().message,
              QStringLiteral("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi"));
}

// "Last" means the last in the list, not the latest by date. A mark on index 0, the active edition
// with the later start, offers no revision; a mark on index 1, the ended edition, does.
TEST_F(MeasurementCheckTest, RevisionOnlyForALastEditionMarkedForRepair)
{
    addRow(QStringLiteral("dp-1"));
    SurveyDocumentDetail d = survey(QStringLiteral("hdr-1"));
    d.rawSuratUkur[0].PERBAIKANDATA = 1;
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(d));
    auto check = makeCheck(surveyDocumentKind());
    choose(*check, 0);
    EXPECT_FALSE(check->offersRevision());

    d.rawSuratUkur[1].PERBAIKANDATA = 1;
    d.rawSuratUkur[0].PERBAIKANDATA = 0;
    fake.answerJson(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(d));
    choose(*check, 0);
    ASSERT_TRUE(check->offersRevision());
    fake.answerJson(QStringLiteral("openeditsu"), "true");
    check->step = 1;
    settle(check->openForEdit());
    const QList<ApiRequest> sent = fake.requestsFor(QStringLiteral("openeditsu"));
    ASSERT_EQ(sent.size(), 1);
    // The body has a single key with the row's id encrypted once, without the additional
    // percent-encoding that the detail request applies to the same id.
    EXPECT_EQ(sent.first().jsonBody, QByteArray(R"({"dokumenid":")")
                                         + IdCipher::encryptParam(QStringLiteral("dp-1")).toUtf8() + "\"}");
    EXPECT_EQ(check->step, 0);
    EXPECT_EQ(notices.last().message, QStringLiteral("Surat Ukur berhasil dibuka"));
}

// "Revisi" and "Cek Blok Data" answered after the officer chose another document: that
// document's evaluation stays; the opening of the earlier one for editing, which changed it on
// the service, is told, and the stored check of the earlier one is not.
TEST_F(MeasurementCheckTest, AnswersForAnEarlierDocumentChangeNothing)
{
    // Each case names the operation whose answer comes late. "openeditsu" serves both kinds of
    // document, and only the wording of the notice differs; a failure has the HTTP status at its
    // end, as in "Surat ukur gagal dibuka 500".
    const struct {
        bool floorPlan;
        const char* op;
        int status;
        const char* notice; // "Revisi" is told in its own words; none for the stored check
    } cases[] = {{false, "openeditsu", 200, "Surat Ukur berhasil dibuka"},
                 {false, "openeditsu", 500, "Surat ukur gagal dibuka 500"},
                 {true, "openeditsu", 200, "Gambar denah berhasil dibuka"},
                 {true, "openeditsu", 500, "Gambar denah gagal dibuka 500"},
                 {false, "getversidokumenmongo", 500, nullptr},
                 {true, "getversidokumenmongo", 500, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.floorPlan ? "floor plan " : "survey ") << c.op << " " << c.status);
        rows.clear();
        addRow(QStringLiteral("dp-1"));
        addRow(QStringLiteral("dp-2"));
        if (c.floorPlan)
            answerDocument(QStringLiteral("getrawdetailGambarDenah"), encodeFloorPlanDetail(floorPlan(QStringLiteral("hdr-9"))));
        else
            answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
        auto check = makeCheck(c.floorPlan ? floorPlanKind() : surveyDocumentKind());
        choose(*check, 0);
        fake.answer(QString::fromLatin1(c.op), FakeDocumentService::status(c.status));
        // Only this operation is held back. The other requests are still answered, otherwise the
        // run of the second document could not finish while the first one's answer is pending.
        fake.holdOnly({QString::fromLatin1(c.op)});
        // The returned task is not awaited here, because its answer is held until releaseAll();
        // waiting for it would use up the whole time limit.
        if (QByteArray(c.op) == "openeditsu")
            check->openForEdit();
        else
            check->loadStoredVersion();
        choose(*check, 1);
        ASSERT_EQ(check->step, 1);
        // Cleared after the second document has loaded, so whatever is counted below was caused by
        // the late answer.
        notices.clear();
        // The hold is lifted before the waiting answers are let go, so a request sent in reaction
        // to them is not held in turn.
        fake.holdOnly({});
        fake.releaseAll();
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(check->step, 1);
        if (c.notice) {
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices.last().message, QString::fromLatin1(c.notice));
        } else {
            EXPECT_TRUE(notices.isEmpty()) << (notices.isEmpty() ? "" : notices.last().message.toStdString());
        }
    }
}

// The gate of "Pengesahan" / "Lanjut", in its order: the image size, the two confirmations
// while the status is "MULAI", then the electronic row (with a status on the survey page).
TEST_F(MeasurementCheckTest, ApprovalGateOfTheTextualCheck)
{
    struct Case {
        const char* name;
        bool floorPlan;
        qsizetype imageBytes;
        bool confirmed;
        QString status;
        bool electronicRow;
        int step;         // where the gate leads; 3 when refused
        QString refusal;  // the warning, when refused
    };
    const QString tooSmall = QStringLiteral("Terdapat kesalahan pada gambar bidang tanah, silahkan diulangi lagi");
    const QString unverified = QStringLiteral("Masih ada elemen data yang belum diverifikasi");
    // The size limit lies between 200 and 201 bytes: 200 is refused and 201 passes. A row that is
    // not electronic leads to step 5 and an electronic one to step 6, except on the survey page
    // with an empty status, which leads to 5. With "TTE" the missing confirmation is not asked
    // for, so 300 bytes on an electronic row reach step 6.
    const QList<Case> cases{
        {"placeholder image", false, 119, true, "Mulai", false, 3, tooSmall},
        {"200 bytes is still none", false, 200, true, "Mulai", false, 3, tooSmall},
        {"201 bytes passes", false, 201, true, "Mulai", false, 5, {}},
        {"floor-plan image text", true, 200, true, "Mulai", false, 3,
         QStringLiteral("Terdapat kesalahan pada gambar unit rumah susun, silahkan diulangi lagi")},
        {"unconfirmed at the start status", false, 300, false, "MULAI", false, 3, unverified},
        {"unconfirmed past the start status", false, 300, false, "TTE", true, 6, {}},
        {"electronic row", false, 300, true, "Mulai", true, 6, {}},
        {"survey: electronic row without status", false, 300, true, "", true, 5, {}},
        {"floor plan: electronic row without status", true, 300, true, "", true, 6, {}},
    };
    for (const Case& c : cases) {
        rows.clear();
        notices.clear();
        addRow(QStringLiteral("dp-1"));
        // Set before the row is chosen. This text in the search row marks it as electronic,
        // separately from the service's flag, which answerDocument() leaves at "false".
        if (c.electronicRow)
            rows[0].processStatus = QStringLiteral("Elektronik");
        if (c.floorPlan)
            answerDocument(QStringLiteral("getrawdetailGambarDenah"),
                           encodeFloorPlanDetail(floorPlan(QStringLiteral("hdr-1"))));
        else
            answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
        auto check = makeCheck(c.floorPlan ? floorPlanKind() : surveyDocumentKind());
        choose(*check, 0);
        // The run sets the image, the confirmation and the status itself, so the case's values are
        // written after choose(); before it they would be overwritten.
        check->hasMapImage = true;
        // mapImage() returns a reference that can be assigned to. The bytes are no picture, which
        // is enough here because the gate is tested by their number.
        check->mapImage() = QByteArray(c.imageBytes, 'p');
        check->descriptionConfirmed = c.confirmed;
        check->approvalStatus = c.status;
        check->step = 3;
        check->continueToApproval();
        EXPECT_EQ(check->step, c.step) << c.name;
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(notices.isEmpty()) << c.name;
        } else {
            ASSERT_EQ(notices.size(), 1) << c.name;
            EXPECT_EQ(notices.first().message, c.refusal) << c.name;
        }
    }
}

// Which view steps 5 and 6 show: the captcha for a document outside the electronic process,
// the statement or the draft at the start status, else the status line or the approval card.
TEST_F(MeasurementCheckTest, ApprovalRoadsOfStepsFiveAndSix)
{
    struct Case {
        const char* name;
        bool electronic;
        // How many current editions are in the electronic process, from 0 to 2. Step 5 shows the
        // statement for exactly one; none or two lead to the captcha.
        int inProcessEditions;
        bool firstCurrentElectronic;
        bool allEnded;
        QString status;
        ApprovalRoad step5;
        ApprovalRoad step6;
    };
    // Step 5 depends on the number of editions in process, step 6 on whether the first current
    // edition is electronic. With two in process and the first one electronic, step 5 gives
    // Captcha and step 6 still gives Draft; with one in process and the first not electronic, it
    // is Statement and then StatusLine.
    const QList<Case> cases{
        {"not electronic", false, 1, true, false, "Mulai", ApprovalRoad::Captcha, ApprovalRoad::Captcha},
        {"one in process", true, 1, true, false, "Mulai", ApprovalRoad::Statement, ApprovalRoad::Draft},
        {"lower-case start status", true, 1, true, false, "mulai", ApprovalRoad::Statement, ApprovalRoad::Draft},
        {"two in process", true, 2, true, false, "Mulai", ApprovalRoad::Captcha, ApprovalRoad::Draft},
        {"signed", true, 1, true, false, "TTE", ApprovalRoad::StatusLine, ApprovalRoad::SignedBook},
        {"first current not electronic", true, 1, false, false, "Mulai", ApprovalRoad::Statement,
         ApprovalRoad::StatusLine},
        {"every edition ended", true, 0, true, true, "Mulai", ApprovalRoad::Captcha, ApprovalRoad::StatusLine},
    };
    for (const Case& c : cases) {
        // No row is chosen and no request is needed: the detail, the flag and the status are put
        // into the check by hand, and routeApproval() decides from them and the step.
        auto check = makeCheck(surveyDocumentKind());
        SurveyDocumentDetail d = survey(QStringLiteral("hdr-1"));
        d.rawSuratUkur[0].ESURATUKUR = c.firstCurrentElectronic ? QStringLiteral("1") : QStringLiteral("0");
        d.rawSuratUkur[0].PROSESESURATUKUR = c.inProcessEditions >= 1 ? 1 : 0;
        if (c.inProcessEditions == 2) {
            // The second edition of survey() is ended. It has to be current again to count as in
            // process, so its end date is removed along with setting the flag.
            d.rawSuratUkur[1].VALIDSAMPAI.reset();
            d.rawSuratUkur[1].PROSESESURATUKUR = 1;
        }
        // Index 1 already has an end date, so ending index 0 leaves the document without a current
        // edition.
        if (c.allEnded)
            d.rawSuratUkur[0].VALIDSAMPAI = QStringLiteral("2023-01-01");
        check->surveyDetail = std::make_shared<const SurveyDocumentDetail>(d);
        check->electronicDocument = c.electronic;
        check->approvalStatus = c.status;
        check->step = 5;
        EXPECT_EQ(check->routeApproval(), c.step5) << c.name;
        check->step = 6;
        EXPECT_EQ(check->routeApproval(), c.step6) << c.name;
    }
}

TEST_F(MeasurementCheckTest, CaptchaIsTrimmedExactAndSavesTheScoreAtEachMatch)
{
    addRow(QStringLiteral("dp-1"));
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
    fake.answerJson(QStringLiteral("savekelengkapansu"), "true");
    auto check = makeCheck(surveyDocumentKind());
    choose(*check, 0);
    check->step = 5;
    check->captchaText = QStringLiteral("aB3xY");
    // Differs from the shown text in upper and lower case only, which is enough to be refused.
    check->captchaInput = QStringLiteral("ab3xy");
    check->checkCaptcha();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.last().message, QStringLiteral("Captcha tidak sesuai"));
    // The space at the end is ignored in the comparison but stays in the field, as the last
    // expectation of this test shows.
    check->captchaInput = QStringLiteral("aB3xY ");
    // A match neither closes the step nor empties the field, so the same input matches a second
    // time and sends a second save.
    for (int match = 0; match < 2; ++match) {
        check->checkCaptcha();
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(fake.requestsFor(QStringLiteral("savekelengkapansu")).size(), 2) << "each match saves again";
    EXPECT_EQ(notices.last().message, QStringLiteral("Skor validasi telah disimpan"));
    EXPECT_EQ(check->step, 5);
    EXPECT_EQ(check->captchaInput, QStringLiteral("aB3xY "));
}

TEST_F(MeasurementCheckTest, ApprovalCardLines)
{
    auto check = makeCheck(surveyDocumentKind());
    SurveyDocumentDetail d = survey(QStringLiteral("hdr-1"));
    d.rawDokumenPengukuran.NOMORLENGKAP = QStringLiteral("00012/Kuta/2022");
    // The first edition is deleted: the card reads the first current one that is not.
    SurveyDocument deleted = d.rawSuratUkur[0];
    deleted.STATUSHAPUS = QStringLiteral("1");
    deleted.PEGAWAIPEMBUKUAN = QStringLiteral("Dihapus");
    // Prepending moves the two editions up by one: the active edition is now at index 1, and the
    // changes below go there.
    d.rawSuratUkur.prepend(deleted);
    d.rawSuratUkur[1].TANGGALPEMBUKUAN = QStringLiteral("2022-01-02T23:30:00+07:00");
    check->surveyDetail = std::make_shared<const SurveyDocumentDetail>(d);
    check->approvalStatus = QStringLiteral("TTE");
    SignedBookSummary s = check->signedBookSummary();
    EXPECT_TRUE(s.isSigned);
    EXPECT_EQ(s.book, QStringLiteral("Surat Ukur Nomor: 00012/Kuta/2022"));
    // The signer is taken from PEGAWAIPEMBUKUAN; "Kepala" in PEJABATPEMBUKUAN does not appear on
    // this line.
    EXPECT_EQ(s.signer, QStringLiteral("Ditandatangani oleh: Pegawai"));
    EXPECT_EQ(s.date, QStringLiteral("Tanggal: 02 Januari 2022")) << "the wall date, not UTC";
    EXPECT_EQ(s.status, QStringLiteral("Status Pengesahan: TTE"));

    d.rawSuratUkur[1].PEGAWAIPEMBUKUAN.reset();
    d.rawSuratUkur[1].TANGGALPEMBUKUAN.reset();
    // The check holds its own constant copy of the detail, so changes to d reach it only through a
    // new assignment.
    check->surveyDetail = std::make_shared<const SurveyDocumentDetail>(d);
    check->approvalStatus = QStringLiteral("tte");
    s = check->signedBookSummary();
    EXPECT_FALSE(s.isSigned) << "only TTE exactly";
    // Missing values leave the label with nothing after it; the line is not dropped. The floor
    // plan below, which has no full number, follows the same rule.
    EXPECT_EQ(s.signer, QStringLiteral("Ditandatangani oleh: "));
    EXPECT_EQ(s.date, QStringLiteral("Tanggal: "));

    auto plan = makeCheck(floorPlanKind());
    plan->floorPlanDetail = std::make_shared<const FloorPlanDetail>(floorPlan(QStringLiteral("hdr-9")));
    EXPECT_EQ(plan->signedBookSummary().book, QStringLiteral("Gambar Denah Nomor: "));
}

// A tapped row that the gate refuses leaves the document on screen as the officer left it:
// the printed map image and its flag, the confirmed description and its remark, the status.
TEST_F(MeasurementCheckTest, RefusedRowKeepsWhatTheOfficerConfirmed)
{
    addRow(QStringLiteral("dp-1"));
    addRow(QStringLiteral("dp-2"));
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
    fake.answerJson(QStringLiteral("getesuratukurstep"), "\"TTE\"");
    auto check = makeCheck(surveyDocumentKind());
    choose(*check, 0);
    // Stands for an image printed from the map. It differs from both the downloaded picture and
    // the placeholder, so a reload or a reset would be noticed.
    const QByteArray printed(4096, 'm');
    check->mapImage() = printed;
    check->hasMapImage = true;
    // Sets the flag and stores the remark under index 0 in one call, which is why both are checked
    // after each refusal.
    check->toggleDescriptionConfirmed(true, QStringLiteral("Uraian bidang"));

    // Two ways to be refused: the service says that the document is under repair, or the question
    // itself fails with status 500. Neither may touch the document on screen.
    for (const char* gate : {"true", "500"}) {
        if (QByteArray(gate) == "500")
            fake.answer(QStringLiteral("getstatusperbaikandokumen"), FakeDocumentService::status(500));
        else
            fake.answerJson(QStringLiteral("getstatusperbaikandokumen"), gate);
        settle(check->startCheck(1));
        EXPECT_EQ(check->mapImage(), printed) << gate;
        EXPECT_TRUE(check->hasMapImage) << gate;
        EXPECT_TRUE(check->descriptionConfirmed) << gate;
        EXPECT_EQ(check->conformityRemarks.value(0), QStringLiteral("Uraian bidang")) << gate;
        EXPECT_EQ(check->approvalStatus, QStringLiteral("TTE")) << gate;
    }
}

// After a save only the state tied to the process is reset: the row, the step and the status. The
// confirmation, its remark and the map image survive until another document is loaded.
TEST_F(MeasurementCheckTest, ResetAfterSaveDropsTheRowAndKeepsTheConfirmations)
{
    addRow(QStringLiteral("dp-1"));
    addRow(QStringLiteral("dp-2"));
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
    auto check = makeCheck(surveyDocumentKind());
    choose(*check, 0);
    check->toggleDescriptionConfirmed(true, QStringLiteral("Uraian bidang"));
    check->mapImage() = QByteArray(4096, 'm');
    check->approvalStatus = QStringLiteral("Persiapan");
    check->step = 6;
    check->resetAfterSave();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().documentId, IdCipher::encryptOfficeId(QStringLiteral("dp-2")));
    EXPECT_EQ(check->step, 0);
    // The index is 0 both before and after the reset, but it now points at "dp-2", since the saved
    // row was removed from the front of the list.
    EXPECT_EQ(check->selectedRowIndex, 0);
    EXPECT_EQ(check->approvalStatus, QStringLiteral("Mulai"));
    EXPECT_TRUE(check->descriptionConfirmed);
    EXPECT_EQ(check->conformityRemarks.value(0), QStringLiteral("Uraian bidang"));
    EXPECT_EQ(check->mapImage().size(), 4096);
}

TEST_F(MeasurementCheckTest, DefaultMapImageOnlyWhenNeitherOfficeNorDocumentIsElectronic)
{
    auto check = makeCheck(surveyDocumentKind());
    // The first element names std::tuple so that the type of the list can be deduced; the others
    // are bare braces and take their type from it. Of the four combinations only false and false
    // allows the default image.
    for (const auto& [office, document, expected] :
         {std::tuple{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}}) {
        check->isElectronicOffice = office;
        check->electronicDocument = document;
        EXPECT_EQ(check->usesDefaultMapImage(), expected) << office << document;
    }
    check->isElectronicOffice = false;
    check->electronicDocument = false;
    check->step = 2;
    // Taking the default image counts as having a map image and moves from step 2 straight to step
    // 3.
    check->takeDefaultMapImage();
    EXPECT_TRUE(check->hasMapImage);
    EXPECT_EQ(check->step, 3);
}

// The statement and the draft that cannot be made, and the saves that fail, leave the
// description, its remark and the map image as the officer left them, and "Simpan" again.
TEST_F(MeasurementCheckTest, FailedDocumentsAndSavesKeepWhatTheOfficerConfirmed)
{
    addRow(QStringLiteral("dp-1"));
    answerDocument(QStringLiteral("getrawdetailsuratukurdraft"), surveyJson(survey(QStringLiteral("hdr-1"))));
    auto check = makeCheck(surveyDocumentKind());
    choose(*check, 0);
    const QByteArray image(4096, 'm');
    check->mapImage() = image;
    check->toggleDescriptionConfirmed(true, QStringLiteral("Uraian bidang"));
    // Checks the same four things after each failure. The text passed in names the failed action,
    // so a broken expectation tells which of the four calls caused it.
    const auto kept = [&](const char* after) {
        EXPECT_TRUE(check->descriptionConfirmed) << after;
        EXPECT_EQ(check->conformityRemarks.value(0), QStringLiteral("Uraian bidang")) << after;
        EXPECT_EQ(check->mapImage(), image) << after;
        EXPECT_FALSE(check->results().approvalSaving) << after;
    };
    // All four operations fail from the start. The saves further down therefore run without a
    // statement or a draft having been made, and each still has to leave approvalSaving at false.
    for (const char* op : {"createkesesuaiansu", "getdraftsu", "savekesesuaiansu", "saveDraftsu"})
        fake.answer(QString::fromLatin1(op), FakeDocumentService::status(500));
    settle(check->results().createConformityStatement());
    kept("a statement that cannot be made");
    settle(check->results().generateDraftBook());
    kept("a draft that cannot be made");
    settle(check->results().finishStatement());
    kept("a statement save that fails");
    settle(check->results().finishDraft());
    kept("a draft save that fails");
}

} // namespace
