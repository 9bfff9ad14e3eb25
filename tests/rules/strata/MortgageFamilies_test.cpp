// The mortgage-entry bodies the strata-title book shares with the land book: each case run in
// both families, with each family's own findings where they differ.
#include "FamilyCases.h"

namespace {

using namespace familycases;

// STATUSHAPUS "0" makes the link live. A link without the field counts as live as well, which
// kHtTwoLiveLinks relies on.
const QJsonObject kHtLiveLink{{"HAKTANGGUNGANID", "ht"}, {"HAKATASTANAHID", "a"}, {"STATUSHAPUS", "0"}};
// A deleted link is skipped when links are counted. Beside kHtLiveLink it leaves "one land right";
// alone it leads to "tidak terikat hak atas tanah", which is a fault, whereas an absent list gives
// a passed finding.
const QJsonObject kHtDeletedLink{{"HAKTANGGUNGANID", "ht"}, {"HAKATASTANAHID", "b"}, {"STATUSHAPUS", "1"}};
// The three fields after the id answer to three separate findings: issue date, office and
// official. The unsigned cases keep CATATANID and drop the rest, so that the entry is there but
// blank; dropping the whole entry leads to a different finding.
const QJsonObject kHtSignedBookEntry{{"CATATANID", "bt"}, {"TANGGALPENERBITAN", "2020-01-01T00:00:00"},
                                     {"NAMAPEJABATPENERBITAN", "Kepala"}, {"NAMAPEGAWAIPENERBITAN", "Budi"}};
// Its presence in the record yields the passed finding "telah terisi"; without it the same place
// in the list holds the fault "tidak memiliki Buku Tanah".
const QJsonObject kHtBookRecord{{"BUKUTANAHHTID", "ht-1"}, {"NOMOR", "00124"}, {"TAHUN", 2021}};
// An array, since the holder request answers with a list. A holder of type 2 passes with a name
// alone, so this short record is enough for the "sudah valid" finding.
const QByteArray kHtValidHolder = R"([{"PORSI":1,"TIPEPEMILIKID":2,"NAMA":"Bank Arunika"}])";

// A mortgage right registered by the entry "x", with holder, currency, value and start date.
QJsonObject htRight(Members changes = {})
{
    // The right bears the id of the entry "x", and a holder finding can be named through that id.
    // The changes are laid over the defaults, and a field set to gone() is left out, so a case
    // shows just the field it is about.
    return with({{"HAKTANGGUNGANID", serviceId(QStringLiteral("x"))}, {"PEMILIKID", serviceId(QStringLiteral("p1"))},
                 {"TIPEMATAUANGID", "IDR"}, {"NILAI", 1000}, {"VALIDSEJAK", "2020-01-01T00:00:00"}},
                changes);
}

// Turns a record into the bytes that FamilyCase::answer holds and the fake service hands out.
QByteArray htJson(QJsonObject o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// A registration record in order (one live and one deleted link, one right, a signed first entry,
// one mortgage deed, an empty PPAT list, the mortgage book) but for the changes.
QByteArray registration(Members changes = {}, const char* deedType = "Akta Hak Tanggungan")
{
    // The deleted link is there on purpose: if it were counted, the record in order would fail
    // with two land rights. The empty rawPPAT counts as present; leaving it out costs the HAK
    // TANGGUNGAN entry a finding about the PPAT's name when there is one deed. Changes are applied
    // last, so a case that passes its own rawAkta overrides deedType.
    return htJson(with({{"rawDaftarIsian", kForms}, {"rawHTHat", list({kHtLiveLink, kHtDeletedLink})},
                        {"rawHakTanggungan", list({htRight()})}, {"rawCatatanHT", kHtSignedBookEntry},
                        {"rawBukuTanahHT", kHtBookRecord}, {"rawAkta", list({deed({{"TIPE", deedType}})})},
                        {"rawPPAT", QJsonArray()}},
                       changes));
}

// A claim-transfer / creditor-change record in order but for the changes.
QByteArray creditorChange(Members changes = {}, const char* deedType = "Akta Cessie")
{
    // The book entry is under rawCatatan here, not rawCatatanHT as in registration(), so the wrong
    // key in a case would change nothing in the check. An empty rawDokumenHT is enough to pass; an
    // absent one gives "tidak terikat dengan hak tanggungannya".
    return htJson(with({{"rawDaftarIsian", kForms}, {"rawHTHat", list({kHtLiveLink, kHtDeletedLink})},
                        {"rawHakTanggungan", list({htRight()})}, {"rawCatatan", kHtSignedBookEntry},
                        {"rawAkta", list({deed({{"TIPE", deedType}})})}, {"rawDokumenHT", QJsonArray()}},
                       changes));
}

// An inheritance record in order (its basis one letter) but for the changes.
QByteArray inheritance(Members changes = {})
{
    // The letter takes the place of the deed as basis. Cases that want a ruling as the basis must
    // drop rawSurat with gone(), since the presence of two bases is itself reported.
    return htJson(with({{"rawDaftarIsian", kForms}, {"rawHTHat", list({kHtLiveLink})},
                        {"rawHakTanggungan", list({htRight()})}, {"rawCatatan", kHtSignedBookEntry},
                        {"rawSurat", list({letter()})}, {"rawDokumenHT", QJsonArray()}},
                       changes));
}

// The second link is the first without STATUSHAPUS. Both have the same ids, so the count is of
// links, not of different land rights.
const QJsonArray kHtTwoLiveLinks = list({kHtLiveLink, with(kHtLiveLink, {{"STATUSHAPUS", gone()}})});
// One answer for the operation serves each holder request of a case; a record with three rights
// gets this holder three times.
const QList<std::pair<QString, QByteArray>> kHtHolders{{QStringLiteral("getrawpemilik"), kHtValidHolder}};

// A case of an entry "x" of `type`, which stands in the book (the holder findings name the entry
// by the book's entry of its id), whose holders are the one valid holder.
struct HeldIn {
    // Must be the type that is passed to expectBoth() as well, otherwise the book's entry "x" and
    // the entry under check would disagree.
    QString type;
    // Takes the case by value and returns it completed. A case left unwrapped gets no holder
    // answer and no entry "x" in the book, which is how the failing holder request is staged.
    FamilyCase operator()(FamilyCase c) const
    {
        // A case that brought its own answers keeps them; holding() depends on this to supply
        // faulty holders.
        if (c.more.isEmpty())
            c.more = kHtHolders;
        // The capture copies the old c.book before the assignment replaces it, so the new function
        // calls the old one and not itself. The entry repeats the id and sequence that check()
        // uses, and it goes in ahead of the case's own additions.
        c.book = [x = entry(QStringLiteral("x"), 5, type), more = c.book](BookParts& b) {
            b.entries.append(x);
            more(b);
        };
        return c;
    }
};

// The lists show the order of the body: holders, then the right's own tests, the link result, the
// first entry, the deed, and the mortgage book last. Holders and rights are looked at when exactly
// one link is live; with none or two the list goes straight from the link finding to the later
// steps.
TEST_F(FamilyCaseTest, HakTanggungan)
{
    const HeldIn held{QStringLiteral("HAK TANGGUNGAN")};
    // The sequence is 0 here although the entry has 5, because the holder findings are filed
    // without the entry's number.
    const Finding holders = KP("Data pemilik pada catatan HAK TANGGUNGAN sudah valid", 0);
    const Finding one = SP("Hak Tanggungan (5) terikat dengan satu hak atas tanah");
    const Finding book = SP("Buku Tanah Hak Tanggungan (5) telah terisi");
    // The second list appears where the families part. The right without currency, value and start
    // date shows it: the land book reports currency and start date, the strata-title book the
    // currency, and neither the value. An unsigned first entry on an electronic book costs three
    // findings in the strata-title book and none in the land book. An issue date that is present
    // but empty passes, and deed types are compared without regard to case. An empty deed list and
    // an absent one have different texts.
    expectBoth("HAK TANGGUNGAN", "getrawdatahaktanggungan", {
        held({"in order", registration(), {holders, one, book}}),
        held({"no links", registration({{"rawHTHat", gone()}}), {SP("Hak Tanggungan (5) tidak memiliki hak atas tanah"), book}}),
        held({"only deleted links", registration({{"rawHTHat", list({kHtDeletedLink})}}),
              {S("Hak Tanggungan (5) tidak terikat hak atas tanah"), book}}),
        held({"two live links", registration({{"rawHTHat", kHtTwoLiveLinks}}),
              {S("HAK TANGGUNGAN (5) terikat dengan beberapa hak atas tanah"), book},
              QList<Finding>{S("Hak Tanggungan (5) terikat dengan beberapa hak atas tanah"), book}}),
        // The strata-title step tests the currency alone.
        held({"a right without currency and start date",
              registration({{"rawHakTanggungan", list({htRight({{"TIPEMATAUANGID", gone()}, {"VALIDSEJAK", gone()}, {"NILAI", gone()}})})}}),
              {holders, S("Hak Tanggungan (5) tidak memiliki tipe mata uang"), S("Hak Tanggungan (5) tidak memiliki tanggal permulaan"), one, book},
              QList<Finding>{holders, S("Hak Tanggungan (5) tidak memiliki tipe mata uang"), one, book}}),
        // No mortgage right with one live link is a fault on the strata-title book.
        held({"no mortgage rights", registration({{"rawHakTanggungan", gone()}}),
              {SP("Catatan hak Tanggungan (5) tidak memiliki record hak tanggungan"), book},
              QList<Finding>{S("Catatan hak Tanggungan (5) tidak memiliki record hak tanggungan"), one, book}}),
        held({"no first entry", registration({{"rawCatatanHT", gone()}}),
              {holders, one, S("Hak Tanggungan (5) tidak memiliki catatan pertama pada Buku Tanah HT"), book}}),
        // The first entry is tested on an electronic book too.
        held({"an unsigned first entry, electronic", registration({{"rawDaftarIsian", list({di("DI301")})}, {"rawCatatanHT", QJsonObject{{"CATATANID", "bt"}}}}),
              {holders, one, book},
              QList<Finding>{holders, one,
                             K("Buku Tanah Hak Tanggungan (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya"),
                             K("Buku Tanah Hak Tanggungan (5) belum dilengkapi jabatan penandatangan"),
                             K("Buku Tanah Hak Tanggungan (5) belum dilengkapi pejabat penandatangan"), book},
              asIs, true}),
        held({"an issue date of the empty text", registration({{"rawCatatanHT", with(kHtSignedBookEntry, {{"TANGGALPENERBITAN", ""}})}}),
              {holders, one, book}}),
        held({"two deeds, no PPAT list", registration({{"rawAkta", list({deed(), deed()})}, {"rawPPAT", gone()}}),
              {holders, one, S("Akta Hak Tanggungan (5) lebih dari satu"), book}}),
        held({"an empty deed list", registration({{"rawAkta", QJsonArray()}}), {holders, one, K("Akta Hak Tanggungan (5) harus terisi"), book}}),
        held({"no deed list", registration({{"rawAkta", gone()}}), {holders, one, K("Hak Tanggungan (5) tidak memiliki akta"), book}}),
        // A deed without type is a mismatch, not a failure.
        held({"a deed without number and type, no PPAT list",
              registration({{"rawAkta", list({deed({{"NOMOR", ""}})})}, {"rawPPAT", gone()}}),
              {holders, one, K("HAK TANGGUNGAN (5) belum dilengkapi nama PPAT"), K("Nomor Akta Hak Tanggungan (5) belum terisi"),
               S("Tipe Akta Hak Tanggungan tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata "), book}}),
        held({"a deed type in lower case", registration({}, "akta hak tanggungan"), {holders, one, book}}),
        held({"no mortgage book", registration({{"rawBukuTanahHT", gone()}}),
              {holders, one, S("Hak Tanggungan (5) tidak memiliki Buku Tanah Hak Tanggungan")}}),
    });
    // expectBoth() runs the strata-title book second, so lastStrata is that run of the last case.
    // That case ends in a fault, the missing mortgage book, and the record is filed under "x" all
    // the same: filing does not wait for a clean result.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanHakTanggungan"), QStringList{serviceId("x")});
}

TEST_F(FamilyCaseTest, HakTanggunganSendsNoHolderRequestWithoutOneLiveLink)
{
    const HeldIn held{QStringLiteral("HAK TANGGUNGAN")};
    // Setting a key to an undefined value removes it, so the first round has no rawHTHat at all
    // and the second has two live links. Both miss the single live link that leads to the holders.
    for (const QJsonValue& links : {QJsonValue(QJsonValue::Undefined), QJsonValue(kHtTwoLiveLinks)}) {
        // Calls check() directly for the strata-title book and drops the findings, since the
        // requests are the point. The empty name is harmless: it is printed by the expect
        // functions, which are not involved.
        check(Family::Strata, QStringLiteral("HAK TANGGUNGAN"), QStringLiteral("getrawdatahaktanggungan"),
              held({"", registration({{"rawHTHat", links}})}));
        // The requests were copied out before check() ended and took its fake service with it. A
        // holder answer was on offer, so the zero means that nothing was asked, not that nothing
        // could be answered.
        EXPECT_EQ(lastRequestsOf("getrawpemilik"), 0);
    }
}

TEST_F(FamilyCaseTest, HipotikAndCreditVerband)
{
    // Not const, because the CREDIT VERBAND part below assigns a new type to it.
    HeldIn held{QStringLiteral("HIPOTIK")};
    // Lacks currency and value but keeps the start date, so two findings are the most the right's
    // own tests could add.
    const QJsonArray noCurrency = list({htRight({{"TIPEMATAUANGID", gone()}, {"NILAI", gone()}})});
    // The expected deed type is "Akta Hak Tanggungan" for a hypothec as well: the first case
    // passes with it, and "Akta Hipotik" is reported as a mismatch. The undated first entry gives
    // one finding rather than three, since office and official are filled in. For the missing
    // first entry and the empty deed list the fault is the same in both books and the wording
    // differs, so each needs its own list.
    expectBoth("HIPOTIK", "getrawdatahaktanggungan", {
        // The strata-title step judges the holders alone.
        held({"a right without currency and value", registration({{"rawHakTanggungan", noCurrency}}, "Akta Hak Tanggungan"),
              {KP("Data pemilik pada catatan HIPOTIK sudah valid", 0), S("Hipotik (5) tidak memiliki tipe mata uang"),
               S("Hipotik (5) tidak memiliki nilai"), SP("Hipotik (5) terikat dengan satu hak atas tanah"),
               SP("Buku Tanah Hipotik (5) telah terisi")},
              QList<Finding>{KP("Data pemilik pada catatan HIPOTIK sudah valid", 0), SP("Hipotik (5) terikat dengan satu hak atas tanah"),
                             SP("Buku Tanah Hipotik (5) telah terisi")}}),
        held({"no first entry, an empty deed list", registration({{"rawCatatanHT", gone()}, {"rawAkta", QJsonArray()}, {"rawHTHat", gone()}}),
              {SP("Hipotik (5) tidak memiliki hak atas tanah"), S("Hipotik (5) tidak memiliki catatan pertama pada Buku Tanah HT"),
               K("Hipotik (5) harus terisi"), SP("Buku Tanah Hipotik (5) telah terisi")},
              QList<Finding>{SP("Hipotik (5) tidak memiliki hak atas tanah"), S("Hipotik (5) tidak memiliki catatan pertama pada Buku Tanah Hipotik"),
                             K("Akta Hipotik (5) harus terisi"), SP("Buku Tanah Hipotik (5) telah terisi")}}),
        held({"a hypothec deed, an undated first entry, no mortgage book",
              registration({{"rawCatatanHT", with(kHtSignedBookEntry, {{"TANGGALPENERBITAN", gone()}})}, {"rawBukuTanahHT", gone()}, {"rawHTHat", gone()},
                            {"rawPPAT", gone()}},
                           "Akta Hipotik"),
              {SP("Hipotik (5) tidak memiliki hak atas tanah"),
               K("Buku Tanah Hipotik (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hipotiknya"),
               S("Tipe Akta Hipotik tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata Akta Hipotik"),
               S("Hipotik (5) tidak memiliki Buku Tanah Hipotik")}}),
    });
    held = HeldIn{QStringLiteral("CREDIT VERBAND")};
    // One record with three faults, to compare labels: the land book writes the type in capitals
    // for the links and "Buku Tanah HT" for the entry, the strata-title book uses "Credit Verband"
    // in both places. With two live links no holder finding is expected.
    expectBoth("CREDIT VERBAND", "getrawdatahaktanggungan", {
        held({"no first entry, an empty deed list, two live links",
              registration({{"rawCatatanHT", gone()}, {"rawAkta", QJsonArray()}, {"rawHTHat", kHtTwoLiveLinks}}),
              {S("CREDIT VERBAND (5) terikat dengan beberapa hak atas tanah"),
               S("Credit Verband (5) tidak memiliki catatan pertama pada Buku Tanah HT"), K("Credit Verband (5) harus terisi"),
               SP("Buku Tanah Credit Verband (5) telah terisi")},
              QList<Finding>{S("Credit Verband (5) terikat dengan beberapa hak atas tanah"),
                             S("Credit Verband (5) tidak memiliki catatan pertama pada Buku Tanah Credit Verband"),
                             K("Akta Credit Verband (5) harus terisi"), SP("Buku Tanah Credit Verband (5) telah terisi")}}),
    });
    // Each check builds a new book, so the HIPOTIK runs above leave nothing here. The record sits
    // in a list of its own although both types use the same operation.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanCreditVerband"), QStringList{serviceId("x")});
}

TEST_F(FamilyCaseTest, PerubahanDataHakTanggungan)
{
    const HeldIn held{QStringLiteral("PERUBAHAN DATA")};
    const Finding holders = KP("Data pemilik pada catatan PERUBAHAN DATA sudah valid", 0);
    const Finding one = SP("Hak Tanggungan (5) terikat dengan satu hak atas tanah");
    const Finding book = SP("Buku Tanah Hak Tanggungan (5) telah terisi");
    // Also lacks the start date, and no finding for that is expected: this type tests currency and
    // value.
    const QJsonArray bare = list({htRight({{"TIPEMATAUANGID", gone()}, {"NILAI", gone()}, {"VALIDSEJAK", gone()}})});
    // Both books agree throughout, so no case has a strata list. The unwrapped case has no answer
    // for the holder request; the failure becomes a finding with sequence 0 and the currency,
    // value, link and book findings still follow. With no mortgage rights the passed finding
    // replaces the link result, so "one" is missing from that list. On an electronic book an
    // unsigned first entry is let through, but a missing one is still reported.
    expectBoth("PERUBAHAN DATA", "getrawdataperubahandataht", {
        held({"in order, no PPAT list", registration({{"rawPPAT", gone()}}), {holders, one, book}}),
        held({"two live links", registration({{"rawHTHat", kHtTwoLiveLinks}}), {S("PERUBAHAN DATA (5) terikat dengan beberapa hak atas tanah"), book}}),
        // Kept as a passed finding that ends the links.
        held({"no mortgage rights", registration({{"rawHakTanggungan", gone()}}),
              {SP("Catatan hak Tanggungan (5) tidak memiliki record hak tanggungan"), book}}),
        // The holder request fails: its finding, then the right's own tests.
        {"the holder request fails, a right without currency and value", registration({{"rawHakTanggungan", bare}}),
         {Sys("Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi", 0), S("Hak Tanggungan (5) tidak memiliki tipe mata uang"),
          S("Hak Tanggungan (5) tidak memiliki nilai"), one, book}},
        held({"no first entry, electronic", registration({{"rawDaftarIsian", list({di("DI301")})}, {"rawCatatanHT", gone()}}),
              {holders, one, S("Hak Tanggungan (5) tidak memiliki catatan pertama pada Buku Tanah HT"), book}, std::nullopt, asIs, true}),
        held({"an unsigned first entry, electronic", registration({{"rawDaftarIsian", list({di("DI301")})}, {"rawCatatanHT", QJsonObject{{"CATATANID", "bt"}}}}),
              {holders, one, book}, std::nullopt, asIs, true}),
        held({"a deed of another type", registration({}, "Akta Jual Beli"),
              {holders, one, S("Tipe Akta Hak Tanggungan tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata Akta Jual Beli"), book}}),
    });
    // The data change is filed under its own name, apart from the registrations, even though its
    // record has the same shape.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanPerubahanDataHakTanggungan"), QStringList{serviceId("x")});
}

// The holders of each mortgage right: one finding with SEQUENCE 0 per right.
TEST_F(FamilyCaseTest, MortgageHolders)
{
    const Finding one = SP("Hak Tanggungan (5) terikat dengan satu hak atas tanah");
    const Finding book = SP("Buku Tanah Hak Tanggungan (5) telah terisi");
    // Puts the holder answer next to the case name, because that is what varies here. Parts and
    // rights come last with defaults, so the cases about the holders' own data can leave them out.
    const auto holding = [](const char* what, QByteArray holders, QList<Finding> land, std::optional<QList<Finding>> strata = std::nullopt,
                            PartsChange parts = asIs, QJsonArray rights = list({htRight()})) {
        FamilyCase c{what, registration({{"rawHakTanggungan", rights}}), std::move(land), std::move(strata), std::move(parts)};
        // Has to be set before HeldIn is applied, which fills in the valid holder when it finds
        // the list empty.
        c.more = {{QStringLiteral("getrawpemilik"), std::move(holders)}};
        return HeldIn{QStringLiteral("HAK TANGGUNGAN")}(std::move(c));
    };
    const QString invalid = QStringLiteral("Masih ditemukan data pemilik pada catatan HAK TANGGUNGAN yang tidak valid: ");
    // The pieces of one right are joined into a single finding with no separator added, which is
    // why words run together in "belum terisiPemilik". A comma or space in the expected text would
    // make the case fail.
    const auto failed = [&](const char* pieces) { return Finding{invalid + QString::fromUtf8(pieces), Category::Kelengkapan, false, 0}; };
    // The right registered by the entry "m" (or by no entry of the book).
    const QJsonArray rightOfM = list({htRight({{"HAKTANGGUNGANID", serviceId(QStringLiteral("m"))}})});
    // An entry of another type and sequence, so that a message naming this entry can be told from
    // one naming the entry under check.
    const PartsChange withM = withEntry(entry(QStringLiteral("m"), 3, QStringLiteral("HAK TANGGUNGAN ONLINE")));
    // An empty birthplace passes, an absent one is reported. Once a list has a fault, a complete
    // holder adds its "sudah terisi lengkap" text to the same finding. Types 11 and 31 pass with a
    // name alone, type 3 also needs seat and founding date, and type 4 is refused. Without a type
    // the land book gives up on the entry with one finding, while the strata-title book prints
    // empty brackets and carries on to link and book. Without holders the land book names the
    // checked entry, the strata-title book the registering one, or "Tanpa tipe" if there is none.
    expectBoth("HAK TANGGUNGAN", "getrawdatahaktanggungan", {
        holding("a person and a named holder, complete",
                R"([{"PORSI":1,"TIPEPEMILIKID":1,"NAMA":"A","TEMPATLAHIR":"","TANGGALLAHIR":"1980-01-01"},{"PORSI":1,"TIPEPEMILIKID":2,"NAMA":"Bank"}])",
                {KP("Data pemilik pada catatan HAK TANGGUNGAN sudah valid", 0), one, book}),
        holding("a person with only its code", R"([{"PORSI":1,"TIPEPEMILIKID":1}])",
                {failed("Nama pemilik hak tanggungan belum terisiPemilik hak tanggungan -: tempat lahir belum diisi"
                        "Kepemilikan hak tanggungan Anonim: tanggal lahir belum diisi"), one, book}),
        holding("a complete person, then a named holder without name",
                R"([{"PORSI":1,"TIPEPEMILIKID":1,"NAMA":"A","TEMPATLAHIR":"X","TANGGALLAHIR":"1980-01-01"},{"PORSI":1,"TIPEPEMILIKID":2}])",
                {failed("Pemilik hak tanggungan A sudah terisi lengkap Nama pemilik hak tanggungan belum terisi"), one, book}),
        holding("codes 11 and 31 with gaps", R"([{"PORSI":1,"TIPEPEMILIKID":11,"NAMA":"C"},{"PORSI":1,"TIPEPEMILIKID":31,"NAMA":"D"}])",
                {KP("Data pemilik pada catatan HAK TANGGUNGAN sudah valid", 0), one, book}),
        holding("a legal body without seat and founding date", R"([{"PORSI":1,"TIPEPEMILIKID":3,"NAMA":"PT E"}])",
                {failed("Pemilik hak tanggungan PT E: tempat kedudukan belum diisiKepemilikan hak tanggungan PT E: tanggal pendirian belum diisi"), one, book}),
        holding("code 4", R"([{"PORSI":1,"TIPEPEMILIKID":4,"NAMA":"B"}])",
                {failed("Tipe pemilik hak tanggungan B (4) tidak valid"), one, book}),
        // A holder without code is an invalid type on the strata-title book, not a failure.
        holding("a holder without code", R"([{"PORSI":1,"NAMA":"F"}])",
                {S("Data catatan HAK TANGGUNGAN (5) tidak dapat diperiksa")},
                QList<Finding>{failed("Tipe pemilik hak tanggungan F () tidak valid"), one, book}),
        holding("a holder without code and name", R"([{"PORSI":1}])",
                {S("Data catatan HAK TANGGUNGAN (5) tidak dapat diperiksa")},
                QList<Finding>{failed("Tipe pemilik hak tanggungan  () tidak validNama pemilik hak tanggungan belum terisi"), one, book}),
        // No holders: named by the entry that registered the right.
        holding("no holders of a right registered by another entry", "[]",
                {K("HAK TANGGUNGAN tidak memiliki pemilik", 0), one, book},
                QList<Finding>{K("HAK TANGGUNGAN ONLINE tidak memiliki pemilik", 0), one, book}, withM, rightOfM),
        holding("no holders of a right no entry registered", "[]",
                {K("HAK TANGGUNGAN tidak memiliki pemilik", 0), one, book},
                QList<Finding>{K("Tanpa tipe  tidak memiliki pemilik", 0), one, book}, asIs, rightOfM),
        holding("three rights", kHtValidHolder,
                {KP("Data pemilik pada catatan HAK TANGGUNGAN sudah valid", 0), KP("Data pemilik pada catatan HAK TANGGUNGAN sudah valid", 0),
                 KP("Data pemilik pada catatan HAK TANGGUNGAN sudah valid", 0), one, book},
                std::nullopt, asIs, list({htRight(), htRight(), htRight()})),
    });
    // Refers to the last case, whose three rights have the same ids. Three requests mean that each
    // right asks for itself and no answer is shared between them.
    EXPECT_EQ(lastRequestsOf("getrawpemilik"), 3);
    // The holders travel with the filed record.
    const QList<HakTanggunganRawRecord>* kept =
        lastStrata->detail().entryRecords.records<HakTanggunganRawRecord>("catatanHakTanggungan");
    // The assertion ends the test before the loop below could follow a null pointer or read the
    // first of no records.
    ASSERT_TRUE(kept && kept->size() == 1);
    // A right without holders counts as an empty list, so it fails the comparison with 0 instead
    // of throwing from the optional.
    for (const MortgageRight& r : kept->first().rawHakTanggungan.value())
        EXPECT_EQ(r.RAWPEMILIK.value_or(QList<Owner>{}).size(), 1);
}

// The holder requests of one entry are all in flight before any answer; the rights' findings
// stand in the order of the rights, however the answers come.
TEST_F(FamilyCaseTest, MortgageHoldersInFlightTogether)
{
    // The run is set up by hand because check() offers no way to hold back answers. The entry is
    // both in the book and under check, as HeldIn arranges elsewhere.
    const RegisterEntry x = entry(QStringLiteral("x"), 5, QStringLiteral("PERUBAHAN DATA"));
    FakeDocumentService service;
    // The three rights lack different fields: currency, value, both. Their holder answers are
    // identical, so these gaps are what shows which right a finding belongs to.
    service.answerJson(QStringLiteral("getrawdataperubahandataht"),
                       registration({{"rawHakTanggungan", list({htRight({{"TIPEMATAUANGID", gone()}}), htRight({{"NILAI", gone()}}),
                                                                htRight({{"TIPEMATAUANGID", gone()}, {"NILAI", gone()}})})}}));
    service.answerJson(QStringLiteral("getrawpemilik"), kHtValidHolder);
    // Holds back the holder answers alone. The record itself must arrive, or the body would never
    // come to ask for holders.
    service.holdOnly({QStringLiteral("getrawpemilik")});
    auto run = makeStrataRun(service, strataBook({x}));
    bool done = false;
    // The lambda captures nothing because its closure is a temporary that ends with this
    // statement, while the coroutine is still waiting. What it needs comes as parameters, which
    // are copied into the coroutine's frame; the shared pointer among them keeps the run alive.
    // The flag is passed by address, so "done" has to outlive the task.
    auto task = [](std::shared_ptr<StrataRun> r, RegisterEntry e, bool* finished) -> QCoro::Task<void> {
        EntryCheck check = strataBookEntryCheck(r->context, std::move(e));
        // Drives the entry check directly instead of through dispatchStrata(), so the test gets a
        // task whose end it can observe.
        auto routine = checkStrataBookEntry(std::move(check), r->context.electronicCertificateBook);
        co_await std::move(routine);
        *finished = true;
    }(run, x, &done);
    // Runs the event loop in small turns until three requests are waiting, with a limit of 200
    // turns so that a body that sends fewer ends in a failed assertion rather than a hang.
    for (int i = 0; i < 200 && service.heldCount() < 3; ++i)
        spin(2);
    // A body that waited for each answer before sending the next request would stop at 1 here,
    // since nothing has been released yet.
    ASSERT_EQ(service.heldCount(), 3);
    // The third right's answer comes first and the first right's last, the opposite of the order
    // in which the findings must stand.
    service.releaseInReverse();
    for (int i = 0; i < 200 && !done; ++i)
        spin(2);
    // Checked before the findings are compared, so an unfinished body is reported as such and not
    // as a wrong list.
    ASSERT_TRUE(done);
    const Finding holders = KP("Data pemilik pada catatan PERUBAHAN DATA sudah valid", 0);
    const Finding noCurrency = S("Hak Tanggungan (5) tidak memiliki tipe mata uang");
    const Finding noValue = S("Hak Tanggungan (5) tidak memiliki nilai");
    // Grouped by right: holders and currency for the first, holders and value for the second,
    // holders, currency and value for the third. Findings appended as answers arrive would begin
    // with the third right's group. Link and book follow once, after all three groups.
    EXPECT_EQ(described(run->findings()),
              described({holders, noCurrency, holders, noValue, holders, noCurrency, noValue,
                         SP("Hak Tanggungan (5) terikat dengan satu hak atas tanah"), SP("Buku Tanah Hak Tanggungan (5) telah terisi")}));
}

TEST_F(FamilyCaseTest, PewarisanHakTanggungan)
{
    const HeldIn held{QStringLiteral("PEWARISAN HAK TANGGUNGAN")};
    const Finding holders = KP("Data pemilik pada catatan PEWARISAN HAK TANGGUNGAN sudah valid", 0);
    // The label is the short "Pewarisan HT", not the entry's type; the finding for two live links
    // has the type in the land book and this label in the strata-title book.
    const Finding one = SP("Pewarisan HT (5) terikat dengan satu hak atas tanah");
    const Finding hasLetter = KP("Waris (5) memiliki surat");
    // A basis counts by being there, not by having content: an empty rawSurat beside a deed gives
    // "alas hak lebih dari satu" and still "memiliki surat". A letter's own gaps come after that
    // passed finding, one for each field, whether empty or absent. For a ruling the texts take its
    // TIPE as label, hence "Nomor Penetapan". Missing mortgage rights are silent in the land book
    // and a fault in the strata-title book. On an electronic book the empty form list and the
    // missing book entry are still reported.
    expectBoth("PEWARISAN HAK TANGGUNGAN", "getrawdatapewarisanht", {
        held({"in order", inheritance(), {holders, one, hasLetter}}),
        held({"no forms, no links", inheritance({{"rawDaftarIsian", gone()}, {"rawHTHat", gone()}}),
              {S("PEWARISAN HAK TANGGUNGAN (5) tidak memiliki daftar isian"), SP("Pewarisan HT (5) tidak memiliki hak atas tanah"), hasLetter}}),
        held({"an empty form list, electronic, no book entry", inheritance({{"rawDaftarIsian", QJsonArray()}, {"rawCatatan", gone()}}),
              {K("Daftar Isian PEWARISAN HAK TANGGUNGAN (5) harus terisi"), holders, one,
               S("Pewarisan HT (5) tidak memiliki catatan pada Buku Tanah HT"), hasLetter},
              std::nullopt, asIs, true}),
        held({"two live links", inheritance({{"rawHTHat", kHtTwoLiveLinks}}),
              {S("PEWARISAN HAK TANGGUNGAN (5) terikat dengan beberapa hak atas tanah"), hasLetter},
              QList<Finding>{S("Pewarisan HT (5) terikat dengan beberapa hak atas tanah"), hasLetter}}),
        // One letter apart from the land book's label.
        held({"a right without currency", inheritance({{"rawHakTanggungan", list({htRight({{"TIPEMATAUANGID", gone()}})})}}),
              {holders, S("Pewarisan Hak tanggungan (5) tidak memiliki tipe mata uang"), one, hasLetter},
              QList<Finding>{holders, S("Pewarisan Hak Tanggungan (5) tidak memiliki tipe mata uang"), one, hasLetter}}),
        held({"no mortgage rights", inheritance({{"rawHakTanggungan", gone()}}),
              {one, hasLetter},
              QList<Finding>{S("Catatan Pewarisan HT (5) tidak memiliki record hak tanggungan"), one, hasLetter}}),
        held({"an unsigned book entry", inheritance({{"rawCatatan", QJsonObject{{"CATATANID", "bt"}}}}),
              {holders, one, K("Catatan Pewarisan HT (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya"),
               K("Catatan Pewarisan HT (5) belum dilengkapi jabatan penandatangan"),
               K("Catatan Pewarisan HT (5) belum dilengkapi pejabat penandatangan"), hasLetter}}),
        held({"an empty letter list beside deeds", inheritance({{"rawSurat", QJsonArray()}, {"rawAkta", list({deed()})}}),
              {holders, one, K("Waris (5) memiliki alas hak lebih dari satu"), hasLetter}}),
        held({"a letter without type, number and capacity",
              inheritance({{"rawSurat", list({letter({{"TIPE", gone()}, {"NOMOR", ""}, {"SELAKU", gone()}})})}}),
              {holders, one, hasLetter, K("Tipe Surat (5) belum terisi"), K("Nomor Surat 5) belum terisi"),
               K("Surat belum memiliki kedudukan pembuat surat / selaku 5)")}}),
        held({"a ruling without number, date and maker, no mortgage document",
              inheritance({{"rawSurat", gone()}, {"rawDokumenHT", gone()},
                           {"rawAmarPengadilan", list({QJsonObject{{"TIPE", "Penetapan"}}})}}),
              {holders, one, KP("Waris (5) memiliki amar pengadilan"), K("Nomor Penetapan (5) belum terisi"),
               K("Tanggal Penetapan (5) belum terisi"), K("Penanda Tangan Penetapan (5) belum terisi"),
               S("Catatan Pewarisan HT (5) tidak terikat dengan hak tanggungannya")}}),
    });
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanPewarisanHakTanggungan"), QStringList{serviceId("x")});
}

TEST_F(FamilyCaseTest, Roya)
{
    // Passes as soon as rawCatatanRelasi is present, even as an empty list; without the key the
    // same place has the fault "tidak terikat catatan hak tanggungan".
    const Finding related = SP("Catatan Roya (5) terikat catatan hak tanggungan");
    // Open means neither deleted nor ended: STATUSHAPUS is "0" and VALIDSAMPAI is absent. Adding
    // an end date or setting the status to "1" is enough to silence the finding about it.
    const QJsonObject openLink{{"HAKTANGGUNGANID", "ht"}, {"STATUSHAPUS", "0"}};
    // No case needs HeldIn, because this body expects no holder findings. Without rawHTHat the
    // list ends at "tidak terikat ke hak tanggungan" and the relation is not judged; with the key,
    // even empty, the relation finding follows. A regulation, again even an empty list, stands in
    // for the letter, and beside it the missing forms go unreported. On an electronic book an open
    // link passes.
    expectBoth("ROYA", "getrawdataroya", {
        {"nothing", "{}", {S("ROYA (5) tidak memiliki surat roya"), S("ROYA (5) tidak memiliki daftar isian"),
                           S("Roya (5) tidak terikat ke hak tanggungan")}},
        {"a regulation, no forms", answer({{"rawPeraturan", QJsonArray()}, {"rawHTHat", QJsonArray()}, {"rawCatatanRelasi", QJsonArray()}}), {related}},
        {"a regulation and a DI 301 without number",
         answer({{"rawPeraturan", QJsonArray()}, {"rawDaftarIsian", list({di("DI301", {{"NOMOR", gone()}}), di("DI208")})}, {"rawHTHat", QJsonArray()}}),
         {K("Nomor DI 301 Catatan ROYA (5) belum terisi"), S("Catatan Roya (5) tidak terikat catatan hak tanggungan")}},
        {"an empty form list, an open link", answer({{"rawSurat", letter()}, {"rawDaftarIsian", QJsonArray()}, {"rawHTHat", list({openLink})}, {"rawCatatanRelasi", QJsonArray()}}),
         {K("Daftar isian ROYA (5) harus terisi"), S("Roya (5) belum mematikan relasi hak atas tanah - hak tanggungan"), related}},
        {"an ended and a deleted link", answer({{"rawSurat", letter()}, {"rawDaftarIsian", kForms},
                                                {"rawHTHat", list({with(openLink, {{"VALIDSAMPAI", "2021-01-01T00:00:00"}}), with(openLink, {{"STATUSHAPUS", "1"}})})},
                                                {"rawCatatanRelasi", QJsonArray()}}),
         {related}},
        {"an open link, electronic", answer({{"rawSurat", letter()}, {"rawDaftarIsian", list({di("DI301")})}, {"rawHTHat", list({openLink})}}),
         {S("Catatan Roya (5) tidak terikat catatan hak tanggungan")}, std::nullopt, asIs, true},
    });
    // The letter and form findings take the full type, the relation finding keeps the fixed
    // "Catatan Roya". That is why the online type needs a case of its own.
    expectBoth("ROYA ONLINE", "getrawdataroya", {
        {"nothing but links", answer({{"rawHTHat", QJsonArray()}}),
         {S("ROYA ONLINE (5) tidak memiliki surat roya"), S("ROYA ONLINE (5) tidak memiliki daftar isian"),
          S("Catatan Roya (5) tidak terikat catatan hak tanggungan")}},
    });
    // The last run was the ROYA ONLINE one, so this shows that the online entry is filed in the
    // same list as the plain type.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanRoya"), QStringList{serviceId("x")});
}

TEST_F(FamilyCaseTest, GantiNamaPemegangHakTanggungan)
{
    const HeldIn held{QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN")};
    const Finding holders = KP("Data pemilik pada catatan GANTI NAMA PEMEGANG HAK TANGGUNGAN sudah valid", 0);
    const Finding one = SP("Ganti Nama Pemegang Hak Tanggungan (5) terikat dengan satu hak atas tanah");
    // Supplies the deed type this entry expects. creditorChange() alone would default to "Akta
    // Cessie" and add a mismatch to each case.
    const auto record = [](Members changes, const char* type = "Akta Ganti Nama") { return creditorChange(changes, type); };
    // The two families are strict in different places. An empty form list or a missing DI 208 is a
    // fault in the land book alone, a missing currency in the strata-title book alone. An empty
    // rights list gives neither holder finding nor fault. The mismatch text quotes the deed type
    // as recorded, capitals included. The electronic case has no DI 208 either and the land book
    // accepts that, as it accepts the unsigned entry; two deeds remain a fault.
    expectBoth("GANTI NAMA PEMEGANG HAK TANGGUNGAN", "getrawdatagantinamaht", {
        held({"in order", record({}), {holders, one}}),
        // The strata-title book asks the forms only to be there.
        held({"no DI 208", record({{"rawDaftarIsian", list({di("DI301")})}}),
              {K("GANTI NAMA PEMEGANG HAK TANGGUNGAN (5) tidak memiliki DI208"), holders, one}, QList<Finding>{holders, one}}),
        held({"an empty form list", record({{"rawDaftarIsian", QJsonArray()}}),
              {K("Daftar Isian GANTI NAMA PEMEGANG HAK TANGGUNGAN (5) harus terisi"), holders, one}, QList<Finding>{holders, one}}),
        held({"no form list", record({{"rawDaftarIsian", gone()}}),
              {S("GANTI NAMA PEMEGANG HAK TANGGUNGAN (5) tidak memiliki daftar isian"), holders, one}}),
        held({"a right without currency", record({{"rawHakTanggungan", list({htRight({{"TIPEMATAUANGID", gone()}})})}}),
              {holders, one}, QList<Finding>{holders, S("Ganti Nama Hak Tanggungan (5) tidak memiliki tipe mata uang"), one}}),
        held({"two live links", record({{"rawHTHat", kHtTwoLiveLinks}}),
              {S("GANTI NAMA PEMEGANG HAK TANGGUNGAN (5) terikat dengan beberapa hak atas tanah")},
              QList<Finding>{S("Ganti Nama Pemegang Hak Tanggungan (5) terikat dengan beberapa hak atas tanah")}}),
        held({"an empty rights list", record({{"rawHakTanggungan", QJsonArray()}}), {one}}),
        held({"a sale deed, no mortgage document", record({{"rawDokumenHT", gone()}}, "AKTA JUAL BELI"),
              {holders, one, S("Tipe Akta Ganti Nama tidak sesuai, seharusnya Akta Ganti Nama tetapi terdata AKTA JUAL BELI"),
               S("Catatan Ganti Nama Kreditor (5) tidak terikat dengan hak tanggungannya")}}),
        held({"two deeds, an unsigned entry, electronic",
              record({{"rawDaftarIsian", list({di("DI301")})}, {"rawAkta", list({deed(), deed()})}, {"rawCatatan", QJsonObject{{"CATATANID", "bt"}}}}),
              {holders, one, S("Akta Ganti Nama (5) lebih dari satu")}, std::nullopt, asIs, true}),
        held({"no deed list, no book entry", record({{"rawAkta", gone()}, {"rawCatatan", gone()}}),
              {holders, one, S("Ganti Nama Pemegang Hak Tanggungan (5) tidak memiliki catatan pada Buku Tanah HT"),
               K("Ganti Nama (5) tidak memiliki akta")}}),
    });
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanGantiNamaHakTanggungan"), QStringList{serviceId("x")});
}

TEST_F(FamilyCaseTest, CreditorChangesAndMortgageMerger)
{
    HeldIn held{QStringLiteral("PELEBURAN KREDITOR ONLINE")};
    // The bare "Akta" brings no finding about the deed type, so these cases are about whether
    // there is a basis, not which kind.
    const auto record = [](Members changes) { return creditorChange(changes, "Akta"); };
    const Finding holders = KP("Data pemilik pada catatan PELEBURAN KREDITOR ONLINE sudah valid", 0);
    const Finding one = SP("PELEBURAN KREDITOR ONLINE (5) terikat dengan satu hak atas tanah");
    const Finding hasDeed = KP("PELEBURAN KREDITOR ONLINE (5) memiliki akta");
    // With two deeds the fault for their number comes first, then the passed finding that there is
    // a deed, then the gaps of the single deeds. Deeds beside decrees are two bases, which is a
    // fault although each would do alone. An empty decree list is accepted as a basis. Missing
    // mortgage rights are reported by the strata-title book alone.
    expectBoth("PELEBURAN KREDITOR ONLINE", "getrawdatamergerht", {
        held({"in order", record({}), {holders, one, hasDeed}}),
        held({"no mortgage rights", record({{"rawHakTanggungan", gone()}}),
              {one, hasDeed}, QList<Finding>{S("PELEBURAN KREDITOR ONLINE (5) tidak memiliki record hak tanggungan"), one, hasDeed}}),
        held({"no forms, two deeds and no decrees", record({{"rawDaftarIsian", gone()}, {"rawAkta", list({deed({{"NOMOR", gone()}}), deed()})}}),
              {S("PELEBURAN KREDITOR ONLINE (5) tidak memiliki daftar isian"), holders, one,
               S("PELEBURAN KREDITOR ONLINE (5) lebih dari satu"), hasDeed, K("Nomor Akta (5) belum terisi")}}),
        held({"deeds beside decrees", record({{"rawSuratKeputusan", list({decree()})}}),
              {holders, one, K("PELEBURAN KREDITOR ONLINE (5) memiliki alas hak lebih dari satu"), hasDeed}}),
        held({"an empty decree list alone", record({{"rawAkta", gone()}, {"rawSuratKeputusan", QJsonArray()}}),
              {holders, one, KP("PELEBURAN KREDITOR ONLINE (5) memiliki surat keputusan")}}),
    });
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanPeleburanKreditor"), QStringList{serviceId("x")});
    held = HeldIn{QStringLiteral("PEMISAHAN KREDITOR")};
    // Unlike the name change above, this type has its form codes tested in both books, so the two
    // missing codes are expected without a strata list.
    expectBoth("PEMISAHAN KREDITOR", "getrawdatamergerht", {
        held({"no DI 301 or DI 208", record({{"rawDaftarIsian", list({di("DI305")})}}),
              {K("PEMISAHAN KREDITOR (5) tidak memiliki DI301"), K("PEMISAHAN KREDITOR (5) tidak memiliki DI208"),
               KP("Data pemilik pada catatan PEMISAHAN KREDITOR sudah valid", 0), SP("PEMISAHAN KREDITOR (5) terikat dengan satu hak atas tanah"),
               KP("PEMISAHAN KREDITOR (5) memiliki akta")}}),
    });
    // Merger and separation of creditors send the same operation, so the list a record goes to has
    // to follow from the entry's type.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanPemisahanKreditor"), QStringList{serviceId("x")});

    // The mortgage merger: fixed heads, the forms only asked to be there.
    const Finding mergerHolders = KP("Data pemilik pada catatan MERGER HAK TANGGUNGAN ONLINE sudah valid", 0);
    held = HeldIn{QStringLiteral("MERGER HAK TANGGUNGAN ONLINE")};
    // The land book puts the full type in its texts; the strata-title book has "Merger", "Merger
    // Kreditor" or "Catatan Merger" depending on the step, so a label cannot be carried from one
    // finding to the next. Just the holder finding reads the same in both. The empty form list is
    // a land fault alone. With neither deeds nor decrees the finding names both kinds of basis.
    expectBoth("MERGER HAK TANGGUNGAN ONLINE", "getrawdatamergerht", {
        held({"in order", record({}),
              {mergerHolders, SP("MERGER HAK TANGGUNGAN ONLINE (5) terikat dengan satu hak atas tanah"), KP("MERGER HAK TANGGUNGAN ONLINE (5) memiliki akta")},
              QList<Finding>{mergerHolders, SP("Merger Kreditor (5) terikat dengan satu hak atas tanah"), KP("Merger Kreditor (5) memiliki akta")}}),
        held({"an empty form list, only deleted links, no book entry, no mortgage document",
              record({{"rawDaftarIsian", QJsonArray()}, {"rawHTHat", list({kHtDeletedLink})}, {"rawCatatan", gone()}, {"rawDokumenHT", gone()}}),
              {K("Daftar Isian MERGER HAK TANGGUNGAN ONLINE (5) harus terisi"), S("MERGER HAK TANGGUNGAN ONLINE (5) tidak terikat hak atas tanah"),
               S("MERGER HAK TANGGUNGAN ONLINE (5) tidak memiliki catatan pada Buku Tanah HT"), KP("MERGER HAK TANGGUNGAN ONLINE (5) memiliki akta"),
               S("MERGER HAK TANGGUNGAN ONLINE (5) tidak terikat dengan hak tanggungannya")},
              QList<Finding>{S("Merger (5) tidak terikat hak atas tanah"), S("Merger (5) tidak memiliki catatan pada Buku Tanah HT"),
                             KP("Merger Kreditor (5) memiliki akta"), S("Catatan Merger Kreditor (5) tidak terikat dengan hak tanggungannya")}}),
        held({"no links, an unsigned entry, no basis", record({{"rawHTHat", gone()}, {"rawAkta", gone()}, {"rawCatatan", QJsonObject{{"CATATANID", "bt"}}}}),
              {SP("MERGER HAK TANGGUNGAN ONLINE (5) tidak memiliki hak atas tanah"),
               K("MERGER HAK TANGGUNGAN ONLINE (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya"),
               K("MERGER HAK TANGGUNGAN ONLINE (5) belum dilengkapi jabatan penandatangan"),
               K("MERGER HAK TANGGUNGAN ONLINE (5) belum dilengkapi pejabat penandatangan"),
               K("MERGER HAK TANGGUNGAN ONLINE (5) tidak memiliki akta/surat keputusan")},
              QList<Finding>{SP("Merger (5) tidak memiliki hak atas tanah"),
                             K("Catatan Merger (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya"),
                             K("Catatan Merger (5) belum dilengkapi jabatan penandatangan"),
                             K("Catatan Merger (5) belum dilengkapi pejabat penandatangan"),
                             K("Merger Kreditor (5) tidak memiliki akta/surat keputusan")}}),
        held({"two live links", record({{"rawHTHat", kHtTwoLiveLinks}}),
              {S("MERGER HAK TANGGUNGAN ONLINE (5) terikat dengan beberapa hak atas tanah"), KP("MERGER HAK TANGGUNGAN ONLINE (5) memiliki akta")},
              QList<Finding>{S("Merger (5) terikat dengan beberapa hak atas tanah"), KP("Merger Kreditor (5) memiliki akta")}}),
    });
    // A third list behind the one operation, beside those for the merger and the separation of
    // creditors.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanMergerHakTanggungan"), QStringList{serviceId("x")});
}

TEST_F(FamilyCaseTest, CessieAndSubrogasi)
{
    HeldIn held{QStringLiteral("CESSIE")};
    const Finding holders = KP("Data pemilik pada catatan CESSIE sudah valid", 0);
    const Finding one = SP("Cessie (5) terikat dengan satu hak atas tanah");
    // The deed cases keep three faults apart: no list, an empty list, and a deed with gaps, where
    // the number is reported before the type. Missing mortgage rights again give a strata fault
    // and no land finding, and neither book then expects a holder finding, since there is no right
    // to ask for.
    expectBoth("CESSIE", "getrawdatacessie", {
        held({"in order, an empty form list", creditorChange({{"rawDaftarIsian", QJsonArray()}}),
              {K("Daftar Isian CESSIE (5) harus terisi"), holders, one}, QList<Finding>{holders, one}}),
        held({"two live links", creditorChange({{"rawHTHat", kHtTwoLiveLinks}}),
              {S("CESSIE (5) terikat dengan beberapa hak atas tanah")}, QList<Finding>{S("Cessie (5) terikat dengan beberapa hak atas tanah")}}),
        // Every test runs on an electronic book too.
        held({"an unsigned entry, electronic", creditorChange({{"rawDaftarIsian", list({di("DI301")})}, {"rawCatatan", QJsonObject{{"CATATANID", "bt"}}}}),
              {holders, one},
              QList<Finding>{holders, one, K("Catatan Cessie (5) belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya"),
                             K("Catatan Cessie (5) belum dilengkapi jabatan penandatangan"),
                             K("Catatan Cessie (5) belum dilengkapi pejabat penandatangan")},
              asIs, true}),
        held({"no deed list", creditorChange({{"rawAkta", gone()}}), {holders, one, K("Catatan Cessie (5) tidak memiliki akta")}}),
        held({"an empty deed list", creditorChange({{"rawAkta", QJsonArray()}}), {holders, one, K("Akta Cessie (5) harus terisi")}}),
        held({"a subrogation deed without number", creditorChange({{"rawAkta", list({deed({{"NOMOR", ""}, {"TIPE", "AKTA SUBROGASI"}})})}}),
              {holders, one, K("Nomor Akta Cessie (5) belum terisi"), S("Tipe Akta Cessie tidak sesuai, seharusnya Akta Cessie tetapi terdata AKTA SUBROGASI")}}),
        held({"no mortgage rights, no mortgage document", creditorChange({{"rawHakTanggungan", gone()}, {"rawDokumenHT", gone()}}),
              {one, S("Catatan Cessie (5) tidak terikat dengan hak tanggungannya")},
              QList<Finding>{S("Catatan Cessie (5) tidak memiliki record hak tanggungan"), one, S("Catatan Cessie (5) tidak terikat dengan hak tanggungannya")}}),
    });
    held = HeldIn{QStringLiteral("CESSIE ONLINE")};
    // The form and holder findings carry "CESSIE ONLINE", the currency and link findings the fixed
    // "Cessie", so "one" from the plain type can be reused here.
    expectBoth("CESSIE ONLINE", "getrawdatacessie", {
        held({"no forms, a right without currency", creditorChange({{"rawDaftarIsian", gone()}, {"rawHakTanggungan", list({htRight({{"TIPEMATAUANGID", gone()}})})}}),
              {S("CESSIE ONLINE (5) tidak memiliki daftar isian"), KP("Data pemilik pada catatan CESSIE ONLINE sudah valid", 0),
               S("Cessie (5) tidak memiliki tipe mata uang"), one}}),
    });
    // The last run had the online type, and its record is in the list named for the plain one.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanCessie"), QStringList{serviceId("x")});
    held = HeldIn{QStringLiteral("SUBROGASI")};
    // The missing DI 208 is a land finding alone, as the strata-title book tests whether forms are
    // there and not their codes. The deed finding reads "Subrogasi (5)", without the "Catatan"
    // that stands in front of "Cessie".
    expectBoth("SUBROGASI", "getrawdatasubrogasi", {
        held({"no deed list, a right without currency, no DI 208", creditorChange({{"rawDaftarIsian", list({di("DI301")})}, {"rawAkta", gone()},
                                                                                  {"rawHakTanggungan", list({htRight({{"TIPEMATAUANGID", gone()}})})}}),
              {K("SUBROGASI (5) tidak memiliki DI208"), KP("Data pemilik pada catatan SUBROGASI sudah valid", 0),
               S("Subrogasi (5) tidak memiliki tipe mata uang"), SP("Subrogasi (5) terikat dengan satu hak atas tanah"),
               K("Subrogasi (5) tidak memiliki akta")},
              QList<Finding>{KP("Data pemilik pada catatan SUBROGASI sudah valid", 0), S("Subrogasi (5) tidak memiliki tipe mata uang"),
                             SP("Subrogasi (5) terikat dengan satu hak atas tanah"), K("Subrogasi (5) tidak memiliki akta")}}),
    });
    // Subrogation has a list apart from the claim transfer, although creditorChange() builds the
    // records of both.
    EXPECT_EQ(lastStrata->detail().entryRecords.entryIds("catatanSubrogasi"), QStringList{serviceId("x")});
}

} // namespace
