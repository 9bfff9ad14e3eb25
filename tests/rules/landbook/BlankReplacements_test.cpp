#include "EntryRuleCases.h"

namespace {

using namespace entrycases;

class BlankReplacements : public EntryRuleTest {};

const QJsonArray kBlankForms = list({di("DI301"), di("DI208")});
const QJsonObject kMortgageBook{{"BUKUTANAHHTID", "ht-1"}, {"KANTORID", "3201"}, {"NOMOR", "00124"}, {"TAHUN", 2021}};
const QJsonObject kReplacementBook{{"BUKUTANAHHATID", "bt-new"}, {"VALIDSEJAK", "2021-05-05T00:00:00"}};

TEST_F(BlankReplacements, GantiBlankoAndPenataanBatas)
{
    expectCases("GANTI BLANKO", "getrawdatagantiblanko", {
        {"complete, an empty start date counts",
         answer({{"rawDaftarIsian", kBlankForms}, {"rawBukuTanahHAT", with(kReplacementBook, {{"VALIDSEJAK", ""}})}}),
         {KP("Sertipikat Pengganti (5) telah terisi")}},
        {"boundary setting: no forms, a land right, no replacement book", answer({}),
         {S("PENATAAN BATAS (5) memiliki Hak Atas Tanah"), K("Ganti Blanko (5) tidak memiliki daftar isian"),
          K("Ganti Blanko (5) tidak memiliki Sertipikat Pengganti")},
         rightOfX(), false, QStringLiteral("PENATAAN BATAS")},
        {"electronic book, replacement without start date",
         answer({{"rawDaftarIsian", list({di("DI301", {{"NOMOR", gone()}})})},
                 {"rawBukuTanahHAT", with(kReplacementBook, {{"VALIDSEJAK", gone()}})}}),
         {K("Nomor DI 301 Catatan Ganti Blanko (5) belum terisi")}, noChange, true},
        {"electronic book, no replacement book", answer({{"rawDaftarIsian", kBlankForms}}),
         {K("Ganti Blanko (5) tidak memiliki Sertipikat Pengganti")}, noChange, true},
        {"two DI301, no DI208, no start date",
         answer({{"rawDaftarIsian", list({di("DI301"), di("DI301")})}, {"rawBukuTanahHAT", QJsonObject{{"BUKUTANAHHATID", "b"}}}}),
         {K("Ganti Blanko (5) memiliki DI301 lebih dari satu"), K("Ganti Blanko (5) tidak memiliki DI208"),
          K("Sertipikat Pengganti (5) tidak memiliki tanggal penerbitan")}},
        {"two DI208", answer({{"rawDaftarIsian", list({di("DI301"), di("DI208"), di("DI208")})}, {"rawBukuTanahHAT", kReplacementBook}}),
         {S("Ganti Blanko (5) memiliki DI208 lebih dari satu"), KP("Sertipikat Pengganti (5) telah terisi")}},
    });
}

TEST_F(BlankReplacements, GantiBlankoHakTanggungan)
{
    expectCases("GANTI BLANKO HT", "getrawdatagantiblankoht", {
        {"no forms, no mortgage book", answer({}),
         {S("GANTI BLANKO HT (5) tidak memiliki daftar isian"), S("GANTI BLANKO HT (5) memiliki Hak Atas Tanah"),
          K("GANTI BLANKO HT (5) tidak memiliki daftar isian"),
          S("GANTI BLANKO HT (5) tidak memiliki Buku Tanah Hak Tanggungan")},
         rightOfX()},
        {"two DI301", answer({{"rawDaftarIsian", list({di("DI301"), di("DI301"), di("DI208")})}, {"rawBukuTanahHT", kMortgageBook}}),
         {S("GANTI BLANKO HT (5) memiliki DI301 lebih dari satu"), SP("Buku Tanah Hak Tanggungan (5) telah terisi")}},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawBukuTanahHT", kMortgageBook}}),
         {K("Daftar Isian GANTI BLANKO HT (5) harus terisi"), SP("Buku Tanah Hak Tanggungan (5) telah terisi")}},
    });
}

TEST_F(BlankReplacements, PembatalanPenggantianSertipikat)
{
    expectCases("PEMBATALAN PENGGANTIAN SERTIPIKAT", "getrawdatapembatalangantiblanko", {
        {"complete",
         answer({{"rawDaftarIsian", kBlankForms}, {"rawBukuTanahHAT", kReplacementBook}, {"rawCatatanRelasi", relation()}}),
         {KP("Sertipikat Pengganti (5) telah terisi"),
          SP("Pembatalan Penggantian Blanko terikat dengan Catatan Penggantian Blanko")}},
        {"nothing but a land right", answer({}),
         {S("PEMBATALAN PENGGANTIAN SERTIPIKAT (5) memiliki Hak Atas Tanah"),
          K("Ganti Blanko (5) tidak memiliki daftar isian"),
          K("Ganti Blanko (5) tidak memiliki Sertipikat Pengganti"),
          K("Catatan Penggantian Blanko yang dibatalkan belum terisi")},
         rightOfX()},
        {"two DI208, no start date, linked",
         answer({{"rawDaftarIsian", list({di("DI301"), di("DI208"), di("DI208")})},
                 {"rawBukuTanahHAT", QJsonObject{{"BUKUTANAHHATID", "b"}}}, {"rawCatatanRelasi", relation()}}),
         {S("Ganti Blanko (5) memiliki DI208 lebih dari satu"),
          K("Sertipikat Pengganti (5) tidak memiliki tanggal penerbitan"),
          SP("Pembatalan Penggantian Blanko terikat dengan Catatan Penggantian Blanko")}},
        {"electronic book",
         answer({{"rawDaftarIsian", list({di("DI301", {{"NOMOR", ""}})})}, {"rawBukuTanahHAT", QJsonObject{{"BUKUTANAHHATID", "b"}}}}),
         {K("Nomor DI 301 Catatan Ganti Blanko (5) belum terisi"),
          K("Catatan Penggantian Blanko yang dibatalkan belum terisi")},
         noChange, true},
    });
    EXPECT_EQ(lastRun->detail->entryRecords.entryIds("pembatalanPenggantianSertipikatRecords"),
              QStringList{serviceId("x")});
}

} // namespace
