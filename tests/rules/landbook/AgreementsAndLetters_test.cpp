/*
 * Feeds JSON records to the land-book check for entries of the agreement, transfer and letter
 * types and compares the complete, ordered list of findings. A test first puts land rights,
 * agreements or other entries into the fixture's book, then hands a table of cases to expectCases,
 * which runs them through the fixture's check. What a test adds to the book, and the electronic
 * state once set, stays in force for the cases after it, so the order of statements within a test
 * matters. The last test covers answers from which no record can be read.
 */
#include "rules/landbook/RightsTransferRuleFixture.h"

#include "session/IdCipher.h"

namespace {

// The JSON is the service's answer for the entry. An expected text starts with the category's
// letter and the entry's sequence number, so "K5" belongs to entry 5; a leading plus sign stands
// on the findings that name the basis document in use.
struct AgreementRuleCase {
    const char* type;
    QByteArray json;
    QStringList expected;
};

class AgreementsAndLetters : public RightsTransferRuleTest {
protected:
    // The sequence number is fixed at 5, which is why the expected texts carry "(5)". A failing
    // case prints its type and record and does not stop the ones after it.
    void expectCases(std::initializer_list<AgreementRuleCase> cases)
    {
        for (const AgreementRuleCase& c : cases)
            EXPECT_EQ(check(QString::fromUtf8(c.type), 5, c.json), c.expected)
                << c.type << " " << c.json.constData();
    }
    // Another entry of the book, for the relations.
    void addBookEntry(const char* name, const char* type)
    {
        // The entry is found again through its name: agreementRelation called with the same name
        // refers to it. The list of entries must already exist, as it is used here without being
        // created.
        book.rawCatatan->append(entry(QString::fromLatin1(name), 2, QString::fromLatin1(type)));
    }
    // The agreement carries the id of "x", the entry under check. Every call appends one more,
    // which SaleAgreements uses to go from one agreement to two.
    void addAgreementOfEntry()
    {
        LandRightAgreement a;
        a.PERJANJIANHAKATASTANAHID = serviceId(QStringLiteral("x"));
        if (!book.rawPerjanjianHakAtasTanah)
            book.rawPerjanjianHakAtasTanah.emplace();
        book.rawPerjanjianHakAtasTanah->append(a);
    }
};

// These are members without the enclosing braces, so a case can join them with others into one
// record. The forms are complete ones under the codes that the transfer entries are checked for,
// so a case that includes them gets no finding about forms.
const QByteArray kTransferFormsMember = R"("rawDaftarIsian":)" + completeForms({"DI301", "DI208"});
// Agreements, land-status letters and certificate checks look for this other pair of codes.
const QByteArray kAgreementFormsMember = R"("rawDaftarIsian":)" + completeForms({"DI303", "DI307"});
const QByteArray kAgreementDeed = R"({"NOMOR":"45/2021","TANGGAL":"2021-02-01T00:00:00","NAMANOTARIS":"Rina","PEMBUATDOKUMENID":"ppat-1","TIPE":"%1"})";

// The replacement is made on a copy, since replace changes the array in place and the template
// must keep its placeholder for the next call. The deed is complete apart from the given type, so
// "x" serves wherever the type is not compared, as in the general agreements.
QByteArray agreementDeed(const char* type) { return QByteArray(kAgreementDeed).replace("%1", type); }
QByteArray agreementRecord(std::initializer_list<QByteArray> members)
{
    QByteArrayList list(members);
    return "{" + list.join(",") + "}";
}
// A relation names its target by the enciphered id in REFERENSI. The name need not belong to an
// entry of the book; the cases use "nowhere" to get a reference that leads to none.
QByteArray agreementRelation(const char* name)
{
    return R"({"CATATANID":"r","REFERENSI":")" + serviceId(QString::fromLatin1(name)).toUtf8() + R"("})";
}

// Forms and deeds are checked independently, so an empty record yields a finding for each. An
// absent form list is an "S" finding and an empty one a "K" finding. In the case with two deeds,
// the first has an empty TIPE and gets the mismatch text, the second has none and gets "tidak
// memiliki tipe dokumen". Its date "t" passes, so a date is tested for being filled and not for
// being readable. Merger accepts several deeds and checks each one.
TEST_F(AgreementsAndLetters, Merger)
{
    // The merger needs a land right that carries the entry; with it in place, the first case can
    // expect no findings at all.
    addRightOfEntry();
    expectCases({
        {"MERGER", agreementRecord({kTransferFormsMember, R"("rawAkta":[)" + agreementDeed("Akta Penggabungan") + "]"}), {}},
        {"MERGER", "{}", {"S5 MERGER (5) tidak memiliki daftar isian", "K5 Penggabungan Perseroan (5) tidak memiliki akta"}},
        {"MERGER", R"({"rawDaftarIsian":[],"rawAkta":[]})", {"K5 Daftar MERGER (5) harus terisi", "K5 Akta Penggabungan (5) harus terisi"}},
        {"MERGER", agreementRecord({kTransferFormsMember, R"("rawAkta":[{"TIPE":""},{"NOMOR":"","TANGGAL":"t","NAMANOTARIS":"n"}])"}),
         {"K5 Nomor Akta Penggabungan (5) belum terisi", "K5 Tanggal Akta Penggabungan (5) belum terisi",
          "K5 Pembuat Akta Penggabungan (5) belum terisi",
          "S5 Tipe Akta Penggabungan (5) tidak sesuai, seharusnya AKTA PENGGABUNGAN tetapi terdata ",
          "K5 Nomor Akta Penggabungan (5) belum terisi", "S5 Akta Penggabungan (5) tidak memiliki tipe dokumen"}},
        {"MERGER", agreementRecord({completeForms({"DI301"}).prepend(R"("rawDaftarIsian":)"), R"("rawAkta":[)" + agreementDeed("AKTA PENGGABUNGAN") + "," + agreementDeed("Akta Jual Beli") + "]"}),
         {"K5 MERGER (5) tidak memiliki DI208",
          "S5 Tipe Akta Penggabungan (5) tidak sesuai, seharusnya AKTA PENGGABUNGAN tetapi terdata Akta Jual Beli"}},
    });
    // Under the electronic exemption the DI 208 checks are left out.
    makeElectronic();
    // The same missing DI208 gave a finding in the last case above.
    expectCases({{"MERGER", agreementRecord({completeForms({"DI301"}).prepend(R"("rawDaftarIsian":)"), R"("rawAkta":[)" + agreementDeed("Akta Penggabungan") + "]"}), {}}});
}

// A basis counts by its list being present, even when empty: an empty rawSurat beside a deed is
// already more than one basis, and the letter is the one used. Rivalry depends on the kinds, since
// minutes beside a deed pass without a word while minutes beside a decision are reported.
// Officials are asked for when the deed is the basis, and an empty rawPPAT satisfies that; rawPPAT
// by itself is no basis. Of the two letters in one case, the first has an empty TIPE, which
// passes, and the second has none, which is reported.
TEST_F(AgreementsAndLetters, HibahChoosesItsBasisOfTitle)
{
    addRightOfEntry();
    // Complete forms open most of the records, so that the findings left are those about the
    // basis. The last case replaces them with an empty list and gets the form finding first.
    const QByteArray f = kTransferFormsMember + ",";
    expectCases({
        {"HIBAH", "{" + f + R"("rawSurat":[],"rawAkta":[{}]})",
         {"K5 Hibah (5) memiliki alas hak lebih dari satu", "+K5 Hibah (5) memiliki surat"}},
        {"HIBAH", "{" + f + R"("rawAkta":[)" + agreementDeed("x") + "," + agreementDeed("x") + R"(],"rawPPAT":[]})",
         {"S5 Akta Hibah (5) lebih dari satu", "+K5 Hibah (5) memiliki akta"}},
        {"HIBAH", "{" + f + R"("rawAkta":[{"NOMOR":""}],"rawBeritaAcara":[]})",
         {"K5 HIBAH (5) belum dilengkapi nama PPAT", "+K5 Hibah (5) memiliki akta", "K5 Nomor Akta (5) belum terisi",
          "K5 Tanggal Akta (5) belum terisi", "K5 Penanda Tangan akta (5) belum terisi"}},
        {"HIBAH", "{" + f + R"("rawSuratKeputusan":[{}],"rawBeritaAcara":[{"TIPE":"Berita Acara"}]})",
         {"K5 Hibah (5) memiliki alas hak lebih dari satu. ", "+K5 Hibah (5) memiliki surat keputusan",
          "K5 Nomor Surat Keputusan (5) belum terisi", "K5 Tanggal Surat Keputusan (5) belum terisi",
          "K5 Penanda Tangan Surat Keputusan (5) belum terisi"}},
        {"HIBAH", "{" + f + R"("rawPPAT":[]})",
         {"K5 Hibah (5) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Berita Acara"}},
        {"HIBAH", "{" + f + R"("rawSurat":[{"TIPE":"","NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":""},{}]})",
         {"+K5 Hibah (5) memiliki surat", "K5 Surat belum memiliki selaku (5)", "K5 Tipe Surat (5) belum terisi",
          "K5 Nomor Surat (5) belum terisi", "K5 Tanggal Surat (5) belum terisi",
          "K5 Penanda Tangan surat (5) belum terisi", "K5 Surat belum memiliki selaku (5)"}},
        {"HIBAH", "{" + f + R"("rawAmarPengadilan":[{}]})",
         {"+K5 Hibah (5) memiliki penetapan pengadilan", "K5 Nomor Penetapan Pengadilan (5) belum terisi",
          "K5 Tanggal Penetapan Pengadilan (5) belum terisi", "K5 Penanda Tangan penetapan pengadilan (5) belum terisi"}},
        {"HIBAH", R"({"rawDaftarIsian":[],"rawBeritaAcara":[{"TIPE":"Berita Acara","NOMOR":"1"}]})",
         {"K5 Daftar HIBAH (5) harus terisi", "+K5 Hibah (5) memiliki berita acara",
          "K5 Tanggal Berita Acara (5) belum terisi", "K5 Penanda Tangan Berita Acara (5) belum terisi"}},
    });
}

// The type is matched without regard to case but written into the texts as stored, here "Hibah"
// and not "HIBAH".
TEST_F(AgreementsAndLetters, HibahAsStoredWithASecondLandRight)
{
    addRightOfEntry();
    // This second right, with status "1", is enough to bring the land-right finding, although the
    // first one is still in the book.
    addRightOfEntry(QStringLiteral("1"));
    EXPECT_EQ(check(QStringLiteral("Hibah"), 3, "{" + kTransferFormsMember + R"(,"rawSurat":[]})"),
              (QStringList{"K3 Catatan Hibah (3) tidak memiliki hak atas tanah", "+K3 Hibah (3) memiliki surat"}));
}

// The exchanged land is checked between the forms and the deed. An absent land list, an empty one
// and a land with gaps have different texts, and each land is tested for its number and its place.
// Two deeds give the single-deed finding without the one on officials, though rawPPAT is absent.
// An empty deed list does bring the officials finding after its own, while an absent deed list
// does not.
TEST_F(AgreementsAndLetters, TukarMenukar)
{
    addRightOfEntry();
    const QByteArray f = kTransferFormsMember + ",";
    // One land with number and place filled, so that the cases using it speak of the deed alone.
    // The trailing comma means another member must follow.
    const QByteArray lands = R"("rawDokumenHak":[{"NOMOR":"1","NAMAWILAYAH":"Arunika"}],)";
    expectCases({
        {"TUKAR MENUKAR", "{" + f + lands + R"("rawAkta":[)" + agreementDeed("Akta Tukar Menukar") + R"(],"rawPPAT":[]})", {}},
        {"TUKAR MENUKAR", "{" + f + R"("rawDokumenHak":[{"NOMOR":"1","NAMAWILAYAH":"A"},{"NOMOR":"2"}],"rawAkta":[{},{}]})",
         {"K5 Letak tanah penukar (5) belum terisi", "S5 Akta Tukar Menukar (5) lebih dari satu"}},
        {"TUKAR MENUKAR", R"({"rawDaftarIsian":[],"rawAkta":[]})",
         {"K5 Daftar Isian TUKAR MENUKAR (5) harus terisi", "K5 Tukar menukar (5) tidak memiliki tanah penukar",
          "K5 Akta Peralihan Tukar Menukar (5) harus terisi", "K5 TUKAR MENUKAR (5) belum dilengkapi nama PPAT"}},
        {"TUKAR MENUKAR", "{" + f + R"("rawDokumenHak":[{"NOMOR":""}]})",
         {"K5 Identitas tanah penukar (5) belum terisi", "K5 Letak tanah penukar (5) belum terisi",
          "K5 Tukar Menukar (5) tidak memiliki akta"}},
        {"TUKAR MENUKAR", "{" + f + R"("rawDokumenHak":[],"rawAkta":[{"TIPE":"Akta Hibah"}]})",
         {"K5 Tanah Penukar (5) harus terisi", "K5 TUKAR MENUKAR (5) belum dilengkapi nama PPAT",
          "K5 Nomor Akta Tukar Menukar (5) belum terisi", "K5 Tanggal Akta Tukar Menukar (5) belum terisi",
          "K5 PPAT pembuat Akta Tukar Menukar (5) belum terisi",
          "S5 Tipe Akta Tukar Menukar (5) tidak sesuai, seharusnya AKTA TUKAR MENUKAR tetapi terdata Akta Hibah"}},
        {"TUKAR MENUKAR", "{" + f + lands + R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}],"rawPPAT":[]})",
         {"S5 Dokumen tukar menukar (5) tidak memiliki tipe dokumen"}},
    });
}

// The basis is a letter, so SELAKU is checked as well and no officials are asked for. The expected
// type is compared without regard to case: the lower-case "surat/dasar pemindahan hak" passes. Of
// the two letters in the second case, the first has an empty type and is a mismatch, the second
// has no type and gets the other text.
TEST_F(AgreementsAndLetters, PeralihanHakAtasTanah)
{
    addRightOfEntry();
    const char* t = "PEMINDAHAN/PERALIHAN HAK ATAS TANAH";
    const QByteArray f = kTransferFormsMember + ",";
    expectCases({
        {t, "{" + f + R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"surat/dasar pemindahan hak"}]})", {}},
        {t, "{" + f + R"("rawSurat":[{"TIPE":"","SELAKU":""},{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s"}]})",
         {"K5 Nomor surat Pemindahan/Peralihan Hak (5) belum terisi", "K5 Tanggal surat Pemindahan/Peralihan Hak (5) belum terisi",
          "K5 Pembuat surat Pemindahan/Peralihan Hak (5) belum terisi", "K5 Surat belum memiliki selaku (5)",
          "S5 Dokumen Pemindahan/Peralihan Hak (5) tidak sesuai, seharusnya SURAT/DASAR PEMINDAHAN HAK tetapi terdata ",
          "S5 Surat Pemindahan/Peralihan Hak (5) tidak memiliki tipe dokumen"}},
        {t, "{}", {"S5 PEMINDAHAN/PERALIHAN HAK ATAS TANAH (5) tidak memiliki daftar isian",
                   "K5 Pemindahan/Peralihan Hak (5) tidak memiliki surat"}},
        {t, R"({"rawDaftarIsian":[],"rawSurat":[]})", {"K5 Daftar Isian PEMINDAHAN/PERALIHAN HAK ATAS TANAH (5) harus terisi",
                                                      "K5 Surat (5) harus terisi"}},
    });
    // The inheritance operation's answer is kept as a transfer, not as an inheritance.
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPemindahanHak"), QStringList{serviceId("x")});
    EXPECT_TRUE(run->detail->entryRecords.entryIds("catatanWaris").isEmpty());
}

// A form code must match exactly: "DI 208" with a space does not count as DI208. In the same
// record a DI301 with an empty number and no date is reported for both, while its year 0 passes as
// filled. Two DI301 forms give one finding on the duplicate, and the absent DI208 is still
// reported. Two deeds end the deed check with one finding; an empty deed list does not bring the
// officials finding here, unlike in TukarMenukar.
TEST_F(AgreementsAndLetters, JualBeli)
{
    addRightOfEntry();
    const QByteArray f = kTransferFormsMember + ",";
    expectCases({
        {"JUAL BELI", "{" + f + R"("rawAkta":[)" + agreementDeed("Akta Jual Beli") + R"(],"rawPPAT":[]})", {}},
        {"JUAL BELI", "{}", {"S5 JUAL BELI (5) tidak memiliki daftar isian", "K5 Peralihan JUAL BELI (5) tidak memiliki akta"}},
        {"JUAL BELI", R"({"rawDaftarIsian":[],"rawAkta":[]})",
         {"K5 Daftar Isian JUAL BELI (5) harus terisi", "K5 Akta Peralihan Jual Beli (5) harus terisi"}},
        {"JUAL BELI", R"({"rawDaftarIsian":)" + completeForms({"DI301", "DI301"}) + R"(,"rawAkta":[{},{}]})",
         {"K5 JUAL BELI (5) memiliki DI301 lebih dari satu", "K5 JUAL BELI (5) tidak memiliki DI208",
          "S5 Akta Peralihan Jual Beli (5) lebih dari satu"}},
        {"JUAL BELI", R"({"rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"","TAHUN":0},{"KODEDI":"DI 208"}],"rawAkta":[{"TIPE":"Akta Hibah"}]})",
         {"K5 Nomor DI 301 Catatan JUAL BELI (5) belum terisi", "K5 Tanggal DI 301 Catatan JUAL BELI (5) belum terisi",
          "K5 JUAL BELI (5) tidak memiliki DI208", "K5 JUAL BELI (5) belum dilengkapi nama PPAT",
          "K5 Nomor Akta Peralihan (5) belum terisi", "K5 Tanggal Akta Peralihan (5) belum terisi",
          "K5 PPAT pembuat Akta Peralihan (5) belum terisi",
          "S5 Tipe Akta Jual Beli (5) tidak sesuai, seharusnya Akta Jual Beli tetapi terdata Akta Hibah"}},
        {"JUAL BELI HGB BADAN HUKUM", "{" + f + R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}],"rawPPAT":[]})",
         {"S5 Dokumen jual beli (5) tidak memiliki tipe dokumen"}},
    });
    // From here on DI301 alone is enough, in this case and in the one after the second right is
    // added.
    makeElectronic();
    expectCases({{"JUAL BELI", R"({"rawDaftarIsian":)" + completeForms({"DI301"}) + R"(,"rawAkta":[)" + agreementDeed("AKTA JUAL BELI") + R"(],"rawPPAT":[]})", {}}});
    // The record stays the same as in the case before, so the new finding can come from nothing
    // but the second right.
    addRightOfEntry(QStringLiteral("1"));
    expectCases({{"JUAL BELI", R"({"rawDaftarIsian":)" + completeForms({"DI301"}) + R"(,"rawAkta":[)" + agreementDeed("AKTA JUAL BELI") + R"(],"rawPPAT":[]})",
                  {"K5 Catatan JUAL BELI (5) tidak memiliki hak atas tanah"}}});
}

// The agreement's date is read from VALIDSEJAK; a record with TANGGALDIBUAT alone still gets
// "Tanggal Perjanjian (5) belum terisi". Several deeds are allowed and each is checked, so two
// without a notary give that text twice. A cancellation must refer to exactly one entry of type
// PERJANJIAN UMUM. An absent relation list, an empty one, a wrong type and several relations have
// their own texts, and the count comes first: two references that lead nowhere are reported as
// several.
TEST_F(AgreementsAndLetters, GeneralAgreements)
{
    const QByteArray f = kAgreementFormsMember + ",";
    // This string ends in a comma so that another member can follow. The case without a relation
    // list drops it with chopped(1) to keep the JSON valid.
    const QByteArray deeds = R"("rawAkta":[)" + agreementDeed("x") + "],";
    // The lower-case type shows that the related entry's type is compared without regard to case.
    // The second entry is the wrong kind of target, and its type is quoted in the finding.
    addBookEntry("pu", "perjanjian umum");
    addBookEntry("ppjb", "PERJANJIAN PENGIKATAN JUAL BELI");
    // No land right is asked of a general agreement.
    expectCases({
        {"PERJANJIAN UMUM", "{" + f + deeds + R"("rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d","VALIDSEJAK":"2021-01-01"}})", {}},
        {"PERJANJIAN UMUM", "{}",
         {"S5 PERJANJIAN UMUM (5) tidak memiliki daftar isian", "K5 Catatan PERJANJIAN UMUM (5) tidak memiliki Akta",
          "K5 Catatan PERJANJIAN UMUM (5) tidak memiliki Perjanjian"}},
        {"PERJANJIAN UMUM", R"({"rawDaftarIsian":[],"rawAkta":[],"rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d","TANGGALDIBUAT":"2021-01-01"}})",
         {"K5 Daftar Isian PERJANJIAN UMUM (5) harus terisi", "K5 Akta (5) harus terisi", "K5 Tanggal Perjanjian (5) belum terisi"}},
        {"PERJANJIAN UMUM", "{" + f + R"("rawAkta":[{},{"NOMOR":"1","TANGGAL":"t"}],"rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d","VALIDSEJAK":"v"}})",
         {"K5 Nomor Akta (5) belum terisi", "K5 Tanggal Akta (5) belum terisi", "K5 Notaris pembuat Akta (5) belum terisi",
          "K5 Notaris pembuat Akta (5) belum terisi"}},
        {"PENGHAPUSAN PERJANJIAN UMUM", "{" + f + deeds + R"("rawCatatanRelasi":[)" + agreementRelation("pu") + "]}", {}},
        {"PENGHAPUSAN PERJANJIAN UMUM", "{" + f + deeds.chopped(1) + "}",
         {"K5 Perjanjian yang dibatalkan oleh pembatalan perjanjian belum terisi"}},
        {"PENGHAPUSAN PERJANJIAN UMUM", "{" + f + deeds + R"("rawCatatanRelasi":[]})",
         {"S5 Pembatalan Perjanjian tidak terikat dengan Catatan Perjanjian"}},
        {"PENGHAPUSAN PERJANJIAN UMUM", "{" + f + deeds + R"("rawCatatanRelasi":[)" + agreementRelation("ppjb") + "]}",
         {"S5 Pembatalan Perjanjian berelasi dengan PERJANJIAN PENGIKATAN JUAL BELI seharusnya Perjanjian Umum"}},
        {"PENGHAPUSAN PERJANJIAN UMUM", "{" + f + deeds + R"("rawCatatanRelasi":[)" + agreementRelation("nowhere") + "," + agreementRelation("none") + "]}",
         {"S5 Penghapusan Perjanjian berelasi dengan beberapa catatan"}},
        // A reference to no entry of the book binds it to no agreement entry.
        {"PENGHAPUSAN PERJANJIAN UMUM", "{" + f + deeds + R"("rawCatatanRelasi":[)" + agreementRelation("nowhere") + "]}",
         {"S5 Pembatalan Perjanjian tidak terikat dengan Catatan Perjanjian"}},
    });
    // DI307 is no longer missed when it is absent, but the rest of the check goes on: the
    // agreement without VALIDSEJAK is still reported.
    makeElectronic();
    expectCases({{"PERJANJIAN UMUM", R"({"rawDaftarIsian":)" + completeForms({"DI303"}) + "," + deeds + R"("rawPerjanjian":{"PERJANJIANID":"p","DOKUMENID":"d"}})",
                  {"K5 Tanggal Perjanjian (5) belum terisi"}}});
}

// Both the sale agreement and its cancellation need one agreement on a land right that belongs to
// the entry. The deed is checked for number, date and notary but not for its type, as "x" passes.
// The cancellation follows the same relation rules as for general agreements, with its own texts
// and PERJANJIAN PENGIKATAN JUAL BELI as the required type.
TEST_F(AgreementsAndLetters, SaleAgreements)
{
    const char* ppjb = "PERJANJIAN PENGIKATAN JUAL BELI";
    const char* batal = "PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI";
    const QByteArray f = kAgreementFormsMember + ",";
    // There is no trailing comma here, so the relation members in the cases below begin with one.
    const QByteArray deeds = R"("rawAkta":[)" + agreementDeed("x") + "]";
    addBookEntry("pu", "PERJANJIAN UMUM");
    addBookEntry("ppjb", "perjanjian pengikatan jual beli");
    // A land right carrying the entry is not an agreement on one.
    addRightOfEntry();
    expectCases({{ppjb, "{" + f + deeds + "}", {"K5 Catatan PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki perjanjian hak atas tanah"}}});
    // The record that has just failed passes as the first case below, with the agreement as the
    // one difference.
    addAgreementOfEntry();
    expectCases({
        {ppjb, "{" + f + deeds + "}", {}},
        {ppjb, "{}", {"S5 PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki daftar isian",
                      "K5 Catatan PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki Perjanjian Pengikatan"}},
        {ppjb, R"({"rawDaftarIsian":[{"KODEDI":"DI303"}],"rawAkta":[]})",
         {"K5 Nomor DI 303 Catatan PERJANJIAN PENGIKATAN JUAL BELI (5) belum terisi",
          "K5 Tahun DI 303 Catatan PERJANJIAN PENGIKATAN JUAL BELI (5) belum terisi",
          "K5 Tanggal DI 303 Catatan PERJANJIAN PENGIKATAN JUAL BELI (5) belum terisi",
          "K5 PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki DI307",
          "K5 Perjanjian Pengikatan Jual Beli (5) harus terisi"}},
        {ppjb, "{" + f + R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t"},{"NOMOR":"1","TANGGAL":"t","NAMANOTARIS":""}]})",
         {"K5 Notaris pembuat Perjanjian Pengikatan Jual Beli (5) belum terisi",
          "K5 Notaris pembuat Perjanjian Pengikatan Jual Beli (5) belum terisi"}},
        {ppjb, "{" + f + R"("rawAkta":[{"NAMANOTARIS":"n"}]})",
         {"K5 Nomor Perjanjian Pengikatan Jual Beli (5) belum terisi", "K5 Tanggal Perjanjian Pengikatan Jual Beli (5) belum terisi"}},
        {batal, "{" + f + deeds + R"(,"rawCatatanRelasi":[)" + agreementRelation("ppjb") + "]}", {}},
        {batal, "{" + f + deeds + "}", {"K5 Perjanjian Jual Beli yang dibatalkan oleh pembatalan Perjanjian Jual Beli belum terisi"}},
        {batal, "{" + f + deeds + R"(,"rawCatatanRelasi":[]})",
         {"S5 Pembatalan Perjanjian Jual Beli tidak terikat dengan Catatan Perjanjian Jual Beli"}},
        {batal, "{" + f + deeds + R"(,"rawCatatanRelasi":[)" + agreementRelation("pu") + "]}",
         {"S5 Pembatalan Perjanjian Jual Beli berelasi dengan PERJANJIAN UMUM seharusnya Perjanjian Pengikatan Jual Beli"}},
        {batal, "{" + f + deeds + R"(,"rawCatatanRelasi":[)" + agreementRelation("ppjb") + "," + agreementRelation("pu") + "]}",
         {"S5 Pembatalan Perjanjian Jual Beli berelasi dengan beberapa catatan"}},
    });
    // A second agreement brings back the finding for none, so the rule asks for exactly one. The
    // record is the cancellation that passed above.
    addAgreementOfEntry();
    expectCases({{batal, "{" + f + deeds + R"(,"rawCatatanRelasi":[)" + agreementRelation("ppjb") + "]}",
                  {"K5 Catatan PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI (5) tidak memiliki perjanjian hak atas tanah"}}});
}

// The detail in rawSKPT is checked before the forms, which are reported under "SKPT" and not under
// the entry's type. A detail with STATUSHAPUS "1" counts as not filled. An absent form list gives
// two findings, an "S" one with the type at the start and a "K" one at the end; an empty list
// gives the latter kind alone. Where DI307 appears twice, only the duplicate is reported, and the
// gaps in the second form are not.
TEST_F(AgreementsAndLetters, LandStatusLetter)
{
    const char* kst = "KETERANGAN STATUS TANAH";
    const char* skpt = "SURAT KETERANGAN PENDAFTARAN TANAH";
    const QByteArray f = kAgreementFormsMember + ",";
    expectCases({
        {kst, "{" + f + R"("rawSKPT":{"KEPERLUAN":""}})", {}},
        {kst, "{}", {"S5 KETERANGAN STATUS TANAH (5) tidak memiliki daftar isian", "K5 Detail KETERANGAN STATUS TANAH belum terisi",
                     "K5 SKPT (5) tidak memiliki daftar isian"}},
        {skpt, "{" + f + R"("rawSKPT":{"STATUSHAPUS":"1","KEPERLUAN":"jual"}})", {"K5 Detail SURAT KETERANGAN PENDAFTARAN TANAH belum terisi"}},
        {skpt, R"({"rawDaftarIsian":[],"rawSKPT":{}})", {"K5 Keperluan SURAT KETERANGAN PENDAFTARAN TANAH belum terisi",
                                                          "K5 Daftar Isian SKPT (5) harus terisi"}},
        {kst, R"({"rawDaftarIsian":[{"KODEDI":"DI303"},{"KODEDI":"DI307","NOMOR":"1","TAHUN":2020,"TANGGAL":"t"},{"KODEDI":"DI307"}],"rawSKPT":{"KEPERLUAN":"k"}})",
         {"K5 Nomor DI 303 Catatan SKPT (5) belum terisi", "K5 Tahun DI 303 Catatan SKPT (5) belum terisi",
          "K5 Tanggal DI 303 Catatan SKPT (5) belum terisi", "K5 SKPT (5) memiliki DI307 lebih dari satu"}},
    });
    // A deleted land right on the entry is passed over; live ones give one finding.
    addRightOfEntry(QStringLiteral("1"));
    expectCases({{kst, "{" + f + R"("rawSKPT":{"KEPERLUAN":"k"}})", {}}});
    // These entries must not have a live land right, the reverse of the transfers above. The
    // finding stands between the two about the absent form list.
    addRightOfEntry();
    addRightOfEntry();
    expectCases({{kst, R"({"rawSKPT":{"KEPERLUAN":"k"}})",
                  {"S5 KETERANGAN STATUS TANAH (5) tidak memiliki daftar isian", "S5 KETERANGAN STATUS TANAH (5) memiliki Hak Atas Tanah",
                   "K5 SKPT (5) tidak memiliki daftar isian"}}});
    // The exemption drops DI307 but leaves the land-right finding in place.
    makeElectronic();
    expectCases({{kst, R"({"rawDaftarIsian":)" + completeForms({"DI303"}) + R"(,"rawSKPT":{"KEPERLUAN":"k"}})",
                  {"S5 KETERANGAN STATUS TANAH (5) memiliki Hak Atas Tanah"}}});
}

// Both types share one set of rules, and the form findings speak of "Pengecekan" for either. As in
// JualBeli, the year 0 passes, "DI 307" with a space is not DI307, and a duplicate of one code
// does not hide the absence of the other.
TEST_F(AgreementsAndLetters, CertificateCheck)
{
    const char* online = "PENGECEKAN SERTIPIKAT ONLINE";
    expectCases({
        {"PENGECEKAN SERTIPIKAT", "{" + kAgreementFormsMember + "}", {}},
        {online, "{}", {"S5 PENGECEKAN SERTIPIKAT ONLINE (5) tidak memiliki daftar isian", "K5 Pengecekan (5) tidak memiliki daftar isian"}},
        {online, R"({"rawDaftarIsian":[]})", {"K5 Daftar Isian Pengecekan (5) harus terisi"}},
        {online, R"({"rawDaftarIsian":)" + completeForms({"DI303", "DI303"}) + "}",
         {"K5 Pengecekan (5) memiliki DI303 lebih dari satu", "K5 Pengecekan (5) tidak memiliki DI307"}},
        {online, R"({"rawDaftarIsian":[{"KODEDI":"DI303","NOMOR":"","TAHUN":0,"TANGGAL":""},{"KODEDI":"DI 307"}]})",
         {"K5 Nomor DI 303 Catatan Pengecekan (5) belum terisi", "K5 Tanggal DI 303 Catatan Pengecekan (5) belum terisi",
          "K5 Pengecekan (5) tidak memiliki DI307"}},
    });
    // The cases above ran without a right, which is the accepted state here; from now on each run
    // carries the land-right finding.
    addRightOfEntry();
    expectCases({{"PENGECEKAN SERTIPIKAT", "{}", {"S5 PENGECEKAN SERTIPIKAT (5) tidak memiliki daftar isian",
                                                  "S5 PENGECEKAN SERTIPIKAT (5) memiliki Hak Atas Tanah",
                                                  "K5 Pengecekan (5) tidak memiliki daftar isian"}}});
    makeElectronic();
    expectCases({{online, R"({"rawDaftarIsian":)" + completeForms({"DI303"}) + "}", {"S5 PENGECEKAN SERTIPIKAT ONLINE (5) memiliki Hak Atas Tanah"}}});
    // The certificate check's id travels encoded twice, the land-status letter's once.
    EXPECT_EQ(fake.queryValue("getrawdatapengecekan", "catatanid"),
              IdCipher::percentEncoded(IdCipher::reencipher(serviceId("x"))));
    // The findings are ignored: this run is there to send a getrawdataskpt request, whose id the
    // next line reads.
    check(QStringLiteral("KETERANGAN STATUS TANAH"), 5, "{}");
    EXPECT_EQ(fake.queryValue("getrawdataskpt", "catatanid"), IdCipher::reencipher(serviceId("x")));
}

// A failed fetch gives the routine's one "Sistem" finding and keeps no record; an unreadable
// record gives its word's finding as well.
TEST_F(AgreementsAndLetters, FailedFetchAndUnreadableRecord)
{
    // With this live right the land-status and certificate types would normally report it, and the
    // sale agreements would miss their agreement. Expecting the failure alone therefore shows that
    // the other rules are not run without a record.
    addRightOfEntry();
    // The word belongs to the record that is fetched, not to the entry's type. Sale agreements
    // therefore say "jual beli", and PEMINDAHAN/PERALIHAN HAK ATAS TANAH says "waris", because it
    // uses the inheritance operation.
    const std::pair<const char*, const char*> rows[] = {
        {"PENGECEKAN SERTIPIKAT", "pengecekan"}, {"PENGECEKAN SERTIPIKAT ONLINE", "pengecekan"},
        {"KETERANGAN STATUS TANAH", "skpt"}, {"SURAT KETERANGAN PENDAFTARAN TANAH", "skpt"},
        {"JUAL BELI", "jual beli"}, {"JUAL BELI HGB BADAN HUKUM", "jual beli"},
        {"PERJANJIAN PENGIKATAN JUAL BELI", "jual beli"}, {"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI", "jual beli"},
        {"PERJANJIAN UMUM", "perjanjian umum"}, {"PENGHAPUSAN PERJANJIAN UMUM", "perjanjian umum"},
        {"PEMINDAHAN/PERALIHAN HAK ATAS TANAH", "waris"}, {"TUKAR MENUKAR", "tukar menukar"},
        {"HIBAH", "hibah"}, {"MERGER", "merger"}};
    for (const auto& [type, word] : rows) {
        const QString failure = QStringLiteral("S5 Gagal mengambil data ") + QString::fromLatin1(word)
                                + QStringLiteral(" dari server. Cobalah beberapa saat lagi");
        const QString t = QString::fromLatin1(type);
        // Status 204 makes the fetch fail even though the body is valid JSON.
        EXPECT_EQ(check(t, 5, "{}", 204), QStringList{failure}) << type;
        // The slot is looked up from the type in the entry table, so the rows above need not
        // repeat its name.
        const char* slot = landBookEntryTable().slotList()[landBookEntryTable().slotOf(t)].name;
        EXPECT_TRUE(run->detail->entryRecords.entryIds(slot).isEmpty()) << type;
        // The fetch succeeds this time, but rawDaftarIsian holds a text where a list is expected,
        // so the record cannot be read and the same single finding follows.
        EXPECT_EQ(check(t, 5, R"({"rawDaftarIsian":"x"})"), QStringList{failure}) << type;
    }
}

} // namespace
