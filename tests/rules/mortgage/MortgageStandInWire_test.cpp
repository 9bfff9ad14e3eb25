#include "support/Await.h"
#include "support/LandBookFixture.h"
#include "support/StandIn.h"

#include "models/BookDetails.h"
#include "rules/mortgage/MortgageBookEntryRules.h"
#include "session/ApiClient.h"

#include <gtest/gtest.h>

namespace {

// A run against the stand-in over a book opened by its mortgage entry.
MortgageEntryRunContext standInRun(QList<RegisterEntry> laterEntries = {})
{
    auto detail = std::make_shared<MortgageBookDetail>();
    detail->rawCatatan = QList<RegisterEntry>{entry(QStringLiteral("HT-WIRE-HT0"), 0, QStringLiteral("HAK TANGGUNGAN"))}
                         + laterEntries;
    detail->rawHakTanggungan = QList<MortgageRight>{};
    MortgageEntryRunContext run;
    run.service = &ApiClient::instance();
    run.detail = detail;
    run.runFindings = std::make_shared<QList<Finding>>();
    run.rights = RightsView::mortgageRightsOf(detail);
    run.electronicCertificateBook = [] { return false; };
    return run;
}

// Every type name of the mortgage dispatcher against the stand-in: its operation, the entry id
// as the service receives it (percent-encoded twice for the restrictions and the certificate
// replacement, once for the rest), and an answer that is no fetch failure.
TEST(MortgageEntriesOnTheWire, EveryTypeNameWithItsIdEncoding)
{
    StandIn standIn;
    standIn.configureApp();
    const MortgageEntryRunContext run = standInRun();
    const auto& detail = run.detail;
    const auto& findings = run.runFindings;

    const QStringList twice{"BLOKIR", "BLOKIR KEMENTERIAN", "PENCABUTAN BLOKIR", "SITA", "PENGANGKATAN SITA",
                            "GANTI BLANKO HT", "SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA HILANG ONLINE",
                            "SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE"};
    QList<RegisterEntry> sent;
    int n = 0;
    for (const EntryDispatchRow& row : mortgageBookDispatchTable()) {
        for (const QString& type : row.typeNames) {
            const RegisterEntry e = entry(QStringLiteral("HT-WIRE-%1").arg(++n), n, type);
            if (row.guard) {
                MortgageRight r;
                r.HAKTANGGUNGANID = e.CATATANID;
                detail->rawHakTanggungan->append(r);
            }
            detail->rawCatatan->append(e);
            sent.append(e);
            await(checkMortgageBookEntry(mortgageBookEntryCheck(run, e)));
        }
    }
    EXPECT_TRUE(messages(*findings).filter("Gagal mengambil data").isEmpty())
        << qPrintable(messages(*findings).filter("Gagal mengambil data").join(" | "));

    const QList<StandInRequest> received = standIn.requests();
    ASSERT_EQ(received.size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const QString enciphered = IdCipher::reencipher(sent[i].CATATANID);
        const bool isTwice = twice.contains(*sent[i].TIPE);
        EXPECT_EQ(received[i].query,
                  ApiClient::encodeQuery({{"catatanid", isTwice ? IdCipher::percentEncoded(enciphered) : enciphered}}))
            << qPrintable(*sent[i].TIPE);
        EXPECT_EQ(received[i].query.contains("%25"), isTwice) << qPrintable(*sent[i].TIPE);
    }
}

// The stand-in's records: a sound claim transfer whose holders it serves, a certificate
// replacement in order, and an id encoded the wrong way refused.
TEST(MortgageEntriesOnTheWire, StandInRecordsAndStrictIds)
{
    StandIn standIn;
    standIn.configureApp();
    const RegisterEntry cessie = entry(QStringLiteral("HT-WIRE-CESSIE"), 3, QStringLiteral("CESSIE"));
    const RegisterEntry blanko = entry(QStringLiteral("HT-WIRE-BLANKO"), 4, QStringLiteral("GANTI BLANKO HT"));
    const MortgageEntryRunContext run = standInRun({cessie, blanko});
    const auto& detail = run.detail;
    const auto& findings = run.runFindings;
    await(checkMortgageBookEntry(mortgageBookEntryCheck(run, cessie)));
    await(checkMortgageBookEntry(mortgageBookEntryCheck(run, blanko)));
    EXPECT_EQ(messages(*findings),
              (QStringList{"Data pemilik pada catatan CESSIE sudah valid", "Cessie (3) terikat dengan 1 hak tanggungan",
                           "Buku Tanah (4) telah terisi"}));
    const auto* kept = detail->entryRecords.records<CessieRawRecord>("catatanCessie");
    ASSERT_TRUE(kept && kept->size() == 1);
    EXPECT_TRUE(kept->first().rawHakTanggungan->first().RAWPEMILIK.has_value());

    const QString enciphered = IdCipher::reencipher(blanko.CATATANID);
    for (const auto& [op, value] : {std::pair{"getrawdatagantiblankohtbtht", enciphered},
                                    std::pair{"getrawdatacessiebtht", IdCipher::percentEncoded(enciphered)}}) {
        auto request = ApiClient::instance().get(QString::fromLatin1(op), {{"catatanid", value}});
        EXPECT_EQ(await(std::move(request)).status, 400) << op;
    }
}

} // namespace
