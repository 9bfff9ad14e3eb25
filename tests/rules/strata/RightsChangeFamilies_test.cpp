// The rights-change, restriction and register-note bodies the strata-title book shares with the
// land book: each case run in both families, with each family's own findings where they differ.
#include "FamilyCases.h"

namespace {

using namespace familycases;

// The two forms the restriction cases ask for. Cases use this pair when they test something else,
// such as a missing letter or the number of relations, so that no form finding mixes in. Taking
// either form out would bring extra findings into those expectations.
const QJsonArray kRestrictionForms = list({di("DI303"), di("DI307")});
// A filled mortgage book record for the GANTI BLANKO HT cases. Its presence is what turns the
// finding about a missing Buku Tanah into the one that says it is filled, with a different wording
// in each family.
const QJsonObject kMortgageBook{{"BUKUTANAHHTID", "ht-1"}, {"KANTORID", "3201"}, {"NOMOR", "00124"}, {"TAHUN", 2021}};

// This entry must not come with a live right of its own. The cases vary only the book's rights: a
// right marked "1" counts as deleted and is passed over, while "0" still counts as live. Two live
// rights bring one finding, not two, and a book without any right list brings none.
TEST_F(FamilyCaseTest, PerbaikanData)
{
    // A case reads: label, raw answer, the land book's findings, the strata-title book's findings,
    // then the change made to the book. std::nullopt in the fourth slot means both families expect
    // the third slot's list, whereas an empty QList there means the strata-title book finds
    // nothing. Later cases add a flag for an exempt book and the answers to further requests.
    // Findings are listed in the order the body reports them.
    expectBoth("PERBAIKAN DATA", "", {
        {"a deleted right of the entry", "{}", {}, std::nullopt, rightsOfX(1, QStringLiteral("1"))},
        {"two live rights of the entry", "{}", {S("PERBAIKAN DATA (5) memiliki Hak Atas Tanah")}, std::nullopt, rightsOfX(2)},
        {"a live right marked 0", "{}", {S("PERBAIKAN DATA (5) memiliki Hak Atas Tanah")}, std::nullopt, rightsOfX(1, QStringLiteral("0"))},
        {"no land right list", "{}", {}, std::nullopt, [](BookParts& b) { b.noRightList = true; }},
    });
    // lastStrata holds the most recent strata-title run, here the case without a land right list.
    // The entry is therefore expected to be filed in the detail even when there were no rights to
    // look at. A case appended to the list above changes which run this line looks at.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanPerbaikanData"), QStringList{serviceId("x")});
}

// A case number made only of blanks counts as missing and ends the findings there, even though a
// level is given. With a number present, the level decides the rest: "pertama" passes in lower
// case and needs no relation, while BANDING must be tied to an earlier note. For that tie the
// member rawCatatanRelasi only has to be present, so an empty array passes and an absent one does
// not.
TEST_F(FamilyCaseTest, PerkaraPertanahan)
{
    // In the last case the number is good but STATUS is absent: the positive finding on the case
    // record still comes first, followed by the one on the missing level. The two findings are
    // independent, so a change that stops at the first problem would break this expectation.
    expectBoth("PERKARA PERTANAHAN", "getrawdatacatatanperkara", {
        {"a case number of blanks", answer({{"NOMORPERKARA", "   "}, {"STATUS", "PERTAMA"}}),
         {S("PERKARA PERTANAHAN (5) tidak memiliki nomor perkara")}},
        {"first instance in lower case", answer({{"NOMORPERKARA", "1"}, {"STATUS", "pertama"}}),
         {SP("PERKARA PERTANAHAN (5) memiliki catatan perkara")}},
        {"appeal with an empty relation list", answer({{"NOMORPERKARA", "1"}, {"STATUS", "BANDING"}, {"rawCatatanRelasi", QJsonArray()}}),
         {SP("PERKARA PERTANAHAN (5) memiliki catatan perkara"), SP("Catatan Perkara (5) terikat dengan catatan sebelumnya")}},
        {"appeal without relations", answer({{"NOMORPERKARA", "1"}, {"STATUS", "BANDING"}}),
         {SP("PERKARA PERTANAHAN (5) memiliki catatan perkara"), S("Catatan Perkara (5) tidak terikat catatan sebelumnya")}},
        {"no level", answer({{"NOMORPERKARA", "1"}}),
         {SP("PERKARA PERTANAHAN (5) memiliki catatan perkara"), S("Catatan Perkara (5) tidak memiliki tingkatan perkara")}},
    });
}

// The right of "x" held by one owner of owner type 2.
PartsChange heldByOwnerType2()
{
    // The lambda captures nothing, so it can be kept in a case and applied after this function has
    // returned. It builds a new right each time it is applied, and no state passes from one
    // family's book to the other's.
    return [](BookParts& b) {
        // The right takes the id of the entry under test, "x". That link makes it the entry's own
        // right; with another id the cases would run into the finding that the note has no land
        // right.
        LandRight r = landRight(QStringLiteral("x"));
        Owner o;
        // Only this value matters to the case. In the land book it brings the demand for a joint
        // regulation when the change of name rests on a letter; the other owner fields stay unset.
        o.TIPEPEMILIKID = 2;
        r.RAWPEMILIK = QList<Owner>{o};
        b.rights.append(r);
    };
}

// The change of name needs exactly one right of the entry: with two, the finding reads the same as
// if there were none. A basis counts as soon as its list is present, so an empty rawAmarPengadilan
// is accepted as a court ruling. When several bases are given, one finding says so and just one
// basis is then reported: letters come before decrees, and decrees before regulations.
TEST_F(FamilyCaseTest, GantiNama)
{
    // Texts are compared as written, including the full stop and blank at the end of the
    // expectation for decrees beside regulations. The same finding for letters beside decrees has
    // no such ending, so the two must not be merged into one constant. The case without a basis
    // needs a list per family because the sentences name different documents.
    expectBoth("GANTI NAMA", "getrawdatagantinama", {
        {"letters beside decrees", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}, {"rawSuratKeputusan", list({decree()})}}),
         {K("Ganti Nama (5) memiliki alas hak lebih dari satu"), KP("Ganti Nama (5) memiliki surat")}, std::nullopt, rightsOfX()},
        {"an empty court-ruling list alone", answer({{"rawDaftarIsian", kForms}, {"rawAmarPengadilan", QJsonArray()}}),
         {KP("Ganti Nama (5) memiliki penetapan pengadilan")}, std::nullopt, rightsOfX()},
        {"a decree without signer", answer({{"rawDaftarIsian", kForms}, {"rawSuratKeputusan", list({decree({{"NAMAPEGAWAI", gone()}})})}}),
         {KP("Ganti Nama (5) memiliki surat keputusan"), K("Penanda Tangan Surat Keputusan (5) belum terisi")}, std::nullopt, rightsOfX()},
        {"decrees beside regulations", answer({{"rawDaftarIsian", kForms}, {"rawSuratKeputusan", list({decree()})}, {"rawPeraturan", list({regulation()})}}),
         {K("Ganti Nama (5) memiliki alas hak lebih dari satu. "), KP("Ganti Nama (5) memiliki surat keputusan")}, std::nullopt, rightsOfX()},
        {"no basis", answer({{"rawDaftarIsian", kForms}}),
         {K("Ganti Nama (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan")},
         QList<Finding>{K("Ganti Nama (5) tidak memiliki akta/penetapan pengadilan/surat keputusan/surat lainnya")}, rightsOfX()},
        {"two rights of the entry", answer({{"rawDaftarIsian", kForms}, {"rawPeraturan", QJsonArray()}}),
         {K("Catatan GANTI NAMA (5) tidak memiliki hak atas tanah"), KP("Ganti Nama (5) memiliki peraturan")}, std::nullopt, rightsOfX(2)},
        // The joint regulation is the land book's alone.
        {"owner type 2 without regulations", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}}),
         {KP("Ganti Nama (5) memiliki surat"), K("Ganti Nama (5) tidak berdasarkan peraturan bersama")},
         QList<Finding>{KP("Ganti Nama (5) memiliki surat")}, heldByOwnerType2()},
        {"an analogue row without DI 208", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawPeraturan", QJsonArray()}}),
         {K("GANTI NAMA (5) tidak memiliki DI208"), KP("Ganti Nama (5) memiliki peraturan")}, std::nullopt, rightsOfX()},
    });
}

// Regulations excuse missing or empty forms: with rawPeraturan present, even as an empty array, no
// finding asks for them. Forms that do arrive are still checked, so a lone DI 301 brings the
// finding on DI 208 although regulations are there. Without forms and without a basis both gaps
// are reported, forms first.
TEST_F(FamilyCaseTest, RalatNama)
{
    // In the last case the letter is chosen over the regulation beside it, and the checks on a
    // letter then run: its SELAKU is taken away, so the missing capacity is reported after the
    // letter itself. Nothing is said about the regulation.
    expectBoth("RALAT NAMA", "getrawdataralatnama", {
        {"regulations without forms", answer({{"rawPeraturan", list({regulation()})}}),
         {KP("Ralat Nama (5) memiliki peraturan")}, std::nullopt, rightsOfX()},
        {"neither forms nor basis", "{}",
         {S("RALAT NAMA (5) tidak memiliki daftar isian"), K("Ralat Nama (5) tidak memiliki Surat Pernyataan/Surat Keterangan/Peraturan")},
         std::nullopt, rightsOfX()},
        {"empty forms and empty regulations", answer({{"rawDaftarIsian", QJsonArray()}, {"rawPeraturan", QJsonArray()}}),
         {KP("Ralat Nama (5) memiliki peraturan")}, std::nullopt, rightsOfX()},
        {"DI 301 only, with regulations", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawPeraturan", QJsonArray()}}),
         {K("RALAT NAMA (5) tidak memiliki DI208"), KP("Ralat Nama (5) memiliki peraturan")}, std::nullopt, rightsOfX()},
        {"a letter without capacity beside regulations", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter({{"SELAKU", gone()}})})}, {"rawPeraturan", list({regulation()})}}),
         {K("Ralat Nama (5) memiliki alas hak lebih dari satu"), KP("Ralat Nama (5) memiliki surat"), K("Surat belum memiliki selaku (5)")},
         std::nullopt, rightsOfX()},
    });
}

// Letters take precedence over deeds even when the letter list is empty, in which case there is no
// letter whose fields could be checked. A list holding one empty decree is different: the decree
// exists, so its number, date and signer are each reported, in that order.
TEST_F(FamilyCaseTest, PembatalanPeralihanHak)
{
    // The families part on forms. An empty list, or one without DI 301, brings a finding in the
    // land book and none in the strata-title book, while an absent list is reported by both. The
    // last case makes no change to the book, so the entry has no right; its findings show the
    // order of the checks: right, forms, basis.
    expectBoth("PEMBATALAN PERALIHAN HAK", "getrawdatapembatalanperalihan", {
        {"an empty letter list beside deeds", answer({{"rawDaftarIsian", kForms}, {"rawSurat", QJsonArray()}, {"rawAkta", list({deed()})}}),
         {K("Pembatalan Peralihan Hak (5) memiliki alas hak lebih dari satu"), KP("Pembatalan Peralihan Hak Hak (5) memiliki surat")},
         QList<Finding>{K("Pembatalan Peralihan Hak (5) memiliki alas hak lebih dari satu"), KP("Pembatalan Peralihan Hak (5) memiliki surat")},
         rightsOfX()},
        {"one empty decree", answer({{"rawDaftarIsian", kForms}, {"rawSuratKeputusan", list({QJsonObject()})}}),
         {KP("Pembatalan Peralihan Hak (5) memiliki surat keputusan"), K("Nomor Surat Keputusan (5) belum terisi"),
          K("Tanggal Surat Keputusan (5) belum terisi"), K("Penanda Tangan Surat Keputusan (5) belum terisi")},
         std::nullopt, rightsOfX()},
        {"a deed signed by the notary's name only", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"PEMBUATDOKUMENID", gone()}})})}}),
         {KP("Pembatalan Peralihan Hak (5) memiliki akta"), K("Penanda Tangan akta (5) belum terisi")}, std::nullopt, rightsOfX()},
        {"no basis", answer({{"rawDaftarIsian", kForms}}),
         {K("Pembatalan Peralihan Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan")},
         std::nullopt, rightsOfX()},
        // The strata-title book asks its forms only to be there.
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawAkta", list({deed()})}}),
         {K("Daftar isian PEMBATALAN PERALIHAN HAK (5) harus terisi"), KP("Pembatalan Peralihan Hak (5) memiliki akta")},
         QList<Finding>{KP("Pembatalan Peralihan Hak (5) memiliki akta")}, rightsOfX()},
        {"no DI 301", answer({{"rawDaftarIsian", list({di("DI208")})}, {"rawAkta", list({deed()})}}),
         {K("PEMBATALAN PERALIHAN HAK (5) tidak memiliki DI301"), KP("Pembatalan Peralihan Hak (5) memiliki akta")},
         QList<Finding>{KP("Pembatalan Peralihan Hak (5) memiliki akta")}, rightsOfX()},
        {"no forms and no right", answer({{"rawAkta", list({deed()})}}),
         {K("Catatan PEMBATALAN PERALIHAN HAK (5) tidak memiliki hak atas tanah"), S("PEMBATALAN PERALIHAN HAK (5) tidak memiliki daftar isian"),
          KP("Pembatalan Peralihan Hak (5) memiliki akta")}},
    });
}

// The land book's strata-title registration body serves the strata-title book's HAK MILIK RUMAH
// SUSUN; its record goes out with the detail.
TEST_F(FamilyCaseTest, StrataTitleRegistration)
{
    // The status argument of rightsDoc decides whether a document counts: nullptr makes a live
    // one, "1" a deleted one. One live document is enough however many deleted ones stand beside
    // it, while a list with only deleted documents is treated like an empty list.
    const QJsonObject live = rightsDoc(nullptr);
    const QJsonObject deleted = rightsDoc("1");
    // This call names a type and an operation for each family, land book first, because the same
    // body runs under two type names. The names also appear at the start of the findings, so most
    // failing cases need a list per family although the rule is the same. A live right of the
    // entry is a fault here; a deleted one, or a book with no right list, is not.
    expectBoth("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", "getrawdatahmsrs", "HAK MILIK RUMAH SUSUN", "getrawdatahmsrs", {
        {"no land right list", answer({{"rawDokumenHak", list({live})}}), {}, std::nullopt, [](BookParts& b) { b.noRightList = true; }},
        {"a deleted right of the entry", answer({{"rawDokumenHak", list({live})}}), {}, std::nullopt, rightsOfX(1, QStringLiteral("1"))},
        {"a live right of the entry", answer({{"rawDokumenHak", list({live})}}),
         {S("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (5) memiliki Hak Atas Tanah")},
         QList<Finding>{S("HAK MILIK RUMAH SUSUN (5) memiliki Hak Atas Tanah")}, rightsOfX()},
        {"only deleted rights documents", answer({{"rawDokumenHak", list({deleted, deleted})}}),
         {K("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun")},
         QList<Finding>{K("HAK MILIK RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun")}},
        {"an empty list of rights documents", answer({{"rawDokumenHak", QJsonArray()}}),
         {K("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun")},
         QList<Finding>{K("HAK MILIK RUMAH SUSUN (5) tidak terikat dengan hak milik satuan rumah susun")}},
        {"one live document among deleted ones", answer({{"rawDokumenHak", list({deleted, live})}}), {}},
    });
    // The detail is encoded and parsed back so that the written form is tested as well as the
    // object in memory. Both checks below look at the last case, the one with a live document
    // among deleted ones.
    const QJsonObject written = QJsonDocument::fromJson(encodeStrataBookDetail(lastStrata->detail())).object();
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanHakMilikRumahSusun"), QStringList{serviceId("x")});
    // The record must be written as an array under this key. A single object would still carry the
    // id checked above, but it would fail here.
    EXPECT_TRUE(written.value("catatanHakMilikRumahSusun").isArray());
}

// A restoration note points through its relations at the note it restores. Two separate things are
// checked: whether a relation is present, and whether the note it points at is in the book and
// marked as restored. A relation to an unknown id therefore still gives the positive finding on
// the tie, followed by the finding that nothing has been restored.
TEST_F(FamilyCaseTest, PemulihanHak)
{
    RegisterEntry blokir = entry(QStringLiteral("r1"), 3, QStringLiteral("BLOKIR"));
    // "1" marks this note as restored, which the body needs before it names the note. The type and
    // number given to the entry come back in the finding as "BLOKIR (3)", so changing either here
    // means changing the expected text.
    blokir.STATUSPEMULIHAN = QStringLiteral("1");
    RegisterEntry unrestored = entry(QStringLiteral("r2"), 4, QStringLiteral("SITA"));
    // The counterpart, marked "0": a relation to it counts as a tie but restores nothing.
    unrestored.STATUSPEMULIHAN = QStringLiteral("0");
    // The changes are nested so that one book holds both related notes and a right of "x". Without
    // the right, the cases would also have to expect a finding about it.
    const auto book = withEntry(blokir, withEntry(unrestored, rightsOfX()));
    const QJsonObject toBlokir = relation(serviceId(QStringLiteral("r1")));
    const QJsonObject toUnrestored = relation(serviceId(QStringLiteral("r2")));
    // The first relation decides. With the unrestored note listed before the restored one, the
    // expected result is that nothing has been restored, although the second relation would have
    // qualified. Sorting the relations or searching them for a match would change this outcome.
    expectBoth("PEMULIHAN HAK", "getrawdatapemulihanhak", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})}, {"rawCatatanRelasi", list({toBlokir})}}),
         {K("PEMULIHAN HAK (5) harus terisi"), KP("Pemulihan Hak (5) memiliki surat"),
          SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"), SP("Catatan Pemulihan Hak (5) memulihkan catatan BLOKIR (3)")},
         std::nullopt, book},
        {"an empty relation list", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}, {"rawCatatanRelasi", QJsonArray()}}),
         {KP("Pemulihan Hak (5) memiliki surat"), S("Catatan Pemulihan Hak (5) tidak terikat catatan yang dipulihkan")}, std::nullopt, book},
        {"the first relation restores nothing", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}, {"rawCatatanRelasi", list({toUnrestored, toBlokir})}}),
         {KP("Pemulihan Hak (5) memiliki surat"), SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"),
          S("Catatan Pemulihan Hak (5) belum memulihkan catatan")}, std::nullopt, book},
        {"a relation to no entry of the book", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}, {"rawCatatanRelasi", list({relation(serviceId(QStringLiteral("nobody")))})}}),
         {KP("Pemulihan Hak (5) memiliki surat"), SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"),
          S("Catatan Pemulihan Hak (5) belum memulihkan catatan")}, std::nullopt, book},
        {"a letter beside a court ruling, the deed signed by name only", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"PEMBUATDOKUMENID", ""}})})}, {"rawAmarPengadilan", list({ruling()})}, {"rawCatatanRelasi", list({toBlokir})}}),
         {K("Pemulihan Hak (5) memiliki alas hak lebih dari satu"), KP("Pemulihan Hak (5) memiliki akta"), K("Penanda Tangan akta (5) belum terisi"),
          SP("Catatan Pemulihan Hak (5) terikat catatan yang dipulihkan"), SP("Catatan Pemulihan Hak (5) memulihkan catatan BLOKIR (3)")},
         std::nullopt, book},
    });
}

// Regulations make the forms unnecessary here: with rawPeraturan alone, neither an absent form
// list nor the empty regulation list is reported. Without regulations, an absent form list and an
// empty one each have their own finding. A letter beside regulations is reported as the basis with
// no finding about more than one basis, unlike in GANTI NAMA.
TEST_F(FamilyCaseTest, PenghapusanHak)
{
    // The land book's sentence ends before "Peraturan", while the strata-title book's sentence
    // goes on to name it. Regulations are accepted as a basis in both families all the same, as
    // the cases with rawPeraturan show.
    const char* landNone = "Penghapusan Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan";
    // None of these cases gives the entry a right and none expects a finding about that, so this
    // type does not ask for one. The regulation with nothing filled fixes the order of the field
    // checks: number, date, description, name.
    expectBoth("PENGHAPUSAN HAK", "getrawdatapenghapusanhak", {
        {"an empty regulation list alone", answer({{"rawPeraturan", QJsonArray()}}), {KP("Penghapusan Hak (5) memiliki peraturan")}},
        {"empty forms without regulations", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})}}),
         {K("Daftar isian PENGHAPUSAN HAK (5) harus terisi"), KP("Penghapusan Hak (5) memiliki surat")}},
        {"a letter beside regulations", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}, {"rawPeraturan", list({regulation()})}}),
         {KP("Penghapusan Hak (5) memiliki surat")}},
        {"no basis", answer({{"rawDaftarIsian", kForms}}), {K(landNone)},
         QList<Finding>{K("Penghapusan Hak (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan")}},
        {"a regulation with nothing filled", answer({{"rawPeraturan", list({regulation({{"NOMOR", ""}, {"TANGGAL", ""}, {"TENTANG", ""}, {"NAMAKETENTUAN", ""}})})}}),
         {KP("Penghapusan Hak (5) memiliki peraturan"), K("Nomor Peraturan (5) belum terisi"), K("Tanggal Peraturan (5) belum terisi"),
          K("Uraian peraturan (5) belum terisi"), K("Nama peraturan (5) belum terisi")}},
        {"no forms and no regulations", answer({{"rawSurat", list({letter()})}}),
         {S("PENGHAPUSAN HAK (5) tidak memiliki daftar isian"), KP("Penghapusan Hak (5) memiliki surat")}},
        // The land book takes a DI 300 for its DI 301; the strata-title book does not.
        {"a DI 300 in place of the DI 301", answer({{"rawDaftarIsian", list({di("DI300"), di("DI208")})}, {"rawSurat", list({letter()})}}),
         {KP("Penghapusan Hak (5) memiliki surat")},
         QList<Finding>{K("PENGHAPUSAN HAK (5) tidak memiliki DI301"), KP("Penghapusan Hak (5) memiliki surat")}},
    });
}

// Both types accept a letter, a decree or a deed in the cases below but differ in how strict they
// are about a deed. With NAMANOTARIS empty and the maker's id left in place, the certificate
// cancellation reports no gap, while the partial release reports a missing signer.
TEST_F(FamilyCaseTest, CancellationAndPartialRelease)
{
    // On the exempt book, marked by the last argument, a lone DI 301 passes without the finding on
    // DI 208. The exemption covers the forms only: the decree without a number is still reported.
    // asIs leaves the book unchanged and is written out because the flag comes after it.
    expectBoth("PEMBATALAN SERTIPIKAT", "getrawdatapembatalansertipikat", {
        {"no forms", answer({{"rawSurat", list({letter()})}}),
         {S("PEMBATALAN SERTIPIKAT (5) tidak memiliki daftar isian"), KP("Pembatalan Sertipikat (5) memiliki surat")}},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})}}),
         {K("PEMBATALAN SERTIPIKAT (5) harus terisi"), KP("Pembatalan Sertipikat (5) memiliki surat")}},
        {"no DI 208 on an exempt book", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawSuratKeputusan", list({decree({{"NOMOR", gone()}})})}}),
         {KP("Pembatalan Sertipikat (5) memiliki surat keputusan"), K("Nomor Surat Keputusan (5) belum terisi")}, std::nullopt, asIs, true},
        {"a deed signed by maker only", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"NAMANOTARIS", ""}})})}}),
         {KP("Pembatalan Sertipikat (5) memiliki akta")}},
    });
    // Two letters lack their capacity, one with the member set to gone() and one with an empty
    // text. Each letter brings its own finding, hence the same line twice. The regulations beside
    // them silence the finding on empty forms and do not count as a second basis. An empty TIPE on
    // a letter is not reported.
    expectBoth("PELEPASAN SEBAGIAN HAK", "getrawdatapelepasansebagian", {
        {"empty forms, letters and regulations", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter({{"SELAKU", gone()}}), letter({{"SELAKU", ""}})})}, {"rawPeraturan", list({regulation()})}}),
         {KP("Pelepasan Sebagian Hak (5) memiliki surat"), K("Surat belum memiliki selaku (5)"), K("Surat belum memiliki selaku (5)")}},
        {"no forms, a deed signed by maker only", answer({{"rawAkta", list({deed({{"NAMANOTARIS", ""}})})}}),
         {S("PELEPASAN SEBAGIAN HAK (5) tidak memiliki daftar isian"), KP("Pelepasan Sebagian Hak (5) memiliki akta"), K("Penanda Tangan akta (5) belum terisi")}},
        {"a letter with an empty type", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter({{"TIPE", ""}})})}}),
         {KP("Pelepasan Sebagian Hak (5) memiliki surat")}},
    });
}

// The two families ask for different pairs of forms: the land book for DI 301 and DI 307, the
// strata-title book for DI 303 and DI 307. A lone DI 301 thus leaves one gap in the land book and
// two in the strata-title book. An own right of the entry is a fault in both.
TEST_F(FamilyCaseTest, LandUsePermit)
{
    const QString type = QStringLiteral("IZIN PERUBAHAN PENGGUNAAN TANAH");
    // A form a family does not ask for is not checked either: the DI 303 without number and year
    // brings two findings in the strata-title book, while the land book only misses its DI 301.
    // With two DI 307, the surplus is reported but the empty number of the second one is not.
    // Absent forms are reported twice, first under the type's full name and later under the short
    // name, with the right in between.
    expectBoth(type, "getrawdataIPPT", {
        {"no forms, a right of the entry", "{}",
         {S("IZIN PERUBAHAN PENGGUNAAN TANAH (5) tidak memiliki daftar isian"), S("IZIN PERUBAHAN PENGGUNAAN TANAH (5) memiliki Hak Atas Tanah"),
          K("IPPT (5) tidak memiliki daftar isian")}, std::nullopt, rightsOfX()},
        // The strata-title permit starts from DI 303, never waives its DI 307.
        {"a DI 301 only", answer({{"rawDaftarIsian", list({di("DI301")})}}),
         {K("IPPT (5) tidak memiliki DI307")},
         QList<Finding>{K("IPPT (5) tidak memiliki DI303"), K("IPPT (5) tidak memiliki DI307")}},
        {"DI 301 and DI 303 on an exempt book", answer({{"rawDaftarIsian", list({di("DI301"), di("DI303")})}}),
         {}, QList<Finding>{K("IPPT (5) tidak memiliki DI307")}, asIs, true},
        {"two DI 307 beside a DI 303", answer({{"rawDaftarIsian", list({di("DI303"), di("DI307"), di("DI307", {{"NOMOR", ""}})})}}),
         {K("IPPT (5) tidak memiliki DI301"), S("IPPT (5) memiliki DI307 lebih dari satu")},
         QList<Finding>{S("IPPT (5) memiliki DI307 lebih dari satu")}},
        {"a DI 303 without number and year", answer({{"rawDaftarIsian", list({di("DI303", {{"NOMOR", ""}, {"TAHUN", gone()}}), di("DI307")})}}),
         {K("IPPT (5) tidak memiliki DI301")},
         QList<Finding>{K("Nomor DI 303 Catatan IPPT (5) belum terisi"), K("Tahun DI 303 Catatan IPPT (5) belum terisi")}},
    });
}

// The restriction types share their shape: forms DI 303 and DI 307, no own right of the entry, and
// for the lifting types a relation to what is lifted. For BLOKIR the answer carries rawSurat as a
// single object, not a list as elsewhere in these tests. An exempt book may lack DI 307, except
// for the strata-title status quo.
TEST_F(FamilyCaseTest, BlocksSeizuresAndStatusQuo)
{
    // The strata-title block asks for no request letter.
    expectBoth("BLOKIR", "getrawdatablokir", {
        {"no letter", answer({{"rawDaftarIsian", kRestrictionForms}}),
         {K("Blokir tidak berelasi dengan surat permintaan blokir")}, QList<Finding>{}},
        {"no forms, a right of the entry", answer({{"rawSurat", letter()}}),
         {S("BLOKIR (5) tidak memiliki daftar isian"), S("BLOKIR (5) memiliki Hak Atas Tanah"), KP("Blokir (5) memiliki surat"),
          K("Blokir (5) tidak memiliki daftar isian")},
         QList<Finding>{S("BLOKIR (5) tidak memiliki daftar isian"), S("BLOKIR (5) memiliki Hak Atas Tanah"), K("Blokir (5) tidak memiliki daftar isian")},
         rightsOfX()},
        {"a DI 303 only on an exempt book", answer({{"rawDaftarIsian", list({di("DI303")})}, {"rawSurat", letter()}}),
         {KP("Blokir (5) memiliki surat")}, QList<Finding>{}, asIs, true},
    });
    // The ministry's block asks for no forms, so an empty answer passes. Only an own right of the
    // entry is reported.
    expectBoth("BLOKIR KEMENTERIAN", "getrawdatablokirkementerian", {
        {"no forms, no right", "{}", {}},
        {"a right of the entry", "{}", {S("BLOKIR KEMENTERIAN (5) memiliki Hak Atas Tanah")}, std::nullopt, rightsOfX()},
    });
    // On an exempt book the missing DI 307 is waived but the missing relation is not. Two
    // relations are accepted, with a positive finding that speaks of several blocks.
    expectBoth("PENCABUTAN BLOKIR", "getrawdatacabutblokir", {
        {"exempt, without relations", answer({{"rawDaftarIsian", list({di("DI303")})}}),
         {K("Blokir yang dicabut oleh pencabutan blokir belum terisi")}, std::nullopt, asIs, true},
        {"two relations", answer({{"rawDaftarIsian", kRestrictionForms}, {"rawCatatanRelasi", list({relation(), relation()})}}),
         {SP("Pencabutan Blokir terikat dengan beberapa Catatan Blokir")}},
    });
    // This type uses the same operation as PENCABUTAN BLOKIR but asks for no forms, and its texts
    // carry no entry number. An empty relation list counts as no tie here, unlike the appeal in
    // PERKARA PERTANAHAN, where the mere presence of the list is enough.
    expectBoth("PENCABUTAN BLOKIR KEMENTERIAN", "getrawdatacabutblokir", {
        {"an empty relation list", answer({{"rawCatatanRelasi", QJsonArray()}}),
         {S("Pencabutan Blokir Kementerian tidak terikat dengan Catatan Blokir Kementerian")}},
    });
    // Absent forms give two findings with nearly the same words and different kinds, S and K; both
    // are expected. A second DI 303 is reported as surplus, and a blank date on the DI 307 as a
    // gap in that form.
    expectBoth("SITA", "getrawdatasita", {
        {"no forms, no right", "{}", {S("SITA (5) tidak memiliki daftar isian"), K("Sita (5) tidak memiliki daftar isian")}},
        {"two DI 303", answer({{"rawDaftarIsian", list({di("DI303"), di("DI303"), di("DI307")})}}),
         {S("Sita (5) memiliki DI303 lebih dari satu")}},
        {"a DI 307 without date", answer({{"rawDaftarIsian", list({di("DI303"), di("DI307", {{"TANGGAL", ""}})})}}),
         {K("Tanggal DI 307 Catatan Sita (5) belum terisi")}},
        {"no DI 307 on an exempt book", answer({{"rawDaftarIsian", list({di("DI303")})}}), {}, std::nullopt, asIs, true},
    });
    // The missing relation is an S finding here, whereas the matching case of PENCABUTAN BLOKIR
    // expects a K. One relation gives the text for a single seizure, the counterpart of the
    // several blocks above.
    expectBoth("PENGANGKATAN SITA", "getrawdatacabutsita", {
        {"exempt, without relations", answer({{"rawDaftarIsian", list({di("DI303")})}}),
         {S("Sita yang dicabut oleh pencabutan sita belum terisi")}, std::nullopt, asIs, true},
        {"one relation", answer({{"rawDaftarIsian", kRestrictionForms}, {"rawCatatanRelasi", list({relation()})}}),
         {SP("Pencabutan Sita terikat dengan satu catatan sita")}},
    });
    // The strata-title status quo keeps its DI 307 on an exempt book.
    expectBoth("STATUS QUO", "getrawdatastatusquo", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}}), {K("Daftar Isian Status Quo (5) harus terisi")}},
        {"no DI 307 on an exempt book", answer({{"rawDaftarIsian", list({di("DI303")})}}),
         {}, QList<Finding>{K("Status Quo (5) tidak memiliki DI307")}, asIs, true},
    });
}

// The certificate types run in the strata-title family alone, and the mortgage type runs in both.
// What an exempt book is spared differs between them: the certificate change waives DI 208 and
// also the missing issue date, while the strata-title mortgage change still asks for DI 208.
TEST_F(FamilyCaseTest, BlankChanges)
{
    // The strata-title blank change: forms before the land right, its book record a strata one.
    for (const char* type : {"GANTI BLANKO", "PENATAAN BATAS"}) {
        // Both types go through the same operation and the same texts, which say "Ganti Blanko"
        // even for PENATAAN BATAS. Only the finding on the land right uses the type's own name, so
        // that one text is put together from this string.
        const QString t = QString::fromLatin1(type);
        // qPrintable gives a pointer into a temporary that lives until the end of the whole call,
        // long enough for the findings built from it. Storing that pointer in a variable before
        // the call would leave it dangling. A certificate counts as filled through VALIDSEJAK; one
        // with only SERI is present but undated, which is a different finding from having none.
        expectStrata(t, "getrawdatagantiblankohmsrs", {
            {"no forms, a right of the entry, no certificate", "{}", {},
             QList<Finding>{K("Ganti Blanko (5) tidak memiliki daftar isian"), S(qPrintable(t + " (5) memiliki Hak Atas Tanah")),
                            K("Ganti Blanko (5) tidak memiliki Sertipikat Pengganti")},
             rightsOfX()},
            {"an undated certificate", answer({{"rawDaftarIsian", kForms}, {"rawBukuTanahHMSRS", QJsonObject{{"SERI", "1"}}}}), {},
             QList<Finding>{K("Sertipikat Pengganti (5) tidak memiliki tanggal penerbitan")}},
            {"an undated certificate on an exempt book", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawBukuTanahHMSRS", QJsonObject{{"SERI", "1"}}}}), {},
             QList<Finding>{}, asIs, true},
            {"a dated certificate, two DI 208", answer({{"rawDaftarIsian", list({di("DI301"), di("DI208"), di("DI208")})}, {"rawBukuTanahHMSRS", QJsonObject{{"VALIDSEJAK", "2021-01-01T00:00:00"}}}}), {},
             QList<Finding>{S("Ganti Blanko (5) memiliki DI208 lebih dari satu"), KP("Sertipikat Pengganti (5) telah terisi")}},
        });
    }
    // The mortgage blank change: the strata-title book's own texts, and DI 208 never waived.
    expectBoth("GANTI BLANKO HT", "getrawdatagantiblankoht", "GANTI BLANKO HT", "getrawdatagantiblanko", {
        {"a mortgage book record", answer({{"rawDaftarIsian", kForms}, {"rawBukuTanahHT", kMortgageBook}}),
         {SP("Buku Tanah Hak Tanggungan (5) telah terisi")}, QList<Finding>{SP("Buku Tanah (5) telah terisi")}},
        {"no forms, no book record", "{}",
         {S("GANTI BLANKO HT (5) tidak memiliki daftar isian"), K("GANTI BLANKO HT (5) tidak memiliki daftar isian"),
          S("GANTI BLANKO HT (5) tidak memiliki Buku Tanah Hak Tanggungan")},
         QList<Finding>{S("GANTI BLANKO HT (5) tidak memiliki daftar isian"), K("GANTI BLANKO HT (5) tidak memiliki daftar isian"),
                        S("GANTI BLANKO HT (5) tidak memiliki Buku Tanah HT")}},
        {"no DI 208 on an exempt book", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawBukuTanahHT", kMortgageBook}}),
         {SP("Buku Tanah Hak Tanggungan (5) telah terisi")},
         QList<Finding>{K("GANTI BLANKO HT (5) tidak memiliki DI208"), SP("Buku Tanah (5) telah terisi")}, asIs, true},
    });
}

// These types turn on whether the note leads to a live resulting right, given in rawDokumenHak.
// PENGGANTIAN SERTIPIKAT uses the operation and the result text of GANTI DESA, and in the land
// book it also asks for DI 307. kForms satisfies the other types that want DI 301 and DI 208 but
// holds no DI 307, hence that finding.
TEST_F(FamilyCaseTest, ReplacementsVillageChangesSplitsAndMerges)
{
    const QJsonObject live = rightsDoc(nullptr);
    // The strata-title certificate replacement has no registry forms.
    expectBoth("PENGGANTIAN SERTIPIKAT", "getrawdatagantidesa", {
        {"no forms, no result", "{}",
         {K("PENGGANTIAN SERTIPIKAT (5) tidak memiliki daftar isian"), K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")},
         QList<Finding>{K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")}},
        {"a right of the entry, a deleted result", answer({{"rawDaftarIsian", kForms}, {"rawDokumenHak", list({rightsDoc("1")})}}),
         {S("PENGGANTIAN SERTIPIKAT (5) memiliki Hak Atas Tanah"), K("PENGGANTIAN SERTIPIKAT (5) tidak memiliki DI307"),
          K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")},
         QList<Finding>{S("PENGGANTIAN SERTIPIKAT (5) memiliki Hak Atas Tanah"), K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")},
         rightsOfX()},
    });
    // The two failures differ by a detail of the text: without a result the finding carries the
    // entry number, with only deleted results it does not. Two live rights of the entry bring a
    // single finding, as in PERBAIKAN DATA.
    expectBoth("GANTI DESA", "getrawdatagantidesa", {
        {"no result", "{}", {K("Ganti Desa (5) tidak terikat dengan hasil ganti desanya")}},
        {"only deleted results", answer({{"rawDokumenHak", list({rightsDoc("1")})}}), {K("Ganti Desa tidak terikat dengan hasil ganti desanya")}},
        {"a live result, two rights of the entry", answer({{"rawDokumenHak", list({live})}}),
         {S("GANTI DESA (5) memiliki Hak Atas Tanah")}, std::nullopt, rightsOfX(2)},
    });
    // Split, separation and merger follow one rule, so a row gives only the type, its operation
    // and the finding for a missing result. A fourth type with the same rule needs just another
    // row.
    for (const auto& [type, op, stem] : {std::tuple{"PEMECAHAN", "getrawdatapemecahan", "Pemecahan (5) tidak terikat dengan hasil pemecahannya"},
                                         std::tuple{"PEMISAHAN", "getrawdatapemisahan", "Pemisahan (5) tidak terikat dengan hasil pemisahannya"},
                                         std::tuple{"PENGGABUNGAN", "getrawdatapenggabungan", "Penggabungan (5) tidak terikat dengan hasil penggabungannya"}}) {
        const QString t = QString::fromLatin1(type);
        // An absent result list and an empty one lead to the same finding. In the first case the
        // own right is reported before the missing result; in the second the book has no right
        // list, and nothing is said about rights. No case expects a finding on forms.
        expectBoth(t, op, {
            {"no result, a right of the entry", "{}", {S(qPrintable(t + " (5) memiliki Hak Atas Tanah")), K(stem)}, std::nullopt, rightsOfX()},
            {"an empty result list, no right list", answer({{"rawDokumenHak", QJsonArray()}}), {K(stem)}, std::nullopt,
             [](BookParts& b) { b.noRightList = true; }},
            {"a live result", answer({{"rawDokumenHak", list({live})}}), {}},
        });
    }
}

// Both types exist in the strata-title family only. They ask for forms, a relation, a rights
// document and a decree, and an entry that has none of them gets one finding for each, in that
// order, with a live right of its own reported right after the forms.
TEST_F(FamilyCaseTest, JointLandRenewalAndExtension)
{
    // A lone DI 301 is enough for these two types: the complete record brings no finding on DI
    // 208.
    const QJsonArray forms = list({di("DI301")});
    const QJsonArray relations = list({relation()});
    const QJsonObject current = rightsDoc(nullptr);
    const QJsonObject deleted = rightsDoc("1");
    // The record that passes every check. Cases start from it and change one member, so whatever
    // finding appears beyond the positive one on the relation comes from that member.
    const QJsonObject complete{{"rawDaftarIsian", forms}, {"rawCatatanRelasi", relations},
                               {"rawDokumenHak", list({current})}, {"rawSuratKeputusan", list({decree()})}};
    // Overlays the given members on a copy of the complete record and returns the JSON text a case
    // expects as its answer. A member named in the changes replaces the whole list:
    // {"rawDokumenHak", list({deleted})} leaves the deleted document as the only one. Empty braces
    // give the complete record itself.
    const auto full = [&](Members changes) {
        return QJsonDocument(with(complete, changes)).toJson(QJsonDocument::Compact);
    };
    // An empty relation list counts as tied and an empty decree list as present; only absent
    // members are reported. A deleted document is reported when it is the only one, not when there
    // are two. Decrees are judged one by one: of three marked "1", "0" and "1", the two deleted
    // ones give the same finding twice.
    expectStrata("PEMBARUAN HAK TANAH BERSAMA", "getrawdatapembaruanhakbersamahmsrs", {
        {"a complete record", full({}), {}, QList<Finding>{SP("Catatan Pembaruan Hak Rumah Susun (5) terikat dengan catatan pembaruan SHAT")}},
        {"an empty relation list", full({{"rawCatatanRelasi", QJsonArray()}}), {},
         QList<Finding>{SP("Catatan Pembaruan Hak Rumah Susun (5) terikat dengan catatan pembaruan SHAT")}},
        {"two deleted documents", full({{"rawDokumenHak", list({deleted, deleted})}}), {},
         QList<Finding>{SP("Catatan Pembaruan Hak Rumah Susun (5) terikat dengan catatan pembaruan SHAT")}},
        {"one deleted document", full({{"rawDokumenHak", list({deleted})}}), {},
         QList<Finding>{SP("Catatan Pembaruan Hak Rumah Susun (5) terikat dengan catatan pembaruan SHAT"),
                        K("Catatan Pembaruan Hak Rumah Susun (5) terkait dengan Buku Tanah SHAT yang telah dihapus")}},
        {"three decrees, two deleted, one marked 0", full({{"rawSuratKeputusan", list({decree({{"STATUSHAPUS", "1"}}), decree({{"STATUSHAPUS", "0"}}), decree({{"STATUSHAPUS", "1"}})})}}), {},
         QList<Finding>{SP("Catatan Pembaruan Hak Rumah Susun (5) terikat dengan catatan pembaruan SHAT"),
                        K("Surat Keputusan Pembaruan Hak (5) belum ada"), K("Surat Keputusan Pembaruan Hak (5) belum ada")}},
        {"an empty decree list", full({{"rawSuratKeputusan", QJsonArray()}}), {},
         QList<Finding>{SP("Catatan Pembaruan Hak Rumah Susun (5) terikat dengan catatan pembaruan SHAT")}},
        {"nothing, a live right of the entry", "{}", {},
         QList<Finding>{S("PEMBARUAN HAK TANAH BERSAMA (5) tidak memiliki daftar isian"),
                        S("PEMBARUAN HAK TANAH BERSAMA (5) memiliki Hak Atas Tanah"),
                        S("Catatan Pembaruan Hak Rumah Susun (5) tidak terikat catatan pembaruan SHAT"),
                        K("Catatan Pembaruan Hak Rumah Susun (5) tidak terkait dengan Buku Tanah SHAT"),
                        K("Pembaruan Hak (5) tidak memiliki Surat Keputusan")},
         rightsOfX()},
        {"no land-right list", full({}), {},
         QList<Finding>{SP("Catatan Pembaruan Hak Rumah Susun (5) terikat dengan catatan pembaruan SHAT")},
         [](BookParts& b) { b.noRightList = true; }},
    });
    // The record is filed under the renewal's own key. The run looked at is the one without a
    // land-right list, which must not keep the entry from being filed.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanPembaruanHakTanahBersama"), QStringList{serviceId("x")});

    // The extension also looks at the parent type in CATATANHAKINDUK, so its cases need documents
    // that differ in it. This one is deleted and belongs to another type of right.
    const QJsonObject otherDeleted = rightsDoc("1", {{"CATATANHAKINDUK", "HAK GUNA BANGUNAN"}});
    // A live document whose parent type is the strata title. It is written in mixed case here,
    // while the other document's type is in capitals.
    const QJsonObject strataCurrent = rightsDoc(nullptr, {{"CATATANHAKINDUK", "Hak Milik Satuan Rumah Susun"}});
    // The order of the documents matters. A deleted document of another type placed before the
    // strata one is reported; placed after it, it is not. A deleted document without a parent type
    // brings no finding even when it stands alone, where the renewal above does report it.
    expectStrata("PERPANJANGAN HAK TANAH BERSAMA", "getrawdataperpanjanganhakbersamahmsrs", {
        {"a deleted other document before the strata one", full({{"rawDokumenHak", list({otherDeleted, strataCurrent})}}), {},
         QList<Finding>{SP("Catatan Perpanjangan Hak Rumah Susun (5) terikat dengan catatan perpanjangan SHAT"),
                        K("Catatan Perpanjangan Hak Rumah Susun (5) terkait dengan Buku Tanah SHAT yang telah dihapus")}},
        {"the strata document first", full({{"rawDokumenHak", list({strataCurrent, otherDeleted})}}), {},
         QList<Finding>{SP("Catatan Perpanjangan Hak Rumah Susun (5) terikat dengan catatan perpanjangan SHAT")}},
        {"a deleted document without a parent type", full({{"rawDokumenHak", list({deleted})}}), {},
         QList<Finding>{SP("Catatan Perpanjangan Hak Rumah Susun (5) terikat dengan catatan perpanjangan SHAT")}},
        {"a deleted decree", full({{"rawSuratKeputusan", list({decree({{"STATUSHAPUS", "1"}})})}}), {},
         QList<Finding>{SP("Catatan Perpanjangan Hak Rumah Susun (5) terikat dengan catatan perpanjangan SHAT"),
                        K("Surat Keputusan Perpanjangan Hak (5) belum ada")}},
        {"nothing", "{}", {},
         QList<Finding>{S("PERPANJANGAN HAK TANAH BERSAMA (5) tidak memiliki daftar isian"),
                        S("Catatan Perpanjangan Hak Rumah Susun (5) tidak terikat catatan perpanjangan SHAT"),
                        K("Catatan Perpanjangan Hak Rumah Susun (5) tidak terkait dengan Buku Tanah SHAT"),
                        K("Perpanjangan Hak (5) tidak memiliki Surat Keputusan")}},
    });
    // This key has no "Hak" in it, unlike catatanPembaruanHakTanahBersama for the renewal, so one
    // cannot be derived from the other. The last case answered "{}", which shows that an entry
    // with an empty record is filed too.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanPerpanjanganTanahBersama"), QStringList{serviceId("x")});
}

// What the waqf entry must have depends on whether it opened the book. If it did, it needs a right
// of its own and must not lead to another one; if it did not, an own right is a fault and a live
// result is required. After that come the deed or report, and last the wakifs, which are fetched
// by a second request.
TEST_F(FamilyCaseTest, Wakaf)
{
    const RegisterEntry waqf = entry(QStringLiteral("x"), 5, QStringLiteral("WAKAF"));
    const QJsonObject pledge{{"NOMOR", "7/AIW/2021"}, {"TANGGAL", "2021-02-01T00:00:00"}, {"NAMAPPAIW", "Hasan"}};
    // All that a wakif of code 1 needs to pass: portion, name, birth place and birth date. A later
    // case leaves out TEMPATLAHIR alone and gets the finding on the birth place.
    const QByteArray completeWakif = R"([{"PORSI":1,"TIPEPEMILIKID":1,"NAMA":"Sari","TEMPATLAHIR":"Arunika","TANGGALLAHIR":"1980-01-01"}])";
    // Sets only the flag and adds no right, which is the faulty state for an entry that opened the
    // book. The case that should pass sets the flag and adds the right in a lambda of its own.
    const PartsChange openedBook = [](BookParts& b) { b.xOpenedBook = true; };
    // A case must supply an answer for getrawwakif; the last one gives none and so tests the
    // failed request, whose finding follows those already made. An empty wakif list is an answer,
    // not a failure, and has its own text. Messages for several wakifs are joined in list order
    // with no separator, which is why the expected string runs "diisi" into "Kepemilikan". Codes 2
    // and 11 pass with portion and name alone, and 4 is refused.
    expectBoth("WAKAF", "getrawdatawakaf", {
        {"opened no book, a live right, a deleted result, a complete wakif",
         answer({{"rawAkta", list({pledge})}, {"rawDokumenHak", list({rightsDoc("1")})}}),
         {S("WAKAF (5) memiliki Hak Atas Tanah"), K("Wakaf (5) tidak terikat dengan hasil perubahannya"),
          KP("Wakaf (5) memiliki akta"), KP("Data pemilik pada catatan WAKAF sudah valid", 0)},
         std::nullopt, withEntry(waqf, rightsOfX()), false, {{"getrawwakif", completeWakif}}},
        {"opened the book, no right of it, a live result, a wakif of code 4",
         answer({{"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {S("WAKAF (5) tidak memiliki Hak Atas Tanah"), K("Wakaf (5) terikat dengan hak lain"),
          K("Wakaf (5) tidak memiliki Akta/Berita Acara"),
          K("Masih ditemukan data pemilik pada catatan WAKAF yang tidak valid: Tipe wakif Budi (4) tidak valid", 0)},
         std::nullopt, withEntry(waqf, openedBook), false, {{"getrawwakif", R"([{"PORSI":1,"TIPEPEMILIKID":4,"NAMA":"Budi"}])"}}},
        {"opened the book and made its right: nothing on the right",
         answer({{"rawAkta", QJsonArray()}}),
         {KP("Wakaf (5) memiliki akta"), KP("Data pemilik pada catatan WAKAF sudah valid", 0)},
         std::nullopt, withEntry(waqf, [](BookParts& b) { b.xOpenedBook = true; rightsOfX()(b); }), false,
         {{"getrawwakif", R"([{"PORSI":1,"TIPEPEMILIKID":11,"NAMA":"Sari"}])"}}},
        {"an empty report list, a wakif without birth place",
         answer({{"rawBeritaAcara", QJsonArray()}, {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {S("WAKAF (5) memiliki Hak Atas Tanah"), KP("Wakaf (5) memiliki berita acara"),
          K("Masih ditemukan data pemilik pada catatan WAKAF yang tidak valid: Wakif Sari: tempat lahir belum diisi", 0)},
         std::nullopt, withEntry(waqf, rightsOfX()), false,
         {{"getrawwakif", R"([{"PORSI":1,"TIPEPEMILIKID":1,"NAMA":"Sari","TANGGALLAHIR":"1980-01-01"}])"}}},
        {"a deed without number beside a report, no wakifs",
         answer({{"rawAkta", list({with(pledge, {{"NOMOR", ""}})})}, {"rawBeritaAcara", list({QJsonObject{{"TIPE", "BA"}, {"NOMOR", "1"}}})},
                 {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {S("WAKAF (5) memiliki Hak Atas Tanah"), K("Wakaf (5) memiliki akta ikrar wakaf dan berita acara ganti rugi benda wakaf"), KP("Wakaf (5) memiliki akta"),
          K("Nomor Akta (5) belum terisi"), K("WAKAF tidak memiliki wakif", 0)},
         std::nullopt, withEntry(waqf, rightsOfX()), false, {{"getrawwakif", "[]"}}},
        {"a legal body without seat and founding date, a person of code 36",
         answer({{"rawAkta", QJsonArray()}, {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {S("WAKAF (5) memiliki Hak Atas Tanah"), KP("Wakaf (5) memiliki akta"),
          K("Masih ditemukan data pemilik pada catatan WAKAF yang tidak valid: Pemilik Rini sudah terisi lengkap"
            "Wakif Yayasan: tempat kedudukan belum diisiKepemilikan Yayasan: tanggal pendirian belum diisi", 0)},
         std::nullopt, withEntry(waqf, rightsOfX()), false,
         {{"getrawwakif", R"([{"PORSI":1,"TIPEPEMILIKID":36,"NAMA":"Rini"},{"PORSI":1,"TIPEPEMILIKID":3,"NAMA":"Yayasan"}])"}}},
        {"the wakif request fails", answer({{"rawAkta", QJsonArray()}, {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {S("WAKAF (5) memiliki Hak Atas Tanah"), KP("Wakaf (5) memiliki akta"), Sys("Gagal mengambil data wakif dari server. Cobalah beberapa saat lagi", 0)},
         std::nullopt, withEntry(waqf, rightsOfX())},
    });
    // One record, not a list.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanWakaf"), QStringList{serviceId("x")});
    // Without a land-right list the wakifs have no right to stand in: the entry cannot be judged
    // further, after what it found.
    expectStrata("WAKAF", "getrawdatawakaf", {
        {"no land-right list", answer({{"rawAkta", QJsonArray()}, {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {KP("Wakaf (5) memiliki akta"), S("Data catatan WAKAF (5) tidak dapat diperiksa")}, std::nullopt,
         withEntry(waqf, [](BookParts& b) { b.noRightList = true; }), false, {{"getrawwakif", completeWakif}}},
    });
}

// The wakifs stand in the waqf land right after the owners it already holds.
TEST_F(FamilyCaseTest, WakifsFiledAfterTheRightsOwners)
{
    // The entry is given the type WAKAF explicitly and keeps the id "x" and number 5, so that it
    // matches the right built below and the "(5)" in the findings.
    const RegisterEntry waqf = entry(QStringLiteral("x"), 5, QStringLiteral("WAKAF"));
    // The two owners carry nothing but a name, enough to tell them apart in the final order. Their
    // other fields are empty, yet the owner data is still expected to be valid, so the verdict
    // concerns the wakifs and not the owners already there.
    const PartsChange heldByTwo = [](BookParts& b) {
        LandRight r = landRight(QStringLiteral("x"));
        Owner a;
        a.NAMA = QStringLiteral("A");
        Owner b2;
        b2.NAMA = QStringLiteral("B");
        r.RAWPEMILIK = QList<Owner>{a, b2};
        b.rights.append(r);
    };
    const QByteArray wakif = R"([{"PORSI":1,"TIPEPEMILIKID":2,"NAMA":"Nadzir"}])";
    // The findings are checked first, but the case is mainly run for the detail it leaves in
    // lastStrata. It has to succeed up to the wakifs: if their request failed, there would be none
    // to file after the owners.
    expectStrata("WAKAF", "getrawdatawakaf", {
        {"a right with two owners", answer({{"rawAkta", QJsonArray()}, {"rawDokumenHak", list({rightsDoc(nullptr)})}}),
         {S("WAKAF (5) memiliki Hak Atas Tanah"), KP("Wakaf (5) memiliki akta"), KP("Data pemilik pada catatan WAKAF sudah valid", 0)},
         std::nullopt, withEntry(waqf, heldByTwo), false, {{"getrawwakif", wakif}}},
    });
    // Stays null until the right is found. It points into the detail held by lastStrata, so no
    // further case may be run while it is in use.
    const LandRight* right = nullptr;
    // The ids in the detail are in the form serviceId gives, not the short "x" used to build the
    // book, so the comparison has to convert. The list itself is optional and is dereferenced
    // directly; this relies on the case above having supplied a right.
    for (const LandRight& r : *lastStrata->detail().rawHakAtasTanah)
        if (r.HAKATASTANAHID == serviceId(QStringLiteral("x")))
            right = &r;
    // ASSERT rather than EXPECT: it leaves the test at once when the right is not there, before
    // the loop below would follow a null pointer.
    ASSERT_NE(right, nullptr);
    QStringList names;
    // value() throws if the right has no owner list at all, so a lost list fails the test instead
    // of looking like an empty one. An owner without a name adds an empty string and stays visible
    // in the comparison.
    for (const Owner& o : right->RAWPEMILIK.value())
        names << o.NAMA.value_or(QString());
    // Order is part of the check: the wakif comes after both existing owners. The extra
    // parentheses are needed because the macro would otherwise split its arguments at the commas
    // inside the braces.
    EXPECT_EQ(names, (QStringList{"A", "B", "Nadzir"}));
}

} // namespace
