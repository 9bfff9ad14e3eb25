#include "support/Await.h"
#include "support/StandIn.h"

#include "session/ApiClient.h"

#include <gtest/gtest.h>

namespace {

TEST(ApiClientStandIn, GetPresentsTheClientCertificate)
{
    StandIn standIn;
    standIn.configureApp();
    const ApiResponse r = await(ApiClient::instance().get("ping", {{"a", "b c"}}));
    EXPECT_EQ(r.status, 200);
    const auto received = standIn.requests();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].path, "/verval/api/Document/ping");
    EXPECT_EQ(received[0].query, "a=b+c");
    EXPECT_EQ(received[0].client, "O=Lumora Test,CN=lumora-test-client");
}

} // namespace
