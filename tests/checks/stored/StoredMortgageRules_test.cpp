// The stored land book's mortgage entries: each run through the stored dispatcher over a small
// stored detail, compared with the exact findings.
#include "support/Await.h"

#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "models/BookDetails.h"
#include "models/FieldTable.h"

#include <gtest/gtest.h>

namespace {

// Builds a one-entry LandBookDetail around a JSON record, runs it through the land-book entry
// check and compares the whole list of findings, so wording, category, pass flag, sequence and
// order all count. Records come from storedRegistration or are written inline, and expected
// findings come from small builders that fix the sequence at 4, or at 0 for holder summaries.
// Leaving a member out, giving it as an empty list and giving it with empty objects are separate
// inputs with separate findings. Type names are passed in varied case because some messages echo
// the type as stored while others use a routine's own label.
class StoredMortgageRulesTest : public ::testing::Test {
protected:
    // The entry (URUTAN 4) of the given type with its stored record; an empty record text
    // stores none.
    QList<Finding> runStoredMortgageEntry(const QString& type, const QByteArray& record)
    {
        RegisterEntry e;
        e.CATATANID = QStringLiteral("ht-entry");
        e.TIPE = type;
        // The expected texts spell this number out as "(4)", and storedMortgageFault and
        // storedMortgagePassed pass it as the sequence, so all three must change together.
        e.URUTAN = 4;
        auto detail = std::make_shared<LandBookDetail>();
        detail->rawCatatan = QList<RegisterEntry>{e};
        // Present but empty: the links these tests judge come from rawHTHat inside the record, not
        // from this list.
        detail->rawHakAtasTanah = QList<LandRight>{};
        // Skipping the store is how a test gets an entry without a record. The text "{}" is not
        // empty, so it is stored and leads to different findings: for Roya Online, three
        // missing-part faults instead of one about the record.
        if (!record.isEmpty())
            detail->entryRecords.storeAnswer(e, jsonObjectFromText(record, "stored record"));
        // Shared with the check, which appends to this list while it runs. It may be copied out
        // only after await has returned, or late findings would be lost.
        auto findings = std::make_shared<QList<Finding>>();
        await(checkStoredLandBookEntry(
            storedLandBookEntryCheck(detail, e, findings, [] { return QDateTime(); })));
        return *findings;
    }
};

// Struktur is the default category, so only completeness findings name theirs. The sequence has to
// equal the URUTAN set in runStoredMortgageEntry.
Finding storedMortgageFault(const QString& m, Category c = Category::Struktur)
{
    return Finding(m, c, false, 4);
}
Finding storedMortgagePassed(const QString& m, Category c = Category::Struktur)
{
    return Finding(m, c, true, 4);
}
// The holder summary of one mortgage right (SEQUENCE 0).
Finding storedHolderSummary(const QString& type, const QString& notes = QString())
{
    // Empty notes choose the passed wording and any text chooses the failed one. The sequence is 0
    // in both, unlike the 4 of the entry's other findings, so these summaries can't be built with
    // storedMortgageFault or storedMortgagePassed.
    if (notes.isEmpty())
        return Finding(QStringLiteral("Data pemilik pada catatan ") + type + QStringLiteral(" sudah valid"),
                       Category::Kelengkapan, true, 0);
    return Finding(QStringLiteral("Masih ditemukan data pemilik pada catatan ") + type
                       + QStringLiteral(" yang tidak valid: ") + notes,
                   Category::Kelengkapan, false, 0);
}

// A complete registration record; `links` and `rights` stand in for its rawHTHat and
// rawHakTanggungan members, `deeds` for rawAkta and rawPPAT.
QByteArray storedRegistration(const char* links, const char* rights,
                              const char* deeds = R"("rawAkta":[{"NOMOR":"5","TANGGAL":"2020-01-01","PEMBUATDOKUMENID":"p1","TIPE":"akta hak tanggungan"}],"rawPPAT":[])")
{
    // The text starts an object and leaves it open; the closing brace is added on return. These
    // fixed members are filled so that they add no fault: both forms are complete, the
    // mortgage-book entry has its date and signers, and the book itself yields the passed "telah
    // terisi" line.
    QByteArray r = R"({"rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"1","TAHUN":2020,"TANGGAL":"2020-01-01"},)"
                   R"({"KODEDI":"DI208","NOMOR":"2","TAHUN":2020,"TANGGAL":"2020-01-01"}],)"
                   R"("rawCatatanHT":{"CATATANID":"b1","TANGGALPENERBITAN":"2020-01-01","NAMAPEJABATPENERBITAN":"Kepala","NAMAPEGAWAIPENERBITAN":"Budi"},)"
                   R"("rawBukuTanahHT":{"NOMOR":"1","TAHUN":2020})";
    // Each optional part brings its own leading comma, so an empty argument drops the member
    // altogether and the JSON stays valid. That differs from passing an empty list: with one live
    // link, no rights member gives "tidak memiliki record hak tanggungan", while
    // "rawHakTanggungan":[] gives "terikat dengan satu hak atas tanah".
    if (*links)
        r += QByteArray(",") + links;
    if (*rights)
        r += QByteArray(",") + rights;
    // The default deed is complete and its lower-case type is accepted, so it adds no finding.
    // Passing other deeds also replaces the default's rawPPAT, so a case that needs that member
    // must include it in its own text.
    if (*deeds)
        r += QByteArray(",") + deeds;
    return r + "}";
}

// One deleted and one live link: only the live one counts, so this record reads as bound to
// exactly one land right.
const char* const kOneStoredLink = R"("rawHTHat":[{"STATUSHAPUS":"1"},{}])";
// The gaps are crossed on purpose. The first right has a value but no currency and a complete
// holder; the second has a currency but no value, and its holder Ani has a birth date but no
// birthplace. Each right therefore yields one holder summary and one fault of its own, which makes
// the order between rights visible.
const char* const kTwoStoredRights =
    R"("rawHakTanggungan":[{"NILAI":10,"RAWPEMILIK":[{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Bank"}]},)"
    R"({"TIPEMATAUANGID":"IDR","RAWPEMILIK":[{"PORSI":"1","TIPEPEMILIKID":1,"NAMA":"Ani","TANGGALLAHIR":"1980-01-01"}]}])";

// If holders were judged right by right together with currency and value, the first right's
// currency fault would stand second, before Ani's summary. The expected list puts it third.
TEST_F(StoredMortgageRulesTest, RegistrationJudgesEveryRightsHoldersBeforeTheirCurrencyAndValue)
{
    // Two rights: both holder summaries, then the first right's currency, the second's value.
    const QList<Finding> ht{
        storedHolderSummary(QStringLiteral("Hak Tanggungan")),
        storedHolderSummary(QStringLiteral("Hak Tanggungan"),
                            QStringLiteral("Pemilik hak tanggungan Ani: tempat lahir belum diisi")),
        storedMortgageFault(QStringLiteral("Hak Tanggungan (4) tidak memiliki tipe mata uang")),
        storedMortgageFault(QStringLiteral("Hak Tanggungan (4) tidak memiliki nilai")),
        storedMortgagePassed(QStringLiteral("Hak Tanggungan (4) terikat dengan satu hak atas tanah")),
        storedMortgagePassed(QStringLiteral("Buku Tanah Hak Tanggungan (4) telah terisi")),
    };
    EXPECT_EQ(runStoredMortgageEntry(QStringLiteral("Hak Tanggungan"),
                                     storedRegistration(kOneStoredLink, kTwoStoredRights)),
              ht);
    // The data change runs the same steps.
    QList<Finding> change = ht;
    // Only the two holder summaries echo the stored type. The other four findings keep the label
    // "Hak Tanggungan" for a data change as well, so they are reused unchanged from the first
    // list.
    change[0] = storedHolderSummary(QStringLiteral("PERUBAHAN DATA"));
    change[1] = storedHolderSummary(QStringLiteral("PERUBAHAN DATA"),
                                    QStringLiteral("Pemilik hak tanggungan Ani: tempat lahir belum diisi"));
    EXPECT_EQ(runStoredMortgageEntry(QStringLiteral("PERUBAHAN DATA"),
                                     storedRegistration(kOneStoredLink, kTwoStoredRights)),
              change);
}

// Covers the registration types that share one sequence of steps, with the label and a few tests
// varying by type. Each row changes as little of the record as it can, so a failing row points to
// one step.
TEST_F(StoredMortgageRulesTest, RegistrationRowsByFamily)
{
    // The type is kept apart from the record so that one record can be run under several types;
    // noForms is used that way.
    struct Case {
        const char* what;
        const char* type;
        QByteArray record;
        QList<Finding> expected;
    };
    // Has two live links and a deed with nothing but its type; forms, rights, PPAT list,
    // mortgage-book entry and book are all absent. Run under two types, it shows that the PPAT
    // name is asked for "HAK TANGGUNGAN" and not for "HIPOTIK", while both expect an "Akta Hak
    // Tanggungan" deed.
    const QByteArray noForms = R"({"rawHTHat":[{},{}],"rawAkta":[{"TIPE":"Akta Hipotik"}]})";
    // Expected findings follow the order of the steps: forms, holders and rights, links, first
    // mortgage-book entry, deeds, then the book. Near-equal inputs part ways here. An absent link
    // list passes with "tidak memiliki hak atas tanah", but a list of deleted links only fails
    // with "tidak terikat hak atas tanah"; in neither are the two supplied rights examined. An
    // absent form list gives "tidak memiliki daftar isian", an empty one "harus terisi". An empty
    // signer text counts the same as a missing one.
    const QList<Case> cases{
        {"no links: no right examined", "HAK TANGGUNGAN ONLINE", storedRegistration("", kTwoStoredRights),
         {storedMortgagePassed(QStringLiteral("Hak Tanggungan (4) tidak memiliki hak atas tanah")),
          storedMortgagePassed(QStringLiteral("Buku Tanah Hak Tanggungan (4) telah terisi"))}},
        {"only deleted links", "CREDIT VERBAND", storedRegistration(R"("rawHTHat":[{"STATUSHAPUS":"1"}])", kTwoStoredRights),
         {storedMortgageFault(QStringLiteral("Credit Verband (4) tidak terikat hak atas tanah")),
          storedMortgagePassed(QStringLiteral("Buku Tanah Credit Verband (4) telah terisi"))}},
        {"one link, no rights list", "HIPOTIK", storedRegistration(kOneStoredLink, ""),
         {storedMortgagePassed(QStringLiteral("Catatan Hipotik (4) tidak memiliki record hak tanggungan")),
          storedMortgagePassed(QStringLiteral("Buku Tanah Hipotik (4) telah terisi"))}},
        {"one link, empty rights list", "HAK TANGGUNGAN", storedRegistration(kOneStoredLink, R"("rawHakTanggungan":[])"),
         {storedMortgagePassed(QStringLiteral("Hak Tanggungan (4) terikat dengan satu hak atas tanah")),
          storedMortgagePassed(QStringLiteral("Buku Tanah Hak Tanggungan (4) telah terisi"))}},
        // A right whose holder list is empty is judged valid.
        {"holders empty", "HAK TANGGUNGAN", storedRegistration(kOneStoredLink, R"("rawHakTanggungan":[{"TIPEMATAUANGID":"IDR","NILAI":1,"RAWPEMILIK":[]}])"),
         {storedHolderSummary(QStringLiteral("HAK TANGGUNGAN")),
          storedMortgagePassed(QStringLiteral("Hak Tanggungan (4) terikat dengan satu hak atas tanah")),
          storedMortgagePassed(QStringLiteral("Buku Tanah Hak Tanggungan (4) telah terisi"))}},
        // A right kept without its holders: said so, and the check goes on.
        {"holders not kept", "HAK TANGGUNGAN", storedRegistration(kOneStoredLink, R"("rawHakTanggungan":[{"TIPEMATAUANGID":"IDR","NILAI":1}])"),
         {Finding(QStringLiteral("Data pemilik hak tanggungan pada catatan HAK TANGGUNGAN tidak ditemukan pada blok data"),
                  Category::Kelengkapan, false, 0),
          storedMortgagePassed(QStringLiteral("Hak Tanggungan (4) terikat dengan satu hak atas tanah")),
          storedMortgagePassed(QStringLiteral("Buku Tanah Hak Tanggungan (4) telah terisi"))}},
        // Several links are named by the routine's label, not the type.
        {"two live links, no forms, a hypothec deed on a mortgage right", "HAK TANGGUNGAN", noForms,
         {storedMortgageFault(QStringLiteral("HAK TANGGUNGAN (4) tidak memiliki daftar isian")),
          storedMortgageFault(QStringLiteral("Hak Tanggungan (4) terikat dengan beberapa hak atas tanah")),
          storedMortgageFault(QStringLiteral("Hak Tanggungan (4) tidak memiliki catatan pertama pada Buku Tanah HT")),
          storedMortgageFault(QStringLiteral("HAK TANGGUNGAN (4) belum dilengkapi nama PPAT"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Nomor Akta Hak Tanggungan (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Tanggal Akta Hak Tanggungan (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("PPAT pembuat Akta Hak Tanggungan (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Tipe Akta Hak Tanggungan tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata Akta Hipotik")),
          storedMortgageFault(QStringLiteral("Hak Tanggungan (4) tidak memiliki Buku Tanah Hak Tanggungan"))}},
        // The hypothec has no PPAT test and its own texts.
        {"hypothec with the same record", "HIPOTIK", noForms,
         {storedMortgageFault(QStringLiteral("HIPOTIK (4) tidak memiliki daftar isian")),
          storedMortgageFault(QStringLiteral("Hipotik (4) terikat dengan beberapa hak atas tanah")),
          storedMortgageFault(QStringLiteral("Hipotik (4) tidak memiliki catatan pertama pada Buku Tanah HT")),
          storedMortgageFault(QStringLiteral("Nomor Akta Hipotik (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Tanggal Akta Hipotik (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("PPAT pembuat Akta Hipotik (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Tipe Akta Hipotik tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata Akta Hipotik")),
          storedMortgageFault(QStringLiteral("Hipotik (4) tidak memiliki Buku Tanah Hipotik"))}},
        {"empty deed list, empty signer texts", "HIPOTIK",
         R"({"rawDaftarIsian":[],"rawAkta":[],"rawCatatanHT":{"CATATANID":"b","NAMAPEJABATPENERBITAN":""},"rawBukuTanahHT":{"NOMOR":"1","TAHUN":2020}})",
         {storedMortgageFault(QStringLiteral("Daftar Isian HIPOTIK (4) harus terisi"), Category::Kelengkapan),
          storedMortgagePassed(QStringLiteral("Hipotik (4) tidak memiliki hak atas tanah")),
          storedMortgageFault(QStringLiteral("Buku Tanah Hipotik (4) belum dilengkapi tanggal penerbitan pada Buku Tanah Hipotiknya"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Buku Tanah Hipotik (4) belum dilengkapi pejabat penandatangan"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Hipotik (4) harus terisi"), Category::Kelengkapan),
          storedMortgagePassed(QStringLiteral("Buku Tanah Hipotik (4) telah terisi"))}},
        {"data change: two deeds, no PPAT test", "PERUBAHAN DATA",
         storedRegistration("", "", R"("rawAkta":[{},{}])"),
         {storedMortgagePassed(QStringLiteral("Hak Tanggungan (4) tidak memiliki hak atas tanah")),
          storedMortgageFault(QStringLiteral("Akta Hak Tanggungan (4) lebih dari satu")),
          storedMortgagePassed(QStringLiteral("Buku Tanah Hak Tanggungan (4) telah terisi"))}},
    };
    // Each run builds its own detail and findings list, so rows can't affect each other and may be
    // reordered. The row's description is printed on a mismatch, since the loop itself would not
    // tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(runStoredMortgageEntry(QString::fromLatin1(c.type), c.record), c.expected) << c.what;
}

// Four holders in one right give a single summary holding five notes. Citra gives the "sudah
// terisi lengkap" note, the nameless type 1 holder gives three (name, birthplace, birth date), and
// type 7 gives the invalid-type note. The type 31 holder is accepted and adds none.
TEST_F(StoredMortgageRulesTest, HolderNotesRunTogether)
{
    // Type 2 complete, then a nameless type 1 and a type-7 holder: every note, no separator.
    const QByteArray record = storedRegistration(
        kOneStoredLink,
        R"("rawHakTanggungan":[{"TIPEMATAUANGID":"IDR","NILAI":1,"RAWPEMILIK":[{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Citra"},)"
        R"({"PORSI":"1","TIPEPEMILIKID":1},{"PORSI":"1","TIPEPEMILIKID":7,"NAMA":"Budi"},{"PORSI":"1","TIPEPEMILIKID":31,"NAMA":"PT"}]}])");
    const QList<Finding> found = runStoredMortgageEntry(QStringLiteral("HAK TANGGUNGAN"), record);
    // Stops the test here when nothing was found, because first() must not be called on an empty
    // list.
    ASSERT_FALSE(found.isEmpty());
    // Only the summary is compared, since the link and book findings that follow are covered by
    // the row tests. The nameless holder is written as "-" in the birthplace note and as "Anonim"
    // in the birth-date note. Citra's note shows up because the right as a whole fails; a right
    // whose only holder is complete gets the plain valid summary.
    EXPECT_EQ(found.first(),
              storedHolderSummary(QStringLiteral("HAK TANGGUNGAN"),
                                  QStringLiteral("Pemilik hak tanggungan Citra sudah terisi lengkap"
                                                 "Nama pemilik hak tanggungan belum terisi"
                                                 "Pemilik hak tanggungan -: tempat lahir belum diisi"
                                                 "Kepemilikan hak tanggungan Anonim: tanggal lahir belum diisi"
                                                 "Tipe pemilik hak tanggungan Budi (7) tidak valid")));
}

// The form and holder findings echo the stored type, such as "Cessie Online (4)", while link,
// signer and deed findings use a fixed label such as "Cessie (4)". Types with an "Online" suffix
// or long names are chosen so that the two can't be confused.
TEST_F(StoredMortgageRulesTest, ClaimTransfersAndNameChangeUseFixedLabels)
{
    struct Case {
        const char* what;
        const char* type;
        QByteArray record;
        QList<Finding> expected;
    };
    // Two members without the surrounding braces, so a row can add its own around them. The right
    // has neither currency nor value, and the cessie row expects no finding about either, unlike a
    // registration.
    const QByteArray holders =
        R"("rawHTHat":[{}],"rawHakTanggungan":[{"RAWPEMILIK":[{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Bank"}]}])";
    // Small values mark what counts as filled. In the first row a deed number of one space passes,
    // so only date, notary and type are reported. In the subrogation row PEMBUATDOKUMENID is set
    // and the notary is still reported missing, so that id does not stand in for the notary. For
    // links, an empty list fails in the second cessie row, while the name change passes without
    // any link list.
    const QList<Case> cases{
        // The missing form list is reported twice; no currency is tested.
        {"cessie without forms", "Cessie Online",
         "{" + holders + R"(,"rawCatatan":{"CATATANID":"c","TANGGALPENERBITAN":"x"},"rawAkta":[{"NOMOR":" ","TIPE":"Akta Subrogasi"}]})",
         {storedMortgageFault(QStringLiteral("Cessie Online (4) tidak memiliki daftar isian")),
          storedMortgageFault(QStringLiteral("Cessie Online (4) tidak memiliki daftar isian")),
          storedHolderSummary(QStringLiteral("Cessie Online")),
          storedMortgagePassed(QStringLiteral("Cessie (4) terikat dengan satu hak atas tanah")),
          storedMortgageFault(QStringLiteral("Catatan Cessie (4) belum dilengkapi jabatan penandatangan"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Catatan Cessie (4) belum dilengkapi pejabat penandatangan"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Tanggal Akta Cessie (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Notaris pembuat Akta Cessie (4) belum terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Tipe Akta Cessie tidak sesuai, seharusnya Akta Cessie tetapi terdata Akta Subrogasi"))}},
        {"cessie: no deed list, no mortgage-book entry, documents not asked", "CESSIE",
         R"({"rawDaftarIsian":[],"rawHTHat":[]})",
         {storedMortgageFault(QStringLiteral("Daftar Isian CESSIE (4) harus terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Cessie (4) tidak terikat hak atas tanah")),
          storedMortgageFault(QStringLiteral("Cessie (4) tidak memiliki catatan pada Buku Tanah HT")),
          storedMortgageFault(QStringLiteral("Catatan Cessie (4) tidak memiliki akta"), Category::Kelengkapan)}},
        {"subrogation", "SUBROGASI",
         R"({"rawDaftarIsian":[],"rawHTHat":[{},{}],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"akta subrogasi"}]})",
         {storedMortgageFault(QStringLiteral("Daftar Isian SUBROGASI (4) harus terisi"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Subrogasi (4) terikat dengan beberapa hak atas tanah")),
          storedMortgageFault(QStringLiteral("Subrogasi (4) tidak memiliki catatan pada Buku Tanah HT")),
          storedMortgageFault(QStringLiteral("Notaris pembuat Akta Subrogasi (4) belum terisi"), Category::Kelengkapan)}},
        {"holder name change", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE",
         R"({"rawDaftarIsian":[]})",
         {storedMortgageFault(QStringLiteral("Daftar Isian GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE (4) harus terisi"), Category::Kelengkapan),
          storedMortgagePassed(QStringLiteral("Ganti Nama Pemegang Hak Tanggungan (4) tidak memiliki hak atas tanah")),
          storedMortgageFault(QStringLiteral("Ganti Nama Pemegang Hak Tanggungan (4) tidak memiliki catatan pada Buku Tanah HT")),
          storedMortgageFault(QStringLiteral("Ganti Nama (4) tidak memiliki akta"), Category::Kelengkapan)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runStoredMortgageEntry(QString::fromLatin1(c.type), c.record), c.expected) << c.what;
}

// The basis of a creditor change can be deeds or decrees. The first two runs hold both kinds at
// once, the last holds decrees alone.
TEST_F(StoredMortgageRulesTest, CreditorChangesTestTheirBasisAndTheMergerHasFixedLabels)
{
    // Two deeds and a decree together cause "alas hak lebih dari satu", and the two deeds alone
    // cause "lebih dari satu". The deeds have opposite gaps: the first has just a number, so its
    // date and signer are missing; the second has date and notary, so its number is missing. The
    // empty decree adds no finding of its own once deeds are present. rawCatatan has a date but no
    // signer, which gives the two signer faults.
    const QByteArray record =
        R"({"rawDaftarIsian":[],"rawHTHat":[{}],"rawHakTanggungan":[{"RAWPEMILIK":[]}],)"
        R"("rawCatatan":{"CATATANID":"c","TANGGALPENERBITAN":"x"},)"
        R"("rawAkta":[{"NOMOR":"1"},{"TANGGAL":"t","NAMANOTARIS":"N"}],"rawSuratKeputusan":[{}]})";
    // The label must end with an open parenthesis, because the sequence and closing parenthesis
    // are appended here: "Merger Kreditor (" becomes "Merger Kreditor (4) memiliki akta". The last
    // three texts carry no label and are the same for every caller.
    const auto basis = [](const QString& label) {
        return QList<Finding>{
            storedMortgageFault(label + QStringLiteral("4) memiliki alas hak lebih dari satu"), Category::Kelengkapan),
            storedMortgageFault(label + QStringLiteral("4) lebih dari satu")),
            storedMortgagePassed(label + QStringLiteral("4) memiliki akta"), Category::Kelengkapan),
            storedMortgageFault(QStringLiteral("Tanggal Akta (4) belum terisi"), Category::Kelengkapan),
            storedMortgageFault(QStringLiteral("Penanda Tangan akta (4) belum terisi"), Category::Kelengkapan),
            storedMortgageFault(QStringLiteral("Nomor Akta (4) belum terisi"), Category::Kelengkapan)};
    };
    // For this type the stored text itself serves as the label throughout, mixed case included, so
    // no separate fixed label appears.
    QList<Finding> split{
        storedMortgageFault(QStringLiteral("Daftar Isian Pemisahan Kreditor (4) harus terisi"), Category::Kelengkapan),
        storedHolderSummary(QStringLiteral("Pemisahan Kreditor")),
        storedMortgagePassed(QStringLiteral("Pemisahan Kreditor (4) terikat dengan satu hak atas tanah")),
        storedMortgageFault(QStringLiteral("Pemisahan Kreditor (4) belum dilengkapi jabatan penandatangan"), Category::Kelengkapan),
        storedMortgageFault(QStringLiteral("Pemisahan Kreditor (4) belum dilengkapi pejabat penandatangan"), Category::Kelengkapan)};
    split += basis(QStringLiteral("Pemisahan Kreditor ("));
    // Comes after the basis findings. The record has no rawDokumenHT; the decree run at the end of
    // this test supplies an empty one and expects no such line.
    split += storedMortgageFault(QStringLiteral("Pemisahan Kreditor (4) tidak terikat dengan hak tanggungannya"));
    EXPECT_EQ(runStoredMortgageEntry(QStringLiteral("Pemisahan Kreditor"), record), split);

    // Three labels meet in one routine: "Merger" for the links, "Catatan Merger" for the signers
    // and "Merger Kreditor" for the basis. Only the form and holder lines echo the stored type.
    QList<Finding> merger{
        storedMortgageFault(QStringLiteral("Daftar Isian MERGER HAK TANGGUNGAN ONLINE (4) harus terisi"), Category::Kelengkapan),
        storedHolderSummary(QStringLiteral("MERGER HAK TANGGUNGAN ONLINE")),
        storedMortgagePassed(QStringLiteral("Merger (4) terikat dengan satu hak atas tanah")),
        storedMortgageFault(QStringLiteral("Catatan Merger (4) belum dilengkapi jabatan penandatangan"), Category::Kelengkapan),
        storedMortgageFault(QStringLiteral("Catatan Merger (4) belum dilengkapi pejabat penandatangan"), Category::Kelengkapan)};
    // The list ends with the basis. The same record closes with a missing mortgage relation under
    // "Pemisahan Kreditor", but not under the merger.
    merger += basis(QStringLiteral("Merger Kreditor ("));
    EXPECT_EQ(runStoredMortgageEntry(QStringLiteral("MERGER HAK TANGGUNGAN ONLINE"), record), merger);

    // Without deeds, the decrees are the basis and each is tested.
    EXPECT_EQ(runStoredMortgageEntry(QStringLiteral("PELEBURAN KREDITOR"),
                                     R"({"rawDaftarIsian":[],"rawSuratKeputusan":[{"NOMOR":"1","TANGGAL":"t"}],"rawDokumenHT":[]})"),
              (QList<Finding>{
                  storedMortgageFault(QStringLiteral("Daftar Isian PELEBURAN KREDITOR (4) harus terisi"), Category::Kelengkapan),
                  storedMortgagePassed(QStringLiteral("PELEBURAN KREDITOR (4) tidak memiliki hak atas tanah")),
                  storedMortgageFault(QStringLiteral("PELEBURAN KREDITOR (4) tidak memiliki catatan pada Buku Tanah HT")),
                  storedMortgagePassed(QStringLiteral("PELEBURAN KREDITOR (4) memiliki surat keputusan"), Category::Kelengkapan),
                  storedMortgageFault(QStringLiteral("Penanda Tangan Surat Keputusan (4) belum terisi"), Category::Kelengkapan)}));
}

// A release is judged the other way round from a registration: its links should have ended, and a
// link still live is the fault.
TEST_F(StoredMortgageRulesTest, ReleaseIsTheLiveBodyWithoutTheExemption)
{
    struct Case {
        const char* what;
        QByteArray record;
        QList<Finding> expected;
    };
    // Presence is enough for several members: an empty rawPeraturan list, an empty rawSurat object
    // and an empty rawCatatanRelasi list each satisfy their test. In the first row one link is
    // deleted and the other has a VALIDSAMPAI date, and both count as ended. In the second, the
    // complete DI208 form does not replace DI301, and the empty link object counts as live. In the
    // last, without any links, the relation to the mortgage entry is not reported at all.
    const QList<Case> cases{
        {"regulations waive the letter and an absent form list",
         R"({"rawPeraturan":[],"rawHTHat":[{"STATUSHAPUS":"1"},{"VALIDSAMPAI":"2020-01-01"}],"rawCatatanRelasi":[]})",
         {storedMortgagePassed(QStringLiteral("Catatan Roya (4) terikat catatan hak tanggungan"))}},
        {"a live link, forms without DI301",
         R"({"rawSurat":{},"rawDaftarIsian":[{"KODEDI":"DI208","NOMOR":"1","TAHUN":1,"TANGGAL":"t"}],"rawHTHat":[{}]})",
         {storedMortgageFault(QStringLiteral("Roya Online (4) tidak memiliki DI301"), Category::Kelengkapan),
          storedMortgageFault(QStringLiteral("Roya (4) belum mematikan relasi hak atas tanah - hak tanggungan")),
          storedMortgageFault(QStringLiteral("Catatan Roya (4) tidak terikat catatan hak tanggungan"))}},
        {"nothing", "{}",
         {storedMortgageFault(QStringLiteral("Roya Online (4) tidak memiliki surat roya")),
          storedMortgageFault(QStringLiteral("Roya Online (4) tidak memiliki daftar isian")),
          storedMortgageFault(QStringLiteral("Roya (4) tidak terikat ke hak tanggungan"))}},
    };
    // The type stays "Roya Online" for all rows: letter and form findings echo it, while link and
    // relation findings say "Roya".
    for (const Case& c : cases)
        EXPECT_EQ(runStoredMortgageEntry(QStringLiteral("Roya Online"), c.record), c.expected) << c.what;
}

// The types are served by different routines, yet each must give exactly one finding and none
// about forms, links or deeds that were never there to read.
TEST_F(StoredMortgageRulesTest, AMissingRecordNamesTheEntryAlone)
{
    for (const char* type : {"HAK TANGGUNGAN ONLINE", "CESSIE", "PERUBAHAN DATA", "Roya"})
        EXPECT_EQ(runStoredMortgageEntry(QString::fromLatin1(type), QByteArray()),
                  QList<Finding>{storedMortgageFault(QStringLiteral("Data catatan ") + QString::fromLatin1(type)
                                                         + QStringLiteral(" (4) tidak ditemukan pada blok data"),
                                                     Category::Kelengkapan)})
            << type;
}

// An unknown holder type alone does not break the routine: the type 7 holder with a name only
// earns a note. Here type 9 comes without a name, and the routine fails instead of writing a
// summary for that right.
TEST_F(StoredMortgageRulesTest, AHolderOfNoKindWithoutANameFailsTheRoutineAfterTheOtherRights)
{
    // The failing right stands first and the sound one second, so findings from the second show
    // that the rights are not abandoned at the first failure. The second lacks a currency on
    // purpose, to leave a trace beyond its valid summary.
    const QByteArray record = storedRegistration(
        kOneStoredLink,
        R"("rawHakTanggungan":[{"RAWPEMILIK":[{"PORSI":"1","TIPEPEMILIKID":9}]},{"NILAI":1,"RAWPEMILIK":[]}])");
    // Set up by hand instead of through runStoredMortgageEntry; here rawHakAtasTanah stays unset,
    // where the helper gives an empty list.
    RegisterEntry e;
    e.CATATANID = QStringLiteral("ht-entry");
    e.TIPE = QStringLiteral("HAK TANGGUNGAN");
    e.URUTAN = 4;
    auto detail = std::make_shared<LandBookDetail>();
    detail->rawCatatan = QList<RegisterEntry>{e};
    detail->entryRecords.storeAnswer(e, jsonObjectFromText(record, "stored record"));
    auto findings = std::make_shared<QList<Finding>>();
    await(checkStoredLandBookEntry(
        storedLandBookEntryCheck(detail, e, findings, [] { return QDateTime(); })));
    // The other right's findings stay; nothing after the wait is added.
    ASSERT_EQ(findings->size(), 3);
    // Both findings belong to the second right. The first right also lacks a currency and a value,
    // but neither is reported. The record has one live link and a filled book, so a completed
    // routine would have gone on to add "terikat dengan satu hak atas tanah" and "telah terisi";
    // the size of three rules these out.
    EXPECT_EQ(findings->mid(0, 2), (QList<Finding>{
                                       storedHolderSummary(QStringLiteral("HAK TANGGUNGAN")),
                                       storedMortgageFault(QStringLiteral("Hak Tanggungan (4) tidak memiliki tipe mata uang"))}));
    // Then only the dispatcher's word on the failed routine.
    EXPECT_EQ(findings->mid(2),
              QList<Finding>{storedMortgageFault(
                  QStringLiteral("Data catatan HAK TANGGUNGAN (4) tidak dapat dibaca pada blok data"))});
}

} // namespace
