#pragma once

// One JSON value as the record readers take it, from either of two trees: Qt's (a QJsonValue:
// objects built in code, answers parsed elsewhere) or the fast text reader's (JsonText).
// Numbers mean the same in both, as Qt's parser delivers them: a whole number that fits in 64
// bits is an integer (12.0 and 1e3 too), any other number a double.
//
// A value of the fast tree points into its JsonText and is valid while that lives.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

class JsonKeyIndex;

// A member's key as the tree holds it: UTF-8 bytes (fast tree) or UTF-16 (Qt's).
struct JsonKey {
    std::string_view utf8;
    QStringView utf16;
    bool wide = false;
};

class JsonIn {
public:
    enum class Type : unsigned char { Undefined, Null, Bool, Integer, Double, String, Array, Object };

    JsonIn() noexcept {}
    JsonIn(const QJsonValue& value); // NOLINT: implicit, so that every reader takes Qt values
    JsonIn(const JsonIn& other) { copyFrom(other); }
    JsonIn& operator=(const JsonIn& other)
    {
        if (this != &other) {
            release();
            copyFrom(other);
        }
        return *this;
    }
    ~JsonIn() { release(); }
    JsonIn(const QJsonObject& object) : JsonIn(QJsonValue(object)) {}
    JsonIn(const QJsonArray& array) : JsonIn(QJsonValue(array)) {}

    Type type() const { return m_type; }
    bool isUndefined() const { return m_type == Type::Undefined; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    // Any number, as QJsonValue::isDouble.
    bool isDouble() const { return m_type == Type::Integer || m_type == Type::Double; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool toBool() const;
    qint64 toInteger() const;
    double toDouble() const;
    QString toString() const;
    // The value as Qt's tree (built anew from the fast tree; for the rare readers that need it).
    QJsonValue toJsonValue() const;
    QJsonObject toObject() const { return toJsonValue().toObject(); }
    QJsonArray toArray() const { return toJsonValue().toArray(); }

    // The member of an object under key (the last one where a key repeats, as Qt keeps it);
    // undefined when there is none or this is no object.
    JsonIn member(QLatin1StringView key) const;
    // The number of elements of an array or members of an object.
    qsizetype size() const;

    // f(index, element) for each element of an array, in order.
    template <class F>
    void forEachElement(F&& f) const
    {
        visitElements([](void* c, qsizetype i, const JsonIn& e) { (*static_cast<F*>(c))(i, e); },
                      &f);
    }
    // f(key, value) for each member of an object, in the order the tree holds them.
    template <class F>
    void forEachMember(F&& f) const
    {
        visitMembers([](void* c, const JsonKey& k, const JsonIn& v) { (*static_cast<F*>(c))(k, v); },
                     &f);
    }

private:
    friend class JsonText;
    friend class JsonInFast;
    friend class JsonMembersByKey;
    using ElementVisitor = void (*)(void*, qsizetype, const JsonIn&);
    using MemberVisitor = void (*)(void*, const JsonKey&, const JsonIn&);
    void visitElements(ElementVisitor visit, void* context) const;
    void visitMembers(MemberVisitor visit, void* context) const;

    // A value of Qt's tree holds its QJsonValue, one of the fast tree its element (opaque here,
    // so that the fast reader's header stays out of every file), in one place: the many values
    // of a read cost no QJsonValue each.
    bool holdsQt() const { return !m_fast && m_type != Type::Undefined; }
    const QJsonValue& qt() const { return *std::launder(reinterpret_cast<const QJsonValue*>(m_storage)); }
    void copyFrom(const JsonIn& other)
    {
        m_type = other.m_type;
        m_fast = other.m_fast;
        m_integer = other.m_integer;
        if (other.holdsQt())
            new (m_storage) QJsonValue(other.qt());
        else
            std::memcpy(m_storage, other.m_storage, sizeof m_storage);
    }
    void release()
    {
        if (holdsQt())
            qt().~QJsonValue();
        m_type = Type::Undefined;
    }

    static constexpr std::size_t storageSize = sizeof(QJsonValue) > 16 ? sizeof(QJsonValue) : 16;
    Type m_type = Type::Undefined;
    bool m_fast = false;
    qint64 m_integer = 0; // the fast tree's whole numbers, read once
    alignas(QJsonValue) alignas(void*) unsigned char m_storage[storageSize];
};

// A JSON text read once for the record readers: by the fast reader, or, where that refuses the
// text, by Qt's parser, whose verdict, values and error texts then hold.
class JsonText {
public:
    // Text that is no valid JSON or whose top value is no object throws ModelError naming
    // `what`, with the texts of jsonObjectFromText.
    static JsonText object(const QByteArray& json, const char* what);

    const JsonIn& root() const { return m_root; }
    // Whether the fast reader took the text (for tests and benchmarks).
    bool fast() const { return m_root.m_fast; }
    // The spare parsers the process keeps for the next texts (for tests and benchmarks).
    static std::size_t keptParsers();

private:
    std::shared_ptr<void> m_tree;
    JsonIn m_root;
};

// Keys of one record's table, numbered once and found again by a member's key in one probe.
class JsonKeyIndex {
public:
    // Adds key (once) and gives its number; nullptr gives -1.
    int add(const char* key);
    // The number of a member's key, -1 for a key not added.
    int find(const JsonKey& key) const;
    int count() const { return int(m_keys.size()); }

private:
    friend class JsonIn;
    friend class JsonMembersByKey;
    struct Key {
        const char* text;
        unsigned hash;
        std::size_t length;
        quint64 head, tail; // the first and last eight bytes, which compare short keys whole
    };
    int findUtf8(std::string_view key) const;
    void rehash();
    std::vector<Key> m_keys;
    std::vector<int> m_slots; // power of two, -1 empty
};

// The values one object holds under the keys of a JsonKeyIndex, by key number (of a key sent
// twice, the last), taken in one pass over its members; the members of other keys make no
// value. Valid while the object's tree lives.
class JsonMembersByKey {
public:
    JsonMembersByKey(const JsonIn& object, const JsonKeyIndex& keys);
    ~JsonMembersByKey();
    JsonMembersByKey(const JsonMembersByKey&) = delete;
    JsonMembersByKey& operator=(const JsonMembersByKey&) = delete;

    // The value under key number k; undefined for -1 or a key the object lacks.
    const JsonIn& at(int k) const { return k >= 0 && m_filled[k] ? *slot(k) : s_none; }

private:
    static constexpr int inlineCount = 128; // keys of the largest tables, without the heap
    unsigned char* place(int k) const { return m_storage + std::size_t(k) * sizeof(JsonIn); }
    JsonIn* slot(int k) const { return std::launder(reinterpret_cast<JsonIn*>(place(k))); }
    void put(int k, const JsonIn& value);

    static const JsonIn s_none;
    int m_count;
    unsigned char* m_storage;
    bool* m_filled;
    std::unique_ptr<unsigned char[]> m_heap;
    alignas(JsonIn) unsigned char m_inlineStorage[inlineCount * sizeof(JsonIn)];
    bool m_inlineFilled[inlineCount];
};
