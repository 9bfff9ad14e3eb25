/*
 * Drives a strata book check against a faked document service and compares the step it ends on,
 * the notices it emits and the data it keeps. Some tests fill the state's fields directly and call
 * one method; others set search rows, register service answers and then choose a row, which runs
 * the whole load. Answers have to be registered before the choice, because choosing pumps the
 * event loop until the run has ended. By default the rule run is replaced by an empty one, so a
 * test that needs a real rule installs it before choosing. The last test needs no state object and
 * checks which register entries get a record page.
 */
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/FakeDocumentService.h"
#include "support/NoisyImage.h"

#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/StrataBookRecordPageChoice.h"
#include "checks/strata/StrataBookRun.h"
#include "documents/CheckResults.h"
#include "rules/strata/StrataBookRules.h"
#include "session/IdCipher.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Test cipher keys for the whole program: service ids are made and deciphered throughout.
void useTestCipher()
{
    // Constructed on the first call only and kept until the program ends, so the fixture's suite
    // setup and the plain TEST at the end can both call this, in either order or with only one of
    // them running.
    static CipherSettings settings;
}

// An id as the service issues it.
QString serviceIssued(const QString& plain)
{
    return IdCipher::encryptOfficeId(plain);
}

// One emission of noticeRequested, stored by value so that a test can still inspect it after the
// call that caused it has returned.
struct ShownNotice {
    NoticeKind kind;
    QString title;
    QString message;
};

// Sets only what identifies an entry. Tests that depend on VERIFIKASI or TANPAPENERBITAN set them
// on the returned entry before it goes into a book.
RegisterEntry strataEntry(const QString& id, qint64 sequence, const QString& type)
{
    RegisterEntry e;
    e.CATATANID = id;
    e.URUTAN = sequence;
    e.TIPE = type;
    return e;
}

// Records made here share one id and differ only in PROSESESERTIPIKAT, which is what the approval
// test counts.
StrataBook bookRecord(bool inProcess)
{
    StrataBook b;
    b.BUKUTANAHHMSRSID = QStringLiteral("HMSRS-1");
    b.PROSESESERTIPIKAT = inProcess ? 1 : 0;
    return b;
}

// The deleted mark has three forms: std::nullopt leaves it unset, "0" states that the unit is kept
// and "1" that it is deleted. The map test relies on the first two being treated alike.
StrataUnit unit(std::optional<QString> deleted, bool withBoundary)
{
    StrataUnit u;
    u.STATUSHAPUS = std::move(deleted);
    if (withBoundary) {
        GeoMultiPolygon boundary;
        // One polygon with a single ring. Its last point repeats the first, so the four points
        // close a triangle; the order within a point is longitude, then latitude.
        boundary.coordinates = {{{{115.0, -8.0}, {115.001, -8.0}, {115.001, -8.001}, {115.0, -8.0}}}};
        u.BATASBIDANG = boundary;
    }
    return u;
}

// The entries keep the order they are given in, which need not be the order of their sequence
// numbers. Unit and book lists are not filled here, so a test that needs them assigns them
// afterwards.
std::shared_ptr<StrataBookDetail> strataBook(QList<RegisterEntry> entries)
{
    auto d = std::make_shared<StrataBookDetail>();
    d->rawCatatan = std::move(entries);
    d->rawDokumenHak.NOMOR = QStringLiteral("00123");
    d->rawDokumenHak.DOKUMENHAKID = serviceIssued(QStringLiteral("HMSRS-DOC-1"));
    return d;
}

// The number is the same for each row, so two rows of one list are told apart by their enciphered
// document id.
LandBookSearchRow searchRow(const QString& plainId, const QString& processStatus)
{
    LandBookSearchRow r;
    r.documentId = serviceIssued(plainId);
    r.processStatus = processStatus;
    r.number = QStringLiteral("00123");
    return r;
}

// The fixture's default rule run. It finishes without suspending and adds no finding, so a test
// that loads a book is not affected by what the real rules would say about the small test data.
QCoro::Task<void> noRules(std::shared_ptr<StrataBookRun>)
{
    co_return;
}

// A small book that loads: one opening entry, the document and one measurement document. Both ids
// go into a single arg call, so a percent sign in the first enciphered id cannot be taken for the
// placeholder of the second.
QByteArray detailJson()
{
    return QStringLiteral(R"({"rawCatatan":[{"CATATANID":"C0","URUTAN":0,"TIPE":"HAK MILIK RUMAH SUSUN","VERIFIKASI":"1"}],)"
                          R"("rawDokumenHak":{"DOKUMENHAKID":"%1","NOMOR":"00123"},)"
                          R"("rawDokumenPengukuran":[{"DOKUMENPENGUKURANID":"%2","TIPEDOKUMENID":"GD","WILAYAHID":"3201010002",)"
                          R"("NAMAWILAYAH":"Cibeureum","NOMORLENGKAP":"00012/2019","NOMOR":"00012","TAHUN":2019,)"
                          R"("VALIDSEJAK":"2019-04-10T00:00:00Z","VERIFIKASI":1,"PUNYAGAMBAR":"1","STATUSHAPUS":"0"}]})")
        .arg(serviceIssued(QStringLiteral("HMSRS-DOC-1")), serviceIssued(QStringLiteral("DP-1")))
        .toUtf8();
}

// The condition is tested before the clock, so one that already holds returns true without
// processing a single event. When time runs out the result is false, which turns a hang into a
// failed assertion in the calling test.
bool settlesWithin(const std::function<bool()>& condition, int timeoutMs = kHangGuardMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Returns at once when nothing is queued, so the loop polls instead of sleeping. The limit
        // is looked at only between passes, so the wait can run over it by the length of one pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// GoogleTest builds a new fixture object for each test, so state, answers and notices never carry
// over between tests, only between the passes of a loop inside one. The fake is declared before
// the state and therefore outlives it.
class StrataBookCheckStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useTestCipher(); }
    void SetUp() override
    {
        // The state member already exists at this point; what matters is that the fake is current
        // before the first request.
        DocumentService::setCurrent(&fake);
        state.setRunRules(noRules);
        // Sender and receiver live in the same thread, so the lambda runs inside the emission. A
        // test can read notices right after a synchronous call, without pumping events.
        QObject::connect(&state, &BookCheckState::noticeRequested, &state,
                         [this](NoticeKind kind, const QString& title, const QString& message) {
                             notices.append({kind, title, message});
                         });
    }
    // Runs before the members are destroyed, so the current service never points at a fake that is
    // gone.
    void TearDown() override { DocumentService::setCurrent(nullptr); }

    // Replaces the whole list; the index given to choose counts within the latest one.
    void rows(QList<LandBookSearchRow> list) { state.search().searchRows = std::move(list); }
    // A choice of the row through the repair gate, the load and the run, answered by the fake.
    void choose(int index)
    {
        auto start = state.startStrataBookCheck(index);
        // A failed ASSERT in a helper leaves only the helper. The test goes on after a timeout,
        // with the failure already recorded.
        ASSERT_TRUE(settlesWithin([&] { return !state.runPending(); }));
    }
    // Registers what one choice asks for: no repair pending, the detail, the electronic flag and a
    // refused picture. The bodies stay valid even with a failing status, so a test that passes 401
    // shows that the status alone stops the load. The 404 means there is no map image unless a
    // test answers viewgambar itself.
    void answerLoad(int detailStatus = 200, int flagStatus = 200)
    {
        fake.answerJson(QStringLiteral("getstatusperbaikandokumen"), "false");
        fake.answerJson(QStringLiteral("getrawdetailbthmsrs"), detailJson(), detailStatus);
        fake.answerJson(QStringLiteral("getstatusdokumenelektronik"), "true", flagStatus);
        fake.answer(QStringLiteral("viewgambar"), FakeDocumentService::status(404));
    }
    // Gives an empty string when nothing was shown, so comparing it with an expected text fails
    // cleanly instead of reading from an empty list.
    QString lastMessage() const { return notices.isEmpty() ? QString() : notices.last().message; }

    FakeDocumentService fake;
    StrataBookCheckState state;
    QList<ShownNotice> notices;
};

// Without both the picture and the electronic flag the road is Captcha at either step. With both,
// step 6 needs exactly one record in process: "Mulai" in any case then gives Statement and
// "Persiapan" gives StatusLine, while 0 or 2 records fall back to Captcha. Step 7 ignores that
// count and goes by status to Draft or SignedBook, unless the latest entry is an unissued repair,
// which brings the step 6 choice back.
TEST_F(StrataBookCheckStateTest, ApprovalGateRoadsByFlagsRecordsStatusAndStep)
{
    struct Case {
        bool picture;
        bool electronic;
        int inProcess;
        QString status;
        int step;
        bool latestIsUnissuedRepair;
        ApprovalRoad road;
    };
    const QList<Case> cases{
        {false, true, 1, "Mulai", 6, false, ApprovalRoad::Captcha},
        {true, false, 1, "Mulai", 6, false, ApprovalRoad::Captcha},
        {false, false, 1, "Mulai", 7, false, ApprovalRoad::Captcha},
        {true, false, 1, "Mulai", 7, false, ApprovalRoad::Captcha},
        {true, true, 0, "Mulai", 6, false, ApprovalRoad::Captcha},
        {true, true, 1, "MULAI", 6, false, ApprovalRoad::Statement},
        {true, true, 1, "Persiapan", 6, false, ApprovalRoad::StatusLine},
        {true, true, 2, "Mulai", 6, false, ApprovalRoad::Captcha},
        {true, true, 0, "Mulai", 7, false, ApprovalRoad::Draft},
        {true, true, 2, "Persiapan", 7, false, ApprovalRoad::SignedBook},
        {true, true, 1, "Mulai", 7, true, ApprovalRoad::Statement},
        {true, true, 2, "Mulai", 7, true, ApprovalRoad::Captcha},
        {true, true, 1, "Persiapan", 7, true, ApprovalRoad::StatusLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << c.electronic << " records " << c.inProcess << " "
                                        << c.status.toStdString() << " step " << c.step);
        // The repair entry is there in every case and only TANPAPENERBITAN varies, so its type
        // alone cannot be what changes the road.
        RegisterEntry latest = strataEntry("C2", 2, "Perbaikan Data");
        latest.TANPAPENERBITAN = c.latestIsUnissuedRepair ? 1 : 0;
        state.detail = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN"), latest});
        // One record that is not in process always leads the list. With inProcess 1 the list holds
        // two records, so the expected roads hold only if the marked ones are counted and not the
        // list size.
        QList<StrataBook> books{bookRecord(false)};
        for (int i = 0; i < c.inProcess; ++i)
            books.append(bookRecord(true));
        state.detail->rawBukuTanahHMSRS = books;
        state.measurementHasImage = c.picture;
        state.electronicDocument = c.electronic;
        state.approvalStatus = c.status;
        state.step = c.step;
        EXPECT_EQ(state.routeApproval(), c.road);
    }
}

// The first unit that is not deleted decides. If it has no boundary the map is refused even when a
// later unit has one, and an empty unit list is refused the same way.
TEST_F(StrataBookCheckStateTest, MapCheckOpensTheUnitMapWhateverThePictureAndGoesByTheDrawnUnit)
{
    struct Case {
        QList<StrataUnit> units;
        bool picture;
        int step; // -1: refused with a notice
    };
    const QList<Case> cases{
        {{unit(std::nullopt, true)}, false, StrataBookStep::UnitMap},
        // The picture does not skip the verification: approval goes only through "Pengesahan".
        {{unit(std::nullopt, true)}, true, StrataBookStep::UnitMap},
        {{unit(QStringLiteral("0"), true)}, true, StrataBookStep::UnitMap},
        // A deleted first unit is not the one the map draws.
        {{unit(QStringLiteral("1"), false), unit(std::nullopt, true)}, false, StrataBookStep::UnitMap},
        {{unit(std::nullopt, false), unit(std::nullopt, true)}, false, -1},
        {{}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "units " << c.units.size() << " picture " << c.picture);
        state.detail = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN")});
        state.detail->rawUnitRumahSusun = c.units;
        state.measurementHasImage = c.picture;
        // Set again in each pass, because an accepted pass leaves the state on UnitMap and the
        // refusal check needs a known starting step.
        state.step = StrataBookStep::Verification;
        notices.clear();
        state.openStrataBookUnitMap();
        if (c.step < 0) {
            EXPECT_EQ(state.step, StrataBookStep::Verification);
            EXPECT_EQ(lastMessage(), "Bidang tanah belum terpetakan");
        } else {
            EXPECT_EQ(state.step, c.step);
            EXPECT_TRUE(notices.isEmpty());
        }
    }
}

TEST_F(StrataBookCheckStateTest, TheUnitTickStaysOnTheDrawnUnit)
{
    state.detail = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN")});
    // The deleted unit has a boundary too, so it can only be passed over for its deleted mark, not
    // for lacking something to draw.
    state.detail->rawUnitRumahSusun = QList<StrataUnit>{unit(QStringLiteral("1"), true), unit(std::nullopt, true)};
    state.toggleUnitLocationConfirmed(true);
    EXPECT_FALSE(state.detail->rawUnitRumahSusun->at(0).locationConfirmed);
    EXPECT_TRUE(state.detail->rawUnitRumahSusun->at(1).locationConfirmed);
}

TEST_F(StrataBookCheckStateTest, VerificationAndEvaluationRefusalsUseTheStrataTexts)
{
    rows({searchRow("HMSRS-1", "Elektronik")});
    answerLoad();
    choose(0);
    ASSERT_EQ(state.step, StrataBookStep::Evaluation) << lastMessage().toStdString();
    // One finding with false as its third argument is enough to refuse. The step stays put, and
    // the same call goes through once the list is cleared.
    state.findings = {Finding(QStringLiteral("x"), Category::Struktur, false, 0)};
    state.confirmStrataBookEvaluation();
    EXPECT_EQ(lastMessage(), "Masih ada elemen data yang tidak valid. Cek kesesuaian belum dapat dilakukan sebelum "
                             "seluruh elemen data valid");
    state.findings.clear();
    state.confirmStrataBookEvaluation();
    EXPECT_EQ(state.step, StrataBookStep::Verification);

    // The chosen row stays electronic although a later search replaced the rows.
    rows({searchRow("HMSRS-2", "Analog")});
    state.approveStrataBookVerification();
    EXPECT_EQ(lastMessage(), "Terdapat kesalahan pada gambar unit rumah susun, silahkan diulangi lagi");
    // These bytes are no picture, yet they satisfy the approval, so this step does not decode the
    // image. Decoding is covered by the test on whole and cut pictures.
    state.results().mapImage = QByteArray(201, 'x');
    state.approveStrataBookVerification();
    EXPECT_EQ(state.step, StrataBookStep::DraftApproval);
    // The choice left the status at "Mulai", which led to DraftApproval. The second call is made
    // from that step without going back, so the different outcome comes from the status.
    state.approvalStatus = QStringLiteral("Persiapan");
    state.approveStrataBookVerification();
    EXPECT_EQ(state.step, StrataBookStep::Approval);
}

TEST_F(StrataBookCheckStateTest, ALoadAnswerOtherThan200IsANoticeAndTheSearchNotAnEvaluation)
{
    struct Case {
        int detail;
        int flag;
        QString message;
    };
    // The first case fails on the detail itself. In the second the detail arrives intact and only
    // the electronic flag fails, yet the load must be given up just the same, with the failing
    // status in the notice.
    const QList<Case> cases{
        {401, 200, "Maaf terjadi kesalahan pada server (401)"},
        {200, 500, "Maaf terjadi kesalahan pada server (500)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The previous book's detail and findings are on the page.
        state.detail = strataBook({strataEntry("OLD", 0, "HAK MILIK RUMAH SUSUN")});
        state.findings = {Finding(QStringLiteral("lama"), Category::Struktur, true, 0)};
        state.step = StrataBookStep::Verification;
        rows({searchRow("HMSRS-1", "Elektronik")});
        answerLoad(c.detail, c.flag);
        notices.clear();
        choose(0);
        EXPECT_EQ(state.step, StrataBookStep::Help);
        EXPECT_FALSE(state.loading);
        EXPECT_TRUE(state.findings.isEmpty());
        EXPECT_EQ(lastMessage(), c.message);
    }
}

// Runs a single rule and writes straight into the findings of the run. The shared pointer is held
// in the coroutine frame, so the run stays alive while the rule uses it.
QCoro::Task<void> firstEntryRuleOnly(std::shared_ptr<StrataBookRun> run)
{
    checkStrataBookFirstEntry(*run->detail, FindingSink{&run->findings, 0}, strataBookRuleContext(run));
    co_return;
}

// A book whose first entry of sequence 0 in the list (a deleted one) has no type while the kept
// one has: its origin cannot be read, and the run ends with the failure notice on the help step.
TEST_F(StrataBookCheckStateTest, AnOpeningEntryWithoutTypeEndsTheRun)
{
    state.setRunRules(firstEntryRuleOnly);
    rows({searchRow("HMSRS-1", "Elektronik")});
    answerLoad();
    // The text carries its own trailing comma, so the JSON is well formed both with it and with
    // the empty string, where the TIPE field is absent altogether. The typed book comes first and
    // proves that the rest of the data passes.
    for (const char* openingType : {R"("TIPE":"Pemecahan",)", ""}) {
        SCOPED_TRACE(openingType);
        const QByteArray detail =
            QStringLiteral(R"({"rawCatatan":[{"CATATANID":"C0","URUTAN":0,%1"STATUSHAPUS":"1"},)"
                           R"({"CATATANID":"C1","URUTAN":0,"TIPE":"Pemecahan"}],)"
                           R"("rawBukuTanahHMSRS":[{"BUKUTANAHHMSRSID":"C0"}],"rawHakInduk":[{"CATATANHAKINDUK":"PEMECAHAN"}],)"
                           R"("rawDIDokumen":[],"rawDokumenHak":{"DOKUMENHAKID":"%2","NOMOR":"00123"},)"
                           R"("rawDokumenPengukuran":[{"DOKUMENPENGUKURANID":"%3","TIPEDOKUMENID":"GD","WILAYAHID":"3201010002",)"
                           R"("NAMAWILAYAH":"Cibeureum","NOMORLENGKAP":"00012/2019","NOMOR":"00012","TAHUN":2019,)"
                           R"("VALIDSEJAK":"2019-04-10T00:00:00Z","VERIFIKASI":1,"PUNYAGAMBAR":"1","STATUSHAPUS":"0"}]})")
                .arg(QString::fromUtf8(openingType), serviceIssued(QStringLiteral("HMSRS-DOC-1")),
                     serviceIssued(QStringLiteral("DP-1")))
                .toUtf8();
        // Drops the detail registered by answerLoad, or by the previous pass, so that the book
        // built here is the one served.
        fake.forgetAnswers(QStringLiteral("getrawdetailbthmsrs"));
        fake.answerJson(QStringLiteral("getrawdetailbthmsrs"), detail);
        notices.clear();
        choose(0);
        if (*openingType) {
            // Typed, the same book is judged: its origin passes.
            EXPECT_EQ(state.step, StrataBookStep::Evaluation) << lastMessage().toStdString();
            ASSERT_FALSE(state.findings.isEmpty());
            EXPECT_EQ(state.findings.last().message, "Asal hak telah terisi yaitu: Pemecahan");
            continue;
        }
        EXPECT_EQ(state.step, StrataBookStep::Help);
        EXPECT_FALSE(state.loading);
        ASSERT_FALSE(notices.isEmpty());
        EXPECT_EQ(notices.last().kind, NoticeKind::Failure);
        EXPECT_EQ(notices.last().title, "Kesalahan");
        EXPECT_EQ(lastMessage(), "Buku Tanah ini belum dapat divalidasi. Coba simpan ulang semua catatan pendaftaran dan urutkan.");
    }
}

// A status left over from an earlier book, here "TTE", must not decide the road of the next one.
// The second half lets the very first request fail, where the loading mark has to be cleared as
// well.
TEST_F(StrataBookCheckStateTest, EachChoiceStartsWithStatusMulaiAndTheRepairGateAlwaysEnds)
{
    rows({searchRow("HMSRS-1", "Elektronik")});
    answerLoad();
    state.approvalStatus = QStringLiteral("TTE");
    choose(0);
    EXPECT_EQ(state.approvalStatus, "Mulai");

    fake.forgetAnswers(QStringLiteral("getstatusperbaikandokumen"));
    // The request ends without any service answer. The answers for the later requests are still
    // registered, so the return to Help comes from the repair gate alone.
    fake.failWithoutAnswer(QStringLiteral("getstatusperbaikandokumen"));
    choose(0);
    EXPECT_FALSE(state.loading);
    EXPECT_EQ(state.step, StrataBookStep::Help);
    // Only the text up to the parenthesis is compared, since no status code was registered for
    // this failure.
    EXPECT_TRUE(lastMessage().startsWith("Maaf terjadi kesalahan pada server ("));
}

TEST_F(StrataBookCheckStateTest, AnEmptyCaptchaNeverMatches)
{
    // Blank input reduced to nothing would equal an empty expected text. The refusal shows that an
    // empty captcha is not accepted as a match.
    state.captchaText.clear();
    state.captchaInput = QStringLiteral("  ");
    state.checkStrataBookCaptcha();
    EXPECT_EQ(lastMessage(), "Captcha tidak sesuai");
}

TEST_F(StrataBookCheckStateTest, AFailedVersionListIsANoticeNotALiveFinding)
{
    state.detail = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN")});
    state.findings = {Finding(QStringLiteral("hidup"), Category::Struktur, true, 0)};
    fake.answer(QStringLiteral("getversidokumenmongo"), FakeDocumentService::status(500));
    auto load = state.loadStoredStrataBookVersion();
    ASSERT_TRUE(settlesWithin([&] { return !state.storedCheckBusy; }));
    // The one finding put there beforehand is still the only one, so the failure was not added to
    // the live list.
    EXPECT_EQ(state.findings.size(), 1);
    EXPECT_EQ(lastMessage(), "Daftar versi buku tanah gagal diambil (500)");
    EXPECT_EQ(fake.queryValue(QStringLiteral("getversidokumenmongo"), QStringLiteral("tipe")), "Buku Tanah");
}

TEST_F(StrataBookCheckStateTest, AnEmptyVersionListTellsTheOfficer)
{
    state.detail = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN")});
    // An empty list is a successful answer, unlike the 500 above. It ends in a single notice, and
    // no detail is requested because there is no version to ask for.
    fake.answerJson(QStringLiteral("getversidokumenmongo"), "[]");
    auto load = state.loadStoredStrataBookVersion();
    ASSERT_TRUE(settlesWithin([&] { return !state.storedCheckBusy; }));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.last().title, "Perhatian");
    EXPECT_EQ(lastMessage(), "Blok Data Tidak Ditemukan");
    EXPECT_TRUE(fake.requestsFor(QStringLiteral("getdetaildokumenmongo")).isEmpty());
}

TEST_F(StrataBookCheckStateTest, RevisionRefusedByTheServiceIsANotice)
{
    rows({searchRow("HMSRS-1", "Elektronik")});
    answerLoad();
    choose(0);
    const struct {
        int status;
        QString message;
    } cases[] = {
        {401, "Sessi anda sudah berakhir, silahkan logout dan login kembali"},
        {500, "Buku tanah gagal dibuka (500)"},
    };
    // The book is chosen once and both refusals run against it, so a refused opening has to leave
    // the state able to try again. A 401 gets the text about the ended session, other failures
    // name their status.
    for (const auto& c : cases) {
        notices.clear();
        fake.answer(QStringLiteral("openedit"), FakeDocumentService::status(c.status));
        auto open = state.openForEdit();
        ASSERT_TRUE(settlesWithin([&] { return !state.revisionBusy; }));
        ASSERT_EQ(notices.size(), 1) << c.status;
        EXPECT_EQ(notices.last().kind, NoticeKind::Failure);
        EXPECT_EQ(notices.last().title, "Gagal");
        EXPECT_EQ(lastMessage(), c.message);
    }
}

// "Revisi" and "Cek Blok Data" answered after the officer chose another book: the evaluation of
// that book stays; the opening of the earlier one for editing is told, its stored check is not.
TEST_F(StrataBookCheckStateTest, AnswersForAnEarlierBookChangeNothing)
{
    const struct {
        const char* op;
        int status;
        const char* notice; // "Revisi" is told in its own words; none for the stored check
    } cases[] = {{"openedit", 200, "Buku tanah berhasil dibuka"},
                 {"openedit", 500, "Buku tanah gagal dibuka (500)"},
                 {"getversidokumenmongo", 500, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.status);
        rows({searchRow("HMSRS-1", "Elektronik"), searchRow("HMSRS-2", "Elektronik")});
        answerLoad();
        choose(0);
        ASSERT_EQ(state.step, StrataBookStep::Evaluation);
        fake.answer(QString::fromLatin1(c.op), FakeDocumentService::status(c.status));
        // Holds back only the operation under test. The requests of the second choice are answered
        // normally, so that choice can finish while the answer for the first book is still
        // outstanding.
        fake.holdOnly({QString::fromLatin1(c.op)});
        // Wrapped in a QByteArray so that the characters are compared and not the pointers.
        if (QByteArray(c.op) == "openedit")
            state.openForEdit();
        else
            state.loadStoredStrataBookVersion();
        choose(1);
        ASSERT_EQ(state.step, StrataBookStep::Evaluation);
        // Cleared after the second choice, so whatever is in the list later was caused by the late
        // answer.
        notices.clear();
        fake.holdOnly({});
        fake.releaseAll();
        ASSERT_TRUE(settlesWithin([&] { return !state.revisionBusy && !state.storedCheckBusy; }));
        // Gives work still queued after the busy marks fell a chance to run; otherwise a late
        // change of step or a late notice could be missed.
        spin(20);
        EXPECT_EQ(state.step, StrataBookStep::Evaluation);
        if (c.notice)
            EXPECT_EQ(lastMessage(), QString::fromLatin1(c.notice));
        else
            EXPECT_TRUE(notices.isEmpty()) << lastMessage().toStdString();
    }
}

// The picture of the measurement document is kept only when it decodes whole; a PNG cut short
// leaves the map image empty, as a refusal does.
TEST_F(StrataBookCheckStateTest, OnlyAWholePictureBecomesTheMapImage)
{
    const QByteArray png = noisyImage();
    rows({searchRow("HMSRS-1", "Elektronik")});
    // The whole picture goes first and the half second. The empty image expected in the second
    // pass therefore also shows that the picture from the first one is not kept.
    for (const QByteArray& body : {png, png.left(png.size() / 2)}) {
        answerLoad();
        // Registered after answerLoad, which sets a 404 for the same operation. Status and content
        // type are equal in both passes, so only the bytes can make the difference.
        fake.answer(QStringLiteral("viewgambar"), ApiResponse{200, body, QStringLiteral("image/png")});
        choose(0);
        spin(20);
        EXPECT_EQ(state.results().mapImage, body == png ? png : QByteArray()) << body.size() << " bytes";
    }
}

// The opening entry is already marked as verified, which leaves the media transfer as the open
// one. Confirming the evaluation completes it without VERIFIKASI being set by the test. No row was
// chosen and no map image was set, yet approval passes without the picture notice that an
// electronic row gets.
TEST_F(StrataBookCheckStateTest, AMediaTransferEntryIsVerifiedByItsRemark)
{
    RegisterEntry earlier = strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN");
    earlier.VERIFIKASI = QStringLiteral("1");
    state.detail = strataBook({strataEntry("C1", 1, "ALIH MEDIA"), earlier});
    state.step = StrataBookStep::Evaluation;
    EXPECT_FALSE(state.entryTiles().first().done) << "no remark before \"Verifikasi\"";
    state.confirmEvaluation();
    ASSERT_EQ(state.step, StrataBookStep::Verification);
    EXPECT_TRUE(state.entryTiles().first().done);
    state.approveStrataBookVerification();
    EXPECT_TRUE(notices.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(state.step, StrataBookStep::Approval);
}

TEST_F(StrataBookCheckStateTest, ASavedScoreIsNotSavedAgain)
{
    // Taken from the results themselves, so the answer and the request count refer to the
    // operation that the save really uses.
    const QString save = state.results().kind().scoreOperation;
    state.detail = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN")});
    state.detail->rawBukuTanahHMSRS = QList<StrataBook>{bookRecord(false)};
    fake.answer(save, FakeDocumentService::json("{}"));
    state.captchaText = QStringLiteral("K7Q2");
    state.captchaInput = QStringLiteral("K7Q2");
    state.checkStrataBookCaptcha();
    // The second check has to wait for this mark. Made earlier, it would test a save still under
    // way and not one already stored.
    ASSERT_TRUE(settlesWithin([&] { return state.results().scoreSaved; }));
    state.checkStrataBookCaptcha();
    // Lets a second save go out, if there were one, before the requests are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.requestsFor(save).size(), 1);
}

TEST_F(StrataBookCheckStateTest, ANewCheckLetsTheEarlierBookGoBeforeItsFirstRedraw)
{
    state.detail = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN")});
    state.findings = {Finding(QStringLiteral("lama"), Category::Struktur, true, 0)};
    state.storedFindings = state.findings;
    state.entryRemarks.insert(0, QStringLiteral("lama"));
    state.step = StrataBookStep::Evaluation;
    // Filled by the first changed signal and left alone by later ones, so it keeps the step as the
    // page would first draw it, not the one the load ends on.
    std::optional<int> firstDrawnStep;
    QObject::connect(&state, &BookCheckState::changed, &state, [&] {
        if (!firstDrawnStep)
            firstDrawnStep = state.step;
    });
    rows({searchRow("HMSRS-1", "Elektronik")});
    // The detail is refused, so nothing can replace the earlier book. Empty fields at the end mean
    // that it was let go, not overwritten.
    answerLoad(500);
    choose(0);
    EXPECT_NE(firstDrawnStep.value_or(-1), StrataBookStep::Evaluation);
    EXPECT_FALSE(state.detail);
    EXPECT_TRUE(state.findings.isEmpty());
    EXPECT_TRUE(state.storedFindings.isEmpty());
    EXPECT_TRUE(state.entryRemarks.isEmpty());
}

// A page takes two things: a row matching the entry's type and, except for the opening entry, a
// record filed for that very entry. Matching ignores case but not blanks, so "pemecahan" finds a
// row and " PEMECAHAN" gets no page.
TEST(StrataBookRecordPageChoice, RowsPickThePageAndTheRecordOfTheEntry)
{
    // There is no fixture here to set the keys, and strataBook enciphers a document id.
    useTestCipher();
    auto d = strataBook({strataEntry("C0", 0, "HAK MILIK RUMAH SUSUN"), strataEntry("P1", 1, "PEMECAHAN"),
                         strataEntry("P2", 2, "pemecahan"), strataEntry("BK", 3, "BLOKIR KEMENTERIAN"),
                         strataEntry("TA", 4, "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"),
                         strataEntry("TB", 5, "PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR"),
                         strataEntry("SP", 6, " PEMECAHAN"), strataEntry("HM", 7, "HAK MILIK RUMAH SUSUN")});
    // Positions equal the sequence numbers, so these are P1, BK and TA. P2 and TB are left without
    // a record on purpose: their types have a row, but no page may come of it.
    d->entryRecords.store(d->rawCatatan->at(1), PemecahanRawRecord{});
    d->entryRecords.store(d->rawCatatan->at(3), BlokirRawRecord{});
    d->entryRecords.store(d->rawCatatan->at(4), TukarMenukarRawRecord{});

    // A fixed moment, so the outcome does not depend on the clock of the machine.
    const QDateTime now(QDate(2026, 12, 17), QTime(10, 0));
    struct Case {
        QString entry;
        bool page;
    };
    const QList<Case> cases{
        {"C0", true},  // the opening page
        {"P1", true},  // its own single record
        {"P2", false}, // lower case finds the row, but its own record is not kept: "Kosong"
        {"BK", true},  // from catatanBlokirKementerian
        {"TA", true},  // the name the dispatcher files the exchange under
        {"TB", false}, // the page's own name: the row, but no record filed for this entry
        {"SP", false}, // blanks are not trimmed
        {"HM", false}, // a type with an entry rule but no page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        EXPECT_EQ(makeStrataBookRecordPage(*d, c.entry, now).has_value(), c.page);
    }
    // Looks up by type alone, with neither id nor stored record. This separates a missing row from
    // a row whose record is not there.
    const auto row = [](const QString& type) {
        RegisterEntry e;
        e.TIPE = type;
        return recordPageRowFor(strataBookRecordPageRows(), e);
    };
    ASSERT_TRUE(row("pemecahan"));
    EXPECT_STREQ(row("pemecahan")->page, "StrataBookPemecahanRecordPage");
    EXPECT_STREQ(row("BLOKIR KEMENTERIAN")->slot, "catatanBlokirKementerian");
    EXPECT_STREQ(row("PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR")->slot,
                 "catatanPengampunanPajakPerjanjianTukarMenukar");
    // Both names share one row, although TA gets a page above and TB does not. The difference
    // therefore lies in the stored record and not in the lookup.
    EXPECT_EQ(row("PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR"),
              row("PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"));
}

} // namespace
