#include "rules/landbook/RightsTransferRuleFixture.h"

#include "session/IdCipher.h"

namespace {

using RightsOnRightsRules = RightsTransferRuleTest;

TEST_F(RightsOnRightsRules, PemberianHakDiatasHak)
{
    EXPECT_EQ(check("PEMBERIAN HAK DIATAS HAK", 5, "{}"),
              (QStringList{"S5 PEMBERIAN HAK DIATAS HAK (5) tidak memiliki Surat Keputusan ",
                           "K5 PEMBERIAN HAK DIATAS HAK (5) tidak terikat dengan hak diatasnya"}));
    addRightOfEntry();
    EXPECT_EQ(check("PEMBERIAN HAK DIATAS HAK", 5, R"({"rawSuratKeputusan":[],"rawDokumenHak":[{"DOKUMENHAKID":"a","STATUSHAPUS":"1"},{"DOKUMENHAKID":"b","STATUSHAPUS":"0"}]})"),
              QStringList{"S5 PEMBERIAN HAK DIATAS HAK (5) memiliki Hak Atas Tanah"});
    EXPECT_EQ(check("PEMBERIAN HAK DIATAS HAK", 5, "{}", 404),
              QStringList{"S5 Gagal mengambil data pemberian hak diatas hak pengelolaan dari server. Cobalah beberapa saat lagi"});
}

TEST_F(RightsOnRightsRules, PendaftaranHakDiatasHakDeedsBeforeTheLandRight)
{
    addRightOfEntry();
    const QString right = QStringLiteral("S5 PENDAFTARAN HAK DIATAS HAK (5) memiliki Hak Atas Tanah");
    const QString unbound = QStringLiteral("K5 PENDAFTARAN HAK DIATAS HAK (5) tidak terikat dengan hak diatasnya");
    EXPECT_EQ(check("PENDAFTARAN HAK DIATAS HAK", 5, "{}"),
              (QStringList{"K5 PENDAFTARAN HAK DIATAS HAK (5) tidak memiliki akta", right, unbound}));
    EXPECT_EQ(check("PENDAFTARAN HAK DIATAS HAK", 5, R"({"rawAkta":[]})"),
              (QStringList{"K5 Akta Hak Diatas Hak (5) harus terisi",
                           "K5 PENDAFTARAN HAK DIATAS HAK (5) belum dilengkapi nama PPAT", right, unbound}));
    EXPECT_EQ(check("PENDAFTARAN HAK DIATAS HAK", 5, R"({"rawAkta":[{},{}]})"),
              (QStringList{"S5 Akta Hak Diatas Hak (5) lebih dari satu", right, unbound}));
    EXPECT_EQ(check("PENDAFTARAN HAK DIATAS HAK", 5, R"({"rawAkta":[{"NOMOR":""}],"rawPPAT":[],"rawDokumenHak":[{"DOKUMENHAKID":"d"}]})"),
              (QStringList{"K5 Nomor Akta Hak Diatas Hak (5) belum terisi", "K5 Tanggal Akta Hak Diatas Hak (5) belum terisi",
                           "K5 PPAT pembuat Akta Hak Diatas Hak (5) belum terisi",
                           "S5 Dokumen hak diatas hak (5) tidak memiliki tipe dokumen", right}));
    const QByteArray deed = R"({"rawPPAT":[],"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawAkta":[{"NOMOR":"3","TANGGAL":"2020-01-01T00:00:00","PEMBUATDOKUMENID":"pp","TIPE":"%1"}]})";
    EXPECT_EQ(check("PENDAFTARAN HAK DIATAS HAK", 5, QByteArray(deed).replace("%1", "Akta Hak Diatas Hak")),
              QStringList{right});
    EXPECT_EQ(check("PENDAFTARAN HAK DIATAS HAK", 5, QByteArray(deed).replace("%1", "AKTA PEMBAGIAN HAK BERSAMA")),
              (QStringList{"S5 Tipe Akta Pendaftaran Hak Diatas Hak (5) tidak sesuai, seharusnya Akta Hak Diatas Hak tetapi terdata AKTA PEMBAGIAN HAK BERSAMA",
                           right}));
}

TEST_F(RightsOnRightsRules, HakDiatasHak)
{
    EXPECT_EQ(check("HAK DIATAS HAK", 5, R"({"rawDokumenHak":[{"DOKUMENHAKID":"d","STATUSHAPUS":"1"}]})"),
              QStringList{"K5 HAK DIATAS HAK (5) tidak terikat dengan hak diatasnya"});
    EXPECT_EQ(check("HAK DIATAS HAK", 5, "{}", 500),
              QStringList{"S5 Gagal mengambil data pemberian hak diatas hak dari server. Cobalah beberapa saat lagi"});
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanHakDiatasHak"));
}

using SplitRules = RightsTransferRuleTest;

TEST_F(SplitRules, ResultDocumentsPerMember)
{
    EXPECT_EQ(check("PEMECAHAN", 6, R"({"rawDokumenHak":[{"DOKUMENHAKID":"a","STATUSHAPUS":"1"},{"DOKUMENHAKID":"b"}]})"),
              QStringList{});
    EXPECT_EQ(check("PENGGABUNGAN", 6, "{}"),
              QStringList{"K6 Penggabungan (6) tidak terikat dengan hasil penggabungannya"});
    EXPECT_EQ(check("PENGGABUNGAN", 6, R"({"rawDokumenHak":[{"DOKUMENHAKID":"a","STATUSHAPUS":"1"}]})"),
              QStringList{"K6 Penggabungan (6) tidak terikat dengan hasil penggabungannya"});
    EXPECT_EQ(check("PEMISAHAN", 6, R"({"rawDokumenHak":[]})"),
              QStringList{"K6 Pemisahan (6) tidak terikat dengan hasil pemisahannya"});
    EXPECT_EQ(check("PEMECAHAN", 6, "{}"), QStringList{"K6 Pemecahan (6) tidak terikat dengan hasil pemecahannya"});
    addRightOfEntry();
    EXPECT_EQ(check("Hak Milik Rumah Susun", 6, "{}"),
              (QStringList{"S6 Hak Milik Rumah Susun (6) memiliki Hak Atas Tanah",
                           "K6 Pemberian Rumah Susun (6) tidak terikat dengan satuan rumah susunnya"}));
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanHakMilikRumahSusun"), QStringList{serviceId("x")});
    EXPECT_EQ(check("HAK MILIK SATUAN RUMAH SUSUN", 6, "{}", 404),
              QStringList{"S6 Gagal mengambil data pemberian hak milik satuan rumah susun dari server. Cobalah beberapa saat lagi"});
}

// Two merges of one book: the single slot keeps both records by entry and is written as the
// later entry's.
TEST_F(SplitRules, SingleSlotKeepsEveryEntrysRecord)
{
    fake.answerJson("getrawdatapenggabungan", IdCipher::reencipher(serviceId("m1")), R"({"rawDokumenHak":[{"DOKUMENHAKID":"first"}]})");
    fake.answerJson("getrawdatapenggabungan", R"({"rawDokumenHak":[{"DOKUMENHAKID":"second"}]})");
    const RegisterEntry m1 = entry(QStringLiteral("m1"), 3, QStringLiteral("PENGGABUNGAN"));
    const RegisterEntry m2 = entry(QStringLiteral("m2"), 5, QStringLiteral("PENGGABUNGAN"));
    LandBookDetail d = book;
    d.rawCatatan->append(m1);
    d.rawCatatan->append(m2);
    auto r = makeRun(fake, d);
    await(checkLandBookEntry(r, m2));
    await(checkLandBookEntry(r, m1));
    EXPECT_TRUE(r->findings.isEmpty());
    EXPECT_EQ(r->detail->entryRecords.entryIds("catatanPenggabungan"), (QStringList{m2.CATATANID, m1.CATATANID}));
    const auto* written = r->detail->entryRecords.written<PemecahanRawRecord>("catatanPenggabungan");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->CATATANID, m2.CATATANID);
}

class WakafRule : public RightsTransferRuleTest {
protected:
    void SetUp() override { fake.answerJson("getrawwakif", "[]"); }
    // The entry opened the book record of the book on screen.
    void openBook() { book.rawBukuTanah->first().BUKUTANAHHATID = serviceId(QStringLiteral("x")); }
};

TEST_F(WakafRule, NoBookRecordOpened)
{
    addRightOfEntry();
    EXPECT_EQ(check("WAKAF", 4, "{}"),
              (QStringList{"S4 WAKAF (4) memiliki Hak Atas Tanah", "K4 Wakaf (4) tidak terikat dengan hasil perubahannya",
                           "K4 Wakaf (4) tidak memiliki Akta/Berita Acara", "K0 WAKAF tidak memiliki wakif"}));
    // The wakifs of the book's own rights document.
    EXPECT_EQ(fake.queryValue("getrawwakif", "dokumenid"), IdCipher::reencipher(book.rawDokumenHak->DOKUMENHAKID));

    // No land right made by the entry: the wakifs are judged all the same.
    book = soundBook();
    EXPECT_EQ(check("WAKAF", 4, R"({"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawBeritaAcara":[{"TIPE":"BA","NOMOR":"1"}]})"),
              (QStringList{"+K4 Wakaf (4) memiliki berita acara", "K4 Tanggal Berita Acara (4) belum terisi",
                           "K4 Penanda Tangan Berita Acara (4) belum terisi", "K0 WAKAF tidak memiliki wakif"}));
}

TEST_F(WakafRule, BookRecordOpened)
{
    openBook();
    addRightOfEntry();
    fake.forgetAnswers("getrawwakif");
    fake.answerJson("getrawwakif",
                    R"([{"PEMILIKID":"w","TIPEPEMILIKID":1,"NAMA":"Hj. Aminah","TEMPATLAHIR":"Arunika","TANGGALLAHIR":"1950-01-01T00:00:00","PORSI":1}])");
    EXPECT_EQ(check("WAKAF", 4, R"({"rawDokumenHak":[{"DOKUMENHAKID":"d"}],"rawAkta":[{"NOMOR":""}],"rawBeritaAcara":[{"TIPE":"BA"}]})"),
              (QStringList{"K4 Wakaf (4) terikat dengan hak lain",
                           "K4 Wakaf (4) memiliki akta ikrar wakaf dan berita acara ganti rugi benda wakaf",
                           "+K4 Wakaf (4) memiliki akta", "K4 Nomor Akta (4) belum terisi",
                           "K4 Tanggal Akta (4) belum terisi", "K4 Penanda Tangan akta (4) belum terisi",
                           "+K0 Data pemilik pada catatan WAKAF sudah valid"}));
    // The wakifs are filed with the land right made by the entry.
    const auto& rights = run->detail->rawHakAtasTanah.value();
    ASSERT_EQ(rights.size(), 2);
    ASSERT_TRUE(rights[1].RAWPEMILIK);
    EXPECT_EQ(rights[1].RAWPEMILIK->value(0).NAMA, "Hj. Aminah");
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanWakaf"), QStringList{serviceId("x")});

    // Only a deleted land right made by it; no deeds and an empty report list; no wakif answer.
    book = soundBook();
    openBook();
    addRightOfEntry(QStringLiteral("1"));
    fake.forgetAnswers("getrawwakif");
    fake.answer("getrawwakif", FakeDocumentService::status(500));
    EXPECT_EQ(check("WAKAF", 4, R"({"rawDokumenHak":[{"DOKUMENHAKID":"d","STATUSHAPUS":"1"}],"rawBeritaAcara":[]})"),
              (QStringList{"S4 WAKAF (4) tidak memiliki Hak Atas Tanah", "+K4 Wakaf (4) memiliki berita acara",
                           "S0 Gagal mengambil data wakif dari server. Cobalah beberapa saat lagi"}));
}

TEST_F(WakafRule, FailedFetchAsksNoWakifs)
{
    EXPECT_EQ(check("WAKAF", 4, "{}", 404),
              QStringList{"S4 Gagal mengambil data wakaf dari server. Cobalah beberapa saat lagi"});
    EXPECT_TRUE(fake.requestsFor("getrawwakif").isEmpty());
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanWakaf"));
}

// The wakif finding of one waqf entry comes after its own, even while another entry's
// findings arrive between the two answers.
TEST_F(WakafRule, WakifFindingAfterTheEntrysOwn)
{
    fake.answerJson("getrawdatawakaf", "{}");
    fake.answerJson("getrawdatapemecahan", "{}");
    fake.holdOnly({"getrawwakif", "getrawdatapemecahan"});
    const RegisterEntry w = entry(QStringLiteral("x"), 4, QStringLiteral("WAKAF"));
    const RegisterEntry p = entry(QStringLiteral("p"), 5, QStringLiteral("PEMECAHAN"));
    LandBookDetail d = book;
    d.rawCatatan->append(w);
    d.rawCatatan->append(p);
    auto r = makeRun(fake, d);
    auto first = checkLandBookEntry(r, w);
    auto second = checkLandBookEntry(r, p);
    while (fake.heldCount() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    fake.releaseAll();
    await(std::move(first));
    await(std::move(second));
    EXPECT_EQ(tags(r->findings),
              (QStringList{"K4 Wakaf (4) tidak terikat dengan hasil perubahannya",
                           "K4 Wakaf (4) tidak memiliki Akta/Berita Acara",
                           "K5 Pemecahan (5) tidak terikat dengan hasil pemecahannya",
                           "K0 WAKAF tidak memiliki wakif"}));
}

} // namespace
