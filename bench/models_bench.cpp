// Reading and writing a land-book-sized detail through the field tables: 500 register entries,
// 500 land rights with two owners each and 500 parcels with a boundary.
#include "models/LandBookRecords.h"
#include "models/LandRights.h"
#include "models/RegisterEntry.h"

#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// The three lists stand in one record so that a single read or write passes through all of them;
// each is optional, so a key absent from the JSON can be told from an empty list.
struct BookSized {
    std::optional<QList<RegisterEntry>> rawCatatan;
    std::optional<QList<LandRight>> rawHakAtasTanah;
    std::optional<QList<Parcel>> rawPersil;
};

} // namespace

// A specialisation has to stand in the namespace of its template, so the unnamed namespace closes
// before it and opens again after. It must also come before the first readRecord or encodeRecord
// of BookSized.
template <>
struct Schema<BookSized> {
    static constexpr const char* name = "BookSized";
    static constexpr auto fields = fieldList(
        field("rawCatatan", &BookSized::rawCatatan, kind::listOf<RegisterEntry>),
        field("rawHakAtasTanah", &BookSized::rawHakAtasTanah, kind::listOf<LandRight>),
        field("rawPersil", &BookSized::rawPersil, kind::listOf<Parcel>)
    );
};

namespace {

QByteArray bookJson()
{
    QByteArray json = "{\"rawCatatan\":[";
    for (int i = 0; i < 500; ++i) {
        // The comma goes before each element but the first, since JSON allows none after the last.
        json += (i ? "," : "");
        // arg() replaces every %1 at once: for i = 7 the entry gets "CAT-7", the bare number 7 as
        // URUTAN and "Akta no. 7".
        json += QStringLiteral(
                    R"({"CATATANID":"CAT-%1","DOKUMENHAKID":"DH-1","TIPE":"JUAL BELI","URUTAN":%1,)"
                    R"("KOLOM1":"Jual beli<br/>Akta no. %1<br/>","KOLOM2":"Kepada Budi","KOLOM3":"-",)"
                    R"("KOLOM4":"-","PEGAWAIPENERBITAN":"1980","NAMAPEGAWAIPENERBITAN":"Siti",)"
                    R"("TANGGALPENERBITAN":{"$date":"2019-05-06T00:00:00.000Z"},"STATUSHAPUS":"0"})")
                    .arg(i)
                    .toUtf8();
    }
    json += "],\"rawHakAtasTanah\":[";
    for (int i = 0; i < 500; ++i) {
        json += (i ? "," : "");
        // The two owners differ on purpose in form: PORSI comes once as text and once as a number,
        // and only the first has a birth date.
        json += QStringLiteral(
                    R"({"HAKATASTANAHID":"CAT-%1","PEMILIKID":"PM-%1","TIPE":"Hak Milik",)"
                    R"("VALIDSEJAK":"2019-05-06T00:00:00Z","RAWPEMILIK":[)"
                    R"({"PEMILIKID":"A%1","NAMA":"Budi","TANGGALLAHIR":"1970-01-01T00:00:00Z","PORSI":"0.5"},)"
                    R"({"PEMILIKID":"B%1","NAMA":"Ani","PORSI":0.5}]})")
                    .arg(i)
                    .toUtf8();
    }
    json += "],\"rawPersil\":[";
    for (int i = 0; i < 500; ++i) {
        json += (i ? "," : "");
        // The raw literal keeps the backslashes, so BATASBIDANG is a JSON string with the boundary
        // as escaped text inside it, not a nested object.
        json += QStringLiteral(
                    R"({"PERSILID":"PS-%1","NOMOR":"%1","LUASTERTULIS":"250","BATASBIDANG":)"
                    R"("{\"type\":\"Polygon\",\"coordinates\":[[[107.61, -6.9], [107.62, -6.9], )"
                    R"([107.62, -.91], [107.61, -6.9]]]}"})")
                    .arg(i)
                    .toUtf8();
    }
    json += "]}";
    return json;
}

void BM_ReadBookSizedDetail(benchmark::State& state)
{
    const QByteArray json = bookJson();
    for (auto _ : state) {
        // Parsing the text is timed together with the field reading.
        const BookSized book = readRecord<BookSized>(jsonObjectFromText(json, "BookSized"));
        benchmark::DoNotOptimize(book.rawCatatan->size());
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}
BENCHMARK(BM_ReadBookSizedDetail)->Unit(benchmark::kMillisecond);

void BM_WriteBookSizedDetail(benchmark::State& state)
{
    // Read once before the loop, so only the encoding is timed.
    const BookSized book = readRecord<BookSized>(jsonObjectFromText(bookJson(), "BookSized"));
    for (auto _ : state) {
        const QByteArray out = encodeRecord(book);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_WriteBookSizedDetail)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
