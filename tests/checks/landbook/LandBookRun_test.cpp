/*
 * Runs the land-book rules against a fake document service and compares the findings they leave,
 * including their order. A test shapes a detail with soundBook, registers the replies the service
 * will give, wraps both in a run with makeRun and awaits either the whole rule set or a single
 * rule. Results are read back from the run: its findings, its detail, which the rules also write
 * to, and the requests the fake recorded. Replies have to be registered before the run starts.
 * Tests about order hold chosen operations, wait until the expected number of requests is held,
 * and then release them in reverse.
 */
#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "rules/landbook/BookRules.h"
#include "rules/landbook/ElectronicBook.h"
#include "rules/landbook/OwnerChecks.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh fake service that already has the two replies set in SetUp. A test adds
// or holds further operations itself before it starts its run.
class LandBookRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This text reaches the run as its approvalStatus, which the sound-book test compares with
        // "Persiapan".
        fake.answer("getesertipikatstep", {200, "Persiapan", "text/plain"});
        fake.answerJson("getrawpemilik",
                        R"([{"PEMILIKID":"p","TIPEPEMILIKID":2,"NAMA":"Ani","PORSI":"1"}])");
    }
    // Declared before the fake, so it is constructed first and destroyed last.
    CipherSettings cipher;
    FakeDocumentService fake;
};

// The findings of one entry's routine, in the order it made them.
QStringList findingsOf(const QList<Finding>& all, qint64 sequence)
{
    // Findings about the book as a whole carry sequence 0, so callers ask for 1 or higher to get
    // one entry's findings alone. An entry without findings gives an empty list.
    QStringList out;
    for (const Finding& f : all)
        if (f.sequence == sequence)
            out.append(f.message);
    return out;
}

TEST_F(LandBookRunTest, SoundBookRunsEveryStepAndKeepsTheServiceStep)
{
    auto run = makeRun(fake, soundBook());
    await(runLandBookRules(run));
    const QStringList m = messages(run->findings);
    // The index-order finding has to come first, and IndexOrderComparesSumsOnly relies on that
    // position too.
    EXPECT_EQ(m.first(), "Indeks catatan sudah berurutan");
    EXPECT_TRUE(m.contains("Hanya ada satu buku tanah yang aktif"));
    EXPECT_TRUE(m.contains("Data pemilik pada catatan Konversi sudah valid"));
    EXPECT_TRUE(m.contains("Catatan pertama sudah terisi"));
    EXPECT_EQ(run->approvalStatus, "Persiapan");
    EXPECT_FALSE(m.contains("Catatan ke 0 tidak ditemukan"));
}

// Pins that the order check looks at the sum of the sequences, not at each one. For three entries
// the expected sum is 0+1+2 = 3: {2, 0, 1} and {0, 0, 3} both reach 3 and pass, the second despite
// its duplicate and its gap, while {0, 1, 3} gives 4 and is reported.
TEST_F(LandBookRunTest, IndexOrderComparesSumsOnly)
{
    struct Case { QList<qint64> sequences; const char* expected; };
    const Case cases[] = {{{2, 0, 1}, "Indeks catatan sudah berurutan"},
                          {{0, 0, 3}, "Indeks catatan sudah berurutan"},
                          {{0, 1, 3}, "Indeks catatan belum berurutan"}};
    for (const Case& c : cases) {
        LandBookDetail d = soundBook();
        QList<RegisterEntry> entries;
        // Numbers the ids x0, x1, x2, so that entries stay distinct even where a case repeats a
        // sequence.
        int i = 0;
        for (qint64 s : c.sequences)
            entries.append(entry(QString("x%1").arg(i++), s, QStringLiteral("PERKARA PERTANAHAN")));
        d.rawCatatan = entries;
        auto run = makeRun(fake, d);
        // These entries replace the sound ones entirely, and later rules may throw on them. Only
        // the first finding is judged here, so an exception is let go.
        try {
            await(runLandBookRules(run));
        } catch (...) {
        }
        // Stops the test before first() is called on an empty list, which Qt does not allow.
        ASSERT_FALSE(run->findings.isEmpty());
        // The flag of the finding is derived from its text: "sudah" stands in the passing message
        // only, so it gives true there and false for "belum berurutan".
        EXPECT_EQ(run->findings.first(), Finding(c.expected, Category::Struktur,
                                                 QString(c.expected).contains("sudah"), 0));
    }
}

// The same end date is judged differently by right type: 9999-12-31 is reported for "Hak Guna
// Bangunan" but accepted for "Hak Guna Usaha" and "Hak Pakai". For "Hak Pakai" that date is an
// exception, since 2200-12-31 is reported. The cases need a run clock for which 2100-01-01 lies
// within a hundred years and 2200-12-31 beyond them, so reading the real date instead would make
// them depend on the day they run.
TEST_F(LandBookRunTest, EndOfRightByRightTypeAgainstTheInjectedClock)
{
    struct Case { const char* type; const char* end; bool finding; };
    const Case cases[] = {{"Hak Guna Bangunan", "9999-12-31T00:00:00", true},
                          {"Hak Guna Usaha", "9999-12-31T00:00:00", false},
                          {"Hak Pakai", "9999-12-31T00:00:00", false},
                          {"Hak Pakai", "2200-12-31T00:00:00", true},
                          {"Hak Guna Bangunan", "2100-01-01T00:00:00", false}};
    for (const Case& c : cases) {
        LandBookDetail d = soundBook();
        (*d.rawHakAtasTanah)[0].TIPE = QString(c.type);
        d.rawDokumenHak->BERAKHIRHAK = QString(c.end);
        auto run = makeRun(fake, d);
        await(runLandBookRules(run));
        EXPECT_EQ(messages(run->findings).contains("Tanggal berakhirnya melebihi 100 tahun"), c.finding)
            << c.type << " " << c.end;
    }
    // Here the right keeps the type soundBook gave it. Having an end date at all is what gets
    // reported, although 2040 is well within the hundred years.
    LandBookDetail milik = soundBook();
    milik.rawDokumenHak->BERAKHIRHAK = QStringLiteral("2040-01-01T00:00:00");
    auto run = makeRun(fake, milik);
    await(runLandBookRules(run));
    EXPECT_TRUE(messages(run->findings)
                    .contains("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"));
}

TEST_F(LandBookRunTest, NoSingleEntryZeroRunsNoEntryRule)
{
    // Once the opening entry loses its sequence, only e1 with sequence 1 is numbered, so no entry
    // counts as entry zero.
    LandBookDetail d = soundBook({entry("e1", 1, QStringLiteral("PERKARA PERTANAHAN"))});
    (*d.rawCatatan)[0].URUTAN = std::nullopt;
    auto run = makeRun(fake, d);
    // Only the requests sent matter here, so a run that ends with an exception is accepted as
    // well.
    try {
        await(runLandBookRules(run));
    } catch (...) {
    }
    // Entry e1 is of the kind that fetches this record in the other tests, so an empty list shows
    // that its routine was never started.
    EXPECT_TRUE(fake.requestsFor("getrawdatacatatanperkara").isEmpty());
}

// Answers released in reverse order leave each routine's findings together and in its order;
// the routine whose fetch fails and the one whose answer does not read each leave one "Sistem"
// finding, and the run still ends.
TEST_F(LandBookRunTest, ReverseAnswersKeepEachRoutinesFindingsTogether)
{
    // Four kinds of entry with a routine of their own. The last argument of e5 leaves it without a
    // signer, which is what gives it findings at dispatch.
    const QList<RegisterEntry> later{
        entry("e1", 1, QStringLiteral("PERKARA PERTANAHAN")),
        entry("e2", 2, QStringLiteral("PERKARA PERTANAHAN")),
        entry("e3", 3, QStringLiteral("GANTI NAMA")),
        entry("e4", 4, QStringLiteral("DOKUMEN TERHUTANG")),
        entry("e5", 5, QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"), false)};
    LandBookDetail d = soundBook(later);
    d.rawHakAtasTanah->append(landRight("e5"));
    // Entries 1 and 2 call the same operation, so their replies are told apart by the
    // re-enciphered entry id. Without that key both would read the same record.
    fake.answerJson("getrawdatacatatanperkara", IdCipher::reencipher(serviceId("e1")),
                    R"({"NOMORPERKARA":" ","STATUS":"BANDING"})");
    fake.answerJson("getrawdatacatatanperkara", IdCipher::reencipher(serviceId("e2")),
                    R"({"NOMORPERKARA":"12","STATUS":"pertama","rawCatatanRelasi":[]})");
    // The two ways to fail: entry 3 gets an error status, while entry 4 gets valid JSON with a
    // number where a list belongs.
    fake.answer("getrawdatagantinama", FakeDocumentService::status(500));
    fake.answerJson("getrawdatabphtbterhutang", R"({"rawCatatanRelasi": 5})");
    // A complete record: the entry's only findings are its signer findings.
    fake.answerJson("getrawdatapengampunanpajakjualbeli",
                    R"({"rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"1","TAHUN":2020,"TANGGAL":"2020-01-31"},)"
                    R"({"KODEDI":"DI208","NOMOR":"2","TAHUN":2020,"TANGGAL":"2020-01-31"}],)"
                    R"("rawAkta":[{"NOMOR":"9","TANGGAL":"2020-01-20","PEMBUATDOKUMENID":"p","TIPE":"Akta Jual Beli"}]})");

    fake.holdOnly({"getrawdatacatatanperkara", "getrawdatagantinama", "getrawdatabphtbterhutang",
                   "getrawdatapengampunanpajakjualbeli"});
    auto run = makeRun(fake, d);
    bool done = false;
    // The run and the flag are passed as parameters, not captured. A coroutine keeps its
    // parameters in its own frame, but captures live in the lambda object, which is gone at the
    // end of this statement while the coroutine is still suspended.
    auto task = [](std::shared_ptr<LandBookRun> r, bool* done) -> QCoro::Task<void> {
        co_await runLandBookRules(r);
        *done = true;
    }(run, &done);
    // Book-level requests go through at once; the entry requests are held.
    for (int i = 0; i < 200 && fake.heldCount() < 5; ++i)
        spin(2);
    // Two requests for the land cases and one for each of the other three entries. The loop above
    // also ends when its rounds run out, so the count has to be checked before anything is
    // released.
    ASSERT_EQ(fake.heldCount(), 5);
    EXPECT_FALSE(done);
    fake.releaseInReverse();
    for (int i = 0; i < 100 && !done; ++i)
        spin(5);
    // The wait is bounded, so a run that never ends fails here instead of hanging the test.
    ASSERT_TRUE(done);

    // The blank number gives the first finding, and the status "BANDING" without a link to an
    // earlier entry gives the second.
    EXPECT_EQ(findingsOf(run->findings, 1),
              (QStringList{"PERKARA PERTANAHAN (1) tidak memiliki nomor perkara",
                           "Catatan Perkara (1) tidak terikat catatan sebelumnya"}));
    // Status "pertama" in lower case with an empty relation list brings no finding about a missing
    // earlier entry.
    EXPECT_EQ(findingsOf(run->findings, 2),
              QStringList{"PERKARA PERTANAHAN (2) memiliki catatan perkara"});
    EXPECT_EQ(findingsOf(run->findings, 3),
              QStringList{"Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"});
    EXPECT_EQ(findingsOf(run->findings, 4),
              QStringList{"Gagal mengambil data BPHTB dari server. Cobalah beberapa saat lagi"});
    // The routine that used to run unwatched is awaited: its signer findings are in before the end.
    EXPECT_EQ(findingsOf(run->findings, 5).size(), 3);
    // Dispatched from the highest sequence down: the signer findings of entry 5 are in when it
    // is dispatched, before any answer; answered in reverse, each routine's block after its
    // answer follows the order of the answers.
    QList<qint64> order;
    // Collapses neighbouring findings of one entry into a single number. If a routine's block were
    // split, its entry would appear twice: 1, 1, 2, 1 becomes 1, 2, 1 and fails the comparison
    // below.
    for (const Finding& f : run->findings)
        if (f.sequence > 0 && (order.isEmpty() || order.last() != f.sequence))
            order.append(f.sequence);
    // Requests were held in dispatch order 5, 4, 3, 2, 1, so the reverse release answers entry 1
    // first. Entry 5 is answered last but adds nothing by then, so it appears only at the front.
    EXPECT_EQ(order, (QList<qint64>{5, 1, 2, 3, 4}));
    // Filed in the detail: both land cases, not the failed ones.
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPerkaraPertanahan"),
              (QStringList{serviceId("e1"), serviceId("e2")}));
    // A failed fetch leaves its record absent, not empty, and the unreadable answer of entry 4
    // does the same.
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanGantiNama"));
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanBPHTBTerhutang"));
}

// An entry's signer findings stand where it was dispatched (highest sequence first), not where
// its routine ends: a BLOKIR entry without signer position, answered last, still comes first.
TEST_F(LandBookRunTest, SignerFindingsStandInDispatchOrder)
{
    RegisterEntry blokir = entry("e4", 4, QStringLiteral("BLOKIR"));
    // Without this position the entry gets its signer finding at dispatch, before its record has
    // arrived.
    blokir.PEJABATPENERBITAN.reset();
    LandBookDetail d = soundBook({entry("e2", 2, QStringLiteral("PERKARA PERTANAHAN")), blokir});
    fake.answerJson("getrawdatablokir", "{}");
    fake.answerJson("getrawdatacatatanperkara", R"({"NOMORPERKARA":"12","STATUS":"PERTAMA"})");
    fake.holdOnly({"getrawdatablokir", "getrawdatacatatanperkara"});
    auto run = makeRun(fake, d);
    bool done = false;
    auto task = [](std::shared_ptr<LandBookRun> r, bool* done) -> QCoro::Task<void> {
        co_await runLandBookRules(r);
        *done = true;
    }(run, &done);
    for (int i = 0; i < 200 && fake.heldCount() < 2; ++i)
        spin(2);
    // Both requests must be waiting before the release, or there would be no order to reverse.
    ASSERT_EQ(fake.heldCount(), 2);
    // Entry 4 was dispatched first, so it is now answered last. Ordering by the end of the
    // routines would put entry 2 in front.
    fake.releaseInReverse();
    for (int i = 0; i < 100 && !done; ++i)
        spin(5);
    ASSERT_TRUE(done);
    QList<Finding> entryFindings;
    for (const Finding& f : run->findings)
        if (f.sequence > 0)
            entryFindings.append(f);
    // Guards the two index accesses below.
    ASSERT_GE(entryFindings.size(), 2);
    EXPECT_EQ(entryFindings[0], Finding("Catatan BLOKIR (4) belum dilengkapi jabatan penandatangan",
                                        Category::Kelengkapan, false, 4));
    EXPECT_EQ(entryFindings[1].message, "PERKARA PERTANAHAN (2) memiliki catatan perkara");
}

// The request fails with no reply at all, unlike the error status in the reverse-order test. It
// must still end in one finding and let the awaited run return.
TEST_F(LandBookRunTest, AFetchWithoutAnswerLeavesOneSistemFindingAndTheRunEnds)
{
    fake.failWithoutAnswer("getrawdatacatatanperkara");
    auto run = makeRun(fake, soundBook({entry("e1", 1, QStringLiteral("PERKARA PERTANAHAN"))}));
    await(runLandBookRules(run));
    EXPECT_EQ(findingsOf(run->findings, 1),
              QStringList{"Gagal mengambil data perkara dari server. Cobalah beberapa saat lagi"});
    // The failure finding also closes the whole list, as the only entry's routine has nothing more
    // to say after it.
    EXPECT_EQ(run->findings.last().category, "Sistem");
}

TEST_F(LandBookRunTest, WakifsAreFiledOnceAcrossCalls)
{
    LandBookDetail d = soundBook();
    d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT8");
    // An owner already on the right, who must stay and keep the first place when the fetched one
    // is added.
    Owner existing;
    existing.NAMA = QStringLiteral("Nadzir");
    existing.TIPEPEMILIKID = 2;
    (*d.rawHakAtasTanah)[0].RAWPEMILIK = QList<Owner>{existing};
    fake.answerJson("getrawwakif",
                    R"([{"PEMILIKID":"w","TIPEPEMILIKID":1,"NAMA":"Budi","TEMPATLAHIR":"Solo","TANGGALLAHIR":"1970-01-01","PORSI":"1","STATUS":"WAKIF"}])");
    auto run = makeRun(fake, d);
    const QString id = IdCipher::reencipher(d.rawDokumenHak->DOKUMENHAKID);
    // The rule is called directly, so the run holds the findings of these two calls alone. Both
    // share run->detail: the second call meets the owner filed by the first and gets the same
    // reply again.
    await(checkLandBookWakifData(run->detail, bookFindings(*run), landBookRuleContext(run), id, 0));
    await(checkLandBookWakifData(run->detail, bookFindings(*run), landBookRuleContext(run), id, 0));
    const QList<Owner> owners = run->detail->rawHakAtasTanah->first().RAWPEMILIK.value();
    // One owner from before plus one fetched. Filing on every call would give three.
    ASSERT_EQ(owners.size(), 2);
    EXPECT_EQ(owners[0].NAMA, "Nadzir");
    EXPECT_EQ(owners[1].NAMA, "Budi");
    // Only the filing is done once. The finding is made by each call, hence twice.
    EXPECT_EQ(messages(run->findings),
              (QStringList{"Data pemilik pada catatan Konversi sudah valid",
                           "Data pemilik pada catatan Konversi sudah valid"}));
    EXPECT_EQ(fake.queryValue("getrawwakif", "dokumenid"), id);
}

TEST_F(LandBookRunTest, OwnerIdsTravelTwiceEncodedAndAnEmptyJointIdAsEmptyText)
{
    LandBookDetail d = soundBook();
    auto run = makeRun(fake, d);
    await(checkLandBookRightOwners(run->detail, bookFindings(*run), landBookRuleContext(run),
                                   d.rawHakAtasTanah->first()));
    // The value in the query is the re-enciphered id with one percent-encoding still on it.
    // Sending the plain re-enciphered id would break this comparison.
    EXPECT_EQ(fake.queryValue("getrawpemilik", "pemilikid"),
              IdCipher::percentEncoded(IdCipher::reencipher(d.rawHakAtasTanah->first().PEMILIKID.value())));
    EXPECT_EQ(fake.queryValue("getrawpemilik", "pemilikbersamaid"), "");
    // The fetched owner from SetUp's reply is filed on the right in the run's detail, not just
    // checked.
    EXPECT_EQ(run->detail->rawHakAtasTanah->first().RAWPEMILIK->first().NAMA, "Ani");
}

} // namespace

namespace {

TEST_F(LandBookRunTest, LiveOrDeadBookAgainstItsEndingEntries)
{
    fake.answerJson("getrawdatapemecahan", "{}");
    fake.answerJson("getrawdatapembaruanhak", "{}");
    fake.answerJson("getrawdatapenggabungan", "{}");
    fake.answerJson("getrawdatawakaf", "{}");
    fake.answerJson("getrawdatapenurunanhak", "{}");
    const QString dead = QStringLiteral("2024-05-01T00:00:00");
    // Each case gives the entries after the opening one, the book's end of validity (none for a
    // live book), whether a book record is tied to entry "c", the status of the chosen row, and
    // the messages that must and must not appear.
    struct Case {
        QList<RegisterEntry> later;
        std::optional<QString> validUntil;
        bool bookRecordOfChange;
        QString rowStatus;
        QStringList present;
        QStringList absent;
    };
    const QString killedBy = QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");
    // A dead book needs an entry that ended it: none is reported, a split explains the end, and a
    // renewal after the split suppresses the "tidak berlaku sejak" message. A live book with a
    // change of right is fine when a book record belongs to that entry; without one the entry is
    // named as ending the book, beside the message that the book is live. Two mergers count as
    // ending the right repeatedly, while a merger followed by "WAKAF" on an "Elektronik" row does
    // not.
    const Case cases[] = {
        {{}, dead, false, {}, {"Buku tanah tidak memiliki catatan pendaftaran"}, {}},
        {{entry("s", 1, QStringLiteral("PEMECAHAN"))}, dead, false, {},
         {"Buku tanah tidak berlaku sejak 01 Mei 2024"}, {}},
        {{entry("s", 1, QStringLiteral("PEMECAHAN")), entry("r", 2, QStringLiteral("PEMBARUAN HAK"))}, dead, false, {},
         {}, {"Buku tanah tidak berlaku sejak 01 Mei 2024"}},
        {{entry("c", 1, QStringLiteral("PERUBAHAN HAK"))}, std::nullopt, true, {}, {"Buku tanah masih berlaku"},
         {killedBy + "PERUBAHAN HAK"}},
        {{entry("c", 1, QStringLiteral("PERUBAHAN HAK"))}, std::nullopt, false, {},
         {killedBy + "PERUBAHAN HAK", "Buku tanah masih berlaku"}, {}},
        {{entry("g1", 1, QStringLiteral("PENGGABUNGAN")), entry("g2", 2, QStringLiteral("PENGGABUNGAN"))}, dead, false, {},
         {"Terdapat catatan pendaftaran yang mematikan hak berkali kali"}, {}},
        {{entry("g1", 1, QStringLiteral("PENGGABUNGAN")), entry("w", 2, QStringLiteral("WAKAF"))}, dead, false,
         QStringLiteral("Elektronik"), {}, {"Terdapat catatan pendaftaran yang mematikan hak berkali kali"}},
    };
    for (const Case& c : cases) {
        LandBookDetail d = soundBook(c.later);
        d.rawDokumenHak->VALIDSAMPAI = c.validUntil;
        // A dead book carries the same end date on its document, its right and its book record, so
        // that the three agree.
        if (c.validUntil) {
            (*d.rawHakAtasTanah)[0].VALIDSAMPAI = c.validUntil;
            (*d.rawBukuTanah)[0].VALIDSAMPAI = c.validUntil;
        }
        if (c.bookRecordOfChange) {
            // A copy of the first book record, tied to entry "c" through its id and closed in
            // 2021. Being a copy, it leaves the original record open when it is changed and
            // appended.
            LandBook opened = d.rawBukuTanah->first();
            opened.BUKUTANAHHATID = serviceId("c");
            opened.VALIDSAMPAI = QStringLiteral("2021-01-01T00:00:00");
            d.rawBukuTanah->append(opened);
        }
        auto run = makeRun(fake, d);
        run->selectedRowProcessStatus = c.rowStatus;
        // Unlike in the index-order test, an exception is a failure here. It is caught so that the
        // remaining cases still run.
        try {
            await(runLandBookRules(run));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        const QStringList m = messages(run->findings);
        for (const QString& p : c.present)
            EXPECT_TRUE(m.contains(p)) << qPrintable(p);
        for (const QString& a : c.absent)
            EXPECT_FALSE(m.contains(a)) << qPrintable(a);
    }
}

TEST_F(LandBookRunTest, FirstEntryOriginChecks)
{
    struct Case { QString type; std::optional<QList<RightsDocument>> parents; QStringList present; QStringList absent; };
    // The origin type is matched with its exact case: "Konversi" is valid, "KONVERSI" is filled in
    // but not valid. For "Pemecahan" an absent parent list and an empty one differ: absent reports
    // both the missing origin and the missing parent parcel, empty reports the parcel only.
    const Case cases[] = {
        {"Konversi", QList<RightsDocument>{}, {"Asal hak telah terisi yaitu: Konversi", "Asal hak catatan Konversi telah terisi"}, {}},
        {"KONVERSI", QList<RightsDocument>{}, {"Asal hak telah terisi yaitu: KONVERSI namun tidak valid"}, {}},
        {"Pemecahan", std::nullopt, {"Asal hak catatan Pemecahan belum terisi", "Persil induk belum diisi"}, {}},
        {"Pemecahan", QList<RightsDocument>{}, {"Persil induk belum diisi"}, {"Asal hak catatan Pemecahan belum terisi"}},
    };
    for (const Case& c : cases) {
        LandBookDetail d = soundBook();
        (*d.rawCatatan)[0].TIPE = c.type;
        d.rawHakInduk = c.parents;
        auto run = makeRun(fake, d);
        // Applies this one rule without the rest of the run, so its own finding is the first in
        // the list.
        applyBookRule(checkLandBookFirstEntry, run);
        const QStringList m = messages(run->findings);
        EXPECT_EQ(m.first(), "Catatan pertama sudah terisi");
        for (const QString& p : c.present)
            EXPECT_TRUE(m.contains(p)) << qPrintable(p);
        for (const QString& a : c.absent)
            EXPECT_FALSE(m.contains(a)) << qPrintable(a);
    }
    // An opening entry marked as deleted counts as no opening entry. The rule then stops, as the
    // comparison with a one-element list shows.
    LandBookDetail deleted = soundBook();
    (*deleted.rawCatatan)[0].STATUSHAPUS = QStringLiteral("1");
    auto run = makeRun(fake, deleted);
    applyBookRule(checkLandBookFirstEntry, run);
    EXPECT_EQ(messages(run->findings), QStringList{"Tidak memiliki catatan pertama"});
}

// The run decides the electronic book once, yet every entry still sees the decision a fresh
// test of the book gives, and the entries end as that test leaves them: by sequence, highest
// first, equal sequences in the order they arrived.
TEST_F(LandBookRunTest, EntriesOutOfOrderGetTheSameElectronicDecisionAndOrder)
{
    fake.answerJson("getrawdatablokir", "{}");
    const QString blokir = QStringLiteral("BLOKIR");
    struct Case { const char* latestType; bool electronic; };
    // Only the type of the entry with the highest sequence, 5, differs between the cases, and it
    // alone turns the decision.
    const Case cases[] = {{"BLOKIR", true}, {"PERBAIKAN DATA", false}};
    for (const Case& c : cases) {
        // The entries arrive as 2, 5, 3, 2, 1. Sorted from the highest down, a2 must still precede
        // b2, which shares its sequence.
        LandBookDetail d = soundBook({entry("a2", 2, blokir), entry("latest", 5, QString(c.latestType)),
                                      entry("e3", 3, blokir, false), entry("b2", 2, blokir),
                                      entry("e1", 1, blokir)});
        (*d.rawBukuTanah)[0].PROSESESERTIPIKAT = 1;
        (*d.rawBukuTanah)[0].ESERTIPIKAT = QStringLiteral("1");
        // The test of the book also reorders the entries it is given, so it works on a copy and
        // the run still receives them unsorted.
        LandBookDetail fresh = d;
        ASSERT_EQ(isElectronicCertificateBook(fresh), c.electronic) << c.latestType;
        QStringList expectedOrder;
        for (const RegisterEntry& e : *fresh.rawCatatan)
            expectedOrder.append(e.CATATANID);
        // Checks the expectation itself: if the fresh test swapped equal sequences, matching it
        // would prove nothing about their order.
        ASSERT_LT(expectedOrder.indexOf(serviceId("a2")), expectedOrder.indexOf(serviceId("b2")));

        auto run = makeRun(fake, d);
        run->selectedRowProcessStatus = QStringLiteral("Elektronik");
        await(runLandBookRules(run));
        // The decision must have been stored on the run before it is dereferenced in the next
        // check.
        ASSERT_TRUE(run->electronicBook.has_value()) << c.latestType;
        EXPECT_EQ(*run->electronicBook, c.electronic) << c.latestType;
        QStringList order;
        for (const RegisterEntry& e : *run->detail->rawCatatan)
            order.append(e.CATATANID);
        EXPECT_EQ(order, expectedOrder) << c.latestType;
        // The unsigned entry is signer-checked only outside an electronic book.
        EXPECT_EQ(findingsOf(run->findings, 3).contains(
                      "Catatan BLOKIR (3) belum dilengkapi jabatan penandatangan"),
                  !c.electronic)
            << c.latestType;
    }
}

// Started one task per slice, with every answer arriving while the run lets the loop run, a
// run ends with the findings, in the order, of a run that starts every task at once: the
// dispatch findings of every entry first, the routines' in the order they ended.
TEST_F(LandBookRunTest, SlicedStartsKeepTheFindingsOfOneSlice)
{
    QList<RegisterEntry> later;
    for (int i = 1; i <= 12; ++i) {
        // Odd entries are BLOKIR without a signer and give a finding at dispatch. Even ones are
        // land cases whose findings come only after their answer, so both kinds alternate through
        // the twelve.
        if (i % 2) {
            RegisterEntry blokir = entry(QString("s%1").arg(i), i, QStringLiteral("BLOKIR"));
            blokir.PEJABATPENERBITAN.reset();
            later.append(blokir);
        } else {
            later.append(entry(QString("s%1").arg(i), i, QStringLiteral("PERKARA PERTANAHAN")));
        }
    }
    fake.answerJson("getrawdatablokir", "{}");
    fake.answerJson("getrawdatacatatanperkara", R"({"NOMORPERKARA":" ","STATUS":"BANDING"})");
    const LandBookDetail d = soundBook(later);

    auto whole = makeRun(fake, d);
    // Long enough for all tasks to start within one slice. The zero set on the second run ends the
    // slice after each start.
    whole->startSliceMs = 1000000;
    await(runLandBookRules(whole));
    auto sliced = makeRun(fake, d);
    sliced->startSliceMs = 0;
    await(runLandBookRules(sliced));

    // Compares the texts first, since a mismatch there is easier to read. The next check covers
    // the category, flag and sequence as well.
    EXPECT_EQ(messages(sliced->findings), messages(whole->findings));
    EXPECT_TRUE(sliced->findings == whole->findings);
    // Entry 11 must have its signer finding and at least one from its routine, so that the two
    // runs are compared on both kinds.
    ASSERT_GE(findingsOf(whole->findings, 11).size(), 2);
    // Every dispatch finding comes before the first routine finding.
    const qsizetype lastDispatch = whole->findings.indexOf(
        Finding("Catatan BLOKIR (1) belum dilengkapi jabatan penandatangan", Category::Kelengkapan, false, 1));
    // Dispatch goes from 12 down to 1, so entry 1 has the last signer finding, and entry 12,
    // started first, has the first routine finding.
    const qsizetype firstRoutine = whole->findings.indexOf(
        Finding("PERKARA PERTANAHAN (12) tidak memiliki nomor perkara", Category::Struktur, false, 12));
    // indexOf gives -1 for a missing finding, and a missing dispatch finding would let the
    // comparison below pass. A missing routine finding fails that comparison by itself.
    ASSERT_GE(lastDispatch, 0);
    EXPECT_GT(firstRoutine, lastDispatch);
}

} // namespace
