#include "EntryRuleCases.h"

namespace {

using namespace entrycases;

class Restrictions : public EntryRuleTest {};

const QJsonArray kBlockForms = list({di("DI303"), di("DI307")});

TEST_F(Restrictions, Blokir)
{
    expectCases("BLOKIR", "getrawdatablokir", {
        {"complete", answer({{"rawDaftarIsian", kBlockForms}, {"rawSurat", letter()}}),
         {KP("Blokir (5) memiliki surat")}},
        {"no forms, a land right, no letter",
         answer({}),
         {S("BLOKIR (5) tidak memiliki daftar isian"), S("BLOKIR (5) memiliki Hak Atas Tanah"),
          K("Blokir tidak berelasi dengan surat permintaan blokir"),
          K("Blokir (5) tidak memiliki daftar isian")},
         rightOfX()},
        {"empty forms, a letter of empty fields (its type is not examined)",
         answer({{"rawDaftarIsian", QJsonArray()},
                 {"rawSurat", letter({{"TIPE", gone()}, {"NOMOR", ""}, {"TANGGAL", ""},
                                      {"PEMBUATDOKUMEN", ""}, {"SELAKU", ""}})}}),
         {KP("Blokir (5) memiliki surat"), K("Nomor Surat (5) belum terisi"),
          K("Tanggal Surat (5) belum terisi"), K("Penanda Tangan surat (5) belum terisi"),
          K("Surat belum memiliki selaku (5)"), K("Daftar Isian Blokir (5) harus terisi")}},
        {"two DI303, a DI307 of year 0 and no number",
         answer({{"rawDaftarIsian", list({di("DI303"), di("DI303"), di("DI307", {{"TAHUN", 0}, {"NOMOR", ""}})})},
                 {"rawSurat", letter()}}),
         {KP("Blokir (5) memiliki surat"), K("Blokir (5) memiliki DI303 lebih dari satu"),
          K("Nomor DI 307 Catatan Blokir (5) belum terisi")},
         rightOfX(QStringLiteral(""))},
        {"electronic book: no DI307 asked",
         answer({{"rawDaftarIsian", list({di("DI303", {{"TAHUN", gone()}})})}, {"rawSurat", letter()}}),
         {KP("Blokir (5) memiliki surat"), K("Tahun DI 303 Catatan Blokir (5) belum terisi")},
         noChange, true},
    });
}

TEST_F(Restrictions, BlokirKementerianOnlyItsLandRight)
{
    expectCases("BLOKIR KEMENTERIAN", "getrawdatablokirkementerian", {
        {"empty record", answer({}), {}},
        {"a land right", answer({{"rawDaftarIsian", QJsonArray()}}),
         {S("BLOKIR KEMENTERIAN (5) memiliki Hak Atas Tanah")}, rightOfX(QStringLiteral("0"))},
    });
    EXPECT_EQ(lastRun->detail->entryRecords.entryIds("catatanBlokirKementerian"),
              QStringList{serviceId("x")});
}

TEST_F(Restrictions, PencabutanBlokir)
{
    expectCases("PENCABUTAN BLOKIR", "getrawdatacabutblokir", {
        {"complete", answer({{"rawDaftarIsian", kBlockForms}, {"rawCatatanRelasi", list({relation()})}}),
         {SP("Pencabutan Blokir terikat dengan satu catatan Blokir")}},
        {"no forms, no relations", answer({}),
         {S("PENCABUTAN BLOKIR (5) tidak memiliki daftar isian"),
          K("Pencabutan Blokir (5) tidak memiliki daftar isian"),
          K("Blokir yang dicabut oleh pencabutan blokir belum terisi")}},
        {"electronic book, empty relations",
         answer({{"rawDaftarIsian", list({di("DI303")})}, {"rawCatatanRelasi", QJsonArray()}}),
         {S("Pencabutan Blokir tidak terikat dengan Catatan Blokir")}, noChange, true},
        {"three relations, no DI303",
         answer({{"rawDaftarIsian", list({di("DI307")})},
                 {"rawCatatanRelasi", list({relation(), relation(), relation()})}}),
         {K("Pencabutan Blokir (5) tidak memiliki DI303"),
          SP("Pencabutan Blokir terikat dengan beberapa Catatan Blokir")}},
    });
}

TEST_F(Restrictions, PencabutanBlokirKementerian)
{
    expectCases("PENCABUTAN BLOKIR KEMENTERIAN", "getrawdatacabutblokir", {
        {"no relations, forms never examined", answer({}),
         {K("Blokir yang dicabut oleh pencabutan blokir kementerian belum terisi")}},
        {"empty", answer({{"rawDaftarIsian", QJsonArray()}, {"rawCatatanRelasi", QJsonArray()}}),
         {S("PENCABUTAN BLOKIR KEMENTERIAN (5) memiliki Hak Atas Tanah"),
          S("Pencabutan Blokir Kementerian tidak terikat dengan Catatan Blokir Kementerian")},
         rightOfX()},
        {"one", answer({{"rawCatatanRelasi", list({relation()})}}),
         {SP("Pencabutan Blokir Kementerian terikat dengan satu catatan Blokir Kementerian")}},
        {"two", answer({{"rawCatatanRelasi", list({relation(), relation()})}}),
         {SP("Pencabutan Blokir Kementerian terikat dengan beberapa Catatan Blokir Kementerian")}},
    });
}

TEST_F(Restrictions, SitaPengangkatanSitaStatusQuo)
{
    expectCases("SITA", "getrawdatasita", {
        {"complete", answer({{"rawDaftarIsian", kBlockForms}}), {}},
        {"no forms", answer({{"rawSurat", letter()}}),
         {S("SITA (5) tidak memiliki daftar isian"), K("Sita (5) tidak memiliki daftar isian")}},
        {"two DI303", answer({{"rawDaftarIsian", list({di("DI303"), di("DI303"), di("DI307", {{"TANGGAL", gone()}})})}}),
         {S("Sita (5) memiliki DI303 lebih dari satu"), K("Tanggal DI 307 Catatan Sita (5) belum terisi")}},
        {"electronic book", answer({{"rawDaftarIsian", list({di("DI303")})}}), {}, noChange, true},
    });
    expectCases("PENGANGKATAN SITA", "getrawdatacabutsita", {
        {"complete", answer({{"rawDaftarIsian", kBlockForms}, {"rawCatatanRelasi", list({relation()})}}),
         {SP("Pencabutan Sita terikat dengan satu catatan sita")}},
        {"empty forms, no relations", answer({{"rawDaftarIsian", QJsonArray()}}),
         {K("Daftar Isian Pencabutan Sita (5) harus terisi"),
          S("Sita yang dicabut oleh pencabutan sita belum terisi")}},
        {"electronic book: two DI307 not examined, empty relations",
         answer({{"rawDaftarIsian", list({di("DI303"), di("DI307"), di("DI307")})},
                 {"rawCatatanRelasi", QJsonArray()}}),
         {S("Pencabutan Sita tidak terikat dengan Catatan Sita")}, noChange, true},
        {"two relations", answer({{"rawDaftarIsian", kBlockForms}, {"rawCatatanRelasi", list({relation(), relation()})}}),
         {SP("Pencabutan Sita terikat dengan beberapa Catatan Sita")}},
    });
    expectCases("STATUS QUO", "getrawdatastatusquo", {
        {"two DI307", answer({{"rawDaftarIsian", list({di("DI303"), di("DI307"), di("DI307")})}}),
         {S("Status Quo (5) memiliki DI307 lebih dari satu")}},
        {"no forms, a land right", answer({}),
         {S("STATUS QUO (5) tidak memiliki daftar isian"), S("STATUS QUO (5) memiliki Hak Atas Tanah"),
          K("Status Quo (5) tidak memiliki daftar isian")},
         rightOfX()},
    });
}

TEST_F(Restrictions, PerubahanPenggunaanTanah)
{
    expectCases("PERUBAHAN PENGGUNAAN TANAH", "getrawdataIPPT", {
        {"no forms, a land right", answer({}),
         {S("PERUBAHAN PENGGUNAAN TANAH (5) tidak memiliki daftar isian"),
          S("PERUBAHAN PENGGUNAAN TANAH (5) memiliki Hak Atas Tanah"),
          K("IPPT (5) tidak memiliki daftar isian")},
         rightOfX()},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}}),
         {K("Daftar Isian IPPT (5) harus terisi")}},
        {"complete", answer({{"rawDaftarIsian", list({di("DI301"), di("DI307")})}}), {}},
        {"two DI301, no DI307", answer({{"rawDaftarIsian", list({di("DI301"), di("DI301")})}}),
         {S("IPPT (5) memiliki DI301 lebih dari satu"), K("IPPT (5) tidak memiliki DI307")}},
        {"a DI300 is no DI301", answer({{"rawDaftarIsian", list({di("DI300")})}}),
         {K("IPPT (5) tidak memiliki DI301"), K("IPPT (5) tidak memiliki DI307")}},
        {"electronic book", answer({{"rawDaftarIsian", list({di("DI301", {{"TAHUN", gone()}})})}}),
         {K("Tahun DI 301 Catatan IPPT (5) belum terisi")}, noChange, true},
        {"type as stored",
         answer({}),
         {S("Izin Perubahan Penggunaan Tanah (5) tidak memiliki daftar isian"),
          K("IPPT (5) tidak memiliki daftar isian")},
         noChange, false, QStringLiteral("Izin Perubahan Penggunaan Tanah")},
    });
}

} // namespace
