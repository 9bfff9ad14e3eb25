// The stored-version check of a land book of 300 register entries (no network): the book-level
// rules, the owners and one table dispatch per later entry over a stored detail read back from
// its written form. The entries go round every row of the stored table, each with the fullest
// answer fixture that its record class reads.
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/LandBookFixture.h"

#include "checks/stored/StoredLandBookDispatcher.h"
#include "checks/stored/StoredLandBookValidator.h"
#include "models/BookDetails.h"
#include "models/ModelError.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 300;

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
