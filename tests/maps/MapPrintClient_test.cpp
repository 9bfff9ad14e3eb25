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

QByteArray parcelJob(const MapAddresses& addresses)
{
    GeoMultiPolygon boundary;
    boundary.coordinates = {{{{106.8271, -6.595}, {106.8276, -6.595}, {106.8277, -6.5956}, {106.8271, -6.595}}}};
    const PrintMapValues values{WebMercator::project({-6.59535, 106.8274}), 1000, 45};
    return PrintJob::parcel(values, boundary, true, addresses);
}

// The parcel job goes straight to the print server: a PNG back, no certificate, no token.
TEST(MapPrintClient, PostsTheJobWithoutCertificateOrToken)
{
    StandIn standIn;
    standIn.configureApp();
    ApiClient::instance().setBearerToken(QStringLiteral("uji-token"));
    const MapAddresses addresses = MapAddresses::fromInstallation();
    ASSERT_EQ(addresses.printServerUrl, standIn.mapBaseUrl());
    const QByteArray job = parcelJob(addresses);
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
    // The connection dropped once after the print server read the job (a second try would be
    // answered): one job, failed as a dropped connection is.
    standIn.reset();
    standIn.setRules(QJsonArray{QJsonObject{{"op", "print/btel/buildreport.png"}, {"drop", true}, {"times", 1}}});
    try {
        await(postPrintJob(addresses.printServerUrl, QString::fromLatin1(PrintJob::parcelPath), job));
        ADD_FAILURE() << "answered";
    } catch (const RequestFailed& e) {
        EXPECT_STREQ(e.what(), "tidak ada jawaban dari server");
    }
    EXPECT_EQ(standIn.requests().size(), 1) << "one job";
    EXPECT_THROW(await(postPrintJob(QStringLiteral("file:///tmp"), QString::fromLatin1(PrintJob::parcelPath), job)),
                 RequestFailed);
    ApiClient::resetInstance();
}

// The time limit ends the reply from inside its own timer event; the awaiting coroutine
// finishes there too. Neither the reply nor its manager may go while that event still runs,
// for a server that never answers as for one that answers just after the limit.
TEST(MapPrintClient, TimeLimitEndsThePrintWithoutTouchingFreedReplies)
{
    StandIn standIn;
    standIn.configureApp();
    const MapAddresses addresses = MapAddresses::fromInstallation();
    const QString server = addresses.printServerUrl;
    const QByteArray job = parcelJob(addresses);
    const QString path = QString::fromLatin1(PrintJob::parcelPath);
    constexpr int limitMs = 60;
    const auto delayBy = [&](int ms) {
        standIn.setRules(QJsonArray{QJsonObject{{"op", "print/btel/buildreport.png"}, {"delay_ms", ms}}});
    };

    delayBy(600000);
    for (int i = 0; i < 60; ++i)
        EXPECT_THROW(await(postPrintJob(server, path, job, limitMs)), RequestFailed) << "never answers";

    // An answer that races the limit may win or lose; either way the print ends.
    for (const int lateBy : {5, 20, 40}) {
        delayBy(limitMs + lateBy);
        for (int i = 0; i < 10; ++i) {
            try {
                EXPECT_EQ(await(postPrintJob(server, path, job, limitMs)).status, 200);
            } catch (const RequestFailed&) {
            }
        }
    }
    standIn.setRules({});
    // The program's own limit: the stand-in, still holding the unanswered ones, draws slowly
    // on a loaded machine.
    EXPECT_EQ(await(postPrintJob(server, path, job)).status, 200) << "printing works afterwards";
    ApiClient::resetInstance();
}

} // namespace
