#include "EntryRuleCases.h"

namespace {

using namespace entrycases;

class RightsChanges : public EntryRuleTest {};

const QJsonArray kChangeForms = list({di("DI301"), di("DI208"), di("DI307")});

TEST_F(RightsChanges, PendaftaranHakMilikSatuanRumahSusun)
{
    expectCases("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", "getrawdatahmsrs", {
        {"one live rights document among deleted ones",
         answer({{"rawDokumenHak", list({rightsDoc("1"), rightsDoc("0")})}}), {}},
        {"a live land right, no documents", answer({}),
         {S("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (5) memiliki Hak Atas Tanah"),
          K("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun")},
         rightOfX()},
        {"a deleted land right, an empty list", answer({{"rawDokumenHak", QJsonArray()}}),
         {K("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun")},
         rightOfX(QStringLiteral("1"))},
        {"only deleted documents", answer({{"rawDokumenHak", list({rightsDoc("1")})}}),
         {K("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun")}},
    });
}

TEST_F(RightsChanges, PenggantianSertipikat)
{
    expectCases("PENGGANTIAN SERTIPIKAT", "getrawdatagantidesa", {
        {"complete", answer({{"rawDaftarIsian", kChangeForms}, {"rawDokumenHak", list({rightsDoc("1"), rightsDoc("0")})}}), {}},
        {"no forms, a land right, an empty result list", answer({{"rawDokumenHak", QJsonArray()}}),
         {S("PENGGANTIAN SERTIPIKAT (5) memiliki Hak Atas Tanah"),
          K("PENGGANTIAN SERTIPIKAT (5) tidak memiliki daftar isian"),
          K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")},
         rightOfX()},
        {"two DI301, two DI208, no DI307, no result",
         answer({{"rawDaftarIsian", list({di("DI301"), di("DI301"), di("DI208"), di("DI208")})}}),
         {K("PENGGANTIAN SERTIPIKAT (5) memiliki DI301 lebih dari satu"),
          S("PENGGANTIAN SERTIPIKAT (5) memiliki DI208 lebih dari satu"),
          K("PENGGANTIAN SERTIPIKAT (5) tidak memiliki DI307"),
          K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")}},
        {"electronic book: only DI301", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawDokumenHak", list({rightsDoc("0")})}}),
         {}, noChange, true},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {K("Daftar Isian PENGGANTIAN SERTIPIKAT (5) harus terisi")}},
    });
}

TEST_F(RightsChanges, GantiDesa)
{
    expectCases("GANTI DESA", "getrawdatagantidesa", {
        {"no result list", answer({}), {K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")}},
        {"regency change: a land right, an empty result list",
         answer({{"rawDokumenHak", QJsonArray()}}),
         {S("GANTI WILAYAH KABUPATEN/KOTA (5) memiliki Hak Atas Tanah"),
          K("Ganti Desa tidak terikat dengan hasil ganti desanya")},
         rightOfX(), false, QStringLiteral("GANTI WILAYAH KABUPATEN/KOTA")},
        {"only deleted results", answer({{"rawDokumenHak", list({rightsDoc("1")})}}),
         {K("Ganti Desa tidak terikat dengan hasil ganti desanya")}},
        {"forms never examined", answer({{"rawDaftarIsian", QJsonArray()}, {"rawDokumenHak", list({rightsDoc("0")})}}), {}},
    });
}

// A book record that carries the entry "x" as its opening entry; deleted ones count too.
void ownBookOfX(LandBookDetail& d)
{
    LandBook b = d.rawBukuTanah->first();
    b.BUKUTANAHHATID = serviceId(QStringLiteral("x"));
    b.STATUSHAPUS = QStringLiteral("1");
    d.rawBukuTanah->append(b);
}

TEST_F(RightsChanges, PeningkatanAndPenurunanHak)
{
    expectCases("PENINGKATAN HAK", "getrawdatapeningkatanhak", {
        {"own book and a live land right",
         answer({{"rawDaftarIsian", kChangeForms}, {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {S("PENINGKATAN HAK (5) memiliki Hak Atas Tanah"), KP("Perubahan Hak (5) memiliki buku tanah")},
         both(ownBookOfX, rightOfX())},
        {"no forms, no own book, only deleted results",
         answer({{"rawDokumenHak", list({rightsDoc("1")})}}),
         {K("PENINGKATAN HAK (5) tidak memiliki daftar isian"), K("Perubahan Hak (5) tidak memiliki buku tanah"),
          K("Perubahan Hak (5) tidak terikat dengan hasil perubahannya")}},
    });
    expectCases("PENURUNAN HAK", "getrawdatapenurunanhak", {
        {"electronic book, own book, an empty result list",
         answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawDokumenHak", QJsonArray()}}),
         {KP("Perubahan Hak (5) memiliki buku tanah"), K("Perubahan Hak (5) tidak terikat dengan hasil perubahannya")},
         ownBookOfX, true},
    });
}

TEST_F(RightsChanges, PerubahanHakDecidesItsLandRightByItsOwnBook)
{
    const QByteArray sound = answer({{"rawDaftarIsian", kChangeForms}, {"rawDokumenHak", list({rightsDoc("0")})}});
    expectCases("PERUBAHAN HAK", "getrawdatapenurunanhak", {
        {"own book and live land right", sound, {KP("Perubahan Hak (5) memiliki buku tanah")},
         both(ownBookOfX, rightOfX())},
        {"own book, only a deleted land right", sound,
         {S("PERUBAHAN HAK (5) tidak memiliki Hak Atas Tanah"), KP("Perubahan Hak (5) memiliki buku tanah")},
         both(ownBookOfX, rightOfX(QStringLiteral("")))},
        {"no own book, a live land right", sound,
         {S("PERUBAHAN HAK (5) memiliki Hak Atas Tanah"), K("Perubahan Hak (5) tidak memiliki buku tanah")},
         rightOfX()},
        {"no own book, no land right; two DI208 and a DI307 without number",
         answer({{"rawDaftarIsian", list({di("DI301"), di("DI208"), di("DI208"), di("DI307", {{"NOMOR", gone()}})})},
                 {"rawDokumenHak", list({rightsDoc("0")})}}),
         {S("PERUBAHAN HAK (5) memiliki DI208 lebih dari satu"), K("Nomor DI 307 Catatan PERUBAHAN HAK (5) belum terisi"),
          K("Perubahan Hak (5) tidak memiliki buku tanah")}},
    });
}

TEST_F(RightsChanges, EverySingleSlotKeepsEachEntrysRecord)
{
    FakeDocumentService service;
    service.answerJson("getrawdatapenurunanhak", answer({{"rawDokumenHak", list({rightsDoc("0")})}}));
    service.answerJson("getrawdatagantidesa", answer({{"rawDokumenHak", list({rightsDoc("0")})}}));
    auto run = makeRun(service, soundBook());
    const RegisterEntry first = entry("pn1", 5, QStringLiteral("PENURUNAN HAK"));
    const RegisterEntry second = entry("pn2", 6, QStringLiteral("PENURUNAN HAK"));
    const RegisterEntry village = entry("gd", 7, QStringLiteral("GANTI DESA"));
    const RegisterEntry regency = entry("gw", 8, QStringLiteral("GANTI WILAYAH KABUPATEN/KOTA"));
    for (const RegisterEntry& e : {first, second, village, regency})
        await(checkLandBookEntry(run, e));
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPenurunanHak"),
              (QStringList{first.CATATANID, second.CATATANID}));
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanGantiDesa"),
              (QStringList{village.CATATANID, regency.CATATANID}));
}

// The book on screen: its rights document's number and end.
BookChange screenBook(std::optional<QString> nomor, std::optional<QString> validSampai)
{
    return [=](LandBookDetail& d) {
        d.rawDokumenHak->NOMOR = nomor;
        d.rawDokumenHak->VALIDSAMPAI = validSampai;
    };
}

const QJsonObject kRenewalDecree{{"TIPE", "Surat Keputusan Pembaruan"}, {"NOMOR", "5/HGB/2021"},
                                 {"TANGGAL", "2021-04-01T00:00:00"}, {"NAMAPEGAWAI", "Kepala Kantor"},
                                 {"TIPEHAKID", 3}, {"PERIODE", 30}};

TEST_F(RightsChanges, PembaruanHakTanahBersama)
{
    const char* full = "Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap";
    expectCases("PEMBARUAN HAK TANAH BERSAMA", "getrawdatapembaruanhakbersama", {
        {"complete; both numbers absent are equal",
         answer({{"rawDokumenHak", list({QJsonObject{{"DOKUMENHAKID", "d"}}})}, {"rawDaftarIsian", kChangeForms},
                 {"rawSuratKeputusan", list({kRenewalDecree})}}),
         {KP(full, 0)}, rightOfX()},
        {"nothing",
         answer({}),
         {S("Relasi buku tanah tidak ditemukan", 0),
          K("Catatan PEMBARUAN HAK TANAH BERSAMA (5) tidak memiliki hak atas tanah"),
          K("PEMBARUAN HAK TANAH BERSAMA (5) tidak memiliki daftar isian"),
          K("Pembaruan Hak (5) tidak memiliki Surat Keputusan")}},
        {"another number while the book is in force; empty decrees",
         answer({{"rawDokumenHak", list({rightsDoc("0", {{"NOMOR", "00009"}}), rightsDoc("0", {{"NOMOR", "00001"}})})},
                 {"rawDaftarIsian", kChangeForms}, {"rawSuratKeputusan", QJsonArray()}}),
         {S("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu Pembaruan Hak", 0),
          K("Pembaruan Hak (5) tidak memiliki Surat Keputusan")},
         both(rightOfX(), screenBook(QStringLiteral("00001"), std::nullopt))},
        {"another number of an ended book; a deleted decree of no fields",
         answer({{"rawDokumenHak", list({rightsDoc("0", {{"NOMOR", "00009"}})})},
                 {"rawDaftarIsian", kChangeForms}, {"rawSuratKeputusan", list({QJsonObject{{"STATUSHAPUS", "1"}}})}}),
         {K("Surat Keputusan Pembaruan Hak (5) belum ada"), K("Tipe Surat Keputusan Pembaruan Hak belum terisi", 0),
          K("Nomor Surat Keputusan Pembaruan Hak belum diisi", 0), K("Tanggal Surat Keputusan Pembaruan Hak belum diisi", 0),
          K("Penandatangan Surat Keputusan Pembaruan Hak belum diisi", 0),
          K("Tipe Hak dalam Surat Keputusan Pembaruan Hak belum diisi", 0),
          K("Tipe Surat Keputusan Pembaruan Hak belum diisi", 0)},
         both(rightOfX(), screenBook(QStringLiteral("00001"), QStringLiteral("2020-01-01T00:00:00")))},
        {"two decrees in list order: another type, empty number and date, no term; then a fourth right type",
         answer({{"rawDokumenHak", list({QJsonObject()})}, {"rawDaftarIsian", kChangeForms},
                 {"rawSuratKeputusan", list({with(kRenewalDecree, {{"TIPE", "Surat Keputusan Pemberian"}, {"NOMOR", ""},
                                                                   {"TANGGAL", ""}, {"PERIODE", 0}}),
                                             with(kRenewalDecree, {{"TIPEHAKID", 4}, {"PERIODE", gone()}})})}}),
         {K("Tipe Surat Keputusan Pembaruan Hak tidak sesuai", 0), KP(full, 0),
          K("Jangka waktu Surat Keputusan Pembaruan Hak belum diisi", 0), KP(full, 0)},
         rightOfX()},
        {"electronic book: only DI301; an empty relation list finds no relation",
         answer({{"rawDokumenHak", QJsonArray()}, {"rawDaftarIsian", list({di("DI301")})},
                 {"rawSuratKeputusan", list({kRenewalDecree})}}),
         {S("Relasi buku tanah tidak ditemukan", 0), KP(full, 0)}, rightOfX(), true},
    });
}

} // namespace
