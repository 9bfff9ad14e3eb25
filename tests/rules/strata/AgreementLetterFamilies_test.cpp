// The agreement and letter bodies the strata-title book shares with the land book, case by case
// in both.
#include "FamilyCases.h"

namespace {

using namespace familycases;

// Complete DI 303 and DI 307 forms, and a complete notarial deed.
const QJsonArray kAgreementForms = list({di("DI303"), di("DI307")});
// One deed with its default fields. The cases that use it expect no finding about a deed, so a
// deed finding elsewhere comes from the case's own rawAkta.
const QJsonArray kNotarialDeeds = list({deed()});

// A sale agreement and its cancellation: the same checks in both books; only the land book
// follows the cancellation to the agreement it cancels.
TEST_F(FamilyCaseTest, SaleAgreementAndItsCancellation)
{
    // Both types go through one table of cases. The texts differ by the type spliced into them,
    // and the cancellation adds its relation finding in the land book.
    for (const char* type : {"PERJANJIAN PENGIKATAN JUAL BELI", "PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}) {
        // Builds the expected text around the type: t("Catatan ", " (5) tidak memiliki Perjanjian
        // Pengikatan") starts "Catatan PERJANJIAN PENGIKATAN JUAL BELI (5)" in the first round.
        // The 5 is the sequence that check() gives the entry "x", so changing it there breaks the
        // texts here.
        const auto t = [type](const char* before, const char* after) {
            return QByteArray(before) + type + after;
        };
        // The bytes made by t() are a temporary that lives until K() returns. Splitting this into
        // a stored constData() pointer and a later call to K() would leave the pointer dangling.
        const auto Kt = [&](const char* before, const char* after) { return K(t(before, after).constData()); };
        // The cancellation's name contains the whole name of the agreement, so the test has to
        // look at the start of the text; a search for the agreement's name would match both types.
        const bool cancel = QByteArray(type).startsWith("PEMBATALAN");
        // The cancellation's findings about its relation, present in the land book only.
        const auto landOnly = [&](QList<Finding> common, QList<Finding> relation) {
            // The relation finding goes behind the common ones. For the cancellation with "{}" the
            // land list is therefore forms, agreement, relation: three findings, against two for
            // the strata-title book.
            return cancel ? common + relation : common;
        };
        // No record in the table below carries rawCatatanRelasi, so the cancellation earns this
        // finding in each of those land cases. A case added there with a relation must not pass
        // noRelation.
        const QList<Finding> noRelation{K("Perjanjian Jual Beli yang dibatalkan oleh pembatalan Perjanjian Jual Beli belum terisi")};
        const auto rec = [](Members m) { return answer(m); };
        // The strata list is written out in each case, because falling back to the land list would
        // bring in the relation finding of the cancellation. The agreement test wants exactly one
        // agreement carrying "x": two give the same finding as none, and a land right created by
        // "x" does not stand in for it. Absent and empty lists differ too: no rawDaftarIsian gives
        // "tidak memiliki daftar isian", an empty one "harus terisi". A missing DI 307 is reported
        // on an ordinary book and passes in both families on an exempt one.
        QList<FamilyCase> cases{
            {"two agreements of the entry", rec({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", kNotarialDeeds}}),
             landOnly({Kt("Catatan ", " (5) tidak memiliki perjanjian hak atas tanah")}, noRelation),
             QList<Finding>{Kt("Catatan ", " (5) tidak memiliki perjanjian hak atas tanah")}, agreementsOfX(2)},
            {"a land right but no agreement", rec({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", kNotarialDeeds}}),
             landOnly({Kt("Catatan ", " (5) tidak memiliki perjanjian hak atas tanah")}, noRelation),
             QList<Finding>{Kt("Catatan ", " (5) tidak memiliki perjanjian hak atas tanah")}, rightsOfX()},
            {"no forms, no deeds", "{}",
             landOnly({S(t("", " (5) tidak memiliki daftar isian").constData()), Kt("Catatan ", " (5) tidak memiliki Perjanjian Pengikatan")}, noRelation),
             QList<Finding>{S(t("", " (5) tidak memiliki daftar isian").constData()), Kt("Catatan ", " (5) tidak memiliki Perjanjian Pengikatan")},
             agreementsOfX()},
            {"empty forms, an empty deed list", rec({{"rawDaftarIsian", QJsonArray()}, {"rawAkta", QJsonArray()}}),
             landOnly({Kt("Daftar Isian ", " (5) harus terisi"), K("Perjanjian Pengikatan Jual Beli (5) harus terisi")}, noRelation),
             QList<Finding>{Kt("Daftar Isian ", " (5) harus terisi"), K("Perjanjian Pengikatan Jual Beli (5) harus terisi")},
             agreementsOfX()},
            // A year 0 and a number of one blank pass; a code written with a blank is no DI 303.
            {"a DI 303 of year 0, a DI 303 with a blank, no DI 307",
             rec({{"rawDaftarIsian", list({di("DI303", {{"TAHUN", 0}, {"NOMOR", " "}}), di("DI 303")})}, {"rawAkta", kNotarialDeeds}}),
             landOnly({Kt("", " (5) tidak memiliki DI307")}, noRelation),
             QList<Finding>{Kt("", " (5) tidak memiliki DI307")}, agreementsOfX()},
            {"two DI 303, two deeds without number", rec({{"rawDaftarIsian", list({di("DI303"), di("DI303"), di("DI307")})}, {"rawAkta", list({deed({{"NOMOR", ""}}), deed({{"NOMOR", gone()}, {"NAMANOTARIS", ""}})})}}),
             landOnly({Kt("", " (5) memiliki DI303 lebih dari satu"), K("Nomor Perjanjian Pengikatan Jual Beli (5) belum terisi"),
                       K("Nomor Perjanjian Pengikatan Jual Beli (5) belum terisi"), K("Notaris pembuat Perjanjian Pengikatan Jual Beli (5) belum terisi")},
                      noRelation),
             QList<Finding>{Kt("", " (5) memiliki DI303 lebih dari satu"), K("Nomor Perjanjian Pengikatan Jual Beli (5) belum terisi"),
                            K("Nomor Perjanjian Pengikatan Jual Beli (5) belum terisi"), K("Notaris pembuat Perjanjian Pengikatan Jual Beli (5) belum terisi")},
             agreementsOfX()},
            {"no DI 307 on an exempt book", rec({{"rawDaftarIsian", list({di("DI303", {{"TANGGAL", ""}})})}, {"rawAkta", kNotarialDeeds}}),
             landOnly({K(t("Tanggal DI 303 Catatan ", " (5) belum terisi").constData())}, noRelation),
             QList<Finding>{K(t("Tanggal DI 303 Catatan ", " (5) belum terisi").constData())}, agreementsOfX(), true},
        };
        // This case carries a relation, so the land book resolves it to "r1" and complains of that
        // entry's type, in capitals although the entry has "Perjanjian Umum". The empty strata
        // list must be given explicitly: leaving it unset would make the land finding expected
        // there as well.
        if (cancel)
            cases.append({"a cancellation of a general agreement",
                          rec({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", kNotarialDeeds}, {"rawCatatanRelasi", list({relation()})}}),
                          {S("Pembatalan Perjanjian Jual Beli berelasi dengan PERJANJIAN UMUM seharusnya Perjanjian Pengikatan Jual Beli")},
                          QList<Finding>{}, withEntry(entry(QStringLiteral("r1"), 2, QStringLiteral("Perjanjian Umum")), agreementsOfX())});
        // A failure in expectBoth() names the book and the case, and both are the same in the two
        // rounds. The trace adds which type was running.
        SCOPED_TRACE(type);
        expectBoth(type, "getrawdataperjanjianpengikatanjualbeli", cases);
    }
}

// A general agreement and its deletion: the same bodies in both books.
TEST_F(FamilyCaseTest, GeneralAgreementAndItsDeletion)
{
    // This agreement has a valid-from date but no TANGGALDIBUAT, and it passes. The first case
    // turns that round, with a making date and an empty VALIDSEJAK, and gets "Tanggal Perjanjian
    // (5) belum terisi": the finding hangs on VALIDSEJAK.
    const QJsonObject agreement{{"PERJANJIANID", "p"}, {"DOKUMENID", "d"}, {"VALIDSEJAK", "2021-01-01T00:00:00"}};
    // No case sets a strata list, so each expects the land findings in both books. Faults are
    // reported per deed: three deeds whose notary is empty or absent give the same finding three
    // times. The exempt flag excuses the missing DI 307 in the last case but not the empty deed
    // list. That case spells out std::nullopt and asIs just to reach the flag, which comes after
    // them in FamilyCase.
    expectBoth("PERJANJIAN UMUM", "getrawdataperjanjianumum", {
        {"made but not valid from", answer({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", kNotarialDeeds}, {"rawPerjanjian", with(agreement, {{"TANGGALDIBUAT", "2021-01-01T00:00:00"}, {"VALIDSEJAK", ""}})}}),
         {K("Tanggal Perjanjian (5) belum terisi")}},
        {"valid from but not made", answer({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", kNotarialDeeds}, {"rawPerjanjian", agreement}}), {}},
        {"no forms, no deeds, no agreement", "{}",
         {S("PERJANJIAN UMUM (5) tidak memiliki daftar isian"), K("Catatan PERJANJIAN UMUM (5) tidak memiliki Akta"),
          K("Catatan PERJANJIAN UMUM (5) tidak memiliki Perjanjian")}},
        {"three deeds without notary", answer({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", list({deed({{"NAMANOTARIS", ""}}), deed({{"NAMANOTARIS", ""}}), deed({{"NAMANOTARIS", gone()}})})}, {"rawPerjanjian", agreement}}),
         {K("Notaris pembuat Akta (5) belum terisi"), K("Notaris pembuat Akta (5) belum terisi"), K("Notaris pembuat Akta (5) belum terisi")}},
        {"an empty deed list, no DI 307 on an exempt book", answer({{"rawDaftarIsian", list({di("DI303")})}, {"rawAkta", QJsonArray()}, {"rawPerjanjian", agreement}}),
         {K("Akta (5) harus terisi")}, std::nullopt, asIs, true},
    });
    // Forms and deeds are complete here, so whatever a case reports comes from its relations. The
    // two cases that leave out the relations or the deeds have to build their own answer.
    const auto deletion = [](QJsonArray relations) {
        return answer({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", kNotarialDeeds}, {"rawCatatanRelasi", relations}});
    };
    // The relation is judged in steps. An absent list gives "belum terisi"; an empty list, or one
    // relation whose entry is not in the book, gives "tidak terikat"; two relations give "beberapa
    // catatan" even though neither leads to an entry. With one entry found, its type is compared
    // without regard to case, so "perjanjian umum" passes. An entry without type puts an empty
    // text in the message, hence the two spaces after "dengan".
    expectBoth("PENGHAPUSAN PERJANJIAN UMUM", "getrawdataperjanjianumum", {
        {"a deletion of a lower-case general agreement", deletion(list({relation()})), {},
         std::nullopt, withEntry(entry(QStringLiteral("r1"), 2, QStringLiteral("perjanjian umum")))},
        {"a deletion of a sale agreement", deletion(list({relation()})),
         {S("Pembatalan Perjanjian berelasi dengan PERJANJIAN PENGIKATAN JUAL BELI seharusnya Perjanjian Umum")},
         std::nullopt, withEntry(entry(QStringLiteral("r1"), 2, QStringLiteral("PERJANJIAN PENGIKATAN JUAL BELI")))},
        {"two relations to no entry", deletion(list({relation(), relation(serviceId(QStringLiteral("r2")))})),
         {S("Penghapusan Perjanjian berelasi dengan beberapa catatan")}},
        // A relation to no entry of the book binds the deletion to no agreement.
        {"a relation to no entry", deletion(list({relation()})), {S("Pembatalan Perjanjian tidak terikat dengan Catatan Perjanjian")}},
        {"a relation to an entry without type", deletion(list({relation()})),
         {S("Pembatalan Perjanjian berelasi dengan  seharusnya Perjanjian Umum")},
         std::nullopt, withEntry(entry(QStringLiteral("r1"), 2, std::nullopt))},
        {"no relations", answer({{"rawDaftarIsian", kAgreementForms}, {"rawAkta", kNotarialDeeds}}),
         {K("Perjanjian yang dibatalkan oleh pembatalan perjanjian belum terisi")}},
        {"empty relations, no deeds", answer({{"rawDaftarIsian", kAgreementForms}, {"rawCatatanRelasi", QJsonArray()}}),
         {K("Catatan PENGHAPUSAN PERJANJIAN UMUM (5) tidak memiliki Akta"), S("Pembatalan Perjanjian tidak terikat dengan Catatan Perjanjian")}},
    });
}

// The land-status letter and the certificate check: the strata-title book asks for DI 307 on
// every book, the electronic-certificate one included.
TEST_F(FamilyCaseTest, LandStatusLetterAndCertificateCheck)
{
    // A letter with a purpose and not deleted, for the cases that are about something else. A
    // deleted letter is treated like a missing one: both give the "Detail" finding.
    const QJsonObject skpt{{"KEPERLUAN", "Jual beli"}, {"STATUSHAPUS", "0"}};
    for (const char* type : {"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}) {
        const QByteArray T(type);
        // T is a QByteArray because two plain character pointers cannot be joined with +. The
        // spliced texts carry the full type, while other texts below have the fixed label "SKPT"
        // for both types.
        const auto m = [&](const char* before, const char* after) { return QByteArray(before) + T + after; };
        SCOPED_TRACE(type);
        // A right with STATUSHAPUS "0" and one without a status both count as live, yet together
        // they give one finding; the right with "1" gives none. An empty KEPERLUAN passes where an
        // absent one is reported. A missing form list is reported twice, once under the type and
        // once under "SKPT". On an exempt book the two families part: the land list is empty, the
        // strata list still has the missing DI 307.
        expectBoth(type, "getrawdataskpt", {
            {"no forms", answer({{"rawSKPT", skpt}}),
             {S(m("", " (5) tidak memiliki daftar isian").constData()), K("SKPT (5) tidak memiliki daftar isian")}},
            {"live rights of the entry, a deleted letter", answer({{"rawDaftarIsian", kAgreementForms}, {"rawSKPT", QJsonObject{{"STATUSHAPUS", "1"}}}}),
             {S(m("", " (5) memiliki Hak Atas Tanah").constData()), K(m("Detail ", " belum terisi").constData())},
             std::nullopt, [](BookParts& b) { rightsOfX(1, QStringLiteral("0"))(b); rightsOfX(1)(b); }},
            {"a deleted right of the entry, no letter", answer({{"rawDaftarIsian", kAgreementForms}}),
             {K(m("Detail ", " belum terisi").constData())}, std::nullopt, rightsOfX(1, QStringLiteral("1"))},
            {"an empty purpose, empty forms", answer({{"rawDaftarIsian", QJsonArray()}, {"rawSKPT", QJsonObject{{"KEPERLUAN", ""}}}}),
             {K("Daftar Isian SKPT (5) harus terisi")}},
            {"no purpose, a DI 307 without date", answer({{"rawDaftarIsian", list({di("DI303"), di("DI307", {{"TANGGAL", ""}})})}, {"rawSKPT", QJsonObject{}}}),
             {K(m("Keperluan ", " belum terisi").constData()), K("Tanggal DI 307 Catatan SKPT (5) belum terisi")}},
            {"no DI 307 on an exempt book", answer({{"rawDaftarIsian", list({di("DI303")})}, {"rawSKPT", skpt}}),
             {}, QList<Finding>{K("SKPT (5) tidak memiliki DI307")}, asIs, true},
            {"no DI 307", answer({{"rawDaftarIsian", list({di("DI303"), di("DI303")})}, {"rawSKPT", skpt}}),
             {K("SKPT (5) memiliki DI303 lebih dari satu"), K("SKPT (5) tidak memiliki DI307")}},
        });
    }
    for (const char* type : {"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}) {
        const QByteArray T(type);
        // Takes the tail alone, because the type stands first in each of these texts. The DI
        // findings do not go through it: they have the fixed word "Pengecekan", for the online
        // type too.
        const auto m = [&](const char* after) { return T + after; };
        SCOPED_TRACE(type);
        // Two live rights of the entry give one finding, not one per right. The exempt case is
        // again the one with lists of its own: both books report the empty DI 303 number, the
        // strata-title book also the missing DI 307. Both form checks count by code, so two DI 307
        // without a DI 303 give one finding for each code.
        expectBoth(type, "getrawdatapengecekan", {
            {"no forms, two live rights of the entry", "{}",
             {S(m(" (5) tidak memiliki daftar isian").constData()), S(m(" (5) memiliki Hak Atas Tanah").constData()),
              K("Pengecekan (5) tidak memiliki daftar isian")},
             std::nullopt, rightsOfX(2)},
            {"no DI 307 on an exempt book", answer({{"rawDaftarIsian", list({di("DI303", {{"NOMOR", ""}})})}}),
             {K("Nomor DI 303 Catatan Pengecekan (5) belum terisi")},
             QList<Finding>{K("Nomor DI 303 Catatan Pengecekan (5) belum terisi"), K("Pengecekan (5) tidak memiliki DI307")}, asIs, true},
            {"two DI 307, no DI 303", answer({{"rawDaftarIsian", list({di("DI307"), di("DI307")})}}),
             {K("Pengecekan (5) tidak memiliki DI303"), K("Pengecekan (5) memiliki DI307 lebih dari satu")}},
        });
    }
}

} // namespace
