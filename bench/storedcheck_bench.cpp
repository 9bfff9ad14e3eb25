// The stored-version check of a land book of 300 register entries (no network): the book-level
// rules, the owners and one table dispatch per later entry over a stored detail read back from
// its written form. The entries go round every row of the stored table, each with a record that
// carries every member a rule reads.
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/LandBookFixture.h"

#include "checks/stored/StoredLandBookDispatcher.h"
#include "checks/stored/StoredLandBookValidator.h"
#include "models/BookDetails.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 300;

QJsonObject everyMemberRecord()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/tests/models/raw/fixtures/every_member_answer.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The stored version as the service hands it back: written by the detail writer, read by the
// stored reader.
LandBookDetail storedVersion()
{
    const QList<EntryDispatchRow>& table = storedLandBookDispatchTable();
    QList<RegisterEntry> later;
    for (int i = 1; i < kEntries; ++i) {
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
    const QJsonObject record = everyMemberRecord();
    for (const RegisterEntry& e : later) {
        // The transfers reach their routine only with a land right that carries them.
        if (storedLandBookDispatchRow(e.TIPE->toUpper())->guard) {
            LandRight r = landRight(QStringLiteral("stored-%1").arg(*e.URUTAN));
            r.RAWPEMILIK = QList<Owner>{owner};
            d.rawHakAtasTanah->append(r);
        }
        d.entryRecords.storeAnswer(e, record);
    }
    return parseLandBookDetail(jsonObjectFromText(encodeLandBookDetail(d), "stored version"));
}

void BM_StoredCheck300Entries(benchmark::State& state)
{
    const CipherSettings cipher;
    const LandBookDetail version = storedVersion();
    qsizetype findings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto detail = std::make_shared<LandBookDetail>(version);
        StoredLandBookValidator validator;
        validator.now = [] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); };
        state.ResumeTiming();
        findings = await(validator.checkStoredLandBookVersion(detail)).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = double(findings);
    // Seconds per register entry of the version.
    state.counters["per_entry"] = benchmark::Counter(double(kEntries) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate
                                                         | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoredCheck300Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
