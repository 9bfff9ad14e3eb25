// The stored routines of certificate checks, land-status letters, sales, agreements, transfers
// of right, exchanges and gifts: one entry of a small stored version through the stored
// dispatcher, its record kept in the stored detail.
#include "checks/stored/StoredNoteFixture.h"
#include "support/Await.h"

#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "models/BookDetails.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StoredTransferLines = std::vector<std::string>;

// Findings as lines: the category's first letter and the SEQUENCE, a "+" before a passed
// finding, then the message ("K5 Akta (5) harus terisi").
StoredTransferLines storedTransferLines(const QList<Finding>& findings)
{
    StoredTransferLines out;
    // A failed completeness finding of entry 5 becomes "K5 ..." and a passed one "+K5 ..."; a
    // structure finding begins with "S5". Only the first letter of the category is kept, so two
    // categories with the same initial could not be told apart here.
    for (const Finding& f : findings)
        out.push_back(((f.passed ? QStringLiteral("+") : QString()) + f.category.left(1)
                       + QString::number(f.sequence) + QLatin1Char(' ') + f.message)
                          .toStdString());
    return out;
}

// Makes both the entries that stand in the book beforehand and the entry under test. The ID is
// what land rights, stored records and relations refer to.
RegisterEntry storedTransferEntry(const QString& id, const QString& type, qint64 sequence)
{
    RegisterEntry e;
    e.CATATANID = id;
    e.TIPE = type;
    e.URUTAN = sequence;
    // Signed, so that the certificate checks' signer tests stay quiet.
    e.PEGAWAIPENERBITAN = QStringLiteral("pegawai");
    e.PEJABATPENERBITAN = QStringLiteral("pejabat");
    e.TANGGALPENERBITAN = QStringLiteral("2021-02-03T00:00:00");
    return e;
}

// One entry to check. It has no name of its own, so a failure is identified by the type and the
// record.
struct StoredTransferCase {
    const char* type;
    QByteArray record; // the stored record's members, without the braces
    // The complete findings in order; an empty list means that the record passes every rule.
    StoredTransferLines expected;
};

// Complete forms for the transfers, which ask for DI301 and DI208. The text is a finished member
// without a comma, so a case that adds members has to put one after it.
const QByteArray kStoredTransferForms = storedCompleteForms({"DI301", "DI208"});
// Complete forms for the agreements, the land-status letters and the certificate checks, which ask
// for DI303 and DI307 instead.
const QByteArray kStoredAgreementForms = storedCompleteForms({"DI303", "DI307"});
// A complete deed for the agreement routines. Its maker is given by NAMANOTARIS; the gift, sale
// and exchange look at PEMBUATDOKUMENID, so it would not be complete for them.
const QByteArray kStoredNotaryDeed =
    R"({"NOMOR":"45/2021","TANGGAL":"2021-02-01T00:00:00","NAMANOTARIS":"Rina"})";

// Keeps a small book, puts the entry under test into a copy of it and runs that entry alone
// through the dispatcher. GoogleTest builds a new fixture for each test, so a land right added in
// one test is not seen by the others, but it stays for all later cases of the same test.
class StoredTransferRules : public ::testing::Test {
protected:
    StoredTransferRules()
    {
        // The targets for the cancellations, which refer to them by the IDs "pu", "ppjb" and "jb".
        // The first two have their types in mixed and lower case and are still accepted as the
        // agreements they name.
        book.rawCatatan = QList<RegisterEntry>{
            storedTransferEntry(QStringLiteral("pu"), QStringLiteral("Perjanjian Umum"), 2),
            storedTransferEntry(QStringLiteral("ppjb"), QStringLiteral("perjanjian pengikatan jual beli"), 3),
            storedTransferEntry(QStringLiteral("jb"), QStringLiteral("JUAL BELI"), 4)};
        // A deleted land right made by the entry under test: the transfer rows hand the entry
        // to their routine, and the letters see no land right in force.
        book.rawHakAtasTanah = QList<LandRight>{};
        addLandRightOfEntry(QStringLiteral("1"));
    }

    // Adds a land right tied to the entry under test by the ID "e", which check() gives that
    // entry. Status "1" makes it deleted; "0" or no status leaves it in force.
    void addLandRightOfEntry(const QString& status)
    {
        LandRight r;
        r.HAKATASTANAHID = QStringLiteral("e");
        r.STATUSHAPUS = status;
        book.rawHakAtasTanah->append(r);
    }

    // The entry "e" of the type, sequence 5, whose stored record has the given members.
    StoredTransferLines check(const char* type, const QByteArray& members)
    {
        // Each case works on its own copy of the book. Otherwise the entries called "e" would pile
        // up in the list from one case to the next.
        auto detail = std::make_shared<LandBookDetail>(book);
        const RegisterEntry e = storedTransferEntry(QStringLiteral("e"), QString::fromUtf8(type), 5);
        detail->rawCatatan->append(e);
        // The braces are added here, which is why the cases give bare members. The record is
        // stored under the entry, and the rules find it there.
        detail->entryRecords.storeAnswer(e, jsonObjectFromText("{" + members + "}", "stored record"));
        return run(detail, e);
    }
    // Takes the detail as an argument and does not use the fixture's book, so a detail that was
    // written and read back can be run in the same way.
    static StoredTransferLines run(std::shared_ptr<LandBookDetail> detail, const RegisterEntry& e)
    {
        auto findings = std::make_shared<QList<Finding>>();
        // await returns when the check is done; only then is the shared list complete and ready to
        // be turned into lines. The callback gives an invalid QDateTime.
        await(checkStoredLandBookEntry(
            storedLandBookEntryCheck(std::move(detail), e, findings, [] { return QDateTime(); })));
        return storedTransferLines(*findings);
    }
    void expectCases(std::initializer_list<StoredTransferCase> cases)
    {
        for (const StoredTransferCase& c : cases)
            EXPECT_EQ(check(c.type, c.record), c.expected) << c.type << " {" << c.record.constData() << "}";
    }

    // The starting book of the test. The cases do not change it, but addLandRightOfEntry does.
    LandBookDetail book;
};

// Most cases use a sale with a faultless deed, so that the findings left over come from the forms
// alone. The empty rawPPAT is enough for that: the sale asks whether the list is there, not
// whether it has a member.
TEST_F(StoredTransferRules, RegistryFormsOfEveryRoutine)
{
    // Begins with a comma because it follows the form list. The case without forms therefore has
    // to put another member in front of it.
    const QByteArray deed = R"(,"rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"Akta Jual Beli"}],"rawPPAT":[])";
    // The codes are tested in a fixed order, DI301 before DI208, and within a form the number
    // comes before the year and the date. For the form {"KODEDI":"DI208","TAHUN":2} the year is
    // there, so only the number and the date are reported. An absent form list is a structure
    // finding and an empty one a completeness finding.
    expectCases({
        // A code written with a blank is not the code.
        {"JUAL BELI", R"("rawDaftarIsian":[{"KODEDI":"DI 301","NOMOR":"1","TAHUN":1,"TANGGAL":"t"},{"KODEDI":"DI208","NOMOR":"1","TAHUN":1,"TANGGAL":"t"}])" + deed,
         {"K5 JUAL BELI (5) tidak memiliki DI301"}},
        // Two of a code are not tested; the other code still is.
        {"JUAL BELI", R"("rawDaftarIsian":[{"KODEDI":"DI301"},{"KODEDI":"DI301"},{"KODEDI":"DI208","TAHUN":2}])" + deed,
         {"K5 JUAL BELI (5) memiliki DI301 lebih dari satu", "K5 Nomor DI 208 Catatan JUAL BELI (5) belum terisi",
          "K5 Tanggal DI 208 Catatan JUAL BELI (5) belum terisi"}},
        {"JUAL BELI", R"("rawDaftarIsian":[{"KODEDI":"DI301"},{"KODEDI":"DI208","NOMOR":"1","TAHUN":1,"TANGGAL":"t"}])" + deed,
         {"K5 Nomor DI 301 Catatan JUAL BELI (5) belum terisi", "K5 Tahun DI 301 Catatan JUAL BELI (5) belum terisi",
          "K5 Tanggal DI 301 Catatan JUAL BELI (5) belum terisi"}},
        // A year 0 and a number of one blank are filled; an empty number is not.
        {"JUAL BELI", R"("rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"","TAHUN":0,"TANGGAL":"t"},{"KODEDI":"DI208","NOMOR":" ","TAHUN":0,"TANGGAL":"t"}])" + deed,
         {"K5 Nomor DI 301 Catatan JUAL BELI (5) belum terisi"}},
        {"JUAL BELI", "\"rawPPAT\":[]" + deed, {"S5 JUAL BELI (5) tidak memiliki daftar isian"}},
        {"JUAL BELI", R"("rawDaftarIsian":[])" + deed, {"K5 Daftar Isian JUAL BELI (5) harus terisi"}},
        // The gift words its empty list without "Isian".
        {"HIBAH", R"("rawDaftarIsian":[],"rawBeritaAcara":[])", {"K5 Daftar HIBAH (5) harus terisi", "+K5 Hibah (5) memiliki berita acara"}},
        // The agreements' second form is tested on every book.
        {"PERJANJIAN UMUM", storedCompleteForms({"DI303"}) + R"(,"rawAkta":[)" + kStoredNotaryDeed + R"(],"rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d","VALIDSEJAK":"v"})",
         {"K5 PERJANJIAN UMUM (5) tidak memiliki DI307"}},
    });
}

// A gift may rest on letters, deeds, rulings, decrees or minutes. The chosen kind is named by a
// passed finding and only its documents are tested; a second kind adds the finding about more than
// one basis in front of it.
TEST_F(StoredTransferRules, Hibah)
{
    const QByteArray f = kStoredTransferForms + ",";
    // A list is chosen because it is present, even when it is empty. In the first case the empty
    // rawSurat goes before the deed [{}], so the deed's missing fields are not reported, and
    // neither are the missing officials, which matter only when deeds are chosen. Rulings and
    // decrees both go before minutes. In the second case both deeds lack a number, which gives two
    // lines, and only the one with a notary instead of PEMBUATDOKUMENID lacks its signer. The text
    // about several bases ends in a full stop and a blank for decrees alone.
    expectCases({
        {"HIBAH", f + R"("rawSurat":[],"rawAkta":[{}])",
         {"K5 Hibah (5) memiliki alas hak lebih dari satu", "+K5 Hibah (5) memiliki surat"}},
        // Neither a second deed nor a letter's type is a rule of the stored gift; the signer of a
        // deed is its PEMBUATDOKUMENID.
        {"HIBAH", f + R"("rawAkta":[{"TANGGAL":"t","PEMBUATDOKUMENID":"p"},{"TANGGAL":"t","NAMANOTARIS":"n"}])",
         {"K5 HIBAH (5) belum dilengkapi nama PPAT", "+K5 Hibah (5) memiliki akta", "K5 Nomor Akta (5) belum terisi",
          "K5 Nomor Akta (5) belum terisi", "K5 Penanda Tangan akta (5) belum terisi"}},
        {"HIBAH", f + R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s"},{"SELAKU":""}],"rawPPAT":[])",
         {"+K5 Hibah (5) memiliki surat", "K5 Nomor Surat (5) belum terisi", "K5 Tanggal Surat (5) belum terisi",
          "K5 Penanda Tangan surat (5) belum terisi", "K5 Surat belum memiliki selaku (5)"}},
        {"HIBAH", f + R"("rawAmarPengadilan":[{"NOMOR":"1"}],"rawBeritaAcara":[{"TIPE":"Berita Acara"}])",
         {"K5 Hibah (5) memiliki alas hak lebih dari satu", "+K5 Hibah (5) memiliki penetapan pengadilan",
          "K5 Tanggal Penetapan Pengadilan (5) belum terisi", "K5 Penanda Tangan penetapan pengadilan (5) belum terisi"}},
        {"HIBAH", f + R"("rawSuratKeputusan":[{"NOMOR":"1","TANGGAL":"t"}],"rawBeritaAcara":[{"TIPE":"Berita Acara"}])",
         {"K5 Hibah (5) memiliki alas hak lebih dari satu. ", "+K5 Hibah (5) memiliki surat keputusan",
          "K5 Penanda Tangan Surat Keputusan (5) belum terisi"}},
        {"HIBAH", f + R"("rawBeritaAcara":[{"TIPE":"Berita Acara","NOMOR":""}])",
         {"+K5 Hibah (5) memiliki berita acara", "K5 Nomor Berita Acara (5) belum terisi",
          "K5 Tanggal Berita Acara (5) belum terisi", "K5 Penanda Tangan Berita Acara (5) belum terisi"}},
        {"HIBAH", "\"rawPPAT\":[]",
         {"S5 HIBAH (5) tidak memiliki daftar isian",
          "K5 Hibah (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Berita Acara"}},
    });
}

// The exchange has two parts that are tested one after the other, the land given in exchange and
// then the deed, so a fault in the first does not hide one in the second.
TEST_F(StoredTransferRules, TukarMenukar)
{
    // Complete forms and one complete piece of exchanged land, with commas on both sides, so that
    // the cases using it show only findings about the deed and its officials.
    const QByteArray f = kStoredTransferForms + R"(,"rawDokumenHak":[{"NOMOR":"1","NAMAWILAYAH":"Arunika"}],)";
    // A pattern whose "%1" is the deed's type. QByteArray::replace changes the array it is called
    // on, so every case fills in a copy.
    const QByteArray deed = R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"%1"})";
    // More than one deed gives a single finding and stops there, without the officials or the
    // empty fields. An empty deed list does report the missing officials, after the deed finding,
    // while for one deed they come before the deed's own fields. For the land, NOMOR is the
    // identity and NAMAWILAYAH the location: {"NAMAWILAYAH":"a"} lacks the first and {"NOMOR":""}
    // lacks both, which gives two identity lines and one location line, grouped by rule and not by
    // piece of land.
    expectCases({
        {"TUKAR MENUKAR", f + R"("rawPPAT":[],"rawAkta":[)" + QByteArray(deed).replace("%1", "Akta Tukar menukar") + "]", {}},
        {"TUKAR MENUKAR", f + R"("rawPPAT":[],"rawAkta":[)" + QByteArray(deed).replace("%1", "AKTA JUAL BELI") + "]",
         {"S5 Tipe Akta Tukar Menukar (5) tidak sesuai, seharusnya AKTA TUKAR MENUKAR tetapi terdata AKTA JUAL BELI"}},
        {"TUKAR MENUKAR", f + R"("rawAkta":[])",
         {"K5 Akta Peralihan Tukar Menukar (5) harus terisi", "K5 TUKAR MENUKAR (5) belum dilengkapi nama PPAT"}},
        {"TUKAR MENUKAR", f + R"("rawPPAT":[])", {"K5 Tukar Menukar (5) tidak memiliki akta"}},
        {"TUKAR MENUKAR", f + R"("rawAkta":[{},{}])", {"S5 Akta Tukar Menukar (5) lebih dari satu"}},
        {"TUKAR MENUKAR", f + R"("rawAkta":[{"TIPE":""}])",
         {"K5 TUKAR MENUKAR (5) belum dilengkapi nama PPAT", "K5 Nomor Akta Tukar Menukar (5) belum terisi",
          "K5 Tanggal Akta Tukar Menukar (5) belum terisi", "K5 PPAT pembuat Akta Tukar Menukar (5) belum terisi",
          "S5 Tipe Akta Tukar Menukar (5) tidak sesuai, seharusnya AKTA TUKAR MENUKAR tetapi terdata "}},
        {"TUKAR MENUKAR", kStoredTransferForms + R"(,"rawDokumenHak":[{"NAMAWILAYAH":"a"},{"NOMOR":""}],"rawPPAT":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])",
         {"K5 Identitas tanah penukar (5) belum terisi", "K5 Identitas tanah penukar (5) belum terisi",
          "K5 Letak tanah penukar (5) belum terisi", "S5 Dokumen tukar menukar (5) tidak memiliki tipe dokumen"}},
        {"TUKAR MENUKAR", kStoredTransferForms + R"(,"rawDokumenHak":[],"rawPPAT":[])",
         {"K5 Tanah Penukar (5) harus terisi", "K5 Tukar Menukar (5) tidak memiliki akta"}},
        {"TUKAR MENUKAR", kStoredTransferForms + R"(,"rawPPAT":[])",
         {"K5 Tukar menukar (5) tidak memiliki tanah penukar", "K5 Tukar Menukar (5) tidak memiliki akta"}},
    });
}

// The exchanged land goes out with the detail under its writer's key and comes back to the rule.
TEST_F(StoredTransferRules, TukarMenukarReadBackFromAWrittenDetail)
{
    // Built by hand and not through check(), because the record has to be in the detail before it
    // is written. The ID "e" matches the fixture's deleted land right, as it does in the other
    // tests.
    const RegisterEntry e = storedTransferEntry(QStringLiteral("e"), QStringLiteral("TUKAR MENUKAR"), 5);
    LandBookDetail written = book;
    written.rawCatatan->append(e);
    // The land has a number but no location. This gap is deliberate and is what the last line of
    // the test looks for.
    written.entryRecords.storeAnswer(
        e, jsonObjectFromText("{" + kStoredTransferForms + R"(,"rawDokumenHak":[{"NOMOR":"1"}],"rawPPAT":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"AKTA TUKAR MENUKAR"}]})",
                              "exchange"));
    const QByteArray text = encodeLandBookDetail(written);
    // The record was given with rawDokumenHak, but the written text has to use the key RAWPENUKAR.
    // If it does not, the test ends here, since reading the text back would then prove nothing
    // about that key.
    ASSERT_TRUE(text.contains("RAWPENUKAR"));
    auto stored = std::make_shared<LandBookDetail>(parseLandBookDetail(jsonObjectFromText(text, "written detail")));
    // The single finding about the location shows that the land came back: had it been lost, the
    // finding would say that there is no exchanged land. The number, the forms and the deed have
    // survived too, or they would be reported as well.
    EXPECT_EQ(run(stored, e), StoredTransferLines{"K5 Letak tanah penukar (5) belum terisi"});
}

// This transfer rests on letters alone. The complete cases have no rawPPAT and still give no
// finding, so the officials are no matter of this routine, and neither is a second letter.
TEST_F(StoredTransferRules, PemindahanHak)
{
    const char* t = "PEMINDAHAN/PERALIHAN HAK ATAS TANAH";
    const QByteArray f = kStoredTransferForms + ",";
    // The letter pattern is filled in through a copy for each case, as with the deeds of the
    // exchange. The maker of a letter is PEMBUATDOKUMEN, without the ID ending that deeds use.
    const QByteArray letter = R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"%1"})";
    // The wanted type is met in any mix of upper and lower case. A letter without TIPE has no
    // type, while one with "" has a wrong type, and the message then ends with the blank after
    // "terdata". An empty form list is reported together with the missing letters, so one does not
    // stop the other.
    expectCases({
        {t, f + R"("rawSurat":[)" + QByteArray(letter).replace("%1", "surat/Dasar pemindahan hak") + ","
                + QByteArray(letter).replace("%1", "SURAT/DASAR PEMINDAHAN HAK") + "]",
         {}},
        {t, f + R"("rawSurat":[{}])",
         {"K5 Nomor surat Pemindahan/Peralihan Hak (5) belum terisi", "K5 Tanggal surat Pemindahan/Peralihan Hak (5) belum terisi",
          "K5 Pembuat surat Pemindahan/Peralihan Hak (5) belum terisi", "K5 Surat belum memiliki selaku (5)",
          "S5 Surat Pemindahan/Peralihan Hak (5) tidak memiliki tipe dokumen"}},
        {t, f + R"("rawSurat":[)" + QByteArray(letter).replace("%1", "") + "]",
         {"S5 Dokumen Pemindahan/Peralihan Hak (5) tidak sesuai, seharusnya SURAT/DASAR PEMINDAHAN HAK tetapi terdata "}},
        {t, R"("rawDaftarIsian":[])", {"K5 Daftar Isian PEMINDAHAN/PERALIHAN HAK ATAS TANAH (5) harus terisi",
                                        "K5 Pemindahan/Peralihan Hak (5) tidak memiliki surat"}},
        {t, f + R"("rawSurat":[])", {"K5 Surat (5) harus terisi"}},
    });
}

// The two sale types share one routine, and the messages repeat the type as the entry has it, so
// "Jual Beli" is expected in mixed case.
TEST_F(StoredTransferRules, JualBeli)
{
    const QByteArray f = kStoredTransferForms + ",";
    // The deed pattern for the sale. Its maker is PEMBUATDOKUMENID; a notary's name is not part of
    // it.
    const QByteArray deed = R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"%1"})";
    // A second land right on the sale is no matter of the stored routine.
    addLandRightOfEntry(QStringLiteral("0"));
    // A single deed holding only a wrong type gives five findings in this order: officials,
    // number, date, maker, type. With a complete deed and an empty rawPPAT only the type is left
    // to test, and "akta jual beli" passes in lower case. No deed list, an empty one and two deeds
    // each end with one finding of their own.
    expectCases({
        {"JUAL BELI", f + R"("rawPPAT":[],"rawAkta":[)" + QByteArray(deed).replace("%1", "akta jual beli") + "]", {}},
        {"JUAL BELI HGB BADAN HUKUM", f + R"("rawPPAT":[])", {"K5 Peralihan JUAL BELI HGB BADAN HUKUM (5) tidak memiliki akta"}},
        {"Jual Beli", f + R"("rawAkta":[{"TIPE":"AKTA TUKAR MENUKAR"}])",
         {"K5 Jual Beli (5) belum dilengkapi nama PPAT", "K5 Nomor Akta Peralihan (5) belum terisi",
          "K5 Tanggal Akta Peralihan (5) belum terisi", "K5 PPAT pembuat Akta Peralihan (5) belum terisi",
          "S5 Tipe Akta Jual Beli (5) tidak sesuai, seharusnya Akta Jual Beli tetapi terdata AKTA TUKAR MENUKAR"}},
        {"JUAL BELI", f + R"("rawPPAT":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])",
         {"S5 Dokumen jual beli (5) tidak memiliki tipe dokumen"}},
        // The PPAT rule is made for exactly one deed only.
        {"JUAL BELI", f + R"("rawAkta":[])", {"K5 Akta Peralihan Jual Beli (5) harus terisi"}},
        {"JUAL BELI", f + R"("rawAkta":[{},{}])", {"S5 Akta Peralihan Jual Beli (5) lebih dari satu"}},
    });
}

// The agreement needs its forms, at least one deed and the agreement data; a cancellation needs
// forms, a deed and a relation to the agreement it cancels.
TEST_F(StoredTransferRules, PerjanjianUmumAndItsCancellation)
{
    const QByteArray f = kStoredAgreementForms + ",";
    // Two complete deeds, which also shows that more than one deed is allowed here, unlike in a
    // sale or an exchange.
    const QByteArray deeds = R"("rawAkta":[)" + kStoredNotaryDeed + "," + kStoredNotaryDeed + "]";
    // Builds one relation whose REFERENSI is the ID of an entry of the book. Only that target
    // varies between the cases; the CATATANID stays the same.
    const auto relation = [](const char* id) {
        return R"({"CATATANID":"r","REFERENSI":")" + QByteArray(id) + R"("})";
    };
    const char* batal = "PEMBATALAN PERJANJIAN UMUM";
    // The agreement's date is VALIDSEJAK: with only TANGGALDIBUAT, or with an empty VALIDSEJAK, it
    // counts as missing. For the cancellation the relation list has four outcomes besides a good
    // one: absent is a completeness finding, empty means not bound, two relations are too many
    // even when one of them is right, and a single one to "jb" names the wrong type it found. With
    // an empty deed list the absent relation is reported as well, so the two tests do not depend
    // on each other.
    expectCases({
        {"PERJANJIAN UMUM", f + deeds + R"(,"rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d","VALIDSEJAK":"2021-01-01"})", {}},
        {"PERJANJIAN UMUM", f + deeds + R"(,"rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d","TANGGALDIBUAT":"2021-01-01"})",
         {"K5 Tanggal Perjanjian (5) belum terisi"}},
        {"PERJANJIAN UMUM", R"("rawPPAT":[])",
         {"S5 PERJANJIAN UMUM (5) tidak memiliki daftar isian", "K5 Catatan PERJANJIAN UMUM (5) tidak memiliki Akta",
          "K5 Catatan PERJANJIAN UMUM (5) tidak memiliki Perjanjian"}},
        {"PERJANJIAN UMUM", f + R"("rawAkta":[{"NOMOR":""}],"rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d","VALIDSEJAK":""})",
         {"K5 Nomor Akta (5) belum terisi", "K5 Tanggal Akta (5) belum terisi", "K5 Notaris pembuat Akta (5) belum terisi",
          "K5 Tanggal Perjanjian (5) belum terisi"}},
        // The cancellation, under either name; its link is followed whatever its deeds are.
        {batal, f + deeds + R"(,"rawCatatanRelasi":[)" + relation("pu") + "]", {}},
        {"PENGHAPUSAN PERJANJIAN UMUM", f + deeds + R"(,"rawCatatanRelasi":[)" + relation("jb") + "]",
         {"S5 Pembatalan Perjanjian berelasi dengan JUAL BELI seharusnya Perjanjian Umum"}},
        {batal, f + R"("rawCatatanRelasi":[)" + relation("pu") + "]", {"K5 Catatan PEMBATALAN PERJANJIAN UMUM (5) tidak memiliki Akta"}},
        {batal, f + R"("rawAkta":[])",
         {"K5 Akta (5) harus terisi", "K5 Perjanjian yang dibatalkan oleh pembatalan perjanjian belum terisi"}},
        {batal, f + deeds + R"(,"rawCatatanRelasi":[])", {"S5 Pembatalan Perjanjian tidak terikat dengan Catatan Perjanjian"}},
        {batal, f + deeds + R"(,"rawCatatanRelasi":[)" + relation("pu") + "," + relation("jb") + "]",
         {"S5 Pembatalan Perjanjian berelasi dengan beberapa catatan"}},
        // A reference to no entry of the book binds the cancellation to no agreement.
        {batal, f + deeds + R"(,"rawCatatanRelasi":[)" + relation("elsewhere") + "]",
         {"S5 Pembatalan Perjanjian tidak terikat dengan Catatan Perjanjian"}},
    });
}

// The sale agreement differs from the general one in two ways: it needs no rawPerjanjian, so forms
// and a deed are enough, and its cancellation looks at the relation only after a deed was found.
// An empty relation list beside an empty deed list gives just the deed finding, and so does a
// wrong relation beside an absent deed list. Each deed is tested: the one without number and
// notary and the one with an empty notary give three lines together.
TEST_F(StoredTransferRules, PerjanjianJualBeliAndItsCancellation)
{
    const char* ppjb = "PERJANJIAN PENGIKATAN JUAL BELI";
    const char* batal = "PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI";
    const QByteArray f = kStoredAgreementForms + ",";
    const QByteArray deed = R"("rawAkta":[)" + kStoredNotaryDeed + "]";
    // The same relation builder as for the general agreement. Here "ppjb" is the right target;
    // "pu" is an agreement too but of the wrong kind, and it is reported by its type.
    const auto relation = [](const char* id) {
        return R"({"CATATANID":"r","REFERENSI":")" + QByteArray(id) + R"("})";
    };
    // No land-right agreement carries the entry: that is no matter of the stored routines.
    expectCases({
        {ppjb, f + deed, {}},
        {ppjb, f + R"("rawAkta":[{"TANGGAL":"t"},{"NOMOR":"1","TANGGAL":"t","NAMANOTARIS":""}])",
         {"K5 Nomor Perjanjian Pengikatan Jual Beli (5) belum terisi",
          "K5 Notaris pembuat Perjanjian Pengikatan Jual Beli (5) belum terisi",
          "K5 Notaris pembuat Perjanjian Pengikatan Jual Beli (5) belum terisi"}},
        {ppjb, R"("rawDaftarIsian":[{"KODEDI":"DI307","NOMOR":"1","TAHUN":1,"TANGGAL":"t"}])",
         {"K5 PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki DI303",
          "K5 Catatan PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki Perjanjian Pengikatan"}},
        {batal, f + deed + R"(,"rawCatatanRelasi":[)" + relation("ppjb") + "]", {}},
        {batal, f + deed, {"K5 Perjanjian Jual Beli yang dibatalkan oleh pembatalan Perjanjian Jual Beli belum terisi"}},
        // Without a deed the link is not followed.
        {batal, f + R"("rawAkta":[],"rawCatatanRelasi":[])", {"K5 Perjanjian Pengikatan Jual Beli (5) harus terisi"}},
        {batal, f + R"("rawCatatanRelasi":[)" + relation("jb") + "]",
         {"K5 Catatan PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki Perjanjian Pengikatan"}},
        {batal, f + deed + R"(,"rawCatatanRelasi":[])",
         {"S5 Pembatalan Perjanjian Jual Beli tidak terikat dengan Catatan Perjanjian Jual Beli"}},
        {batal, f + deed + R"(,"rawCatatanRelasi":[)" + relation("pu") + "]",
         {"S5 Pembatalan Perjanjian Jual Beli berelasi dengan PERJANJIAN UMUM seharusnya Perjanjian Pengikatan Jual Beli"}},
        {batal, f + deed + R"(,"rawCatatanRelasi":[)" + relation("ppjb") + "," + relation("pu") + "]",
         {"S5 Pembatalan Perjanjian Jual Beli berelasi dengan beberapa catatan"}},
    });
}

// Both letters share one routine, which looks at the land rights, the rawSKPT details and the
// forms. Messages about the details carry the entry's type, those about the individual forms say
// "SKPT".
TEST_F(StoredTransferRules, LandStatusLetters)
{
    const char* kst = "KETERANGAN STATUS TANAH";
    const char* skpt = "SURAT KETERANGAN PENDAFTARAN TANAH";
    const QByteArray f = kStoredAgreementForms + ",";
    // A purpose that is present but empty passes, while a rawSKPT without KEPERLUAN is reported. A
    // rawSKPT marked deleted is treated like none at all. An absent form list is reported twice,
    // once as a structure finding at the start and once as a completeness finding at the end; an
    // empty list gives only the second kind. In the last case year 0 counts as filled, so DI303
    // lacks its number and date, and the doubled DI307 is not tested any further.
    expectCases({
        {kst, f + R"("rawSKPT":{"KEPERLUAN":""})", {}},
        {kst, R"("rawPPAT":[])",
         {"S5 KETERANGAN STATUS TANAH (5) tidak memiliki daftar isian", "K5 Detail KETERANGAN STATUS TANAH belum terisi",
          "K5 SKPT (5) tidak memiliki daftar isian"}},
        {skpt, f + R"("rawSKPT":{"STATUSHAPUS":"1"})", {"K5 Detail SURAT KETERANGAN PENDAFTARAN TANAH belum terisi"}},
        {"Surat Keterangan Pendaftaran Tanah", R"("rawDaftarIsian":[],"rawSKPT":{})",
         {"K5 Keperluan Surat Keterangan Pendaftaran Tanah belum terisi", "K5 Daftar Isian SKPT (5) harus terisi"}},
        {kst, storedCompleteForms({"DI303"}) + R"(,"rawSKPT":{"KEPERLUAN":"k"})", {"K5 SKPT (5) tidak memiliki DI307"}},
        {kst, R"("rawDaftarIsian":[{"KODEDI":"DI303","NOMOR":"","TAHUN":0},{"KODEDI":"DI307"},{"KODEDI":"DI307"}],"rawSKPT":{"KEPERLUAN":"k"})",
         {"K5 Nomor DI 303 Catatan SKPT (5) belum terisi", "K5 Tanggal DI 303 Catatan SKPT (5) belum terisi",
          "K5 SKPT (5) memiliki DI307 lebih dari satu"}},
    });
    // The fixture's land right on the entry is deleted; two in force give one finding.
    addLandRightOfEntry(QStringLiteral("0"));
    // A right without any status counts as being in force, just like the one with "0" added before
    // it.
    addLandRightOfEntry(QString());
    // Everything else in the record is complete, so the one line left comes from the land rights,
    // and it is not repeated for the second right.
    expectCases({{kst, f + R"("rawSKPT":{"KEPERLUAN":"k"})", {"S5 KETERANGAN STATUS TANAH (5) memiliki Hak Atas Tanah"}}});
}

// A certificate check needs only its forms and must not have made a land right in force. The
// entry's signer fields are filled by storedTransferEntry; without them these cases would show
// further findings.
TEST_F(StoredTransferRules, CertificateChecks)
{
    const char* online = "PENGECEKAN SERTIPIKAT ONLINE";
    // Messages about single forms say "Pengecekan", not the entry's type. One case replaces the
    // closing bracket of the form list to append a DI307 with an empty date; this relies on that
    // bracket being the only one in the text. A code written "DI 303" is not taken for DI303.
    expectCases({
        {"PENGECEKAN SERTIPIKAT", kStoredAgreementForms, {}},
        {online, R"("rawPPAT":[])",
         {"S5 PENGECEKAN SERTIPIKAT ONLINE (5) tidak memiliki daftar isian", "K5 Pengecekan (5) tidak memiliki daftar isian"}},
        {online, storedCompleteForms({"DI303", "DI307", "DI307"}), {"K5 Pengecekan (5) memiliki DI307 lebih dari satu"}},
        {"PENGECEKAN SERTIPIKAT", storedCompleteForms({"DI303"}).replace("]", R"(,{"KODEDI":"DI307","NOMOR":"1","TAHUN":1,"TANGGAL":""}])"),
         {"K5 Tanggal DI 307 Catatan Pengecekan (5) belum terisi"}},
        {online, R"("rawDaftarIsian":[{"KODEDI":"DI 303"},{"KODEDI":"DI307","NOMOR":"1","TAHUN":1,"TANGGAL":"t"}])",
         {"K5 Pengecekan (5) tidak memiliki DI303"}},
    });
    // From here on the entry has a right in force, so this has to stay after the cases above,
    // which expect no finding about land rights.
    addLandRightOfEntry(QStringLiteral("0"));
    // The finding about the land right comes first, and the empty form list is still reported
    // after it.
    expectCases({{online, R"("rawDaftarIsian":[])",
                  {"S5 PENGECEKAN SERTIPIKAT ONLINE (5) memiliki Hak Atas Tanah", "K5 Daftar Isian Pengecekan (5) harus terisi"}}});
}

} // namespace
