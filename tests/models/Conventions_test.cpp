/*
 * Checks how single JSON values and whole records are read and written. The first tests wrap a
 * literal in an object, take the value out and hand it to a kind's static read, or collect what
 * the kind's write puts out. The later ones send two small records through their field tables with
 * readRecord and encodeRecord. A refusal shows up as a ModelError, and the last test fixes the
 * wording of that error. The tests share only constants and helpers, so they can run in any order.
 */
#include "models/FieldKinds.h"
#include "models/FieldTable.h"
#include "TestJson.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The wrapping is needed because QJsonDocument expects an object or array at the top, so a bare 5
// would not parse. A literal with a typing error gives an Undefined value, just as an absent key
// does, so it would quietly test the wrong case.
QJsonValue valueOf(const char* json)
{
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + json + "}").object().value("v");
}

// Undefined is what QJsonObject::value returns for an absent key; it is a different type from JSON
// null, so both need their own cases.
const QJsonValue missing = QJsonValue(QJsonValue::Undefined);

template <class K>
QByteArray written(const typename K::Value& v)
{
    QByteArray out;
    JsonWriter w(out);
    K::write(w, v);
    return out;
}

// Only a ModelError counts as a refusal. Any other exception leaves this helper and fails the
// calling test.
template <class K>
bool refuses(const QJsonValue& v)
{
    try {
        (void)K::read(v);
        return false;
    } catch (const ModelError&) {
        return true;
    }
}

TEST(Conventions, IdTexts)
{
    struct Case { const char* json; const char* expected; };
    // Blanks go from the end only: " A1" keeps its leading one, while a no-break space, an
    // ideographic space and a tab after A1 are all dropped. Null becomes the four-letter text
    // "null", not an empty one.
    const Case cases[] = {
        {"42", "42"},
        {"\"A1  \"", "A1"},
        {"\" A1\"", " A1"},
        {"\"A1\\u00a0\\u3000\\t\"", "A1"},
        {"\"  \"", ""},
        {"12.5", "12.5"},
        {"null", "null"},
        {"true", "true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kind::IdText::read(valueOf(c.json)), QString::fromUtf8(c.expected)) << c.json;
    EXPECT_EQ(kind::IdText::read(missing), "null");
    // Unlike IdText, this kind keeps absence apart from the text "null", and writes it as a bare
    // JSON null.
    EXPECT_EQ(kind::IdTextKept::read(missing), std::nullopt);
    EXPECT_EQ(kind::IdTextKept::read(valueOf("7")), "7");
    EXPECT_EQ(written<kind::IdTextKept>(std::nullopt), "null");
}

TEST(Conventions, TextsAreNeitherTrimmedNorConverted)
{
    EXPECT_EQ(kind::Text::read(valueOf("\" a \"")), " a ");
    EXPECT_EQ(kind::Text::read(valueOf("null")), std::nullopt);
    EXPECT_TRUE(refuses<kind::Text>(valueOf("5")));
    EXPECT_TRUE(refuses<kind::RequiredText>(missing));
    // Required means present, not filled: an empty text passes where a missing one is refused.
    EXPECT_EQ(kind::RequiredText::read(valueOf("\"\"")), "");
    EXPECT_EQ(written<kind::Text>(std::nullopt), "null");
    EXPECT_EQ(written<kind::Text>(QString::fromUtf8("\"é\"\n\x01")), "\"\\\"é\\\"\\n\\u0001\"");
}

TEST(Conventions, Integers)
{
    EXPECT_EQ(kind::Integer::read(valueOf("7")), 7);
    // This is -(2^53 + 1), which a double cannot hold. A reader going through double would return
    // a neighbouring number and fail here.
    EXPECT_EQ(kind::Integer::read(valueOf("-9007199254740993")), -9007199254740993LL);
    EXPECT_EQ(kind::Integer::read(missing), std::nullopt);
    EXPECT_TRUE(refuses<kind::Integer>(valueOf("\"7\"")));
    EXPECT_TRUE(refuses<kind::Integer>(valueOf("7.5")));
    EXPECT_EQ(kind::IntegerOrZero::read(missing), 0);
    EXPECT_TRUE(refuses<kind::RequiredInteger>(valueOf("null")));
    EXPECT_EQ(written<kind::Integer>(std::nullopt), "null");
}

TEST(Conventions, Decimals)
{
    EXPECT_EQ(kind::DecimalFromText::read(valueOf("12.5")), 12.5);
    EXPECT_EQ(kind::DecimalFromText::read(valueOf("\"12.5\"")), 12.5);
    // Blanks around the number are ignored and the exponent counts: -1.5 times 100 is -150.
    EXPECT_EQ(kind::DecimalFromText::read(valueOf("\" -1.5e2 \"")), -150.0);
    EXPECT_EQ(kind::DecimalFromText::read(valueOf("\".5\"")), 0.5);
    EXPECT_EQ(kind::DecimalFromText::read(missing), std::nullopt);
    // An empty text is refused rather than taken as absent. NaN and infinity have no JSON number
    // form, so they could not be written back as numbers.
    for (const char* bad : {"\"12,5\"", "\"abc\"", "\"\"", "\"NaN\"", "\"inf\"", "\"1e\"", "true", "[]"})
        EXPECT_TRUE(refuses<kind::DecimalFromText>(valueOf(bad))) << bad;
    EXPECT_TRUE(refuses<kind::RequiredDecimalFromText>(missing));
    EXPECT_EQ(kind::DecimalAsSent::read(valueOf("0.25")), 0.25);
    EXPECT_EQ(kind::DecimalAsSent::read(valueOf("1500000")), 1500000.0);
    EXPECT_TRUE(refuses<kind::DecimalAsSent>(valueOf("\"0.25\"")));
    // A whole number keeps its ".0" when written, so it still looks like a decimal to whoever
    // reads the output.
    EXPECT_EQ(written<kind::DecimalAsSent>(150.0), "150.0");
    EXPECT_EQ(written<kind::DecimalAsSent>(0.1), "0.1");
    EXPECT_EQ(written<kind::DecimalAsSent>(std::nullopt), "null");
}

TEST(Conventions, Flags)
{
    EXPECT_EQ(kind::Flag::read(valueOf("false")), false);
    EXPECT_TRUE(refuses<kind::Flag>(valueOf("\"true\"")));
    EXPECT_TRUE(refuses<kind::RequiredFlag>(missing));
}

TEST(Conventions, DatesFromTextOrDateObject)
{
    const QString day = "2021-03-04T00:00:00";
    EXPECT_EQ(kind::DateText::read(valueOf("\"2021-03-04T00:00:00\"")), day);
    EXPECT_EQ(kind::DateText::read(valueOf("{\"$date\":\"2021-03-04T00:00:00\"}")), day);
    // An object without a date and one whose date is null both read as no date, the same as a
    // missing key.
    EXPECT_EQ(kind::DateText::read(valueOf("{}")), std::nullopt);
    EXPECT_EQ(kind::DateText::read(valueOf("{\"$date\":null}")), std::nullopt);
    EXPECT_EQ(kind::DateText::read(missing), std::nullopt);
    for (const char* bad : {"5", "true", "[]", "{\"$date\":5}", "{\"$date\":{\"x\":1}}"})
        EXPECT_TRUE(refuses<kind::DateText>(valueOf(bad))) << bad;
    // This kind insists on the object form and on its presence; only the date inside may be null.
    EXPECT_TRUE(refuses<kind::DateObject>(valueOf("\"2021-03-04\"")));
    EXPECT_TRUE(refuses<kind::DateObject>(missing));
    EXPECT_EQ(kind::DateObject::read(valueOf("{\"$date\":null}")), std::nullopt);
}

TEST(Conventions, DateWrittenWithOneZone)
{
    struct Case { const char* text; const char* written; };
    // A Z is added only where no zone stands at the end. The "-04" of a bare date is not mistaken
    // for an offset, so it gets one too, and an empty text becomes just "Z".
    const Case cases[] = {
        {"2021-03-04T00:00:00", "{\"$date\":\"2021-03-04T00:00:00Z\"}"},
        {"2021-03-04", "{\"$date\":\"2021-03-04Z\"}"},
        {"2021-03-04T00:00:00.000Z", "{\"$date\":\"2021-03-04T00:00:00.000Z\"}"},
        {"2021-03-04T07:00:00+07:00", "{\"$date\":\"2021-03-04T07:00:00+07:00\"}"},
        {"2021-03-04T07:00:00-0300", "{\"$date\":\"2021-03-04T07:00:00-0300\"}"},
        {"", "{\"$date\":\"Z\"}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodeDateValue({QString::fromUtf8(c.text)}), c.written) << c.text;
    // Read back and written again, a date stays as it was written the first time.
    const QByteArray once = written<kind::DateText>(QString("2021-03-04T00:00:00"));
    // The first write added a Z that the read keeps in the text, so a second write must not add
    // another.
    const auto again = kind::DateText::read(objectOf("{\"v\":" + once + "}").value("v"));
    EXPECT_EQ(written<kind::DateText>(again), once);
    EXPECT_EQ(written<kind::DateText>(std::nullopt), "null");
}

TEST(Conventions, KolomTextsGetOneLineBreakForm)
{
    // Only the exact form <br/> is rewritten; <BR/> and <br> pass through unchanged.
    EXPECT_EQ(kind::KolomText::read(valueOf("\"a<br/>b<br/><br/>c\"")), "a<br />b<br /><br />c");
    EXPECT_EQ(kind::KolomText::read(valueOf("\"a<br />b<BR/>c<br>\"")), "a<br />b<BR/>c<br>");
    EXPECT_TRUE(refuses<kind::KolomText>(valueOf("7")));
}

} // namespace

struct Inner {
    QString ID;
    bool operator==(const Inner&) const = default;
};
// A specialization has to stand in a namespace enclosing its template, which is why the unnamed
// namespace is closed before this and opened again later.
template <>
struct Schema<Inner> {
    static constexpr const char* name = "Inner";
    static constexpr auto fields = fieldList(field("ID", &Inner::ID, kind::idText));
};

struct Outer {
    std::optional<QList<Inner>> items;
    std::optional<Inner> one;
    std::optional<QString> note;
    bool operator==(const Outer&) const = default;
};
// "Items" is the key expected on reading and "ITEMS" the one written. EXTRA has no member behind
// it: its type is checked on reading, and nothing is written for it.
template <>
struct Schema<Outer> {
    static constexpr const char* name = "Outer";
    static constexpr auto fields = fieldList(
        field("Items", "ITEMS", &Outer::items, kind::listOf<Inner>),
        field("ONE", &Outer::one, kind::record<Inner>),
        tested("EXTRA", kind::integer),
        field("NOTE", &Outer::note, kind::text)
    );
};

namespace {

TEST(Conventions, AbsentListsStayAbsentAndEmptyListsStayEmpty)
{
    const Outer none = readRecord<Outer>(objectOf(R"({"Items":null})"));
    EXPECT_EQ(none.items, std::nullopt);
    EXPECT_EQ(encodeRecord(none), R"({"ITEMS":null,"ONE":null,"NOTE":null})");
    const Outer empty = readRecord<Outer>(objectOf(R"({"Items":[]})"));
    ASSERT_TRUE(empty.items);
    EXPECT_TRUE(empty.items->isEmpty());
    EXPECT_EQ(encodeRecord(empty), R"({"ITEMS":[],"ONE":null,"NOTE":null})");
}

// The output carries "ITEMS" while the input had "Items", so the last comparison holds only if
// reading accepts both keys. The ID sent as the number 1 is held as a text and compares equal
// after the second read.
TEST(Conventions, WrittenKeyReadsBackAndUnknownKeysAreDropped)
{
    const Outer read = readRecord<Outer>(objectOf(R"({"Items":[{"ID":1}],"ONE":{"ID":"x"},"Z":1})"));
    const QByteArray json = encodeRecord(read);
    EXPECT_FALSE(json.contains("\"Z\""));
    EXPECT_EQ(readRecord<Outer>(objectOf(json)), read);
}

TEST(Conventions, ErrorNamesRecordKeyAndPlaceButNotTheValue)
{
    try {
        readRecord<Outer>(objectOf(R"({"Items":[{"ID":1},"secret-value"]})"));
        // FAIL returns from the test instead of throwing, so the catch below does not swallow it.
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_EQ(e.record(), "Outer");
        EXPECT_EQ(e.key(), "Items");
        // Places count from zero: the first entry is good, and the bare text after it is entry 1.
        EXPECT_STREQ(e.what(), "Outer.Items[1]: is not an object");
    }
    try {
        readRecord<Outer>(objectOf(R"({"EXTRA":"secret-value"})"));
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_STREQ(e.what(), "Outer.EXTRA: is not an integer");
    }
    try {
        // The text breaks off inside a string, so an error quoting its surroundings would reveal
        // part of the value.
        jsonObjectFromText(R"({"Items":[{"ID":"secret-val)", "Outer");
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_FALSE(QString(e.what()).contains("secret"));
        EXPECT_TRUE(QString(e.what()).startsWith("Outer: is not valid JSON"));
    }
}

} // namespace
