// The book-level bodies the land book and the strata-title book share, each case run through
// both families' bindings, with what each family must give.
#include "support/Await.h"
#include "support/StrataBookLevelFixture.h"

#include "rules/landbook/BookRules.h"
#include "rules/landbook/ElectronicBook.h"
#include "rules/landbook/OwnerChecks.h"
#include "rules/strata/StrataBookPredicates.h"
#include "rules/strata/StrataBookRules.h"

#include <gtest/gtest.h>

namespace booklevel_test {

enum class Family { Land, Strata };
// Land comes first in the loops, so a failure in both families reports the land book first.
const Family kFamilies[] = {Family::Land, Family::Strata};

const char* familyName(Family f) { return f == Family::Land ? "land book" : "strata-title book"; }

// A sound book of either family, edited through what both have.
struct AnyBook {
    // Must agree with the pointer that is set: soundOf fills one of the two and leaves the other
    // null. The accessors below go by the land pointer, not by this field.
    Family family;
    // Shared ownership lets the exemption closure keep the book alive, and the asynchronous rules
    // are handed the pointer itself.
    std::shared_ptr<LandBookDetail> land;
    std::shared_ptr<StrataBookDetail> strata;

    // Dereferences the optional list, so the entries must be present. A case can empty this list
    // but, unlike the lists below, cannot make it absent through this accessor.
    QList<RegisterEntry>& entries() { return land ? *land->rawCatatan : *strata->rawCatatan; }
    // Returns the optional itself, so a case can reset the whole list as well as edit its items.
    std::optional<QList<LandRight>>& rights()
    {
        return land ? land->rawHakAtasTanah : strata->rawHakAtasTanah;
    }
    std::optional<QList<LandRightAgreement>>& agreements()
    {
        return land ? land->rawPerjanjianHakAtasTanah : strata->rawPerjanjianHakAtasTanah;
    }
    // The land book holds its document in an optional, which must be filled here; the strata-title
    // book holds it directly.
    RightsDocument& document() { return land ? *land->rawDokumenHak : strata->rawDokumenHak; }
    std::optional<QList<RightsDocument>>& parents()
    {
        return land ? land->rawHakInduk : strata->rawHakInduk;
    }
    std::optional<QList<RegistryForm>>& forms()
    {
        return land ? land->rawDIDokumen : strata->rawDIDokumen;
    }
    // Calls edit with the family's list of book records.
    template <class Edit>
    void books(Edit edit)
    {
        // Both branches are compiled for a generic lambda, so its body has to be valid for both
        // record types even though one branch runs. Fields found in one type need an "if
        // constexpr" test inside the lambda.
        if (land)
            edit(*land->rawBukuTanah);
        else
            edit(*strata->rawBukuTanahHMSRS);
    }
    // The first book record in electronic issue.
    void makeElectronic()
    {
        // Needs at least one record in the list. This alone does not turn the exemption on:
        // contextOf also asks for an electronic row.
        books([](auto& list) {
            list[0].PROSESESERTIPIKAT = 1;
            list[0].ESERTIPIKAT = QStringLiteral("1");
        });
    }
};

// The two record types name their id field differently; these overloads let one generic lambda set
// it for either family.
void setBookRecordId(LandBook& b, const QString& id) { b.BUKUTANAHHATID = id; }
void setBookRecordId(StrataBook& b, const QString& id) { b.BUKUTANAHHMSRSID = id; }

// Entries passed as later are handed to the family's sound book, after which the shared series and
// origin are set.
AnyBook soundOf(Family f, QList<RegisterEntry> later = {})
{
    AnyBook b{f, nullptr, nullptr};
    if (f == Family::Land)
        b.land = std::make_shared<LandBookDetail>(soundBook(later));
    else
        b.strata = std::make_shared<StrataBookDetail>(soundStrataBook(later));
    // One series and origin for both, so that most texts are the same.
    b.books([](auto& list) { list[0].SERI = QStringLiteral("A1"); });
    // Expected messages throughout the tests name this origin, as in "catatan Pemecahan". A case
    // that clears or replaces it gets other texts.
    b.entries()[0].TIPE = QStringLiteral("Pemecahan");
    return b;
}

// The context of the family's live run: the family's electronic test and the chosen row.
BookRuleContext contextOf(AnyBook& b, FakeDocumentService& fake, bool electronicRow)
{
    // The strata helper serves both families, since the exemption, which depends on the family, is
    // replaced below.
    BookRuleContext ctx = strataRuleContext(fake, electronicRow ? QStringLiteral("Elektronik") : QString());
    // The closure captures copies of the pointers instead of the AnyBook reference, so it stays
    // valid after b is gone and still sees later edits to the same book.
    const auto land = b.land;
    const auto strata = b.strata;
    // Evaluated at each call, against the book as it then stands. The electronic test runs before
    // the row flag is looked at, so its effects occur even with the flag off: it moves the latest
    // entry to the front of the list, and for a land book without entries it throws.
    ctx.exemption = [land, strata, electronicRow] {
        const bool electronic = land ? isElectronicCertificateBook(*land)
                                     : isElectronicCertificateStrataBook(*strata);
        return electronic && electronicRow;
    };
    return ctx;
}

// What a case gives: its findings, or a failure of the run.
struct Outcome {
    // Separates a rule that threw from one that ended without findings; both have an empty list.
    bool fails = false;
    QList<Finding> findings;
};
// Carries no findings because outcomeOf discards whatever was filed before the exception.
const Outcome kFails{true, {}};

template <class Apply>
Outcome outcomeOf(Apply apply)
{
    // Lives outside the try block so that the sink's pointer stays valid for the whole run of the
    // rule.
    QList<Finding> found;
    try {
        apply(FindingSink{&found, 0});
    } catch (const std::exception&) {
        // Returns the bare failure, so cases do not pin how far a rule got before it threw.
        return kFails;
    }
    return {false, found};
}

// Findings are compared in order, so a rule that files the same findings in another sequence
// fails. The case name and family go into the message, as one loop runs many cases.
void expectOutcome(const Outcome& got, const Outcome& want, const char* name, Family f)
{
    EXPECT_EQ(got.fails, want.fails) << name << ", " << familyName(f);
    EXPECT_EQ(got.findings, want.findings) << name << ", " << familyName(f);
}

// A book rule as both families bind it.
struct Binding {
    void (*land)(LandBookDetail&, FindingSink, const BookRuleContext&);
    void (*strata)(StrataBookDetail&, FindingSink, const BookRuleContext&);
};

struct Case {
    const char* name;
    // Runs on a new sound book before the context is made, and therefore states just what differs
    // from a sound book.
    std::function<void(AnyBook&)> arrange;
    // Turns the exemption on only together with a book that passes the family's electronic test;
    // most cases leave it false.
    bool electronicRow;
    Outcome land;
    std::optional<Outcome> strata; // none: as the land book
};

class BookLevelRulesTest : public ::testing::Test {
protected:
    // Runs each case once for each family. The book is rebuilt every time, so edits cannot leak
    // between cases, but the fake service is shared by the cases of one test.
    void runCases(const Binding& rule, const QList<Case>& cases)
    {
        for (const Case& c : cases)
            for (const Family f : kFamilies) {
                AnyBook b = soundOf(f);
                c.arrange(b);
                const BookRuleContext ctx = contextOf(b, fake, c.electronicRow);
                const Outcome got = outcomeOf([&](FindingSink out) {
                    if (b.land)
                        rule.land(*b.land, out, ctx);
                    else
                        rule.strata(*b.strata, out, ctx);
                });
                // A case without a strata outcome expects the land book's. An expected "no
                // findings" for strata must therefore be written as Outcome{false, {}}, not left
                // out.
                expectOutcome(got, f == Family::Land ? c.land : c.strata.value_or(c.land), c.name, f);
            }
    }

    CipherSettings cipher;
    FakeDocumentService fake;
};

// Defaults fit the common case, a failed finding on sequence 0. Findings about a right or an
// agreement are expected with -1 where they concern a single item.
Finding finding(const char* message, Category category, bool passed = false, qint64 sequence = 0)
{
    return Finding(QString::fromUtf8(message), category, passed, sequence);
}

const auto K = Category::Kelengkapan;
const auto S = Category::Struktur;

// Four entries should add up to 0+1+2+3 = 6. The lists 0,2,2,2 and 3,0,2,1 both reach 6 and pass,
// despite the repeats in one and the listing order in the other; 0,1,2,4 gives 7 and is reported.
TEST_F(BookLevelRulesTest, IndexOrderComparesTheSumsOnly)
{
    const auto sequences = [](QList<qint64> s) {
        return [s](AnyBook& b) {
            QList<RegisterEntry> entries;
            // Ids are made from the position, so entries with equal sequence numbers still have
            // different ids.
            for (qsizetype i = 0; i < s.size(); ++i)
                entries.append(entry(QString("x%1").arg(i), s[i], QStringLiteral("BLOKIR")));
            b.entries() = entries;
        };
    };
    runCases({checkLandBookIndexOrder, checkStrataBookIndexOrder},
             {{"0,2,2,2", sequences({0, 2, 2, 2}), false,
               {false, {finding("Indeks catatan sudah berurutan", S, true)}}},
              {"3,0,2,1", sequences({3, 0, 2, 1}), false,
               {false, {finding("Indeks catatan sudah berurutan", S, true)}}},
              {"0,1,2,4", sequences({0, 1, 2, 4}), false,
               {false, {finding("Indeks catatan belum berurutan", S)}}}});
}

TEST_F(BookLevelRulesTest, LandRightsTypeStartAndLink)
{
    // A right without an end date is shown as running to "Sekarang". The finding is a passed one,
    // yet it carries sequence -1.
    const Finding linked = finding(
        "Hak atas tanah berelasi dengan catatan, yaitu catatan Pemecahan (31 Januari 2020 - Sekarang)",
        K, true, -1);
    // The absent start prints as "-", which with the separating dash gives "(- - Sekarang)".
    const Finding linkedWithoutStart = finding(
        "Hak atas tanah berelasi dengan catatan, yaitu catatan Pemecahan (- - Sekarang)", K, true, -1);
    // Makes the book electronic in both cases that use it, so the row flag alone decides whether
    // the missing start date is reported. The link to the entry is reported either way.
    const auto noStart = [](AnyBook& b) {
        (*b.rights())[0].VALIDSEJAK.reset();
        b.makeElectronic();
    };
    // A missing type makes the land rule throw, while the strata rule prints "-" and goes on. A
    // deleted right still has its type checked but gets no link finding. In the last case a second
    // entry repeats the id of e0, so the right matches two entries and is reported as ambiguous.
    runCases({checkLandBookLandRights, checkStrataBookLandRights},
             {{"sound", [](AnyBook&) {}, false, {false, {linked}}},
              {"no TIPE", [](AnyBook& b) { (*b.rights())[0].TIPE.reset(); }, false, kFails,
               Outcome{false, {finding("Tipe hak tidak sesuai (-)", K, false, -1), linked}}},
              {"deleted, of no accepted type",
               [](AnyBook& b) {
                   (*b.rights())[0].TIPE = QStringLiteral("Hak Sewa");
                   (*b.rights())[0].STATUSHAPUS = QStringLiteral("1");
               },
               false, {false, {finding("Tipe hak tidak sesuai (Hak Sewa)", K, false, -1)}}},
              {"no start date, exemption on", noStart, true, {false, {linkedWithoutStart}}},
              {"no start date, exemption off", noStart, false,
               {false, {finding("Tanggal permulaan Pemecahan belum terisi", K, false, -1),
                        linkedWithoutStart}}},
              {"no start date and no entry",
               [](AnyBook& b) {
                   (*b.rights())[0].VALIDSEJAK.reset();
                   (*b.rights())[0].HAKATASTANAHID = serviceId("nobody");
               },
               false, kFails,
               Outcome{false, {finding("Tanggal permulaan  belum terisi", K, false, -1),
                               finding("Hak atas tanah tidak tercatat pada catatan peralihan", S, false, -1)}}},
              {"two entries",
               [](AnyBook& b) { b.entries().append(entry("e0", 1, QStringLiteral("JUAL BELI"))); },
               false,
               {false, {finding("Hak atas tanah tercatat di beberapa catatan peralihan", S, false, -1)}}}});
}

// The link check and the count of current agreements use the same arrangement, which shows that
// one agreement can be linked to an entry without being counted as current.
TEST_F(BookLevelRulesTest, AgreementsStartAndLinkAndCounts)
{
    const auto agreementOf = [](const char* entryName, bool start) {
        return [=](AnyBook& b) {
            LandRightAgreement a;
            // Decides the link: "e0" is the entry every sound book here starts with, while
            // "nobody" matches no entry.
            a.PERJANJIANHAKATASTANAHID = serviceId(entryName);
            if (start)
                a.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
            a.STATUSHAPUS = QStringLiteral("2"); // not current, not deleted for the links
            b.agreements() = QList<LandRightAgreement>{a};
        };
    };
    // With no matching entry there is no type to name, hence the double space in "permulaan
    // belum". The land rule throws at that point; the strata rule files both findings.
    runCases({checkLandBookRightAgreements, checkStrataBookRightAgreements},
             {{"linked", agreementOf("e0", true), false,
               {false, {finding("Perjanjian Hak atas tanah berelasi dengan catatan, yaitu catatan Pemecahan (31 Januari 2020 - Sekarang)", K, true, -1)}}},
              {"unlinked without start", agreementOf("nobody", false), false, kFails,
               Outcome{false, {finding("Tanggal permulaan  belum terisi", K, false, -1),
                               finding("Perjanjian Hak atas tanah tidak tercatat pada catatan peralihan", S, false, -1)}}}});
    runCases({checkLandBookActiveAgreements, checkStrataBookActiveAgreements},
             {{"none current", agreementOf("e0", true), false,
               {false, {finding("Tidak ada perjanjian hak atas tanah yang masih aktif", S, true)}}}});
}

TEST_F(BookLevelRulesTest, ActiveRightsAgainstTheBooksLife)
{
    // The second right would normally be reported. Since the book is electronic too, the same
    // arrangement serves with the exemption off and on, and with it on nothing is filed, not even
    // a passed finding.
    const auto twoCurrent = [](AnyBook& b) {
        b.rights()->append(landRight("e1"));
        b.makeElectronic();
    };
    runCases({checkLandBookActiveRights, checkStrataBookActiveRights},
             {{"one, live", [](AnyBook&) {}, false,
               {false, {finding("Hanya satu hak atas tanah masih aktif", S, true)}}},
              {"two, live", twoCurrent, false,
               {false, {finding("Beberapa hak atas tanah masih aktif, seharusnya hanya satu saja", S, false, -1)}}},
              {"two, live, exemption on", twoCurrent, true, {false, {}}},
              {"none, dead",
               [](AnyBook& b) {
                   // Document and right both get an end date. Having no active right is then the
                   // passing result, because the book itself has ended.
                   b.document().VALIDSAMPAI = QStringLiteral("2024-05-01T00:00:00");
                   (*b.rights())[0].VALIDSAMPAI = QStringLiteral("2024-05-01T00:00:00");
               },
               false, {false, {finding("Tidak ada hak atas tanah yang masih aktif", S, true)}}}});
}

TEST_F(BookLevelRulesTest, RegistryFormsWithTheExemptionOnAndOff)
{
    // Drops the last two forms from the sound list. With the exemption off, DI208 and DI307 are
    // then reported missing, one finding each.
    const auto onlyDi301 = [](AnyBook& b) {
        b.forms()->removeLast();
        b.forms()->removeLast();
        b.makeElectronic();
    };
    // The absent list is reported with a single finding in both families instead of one per
    // missing form, and it does not make either rule throw.
    runCases({checkLandBookRegistryForms, checkStrataBookRegistryForms},
             {{"exemption on", onlyDi301, true, {false, {}}},
              {"exemption off", onlyDi301, false,
               {false, {finding("Buku Tanah tidak memiliki DI208", K), finding("Buku Tanah tidak memiliki DI307", K)}}},
              {"absent", [](AnyBook& b) { b.forms().reset(); }, false,
               {false, {finding("Daftar isian belum diinput", K)}}}});
}

// An empty document in the list counts as a parent right without a type. An absent list splits the
// families: the land rule throws, the strata rule files nothing.
TEST_F(BookLevelRulesTest, ParentRightsAndAnAbsentList)
{
    runCases({checkLandBookParentRights, checkStrataBookParentRights},
             {{"one without type",
               [](AnyBook& b) { b.parents() = QList<RightsDocument>{RightsDocument{}}; }, false,
               {false, {finding("Catatan Hak Induk Tidak Memiliki Tipe", K)}}},
              {"absent list", [](AnyBook& b) { b.parents().reset(); }, false, kFails,
               Outcome{false, {}}}});
}

TEST_F(BookLevelRulesTest, EndOfRightByRightType)
{
    // Both outcomes are required here because the families disagree in most rows. The type is part
    // of the case, as the rule takes it as a separate argument instead of reading it from the
    // book.
    struct EndCase { const char* type; std::optional<QString> end; bool electronicRow; Outcome land; Outcome strata; };
    // The strata rule objects to an end date on "Hak Milik Satuan Rumah Susun" and still reports a
    // missing one with the exemption on; the land rule files nothing in both cases. Only the land
    // rule reports the year 9999 as more than 100 years. The last row shows that the exemption
    // does not silence an end date on "Hak Milik".
    const EndCase cases[] = {
        {"Hak Milik Satuan Rumah Susun", QStringLiteral("2040-01-01T00:00:00"), false, {false, {}},
         {false, {finding("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak", K)}}},
        {"Hak Guna Bangunan", std::nullopt, true, {false, {}},
         {false, {finding("Tanggal berakhirnya hak belum terisi", K)}}},
        {"Hak Guna Bangunan", QStringLiteral("9999-12-31T00:00:00"), false,
         {false, {finding("Tanggal berakhirnya melebihi 100 tahun", K)}}, {false, {}}},
        {"", std::nullopt, false, {false, {finding("Tanggal berakhirnya hak belum terisi", K)}},
         {false, {finding("Tanggal berakhirnya hak belum terisi", K)}}},
        {"Hak Milik", QStringLiteral("2040-01-01T00:00:00"), true,
         {false, {finding("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak", K)}},
         {false, {finding("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak", K)}}},
    };
    for (const EndCase& c : cases)
        for (const Family f : kFamilies) {
            AnyBook b = soundOf(f);
            // Assigning nullopt clears the date of the sound book, so "no end" is really absent
            // rather than left over.
            b.document().BERAKHIRHAK = c.end;
            // Done for every row, so that electronicRow alone switches the exemption.
            b.makeElectronic();
            const BookRuleContext ctx = contextOf(b, fake, c.electronicRow);
            const QString type = QString::fromUtf8(c.type);
            const Outcome got = outcomeOf([&](FindingSink out) {
                if (b.land)
                    checkLandBookEndOfRight(*b.land, out, ctx, type);
                else
                    checkStrataBookEndOfRight(*b.strata, out, ctx, type);
            });
            expectOutcome(got, f == Family::Land ? c.land : c.strata, c.type, f);
        }
}

TEST_F(BookLevelRulesTest, RepeatedEndingByTheFamilysTest)
{
    // Adds two entries of the same type, since a single ending entry would not be a repetition.
    const auto later = [](const char* type) {
        return [=](AnyBook& b) {
            b.entries().append(entry("k1", 1, QString::fromUtf8(type)));
            b.entries().append(entry("k2", 2, QString::fromUtf8(type)));
        };
    };
    const Outcome repeated{false, {finding("Terdapat catatan pendaftaran yang mematikan hak berkali kali", S)}};
    // A village change counts as ending for both families, but a change of right counts for the
    // land book alone; two of the latter leave the strata-title book without findings.
    runCases({checkLandBookRepeatedEnding, checkStrataBookRepeatedEnding},
             {{"two village changes", later("GANTI DESA"), false, repeated},
              {"two changes of right", later("PERUBAHAN HAK"), false, repeated, Outcome{false, {}}}});
}

// Only waqf entries end a live book: the run goes on and the waqf entry is named.
TEST_F(BookLevelRulesTest, LifeCycleNamesAWaqfEntryWhenOnlyWaqfEndsTheBook)
{
    const QString stem = QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");
    // The land rule files the waqf finding and then still the passed "masih berlaku"; the strata
    // rule files the first one only. The waqf finding has sequence 0, although the entry's own
    // sequence is 1.
    const Outcome land{false, {Finding(stem + "WAKAF", S, false, 0),
                               finding("Buku tanah masih berlaku", S, true)}};
    const Outcome strata{false, {Finding(stem + "WAKAF", S, false, 0)}};
    runCases({checkLandBookLiveOrDead, checkStrataBookLifeCycle},
             {{"waqf only", [](AnyBook& b) { b.entries().append(entry("w", 1, QStringLiteral("WAKAF"))); },
               false, land, strata}});
}

// A deleted entry of sequence 0 ahead of the counted first entry: the land book reads the
// book record and the origin of the counted entry; the strata-title book those of the entry
// listed first, whose missing type fails the rule.
TEST_F(BookLevelRulesTest, FirstEntryReadsTheCountedFirstEntry)
{
    // The deleted entry has no type and stands ahead of the sound first entry with the same
    // sequence 0, so reading by position and reading by counted entry give different results.
    const auto deletedZeroFirst = [](AnyBook& b) {
        RegisterEntry gone = entry("gone", 0, std::nullopt);
        gone.STATUSHAPUS = QStringLiteral("1");
        b.entries().prepend(gone);
        b.parents() = QList<RightsDocument>{RightsDocument{}};
        (*b.parents())[0].CATATANHAKINDUK = QStringLiteral("PEMECAHAN");
    };
    const Finding filled = finding("Catatan pertama sudah terisi", S, true);
    const Finding opened = finding("Catatan pertama memiliki bukutanah", K, true);
    const Finding origin = finding("Asal hak telah terisi yaitu: Pemecahan", K, true);
    // If the only entry of sequence 0 is deleted, both rules stop after one failed finding. If it
    // is merely without a type, the first two checks still pass and just the origin is reported.
    runCases({checkLandBookFirstEntry, checkStrataBookFirstEntry},
             {{"deleted zero entry first", deletedZeroFirst, false,
               {false, {filled, opened, origin}}, kFails},
              {"only zero entry deleted",
               [](AnyBook& b) { b.entries()[0].STATUSHAPUS = QStringLiteral("1"); }, false,
               {false, {finding("Tidak memiliki catatan pertama", S)}}},
              {"first entry without type",
               [](AnyBook& b) { b.entries()[0].TIPE.reset(); }, false,
               {false, {filled, opened, finding("Asal hak belum terisi", K)}}}});
}

TEST_F(BookLevelRulesTest, ElectronicTestOfABookWithoutEntries)
{
    for (const Family f : kFamilies) {
        AnyBook b = soundOf(f);
        b.makeElectronic();
        // Sequences 1, 3, 2 keep the latest entry away from both ends of the list, so taking the
        // first or last listed entry would not find it. The lower-case type shows that the
        // comparison ignores case.
        b.entries() = {entry("a", 1, QStringLiteral("JUAL BELI")), entry("b", 3, QStringLiteral("perbaikan data")),
                       entry("c", 2, QStringLiteral("BLOKIR"))};
        // Captures the book by reference, so each call tests its current state.
        const auto test = [&] {
            return b.land ? isElectronicCertificateBook(*b.land) : isElectronicCertificateStrataBook(*b.strata);
        };
        EXPECT_FALSE(test()) << familyName(f); // the latest entry is a data repair
        // The test reorders the book's own list and leaves the latest entry in front. Code that
        // holds an index into the entries cannot rely on it after this call.
        EXPECT_EQ(b.entries()[0].URUTAN, 3) << familyName(f);
        // Index 0 is now the entry of sequence 3. Changing its type alone turns the result to
        // true, so the data repair was the one obstacle.
        b.entries()[0].TIPE = QStringLiteral("BLOKIR");
        EXPECT_TRUE(test()) << familyName(f);
        b.entries().clear();
        // With no latest entry to look at, the land test throws and the strata test answers false.
        if (f == Family::Land)
            EXPECT_ANY_THROW(test());
        else
            EXPECT_FALSE(test());
    }
}

// The active-book rule of both families: its findings, the step it keeps and the count.
TEST_F(BookLevelRulesTest, ActiveBooksWithTheirOptions)
{
    struct BookCase {
        const char* name;
        std::function<void(AnyBook&)> arrange;
        bool electronicRow;
        // Status the fake gives to the step request; 200 also brings the text "MULAI".
        int stepStatus;
        QStringList land;             // "fails" alone: the rule fails
        std::optional<QStringList> strata; // none: "Nilai perbandingan ..." then the land book's
        // Holds for both families. It is checked only when the rule returned, so the land book's
        // failing case does not test it.
        qsizetype stepRequests;
    };
    const QString linked = QStringLiteral("Buku Tanah No. Seri: A1 (31 Januari 2020 -  sekarang) berelasi dengan catatan, yaitu catatan Pemecahan");
    const QString one = QStringLiteral("Hanya ada satu buku tanah yang aktif");
    const QString valued = QStringLiteral("Nilai perbandingan proporsional telah terisi");
    const QString unvalued = QStringLiteral("Nilai perbandingan proporsional belum terisi atau bukan numerik");
    // The added record is deleted, yet its missing start date still matters: with the exemption
    // off it is reported and no step request goes out. With the exemption on there is no such
    // finding and the request is made.
    const auto deletedWithoutStart = [](AnyBook& b) {
        b.makeElectronic();
        b.books([](auto& list) {
            // A copy by value, taken after the book became electronic; the changes below leave the
            // first record as it was.
            auto gone = list[0];
            gone.STATUSHAPUS = QStringLiteral("1");
            gone.VALIDSEJAK.reset();
            gone.PROSESESERTIPIKAT = 0;
            list.append(gone);
        });
    };
    const BookCase cases[] = {
        {"sound", [](AnyBook&) {}, false, 200, {linked, one}, std::nullopt, 1},
        {"decimal comma",
         [](AnyBook& b) {
             // The requires test removes the assignment for a record type without this field,
             // where the generic lambda would otherwise not compile. The value "0,125" is then
             // refused as not numeric because of its comma.
             b.books([](auto& list) {
                 if constexpr (requires { list[0].NILAIBANDING; })
                     list[0].NILAIBANDING = QStringLiteral("0,125");
             });
         },
         false, 200, {linked, one}, QStringList{unvalued, linked, one}, 1},
        {"blanks around",
         [](AnyBook& b) {
             // Blanks around the number are accepted: " 1.5 " gives the same findings as the sound
             // book.
             b.books([](auto& list) {
                 if constexpr (requires { list[0].NILAIBANDING; })
                     list[0].NILAIBANDING = QStringLiteral(" 1.5 ");
             });
         },
         false, 200, {linked, one}, std::nullopt, 1},
        {"step refused", [](AnyBook&) {}, false, 500,
         {"Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi", linked, one},
         std::nullopt, 1},
        {"deleted record without start, exemption off", deletedWithoutStart, false, 200,
         {"Tanggal permulaan buku tanah HAT tidak valid", linked, one}, std::nullopt, 0},
        {"deleted record without start, exemption on", deletedWithoutStart, true, 200,
         {linked, one}, std::nullopt, 1},
        {"no entries",
         [](AnyBook& b) { b.entries().clear(); }, false, 200, {"fails"},
         QStringList{valued, "Buku Tanah No. Seri: A1 (31 Januari 2020 -  sekarang tidak tercatat pada catatan peralihan", one}, 1},
        {"latest entry a data repair, no signer",
         [](AnyBook& b) {
             // A latest entry of this type waives the missing signer. The next case clears the
             // signer without it and gets the finding.
             b.entries().append(entry("r", 1, QStringLiteral("Perbaikan Data")));
             b.books([](auto& list) { list[0].PEGAWAIPEMBUKUAN.reset(); });
         },
         false, 200, {linked, one}, std::nullopt, 1},
        {"latest entry no data repair, no signer",
         [](AnyBook& b) { b.books([](auto& list) { list[0].PEGAWAIPEMBUKUAN.reset(); }); },
         false, 200, {"Buku Tanah belum dilengkapi nama penandatangan", linked, one}, std::nullopt, 1},
    };
    for (const BookCase& c : cases)
        for (const Family f : kFamilies) {
            // A new service for each run, because the number of requests is counted per case and
            // family.
            FakeDocumentService service;
            service.answer("getesertipikatstep", c.stepStatus == 200
                                                     ? ApiResponse{200, "MULAI", "text/plain"}
                                                     : FakeDocumentService::status(c.stepStatus));
            AnyBook b = soundOf(f);
            c.arrange(b);
            const BookRuleContext ctx = contextOf(b, service, c.electronicRow);
            QList<Finding> found;
            const FindingSink out{&found, 0};
            // Unless a case says otherwise, the strata rule files the finding on the proportional
            // value first and then the land book's findings.
            QStringList want = f == Family::Land ? c.land : c.strata.value_or(QStringList{valued} + c.land);
            // Stays empty when the rule throws, which skips the checks on requests and approval
            // status below.
            std::optional<ActiveBooksOutcome> outcome;
            try {
                outcome = b.land ? await(checkLandBookActiveBooks(b.land, out, ctx))
                                 : await(checkStrataBookActiveBooks(b.strata, out, ctx));
            } catch (const std::exception&) {
                // Replaces anything filed before the exception, so a failed run compares equal to
                // the single word "fails".
                found = {Finding(QStringLiteral("fails"), S, false, 0)};
            }
            EXPECT_EQ(messages(found), want) << c.name << ", " << familyName(f);
            if (outcome) {
                EXPECT_EQ(service.requestsFor("getesertipikatstep").size(), c.stepRequests) << c.name;
                // A status is kept only if a request was made and answered with 200. The deleted
                // record with the exemption off has 200 prepared but makes no request, so no
                // status is expected.
                EXPECT_EQ(outcome->approvalStatus.has_value(), c.stepStatus == 200 && c.stepRequests > 0) << c.name;
            }
        }
}

TEST_F(BookLevelRulesTest, ActiveBooksCountTheElectronicIssues)
{
    for (const Family f : kFamilies) {
        fake.answer("getesertipikatstep", {200, "Persiapan", "text/plain"});
        // Gives three entries in the order e0, e1, e2; the next statement relies on that order
        // when it marks index 2 as recorded without issue.
        AnyBook b = soundOf(f, {entry("e1", 1, QStringLiteral("JUAL BELI")), entry("e2", 2, QStringLiteral("JUAL BELI"))});
        b.entries()[2].TANPAPENERBITAN = 1;
        b.books([](auto& list) {
            // Set before the copies are made, so all three records are electronic. Three records
            // less the one tied to e2 give the expected count of 2.
            list[0].ESERTIPIKAT = QStringLiteral("1");
            for (const char* name : {"e1", "e2"}) {
                auto issued = list[0];
                // The id ties the copied record to the entry of the same name; with the first
                // record's id kept, the records could not be told apart by entry.
                setBookRecordId(issued, serviceId(name));
                // Ends the copies, so that the first record remains the one active book.
                issued.VALIDSAMPAI = QStringLiteral("2021-01-01T00:00:00");
                list.append(issued);
            }
        });
        const BookRuleContext ctx = contextOf(b, fake, false);
        QList<Finding> found;
        const ActiveBooksOutcome outcome = b.land ? await(checkLandBookActiveBooks(b.land, {&found, 0}, ctx))
                                                  : await(checkStrataBookActiveBooks(b.strata, {&found, 0}, ctx));
        // e0 and e1 issued one; e2 was recorded without issue.
        EXPECT_EQ(outcome.electronicIssueCount, 2) << familyName(f);
        EXPECT_EQ(outcome.approvalStatus, "Persiapan") << familyName(f);
    }
}

// The owner checks of both families: what goes out, what comes back, what is filed.
TEST_F(BookLevelRulesTest, OwnerChecksOfRightsAndAgreements)
{
    const QByteArray ani = R"([{"PEMILIKID":"p","TIPEPEMILIKID":2,"NAMA":"Ani","PORSI":"1"}])";
    struct OwnerCase {
        const char* name;
        std::function<void(LandRight&)> arrange;
        int status;
        QByteArray answer;
        QStringList land;
        std::optional<QStringList> strata;
        // Separate counts, because without owner ids the land rule reports at once and sends
        // nothing, while the strata rule still asks the service. With no matching entry neither
        // sends a request.
        qsizetype landRequests;
        qsizetype strataRequests;
    };
    const OwnerCase cases[] = {
        {"owners filed", [](LandRight&) {}, 200, ani, {"Data pemilik pada catatan Pemecahan sudah valid"},
         std::nullopt, 1, 1},
        {"no owner ids",
         [](LandRight& r) { r.PEMILIKID.reset(); }, 200, ani, {"Hak atas tanah tidak memiliki pemilik"},
         QStringList{"Data pemilik pada catatan Pemecahan sudah valid"}, 0, 1},
        {"request refused", [](LandRight&) {}, 500, {},
         {"Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi"}, std::nullopt, 1, 1},
        {"no entry",
         [](LandRight& r) { r.HAKATASTANAHID = serviceId("nobody"); }, 200, ani,
         {"Hak atas tanah tidak berelasi dengan catatan"}, std::nullopt, 0, 0},
    };
    for (const OwnerCase& c : cases)
        for (const Family f : kFamilies) {
            FakeDocumentService service;
            service.answerJson("getrawpemilik", c.answer, c.status);
            AnyBook b = soundOf(f);
            LandRight& right = (*b.rights())[0];
            // An owner already on the right, with a name that differs from the answer's, so that a
            // rule which appended or kept the old list would be noticed.
            Owner earlier;
            earlier.NAMA = QStringLiteral("Lama");
            right.RAWPEMILIK = QList<Owner>{earlier};
            c.arrange(right);
            const BookRuleContext ctx = contextOf(b, service, false);
            QList<Finding> found;
            const FindingSink out{&found, 0};
            // Created anew for each run, so no lookup state passes from one case or family to the
            // next.
            const auto lookups = std::make_shared<BookOwnerLookups>();
            if (b.land)
                await(checkLandBookRightOwners(b.land, out, ctx, right, lookups));
            else
                await(runStrataBookRightOwnersCheck(b.strata, out, ctx, right, lookups));
            EXPECT_EQ(messages(found), f == Family::Land ? c.land : c.strata.value_or(c.land))
                << c.name << ", " << familyName(f);
            EXPECT_EQ(service.requestsFor("getrawpemilik").size(),
                      f == Family::Land ? c.landRequests : c.strataRequests)
                << c.name << ", " << familyName(f);
            // Goes by the requests actually made, so it also covers the strata run without owner
            // ids. Refused requests and runs without a request are skipped, having no answer to
            // file.
            if (service.requestsFor("getrawpemilik").size() == 1 && c.status == 200) {
                // The answer replaces the owners the right carried.
                const QList<Owner> filed = (*b.rights())[0].RAWPEMILIK.value();
                // An assertion rather than an expectation, because the next check indexes the
                // list.
                ASSERT_EQ(filed.size(), 1) << c.name << ", " << familyName(f);
                EXPECT_EQ(filed[0].NAMA, "Ani");
            }
        }
    // An empty answer for an entry without type, and an agreement without owner ids.
    for (const Family f : kFamilies) {
        FakeDocumentService service;
        service.answerJson("getrawpemilik", "[]");
        AnyBook b = soundOf(f);
        // The entry stays and only its type goes, so the right is still linked and the message
        // falls back to "Tanpa tipe".
        b.entries()[0].TIPE.reset();
        (*b.rights())[0].RAWPEMILIK = QList<Owner>{Owner{}};
        LandRightAgreement a;
        // Uses the entry's own id, so the agreement is linked and the finding can come only from
        // its missing owner ids.
        a.PERJANJIANHAKATASTANAHID = b.entries()[0].CATATANID;
        b.agreements() = QList<LandRightAgreement>{a};
        const BookRuleContext ctx = contextOf(b, service, false);
        QList<Finding> found;
        const FindingSink out{&found, 0};
        const auto lookups = std::make_shared<BookOwnerLookups>();
        // A copy: the change checked at the end must therefore have been made in the book, not
        // merely in the right passed to the rule.
        const LandRight right = (*b.rights())[0];
        if (b.land) {
            await(checkLandBookRightOwners(b.land, out, ctx, right, lookups));
            await(checkLandBookCandidateOwners(b.land, out, ctx, a, lookups));
        } else {
            await(runStrataBookRightOwnersCheck(b.strata, out, ctx, right, lookups));
            await(runStrataBookCandidateOwnersCheck(b.strata, out, ctx, a, lookups));
        }
        // The order follows the two awaited calls. The findings differ in category too: the
        // right's is a matter of completeness, the agreement's is filed under Sistem.
        EXPECT_EQ(found, (QList<Finding>{finding("Tanpa tipe  tidak memiliki pemilik", K),
                                         finding("Perjanjian hak atas tanah tidak memiliki calon pemilik", Category::Sistem)}))
            << familyName(f);
        // An empty answer leaves the field absent instead of holding an empty list, and the owner
        // set above is gone.
        EXPECT_FALSE((*b.rights())[0].RAWPEMILIK.has_value()) << familyName(f);
    }
}

} // namespace booklevel_test
