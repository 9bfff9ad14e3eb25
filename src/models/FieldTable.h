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
#include <utility>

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
constexpr const char* readKeyOf(const Field<R, M, K>& f)
{
    return f.readKey;
}
template <class K>
constexpr const char* readKeyOf(const TestedField<K>& f)
{
    return f.key;
}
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

template <class R>
inline constexpr std::size_t fieldCount = std::remove_cvref_t<decltype(Schema<R>::fields)>::size;

// The keys R's table reads, numbered once per record type: each field's read key and, where it
// also takes its written key, that one.
template <class R>
struct FieldKeys {
    JsonKeyIndex index;
    std::array<int, fieldCount<R>> first{};
    std::array<int, fieldCount<R>> second{};

    FieldKeys()
    {
        std::size_t i = 0;
        Schema<R>::fields.each([&](const auto& f) {
            first[i] = index.add(readKeyOf(f));
            second[i] = index.add(secondKeyOf(f));
            ++i;
        });
    }
};

template <class R>
const FieldKeys<R>& fieldKeysOf()
{
    static const FieldKeys<R> keys;
    return keys;
}

inline const JsonIn& valueAt(const JsonIn* found, int key)
{
    static const JsonIn none;
    return key < 0 ? none : found[key];
}

template <class R, class M, class K>
void readField(R& r, const JsonIn* found, int key, int second, const Field<R, M, K>& f)
{
    if (!f.readKey)
        return;
    const JsonIn* v = &valueAt(found, key);
    if (second >= 0 && kind::absent(*v))
        v = &valueAt(found, second);
    try {
        r.*(f.member) = K::read(*v);
    } catch (ModelError& e) {
        e.addContext(Schema<R>::name, f.readKey);
        throw;
    }
}

template <class R, class K>
void readField(R&, const JsonIn* found, int key, int, const TestedField<K>& f)
{
    try {
        (void)K::read(valueAt(found, key));
    } catch (ModelError& e) {
        e.addContext(Schema<R>::name, f.key);
        throw;
    }
}

template <class R, class M, class K>
void writeField(JsonWriter& w, const R& r, const Field<R, M, K>& f)
{
    if (!f.writeKey)
        return;
    w.key(f.writeKey);
    K::write(w, r.*(f.member));
}

template <class R, class K>
void writeField(JsonWriter&, const R&, const TestedField<K>&)
{
}

} // namespace fieldtable_detail

// Reads the members of R's table into r. A record that holds more than its table (and so
// specialises readRecord/writeRecord) builds on this and on writeFields.
template <class R>
void readFields(R& r, const JsonIn& object)
{
    using namespace fieldtable_detail;
    const FieldKeys<R>& keys = fieldKeysOf<R>();
    // At most two keys per field; the values stay in the object's tree.
    std::array<JsonIn, 2 * fieldCount<R> + 1> found;
    object.forEachMember([&](const JsonKey& key, const JsonIn& value) {
        if (const int k = keys.index.find(key); k >= 0)
            found[std::size_t(k)] = value;
    });
    std::size_t i = 0;
    Schema<R>::fields.each([&](const auto& f) {
        readField(r, found.data(), keys.first[i], keys.second[i], f);
        ++i;
    });
}

// Writes the keys of R's table into the object being written, without its braces.
template <class R>
void writeFields(JsonWriter& w, const R& record)
{
    Schema<R>::fields.each([&](const auto& f) { fieldtable_detail::writeField(w, record, f); });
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

template <class R>
void writeRecord(JsonWriter& w, const R& record)
{
    w.beginObject();
    writeFields(w, record);
    w.endObject();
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
