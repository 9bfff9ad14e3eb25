// A live check run of a 300-entry land book mixing every entry family against the stand-in service with 20 ms latency
// per request, beside curl fetching the same requests in parallel over the same number of
// connections (Qt opens 6 per host).
#include "BenchBook.h"
#include "support/Await.h"
#include "support/StandIn.h"

#include "app/Startup.h"
#include "session/ApiClient.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 300;
constexpr int kLatencyMs = 20;
constexpr int kConnectionsPerHost = 6;

StandIn& standIn()
{
    static StandIn* s = [] {
        auto* made = new StandIn;
        made->configureApp();
        made->setLatency(kLatencyMs);
        return made;
    }();
    return *s;
}

LandBookDetail book()
{
    return benchMixedBook(kEntries);
}

std::shared_ptr<LandBookRun> newRun(const LandBookDetail& detail)
{
    auto run = std::make_shared<LandBookRun>();
    run->service = &ApiClient::instance();
    run->detail = std::make_shared<LandBookDetail>(detail);
    return run;
}

void BM_CheckRun300Entries(benchmark::State& state)
{
    standIn();
    const LandBookDetail detail = book();
    for (auto _ : state) {
        auto run = newRun(detail);
        await(runLandBookRules(run), 120000);
        benchmark::DoNotOptimize(run->findings.size());
    }
    state.counters["requests"] = double(standIn().requests().size()) / double(state.iterations());
    standIn().reset();
    standIn().setLatency(kLatencyMs);
}

void BM_CurlParallelSameRequests(benchmark::State& state)
{
    // The exact request targets of one run, fetched by curl over the same connection limit.
    standIn().reset();
    standIn().setLatency(kLatencyMs);
    await(runLandBookRules(newRun(book())), 120000);
    const QList<StandInRequest> requests = standIn().requests();
    QTemporaryDir dir;
    QFile config(dir.filePath("curl.conf"));
    if (!config.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no curl config");
        return;
    }
    config.write("parallel\nparallel-max = " + QByteArray::number(kConnectionsPerHost) + "\n");
    config.write("cert-type = P12\ncert = \"" + StandIn::clientBundlePath().toUtf8() + ":"
                 + StandIn::secret("certificatePassword").toUtf8() + "\"\n");
    config.write("cacert = \"" + StandIn::caCertPath().toUtf8() + "\"\nsilent\nfail\n");
    for (const StandInRequest& r : requests)
        config.write("url = \"" + standIn().baseUrl().toUtf8() + r.target + "\"\noutput = /dev/null\n");
    config.close();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("--config"), config.fileName()});
        if (!curl.waitForFinished(120000) || curl.exitCode() != 0) {
            state.SkipWithError("curl failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["requests"] = double(requests.size());
}

} // namespace

BENCHMARK(BM_CheckRun300Entries)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_CurlParallelSameRequests)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Startup::prepareProcess();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ApiClient::resetInstance();
    return 0;
}
