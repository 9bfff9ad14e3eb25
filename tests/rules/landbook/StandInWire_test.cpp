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
