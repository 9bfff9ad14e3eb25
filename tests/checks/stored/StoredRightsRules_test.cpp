// The stored rules of restrictions, replacements, changes, renewals, extensions, rights on
// rights, waqf, strata units, merges and splits: one entry "x" at sequence 5 through the stored
// dispatcher, its record filed in the stored detail's slot, against the exact findings.
#include "checks/stored/StoredNoteFixture.h"
#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "models/FieldTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Takes the place of the owner step when checkEntry runs a rule. The list is taken as a shared_ptr
// by value, so the coroutine frame holds its own reference for as long as it lives.
QCoro::Task<void> storedRightsWakifStep(std::shared_ptr<QList<Finding>> list, qint64 sequence)
{
    // In the expected findings this line reads "+K5 wakif" for an entry at sequence 5: the plus
    // comes from the true, the K from Kelengkapan and the 5 from the sequence. Its place in the
    // list shows when the owner step ran.
    list->append(Finding(QStringLiteral("wakif"), Category::Kelengkapan, true, sequence));
    // Without a co_return the body would be an ordinary function that ends without returning its
    // Task, which is undefined behaviour.
    co_return;
}

// Registry forms as an answer member, each complete.
QByteArray storedRightsForms(std::initializer_list<const char*> codes)
{
    // The opening bracket counts as one character, so the size is above 1 only once an element has
    // been written. That test puts a comma before the second and later elements and none before
    // the first.
    QByteArray out = "[";
    for (const char* c : codes)
        out += QByteArray(out.size() > 1 ? "," : "") + R"({"KODEDI":")" + c
               + R"(","NOMOR":"12","TAHUN":2021,"TANGGAL":"2021-02-03T00:00:00"})";
    return out + "]";
}

// Relations to the book entries of the given names.
QByteArray storedRightsRelations(std::initializer_list<const char*> names)
{
    // Each name goes through serviceId, as it does in xOpensTheBook. A relation leads to an entry
    // only if a test has put that name into the book with addBookEntry; "nobody" in the extension
    // test is a name that leads nowhere.
    QByteArray out = "[";
    for (const char* n : names)
        out += QByteArray(out.size() > 1 ? "," : "") + R"({"CATATANID":"r","REFERENSI":")"
               + serviceId(QString::fromLatin1(n)).toUtf8() + R"("})";
    return out + "]";
}

// With this letter a block yields just "+K5 Blokir (5) memiliki surat". The block test also has a
// letter with empty or absent fields, and each of these four fields then gives a finding of its
// own.
const QByteArray kStoredRightsLetter =
    R"({"NOMOR":"1/2021","TANGGAL":"2021-01-01","PEMBUATDOKUMEN":"Ketua","SELAKU":"Ketua"})";
// RenewalsOfRight swaps the exact text "PERIODE":30 for a zero term. If the spacing or the number
// changes here, that replace finds nothing and the case passes with an ordinary term, no longer
// testing zero.
const QByteArray kStoredRightsRenewalDecree =
    R"({"TIPE":"Surat Keputusan Pembaruan","NOMOR":"7","TANGGAL":"2024-03-01","NAMAPEGAWAI":"Rudi","TIPEHAKID":3,"PERIODE":30})";
const QByteArray kStoredRightsExtensionDecree =
    R"({"TIPE":"Surat Keputusan Perpanjangan","NOMOR":"7","TANGGAL":"2024-03-01","NAMAPEGAWAI":"Rudi","TIPEHAKID":2,"PERIODE":20})";

// A failed comparison shows the lines found.
std::string storedRightsShown(const QStringList& lines)
{
    return ("\n  " + lines.join(QStringLiteral("\n  "))).toStdString();
}

// GoogleTest builds a new fixture for each TEST_F, so book and filed start fresh there. Within one
// test they carry over from check to check: land rights, book entries and filed records pile up
// until the test removes them, which makes the order of the steps part of each expectation.
class StoredRightsRules : public ::testing::Test {
public:
    // The entry "x" of the type at sequence 5; its record (when given) is filed for it.
    QStringList check(const QString& type, std::optional<QByteArray> json)
    {
        // With nullopt nothing is filed for "x", but the records added through fileFor are still
        // there. That is how a test tells a record looked up by entry from one shared by the whole
        // book.
        return checkEntry(entry(QStringLiteral("x"), 5, type), json);
    }
    // Files the record under another entry of the same type ("y", sequence 2).
    void fileFor(const char* name, const QString& type, const QByteArray& json)
    {
        // The owner is not added to the book's own entries; it only says for whom the record is
        // filed. Records add up over calls, so a test that wants to replace one clears filed
        // first.
        filed.append({entry(QString::fromLatin1(name), 2, type), json});
    }
    // Builds a detail from the fixture's present state, files the records, runs the dispatcher to
    // its end and returns the findings as tags in the order they were made. The tests compare
    // whole lists, so an extra, missing or misplaced finding fails.
    QStringList checkEntry(const RegisterEntry& e, std::optional<QByteArray> json)
    {
        // The detail is a copy made for this call. What a check does to it cannot reach the next
        // check, while changes a test makes to book between two checks are seen by the later one.
        auto detail = std::make_shared<LandBookDetail>(book);
        for (const auto& [owner, record] : filed)
            detail->entryRecords.storeAnswer(owner, jsonObjectFromText(record, "stored record"));
        // The entry's own record goes in after those of the other entries.
        if (json)
            detail->entryRecords.storeAnswer(e, jsonObjectFromText(*json, "stored record"));
        // Shared because the owner step below adds to the same list as the rule, and both may do
        // so from within coroutines.
        auto findings = std::make_shared<QList<Finding>>();
        // The clock returns a null QDateTime, so the findings expected here cannot depend on the
        // day the tests run.
        EntryCheck c = storedLandBookEntryCheck(detail, e, findings, [] { return QDateTime(); });
        // Replaces the owner step with the one above. The lambda holds its own reference to the
        // list and ignores the text argument; the sequence it is handed ends up in the tag.
        c.wakifData = [findings](QString, qint64 sequence) {
            return storedRightsWakifStep(findings, sequence);
        };
        // The tags must be read after this wait, or findings added late in the coroutine, such as
        // the owner step's, could be absent.
        await(checkStoredLandBookEntry(c));
        return storedFindingTags(*findings);
    }
    // A land right carrying the id of entry "x".
    void rightOfX(std::optional<QString> statusHapus)
    {
        // Adds a right and leaves earlier ones in place, so two calls give "x" two rights. The
        // tests treat "1" as deleted, and "0" or nullopt as live. The list must exist: after a
        // test resets rawHakAtasTanah this must not be called.
        LandRight r = landRight(QStringLiteral("x"));
        r.STATUSHAPUS = std::move(statusHapus);
        book.rawHakAtasTanah->append(r);
    }
    // Makes "x" the entry that opened the book.
    void xOpensTheBook() { book.rawBukuTanah->first().BUKUTANAHHATID = serviceId(QStringLiteral("x")); }
    void addBookEntry(const char* name, const char* type)
    {
        // The entries have to be in the book itself, since the continued renewals and extensions
        // look up the type of the entry a relation points to.
        book.rawCatatan->append(entry(QString::fromLatin1(name), 3, QString::fromLatin1(type)));
    }

    // Members are constructed in the order they are declared, so this exists before soundBook()
    // runs for the next member and is destroyed after it.
    CipherSettings cipher;
    LandBookDetail book = soundBook();
    // The records are kept as JSON text and parsed again for each check, so no parsed object is
    // shared between two runs.
    QList<std::pair<RegisterEntry, QByteArray>> filed;
};

// A missing record: the one finding that names the entry, nothing of the rule.
void expectMissingRecordOnly(const QStringList& found, const char* type)
{
    // The whole list is compared, so this also proves that no land-right, form or owner finding
    // was made. The type is expected exactly as the caller spells it.
    EXPECT_EQ(found, QStringList{QStringLiteral("K5 Data catatan ") + QString::fromLatin1(type)
                                 + QStringLiteral(" (5) tidak ditemukan pada blok data")})
        << type << storedRightsShown(found);
}

// A case carries a record in any event, so a missing record cannot be expressed here; those tests
// call check with nullopt.
struct StoredRightsCase {
    const char* type;
    QByteArray record;
    QStringList findings;
};

// All cases of a table see the same fixture state, so rights or book entries added before the call
// hold for each of them. The comparison is an EXPECT, so one failing case does not stop the rest.
void runStoredRightsCases(StoredRightsRules& t, const QList<StoredRightsCase>& cases)
{
    for (const StoredRightsCase& c : cases) {
        const QStringList found = t.check(QString::fromLatin1(c.type), c.record);
        EXPECT_EQ(found, c.findings) << c.type << " " << c.record.toStdString() << storedRightsShown(found);
    }
}

} // namespace

class StoredRightsRestrictions : public StoredRightsRules {};

TEST_F(StoredRightsRestrictions, BlocksSeizuresAndStatusQuo)
{
    const QByteArray forms = storedRightsForms({"DI303", "DI307"});
    // The third block shows that an incomplete letter still counts as a letter: the positive
    // finding comes first, then one for each of the four fields that are empty or absent, then the
    // doubled DI303. In the status quo case "di307" does not satisfy DI307, so form codes are
    // compared with regard to case, unlike entry types.
    runStoredRightsCases(*this, {
        // No forms: the type-named "Struktur" finding first, the label's "Kelengkapan" last.
        {"BLOKIR", "{}",
         {"S5 BLOKIR (5) tidak memiliki daftar isian",
          "K5 Blokir tidak berelasi dengan surat permintaan blokir",
          "K5 Blokir (5) tidak memiliki daftar isian"}},
        {"BLOKIR", R"({"rawSurat":)" + kStoredRightsLetter + R"(,"rawDaftarIsian":)" + forms + "}",
         {"+K5 Blokir (5) memiliki surat"}},
        {"BLOKIR", R"({"rawSurat":{"NOMOR":"","SELAKU":""},"rawDaftarIsian":)"
                       + storedRightsForms({"DI303", "DI303", "DI307"}) + "}",
         {"+K5 Blokir (5) memiliki surat", "K5 Nomor Surat (5) belum terisi",
          "K5 Tanggal Surat (5) belum terisi", "K5 Penanda Tangan surat (5) belum terisi",
          "K5 Surat belum memiliki selaku (5)", "K5 Blokir (5) memiliki DI303 lebih dari satu"}},
        // A type stored in mixed case reaches its rule and is named as stored.
        {"Sita", "{}",
         {"S5 Sita (5) tidak memiliki daftar isian", "K5 Sita (5) tidak memiliki daftar isian"}},
        // Deleted forms count; a second code several is "Struktur" on a seizure.
        {"SITA", R"({"rawDaftarIsian":[{"KODEDI":"DI303","NOMOR":"1","TAHUN":2021,"TANGGAL":"x","STATUSHAPUS":"1"},)"
                     R"({"KODEDI":"DI303","NOMOR":"1","TAHUN":2021,"TANGGAL":"x"},{"KODEDI":"DI307","NOMOR":"1","TAHUN":2021,"TANGGAL":""}]})",
         {"S5 Sita (5) memiliki DI303 lebih dari satu", "K5 Tanggal DI 307 Catatan Sita (5) belum terisi"}},
        // No exemption in the stored check: the second code is always tested.
        {"STATUS QUO", R"({"rawDaftarIsian":)" + storedRightsForms({"DI303", "di307"}) + "}",
         {"K5 Status Quo (5) tidak memiliki DI307"}},
        {"STATUS QUO", R"({"rawDaftarIsian":[]})", {"K5 Daftar Isian Status Quo (5) harus terisi"}},
    });

    // A block over the entry's own live land right; a deleted one does not count.
    rightOfX(QStringLiteral("1"));
    // This runs after the table because the rights added from here on stay in the book and would
    // add a finding to the cases above.
    EXPECT_EQ(check("BLOKIR", R"({"rawSurat":)" + kStoredRightsLetter + R"(,"rawDaftarIsian":)" + forms + "}"),
              QStringList{"+K5 Blokir (5) memiliki surat"});
    // The deleted right from before remains; this second one, without a STATUSHAPUS, is what
    // brings the finding.
    rightOfX(std::nullopt);
    EXPECT_EQ(check("SITA", R"({"rawDaftarIsian":)" + forms + "}"),
              QStringList{"S5 SITA (5) memiliki Hak Atas Tanah"});
}

TEST_F(StoredRightsRestrictions, AMinistryBlockReadsNoRecord)
{
    // With no record filed, the list is empty rather than holding the missing-record finding that
    // BLOKIR gives.
    EXPECT_EQ(check("BLOKIR KEMENTERIAN", std::nullopt), QStringList{});
    rightOfX(QStringLiteral("0"));
    EXPECT_EQ(check("BLOKIR KEMENTERIAN", std::nullopt),
              QStringList{"S5 BLOKIR KEMENTERIAN (5) memiliki Hak Atas Tanah"});
}

TEST_F(StoredRightsRestrictions, LiftingsCountTheirRelations)
{
    const QByteArray forms = storedRightsForms({"DI303", "DI307"});
    // The relation cases separate four states: no list at all reads "belum terisi", an empty list
    // "tidak terikat", one relation "satu" and three "beberapa". The last two are positive
    // findings. The references are bare letters with no such entries added to the book, and still
    // nothing is reported as unreadable: liftings count relations without looking them up.
    runStoredRightsCases(*this, {
        // A deleted relation counts.
        {"PENCABUTAN BLOKIR", R"({"rawCatatanRelasi":[{"CATATANID":"r","REFERENSI":"b","STATUSHAPUS":"1"}]})",
         {"S5 PENCABUTAN BLOKIR (5) tidak memiliki daftar isian",
          "K5 Pencabutan Blokir (5) tidak memiliki daftar isian",
          "+S5 Pencabutan Blokir terikat dengan satu catatan Blokir"}},
        {"PENCABUTAN BLOKIR", R"({"rawDaftarIsian":)" + forms + "}",
         {"K5 Blokir yang dicabut oleh pencabutan blokir belum terisi"}},
        // No forms tested on a ministry lifting.
        {"PENCABUTAN BLOKIR KEMENTERIAN", R"({"rawCatatanRelasi":[]})",
         {"S5 Pencabutan Blokir Kementerian tidak terikat dengan Catatan Blokir Kementerian"}},
        {"PENCABUTAN BLOKIR KEMENTERIAN", R"({"rawCatatanRelasi":[{"CATATANID":"r","REFERENSI":"a"},{"CATATANID":"r","REFERENSI":"b"},{"CATATANID":"r","REFERENSI":"c"}]})",
         {"+S5 Pencabutan Blokir Kementerian terikat dengan beberapa Catatan Blokir Kementerian"}},
        {"PENGANGKATAN SITA", R"({"rawDaftarIsian":)" + storedRightsForms({"DI303", "DI307", "DI307"}) + "}",
         {"S5 Pencabutan Sita (5) memiliki DI307 lebih dari satu",
          "S5 Sita yang dicabut oleh pencabutan sita belum terisi"}},
        {"PENGANGKATAN SITA", R"({"rawDaftarIsian":)" + forms + R"(,"rawCatatanRelasi":[{"CATATANID":"r","REFERENSI":"a"},{"CATATANID":"r","REFERENSI":"b"},{"CATATANID":"r","REFERENSI":"c"}]})",
         {"+S5 Pencabutan Sita terikat dengan beberapa Catatan Sita"}},
    });

    // A missing lifting record: not even the land-right finding.
    rightOfX(QStringLiteral("0"));
    // "x" has a live land right here, and yet only the missing record is reported, so the record
    // is looked for before the land right is judged. The ministry block above behaves differently,
    // as it needs no record.
    expectMissingRecordOnly(check("PENCABUTAN BLOKIR KEMENTERIAN", std::nullopt), "PENCABUTAN BLOKIR KEMENTERIAN");
    expectMissingRecordOnly(check("BLOKIR", std::nullopt), "BLOKIR");
}

class StoredRightsReplacements : public StoredRightsRules {};

TEST_F(StoredRightsReplacements, BlankAndCertificateReplacement)
{
    const QByteArray forms = storedRightsForms({"DI301", "DI208"});
    // The issue date is judged by presence: a certificate with just a SERI lacks it, while an
    // empty VALIDSEJAK passes as filled. PENATAAN BATAS goes through the blank replacement rule
    // and is named "Ganti Blanko" in its findings. A doubled DI301 is tagged K, but a doubled
    // DI208 or DI307 is tagged S.
    runStoredRightsCases(*this, {
        {"GANTI BLANKO", "{}",
         {"K5 Ganti Blanko (5) tidak memiliki daftar isian",
          "K5 Ganti Blanko (5) tidak memiliki Sertipikat Pengganti"}},
        // Without the live exemption the missing issue date is always reported.
        {"GANTI BLANKO", R"({"rawDaftarIsian":)" + forms + R"(,"rawBukuTanahHAT":{"SERI":"A"}})",
         {"K5 Sertipikat Pengganti (5) tidak memiliki tanggal penerbitan"}},
        {"PENATAAN BATAS", R"({"rawDaftarIsian":)" + storedRightsForms({"DI301", "DI301", "DI208", "DI208"})
                               + R"(,"rawBukuTanahHAT":{"VALIDSEJAK":""}})",
         {"K5 Ganti Blanko (5) memiliki DI301 lebih dari satu",
          "S5 Ganti Blanko (5) memiliki DI208 lebih dari satu",
          "+K5 Sertipikat Pengganti (5) telah terisi"}},
        // Forms under the type as stored; deleted results only, as none.
        {"Penggantian Sertipikat", R"({"rawDaftarIsian":[],"rawDokumenHak":[{"STATUSHAPUS":"1"}]})",
         {"K5 Daftar Isian Penggantian Sertipikat (5) harus terisi",
          "K5 Ganti Desa (5) tidak terikat dengan hasil ganti desanya"}},
        {"PENGGANTIAN SERTIPIKAT", R"({"rawDaftarIsian":)" + storedRightsForms({"DI301", "DI208", "DI307", "DI307"})
                                       + R"(,"rawDokumenHak":[{"STATUSHAPUS":"0"}]})",
         {"S5 PENGGANTIAN SERTIPIKAT (5) memiliki DI307 lebih dari satu"}},
    });
}

TEST_F(StoredRightsReplacements, AVillageChangeReadsTheBooksOneRecord)
{
    // The one record, filed for another entry, serves every village-change entry of the book.
    fileFor("y", QStringLiteral("GANTI DESA"), "{}");
    // The result list is absent from this record, and the finding carries "(5)". The sequence is
    // that of the checked entry, not the 2 of the entry the record was filed for.
    EXPECT_EQ(check("GANTI DESA", std::nullopt),
              QStringList{"K5 Ganti Desa (5) tidak terikat dengan hasil ganti desanya"});
    // The record was filed under GANTI DESA, so this shows that both types read the same slot.
    EXPECT_EQ(check("GANTI WILAYAH KABUPATEN/KOTA", std::nullopt),
              QStringList{"K5 Ganti Desa (5) tidak terikat dengan hasil ganti desanya"});
    // Cleared so that the next record is the only one filed. Its result list exists but holds just
    // a deleted document, which gives a slightly different text: the same sentence without "(5)".
    filed.clear();
    fileFor("y", QStringLiteral("GANTI DESA"), R"({"rawDokumenHak":[{"STATUSHAPUS":"1"}]})");
    rightOfX(QStringLiteral("0"));
    EXPECT_EQ(check("GANTI DESA", std::nullopt),
              (QStringList{"S5 GANTI DESA (5) memiliki Hak Atas Tanah",
                           "K5 Ganti Desa tidak terikat dengan hasil ganti desanya"}));
    filed.clear();
    // The live land right added above is still in the book, but without a record it is not
    // reported.
    expectMissingRecordOnly(check("GANTI DESA", std::nullopt), "GANTI DESA");
}

class StoredRightsChanges : public StoredRightsRules {};

TEST_F(StoredRightsChanges, UpgradesAndDowngradesReadTheBooksOneRecord)
{
    // The forms are complete and the result list is absent, so the missing results are the one
    // thing left to report.
    fileFor("y", QStringLiteral("PENINGKATAN HAK"),
            R"({"rawDaftarIsian":)" + storedRightsForms({"DI301", "DI208", "DI307"}) + "}");
    EXPECT_EQ(check("PENINGKATAN HAK", std::nullopt),
              QStringList{"K5 Peningkatan Hak (5) tidak terikat dengan hasil peningkatannya"});
    rightOfX(QStringLiteral("0"));
    // The same id "x" at sequence 7 keeps its land right, and both findings now carry 7. The
    // mixed-case type still finds the record filed under the upper-case one.
    EXPECT_EQ(checkEntry(entry(QStringLiteral("x"), 7, QStringLiteral("Peningkatan Hak")), std::nullopt),
              (QStringList{"S7 Peningkatan Hak (7) memiliki Hak Atas Tanah",
                           "K7 Peningkatan Hak (7) tidak terikat dengan hasil peningkatannya"}));
    filed.clear();
    // Two faults in one set of forms: DI208 is there twice and DI307 is absent. They are reported
    // in that order, between the land right and the missing results.
    fileFor("y", QStringLiteral("PENURUNAN HAK"),
            R"({"rawDaftarIsian":)" + storedRightsForms({"DI301", "DI208", "DI208"}) + R"(,"rawDokumenHak":[]})");
    EXPECT_EQ(check("PENURUNAN HAK", std::nullopt),
              (QStringList{"S5 PENURUNAN HAK (5) memiliki Hak Atas Tanah",
                           "S5 PENURUNAN HAK (5) memiliki DI208 lebih dari satu",
                           "K5 PENURUNAN HAK (5) tidak memiliki DI307",
                           "K5 Penurunan Hak (5) tidak terikat dengan hasil penurunannya"}));
    // A downgrade record is still filed at this point and does not serve an upgrade, so the two
    // types have separate slots.
    expectMissingRecordOnly(check("PENINGKATAN HAK", std::nullopt), "PENINGKATAN HAK");
}

TEST_F(StoredRightsChanges, AChangeOfRightThatOpenedTheBookIsTurnedAround)
{
    const QByteArray forms = storedRightsForms({"DI301", "DI208", "DI307"});
    // This record and the next differ only in whether the resulting document is live. Which of
    // them is accepted depends on whether "x" opened the book.
    const QByteArray active = R"({"rawDaftarIsian":)" + forms + R"(,"rawDokumenHak":[{"STATUSHAPUS":"0"}]})";
    const QByteArray deleted = R"({"rawDaftarIsian":)" + forms + R"(,"rawDokumenHak":[{"STATUSHAPUS":"1"}]})";
    // Not the opening entry: no land right of its own, bound to its results.
    EXPECT_EQ(check("Perubahan Hak", R"({"rawDaftarIsian":)" + forms + R"(,"rawDokumenHak":[]})"),
              QStringList{"K5 Perubahan Hak (5) tidak terikat dengan hasil perubahannya"});
    EXPECT_EQ(check("PERUBAHAN HAK", active), QStringList{});

    // From here the demands are reversed: the entry must have a live land right of its own and
    // must not be bound to a live result. The record accepted just above now fails.
    xOpensTheBook();
    // A deleted right does not meet the demand, so the first finding is that "x" has none.
    rightOfX(QStringLiteral("1"));
    EXPECT_EQ(check("PERUBAHAN HAK", active),
              (QStringList{"S5 PERUBAHAN HAK (5) tidak memiliki Hak Atas Tanah",
                           "K5 Perubahan Hak (5) terikat dengan hak lain"}));
    // The live right joins the deleted one and is enough. With it, a deleted result and an absent
    // result list both pass.
    rightOfX(QStringLiteral("0"));
    EXPECT_EQ(check("PERUBAHAN HAK", deleted), QStringList{});
    EXPECT_EQ(check("PERUBAHAN HAK", R"({"rawDaftarIsian":)" + forms + "}"), QStringList{});
    // With no list of land rights at all the demand is not tested, whereas a list without a live
    // right of "x" is reported. This stays last, since rightOfX needs the list.
    book.rawHakAtasTanah.reset();
    EXPECT_EQ(check("PERUBAHAN HAK", deleted), QStringList{});
}

class StoredRightsRenewals : public StoredRightsRules {};

TEST_F(StoredRightsRenewals, RenewalsOfRight)
{
    const QByteArray forms = storedRightsForms({"DI301", "DI208", "DI307"});
    // The book's document has no number, so a produced one without number is the same book.
    const QByteArray sameBook = R"({"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawDaftarIsian":)" + forms;
    // The decree findings carry sequence 0, not the entry's 5. In the second case the only decree
    // is deleted: it is reported as not there, and its absent fields are still listed one by one.
    // That case also has a produced document numbered "9", which differs from the book's, so the
    // book counts as still in force; an empty document list gives "Relasi buku tanah tidak
    // ditemukan" instead.
    runStoredRightsCases(*this, {
        // A zero term is present: only an absent one is missing in the stored check.
        {"PEMBARUAN HAK", sameBook + R"(,"rawSuratKeputusan":[)"
                              + QByteArray(kStoredRightsRenewalDecree).replace(R"("PERIODE":30)", R"("PERIODE":0)") + "]}",
         {"+K0 Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap"}},
        {"PEMBARUAN HAK", R"({"rawDokumenHak":[{"NOMOR":"9"}],"rawDaftarIsian":)" + forms
                              + R"(,"rawSuratKeputusan":[{"STATUSHAPUS":"1","TIPEHAKID":2}]})",
         {"S0 Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu Pembaruan Hak",
          "K5 Surat Keputusan Pembaruan Hak (5) belum ada",
          "K0 Tipe Surat Keputusan Pembaruan Hak belum terisi",
          "K0 Nomor Surat Keputusan Pembaruan Hak belum diisi",
          "K0 Tanggal Surat Keputusan Pembaruan Hak belum diisi",
          "K0 Penandatangan Surat Keputusan Pembaruan Hak belum diisi",
          "K0 Jangka waktu Surat Keputusan Pembaruan Hak belum diisi",
          "K0 Tipe Surat Keputusan Pembaruan Hak belum diisi"}},
        // The common-land renewal needs exactly one land right of its own.
        {"PEMBARUAN HAK TANAH BERSAMA", R"({"rawDokumenHak":[],"rawSuratKeputusan":[]})",
         {"S0 Relasi buku tanah tidak ditemukan",
          "K5 Catatan PEMBARUAN HAK TANAH BERSAMA (5) tidak memiliki hak atas tanah",
          "K5 PEMBARUAN HAK TANAH BERSAMA (5) tidak memiliki daftar isian",
          "K5 Pembaruan Hak (5) tidak memiliki Surat Keputusan"}},
    });
}

TEST_F(StoredRightsRenewals, AContinuedRenewalSpeaksOfPembaruanHakAndCountsItsRelations)
{
    // "p" and "q" differ in the case of their type, and both are accepted as renewals.
    addBookEntry("p", "Pembaruan Hak");
    addBookEntry("q", "PEMBARUAN HAK");
    addBookEntry("h", "HAK DIATAS HAK");
    addBookEntry("j", "JUAL BELI");
    // The object is left open; each use adds its relations and the closing brace. The produced
    // document has no STATUSHAPUS and counts as a live result.
    const QByteArray head = R"({"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawDaftarIsian":)"
                            + storedRightsForms({"DI301", "DI208", "DI307"})
                            + R"(,"rawSuratKeputusan":[)" + kStoredRightsRenewalDecree + "]";
    const QString ok = QStringLiteral("+K0 Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap");
    const QString mustRelate = QStringLiteral("S5 Pembaruan Lanjutan harus berelasi dengan sebuah catatan Pembaruan Hak");
    // The type and the rest of the record are the same throughout, so a case holds just the
    // relations and what they lead to.
    struct Case {
        QByteArray relations;
        QStringList findings;
    };
    // One relation must be to a renewal, and a wrong one is named by its type ("j", JUAL BELI).
    // Two pass as renewal plus right on right ("p", "h"), but two renewals ("p", "q") give the
    // same finding twice. Three ("p", "h", "j") give a single finding that some are not needed.
    const QList<Case> cases{
        {"", {ok, "K5 Pembaruan yang dilanjutkan oleh perpanjangan lanjutan belum terisi"}},
        {R"(,"rawCatatanRelasi":[])", {ok, "S5 Pembaruan lanjutan tidak terikat dengan Catatan Pembaruan"}},
        {R"(,"rawCatatanRelasi":)" + storedRightsRelations({"p"}), {ok}},
        {R"(,"rawCatatanRelasi":)" + storedRightsRelations({"j"}),
         {ok, "S5 Pembaruan Lanjutan berelasi dengan JUAL BELI seharusnya Pembaruan Hak"}},
        {R"(,"rawCatatanRelasi":)" + storedRightsRelations({"p", "h"}), {ok}},
        {R"(,"rawCatatanRelasi":)" + storedRightsRelations({"p", "q"}), {ok, mustRelate, mustRelate}},
        {R"(,"rawCatatanRelasi":)" + storedRightsRelations({"p", "h", "j"}),
         {ok, "S5 Pembaruan Lanjutan berelasi dengan catatan yang tidak diperlukan"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check("PEMBARUAN HAK LANJUTAN", head + c.relations + "}"), c.findings)
            << c.relations.toStdString();

    // No decree: the plain renewal's text; the resulting documents are still tested.
    EXPECT_EQ(check("PEMBARUAN HAK LANJUTAN",
                    R"({"rawDokumenHak":[{"STATUSHAPUS":"1"}],"rawDaftarIsian":)" + storedRightsForms({"DI301", "DI208", "DI307"})
                        + R"(,"rawCatatanRelasi":)" + storedRightsRelations({"q"}) + "}"),
              (QStringList{"K5 Pembaruan Hak (5) tidak memiliki Surat Keputusan",
                           "K5 Pembaruan Lanjutan (5) tidak terikat dengan hasil pembaruannya"}));
}

TEST_F(StoredRightsRenewals, ExtensionsOfRight)
{
    // The lower-case type is accepted as an extension when "e" is the one related entry. "b" is a
    // renewal and serves as the wrong kind.
    addBookEntry("e", "perpanjangan hak");
    addBookEntry("h", "HAK DIATAS HAK");
    addBookEntry("l", "PERPANJANGAN HAK LANJUTAN");
    addBookEntry("b", "PEMBARUAN HAK");
    const QByteArray forms = storedRightsForms({"DI301", "DI208", "DI307"});
    const QString ok = QStringLiteral("+K0 Nomor Surat Keputusan Perpanjangan Hak (Lanjutan) dan tanggalnya sudah diisi lengkap");
    const QByteArray continued = R"({"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawDaftarIsian":)" + forms
                                 + R"(,"rawSuratKeputusan":[)" + kStoredRightsExtensionDecree + "]";
    // Decrees are tested one after the other. The first has an empty number and date and still
    // counts as complete, because just absent fields are reported; the block's letter is stricter
    // and reports an empty number. The second has only a TIPEHAKID of 1: its other fields are
    // listed, but no missing term. In the last case the same entry is related twice, which gives
    // the finding twice.
    runStoredRightsCases(*this, {
        {"PERPANJANGAN HAK", R"({"rawDaftarIsian":)" + forms + R"(,"rawSuratKeputusan":[]})",
         {"K5 Perpanjangan Hak (5) tidak memiliki Surat Keputusan"}},
        {"PERPANJANGAN HAK", R"({"rawDaftarIsian":)" + forms + R"(,"rawSuratKeputusan":[{"TIPE":"surat keputusan perpanjangan","NOMOR":"","TANGGAL":"","NAMAPEGAWAI":"R","TIPEHAKID":3,"PERIODE":0},{"TIPEHAKID":1}]})",
         {"K0 Tipe Surat Keputusan Perpanjangan Hak tidak sesuai",
          "+K0 Nomor Surat Keputusan Perpanjangan Hak dan tanggalnya sudah diisi lengkap",
          "K0 Tipe Surat Keputusan Perpanjangan Hak belum terisi",
          "K0 Nomor Surat Keputusan Perpanjangan Hak belum diisi",
          "K0 Tanggal Surat Keputusan Perpanjangan Hak belum diisi",
          "K0 Penandatangan Surat Keputusan Perpanjangan Hak belum diisi",
          "K0 Tipe Surat Keputusan Perpanjangan Hak belum diisi"}},
        // The continued set, its date text spelled out in full.
        {"PERPANJANGAN HAK LANJUTAN", R"({"rawDaftarIsian":)" + forms
                                          + R"(,"rawSuratKeputusan":[{"TIPE":"Surat Keputusan Perpanjangan","NOMOR":"1","NAMAPEGAWAI":"R","TIPEHAKID":1}],"rawCatatanRelasi":[]})",
         {"K0 Tanggal Surat Keputusan Perpanjangan Hak (Lanjutan) belum diisi",
          "K5 Perpanjangan Lanjutan (5) tidak terikat dengan hasil perpanjangannya",
          "S5 Perpanjangan lanjutan tidak terikat dengan Catatan Perpanjangan"}},
        {"PERPANJANGAN HAK LANJUTAN", continued + R"(,"rawCatatanRelasi":)" + storedRightsRelations({"e"}) + "}", {ok}},
        {"PERPANJANGAN HAK LANJUTAN", continued + R"(,"rawCatatanRelasi":)" + storedRightsRelations({"b"}) + "}",
         {ok, "S5 Perpanjangan Lanjutan berelasi dengan PEMBARUAN HAK seharusnya Perpanjangan Hak"}},
        {"PERPANJANGAN HAK LANJUTAN", continued + R"(,"rawCatatanRelasi":)" + storedRightsRelations({"e", "h", "l"}) + "}",
         {ok, "S5 Perpanjangan Hak Lanjutan berelasi dengan catatan yang tidak diperlukan"}},
        {"PERPANJANGAN HAK LANJUTAN", continued + R"(,"rawCatatanRelasi":)" + storedRightsRelations({"e", "e"}) + "}",
         {ok, "S5 Perpanjangan Lanjutan harus berelasi dengan sebuah catatan Perpanjangan Hak",
          "S5 Perpanjangan Lanjutan harus berelasi dengan sebuah catatan Perpanjangan Hak"}},
    });

    // A relation to no entry of the book, or to one without a type, cannot be judged: the
    // findings made before it stay and the entry is named as unreadable.
    book.rawCatatan->append(entry(QStringLiteral("t"), 3, std::nullopt));
    for (const char* to : {"nobody", "t"})
        EXPECT_EQ(check("PERPANJANGAN HAK LANJUTAN",
                        continued + R"(,"rawCatatanRelasi":)" + storedRightsRelations({to}) + "}"),
                  (QStringList{ok, "S5 Data catatan PERPANJANGAN HAK LANJUTAN (5) tidak dapat dibaca pada blok data"}))
            << to;

    // Joint land: exactly one land right of the entry, deleted ones counted.
    const QByteArray joint = R"({"rawDaftarIsian":)" + forms + "}";
    const QString noRight = QStringLiteral("K5 Catatan PERPANJANGAN HAK TANAH BERSAMA (5) tidak memiliki hak atas tanah");
    const QString noDecree = QStringLiteral("K5 Perpanjangan Hak (5) tidak memiliki Surat Keputusan");
    // No right at all fails. One deleted right then passes, and a second right fails again with
    // the same text, though the entry now has two: the count must be exactly one.
    EXPECT_EQ(check("PERPANJANGAN HAK TANAH BERSAMA", joint), (QStringList{noRight, noDecree}));
    rightOfX(QStringLiteral("1"));
    EXPECT_EQ(check("PERPANJANGAN HAK TANAH BERSAMA", joint), QStringList{noDecree});
    rightOfX(std::nullopt);
    EXPECT_EQ(check("PERPANJANGAN HAK TANAH BERSAMA", joint), (QStringList{noRight, noDecree}));
}

class StoredRightsOnRights : public StoredRightsRules {};

TEST_F(StoredRightsOnRights, RegistrationAndGrantOfRightsOnRights)
{
    // A bare member without braces, to be joined into the records below. It gives them a live
    // result, so that their findings come from the deed, the PPAT or the decree alone.
    const QByteArray bound = R"("rawDokumenHak":[{"STATUSHAPUS":"0"}])";
    const QByteArray deed = R"({"NOMOR":"1","TANGGAL":"2021-01-01","PEMBUATDOKUMENID":"p","TIPE":"Akta Hak Diatas Hak"})";
    // Absent and empty lists differ. Without rawAkta the finding is "tidak memiliki akta", with an
    // empty one "harus terisi"; an empty rawPPAT is enough to pass. The deed date "x" passes, so
    // its form is not judged, and "akta hak diatas HAK" is accepted as the right type whatever its
    // case. For a grant, a missing decree list is reported.
    runStoredRightsCases(*this, {
        // Two deeds: neither the PPAT nor a deed field is tested.
        {"PENDAFTARAN HAK DIATAS HAK", R"({"rawAkta":[)" + deed + "," + deed + "]}",
         {"S5 Akta Hak Diatas Hak (5) lebih dari satu",
          "K5 PENDAFTARAN HAK DIATAS HAK (5) tidak terikat dengan hak diatasnya"}},
        {"PENDAFTARAN HAK DIATAS HAK", R"({"rawAkta":[],)" + bound + "}",
         {"K5 Akta Hak Diatas Hak (5) harus terisi",
          "K5 PENDAFTARAN HAK DIATAS HAK (5) belum dilengkapi nama PPAT"}},
        {"PENDAFTARAN HAK DIATAS HAK", R"({"rawPPAT":[],)" + bound + "}",
         {"K5 PENDAFTARAN HAK DIATAS HAK (5) tidak memiliki akta"}},
        {"PENDAFTARAN HAK DIATAS HAK", R"({"rawPPAT":[],"rawAkta":[{"NOMOR":"","TANGGAL":"x","PEMBUATDOKUMENID":"p","TIPE":"AKTA JUAL BELI"}],)" + bound + "}",
         {"K5 Nomor Akta Hak Diatas Hak (5) belum terisi",
          "S5 Tipe Akta Pendaftaran Hak Diatas Hak (5) tidak sesuai, seharusnya Akta Hak Diatas Hak tetapi terdata AKTA JUAL BELI"}},
        {"PENDAFTARAN HAK DIATAS HAK", R"({"rawPPAT":[],"rawAkta":[{"TIPE":"akta hak diatas HAK"}],)" + bound + "}",
         {"K5 Nomor Akta Hak Diatas Hak (5) belum terisi", "K5 Tanggal Akta Hak Diatas Hak (5) belum terisi",
          "K5 PPAT pembuat Akta Hak Diatas Hak (5) belum terisi"}},
        {"PENDAFTARAN HAK DIATAS HAK", R"({"rawPPAT":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"x","PEMBUATDOKUMENID":"p"}],)" + bound + "}",
         {"S5 Dokumen hak diatas hak (5) tidak memiliki tipe dokumen"}},
        // The decree text ends in a blank; an empty decree list passes.
        {"PEMBERIAN HAK DIATAS HAK", R"({"rawDokumenHak":[{"STATUSHAPUS":"1"}]})",
         {"S5 PEMBERIAN HAK DIATAS HAK (5) tidak memiliki Surat Keputusan ",
          "K5 PEMBERIAN HAK DIATAS HAK (5) tidak terikat dengan hak diatasnya"}},
        {"PEMBERIAN HAK DIATAS HAK", R"({"rawSuratKeputusan":[],)" + bound + "}", {}},
    });
}

TEST_F(StoredRightsOnRights, AWaqfEndsWithItsOwnerStep)
{
    // The book's one waqf record serves the entry whatever entry it was filed for; the owner
    // step's finding comes last.
    fileFor("y", QStringLiteral("WAKAF"), "{}");
    // "x" has not opened the book yet, so a live right of its own is a finding. Once it has,
    // further down, the same right is required.
    rightOfX(QStringLiteral("0"));
    EXPECT_EQ(check("WAKAF", std::nullopt),
              (QStringList{"S5 WAKAF (5) memiliki Hak Atas Tanah",
                           "K5 Wakaf (5) tidak terikat dengan hasil perubahannya", "+K5 wakif"}));
    // No deed or report is asked of a stored waqf.
    filed.clear();
    // The only result is deleted, which suits an entry that opened the book, and the live right
    // from above is now the one it needs. That leaves the owner step alone.
    fileFor("y", QStringLiteral("WAKAF"), R"({"rawDokumenHak":[{"STATUSHAPUS":"1"}]})");
    xOpensTheBook();
    EXPECT_EQ(check("WAKAF", std::nullopt), QStringList{"+K5 wakif"});
    // The last right is the one rightOfX added. It is marked deleted in place, because adding a
    // deleted right beside it would leave a live one to satisfy the rule.
    book.rawHakAtasTanah->last().STATUSHAPUS = QStringLiteral("1");
    filed.clear();
    // The second document has no STATUSHAPUS and counts as live, so the entry is bound to another
    // right in spite of the deleted one.
    fileFor("y", QStringLiteral("WAKAF"), R"({"rawDokumenHak":[{"STATUSHAPUS":"1"},{}]})");
    EXPECT_EQ(check("Wakaf", std::nullopt),
              (QStringList{"S5 Wakaf (5) tidak memiliki Hak Atas Tanah",
                           "K5 Wakaf (5) terikat dengan hak lain", "+K5 wakif"}));
    // As with the change of right, no list of land rights means that the demand for one is not
    // tested; the finding about the results stays.
    book.rawHakAtasTanah.reset();
    EXPECT_EQ(check("WAKAF", std::nullopt),
              (QStringList{"K5 Wakaf (5) terikat dengan hak lain", "+K5 wakif"}));
    // Without a record the owner step does not run.
    filed.clear();
    expectMissingRecordOnly(check("WAKAF", std::nullopt), "WAKAF");
}

class StoredRightsSplits : public StoredRightsRules {};

TEST_F(StoredRightsSplits, SplitsSeparationsMergesAndStrataUnits)
{
    // An empty list, an absent list and a list with just a deleted document all count as no
    // result, while a document without a STATUSHAPUS counts as one. The table runs before the land
    // right is added, which would put another finding in front of these.
    runStoredRightsCases(*this, {
        {"PENGGABUNGAN", R"({"rawDokumenHak":[]})",
         {"K5 Penggabungan (5) tidak terikat dengan hasil penggabungannya"}},
        {"PEMISAHAN", R"({"rawDokumenHak":[{"STATUSHAPUS":"1"}]})",
         {"K5 Pemisahan (5) tidak terikat dengan hasil pemisahannya"}},
        {"PEMISAHAN", R"({"rawDokumenHak":[{"DOKUMENHAKID":"d"}]})", {}},
        {"HAK MILIK SATUAN RUMAH SUSUN", "{}",
         {"K5 Pendaftaran Rumah Susun (5) tidak terikat dengan satuan rumah susunnya"}},
    });

    rightOfX(QStringLiteral("0"));
    // The lower-case type reaches the strata rule. The land-right finding repeats it as stored,
    // while the finding on the units uses fixed wording.
    EXPECT_EQ(check("hak milik rumah susun", "{}"),
              (QStringList{"S5 hak milik rumah susun (5) memiliki Hak Atas Tanah",
                           "K5 Pendaftaran Rumah Susun (5) tidak terikat dengan satuan rumah susunnya"}));

    // Two split entries are both tested against the book's one split record.
    fileFor("y", QStringLiteral("PEMECAHAN"), "{}");
    EXPECT_EQ(check("PEMECAHAN", std::nullopt),
              (QStringList{"S5 PEMECAHAN (5) memiliki Hak Atas Tanah",
                           "K5 Pemecahan (5) tidak terikat dengan hasil pemecahannya"}));
    // "z" has no record and no land right of its own. It is still judged by the record filed for
    // "y", under its own sequence 9, and the right of "x" is not held against it.
    EXPECT_EQ(checkEntry(entry(QStringLiteral("z"), 9, QStringLiteral("PEMECAHAN")), std::nullopt),
              QStringList{"K9 Pemecahan (9) tidak terikat dengan hasil pemecahannya"});
    // A separation is looked up by the entry's id.
    fileFor("y", QStringLiteral("PEMISAHAN"), "{}");
    // The record of "y" is of the right type but belongs to another id, so "x" has none. The live
    // right of "x" is not reported either, as the missing record ends the check.
    expectMissingRecordOnly(check("PEMISAHAN", std::nullopt), "PEMISAHAN");
}
