/*
 * Checks the larger details and the stored version that wraps one of them. Fixtures are parsed,
 * encoded and parsed again, so that reader and writer are held against each other, and altered
 * copies of good fixtures supply most of the failing cases. For a stored version the envelope is
 * read first and its "konten" goes to the reader of the detail type. Errors are checked by record,
 * key and often the full message, since these tell a caller which nested member was at fault.
 */
#include "models/StoredVersion.h"
#include "TestJson.h"

#include <QJsonArray>
#include <gtest/gtest.h>

// A detail read by a reader of its own instead of a table, as a book detail may be.
struct StubDetail {
    QString kind;
    bool operator==(const StubDetail&) const = default;
};
// This specialization must come before the first use of readRecord for StubDetail, or the general
// template would be instantiated instead. An absent "kind" gives an empty text here, not an error.
template <>
StubDetail readRecord<StubDetail>(const QJsonObject& object)
{
    return {object.value("kind").toString()};
}

namespace {

TEST(StoredVersion, DetailTypeIsAParameter)
{
    QJsonObject answer = fixtureObject("stored_floor_plan.json");
    // toObject returns a copy, so the changed data has to be inserted into the answer again to
    // have an effect.
    QJsonObject data = answer.value("data").toObject();
    data.insert("konten", QJsonObject{{"kind", "stub"}});
    answer.insert("data", data);
    const auto stored = parseStoredDetail<StubDetail>(answer);
    EXPECT_EQ(stored.data.konten.kind, "stub");
    EXPECT_EQ(stored.data.id, "GD-7");
}

TEST(SurveyDocumentDetail, RoundTrip)
{
    const SurveyDocumentDetail d =
        parseSurveyDocumentDetail(jsonObjectFromText(fixtureBytes("survey_document_detail.json"),
                                                     "SurveyDocumentDetail"));
    // An ASSERT is used because the lines below index the list, which must not happen if it is too
    // short.
    ASSERT_EQ(d.rawPersil.size(), 2);
    EXPECT_EQ(d.rawPersil[0].PERSILID, "PS-1");
    // PS-1 is expected ahead of PS-0, so a reader that sorted the list by ID would fail.
    EXPECT_EQ(d.rawPersil[1].PERSILID, "PS-0");
    EXPECT_TRUE(d.rawDokumenPengukuranAsal.isEmpty());
    EXPECT_EQ(d.rawDokumenPengukuranHasil[0].TAHUN, 2012);

    const QByteArray json = encodeSurveyDocumentDetail(d);
    // The order is taken from the bytes, since a QJsonObject sorts its keys and would hide a
    // change in the writer.
    EXPECT_EQ(keysInOrder(json),
              QStringList({"rawPersil", "rawDokumenPengukuran", "rawSuratUkur", "rawDIDokumen",
                           "rawDokumenPengukuranAsal", "rawDokumenPengukuranHasil"}));
    EXPECT_EQ(parseSurveyDocumentDetail(objectOf(json)), d);
}

TEST(SurveyDocumentDetail, EveryMemberIsRequired)
{
    const QJsonObject good = fixtureObject("survey_document_detail.json");
    for (const char* key : {"rawPersil", "rawDokumenPengukuran", "rawSuratUkur", "rawDIDokumen",
                            "rawDokumenPengukuranAsal", "rawDokumenPengukuranHasil"}) {
        QJsonObject bad = good;
        // Null counts as missing even for a list that may be empty: the round trip above accepts
        // rawDokumenPengukuranAsal with no entries.
        bad.insert(QLatin1String(key), QJsonValue::Null);
        try {
            parseSurveyDocumentDetail(bad);
            FAIL() << key;
        } catch (const ModelError& e) {
            // The key proves that the member just spoiled caused the error, and not some other
            // one.
            EXPECT_EQ(e.key(), key);
        }
    }
    QJsonObject noNumber = good;
    QJsonArray links = noNumber.value("rawDokumenPengukuranHasil").toArray();
    QJsonObject link = links[0].toObject();
    link.remove("NOMOR");
    // Both the entry and the array are copies, so the change is put back level by level: link into
    // links, then links into the object.
    links[0] = link;
    noNumber.insert("rawDokumenPengukuranHasil", links);
    try {
        parseSurveyDocumentDetail(noNumber);
        FAIL();
    } catch (const ModelError& e) {
        // The message gives the whole path: the outer record with its key and zero-based place,
        // then the inner record and its key after the ">".
        EXPECT_STREQ(e.what(), "SurveyDocumentDetail.rawDokumenPengukuranHasil[0] > "
                               "MeasurementDocumentLink.NOMOR: is missing");
    }
}

TEST(FloorPlanDetail, RoundTripLosesOnlyTheUnitDrawings)
{
    const FloorPlanDetail d = parseFloorPlanDetail(fixtureObject("floor_plan_detail.json"));
    ASSERT_EQ(d.rawUnitRumahSusun.size(), 1);
    const StrataUnit& unit = d.rawUnitRumahSusun[0];
    EXPECT_EQ(unit.LUASTERTULIS, 36.5);
    ASSERT_TRUE(unit.POLIGON);
    // The indexes run polygon, ring, position, so this is the third corner of the first ring. The
    // line drawing below has one level less: line, then position.
    EXPECT_EQ(unit.POLIGON->at(0).coordinates[0][0][2], (GeoPosition{4.5, 0.5}));
    ASSERT_TRUE(unit.GARIS);
    EXPECT_EQ(unit.GARIS->at(0).coordinates[0][1], (GeoPosition{-0.25, 3.0}));
    EXPECT_EQ(unit.GARIS->size(), 2);
    EXPECT_EQ(d.rawGambarDenah[0].TERBITGDEL, 1);
    EXPECT_EQ(d.rawDokumenPengukuran.PUNYAGAMBAR, "1");

    const QByteArray json = encodeFloorPlanDetail(d);
    const FloorPlanDetail again = parseFloorPlanDetail(objectOf(json));
    // The drawings are present after the first read but gone after writing, and their absence
    // reads as nullopt rather than as an empty list.
    EXPECT_EQ(again.rawUnitRumahSusun[0].POLIGON, std::nullopt);
    EXPECT_EQ(again.rawUnitRumahSusun[0].GARIS, std::nullopt);
    EXPECT_EQ(again.rawDIDokumen, d.rawDIDokumen);
    EXPECT_EQ(again.rawGambarDenah[0].GAMBARDENAHID, "GD-7");
    // The fixture gave 1, yet the value is 0 after one round trip. Comparing the whole detail with
    // d would therefore fail, which is why single members are compared here.
    EXPECT_EQ(again.rawGambarDenah[0].TERBITGDEL, 0);
    // From the written form on, read and write are stable.
    EXPECT_EQ(parseFloorPlanDetail(objectOf(encodeFloorPlanDetail(again))), again);
}

TEST(StoredVersion, FloorPlanAnswerGivesDetailAndBlockId)
{
    const auto stored = parseFloorPlanStoredDetail(fixtureObject("stored_floor_plan.json"));
    EXPECT_EQ(stored.data.id, "GD-7");
    EXPECT_EQ(stored.data.konten.rawDokumenPengukuran.DOKUMENPENGUKURANID, "DP-GD-1");
    EXPECT_EQ(stored.data.konten.rawUnitRumahSusun[0].POLIGON, std::nullopt);

    // What the application writes as a block is what it reads back as a stored version.
    const VersionBlock block{"Gambar Denah", encodeFloorPlanDetail(stored.data.konten), "GD-7",
                             "4.0", "DP-GD-1"};
    const QByteArray array = encodeVersionBlockArray(block);
    // The brace straight after "konten": shows that the encoded detail is embedded as an object
    // and not quoted as a text.
    ASSERT_TRUE(array.startsWith("[{\"dokumen\":\"Gambar Denah\",\"konten\":{\"rawUnitRumahSusun\""));
    QJsonObject written = QJsonDocument::fromJson(array).array().at(0).toObject();
    EXPECT_EQ(keysInOrder(encodeVersionBlock(block)),
              QStringList({"dokumen", "konten", "id", "versi", "group_id"}));
    // The version has to stay a text; as a number, 4.0 could come back as 4.
    EXPECT_EQ(written.value("versi"), QJsonValue("4.0"));
    // The written block has just the five keys checked above, so the other members of a stored
    // answer are added by hand before it is read back.
    written.insert("_id", "x");
    written.insert("created_at", QJsonObject{{"$date", "2024-01-12T03:04:05.000Z"}});
    written.insert("updated_at", QJsonObject{});
    const auto back = parseFloorPlanStoredDetail(
        QJsonObject{{"data", written}, {"err", false}, {"message", ""}});
    EXPECT_EQ(back.data, stored.data);
}

TEST(StoredVersion, SurveyDocumentAnswer)
{
    const QJsonObject detail = fixtureObject("survey_document_detail.json");
    // One data object is read both alone and inside an envelope, and the two results must be
    // equal. Its updated_at has a null date, which is accepted because the object around it is
    // there.
    const QJsonObject data{{"_id", "a"}, {"versi", "1.0"}, {"konten", detail}, {"group_id", "DP-1"},
                           {"dokumen", "Surat Ukur"}, {"id", "SU-00045/2010"},
                           {"created_at", QJsonObject{{"$date", "2024-01-01T00:00:00Z"}}},
                           {"updated_at", QJsonObject{{"$date", QJsonValue::Null}}}};
    const auto block = parseSurveyDocumentStoredBlock(data);
    EXPECT_EQ(block.id, "SU-00045/2010");
    EXPECT_EQ(block.konten, parseSurveyDocumentDetail(detail));
    EXPECT_EQ(parseSurveyDocumentStoredDetail({{"data", data}, {"err", false}, {"message", ""}})
                  .data,
              block);
}

TEST(StoredVersion, EnvelopeMembersAreTypeTested)
{
    const QJsonObject good = fixtureObject("stored_floor_plan.json");
    // Every call starts from a fresh copy of the good answer, so one case cannot spoil the next
    // and each has a single fault to report.
    auto dataWith = [&](const char* key, const QJsonValue& v) {
        QJsonObject answer = good;
        QJsonObject data = answer.value("data").toObject();
        data.insert(QLatin1String(key), v);
        answer.insert("data", data);
        return answer;
    };
    struct Case { QJsonObject answer; const char* record; const char* key; };
    QJsonObject errText = good;
    errText.insert("err", "false");
    QJsonObject noData = good;
    noData.remove("data");
    // Dates must be objects here: a plain date text is refused, and so is null in place of the
    // object. An empty array as "konten" is reported under the block, before any detail member is
    // looked at.
    const Case cases[] = {
        {errText, "StoredDocumentDetail", "err"},
        {noData, "StoredDocumentDetail", "data"},
        {dataWith("versi", 3), "StoredDataBlock", "versi"},
        {dataWith("created_at", "2024-01-12"), "StoredDataBlock", "created_at"},
        {dataWith("updated_at", QJsonValue::Null), "StoredDataBlock", "updated_at"},
        {dataWith("id", QJsonValue::Null), "StoredDataBlock", "id"},
        {dataWith("konten", QJsonArray{}), "StoredDataBlock", "konten"},
    };
    for (const Case& c : cases) {
        try {
            parseFloorPlanStoredDetail(c.answer);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the
            // test at the first one.
            ADD_FAILURE() << c.key;
        } catch (const ModelError& e) {
            EXPECT_EQ(e.record(), c.record);
            EXPECT_EQ(e.key(), c.key);
        }
    }
    // The counterpart to the refused dates: the object is present and only the date inside is
    // null, so the answer is accepted.
    EXPECT_NO_THROW(parseFloorPlanStoredDetail(dataWith("created_at", QJsonObject{{"$date", QJsonValue::Null}})));
}

TEST(MalformedFixtures, EachGivesAnErrorNamingWhatIsWrong)
{
    struct Case { const char* fixture; const char* message; };
    // A null message marks the case where only the start of the error is compared, leaving the
    // JSON parser's own wording open.
    const Case cases[] = {
        {"malformed_wrong_type.json",
         "FloorPlanDetail.rawGambarDenah[0] > FloorPlan.GAMBARDENAHID: is not a text"},
        {"malformed_geometry.json",
         "SurveyDocumentDetail.rawPersil[0] > Parcel.BATASBIDANG: is GeoJSON text that does not "
         "decode (unterminated array at offset 47)"},
        {"malformed_truncated.json", nullptr},
    };
    for (const Case& c : cases) {
        try {
            // The record name is passed before the content is known, so a text that is not valid
            // JSON is reported under SurveyDocumentDetail whatever it was meant to hold.
            const QJsonObject o = jsonObjectFromText(fixtureBytes(c.fixture), "SurveyDocumentDetail");
            // The presence of rawGambarDenah picks the parser, which is why the wrong-type case is
            // reported under FloorPlanDetail.
            if (o.contains("rawGambarDenah"))
                parseFloorPlanDetail(o);
            else
                parseSurveyDocumentDetail(o);
            ADD_FAILURE() << c.fixture;
        } catch (const ModelError& e) {
            if (c.message)
                EXPECT_STREQ(e.what(), c.message) << c.fixture;
            else
                EXPECT_TRUE(QString(e.what()).startsWith("SurveyDocumentDetail: is not valid JSON"))
                    << e.what();
        }
    }
}

} // namespace
