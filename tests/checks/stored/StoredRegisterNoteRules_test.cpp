// The stored rules of register notes, name changes, removals, cancellations, land-use permits
// and replaced blanks, each over a small stored version.
#include "StoredNoteFixture.h"

#include <functional>
#include <optional>

namespace {

// Complete registry forms and documents, for records whose other parts are under test.
#define NOTE_DI301 R"({"KODEDI":"DI301","NOMOR":"1","TAHUN":2020,"TANGGAL":"2020-01-02"})"
// Each macro expands to a string literal, so the compiler can join it with the raw literals
// written beside it into one JSON text. A const char* variable could not be joined this way.
#define NOTE_DI208 R"({"KODEDI":"DI208","NOMOR":"2","TAHUN":2020,"TANGGAL":"2020-01-02"})"
// One DI301 and one DI208, the pair that satisfies the form checks of the types that use it: rows
// with this list expect no finding about forms. Rows on missing or doubled forms spell out their
// own list.
#define NOTE_FORMS "[" NOTE_DI301 "," NOTE_DI208 "]"
// SELAKU is part of a complete letter: the RALAT NAMA row that leaves it out gets "Surat belum
// memiliki selaku".
#define NOTE_LETTER R"({"NOMOR":"1","TANGGAL":"2020-01-02","PEMBUATDOKUMEN":"Kepala","SELAKU":"Kepala"})"
// Names its maker by PEMBUATDOKUMENID. That is enough for restorations, removals on a right and
// partial releases, whereas a name change still reports the signer as missing.
#define NOTE_DEED R"({"NOMOR":"1","TANGGAL":"2020-01-02","PEMBUATDOKUMENID":"ppat-1"})"
// Starts with the closing bracket, so an expected line is written as "K- Pemulihan Hak (7"
// followed by this tail.
#define NOTE_NONE_TAIL ") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan"

// One row: an entry of the given type, what the version holds for it and the lines the check must
// return. Rows are filled by position, so the member order has to match the values in every row. A
// row that gives strata without a setup writes {} in the setup's place.
struct StoredNoteCase {
    const char* what;
    const char* type;
    const char* record; // the record the version keeps for the entry; nullptr: none
    // Each line is a letter, a plus or minus sign and the message. An empty list means that the
    // check must stay silent.
    QStringList expected;
    // Runs before the record is filed and before the check, so it may change both the version and
    // the entry. An empty function skips the step.
    std::function<void(StoredNoteVersion&, RegisterEntry&)> setup = {};
    // What the strata-title row gives where its options word or test otherwise; unset: expected.
    std::optional<QStringList> strata = std::nullopt;
};

// The types whose stored strata-title row binds the land book's stored body.
bool storedStrataSharesLandBookBody(const char* type)
{
    // Own bodies, and the land-use permits, whose strata-title records live in a list the
    // version does not carry (they are reported missing there).
    static const QStringList ownBodies{"GANTI BLANKO", "PENATAAN BATAS", "PERPANJANGAN HAK TANAH BERSAMA",
                                       "PEMBARUAN HAK TANAH BERSAMA", "HAK MILIK RUMAH SUSUN",
                                       "IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"};
    // ownBodies is written in capitals and contains() is case-sensitive by default, so the type is
    // raised to upper case before both lookups.
    const QString upper = QString::fromLatin1(type).toUpper();
    // contains() looks for a whole list item, so the item GANTI BLANKO does not exclude GANTI
    // BLANKO HT. A type without a strata-title row gives false and is then checked for the land
    // book only.
    return storedStrataBookDispatchRow(upper) && !ownBodies.contains(upper);
}

// Runs each row against the land book and, where the type shares its body, a second time as a
// strata-title book on the same version and entry. One row therefore covers both kinds of book,
// and a difference between them has to be stated in its strata member.
void runStoredNoteCases(const QList<StoredNoteCase>& cases)
{
    for (const StoredNoteCase& c : cases) {
        // A new version per row keeps rights, records and replaced entry lists from leaking into
        // the next row.
        StoredNoteVersion v;
        // The sequence 7 is what appears as "(7)" in the expected texts.
        RegisterEntry e = StoredNoteVersion::noteEntry(QString::fromLatin1(c.type), 7);
        if (c.setup)
            c.setup(v, e);
        // A null record files nothing, which differs from "{}". With an empty record the check
        // goes on and reports the absent parts; with none it reports the missing data, or nothing
        // for types that look up no record.
        if (c.record)
            v.file(e, c.record);
        // Both sides pass through storedNoteLines, so expected and actual lines get the same
        // treatment before they are compared.
        EXPECT_EQ(storedNoteLines(v.check(e)), storedNoteLines(c.expected)) << c.what;
        // A strata-title book's row of the type binds the same body: the same findings.
        if (storedStrataSharesLandBookBody(c.type))
            EXPECT_EQ(storedNoteLines(v.check(e, true)), storedNoteLines(c.strata.value_or(c.expected)))
                << c.what << " (strata-title book)";
    }
}

// Gives the entry one land right with the given status. Status "1" marks a deleted right, while
// "0" and no status at all both count as live, so nullptr produces a live right too.
auto liveRightOfNote(const char* status)
{
    // Captures the pointer, not the text, so the argument has to outlive the rows; string literals
    // do.
    return [status](StoredNoteVersion& v, RegisterEntry& e) {
        // The explicit optional gives both branches a common type and keeps an absent status
        // distinct from an empty string.
        v.landRight(e.CATATANID, status ? std::optional<QString>(QString::fromLatin1(status))
                                        : std::nullopt);
    };
}

// The data repair and the indicated abandoned land report a live right and stay silent otherwise.
// Decrees on abandoned land are examined one by one, so two decrees without a date give the same
// line twice. A tax debt gives no finding even without a record.
TEST(StoredRegisterNotes, LandStatusTaxDebtsAndLandCases)
{
    // An empty list and an absent one are judged differently: PENETAPAN TANAH TERLANTAR accepts an
    // empty rawSuratKeputusan but reports its absence, and the relations of a settlement or an
    // appeal count as present when the list is empty. A blank is read in two ways as well: a
    // decree whose NOMOR is a single space counts as numbered, while a NOMORPERKARA of a single
    // space counts as missing.
    runStoredNoteCases({
        // Only the land rights are read: no record is looked up.
        {"repair, live right", "PERBAIKAN DATA", nullptr,
         {"S- PERBAIKAN DATA (7) memiliki Hak Atas Tanah"}, liveRightOfNote("0")},
        {"repair, deleted right", "PERBAIKAN DATA", nullptr, {}, liveRightOfNote("1")},
        {"repair, no right list", "PERBAIKAN DATA", nullptr, {}},
        {"indicated abandoned, two live rights", "TANAH TERINDIKASI TERLANTAR", nullptr,
         {"S- TANAH TERINDIKASI TERLANTAR (7) memiliki Hak Atas Tanah"},
         [](StoredNoteVersion& v, RegisterEntry& e) {
             // Two live rights, one without status and one with "0", still produce a single
             // finding.
             v.landRight(e.CATATANID, std::nullopt);
             v.landRight(e.CATATANID, QStringLiteral("0"));
         }},
        {"abandoned, no forms, empty decrees", "PENETAPAN TANAH TERLANTAR", R"({"rawSuratKeputusan":[]})",
         {"S- PENETAPAN TANAH TERLANTAR (7) tidak memiliki daftar isian"}},
        {"abandoned, no forms, no decrees", "PENETAPAN TANAH TERLANTAR", "{}",
         {"S- PENETAPAN TANAH TERLANTAR (7) tidak memiliki daftar isian",
          "K- Penetapan Tanah Terlantar (7) tidak memiliki surat keputusan"}},
        {"abandoned, decrees without date", "PENETAPAN TANAH TERLANTAR",
         R"({"rawDaftarIsian":[],"rawSuratKeputusan":[{"NOMOR":" ","NAMAPEGAWAI":"A"},{"NOMOR":"2","NAMAPEGAWAI":"B"}]})",
         {"K- Tanggal Dasar Surat (7) belum terisi", "K- Tanggal Dasar Surat (7) belum terisi"}},
        {"abandoned, empty decree", "PENETAPAN TANAH TERLANTAR", R"({"rawDaftarIsian":[],"rawSuratKeputusan":[{}]})",
         {"K- Nomor Dasar Surat Pembatalan Peralihan (7) belum terisi",
          "K- Tanggal Dasar Surat (7) belum terisi", "K- Pembuat Surat penghapusan hak (7) belum terisi"}},
        {"settlement, empty relations", "PELUNASAN DOKUMEN", R"({"rawCatatanRelasi":[]})",
         {"S+ PELUNASAN DOKUMEN (7) terikat dengan catatan BPHTB terhutang"}},
        {"settlement, no relations", "PELUNASAN DOKUMEN", "{}",
         {"S- PELUNASAN DOKUMEN (7) tidak terikat dengan catatan BPHTB terhutang"}},
        {"tax debt", "DOKUMEN TERHUTANG", nullptr, {}},
        {"case number a blank, first level", "PERKARA PERTANAHAN", R"({"NOMORPERKARA":" ","STATUS":"pertama"})",
         {"S- PERKARA PERTANAHAN (7) tidak memiliki nomor perkara"}},
        {"case without level", "PERKARA PERTANAHAN", R"({"NOMORPERKARA":"12"})",
         {"S+ PERKARA PERTANAHAN (7) memiliki catatan perkara",
          "S- Catatan Perkara (7) tidak memiliki tingkatan perkara"}},
        {"appeal without relations", "PERKARA PERTANAHAN", R"({"NOMORPERKARA":"12","STATUS":"BANDING"})",
         {"S+ PERKARA PERTANAHAN (7) memiliki catatan perkara",
          "S- Catatan Perkara (7) tidak terikat catatan sebelumnya"}},
        {"appeal, empty relations", "PERKARA PERTANAHAN",
         R"({"NOMORPERKARA":"12","STATUS":"BANDING","rawCatatanRelasi":[]})",
         {"S+ PERKARA PERTANAHAN (7) memiliki catatan perkara",
          "S+ Catatan Perkara (7) terikat dengan catatan sebelumnya"}},
    });
}

// A settlement uses the PELUNASAN DOKUMEN record the version holds, whichever entry it was filed
// for. The record belongs to sequence 2 and id lain, yet entries a and b both pass on its one
// relation.
TEST(StoredRegisterNotes, EverySettlementIsJudgedByTheOneSettlementRecord)
{
    StoredNoteVersion v;
    // Kept with another entry's id: the settlement record is not matched by id.
    v.file(StoredNoteVersion::noteEntry(QStringLiteral("PELUNASAN DOKUMEN"), 2, QStringLiteral("lain")),
           R"({"rawCatatanRelasi":[{"REFERENSI":"x"}]})");
    const RegisterEntry first = StoredNoteVersion::noteEntry(QStringLiteral("PELUNASAN DOKUMEN"), 7, QStringLiteral("a"));
    // The lower-case type still finds the record, and the finding repeats the type as the entry
    // spells it.
    const RegisterEntry second = StoredNoteVersion::noteEntry(QStringLiteral("pelunasan dokumen"), 8, QStringLiteral("b"));
    EXPECT_EQ(v.check(first), QStringList{"S+ PELUNASAN DOKUMEN (7) terikat dengan catatan BPHTB terhutang"});
    EXPECT_EQ(v.check(second), QStringList{"S+ pelunasan dokumen (8) terikat dengan catatan BPHTB terhutang"});
}

// Builds a setup for the rule on joint regulations: it sets the issue date and gives the entry a
// land right with the wanted number of owners, all of one type.
auto signedNote(const char* when, int ownerType, int owners)
{
    return [when, ownerType, owners](StoredNoteVersion& v, RegisterEntry& e) {
        // With a null date the entry keeps what noteEntry gave it. The row that uses this expects
        // the rule to apply, as it does for 2010.
        if (when)
            e.TANGGALPENERBITAN = QString::fromLatin1(when);
        QList<Owner> list;
        for (int i = 0; i < owners; ++i) {
            Owner o;
            // Numbers the owners "0", "1" and so on, so that two of them are two different owners.
            o.PEMILIKID = QString::number(i);
            o.TIPEPEMILIKID = ownerType;
            list.append(o);
        }
        // Status "1" marks the right as deleted, but its owners count all the same: one owner of
        // type 2 with a date in 2015 brings up the finding about the joint regulation.
        v.landRight(e.CATATANID, QStringLiteral("1"), list);
    };
}

// The joint-regulation finding needs four things together: a date from 2010 on, a single owner,
// owner type 2 and no rawPeraturan in the record. The date 2009-12-31 lies just below the limit,
// two owners or type 1 switch the rule off, and an empty regulation list already satisfies it.
TEST(StoredRegisterNotes, NameChanges)
{
    // When several basis documents are present, only one is examined after the more-than-one
    // finding: with a decree and a regulation, just the decree's missing number, date and signer
    // appear. For GANTI NAMA an empty deed list beside a letter is not a second basis. For RALAT
    // NAMA an empty regulation list counts as a basis and also keeps the absent form list from
    // being reported. The trailing ". " in the GANTI NAMA text is part of the message.
    runStoredNoteCases({
        // No land-right link in the stored check (a deleted right would fail the live one).
        {"empty forms, a letter", "GANTI NAMA", R"({"rawDaftarIsian":[],"rawSurat":[)" NOTE_LETTER "]}",
         {"K- Daftar Isian GANTI NAMA (7) harus terisi", "K+ Ganti Nama (7) memiliki surat"}},
        {"a decree and a regulation", "GANTI NAMA",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSuratKeputusan":[{}],"rawPeraturan":[{"NOMOR":"1"}]})",
         {"K- Ganti Nama (7) memiliki alas hak lebih dari satu. ",
          "K+ Ganti Nama (7) memiliki surat keputusan", "K- Nomor Surat Keputusan (7) belum terisi",
          "K- Tanggal Surat Keputusan (7) belum terisi",
          "K- Penanda Tangan Surat Keputusan (7) belum terisi"}},
        {"a letter and an empty deed list", "GANTI NAMA",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[)" NOTE_LETTER R"(],"rawAkta":[]})",
         {"K+ Ganti Nama (7) memiliki surat"}},
        // The name change's deed is signed by the notary, whatever its maker field holds.
        {"deed without notary", "GANTI NAMA", R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawAkta":[)" NOTE_DEED "]}",
         {"K+ Ganti Nama (7) memiliki akta", "K- Penanda Tangan akta (7) belum terisi"}},
        {"2015, one owner of type 2, no regulations", "GANTI NAMA",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[)" NOTE_LETTER "]}",
         {"K+ Ganti Nama (7) memiliki surat", "K- Ganti Nama (7) tidak berdasarkan peraturan bersama"},
         signedNote("2015-03-01T10:00:00", 2, 1)},
        {"no signing date counts as 2010", "GANTI NAMA",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[)" NOTE_LETTER "]}",
         {"K+ Ganti Nama (7) memiliki surat", "K- Ganti Nama (7) tidak berdasarkan peraturan bersama"},
         signedNote(nullptr, 2, 1)},
        {"2009", "GANTI NAMA", R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[)" NOTE_LETTER "]}",
         {"K+ Ganti Nama (7) memiliki surat"}, signedNote("2009-12-31T10:00:00", 2, 1)},
        {"two owners", "GANTI NAMA", R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[)" NOTE_LETTER "]}",
         {"K+ Ganti Nama (7) memiliki surat"}, signedNote("2015-03-01T10:00:00", 2, 2)},
        {"one owner of type 1", "GANTI NAMA", R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[)" NOTE_LETTER "]}",
         {"K+ Ganti Nama (7) memiliki surat"}, signedNote("2015-03-01T10:00:00", 1, 1)},
        {"an empty regulation list", "GANTI NAMA",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[)" NOTE_LETTER R"(],"rawPeraturan":[]})",
         {"K+ Ganti Nama (7) memiliki surat"}, signedNote("2015-03-01T10:00:00", 2, 1)},
        {"correction, no forms, empty regulations", "RALAT NAMA", R"({"rawPeraturan":[]})",
         {"K+ Ralat Nama (7) memiliki peraturan"}},
        {"correction, nothing", "RALAT NAMA", "{}",
         {"S- RALAT NAMA (7) tidak memiliki daftar isian",
          "K- Ralat Nama (7) tidak memiliki Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan"}},
        {"correction, two DI 301, a letter and a regulation", "RALAT NAMA",
         R"({"rawDaftarIsian":[)" NOTE_DI301 "," NOTE_DI301 R"(],"rawSurat":[{"NOMOR":"1","TANGGAL":"2020-01-02","PEMBUATDOKUMEN":"A"}],"rawPeraturan":[{}]})",
         {"K- RALAT NAMA (7) memiliki DI301 lebih dari satu", "K- RALAT NAMA (7) tidak memiliki DI208",
          "K- Ralat Nama (7) memiliki alas hak lebih dari satu", "K+ Ralat Nama (7) memiliki surat",
          "K- Surat belum memiliki selaku (7)"}},
    });
}

// Sets up the entries a restoration refers to: r0 with the given status and r1 with a fixed one.
// For r0, "0" means not restored and "2" is accepted as restored.
auto restoredEntries(const char* status)
{
    return [status](StoredNoteVersion& v, RegisterEntry& e) {
        // This single right satisfies the restoration's own check on land rights, so its rows show
        // only findings about documents and relations.
        v.landRight(e.CATATANID, std::nullopt);
        RegisterEntry first = StoredNoteVersion::noteEntry(QStringLiteral("BLOKIR"), 3, QStringLiteral("r0"));
        first.STATUSPEMULIHAN = QString::fromLatin1(status);
        // Carries a status other than "0", so that a row naming both r0 and r1 can tell which
        // relation the check follows.
        RegisterEntry second = StoredNoteVersion::noteEntry(QStringLiteral("SITA"), 4, QStringLiteral("r1"));
        second.STATUSPEMULIHAN = QStringLiteral("1");
        // Replaces the whole entry list of the version with these two. The entry under test is not
        // among them; the check receives it as an argument.
        v.detail->rawCatatan = QList<RegisterEntry>{first, second};
    };
}

// These types differ in what counts as a link. A strata registration needs a document that is not
// deleted: STATUSHAPUS "1" leaves it unbound, while "0" gives no finding at all. A removal of a
// right on a right accepts even an empty item in rawDokumenHak and reports the missing link when
// the key is absent.
TEST(StoredRegisterNotes, CancelledTransfersStrataRegistrationRestorationAndRemovalOfRightsOnRights)
{
    // For PEMBATALAN PERALIHAN HAK an empty letter list counts as a basis. Beside a deed it gives
    // the more-than-one finding, and since the letters are the ones examined, the empty deed
    // raises no line of its own. For PENGHAPUSAN HAK DIATAS HAK regulations beside a deed are no
    // second basis, but a regulation standing alone is examined and its missing subject reported.
    runStoredNoteCases({
        {"cancelled transfer, empty letters and a deed", "PEMBATALAN PERALIHAN HAK",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawSurat":[],"rawAkta":[{}]})",
         {"K- Pembatalan Peralihan Hak (7) memiliki alas hak lebih dari satu",
          "K+ Pembatalan Peralihan Hak (7) memiliki surat"}},
        {"cancelled transfer, empty forms, an empty decree", "PEMBATALAN PERALIHAN HAK",
         R"({"rawDaftarIsian":[],"rawSuratKeputusan":[{}]})",
         {"K- Daftar PEMBATALAN PERALIHAN HAK (7) harus terisi",
          "K+ Pembatalan Peralihan Hak (7) memiliki surat keputusan",
          "K- Nomor Surat Keputusan (7) belum terisi", "K- Tanggal Surat Keputusan (7) belum terisi",
          "K- Penanda Tangan Surat Keputusan (7) belum terisi"}},
        {"strata registration, live right, deleted documents", "PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN",
         R"({"rawDokumenHak":[{"STATUSHAPUS":"1"}]})",
         {"S- PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (7) memiliki Hak Atas Tanah",
          "K- PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (7) tidak terikat dengan hak milik satuan rumah susun"},
         liveRightOfNote(nullptr)},
        {"strata registration, live document", "PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN",
         R"({"rawDokumenHak":[{"STATUSHAPUS":"0"}]})", {}},
        {"restoration, two rights, nothing else", "PEMULIHAN HAK", R"({"rawDaftarIsian":[],"rawCatatanRelasi":[]})",
         {"K- Catatan PEMULIHAN HAK (7) tidak memiliki hak atas tanah",
          "K- Daftar PEMULIHAN HAK (7) harus terisi", "K- Pemulihan Hak (7" NOTE_NONE_TAIL,
          "S- Catatan Pemulihan Hak (7) tidak terikat catatan yang dipulihkan"},
         [](StoredNoteVersion& v, RegisterEntry& e) {
             // One deleted and one live right together still give the finding that the restoration
             // has no land right, unlike the single live right in restoredEntries().
             v.landRight(e.CATATANID, QStringLiteral("1"));
             v.landRight(e.CATATANID, std::nullopt);
         }},
        // Only the first relation counts.
        {"restoration of an entry not restored", "PEMULIHAN HAK",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawAkta":[)" NOTE_DEED R"(],"rawCatatanRelasi":[{"REFERENSI":"r0"},{"REFERENSI":"r1"}]})",
         {"K+ Pemulihan Hak (7) memiliki akta", "S+ Catatan Pemulihan Hak (7) terikat catatan yang dipulihkan",
          "S- Catatan Pemulihan Hak (7) belum memulihkan catatan"},
         restoredEntries("0")},
        {"restoration of a restored entry", "PEMULIHAN HAK",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawAkta":[)" NOTE_DEED R"(],"rawCatatanRelasi":[{"REFERENSI":"r0"}]})",
         {"K+ Pemulihan Hak (7) memiliki akta", "S+ Catatan Pemulihan Hak (7) terikat catatan yang dipulihkan",
          "S+ Catatan Pemulihan Hak (7) memulihkan catatan BLOKIR (3)"},
         restoredEntries("2")},
        {"removal on a right, a deed and regulations", "PENGHAPUSAN HAK DIATAS HAK",
         R"({"rawDokumenHak":[{}],"rawAkta":[)" NOTE_DEED R"(],"rawPeraturan":[{}]})",
         {"K+ Penghapusan Hak Diatas Hak (7) memiliki akta"}},
        {"removal on a right, only a regulation", "PENGHAPUSAN HAK DIATAS HAK",
         R"({"rawPeraturan":[{"NOMOR":"1","TANGGAL":"2020-01-02","NAMAKETENTUAN":"PP"}]})",
         {"K- PENGHAPUSAN HAK DIATAS HAK (7) tidak terikat dengan hak diatasnya",
          "K+ Penghapusan Hak Diatas Hak (7) memiliki peraturan", "K- Uraian peraturan (7) belum terisi"}},
    });
}

// The strata lists record where the two kinds of book part ways in wording and forms. The land
// book calls a cancelled certificate "Penghapusan Hak" and a partial release "Penghapusan Sebagian
// Hak"; the strata-title book uses the entry's type for the first and "Pelepasan Sebagian Hak" for
// the second.
TEST(StoredRegisterNotes, RemovalsCancelledCertificatesAndPartialRelease)
{
    // In a land book even an empty rawPeraturan excuses a removal from its forms, whether their
    // list is absent or empty. It also serves as the basis when no other document exists, but does
    // not count beside a letter. In a partial release a doubled form is reported only by its
    // count: the DI301 without a number raises no line of its own, while the single empty DI208 is
    // reported for number, year and date.
    runStoredNoteCases({
        {"removal, no forms, no regulations", "PENGHAPUSAN HAK", R"({"rawSurat":[)" NOTE_LETTER "]}",
         {"S- PENGHAPUSAN HAK (7) tidak memiliki daftar isian", "K+ Penghapusan Hak (7) memiliki surat"}},
        {"removal, no forms, empty regulations", "PENGHAPUSAN HAK",
         R"({"rawSurat":[)" NOTE_LETTER R"(],"rawPeraturan":[]})", {"K+ Penghapusan Hak (7) memiliki surat"}, {},
         // No regulation stands in for a strata-title book's forms.
         QStringList{"S- PENGHAPUSAN HAK (7) tidak memiliki daftar isian", "K+ Penghapusan Hak (7) memiliki surat"}},
        {"removal, empty forms, empty regulations", "PENGHAPUSAN HAK", R"({"rawDaftarIsian":[],"rawPeraturan":[]})",
         {"K+ Penghapusan Hak (7) memiliki peraturan"}, {},
         QStringList{"K- Daftar PENGHAPUSAN HAK (7) harus terisi", "K+ Penghapusan Hak (7) memiliki peraturan"}},
        // A DI 300 does not stand in for a DI 301 here.
        {"removal, DI 300, empty letters and a deed", "PENGHAPUSAN HAK",
         R"({"rawDaftarIsian":[{"KODEDI":"DI300","NOMOR":"1","TAHUN":2020,"TANGGAL":"2020-01-02"},)" NOTE_DI208 R"(],"rawSurat":[],"rawAkta":[{}]})",
         {"K- PENGHAPUSAN HAK (7) tidak memiliki DI301", "K- Penghapusan Hak (7) memiliki alas hak lebih dari satu",
          "K+ Penghapusan Hak (7) memiliki surat"}},
        {"cancelled certificate, empty forms, a decree without number", "PEMBATALAN SERTIPIKAT",
         R"({"rawDaftarIsian":[],"rawSuratKeputusan":[{"TANGGAL":"2020-01-02","NAMAPEGAWAI":"y"}]})",
         {"K- Daftar PEMBATALAN SERTIPIKAT (7) harus terisi", "K+ Penghapusan Hak (7) memiliki surat keputusan",
          "K- Nomor Surat Keputusan (7) belum terisi"}, {},
         // Under the entry's type on a strata-title book.
         QStringList{"K- Daftar PEMBATALAN SERTIPIKAT (7) harus terisi", "K+ PEMBATALAN SERTIPIKAT (7) memiliki surat keputusan",
                     "K- Nomor Surat Keputusan (7) belum terisi"}},
        {"cancelled certificate, no documents", "PEMBATALAN SERTIPIKAT", R"({"rawDaftarIsian":)" NOTE_FORMS "}",
         {"K- Penghapusan Hak (7" NOTE_NONE_TAIL}, {}, QStringList{"K- PEMBATALAN SERTIPIKAT (7" NOTE_NONE_TAIL}},
        {"partial release, a regulation without subject", "PELEPASAN SEBAGIAN HAK",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawPeraturan":[{"NOMOR":"1","TANGGAL":"2020-01-02","NAMAKETENTUAN":"PP","TENTANG":""}]})",
         {"K+ Penghapusan Sebagian Hak (7) memiliki peraturan", "K- Uraian peraturan (7) belum terisi"}, {},
         QStringList{"K+ Pelepasan Sebagian Hak (7) memiliki peraturan", "K- Uraian peraturan (7) belum terisi"}},
        {"partial release, two DI 301 and an empty DI 208", "PELEPASAN SEBAGIAN HAK",
         R"({"rawDaftarIsian":[{"KODEDI":"DI301"},)" NOTE_DI301 R"(,{"KODEDI":"DI208"}],"rawAkta":[)" NOTE_DEED "]}",
         {"K- PELEPASAN SEBAGIAN HAK (7) memiliki DI301 lebih dari satu",
          "K- Nomor DI 208 Catatan PELEPASAN SEBAGIAN HAK (7) belum terisi",
          "K- Tahun DI 208 Catatan PELEPASAN SEBAGIAN HAK (7) belum terisi",
          "K- Tanggal DI 208 Catatan PELEPASAN SEBAGIAN HAK (7) belum terisi",
          "K+ Penghapusan Sebagian Hak (7) memiliki akta"}, {},
         // A strata-title book's partial release reports only an absent form list.
         QStringList{"K+ Pelepasan Sebagian Hak (7) memiliki akta"}},
        {"partial release, nothing", "PELEPASAN SEBAGIAN HAK", "{}",
         {"S- PELEPASAN SEBAGIAN HAK (7) tidak memiliki daftar isian", "K- Penghapusan Sebagian Hak (7" NOTE_NONE_TAIL}, {},
         QStringList{"S- PELEPASAN SEBAGIAN HAK (7) tidak memiliki daftar isian", "K- Pelepasan Sebagian Hak (7" NOTE_NONE_TAIL}},
    });
}

// The permits look for one DI307 and say nothing about a DI301 or DI208, present or not. Their
// types stand in ownBodies, so those rows run for the land book only.
TEST(StoredRegisterNotes, LandUsePermitsAndReplacedBlanks)
{
    // An absent form list gives two lines, one with S- and one with K-, for a permit and for GANTI
    // BLANKO HT, whereas an empty list gives a permit one line. PEMBATALAN PENGGANTIAN SERTIPIKAT
    // reads rawCatatanRelasi as a single object, not a list. Its book needs VALIDSEJAK: with
    // BUKUTANAHHATID alone the issue date is reported as missing. Doubled forms there differ in
    // prefix, K- for DI301 and S- for DI208.
    runStoredNoteCases({
        {"land use, nothing", "PERUBAHAN PENGGUNAAN TANAH", "{}",
         {"S- PERUBAHAN PENGGUNAAN TANAH (7) tidak memiliki daftar isian",
          "K- IPPT (7) tidak memiliki daftar isian"}},
        {"land use, empty forms", "IZIN PERUBAHAN PENGGUNAAN TANAH", R"({"rawDaftarIsian":[]})",
         {"K- Daftar Isian IPPT (7) harus terisi"}},
        {"land use, two DI 307", "IZIN PERUBAHAN PENGGUNAAN TANAH",
         R"({"rawDaftarIsian":[)" NOTE_DI301 R"(,{"KODEDI":"DI307"},{"KODEDI":"DI307"},)" NOTE_DI208 "]}",
         {"S- IPPT (7) memiliki DI307 lebih dari satu"}},
        {"land use, live right, no DI 307", "IZIN PERUBAHAN PENGGUNAAN TANAH", R"({"rawDaftarIsian":[)" NOTE_DI301 "]}",
         {"S- IZIN PERUBAHAN PENGGUNAAN TANAH (7) memiliki Hak Atas Tanah", "K- IPPT (7) tidak memiliki DI307"},
         liveRightOfNote("0")},
        {"mortgage blank, no forms, a mortgage book", "GANTI BLANKO HT", R"({"rawBukuTanahHT":{"NOMOR":"1","TAHUN":2001}})",
         {"S- GANTI BLANKO HT (7) tidak memiliki daftar isian", "K- GANTI BLANKO HT (7) tidak memiliki daftar isian",
          "S+ Buku Tanah Hak Tanggungan (7) telah terisi"}},
        {"mortgage blank, two DI 301, no book", "GANTI BLANKO HT",
         R"({"rawDaftarIsian":[)" NOTE_DI301 "," NOTE_DI301 "," NOTE_DI208 "]}",
         {"S- GANTI BLANKO HT (7) memiliki DI301 lebih dari satu",
          "S- GANTI BLANKO HT (7) tidak memiliki Buku Tanah Hak Tanggungan"}},
        {"cancelled replacement, two of each form", "PEMBATALAN PENGGANTIAN SERTIPIKAT",
         R"({"rawDaftarIsian":[)" NOTE_DI301 "," NOTE_DI301 "," NOTE_DI208 "," NOTE_DI208
         R"(],"rawBukuTanahHAT":{"BUKUTANAHHATID":"b","VALIDSEJAK":"2020-01-02"},"rawCatatanRelasi":{"REFERENSI":"g"}})",
         {"K- Ganti Blanko (7) memiliki DI301 lebih dari satu", "S- Ganti Blanko (7) memiliki DI208 lebih dari satu",
          "K+ Sertipikat Pengganti (7) telah terisi",
          "S+ Pembatalan Penggantian Blanko terikat dengan Catatan Penggantian Blanko"}},
        {"cancelled replacement, book without date, no relation", "PEMBATALAN PENGGANTIAN SERTIPIKAT",
         R"({"rawDaftarIsian":)" NOTE_FORMS R"(,"rawBukuTanahHAT":{"BUKUTANAHHATID":"b"}})",
         {"K- Sertipikat Pengganti (7) tidak memiliki tanggal penerbitan",
          "K- Catatan Penggantian Blanko yang dibatalkan belum terisi"}},
        {"cancelled replacement, nothing, live right", "PEMBATALAN PENGGANTIAN SERTIPIKAT", "{}",
         {"S- PEMBATALAN PENGGANTIAN SERTIPIKAT (7) memiliki Hak Atas Tanah",
          "K- Ganti Blanko (7) tidak memiliki daftar isian", "K- Ganti Blanko (7) tidak memiliki Sertipikat Pengganti",
          "K- Catatan Penggantian Blanko yang dibatalkan belum terisi"},
         liveRightOfNote(nullptr)},
    });
}

// A type that needs a record gives one finding when the version has none for the entry, with no
// further lines about forms, documents or relations. That sets a missing record apart from an
// empty one, whose absent parts are reported one by one.
TEST(StoredRegisterNotes, AnEntryWhoseRecordTheVersionLacksIsNamedOnce)
{
    // Ganti Nama in mixed case has to reach the same rule as the capitals used elsewhere, and it
    // comes back in the message as written here.
    const char* types[] = {"PEMBATALAN PENGGANTIAN SERTIPIKAT", "GANTI BLANKO HT", "PERUBAHAN PENGGUNAAN TANAH",
                           "PELEPASAN SEBAGIAN HAK", "PEMBATALAN SERTIPIKAT", "PENGHAPUSAN HAK",
                           "PENGHAPUSAN HAK DIATAS HAK", "PEMULIHAN HAK", "PENDAFTARAN HAK MILIK RUMAH SUSUN",
                           "PEMBATALAN PERALIHAN HAK", "RALAT NAMA", "Ganti Nama", "PERKARA PERTANAHAN",
                           "PELUNASAN DOKUMEN", "PENETAPAN TANAH TERLANTAR"};
    for (const char* type : types) {
        // A new version for each type, so that a record filed for one cannot serve the next.
        StoredNoteVersion v;
        // This entry keeps the default id while the other one is given the id lain, so a lookup by
        // type alone would wrongly find a record.
        const RegisterEntry e = StoredNoteVersion::noteEntry(QString::fromLatin1(type), 7);
        // A record of another entry of the type does not serve (the settlement's would).
        if (QByteArray(type) != "PELUNASAN DOKUMEN")
            v.file(StoredNoteVersion::noteEntry(QString::fromLatin1(type), 2, QStringLiteral("lain")), "{}");
        // Built from the type as spelled, with this entry's sequence 7 and not the 2 of the entry
        // whose record is filed.
        const QString expected = QStringLiteral("K- Data catatan ") + QString::fromLatin1(type)
                                 + QStringLiteral(" (7) tidak ditemukan pada blok data");
        EXPECT_EQ(v.check(e), QStringList{expected}) << type;
    }
}

#undef NOTE_DI301
#undef NOTE_DI208
#undef NOTE_FORMS
#undef NOTE_LETTER
#undef NOTE_DEED
#undef NOTE_NONE_TAIL

} // namespace
