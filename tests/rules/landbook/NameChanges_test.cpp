#include "EntryRuleCases.h"

namespace {

using namespace entrycases;

class NameChanges : public EntryRuleTest {};

const QJsonArray kNameForms = list({di("DI301"), di("DI208")});

// The land right of "x" with one owner of the owner type.
BookChange ownedByType(qint64 ownerType, int owners = 1)
{
    return [=](LandBookDetail& d) {
        LandRight r = landRight(QStringLiteral("x"));
        QList<Owner> list;
        for (int i = 0; i < owners; ++i) {
            Owner o;
            o.TIPEPEMILIKID = ownerType;
            o.NAMA = QStringLiteral("PT Sentosa Abadi");
            list.append(o);
        }
        r.RAWPEMILIK = list;
        d.rawHakAtasTanah->append(r);
    };
}

RegisterEntry issuedOn(std::optional<QString> date)
{
    RegisterEntry e = entry(QStringLiteral("x"), 5, QStringLiteral("GANTI NAMA"));
    e.TANGGALPENERBITAN = std::move(date);
    return e;
}

TEST_F(NameChanges, GantiNama)
{
    expectCases("GANTI NAMA", "getrawdatagantinama", {
        {"complete", answer({{"rawDaftarIsian", kNameForms}, {"rawSurat", list({letter()})}}),
         {KP("Ganti Nama (5) memiliki surat")}, ownedByType(1)},
        {"no land right, no forms, a letter of no fields beside decrees",
         answer({{"rawSurat", list({QJsonObject{{"SURATID", "s"}}})}, {"rawSuratKeputusan", list({decree()})}}),
         {K("Catatan GANTI NAMA (5) tidak memiliki hak atas tanah"), S("GANTI NAMA (5) tidak memiliki daftar isian"),
          K("Ganti Nama (5) memiliki alas hak lebih dari satu"), KP("Ganti Nama (5) memiliki surat"),
          K("Tipe Surat (5) belum terisi"), K("Nomor Surat (5) belum terisi"), K("Tanggal Surat (5) belum terisi"),
          K("Penanda Tangan surat (5) belum terisi"), K("Surat belum memiliki selaku (5)")}},
        {"two land rights, one deleted; empty forms; a decree without number; the joint regulation",
         answer({{"rawDaftarIsian", QJsonArray()}, {"rawSuratKeputusan", list({decree({{"NOMOR", gone()}})})}}),
         {K("Catatan GANTI NAMA (5) tidak memiliki hak atas tanah"), K("Daftar Isian GANTI NAMA (5) harus terisi"),
          KP("Ganti Nama (5) memiliki surat keputusan"), K("Nomor Surat Keputusan (5) belum terisi"),
          K("Ganti Nama (5) tidak berdasarkan peraturan bersama")},
         both(ownedByType(2), rightOfX(QStringLiteral("1")))},
        {"decrees beside regulations; electronic book; no issue date counts as 2010",
         answer({{"rawDaftarIsian", list({di("DI301", {{"TAHUN", gone()}})})},
                 {"rawSuratKeputusan", list({decree()})}, {"rawPeraturan", list({regulation()})}}),
         {K("Tahun DI 301 Catatan GANTI NAMA (5) belum terisi"),
          K("Ganti Nama (5) memiliki alas hak lebih dari satu. "), KP("Ganti Nama (5) memiliki surat keputusan")},
         ownedByType(2), true, {}, issuedOn(std::nullopt)},
        {"no issue date and no regulation: the joint regulation is asked",
         answer({{"rawDaftarIsian", kNameForms}, {"rawAkta", list({deed()})}}),
         {K("Catatan GANTI NAMA (5) belum dilengkapi tanggal penandatanganan"), KP("Ganti Nama (5) memiliki akta"),
          K("Ganti Nama (5) tidak berdasarkan peraturan bersama")},
         ownedByType(2), false, {}, issuedOn(std::nullopt)},
        {"no basis document; issued in 2009",
         answer({{"rawDaftarIsian", kNameForms}}),
         {K("Ganti Nama (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan")},
         ownedByType(2), false, {}, issuedOn(QStringLiteral("2009-12-31T00:00:00"))},
        {"deeds beside court rulings; the notary signs",
         answer({{"rawDaftarIsian", list({di("DI208")})}, {"rawAkta", list({deed({{"NAMANOTARIS", gone()}})})},
                 {"rawAmarPengadilan", list({ruling()})}}),
         {K("GANTI NAMA (5) tidak memiliki DI301"),
          K("Ganti Nama (5) memiliki alas hak lebih dari satu"), KP("Ganti Nama (5) memiliki akta"),
          K("Penanda Tangan akta (5) belum terisi")},
         ownedByType(1, 2)},
        {"court rulings; two owners of type 2",
         answer({{"rawDaftarIsian", kNameForms}, {"rawAmarPengadilan", list({ruling({{"TANGGAL", ""}})})}}),
         {KP("Ganti Nama (5) memiliki penetapan pengadilan"), K("Tanggal Putusan Pengadilan (5) belum terisi")},
         ownedByType(2, 2)},
        {"an empty regulation list is a regulation",
         answer({{"rawDaftarIsian", kNameForms}, {"rawPeraturan", QJsonArray()}}),
         {KP("Ganti Nama (5) memiliki peraturan")}, ownedByType(2)},
    });
}

TEST_F(NameChanges, GantiNamaIssueDateThatIsNoDateEndsTheEntry)
{
    const QList<Finding> f = check("GANTI NAMA", "getrawdatagantinama",
                                   answer({{"rawDaftarIsian", kNameForms}, {"rawPeraturan", QJsonArray()}}),
                                   ownedByType(2), false, issuedOn(QStringLiteral("kemarin")));
    // The record arrived: what the entry found stays, and the entry is named as not checkable.
    EXPECT_EQ(described(f), described({KP("Ganti Nama (5) memiliki peraturan"),
                                       S("Data catatan GANTI NAMA (5) tidak dapat diperiksa")}));
}

TEST_F(NameChanges, RalatNama)
{
    expectCases("RALAT NAMA", "getrawdataralatnama", {
        {"complete", answer({{"rawDaftarIsian", kNameForms}, {"rawSurat", list({letter()})}}),
         {KP("Ralat Nama (5) memiliki surat")}, rightOfX()},
        {"a regulation stands in for the forms",
         answer({{"rawPeraturan", list({QJsonObject()})}}),
         {K("Catatan RALAT NAMA (5) tidak memiliki hak atas tanah"), KP("Ralat Nama (5) memiliki peraturan"),
          K("Nomor Peraturan (5) belum terisi"), K("Tanggal Peraturan (5) belum terisi"),
          K("Uraian peraturan (5) belum terisi"), K("Nama peraturan (5) belum terisi")}},
        {"nothing", answer({}),
         {S("RALAT NAMA (5) tidak memiliki daftar isian"),
          K("Ralat Nama (5) tidak memiliki Surat Pernyataan/Surat Keterangan/Peraturan")},
         rightOfX()},
        {"empty forms, letters beside regulations",
         answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})}, {"rawPeraturan", list({regulation()})}}),
         {K("Ralat Nama (5) memiliki alas hak lebih dari satu"), KP("Ralat Nama (5) memiliki surat")},
         rightOfX()},
        {"empty forms and letters without regulation",
         answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})}}),
         {K("Daftar Isian RALAT NAMA (5) harus terisi"), KP("Ralat Nama (5) memiliki surat")},
         rightOfX()},
        {"letters beside an empty regulation list; electronic book",
         answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawSurat", list({letter()})}, {"rawPeraturan", QJsonArray()}}),
         {KP("Ralat Nama (5) memiliki surat")}, rightOfX(), true},
        {"no DI208 on a book that is not exempt",
         answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawSurat", list({letter()})}}),
         {K("RALAT NAMA (5) tidak memiliki DI208"), KP("Ralat Nama (5) memiliki surat")}, rightOfX()},
    });
}

} // namespace
