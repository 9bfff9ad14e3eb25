// The transfer bodies the strata-title book shares with the land book, case by case in both.
#include "FamilyCases.h"

namespace {

using namespace familycases;


// A case lists the land book's findings first and the strata-title book's second. std::nullopt in
// the second place means that both books report the same findings, while an empty QList means that
// the strata-title book reports nothing for that answer. Swapping the two forms changes what a
// case demands.
TEST_F(FamilyCaseTest, TaxAmnestyByLetters)
{
    // A missing letter list and an empty one are different answers: without rawSurat the finding
    // says there are no letters, with an empty array it says the list must be filled. The third
    // case shows that one finding does not end the examination. Two rights for the entry, a blank
    // NOMOR and an absent TIPE give three findings together.
    expectBoth("PERALIHAN PENGAMPUNAN PAJAK - NOMINEE", "getrawdatapengampunanpajaknominee", {
        // The land book names the letters after an auction; the strata-title book after the transfer.
        {"no letters", answer({{"rawDaftarIsian", kForms}}), {K("Lelang (5) tidak memiliki surat")},
         QList<Finding>{K("Peralihan Pengampunan Pajak (5) tidak memiliki surat")}, rightsOfX()},
        {"an empty letter list", answer({{"rawDaftarIsian", kForms}, {"rawSurat", QJsonArray()}}), {K("Surat (5) harus terisi")},
         std::nullopt, rightsOfX()},
        {"two rights of the entry, a letter without number and type", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter({{"NOMOR", ""}, {"TIPE", gone()}})})}}),
         {K("Catatan PERALIHAN PENGAMPUNAN PAJAK - NOMINEE (5) tidak memiliki hak atas tanah"), K("Nomor Surat (5) belum terisi"),
          S("Surat (5) tidak tidak memiliki tipe ")},
         std::nullopt, rightsOfX(2)},
    });
    // Empty forms and missing letters are reported side by side, and here the strata-title book
    // reports the empty forms too, unlike in the inheritance cases below. The closing true marks
    // the book as exempt, so a lone DI301 passes. On a land book without that mark the exchange
    // cases expect "tidak memiliki DI208" for the same forms.
    expectBoth("PERALIHAN PENGAMPUNAN PAJAK", "getrawdatapengampunanpajak", {
        {"no letters, empty forms", answer({{"rawDaftarIsian", QJsonArray()}}),
         {K("Daftar Isian PERALIHAN PENGAMPUNAN PAJAK (5) harus terisi"), K("Pengampunan Pajak (5) tidak memiliki surat pendukung")},
         std::nullopt, rightsOfX()},
        {"a letter without maker and capacity", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter({{"PEMBUATDOKUMEN", ""}, {"SELAKU", gone()}})})}}),
         {K("Pembuat Surat pendukung pengampunan pajak (5) belum terisi"), K("Surat belum memiliki selaku (5)")}, std::nullopt, rightsOfX()},
        {"no DI 208 on an exempt book", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawSurat", list({letter()})}}), {},
         std::nullopt, rightsOfX(), true},
    });
}

// These transfers rest on deeds instead of letters. deed() sets no TIPE of its own, so a case
// about another field has to give a type, or the missing type would add a finding to the expected
// list.
TEST_F(FamilyCaseTest, TaxAmnestyByDeeds)
{
    // For a gift, the land book words missing and empty deeds as a sale (Jual Beli), while the
    // strata-title book names the gift under tax amnesty. Those two cases therefore need a list
    // for each book. The finding on an untyped deed has one wording, so its second list is
    // std::nullopt.
    expectBoth("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH", "getrawdatapengampunanpajakhibah", {
        {"no deeds", answer({{"rawDaftarIsian", kForms}}), {K("Peralihan Jual Beli (5) tidak memiliki akta")},
         QList<Finding>{K("Peralihan Hibah Pengampunan Pajak (5) tidak memiliki akta")}, rightsOfX()},
        {"an empty deed list", answer({{"rawDaftarIsian", kForms}, {"rawAkta", QJsonArray()}}), {K("Akta Peralihan Jual Beli (5) harus terisi")},
         QList<Finding>{K("Akta Peralihan Hibah Pengampunan Pajak (5) harus terisi")}, rightsOfX()},
        {"a deed without type", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed()})}}), {S("Akta (5) tidak memiliki tipe ")},
         std::nullopt, rightsOfX()},
    });
    // The deed is given a type so that the blank PEMBUATDOKUMENID is its one defect and the
    // maker's finding stands alone. Missing deeds are worded as a sale in both books here, so no
    // separate strata-title list is needed.
    expectBoth("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI", "getrawdatapengampunanpajakjualbeli", {
        {"a deed without maker", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"PEMBUATDOKUMENID", ""}, {"TIPE", "Akta Jual Beli"}})})}}),
         {K("PPAT pembuat Akta Peralihan (5) belum terisi")}, std::nullopt, rightsOfX()},
        {"no deeds", answer({{"rawDaftarIsian", kForms}}), {K("Peralihan Jual Beli (5) tidak memiliki akta")}, std::nullopt, rightsOfX()},
    });
    // An empty deed list ends in the finding on the list, as there is no deed to examine. The
    // single deed of the second case has its NOMOR taken out and has no TIPE from the start, so it
    // gives two findings, one for the number and one for the type.
    expectBoth("PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR", "getrawdatapengampunanpajaktukarmenukar", {
        {"an empty deed list", answer({{"rawDaftarIsian", kForms}, {"rawAkta", QJsonArray()}}), {K("Akta Peralihan (5) harus terisi")},
         std::nullopt, rightsOfX()},
        {"a deed without number and type", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"NOMOR", gone()}})})}}),
         {K("Nomor Akta (5) belum terisi"), S("Akta (5) tidak tidak memiliki tipe ")}, std::nullopt, rightsOfX()},
    });
}

// The strata-title inheritance, nadzir change and court order ask their forms only to be there.
TEST_F(FamilyCaseTest, InheritanceNadzirChangeAndCourtOrder)
{
    // Missing forms are reported in both books, but empty forms or a missing DI301 only in the
    // land book. The basis of title is judged apart from the forms. With a deed and a ruling
    // together, both books report more than one basis and then name the deed, so the deed is taken
    // before the ruling. Without a deed, ruling or letter, a single finding lists the three
    // accepted kinds.
    expectBoth("PEWARISAN", "getrawdatawaris", {
        {"no forms", answer({{"rawSurat", list({letter()})}}),
         {S("PEWARISAN (5) tidak memiliki daftar isian"), KP("Waris (5) memiliki surat")}, std::nullopt, rightsOfX()},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({letter()})}}),
         {K("Daftar Isian PEWARISAN (5) harus terisi"), KP("Waris (5) memiliki surat")},
         QList<Finding>{KP("Waris (5) memiliki surat")}, rightsOfX()},
        {"no DI 301", answer({{"rawDaftarIsian", list({di("DI208")})}, {"rawAkta", list({deed()})}, {"rawAmarPengadilan", list({ruling()})}}),
         {K("PEWARISAN (5) tidak memiliki DI301"), K("Waris (5) memiliki alas hak lebih dari satu"), KP("Waris (5) memiliki akta")},
         QList<Finding>{K("Waris (5) memiliki alas hak lebih dari satu"), KP("Waris (5) memiliki akta")}, rightsOfX()},
        {"no basis", answer({{"rawDaftarIsian", kForms}}), {K("Waris (5) tidak memiliki Akta/Amar Pengadilan/Surat")}, std::nullopt, rightsOfX()},
    });
    // The type is in mixed case here, while the finding below names the required type in capitals.
    // The case with empty forms expects no finding on the type, so the mixed-case spelling has to
    // be accepted.
    const QJsonObject nadzirLetter = letter({{"TIPE", "Surat Keterangan Ganti Nadzir"}});
    // The empty second list in the first case is deliberate: the strata-title book accepts an
    // empty form list, and the letter has the right type. In the next case letter() keeps its own
    // type, "Surat Pernyataan", which the finding quotes after the required one.
    expectBoth("GANTI NADZIR", "getrawdatagantinadzir", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({nadzirLetter})}}),
         {K("Daftar Isian GANTI NADZIR (5) harus terisi")}, QList<Finding>{}, rightsOfX()},
        {"a letter of another type", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter()})}}),
         {S("Tipe catatan ganti nadzir (5) tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata Surat Pernyataan")},
         std::nullopt, rightsOfX()},
        {"no letters", answer({{"rawDaftarIsian", kForms}}), {K("Ganti Nadzir (5) tidak memiliki surat ganti nadzir")}, std::nullopt, rightsOfX()},
    });
    // A basis counts by the presence of its list, not by its content. An empty rawAmarPengadilan
    // beside one decree already gives "alas hak lebih dari satu", and the ruling is then the basis
    // that is named. "No basis" is reached when the lists are absent from the answer altogether.
    expectBoth("PENETAPAN/PUTUSAN PENGADILAN", "getrawdataputusanpengadilan", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawAmarPengadilan", list({ruling()})}}),
         {K("PENETAPAN/PUTUSAN PENGADILAN (5) harus terisi"), KP("Putusan Pengadilan (5) memiliki penetapan pengadilan")},
         QList<Finding>{KP("Putusan Pengadilan (5) memiliki penetapan pengadilan")}, rightsOfX()},
        {"rulings beside decrees", answer({{"rawDaftarIsian", kForms}, {"rawAmarPengadilan", QJsonArray()}, {"rawSuratKeputusan", list({decree()})}}),
         {K("Putusan Pengadilan (5) memiliki alas hak lebih dari satu"), KP("Putusan Pengadilan (5) memiliki penetapan pengadilan")},
         std::nullopt, rightsOfX()},
        {"no basis", answer({{"rawDaftarIsian", kForms}}),
         {K("Putusan Pengadilan (5) tidak memiliki Penetapan Pengadilan/Keputusan Pengadilan/Surat Keputusan")}, std::nullopt, rightsOfX()},
    });
}

// Auction, joint division and capital contribution: the strata-title book asks their forms only
// to be there; the fusion keeps its forms.
TEST_F(FamilyCaseTest, AuctionDivisionContributionAndFusion)
{
    // Auction minutes arrive in rawSurat like other letters and are told apart by TIPE. With this
    // type set, the case on empty forms has no defect in the minutes and tests the forms alone.
    const QJsonObject risalah = letter({{"TIPE", "Risalah Lelang"}});
    // The bare "{}" holds neither forms nor letters, and both books report the two gaps together.
    // In the last case the blank NOMOR and the type "Surat Pernyataan" are reported separately.
    // The type finding names two accepted types, Risalah Lelang and Surat Lelang.
    expectBoth("LELANG", "getrawdatalelang", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSurat", list({risalah})}}),
         {K("Daftar Isian LELANG (5) harus terisi")}, QList<Finding>{}, rightsOfX()},
        {"no forms, no minutes", "{}",
         {S("LELANG (5) tidak memiliki daftar isian"), K("LELANG (5) tidak memiliki risalah lelang")}, std::nullopt, rightsOfX()},
        {"minutes of another type", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({letter({{"NOMOR", ""}})})}}),
         {K("Nomor Risalah Lelang (5) belum terisi"),
          S("Tipe Risalah Lelang (5) tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata Surat Pernyataan")},
         std::nullopt, rightsOfX()},
    });
    // The deed carries the type this transfer requires, so the case without DI301 can expect an
    // empty list from the strata-title book.
    const QJsonObject division = deed({{"TIPE", "Akta Pembagian Hak Bersama"}});
    // A form list holding just DI208 satisfies the strata-title book, which asks for the list and
    // not for a particular form in it; the land book misses DI301. The case without deeds also has
    // no rawPPAT, yet the missing deed is the one finding expected.
    expectBoth("PEMBAGIAN HAK BERSAMA", "getrawdatapembagianhakbersama", {
        {"no DI 301", answer({{"rawDaftarIsian", list({di("DI208")})}, {"rawAkta", list({division})}, {"rawPPAT", QJsonArray()}}),
         {K("PEMBAGIAN HAK BERSAMA (5) tidak memiliki DI301")}, QList<Finding>{}, rightsOfX()},
        {"no deeds", answer({{"rawDaftarIsian", kForms}}), {K("PEMBAGIAN HAK BERSAMA (5) tidak memiliki akta")}, std::nullopt, rightsOfX()},
    });
    const QJsonObject contribution = deed({{"TIPE", "Akta Pemasukan Modal Ke Perusahaan"}});
    // The same well-typed deed is given twice, so the number of deeds is the sole cause of the
    // finding. That answer has no rawPPAT either, and no finding about the PPAT is expected beside
    // the count.
    expectBoth("PEMASUKAN MODAL DALAM PERUSAHAAN", "getrawdatainbreng", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawAkta", list({contribution})}, {"rawPPAT", QJsonArray()}}),
         {K("PEMASUKAN MODAL DALAM PERUSAHAAN (5) harus terisi")}, QList<Finding>{}, rightsOfX()},
        {"two deeds", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({contribution, contribution})}}),
         {S("Akta Peralihan Inbreng (5) lebih dari satu")}, std::nullopt, rightsOfX()},
    });
    const QJsonObject fusion = deed({{"TIPE", "Akta Peleburan"}});
    // Unlike the transfers above, empty forms are reported in both books here, hence std::nullopt
    // and not an empty list. The maker of this deed is read from NAMANOTARIS: blanking that name
    // alone gives "Pembuat Akta Peleburan (5) belum terisi".
    expectBoth("PELEBURAN", "getrawdatapeleburanpersero", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawAkta", list({fusion})}}),
         {K("Daftar PELEBURAN (5) harus terisi")}, std::nullopt, rightsOfX()},
        {"a deed without notary", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"NAMANOTARIS", ""}, {"TIPE", "Akta Peleburan"}})})}}),
         {K("Pembuat Akta Peleburan (5) belum terisi")}, std::nullopt, rightsOfX()},
    });
}

// Merger: the strata-title book asks its forms only to be there and names its empty deed list
// after the transfer.
TEST_F(FamilyCaseTest, Merger)
{
    const QJsonObject merger = deed({{"TIPE", "Akta Penggabungan"}});
    // The last case gives three deeds and expects one finding on the rights and four on the deeds.
    // The first deed lacks number and type and gives two. The second has no notary but a
    // lower-case type that is accepted, and gives one. The third has a blank TIPE, which is
    // compared and reported as a mismatch with nothing after "terdata", whereas the absent TIPE of
    // the first deed is reported as missing. The blank or absent PEMBUATDOKUMENID adds nothing.
    expectBoth("MERGER", "getrawdatamerger", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawAkta", list({merger})}}),
         {K("Daftar MERGER (5) harus terisi")}, QList<Finding>{}, rightsOfX()},
        {"no DI 301", answer({{"rawDaftarIsian", list({di("DI208")})}, {"rawAkta", list({merger})}}),
         {K("MERGER (5) tidak memiliki DI301")}, QList<Finding>{}, rightsOfX()},
        {"no forms, no deeds", "{}",
         {S("MERGER (5) tidak memiliki daftar isian"), K("Penggabungan Perseroan (5) tidak memiliki akta")}, std::nullopt, rightsOfX()},
        {"an empty deed list", answer({{"rawDaftarIsian", kForms}, {"rawAkta", QJsonArray()}}),
         {K("Akta Penggabungan (5) harus terisi")}, QList<Finding>{K("Akta Peralihan Penggabungan (5) harus terisi")}, rightsOfX()},
        // Every deed is examined; the maker is the notary, the type is compared upper-cased.
        {"two rights of the entry, two incomplete deeds",
         answer({{"rawDaftarIsian", kForms},
                 {"rawAkta", list({deed({{"NOMOR", ""}, {"TIPE", gone()}}),
                                   deed({{"NAMANOTARIS", ""}, {"PEMBUATDOKUMENID", gone()}, {"TIPE", "akta penggabungan"}}),
                                   deed({{"PEMBUATDOKUMENID", ""}, {"TIPE", ""}})})}}),
         {K("Catatan MERGER (5) tidak memiliki hak atas tanah"), K("Nomor Akta Penggabungan (5) belum terisi"),
          S("Akta Penggabungan (5) tidak memiliki tipe dokumen"), K("Pembuat Akta Penggabungan (5) belum terisi"),
          S("Tipe Akta Penggabungan (5) tidak sesuai, seharusnya AKTA PENGGABUNGAN tetapi terdata ")},
         std::nullopt, rightsOfX(2)},
    });
}

// The gift keeps its whole registry-form block and its basis of title in both books.
TEST_F(FamilyCaseTest, Hibah)
{
    // The report of the "Berita Acara" case has the shape of a letter, and its content draws no
    // finding there: the case is about two bases standing side by side.
    const QJsonObject report = letter();
    // Each basis counts once its list is present, even empty: empty letters beside a deed make two
    // bases, and the letters are the one named. A decree is likewise named before a report. Two
    // deeds do not end the examination here, unlike in the sale: the count, the missing PPAT and
    // the blank number of the second deed are all reported, while the type "Akta Jual Beli"
    // passes. The bare letter, with just its SURATID, gives five findings for its missing fields.
    expectBoth("HIBAH", "getrawdatahibah", {
        {"empty letters beside a deed", answer({{"rawDaftarIsian", kForms}, {"rawSurat", QJsonArray()}, {"rawAkta", list({deed()})}}),
         {K("Hibah (5) memiliki alas hak lebih dari satu"), KP("Hibah (5) memiliki surat")}, std::nullopt, rightsOfX()},
        {"only an empty report list", answer({{"rawDaftarIsian", kForms}, {"rawBeritaAcara", QJsonArray()}}),
         {KP("Hibah (5) memiliki berita acara")}, std::nullopt, rightsOfX()},
        {"decrees beside a report", answer({{"rawDaftarIsian", kForms}, {"rawSuratKeputusan", list({decree({{"NAMAPEGAWAI", ""}})})}, {"rawBeritaAcara", list({report})}}),
         {K("Hibah (5) memiliki alas hak lebih dari satu. "), KP("Hibah (5) memiliki surat keputusan"),
          K("Penanda Tangan Surat Keputusan (5) belum terisi")}, std::nullopt, rightsOfX()},
        {"two deeds of any type, no PPAT", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"TIPE", "Akta Jual Beli"}}), deed({{"NOMOR", ""}})})}}),
         {S("Akta Hibah (5) lebih dari satu"), K("HIBAH (5) belum dilengkapi nama PPAT"), KP("Hibah (5) memiliki akta"),
          K("Nomor Akta (5) belum terisi")}, std::nullopt, rightsOfX()},
        {"no forms, no basis", "{}",
         {S("HIBAH (5) tidak memiliki daftar isian"),
          K("Hibah (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Berita Acara")},
         std::nullopt, rightsOfX()},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawAmarPengadilan", list({ruling()})}}),
         {K("Daftar HIBAH (5) harus terisi"), KP("Hibah (5) memiliki penetapan pengadilan")}, std::nullopt, rightsOfX()},
        {"a bare letter", answer({{"rawDaftarIsian", kForms}, {"rawSurat", list({QJsonObject{{"SURATID", "s1"}}})}}),
         {KP("Hibah (5) memiliki surat"), K("Tipe Surat (5) belum terisi"), K("Nomor Surat (5) belum terisi"),
          K("Tanggal Surat (5) belum terisi"), K("Penanda Tangan surat (5) belum terisi"), K("Surat belum memiliki selaku (5)")},
         std::nullopt, rightsOfX()},
        {"no DI 208 on an exempt book", answer({{"rawDaftarIsian", list({di("DI301", {{"TAHUN", gone()}})})}, {"rawSurat", list({letter()})}}),
         {K("Tahun DI 301 Catatan HIBAH (5) belum terisi"), KP("Hibah (5) memiliki surat")}, std::nullopt, rightsOfX(), true},
    });
}

// The exchange: no registry-form block in the strata-title book, the same land and deed tests.
TEST_F(FamilyCaseTest, TukarMenukar)
{
    // The place name is set because rightsDoc() brings none: the unidentified land further down
    // leaves it out and gets "Letak tanah penukar (5) belum terisi" besides the finding on its
    // identity.
    const QJsonObject land = rightsDoc(nullptr, {{"NAMAWILAYAH", "Arunika"}});
    // The lower-case type has to pass as the required one, since the cases that use this deed
    // expect no finding on its type.
    const QJsonObject exchange = deed({{"TIPE", "akta tukar menukar"}});
    // An empty rawPPAT is enough to avoid the finding on the PPAT's name; leaving the key out
    // brings it, as in the case with the empty deed list. Two deeds end the deed tests with the
    // count: neither the blank number, the absent types nor the missing PPAT is reported. With
    // "{}" the deed list itself is absent, and the PPAT is not asked for either.
    expectBoth("TUKAR MENUKAR", "getrawdatatukarmenukar", {
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawDokumenHak", list({land})}, {"rawAkta", list({exchange})}, {"rawPPAT", QJsonArray()}}),
         {K("Daftar Isian TUKAR MENUKAR (5) harus terisi")}, QList<Finding>{}, rightsOfX()},
        {"no DI 208", answer({{"rawDaftarIsian", list({di("DI301")})}, {"rawDokumenHak", list({land})}, {"rawAkta", list({exchange})}, {"rawPPAT", QJsonArray()}}),
         {K("TUKAR MENUKAR (5) tidak memiliki DI208")}, QList<Finding>{}, rightsOfX()},
        {"no forms, no exchanged land, no deeds", "{}",
         {S("TUKAR MENUKAR (5) tidak memiliki daftar isian"), K("Tukar menukar (5) tidak memiliki tanah penukar"),
          K("Tukar Menukar (5) tidak memiliki akta")}, std::nullopt, rightsOfX()},
        {"an empty land list, an empty deed list, no PPAT", answer({{"rawDaftarIsian", kForms}, {"rawDokumenHak", QJsonArray()}, {"rawAkta", QJsonArray()}}),
         {K("Tanah Penukar (5) harus terisi"), K("Akta Peralihan Tukar Menukar (5) harus terisi"), K("TUKAR MENUKAR (5) belum dilengkapi nama PPAT")},
         std::nullopt, rightsOfX()},
        {"two incomplete deeds", answer({{"rawDaftarIsian", kForms}, {"rawDokumenHak", list({land})}, {"rawAkta", list({deed(), deed({{"NOMOR", ""}})})}}),
         {S("Akta Tukar Menukar (5) lebih dari satu")}, std::nullopt, rightsOfX()},
        {"an unidentified land, a deed without type", answer({{"rawDaftarIsian", kForms}, {"rawDokumenHak", list({rightsDoc(nullptr, {{"NOMOR", ""}})})}, {"rawAkta", list({deed({{"PEMBUATDOKUMENID", ""}})})}, {"rawPPAT", QJsonArray()}}),
         {K("Identitas tanah penukar (5) belum terisi"), K("Letak tanah penukar (5) belum terisi"),
          K("PPAT pembuat Akta Tukar Menukar (5) belum terisi"), S("Dokumen tukar menukar (5) tidak memiliki tipe dokumen")},
         std::nullopt, rightsOfX()},
    });
}

// The sale: the strata-title book asks its forms only to be there and names a sale without
// deeds after the sale, whatever its entry type.
TEST_F(FamilyCaseTest, JualBeli)
{
    // The type is in lower case on purpose, so that the cases below also show that the comparison
    // with "Akta Jual Beli" ignores case.
    const QJsonObject sale = deed({{"TIPE", "akta jual beli"}});
    // The number of deeds decides how far the examination goes. Two deeds without numbers and
    // without a PPAT give just the count, while one deed gives the missing PPAT, number and date
    // together. A NOMOR of a single space counts as filled, so the untyped deed is reported for
    // its type alone. Two DI301 without a DI208 make two findings in the land book and none in the
    // strata-title book.
    expectBoth("JUAL BELI", "getrawdatajualbeli", {
        {"no forms, a lower-case deed type", answer({{"rawAkta", list({sale})}, {"rawPPAT", QJsonArray()}}),
         {S("JUAL BELI (5) tidak memiliki daftar isian")}, std::nullopt, rightsOfX()},
        {"empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawAkta", list({sale})}, {"rawPPAT", QJsonArray()}}),
         {K("Daftar Isian JUAL BELI (5) harus terisi")}, QList<Finding>{}, rightsOfX()},
        {"two DI 301, no DI 208", answer({{"rawDaftarIsian", list({di("DI301"), di("DI301")})}, {"rawAkta", list({sale})}, {"rawPPAT", QJsonArray()}}),
         {K("JUAL BELI (5) memiliki DI301 lebih dari satu"), K("JUAL BELI (5) tidak memiliki DI208")}, QList<Finding>{}, rightsOfX()},
        {"two rights of the entry, an empty deed list", answer({{"rawDaftarIsian", kForms}, {"rawAkta", QJsonArray()}}),
         {K("Catatan JUAL BELI (5) tidak memiliki hak atas tanah"), K("Akta Peralihan Jual Beli (5) harus terisi")},
         std::nullopt, rightsOfX(2, QStringLiteral("1"))},
        {"two deeds without numbers, no PPAT", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"NOMOR", ""}}), deed({{"NOMOR", ""}})})}}),
         {S("Akta Peralihan Jual Beli (5) lebih dari satu")}, std::nullopt, rightsOfX()},
        {"one deed without number and date, no PPAT", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"NOMOR", ""}, {"TANGGAL", gone()}, {"TIPE", "Akta Jual Beli"}})})}}),
         {K("JUAL BELI (5) belum dilengkapi nama PPAT"), K("Nomor Akta Peralihan (5) belum terisi"), K("Tanggal Akta Peralihan (5) belum terisi")},
         std::nullopt, rightsOfX()},
        // A deed without TIPE is reported, not compared.
        {"a deed without type", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"NOMOR", " "}})})}, {"rawPPAT", QJsonArray()}}),
         {S("Dokumen jual beli (5) tidak memiliki tipe dokumen")}, std::nullopt, rightsOfX()},
        {"a deed of exchange", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({deed({{"TIPE", "akta tukar menukar"}})})}, {"rawPPAT", QJsonArray()}}),
         {S("Tipe Akta Jual Beli (5) tidak sesuai, seharusnya Akta Jual Beli tetapi terdata akta tukar menukar")}, std::nullopt, rightsOfX()},
    });
    // This entry type is answered by the same operation as the plain sale. The land book puts the
    // entry type into its finding on missing deeds, while the strata-title book keeps the fixed
    // words "Jual Beli". The finding on the PPAT names the entry type in both books, so the second
    // case shares one list.
    expectBoth("JUAL BELI HGB BADAN HUKUM", "getrawdatajualbeli", {
        {"no deeds", answer({{"rawDaftarIsian", kForms}}),
         {K("Peralihan JUAL BELI HGB BADAN HUKUM (5) tidak memiliki akta")},
         QList<Finding>{K("Peralihan Jual Beli (5) tidak memiliki akta")}, rightsOfX()},
        {"one deed, no PPAT", answer({{"rawDaftarIsian", kForms}, {"rawAkta", list({sale})}}),
         {K("JUAL BELI HGB BADAN HUKUM (5) belum dilengkapi nama PPAT")}, std::nullopt, rightsOfX()},
    });
}

} // namespace
