/*
 * Checks the findings of the mortgage entry types: registration, claim transfer, subrogation, name
 * change, creditor split and merger, inheritance and release. Each case builds a record as JSON
 * text, has the fixture's check run it as entry "x" and compares the returned tags in order. A tag
 * is "+" for a passed finding, the category's initial, the sequence and the message. Most records
 * start from cessie(), which is in order, so the expected list shows just what the case changed.
 * Holders come from a second request, getrawpemilik, which SetUp answers with a valid owner unless
 * a test replaces it.
 */
#include "rules/landbook/RightsTransferRuleFixture.h"

#include "session/IdCipher.h"

namespace {

// A raw-record answer from key / JSON-value pairs; a null value leaves the key out.
QByteArray mortgageRecord(std::initializer_list<std::pair<const char*, QByteArray>> members)
{
    // The values are pasted in as raw JSON, so a caller must bring its own quotes and brackets.
    // The members keep the order in which they are listed.
    QByteArray out = "{";
    for (const auto& [key, value] : members) {
        // The test is for null, not for empty: QByteArray() drops the member, while "[]" keeps it
        // as an empty list. The rules tell the two apart, so a case must choose the right one.
        if (value.isNull())
            continue;
        // The text starts as "{", one character long. A longer text means that a member was
        // already written, and this holds even when the first pairs were left out.
        if (out.size() > 1)
            out += ",";
        out += "\"" + QByteArray(key) + "\":" + value;
    }
    return out + "}";
}

// The id is quoted but not escaped, so it must not contain a quote or a backslash.
QByteArray mortgageIdJson(const char* name) { return "\"" + serviceId(QString::fromLatin1(name)).toUtf8() + "\""; }

// A mortgage right whose holder is `holder` (null: no PEMILIKID), with currency, value and
// start date.
QByteArray mortgageRight(const char* holder, bool currency = true, bool value = true, bool start = true)
{
    // Every right has the id "ht", the same one the link lists below use, so the links belong to
    // whichever rights a case puts in the record.
    QByteArray r = R"({"HAKTANGGUNGANID":"ht")";
    if (holder)
        r += R"(,"PEMILIKID":)" + mortgageIdJson(holder);
    // Each flag removes one member that some entry types require and others ignore. A missing
    // currency is reported for CESSIE but not for PELEBURAN KREDITOR, and a missing value for
    // CREDIT VERBAND but not for HAK TANGGUNGAN ONLINE.
    if (currency)
        r += R"(,"TIPEMATAUANGID":"IDR")";
    if (value)
        r += R"(,"NILAI":1000)";
    if (start)
        r += R"(,"VALIDSEJAK":"2020-01-01T00:00:00")";
    return r + "}";
}

// STATUSHAPUS "1" marks a deleted link. Here "a" is live while "b" and "c" are deleted, so three
// links count as one land right.
const QByteArray kMortgageOneLiveLink =
    R"([{"HAKTANGGUNGANID":"ht","HAKATASTANAHID":"a","STATUSHAPUS":"0"},{"HAKTANGGUNGANID":"ht","HAKATASTANAHID":"b","STATUSHAPUS":"1"},{"HAKTANGGUNGANID":"ht","HAKATASTANAHID":"c","STATUSHAPUS":"1"}])";
// A link without STATUSHAPUS counts as live, just like "0". So "a" and "b" are live, "c" is not,
// and the entry is reported as tied to several land rights.
const QByteArray kMortgageTwoLiveLinks =
    R"([{"HAKTANGGUNGANID":"ht","HAKATASTANAHID":"a"},{"HAKTANGGUNGANID":"ht","HAKATASTANAHID":"b","STATUSHAPUS":"0"},{"HAKTANGGUNGANID":"ht","HAKATASTANAHID":"c","STATUSHAPUS":"1"}])";
// Holds the issue date and both signer members. The unsigned entry below lacks all three, which
// gives up to three findings, depending on the entry type and on whether the book is electronic.
const QByteArray kMortgageSignedBookEntry =
    R"({"CATATANID":"bt","TANGGALPENERBITAN":"2020-01-01T00:00:00","NAMAPEJABATPENERBITAN":"Kepala","NAMAPEGAWAIPENERBITAN":"Budi"})";
const QByteArray kMortgageUnsignedBookEntry = R"({"CATATANID":"bt"})";

// A list of one complete deed. The maker is the key that names who made it: NAMANOTARIS for claim
// transfers, subrogations and name changes, PEMBUATDOKUMENID for the registration family. The type
// is pasted in unchanged, so that cases can vary its letter case and blanks.
QByteArray mortgageDeed(const char* type, const char* maker = "NAMANOTARIS")
{
    return R"([{"NOMOR":"1","TANGGAL":"2020-01-01T00:00:00",")" + QByteArray(maker) + R"(":"N","TIPE":")"
           + QByteArray(type) + R"("}])";
}

// A type 2 owner needs no birth or seat data, so a name and a share are enough for the passed
// finding.
const QByteArray kMortgageValidHolder = R"([{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Bank A"}])";

// Adds a default holder answer and a record builder to the transfer fixture, from which the tests
// take check, fake, run and book.
class MortgageRules : public RightsTransferRuleTest {
protected:
    // The answer names no owner id, so it serves any holder. A test can file another answer for a
    // single id, or call forgetAnswers first to replace this one altogether.
    void SetUp() override { fake.answerJson("getrawpemilik", kMortgageValidHolder); }

    // A cessie record in order but for what the case changes.
    QByteArray cessie(std::initializer_list<std::pair<const char*, QByteArray>> changes = {})
    {
        // These six members give no finding beyond the holder's and the link's when checked as
        // CESSIE. Other entry types borrow the record too, but where the type of the deed is
        // tested they must bring their own rawAkta, since "Akta Cessie" would be reported as
        // wrong.
        QMap<QByteArray, QByteArray> m{{"rawDaftarIsian", completeForms({"DI301", "DI208"})},
                                       {"rawHTHat", kMortgageOneLiveLink},
                                       {"rawHakTanggungan", "[" + mortgageRight("h1") + "]"},
                                       {"rawCatatan", kMortgageSignedBookEntry},
                                       {"rawAkta", mortgageDeed("Akta Cessie")},
                                       {"rawDokumenHT", "[]"}};
        // A change replaces the member of that name or adds a new one, such as rawSuratKeputusan.
        // A null value stays in the map here and is dropped when the text is written.
        for (const auto& [k, v] : changes)
            m[k] = v;
        QByteArray out = "{";
        // QMap is walked in key order, so the members come out sorted by name, whatever the order
        // of the changes.
        for (auto it = m.begin(); it != m.end(); ++it) {
            if (it.value().isNull())
                continue;
            if (out.size() > 1)
                out += ",";
            out += "\"" + it.key() + "\":" + it.value();
        }
        return out + "}";
    }
};

// The passed link finding of an orderly cessie. It comes after the holder and currency findings
// because the rights are gone through first.
const QString kMortgageCessieOne = QStringLiteral("+S7 Cessie (7) terikat dengan satu hak atas tanah");

// The holder check's one finding (SEQUENCE 0) for the holders it is answered with.
TEST_F(MortgageRules, HolderFindingPerAnswer)
{
    struct Case {
        QByteArray holders;
        QString finding;
    };
    // What an owner must have depends on TIPEPEMILIKID: 2 and 11 a name, 1 also a place and date
    // of birth, 3 a seat and a date, and 7 is no valid type. The texts of several faults are
    // joined without a separator. A missing name reads "-" in one text and "Anonim" in another.
    // One incomplete owner fails the finding for all: A is complete and still listed, because B
    // has no seat. B's TANGGALLAHIR counts as its founding date, so that text is left out, unlike
    // for PT B.
    const QList<Case> cases{
        {"[]", "K0 CESSIE tidak memiliki pemilik"},
        {kMortgageValidHolder, "+K0 Data pemilik pada catatan CESSIE sudah valid"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":11,"NAMA":"Ani"}])", "+K0 Data pemilik pada catatan CESSIE sudah valid"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":1}])",
         "K0 Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Nama pemilik hak tanggungan belum terisi"
         "Pemilik hak tanggungan -: tempat lahir belum diisiKepemilikan hak tanggungan Anonim: tanggal lahir belum diisi"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":7,"NAMA":"X"}])",
         "K0 Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Tipe pemilik hak tanggungan X (7) tidak valid"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":1,"NAMA":"A","TEMPATLAHIR":"Kota","TANGGALLAHIR":"1990-01-01T00:00:00"},{"PORSI":"1","TIPEPEMILIKID":3,"NAMA":"B","TANGGALLAHIR":"1990-01-01T00:00:00"}])",
         "K0 Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Pemilik hak tanggungan A sudah terisi lengkap "
         "Pemilik hak tanggungan B: tempat kedudukan belum diisi"},
        {R"([{"PORSI":"1","TIPEPEMILIKID":3,"NAMA":"PT B"}])",
         "K0 Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Pemilik hak tanggungan PT B: tempat kedudukan belum diisi"
         "Kepemilikan hak tanggungan PT B: tanggal pendirian belum diisi"},
    };
    for (const Case& c : cases) {
        // Clears the answer of SetUp or of the case before, so that only this case's owners can be
        // served.
        fake.forgetAnswers("getrawpemilik");
        fake.answerJson("getrawpemilik", c.holders);
        EXPECT_EQ(check("CESSIE", 7, cessie()), (QStringList{c.finding, kMortgageCessieOne})) << c.holders.constData();
    }
    // The holders are filed in the kept record's mortgage right.
    const auto* kept = run->detail->entryRecords.records<CessieRawRecord>("catatanCessie");
    // run is the one made by the last check, so this reads the record of the last case, whose
    // owner is PT B. The ASSERT keeps the lines below from reading through a null or empty list.
    ASSERT_TRUE(kept && kept->size() == 1);
    EXPECT_EQ(kept->first().rawHakTanggungan->first().RAWPEMILIK->size(), 1);
    EXPECT_EQ(kept->first().rawHakTanggungan->first().RAWPEMILIK->first().NAMA, "PT B");
}

TEST_F(MortgageRules, HolderIdsTravelEncodedTwiceAndAnAbsentIdAsEmptyText)
{
    // The second right has no PEMILIKID. It is still asked for, so two requests are expected
    // rather than one.
    check("SUBROGASI", 7, cessie({{"rawHakTanggungan", "[" + mortgageRight("holder+/=") + "," + mortgageRight(nullptr) + "]"}}));
    ASSERT_EQ(fake.requestsFor("getrawpemilik").size(), 2);
    // The fake sees the value before it is made into a query, so the encoding visible here is the
    // extra one, applied ahead of the query's own.
    EXPECT_EQ(fake.queryValue("getrawpemilik", "pemilikid", 0),
              IdCipher::percentEncoded(IdCipher::reencipher(serviceId("holder+/="))));
    // The records here carry no joint owner id, and the parameter is still sent, with empty text.
    // A right without either id therefore sends both parameters empty.
    EXPECT_EQ(fake.queryValue("getrawpemilik", "pemilikbersamaid", 0), "");
    EXPECT_EQ(fake.queryValue("getrawpemilik", "pemilikid", 1), "");
    EXPECT_EQ(fake.queryValue("getrawpemilik", "pemilikbersamaid", 1), "");
}

// The mortgage's land-right links: which case, and whether holders are asked.
TEST_F(MortgageRules, LandRightLinks)
{
    // An absent link list gives a passed finding and an empty one a failed finding. In both cases
    // the rights are not gone through, so no holder finding appears.
    EXPECT_EQ(check("CESSIE", 7, cessie({{"rawHTHat", QByteArray()}})),
              QStringList{"+S7 Cessie (7) tidak memiliki hak atas tanah"});
    EXPECT_EQ(check("CESSIE", 7, cessie({{"rawHTHat", "[]"}})), QStringList{"S7 Cessie (7) tidak terikat hak atas tanah"});
    // Several live links are a fault, and the holders are again not asked for. The message uses
    // the full entry type as its head, where the finding for a single link says "Subrogasi". The
    // deed is given the right type so that it adds nothing.
    EXPECT_EQ(check("SUBROGASI ONLINE", 7, cessie({{"rawHTHat", kMortgageTwoLiveLinks}, {"rawAkta", mortgageDeed("Akta Subrogasi")}})),
              QStringList{"S7 SUBROGASI ONLINE (7) terikat dengan beberapa hak atas tanah"});
    EXPECT_EQ(check("CESSIE", 7, cessie({{"rawHakTanggungan", "[]"}})), QStringList{kMortgageCessieOne});
    // Without a rights list the routines without the record test run no step.
    EXPECT_EQ(check("CESSIE", 7, cessie({{"rawHakTanggungan", QByteArray()}})), QStringList{kMortgageCessieOne});
    // Covers all the checks above at once, since the fake keeps counting requests across checks.
    // It has to come before the check with three rights.
    EXPECT_TRUE(fake.requestsFor("getrawpemilik").isEmpty());
    // Three rights: three holder findings, each right's currency finding after its own.
    EXPECT_EQ(check("CESSIE", 7, cessie({{"rawHakTanggungan", "[" + mortgageRight("h1", false) + "," + mortgageRight("h2") + ","
                                                                + mortgageRight("h3", false) + "]"}})),
              (QStringList{"+K0 Data pemilik pada catatan CESSIE sudah valid", "S7 Cessie (7) tidak memiliki tipe mata uang",
                           "+K0 Data pemilik pada catatan CESSIE sudah valid",
                           "+K0 Data pemilik pada catatan CESSIE sudah valid", "S7 Cessie (7) tidak memiliki tipe mata uang",
                           kMortgageCessieOne}));
    // Exactly one request per right. The checks before it sent none, so the total is also the
    // number for this check.
    EXPECT_EQ(fake.requestsFor("getrawpemilik").size(), 3);
}

// A failed holder fetch gives its "Sistem" finding; the step's own test and the other right
// go on.
TEST_F(MortgageRules, FailedHolderFetchKeepsTheRestOfTheRoutine)
{
    // Only the holder h1 fails. The request for h2 matches no answer of its own and gets the valid
    // owner from SetUp.
    fake.answer("getrawpemilik", IdCipher::percentEncoded(IdCipher::reencipher(serviceId("h1"))),
                FakeDocumentService::status(500));
    // The failed fetch takes the place of the holder finding at sequence 0, and the missing
    // currency of the same right is still reported after it. Without deeds, the empty decree list
    // is the basis of the entry, and its mere presence is enough for the passed finding.
    EXPECT_EQ(check("MERGER HAK TANGGUNGAN", 7,
                    cessie({{"rawHakTanggungan", "[" + mortgageRight("h1", false) + "," + mortgageRight("h2") + "]"},
                            {"rawAkta", QByteArray()}, {"rawSuratKeputusan", "[]"}})),
              (QStringList{"S0 Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi",
                           "S7 Merger Kreditor (7) tidak memiliki tipe mata uang",
                           "+K0 Data pemilik pada catatan MERGER HAK TANGGUNGAN sudah valid",
                           "+S7 MERGER HAK TANGGUNGAN (7) terikat dengan satu hak atas tanah",
                           "+K7 MERGER HAK TANGGUNGAN (7) memiliki surat keputusan"}));
    // An answer that is no owner list ends the routine once every step is done.
    fake.forgetAnswers("getrawpemilik");
    // The status is good here but the body is an object instead of a list. That counts against the
    // whole routine, unlike a bad status: the holder and link findings are gone and only the
    // routine's own failure remains.
    fake.answerJson("getrawpemilik", R"({"not":"a list"})");
    EXPECT_EQ(check("CESSIE", 7, cessie()), QStringList{"S7 Gagal mengambil data cessie dari server. Cobalah beberapa saat lagi"});
}

// Holder answers released in reverse give the same findings in the same order.
TEST_F(MortgageRules, HolderFindingsStandInRightOrderWhateverTheAnswerOrder)
{
    // The first and third right have no currency, so their findings have to stay next to the right
    // holder's finding. This shows up if the steps get mixed.
    const QByteArray rights = "[" + mortgageRight("h1", false) + "," + mortgageRight("h2") + "," + mortgageRight("h3", false) + "]";
    // Each holder gets a different result: h1 has no owner, h2 has the valid one from SetUp, h3
    // has one of the invalid type 9. Equal answers would hide a change of order.
    fake.answerJson("getrawpemilik", IdCipher::percentEncoded(IdCipher::reencipher(serviceId("h1"))), "[]");
    fake.answerJson("getrawpemilik", IdCipher::percentEncoded(IdCipher::reencipher(serviceId("h3"))),
                    R"([{"PORSI":"1","TIPEPEMILIKID":9,"NAMA":"Z"}])");
    // First run with answers that are not held back. It fixes the expected order that the run with
    // delayed answers must repeat.
    const QStringList inOrder = check("PEWARISAN HAK TANGGUNGAN", 7, mortgageRecord({{"rawDaftarIsian", completeForms({"DI301", "DI208"})},
                                                                          {"rawHTHat", kMortgageOneLiveLink},
                                                                          {"rawHakTanggungan", rights},
                                                                          {"rawCatatan", kMortgageSignedBookEntry},
                                                                          {"rawSurat", "[]"},
                                                                          {"rawDokumenHT", "[]"}}));
    const QStringList expected{"K0 PEWARISAN HAK TANGGUNGAN tidak memiliki pemilik",
                               "S7 Pewarisan Hak tanggungan (7) tidak memiliki tipe mata uang",
                               "+K0 Data pemilik pada catatan PEWARISAN HAK TANGGUNGAN sudah valid",
                               "K0 Masih ditemukan data pemilik pada catatan PEWARISAN HAK TANGGUNGAN yang tidak valid: Tipe pemilik hak tanggungan Z (9) tidak valid",
                               "S7 Pewarisan Hak tanggungan (7) tidak memiliki tipe mata uang",
                               "+S7 Pewarisan HT (7) terikat dengan satu hak atas tanah",
                               "+K7 Waris (7) memiliki surat"};
    EXPECT_EQ(inOrder, expected);

    // The run is set up by hand because check waits for the routine to end, and this routine
    // cannot end while its answers are held. The entry is put into a copy, so the fixture's book
    // stays as it was.
    LandBookDetail d = book;
    const RegisterEntry e = entry(QStringLiteral("x"), 7, QStringLiteral("PEWARISAN HAK TANGGUNGAN"));
    d.rawCatatan->append(e);
    run = makeRun(fake, d);
    fake.holdOnly({"getrawpemilik"});
    bool done = false;
    // The lambda captures nothing and takes its values as parameters. A coroutine's frame keeps
    // copies of its parameters but not of the lambda object, which is gone after this statement,
    // so captures would dangle once the coroutine resumes.
    auto task = [](std::shared_ptr<LandBookRun> r, RegisterEntry en, bool* finished) -> QCoro::Task<void> {
        co_await checkLandBookEntry(r, en);
        *finished = true;
    }(run, e, &done);
    // Gives the event loop up to 200 short turns to send the requests. The limit turns a missing
    // request into a failed assertion instead of an endless wait.
    for (int i = 0; i < 200 && fake.heldCount() < 3; ++i)
        spin(2);
    // All three requests must be waiting at the same time. If the routine asked for one holder
    // after another, the count would stop at 1, and there would be no order to reverse.
    ASSERT_EQ(fake.heldCount(), 3);
    // Now h3 is answered first and h1 last. The findings may not follow the arrival of the answers
    // but must follow the order of the rights.
    fake.releaseInReverse();
    for (int i = 0; i < 200 && !done; ++i)
        spin(2);
    // Stops here if the routine did not end within the limit, since the findings would then be
    // incomplete.
    ASSERT_TRUE(done);
    EXPECT_EQ(tags(run->findings), expected);
}

// Registration, older forms and data change: the record test, the per-member step tests,
// the first mortgage-book entry, the PPAT deed and the mortgage book.
TEST_F(MortgageRules, RegistrationFamily)
{
    // One record for two entry types, so that the differences lie in the rules alone. Its right
    // lacks currency, value and start date, its book entry is unsigned, and it has no rawPPAT. The
    // deed type in small letters is accepted.
    const QByteArray sound = mortgageRecord({{"rawDaftarIsian", completeForms({"DI301", "DI208"})},
                                     {"rawHTHat", kMortgageOneLiveLink},
                                     {"rawHakTanggungan", "[" + mortgageRight("h1", false, false, false) + "]"},
                                     {"rawCatatanHT", kMortgageUnsignedBookEntry},
                                     {"rawAkta", mortgageDeed("akta hak tanggungan", "PEMBUATDOKUMENID")},
                                     {"rawBukuTanahHT", R"({"BUKUTANAHHTID":"b","KANTORID":"k","NOMOR":"1","TAHUN":2020})"}});
    // This type requires a currency and a start date but says nothing of the missing value. It
    // also reports the missing PPAT, after the three signer findings and before the mortgage book.
    EXPECT_EQ(check("HAK TANGGUNGAN ONLINE", 7, sound),
              (QStringList{"+K0 Data pemilik pada catatan HAK TANGGUNGAN ONLINE sudah valid",
                           "S7 Hak Tanggungan (7) tidak memiliki tipe mata uang",
                           "S7 Hak Tanggungan (7) tidak memiliki tanggal permulaan",
                           "+S7 Hak Tanggungan (7) terikat dengan satu hak atas tanah",
                           "K7 Buku Tanah Hak Tanggungan (7) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya",
                           "K7 Buku Tanah Hak Tanggungan (7) belum dilengkapi jabatan penandatangan",
                           "K7 Buku Tanah Hak Tanggungan (7) belum dilengkapi pejabat penandatangan",
                           "K7 HAK TANGGUNGAN ONLINE (7) belum dilengkapi nama PPAT",
                           "+S7 Buku Tanah Hak Tanggungan (7) telah terisi"}));
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanHakTanggungan"), QStringList{serviceId("x")});
    // For the same record a credit verband reports the missing value instead of the start date,
    // and has no PPAT finding.
    EXPECT_EQ(check("CREDIT VERBAND", 7, sound),
              (QStringList{"+K0 Data pemilik pada catatan CREDIT VERBAND sudah valid",
                           "S7 Credit Verband (7) tidak memiliki tipe mata uang",
                           "S7 Credit Verband (7) tidak memiliki nilai",
                           "+S7 Credit Verband (7) terikat dengan satu hak atas tanah",
                           "K7 Buku Tanah Credit Verband (7) belum dilengkapi tanggal penerbitan pada Buku Tanah Credit Verbandnya",
                           "K7 Buku Tanah Credit Verband (7) belum dilengkapi jabatan penandatangan",
                           "K7 Buku Tanah Credit Verband (7) belum dilengkapi pejabat penandatangan",
                           "+S7 Buku Tanah Credit Verband (7) telah terisi"}));
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanCreditVerband"), QStringList{serviceId("x")});
    // No rights list: the record test, no holder request.
    const qsizetype asked = fake.requestsFor("getrawpemilik").size();
    // The missing rights list is itself a passed finding and takes the place of the one for the
    // single live link. The empty deed list is reported as needing content, while the absent book
    // entry and mortgage book are reported as missing.
    EXPECT_EQ(check("HIPOTIK", 7, mortgageRecord({{"rawDaftarIsian", "[]"}, {"rawHTHat", kMortgageOneLiveLink}, {"rawAkta", "[]"}})),
              (QStringList{"K7 Daftar Isian HIPOTIK (7) harus terisi",
                           "+S7 Catatan Hipotik (7) tidak memiliki record hak tanggungan",
                           "S7 Hipotik (7) tidak memiliki catatan pertama pada Buku Tanah HT",
                           "K7 Hipotik (7) harus terisi", "S7 Hipotik (7) tidak memiliki Buku Tanah Hipotik"}));
    EXPECT_EQ(fake.requestsFor("getrawpemilik").size(), asked);
    // With two live links the absent rights list is not mentioned, only the links are. The deed
    // type "AKTA HIPOTIK" is refused, because a data change requires the deed type of a mortgage.
    EXPECT_EQ(check("PERUBAHAN DATA", 7, mortgageRecord({{"rawHTHat", kMortgageTwoLiveLinks}, {"rawCatatanHT", kMortgageSignedBookEntry},
                                                  {"rawAkta", mortgageDeed("AKTA HIPOTIK", "PEMBUATDOKUMENID")}})),
              (QStringList{"S7 PERUBAHAN DATA (7) tidak memiliki daftar isian",
                           "S7 PERUBAHAN DATA (7) terikat dengan beberapa hak atas tanah",
                           "S7 Tipe Akta Hak Tanggungan tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata AKTA HIPOTIK",
                           "S7 Hak Tanggungan (7) tidak memiliki Buku Tanah Hak Tanggungan"}));
    // The body "{}" would be readable, as the id test below uses it with the default status. So it
    // is the status 500 alone that gives the failure, and the record's slot stays absent.
    EXPECT_EQ(check("PERUBAHAN DATA", 7, "{}", 500),
              QStringList{"S7 Gagal mengambil data PERUBAHAN DATA dari server. Cobalah beberapa saat lagi"});
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanPerubahanDataHakTanggungan"));
}

// The data change sends its entry id encoded twice, the registration once.
TEST_F(MortgageRules, DataChangeIdTravelsEncodedTwice)
{
    // The findings of these two checks do not matter. An empty record is enough, because only the
    // ids of the requests are looked at.
    check("PERUBAHAN DATA", 7, "{}");
    check("HAK TANGGUNGAN", 7, "{}");
    EXPECT_EQ(fake.queryValue("getrawdataperubahandataht", "catatanid"),
              IdCipher::percentEncoded(IdCipher::reencipher(serviceId("x"))));
    EXPECT_EQ(fake.queryValue("getrawdatahaktanggungan", "catatanid"), IdCipher::reencipher(serviceId("x")));
}

// A missing start date is not reported on an electronic book, even when it was opened from a
// "Manual" row. The exemption thus depends on the book and not on the row, unlike the signer
// exemption in the next test.
TEST_F(MortgageRules, HakTanggunganStartDateOnlyOffElectronicCertificateBooks)
{
    makeElectronic();
    // Set after makeElectronic, so that this value is the one in force when the check runs.
    selectedRow = QStringLiteral("Manual");
    // Only the start date is missing from this record. rawPPAT is an empty list, which is enough
    // to avoid the finding about the PPAT name, so an unexpected finding can come only from the
    // date.
    const QByteArray r = mortgageRecord({{"rawDaftarIsian", completeForms({"DI301", "DI208"})}, {"rawHTHat", kMortgageOneLiveLink},
                                 {"rawHakTanggungan", "[" + mortgageRight("h1", true, true, false) + "]"},
                                 {"rawCatatanHT", kMortgageSignedBookEntry}, {"rawAkta", mortgageDeed("Akta Hak Tanggungan", "PEMBUATDOKUMENID")},
                                 {"rawPPAT", "[]"}, {"rawBukuTanahHT", R"({"BUKUTANAHHTID":"b","KANTORID":"k","NOMOR":"1","TAHUN":2020})"}});
    EXPECT_EQ(check("HAK TANGGUNGAN", 7, r),
              (QStringList{"+K0 Data pemilik pada catatan HAK TANGGUNGAN sudah valid",
                           "+S7 Hak Tanggungan (7) terikat dengan satu hak atas tanah",
                           "+S7 Buku Tanah Hak Tanggungan (7) telah terisi"}));
}

// On an electronic book chosen from an "Elektronik" row the signer tests are skipped, but a
// subrogation still tests the position; the absence of the book entry is always reported.
TEST_F(MortgageRules, ElectronicExemptionOfTheMortgageBookEntry)
{
    // Holds for the three checks below, which differ in entry type and in what their records lack.
    makeElectronic();
    // Neither the unsigned book entry nor the missing DI208 gives a finding here.
    EXPECT_EQ(check("CESSIE", 7, cessie({{"rawCatatan", kMortgageUnsignedBookEntry}, {"rawDaftarIsian", completeForms({"DI301"})}})),
              (QStringList{"+K0 Data pemilik pada catatan CESSIE sudah valid", kMortgageCessieOne}));
    EXPECT_EQ(check("SUBROGASI", 7, cessie({{"rawCatatan", kMortgageUnsignedBookEntry}, {"rawAkta", mortgageDeed("Akta Subrogasi")}})),
              (QStringList{"+K0 Data pemilik pada catatan SUBROGASI sudah valid",
                           "+S7 Subrogasi (7) terikat dengan satu hak atas tanah",
                           "K7 Catatan Subrogasi (7) belum dilengkapi jabatan penandatangan"}));
    // Here the book entry is absent rather than unsigned, and no exemption covers that. The absent
    // link list keeps the holders out of the expected findings.
    EXPECT_EQ(check("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE", 7,
                    cessie({{"rawCatatan", QByteArray()}, {"rawAkta", mortgageDeed("Akta Ganti Nama")}, {"rawHTHat", QByteArray()}})),
              (QStringList{"+S7 Ganti Nama Pemegang Hak Tanggungan (7) tidak memiliki hak atas tanah",
                           "S7 Ganti Nama Pemegang Hak Tanggungan (7) tidak memiliki catatan pada Buku Tanah HT"}));
}

// The one deed of a name change or claim transfer, and the mortgage document link.
TEST_F(MortgageRules, DeedAndDocumentLink)
{
    struct Case {
        const char* type;
        QByteArray deeds;
        QStringList findings; // between the links finding and the end
    };
    const QString gantiNamaOne = QStringLiteral("+S7 Ganti Nama Pemegang Hak Tanggungan (7) terikat dengan satu hak atas tanah");
    // Deed types are compared without regard to letter case, but a blank at the end counts as a
    // difference. Two deeds give one finding and their empty members are not looked into. An empty
    // list and an absent one have different messages. For a single deed the tests run in the order
    // number, date, maker, type, and each reports on its own. An empty text counts as missing,
    // whereas the date "2020" passes because it is not empty.
    const QList<Case> cases{
        {"GANTI NAMA PEMEGANG HAK TANGGUNGAN", mortgageDeed("akta ganti nama"), {}},
        {"GANTI NAMA PEMEGANG HAK TANGGUNGAN", mortgageDeed("AKTA GANTI NAMA "),
         {"S7 Tipe Akta Ganti Nama tidak sesuai, seharusnya Akta Ganti Nama tetapi terdata AKTA GANTI NAMA "}},
        {"GANTI NAMA PEMEGANG HAK TANGGUNGAN", R"([{"TANGGAL":"2020","NAMANOTARIS":"N","TIPE":"AKTA JUAL BELI"}])",
         {"K7 Nomor Akta Ganti Nama (7) belum terisi",
          "S7 Tipe Akta Ganti Nama tidak sesuai, seharusnya Akta Ganti Nama tetapi terdata AKTA JUAL BELI"}},
        {"GANTI NAMA PEMEGANG HAK TANGGUNGAN", R"([{},{}])", {"S7 Akta Ganti Nama (7) lebih dari satu"}},
        {"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "[]", {"K7 Akta Ganti Nama (7) harus terisi"}},
        {"GANTI NAMA PEMEGANG HAK TANGGUNGAN", QByteArray(), {"K7 Ganti Nama (7) tidak memiliki akta"}},
        {"CESSIE", QByteArray(), {"K7 Catatan Cessie (7) tidak memiliki akta"}},
        {"CESSIE", R"([{"NOMOR":"","TIPE":""}])",
         {"K7 Nomor Akta Cessie (7) belum terisi", "K7 Tanggal Akta Cessie (7) belum terisi",
          "K7 Notaris pembuat Akta Cessie (7) belum terisi",
          "S7 Tipe Akta Cessie tidak sesuai, seharusnya Akta Cessie tetapi terdata "}},
        {"SUBROGASI", mortgageDeed("AKTA CESSIE"),
         {"S7 Tipe Akta Subrogasi tidak sesuai, seharusnya Akta Subrogasi tetapi terdata AKTA CESSIE"}},
        {"SUBROGASI", QByteArray(), {"K7 Subrogasi (7) tidak memiliki akta"}},
    };
    for (const Case& c : cases) {
        const QString type = QString::fromLatin1(c.type);
        // The link finding uses a short name in place of the stored type, and the name differs by
        // entry type, so it is chosen here.
        const QString one = type.startsWith("GANTI") ? gantiNamaOne
                                                     : QStringLiteral("+S7 %1 (7) terikat dengan satu hak atas tanah")
                                                           .arg(type == "CESSIE" ? "Cessie" : "Subrogasi");
        QStringList expected{QStringLiteral("+K0 Data pemilik pada catatan %1 sudah valid").arg(type), one};
        expected += c.findings;
        EXPECT_EQ(check(type, 7, cessie({{"rawAkta", c.deeds}})), expected) << c.type << " " << c.deeds.constData();
    }
    // Decrees never count for a claim transfer; the document link names the member.
    EXPECT_EQ(check("CESSIE ONLINE", 7, cessie({{"rawSuratKeputusan", "[{}]"}, {"rawDokumenHT", QByteArray()}, {"rawHTHat", QByteArray()}})),
              (QStringList{"+S7 Cessie (7) tidak memiliki hak atas tanah",
                           "S7 Catatan Cessie (7) tidak terikat dengan hak tanggungannya"}));
    EXPECT_EQ(check("GANTI NAMA PEMEGANG HAK TANGGUNGAN", 7, cessie({{"rawDokumenHT", QByteArray()}, {"rawHTHat", QByteArray()},
                                                                      {"rawAkta", mortgageDeed("AKTA GANTI NAMA")}})),
              (QStringList{"+S7 Ganti Nama Pemegang Hak Tanggungan (7) tidak memiliki hak atas tanah",
                           "S7 Catatan Ganti Nama Kreditor (7) tidak terikat dengan hak tanggungannya"}));
    // The failure text names the routine in its own wording, so each type is checked separately.
    // The statuses 404 and 502 are treated like the 500 used elsewhere.
    EXPECT_EQ(check("CESSIE", 7, "{}", 404), QStringList{"S7 Gagal mengambil data cessie dari server. Cobalah beberapa saat lagi"});
    EXPECT_EQ(check("SUBROGASI", 7, "{}", 404), QStringList{"S7 Gagal mengambil data Subrogasi dari server. Cobalah beberapa saat lagi"});
    EXPECT_EQ(check("GANTI NAMA PEMEGANG HAK TANGGUNGAN", 7, "{}", 502),
              QStringList{"S7 Gagal mengambil data ganti nama dari server. Cobalah beberapa saat lagi"});
}

// The creditor split and merger: deeds or decrees, every text after the type head.
TEST_F(MortgageRules, CreditorFamilyBasis)
{
    const QString links = QStringLiteral("+S7 PEMISAHAN KREDITOR ONLINE (7) tidak memiliki hak atas tanah");
    struct Case {
        QByteArray deeds;
        QByteArray decrees;
        QStringList findings;
    };
    // Either deeds or decrees can be the basis, and deeds decide when both are present. Two empty
    // lists pass as a deed without a finding about a double basis. In the last case two deeds are
    // reported and, unlike for a name change, each is still tested: the first lacks its maker, the
    // second its date. The number " " is not reported, so a blank counts as filled. A decree is
    // tested for number and signer too.
    const QList<Case> cases{
        {QByteArray(), QByteArray(), {"K7 PEMISAHAN KREDITOR ONLINE (7) tidak memiliki akta/surat keputusan"}},
        {QByteArray(), R"([{"NOMOR":"","TANGGAL":"t"}])",
         {"+K7 PEMISAHAN KREDITOR ONLINE (7) memiliki surat keputusan", "K7 Nomor Surat Keputusan (7) belum terisi",
          "K7 Penanda Tangan Surat Keputusan (7) belum terisi"}},
        {"[]", "[]", {"+K7 PEMISAHAN KREDITOR ONLINE (7) memiliki akta"}},
        {R"([{"NOMOR":" ","TANGGAL":"t"},{"NOMOR":"1","NAMANOTARIS":"N"}])", "[{}]",
         {"K7 PEMISAHAN KREDITOR ONLINE (7) memiliki alas hak lebih dari satu",
          "S7 PEMISAHAN KREDITOR ONLINE (7) lebih dari satu", "+K7 PEMISAHAN KREDITOR ONLINE (7) memiliki akta",
          "K7 Penanda Tangan akta (7) belum terisi", "K7 Tanggal Akta (7) belum terisi"}},
    };
    // These three come from the unsigned book entry. They stand between the link finding and the
    // basis findings, which fixes the order of the steps.
    const QStringList signer{"K7 PEMISAHAN KREDITOR ONLINE (7) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya",
                             "K7 PEMISAHAN KREDITOR ONLINE (7) belum dilengkapi jabatan penandatangan",
                             "K7 PEMISAHAN KREDITOR ONLINE (7) belum dilengkapi pejabat penandatangan"};
    for (const Case& c : cases)
        EXPECT_EQ(check("PEMISAHAN KREDITOR ONLINE", 7,
                        cessie({{"rawHTHat", QByteArray()}, {"rawAkta", c.deeds}, {"rawSuratKeputusan", c.decrees},
                                {"rawCatatan", kMortgageUnsignedBookEntry}})),
                  QStringList{links} + signer + c.findings)
            << c.deeds.constData();
    // The run belongs to the last case alone, so one record is right even after four checks.
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanPemisahanKreditor").size(), 1);
    // The split of a creditor has no currency test; the mortgage merger has.
    EXPECT_EQ(check("PELEBURAN KREDITOR", 7, cessie({{"rawHakTanggungan", "[" + mortgageRight("h1", false) + "]"},
                                                     {"rawAkta", "[]"}, {"rawDokumenHT", QByteArray()}})),
              (QStringList{"+K0 Data pemilik pada catatan PELEBURAN KREDITOR sudah valid",
                           "+S7 PELEBURAN KREDITOR (7) terikat dengan satu hak atas tanah",
                           "+K7 PELEBURAN KREDITOR (7) memiliki akta",
                           "S7 PELEBURAN KREDITOR (7) tidak terikat dengan hak tanggungannya"}));
}

// The mortgage inheritance's basis: letters, deeds, court rulings, first present deciding.
TEST_F(MortgageRules, InheritanceBasis)
{
    struct Case {
        QByteArray letters, deeds, rulings;
        QStringList findings;
    };
    // Letters come before deeds, and deeds before rulings. In the first case the empty letter list
    // wins although there is a deed, and the deed's odd type "x" is not reported. A single empty
    // letter gives one finding for each of its five required members. A ruling puts its own TIPE
    // into the message, so "Penetapan" without a number reads "Nomor Penetapan".
    const QList<Case> cases{
        {"[]", mortgageDeed("x"), QByteArray(), {"K7 Waris (7) memiliki alas hak lebih dari satu", "+K7 Waris (7) memiliki surat"}},
        {QByteArray(), "[]", "[]", {"+K7 Waris (7) memiliki akta"}},
        {"[{}]", QByteArray(), QByteArray(),
         {"+K7 Waris (7) memiliki surat", "K7 Tipe Surat (7) belum terisi", "K7 Nomor Surat 7) belum terisi",
          "K7 Tanggal Surat 7) belum terisi", "K7 Penanda Tangan surat 7) belum terisi",
          "K7 Surat belum memiliki kedudukan pembuat surat / selaku 7)"}},
        {QByteArray(), QByteArray(), R"([{"TIPE":"Penetapan","TANGGAL":"t","PEMBUATDOKUMEN":"p"}])",
         {"+K7 Waris (7) memiliki amar pengadilan", "K7 Nomor Penetapan (7) belum terisi"}},
        {QByteArray(), QByteArray(), QByteArray(), {"K7 Waris (7) tidak memiliki Akta/Amar Pengadilan/Surat"}},
    };
    // The absent links and the absent rawDokumenHT add one finding before the basis and one after
    // it, so the basis findings are framed on both sides and their place in the order is checked.
    for (const Case& c : cases)
        EXPECT_EQ(check("PEWARISAN HAK TANGGUNGAN ONLINE", 7,
                        mortgageRecord({{"rawDaftarIsian", completeForms({"DI301", "DI208"})}, {"rawCatatan", kMortgageSignedBookEntry},
                                {"rawSurat", c.letters}, {"rawAkta", c.deeds}, {"rawAmarPengadilan", c.rulings}})),
                  QStringList{"+S7 Pewarisan HT (7) tidak memiliki hak atas tanah"} + c.findings
                      + QStringList{"S7 Catatan Pewarisan HT (7) tidak terikat dengan hak tanggungannya"});
    EXPECT_EQ(check("PEWARISAN HAK TANGGUNGAN", 7, "{}", 404),
              QStringList{"S7 Gagal mengambil data Pewarisan HT dari server. Cobalah beberapa saat lagi"});
}

// The release entry works the other way round from the types above: it is in order when the links
// between land right and mortgage have been ended, so a live link is the fault.
TEST_F(MortgageRules, Release)
{
    const QByteArray forms = completeForms({"DI301", "DI208"});
    struct Case {
        QByteArray members;
        QStringList findings;
    };
    // A letter or a regulation satisfies the first test, and an empty regulation list is enough.
    // An absent rawHTHat gives its finding alone, although the forms are absent too, while an
    // empty one lets the other tests run. In the fourth case link "a" is deleted by STATUSHAPUS
    // "1" and "b" is ended by VALIDSAMPAI, so neither is reported. In the fifth "a" has no status
    // and "b" has "0", so both are live and give the finding. An empty rawCatatanRelasi passes, an
    // absent one does not.
    const QList<Case> cases{
        {mortgageRecord({{"rawHTHat", "[]"}}),
         {"S7 ROYA (7) tidak memiliki surat roya", "S7 ROYA (7) tidak memiliki daftar isian",
          "S7 Catatan Roya (7) tidak terikat catatan hak tanggungan"}},
        {mortgageRecord({{"rawPeraturan", "[]"}, {"rawCatatanRelasi", "[{}]"}}), {"S7 Roya (7) tidak terikat ke hak tanggungan"}},
        {mortgageRecord({{"rawPeraturan", "[]"}, {"rawDaftarIsian", completeForms({"DI208"})}, {"rawHTHat", "[]"}, {"rawCatatanRelasi", "[]"}}),
         {"K7 ROYA (7) tidak memiliki DI301", "+S7 Catatan Roya (7) terikat catatan hak tanggungan"}},
        {mortgageRecord({{"rawSurat", "{}"}, {"rawDaftarIsian", "[]"}, {"rawHTHat", R"([{"HAKTANGGUNGANID":"h","HAKATASTANAHID":"a","STATUSHAPUS":"1"},{"HAKTANGGUNGANID":"h","HAKATASTANAHID":"b","VALIDSAMPAI":"2021-01-01T00:00:00"}])"}}),
         {"K7 Daftar isian ROYA (7) harus terisi", "S7 Catatan Roya (7) tidak terikat catatan hak tanggungan"}},
        {mortgageRecord({{"rawSurat", "{}"}, {"rawDaftarIsian", forms}, {"rawHTHat", R"([{"HAKTANGGUNGANID":"h","HAKATASTANAHID":"a"},{"HAKTANGGUNGANID":"h","HAKATASTANAHID":"b","STATUSHAPUS":"0"}])"}, {"rawCatatanRelasi", "[]"}}),
         {"S7 Roya (7) belum mematikan relasi hak atas tanah - hak tanggungan", "+S7 Catatan Roya (7) terikat catatan hak tanggungan"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check("ROYA", 7, c.members), c.findings) << c.members.constData();
    EXPECT_EQ(check("ROYA ONLINE", 7, "{}", 500), QStringList{"S7 Gagal mengambil data roya dari server. Cobalah beberapa saat lagi"});
    // A failed fetch must leave the slot absent, so that later readers do not take it for an empty
    // record.
    EXPECT_TRUE(run->detail->entryRecords.isAbsent("catatanRoya"));
    // Comes last because the cases above expect the findings of a book that is not electronic.
    makeElectronic();
    // On the electronic book neither the missing DI208 nor the one link that is still live gives a
    // finding. Only the passed relation finding remains.
    EXPECT_EQ(check("ROYA ONLINE", 7, mortgageRecord({{"rawSurat", "{}"}, {"rawDaftarIsian", completeForms({"DI301"})},
                                             {"rawHTHat", R"([{"HAKTANGGUNGANID":"h","HAKATASTANAHID":"a"}])"}, {"rawCatatanRelasi", "[]"}})),
              QStringList{"+S7 Catatan Roya (7) terikat catatan hak tanggungan"});
}

} // namespace
