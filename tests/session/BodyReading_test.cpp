/*
 * Checks that readBody gives the same detail, or the same error text, whether the parse runs on
 * the calling thread or on another one. A direct parse of the same bytes is the reference. The
 * recording parser leaves its thread in a shared atomic, which the first test reads after each
 * await has returned.
 */
#include "models/BookDetails.h"
#include "session/BodyReading.h"

#include "support/Await.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

// Atomic because the parser may store it on a worker while the test thread loads it.
std::atomic<QThread*> bodyReadingThread{nullptr};

LandBookDetail bodyReadingDetail(const QByteArray& json)
{
    bodyReadingThread = QThread::currentThread();
    return parseLandBookDetail(json);
}

QByteArray bodyReadingFixture()
{
    QFile f(QStringLiteral(LUMORA_TEST_DIR "/models/fixtures/land_book_detail.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(BodyReading, LargeBodyIsReadOnAWorkerIntoTheSameDetail)
{
    const QByteArray json = bodyReadingFixture();
    ASSERT_FALSE(json.isEmpty());
    const QByteArray direct = encodeLandBookDetail(parseLandBookDetail(json));

    const LandBookDetail small = await(readBody<LandBookDetail>(json, bodyReadingDetail));
    EXPECT_EQ(bodyReadingThread.load(), QThread::currentThread());
    EXPECT_EQ(encodeLandBookDetail(small), direct);

    // The final 0 sends the same bytes to another thread; without it they were parsed on this one.
    const LandBookDetail large = await(readBody<LandBookDetail>(json, bodyReadingDetail, 0));
    EXPECT_NE(bodyReadingThread.load(), QThread::currentThread());
    EXPECT_EQ(encodeLandBookDetail(large), direct);
}

TEST(BodyReading, BrokenBodyFailsOnTheWorkerWithTheDirectReadsError)
{
    const QByteArray json = bodyReadingFixture();
    for (const QByteArray& broken : {json.left(json.size() / 2), QByteArray("[]"),
                                     QByteArray(R"({"rawCatatan": {}})")}) {
        // Starting from "accepted" exposes a parse that throws nothing, which two equal strings
        // alone would hide.
        std::string direct = "accepted", viaWorker = "accepted";
        try {
            (void)parseLandBookDetail(broken);
        } catch (const ModelError& e) {
            direct = e.what();
        }
        try {
            (void)await(readBody<LandBookDetail>(broken, parseLandBookDetail, 0));
        } catch (const ModelError& e) {
            viaWorker = e.what();
        }
        EXPECT_NE(direct, "accepted") << broken.constData();
        EXPECT_EQ(viaWorker, direct) << broken.constData();
    }
}
