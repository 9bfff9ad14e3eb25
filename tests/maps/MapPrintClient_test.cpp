#include "maps/MapPrintClient.h"
#include "maps/PrintJob.h"
#include "session/ApiClient.h"
#include "support/Await.h"
#include "support/StandIn.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The parcel job goes straight to the print server: a PNG back, no certificate, no token.
TEST(MapPrintClient, PostsTheJobWithoutCertificateOrToken)
{
    StandIn standIn;
    standIn.configureApp();
    ApiClient::instance().setBearerToken(QStringLiteral("uji-token"));
    const MapAddresses addresses = MapAddresses::fromInstallation();
    ASSERT_EQ(addresses.printServerUrl, standIn.mapBaseUrl());
    GeoMultiPolygon boundary;
    boundary.coordinates = {{{{106.8271, -6.595}, {106.8276, -6.595}, {106.8277, -6.5956}, {106.8271, -6.595}}}};
    const PrintMapValues values{WebMercator::project({-6.59535, 106.8274}), 1000, 45};
    const QByteArray job = PrintJob::parcel(values, boundary, true, addresses);
    const PrintAnswer answer = await(postPrintJob(addresses.printServerUrl, QString::fromLatin1(PrintJob::parcelPath), job));
    EXPECT_EQ(answer.status, 200);
    QImage page;
    EXPECT_TRUE(page.loadFromData(answer.body, "PNG"));
    EXPECT_EQ(page.size(), QSize(842, 595));

    const QList<StandInRequest> sent = standIn.requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].family, "print");
    EXPECT_EQ(sent[0].path, "/print/btel/buildreport.png");
    EXPECT_EQ(sent[0].body, job);
    EXPECT_TRUE(sent[0].client.isEmpty()) << "no client certificate";
    EXPECT_FALSE(sent[0].hasHeader("Authorization"));
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].header("Accept"), "application/json");

    // A refusal is handed back as it is; no answer at all throws.
    standIn.setRules(QJsonArray{QJsonObject{{"op", "print/gdel/buildreport.png"}, {"status", 500}}});
    EXPECT_EQ(await(postPrintJob(addresses.printServerUrl, QString::fromLatin1(PrintJob::floorPlanPath), job)).status, 500);
    EXPECT_THROW(await(postPrintJob(QStringLiteral("http://127.0.0.1:1"), QString::fromLatin1(PrintJob::parcelPath), job)),
                 RequestFailed);
    EXPECT_THROW(await(postPrintJob(QStringLiteral("file:///tmp"), QString::fromLatin1(PrintJob::parcelPath), job)),
                 RequestFailed);
    // A print server that keeps the page waiting past the time limit counts as unanswered.
    standIn.setRules(QJsonArray{QJsonObject{{"op", "print/btel/buildreport.png"}, {"delay_ms", 1500}}});
    EXPECT_THROW(await(postPrintJob(addresses.printServerUrl, QString::fromLatin1(PrintJob::parcelPath), job, 300)),
                 RequestFailed);
    ApiClient::resetInstance();
}

} // namespace
