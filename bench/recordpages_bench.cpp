// Building the content of a record page: the opening page of a land book of 300 register
// entries, grown from the stand-in's passing sample book, with 300 parent rights to compress
// into number ranges, and the page of one of its entries through the choice table.
#include "checks/landbook/LandBookRecordPageChoice.h"
#include "recordpages/OpeningPages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

LandBookDetail largeBook()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/landbook/BT-3201-0008.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing sample book");
    QJsonObject book = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray sample = book.value("rawCatatan").toArray();
    QJsonArray entries;
    for (int i = 0; i < 300; ++i) {
        QJsonObject e = sample.at(i < sample.size() ? i : 1 + i % (sample.size() - 1)).toObject();
        e["CATATANID"] = QStringLiteral("CAT-%1").arg(i, 4, 10, QLatin1Char('0'));
        e["URUTAN"] = i;
        entries.append(e);
    }
    book["rawCatatan"] = entries;
    QJsonArray parents;
    for (int i = 0; i < 300; ++i) {
        // Runs broken every seventh number, over three areas and two kinds of right.
        const int serial = i + i / 7;
        parents.append(QJsonObject{{"DOKUMENHAKID", QStringLiteral("P-%1").arg(i)},
                                   {"NOMOR", QStringLiteral("1001020%1%2%3").arg(i % 3).arg(i % 2 ? 1 : 3).arg(serial, 5, 10, QLatin1Char('0'))},
                                   {"NAMAWILAYAH", QStringLiteral("Desa %1").arg(i % 3)}});
    }
    book["rawHakInduk"] = parents;
    QJsonArray rights = book.value("rawHakAtasTanah").toArray();
    QJsonObject opening = rights.at(0).toObject();
    opening["HAKATASTANAHID"] = QStringLiteral("CAT-0000");
    rights.append(opening);
    book["rawHakAtasTanah"] = rights;
    QJsonArray books = book.value("rawBukuTanah").toArray();
    QJsonObject record = books.at(0).toObject();
    record["BUKUTANAHHATID"] = QStringLiteral("CAT-0000");
    book["rawBukuTanah"] = QJsonArray{record};
    LandBookDetail detail = parseLandBookDetail(book);
    detail.entryRecords.store(detail.rawCatatan->at(10), PerbaikanDataRawRecord{});
    return detail;
}

void BM_LandBookOpeningPage300Entries(benchmark::State& state)
{
    const LandBookDetail detail = largeBook();
    for (auto _ : state) {
        const std::optional<RecordPageContent> page = makeLandBookRecordPage(detail, QStringLiteral("CAT-0000"), {});
        benchmark::DoNotOptimize(page->pageText.size());
    }
}
BENCHMARK(BM_LandBookOpeningPage300Entries)->Unit(benchmark::kMicrosecond);

void BM_LandBookEntryPage300Entries(benchmark::State& state)
{
    const LandBookDetail detail = largeBook();
    for (auto _ : state) {
        const std::optional<RecordPageContent> page = makeLandBookRecordPage(detail, QStringLiteral("CAT-0010"), {});
        benchmark::DoNotOptimize(page->pageText.size());
    }
}
BENCHMARK(BM_LandBookEntryPage300Entries)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
