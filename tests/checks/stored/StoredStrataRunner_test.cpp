/*
 * Runs the whole stored check over strata-title books built in memory and compares the findings
 * that come back. A case starts from the sound stored book, changes it, passes it to the validator
 * through storedStrataRunOf and looks at the resulting messages. The sound book fixes the complete
 * list and its order, while the changed books are judged by chosen messages that must or must not
 * appear. Further tests call the sorting step by itself, take away one list of the book at a time,
 * and use one validator for two runs.
 */
#include "checks/stored/StoredRunnerFixture.h"

#include "checks/stored/StoredStrataBookRules.h"

#include <gtest/gtest.h>

namespace {

// Builds an expected finding from UTF-8 text. The sequence defaults to 0, which the expected book
// findings carry, except for the land-right finding of the sound book, which is given -1.
Finding strataRunFinding(const char* message, Category category, bool passed, qint64 sequence = 0)
{
    return Finding(QString::fromUtf8(message), category, passed, sequence);
}

// Makes an entry that follows the opening one. Its name is what ties other data to it: the
// change-of-right case passes "e1" both here and to addStrataBookRecord, so that the record counts
// as made by this entry.
RegisterEntry strataLater(const char* name, qint64 sequence, const char* type)
{
    return entry(QString::fromUtf8(name), sequence, QString::fromUtf8(type));
}

const auto runS = Category::Struktur;
const auto runK = Category::Kelengkapan;

TEST(StoredStrataRunner, SoundBookGivesEveryBookStepInOrder)
{
    const CipherSettings cipher;
    // The whole list is compared, so a finding that is added, dropped, moved or reworded fails the
    // test. Blanks count as well: the book line has two of them before "sekarang", the land-right
    // line has one.
    const QList<Finding> expected{
        strataRunFinding("Indeks catatan sudah berurutan", runS, true),
        strataRunFinding("Hak atas tanah berelasi dengan catatan, yaitu catatan Pendaftaran Hak Milik Satuan Rumah Susun (31 Januari 2020 - Sekarang)", runK, true, -1),
        strataRunFinding("Hanya satu hak atas tanah masih aktif", runS, true),
        strataRunFinding("Buku Tanah No. Seri: S1 (31 Januari 2020 -  sekarang) berelasi dengan catatan, yaitu catatan Pendaftaran Hak Milik Satuan Rumah Susun", runS, true),
        strataRunFinding("Hanya ada satu buku tanah yang aktif", runS, true),
        strataRunFinding("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku", runS, true),
        strataRunFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", runS, true),
        strataRunFinding("Buku tanah masih berlaku hanya memiliki satu unit rumah susun", runS, true),
        strataRunFinding("Data pemilik pada catatan Pendaftaran Hak Milik Satuan Rumah Susun sudah valid", runK, true),
        strataRunFinding("Catatan pertama sudah terisi", runS, true),
        strataRunFinding("Catatan pertama memiliki bukutanah", runK, true),
        strataRunFinding("Asal hak telah terisi yaitu: Pendaftaran Hak Milik Satuan Rumah Susun", runK, true),
    };
    EXPECT_EQ(storedStrataRunOf(soundStoredStrataBook()), expected);
}

// Ends the book by giving its rights document an end of validity. The date is tied to strataSince,
// which spells it as "05 Januari 2021", so the two have to be changed together.
void makeStrataDead(StrataBookDetail& d)
{
    d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
}

// A later entry that made a book record of its own.
void addStrataBookRecord(StrataBookDetail& d, const char* entryName)
{
    // The new record is a copy of the first one and so keeps its other data. It gets an ID derived
    // from the entry's name, and it is marked deleted so that it does not stand beside the first
    // record as a second active book.
    StrataBook b = d.rawBukuTanahHMSRS->first();
    b.BUKUTANAHHMSRSID = serviceId(QString::fromUtf8(entryName));
    b.STATUSHAPUS = QStringLiteral("1");
    *d.rawBukuTanahHMSRS += b;
}

// A prefix: the cases append the type of the ending entry exactly as the entry has it, so
// "Pemecahan" is expected in mixed case.
const QString strataKills = QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");
const QString strataRepeated = QStringLiteral("Terdapat catatan pendaftaran yang mematikan hak berkali kali");
const QString strataSince = QStringLiteral("Buku tanah tidak berlaku sejak 05 Januari 2021");

// The sequence cases rest on a sum, not on a comparison of neighbours. Entries 0, 1, 2 add up to
// 3, the same as 0+1+2, and pass; 0, 1, 3 add up to 4 and fail; 0, 2, 2, 2 add up to 6, the same
// as 0+1+2+3, and pass. An entry without a sequence adds 0, so two entries give 0 where 1 is
// needed.
TEST(StoredStrataRunner, BookStepsByCase)
{
    const CipherSettings cipher;
    // A case holds its name, the change to the sound book, the messages that must appear and those
    // that must not. Other messages are not looked at, so an empty first list makes no demand of
    // its own.
    const QList<StoredRunCase<StrataBookDetail>> cases{
        {"sequences 0, 1, 2 are in order",
         [](StrataBookDetail& d) { *d.rawCatatan += {strataLater("e1", 1, "CATATAN"), strataLater("e2", 2, "CATATAN")}; },
         {"Indeks catatan sudah berurutan"}, {"Indeks catatan belum berurutan"}},
        {"sequences 0, 1, 3 are not",
         [](StrataBookDetail& d) { *d.rawCatatan += {strataLater("e1", 1, "CATATAN"), strataLater("e3", 3, "CATATAN")}; },
         {"Indeks catatan belum berurutan"}, {}},
        {"sequences 0, 2, 2, 2 pass on their sum",
         [](StrataBookDetail& d) {
             *d.rawCatatan += {strataLater("e1", 2, "CATATAN"), strataLater("e2", 2, "CATATAN"), strataLater("e3", 2, "CATATAN")};
         },
         {"Indeks catatan sudah berurutan"}, {}},
        {"an entry without sequence counts 0",
         [](StrataBookDetail& d) { *d.rawCatatan += entry(QStringLiteral("e1"), std::nullopt, QStringLiteral("CATATAN")); },
         {"Indeks catatan belum berurutan"}, {}},
        {"a live book split by its entry 1",
         [](StrataBookDetail& d) { *d.rawCatatan += strataLater("e1", 1, "PEMECAHAN"); },
         {strataKills + "PEMECAHAN"}, {"Buku tanah masih berlaku"}},
        {"the split restored",
         [](StrataBookDetail& d) {
             // With STATUSPEMULIHAN "1" the split no longer ends the book, so the message that
             // names it must be absent. Only the flag differs from the case before.
             RegisterEntry restored = strataLater("e1", 1, "PEMECAHAN");
             restored.STATUSPEMULIHAN = QStringLiteral("1");
             *d.rawCatatan += restored;
         },
         {}, {strataKills + "PEMECAHAN"}},
        {"a change of right with its book record",
         [](StrataBookDetail& d) {
             *d.rawCatatan += strataLater("e1", 1, "PERUBAHAN HAK");
             // The record has to carry the name of the entry above. With it the change of right
             // leaves the book in force; the next case leaves it out and the same entry is
             // reported as ending the book.
             addStrataBookRecord(d, "e1");
         },
         {"Buku tanah masih berlaku"}, {strataKills + "PERUBAHAN HAK"}},
        {"a change of right without its book record",
         [](StrataBookDetail& d) { *d.rawCatatan += strataLater("e1", 1, "PERUBAHAN HAK"); },
         {strataKills + "PERUBAHAN HAK", "Buku tanah masih berlaku"}, {}},
        {"a book ended only by a waqf names the waqf and goes on",
         [](StrataBookDetail& d) { *d.rawCatatan += {strataLater("e1", 1, "WAKAF"), strataLater("e2", 2, "WAKAF")}; },
         {strataKills + "WAKAF", "Buku tanah masih berlaku", strataRepeated, "Catatan pertama sudah terisi"}, {}},
        {"a dead book ended by a deletion of right",
         [](StrataBookDetail& d) {
             // The order of these two calls does not matter, since one sets the rights document
             // and the other extends the entry list. A dead book with a deletion of right gives
             // the plain "since" message, without a suffix.
             makeStrataDead(d);
             *d.rawCatatan += strataLater("e1", 1, "PENGHAPUSAN HAK");
         },
         {strataSince}, {}},
        {"a dead book renewed as well",
         [](StrataBookDetail& d) {
             // A renewal beside the deletion takes the "since" message away. The case says only
             // what must be absent, not what is reported in its place.
             makeStrataDead(d);
             *d.rawCatatan += {strataLater("e1", 1, "PENGHAPUSAN HAK"), strataLater("e2", 2, "PEMBARUAN HAK")};
         },
         {}, {strataSince}},
        {"a dead book without an ending entry",
         [](StrataBookDetail& d) {
             // A sale does not end a right, so the "since" message gets its suffix saying that no
             // ending entry was found.
             makeStrataDead(d);
             *d.rawCatatan += strataLater("e1", 1, "JUAL BELI");
         },
         {strataSince + " tetapi tidak ditemukan catatan yang mematikan"}, {}},
        {"a dead book with only its opening entry",
         [](StrataBookDetail& d) { makeStrataDead(d); }, {"Buku tanah tidak memiliki catatan pendaftaran"}, {}},
        {"two splits, one restored",
         [](StrataBookDetail& d) {
             // A restored split does not end the book, yet it still counts towards the repetition:
             // one restored and one plain split give the message about repeated endings.
             RegisterEntry restored = strataLater("e1", 1, "PEMECAHAN");
             restored.STATUSPEMULIHAN = QStringLiteral("1");
             *d.rawCatatan += {restored, strataLater("e2", 2, "PEMECAHAN")};
         },
         {strataRepeated}, {}},
        {"a waqf and a change of right are a repeated ending here",
         [](StrataBookDetail& d) { *d.rawCatatan += {strataLater("e1", 1, "WAKAF"), strataLater("e2", 2, "PERUBAHAN HAK")}; },
         {strataRepeated}, {}},
        {"a mixed-case split ends the book",
         [](StrataBookDetail& d) { *d.rawCatatan += strataLater("e1", 1, "Pemecahan"); },
         {strataKills + "Pemecahan"}, {}},
        {"BT8 in lower case is no waqf book",
         [](StrataBookDetail& d) { d.rawDokumenHak.TIPEDOKUMENID = QStringLiteral("bt8"); },
         {}, {"Data wakif pada catatan ke 0 tidak ditemukan"}},
        {"any end of right is wrong",
         [](StrataBookDetail& d) { d.rawDokumenHak.BERAKHIRHAK = QStringLiteral("2050-01-01T00:00:00"); },
         {"Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"}, {}},
        {"a parent right without its entry type",
         [](StrataBookDetail& d) { d.rawHakInduk = QList<RightsDocument>{RightsDocument{}}; },
         {"Catatan Hak Induk Tidak Memiliki Tipe"}, {}},
        {"two entries 0: no entry rule runs",
         [](StrataBookDetail& d) {
             *d.rawCatatan += {entry(QStringLiteral("e0b"), 0, QStringLiteral("Pemecahan")),
                               entry(QStringLiteral("e2"), 2, std::nullopt)};
         },
         {"Ada beberapa catatan pertama", "Catatan ke 0 tidak ditemukan"}, {"Tipe catatan tidak boleh kosong"}},
        {"one entry 0: every later entry goes through the table",
         [](StrataBookDetail& d) { *d.rawCatatan += entry(QStringLiteral("e1"), 1, std::nullopt); },
         {"Tipe catatan tidak boleh kosong"}, {"Catatan ke 0 tidak ditemukan"}},
        {"an entry with a type and no sequence ends nothing",
         [](StrataBookDetail& d) { *d.rawCatatan += entry(QStringLiteral("e1"), std::nullopt, QStringLiteral("PEMECAHAN")); },
         {"Catatan pertama sudah terisi"}, {strataKills + "PEMECAHAN"}},
        {"a transfer whose right is missing",
         [](StrataBookDetail& d) { *d.rawCatatan += strataLater("e1", 1, "Jual Beli"); },
         {"Catatan Jual Beli ke 1 tidak ditemukan pada hakatastanah"}, {}},
    };
    // Every case changes a fresh sound book, so the order of the cases is free. Messages have to
    // match as a whole: "Buku tanah masih berlaku" is also the beginning of strataKills, and the
    // live split case demands the longer text while it forbids the shorter one.
    for (const StoredRunCase<StrataBookDetail>& c : cases) {
        StrataBookDetail d = soundStoredStrataBook();
        c.change(d);
        expectStoredRunCase(c, messages(storedStrataRunOf(std::move(d))));
    }
}

// Calls the sorting step directly, because its effect is on the order of the entries and not on a
// message. Entries 0 and 1 of the dead book come back with 1 in front; the same entries of a live
// book keep 0 in front. Later steps that take the first entry of the list therefore depend on
// whether the book is dead.
TEST(StoredStrataRunner, DeadBookSortsItsEntriesBeforeTheFirstEntryRule)
{
    const CipherSettings cipher;
    StrataBookDetail d = soundStoredStrataBook({strataLater("e1", 1, "PENGHAPUSAN HAK")});
    makeStrataDead(d);
    sortStoredStrataBookEntries(d);
    EXPECT_EQ(d.rawCatatan->first().URUTAN, 1);
    StrataBookDetail live = soundStoredStrataBook({strataLater("e1", 1, "PENGHAPUSAN HAK")});
    sortStoredStrataBookEntries(live);
    EXPECT_EQ(live.rawCatatan->first().URUTAN, 0);
}

TEST(StoredStrataRunner, VersionWithoutAListGivesItsFindingAndTheRestRuns)
{
    const CipherSettings cipher;
    using Drop = void (*)(StrataBookDetail&);
    // Each row pairs a list with the call that removes it and the message expected for it. A
    // removed list is not the same as an empty one: reset() leaves no list at all.
    const QList<std::tuple<const char*, Drop, const char*>> drops{
        {"rawCatatan", [](StrataBookDetail& d) { d.rawCatatan.reset(); }, "Blok data tidak memuat daftar catatan"},
        {"rawHakAtasTanah", [](StrataBookDetail& d) { d.rawHakAtasTanah.reset(); }, "Blok data tidak memuat daftar hak atas tanah"},
        {"rawBukuTanahHMSRS", [](StrataBookDetail& d) { d.rawBukuTanahHMSRS.reset(); }, "Blok data tidak memuat daftar buku tanah"},
        {"rawUnitRumahSusun", [](StrataBookDetail& d) { d.rawUnitRumahSusun.reset(); }, "Blok data tidak memuat daftar unit rumah susun"},
    };
    for (const auto& [name, drop, missing] : drops) {
        StrataBookDetail d = soundStoredStrataBook({strataLater("e1", 1, "BLOKIR")});
        drop(d);
        const QList<Finding> got = storedStrataRunOf(std::move(d));
        const QStringList texts = messages(got);
        // The missing list is reported exactly once, and the next check fixes that finding as a
        // failed one of the structure category with sequence 0.
        EXPECT_EQ(texts.count(QString::fromUtf8(missing)), 1) << name;
        EXPECT_EQ(got.at(texts.indexOf(QString::fromUtf8(missing))), Finding(QString::fromUtf8(missing), runS, false, 0)) << name;
        // The steps that do not read the list still run.
        EXPECT_TRUE(texts.contains(QStringLiteral("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku"))) << name;
        // The first-entry step reads the entries, so it can only be asked for when they are there.
        if (std::string(name) != "rawCatatan")
            EXPECT_TRUE(texts.contains(QStringLiteral("Catatan pertama sudah terisi"))) << name;
        // The message about one active land right is demanded only when the book records or the
        // units are dropped. The condition leaves out the missing land rights, and the second half
        // of the expression lets the missing entries pass.
        if (std::string(name) != "rawHakAtasTanah")
            EXPECT_TRUE(texts.contains(QStringLiteral("Hanya satu hak atas tanah masih aktif"))
                        || std::string(name) == "rawCatatan") << name;
    }
}

// One validator checks a sound book and then a dead one. The first list is compared after the
// second run, so a later run that wrote into an earlier result would show here, and the
// validator's working list must equal the findings of the last run.
TEST(StoredStrataRunner, EachRunHasItsOwnList)
{
    const CipherSettings cipher;
    StoredStrataBookValidator validator;
    validator.now = storedTestNow;
    const QList<Finding> first = await(validator.checkStoredStrataBookVersion(std::make_shared<StrataBookDetail>(soundStoredStrataBook())));
    StrataBookDetail dead = soundStoredStrataBook();
    makeStrataDead(dead);
    const QList<Finding> second = await(validator.checkStoredStrataBookVersion(std::make_shared<StrataBookDetail>(dead)));
    EXPECT_EQ(first, storedStrataRunOf(soundStoredStrataBook()));
    EXPECT_EQ(validator.workingFindings(), second);
    EXPECT_NE(first, second);
}

} // namespace
