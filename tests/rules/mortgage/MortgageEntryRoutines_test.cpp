#include "rules/mortgage/MortgageEntryFixture.h"

namespace {

const QByteArray kLiveDocument = R"([{"STATUSHAPUS":"0"}])";
const QByteArray kDeadDocuments = R"([{"STATUSHAPUS":"1"},{"STATUSHAPUS":"1"}])";

QByteArray form(const char* code, const char* rest = R"("NOMOR":"1","TAHUN":2020,"TANGGAL":"2020-01-01")")
{
    return "{\"KODEDI\":\"" + QByteArray(code) + "\"" + (rest[0] ? "," + QByteArray(rest) : QByteArray()) + "}";
}
QByteArray list(std::initializer_list<QByteArray> items)
{
    QByteArray out = "[";
    for (const QByteArray& i : items)
        out += QByteArray(out.size() > 1 ? "," : "") + i;
    return out + "]";
}
const QByteArray kRestrictionForms = list({form("DI303"), form("DI307")});

using RightsChangeRoutines = MortgageEntryTest;

TEST_F(RightsChangeRoutines, VillageChangeResultLinkWithAndWithoutSequence)
{
    EXPECT_EQ(lines(checkWith("GANTI DESA", "getrawdatagantidesa", rawRecord({{"rawDokumenHak", kDeadDocuments}}))),
              QStringList{"Ganti Desa tidak terikat dengan hasil ganti desanya|Kelengkapan|gagal|5"});
    EXPECT_EQ(lines(checkWith("GANTI DESA", "getrawdatagantidesa", "{}", 6, "m2")),
              QStringList{"Ganti Desa (6) tidak terikat dengan hasil ganti desanya|Kelengkapan|gagal|6"});
    // The shared rule names the type as stored, the result link keeps its own words.
    book->rawHakTanggungan->append(mortgageRightOf("m3"));
    EXPECT_EQ(lines(checkWith("GANTI WILAYAH KABUPATEN/KOTA", "getrawdatagantidesa",
                              rawRecord({{"rawDokumenHak", kLiveDocument}}), 7, "m3")),
              QStringList{"GANTI WILAYAH KABUPATEN/KOTA (7) memiliki hak tanggungan|Struktur|gagal|7"});
}

TEST_F(RightsChangeRoutines, UpgradeAndDowngradeFormsRightAndResult)
{
    EXPECT_EQ(lines(checkWith("PENINGKATAN HAK", "getrawdatapeningkatanhak",
                              rawRecord({{"rawDaftarIsian", "[]"}, {"rawDokumenHak", kLiveDocument}}))),
              QStringList{});
    book->rawHakTanggungan->append(mortgageRightOf("d"));
    EXPECT_EQ(lines(checkWith("PENURUNAN HAK", "getrawdatapenurunanhak", "{}", 3, "d")),
              (QStringList{"PENURUNAN HAK (3) tidak memiliki daftar isian|Struktur|gagal|3",
                           "PENURUNAN HAK (3) memiliki hak tanggungan|Struktur|gagal|3",
                           "Penurunan Hak (3) tidak terikat dengan hasil penurunannya|Kelengkapan|gagal|3"}));
    EXPECT_EQ(lines(checkWith("PENINGKATAN HAK", "getrawdatapeningkatanhak",
                              rawRecord({{"rawDaftarIsian", "[]"}, {"rawDokumenHak", kDeadDocuments}}), 4, "u")),
              QStringList{"Peningkatan Hak (4) tidak terikat dengan hasil peningkatannya|Kelengkapan|gagal|4"});
}

TEST_F(RightsChangeRoutines, SplitsTestOnlyTheLiveMortgageRightAndSeparationsAreFiled)
{
    book = std::make_shared<MortgageBookDetail>(mortgageBook());
    book->rawHakTanggungan->append(mortgageRightOf("live"));
    book->rawHakTanggungan->append(mortgageRightOf("dead", QStringLiteral("1")));
    EXPECT_EQ(lines(checkWith("PEMECAHAN", "getrawdatapemecahan", "{}", 2, "live")),
              QStringList{"PEMECAHAN (2) memiliki hak tanggungan|Struktur|gagal|2"});
    EXPECT_EQ(lines(checkWith("PEMECAHAN", "getrawdatapemecahan", "{}", 3, "dead")), QStringList{});

    // Two separations answered in reverse order are filed in the order of their answers.
    fake.answerJson("getrawdatapemisahan", "{}");
    fake.setHolding(true);
    const RegisterEntry first = entry("p1", 8, QStringLiteral("PEMISAHAN"));
    const RegisterEntry second = entry("p2", 9, QStringLiteral("PEMISAHAN"));
    book->rawCatatan->append({first, second});
    auto a = checkMortgageBookEntry(mortgageBookEntryCheck(context(), first));
    auto b = checkMortgageBookEntry(mortgageBookEntryCheck(context(), second));
    fake.releaseInReverse();
    await(std::move(a));
    await(std::move(b));
    EXPECT_EQ(book->entryRecords.entryIds("catatanPemisahan"),
              (QStringList{second.CATATANID, first.CATATANID}));
}

using RestrictionRoutines = MortgageEntryTest;

TEST_F(RestrictionRoutines, AbsentAndEmptyFormLists)
{
    EXPECT_EQ(lines(checkWith("SITA", "getrawdatasita", "{}")),
              (QStringList{"SITA (5) tidak memiliki daftar isian|Struktur|gagal|5",
                           "Sita (5) tidak memiliki daftar isian|Kelengkapan|gagal|5"}));
    EXPECT_EQ(lines(checkWith("BLOKIR", "getrawdatablokir", rawRecord({{"rawDaftarIsian", "[]"}}), 6, "b")),
              QStringList{"Daftar Isian Blokir (6) harus terisi|Kelengkapan|gagal|6"});
    // The type as stored heads the shared rules, the stems stay fixed.
    EXPECT_EQ(lines(checkWith("Sita", "getrawdatasita", "{}", 7, "mixed")),
              (QStringList{"Sita (7) tidak memiliki daftar isian|Struktur|gagal|7",
                           "Sita (7) tidak memiliki daftar isian|Kelengkapan|gagal|7"}));
}

TEST_F(RestrictionRoutines, FormCodesAndFields)
{
    // "DI 303" and "di303" are no DI 303; TAHUN 0 and a blank number are filled.
    const QByteArray forms = list({form("DI 303"), form("di303"),
                                   form("DI307", R"("NOMOR":" ","TAHUN":0,"TANGGAL":"x")")});
    EXPECT_EQ(lines(checkWith("SITA", "getrawdatasita", rawRecord({{"rawDaftarIsian", forms}}))),
              QStringList{"Sita (5) tidak memiliki DI303|Kelengkapan|gagal|5"});
    const QByteArray gaps = list({form("DI303", R"("NOMOR":"","TANGGAL":"x")"), form("DI307")});
    EXPECT_EQ(lines(checkWith("PENGANGKATAN SITA", "getrawdatacabutsita",
                              rawRecord({{"rawDaftarIsian", gaps}, {"rawCatatanRelasi", "[{}]"}}), 2, "g")),
              (QStringList{"Nomor DI 303 Catatan Pencabutan Sita (2) belum terisi|Kelengkapan|gagal|2",
                           "Tahun DI 303 Catatan Pencabutan Sita (2) belum terisi|Kelengkapan|gagal|2",
                           "Pencabutan Sita terikat dengan satu catatan sita|Struktur|lulus|2"}));
    const QByteArray twoDi307 = rawRecord({{"rawDaftarIsian", list({form("DI303"), form("DI307"), form("DI307")})}});
    EXPECT_EQ(lines(checkWith("BLOKIR", "getrawdatablokir", twoDi307, 3, "b")),
              QStringList{"Blokir (3) memiliki DI307 lebih dari satu|Kelengkapan|gagal|3"});
    EXPECT_EQ(lines(checkWith("SITA", "getrawdatasita", twoDi307, 4, "s")),
              QStringList{"Sita (4) memiliki DI307 lebih dari satu|Struktur|gagal|4"});
}

TEST_F(RestrictionRoutines, LiftingsAndMinistryBlock)
{
    EXPECT_EQ(lines(checkWith("PENCABUTAN BLOKIR", "getrawdatacabutblokir",
                              rawRecord({{"rawDaftarIsian", kRestrictionForms}, {"rawCatatanRelasi", "[{},{},{}]"}}))),
              QStringList{"Pencabutan Blokir terikat dengan beberapa Catatan Blokir|Struktur|lulus|5"});
    EXPECT_EQ(lines(checkWith("PENCABUTAN BLOKIR", "getrawdatacabutblokir",
                              rawRecord({{"rawDaftarIsian", kRestrictionForms}}), 6, "n")),
              QStringList{"Blokir yang dicabut oleh pencabutan blokir belum terisi|Kelengkapan|gagal|6"});
    EXPECT_EQ(lines(checkWith("BLOKIR KEMENTERIAN", "getrawdatablokirkementerian", "{}", 2, "k")), QStringList{});
    book->rawHakTanggungan->append(mortgageRightOf("k2"));
    book->rawHakTanggungan->append(mortgageRightOf("k3", QStringLiteral("1")));
    EXPECT_EQ(lines(checkWith("BLOKIR KEMENTERIAN", "getrawdatablokirkementerian", "{}", 3, "k2")),
              QStringList{"BLOKIR KEMENTERIAN (3) memiliki hak tanggungan|Struktur|gagal|3"});
    EXPECT_EQ(lines(checkWith("BLOKIR KEMENTERIAN", "getrawdatablokirkementerian", "{}", 4, "k3")), QStringList{});
}

using NoteRoutines = MortgageEntryTest;

TEST_F(NoteRoutines, LandDisputeCaseNumberOnly)
{
    EXPECT_EQ(lines(checkWith("PERKARA PERTANAHAN", "getrawdatacatatanperkara", R"({"NOMORPERKARA":"   "})")),
              QStringList{"PERKARA PERTANAHAN (5) tidak memiliki nomor perkara|Struktur|gagal|5"});
    EXPECT_EQ(lines(checkWith("PERKARA PERTANAHAN", "getrawdatacatatanperkara", R"({"NOMORPERKARA":"\t"})", 6, "t")),
              QStringList{"PERKARA PERTANAHAN (6) tidak memiliki nomor perkara|Struktur|gagal|6"});
    // No case level is asked of a mortgage book's note.
    EXPECT_EQ(lines(checkWith("PERKARA PERTANAHAN", "getrawdatacatatanperkara", R"({"NOMORPERKARA":"12/PK"})", 7, "n")),
              QStringList{"PERKARA PERTANAHAN (7) memiliki catatan perkara|Struktur|lulus|7"});
    EXPECT_EQ(book->entryRecords.entryIds("catatanPerkaraPertanahan").size(), 3);
}

TEST_F(NoteRoutines, StrataRightLink)
{
    EXPECT_EQ(lines(checkWith("HAK MILIK RUMAH SUSUN", "getrawdatahmsrs", rawRecord({{"rawDokumenHak", kDeadDocuments}}))),
              QStringList{"HAK MILIK RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun|Kelengkapan|gagal|5"});
    EXPECT_EQ(lines(checkWith("HAK MILIK RUMAH SUSUN", "getrawdatahmsrs", rawRecord({{"rawDokumenHak", kLiveDocument}}), 6, "l")),
              QStringList{});
}

const QByteArray kFullLetter = R"([{"NOMOR":"1","TANGGAL":"2020-01-01","PEMBUATDOKUMEN":"Camat","SELAKU":"Camat"}])";
const QByteArray kOneDeed = R"([{"NOMOR":"1","TANGGAL":"2020-01-01","PEMBUATDOKUMENID":"x"}])";

TEST_F(NoteRoutines, DeletionBasisDocuments)
{
    const QString several = "Penghapusan Hak (5) memiliki alas hak lebih dari satu|Kelengkapan|gagal|5";
    const QString letters = "Penghapusan Hak (5) memiliki surat|Kelengkapan|lulus|5";
    EXPECT_EQ(lines(checkWith("PENGHAPUSAN HAK", "getrawdatapenghapusanhak",
                              rawRecord({{"rawDaftarIsian", "[]"}, {"rawSurat", kFullLetter}, {"rawAkta", kOneDeed}}))),
              (QStringList{several, letters}));
    // An empty letter list still takes the letter branch.
    EXPECT_EQ(lines(checkWith("PENGHAPUSAN HAK", "getrawdatapenghapusanhak",
                              rawRecord({{"rawDaftarIsian", "[]"}, {"rawSurat", "[]"}, {"rawAkta", kOneDeed}}))),
              (QStringList{several, letters}));
    EXPECT_EQ(lines(checkWith("PENGHAPUSAN HAK", "getrawdatapenghapusanhak",
                              rawRecord({{"rawDaftarIsian", "[]"}, {"rawSurat", "[{}]"}}))),
              (QStringList{letters, "Nomor Surat (5) belum terisi|Kelengkapan|gagal|5",
                           "Tanggal Surat (5) belum terisi|Kelengkapan|gagal|5",
                           "Penanda Tangan surat (5) belum terisi|Kelengkapan|gagal|5",
                           "Surat belum memiliki selaku (5)|Kelengkapan|gagal|5"}));
    // Regulations are no basis here, and no form code is examined.
    EXPECT_EQ(lines(checkWith("PENGHAPUSAN HAK", "getrawdatapenghapusanhak",
                              rawRecord({{"rawDaftarIsian", list({form("DI 301")})}, {"rawPeraturan", "[{}]"}}))),
              QStringList{"Penghapusan Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan|Kelengkapan|gagal|5"});
    EXPECT_EQ(lines(checkWith("PENGHAPUSAN HAK", "getrawdatapenghapusanhak", R"({"rawSuratKeputusan":[{}]})", 2, "k")),
              (QStringList{"PENGHAPUSAN HAK (2) tidak memiliki daftar isian|Struktur|gagal|2",
                           "Penghapusan Hak (2) memiliki surat keputusan|Kelengkapan|lulus|2",
                           "Nomor Surat Keputusan (2) belum terisi|Kelengkapan|gagal|2",
                           "Tanggal Surat Keputusan (2) belum terisi|Kelengkapan|gagal|2",
                           "Penanda Tangan Surat Keputusan (2) belum terisi|Kelengkapan|gagal|2"}));
}

TEST_F(NoteRoutines, CancellationNamedByItsStoredType)
{
    // The deed's maker is its PEMBUATDOKUMENID, a notary's name does not stand in for it.
    EXPECT_EQ(lines(checkWith("Pembatalan Sertipikat", "getrawdatapembatalansertipikat",
                              rawRecord({{"rawDaftarIsian", "[]"},
                                         {"rawAkta", R"([{"NOMOR":"1","TANGGAL":"x","NAMANOTARIS":"N"}])"},
                                         {"rawAmarPengadilan", "[{}]"}}))),
              (QStringList{"Pembatalan Sertipikat (5) memiliki alas hak lebih dari satu|Kelengkapan|gagal|5",
                           "Pembatalan Sertipikat (5) memiliki akta|Kelengkapan|lulus|5",
                           "Penanda Tangan akta (5) belum terisi|Kelengkapan|gagal|5"}));
    EXPECT_EQ(lines(checkWith("PEMBATALAN SERTIPIKAT", "getrawdatapembatalansertipikat", "{}", 6, "none")),
              (QStringList{"PEMBATALAN SERTIPIKAT (6) tidak memiliki daftar isian|Struktur|gagal|6",
                           "PEMBATALAN SERTIPIKAT (6) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan|Kelengkapan|gagal|6"}));
}

TEST_F(NoteRoutines, MortgageCertificateReplacement)
{
    const QByteArray bookRecord = R"({"NOMOR":"1","TAHUN":2020})";
    const QByteArray twoDi301 = list({form("DI301"), form("DI301"), form("DI208", R"("NOMOR":"1")")});
    EXPECT_EQ(lines(checkWith("GANTI BLANKO HT", "getrawdatagantiblankohtbtht",
                              rawRecord({{"rawDaftarIsian", twoDi301}, {"rawBukuTanahHT", bookRecord}}))),
              (QStringList{"GANTI BLANKO HT (5) memiliki DI301 lebih dari satu|Struktur|gagal|5",
                           "Tahun DI 208 Catatan GANTI BLANKO HT (5) belum terisi|Kelengkapan|gagal|5",
                           "Tanggal DI 208 Catatan GANTI BLANKO HT (5) belum terisi|Kelengkapan|gagal|5",
                           "Buku Tanah (5) telah terisi|Struktur|lulus|5"}));
    // A book record without number and year is a book record all the same.
    EXPECT_TRUE(lines(checkWith("GANTI BLANKO HT", "getrawdatagantiblankohtbtht",
                                rawRecord({{"rawDaftarIsian", twoDi301}, {"rawBukuTanahHT", "{}"}}), 9, "b"))
                    .contains("Buku Tanah (9) telah terisi|Struktur|lulus|9"));
    EXPECT_EQ(lines(checkWith("SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE", "getrawdatagantiblankohtbtht",
                              rawRecord({{"rawDaftarIsian", "[]"}}), 6, "r")),
              (QStringList{"Daftar Isian SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE (6) harus terisi|Kelengkapan|gagal|6",
                           "SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE (6) tidak memiliki Buku Tanah HT|Struktur|gagal|6"}));
    // An electronic-certificate book: no registry-form finding at all.
    electronic = true;
    book->rawHakTanggungan->append(mortgageRightOf("e"));
    EXPECT_EQ(lines(checkWith("GANTI BLANKO HT", "getrawdatagantiblankohtbtht", "{}", 7, "e")),
              (QStringList{"GANTI BLANKO HT (7) memiliki hak tanggungan|Struktur|gagal|7",
                           "GANTI BLANKO HT (7) tidak memiliki Buku Tanah HT|Struktur|gagal|7"}));
    fake.answer("getrawdatagantiblankohtbtht", FakeDocumentService::status(500));
    EXPECT_EQ(lines(check(entry("h", 8, QStringLiteral("SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA HILANG ONLINE")))),
              QStringList{"Gagal mengambil data SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA HILANG ONLINE dari server. Cobalah beberapa saat lagi|Sistem|gagal|8"});
}

} // namespace
