// Reading and writing a land-book detail of 500 register entries with a raw record kept for
// each entry, as a stored version carries it. The detail is grown from the test fixtures: the
// book of land_book_detail.json, its entries repeated over five entry types, and each entry's
// record read from that type's answer fixture.
#include "models/BookDetails.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

QJsonObject fixture(const char* path)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/tests/") + QLatin1String(path));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray storedDetailJson()
{
    struct Kind { const char* type; const char* answer; };
    const Kind kinds[] = {
        {"JUAL BELI", "models/raw/fixtures/hak_tanggungan_answer.json"}, // forms, deeds, officials
        {"HAK TANGGUNGAN", "models/raw/fixtures/hak_tanggungan_answer.json"},
        {"ROYA", "models/raw/fixtures/roya_answer.json"},
        {"BLOKIR", "models/raw/fixtures/blokir_answer.json"},
        {"PERJANJIAN UMUM", "models/raw/fixtures/perjanjian_umum_answer.json"},
    };
    QJsonObject book = fixture("models/fixtures/land_book_detail.json");
    const QJsonObject model = book.value("rawCatatan").toArray().at(1).toObject();
    QJsonArray entries;
    for (int i = 0; i < 500; ++i) {
        QJsonObject e = model;
        e["CATATANID"] = QStringLiteral("CAT-%1").arg(i, 4, 10, QLatin1Char('0'));
        e["URUTAN"] = i;
        e["TIPE"] = QLatin1String(kinds[i % 5].type);
        entries.append(e);
    }
    book["rawCatatan"] = entries;

    LandBookDetail detail = parseLandBookDetail(book);
    QJsonObject answers[5];
    for (int k = 0; k < 5; ++k)
        answers[k] = fixture(kinds[k].answer);
    for (const RegisterEntry& e : *detail.rawCatatan)
        detail.entryRecords.storeAnswer(e, answers[e.URUTAN.value_or(0) % 5]);
    return encodeLandBookDetail(detail);
}

// Times step over the detail's text; what step returns is kept from the optimiser.
template <class Step>
void overStoredDetail(benchmark::State& state, const QByteArray& json, Step step)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(step());
    state.SetBytesProcessed(state.iterations() * json.size());
    state.counters["detail_bytes"] = double(json.size());
}

// The read from text as the application does it: the fast reader's tree, then the model.
void BM_ReadLandBookDetail(benchmark::State& state)
{
    const QByteArray json = storedDetailJson();
    if (!JsonText::object(json, "LandBookDetail").fast())
        qFatal("the fast reader refused the detail");
    overStoredDetail(state, json, [&] { return parseLandBookDetail(json).rawCatatan->size(); });
}
BENCHMARK(BM_ReadLandBookDetail)->Unit(benchmark::kMillisecond);

// The same read through Qt's parser and its objects.
void BM_ReadLandBookDetailQtTree(benchmark::State& state)
{
    const QByteArray json = storedDetailJson();
    overStoredDetail(state, json, [&] {
        return parseLandBookDetail(jsonObjectFromText(json, "LandBookDetail")).rawCatatan->size();
    });
}
BENCHMARK(BM_ReadLandBookDetailQtTree)->Unit(benchmark::kMillisecond);

// The parse alone, by Qt's parser and by the fast reader: the rest of a read is the model fill.
void BM_ParseLandBookDetailJson(benchmark::State& state)
{
    const QByteArray json = storedDetailJson();
    overStoredDetail(state, json, [&] { return jsonObjectFromText(json, "LandBookDetail").size(); });
}
BENCHMARK(BM_ParseLandBookDetailJson)->Unit(benchmark::kMillisecond);

void BM_ParseLandBookDetailFastTree(benchmark::State& state)
{
    const QByteArray json = storedDetailJson();
    overStoredDetail(state, json,
                     [&] { return JsonText::object(json, "LandBookDetail").root().size(); });
}
BENCHMARK(BM_ParseLandBookDetailFastTree)->Unit(benchmark::kMillisecond);

void BM_WriteLandBookDetail(benchmark::State& state)
{
    const QByteArray json = storedDetailJson();
    const LandBookDetail d = parseLandBookDetail(jsonObjectFromText(json, "LandBookDetail"));
    overStoredDetail(state, json, [&] { return encodeLandBookDetail(d).size(); });
}
BENCHMARK(BM_WriteLandBookDetail)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
