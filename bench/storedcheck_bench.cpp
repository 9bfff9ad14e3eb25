// The stored-version check of a land book of 300, 1,000 and 3,000 register entries (no network):
// the book-level rules, the owners and one table dispatch per later entry over a stored detail
// read back from its written form. The entries go round every row of the stored table, each with
// the fullest answer fixture that its record class reads. Beside the time per entry: the longest
// the UI loop waits during a check of 3,000 entries, and the peak memory of a process that
// checks one 3,000-entry book three times, as the land-book page does.
#include "LoopGaps.h"
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/LandBookFixture.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "checks/stored/StoredLandBookValidator.h"
#include "documents/BookResultSource.h"
#include "models/BookDetails.h"
#include "models/ModelError.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <map>
#include <optional>
#include <vector>

namespace {

QList<QJsonObject> storedBenchRecords()
{
    QList<QJsonObject> records;
    for (const char* name : {"every_member", "hak_tanggungan", "roya", "blokir", "perjanjian_umum",
                             "skpt", "tukar_menukar", "cessie", "perkara"}) {
        QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/tests/models/raw/fixtures/%1_answer.json")
                    .arg(QLatin1String(name)));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("missing fixture");
        records.append(QJsonDocument::fromJson(f.readAll()).object());
    }
    records.append(QJsonObject());
    return records;
}

// The stored version before it is written: the book, its owners and the entries' records.
LandBookDetail storedVersion(int entries)
{
    const QList<EntryDispatchRow>& table = storedLandBookDispatchTable();
    QList<RegisterEntry> later;
    for (int i = 1; i < entries; ++i) {
        const EntryDispatchRow& row = table[(i - 1) % table.size()];
        later.append(entry(QStringLiteral("stored-%1").arg(i), i, row.typeNames.first()));
    }
    LandBookDetail d = soundBook(later);
    Owner owner;
    owner.TIPEPEMILIKID = 1;
    owner.NAMA = QStringLiteral("Ani");
    owner.TEMPATLAHIR = QStringLiteral("Bogor");
    owner.TANGGALLAHIR = QStringLiteral("1980-01-01T00:00:00");
    (*d.rawHakAtasTanah)[0].RAWPEMILIK = QList<Owner>{owner};
    const QList<QJsonObject> records = storedBenchRecords();
    for (const RegisterEntry& e : later) {
        // The transfers reach their routine only with a land right that carries them.
        if (storedLandBookDispatchRow(e.TIPE->toUpper())->guard) {
            LandRight r = landRight(QStringLiteral("stored-%1").arg(*e.URUTAN));
            r.RAWPEMILIK = QList<Owner>{owner};
            d.rawHakAtasTanah->append(r);
        }
        for (const QJsonObject& record : records) {
            try {
                d.entryRecords.storeAnswer(e, record);
                break;
            } catch (const ModelError&) {
                // not this record class's answer: the next fixture
            }
        }
    }
    return d;
}

// The stored version of each size as the service hands it back, made once.
const QByteArray& storedVersionText(int entries)
{
    static std::map<int, QByteArray> made;
    auto at = made.find(entries);
    if (at == made.end())
        at = made.emplace(entries, encodeLandBookDetail(storedVersion(entries))).first;
    return at->second;
}

// The stored version read back by the stored reader, as the page hands it to the check: a
// detail of its own, sharing no list with another (outside the timing).
std::shared_ptr<LandBookDetail> storedVersionOf(int entries)
{
    return std::make_shared<LandBookDetail>(
        parseLandBookDetail(jsonObjectFromText(storedVersionText(entries), "stored version")));
}

QDateTime storedBenchNow()
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0));
}

void BM_StoredCheck(benchmark::State& state)
{
    const CipherSettings cipher;
    const int entries = int(state.range(0));
    qsizetype findings = 0;
    // Made and dropped outside the timing: the page keeps the last findings until the next run.
    std::shared_ptr<LandBookDetail> detail;
    std::optional<StoredLandBookValidator> validator;
    for (auto _ : state) {
        state.PauseTiming();
        validator.emplace();
        validator->now = storedBenchNow;
        detail = storedVersionOf(entries);
        state.ResumeTiming();
        findings = await(validator->checkStoredLandBookVersion(detail), 600000).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = double(findings);
    // Seconds per register entry of the version.
    state.counters["per_entry"] = benchmark::Counter(double(entries) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate
                                                         | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoredCheck)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest gap between the ticks of a 1 ms timer while a stored check of 3,000 entries goes
// on: how long the UI loop waits at most. Beside it, the most CPU time the UI thread spent
// between two ticks (the check's own share of a gap).
void BM_StoredCheck3000EntriesLongestTimerGap(benchmark::State& state)
{
    const CipherSettings cipher;
    LoopGapRuns runs;
    for (auto _ : state) {
        state.PauseTiming();
        auto detail = storedVersionOf(3000);
        StoredLandBookValidator validator;
        validator.now = storedBenchNow;
        LoopGaps loop;
        loop.start();
        state.ResumeTiming();
        benchmark::DoNotOptimize(await(validator.checkStoredLandBookVersion(detail), 600000).size());
        loop.stop();
        state.PauseTiming();
        runs.add(loop);
        state.ResumeTiming();
    }
    runs.report(state);
}
BENCHMARK(BM_StoredCheck3000EntriesLongestTimerGap)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();


// The process's resident memory and its peak since the last reset, in MB (/proc/self/status).
double storedBenchStatusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// From here the peak counts again from the memory now held (what earlier benchmarks freed is
// first given back to the system).
void resetStoredBenchPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QByteArray storedBenchJson(const QJsonValue& v)
{
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// The land-book page's state with a 3,000-entry book on screen, its stored version (the same
// book) answered by a fake service: as "Cek Blok Data" finds it. Each check gets a fresh fake,
// so that the requests a fake records are not counted as what the page holds.
struct StoredBenchPage {
    StoredBenchPage()
    {
        state.storedValidator.now = storedBenchNow;
        const QByteArray& text = storedVersionText(3000);
        state.detail = std::make_shared<LandBookDetail>(
            parseLandBookDetail(jsonObjectFromText(text, "land book")));
        const QString blockId = findBlockEntryId(*state.detail->rawCatatan, bookRecordIds(*state.detail));
        const QJsonObject date{{"$date", "2026-01-02T03:04:05Z"}};
        const QJsonObject data{{"_id", "65a1"}, {"versi", "2"}, {"group_id", "G-1"},
                               {"dokumen", "Buku Tanah"}, {"id", blockId}, {"created_at", date},
                               {"updated_at", date}, {"konten", QJsonDocument::fromJson(text).object()}};
        answers = {{QStringLiteral("getversidokumenmongo"), storedBenchJson(QJsonArray{"1", "2"})},
                   {QStringLiteral("getdetaildokumenmongo"),
                    storedBenchJson(QJsonObject{{"err", false}, {"message", ""}, {"data", data}})},
                   {QStringLiteral("getstatusperbaikandokumen"), "false"},
                   {QStringLiteral("getstatusdokumenelektronik"), "false"},
                   {QStringLiteral("getrawdetailbt"), text}};
        freshService();
    }
    ~StoredBenchPage() { DocumentService::setCurrent(nullptr); }

    void freshService()
    {
        DocumentService::setCurrent(nullptr);
        fake = std::make_unique<FakeDocumentService>();
        for (const auto& [operation, body] : answers)
            fake->answerJson(operation, body);
        DocumentService::setCurrent(fake.get());
    }

    CipherSettings cipher;
    std::unique_ptr<FakeDocumentService> fake;
    QList<std::pair<QString, QByteArray>> answers;
    LandBookCheckState state;
};

// What the process holds now, the memory freed meanwhile given back first.
double storedBenchHeldMb()
{
    malloc_trim(0);
    return storedBenchStatusMb("VmRSS:");
}

// Three checks on one page in one process: the peak memory after each (counted from what the
// process held before the first), what it holds as each starts and after each ends.
void measureThreeChecks(benchmark::State& state, StoredBenchPage& page, const std::function<void()>& beforeEach,
                        const std::function<qsizetype()>& check)
{
    resetStoredBenchPeak();
    state.counters["before_mb"] = storedBenchStatusMb("VmRSS:");
    std::vector<double> peaks;
    std::vector<double> starts;
    std::vector<double> held;
    qsizetype findings = 0;
    for (int i = 0; i < 3; ++i) {
        page.freshService();
        beforeEach();
        starts.push_back(storedBenchHeldMb());
        findings = check();
        if (findings == 0)
            state.SkipWithError("the check made no findings");
        peaks.push_back(storedBenchStatusMb("VmHWM:"));
        held.push_back(storedBenchHeldMb());
    }
    state.counters["peak_first_mb"] = peaks[0];
    state.counters["peak_second_mb"] = peaks[1];
    state.counters["peak_third_mb"] = peaks[2];
    state.counters["third_to_first"] = peaks[2] / peaks[0];
    state.counters["start_first_mb"] = starts[0];
    state.counters["start_third_mb"] = starts[2];
    state.counters["held_first_mb"] = held[0];
    state.counters["held_third_mb"] = held[2];
    state.counters["findings"] = double(findings);
}

// "Cek Blok Data" on one 3,000-entry book three times.
void BM_StoredCheck3000EntriesThreeTimesPeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        StoredBenchPage page;
        measureThreeChecks(state, page, [] {}, [&page] {
            await(page.state.loadStoredLandBookVersion(), 600000);
            return page.state.storedFindings.size();
        });
    }
}
BENCHMARK(BM_StoredCheck3000EntriesThreeTimesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same page choosing the book's row three times: the live check (the rules against the fake
// service, which answers the book and no entry record) while the previous check's book is on
// screen. With `released`, the previous check's book, findings and remarks are dropped before
// each choice, as the mend of the page state does.
void liveChecksThreeTimes(benchmark::State& state, bool released)
{
    for (auto _ : state) {
        StoredBenchPage page;
        LandBookSearchRow row;
        row.documentId = page.state.detail->rawDokumenHak->DOKUMENHAKID;
        page.state.search().searchRows = {row};
        page.state.now = storedBenchNow;
        page.state.detail.reset();
        const auto release = [&page, released] {
            if (!released)
                return;
            page.state.detail.reset();
            page.state.findings.clear();
            page.state.entryRemarks.clear();
        };
        measureThreeChecks(state, page, release, [&page] {
            await(page.state.startLandBookCheck(0), 600000);
            return page.state.findings.size();
        });
    }
}

void BM_LiveCheck3000EntriesThreeTimesPeakMemory(benchmark::State& state)
{
    liveChecksThreeTimes(state, false);
}
BENCHMARK(BM_LiveCheck3000EntriesThreeTimesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_LiveCheck3000EntriesThreeTimesPeakMemoryPreviousReleased(benchmark::State& state)
{
    liveChecksThreeTimes(state, true);
}
BENCHMARK(BM_LiveCheck3000EntriesThreeTimesPeakMemoryPreviousReleased)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
