/*
 * Pins down the formatting rules that record pages build on: cleaning of column texts, dates,
 * amounts, number ranges, holder lines and the ownership status. Most tests pair inputs with the
 * exact string expected, because blanks, colons and fallbacks are part of the rule. The functions
 * are called directly, without building a page, so a failure here points at the rule itself. The
 * last test follows one chain instead: it finds the entry's land right and then derives the status
 * from that right.
 */
#include "recordpages/HolderLines.h"
#include "recordpages/NumberRanges.h"
#include "recordpages/RecordTexts.h"

#include <gtest/gtest.h>

namespace {

struct KolomCase {
    std::optional<QString> text;
    int column;
    KolomTrim trim;
    QString shown;
};

TEST(RecordTexts, CleansColumnTextsByEachFamilysRule)
{
    const auto T = KolomTrim::Trimmed;
    const auto B = KolomTrim::TrimmedWithByteOrderMark;
    const auto K = KolomTrim::KeepCutColumn1;
    // Each byte order mark is a separate literal from the A behind it, because a hex escape
    // swallows all hex digits that follow and A is one. Plain Trimmed keeps the mark; the other
    // rule strips it at both ends.
    const QList<KolomCase> cases{
        {std::nullopt, 1, T, "-"},
        {"Jual beli<br />akta 12<br />", 2, T, "Jual beli\nakta 12"},
        {"<br />", 1, T, ""},
        {"", 1, T, ""},
        {" a ", 1, T, "a"},
        {"abc", 4, T, "abc"},
        {"A <br />", 1, T, "A"},                      // blanks before a closing tag go in column 1 too
        {"A<br /><br />", 1, T, "A"},                 // one tag cut, the other a break that the trim takes
        {"A<BR />B<br>C", 1, T, "A<BR />B<br>C"},     // other spellings are left as they are
        {"\xEF\xBB\xBF" "A", 1, T, "\xEF\xBB\xBF" "A"},
        {"\xEF\xBB\xBF" "A\xEF\xBB\xBF", 2, B, "A"},
        {" A<br />B <br />", 1, K, " A\nB "},          // column 1 keeps its blanks once a tag was cut
        {" A<br />B <br />", 2, K, "A\nB"},
        {"abc ", 1, K, "abc"},                        // nothing cut, so trimmed
    };
    // The text and column are printed on failure, since all rows share this one assertion.
    for (const KolomCase& c : cases)
        EXPECT_EQ(cleanKolomText(c.text, c.column, c.trim), c.shown)
            << c.text.value_or("<absent>").toStdString() << " column " << c.column;
}

TEST(RecordTexts, DatesAreTakenInUtcWhenZonedAndAsWrittenOtherwise)
{
    // A zoned time is moved to UTC before the day is taken: 06:59:59+07:00 on the 5th is 23:59:59
    // on the 4th, and one second later it is the 5th. The weekday follows the moved date. Text
    // that is not a date comes back unchanged, and an absent one gives a dash.
    const QList<std::tuple<std::optional<QString>, QString, QString>> cases{
        {"2021-03-05", "05 Maret 2021", "Jumat, 05 Maret 2021"},
        {"2021-03-05T00:00:00", "05 Maret 2021", "Jumat, 05 Maret 2021"},
        {"2021-03-05T23:30:00", "05 Maret 2021", "Jumat, 05 Maret 2021"},
        {"2021-02-03T00:00:00Z", "03 Februari 2021", "Rabu, 03 Februari 2021"},
        {"2021-01-05T00:00:00+07:00", "04 Januari 2021", "Senin, 04 Januari 2021"},
        {"2021-01-05T06:59:59+07:00", "04 Januari 2021", "Senin, 04 Januari 2021"},
        {"2021-01-05T07:00:00+07:00", "05 Januari 2021", "Selasa, 05 Januari 2021"},
        {"2015-01-05T00:00:00.000Z", "05 Januari 2015", "Senin, 05 Januari 2015"},
        {"9999-12-31T00:00:00", "31 Desember 9999", "Jumat, 31 Desember 9999"},
        {"bukan tanggal", "bukan tanggal", "bukan tanggal"},
        {std::nullopt, "-", "-"},
    };
    for (const auto& [text, shortForm, longForm] : cases) {
        EXPECT_EQ(formatRecordDate(text), shortForm) << text.value_or("<absent>").toStdString();
        EXPECT_EQ(formatRecordDateLong(text), longForm) << text.value_or("<absent>").toStdString();
    }
    // The second argument replaces the dash for an absent date, and an empty one is respected.
    EXPECT_EQ(formatRecordDate(std::nullopt, QStringLiteral("tanpa tanggal")), "tanpa tanggal");
    EXPECT_EQ(formatRecordDateLong(std::nullopt, QString()), "");
}

TEST(RecordTexts, MoneyAndNumbersInTheirIndonesianForms)
{
    EXPECT_EQ(formatAmount(1500000000), "1.500.000.000");
    EXPECT_EQ(formatAmount(12.5), "12,5");
    // At most three decimals, rounded, with trailing zeros dropped; that is why 0.0004 becomes a
    // bare "0".
    EXPECT_EQ(formatAmount(1234.5678), "1.234,568");
    EXPECT_EQ(formatAmount(0.0004), "0");
    EXPECT_EQ(formatAmount(-2500), "-2.500");
    EXPECT_EQ(formatAmount(999), "999");
    EXPECT_EQ(formatMoneyAmountFirst(1500000, QStringLiteral("IDR")), "1.500.000 IDR");
    // IDR turns into "Rp." only when the currency comes first; other codes are printed as they
    // are, without a point.
    EXPECT_EQ(formatMoneyCurrencyFirst(QStringLiteral("IDR"), 1500000), "Rp. 1.500.000");
    EXPECT_EQ(formatMoneyCurrencyFirst(QStringLiteral("USD"), 12.5), "USD 12,5");
    // Areas follow other rules than amounts: decimal point, no grouping and at least one decimal.
    EXPECT_EQ(formatArea(250), "250.0");
    EXPECT_EQ(formatArea(12.75), "12.75");
    EXPECT_EQ(formatArea(1234567), "1234567.0");
    EXPECT_EQ(formatArea(std::optional<double>()), "");
}

TEST(NumberRanges, RightNumbersRunPerAreaAndKind)
{
    const auto rows = [](QStringList numbers, QString area) {
        QList<NumberRow> out;
        for (const QString& n : numbers)
            out.append({n, area});
        return out;
    };
    // The ninth digit gives the kind and the last five the number: 10010203 1 00123 is HM.123, and
    // 10010203 3 00007 is HGB.7. The gap between 125 and 200 ends the first run.
    EXPECT_EQ(formatRightNumberRanges(rows({"10010203100123", "10010203100124", "10010203100125", "10010203100200",
                                            "10010203300007"},
                                           "Sukamaju")),
              "HM.123 - HM.125 Sukamaju, HM.200 Sukamaju, HGB.7 Sukamaju");
    // A repeated number does not continue a run, since 5 is not 5 + 1; the second 5 starts a new
    // run that goes on to 6.
    EXPECT_EQ(formatRightNumberRanges(rows({"10010203100004", "10010203100005", "10010203100005", "10010203100006"}, "A")),
              "HM.4 - HM.5 A, HM.5 - HM.6 A");
    EXPECT_EQ(formatRightNumberRanges(rows({"10010203100009", "10010203100010"}, "A")), "HM.9 - HM.10 A");
    // Two area codes under one name are one area; the run continues across them.
    EXPECT_EQ(formatRightNumberRanges(rows({"10010204100003", "10010203100002"}, "A")), "HM.2 - HM.3 A");
    // Given in descending order and returned by ascending kind digit: 2, 4, 5, 7, 8.
    EXPECT_EQ(formatRightNumberRanges(rows({"10010203800001", "10010203700001", "10010203500001", "10010203400001",
                                            "10010203200001"},
                                           "A")),
              "HGU.1 A, HP.1 A, HPL.1 A, HMRS.1 A, W.1 A");
    // The last digit goes behind a point and the digits before it do the counting, so 151, 161 and
    // 171 are neighbours. Runs are kept per last digit, which is why 18.5 comes after 40.1.
    EXPECT_EQ(formatPlainNumberRanges(rows({"32010102000151", "32010102000161", "32010102000171", "32010102000401",
                                            "32010102000185"},
                                           "Cibodas")),
              "3201010200015.1 - 3201010200017.1 Cibodas, 3201010200040.1 Cibodas, 3201010200018.5 Cibodas");
    EXPECT_EQ(formatRightNumberRanges({}), "");
}

TEST(NumberRanges, ProductBooksSplitSortAndJoin)
{
    const auto doc = [](QString number, QString area, std::optional<QString> nibel = std::nullopt) {
        RightsDocument d;
        d.NOMOR = number;
        d.NAMAWILAYAH = area;
        d.NIBEL = nibel;
        return d;
    };
    // Listed out of order: the area whose smallest number sorts first comes first.
    const QList<RightsDocument> mixed{doc("10010203100124", "Sukamaju"), doc("10010103100001", "Cibodas"),
                                      doc("10010203100123", "Sukamaju", "x"),
                                      doc("32010102000151", "Cibodas", "32010102000151")};
    EXPECT_EQ(formatProductBooks(mixed), "HM.1 Cibodas, HM.123 - HM.124 Sukamaju, 3201010200015.1 Cibodas");
    EXPECT_EQ(formatProductBooks(QList<RightsDocument>{doc("32010102000151", "Cibodas", "32010102000151")}),
              "3201010200015.1 Cibodas");
    EXPECT_EQ(formatProductBooks(QList<RightsDocument>{}), "");
    EXPECT_EQ(formatProductBooks(std::nullopt), "");
}

// Fills birthplace and city alike, so the type alone decides which one is printed. The guardian in
// NAMAWALI must not turn up in any of these lines.
Owner owner(std::optional<qint64> type, std::optional<QString> name = QStringLiteral("Siti"))
{
    Owner o;
    o.TIPEPEMILIKID = type;
    o.NAMA = name;
    o.TEMPATLAHIR = QStringLiteral("Bandung");
    o.KOTA = QStringLiteral("Jakarta");
    o.TANGGALLAHIR = QStringLiteral("1980-02-03T00:00:00");
    o.TIPEPEMILIK = QStringLiteral("Perorangan");
    o.NAMAWALI = QStringLiteral("Wali");
    return o;
}

TEST(HolderLines, PartyAndHolderLinesInEveryLabelSet)
{
    const Owner person = owner(1);
    EXPECT_EQ(formatOwnerLine(person, PartyWording::PageText),
              "Nama: Siti, Tempat lahir: Bandung, Tanggal lahir: 03 Februari 1980 (Perorangan)");
    EXPECT_EQ(formatOwnerLine(person, PartyWording::Screen),
              "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)");
    EXPECT_EQ(formatHolderLine(person, HolderLabelSets::set2()),
              "Nama: Siti, Tempat lahir : Bandung, Tanggal lahir : 03 Februari 1980 (Perorangan)");
    // OwnerTypeSuffix::Left means left out: the owner type in brackets is missing from the end.
    EXPECT_EQ(formatHolderLine(person, HolderLabelSets::set4(), OwnerTypeSuffix::Left),
              "Nama : Siti, Tempat lahir : Bandung, Tanggal lahir: 03 Februari 1980");
    Owner body = owner(3);
    body.TIPEPEMILIK = QStringLiteral("Badan Hukum");
    EXPECT_EQ(formatOwnerLine(body, PartyWording::PageText),
              "Nama: Siti, Tempat kedudukan: Jakarta, Tanggal pendirian: 03 Februari 1980 (Badan Hukum)");
    EXPECT_EQ(formatHolderLine(body, HolderLabelSets::set2()),
              "Nama: Siti, Tempat kedudukan: Jakarta, Tanggal pendirian: 03 Februari 1980 (Badan Hukum)");
    // Types other than 1 and 3, and an absent type, reduce to name and owner type. Set 2 then
    // writes "Nama :" with a blank, though its person and body lines have "Nama:".
    for (std::optional<qint64> other : {std::optional<qint64>(2), std::optional<qint64>(11), std::optional<qint64>(12),
                                        std::optional<qint64>()}) {
        EXPECT_EQ(formatOwnerLine(owner(other), PartyWording::PageText), "Nama: Siti (Perorangan)");
        EXPECT_EQ(formatHolderLine(owner(other), HolderLabelSets::set2()), "Nama : Siti (Perorangan)");
    }
    // Absent name and birthplace stay empty, whereas date and owner type fall back to a dash.
    Owner bare;
    bare.TIPEPEMILIKID = 1;
    EXPECT_EQ(formatOwnerLine(bare, PartyWording::PageText), "Nama: , Tempat lahir: , Tanggal lahir: - (-)");
    Owner nameless = owner(2, std::nullopt);
    EXPECT_EQ(formatOwnerLine(nameless, PartyWording::PageText), "Nama:  (Perorangan)");
}

TEST(HolderLines, TheEntrysRightAndItsStatus)
{
    RegisterEntry e;
    e.CATATANID = QStringLiteral("c7");
    LandRight other;
    other.HAKATASTANAHID = QStringLiteral("c6");
    LandRight first;
    first.HAKATASTANAHID = QStringLiteral("c7");
    LandRight second = first;
    second.VALIDSAMPAI = QStringLiteral("2999-01-01T00:00:00");
    // Two rights carry id c7. The address is compared, so the result must be the first match
    // inside this very list and not an equal copy.
    const QList<LandRight> rights{other, first, second};
    const LandRight* found = findEntryLandRight(rights, e);
    // Has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_EQ(found, &rights[1]);
    EXPECT_EQ(formatOwnershipStatus(*found), "Belum berakhir");
    EXPECT_EQ(formatOwnershipStatus(second), "Sudah berakhir"); // a future end still ends
    // Whether an end is present is what counts, not its content: even an empty one means ended.
    EXPECT_EQ(holdingStatusWord(std::optional<QString>(QString())), "Sudah berakhir");
    EXPECT_EQ(findEntryLandRight(std::nullopt, e), nullptr);
}

} // namespace
