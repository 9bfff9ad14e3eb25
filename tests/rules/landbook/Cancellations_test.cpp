#include "EntryRuleCases.h"

namespace {

using namespace entrycases;

class Cancellations : public EntryRuleTest {};

const QJsonArray kForms = list({di("DI301"), di("DI208")});
const char* kNoBasisPembatalan = "Pembatalan Peralihan Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan";

TEST_F(Cancellations, PembatalanPeralihanHak)
{
    expectCases("PEMBATALAN PERALIHAN HAK", "getrawdatapembatalanperalihan", {
        {"complete", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}}),
         {KP("Pembatalan Peralihan Hak Hak (5) memiliki surat")}, rightOfX()},
        {"no land right, empty forms, an empty letter list beside deeds",
         answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", QJsonArray()}, {"rawAkta", list({deed()})}}),
         {K("Catatan PEMBATALAN PERALIHAN HAK (5) tidak memiliki hak atas tanah"),
          K("Daftar isian PEMBATALAN PERALIHAN HAK (5) harus terisi"),
          K("Pembatalan Peralihan Hak (5) memiliki alas hak lebih dari satu"),
          KP("Pembatalan Peralihan Hak Hak (5) memiliki surat")}},
        {"a DI 301 with a blank is no DI301; the deed's maker signs",
         answer({{"rawDaftarIsian", list({di("DI 301"), di("DI208")})}, {"rawAkta", list({deed({{"PEMBUATDOKUMENID", gone()}})})}}),
         {K("PEMBATALAN PERALIHAN HAK (5) tidak memiliki DI301"), KP("Pembatalan Peralihan Hak (5) memiliki akta"),
          K("Penanda Tangan akta (5) belum terisi")},
         rightOfX()},
        {"nothing", answer({}),
         {S("PEMBATALAN PERALIHAN HAK (5) tidak memiliki daftar isian"), K(kNoBasisPembatalan)}, rightOfX()},
        {"DI301 without number, year and date; court rulings beside decrees",
         answer({{"rawDaftarIsian", list({di("DI301", {{"NOMOR", ""}, {"TAHUN", gone()}, {"TANGGAL", ""}})})},
                 {"rawAmarPengadilan", list({ruling()})}, {"rawSuratKeputusan", list({decree()})}}),
         {K("Nomor DI 301 Catatan PEMBATALAN PERALIHAN HAK (5) belum terisi"),
          K("Tahun DI 301 Catatan PEMBATALAN PERALIHAN HAK (5) belum terisi"),
          K("Tanggal DI 301 Catatan PEMBATALAN PERALIHAN HAK (5) belum terisi"),
          K("PEMBATALAN PERALIHAN HAK (5) tidak memiliki DI208"),
          K("Pembatalan Peralihan Hak (5) memiliki alas hak lebih dari satu"),
          KP("Pembatalan Peralihan Hak (5) memiliki penetapan pengadilan")},
         rightOfX()},
        {"electronic book; decrees only",
         answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawSuratKeputusan", list({decree()})}}),
         {KP("Pembatalan Peralihan Hak (5) memiliki surat keputusan")}, rightOfX(), true},
        {"type as stored",
         answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter({{"TIPE", ""}, {"SELAKU", ""}})})}}),
         {K("Daftar isian pembatalan peralihan hak (5) harus terisi"),
          KP("Pembatalan Peralihan Hak Hak (5) memiliki surat"), K("Surat belum memiliki selaku (5)")},
         rightOfX(), false, QStringLiteral("pembatalan peralihan hak")},
    });
}

// The book's entry "r1" at sequence 4 with its restoration mark.
BookChange restoredEntry(std::optional<QString> statusPemulihan)
{
    return [=](LandBookDetail& d) {
        RegisterEntry r = entry(QStringLiteral("r1"), 4, QStringLiteral("PEMBATALAN PERALIHAN HAK"));
        r.STATUSPEMULIHAN = statusPemulihan;
        d.rawCatatan->append(r);
    };
}

TEST_F(Cancellations, PemulihanHak)
{
    const auto linked = [](std::initializer_list<QJsonValue> relations) {
        return answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}, {"rawCatatanRelasi", list(relations)}});
    };
    expectCases("PEMULIHAN HAK", "getrawdatapemulihanhak", {
        {"no basis, no relation",
         answer({{"rawDaftarIsian", kForms}}),
         {K("Pemulihan Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan"),
          S("Catatan Pemulihan Hak (5) tidak terikat catatan yang dipulihkan")},
         rightOfX()},
        {"empty forms; the first relation's entry is restored",
         answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})},
                 {"rawCatatanRelasi", list({relation(serviceId("r1")), relation(serviceId("r2"))})}}),
         {K("PEMULIHAN HAK (5) harus terisi"), KP("Pemulihan Hak (5) memiliki surat"),
          SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"),
          SP("Catatan Pemulihan Hak (5) memulihkan catatan PEMBATALAN PERALIHAN HAK (4)")},
         both(rightOfX(), restoredEntry(QStringLiteral("1")))},
        {"the restored entry is not marked", linked({relation(serviceId("r1"))}),
         {KP("Pemulihan Hak (5) memiliki surat"), SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"),
          S("Catatan Pemulihan Hak (5) belum memulihkan catatan")},
         both(rightOfX(), restoredEntry(QStringLiteral("0")))},
        {"an empty mark counts as restored", linked({relation(serviceId("r1"))}),
         {KP("Pemulihan Hak (5) memiliki surat"), SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"),
          SP("Catatan Pemulihan Hak (5) memulihkan catatan PEMBATALAN PERALIHAN HAK (4)")},
         both(rightOfX(), restoredEntry(QStringLiteral("")))},
        {"the restored entry is not in the book", linked({relation(serviceId("elsewhere"))}),
         {KP("Pemulihan Hak (5) memiliki surat"), SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"),
          S("Catatan Pemulihan Hak (5) belum memulihkan catatan")},
         rightOfX()},
        {"empty relations; the deed's maker signs",
         answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"PEMBUATDOKUMENID", ""}})})}, {"rawCatatanRelasi", QJsonArray()}}),
         {KP("Pemulihan Hak (5) memiliki akta"), K("Penanda Tangan akta (5) belum terisi"),
          S("Catatan Pemulihan Hak (5) tidak terikat catatan yang dipulihkan")},
         rightOfX()},
    });
}

TEST_F(Cancellations, PembatalanSertipikat)
{
    expectCases("PEMBATALAN SERTIPIKAT", "getrawdatapembatalansertipikat", {
        {"no land right is asked; decrees of no fields",
         answer({{"rawDaftarIsian", kForms}, {"rawSuratKeputusan", list({QJsonObject()})}}),
         {KP("Pembatalan Sertipikat (5) memiliki surat keputusan"), K("Nomor Surat Keputusan (5) belum terisi"),
          K("Tanggal Surat Keputusan (5) belum terisi"), K("Penanda Tangan Surat Keputusan (5) belum terisi")}},
        {"empty forms, an empty deed list beside a decree",
         answer({{"rawDaftarIsian", QJsonArray()}, {"rawAkta", QJsonArray()}, {"rawSuratKeputusan", list({decree()})}}),
         {K("PEMBATALAN SERTIPIKAT (5) harus terisi"), K("Pembatalan Sertipikat (5) memiliki alas hak lebih dari satu"),
          KP("Pembatalan Sertipikat (5) memiliki akta")}},
        {"nothing", answer({}),
         {S("PEMBATALAN SERTIPIKAT (5) tidak memiliki daftar isian"),
          K("Pembatalan Sertipikat (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan")},
         rightOfX()},
        {"the deed's maker signs", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"PEMBUATDOKUMENID", gone()}})})}}),
         {KP("Pembatalan Sertipikat (5) memiliki akta"), K("Penanda Tangan akta (5) belum terisi")}},
    });
}

TEST_F(Cancellations, PenghapusanHakDiatasHak)
{
    const char* noBasis = "Penghapusan Hak Diatas Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan";
    expectCases("PENGHAPUSAN HAK DIATAS HAK", "getrawdatapenghapusanhakdiatashak", {
        {"two live land rights, an empty document list, no basis",
         answer({{"rawDokumenHak", QJsonArray()}}),
         {S("PENGHAPUSAN HAK DIATAS HAK (5) memiliki Hak Atas Tanah"),
          K("PENGHAPUSAN HAK DIATAS HAK (5) tidak terikat dengan hak diatasnya"), K(noBasis)},
         rightOfX(QStringLiteral("0"), 2)},
        {"one live document among deleted ones; two regulations",
         answer({{"rawDokumenHak", list({rightsDoc("1"), rightsDoc("0")})},
                 {"rawPeraturan", list({regulation(), QJsonObject()})}}),
         {KP("Penghapusan Hak Diatas Hak (5) memiliki peraturan"), K("Nomor Peraturan (5) belum terisi"),
          K("Tanggal Peraturan (5) belum terisi"), K("Uraian peraturan (5) belum terisi"),
          K("Nama peraturan (5) belum terisi")},
         rightOfX(QStringLiteral("1"))},
        {"deeds beside regulations, no documents, no forms examined",
         answer({{"rawAkta", list({deed()})}, {"rawPeraturan", list({regulation()})}}),
         {K("PENGHAPUSAN HAK DIATAS HAK (5) tidak terikat dengan hak diatasnya"),
          KP("Penghapusan Hak Diatas Hak (5) memiliki akta")}},
        {"an empty letter list beside deeds",
         answer({{"rawDokumenHak", list({rightsDoc(nullptr)})}, {"rawSurat", QJsonArray()}, {"rawAkta", list({deed()})}}),
         {K("Penghapusan Hak Diatas Hak (5) memiliki alas hak lebih dari satu"),
          KP("Penghapusan Hak Diatas Hak (5) memiliki surat")}},
    });
}

TEST_F(Cancellations, PenghapusanHak)
{
    const char* noBasis = "Penghapusan Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan";
    expectCases("PENGHAPUSAN HAK", "getrawdatapenghapusanhak", {
        {"a regulation without forms", answer({{"rawPeraturan", list({regulation()})}}),
         {KP("Penghapusan Hak (5) memiliki peraturan")}},
        {"nothing", answer({}), {S("PENGHAPUSAN HAK (5) tidak memiliki daftar isian"), K(noBasis)}},
        {"empty forms, an empty regulation list", answer({{"rawDaftarIsian", QJsonArray()}, {"rawPeraturan", QJsonArray()}}),
         {KP("Penghapusan Hak (5) memiliki peraturan")}},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})}}),
         {K("Daftar isian PENGHAPUSAN HAK (5) harus terisi"), KP("Penghapusan Hak (5) memiliki surat")}},
        {"a DI300 and a DI208", answer({{"rawDaftarIsian", list({di("DI300"), di("DI208")})}, {"rawSurat", list({letter()})}}),
         {KP("Penghapusan Hak (5) memiliki surat")}},
        {"a DI301 and a DI300; deeds beside a decree",
         answer({{"rawDaftarIsian", list({di("DI301"), di("DI300")})},
                 {"rawAkta", list({deed({{"NAMANOTARIS", ""}})})}, {"rawSuratKeputusan", list({decree()})}}),
         {K("PENGHAPUSAN HAK (5) memiliki DI 301/300 lebih dari satu"), K("PENGHAPUSAN HAK (5) tidak memiliki DI208"),
          K("Penghapusan Hak (5) memiliki alas hak lebih dari satu"), KP("Penghapusan Hak (5) memiliki akta"),
          K("Penanda Tangan akta (5) belum terisi")}},
        {"only a DI208", answer({{"rawDaftarIsian", list({di("DI208", {{"TANGGAL", gone()}})})}, {"rawSurat", list({letter()})}}),
         {K("PENGHAPUSAN HAK (5) tidak memiliki DI 301/300"), K("Tanggal DI 208 Catatan PENGHAPUSAN HAK (5) belum terisi"),
          KP("Penghapusan Hak (5) memiliki surat")}},
        {"electronic book: a DI301 of no fields, no DI208 asked",
         answer({{"rawDaftarIsian", list({di("DI301", {{"NOMOR", ""}, {"TAHUN", gone()}, {"TANGGAL", ""}})})}, {"rawSurat", list({letter()})}}),
         {K("Nomor DI 301/300 Catatan PENGHAPUSAN HAK (5) belum terisi"),
          K("Tahun DI 301/300 Catatan PENGHAPUSAN HAK (5) belum terisi"),
          K("Tanggal DI 301/300 Catatan PENGHAPUSAN HAK (5) belum terisi"), KP("Penghapusan Hak (5) memiliki surat")},
         noChange, true},
    });
}

TEST_F(Cancellations, PelepasanSebagianHak)
{
    expectCases("PELEPASAN SEBAGIAN HAK", "getrawdatapelepasansebagian", {
        {"forms present, no basis", answer({{"rawDaftarIsian", QJsonArray()}}),
         {K("Pelepasan Sebagian Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan")}},
        {"no forms; decrees only", answer({{"rawSuratKeputusan", list({decree()})}}),
         {S("PELEPASAN SEBAGIAN HAK (5) tidak memiliki daftar isian"),
          KP("Pelepasan Sebagian Hak (5) memiliki surat keputusan")}},
        {"forms never examined; a court ruling of no fields beside a decree",
         answer({{"rawDaftarIsian", list({di("DI999")})}, {"rawAmarPengadilan", list({QJsonObject()})},
                 {"rawSuratKeputusan", list({decree()})}}),
         {K("Pelepasan Sebagian Hak (5) memiliki alas hak lebih dari satu"),
          KP("Pelepasan Sebagian Hak (5) memiliki penetapan pengadilan"), K("Nomor Putusan Pengadilan (5) belum terisi"),
          K("Tanggal Putusan Pengadilan (5) belum terisi"), K("Penanda Tangan putusan pengadilan (5) belum terisi")}},
        {"an empty letter type passes",
         answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter({{"TIPE", ""}, {"SELAKU", ""}})})}}),
         {KP("Pelepasan Sebagian Hak (5) memiliki surat"), K("Surat belum memiliki selaku (5)")}},
    });
}

} // namespace
