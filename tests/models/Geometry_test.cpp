/*
 * Follows GeoJSON from text to held shape and back: leading zeros are repaired, the text is
 * decoded to an object, the object is read into a type with fixed nesting, and the shape is
 * written with real numbers. The first tests take these steps one at a time. The later ones go
 * through Parcel and StrataUnit, where a geometry may arrive as a text inside a record and an
 * error has to name the member holding it.
 */
#include "models/Geometry.h"
#include "models/LandBookRecords.h"
#include "models/StrataRecords.h"
#include "TestJson.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, RepairPutsLeadingZerosBackInOrder)
{
    struct Case { const char* in; const char* out; };
    // A zero is put in only after an opening bracket or after a comma and a blank, with or without
    // a minus sign. In 10.5 a digit stands before the point, so nothing changes.
    const Case cases[] = {
        {"[.5, -.25]", "[0.5, -0.25]"},
        {"[-.5, .25]", "[-0.5, 0.25]"},
        {"[1,.5]", "[1,.5]"},          // no blank after the comma: left alone
        {"{\"a\":.5}", "{\"a\":.5}"},  // after a colon: left alone
        {".5", ".5"},                  // at the start: left alone
        {"[10.5, 2.25]", "[10.5, 2.25]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repairGeoJsonNumbers(c.in), c.out) << c.in;
}

TEST(Geometry, TextThatDoesNotDecodeFails)
{
    // "[1, 2]" is valid JSON but not an object, and "+2" is not a JSON number; both fail just like
    // text that is cut short.
    for (const char* bad : {R"({"type":"Polygon","coordinates":[[[1,2],[3,4])", "not json",
                            "[1, 2]", R"({"type":"Point","coordinates":[1,+2]})"})
        EXPECT_THROW(decodeGeometryValue(QJsonValue(QString(bad))), ModelError) << bad;
    // The JSON reader itself takes a bare point after a comma, so such text still decodes.
    const auto lenient = decodeGeometryValue(QJsonValue(R"({"coordinates":[1,.5]})"));
    ASSERT_TRUE(lenient);
    EXPECT_EQ(parseGeoPoint(*lenient).coordinates, (GeoPosition{1.0, 0.5}));
    EXPECT_THROW(decodeGeometryValue(QJsonValue(5)), ModelError);
    // A default QJsonValue is null, which means no geometry, while the number above is an error.
    EXPECT_EQ(decodeGeometryValue(QJsonValue()), std::nullopt);
}

TEST(Geometry, PolygonIsHeldAsMultiPolygon)
{
    const auto g = parseGeoMultiPolygon(objectOf(
        R"({"type":"Polygon","coordinates":[[[0,0],[4,0],[4,4],[0,0]],[[1,1],[2,1],[2,2],[1,1]]]})"));
    // A Polygon gets one more level around it: index 0 is the polygon, then come its rings and
    // their positions. Encoding writes the MultiPolygon form, so the type that was sent is not
    // restored.
    ASSERT_EQ(g.coordinates.size(), 1);
    EXPECT_EQ(g.coordinates[0].size(), 2); // outer ring and hole
    EXPECT_EQ(g.coordinates[0][1][2], (GeoPosition{2.0, 2.0}));
    EXPECT_EQ(encodeGeometry(g),
              R"({"type":"MultiPolygon","coordinates":[[[[0.0,0.0],[4.0,0.0],[4.0,4.0],[0.0,0.0]],)"
              R"([[1.0,1.0],[2.0,1.0],[2.0,2.0],[1.0,1.0]]]]})");
}

TEST(Geometry, ShapesAndTypes)
{
    // No "type" reads as a MultiPolygon; positions keep every number; integers become reals.
    const auto multi = parseGeoMultiPolygon(objectOf(R"({"coordinates":[[[[106,-6,12]]]]})"));
    EXPECT_EQ(multi.coordinates[0][0][0], (GeoPosition{106.0, -6.0, 12.0}));
    EXPECT_EQ(multi.type, "MultiPolygon");
    EXPECT_TRUE(parseGeoMultiPolygon(objectOf(R"({"type":"MultiPolygon","coordinates":[]})"))
                    .coordinates.isEmpty());
    const auto emptyPolygon = parseGeoMultiPolygon(objectOf(R"({"type":"Polygon","coordinates":[]})"));
    // The extra level is added even around nothing, giving one polygon without rings, whereas the
    // empty MultiPolygon above holds no polygon.
    ASSERT_EQ(emptyPolygon.coordinates.size(), 1);
    EXPECT_TRUE(emptyPolygon.coordinates[0].isEmpty());

    // These fail for different reasons: two have a type that is not a polygon, one has a text
    // where a number belongs, and one has no coordinates.
    for (const char* bad : {R"({"type":"Point","coordinates":[1,2]})",
                            R"({"type":"LineString","coordinates":[[1,2],[3,4]]})",
                            R"({"type":"Polygon","coordinates":[[["1",2]]]})",
                            R"({"type":"Polygon"})"})
        EXPECT_THROW(parseGeoMultiPolygon(objectOf(bad)), ModelError) << bad;

    // The type sent is ignored for a point; the coordinates decide, and the result is labelled
    // Point.
    const auto point = parseGeoPoint(objectOf(R"({"type":"Polygon","coordinates":[107.5,-6.25]})"));
    EXPECT_EQ(point.type, "Point");
    EXPECT_EQ(point.coordinates, (GeoPosition{107.5, -6.25}));

    // A single line is wrapped in the same way as a polygon, into a list with one line.
    const auto line = parseUnitLine(objectOf(R"({"type":"LineString","coordinates":[[0,0],[1,1]]})"));
    EXPECT_EQ(line.coordinates.size(), 1);
    EXPECT_EQ(line.type, "MultiLineString");

    // No type is set here, so the one in the output comes from the encoder or the struct's
    // default.
    GeoLineString preview;
    preview.coordinates = {{1.5, 2.0}, {3.0, 4.25}};
    EXPECT_EQ(encodeGeometry(preview), R"({"type":"LineString","coordinates":[[1.5,2.0],[3.0,4.25]]})");
}

TEST(Geometry, BoundaryTextIsRepairedAndWrittenBackAsObject)
{
    // The boundary arrives as JSON text within JSON, so it is decoded a second time, after [.5,
    // -.25] has become [0.5, -0.25].
    const Parcel p = parseParcel(
        objectOf(R"({"BATASBIDANG":"{\"type\":\"Polygon\",\"coordinates\":[[[.5, -.25], [1, 2]]]}"})"));
    ASSERT_TRUE(p.BATASBIDANG);
    EXPECT_EQ(p.BATASBIDANG->coordinates[0][0][0], (GeoPosition{0.5, -0.25}));
    // toObject gives an empty object for a text, so the type check below also proves that the
    // boundary was written as an object.
    const QJsonObject written = objectOf(encodeParcel(p)).value("BATASBIDANG").toObject();
    EXPECT_EQ(written.value("type").toString(), "MultiPolygon");
}

TEST(Geometry, BrokenBoundaryNamesRecordAndKey)
{
    try {
        parseParcel(objectOf(R"({"BATASBIDANG":"{\"type\":\"Polygon\",\"coordinates\":[[[1,"})"));
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_EQ(e.record(), "Parcel");
        EXPECT_EQ(e.key(), "BATASBIDANG");
    }
    try {
        // Here the boundary is already an object and only its nesting is wrong, so the error names
        // the geometry's own member after the ">".
        parseParcel(objectOf(R"({"BATASBIDANG":{"type":"Polygon","coordinates":[[[1,"x"]]]}})"));
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_STREQ(e.what(), "Parcel.BATASBIDANG > GeoMultiPolygon.coordinates: does not have the "
                               "expected nesting");
    }
}

// LUASTERTULIS is given each time so that it cannot be the cause of the error. A null entry in a
// drawing list is refused, while null for the whole list means there are no drawings.
TEST(Geometry, UnitDrawingsMustBeTexts)
{
    EXPECT_THROW(parseStrataUnit(objectOf(
                     R"({"LUASTERTULIS":1,"POLIGON":[{"type":"Polygon","coordinates":[]}]})")),
                 ModelError);
    EXPECT_THROW(parseStrataUnit(objectOf(R"({"LUASTERTULIS":1,"GARIS":[null]})")), ModelError);
    const StrataUnit u = parseStrataUnit(objectOf(R"({"LUASTERTULIS":1,"POLIGON":null})"));
    EXPECT_EQ(u.POLIGON, std::nullopt);
}

} // namespace
