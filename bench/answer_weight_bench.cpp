// What the largest answers of the samples and a 3,000-entry book's detail weigh on the wire: as
// the stand-in sends them (no coding), and gzipped at the levels fronts commonly use (1, the
// cheapest, and 6, zlib's default); and what the client then spends inflating one (the
// benchmark's time, on the level-6 stream). The answers are fetched from the stand-in as the
// program fetches them, through the client.
#include "support/Await.h"
#include "support/GrownBook.h"
#include "support/StandIn.h"

#include "app/Startup.h"
#include "session/ApiClient.h"
#include "session/CompressedBody.h"
#include "session/IdCipher.h"

#include <QApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The map filled by answers() drives everything here: main registers one benchmark for each of its
// entries, and BM_Gunzip finds its answer again by the same name. Fetching and compressing happen
// while that map is built, before any timing starts.
const QString kSampleBook = QStringLiteral("BT-3201-0030"); // the largest sample detail and stored version
const QString kGrownBook = QStringLiteral("BT-3201-0026");

// Compresses in a single deflate call into a buffer sized for the worst case. Gives an empty array
// when zlib refuses the set-up.
QByteArray gzipAt(const QByteArray& plain, int level)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&stream, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // The bound depends on the stream's level and window, so it is asked for after the set-up.
    // With that much room, one Z_FINISH call can write the whole stream.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(plain.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts off the unused zero bytes; total_out is read before deflateEnd releases the stream.
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

struct Answer {
    QByteArray plain;
    QByteArray gzip1;
    QByteArray gzip6;
};

// The answers, fetched once: a stand-in on a copy of the samples with the grown books.
std::map<std::string, Answer>& answers()
{
    // Runs on the first call only. When the data can't be prepared the map stays empty, and main
    // then registers no benchmark.
    static std::map<std::string, Answer> all = [] {
        std::map<std::string, Answer> fetched;
        QTemporaryDir data;
        if (!data.isValid() || !GrownBook::copySampleData(data.path()))
            return fetched;
        // A second data directory is needed because kSampleBook is itself grown here, while the
        // first directory must still serve it at its sample size.
        QTemporaryDir grownWithRights;
        if (!GrownBook::growBookInto(data.path(), kGrownBook) || !grownWithRights.isValid()
            || !GrownBook::copySampleData(grownWithRights.path())
            || !GrownBook::growBookInto(grownWithRights.path(), kSampleBook, true))
            return fetched;
        const auto keep = [&](const std::string& name, const QByteArray& body) {
            fetched[name] = Answer{body, gzipAt(body, 1), gzipAt(body, 6)};
        };
        // The body is taken without a look at the status; an empty one is caught later in
        // BM_Gunzip.
        const auto detailOf = [](const QString& book) {
            return await(ApiClient::instance().get(QStringLiteral("getrawdetailbt"),
                                                   {{QStringLiteral("dokumenid"), IdCipher::encryptParam(book)}}),
                         120000)
                .body;
        };
        {
            StandIn::Options options;
            options.dataDir = data.path();
            StandIn standIn(options);
            standIn.configureApp();
            keep("sample detail (" + kSampleBook.toStdString() + ")", detailOf(kSampleBook));
            const QueryParams book{{QStringLiteral("groupid"), IdCipher::encryptParam(kSampleBook)},
                                   {QStringLiteral("tipe"), QStringLiteral("Buku Tanah")}};
            const QJsonArray versions =
                await(ApiClient::instance().get(QStringLiteral("getversidokumenmongo"), book)).json().toArray();
            // The same query as for the list of versions, narrowed to the last one listed.
            QueryParams last = book;
            last.append({QStringLiteral("versi"), versions.last().toString()});
            keep("sample stored version (" + kSampleBook.toStdString() + ")",
                 await(ApiClient::instance().get(QStringLiteral("getdetaildokumenmongo"), last)).body);
            keep("3,000-entry detail (" + kGrownBook.toStdString() + ")", detailOf(kGrownBook));
            ApiClient::resetInstance();
        }
        {
            StandIn::Options options;
            options.dataDir = grownWithRights.path();
            StandIn standIn(options);
            standIn.configureApp();
            keep("3,000-entry detail with rights (" + kSampleBook.toStdString() + ")", detailOf(kSampleBook));
            ApiClient::resetInstance();
        }
        // A kB is 1,000 bytes here: 250,000 plain bytes and 50,000 gzipped print as 250.0 kB and
        // 50.0 kB (20.0%).
        for (const auto& [name, a] : fetched)
            std::printf("%-48s plain %9.1f kB   gzip-1 %8.1f kB (%4.1f%%)   gzip-6 %8.1f kB (%4.1f%%)\n", name.c_str(),
                        a.plain.size() / 1000.0, a.gzip1.size() / 1000.0, 100.0 * a.gzip1.size() / a.plain.size(),
                        a.gzip6.size() / 1000.0, 100.0 * a.gzip6.size() / a.plain.size());
        return fetched;
    }();
    return all;
}

void BM_Gunzip(benchmark::State& state, std::string name)
{
    const auto it = answers().find(name);
    if (it == answers().end() || it->second.plain.isEmpty()) {
        state.SkipWithError("the answer could not be fetched");
        return;
    }
    const Answer& a = it->second;
    for (auto _ : state) {
        std::optional<QByteArray> inflated = gunzipped(a.gzip6);
        benchmark::DoNotOptimize(inflated);
        // Only the length is compared, which keeps the check's share of the timed loop tiny.
        if (!inflated || inflated->size() != a.plain.size()) {
            state.SkipWithError("the stream did not inflate whole");
            return;
        }
    }
    // Counts inflated bytes, not compressed ones: 10 iterations over a 3,000,000-byte answer give
    // 30,000,000.
    state.SetBytesProcessed(int64_t(state.iterations()) * a.plain.size());
    state.counters["plain_kB"] = a.plain.size() / 1000.0;
    state.counters["gzip1_kB"] = a.gzip1.size() / 1000.0;
    state.counters["gzip6_kB"] = a.gzip6.size() / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is made, which picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Startup::prepareProcess();
    // This first call to answers() does all the fetching, so it needs the application and the
    // prepared process above. A benchmark filter on the command line doesn't shorten it.
    for (const auto& [name, answer] : answers())
        benchmark::RegisterBenchmark(("BM_Gunzip/" + name).c_str(), BM_Gunzip, name)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Done while the QApplication still exists, not after main has returned.
    ApiClient::resetInstance();
    return 0;
}
