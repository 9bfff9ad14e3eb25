// The CPU of the rules alone: a check run of a land book mixing every entry family against the
// fake document service at zero latency, at 300 and 3,000 entries, per entry. The fake answers
// each operation with what the stand-in answered first for it, so the routines read real records.
#include "BenchBook.h"
#include "support/Await.h"
#include "support/FakeDocumentService.h"
#include "support/StandIn.h"

#include "app/Startup.h"
#include "checks/landbook/LandBookRun.h"
#include "session/ApiClient.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Passes requests on and keeps the first answer of each operation.
class FirstAnswerRecorder : public DocumentService {
public:
    explicit FirstAnswerRecorder(DocumentService* inner) : m_inner(inner) {}
    QCoro::Task<ApiResponse> send(ApiRequest request) override
    {
        const QString operation = request.operation;
        auto sent = m_inner->send(std::move(request));
        ApiResponse response = co_await std::move(sent);
        const bool seen = std::any_of(m_answers.begin(), m_answers.end(),
                                      [&](const auto& a) { return a.first == operation; });
        if (!seen)
            m_answers.append({operation, response});
        co_return response;
    }
    const QList<std::pair<QString, ApiResponse>>& answers() const { return m_answers; }

private:
    DocumentService* m_inner;
    QList<std::pair<QString, ApiResponse>> m_answers;
};

FakeDocumentService& rulesBenchFake()
{
    static FakeDocumentService* fake = [] {
        // Kept: the application stays configured for it (cipher keys among them).
        auto* standIn = new StandIn;
        standIn->configureApp();
        FirstAnswerRecorder recorder(&ApiClient::instance());
        auto run = std::make_shared<LandBookRun>();
        run->service = &recorder;
        run->detail = std::make_shared<LandBookDetail>(benchMixedBook(300));
        await(runLandBookRules(run), 120000);
        auto* made = new FakeDocumentService;
        for (const auto& [operation, response] : recorder.answers())
            made->answer(operation, response);
        ApiClient::resetInstance();
        return made;
    }();
    return *fake;
}

void BM_RulesCpuPerEntry(benchmark::State& state)
{
    FakeDocumentService& fake = rulesBenchFake();
    const int entries = int(state.range(0));
    const LandBookDetail detail = benchMixedBook(entries);
    double totalMs = 0;
    for (auto _ : state) {
        auto run = std::make_shared<LandBookRun>();
        run->service = &fake;
        run->detail = std::make_shared<LandBookDetail>(detail);
        QElapsedTimer timer;
        timer.start();
        await(runLandBookRules(run), 600000);
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(run->findings.size());
    }
    state.counters["ms_per_entry"] = totalMs / double(state.iterations()) / double(entries);
}

} // namespace

BENCHMARK(BM_RulesCpuPerEntry)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Startup::prepareProcess();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
