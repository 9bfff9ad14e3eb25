/*
 * Tests the rules that judge a mortgage book as a whole: its first entry, registry forms, active
 * rights, transfers, life, releases, electronic certificate and holders. Most tests walk a table
 * of cases, build a MortgageBookDetail in memory, run one rule into a finding list and compare
 * that list. Where the body is shared with the land book, both rules run on the same data and must
 * agree. The plain tests that make ids with entry or serviceId declare a CipherSettings first. The
 * last two tests use a fixture with a fake service, whose answers must be set before the awaited
 * rule runs.
 */
#include "MortgageEntryFixture.h"

#include "rules/kit/BookLevelRules.h"
#include "rules/mortgage/MortgageBookRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The sink points at the caller's list and appends to it, so the list must outlive the rule, for
// awaited rules until await returns. A list used for a second run has to be cleared first.
FindingSink bookRuleSink(QList<Finding>& out)
{
    return FindingSink{&out, 0};
}

// The exemption is a callable, so the flag is captured by value and stays valid after this
// function returns. The service stays null for the rules here that work on the book alone; the
// fetching tests pass their fake.
BookRuleContext bookRuleContextOf(bool exempt, DocumentService* service = nullptr)
{
    BookRuleContext ctx;
    ctx.exemption = [exempt] { return exempt; };
    ctx.service = service;
    return ctx;
}

// Gives a complete record without an end date, so it counts as current until a test sets
// VALIDSAMPAI. The id is made from the name, so htBookRecord("a") belongs to entry("a", ...).
MortgageBook htBookRecord(const QString& name, std::optional<QString> from = QStringLiteral("2020-01-02"))
{
    MortgageBook b;
    b.BUKUTANAHHTID = serviceId(name);
    b.VALIDSEJAK = std::move(from);
    b.PEGAWAIPEMBUKUAN = QStringLiteral("p");
    b.PEJABATPEMBUKUAN = QStringLiteral("j");
    b.TANGGALPEMBUKUAN = QStringLiteral("2020-01-02");
    return b;
}

} // namespace

// With one entry of sequence 0 the first-entry head gives the land book's findings.
TEST(MortgageBookRules, FirstEntryHeadAsTheLandBooksForOneOpening)
{
    CipherSettings cipher;
    struct Case {
        QList<RegisterEntry> entries;
        bool bookRecordOfOpening;
        QStringList head;
    };
    // In turn: no opening, two openings, one opening with its book record, and one without record
    // or type. The first two end after a single finding; the last shows that a missing record does
    // not stop the check for the origin.
    const QList<Case> cases{
        {{}, false, {"Tidak memiliki catatan pertama"}},
        {{entry("a", 0, "X"), entry("b", 0, "Y")}, false, {"Ada beberapa catatan pertama"}},
        {{entry("a", 0, "X")}, true, {"Catatan pertama sudah terisi", "Catatan pertama memiliki bukutanah"}},
        {{entry("a", 0, std::nullopt)}, false,
         {"Catatan pertama sudah terisi", "Catatan pertama tidak memiliki buku tanah", "Asal hak belum terisi"}},
    };
    for (const Case& c : cases) {
        QList<Finding> land;
        LandBookDetail l;
        l.rawCatatan = c.entries;
        // An empty list rather than an absent one, because the append below dereferences the
        // optional.
        l.rawBukuTanah = QList<LandBook>{};
        if (c.bookRecordOfOpening) {
            LandBook b;
            b.BUKUTANAHHATID = serviceId("a");
            l.rawBukuTanah->append(b);
        }
        checkBookFirstEntryHead(l, bookRuleSink(land));

        QList<Finding> mortgage;
        MortgageBookDetail m;
        m.rawCatatan = c.entries;
        // Without a record the list stays absent here, while the land book's is empty; both must
        // give the same head.
        if (c.bookRecordOfOpening)
            m.rawBukuTanahHT = QList<MortgageBook>{htBookRecord("a")};
        // One deed and one official keep the mortgage rule's own findings about them out of the
        // result, which would otherwise land in the tail.
        m.rawAkta = QList<Deed>{Deed{}};
        m.rawPPAT = QList<DeedOfficial>{DeedOfficial{}};
        checkMortgageBookFirstEntry(m, bookRuleSink(mortgage));

        EXPECT_EQ(messages(land), c.head);
        // The mortgage book goes on with its origin once the head named one.
        const QStringList tail = messages(mortgage).mid(c.head.size());
        // The mortgage findings are split at the length of the expected head: the front must equal
        // the land book's, the rest is compared below.
        EXPECT_EQ(messages(mortgage).mid(0, c.head.size()), c.head);
        // A head of two lines occurs just in the third case, where the type X is given, so three
        // messages arrive and one is left as the tail. A new case with a two-line head would be
        // held to this same tail.
        EXPECT_EQ(tail, c.head.size() == 2 ? QStringList{"Asal hak telah terisi yaitu: X"} : QStringList{});
    }
}

// The book record and the origin are read from the first entry of sequence 0 in the list, also
// when it is deleted and the counted first entry is another; "Asal hak belum terisi" goes by the
// counted one.
TEST(MortgageBookRules, FirstEntryBookRecordOfTheFirstZeroInTheList)
{
    CipherSettings cipher;
    RegisterEntry deleted = entry("a", 0, "HAK TANGGUNGAN");
    // Marks entry a as deleted; it still stands before b in the list, which is what the cases turn
    // on.
    deleted.STATUSHAPUS = QStringLiteral("1");
    struct Case {
        const char* what;
        QList<RegisterEntry> entries;
        const char* bookOf;
        QStringList expected;
    };
    // Both entries have sequence 0, but a is deleted, so there is one counted opening and no "Ada
    // beberapa" finding. In the second case the record belongs to b, yet it is reported as missing
    // because the lookup uses a; the origin is also a's type and not X. In the third b has no
    // type, so the origin counts as unfilled although a has one.
    const QList<Case> cases{
        {"book of the deleted first in the list", {deleted, entry("b", 0, "X")}, "a",
         {"Catatan pertama sudah terisi", "Catatan pertama memiliki bukutanah",
          "Asal hak telah terisi yaitu: HAK TANGGUNGAN"}},
        {"book of the counted one only", {deleted, entry("b", 0, "X")}, "b",
         {"Catatan pertama sudah terisi", "Catatan pertama tidak memiliki buku tanah",
          "Asal hak telah terisi yaitu: HAK TANGGUNGAN"}},
        {"counted one without type", {deleted, entry("b", 0, std::nullopt)}, "a",
         {"Catatan pertama sudah terisi", "Catatan pertama memiliki bukutanah", "Asal hak belum terisi"}},
    };
    for (const Case& c : cases) {
        MortgageBookDetail m;
        m.rawCatatan = c.entries;
        m.rawBukuTanahHT = QList<MortgageBook>{htBookRecord(c.bookOf)};
        // Deed and official are present so that the lists compared below end with the origin.
        m.rawAkta = QList<Deed>{Deed{}};
        m.rawPPAT = QList<DeedOfficial>{DeedOfficial{}};
        QList<Finding> out;
        checkMortgageBookFirstEntry(m, bookRuleSink(out));
        EXPECT_EQ(messages(out), c.expected) << c.what;
    }
}

TEST(MortgageBookRules, FirstEntryDeedsAndOfficials)
{
    CipherSettings cipher;
    struct Case {
        std::optional<QList<Deed>> deeds;
        std::optional<QList<DeedOfficial>> officials;
        QStringList last;
    };
    // The official is asked for only once there is a deed: with both absent the deed finding
    // stands alone.
    const QList<Case> cases{
        {QList<Deed>{}, QList<DeedOfficial>{DeedOfficial{}}, {"Hak tanggungan tidak memiliki akta"}},
        // Absent lists count as empty.
        {std::nullopt, std::nullopt, {"Hak tanggungan tidak memiliki akta"}},
        {QList<Deed>{Deed{}}, std::nullopt, {"Hak tanggungan tidak memiliki ppat pembuat akta"}},
        {QList<Deed>{Deed{}}, QList<DeedOfficial>{DeedOfficial{}}, {}},
    };
    for (const Case& c : cases) {
        MortgageBookDetail m;
        // No book record is set, so this opening always gives three findings first: it is filled,
        // it has no book record, and its origin is HAK TANGGUNGAN.
        m.rawCatatan = QList<RegisterEntry>{entry("a", 0, "HAK TANGGUNGAN")};
        m.rawAkta = c.deeds;
        m.rawPPAT = c.officials;
        QList<Finding> out;
        checkMortgageBookFirstEntry(m, bookRuleSink(out));
        // Skips those three findings, leaving what deeds and officials add; with both present
        // nothing is left.
        EXPECT_EQ(messages(out).mid(3), c.last);
    }
}

// The registry-form body is the land book's; the mortgage book's exemption is its book records.
TEST(MortgageBookRules, RegistryFormsShareTheLandBookBody)
{
    // Number, year and date are filled in, so the cases differ by form code and count alone.
    const auto form = [](const char* code) {
        RegistryForm f;
        f.KODEDI = QString::fromLatin1(code);
        f.NOMOR = QStringLiteral("1");
        f.TAHUN = 2020;
        f.TANGGAL = QStringLiteral("2020-01-01");
        return f;
    };
    struct Case {
        std::optional<QList<RegistryForm>> forms;
        bool exempt;
        QStringList expected;
    };
    // DI300 beside DI301 counts as a second DI301, but two DI300 do not make up for a missing one.
    // The last two cases use the same single form: without the exemption DI208 and DI307 are
    // missed, with it nothing is.
    const QList<Case> cases{
        {std::nullopt, false, {"Daftar isian belum diinput"}},
        {QList<RegistryForm>{}, false, {"Daftar isian harus terisi"}},
        {QList<RegistryForm>{form("DI300"), form("DI301")}, true, {"Buku Tanah memiliki DI301 lebih dari satu"}},
        {QList<RegistryForm>{form("DI300"), form("DI300")}, true, {"Buku Tanah tidak memiliki DI301"}},
        {QList<RegistryForm>{form("DI301")}, false, {"Buku Tanah tidak memiliki DI208", "Buku Tanah tidak memiliki DI307"}},
        {QList<RegistryForm>{form("DI301")}, true, {}},
    };
    for (const Case& c : cases) {
        QList<Finding> land;
        checkBookRegistryForms(c.forms, bookRuleSink(land), bookRuleContextOf(c.exempt));
        MortgageBookDetail m;
        m.rawDIDokumen = c.forms;
        QList<Finding> mortgage;
        checkMortgageBookRegistryForms(m, bookRuleSink(mortgage), bookRuleContextOf(c.exempt));
        // The expected texts cover the failed findings alone, so passed ones are filtered out
        // here; the comparison of land and mortgage below takes them in again.
        QStringList failed;
        for (const Finding& f : mortgage)
            if (!f.passed)
                failed.append(f.message);
        EXPECT_EQ(failed, c.expected);
        // Compares whole findings, passed ones included, so the two books may not differ in
        // category, result or sequence either.
        EXPECT_EQ(land, mortgage);
    }
}

TEST(MortgageBookRules, ActiveRightsByCountAndLife)
{
    struct Case {
        int current;
        bool live;
        QString message;
        bool passed;
        qint64 sequence;
    };
    // The expected result turns on the book's life: no active right is a failure for a live book
    // and correct for an ended one, and one active right is the reverse. More than one fails in
    // both, with different texts. The sequence is -1 just for several rights on a live book.
    const QList<Case> cases{
        {0, true, "Tidak ada hak tanggungan yang masih aktif", false, 0},
        {0, false, "Tidak ada hak tanggungan yang masih aktif", true, 0},
        {1, true, "Hanya satu hak tanggungan yang masih aktif", true, 0},
        {1, false, "Masih ada satu hak tanggungan aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati", false, 0},
        {2, true, "Beberapa hak tanggungan masih aktif, seharusnya hanya satu saja", false, -1},
        {3, false, "Beberapa hak tanggungan masih aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati", false, 0},
    };
    for (const Case& c : cases) {
        MortgageBookDetail m;
        // Set to an empty list first, since the appends below need a list to work on.
        m.rawHakTanggungan = QList<MortgageRight>{};
        for (int i = 0; i < c.current; ++i)
            m.rawHakTanggungan->append(MortgageRight{});
        // An ended right is in the list in each case and must not be counted: with current 0 the
        // list has one right and the finding still says that none is active.
        MortgageRight ended;
        ended.VALIDSAMPAI = QStringLiteral("2020-01-01");
        m.rawHakTanggungan->append(ended);
        // An end date on the right's document is what makes the book an ended one.
        if (!c.live)
            m.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-03-04");
        QList<Finding> out;
        checkMortgageBookActiveRights(m, bookRuleSink(out));
        // Stops the test when the list is empty, because first() may not be called then.
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out.first(), Finding(c.message, Category::Struktur, c.passed, c.sequence));
    }
}

TEST(MortgageBookRules, RightTransfersAgainstTheirEntries)
{
    CipherSettings cipher;
    MortgageBookDetail m;
    // Two entries share the id r2 under the sequences 2 and 3, so a right linked to it is found
    // twice.
    m.rawCatatan = QList<RegisterEntry>{entry("r1", 1, "HAK TANGGUNGAN"), entry("r2", 2, "A"), entry("r2", 3, "B")};
    MortgageRight one = mortgageRightOf("r1");
    // Appears in the text as 06 Mei 2020; as no end date is set, the period runs to "Sekarang".
    one.VALIDSEJAK = QStringLiteral("2020-05-06");
    MortgageRight twice = mortgageRightOf("r2");
    twice.VALIDSEJAK = QStringLiteral("2020-05-06");
    // No linked entry and no start: both findings, the type empty, and no abort.
    MortgageRight unlinked = mortgageRightOf("none");
    // Has no entry either, but as a deleted right it must be skipped.
    MortgageRight deleted = mortgageRightOf("gone", QStringLiteral("1"));
    m.rawHakTanggungan = QList<MortgageRight>{one, twice, unlinked, deleted};
    QList<Finding> out;
    checkMortgageBookRightTransfers(m, bookRuleSink(out), bookRuleContextOf(false));
    // Findings follow the order of the rights: one passed line for r1, one failure for the doubly
    // linked r2, then two for the unlinked right, its start before its link. The deleted right
    // adds no line.
    EXPECT_EQ(lines(out), (QStringList{
                              "Hak tanggungan berelasi dengan catatan, yaitu catatan HAK TANGGUNGAN (06 Mei 2020 - Sekarang)|Kelengkapan|lulus|-1",
                              "Hak tanggungan tercatat di beberapa catatan peralihan|Struktur|gagal|-1",
                              "Tanggal permulaan  belum terisi|Kelengkapan|gagal|-1",
                              "Hak tanggungan tidak tercatat pada catatan peralihan|Struktur|gagal|-1",
                          }));
    // The sink appends, so the first run's findings have to go before the exempt run is looked at.
    out.clear();
    checkMortgageBookRightTransfers(m, bookRuleSink(out), bookRuleContextOf(true));
    // The exemption lifts the demand for a start date; the other findings are not compared here.
    EXPECT_FALSE(messages(out).contains("Tanggal permulaan  belum terisi"));
}

TEST(MortgageBookRules, BookLifeAndRepeatedEnding)
{
    CipherSettings cipher;
    // Stands first in each case. With a live book and nothing after it the rule stays silent, and
    // for an ended book it does not count as a registration entry.
    const RegisterEntry opening = entry("o", 0, "HAK TANGGUNGAN");
    struct Case {
        bool live;
        QList<RegisterEntry> later;
        QStringList expected;
    };
    // The type is matched without regard to case: "Hapusnya Hak Tanggungan" ends a book just as
    // the capitals do. CESSIE ends nothing, so on an ended book it leaves the end unexplained.
    // Repetition is reported for two HAPUSNYA entries but not for two ROYA entries.
    const QList<Case> cases{
        {true, {}, {}},
        {true, {entry("a", 1, "CESSIE")}, {"Buku tanah masih berlaku"}},
        {true, {entry("a", 1, "Hapusnya Hak Tanggungan")},
         {"Dokumen hak masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu Hapusnya Hak Tanggungan"}},
        {false, {}, {"Buku tanah tidak memiliki catatan pendaftaran"}},
        {false, {entry("a", 1, "CESSIE")}, {"Buku tanah tidak berlaku sejak 04 Maret 2021 tetapi tidak ditemukan catatan yang mematikan"}},
        {false, {entry("a", 1, "ROYA")}, {"Buku tanah tidak berlaku sejak 04 Maret 2021"}},
        {false, {entry("a", 1, "ROYA"), entry("b", 2, "ROYA")}, {"Buku tanah tidak berlaku sejak 04 Maret 2021"}},
        {false, {entry("a", 1, "HAPUSNYA HAK TANGGUNGAN"), entry("b", 2, "HAPUSNYA HAK TANGGUNGAN")},
         {"Buku tanah tidak berlaku sejak 04 Maret 2021", "Terdapat catatan pendaftaran yang mematikan hak berkali kali"}},
        // An entry without sequence ends nothing and fails nothing.
        {false, {entry("a", std::nullopt, "ROYA")}, {"Buku tanah tidak berlaku sejak 04 Maret 2021 tetapi tidak ditemukan catatan yang mematikan"}},
    };
    for (const Case& c : cases) {
        MortgageBookDetail m;
        m.rawCatatan = QList<RegisterEntry>{opening} + c.later;
        // Shown in the texts as 04 Maret 2021.
        if (!c.live)
            m.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-03-04");
        QList<Finding> out;
        checkMortgageBookLife(m, bookRuleSink(out));
        EXPECT_EQ(messages(out), c.expected);
    }
}

TEST(MortgageBookRules, RoyaLinksReportEveryRepeatedReleaseWithFallbacks)
{
    CipherSettings cipher;
    MortgageBookDetail m;
    // Just the mortgage entry is in the book's list, under sequence 1. The release entries are
    // known to the rule only through their stored records.
    m.rawCatatan = QList<RegisterEntry>{entry("ht", 1, "HAK TANGGUNGAN")};
    // Passing no refs leaves the relation list absent, as for r4 below; a given list, even an
    // empty one, makes it present.
    const auto roya = [](const QString& entryName, std::optional<QList<QString>> refs) {
        RoyaRawRecord r;
        r.CATATANID = serviceId(entryName);
        if (refs) {
            // Creates the list inside the optional, which the appends in the loop rely on.
            r.rawCatatanRelasi.emplace();
            for (const QString& ref : *refs) {
                EntryRelation rel;
                rel.REFERENSI = ref;
                r.rawCatatanRelasi->append(rel);
            }
        }
        return r;
    };
    QList<Finding> out;
    // With no release record stored there is nothing to report, so the findings below come from
    // the stored records.
    checkMortgageBookRoyaLinks(m, bookRuleSink(out));
    EXPECT_TRUE(out.isEmpty());
    const RegisterEntry r1 = entry("r1", 2, "ROYA");
    const RegisterEntry r2 = entry("r2", 3, "ROYA");
    const RegisterEntry r3 = entry("r3", 4, "ROYA");
    const RegisterEntry r4 = entry("r4", 5, "ROYA");
    m.entryRecords.store(r1, roya("r1", QList<QString>{serviceId("ht")}));
    // "unknown" matches no entry in the book, so its text needs the fallbacks for type and
    // sequence.
    m.entryRecords.store(r2, roya("r2", QList<QString>{serviceId("ht"), QStringLiteral("unknown")}));
    m.entryRecords.store(r3, roya("r3", QList<QString>{serviceId("ht"), QStringLiteral("unknown")}));
    m.entryRecords.store(r4, roya("r4", std::nullopt));
    checkMortgageBookRoyaLinks(m, bookRuleSink(out));
    // The entry ht is released three times: r1 is the first release, r2 and r3 are each reported.
    // "unknown" is released twice, so r3 gives one more finding, with "Tanpa tipe" and -1. Last
    // comes r4, which has no relations. A release that is the first for its reference gives
    // nothing.
    EXPECT_EQ(messages(out), (QStringList{"Hak tanggungan HAK TANGGUNGAN (1) diroya beberapa kali",
                                          "Hak tanggungan HAK TANGGUNGAN (1) diroya beberapa kali",
                                          "Hak tanggungan Tanpa tipe (-1) diroya beberapa kali",
                                          "Catatan Roya tidak terikat catatan hak tanggungan"}));
}

TEST(MortgageBookRules, ElectronicCertificateBookByItsRecordsAlone)
{
    // A record that is not current gets an end date; the other two arguments go in unchanged.
    const auto record = [](bool current, qint64 process, const char* electronic) {
        MortgageBook b;
        if (!current)
            b.VALIDSAMPAI = QStringLiteral("2020-01-01");
        b.PROSESESERTIPIKAT = process;
        b.ESERTIPIKAT = QString::fromLatin1(electronic);
        return b;
    };
    struct Case {
        QList<MortgageBook> books;
        bool electronic;
    };
    // True needs exactly one record that is current, has process 1 and has ESERTIPIKAT "1". Two
    // such records fail, and so does one that misses a single condition. In the fifth case the "0"
    // record is not counted, which leaves one and gives true.
    const QList<Case> cases{
        {{record(true, 1, "1")}, true},
        {{record(true, 1, "1"), record(true, 1, "1")}, false},
        {{record(false, 1, "1")}, false},
        {{record(true, 0, "1")}, false},
        {{record(true, 1, "0"), record(true, 1, "1")}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        MortgageBookDetail m;
        m.rawBukuTanahHT = c.books;
        EXPECT_EQ(isElectronicCertificateMortgageBook(m), c.electronic);
    }
}

// A separate suite name, because GoogleTest does not allow TEST and TEST_F in the same suite. The
// fixture supplies the book and the fake service.
class MortgageBookServiceRules : public MortgageEntryTest {};

TEST_F(MortgageBookServiceRules, ActiveBooksSendTheStepWithTheChosenRecordsId)
{
    // Two records, of which the next line ends the first, so that ht0 is the current one although
    // it is second in the list.
    book->rawBukuTanahHT = QList<MortgageBook>{htBookRecord("old", "2019-01-01"), htBookRecord("ht0", "2020-01-01")};
    book->rawBukuTanahHT->first().VALIDSAMPAI = QStringLiteral("2020-01-01");
    // Must be in place before the rule runs, since the rule asks for the step while it is awaited.
    fake.answer(QStringLiteral("getesertipikatstep"), FakeDocumentService::json("TTE"));
    QList<Finding> out;
    const MortgageActiveBooksOutcome outcome =
        await(checkMortgageBookActiveBooks(book, bookRuleSink(out), bookRuleContextOf(false, &fake)));
    // The service's answer is handed back in the outcome, besides the findings written to the
    // sink.
    EXPECT_EQ(outcome.approvalStatus, std::optional<QString>(QStringLiteral("TTE")));
    const QList<ApiRequest> steps = fake.requestsFor(QStringLiteral("getesertipikatstep"));
    // One run sends the step request twice. The id it carries must be that of the current record
    // ht0, enciphered again, and not that of the ended one.
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(fake.queryValue(QStringLiteral("getesertipikatstep"), QStringLiteral("dokumenid")),
              IdCipher::reencipher(serviceId("ht0")));
    // Looks for this one text, so other findings of the run do not matter here.
    EXPECT_TRUE(messages(out).contains("Hanya ada satu buku tanah yang aktif"));
}

TEST_F(MortgageBookServiceRules, HoldersFiledIntoTheRightWithTheMortgagePreset)
{
    // Without a code the member is left out of the object altogether instead of being written as
    // null.
    const auto owner = [](std::optional<qint64> code, const char* name) {
        QJsonObject o{{"PORSI", "1"}};
        if (code)
            o.insert("TIPEPEMILIKID", *code);
        o.insert("NAMA", QString::fromLatin1(name));
        return o;
    };
    struct Case {
        QJsonArray owners;
        QString finding;
    };
    // Code 2 is accepted for a mortgage holder and 36 is not. The text quotes name and code, so a
    // missing code leaves empty brackets, and an empty answer gets its own finding.
    const QList<Case> cases{
        {{owner(2, "Bank A")}, "Data pemilik pada catatan HAK TANGGUNGAN sudah valid"},
        {{owner(36, "Bank A")},
         "Masih ditemukan data pemilik pada catatan HAK TANGGUNGAN yang tidak valid: Tipe pemilik Bank A (36) tidak valid"},
        {{}, "HAK TANGGUNGAN tidak memiliki pemilik"},
        // A holder without type is a remark, not a failed run.
        {{owner(std::nullopt, "Bank A")},
         "Masih ditemukan data pemilik pada catatan HAK TANGGUNGAN yang tidak valid: Tipe pemilik Bank A () tidak valid"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's answer, so that this case's owners are the ones served.
        fake.forgetAnswers(QStringLiteral("getrawpemilik"));
        fake.answerJson(QStringLiteral("getrawpemilik"), QJsonDocument(c.owners).toJson());
        // Clears what the previous case filed; the size check below can then be met only by this
        // run.
        book->rawHakTanggungan->first().RAWPEMILIK.reset();
        QList<Finding> out;
        // The right is an element of the book's own list, and the rule writes the holders into it,
        // so the list must stay unchanged until await returns.
        await(checkMortgageBookHolders(book, bookRuleSink(out), bookRuleContextOf(false, &fake), book->rawHakTanggungan->first()));
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out.first().message, c.finding);
        // Holders are filed even when the rule rejects them: the case with code 36 still expects
        // one. For the empty answer, 0 fits both an absent and an empty list.
        EXPECT_EQ(book->rawHakTanggungan->first().RAWPEMILIK.value_or(QList<Owner>()).size(), c.owners.size());
    }
    // Without a type the texts use their fallbacks (two blanks before "tidak").
    book->rawCatatan->first().TIPE.reset();
    // Comes after the loop because the cases there expect the entry's type in their texts.
    fake.forgetAnswers(QStringLiteral("getrawpemilik"));
    fake.answerJson(QStringLiteral("getrawpemilik"), "[]");
    QList<Finding> out;
    await(checkMortgageBookHolders(book, bookRuleSink(out), bookRuleContextOf(false, &fake), book->rawHakTanggungan->first()));
    EXPECT_EQ(messages(out), QStringList{"Tanpa tipe  tidak memiliki pemilik"});
    fake.forgetAnswers(QStringLiteral("getrawpemilik"));
    // The body is the same readable list as before, so the status alone turns the result into a
    // failed fetch.
    fake.answerJson(QStringLiteral("getrawpemilik"), "[]", 500);
    out.clear();
    await(checkMortgageBookHolders(book, bookRuleSink(out), bookRuleContextOf(false, &fake), book->rawHakTanggungan->first()));
    // A failed fetch is filed under Sistem with sequence 0, and no finding about missing holders
    // follows it.
    EXPECT_EQ(lines(out), QStringList{"Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi|Sistem|gagal|0"});
}
