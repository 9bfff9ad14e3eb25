#include "support/Await.h"
#include "support/StrataBookLevelFixture.h"

#include "rules/strata/StrataBookPredicates.h"
#include "rules/strata/StrataBookRules.h"

#include <gtest/gtest.h>

namespace strata_book_rules_test {

class StrataBookRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.answer("getesertipikatstep", {200, "Persiapan", "text/plain"});
        fake.answerJson("getrawpemilik",
                        R"([{"PEMILIKID":"p","TIPEPEMILIKID":2,"NAMA":"Ani","PORSI":"1"}])");
    }

    // The book rule's findings over the book, with the exemption of an electronic book opened
    // from an "Elektronik" row when asked.
    template <class Rule>
    QList<Finding> apply(Rule rule, StrataBookDetail d, bool electronic = false)
    {
        if (electronic) {
            (*d.rawBukuTanahHMSRS)[0].PROSESESERTIPIKAT = 1;
            (*d.rawBukuTanahHMSRS)[0].ESERTIPIKAT = QStringLiteral("1");
        }
        QList<Finding> found;
        const BookRuleContext ctx =
            strataRuleContext(fake, electronic ? QStringLiteral("Elektronik") : QString());
        BookRuleContext exempting = ctx;
        exempting.exemption = [&d, electronic] {
            return isElectronicCertificateStrataBook(d) && electronic;
        };
        rule(d, FindingSink{&found, 0}, exempting);
        return found;
    }

    CipherSettings cipher;
    FakeDocumentService fake;
};

Finding strataFinding(const char* message, Category category, bool passed = false,
                      qint64 sequence = 0)
{
    return Finding(QString::fromUtf8(message), category, passed, sequence);
}

const QString kDead = QStringLiteral("2024-05-01T00:00:00");

TEST_F(StrataBookRulesTest, SoundBookGivesEveryStepsFindingInOrder)
{
    auto detail = std::make_shared<StrataBookDetail>(soundStrataBook());
    QList<Finding> found;
    auto run = runStrataBookLevelRules(detail, {&found, 0}, strataRuleContext(fake), 0);
    const StrataBookLevelOutcome outcome = await(std::move(run));
    const auto S = Category::Struktur;
    const auto K = Category::Kelengkapan;
    EXPECT_EQ(found,
              (QList<Finding>{
                  strataFinding("Indeks catatan sudah berurutan", S, true),
                  strataFinding("Hak atas tanah berelasi dengan catatan, yaitu catatan Pendaftaran Hak Milik Satuan Rumah Susun (31 Januari 2020 - Sekarang)", K, true, -1),
                  strataFinding("Hanya satu hak atas tanah masih aktif", S, true),
                  strataFinding("Nilai perbandingan proporsional telah terisi", K, true),
                  strataFinding("Buku Tanah No. Seri: S1 (31 Januari 2020 -  sekarang) berelasi dengan catatan, yaitu catatan Pendaftaran Hak Milik Satuan Rumah Susun", S, true),
                  strataFinding("Hanya ada satu buku tanah yang aktif", S, true),
                  strataFinding("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku", S, true),
                  strataFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", S, true),
                  strataFinding("Buku tanah masih berlaku hanya memiliki satu unit rumah susun", S, true),
                  strataFinding("Data pemilik pada catatan Pendaftaran Hak Milik Satuan Rumah Susun sudah valid", K, true),
                  strataFinding("Catatan pertama sudah terisi", S, true),
                  strataFinding("Catatan pertama memiliki bukutanah", K, true),
                  strataFinding("Asal hak telah terisi yaitu: Pendaftaran Hak Milik Satuan Rumah Susun", K, true)}));
    EXPECT_EQ(outcome.approvalStatus, "Persiapan");
    EXPECT_EQ(outcome.electronicIssueCount, 0);
}

// One defect for every step of the run, each step's failure in the run's order.
TEST_F(StrataBookRulesTest, DefectBookGivesEachStepsFailureInOrder)
{
    StrataBookDetail d = soundStrataBook({entry("e1", 1, QStringLiteral("PEMECAHAN")),
                                          entry("e3", 3, QStringLiteral("GANTI DESA"))});
    (*d.rawCatatan)[0].TIPE = QStringLiteral("Pengakuan Hak");
    (*d.rawHakAtasTanah)[0].TIPE = QStringLiteral("Hak Sewa");
    d.rawHakAtasTanah->append(landRight("e1", QStringLiteral("Hak Milik Satuan Rumah Susun")));
    d.rawDokumenHak.VALIDSEJAK.reset();
    LandRightAgreement agreement;
    agreement.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    agreement.PERJANJIANHAKATASTANAHID = serviceId("x1");
    d.rawPerjanjianHakAtasTanah = QList<LandRightAgreement>{agreement, agreement};
    (*d.rawBukuTanahHMSRS)[0].NILAIBANDING = QStringLiteral("0,125");
    (*d.rawGambarDenah)[0].PEJABATPEMBUKUAN.reset();
    d.rawUnitRumahSusun->append(StrataUnit{});
    d.rawDIDokumen->removeLast();
    d.rawHakInduk = QList<RightsDocument>{RightsDocument{}};
    (*d.rawAktaPemisahan)[0].NOMOR = QStringLiteral("");
    // The owners of the second right cannot be fetched.
    const QString secondOwner = IdCipher::percentEncoded(IdCipher::reencipher(serviceId("owner-e1")));
    fake.answer("getrawpemilik", secondOwner, FakeDocumentService::status(500));

    auto detail = std::make_shared<StrataBookDetail>(d);
    QList<Finding> found;
    auto run = runStrataBookLevelRules(detail, {&found, 0}, strataRuleContext(fake), 0);
    await(std::move(run));
    const auto S = Category::Struktur;
    const auto K = Category::Kelengkapan;
    const auto Y = Category::Sistem;
    EXPECT_EQ(found,
              (QList<Finding>{
                  strataFinding("Indeks catatan belum berurutan", S),
                  strataFinding("Tipe hak tidak sesuai (Hak Sewa)", K, false, -1),
                  strataFinding("Hak atas tanah berelasi dengan catatan, yaitu catatan Pengakuan Hak (31 Januari 2020 - Sekarang)", K, true, -1),
                  strataFinding("Hak atas tanah berelasi dengan catatan, yaitu catatan PEMECAHAN (31 Januari 2020 - Sekarang)", K, true, -1),
                  strataFinding("Tanggal permulaan dokumen hak belum terisi", K, false, -1),
                  strataFinding("Perjanjian Hak atas tanah tidak tercatat pada catatan peralihan", S, false, -1),
                  strataFinding("Perjanjian Hak atas tanah tidak tercatat pada catatan peralihan", S, false, -1),
                  strataFinding("Beberapa hak atas tanah masih aktif, seharusnya hanya satu saja", S, false, -1),
                  strataFinding("Beberapa perjanjian hak atas tanah masih aktif, seharusnya hanya satu saja", S, false, -1),
                  strataFinding("Nilai perbandingan proporsional belum terisi atau bukan numerik", K),
                  strataFinding("Buku Tanah No. Seri: S1 (31 Januari 2020 -  sekarang) berelasi dengan catatan, yaitu catatan Pengakuan Hak", S, true),
                  strataFinding("Hanya ada satu buku tanah yang aktif", S, true),
                  strataFinding("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku", S, true),
                  strataFinding("Buku tanah memiliki satu gambar denah yang masih berlaku", S, true),
                  strataFinding("Jabatan penandatangan GD pada sertipikat tidak terisi", S),
                  strataFinding("Buku tanah memiliki beberapa unit rumah susun", S),
                  strataFinding("Buku Tanah tidak memiliki DI307", K),
                  strataFinding("Catatan Hak Induk Tidak Memiliki Tipe", K),
                  strataFinding("Tanggal berakhirnya hak belum terisi", K),
                  strataFinding("Nomor akta pemisahan tidak boleh kosong", K),
                  strataFinding("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu GANTI DESA", S),
                  strataFinding("Terdapat catatan pendaftaran yang mematikan hak berkali kali", S),
                  strataFinding("Data pemilik pada catatan Pengakuan Hak sudah valid", K, true),
                  strataFinding("Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi", Y),
                  strataFinding("Perjanjian hak atas tanah tidak berelasi dengan catatan", Y),
                  strataFinding("Perjanjian hak atas tanah tidak berelasi dengan catatan", Y),
                  strataFinding("Catatan pertama sudah terisi", S, true),
                  strataFinding("Catatan pertama memiliki bukutanah", K, true),
                  strataFinding("Asal hak telah terisi yaitu: Pengakuan Hak namun tidak valid", K)}));
    // The run leaves the entries highest sequence first.
    EXPECT_EQ(detail->rawCatatan->first().URUTAN, 3);
}

// Without an exemption of the caller's the run takes the book's own test and the chosen row:
// the life-cycle finding is waived, the repeated ending is not.
TEST_F(StrataBookRulesTest, RunExemptsAnElectronicBookOpenedFromAnElectronicRow)
{
    const QString killed = QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu GANTI DESA");
    const QString repeated = QStringLiteral("Terdapat catatan pendaftaran yang mematikan hak berkali kali");
    for (const bool electronicRow : {true, false}) {
        StrataBookDetail d = soundStrataBook({entry("p", 1, QStringLiteral("PEMECAHAN")),
                                              entry("g", 2, QStringLiteral("GANTI DESA"))});
        (*d.rawBukuTanahHMSRS)[0].PROSESESERTIPIKAT = 1;
        (*d.rawBukuTanahHMSRS)[0].ESERTIPIKAT = QStringLiteral("1");
        auto detail = std::make_shared<StrataBookDetail>(d);
        QList<Finding> found;
        const BookRuleContext ctx =
            strataRuleContext(fake, electronicRow ? QStringLiteral("Elektronik") : QStringLiteral("Analog"));
        auto run = runStrataBookLevelRules(detail, {&found, 0}, ctx, 0);
        await(std::move(run));
        const QStringList m = messages(found);
        EXPECT_EQ(m.contains(killed), !electronicRow);
        EXPECT_TRUE(m.contains(repeated));
    }
}

// The owner checks start together; their findings follow the order of the answers, and the
// first entry waits for all of them.
TEST_F(StrataBookRulesTest, OwnerFanOutFindingsFollowTheAnswers)
{
    StrataBookDetail d = soundStrataBook({entry("e1", 1, QStringLiteral("JUAL BELI"))});
    d.rawHakAtasTanah->append(landRight("e1", QStringLiteral("Hak Milik Satuan Rumah Susun")));
    (*d.rawHakAtasTanah)[0].VALIDSAMPAI = QStringLiteral("2021-01-01T00:00:00");
    fake.holdOnly({QStringLiteral("getrawpemilik")});
    auto detail = std::make_shared<StrataBookDetail>(d);
    QList<Finding> found;
    auto run = runStrataBookLevelRules(detail, {&found, 0}, strataRuleContext(fake), 0);
    spin(50);
    ASSERT_EQ(fake.heldCount(), 2);
    fake.releaseInReverse();
    await(std::move(run));
    const QStringList m = messages(found);
    const auto owners = m.indexOf("Data pemilik pada catatan JUAL BELI sudah valid");
    ASSERT_GE(owners, 0);
    EXPECT_EQ(m[owners + 1], "Data pemilik pada catatan Pendaftaran Hak Milik Satuan Rumah Susun sudah valid");
    EXPECT_EQ(m[owners + 2], "Catatan pertama sudah terisi");
}

TEST_F(StrataBookRulesTest, UnitsAgainstTheBooksLife)
{
    struct UnitCase { const char* name; QList<StrataUnit> units; bool dead; bool electronic; QStringList expected; };
    StrataUnit deleted;
    deleted.STATUSHAPUS = QStringLiteral("1");
    StrataUnit ended;
    ended.VALIDSAMPAI = QStringLiteral("2021-01-01T00:00:00");
    const UnitCase cases[] = {
        {"one deleted, one live", {deleted, StrataUnit{}}, false, false,
         {"Buku tanah masih berlaku hanya memiliki satu unit rumah susun"}},
        {"ended unit, exemption on", {ended}, false, true, {}},
        {"ended unit, exemption off", {ended}, false, false,
         {"Buku tanah masih berlaku hanya memiliki satu unit rumah susun tetapi sudah tidak berlaku"}},
        {"ended book, unit in force", {StrataUnit{}}, true, false,
         {"Buku tanah tidak berlaku namun masih memiliki satu unit rumah susun yang masih berlaku"}},
        {"ended book, unit ended", {ended}, true, false,
         {"Buku tanah tidak berlaku memiliki satu unit rumah susun yang sudah tidak berlaku"}},
        {"none", {deleted}, false, false, {"Buku tanah tidak memiliki unit rumah susun"}},
        {"two", {StrataUnit{}, ended}, false, false, {"Buku tanah memiliki beberapa unit rumah susun"}},
    };
    for (const UnitCase& c : cases) {
        StrataBookDetail d = soundStrataBook({entry("w", 1, QStringLiteral("WAKAF"))});
        d.rawUnitRumahSusun = c.units;
        if (c.dead)
            d.rawDokumenHak.VALIDSAMPAI = kDead;
        EXPECT_EQ(messages(apply(checkStrataBookUnits, d, c.electronic)), c.expected) << c.name;
    }
}

TEST_F(StrataBookRulesTest, FloorPlansAndMeasurementDocuments)
{
    const QString ended = QStringLiteral("2021-01-01T00:00:00");
    struct PlanCase { const char* name; std::function<void(StrataBookDetail&)> arrange; bool electronic; QStringList expected; };
    const auto plan = [](StrataBookDetail& d) -> FloorPlan& { return (*d.rawGambarDenah)[0]; };
    const auto secondDocument = [=](StrataBookDetail& d, bool inForce) {
        MeasurementDocument m = d.rawDokumenPengukuran->first();
        if (!inForce)
            m.VALIDSAMPAI = ended;
        d.rawDokumenPengukuran->append(m);
    };
    const PlanCase cases[] = {
        {"empty plan list", [](StrataBookDetail& d) { d.rawGambarDenah = QList<FloorPlan>{}; }, false,
         {"Buku tanah tidak memiliki gambar denah yang masih berlaku",
          "Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku"}},
        {"absent plan list", [](StrataBookDetail& d) { d.rawGambarDenah.reset(); }, false,
         {"Buku tanah tidak memiliki gambar denah",
          "Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku"}},
        {"two plans in force, ended book",
         [=](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = kDead;
             d.rawGambarDenah->append(d.rawGambarDenah->first());
             d.rawDokumenPengukuran->first().VALIDSAMPAI = ended;
         },
         false,
         {"Buku tanah memiliki beberapa gambar denah yang masih berlaku",
          "Buku tanah sudah mati dan semua dokumen pengukuran tidak berlaku"}},
        {"three plans without start",
         [=](StrataBookDetail& d) {
             FloorPlan p = d.rawGambarDenah->first();
             p.VALIDSEJAK.reset();
             p.VALIDSAMPAI = ended;
             d.rawGambarDenah = QList<FloorPlan>{p, p, p};
         },
         false,
         {"Buku tanah tidak memiliki gambar denah yang masih berlaku",
          "Tanggal permulaan gambar denah tidak terisi", "Tanggal permulaan gambar denah tidak terisi",
          "Tanggal permulaan gambar denah tidak terisi",
          "Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku"}},
        {"live plan without position", [=](StrataBookDetail& d) { plan(d).PEJABATPEMBUKUAN.reset(); }, false,
         {"Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku",
          "Buku tanah memiliki satu gambar denah yang masih berlaku",
          "Jabatan penandatangan GD pada sertipikat tidak terisi"}},
        {"live plan without signer, exemption on", [=](StrataBookDetail& d) { plan(d).PEGAWAIPEMBUKUAN.reset(); }, true,
         {"Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku",
          "Buku tanah memiliki satu gambar denah yang masih berlaku"}},
        {"two documents, one ended",
         [=](StrataBookDetail& d) {
             secondDocument(d, false);
             plan(d).PEJABATPEMBUKUAN.reset();
             plan(d).TANGGALPEMBUKUAN.reset();
         },
         false,
         {"Buku tanah memiliki satu dokumen pengukuran yang masih berlaku",
          "Buku tanah memiliki satu surat ukur yang masih berlaku",
          "Tanggal penandatangan GD tidak terisi",
          "Jabatan penandatangan GD pada sertipikat tidak terisi"}},
        {"ended book, two documents in force",
         [=](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = kDead;
             secondDocument(d, true);
             d.rawCatatan->append(entry("j", 1, QStringLiteral("JUAL BELI")));
         },
         false, {"Buku tanah tidak berlaku memiliki beberapa dokumen pengukuran yang masih berlaku"}},
        {"ended book, two documents ended",
         [=](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = kDead;
             d.rawDokumenPengukuran->first().VALIDSAMPAI = ended;
             secondDocument(d, false);
         },
         false, {"Buku tanah tidak berlaku tidak memiliki dokumen pengukuran yang masih berlaku"}},
        {"ended book, two documents, latest entry waqf",
         [=](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = kDead;
             secondDocument(d, true);
             d.rawCatatan->prepend(entry("w", 1, QStringLiteral("WAKAF")));
         },
         false, {}},
        {"ended book, one document, latest entry waqf",
         [=](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = kDead;
             d.rawCatatan->prepend(entry("w", 1, QStringLiteral("WAKAF")));
         },
         false,
         {"Buku tanah sudah mati tetapi masih memiliki dokumen pengukuran yang masih berlaku"}},
        {"ended book, one document, latest entry change of right",
         [=](StrataBookDetail& d) {
             d.rawDokumenHak.VALIDSAMPAI = kDead;
             d.rawCatatan->prepend(entry("p", 1, QStringLiteral("PERUBAHAN HAK")));
             plan(d).PEJABATPEMBUKUAN.reset();
         },
         false, {"Jabatan penandatangan GD tidak terisi"}},
        {"no measurement documents",
         [](StrataBookDetail& d) { d.rawDokumenPengukuran.reset(); }, false,
         {"Buku tanah tidak memiliki dokumen pengukuran"}},
    };
    for (const PlanCase& c : cases) {
        StrataBookDetail d = soundStrataBook();
        c.arrange(d);
        EXPECT_EQ(messages(apply(checkStrataBookFloorPlans, d, c.electronic)), c.expected) << c.name;
    }
}

TEST_F(StrataBookRulesTest, SeparationDeeds)
{
    struct DeedCase { const char* name; std::function<void(QList<SeparationDeed>&)> arrange; QStringList expected; };
    const DeedCase cases[] = {
        {"none left", [](QList<SeparationDeed>& l) { l[0].STATUSHAPUS = QStringLiteral("1"); },
         {"Buku tanah satuan rumah susun tidak memiliki akta pemisahan"}},
        {"flagged 0 counts", [](QList<SeparationDeed>& l) { l[0].STATUSHAPUS = QStringLiteral("0"); }, {}},
        {"only the first is checked",
         [](QList<SeparationDeed>& l) { l.append(SeparationDeed{}); }, {}},
        {"every field missing", [](QList<SeparationDeed>& l) { l = {SeparationDeed{}}; },
         {"Nomor akta pemisahan tidak boleh kosong", "Tanggal akta pemisahan tidak boleh kosong",
          "Pembuat akta pemisahan tidak boleh kosong", "Nomor pengesahan akta pemisahan tidak boleh kosong",
          "Pejabat pengesahan Akta pemisahan tidak boleh kosong",
          "Tanggal pengesahan akta pemisahan tidak boleh kosong"}},
    };
    for (const DeedCase& c : cases) {
        StrataBookDetail d = soundStrataBook();
        c.arrange(*d.rawAktaPemisahan);
        EXPECT_EQ(messages(apply(checkStrataBookSeparationDeeds, d)), c.expected) << c.name;
    }
    StrataBookDetail d = soundStrataBook();
    d.rawAktaPemisahan.reset();
    EXPECT_EQ(messages(apply(checkStrataBookSeparationDeeds, d)),
              QStringList{"Buku tanah satuan rumah susun tidak memiliki akta pemisahan"});
}

TEST_F(StrataBookRulesTest, LifeCycleOfLiveAndEndedBooks)
{
    const QString stem = QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");
    struct LifeCase { const char* name; QList<RegisterEntry> later; bool dead; bool electronic; QStringList expected; };
    const LifeCase cases[] = {
        {"split, live", {entry("s", 1, QStringLiteral("Pemecahan"))}, false, false, {stem + "Pemecahan"}},
        {"split, live, exemption on", {entry("s", 1, QStringLiteral("Pemecahan"))}, false, true, {}},
        {"sale, live", {entry("j", 1, QStringLiteral("JUAL BELI"))}, false, false, {"Buku tanah masih berlaku"}},
        {"opening only, live", {}, false, false, {}},
        {"opening only, ended", {}, true, false, {"Buku tanah tidak memiliki catatan pendaftaran"}},
        {"change of right, ended", {entry("p", 1, QStringLiteral("PERUBAHAN HAK"))}, true, false,
         {"Buku tanah tidak berlaku sejak 01 Mei 2024"}},
        {"sale, ended", {entry("j", 1, QStringLiteral("JUAL BELI"))}, true, false,
         {"Buku tanah tidak berlaku sejak 01 Mei 2024 tetapi tidak ditemukan catatan yang mematikan"}},
    };
    for (const LifeCase& c : cases) {
        StrataBookDetail d = soundStrataBook(c.later);
        if (c.dead)
            d.rawDokumenHak.VALIDSAMPAI = kDead;
        EXPECT_EQ(messages(apply(checkStrataBookLifeCycle, d, c.electronic)), c.expected) << c.name;
    }
    // Two village changes: the life cycle names one, and the ending is repeated.
    StrataBookDetail d = soundStrataBook({entry("g1", 1, QStringLiteral("GANTI DESA")),
                                          entry("g2", 2, QStringLiteral("GANTI DESA"))});
    EXPECT_EQ(messages(apply(checkStrataBookLifeCycle, d)), QStringList{stem + "GANTI DESA"});
    EXPECT_EQ(messages(apply(checkStrataBookRepeatedEnding, d)),
              QStringList{"Terdapat catatan pendaftaran yang mematikan hak berkali kali"});
}

TEST_F(StrataBookRulesTest, FirstEntryOriginsParentUnitsAndForms)
{
    struct OriginCase { const char* origin; std::optional<QString> parentType; bool forms; QStringList tail; };
    const OriginCase cases[] = {
        {"Penggabungan", QStringLiteral("PENGGABUNGAN"), true, {"Asal hak telah terisi yaitu: Penggabungan"}},
        {"Penggabungan", std::nullopt, true,
         {"Asal hak telah terisi yaitu: Penggabungan", "Unit satuan rumah susun induk belum diisi"}},
        {"PEMECAHAN", QStringLiteral("Jual Beli"), true,
         {"Asal hak telah terisi yaitu: PEMECAHAN namun tidak valid", "Unit satuan rumah susun induk belum diisi"}},
        {"Pemisahan", QStringLiteral("pemisahan"), true, {"Asal hak telah terisi yaitu: Pemisahan namun tidak valid"}},
        {"Pengakuan Hak", std::nullopt, false,
         {"Asal hak telah terisi yaitu: Pengakuan Hak namun tidak valid", "Daftar isian harus terisi"}},
    };
    for (const OriginCase& c : cases) {
        StrataBookDetail d = soundStrataBook();
        (*d.rawCatatan)[0].TIPE = QString::fromUtf8(c.origin);
        if (c.parentType) {
            RightsDocument parent;
            parent.CATATANHAKINDUK = c.parentType;
            d.rawHakInduk = QList<RightsDocument>{parent};
        }
        if (!c.forms)
            d.rawDIDokumen = QList<RegistryForm>{};
        const QStringList m = messages(apply(checkStrataBookFirstEntry, d));
        EXPECT_EQ(m, QStringList({"Catatan pertama sudah terisi", "Catatan pertama memiliki bukutanah"}) + c.tail)
            << c.origin;
    }
    StrataBookDetail two = soundStrataBook({entry("z", 0, QStringLiteral("Pemecahan"))});
    EXPECT_EQ(messages(apply(checkStrataBookFirstEntry, two)), QStringList{"Ada beberapa catatan pertama"});
}

// A deleted entry of sequence 0 ahead of the kept one: the kept one is counted and its type
// must be there, while the book record and the origin are read from the entry listed first.
TEST_F(StrataBookRulesTest, FirstEntryBookRecordAndOriginFromTheEntryListedFirst)
{
    RegisterEntry withdrawn = entry("e0", 0, QStringLiteral("Pendaftaran Hak Milik Satuan Rumah Susun"));
    withdrawn.STATUSHAPUS = QStringLiteral("1");
    StrataBookDetail d = soundStrataBook();
    (*d.rawCatatan)[0] = entry("k0", 0, QStringLiteral("Konversi"));
    d.rawCatatan->prepend(withdrawn);
    const auto S = Category::Struktur;
    const auto K = Category::Kelengkapan;
    EXPECT_EQ(apply(checkStrataBookFirstEntry, d),
              (QList<Finding>{strataFinding("Catatan pertama sudah terisi", S, true),
                              strataFinding("Catatan pertama memiliki bukutanah", K, true),
                              strataFinding("Asal hak telah terisi yaitu: Pendaftaran Hak Milik Satuan Rumah Susun", K, true)}));
    // The kept one without a type: its origin is not there.
    (*d.rawCatatan)[1].TIPE.reset();
    EXPECT_EQ(messages(apply(checkStrataBookFirstEntry, d)),
              (QStringList{"Catatan pertama sudah terisi", "Catatan pertama memiliki bukutanah", "Asal hak belum terisi"}));
    // The one listed first without a type while the kept one has one: no origin can be read,
    // and the rule fails, which ends the run; what it found before stays.
    (*d.rawCatatan)[1].TIPE = QStringLiteral("Konversi");
    (*d.rawCatatan)[0].TIPE.reset();
    QList<Finding> found;
    EXPECT_ANY_THROW(checkStrataBookFirstEntry(d, FindingSink{&found, 0}, strataRuleContext(fake, QString())));
    EXPECT_EQ(messages(found), (QStringList{"Catatan pertama sudah terisi", "Catatan pertama memiliki bukutanah"}));
}

TEST_F(StrataBookRulesTest, LifeCyclePredicates)
{
    RegisterEntry split = entry("s", 3, QStringLiteral("pemecahan"));
    EXPECT_TRUE(isSplitMergeVillageEntry(split));
    EXPECT_TRUE(isBookEndingEntry(split));
    split.STATUSHAPUS = QStringLiteral("2");
    EXPECT_FALSE(isSplitMergeVillageEntry(split));
    EXPECT_FALSE(isSplitMergeVillageEntry(entry("z", 0, QStringLiteral("PEMECAHAN"))));
    EXPECT_TRUE(isBookEndingEntryWithWakaf(entry("w", 1, QStringLiteral("Wakaf"))));
    EXPECT_FALSE(isBookEndingEntry(entry("w", 1, QStringLiteral("Wakaf"))));
    EXPECT_TRUE(isKillingEntryForStrataBook(entry("h", 1, QStringLiteral("PENGHAPUSAN HAK"))));
    // Without URUTAN: a failure, except where a restoration already ruled the entry out.
    RegisterEntry unnumbered = entry("u", std::nullopt, QStringLiteral("PEMECAHAN"));
    EXPECT_ANY_THROW(isSplitMergeVillageEntry(unnumbered));
    unnumbered.STATUSPEMULIHAN = QStringLiteral("1");
    EXPECT_FALSE(isBookEndingEntry(unnumbered));
    EXPECT_ANY_THROW(isBookEndingEntryWithWakaf(unnumbered));

    SeparationDeed deed;
    EXPECT_TRUE(isNotFlaggedOne(deed));
    deed.STATUSHAPUS = QStringLiteral("2");
    EXPECT_TRUE(isNotFlaggedOne(deed));
    deed.STATUSHAPUS = QStringLiteral("1");
    EXPECT_FALSE(isNotFlaggedOne(deed));

    StrataBook record;
    record.PROSESESERTIPIKAT = 1;
    record.ESERTIPIKAT = QStringLiteral("0");
    EXPECT_FALSE(isElectronicStrataBookRecordInProcess(record));
    EXPECT_TRUE(isCurrentStrataBookRecordInProcess(record));
    record.VALIDSAMPAI = kDead;
    EXPECT_FALSE(isCurrentStrataBookRecordInProcess(record));

    RightsDocument parent;
    EXPECT_FALSE(isParentRightChangeType(parent));
    parent.CATATANHAKINDUK = QStringLiteral("Pemecahan");
    EXPECT_TRUE(isParentRightChangeType(parent));
    parent.CATATANHAKINDUK = QStringLiteral("Pemecahan Bidang");
    EXPECT_FALSE(isParentRightChangeType(parent));
}

} // namespace strata_book_rules_test
