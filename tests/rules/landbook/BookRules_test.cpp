#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "rules/landbook/BookRules.h"
#include "rules/landbook/ElectronicBook.h"

#include <gtest/gtest.h>

namespace {

class BookRulesTest : public ::testing::Test {
protected:
    std::shared_ptr<LandBookRun> runOf(LandBookDetail d) { return makeRun(fake, std::move(d)); }
    CipherSettings cipher;
    FakeDocumentService fake;
};

RegistryForm registryForm(const char* code, std::optional<QString> nomor = QStringLiteral("1"),
                          std::optional<qint64> tahun = 2020,
                          std::optional<QString> tanggal = QStringLiteral("2020-01-31"))
{
    RegistryForm f;
    f.KODEDI = QString::fromLatin1(code);
    f.NOMOR = nomor;
    f.TAHUN = tahun;
    f.TANGGAL = tanggal;
    return f;
}

// Makes the book one in electronic issue, opened from a row marked "Elektronik".
void makeElectronic(LandBookDetail& d, LandBookRun& run)
{
    (*d.rawBukuTanah)[0].PROSESESERTIPIKAT = 1;
    (*d.rawBukuTanah)[0].ESERTIPIKAT = QStringLiteral("1");
    run.detail = std::make_shared<LandBookDetail>(d);
    run.selectedRowProcessStatus = QStringLiteral("Elektronik");
}

TEST_F(BookRulesTest, LandRightTypeStartAndLink)
{
    LandBookDetail d = soundBook();
    LandRight capitals = landRight("e0");
    capitals.TIPE = QStringLiteral("HAK MILIK");
    LandRight deleted = landRight("gone", QStringLiteral("Hak Sewa"));
    deleted.STATUSHAPUS = QStringLiteral("1");
    deleted.VALIDSEJAK.reset();
    d.rawHakAtasTanah = QList<LandRight>{capitals, deleted};
    auto run = runOf(d);
    applyBookRule(checkLandBookLandRights, run);
    EXPECT_EQ(run->findings,
              (QList<Finding>{
                  Finding("Tipe hak tidak sesuai (HAK MILIK)", Category::Kelengkapan, false, -1),
                  Finding("Hak atas tanah berelasi dengan catatan, yaitu catatan Konversi (31 Januari 2020 - Sekarang)",
                          Category::Kelengkapan, true, -1),
                  Finding("Tipe hak tidak sesuai (Hak Sewa)", Category::Kelengkapan, false, -1)}));
}

TEST_F(BookRulesTest, ActiveCountsOfRightsAndAgreements)
{
    struct Case { int active; bool live; bool agreements; Finding expected; };
    const Case cases[] = {
        {0, true, false, Finding("Tidak ada hak atas tanah yang masih aktif", Category::Struktur, false, 0)},
        {0, false, false, Finding("Tidak ada hak atas tanah yang masih aktif", Category::Struktur, true, 0)},
        {2, true, false, Finding("Beberapa hak atas tanah masih aktif, seharusnya hanya satu saja", Category::Struktur, false, -1)},
        {1, false, false, Finding("Masih ada satu hak atas tanah aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati", Category::Struktur, false, 0)},
        {0, true, true, Finding("Tidak ada perjanjian hak atas tanah yang masih aktif", Category::Struktur, true, 0)},
        {1, true, true, Finding("Hanya satu perjanjian hak atas tanah masih aktif", Category::Struktur, true, 0)},
    };
    for (const Case& c : cases) {
        LandBookDetail d = soundBook();
        if (!c.live)
            d.rawDokumenHak->VALIDSAMPAI = QStringLiteral("2024-05-01T00:00:00");
        QList<LandRight> rights;
        QList<LandRightAgreement> agreements;
        for (int i = 0; i < c.active; ++i) {
            rights.append(landRight(QString("r%1").arg(i)));
            agreements.append(LandRightAgreement{});
        }
        d.rawHakAtasTanah = rights;
        d.rawPerjanjianHakAtasTanah = agreements;
        auto run = runOf(d);
        if (c.agreements)
            applyBookRule(checkLandBookActiveAgreements, run);
        else
            applyBookRule(checkLandBookActiveRights, run);
        EXPECT_EQ(run->findings, QList<Finding>{c.expected}) << qPrintable(c.expected.message);
    }
}

TEST_F(BookRulesTest, RegistryFormsOfTheBook)
{
    struct Case { std::optional<QList<RegistryForm>> forms; bool electronic; QStringList expected; };
    const Case cases[] = {
        {std::nullopt, false, {"Daftar isian belum diinput"}},
        {QList<RegistryForm>{}, false, {"Daftar isian harus terisi"}},
        {QList<RegistryForm>{registryForm("DI300", QStringLiteral(""), std::nullopt, QStringLiteral("")),
                             registryForm("DI208"), registryForm("DI307")},
         false, {"Nomor DI 301 belum terisi", "Tahun DI 301 belum terisi", "Tanggal DI 301 belum terisi"}},
        {QList<RegistryForm>{registryForm("DI300"), registryForm("DI300"), registryForm("DI208"), registryForm("DI307")},
         false, {"Buku Tanah tidak memiliki DI301"}},
        {QList<RegistryForm>{registryForm("DI301"), registryForm("DI300"), registryForm("DI 208")},
         false, {"Buku Tanah memiliki DI301 lebih dari satu", "Buku Tanah tidak memiliki DI208", "Buku Tanah tidak memiliki DI307"}},
        {QList<RegistryForm>{registryForm("DI301")}, true, {}},
    };
    for (const Case& c : cases) {
        LandBookDetail d = soundBook();
        d.rawDIDokumen = c.forms;
        auto run = runOf(d);
        if (c.electronic)
            makeElectronic(d, *run);
        applyBookRule(checkLandBookRegistryForms, run);
        EXPECT_EQ(messages(run->findings), c.expected);
    }
    LandBookDetail d = soundBook();
    d.rawDIDokumen = QList<RegistryForm>{registryForm("DI301"), registryForm("DI301")};
    auto run = runOf(d);
    applyBookRule(checkLandBookRegistryForms, run);
    EXPECT_EQ(run->findings.first().category, "Struktur");
}

TEST_F(BookRulesTest, ActiveBooksLinkStepRequestsAndIssueCount)
{
    LandBookDetail d = soundBook({entry("e1", 1, QStringLiteral("JUAL BELI"))});
    LandBook second = d.rawBukuTanah->first();
    second.BUKUTANAHHATID = serviceId("e1");
    second.SERI = std::nullopt;
    second.VALIDSAMPAI = QStringLiteral("2021-02-01T00:00:00");
    second.ESERTIPIKAT = QStringLiteral("1");
    d.rawBukuTanah->append(second);
    fake.answer("getesertipikatstep", IdCipher::reencipher(d.rawDokumenHak->DOKUMENHAKID),
                {200, "TTE", "text/plain"});
    auto run = runOf(d);
    const ActiveBooksOutcome outcome =
        await(checkLandBookActiveBooks(run->detail, bookFindings(*run), landBookRuleContext(run)));
    EXPECT_EQ(messages(run->findings),
              (QStringList{"Buku Tanah No. Seri: A1 (31 Januari 2020 -  sekarang) berelasi dengan catatan, yaitu catatan Konversi",
                           "Buku Tanah No. Seri: - (31 Januari 2020 - 01 Februari 2021) berelasi dengan catatan, yaitu catatan JUAL BELI",
                           "Hanya ada satu buku tanah yang aktif"}));
    EXPECT_EQ(fake.requestsFor("getesertipikatstep").size(), 2);
    EXPECT_EQ(outcome.approvalStatus, "TTE");
    EXPECT_EQ(outcome.electronicIssueCount, 1);

    FakeDocumentService refusing;
    refusing.answer("getesertipikatstep", FakeDocumentService::status(500));
    LandBookDetail unopened = soundBook();
    (*unopened.rawBukuTanah)[0].BUKUTANAHHATID = serviceId("nobody");
    auto failed = makeRun(refusing, unopened);
    await(checkLandBookActiveBooks(failed->detail, bookFindings(*failed), landBookRuleContext(failed)));
    EXPECT_EQ(messages(failed->findings),
              (QStringList{"Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi",
                           "Buku Tanah No. Seri: A1 (31 Januari 2020 -  sekarang tidak tercatat pada catatan peralihan",
                           "Hanya ada satu buku tanah yang aktif"}));
    EXPECT_EQ(failed->approvalStatus, "Mulai");
}

TEST_F(BookRulesTest, MeasurementDocumentsSignerRowsInBranchOrder)
{
    LandBookDetail d = soundBook();
    EXPECT_EQ(messages([&] { auto r = runOf(d); applyBookRule(checkLandBookMeasurementDocs, r); return r->findings; }()),
              (QStringList{"Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku",
                           "Buku tanah memiliki satu surat ukur yang masih berlaku"}));
    MeasurementDocument ended = d.rawDokumenPengukuran->first();
    ended.VALIDSAMPAI = QStringLiteral("2021-01-01T00:00:00");
    d.rawDokumenPengukuran->append(ended);
    SurveyDocument bare;
    bare.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    d.rawSuratUkur = QList<SurveyDocument>{bare};
    auto run = runOf(d);
    applyBookRule(checkLandBookMeasurementDocs, run);
    EXPECT_EQ(messages(run->findings),
              (QStringList{"Buku tanah memiliki satu dokumen pengukuran yang masih berlaku",
                           "Buku tanah memiliki satu surat ukur yang masih berlaku",
                           "Penandatangan GS/SU pada sertipikat tidak terisi",
                           "Tanggal penandatangan GS/SU pada sertipikat tidak terisi",
                           "Jabatan penandatangan GS/SU pada sertipikat tidak terisi",
                           "Penandatangan GS/SU tidak terisi", "Tanggal penandatangan GS/SU tidak terisi",
                           "Jabatan penandatangan GS/SU tidak terisi"}));
}

TEST_F(BookRulesTest, GrantDecrees)
{
    Decree grant;
    grant.TIPE = QStringLiteral("Surat Keputusan Pemberian Hak");
    grant.TIPEDOKUMENID = QStringLiteral("SK2");
    grant.NOMOR = QStringLiteral("1");
    grant.TANGGAL = QStringLiteral("2020-01-31");
    grant.NAMAPEGAWAI = QStringLiteral("Kepala");
    grant.TIPEHAKID = 3;
    grant.PERIODE = 30;
    LandBookDetail d = soundBook();
    d.rawSuratKeputusan = QList<Decree>{grant};
    auto run = runOf(d);
    applyBookRule(checkLandBookGrantDecrees, run);
    EXPECT_EQ(run->findings, (QList<Finding>{Finding("Nomor Surat Keputusan Pemberian Hak dan tanggalnya sudah diisi lengkap", Category::Kelengkapan, true, 0)}));

    Decree mismatched = grant;
    mismatched.TIPEDOKUMENID = QStringLiteral("SK1");
    d.rawSuratKeputusan = QList<Decree>{mismatched};
    run = runOf(d);
    applyBookRule(checkLandBookGrantDecrees, run);
    EXPECT_EQ(messages(run->findings).first(), "Tipe dokumen surat keputusan : Surat Keputusan Pemberian Hak tidak sesuai dengan tipe surat keputusan");

    d.rawSuratKeputusan = QList<Decree>{grant, grant};
    run = runOf(d);
    applyBookRule(checkLandBookGrantDecrees, run);
    EXPECT_EQ(messages(run->findings), QStringList{"Buku tanah terikat 2 Surat Keputusan"});
}

TEST_F(BookRulesTest, ElectronicCertificateBookAndItsSort)
{
    LandBookDetail d = soundBook({entry("e2", 2, QStringLiteral("BLOKIR")), entry("e1", 1, QStringLiteral("perbaikan data"))});
    (*d.rawBukuTanah)[0].PROSESESERTIPIKAT = 1;
    (*d.rawBukuTanah)[0].ESERTIPIKAT = QStringLiteral("1");
    auto run = runOf(d);
    EXPECT_TRUE(isElectronicCertificateBook(*run->detail));
    EXPECT_EQ(run->detail->rawCatatan->first().URUTAN, 2);
    EXPECT_FALSE(electronicBookExemption(*run->detail, run->selectedRowProcessStatus));
    (*run->detail->rawCatatan)[1].URUTAN = 3;
    EXPECT_FALSE(isElectronicCertificateBook(*run->detail)); // the latest entry is a data repair
    run->detail->rawBukuTanah->append(run->detail->rawBukuTanah->first());
    (*run->detail->rawCatatan)[0].TIPE = QStringLiteral("BLOKIR");
    EXPECT_FALSE(isElectronicCertificateBook(*run->detail)); // two current electronic records
}

} // namespace
