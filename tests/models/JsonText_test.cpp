#include "models/BookDetails.h"
#include "models/FieldKinds.h"
#include "models/FieldTable.h"
#include "models/StoredVersion.h"
#include "TestJson.h"

#include <QJsonArray>
#include <QThreadPool>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <latch>
#include <string>

namespace {

// The member "v" of {"v": json} through the fast tree, and through Qt's.
struct TwoTreesValue {
    JsonText text;
    JsonIn fast;
    JsonIn qt;
};

TwoTreesValue twoTreesOf(const char* json)
{
    const QByteArray doc = QByteArray("{\"v\":") + json + "}";
    JsonText text = JsonText::object(doc, "test");
    const JsonIn fast = text.root().member(QLatin1String("v"));
    return {std::move(text), fast, JsonIn(objectOf(doc).value(QLatin1String("v")))};
}

std::string twoTreesMessageOf(const QByteArray& json, bool fastTree)
{
    try {
        if (fastTree)
            (void)JsonText::object(json, "Thing");
        else
            (void)jsonObjectFromText(json, "Thing");
    } catch (const ModelError& e) {
        return e.what();
    }
    return "accepted";
}

} // namespace

// Whole numbers stay whole and decimals keep the value sent, as Qt's parser delivers them.
TEST(JsonText, ValuesMeanWhatQtsParserMakesOfThem)
{
    const char* cases[] = {
        "12.0", "1e3", "0.1e1", "-0", "-0.0", "7", "-9007199254740993", "9007199254740993",
        "9223372036854775807", "-9223372036854775808", "9223372036854775808", "1e19",
        "1.5", "0.1", "-2.5e-3", "5e-1",
        "\"A1  \\u00a0\"", "\"\\u00e9\\ud83d\\ude00 <br/>\"", "\"\"", "true", "false", "null",
        "\"PERSIL-0001 BLOK A/12 RT 03 RW 04\"", "\"PERSIL-0001 BLOK A/12 RT 03 RW 04 \\u00e9\"",
        "[1, 2.5, \"x\", null]", "{\"b\": 1, \"a\": [12.0, {\"$date\": \"2020-01-01\"}]}",
    };
    for (const char* c : cases) {
        const TwoTreesValue v = twoTreesOf(c);
        ASSERT_TRUE(v.text.fast()) << c;
        EXPECT_EQ(v.fast.type(), v.qt.type()) << c;
        EXPECT_EQ(v.fast.toInteger(), v.qt.toInteger()) << c;
        const double a = v.fast.toDouble(), b = v.qt.toDouble();
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a) == 0 || a == b, true) << c;
        EXPECT_EQ(v.fast.toString(), v.qt.toString()) << c;
        EXPECT_EQ(v.fast.toBool(), v.qt.toBool()) << c;
        EXPECT_EQ(jsonValueText(v.fast), jsonValueText(v.qt)) << c;
        EXPECT_EQ(v.fast.toJsonValue(), v.qt.toJsonValue()) << c;
        EXPECT_EQ(v.fast.size(), v.qt.size()) << c;
    }
    EXPECT_EQ(kind::Integer::read(twoTreesOf("12.0").fast), 12);
    EXPECT_EQ(kind::DecimalAsSent::read(twoTreesOf("0.25").fast), 0.25);
}

// What the fast reader refuses, Qt's parser decides: same values, same error texts.
TEST(JsonText, RefusedTextGoesToQtsParser)
{
    for (const QByteArray& json : {QByteArray(R"({"v": "a\ud800"})"),
                                   QByteArray(R"({"v": 123456789012345678901234567890})")}) {
        const JsonText text = JsonText::object(json, "Thing");
        EXPECT_FALSE(text.fast()) << json.constData();
        EXPECT_EQ(text.root().member(QLatin1String("v")).toJsonValue(), objectOf(json).value("v"))
            << json.constData();
    }

    const QByteArray broken[] = {"{\"v\": [1, 2", "{\"v\": 1e400}", "[1, 2]", "5", "",
                                 "{\"v\": \"\xff\"}", "{\"v\": 1} x"};
    for (const QByteArray& json : broken) {
        const std::string qt = twoTreesMessageOf(json, false);
        EXPECT_NE(qt, "accepted") << json.constData();
        EXPECT_EQ(twoTreesMessageOf(json, true), qt) << json.constData();
    }
}

// A text is refused exactly when Qt's parser refuses it, with Qt's error text, whichever reader
// takes it first: numbers that round to zero or beyond the largest double, beside near misses
// that both take (zero itself, the smallest doubles, such texts inside strings).
TEST(JsonText, RefusesWhatQtsParserRefuses)
{
    const std::string tinyWithoutExponent = "0." + std::string(330, '0') + "1";
    const struct {
        std::string value;
        bool refused;
    } cases[] = {
        {"1e-999", true}, {"-1e-999", true}, {"1e-400", true}, {"2.4703282292062327e-324", true},
        {"1e-99999999999999999999", true}, {tinyWithoutExponent, true}, {"[0.0, 1e-999]", true},
        {"{\"BPHTB\": 0.0, \"x\": 1E-400}", true}, {"[\"a\\\\\", 1e-999]", true},
        {"1e999", true}, {"-1e400", true}, {"1.7976931348623159e308", true}, {"1e99999999999999999999", true},
        {"0.0", false}, {"0e-999", false}, {"-0.0", false}, {"4.9e-324", false}, {"1e-320", false},
        {"100000000000000000000000e-330", false}, {"1E+2", false}, {"1.7976931348623157e308", false},
        {"[0.0, \"1e-999\"]", false}, {"[0.0, \"a\\\"1e-999\"]", false}, {"[0.0, \"\\\\\\\\\"]", false},
    };
    for (const auto& c : cases) {
        const QByteArray doc = QByteArray("{\"v\": ") + c.value.c_str() + "}";
        QJsonParseError error;
        const QJsonDocument qt = QJsonDocument::fromJson(doc, &error);
        ASSERT_EQ(error.error != QJsonParseError::NoError, c.refused) << c.value << ": " << error.errorString().toStdString();
        const std::string message = twoTreesMessageOf(doc, true);
        EXPECT_EQ(message, twoTreesMessageOf(doc, false)) << c.value;
        if (!c.refused)
            EXPECT_EQ(JsonText::object(doc, "Thing").root().member(QLatin1String("v")).toJsonValue(),
                      qt.object().value("v")) << c.value;
    }
}

// However many threads read texts, one after another or at once, the process keeps one spare
// parser: the pool hands each read to another idle thread, and a spare per thread would keep a
// parser grown for a large text on every thread it ever used.
TEST(JsonText, SpareParsersAreBoundedAcrossThreads)
{
    QByteArray big = "{\"list\":[";
    for (int i = 0; i < 20000; ++i)
        big += QByteArray::number(i) + ',';
    big += "0]}";
    constexpr int threads = 4;
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    pool.setExpiryTimeout(-1);
    {
        // Every thread of the pool holds a text of its own at once.
        std::latch allRead(threads);
        for (int i = 0; i < threads; ++i)
            pool.start([&] {
                const JsonText text = JsonText::object(big, "test");
                EXPECT_TRUE(text.fast());
                allRead.arrive_and_wait();
            });
        pool.waitForDone();
    }
    EXPECT_EQ(JsonText::keptParsers(), 1u);
    for (int i = 0; i < 3 * threads; ++i) {
        pool.start([&] { EXPECT_EQ(JsonText::object(big, "test").root().member(QLatin1String("list")).size(), 20001); });
        pool.waitForDone();
        EXPECT_EQ(JsonText::keptParsers(), 1u);
    }
}

// A key sent twice counts with its last value, as in Qt's tree; keys of other records and
// unknown keys do not disturb the one pass.
TEST(JsonText, RepeatedKeysKeepTheLastValue)
{
    const QByteArray json = R"({"DOKUMENHAKID": "DH-1", "x": 1, "DOKUMENHAKID": "DH-2"})";
    EXPECT_EQ(readRecordFromText<RightsDocument>(json, "RightsDocument").DOKUMENHAKID, "DH-2");
    EXPECT_EQ(readRecord<RightsDocument>(objectOf(json)).DOKUMENHAKID, "DH-2");
}

// The details read from text give what they give when read from Qt's objects.
TEST(JsonText, DetailsReadAlikeFromTextAndObject)
{
    const QByteArray land = fixtureBytes("land_book_detail.json");
    ASSERT_TRUE(JsonText::object(land, "LandBookDetail").fast());
    EXPECT_EQ(encodeLandBookDetail(parseLandBookDetail(land)),
              encodeLandBookDetail(parseLandBookDetail(objectOf(land))));
    const QByteArray strata = fixtureBytes("strata_book_detail.json");
    EXPECT_EQ(encodeStrataBookDetail(readRecordFromText<StrataBookDetail>(strata, "StrataBookDetail")),
              encodeStrataBookDetail(parseStrataBookDetail(objectOf(strata))));
    const QByteArray mortgage = fixtureBytes("mortgage_book_detail.json");
    EXPECT_EQ(encodeMortgageBookDetail(readRecordFromText<MortgageBookDetail>(mortgage, "MortgageBookDetail")),
              encodeMortgageBookDetail(parseMortgageBookDetail(objectOf(mortgage))));

    // Errors name the same record and key either way, the first bad member in table order.
    QJsonObject bad = objectOf(land);
    QJsonArray entries = bad.value("rawCatatan").toArray();
    QJsonObject second = entries.at(1).toObject();
    second["URUTAN"] = "7";
    second["CATATANID"] = QJsonArray{};
    second["KOLOM1"] = 5; // sorts before URUTAN, stands after it in the table
    entries[1] = second;
    bad["rawCatatan"] = entries;
    const QByteArray badText = QJsonDocument(bad).toJson();
    std::string fromObject, fromText;
    try { (void)parseLandBookDetail(bad); } catch (const ModelError& e) { fromObject = e.what(); }
    try { (void)parseLandBookDetail(badText); } catch (const ModelError& e) { fromText = e.what(); }
    EXPECT_NE(fromObject.find("RegisterEntry.URUTAN: is not an integer"), std::string::npos) << fromObject;
    EXPECT_EQ(fromText, fromObject);
}

// A key is found from either tree only when it is the very key added: keys that share their
// length and their first and last eight bytes, a prefix, a key too long for the short compare,
// and a UTF-16 key whose units' low bytes spell an added key.
TEST(JsonText, KeyIndexFindsOnlyTheKeysAdded)
{
    const std::string longKey(300, 'K');
    const std::string longOther = std::string(299, 'K') + 'L';
    JsonKeyIndex index;
    const char* added[] = {"BATASBIDANGTANAHAB", "BATASBIDXNGTANAHAB", "BATASBIDAXGTANAHAB",
                           "ABC", "A", longKey.c_str()};
    for (int i = 0; i < int(std::size(added)); ++i)
        ASSERT_EQ(index.add(added[i]), i);
    EXPECT_EQ(index.add("ABC"), 3);

    const struct {
        std::string key;
        int expected;
    } cases[] = {
        {"BATASBIDANGTANAHAB", 0}, {"BATASBIDXNGTANAHAB", 1}, {"BATASBIDAXGTANAHAB", 2},
        {"BATASBIDYYGTANAHAB", -1}, {"ABC", 3}, {"AB", -1}, {"ABCD", -1}, {"A", 4},
        {"", -1}, {longKey, 5}, {longOther, -1}, {std::string("AB\0", 3), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(index.find(JsonKey{c.key, {}, false}), c.expected) << c.key;
        const QString wide = QString::fromStdString(c.key);
        EXPECT_EQ(index.find(JsonKey{{}, wide, true}), c.expected) << c.key;
    }
    const QString beyondLatin1 = QString::fromUtf16(u"\u0141BC"); // low byte of U+0141 is 'A'
    EXPECT_EQ(index.find(JsonKey{{}, beyondLatin1, true}), -1);
}

// Parsers are reused from one text to the next: a text still held keeps its own values while
// others are read, and a text far larger than the one before it reads whole.
TEST(JsonText, TextsReadInTurnKeepTheirOwnValues)
{
    const auto textOf = [](const JsonText& t) {
        return t.root().member(QLatin1String("v")).toString();
    };
    const JsonText first = JsonText::object(R"({"v":"one"})", "test");
    {
        const JsonText second = JsonText::object(R"({"v":"two"})", "test");
        EXPECT_EQ(textOf(second), u"two");
        EXPECT_EQ(textOf(first), u"one");
    }
    QByteArray big = "{\"list\":[";
    for (int i = 0; i < 20000; ++i)
        big += QByteArray::number(i) + ',';
    big += "0],\"v\":\"three\"}";
    const JsonText third = JsonText::object(big, "test");
    ASSERT_TRUE(third.fast());
    EXPECT_EQ(textOf(third), u"three");
    EXPECT_EQ(third.root().member(QLatin1String("list")).size(), 20001);
    EXPECT_EQ(textOf(first), u"one");
    const JsonText fourth = JsonText::object(R"({"v":"four"})", "test");
    EXPECT_EQ(textOf(fourth), u"four");
    EXPECT_EQ(textOf(third), u"three");
}
