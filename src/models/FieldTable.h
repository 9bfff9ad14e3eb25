#pragma once

// Field tables: one table per record drives both its reader and its writer.
//
// Declaring a record:
//
//     struct Owner {                                  // a plain value type
//         QString PEMILIKID;                          // member type = the kind's Value
//         std::optional<double> PORSI;
//         std::optional<QList<Owner>> RAWX;
//         bool operator==(const Owner&) const = default;
//     };
//     template <> struct Schema<Owner> {
//         static constexpr const char* name = "Owner";           // named in ModelError
//         static constexpr auto fields = fieldList(              // in the order written
//             field("PEMILIKID", &Owner::PEMILIKID, kind::idText),
//             field("RawX", "rawX", &Owner::RAWX, kind::listOf<Owner>),  // read key, write key
//             readOnly("TANPAPENERBITAN", &Owner::..., kind::integerOrZero), // not written
//             writeOnly("CATATANID", &Owner::..., kind::idText),            // not read
//             tested("NIK", kind::text)                                     // type-tested only
//         );
//     };
//     Owner parseOwner(const QJsonObject& o) { return readRecord<Owner>(o); }
//     QByteArray encodeOwner(const Owner& r) { return encodeRecord(r); }
//
// The writer writes the table's written keys in table order, an absent member as null; the
// reader takes the read keys in the same order and stops at the first value its kind refuses
// (ModelError names record and key). It goes over an object's members once, taking each value
// whose key the table reads, and then reads them in table order, so errors come as they did
// when each key was looked up in turn; of a key sent twice the last value counts. Where read and written keys differ, the reader also takes
// the written key when the read key is absent, so that what the application wrote reads back
// whole. Nested records are `kind::record<R>` / `kind::requiredRecord<R>`, lists
// `kind::listOf<R>` / `kind::requiredListOf<R>`; any type with the shape of a kind (see
// FieldKinds.h) can stand in a table. A record whose reading needs more than its table can
// declare `template <> R readRecord<R>(const JsonIn&);` in its header (an explicit
// specialisation, defined in its .cpp); nested uses (lists, stored versions) then take it.

#include "models/FieldKinds.h"
#include "models/JsonIn.h"
#include "models/JsonWriter.h"
#include "models/ModelError.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

template <class R>
struct Schema; // specialised once per record

// A record's fields, in table order. A flat list rather than a std::tuple: every header of the
// models declares tables of up to a hundred fields, and std::tuple's recursive constraints made
// each file that includes them seconds slower to compile.
namespace fieldtable_detail {
template <std::size_t I, class F>
struct FieldLeaf {
    F value;
};
template <class Indices, class... F>
struct FieldListOf;
template <std::size_t... I, class... F>
struct FieldListOf<std::index_sequence<I...>, F...> : FieldLeaf<I, F>... {
    static constexpr std::size_t size = sizeof...(F);

    // Calls f with each field in table order.
    template <class Fn>
    constexpr void each(Fn&& f) const
    {
        (f(static_cast<const FieldLeaf<I, F>&>(*this).value), ...);
    }
};
} // namespace fieldtable_detail

template <class... F>
using FieldList = fieldtable_detail::FieldListOf<std::index_sequence_for<F...>, F...>;

template <class... F>
constexpr FieldList<F...> fieldList(F... fields)
{
    return FieldList<F...>{{fields}...};
}

namespace fieldtable_detail {
template <std::size_t... I, class... A, std::size_t... J, class... B>
constexpr auto joinTwo(const FieldListOf<std::index_sequence<I...>, A...>& a,
                       const FieldListOf<std::index_sequence<J...>, B...>& b)
{
    return fieldList(static_cast<const FieldLeaf<I, A>&>(a).value...,
                     static_cast<const FieldLeaf<J, B>&>(b).value...);
}
} // namespace fieldtable_detail

// The fields of several lists, one after the other.
template <class L>
constexpr L joinFields(const L& list)
{
    return list;
}
template <class L1, class L2, class... Ls>
constexpr auto joinFields(const L1& a, const L2& b, const Ls&... rest)
{
    return joinFields(fieldtable_detail::joinTwo(a, b), rest...);
}

template <class R, class M, class K>
struct Field {
    using Record = R;
    using Kind = K;
    const char* readKey;  // nullptr: not read
    const char* writeKey; // nullptr: not written
    M R::*member;
    bool alsoReadsWriteKey;
};

template <class K>
struct TestedField {
    using Kind = K;
    const char* key;
};

namespace fieldtable_detail {
constexpr bool differs(const char* a, const char* b)
{
    return a && b && std::string_view(a) != std::string_view(b);
}
template <class M, class K>
constexpr void checkKind()
{
    static_assert(std::is_same_v<M, typename K::Value>,
                  "the member's type must be the Value of its kind");
}
} // namespace fieldtable_detail

template <class R, class M, class K>
constexpr Field<R, M, K> field(const char* key, M R::*member, K)
{
    fieldtable_detail::checkKind<M, K>();
    return {key, key, member, false};
}

template <class R, class M, class K>
constexpr Field<R, M, K> field(const char* readKey, const char* writeKey, M R::*member, K)
{
    fieldtable_detail::checkKind<M, K>();
    return {readKey, writeKey, member, fieldtable_detail::differs(readKey, writeKey)};
}

template <class R, class M, class K>
constexpr Field<R, M, K> readOnly(const char* key, M R::*member, K)
{
    fieldtable_detail::checkKind<M, K>();
    return {key, nullptr, member, false};
}

template <class R, class M, class K>
constexpr Field<R, M, K> writeOnly(const char* key, M R::*member, K)
{
    fieldtable_detail::checkKind<M, K>();
    return {nullptr, key, member, false};
}

template <class K>
constexpr TestedField<K> tested(const char* key, K)
{
    return {key};
}

template <class R>
R readRecord(const JsonIn& object);
template <class R>
R readRecord(const QJsonObject& object);
template <class R>
void writeRecord(JsonWriter& w, const R& record);
namespace kind {
template <class R>
void writeArrayOf(JsonWriter& w, const QList<R>& list);
}

namespace fieldtable_detail {

template <class R, class M, class K>
constexpr const char* secondKeyOf(const Field<R, M, K>& f)
{
    return f.readKey && f.alsoReadsWriteKey ? f.writeKey : nullptr;
}
template <class K>
constexpr const char* secondKeyOf(const TestedField<K>&)
{
    return nullptr;
}

// Each record's table is turned, once at first use, into plain descriptors: the code that
// reads and writes a field is one function per kind, and one loop (FieldTable.cpp) drives
// them for every record, rather than each record inlining every field of its own.
using ReadFn = void (*)(void* member, const JsonIn& value);
using WriteFn = void (*)(JsonWriter& w, const void* member);

struct FieldSlot {
    const char* readKey;   // nullptr: not read; also the key an error names
    const char* secondKey; // read where readKey is absent (the written key), or nullptr
    const char* writeKey;  // nullptr: not written
    std::ptrdiff_t offset; // of the member in the record; unused for a type-tested key
    ReadFn read;
    WriteFn write;
    int firstNumber = -1; // the keys' numbers in the record's index, -1 for none
    int secondNumber = -1;
};

struct RecordTable {
    const char* name;
    std::vector<FieldSlot> entries;
    JsonKeyIndex index;
};

template <class K>
void readInto(void* member, const JsonIn& value)
{
    *static_cast<typename K::Value*>(member) = K::read(value);
}
template <class K>
void readTested(void*, const JsonIn& value)
{
    (void)K::read(value);
}
template <class K>
void writeFrom(JsonWriter& w, const void* member)
{
    K::write(w, *static_cast<const typename K::Value*>(member));
}

template <class R, class M, class K>
FieldSlot slotOf(const R& sample, const Field<R, M, K>& f)
{
    const auto* base = reinterpret_cast<const unsigned char*>(&sample);
    const auto* member = reinterpret_cast<const unsigned char*>(&(sample.*(f.member)));
    return {f.readKey, secondKeyOf(f), f.writeKey, member - base, &readInto<K>, &writeFrom<K>};
}
template <class R, class K>
FieldSlot slotOf(const R&, const TestedField<K>& f)
{
    return {f.key, nullptr, nullptr, 0, &readTested<K>, nullptr};
}

// Numbers the entries' keys into the table's index.
void indexRecordTable(RecordTable& table);
void readWithTable(const RecordTable& table, void* record, const JsonIn& object);
void writeWithTable(const RecordTable& table, JsonWriter& w, const void* record);

template <class R>
RecordTable makeRecordTable()
{
    RecordTable table{Schema<R>::name, {}, {}};
    table.entries.reserve(std::remove_cvref_t<decltype(Schema<R>::fields)>::size);
    const R sample{}; // only to take the members' offsets
    Schema<R>::fields.each([&](const auto& f) { table.entries.push_back(slotOf(sample, f)); });
    indexRecordTable(table);
    return table;
}

template <class R>
const RecordTable& recordTableOf()
{
    static const RecordTable table = makeRecordTable<R>();
    return table;
}

} // namespace fieldtable_detail

// Reads the members of R's table into r. A record that holds more than its table (and so
// specialises readRecord/writeRecord) builds on this and on writeFields.
template <class R>
void readFields(R& r, const JsonIn& object)
{
    fieldtable_detail::readWithTable(fieldtable_detail::recordTableOf<R>(), &r, object);
}

// Writes the keys of R's table into the object being written, without its braces.
template <class R>
void writeFields(JsonWriter& w, const R& record)
{
    fieldtable_detail::writeWithTable(fieldtable_detail::recordTableOf<R>(), w, &record);
}

namespace fieldtable_detail {
template <class R>
concept hasTable = requires { Schema<R>::fields; };
}

// Builds R from one JSON object, or throws ModelError. A record without a table has a reader
// of its own, an explicit specialisation of the QJsonObject form, which gets Qt's object.
template <class R>
R readRecord(const JsonIn& object)
{
    if constexpr (fieldtable_detail::hasTable<R>) {
        R r{};
        readFields(r, object);
        return r;
    } else {
        return readRecord<R>(object.toObject());
    }
}

template <class R>
R readRecord(const QJsonObject& object)
{
    return readRecord<R>(JsonIn(object));
}

namespace fieldtable_detail {
// A record with a reader of its own but no writer: a table that holds it is still built (its
// writers are taken once for all fields), and writing it is a fault of the program.
[[noreturn]] void writeWithoutTable(const char* what);
} // namespace fieldtable_detail

template <class R>
void writeRecord(JsonWriter& w, const R& record)
{
    if constexpr (fieldtable_detail::hasTable<R>) {
        w.beginObject();
        writeFields(w, record);
        w.endObject();
    } else {
        fieldtable_detail::writeWithoutTable(typeid(R).name());
    }
}

// The JSON text of one record, keys in table order.
template <class R>
QByteArray encodeRecord(const R& record)
{
    return jsonText([&](JsonWriter& w) { writeRecord(w, record); });
}

// A JSON array of records.
template <class R>
QByteArray encodeRecords(const QList<R>& records)
{
    return jsonText([&](JsonWriter& w) { kind::writeArrayOf(w, records); });
}

// Turns JSON text into an object for the readers; truncated or broken text and a top value
// that is no object throw ModelError naming `what`.
QJsonObject jsonObjectFromText(const QByteArray& json, const char* what);
// The same for a top-level array (such as the owner answer).
QJsonArray jsonArrayFromText(const QByteArray& json, const char* what);

// Reads R from JSON text through the fast reader where it takes the text (JsonText); errors as
// jsonObjectFromText and readRecord give them.
template <class R>
R readRecordFromText(const QByteArray& json, const char* what)
{
    const JsonText text = JsonText::object(json, what);
    return readRecord<R>(text.root());
}

namespace kind {

// Reads each element of an array with readItem; an error names the element's index.
template <class T, class ReadItem>
QList<T> readEach(const JsonIn& array, ReadItem readItem)
{
    QList<T> list;
    list.reserve(array.size());
    array.forEachElement([&](qsizetype i, const JsonIn& item) {
        try {
            list.append(readItem(item));
        } catch (ModelError& e) {
            e.addIndex(i);
            throw;
        }
    });
    return list;
}
template <class T, class ReadItem>
QList<T> readEach(const QJsonArray& array, ReadItem readItem)
{
    QList<T> list;
    list.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        try {
            list.append(readItem(array.at(i)));
        } catch (ModelError& e) {
            e.addIndex(i);
            throw;
        }
    }
    return list;
}

// Reads each element of an array as R; an element that is no object ends the read.
template <class R>
QList<R> readArrayOf(const JsonIn& array)
{
    return readEach<R>(array, [](const JsonIn& item) {
        if (!item.isObject())
            throw ModelError(QStringLiteral("is not an object"));
        return readRecord<R>(item);
    });
}

template <class R>
void writeArrayOf(JsonWriter& w, const QList<R>& list)
{
    w.beginArray();
    for (const R& r : list)
        writeRecord(w, r);
    w.endArray();
}

template <class R>
struct Record {
    using Value = std::optional<R>;
    static Value read(const JsonIn& v)
    {
        if (absent(v))
            return std::nullopt;
        if (!v.isObject())
            throw ModelError(QStringLiteral("is not an object"));
        return readRecord<R>(v);
    }
    static void write(JsonWriter& w, const Value& r)
    {
        if (r)
            writeRecord(w, *r);
        else
            w.null();
    }
};

template <class R>
struct RequiredRecord {
    using Value = R;
    static Value read(const JsonIn& v)
    {
        if (absent(v))
            throw ModelError(QStringLiteral("is missing"));
        return *Record<R>::read(v);
    }
    static void write(JsonWriter& w, const Value& r) { writeRecord(w, r); }
};

template <class R>
struct ListOf {
    using Value = std::optional<QList<R>>;
    static Value read(const JsonIn& v)
    {
        if (absent(v))
            return std::nullopt;
        if (!v.isArray())
            throw ModelError(QStringLiteral("is not a list"));
        return readArrayOf<R>(v);
    }
    static void write(JsonWriter& w, const Value& list)
    {
        if (list)
            writeArrayOf(w, *list);
        else
            w.null();
    }
};

template <class R>
struct RequiredListOf {
    using Value = QList<R>;
    static Value read(const JsonIn& v)
    {
        if (absent(v))
            throw ModelError(QStringLiteral("is missing"));
        return *ListOf<R>::read(v);
    }
    static void write(JsonWriter& w, const Value& list) { writeArrayOf(w, list); }
};

template <class R>
inline constexpr Record<R> record{};
template <class R>
inline constexpr RequiredRecord<R> requiredRecord{};
template <class R>
inline constexpr ListOf<R> listOf{};
template <class R>
inline constexpr RequiredListOf<R> requiredListOf{};

} // namespace kind
