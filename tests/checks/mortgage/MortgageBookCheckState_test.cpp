/*
 * Exercises the mortgage-book check state without widgets, against a fake document service, and
 * then the table that maps an entry's type to its record page. A load test scripts its answers
 * first: search() fills the row list, answerLoad() registers what the run will ask for, and
 * choose() starts the run and pumps the event loop until nothing is pending. The tests then read
 * the public step, the findings, the notices gathered by the fixture and the queries the fake
 * recorded. The MortgageBookRecordPageChoice tests need no service and work on hand-built entries.
 */
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/FakeDocumentService.h"

#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/MortgageBookRecordPageChoice.h"
#include "documents/CheckResults.h"
#include "session/IdCipher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

struct MortgageNotice {
    NoticeKind kind;
    QString title;
    QString message;
};

QString htIssued(const QString& plain)
{
    return IdCipher::encryptOfficeId(plain);
}

LandBookSearchRow htRow(const QString& plainId, const QString& processStatus)
{
    LandBookSearchRow r;
    r.documentId = htIssued(plainId);
    r.processStatus = processStatus;
    r.number = QStringLiteral("00077/2021");
    return r;
}

// An opening entry, a later cessie and one book record opened by the first entry.
QByteArray htDetailJson(bool bookNumberAndYear = true)
{
    // %2 stands both for the first entry's CATATANID and for BUKUTANAHHTID, and that equality is
    // what ties the book record to the opening entry. The number and year are cut out afterwards
    // as one piece of text with its trailing comma, so the JSON stays valid. The document's own
    // NOMOR, "00077/2021", does not match that piece and survives. With the flag true, empty is
    // replaced by empty and the text is unchanged.
    return QStringLiteral(R"({"rawDokumenHak":{"DOKUMENHAKID":"%1","NOMOR":"00077/2021","NAMAWILAYAH":"Cibeureum"},)"
                          R"("rawCatatan":[{"CATATANID":"%2","URUTAN":0,"TIPE":"HAK TANGGUNGAN"},)"
                          R"({"CATATANID":"%3","URUTAN":1,"TIPE":"Cessie Online"}],)"
                          R"("rawBukuTanahHT":[{"BUKUTANAHHTID":"%2","KANTORID":"k","NOMOR":"77","TAHUN":2021,)"
                          R"("VALIDSEJAK":"2021-01-02","PROSESESERTIPIKAT":1,"ESERTIPIKAT":"1"}]})")
        .arg(htIssued(QStringLiteral("HT-DOC")), htIssued(QStringLiteral("HT-0")), htIssued(QStringLiteral("HT-1")))
        .replace(bookNumberAndYear ? QString() : QStringLiteral(R"("NOMOR":"77","TAHUN":2021,)"), QString())
        .toUtf8();
}

// Polls the condition between short turns of the event loop, since the awaited work finishes
// through events on this same thread. The condition is tested before the clock, so one that
// already holds succeeds even with a timeout of 0.
bool htSettles(const std::function<bool()>& condition, int timeoutMs = kHangGuardMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class MortgageBookCheckStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture's members, state included, are already constructed here, so the fake becomes
        // the current service only after state exists.
        DocumentService::setCurrent(&fake);
        QSettings().setValue("kantorid", IdCipher::encryptOfficeId("3201"));
        QObject::connect(&state, &BookCheckState::noticeRequested, &state,
                         [this](NoticeKind kind, const QString& title, const QString& message) {
                             notices.append({kind, title, message});
                         });
    }
    // Runs before the members are destroyed, so the current service never points at a fake that is
    // gone.
    void TearDown() override { DocumentService::setCurrent(nullptr); }

    void search(QList<LandBookSearchRow> rows)
    {
        QJsonArray list;
        for (const LandBookSearchRow& r : rows)
            list.append(QJsonObject{{"DOKUMENHTID", r.documentId},
                                    {"NOMOR", r.number.value_or(QString())},
                                    {"STATUSPROSES", r.processStatus.value_or(QString())}});
        // A test may search more than once; the earlier answer is dropped so that the next search
        // gets the rows given now.
        fake.forgetAnswers(QStringLiteral("querybukutanahht"));
        fake.answerJson(QStringLiteral("querybukutanahht"), QJsonDocument(list).toJson());
        await(state.findMortgageBooks(QStringLiteral("2021"), QStringLiteral("77")));
    }
    void choose(int index)
    {
        // The returned handle is kept in a local until the run has settled, so it outlives the
        // wait.
        auto start = state.startMortgageBookCheck(index);
        ASSERT_TRUE(htSettles([&] { return !state.runPending(); }));
    }
    void answerLoad(int detailStatus = 200, bool bookNumberAndYear = true)
    {
        // Only the detail answer varies with the arguments; the others stay the same, so a
        // different outcome comes from the detail alone.
        fake.answerJson(QStringLiteral("getstatusperbaikandokumen"), "false");
        fake.answerJson(QStringLiteral("getrawdetailbtht"), htDetailJson(bookNumberAndYear), detailStatus);
        fake.answerJson(QStringLiteral("getstatusdokumenelektronik"), "true");
        fake.answer(QStringLiteral("getesertipikatstep"), FakeDocumentService::json("Mulai"));
        fake.answerJson(QStringLiteral("getrawpemilik"), "[]");
        // The fixture's second entry is a cessie, whose record is requested here. The 404 makes
        // that one record fail, which becomes a finding while the run still reaches its
        // evaluation.
        fake.answerJson(QStringLiteral("getrawdatacessiebtht"), "{}", 404);
    }

    // Declared first, so it is constructed before the fake and the state and destroyed after them.
    CipherSettings cipher;
    FakeDocumentService fake;
    MortgageBookCheckState state;
    QList<MortgageNotice> notices;
};

} // namespace

TEST_F(MortgageBookCheckStateTest, LoadSendsTheIdEncodedTwiceAndRunsTheBookRules)
{
    search({htRow(QStringLiteral("HT-DOC"), QStringLiteral("Analog"))});
    answerLoad();
    choose(0);
    // The row carries the id as htIssued() made it, while the queries are expected to carry the
    // plain id encrypted by encryptParam(). The detail query has percent-encoding on top of that;
    // the repair-status query has the encrypted id as it is.
    const QString once = IdCipher::encryptParam(QStringLiteral("HT-DOC"));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getrawdetailbtht"), QStringLiteral("dokumenid")), IdCipher::percentEncoded(once));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getstatusdokumenelektronik"), QStringLiteral("tipe")), QStringLiteral("BT"));
    EXPECT_EQ(fake.queryValue(QStringLiteral("getstatusperbaikandokumen"), QStringLiteral("dokumenid")), once);
    EXPECT_EQ(state.step, MortgageBookStep::Evaluation);
    ASSERT_FALSE(state.findings.isEmpty());
    EXPECT_EQ(state.findings.first().message, QStringLiteral("Indeks catatan sudah berurutan"));
    QStringList messages;
    for (const Finding& f : state.findings)
        messages.append(f.message);
    EXPECT_TRUE(messages.contains(QStringLiteral("Catatan pertama memiliki bukutanah")));
    // The entry routine ran: its record's failure is its finding.
    EXPECT_FALSE(messages.filter(QStringLiteral("Gagal mengambil data")).isEmpty());
    const EvaluationSummary summary = state.evaluationSummary();
    EXPECT_EQ(summary.heading, QStringLiteral("Evaluasi Validitas Buku Tanah: 00077/2021, Desa/Kelurahan: Cibeureum"));
    EXPECT_TRUE(summary.followUp.startsWith(QStringLiteral("Rekomendasi: ")));
}

// A book record without its number and year is read with them absent: the run ends with its
// evaluation, not with the load's failure.
TEST_F(MortgageBookCheckStateTest, BookRecordWithoutNumberAndYearIsChecked)
{
    // Guards the fixture: if the text cut out by htDetailJson() stopped matching, the replace
    // would do nothing and the test would pass on a complete record.
    ASSERT_FALSE(htDetailJson(false).contains("TAHUN"));
    search({htRow(QStringLiteral("HT-DOC"), QStringLiteral("Analog"))});
    answerLoad(200, false);
    choose(0);
    EXPECT_EQ(state.step, MortgageBookStep::Evaluation);
    EXPECT_TRUE(notices.isEmpty()) << notices.value(0).message.toStdString();
    EXPECT_TRUE(state.detail && state.detail->rawBukuTanahHT && state.detail->rawBukuTanahHT->size() == 1);
}

TEST_F(MortgageBookCheckStateTest, DetailOtherThan200EndsWithTheServerFaultAndTheSearch)
{
    search({htRow(QStringLiteral("HT-DOC"), QStringLiteral("Analog"))});
    // The body is still the full valid detail, so it is the status alone that ends the run.
    answerLoad(404);
    choose(0);
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last().title, QStringLiteral("Kesalahan"));
    EXPECT_EQ(notices.last().message, QStringLiteral("Maaf terjadi kesalahan pada server (404)"));
    EXPECT_EQ(state.step, MortgageBookStep::Help);
    EXPECT_TRUE(state.findings.isEmpty());
}

TEST_F(MortgageBookCheckStateTest, ConfirmationGoesByTheRowChosenAtCheckStartWithoutTicks)
{
    struct Case {
        QString status;
        int step;
    };
    // The status is compared with its case: "Elektronik" leads to the draft, while "elektronik"
    // goes the same way as "Analog".
    const QList<Case> cases{{"Elektronik", MortgageBookStep::DraftApproval},
                            {"elektronik", MortgageBookStep::Approval},
                            {"Analog", MortgageBookStep::Approval}};
    for (const Case& c : cases) {
        search({htRow(QStringLiteral("HT-DOC"), c.status)});
        answerLoad();
        choose(0);
        // A later search replaces the rows, not the book on screen.
        search({htRow(QStringLiteral("HT-OTHER"), c.status == "Elektronik" ? "Analog" : "Elektronik")});
        // Row 0 now holds a status that leads to the other step. For "Elektronik" it is "Analog",
        // so reading the current row would give Approval instead of DraftApproval.
        state.continueMortgageBookConfirmation();
        EXPECT_EQ(state.step, c.step) << c.status.toStdString();
    }
}

TEST_F(MortgageBookCheckStateTest, EvaluationRefusesWhileAFindingFailed)
{
    // The findings are set by hand, so no run is needed. The third argument is the passed flag:
    // "b" is the failed one, and removing it below leaves only the passed "a".
    state.findings = {Finding(QStringLiteral("a"), Category::Struktur, true, 0),
                      Finding(QStringLiteral("b"), Category::Struktur, false, 0)};
    state.step = MortgageBookStep::Evaluation;
    state.continueMortgageBookToConformity();
    EXPECT_EQ(state.step, MortgageBookStep::Evaluation);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().message,
              QStringLiteral("Masih ada elemen data yang tidak valid. Cek kesesuaian belum dapat dilakukan sebelum seluruh elemen data valid"));
    state.findings.removeLast();
    state.continueMortgageBookToConformity();
    EXPECT_EQ(state.step, MortgageBookStep::Verification);
}

// The choice table as the record-page step names it; the online cessie and subrogation open
// the page of their plain names.
TEST(MortgageBookRecordPageChoice, TypesToPagesAndSlots)
{
    struct Case {
        const char* type;
        const char* page; // nullptr: "Kosong"
        const char* slot;
    };
    // Letter case does not matter ("roya online" finds its page), but blanks are not trimmed ("
    // ROYA" finds none). Cessie, subrogation and merger share one page and differ only in the
    // slot.
    const QList<Case> cases{
        {"ROYA", "MortgageBookRoyaRecordPage", "catatanRoya"},
        {"roya online", "MortgageBookRoyaRecordPage", "catatanRoya"},
        {" ROYA", nullptr, nullptr},
        {"PERUBAHAN DATA", "MortgageBookPerubahanDataHakTanggunganRecordPage", "catatanPerubahanDataHakTanggungan"},
        {"PEWARISAN HAK TANGGUNGAN", "MortgageBookPewarisanHakTanggunganRecordPage", "catatanPewarisanHakTanggungan"},
        {"PEWARISAN HAK TANGGUNGAN ONLINE", "MortgageBookPewarisanHakTanggunganRecordPage", "catatanPewarisanHakTanggungan"},
        {"CESSIE", "MortgageBookCessieSubrogasiMergerRecordPage", "catatanCessie"},
        {"CESSIE ONLINE", "MortgageBookCessieSubrogasiMergerRecordPage", "catatanCessie"},
        {"SUBROGASI ONLINE", "MortgageBookCessieSubrogasiMergerRecordPage", "catatanSubrogasi"},
        {"MERGER HAK TANGGUNGAN ONLINE", "MortgageBookCessieSubrogasiMergerRecordPage", "catatanMergerHakTanggungan"},
        {"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "MortgageBookGantiNamaPemegangHakTanggunganRecordPage", "catatanGantiNamaHakTanggungan"},
        {"SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE", "MortgageBookGantiBlankoHakTanggunganRecordPage", "catatanPenggantianBlankoHakTanggungan"},
        {"BLOKIR", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        RegisterEntry e;
        e.TIPE = QString::fromLatin1(c.type);
        const auto* row = recordPageRowFor(mortgageBookRecordPageRows(), e);
        if (!c.page) {
            EXPECT_EQ(row, nullptr) << c.type;
            continue;
        }
        // Fatal, because the lines below dereference the row.
        ASSERT_TRUE(row) << c.type;
        EXPECT_STREQ(row->page, c.page);
        EXPECT_STREQ(row->slot, c.slot);
    }
}

TEST(MortgageBookRecordPageChoice, SequenceZeroOpensTheOpeningPageWhateverItsType)
{
    CipherSettings cipher;
    MortgageBookDetail d;
    RegisterEntry opening;
    opening.CATATANID = QStringLiteral("o");
    opening.URUTAN = 0;
    opening.TIPE = QStringLiteral("ROYA");
    // A copy, so both entries are of type ROYA and differ only in id and sequence. Sequence 0 gets
    // the opening page despite its type; sequence 1 goes by its type and needs a roya record,
    // which this detail lacks.
    RegisterEntry later = opening;
    later.CATATANID = QStringLiteral("r");
    later.URUTAN = 1;
    d.rawCatatan = QList<RegisterEntry>{opening, later};
    // A fixed time is passed in, so the page does not depend on the clock.
    const QDateTime now(QDate(2026, 1, 1), QTime(0, 0));
    const std::optional<RecordPageContent> page = makeMortgageBookRecordPage(d, QStringLiteral("o"), now);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->checkboxLabel, QStringLiteral("Isian buku tanah ini sudah sesuai"));
    // A roya whose record the run did not keep has no page.
    EXPECT_FALSE(makeMortgageBookRecordPage(d, QStringLiteral("r"), now));
}
