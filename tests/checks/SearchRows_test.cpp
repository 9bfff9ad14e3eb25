/*
 * Checks how search answers become typed rows and how those rows become list tiles, without a page
 * or a network. Each test hands `readSearchRows` a response built from literal JSON, and the tile
 * functions turn the rows it returns into marks, titles and subtitles. The last test covers the
 * other way out: the thrown `SearchFailed` and the notice made from it.
 */
#include "checks/landbook/LandBookSearch.h"
#include "checks/mortgage/MortgageBookSearch.h"
#include "checks/survey/MeasurementDocumentSearch.h"
#include "search/SearchQuery.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

ApiResponse answer(const QByteArray& body, int status = 200)
{
    return ApiResponse{status, body, QStringLiteral("application/json")};
}

TEST(SearchRows, BookTilesShowValidationValidityAndElectronicMarks)
{
    // The leading mark follows the two validation dates: row a has both and is blue, row b has the
    // first alone and is green, row c has neither and is red. Row b also carries a past
    // VALIDSAMPAI, which changes the subtitle but not the leading mark.
    const QList<LandBookSearchRow> rows = readSearchRows<LandBookSearchRow>(answer(R"([
        {"DOKUMENHAKID": "a", "NOMOR": "00001", "TANGGALVALIDASI": "2020-01-01", "TANGGALREVALIDASI": "2021-01-01",
         "STATUSPROSES": "Elektronik"},
        {"DOKUMENHAKID": "b", "NOMOR": "00002", "TANGGALVALIDASI": "2020-01-01", "VALIDSAMPAI": "2019-03-05T00:00:00",
         "STATUSPROSES": "elektronik"},
        {"DOKUMENHAKID": "c", "KETERANGAN": null}
    ])"));
    ASSERT_EQ(rows.size(), 3);
    const SearchRowTile revalidated = bookSearchRowTile(rows[0]);
    EXPECT_EQ(revalidated.leading, RowMark::Blue);
    EXPECT_EQ(revalidated.title, "00001");
    EXPECT_EQ(revalidated.subtitle, "Masih Berlaku");
    EXPECT_EQ(revalidated.trailing, RowMark::Green);
    const SearchRowTile ended = bookSearchRowTile(rows[1]);
    EXPECT_EQ(ended.leading, RowMark::Green);
    EXPECT_EQ(ended.subtitle, "Tidak Berlaku (05 Maret 2019)");
    EXPECT_EQ(ended.trailing, RowMark::Red) << "the electronic mark compares exactly";
    EXPECT_EQ(bookSearchRowTile(rows[2]).leading, RowMark::Red);

    const QList<MortgageBookSearchRow> mortgage =
        readSearchRows<MortgageBookSearchRow>(answer(R"([{"DOKUMENHTID": "h", "STATUSPROSES": "Analog"}])"));
    const SearchRowTile tile = mortgageBookSearchRowTile(mortgage.at(0));
    EXPECT_FALSE(tile.trailing);
    EXPECT_EQ(tile.trailingText, "Analog");
}

TEST(SearchRows, MeasurementTilesNameTypeAndFullNumber)
{
    // VALIDSAMPAI comes here wrapped in a `$date` object. The second row leaves out both type and
    // number, so its title is the fallback words followed by the dot and nothing after it.
    const QList<MeasurementDocumentSearchRow> rows = readSearchRows<MeasurementDocumentSearchRow>(answer(R"([
        {"DOKUMENPENGUKURANID": "s", "TIPEDOKUMENID": "SU", "NOMORLENGKAP": "00012/2019", "TAHUN": 2019,
         "VALIDSAMPAI": {"$date": "2020-01-02T00:00:00"}},
        {"DOKUMENPENGUKURANID": "t", "TANGGALVALIDASI": "2021-01-01"}
    ])"));
    ASSERT_EQ(rows.size(), 2);
    const SearchRowTile first = measurementDocumentSearchRowTile(rows[0]);
    EXPECT_EQ(first.title, "SU.00012/2019");
    EXPECT_EQ(first.leading, RowMark::Red);
    EXPECT_EQ(first.subtitle, "Tidak Berlaku (02 Januari 2020)");
    const SearchRowTile second = measurementDocumentSearchRowTile(rows[1]);
    EXPECT_EQ(second.title, "Tanpa tipe.");
    EXPECT_EQ(second.leading, RowMark::Blue);
}

TEST(SearchRows, UnreadableAnswersAndOtherStatusesFailTheSearch)
{
    struct Case {
        ApiResponse response;
        int status;
    };
    // Status 0 stands for an answer that came with 200 but could not be read: an object in place
    // of the list, a row without its id, a field of the wrong JSON type, a text that breaks off.
    const QList<Case> cases{
        {answer("[]", 401), 401},
        {answer("[]", 404), 404},
        {answer(R"({"DOKUMENHAKID": "a"})"), 0},
        {answer(R"([{"NOMOR": "1"}])"), 0},
        {answer(R"([{"DOKUMENHAKID": "a", "NOMOR": 1}])"), 0},
        {answer(R"([{"DOKUMENHAKID": "a", "PRODUK": true}])"), 0},
        {answer(R"([5])"), 0},
        {answer("[{\"DOKU"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.response.body.toStdString());
        try {
            readSearchRows<LandBookSearchRow>(c.response);
            ADD_FAILURE() << "read";
        } catch (const SearchFailed& failed) {
            EXPECT_EQ(failed.status, c.status);
            EXPECT_EQ(searchFailureNotice(std::current_exception()).message,
                      c.status == 401 ? "Sessi anda sudah berakhir, silahkan logout dan login kembali"
                                      : "Terjadi kesalahan pada server");
        }
    }
    // An empty list is a successful search without rows, not a failure.
    EXPECT_EQ(readSearchRows<LandBookSearchRow>(answer("[]")).size(), 0);
}

} // namespace
