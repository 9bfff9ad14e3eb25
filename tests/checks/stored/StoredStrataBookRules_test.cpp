/*
 * Drives the measurement-document, strata-unit and first-entry checks directly, one hand-made book
 * per case. A case starts from soundStoredStrataBook(), changes the few fields it is about, and
 * hands the book to one check with a FindingSink that points at a local list. That list is then
 * compared with the expected findings as a whole, so their text, order and number all count. The
 * cases share no book, so one can be added, moved or dropped without touching the others.
 */
#include "checks/stored/StoredRunnerFixture.h"

#include "checks/stored/StoredStrataBookRules.h"

#include <gtest/gtest.h>

namespace {

// Most expected findings are about structure. Completeness is used where something was left
// unfilled or is absent, such as an empty unit list, the first entry's book record or its origin.
const auto ruleS = Category::Struktur;
const auto ruleK = Category::Kelengkapan;

// Builds an expected finding. The closing 0 is the same number the sinks below are given, so the
// two must be changed together.
Finding strataRuleFinding(const char* message, Category category, bool passed)
{
    return Finding(QString::fromUtf8(message), category, passed, 0);
}

// A plan in force: it has a start and no end. With signed_ false the six signing fields stay
// unset, which is what the cases on missing signatures start from.
FloorPlan strataPlan(bool signed_)
{
    FloorPlan p;
    p.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    // The chain gives all six fields the same filler, since the cases only tell a filled field
    // from an unset one. A case that needs a gap resets single fields afterwards.
    if (signed_)
        p.PEGAWAIPENERBITAN = p.TANGGALPENERBITAN = p.PEJABATPENERBITAN = p.PEGAWAIPEMBUKUAN =
            p.TANGGALPEMBUKUAN = p.PEJABATPEMBUKUAN = QStringLiteral("x");
    return p;
}

// A document with a start date; ended adds an end date in the past, which is the whole difference
// between a valid and an expired one here.
MeasurementDocument strataDocument(bool ended)
{
    MeasurementDocument m;
    m.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    if (ended)
        m.VALIDSAMPAI = QStringLiteral("2021-01-31T00:00:00");
    return m;
}

// One book and its findings. The change works in place on a fresh sound book, so whatever it
// leaves alone, such as the one valid document and one valid plan, still shows up in the expected
// list.
struct MeasurementCase {
    const char* name;
    std::function<void(StrataBookDetail&)> change;
    QList<Finding> expected;
};

// The number of documents, the state of the book and the type of the lead entry together choose
// the branch. A failed plan count is expected ahead of the document verdict, while the passed
// single-plan finding comes after it, followed by any signature findings. Keep to that order when
// adding a case, because the lists are compared in sequence.
TEST(StoredStrataBookRules, MeasurementDocumentsAndFloorPlansByCase)
{
    const CipherSettings cipher;
    const QList<MeasurementCase> cases{
        {"live, one document, one plan without its bookkeeping date",
         [](StrataBookDetail& d) {
             FloorPlan p = strataPlan(true);
             // With a single document on a live book, the unset date gives one failed finding, and
             // the unset officer below gives none. The case with two documents and an unsigned
             // plan does report the officer, so the fields asked depend on the document count.
             p.TANGGALPEMBUKUAN.reset();
             p.PEGAWAIPEMBUKUAN.reset(); // not asked in this case
             d.rawGambarDenah = QList<FloorPlan>{p};
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(false)};
         },
         {strataRuleFinding("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku", ruleS, true),
          strataRuleFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", ruleS, true),
          strataRuleFinding("Tanggal penandatangan GD tidak terisi", ruleS, false)}},
        {"live, one document ended",
         [](StrataBookDetail& d) { d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(true)}; },
         {strataRuleFinding("Buku tanah hanya memiliki satu dokumen pengukuran tetapi sudah tidak berlaku", ruleS, false),
          strataRuleFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", ruleS, true)}},
        {"live, two documents one valid, two valid plans",
         [](StrataBookDetail& d) {
             // Two plans in force fail the count, and no single-plan finding follows. The one
             // valid document among two still passes after it.
             d.rawGambarDenah = QList<FloorPlan>{strataPlan(true), strataPlan(true)};
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(false), strataDocument(true)};
         },
         {strataRuleFinding("Buku tanah memiliki beberapa gambar denah yang masih berlaku", ruleS, false),
          strataRuleFinding("Buku tanah memiliki satu dokumen pengukuran yang masih berlaku", ruleS, true)}},
        {"live, two documents one valid, one unsigned plan: the bookkeeping three",
         [](StrataBookDetail& d) {
             // All six signing fields are unset here, yet three findings are expected, because
             // this branch asks about the bookkeeping fields and not the issuing ones.
             d.rawGambarDenah = QList<FloorPlan>{strataPlan(false)};
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(false), strataDocument(true)};
         },
         {strataRuleFinding("Buku tanah memiliki satu dokumen pengukuran yang masih berlaku", ruleS, true),
          strataRuleFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", ruleS, true),
          strataRuleFinding("Penandatangan GD tidak terisi", ruleS, false),
          strataRuleFinding("Tanggal penandatangan GD tidak terisi", ruleS, false),
          strataRuleFinding("Jabatan penandatangan GD pada sertipikat tidak terisi", ruleS, false)}},
        {"live, two documents none valid; no plan in force",
         [](StrataBookDetail& d) {
             FloorPlan p = strataPlan(true);
             // The plan is fully signed but has ended, so a list of one plan counts as none in
             // force. The wording differs from that for a missing plan list, which drops \"yang
             // masih berlaku\".
             p.VALIDSAMPAI = QStringLiteral("2021-01-31T00:00:00");
             d.rawGambarDenah = QList<FloorPlan>{p};
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(true), strataDocument(true)};
         },
         {strataRuleFinding("Buku tanah tidak memiliki gambar denah yang masih berlaku", ruleS, false),
          strataRuleFinding("Buku tanah tidak memiliki dokumen pengukuran yang masih berlaku", ruleS, false)}},
        {"live, two documents both valid",
         [](StrataBookDetail& d) {
             // Several valid documents on a live book end the check with one finding: the sound
             // book's plan is untouched, yet no plan finding is expected.
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(false), strataDocument(false)};
         },
         {strataRuleFinding("Buku tanah memiliki beberapa dokumen pengukuran yang masih berlaku", ruleS, false)}},
        {"dead, one document, lead type in lower case peningkatan hak: the plan block (all six) still runs",
         [](StrataBookDetail& d) {
             // An end date on the rights document is what makes a book dead in these cases. The
             // lead type then removes the document verdict: the same valid document without that
             // type fails in the next case.
             d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
             (*d.rawCatatan)[0].TIPE = QStringLiteral("peningkatan hak");
             // Four of the six fields are reset, which gives four failed findings after the passed
             // plan count. The two PEJABAT fields share one message, so the last line is expected
             // twice and is no duplicate to tidy away.
             FloorPlan p = strataPlan(true);
             p.PEJABATPENERBITAN.reset();
             p.PEJABATPEMBUKUAN.reset();
             p.PEGAWAIPENERBITAN.reset();
             p.TANGGALPENERBITAN.reset();
             d.rawGambarDenah = QList<FloorPlan>{p};
         },
         {strataRuleFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", ruleS, true),
          strataRuleFinding("Penandatangan GD pada sertipikat tidak terisi", ruleS, false),
          strataRuleFinding("Tanggal penandatangan GD pada sertipikat tidak terisi", ruleS, false),
          strataRuleFinding("Jabatan penandatangan GD pada sertipikat tidak terisi", ruleS, false),
          strataRuleFinding("Jabatan penandatangan GD pada sertipikat tidak terisi", ruleS, false)}},
        {"dead, one valid document, a fully signed plan",
         [](StrataBookDetail& d) {
             // The document list is left as the sound book has it, with one valid document. That
             // passes on a live book and fails on a dead one.
             d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
             d.rawGambarDenah = QList<FloorPlan>{strataPlan(true)};
         },
         {strataRuleFinding("Buku tanah sudah mati tetapi masih memiliki dokumen pengukuran yang masih berlaku", ruleS, false),
          strataRuleFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", ruleS, true)}},
        {"dead, one ended document, no plan list",
         [](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
             // A missing list, unlike a list without a plan in force, gets the shorter message,
             // and it comes before the document verdict.
             d.rawGambarDenah.reset();
             // The expired document that fails on a live book passes here, since a dead book
             // should have no document in force.
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(true)};
         },
         {strataRuleFinding("Buku tanah tidak memiliki gambar denah", ruleS, false),
          strataRuleFinding("Buku tanah sudah mati dan semua dokumen pengukuran tidak berlaku", ruleS, true)}},
        {"dead, two documents, lead type WAKAF",
         [](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
             (*d.rawCatatan)[0].TIPE = QStringLiteral("WAKAF");
             // Two valid documents would fail on a dead book, as the later case with the same pair
             // shows. Under this lead type nothing is reported, not even about the plan.
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(false), strataDocument(false)};
         },
         {}},
        {"dead, two documents, one valid; a deleted one without start",
         [](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
             // Deletion does not spare a document from the start-date finding, but it is left out
             // of the count of valid ones. Of the three listed, one is open, one has ended and one
             // is deleted, so the verdict speaks of one valid document.
             MeasurementDocument deleted = strataDocument(false);
             deleted.VALIDSEJAK.reset();
             deleted.STATUSHAPUS = QStringLiteral("1");
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(false), strataDocument(true), deleted};
         },
         {strataRuleFinding("Tanggal permulaan dokumen pengukuran tidak terisi", ruleS, false),
          strataRuleFinding("Buku tanah tidak berlaku memiliki satu dokumen pengukuran yang masih berlaku", ruleS, false)}},
        {"dead, two documents both ended",
         [](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
             // The verdict turns with the state of the book: two expired documents pass here and
             // fail on a live book.
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(true), strataDocument(true)};
         },
         {strataRuleFinding("Buku tanah tidak berlaku tidak memiliki dokumen pengukuran yang masih berlaku", ruleS, true)}},
        {"dead, two documents both valid",
         [](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
             // Two valid documents fail whether the book is live or dead, but the dead book has
             // its own message.
             d.rawDokumenPengukuran = QList<MeasurementDocument>{strataDocument(false), strataDocument(false)};
         },
         {strataRuleFinding("Buku tanah tidak berlaku memiliki beberapa dokumen pengukuran yang masih berlaku", ruleS, false)}},
        {"two open plans, one deleted: several, yet the block sees one",
         [](StrataBookDetail& d) {
             // Plans are counted twice with different results. The first count takes the deleted
             // plan too, giving 2 and the \"beberapa\" finding; the later block leaves it out,
             // gets 1 and reports a single plan in force. The unset start is reported in between.
             FloorPlan deleted = strataPlan(true);
             deleted.STATUSHAPUS = QStringLiteral("1");
             deleted.VALIDSEJAK.reset();
             d.rawGambarDenah = QList<FloorPlan>{strataPlan(true), deleted};
         },
         {strataRuleFinding("Buku tanah memiliki beberapa gambar denah yang masih berlaku", ruleS, false),
          strataRuleFinding("Tanggal permulaan gambar denah tidak terisi", ruleS, false),
          strataRuleFinding("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku", ruleS, true),
          strataRuleFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", ruleS, true)}},
        {"no document list",
         [](StrataBookDetail& d) { d.rawDokumenPengukuran.reset(); },
         {strataRuleFinding("Buku tanah tidak memiliki dokumen pengukuran", ruleS, false)}},
        {"every document deleted",
         [](StrataBookDetail& d) {
             MeasurementDocument deleted = strataDocument(false);
             // A document marked \"2\" is treated as deleted, so the list is as good as missing.
             // The first-entry check reads the mark differently: an entry 0 marked \"2\" still
             // counts there.
             deleted.STATUSHAPUS = QStringLiteral("2");
             d.rawDokumenPengukuran = QList<MeasurementDocument>{deleted};
         },
         {strataRuleFinding("Buku tanah tidak memiliki dokumen pengukuran", ruleS, false)}},
    };
    for (const MeasurementCase& c : cases) {
        // A new book per case keeps the resets and end dates of one case out of the next.
        StrataBookDetail d = soundStoredStrataBook();
        c.change(d);
        QList<Finding> got;
        checkStoredStrataBookMeasurementDocs(d, FindingSink{&got, 0});
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// Each case yields exactly one finding, chosen by how many units remain after the deleted ones are
// dropped, whether the remaining one has ended, and whether the book is dead.
TEST(StoredStrataBookRules, UnitsByCase)
{
    const CipherSettings cipher;
    StrataUnit ended;
    ended.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
    StrataUnit deleted;
    deleted.STATUSHAPUS = QStringLiteral("1");
    StrataUnit kept;
    // A mark of \"0\" means not deleted. Listed together with the unit marked \"1\", it leaves one
    // unit, so that case passes instead of reporting several.
    kept.STATUSHAPUS = QStringLiteral("0");
    const struct {
        QList<StrataUnit> units;
        bool dead;
        Finding expected;
    } cases[]{
        {{StrataUnit{}, StrataUnit{}}, false, strataRuleFinding("Buku tanah memiliki beberapa unit rumah susun", ruleS, false)},
        {{}, false, strataRuleFinding("Buku tanah tidak memiliki unit rumah susun", ruleK, false)},
        {{kept, deleted}, false, strataRuleFinding("Buku tanah masih berlaku hanya memiliki satu unit rumah susun", ruleS, true)},
        {{ended}, false, strataRuleFinding("Buku tanah masih berlaku hanya memiliki satu unit rumah susun tetapi sudah tidak berlaku", ruleS, false)},
        {{StrataUnit{}}, true, strataRuleFinding("Buku tanah tidak berlaku namun masih memiliki satu unit rumah susun yang masih berlaku", ruleS, false)},
        {{ended}, true, strataRuleFinding("Buku tanah tidak berlaku memiliki satu unit rumah susun yang sudah tidak berlaku", ruleS, true)},
    };
    for (const auto& c : cases) {
        StrataBookDetail d = soundStoredStrataBook();
        d.rawUnitRumahSusun = c.units;
        // The same end date as in the measurement cases makes the book dead and reverses the
        // verdict: an ended unit fails on a live book and passes on a dead one.
        if (c.dead)
            d.rawDokumenHak.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00");
        QList<Finding> got;
        checkStoredStrataBookUnits(d, FindingSink{&got, 0}, storedTestContext());
        // The single expected finding is wrapped in a list, so a second, unexpected finding fails
        // the case as well. Its message doubles as the case label.
        EXPECT_EQ(got, QList<Finding>{c.expected}) << c.expected.message.toStdString();
    }
}

struct FirstEntryCase {
    const char* name;
    std::function<void(StrataBookDetail&)> change;
    QList<Finding> expected;
};

// Writes the type exactly as spelled, since the cases depend on its letter case. The entry list
// must be present and not empty, and the element changed is the first in the list, whatever its
// URUTAN.
void setStrataOrigin(StrataBookDetail& d, const char* origin)
{
    (*d.rawCatatan)[0].TIPE = QString::fromUtf8(origin);
}

// The check needs exactly one entry with URUTAN 0 that is not withdrawn. With none or two it
// reports that alone; otherwise the entry's book record, its origin and then the origin's own
// requirements follow in this order.
TEST(StoredStrataBookRules, FirstEntryByCase)
{
    const CipherSettings cipher;
    const Finding first = strataRuleFinding("Catatan pertama sudah terisi", ruleS, true);
    const Finding book = strataRuleFinding("Catatan pertama memiliki bukutanah", ruleK, true);
    const Finding noParent = strataRuleFinding("Persil induk belum diisi", ruleK, false);
    // Origins are matched with their letter case: \"Pemecahan\" passes and then asks for a parent
    // list, while \"PEMECAHAN\" is called invalid and asks for none. The parent finding depends on
    // the list being absent, not on its being empty. An invalid origin can still have
    // requirements, as \"Pemisahan\" shows by failing twice.
    const QList<FirstEntryCase> cases{
        {"Pemecahan without parent list",
         [](StrataBookDetail& d) { setStrataOrigin(d, "Pemecahan"); d.rawHakInduk.reset(); },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Pemecahan", ruleK, true), noParent}},
        {"Pemecahan with an empty parent list",
         [](StrataBookDetail& d) { setStrataOrigin(d, "Pemecahan"); d.rawHakInduk = QList<RightsDocument>{}; },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Pemecahan", ruleK, true)}},
        {"PEMECAHAN in upper case",
         [](StrataBookDetail& d) { setStrataOrigin(d, "PEMECAHAN"); d.rawHakInduk.reset(); },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: PEMECAHAN namun tidak valid", ruleK, false)}},
        {"Pemisahan without parent list",
         [](StrataBookDetail& d) { setStrataOrigin(d, "Pemisahan"); d.rawHakInduk.reset(); },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Pemisahan namun tidak valid", ruleK, false), noParent}},
        {"Ganti Desa needs no parent",
         [](StrataBookDetail& d) { setStrataOrigin(d, "Ganti Desa"); d.rawHakInduk.reset(); },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Ganti Desa", ruleK, true)}},
        {"Pengakuan Hak without registry forms",
         [](StrataBookDetail& d) { setStrataOrigin(d, "Pengakuan Hak"); d.rawDIDokumen = QList<RegistryForm>{}; },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Pengakuan Hak namun tidak valid", ruleK, false),
          strataRuleFinding("Daftar isian harus terisi", ruleK, false)}},
        {"no origin",
         [](StrataBookDetail& d) { (*d.rawCatatan)[0].TIPE.reset(); },
         {first, book, strataRuleFinding("Asal hak belum terisi", ruleK, false)}},
        {"no book record of the first entry",
         [](StrataBookDetail& d) { (*d.rawBukuTanahHMSRS)[0].BUKUTANAHHMSRSID = serviceId(QStringLiteral("other")); },
         {first, strataRuleFinding("Catatan pertama tidak memiliki buku tanah", ruleK, false),
          strataRuleFinding("Asal hak telah terisi yaitu: Pendaftaran Hak Milik Satuan Rumah Susun", ruleK, true)}},
        {"a withdrawn entry 0 and a kept one",
         [](StrataBookDetail& d) {
             // The withdrawn entry also has URUTAN 0 but is left out of the count, so the result
             // is one first entry and not several.
             RegisterEntry withdrawn = entry(QStringLiteral("e0"), 0, QStringLiteral("Pendaftaran Hak Milik Satuan Rumah Susun"));
             withdrawn.STATUSHAPUS = QStringLiteral("1");
             *d.rawCatatan += withdrawn;
         },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Pendaftaran Hak Milik Satuan Rumah Susun", ruleK, true)}},
        {"a withdrawn entry 0 listed ahead of the kept one",
         [](StrataBookDetail& d) {
             // The copy must be taken before the element is overwritten, as it carries the
             // original type. The count again ignores the withdrawn entry, yet the origin finding
             // names its type and not \"Konversi\", because the entry listed first supplies the
             // origin.
             RegisterEntry withdrawn = (*d.rawCatatan)[0];
             withdrawn.STATUSHAPUS = QStringLiteral("1");
             (*d.rawCatatan)[0] = entry(QStringLiteral("k0"), 0, QStringLiteral("Konversi"));
             d.rawCatatan->prepend(withdrawn);
         },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Pendaftaran Hak Milik Satuan Rumah Susun", ruleK, true)}},
        {"an entry 0 marked 2 counts",
         [](StrataBookDetail& d) { (*d.rawCatatan)[0].STATUSHAPUS = QStringLiteral("2"); },
         {first, book, strataRuleFinding("Asal hak telah terisi yaitu: Pendaftaran Hak Milik Satuan Rumah Susun", ruleK, true)}},
        {"two entries 0",
         [](StrataBookDetail& d) { *d.rawCatatan += entry(QStringLiteral("e0b"), 0, QStringLiteral("Pemecahan")); },
         {strataRuleFinding("Ada beberapa catatan pertama", ruleS, false)}},
        {"no entry 0",
         [](StrataBookDetail& d) { (*d.rawCatatan)[0].URUTAN = 1; },
         {strataRuleFinding("Tidak memiliki catatan pertama", ruleS, false)}},
    };
    for (const FirstEntryCase& c : cases) {
        StrataBookDetail d = soundStoredStrataBook();
        c.change(d);
        QList<Finding> got;
        checkStoredStrataBookFirstEntry(d, FindingSink{&got, 0});
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

} // namespace
