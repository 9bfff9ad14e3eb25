#include "rules/mortgage/MortgageEntryFixture.h"

namespace {

const QByteArray kSignedBookEntry =
    R"({"CATATANID":"x","TANGGALPENERBITAN":"2020-01-01","NAMAPEJABATPENERBITAN":"Kepala","NAMAPEGAWAIPENERBITAN":"Budi"})";
const QByteArray kOneLiveLink = R"([{"STATUSHAPUS":"0"},{"STATUSHAPUS":"1"}])";
const QByteArray kValidHolders = R"([{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Bank A"}])";

QByteArray deed(const char* type)
{
    return R"([{"NOMOR":"1","TANGGAL":"2020-01-01","PEMBUATDOKUMENID":"N","TIPE":")" + QByteArray(type) + R"("}])";
}

// The mortgage right of the book's first entry, with its holder.
QByteArray rights(int count = 1)
{
    QByteArray out = "[";
    for (int i = 0; i < count; ++i)
        out += QByteArray(i ? "," : "") + R"({"HAKTANGGUNGANID":)" + idJson("ht0") + R"(,"PEMILIKID":)"
               + idJson(i ? "holder-2" : "holder-1") + "}";
    return out + "]";
}

// A creditor-change record in order but for the changed members (a null value drops one).
QByteArray creditorChange(const char* deedType, std::initializer_list<std::pair<const char*, QByteArray>> changes = {})
{
    QList<std::pair<const char*, QByteArray>> members{{"rawDaftarIsian", "[]"}, {"rawHTHat", kOneLiveLink},
                                                     {"rawHakTanggungan", rights()}, {"rawCatatan", kSignedBookEntry},
                                                     {"rawAkta", deed(deedType)}};
    for (const auto& [key, value] : changes)
        for (auto& m : members)
            if (qstrcmp(m.first, key) == 0)
                m.second = value;
    QByteArray out = "{";
    for (const auto& [key, value] : members)
        if (!value.isNull())
            out += QByteArray(out.size() > 1 ? "," : "") + "\"" + QByteArray(key) + "\":" + value;
    return out + "}";
}

class MortgageChangeRoutines : public MortgageEntryTest {
protected:
    void SetUp() override { fake.answerJson("getrawpemilik", kValidHolders); }
    const QString validHolders = "Data pemilik pada catatan CESSIE sudah valid|Kelengkapan|lulus|0";
};

TEST_F(MortgageChangeRoutines, SoundCessieAndItsDeedBlock)
{
    EXPECT_EQ(lines(checkWith("CESSIE", "getrawdatacessiebtht", creditorChange("akta cessie"))),
              (QStringList{validHolders, "Cessie (5) terikat dengan 1 hak tanggungan|Struktur|lulus|5"}));
    EXPECT_EQ(lines(checkWith("CESSIE", "getrawdatacessiebtht",
                              creditorChange("AKTA CESSIE", {{"rawAkta", R"([{},{}])"}}))),
              (QStringList{validHolders, "Cessie (5) terikat dengan 1 hak tanggungan|Struktur|lulus|5",
                           "Akta Cessie (5) lebih dari satu|Struktur|gagal|5"}));
    // The deed maker is read from PEMBUATDOKUMENID; a deed without a type is of the empty type.
    EXPECT_EQ(lines(checkWith("MERGER HAK TANGGUNGAN", "getrawdatamergerhtbtht",
                              creditorChange("", {{"rawAkta", R"([{"NAMANOTARIS":"N"}])"},
                                                  {"rawCatatan", "{}"}}))).mid(2),
              (QStringList{"Catatan Merger (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya|Kelengkapan|gagal|5",
                           "Catatan Merger (5) belum dilengkapi jabatan penandatangan|Kelengkapan|gagal|5",
                           "Catatan Merger (5) belum dilengkapi pejabat penandatangan|Kelengkapan|gagal|5",
                           "Nomor Akta Merger (5) belum terisi|Kelengkapan|gagal|5",
                           "Tanggal Akta Merger (5) belum terisi|Kelengkapan|gagal|5",
                           "Notaris pembuat Akta Merger (5) belum terisi|Kelengkapan|gagal|5",
                           "Tipe Akta Peleburan tidak sesuai, seharusnya Akta Peleburan tetapi terdata |Struktur|gagal|5"}));
    EXPECT_EQ(lines(checkWith("MERGER HAK TANGGUNGAN ONLINE", "getrawdatamergerhtbtht", creditorChange("AKTA JUAL BELI"))).last(),
              "Tipe Akta Peleburan tidak sesuai, seharusnya Akta Peleburan tetapi terdata AKTA JUAL BELI|Struktur|gagal|5");
}

TEST_F(MortgageChangeRoutines, CreditorChangeGaps)
{
    EXPECT_EQ(lines(checkWith("SUBROGASI", "getrawdatasubrogasibtht",
                              creditorChange("AKTA SUBROGASI", {{"rawDaftarIsian", QByteArray()}, {"rawHTHat", QByteArray()},
                                                                {"rawCatatan", QByteArray()}, {"rawAkta", QByteArray()}}))),
              (QStringList{"SUBROGASI (5) tidak memiliki daftar isian|Struktur|gagal|5",
                           "Subrogasi (5) tidak memiliki hak tanggungan|Struktur|gagal|5",
                           "Subrogasi (5) tidak memiliki catatan pada Buku Tanah HT|Struktur|gagal|5",
                           "Subrogasi (5) tidak memiliki akta|Kelengkapan|gagal|5"}));
    // All links deleted: no holder is asked for.
    EXPECT_EQ(lines(checkWith("GANTI NAMA PEMEGANG HAK TANGGUNGAN", "getrawdatagantinamahtbtht",
                              creditorChange("AKTA GANTI NAMA", {{"rawHTHat", R"([{"STATUSHAPUS":"1"}])"}, {"rawAkta", "[]"}}))),
              (QStringList{"Ganti Nama Pemegang Hak Tanggungan (5) tidak terikat hak tanggungan|Struktur|gagal|5",
                           "Akta Ganti Nama (5) harus terisi|Kelengkapan|gagal|5"}));
    // Live links but no mortgage rights in the record: no holder to check, the count stands.
    EXPECT_EQ(lines(checkWith("CESSIE", "getrawdatacessiebtht", creditorChange("AKTA CESSIE", {{"rawHakTanggungan", QByteArray()}}), 6, "r")),
              QStringList{"Cessie (6) terikat dengan 1 hak tanggungan|Struktur|lulus|6"});
    EXPECT_TRUE(fake.requestsFor("getrawpemilik").isEmpty());
}

TEST_F(MortgageChangeRoutines, TwoRightsTwoHolderChecksBeforeTheVerdictAndEveryLiveLinkCounts)
{
    const QList<Finding> f = checkWith("CESSIE ONLINE", "getrawdatacessiebtht",
                                       creditorChange("AKTA CESSIE", {{"rawHakTanggungan", rights(2)},
                                                                      {"rawHTHat", R"([{},{"STATUSHAPUS":"0"},{"STATUSHAPUS":"1"}])"}}));
    EXPECT_EQ(fake.requestsFor("getrawpemilik").size(), 2);
    EXPECT_EQ(lines(f), (QStringList{"Data pemilik pada catatan CESSIE ONLINE sudah valid|Kelengkapan|lulus|0",
                                     "Data pemilik pada catatan CESSIE ONLINE sudah valid|Kelengkapan|lulus|0",
                                     "Cessie (5) terikat dengan 2 hak tanggungan|Struktur|lulus|5"}));
    // The holders are filed in the record's mortgage rights.
    const auto* kept = book->entryRecords.records<CessieRawRecord>("catatanCessie");
    ASSERT_TRUE(kept && kept->size() == 1);
    EXPECT_TRUE(kept->first().rawHakTanggungan->at(1).RAWPEMILIK.has_value());
}

TEST_F(MortgageChangeRoutines, HolderTexts)
{
    struct Case {
        QByteArray owners;
        QString verdict;
    };
    const Case cases[] = {
        {R"([{"PORSI":"1","TIPEPEMILIKID":11,"NAMA":"Ani","TANGGALLAHIR":"x"}])", "Data pemilik pada catatan CESSIE sudah valid"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":1,"NAMA":"Ani","TANGGALLAHIR":"x"}])",
         "Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Pemilik hak tanggungan Ani: tempat lahir belum diisi"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":1}])",
         "Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Nama pemilik hak tanggungan belum terisi"
         "Pemilik hak tanggungan -: tempat lahir belum diisiKepemilikan hak tanggungan Anonim: tanggal lahir belum diisi"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":36,"NAMA":"Koperasi"},{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Bank"}])",
         "Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Tipe pemilik hak tanggungan Koperasi (36) tidak valid"
         "Pemilik hak tanggungan Bank sudah terisi lengkap"},
        // Gaps the check cannot judge further are remarks, never an abort.
        {R"([{"PORSI":"1","NAMA":"Budi"},{"PORSI":"1","TIPEPEMILIKID":7}])",
         "Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Tipe pemilik hak tanggungan Budi () tidak valid"
         "Tipe pemilik hak tanggungan  (7) tidak validNama pemilik hak tanggungan belum terisi"},
    };
    int n = 0;
    for (const Case& c : cases) {
        fake.answerJson("getrawpemilik", c.owners);
        const QList<Finding> f = checkWith("CESSIE", "getrawdatacessiebtht", creditorChange("AKTA CESSIE"), 5,
                                           qPrintable(QString("h%1").arg(++n)));
        ASSERT_EQ(f.size(), 2) << qPrintable(c.verdict);
        EXPECT_EQ(f[0].message, c.verdict);
        EXPECT_EQ(f[0].sequence, 0);
    }
}

TEST_F(MortgageChangeRoutines, NoHoldersNamesTheEntryThatMadeTheRight)
{
    fake.answerJson("getrawpemilik", "[]");
    EXPECT_EQ(lines(checkWith("CESSIE", "getrawdatacessiebtht", creditorChange("AKTA CESSIE"))).first(),
              "HAK TANGGUNGAN tidak memiliki pemilik|Kelengkapan|gagal|0");
    (*book->rawCatatan)[0].TIPE.reset();
    EXPECT_EQ(lines(checkWith("CESSIE", "getrawdatacessiebtht", creditorChange("AKTA CESSIE"), 6, "n2")).first(),
              "Tanpa tipe  tidak memiliki pemilik|Kelengkapan|gagal|0");
    // The verdict names the entry as the book holds it; an entry the book does not hold is
    // "Tanpa tipe".
    fake.answerJson("getrawpemilik", kValidHolders);
    EXPECT_EQ(lines(check(entry("absent", 7, QStringLiteral("CESSIE")), false)).first(),
              "Data pemilik pada catatan Tanpa tipe sudah valid|Kelengkapan|lulus|0");
    fake.answer("getrawpemilik", FakeDocumentService::status(500));
    EXPECT_EQ(lines(checkWith("CESSIE", "getrawdatacessiebtht", creditorChange("AKTA CESSIE"), 8, "f")),
              (QStringList{"Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi|Sistem|gagal|0",
                           "Cessie (8) terikat dengan 1 hak tanggungan|Struktur|lulus|8"}));
}

TEST_F(MortgageChangeRoutines, SeveralNameChangesEachFiled)
{
    for (const char* name : {"g1", "g2", "g3"})
        checkWith("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE", "getrawdatagantinamahtbtht", creditorChange("AKTA GANTI NAMA"), 4, name);
    EXPECT_EQ(book->entryRecords.entryIds("catatanGantiNamaHakTanggungan"),
              (QStringList{serviceId("g1"), serviceId("g2"), serviceId("g3")}));
}

TEST_F(MortgageChangeRoutines, DataChange)
{
    const QByteArray record = rawRecord({{"rawHTHat", kOneLiveLink}, {"rawCatatanHT", "{}"},
                                         {"rawHakTanggungan", rights()}, {"rawAkta", deed("AKTA HAK TANGGUNGAN")},
                                         {"rawBukuTanahHT", R"({"NOMOR":"1","TAHUN":2020})"}});
    book->rawHakTanggungan->append(mortgageRightOf("m"));
    EXPECT_EQ(lines(checkWith("Perubahan Data", "getrawdataperubahandatahtbtht", record)),
              (QStringList{"Perubahan Data (5) memiliki hak tanggungan|Struktur|gagal|5",
                           "Data pemilik pada catatan Perubahan Data sudah valid|Kelengkapan|lulus|0",
                           "Hak Tanggungan (5) terikat dengan 1 hak tanggungan|Struktur|lulus|5",
                           "Buku Tanah Hak Tanggungan (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya|Kelengkapan|gagal|5",
                           "Buku Tanah Hak Tanggungan (5) belum dilengkapi jabatan penandatangan|Kelengkapan|gagal|5",
                           "Buku Tanah Hak Tanggungan (5) belum dilengkapi pejabat penandatangan|Kelengkapan|gagal|5",
                           "Buku Tanah Hak Tanggungan (5) telah terisi|Struktur|lulus|5"}));
    EXPECT_EQ(lines(checkWith("PERUBAHAN DATA", "getrawdataperubahandatahtbtht",
                              R"({"rawAkta":[{"TIPE":"AKTA HAK TANGGUNGAN","NOMOR":"1","TANGGAL":"x"}]})", 6, "p")),
              (QStringList{"Hak Tanggungan (6) tidak memiliki hak tanggungan|Struktur|gagal|6",
                           "Hak Tanggungan (6) tidak memiliki catatan pertama pada Buku Tanah HT|Struktur|gagal|6",
                           "PPAT pembuat Akta Hak Tanggungan (6) belum terisi|Kelengkapan|gagal|6",
                           "Hak Tanggungan (6) tidak memiliki Buku Tanah Hak Tanggungan|Struktur|gagal|6"}));
    fake.answer("getrawdataperubahandatahtbtht", FakeDocumentService::status(401));
    EXPECT_EQ(lines(check(entry("q", 7, QStringLiteral("PERUBAHAN DATA")))),
              QStringList{"Gagal mengambil data PERUBAHAN DATA dari server. Cobalah beberapa saat lagi|Sistem|gagal|7"});
}

TEST_F(MortgageChangeRoutines, Release)
{
    EXPECT_EQ(lines(checkWith("ROYA", "getrawdataroyabtht", rawRecord({{"rawSurat", "{}"}, {"rawDaftarIsian", "[]"}}))),
              QStringList{"Roya (5) tidak terikat ke hak tanggungan|Struktur|gagal|5"});
    book->rawHakTanggungan->append(mortgageRightOf("r"));
    EXPECT_EQ(lines(checkWith("ROYA ONLINE", "getrawdataroyabtht",
                              rawRecord({{"rawHTHat", R"([{"STATUSHAPUS":"1"}])"}, {"rawCatatanRelasi", "[]"}}), 6, "r")),
              (QStringList{"ROYA ONLINE (6) tidak memiliki surat roya|Struktur|gagal|6",
                           "ROYA ONLINE (6) tidak memiliki daftar isian|Struktur|gagal|6",
                           "ROYA ONLINE (6) memiliki hak tanggungan|Struktur|gagal|6",
                           "Roya (6) tidak terikat hak tanggungan|Struktur|gagal|6",
                           "Catatan Roya (6) terikat catatan hak tanggungan|Struktur|lulus|6"}));
    EXPECT_EQ(lines(checkWith("ROYA", "getrawdataroyabtht",
                              rawRecord({{"rawSurat", "{}"}, {"rawDaftarIsian", "[]"}, {"rawHTHat", kOneLiveLink}}), 7, "s")),
              QStringList{"Catatan Roya (7) tidak terikat catatan hak tanggungan|Struktur|gagal|7"});
    EXPECT_EQ(book->entryRecords.entryIds("catatanRoya").size(), 3);
    EXPECT_TRUE(fake.requestsFor("getrawpemilik").isEmpty());
}

// ---- inheritance and court orders ----

class TransferLetterRoutines : public MortgageEntryTest {
protected:
    // A guarded entry: a mortgage right carries its id.
    QList<Finding> transfer(const char* type, const char* operation, const QByteArray& answer,
                            const char* name = "w")
    {
        book->rawHakTanggungan->append(mortgageRightOf(QString::fromLatin1(name)));
        return checkWith(type, operation, answer, 5, name);
    }
};

TEST_F(TransferLetterRoutines, Inheritance)
{
    EXPECT_EQ(lines(transfer("PEWARISAN HAK TANGGUNGAN ONLINE", "getrawdatawarisbtht",
                             R"({"rawDaftarIsian":[],"rawSurat":[{"TANGGAL":"x","PEMBUATDOKUMEN":"L","SELAKU":"L","TIPE":"surat keterangan warisan"},
                                                                 {"TANGGAL":"x","PEMBUATDOKUMEN":"L","SELAKU":"L","TIPE":"SURAT KETERANGAN WARISAN"}]})")),
              (QStringList{"Nomor surat waris (5) belum terisi|Kelengkapan|gagal|5",
                           "Nomor surat waris (5) belum terisi|Kelengkapan|gagal|5"}));
    EXPECT_EQ(lines(transfer("PEWARISAN HAK TANGGUNGAN ONLINE", "getrawdatawarisbtht", R"({"rawDaftarIsian":[],"rawSurat":[]})", "w2")),
              QStringList{"Surat waris (5) harus terisi|Kelengkapan|gagal|5"});
    EXPECT_EQ(lines(transfer("PEWARISAN HAK TANGGUNGAN ONLINE", "getrawdatawarisbtht", "{}", "w3")),
              (QStringList{"PEWARISAN HAK TANGGUNGAN ONLINE (5) tidak memiliki daftar isian|Struktur|gagal|5",
                           "Peralihan Karena Waris (5) tidak memiliki surat waris|Kelengkapan|gagal|5"}));
    // A letter without anything: every field in order, then the mismatch with the empty type.
    EXPECT_EQ(lines(transfer("PEWARISAN HAK TANGGUNGAN ONLINE", "getrawdatawarisbtht", R"({"rawDaftarIsian":[],"rawSurat":[{}]})", "w4")),
              (QStringList{"Nomor surat waris (5) belum terisi|Kelengkapan|gagal|5",
                           "Tanggal surat waris (5) belum terisi|Kelengkapan|gagal|5",
                           "Pembuat surat waris (5) belum terisi|Kelengkapan|gagal|5",
                           "Surat belum memiliki selaku (5)|Kelengkapan|gagal|5",
                           "Tipe catatan waris (5) tidak sesuai, seharusnya SURAT KETERANGAN WARISAN tetapi terdata |Struktur|gagal|5"}));
    EXPECT_EQ(book->entryRecords.entryIds("catatanPewarisanHakTanggungan").size(), 4);
}

TEST_F(TransferLetterRoutines, CourtOrder)
{
    EXPECT_EQ(lines(transfer("PENETAPAN/PUTUSAN PENGADILAN", "getrawdataputusanpengadilan",
                             R"({"rawDaftarIsian":[],"rawAmarPengadilan":[{"NOMOR":"1"}]})")),
              QStringList{"Peralihan Karena Putusan Pengadilan (5) tidak memiliki Putusan Pengadilan|Kelengkapan|gagal|5"});
    EXPECT_EQ(lines(transfer("PENETAPAN/PUTUSAN PENGADILAN", "getrawdataputusanpengadilan",
                             R"({"rawDaftarIsian":[],"rawSurat":[{"NOMOR":"1","SELAKU":"Hakim","PEMBUATDOKUMEN":"PN","TIPE":"Putusan"}]})", "c2")),
              (QStringList{"Tanggal Putusan Pengadilan (5) belum terisi|Kelengkapan|gagal|5",
                           "Tipe Putusan Pengadilan (5) tidak sesuai, seharusnya LCOU tetapi terdata Putusan|Struktur|gagal|5"}));
    EXPECT_EQ(lines(transfer("PENETAPAN/PUTUSAN PENGADILAN", "getrawdataputusanpengadilan",
                             R"({"rawDaftarIsian":[],"rawSurat":[{"NOMOR":"1","TANGGAL":"x","SELAKU":"Hakim","TIPE":"lcou"}]})", "c3")),
              QStringList{"Pejabat Pembuat Putusan Pengadilan (5) belum terisi|Kelengkapan|gagal|5"});
    EXPECT_EQ(book->entryRecords.entryIds("catatanPutusanPengadilan").size(), 3);
}

} // namespace
