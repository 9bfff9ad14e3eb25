// The stored-version check of a land book of 300, 1,000 and 3,000 register entries (no network):
// the book-level rules, the owners and one table dispatch per later entry over a stored detail
// read back from its written form. The entries go round every row of the stored table, each with
// the fullest answer fixture that its record class reads. Beside the time per entry: the longest
// the UI loop waits during a check of 3,000 entries, and the peak memory of a process that
// checks one 3,000-entry book three times, as the land-book page does.
#include "base/OnWorker.h"
#include "LoopGaps.h"
#include "ProcStatus.h"
#include "app/Startup.h"
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/LandBookFixture.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "checks/stored/StoredLandBookValidator.h"
#include "documents/BookResultSource.h"
#include "models/BookDetails.h"
#include "models/JsonIn.h"
#include "models/ModelError.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <latch>
#include <map>
#include <string>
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

// A finished run hands what it held of its version to the worker pool at the next turn of the
// loop; the benchmarks of the check wait for that release outside their timing, so that it does
// not run beside the next check and show in its figure.
void storedBenchLetReleaseEnd()
{
    QCoreApplication::processEvents();
    workerPool().waitForDone();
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
        storedBenchLetReleaseEnd();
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

// What the release of a finished run costs on its own: from the check's end until the worker
// has let go of the version, its indexes and the routines' frames (the worker's time, not the
// UI thread's).
void BM_StoredCheckReleaseOnWorker(benchmark::State& state)
{
    const CipherSettings cipher;
    const int entries = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<StoredLandBookValidator> validator;
        validator.emplace();
        validator->now = storedBenchNow;
        benchmark::DoNotOptimize(
            await(validator->checkStoredLandBookVersion(storedVersionOf(entries)), 600000).size());
        validator.reset();
        state.ResumeTiming();
        storedBenchLetReleaseEnd();
    }
}
BENCHMARK(BM_StoredCheckReleaseOnWorker)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        storedBenchLetReleaseEnd();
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

// The bytes the program's allocations hold now (in the heaps and mapped), in MB: what is live,
// apart from freed memory the process keeps.
double storedBenchLiveMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

QByteArray storedBenchJson(const QJsonValue& v)
{
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// Each three-check benchmark runs its checks in a process of its own, this program started
// afresh: in a process whose heap an earlier benchmark or the making of the book has grown (and
// freed), the first check would get pages cheaply that later checks touch anew. The book's
// answers are made here and handed over as files, so the measuring process only reads them.
constexpr const char* kThreeChecksVariable = "LUMORA_BENCH_THREE_CHECKS";
constexpr const char* kAnswersVariable = "LUMORA_BENCH_ANSWERS";

const QStringList& storedBenchOperations()
{
    static const QStringList operations{
        QStringLiteral("getversidokumenmongo"), QStringLiteral("getdetaildokumenmongo"),
        QStringLiteral("getstatusperbaikandokumen"), QStringLiteral("getstatusdokumenelektronik"),
        QStringLiteral("getrawdetailbt")};
    return operations;
}

// The 3,000-entry book's answers (the detail and its stored version the same book) and its
// document id, written once into a directory that lives as long as the program.
QString storedBenchAnswersDir()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        const CipherSettings cipher;
        const QByteArray& text = storedVersionText(3000);
        LandBookDetail book = parseLandBookDetail(jsonObjectFromText(text, "land book"));
        const QString blockId = findBlockEntryId(*book.rawCatatan, bookRecordIds(book));
        // The live detail is the book alone: a live check fetches each entry's record itself.
        LandBookDetail live = book;
        live.entryRecords = EntrySlots(landBookEntryTable());
        const QByteArray liveDetail = encodeLandBookDetail(live);
        const QJsonObject date{{"$date", "2026-01-02T03:04:05Z"}};
        const QJsonObject data{{"_id", "65a1"}, {"versi", "2"}, {"group_id", "G-1"},
                               {"dokumen", "Buku Tanah"}, {"id", blockId}, {"created_at", date},
                               {"updated_at", date}, {"konten", QJsonDocument::fromJson(text).object()}};
        const QList<QByteArray> bodies{storedBenchJson(QJsonArray{"1", "2"}),
                                       storedBenchJson(QJsonObject{{"err", false}, {"message", ""}, {"data", data}}),
                                       "false", "false", liveDetail};
        for (qsizetype i = 0; i < bodies.size(); ++i) {
            QFile f(dir.filePath(storedBenchOperations()[i]));
            if (!f.open(QIODevice::WriteOnly) || f.write(bodies[i]) != bodies[i].size())
                return false;
        }
        QFile id(dir.filePath(QStringLiteral("dokumenhakid")));
        return id.open(QIODevice::WriteOnly) && id.write(book.rawDokumenHak->DOKUMENHAKID.toUtf8()) > 0;
    }();
    if (!written)
        qFatal("cannot write the benchmark's answers");
    return dir.path();
}

QByteArray storedBenchAnswer(const QString& dir, const QString& name)
{
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing benchmark answer");
    return f.readAll();
}

// The land-book page's state in the measuring process, answered by a fake service: with the
// book on screen (as "Cek Blok Data" finds it) or with nothing chosen yet. Each check gets a
// fresh fake, so that the requests a fake records are not counted as what the page holds.
struct StoredBenchPage {
    StoredBenchPage(const QString& dir, bool bookOnScreen)
    {
        state.storedValidator.now = storedBenchNow;
        state.now = storedBenchNow;
        for (const QString& operation : storedBenchOperations())
            answers.append({operation, storedBenchAnswer(dir, operation)});
        if (bookOnScreen)
            state.detail = std::make_shared<LandBookDetail>(
                parseLandBookDetail(jsonObjectFromText(answers.last().second, "land book")));
        LandBookSearchRow row;
        row.documentId = QString::fromUtf8(storedBenchAnswer(dir, QStringLiteral("dokumenhakid")));
        state.search().searchRows = {row};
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

// The thread pool as the program's process uses it between two choices of a book: other work on
// workers (the certificate bundle and roots at start-up, pictures decoded, several at once) keeps
// several threads and changes which of them is idle next, so each read of a book goes to another
// thread. A process whose only pool work is the check's reads would read every book on one thread.
void storedBenchPoolAsTheProgramHasIt()
{
    constexpr int threads = 4;
    std::latch together(threads);
    for (int i = 0; i < threads; ++i)
        workerPool().start([&together] { together.arrive_and_wait(); });
    workerPool().waitForDone();
}

// The measuring process: three checks on one page, the peak memory after each (since the
// process started), what it holds as each starts and after each ends (resident, and live in
// allocations), printed as "name value" lines. No trimming or other help the program does not
// give itself.
int measureThreeChecks(const QString& variant, const QString& dir)
{
    const bool stored = variant == QLatin1String("stored");
    const bool released = variant == QLatin1String("live-released");
    StoredBenchPage page(dir, stored);
    // With `released`, the previous check's book, findings and remarks are dropped before each
    // choice of the row; otherwise the page lets them go as the choice goes on.
    const auto beforeEach = [&page, released] {
        if (!released)
            return;
        page.state.detail.reset();
        page.state.findings.clear();
        page.state.entryRemarks.clear();
    };
    const auto check = [&page, stored] {
        if (stored) {
            await(page.state.loadStoredLandBookVersion(), 600000);
            return page.state.storedFindings.size();
        }
        await(page.state.startLandBookCheck(0), 600000);
        return page.state.findings.size();
    };
    std::map<std::string, double> counters;
    counters["before_mb"] = processStatusMb("VmRSS:");
    counters["live_before_mb"] = storedBenchLiveMb();
    std::vector<double> peaks;
    qsizetype findings = 0;
    for (int i = 0; i < 3; ++i) {
        page.freshService();
        beforeEach();
        storedBenchPoolAsTheProgramHasIt();
        const std::string nth = i == 0 ? "first" : i == 1 ? "second" : "third";
        counters["start_" + nth + "_mb"] = processStatusMb("VmRSS:");
        counters["live_start_" + nth + "_mb"] = storedBenchLiveMb();
        findings = check();
        if (findings == 0)
            return 1;
        peaks.push_back(processStatusMb("VmHWM:"));
        counters["peak_" + nth + "_mb"] = peaks.back();
        counters["held_" + nth + "_mb"] = processStatusMb("VmRSS:");
        counters["live_held_" + nth + "_mb"] = storedBenchLiveMb();
    }
    counters["third_to_first"] = peaks[2] / peaks[0];
    counters["kept_parsers"] = double(JsonText::keptParsers());
    counters["findings"] = double(findings);
    for (const auto& [name, value] : counters)
        std::printf("%s %.4f\n", name.c_str(), value);
    return 0;
}

// One measuring process of the variant; its figures become the benchmark's counters.
void threeChecksInOwnProcess(benchmark::State& state, const QString& variant)
{
    const QString dir = storedBenchAnswersDir();
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kThreeChecksVariable), variant);
        env.insert(QString::fromLatin1(kAnswersVariable), dir);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {});
        if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            state.SkipWithError("the measuring process failed or made no findings");
            return;
        }
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2)
                state.counters[parts[0].toStdString()] = parts[1].toDouble();
        }
    }
}

// "Cek Blok Data" on one 3,000-entry book three times.
void BM_StoredCheck3000EntriesThreeTimesPeakMemory(benchmark::State& state)
{
    threeChecksInOwnProcess(state, QStringLiteral("stored"));
}
BENCHMARK(BM_StoredCheck3000EntriesThreeTimesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same page choosing the book's row three times: the live check (the rules against the fake
// service, which answers the book and no entry record) while the previous check's book is on
// screen, or with it dropped before each choice.
void BM_LiveCheck3000EntriesThreeTimesPeakMemory(benchmark::State& state)
{
    threeChecksInOwnProcess(state, QStringLiteral("live"));
}
BENCHMARK(BM_LiveCheck3000EntriesThreeTimesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_LiveCheck3000EntriesThreeTimesPeakMemoryPreviousReleased(benchmark::State& state)
{
    threeChecksInOwnProcess(state, QStringLiteral("live-released"));
}
BENCHMARK(BM_LiveCheck3000EntriesThreeTimesPeakMemoryPreviousReleased)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // As the application's process starts, its heap settings included.
    Startup::prepareProcess();
    const QString variant = qEnvironmentVariable(kThreeChecksVariable);
    if (!variant.isEmpty())
        return measureThreeChecks(variant, qEnvironmentVariable(kAnswersVariable));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
