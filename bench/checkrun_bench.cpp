// A live check run of a 300-entry land book mixing every entry family against the stand-in service with 20 ms latency
// per request: with a fresh client per run (new access manager, new TLS sessions, new connections, as curl starts
// fresh) and with the kept connections of one client; beside curl fetching the same requests in parallel over the
// same number of connections (Qt opens 6 per host), the floor those requests allow, and the longest the UI loop is
// held while a run goes on.
#include "BenchBook.h"
#include "LoopGaps.h"
#include "support/Await.h"
#include "support/StandIn.h"

#include "app/Startup.h"
#include "base/AppConfig.h"
#include "base/InstallationSettings.h"
#include "session/ApiClient.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <cstdio>
#include <ctime>
#include <deque>
#include <memory>
#include <vector>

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

void restartStandIn()
{
    standIn().reset();
    standIn().setLatency(kLatencyMs);
}

LandBookDetail book()
{
    return benchMixedBook(kEntries);
}

std::shared_ptr<LandBookRun> newRun(const LandBookDetail& detail, DocumentService* service)
{
    auto run = std::make_shared<LandBookRun>();
    run->service = service;
    run->detail = std::make_shared<LandBookDetail>(detail);
    return run;
}

QByteArray certificateBundle()
{
    QFile bundle(InstallationSettings::assetPath(AppConfig::instance().certificateAsset));
    if (!bundle.open(QIODevice::ReadOnly))
        return {};
    return bundle.readAll();
}

// A client as the application makes it at sign-in: the bundle opened, a new access manager.
std::unique_ptr<ApiClient> freshClient(const QByteArray& bundle)
{
    auto client = std::make_unique<ApiClient>();
    client->initApiClient(bundle);
    return client;
}

void BM_CheckRun300EntriesFreshClient(benchmark::State& state)
{
    standIn();
    restartStandIn();
    const LandBookDetail detail = book();
    const QByteArray bundle = certificateBundle();
    for (auto _ : state) {
        auto client = freshClient(bundle);
        auto run = newRun(detail, client.get());
        await(runLandBookRules(run), 120000);
        benchmark::DoNotOptimize(run->findings.size());
        // Closing the connections is not part of the run.
        state.PauseTiming();
        client.reset();
        state.ResumeTiming();
    }
    state.counters["requests"] = double(standIn().requests().size()) / double(state.iterations());
    restartStandIn();
}

void BM_CheckRun300EntriesKeptClient(benchmark::State& state)
{
    standIn();
    restartStandIn();
    const LandBookDetail detail = book();
    // One run before the timing opens the connections that every timed run reuses.
    await(runLandBookRules(newRun(detail, &ApiClient::instance())), 120000);
    restartStandIn();
    for (auto _ : state) {
        auto run = newRun(detail, &ApiClient::instance());
        await(runLandBookRules(run), 120000);
        benchmark::DoNotOptimize(run->findings.size());
    }
    state.counters["requests"] = double(standIn().requests().size()) / double(state.iterations());
    restartStandIn();
}

void BM_CurlParallelSameRequests(benchmark::State& state)
{
    // The exact request targets of one run, fetched by curl over the same connection limit.
    standIn();
    restartStandIn();
    await(runLandBookRules(newRun(book(), &ApiClient::instance())), 120000);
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

// Holds every request at a gate and lets them through wave by wave: a wave is what the run
// sends while it handles the answers of the wave before (or before any answer). Each wave
// needs ceil(size / connections) rounds of the stand-in's latency at least.
class WaveGateService : public DocumentService {
public:
    explicit WaveGateService(DocumentService* inner) : m_inner(inner) {}

    struct Waiting {
        std::coroutine_handle<> handle;
    };
    // Files the handle in the shared slot, whatever copy of the awaiter the compiler keeps.
    struct WaitAtGate {
        std::shared_ptr<Waiting> slot;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const noexcept { slot->handle = h; }
        void await_resume() const noexcept {}
    };

    QCoro::Task<ApiResponse> send(ApiRequest request) override
    {
        auto slot = std::make_shared<Waiting>();
        m_waiting.push_back(slot);
        WaitAtGate gate{slot};
        co_await gate;
        ++m_inFlight;
        auto answer = m_inner->send(std::move(request));
        try {
            ApiResponse response = co_await std::move(answer);
            --m_inFlight;
            co_return response;
        } catch (...) {
            --m_inFlight;
            throw;
        }
    }

    qsizetype waiting() const { return qsizetype(m_waiting.size()); }
    int inFlight() const { return m_inFlight; }

    // Lets every waiting request through; the size of the wave.
    qsizetype releaseWave()
    {
        std::deque<std::shared_ptr<Waiting>> wave;
        wave.swap(m_waiting);
        for (const auto& w : wave)
            w->handle.resume();
        return qsizetype(wave.size());
    }

private:
    DocumentService* m_inner;
    std::deque<std::shared_ptr<Waiting>> m_waiting;
    int m_inFlight = 0;
};

// Runs the event loop until the gate has been quiet (nothing in flight, no new request) for a
// while, so that work the run spreads over several turns of the loop joins its wave.
void settleWaveGate(const WaveGateService& gate, const bool& done)
{
    QElapsedTimer quiet;
    quiet.start();
    qsizetype seen = gate.waiting();
    while (!done) {
        spin(1);
        if (gate.inFlight() > 0 || gate.waiting() != seen) {
            seen = gate.waiting();
            quiet.restart();
        } else if (quiet.elapsed() > 100) {
            return;
        }
    }
}

QCoro::Task<void> runToEnd(std::shared_ptr<LandBookRun> run, bool* done)
{
    try {
        co_await runLandBookRules(std::move(run));
    } catch (...) {
    }
    *done = true;
}

std::vector<qsizetype> measuredWaves()
{
    restartStandIn();
    WaveGateService gate(&ApiClient::instance());
    bool done = false;
    auto task = runToEnd(newRun(book(), &gate), &done);
    std::vector<qsizetype> waves;
    while (!done) {
        settleWaveGate(gate, done);
        if (done || gate.waiting() == 0)
            break;
        waves.push_back(gate.releaseWave());
    }
    restartStandIn();
    return waves;
}

void BM_CheckRun300EntriesFloor(benchmark::State& state)
{
    standIn();
    const std::vector<qsizetype> waves = measuredWaves();
    qint64 rounds = 0;
    qsizetype requests = 0;
    QByteArray sizes;
    for (qsizetype w : waves) {
        rounds += (w + kConnectionsPerHost - 1) / kConnectionsPerHost;
        requests += w;
        sizes += (sizes.isEmpty() ? "" : " ") + QByteArray::number(w);
    }
    // The stand-in sleeps per request only; TLS handshakes cost it no latency.
    const double floorSeconds = double(rounds * kLatencyMs) / 1000.0;
    std::fprintf(stderr, "check-run waves: %s\n", sizes.constData());
    for (auto _ : state)
        state.SetIterationTime(floorSeconds);
    state.counters["requests"] = double(requests);
    state.counters["waves"] = double(waves.size());
    state.counters["rounds"] = double(rounds);
}

// The longest gap between the ticks of a 1 ms timer while a run goes on with a fresh client:
// how long the UI loop waits at most. Beside it, the most CPU time the UI thread spent between
// two ticks: the part of a gap that is the run's own work, not the machine's other load.
void BM_CheckRun300EntriesLongestTimerGap(benchmark::State& state)
{
    standIn();
    restartStandIn();
    const LandBookDetail detail = book();
    const QByteArray bundle = certificateBundle();
    LoopGapRuns runs;
    for (auto _ : state) {
        state.PauseTiming();
        auto client = freshClient(bundle);
        auto run = newRun(detail, client.get());
        LoopGaps loop;
        loop.start();
        state.ResumeTiming();
        await(runLandBookRules(run), 120000);
        loop.stop();
        state.PauseTiming();
        client.reset();
        runs.add(loop);
        state.ResumeTiming();
    }
    runs.report(state);
    restartStandIn();
}

} // namespace

BENCHMARK(BM_CheckRun300EntriesFreshClient)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_CheckRun300EntriesKeptClient)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_CurlParallelSameRequests)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_CheckRun300EntriesFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_CheckRun300EntriesLongestTimerGap)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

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
