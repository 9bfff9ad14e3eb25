#include "support/Await.h"
#include "support/LandBookFixture.h"
#include "support/StandIn.h"

#include "rules/landbook/LandBookEntryRules.h"
#include "session/ApiClient.h"

#include <gtest/gtest.h>

namespace {

// The entry id as the stand-in receives it, for a routine of each encoding: the raw query text
// on the wire, and the service deciphers it (its answer is no fetch-failure finding).
TEST(EntryRecordsOnTheWire, OnceAndTwiceEncodedIdsReachTheService)
{
    StandIn standIn;
    standIn.configureApp();
    const RegisterEntry once = entry("wire-once", 1, QStringLiteral("GANTI NAMA"));
    const RegisterEntry twice = entry("wire-twice", 2, QStringLiteral("BLOKIR"));
    auto run = std::make_shared<LandBookRun>();
    run->service = &ApiClient::instance();
    run->detail = std::make_shared<LandBookDetail>(soundBook());
    await(checkLandBookEntry(run, once));
    await(checkLandBookEntry(run, twice));
    // The empty records the stand-in answers get their rules' findings, but no failed fetch.
    EXPECT_TRUE(messages(run->findings).filter("Gagal mengambil data").isEmpty())
        << qPrintable(messages(run->findings).join(" | "));

    const QList<StandInRequest> received = standIn.requests();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].op, "getrawdatagantinama");
    EXPECT_EQ(received[0].query,
              ApiClient::encodeQuery({{"catatanid", IdCipher::reencipher(once.CATATANID)}}));
    EXPECT_EQ(received[1].op, "getrawdatablokir");
    EXPECT_EQ(received[1].query,
              ApiClient::encodeQuery({{"catatanid", IdCipher::percentEncoded(
                                                        IdCipher::reencipher(twice.CATATANID))}}));
    EXPECT_TRUE(received[1].query.contains("%25"));
    EXPECT_EQ(run->detail->entryRecords.entryIds("catatanGantiNama"), QStringList{once.CATATANID});
}

} // namespace

namespace {

// The data change sends its entry id encoded twice; the holders of each mortgage right of a
// served mortgage record are asked with both ids encoded twice, an absent one as empty text.
TEST(EntryRecordsOnTheWire, DataChangeAndHolderIdsTravelEncodedTwice)
{
    StandIn standIn;
    standIn.configureApp();
    const RegisterEntry change = entry("wire-change", 1, QStringLiteral("PERUBAHAN DATA"));
    const RegisterEntry mortgage = entry("BT-3201-0001-CAT-0016", 16, QStringLiteral("HAK TANGGUNGAN"));
    auto run = std::make_shared<LandBookRun>();
    run->service = &ApiClient::instance();
    run->detail = std::make_shared<LandBookDetail>(soundBook({mortgage}));
    await(checkLandBookEntry(run, change));
    await(checkLandBookEntry(run, mortgage));

    const QList<StandInRequest> received = standIn.requests();
    ASSERT_GE(received.size(), 4);
    EXPECT_EQ(received[0].op, "getrawdataperubahandataht");
    EXPECT_EQ(received[0].query,
              ApiClient::encodeQuery({{"catatanid", IdCipher::percentEncoded(
                                                        IdCipher::reencipher(change.CATATANID))}}));
    EXPECT_TRUE(received[0].query.contains("%25"));
    EXPECT_EQ(received[1].op, "getrawdatahaktanggungan");
    const auto* kept = run->detail->entryRecords.records<HakTanggunganRawRecord>("catatanHakTanggungan");
    ASSERT_TRUE(kept && kept->size() == 1);
    const QList<MortgageRight> rights = kept->first().rawHakTanggungan.value();
    ASSERT_EQ(rights.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(received[2 + i].op, "getrawpemilik");
        EXPECT_EQ(received[2 + i].query,
                  ApiClient::encodeQuery({{"pemilikid", IdCipher::percentEncoded(IdCipher::reencipher(*rights[i].PEMILIKID))},
                                          {"pemilikbersamaid", QString()}}));
        // The holders the stand-in served are filed in their mortgage right.
        EXPECT_TRUE(rights[i].RAWPEMILIK.has_value());
    }
    for (const Finding& f : run->findings)
        EXPECT_FALSE(f.message.startsWith("Gagal mengambil")) << f.message.toStdString();
}

} // namespace
