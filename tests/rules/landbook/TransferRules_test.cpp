/*
 * Runs the land book's transfer rules one entry at a time and compares the complete list of
 * findings, in order, with the expected texts. A call to check names the entry type, the sequence
 * that shows up as (7) in the messages, the service's JSON answer and, where a failure is wanted,
 * an HTTP status. The answers come from withForms and letter, which fill in whatever a case does
 * not question, so the expected list holds just what the case leaves out. After a check,
 * run->detail->entryRecords shows what that check kept, while changes to book last until the end
 * of the test.
 */
#include "rules/landbook/RightsTransferRuleFixture.h"

namespace {

// Every transfer entry here is carried by one land right, as the dispatcher's guard asks.
class TransferRules : public RightsTransferRuleTest {
protected:
    // Runs before each test, so a test that replaces book has to add the right again itself.
    void SetUp() override { addRightOfEntry(); }
    // Complete DI 301 and DI 208 forms, then the members given.
    static QByteArray withForms(const QByteArray& members)
    {
        // The object is joined as text: members must be one or more "name":value pairs without
        // outer braces, since an empty argument would leave a trailing comma and invalid JSON. For
        // example "rawSurat":[] becomes {"rawDaftarIsian":<both forms>,"rawSurat":[]}. With the
        // forms complete, the expected lists need no form finding.
        return R"({"rawDaftarIsian":)" + completeForms({"DI301", "DI208"}) + "," + members + "}";
    }
};

// Has a name because the checks after the loop use this variant again, on an empty letter list and
// on a letter of another kind.
const char* kAhliWaris = "PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS";
// Carries the five members the letter rules ask for, so a letter made from it can fail by its type
// alone.
const QByteArray kFullLetter =
    R"({"NOMOR":"5/2017","TANGGAL":"2017-03-01T00:00:00","PEMBUATDOKUMEN":"KPP Arunika","SELAKU":"Kepala Kantor","TIPE":"%1"})";

QByteArray letter(const char* type)
{
    // replace changes the array it is called on, hence the copy of the constant. The type goes in
    // unescaped, so it must hold no quote or backslash. letter("") gives a TIPE that is present
    // but empty, which the rules tell apart from a missing one.
    return QByteArray(kFullLetter).replace("%1", type);
}

// Covers the three letter variants, which share their texts, and then the plain tax amnesty type,
// which has its own wording for the supporting letter.
TEST_F(TransferRules, TaxAmnestyLetters)
{
    // The three types must give the same findings apart from the type name in the form texts.
    for (const char* type : {kAhliWaris, "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN",
                             "PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}) {
        const QString t = QString::fromUtf8(type);
        // Absent lists: the missing forms do not stop the rule, so the missing letter is reported
        // as well.
        EXPECT_EQ(check(t, 7, "{}"),
                  (QStringList{"S7 " + t + " (7) tidak memiliki daftar isian", "K7 Lelang (7) tidak memiliki surat"}));
        // Lists that are present but empty get another text than absent ones: "harus terisi"
        // instead of "tidak memiliki". The one empty letter then gives five findings, in the order
        // number, date, maker, capacity, type.
        EXPECT_EQ(check(t, 7, R"({"rawDaftarIsian":[],"rawSurat":[{}]})"),
                  (QStringList{"K7 Daftar Isian " + t + " (7) harus terisi", "K7 Nomor Surat (7) belum terisi",
                               "K7 Tanggal Surat (7) belum terisi", "K7 Pembuat Surat (7) belum terisi",
                               "K7 Surat belum memiliki selaku (7)", "S7 Surat (7) tidak tidak memiliki tipe "}));
        // The same body as in the first check, but with status 500 the fetch finding replaces the
        // two findings about content.
        EXPECT_EQ(check(t, 7, "{}", 500),
                  QStringList{"S7 Gagal mengambil data lelang dari server. Cobalah beberapa saat lagi"});
    }
    // An empty letter list ends in one finding; there is no letter whose members could be
    // reported.
    EXPECT_EQ(check(kAhliWaris, 7, withForms(R"("rawSurat":[])")), QStringList{"K7 Surat (7) harus terisi"});
    // Any present type passes, another kind of letter too.
    EXPECT_EQ(check(kAhliWaris, 7, withForms(R"("rawSurat":[)" + letter("Akta Hibah") + "]")), QStringList{});

    // The plain member in small letters: its messages show the type as stored.
    EXPECT_EQ(check("peralihan pengampunan pajak", 7, R"({"rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"","TIPE":"x"}]})"),
              (QStringList{"S7 peralihan pengampunan pajak (7) tidak memiliki daftar isian",
                           "K7 Surat belum memiliki selaku (7)"}));
    // The record is kept although its check gave two findings: storing depends on the answer being
    // fetched and read, not on the rules being met.
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPengampunanPajak"), QStringList{serviceId("x")});
    // The letter has just capacity and type, so number, date and maker are reported, each with the
    // longer wording of the plain type.
    EXPECT_EQ(check("PERALIHAN PENGAMPUNAN PAJAK", 7, withForms(R"("rawSurat":[{"SELAKU":"s","TIPE":"x"}])")),
              (QStringList{"K7 Nomor Surat pendukung pengampunan pajak (7) belum terisi",
                           "K7 Tanggal Surat pendukung pengampunan pajak (7) belum terisi",
                           "K7 Pembuat Surat pendukung pengampunan pajak (7) belum terisi"}));
    // A JSON null reads like a missing member and gives "tidak memiliki"; the empty list in the
    // next check gives "harus terisi".
    EXPECT_EQ(check("PERALIHAN PENGAMPUNAN PAJAK", 7, withForms(R"("rawSurat":null)")),
              QStringList{"K7 Pengampunan Pajak (7) tidak memiliki surat pendukung"});
    EXPECT_EQ(check("PERALIHAN PENGAMPUNAN PAJAK", 7, withForms(R"("rawSurat":[])")),
              QStringList{"K7 Surat pendukung pengampunan pajak (7) harus terisi"});
}

// The three deed variants run through the same steps but differ in wording, so a text shared
// between them would break some of these expectations.
TEST_F(TransferRules, TaxAmnestyDeeds)
{
    const QString tukar = QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR");
    const QString jualBeli = QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI");
    const QString hibah = QStringLiteral("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH");
    // Lacks nothing but the type, so each of the three checks below shows that variant's text for
    // a missing type and nothing else.
    const QByteArray untyped = R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])";
    EXPECT_EQ(check(tukar, 7, withForms(untyped)), QStringList{"S7 Akta (7) tidak tidak memiliki tipe "});
    EXPECT_EQ(check(jualBeli, 7, withForms(untyped)), QStringList{"S7 Akta (7) tidak tidak memiliki tipe "});
    EXPECT_EQ(check(hibah, 7, withForms(untyped)), QStringList{"S7 Akta (7) tidak memiliki tipe "});
    // An empty deed fixes the order of the deed findings: number, date, maker, type.
    EXPECT_EQ(check(tukar, 7, withForms(R"("rawAkta":[{}])")),
              (QStringList{"K7 Nomor Akta (7) belum terisi", "K7 Tanggal Akta (7) belum terisi",
                           "K7 Pembuat Akta Peralihan (7) belum terisi", "S7 Akta (7) tidak tidak memiliki tipe "}));
    // This type speaks of "Akta Peralihan" where the exchange variant above says just "Akta".
    const QString noNumber = QStringLiteral("K7 Nomor Akta Peralihan (7) belum terisi");
    // Three deeds without a number give three equal findings: the rule reports per deed and does
    // not merge repeats.
    EXPECT_EQ(check(jualBeli, 7, withForms(R"("rawAkta":[{"TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"a"},{"TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"a"},{"TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"a"}])")),
              (QStringList{noNumber, noNumber, noNumber}));
    // Null counts as no deeds at all, and the text names the kind of transfer; the empty list
    // below gets the "harus terisi" text.
    EXPECT_EQ(check(tukar, 7, withForms(R"("rawAkta":null)")),
              QStringList{"K7 Peralihan Tukar Menukar (7) tidak memiliki akta"});
    EXPECT_EQ(check(tukar, 7, withForms(R"("rawAkta":[])")), QStringList{"K7 Akta Peralihan (7) harus terisi"});
    EXPECT_EQ(check(hibah, 7, withForms(R"("rawAkta":[])")), QStringList{"K7 Akta Peralihan Jual Beli (7) harus terisi"});
    // Number, date and type are there, so the missing PEMBUATDOKUMENID is the one thing reported,
    // in this variant as the PPAT.
    EXPECT_EQ(check(hibah, 7, withForms(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","TIPE":"a"}])")),
              QStringList{"K7 PPAT pembuat Akta Peralihan (7) belum terisi"});
    // With neither list in the answer the form finding comes first and the deed finding second.
    EXPECT_EQ(check(jualBeli, 7, "{}"),
              (QStringList{"S7 " + jualBeli + " (7) tidak memiliki daftar isian", "K7 Peralihan Jual Beli (7) tidak memiliki akta"}));
    // A 404 gives the same kind of finding as the 500 used for the letters.
    EXPECT_EQ(check(hibah, 7, "{}", 404),
              QStringList{"S7 Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"});
}

// The steps build on each other: first a second right, then a fresh book with one right, and last
// the same book made electronic.
TEST_F(TransferRules, LandRightCountAndElectronicExemption)
{
    // Comes on top of the right added in SetUp, so the book now holds two rights for the entry.
    addRightOfEntry(QStringLiteral("1"));
    // Forms and letter are complete here, which leaves the land right finding as the sole result.
    EXPECT_EQ(check("LELANG", 7, withForms(R"("rawSurat":[)" + letter("RISALAH LELANG") + "]")),
              QStringList{"K7 Catatan LELANG (7) tidak memiliki hak atas tanah"});
    // The new book drops both rights, so one is added again; without it the checks below would not
    // start from the single right the other tests have.
    book = soundBook();
    addRightOfEntry();
    // Written out by hand because withForms puts in DI208 too. The small letters in "surat lelang"
    // show that the type is compared without regard to case and that this name is accepted as well
    // as RISALAH LELANG.
    const QByteArray onlyDi301 = R"({"rawDaftarIsian":)" + completeForms({"DI301"}) + R"(,"rawSurat":[)" + letter("surat lelang") + "]}";
    EXPECT_EQ(check("LELANG", 7, onlyDi301), QStringList{"K7 LELANG (7) tidak memiliki DI208"});
    // The answer stays the same, so the DI208 finding can vanish only through the change to the
    // book. The order matters: once electronic, this book would no longer show the missing form.
    makeElectronic();
    EXPECT_EQ(check("LELANG", 7, onlyDi301), QStringList{});
}

// Both types rest on a letter of a required kind, so a wrong type and a missing type each have
// their own finding.
TEST_F(TransferRules, GantiNadzirAndLelang)
{
    // Null and the empty list below are again told apart: no letter at all against a list that
    // must be filled.
    EXPECT_EQ(check("GANTI NADZIR", 7, withForms(R"("rawSurat":null)")),
              QStringList{"K7 Ganti Nadzir (7) tidak memiliki surat ganti nadzir"});
    EXPECT_EQ(check("GANTI NADZIR", 7, withForms(R"("rawSurat":[])")),
              QStringList{"K7 Surat ganti nadzir (7) harus terisi"});
    // Three letters in one answer. The first has the right type in mixed case and gives nothing.
    // The second has an empty type, which counts as a wrong one, so its text ends after "terdata
    // ". The third is an empty object and gives the remaining five findings, the last being the
    // one for a missing type.
    EXPECT_EQ(check("GANTI NADZIR", 7, withForms(R"("rawSurat":[)" + letter("Surat Keterangan Ganti Nadzir") + ","
                                                   + letter("") + ",{}]")),
              (QStringList{"S7 Tipe catatan ganti nadzir (7) tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata ",
                           "K7 Nomor surat ganti nadzir (7) belum terisi", "K7 Tanggal surat ganti nadzir (7) belum terisi",
                           "K7 Pembuat surat ganti nadzir (7) belum terisi", "K7 Surat belum memiliki selaku (7)",
                           "S7 Dokumen ganti nadzir (7) tidak memiliki tipe dokumen"}));
    EXPECT_EQ(check("GANTI NADZIR", 7, "{}", 500),
              QStringList{"S7 Gagal mengambil data ganti nadzir dari server. Cobalah beberapa saat lagi"});

    // The empty form list and the absent letter are reported independently, forms first.
    EXPECT_EQ(check("LELANG", 7, R"({"rawDaftarIsian":[]})"),
              (QStringList{"K7 Daftar Isian LELANG (7) harus terisi", "K7 LELANG (7) tidak memiliki risalah lelang"}));
    EXPECT_EQ(check("LELANG", 7, withForms(R"("rawSurat":[])")), QStringList{"K7 Risalah Lelang (7) harus terisi"});
    // Four members are missing and the type is wrong; the checks do not stop at the first failure,
    // and the text quotes the stored type.
    EXPECT_EQ(check("LELANG", 7, withForms(R"("rawSurat":[{"TIPE":"Akta Jual Beli"}])")),
              (QStringList{"K7 Nomor Risalah Lelang (7) belum terisi", "K7 Tanggal Risalah Lelang (7) belum terisi",
                           "K7 Pejabat Pembuat Risalah Lelang (7) belum terisi", "K7 Surat belum memiliki selaku (7)",
                           "S7 Tipe Risalah Lelang (7) tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata Akta Jual Beli"}));
    // A complete letter without TIPE gets the "no document type" finding, not the mismatch text
    // above.
    EXPECT_EQ(check("LELANG", 7, withForms(R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s"}])")),
              QStringList{"S7 Dokumen lelang (7) tidak memiliki tipe dokumen"});
    EXPECT_EQ(check("LELANG", 7, "{}", 500),
              QStringList{"S7 Gagal mengambil data lelang dari server. Cobalah beberapa saat lagi"});
    // Earlier checks in this test had readable LELANG answers, yet after the failed fetch the slot
    // is empty: a record from an earlier check does not linger.
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanLelang"));
}

// An inheritance rests on one basis of title, taken from letters, deeds or court rulings. The
// texts with a leading + name the basis that was found; the others name what is wrong with it.
TEST_F(TransferRules, PewarisanBasisOfTitle)
{
    // Shared by the two checks below in which more than one basis is counted.
    const QString several = QStringLiteral("K7 Waris (7) memiliki alas hak lebih dari satu");
    // With all three lists present the letters are chosen: the empty letter is examined member by
    // member, while the empty deed and the empty ruling add nothing.
    EXPECT_EQ(check("PEWARISAN", 7, withForms(R"("rawSurat":[{}],"rawAkta":[{}],"rawAmarPengadilan":[{}])")),
              (QStringList{several, "+K7 Waris (7) memiliki surat", "K7 Tipe Surat (7) belum terisi",
                           "K7 Nomor Surat 7) belum terisi", "K7 Tanggal Surat 7) belum terisi",
                           "K7 Penanda Tangan surat 7) belum terisi",
                           "K7 Surat belum memiliki kedudukan pembuat surat / selaku (7)"}));
    // The letter list is empty but present, so it still counts as a basis and still goes before
    // the deed, whose missing members stay unreported.
    EXPECT_EQ(check("PEWARISAN", 7, withForms(R"("rawSurat":[],"rawAkta":[{}])")),
              (QStringList{several, "+K7 Waris (7) memiliki surat"}));
    // An empty letter list gets no "harus terisi" finding here, unlike in the other letter types.
    EXPECT_EQ(check("PEWARISAN", 7, withForms(R"("rawSurat":[])")), QStringList{"+K7 Waris (7) memiliki surat"});
    // An empty TIPE passes, whereas the missing TIPE in the first check was reported.
    EXPECT_EQ(check("PEWARISAN", 7, withForms(R"("rawSurat":[{"TIPE":"","NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s"}])")),
              QStringList{"+K7 Waris (7) memiliki surat"});
    // An empty ruling list beside a deed does not count as a second basis, while the empty letter
    // list above did. The deed is then examined, and its signer is missing.
    EXPECT_EQ(check("PEWARISAN", 7, withForms(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}],"rawAmarPengadilan":[])")),
              (QStringList{"+K7 Waris (7) memiliki akta", "K7 Penanda Tangan akta (7) belum terisi"}));
    // Type and date are given, so number and signer remain to be reported.
    EXPECT_EQ(check("PEWARISAN", 7, withForms(R"("rawAmarPengadilan":[{"TIPE":"Penetapan Pengadilan","TANGGAL":"t"}])")),
              (QStringList{"+K7 Waris (7) memiliki amar pengadilan", "K7 Nomor Penetapan Pengadilan (7) belum terisi",
                           "K7 Penanda Tangan Penetapan Pengadilan (7) belum terisi"}));
    // Null is the same as absent, which leaves no basis of any of the three kinds.
    EXPECT_EQ(check("PEWARISAN", 7, withForms(R"("rawSurat":null)")),
              QStringList{"K7 Waris (7) tidak memiliki Akta/Amar Pengadilan/Surat"});
    EXPECT_EQ(check("PEWARISAN", 7, "{}", 404),
              QStringList{"S7 Gagal mengambil data waris dari server. Cobalah beberapa saat lagi"});
}

// Like the inheritance, a court decision has several possible bases, here a ruling, a decree or
// rawDokumenHat, and the first one present is the one examined.
TEST_F(TransferRules, PutusanPengadilan)
{
    const QString t = QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN");
    // The empty ruling list is present and is chosen before the decree, so the decree's missing
    // number and date are not reported. The finding about several bases comes before the one
    // naming the chosen basis.
    EXPECT_EQ(check(t, 7, R"({"rawDaftarIsian":[],"rawAmarPengadilan":[],"rawSuratKeputusan":[{"SURATKEPUTUSANID":"s"}],"rawDokumenHat":[]})"),
              (QStringList{"K7 PENETAPAN/PUTUSAN PENGADILAN (7) harus terisi",
                           "K7 Putusan Pengadilan (7) memiliki alas hak lebih dari satu",
                           "+K7 Putusan Pengadilan (7) memiliki penetapan pengadilan"}));
    // An empty number counts as missing, just like the absent date and signer.
    EXPECT_EQ(check(t, 7, withForms(R"("rawAmarPengadilan":[{"NOMOR":""}])")),
              (QStringList{"+K7 Putusan Pengadilan (7) memiliki penetapan pengadilan",
                           "K7 Nomor Putusan Pengadilan (7) belum terisi", "K7 Tanggal Putusan Pengadilan (7) belum terisi",
                           "K7 Penanda Tangan putusan pengadilan (7) belum terisi"}));
    // Without a ruling list the decree is the basis; number and date are given, so the signer
    // alone is missing.
    EXPECT_EQ(check(t, 7, withForms(R"("rawSuratKeputusan":[{"SURATKEPUTUSANID":"s","NOMOR":"1","TANGGAL":"t"}])")),
              (QStringList{"+K7 Putusan Pengadilan (7) memiliki surat keputusan",
                           "K7 Penanda Tangan Surat Keputusan (7) belum terisi"}));
    // With null for rawDokumenHat and the other two lists absent, no basis remains.
    EXPECT_EQ(check(t, 7, withForms(R"("rawDokumenHat":null)")),
              QStringList{"K7 Putusan Pengadilan (7) tidak memiliki Penetapan Pengadilan/Keputusan Pengadilan/Surat Keputusan"});
    EXPECT_EQ(check(t, 7, "{}", 404),
              QStringList{"S7 Gagal mengambil data putusan pengadilan dari server. Cobalah beberapa saat lagi"});
}

TEST_F(TransferRules, PemisahanPersero)
{
    const QString t = QStringLiteral("PEMISAHAN PERSERO ATAU KOPERASI");
    // The placeholders %n, %m and %t stand for number, notary and type. deedOf fills them in that
    // order on a copy, so one template serves several deeds.
    const QByteArray deed = R"("rawAkta":[{"NOMOR":"%n","TANGGAL":"t","NAMANOTARIS":"%m","TIPE":"%t"}])";
    auto deedOf = [&](const char* n, const char* m, const char* type) {
        return QByteArray(deed).replace("%n", n).replace("%m", m).replace("%t", type);
    };
    // An empty form list is enough for this type, where the others above ask for it to be filled.
    // The type again matches in mixed case.
    EXPECT_EQ(check(t, 7, "{\"rawDaftarIsian\":[]," + deedOf("1", "Sinta", "Akta Pemisahan Perseroan Terbatas") + "}"),
              QStringList{});
    // Blanks are judged differently per member: a number of three blanks passes, a notary of three
    // blanks counts as not filled. The lone DI208 also brings no finding about a missing DI301.
    EXPECT_EQ(check(t, 7, R"({"rawDaftarIsian":[{"KODEDI":"DI208"}],)" + deedOf("   ", "   ", "AKTA PEMISAHAN DAN PEMBAGIAN") + "}"),
              (QStringList{"K7 Notaris pembuat Akta Pemisahan Perseroan Terbatas (7) belum terisi",
                           "S7 Tipe Akta Pemisahan Perseroan Terbatas (7) tidak sesuai, seharusnya AKTA PEMISAHAN PERSEROAN TERBATAS tetapi terdata AKTA PEMISAHAN DAN PEMBAGIAN"}));
    // Here the form list is absent rather than empty, and that is reported. The empty deed then
    // fails in all four members.
    EXPECT_EQ(check(t, 7, R"({"rawAkta":[{}]})"),
              (QStringList{"S7 PEMISAHAN PERSERO ATAU KOPERASI (7) tidak memiliki daftar isian",
                           "K7 Nomor Akta Pemisahan Perseroan Terbatas (7) belum terisi",
                           "K7 Tanggal Akta Pemisahan Perseroan Terbatas (7) belum terisi",
                           "K7 Notaris pembuat Akta Pemisahan Perseroan Terbatas (7) belum terisi",
                           "S7 Dokumen pemisahan perseroan terbatas (7) tidak memiliki tipe dokumen"}));
    // Absent deeds and, in the next check, an empty deed list have different texts; the empty form
    // list adds nothing in either.
    EXPECT_EQ(check(t, 7, R"({"rawDaftarIsian":[]})"),
              QStringList{"K7 PEMISAHAN PERSERO ATAU KOPERASI (7) tidak memiliki akta"});
    EXPECT_EQ(check(t, 7, R"({"rawDaftarIsian":[],"rawAkta":[]})"),
              QStringList{"K7 Akta Pemisahan Perseroan Terbatas (7) harus terisi"});
    EXPECT_EQ(check(t, 7, "{}", 404),
              QStringList{"S7 Gagal mengambil data pemisahan persero dari server. Cobalah beberapa saat lagi"});
}

// These three types share the shape of form and deed checks but differ in how many deeds they
// allow and in whom they accept as maker.
TEST_F(TransferRules, DivisionContributionAndMerger)
{
    const QString pembagian = QStringLiteral("PEMBAGIAN HAK BERSAMA");
    const QString inbreng = QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN");
    const QString peleburan = QStringLiteral("PELEBURAN");
    const QByteArray dated = R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"Akta Pembagian Hak Bersama"})";
    // Differs from the dated deed by its number and by the missing date, the member under test.
    const QByteArray undated = R"({"NOMOR":"2","PEMBUATDOKUMENID":"p","TIPE":"Akta Pembagian Hak Bersama"})";
    const QString noDate = QStringLiteral("K7 Tanggal Akta Pembagian Hak Bersama (7) belum terisi");
    // Two of the three deeds have no date, so the date finding comes twice. The missing rawPPAT is
    // reported once and before the deed findings, and several deeds are allowed here.
    EXPECT_EQ(check(pembagian, 7, withForms(R"("rawAkta":[)" + undated + "," + dated + "," + undated + "]")),
              (QStringList{"K7 PEMBAGIAN HAK BERSAMA (7) belum dilengkapi nama PPAT", noDate, noDate}));
    // An empty rawPPAT list satisfies the check for the official's name; just an absent one is
    // reported. What is left is the type mismatch.
    EXPECT_EQ(check(pembagian, 7, withForms(R"("rawPPAT":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"AKTA PELEBURAN"}])")),
              QStringList{"S7 Tipe Akta Pembagian Hak Bersama (7) tidak sesuai, seharusnya AKTA PEMBAGIAN HAK BERSAMA tetapi terdata AKTA PELEBURAN"});
    // A second deed ends the contribution check at once: neither the empty deeds nor the absent
    // rawPPAT is reported.
    EXPECT_EQ(check(inbreng, 7, withForms(R"("rawAkta":[{},{}])")),
              QStringList{"S7 Akta Peralihan Inbreng (7) lebih dari satu"});
    // With a single deed the check goes on, first to the absent official and then to the missing
    // type.
    EXPECT_EQ(check(inbreng, 7, withForms(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])")),
              (QStringList{"K7 PEMASUKAN MODAL DALAM PERUSAHAAN (7) belum dilengkapi nama PPAT",
                           "S7 Dokumen inbreng (7) tidak memiliki tipe dokumen"}));
    EXPECT_EQ(check(inbreng, 7, withForms(R"("rawPPAT":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"Akta Jual Beli"}])")),
              QStringList{"S7 Tipe Akta Inbreng (7) tidak sesuai, seharusnya Akta Pemasukan Modal Ke Perusahaan tetapi terdata Akta Jual Beli"});
    EXPECT_EQ(check(inbreng, 7, "{}", 404),
              QStringList{"S7 Gagal mengambil data inbreng dari server. Cobalah beberapa saat lagi"});
    // The answers before the failed fetch were readable, so this also shows that the slot starts
    // out empty for each check.
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanInbreng"));
    // The maker may be given by either member: the first deed has an empty id but a notary and
    // passes, the second has no id and an empty notary and is reported. Its type in small letters
    // is accepted, and no rawPPAT is asked for.
    EXPECT_EQ(check(peleburan, 7, withForms(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"","NAMANOTARIS":"Sinta","TIPE":"akta peleburan"},{"NOMOR":"2","TANGGAL":"t","NAMANOTARIS":"","TIPE":"AKTA PELEBURAN"}])")),
              QStringList{"K7 Pembuat Akta Peleburan (7) belum terisi"});
    EXPECT_EQ(check(peleburan, 7, "{}", 500),
              QStringList{"S7 Gagal mengambil data peleburan dari server. Cobalah beberapa saat lagi"});

    // Absent deeds and empty forms, in the member order: no official finding follows.
    EXPECT_EQ(check(pembagian, 7, R"({"rawDaftarIsian":[]})"),
              (QStringList{"K7 Daftar Isian PEMBAGIAN HAK BERSAMA (7) harus terisi",
                           "K7 PEMBAGIAN HAK BERSAMA (7) tidak memiliki akta"}));
    // The texts for an empty form list differ between the three types, so each is compared in
    // full.
    EXPECT_EQ(check(inbreng, 7, R"({"rawDaftarIsian":[]})"),
              (QStringList{"K7 PEMASUKAN MODAL DALAM PERUSAHAAN (7) harus terisi", "K7 Inbreng (7) tidak memiliki akta"}));
    EXPECT_EQ(check(peleburan, 7, R"({"rawDaftarIsian":[]})"),
              (QStringList{"K7 Daftar PELEBURAN (7) harus terisi", "K7 Peleburan (7) tidak memiliki akta"}));
    EXPECT_EQ(check(peleburan, 7, withForms(R"("rawAkta":[])")), QStringList{"K7 Akta Peleburan (7) harus terisi"});
    // An empty deed list gives this one finding; the absent rawPPAT is not reported when there is
    // no deed to go with it.
    EXPECT_EQ(check(pembagian, 7, withForms(R"("rawAkta":[])")),
              QStringList{"K7 Akta Peralihan Pembagian Hak Bersama (7) harus terisi"});
    EXPECT_EQ(check(inbreng, 7, withForms(R"("rawAkta":[])")), QStringList{"K7 Akta Peralihan Inbreng (7) harus terisi"});
}

} // namespace

namespace {

// Every routine of these families: a failed fetch and a record that does not read give the one
// "Sistem" finding with the routine's word, and keep nothing in the type's slot.
TEST_F(TransferRules, FailedFetchAndUnreadableRecordPerRoutine)
{
    // Pairs each entry type with the word its failure text uses. Several types share a word, for
    // instance "lelang" for the tax amnesty letters, so the word does not identify the type. A
    // type that is not listed here is not covered by this test.
    const std::pair<const char*, const char*> words[] = {
        {"PEMBARUAN HAK", "pembaruan"}, {"PERPANJANGAN HAK", "perpanjangan"},
        {"PERPANJANGAN HAK TANAH BERSAMA", "perpanjangan"}, {"PEMBARUAN HAK LANJUTAN", "pembaruan"},
        {"PERPANJANGAN HAK LANJUTAN", "perpanjangan"},
        {"PEMBERIAN HAK DIATAS HAK", "pemberian hak diatas hak pengelolaan"},
        {"PENDAFTARAN HAK DIATAS HAK", "pendaftaran hak diatas hak"},
        {"HAK DIATAS HAK", "pemberian hak diatas hak"}, {"WAKAF", "wakaf"}, {"PEMECAHAN", "pemecahan"},
        {"PEMISAHAN", "pemisahan"}, {"PENGGABUNGAN", "penggabungan"},
        {"HAK MILIK SATUAN RUMAH SUSUN", "pemberian hak milik satuan rumah susun"},
        {"HAK MILIK RUMAH SUSUN", "pemberian hak milik satuan rumah susun"},
        {"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS", "lelang"},
        {"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN", "lelang"},
        {"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE", "lelang"}, {"PERALIHAN PENGAMPUNAN PAJAK", "lelang"},
        {"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR", "jual beli"},
        {"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI", "jual beli"},
        {"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH", "jual beli"}, {"GANTI NADZIR", "ganti nadzir"},
        {"PEWARISAN", "waris"}, {"PENETAPAN/PUTUSAN PENGADILAN", "putusan pengadilan"},
        {"PEMISAHAN PERSERO ATAU KOPERASI", "pemisahan persero"}, {"LELANG", "lelang"},
        {"PEMBAGIAN HAK BERSAMA", "pembagian hak bersama"}, {"PEMASUKAN MODAL DALAM PERUSAHAAN", "inbreng"},
        {"PELEBURAN", "peleburan"}};
    for (const auto& [type, word] : words) {
        const QString failure = QStringLiteral("S7 Gagal mengambil data ") + QString::fromUtf8(word)
                                + QStringLiteral(" dari server. Cobalah beberapa saat lagi");
        // The slot comes from the dispatcher's own table. The row is dereferenced at once, so each
        // type in the list must have one.
        const char* slot = landBookEntryTable().rowFor(QString::fromLatin1(type))->slot;
        EXPECT_EQ(check(type, 7, "{}", 404), QStringList{failure}) << type;
        EXPECT_TRUE(run->detail->entryRecords.isAbsent(slot)) << type;
        // The answer arrives with a good status, but rawDaftarIsian is a string where a list is
        // expected. That makes the whole record unreadable and gives the same finding as the
        // failed fetch.
        EXPECT_EQ(check(type, 7, R"({"rawDaftarIsian":"DI301"})"), QStringList{failure}) << type;
        EXPECT_TRUE(run->detail->entryRecords.isAbsent(slot)) << type;
    }
}

} // namespace

namespace {

// One operation serves two slots: an inheritance entry's answer is kept as an inheritance
// record, a transfer entry's answer to the same operation in its own slot.
TEST_F(TransferRules, InheritanceOperationServesTwoSlots)
{
    // The same bytes answer both entries, so a difference in where the record ends up can come
    // only from the entry type.
    const QByteArray answer = withForms(R"("rawSurat":[)" + letter("Surat Keterangan Waris") + "]");
    EXPECT_EQ(check("PEWARISAN", 7, answer), QStringList{"+K7 Waris (7) memiliki surat"});
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanWaris"), QStringList{serviceId("x")});
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanPemindahanHak"));
    // The lookup needs the record type as well as slot and id. The two assertions that follow stop
    // the test before a null record or an absent list would be dereferenced.
    const auto* kept = run->detail->entryRecords.find<PewarisanRawRecord>("catatanWaris", serviceId("x"));
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->rawSurat);
    // value(0) gives a default element for an empty list, so the comparison would fail instead of
    // reading out of range.
    EXPECT_EQ(kept->rawSurat->value(0).TIPE, "Surat Keterangan Waris");

    // The findings are ignored on purpose; this call matters for the slot it fills.
    check("PEMINDAHAN/PERALIHAN HAK ATAS TANAH", 7, answer);
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPemindahanHak"), QStringList{serviceId("x")});
    // The inheritance record of the first check is gone, so the second answer was not filed under
    // both slots.
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanWaris"));
    // The fake keeps its requests across checks: one from each entry type, both to the same
    // operation.
    EXPECT_EQ(fake.requestsFor("getrawdatawaris").size(), 2);
}

} // namespace
