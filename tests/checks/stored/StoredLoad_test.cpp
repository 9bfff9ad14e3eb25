/*
 * Loads the last stored version of a land book through LandBookCheckState, with a fake service
 * giving the answers. A load asks for the version list, picks the last one in text order, fetches
 * it and compares its block id with the live book. Only a matching block is checked; its findings
 * go to storedFindings and the step moves to StoredFindings. The other outcomes give a notice and
 * must leave the step and the live findings as they were. The fixture sets up the live state and
 * good answers, which a test then replaces as needed.
 */
#include "checks/stored/StoredRunnerFixture.h"

#include "checks/landbook/LandBookCheckState.h"
#include "documents/StoredVersions.h"
#include "session/IdCipher.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A JSON document holds an array or an object at its top, so the two need separate paths. Any
// other value would come out as an empty object.
QByteArray storedLoadJson(const QJsonValue& v)
{
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// The answer of the stored-version request for a detail with that block id.
QByteArray storedVersionAnswer(const LandBookDetail& konten, const QString& blockId)
{
    const QJsonObject date{{"$date", "2026-01-02T03:04:05Z"}};
    // The version number is fixed at "2" whatever list the service offers; the tests vary only the
    // content and the block id.
    const QJsonObject data{{"_id", "65a1"}, {"versi", "2"}, {"group_id", "G-1"}, {"dokumen", "Buku Tanah"},
                           {"id", blockId}, {"created_at", date}, {"updated_at", date},
                           {"konten", QJsonDocument::fromJson(encodeLandBookDetail(konten)).object()}};
    return storedLoadJson(QJsonObject{{"err", false}, {"message", ""}, {"data", data}});
}

// Versions are compared as text, not as numbers: "10" sorts before "2", and "10.0" before "9.0".
// Numbers take part in the form they were written in, so 2.0 stays "2.0", and 1.5 wins over "1.25"
// because 5 follows 2. Null and object items are passed over, and an empty list gives no version.
TEST(StoredVersionChoice, LastVersionInTextOrder)
{
    const QList<std::pair<QByteArray, std::optional<QString>>> cases{
        {R"(["1","2","10"])", QStringLiteral("2")},
        {"[1,2]", QStringLiteral("2")},
        {R"(["9.0","10.0"])", QStringLiteral("9.0")},
        {"[1, 2.0]", QStringLiteral("2.0")},
        {R"([{"v":[7]}, 1.5, "1.25"])", QStringLiteral("1.5")},
        {R"(["3"])", QStringLiteral("3")},
        {R"([null, {}, "1"])", QStringLiteral("1")},
        {"[]", std::nullopt},
    };
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(lastStoredVersion(list), expected) << list.toStdString();
    // An answer that is not an array is an error, unlike the empty list.
    EXPECT_ANY_THROW(lastStoredVersion(R"({"versi":"1"})"));
}

class StoredLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current service is a shared pointer to this fixture's fake, so TearDown must clear
        // it before the fake is destroyed.
        DocumentService::setCurrent(&fake);
        state.storedValidator.now = storedTestNow;
        // Entries 0, 1 and 2 each opened a book record: the block is that of entry 2.
        LandBookDetail d = soundStoredBook({entry(QStringLiteral("e1"), 1, QStringLiteral("CATATAN")),
                                            entry(QStringLiteral("e2"), 2, QStringLiteral("CATATAN"))});
        for (const char* name : {"e1", "e2"}) {
            // A copy of the first record, taken by value because the append below may move the
            // list's storage. Only the opening entry and the end of validity differ.
            LandBook b = d.rawBukuTanah->first();
            b.BUKUTANAHHATID = serviceId(QString::fromUtf8(name));
            b.VALIDSAMPAI = QStringLiteral("2024-01-01T00:00:00");
            d.rawBukuTanah->append(b);
        }
        state.detail = std::make_shared<LandBookDetail>(d);
        // This step and the single live finding are what expectNothingChanged later looks for.
        state.step = LandBookStep::Approval;
        state.findings = {Finding(QStringLiteral("live"), Category::Struktur, true, 0)};
        QObject::connect(&state, &LandBookCheckState::noticeRequested,
                         [this](NoticeKind kind, const QString& title, const QString& message) {
                             notices.append({kind, title, message});
                         });
        fake.answerJson(QStringLiteral("getversidokumenmongo"), storedLoadJson(QJsonArray{"1", "2", "10"}));
        fake.answerJson(QStringLiteral("getdetaildokumenmongo"), storedVersionAnswer(stored, blockId()));
    }
    void TearDown() override { DocumentService::setCurrent(nullptr); }

    // The block id belongs to e2, the entry with the highest sequence that opened a book record.
    QString blockId() const { return serviceId(QStringLiteral("e2")); }
    void load() { await(state.loadStoredLandBookVersion()); }
    // Requires storedFindings to be empty, so it fits only tests that start without earlier stored
    // findings.
    void expectNothingChanged()
    {
        EXPECT_EQ(state.step, LandBookStep::Approval);
        EXPECT_EQ(state.findings.size(), 1);
        EXPECT_TRUE(state.storedFindings.isEmpty());
    }

    // Declared first, so it is in place before stored is built and is destroyed after the other
    // members.
    CipherSettings cipher;
    FakeDocumentService fake;
    LandBookCheckState state;
    // The content the service returns. It has no later entries, unlike the live book in
    // state.detail; the block id is what ties the two together.
    LandBookDetail stored = soundStoredBook();
    QList<Notice> notices;
};

TEST_F(StoredLoadTest, LastVersionOfTheBookIsCheckedAndShown)
{
    load();
    ASSERT_EQ(fake.requestsFor(QStringLiteral("getversidokumenmongo")).size(), 1);
    // The service is asked with the document id enciphered anew, not with the id as the detail
    // carries it.
    const QString groupId = IdCipher::reencipher(state.detail->rawDokumenHak->DOKUMENHAKID);
    EXPECT_EQ(fake.queryValue(QStringLiteral("getversidokumenmongo"), QStringLiteral("groupid")), groupId);
    EXPECT_EQ(fake.queryValue(QStringLiteral("getversidokumenmongo"), QStringLiteral("tipe")), QStringLiteral("Buku Tanah"));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getdetaildokumenmongo"), QStringLiteral("groupid")), groupId);
    EXPECT_EQ(fake.queryValue(QStringLiteral("getdetaildokumenmongo"), QStringLiteral("tipe")), QStringLiteral("Buku Tanah"));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getdetaildokumenmongo"), QStringLiteral("versi")), QStringLiteral("2"));
    EXPECT_EQ(state.step, LandBookStep::StoredFindings);
    // The expected findings come from running the same detail directly, so the way through JSON
    // must not alter what the check sees.
    EXPECT_EQ(state.storedFindings, storedRunOf(stored));
    EXPECT_EQ(state.findings.size(), 1);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_FALSE(state.storedCheckBusy);

    // A second check replaces the findings of the first.
    load();
    EXPECT_EQ(state.storedFindings, storedRunOf(stored));
}

// The id must match exactly: the right id in lower case is refused, and so is the id of e0,
// although that entry belongs to the same book.
TEST_F(StoredLoadTest, BlockOfAnotherBookIsNotChecked)
{
    for (const QString& id : {blockId().toLower(), serviceId(QStringLiteral("e0"))}) {
        fake.answerJson(QStringLiteral("getdetaildokumenmongo"), storedVersionAnswer(stored, id));
        notices.clear();
        load();
        expectNothingChanged();
        EXPECT_EQ(notices, (QList<Notice>{{NoticeKind::Warning, QStringLiteral("Perhatian"),
                                           QStringLiteral("Blok Data Tidak Ditemukan")}}));
    }
    // Without a book record of a later entry, the lowest entry gives the block.
    state.detail->rawBukuTanah->removeLast();
    // With the records of e1 and e2 gone and the remaining one tied to an id that no entry has,
    // the choice falls to e0. The service still answers with the block of e0, set in the last pass
    // of the loop, so this load succeeds.
    state.detail->rawBukuTanah->removeLast();
    state.detail->rawBukuTanah->first().BUKUTANAHHATID = serviceId(QStringLiteral("none"));
    load();
    EXPECT_EQ(state.step, LandBookStep::StoredFindings);
}

TEST_F(StoredLoadTest, FailedRequestsGiveANoticeAndNoFinding)
{
    // One way for the load to fail and the notice it must give; fail replaces one of the two good
    // answers.
    struct Case {
        const char* name;
        std::function<void(FakeDocumentService&)> fail;
        QString message;
    };
    const QString list = QStringLiteral("getversidokumenmongo");
    const QString version = QStringLiteral("getdetaildokumenmongo");
    const QList<Case> cases{
        {"version list 401", [list](FakeDocumentService& f) { f.answer(list, FakeDocumentService::status(401)); },
         QStringLiteral("Daftar versi buku tanah gagal diambil (401)")},
        {"version list 500", [list](FakeDocumentService& f) { f.answer(list, FakeDocumentService::status(500)); },
         QStringLiteral("Daftar versi buku tanah gagal diambil (500)")},
        {"version list dropped", [list](FakeDocumentService& f) { f.failWithoutAnswer(list); },
         QStringLiteral("Daftar versi buku tanah gagal diambil (tidak ada jawaban dari server)")},
        {"version 500", [version](FakeDocumentService& f) { f.answer(version, FakeDocumentService::status(500)); },
         QStringLiteral("Versi buku tanah gagal diambil (500)")},
        {"version dropped", [version](FakeDocumentService& f) { f.failWithoutAnswer(version); },
         QStringLiteral("Versi buku tanah gagal diambil (tidak ada jawaban dari server)")},
        {"version unreadable", [version](FakeDocumentService& f) { f.answerJson(version, "{\"data\":{}}"); },
         QStringLiteral("Versi buku tanah gagal diambil (jawaban tidak dapat dibaca)")},
    };
    for (const Case& c : cases) {
        // Answers from the previous case are dropped first, then both good ones are set, then one
        // is made to fail. In any other order a case could meet the failure of the one before it.
        fake.forgetAnswers(list);
        fake.forgetAnswers(version);
        fake.answerJson(list, storedLoadJson(QJsonArray{"1"}));
        fake.answerJson(version, storedVersionAnswer(stored, blockId()));
        c.fail(fake);
        notices.clear();
        load();
        expectNothingChanged();
        EXPECT_EQ(notices, (QList<Notice>{{NoticeKind::Failure, QStringLiteral("Gagal"), c.message}})) << c.name;
        // The flag must be cleared on failure too, since a press while it is set does nothing.
        EXPECT_FALSE(state.storedCheckBusy) << c.name;
    }
}

// With no version to ask for, the load ends after the first request.
TEST_F(StoredLoadTest, EmptyVersionListAsksForNothing)
{
    fake.answerJson(QStringLiteral("getversidokumenmongo"), "[]");
    load();
    expectNothingChanged();
    EXPECT_TRUE(fake.requestsFor(QStringLiteral("getdetaildokumenmongo")).isEmpty());
    // Nothing stored is said, not passed over in silence.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.last().message, QStringLiteral("Blok Data Tidak Ditemukan"));
}

// A version without a list the check reads is shown with its finding for that list.
TEST_F(StoredLoadTest, VersionWithoutAListShowsItsFinding)
{
    // An earlier finding is put in place to show that the new findings replace it and are not
    // added to it.
    state.storedFindings = {Finding(QStringLiteral("earlier"), Category::Struktur, true, 0)};
    stored.rawPersil.reset();
    // SetUp built its answer from the complete version, so it has to be built again after the list
    // is removed.
    fake.answerJson(QStringLiteral("getdetaildokumenmongo"), storedVersionAnswer(stored, blockId()));
    load();
    EXPECT_EQ(state.step, LandBookStep::StoredFindings);
    EXPECT_TRUE(state.storedFindings.contains(
        Finding(QStringLiteral("Blok data tidak memuat daftar persil"), Category::Struktur, false, 0)));
    EXPECT_FALSE(messages(state.storedFindings).contains(QStringLiteral("earlier")));
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_FALSE(state.storedCheckBusy);
}

// Holding back the answers keeps the first check running while the second press arrives. The busy
// flag must be set as soon as the press returns, before the event loop turns.
TEST_F(StoredLoadTest, SecondPressWhileOneRunsDoesNothing)
{
    fake.setHolding(true);
    state.openStoredLandBookCheck();
    state.openStoredLandBookCheck();
    EXPECT_TRUE(state.storedCheckBusy);
    // The request goes out only as the loop turns; the limit of 50 turns keeps the test from
    // hanging if it does not come.
    for (int turn = 0; turn < 50 && fake.heldCount() < 1; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(fake.requestsFor(QStringLiteral("getversidokumenmongo")).size(), 1);
    // Holding ends before the release, so that the request for the version, which follows the
    // list, is not held in turn.
    fake.setHolding(false);
    fake.releaseAll();
    // Ends as soon as the check is done, or after 200 turns of at most about 10 ms each.
    for (int turn = 0; turn < 200 && state.storedCheckBusy; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(state.storedCheckBusy);
    EXPECT_EQ(fake.requestsFor(QStringLiteral("getversidokumenmongo")).size(), 1);
    EXPECT_EQ(state.step, LandBookStep::StoredFindings);
}

} // namespace
