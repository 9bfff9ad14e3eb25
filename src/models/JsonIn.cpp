#include "models/JsonIn.h"

#include "models/FieldTable.h"

#include <QCborValue>
#include <QtEndian>
#include <simdjson.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>

namespace {

using FastElement = simdjson::dom::element;
static_assert(sizeof(FastElement) <= 16 && alignof(FastElement) <= alignof(void*),
              "the fast tree's element must fit the opaque storage of JsonIn");
static_assert(std::is_trivially_copyable_v<FastElement> && std::is_trivially_destructible_v<FastElement>);

// Qt's parser keeps a whole double within 64 bits as an integer; so does the fast tree.
bool jsonInWholeDouble(double d, qint64* out)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(d >= -limit && d < limit) || std::trunc(d) != d)
        return false;
    *out = qint64(d);
    return true;
}

// A key's hash holds its length (up to 255) in the low byte, so that equal hashes mean equal
// lengths and the compare needs no scan for the table key's end; the rest mixes the key's first
// and last eight bytes, which tell the tables' keys apart at the cost of two loads.
constexpr unsigned jsonInKeyLengthBits = 8;
constexpr size_t jsonInKeyLongLength = 255; // the hash holds lengths up to this

unsigned jsonInKeyMix(quint64 head, quint64 tail, size_t n)
{
    const quint64 m = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full);
    const unsigned mixed = unsigned((m ^ (m >> 29)) >> 24);
    return (mixed << jsonInKeyLengthBits) | unsigned(n < jsonInKeyLongLength ? n : jsonInKeyLongLength);
}

struct JsonInKeyBits {
    quint64 head = 0, tail = 0;
    size_t length = 0;
};

// The bytes as little-endian numbers, so that they match the ones of jsonInKeyHash(QStringView).
JsonInKeyBits jsonInKeyBitsOf(std::string_view utf8)
{
    JsonInKeyBits b;
    const char* p = utf8.data();
    const size_t n = utf8.size();
    b.length = n;
    if (n >= 8) {
        b.head = qFromLittleEndian<quint64>(p);
        b.tail = qFromLittleEndian<quint64>(p + n - 8);
        return b;
    }
    // Short keys by two overlapping loads, not byte by byte; the overlap ORs equal bytes.
    if (n >= 4) {
        b.head = quint64(qFromLittleEndian<quint32>(p))
            | (quint64(qFromLittleEndian<quint32>(p + n - 4)) << (8 * (n - 4)));
    } else if (n > 0) {
        const auto byte = [p](size_t i) { return quint64(static_cast<unsigned char>(p[i])); };
        b.head = byte(0) | (byte(n / 2) << (8 * (n / 2))) | (byte(n - 1) << (8 * (n - 1)));
    }
    b.tail = b.head;
    return b;
}

unsigned jsonInKeyHash(const JsonInKeyBits& b)
{
    return jsonInKeyMix(b.head, b.tail, b.length);
}

// The same hash for a key of Qt's tree: each UTF-16 unit taken as one byte (a unit beyond
// Latin-1 can match no table key, which the compare then tells).
unsigned jsonInKeyHash(QStringView utf16)
{
    const size_t n = size_t(utf16.size());
    const size_t headLength = n < 8 ? n : 8;
    quint64 head = 0, tail = 0;
    for (size_t i = 0; i < headLength; ++i) {
        head |= quint64(utf16[qsizetype(i)].unicode() & 0xFF) << (8 * i);
        tail |= quint64(utf16[qsizetype(n - headLength + i)].unicode() & 0xFF) << (8 * i);
    }
    return jsonInKeyMix(head, tail, n);
}

// Compares a table key with a key of Qt's tree whose hash has matched.
bool jsonInSameWideKey(const char* key, QStringView k)
{
    const qsizetype n = k.size();
    for (qsizetype i = 0; i < n; ++i)
        if (key[i] == '\0' || k[i].unicode() != static_cast<unsigned char>(key[i]))
            return false;
    return key[n] == '\0';
}

// The container of an element by value: value_unsafe() of a temporary result is a reference
// into that temporary, which a range-for would keep past its end.
simdjson::dom::object jsonInObjectOf(const FastElement& e)
{
    simdjson::dom::object o;
    if (e.get_object().get(o) != simdjson::SUCCESS)
        return {};
    return o;
}

simdjson::dom::array jsonInArrayOf(const FastElement& e)
{
    simdjson::dom::array a;
    if (e.get_array().get(a) != simdjson::SUCCESS)
        return {};
    return a;
}

// A spare parser kept for the next text: its buffers, grown for the largest text read so far,
// are reused rather than allocated and touched anew for every read. It is kept for the whole
// process, not per thread: the thread pool hands each large read to another idle thread, and a
// spare per thread left one more parser of tens of MB behind with every read. A parser that grew
// for a text beyond jsonInKeptParserCapacity is let go, so that one huge text does not hold its
// memory for the process's life.
constexpr size_t jsonInKeptParserCapacity = size_t(4) << 20;

// One spare: reads of large texts seldom overlap.
struct JsonInSpareParser {
    std::mutex lock;
    std::unique_ptr<simdjson::dom::parser> kept;
};

// Never destroyed: a worker may give a parser back while the process exits.
JsonInSpareParser& jsonInSpareParser()
{
    static auto* spares = new JsonInSpareParser;
    return *spares;
}

std::unique_ptr<simdjson::dom::parser> jsonInTakeParser()
{
    JsonInSpareParser& spares = jsonInSpareParser();
    {
        const std::lock_guard guard(spares.lock);
        if (spares.kept)
            return std::move(spares.kept);
    }
    return std::make_unique<simdjson::dom::parser>();
}

void jsonInGiveBackParser(simdjson::dom::parser* parser)
{
    std::unique_ptr<simdjson::dom::parser> owned(parser);
    if (owned->capacity() > jsonInKeptParserCapacity)
        return;
    JsonInSpareParser& spares = jsonInSpareParser();
    const std::lock_guard guard(spares.lock);
    if (!spares.kept)
        spares.kept = std::move(owned);
}

// Whether a number text is one Qt's parser refuses although the fast reader takes it: a value
// so small that it rounds to zero (1e-999), which the fast reader reads as 0. Only numbers with
// an exponent or hundreds of digits can come that small.
bool jsonInNumberRefusedByQt(const char* begin, const char* end)
{
    bool nonZero = false, exponent = false;
    for (const char* p = begin; p < end && !exponent; ++p) {
        exponent = *p == 'e' || *p == 'E';
        nonZero = nonZero || (!exponent && *p >= '1' && *p <= '9');
    }
    if (!nonZero || (!exponent && end - begin < 300))
        return false;
    bool ok = false;
    (void)QByteArrayView(begin, end - begin).toDouble(&ok);
    return !ok;
}

// Whether a text the fast reader took holds such a number: a scan of the text outside its
// strings, made only when the tree holds a double of zero (from "0.0" as well as from 1e-999).
bool jsonInTextHasNumberRefusedByQt(const simdjson::dom::parser& parser, const QByteArray& json)
{
    const uint64_t* tape = parser.doc.tape.get();
    const size_t last = size_t(tape[0] & ((uint64_t(1) << 56) - 1)); // the root's closing word
    bool zeroDouble = false;
    for (size_t i = 1; i < last && !zeroDouble; ++i) {
        const char type = char(tape[i] >> 56);
        if (type == 'l' || type == 'u') {
            ++i;
        } else if (type == 'd') {
            double d;
            std::memcpy(&d, &tape[++i], sizeof d);
            zeroDouble = d == 0;
        }
    }
    if (!zeroDouble)
        return false;
    const char* p = json.constData();
    const char* const end = p + json.size();
    while (p < end) {
        if (*p == '"') {
            // To the closing quote: one not escaped by an odd run of backslashes.
            for (++p;;) {
                const char* quote = static_cast<const char*>(std::memchr(p, '"', size_t(end - p)));
                if (!quote)
                    return false;
                const char* b = quote;
                while (b > p && b[-1] == '\\')
                    --b;
                p = quote + 1;
                if ((quote - b) % 2 == 0)
                    break;
            }
        } else if (*p == '-' || (*p >= '0' && *p <= '9')) {
            const char* start = p;
            while (p < end && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+'
                               || *p == '.' || *p == 'e' || *p == 'E'))
                ++p;
            if (jsonInNumberRefusedByQt(start, p))
                return true;
        } else {
            ++p;
        }
    }
    return false;
}

} // namespace

// A value of the fast tree, its type and whole number read once.
class JsonInFast {
public:
    static JsonIn make(const FastElement& e)
    {
        JsonIn v;
        v.m_fast = true;
        new (v.m_storage) FastElement(e);
        switch (e.type()) {
        case simdjson::dom::element_type::ARRAY: v.m_type = JsonIn::Type::Array; break;
        case simdjson::dom::element_type::OBJECT: v.m_type = JsonIn::Type::Object; break;
        case simdjson::dom::element_type::STRING: v.m_type = JsonIn::Type::String; break;
        case simdjson::dom::element_type::BOOL: v.m_type = JsonIn::Type::Bool; break;
        case simdjson::dom::element_type::NULL_VALUE: v.m_type = JsonIn::Type::Null; break;
        case simdjson::dom::element_type::INT64:
            v.m_type = JsonIn::Type::Integer;
            v.m_integer = e.get_int64().value_unsafe();
            break;
        case simdjson::dom::element_type::UINT64: // beyond qint64: Qt takes it as a double
            v.m_type = JsonIn::Type::Double;
            break;
        case simdjson::dom::element_type::DOUBLE:
            v.m_type = jsonInWholeDouble(e.get_double().value_unsafe(), &v.m_integer)
                ? JsonIn::Type::Integer
                : JsonIn::Type::Double;
            break;
        }
        return v;
    }
    static const FastElement& element(const JsonIn& v)
    {
        return *std::launder(reinterpret_cast<const FastElement*>(v.m_storage));
    }
    static bool fast(const JsonIn& v) { return v.m_fast; }
};

JsonIn::JsonIn(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: m_type = Type::Null; break;
    case QJsonValue::Bool: m_type = Type::Bool; break;
    case QJsonValue::Double:
        m_type = QCborValue::fromJsonValue(value).isInteger() ? Type::Integer : Type::Double;
        break;
    case QJsonValue::String: m_type = Type::String; break;
    case QJsonValue::Array: m_type = Type::Array; break;
    case QJsonValue::Object: m_type = Type::Object; break;
    case QJsonValue::Undefined: m_type = Type::Undefined; break;
    }
    if (holdsQt())
        new (m_storage) QJsonValue(value);
}

bool JsonIn::toBool() const
{
    if (!m_fast)
        return holdsQt() && qt().toBool();
    return m_type == Type::Bool && JsonInFast::element(*this).get_bool().value_unsafe();
}

qint64 JsonIn::toInteger() const
{
    if (!m_fast)
        return holdsQt() ? qt().toInteger() : 0;
    return m_type == Type::Integer ? m_integer : 0;
}

double JsonIn::toDouble() const
{
    if (!m_fast)
        return holdsQt() ? qt().toDouble() : 0;
    const FastElement& e = JsonInFast::element(*this);
    switch (e.type()) {
    case simdjson::dom::element_type::INT64: return double(e.get_int64().value_unsafe());
    case simdjson::dom::element_type::UINT64: return double(e.get_uint64().value_unsafe());
    case simdjson::dom::element_type::DOUBLE: return e.get_double().value_unsafe();
    default: return 0;
    }
}

QString JsonIn::toString() const
{
    if (!m_fast)
        return holdsQt() ? qt().toString() : QString();
    if (m_type != Type::String)
        return QString();
    const std::string_view s = JsonInFast::element(*this).get_string().value_unsafe();
    const qsizetype n = qsizetype(s.size());
    if (n == 0)
        return QString::fromUtf8(s.data(), 0);
    // Most texts are ASCII, which widens byte by byte at a fraction of a UTF-8 decode.
    QString text(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    unsigned char seen = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[size_t(i)]);
        seen |= c;
        out[i] = c;
    }
    if (seen < 0x80)
        return text;
    return QString::fromUtf8(s.data(), n);
}

QJsonValue JsonIn::toJsonValue() const
{
    if (!m_fast)
        return holdsQt() ? qt() : QJsonValue(QJsonValue::Undefined);
    switch (m_type) {
    case Type::Undefined: return QJsonValue(QJsonValue::Undefined);
    case Type::Null: return QJsonValue(QJsonValue::Null);
    case Type::Bool: return QJsonValue(toBool());
    case Type::Integer: return QJsonValue(m_integer);
    case Type::Double: return QJsonValue(toDouble());
    case Type::String: return QJsonValue(toString());
    case Type::Array: {
        QJsonArray a;
        forEachElement([&](qsizetype, const JsonIn& e) { a.append(e.toJsonValue()); });
        return a;
    }
    case Type::Object: {
        QJsonObject o;
        forEachMember([&](const JsonKey& k, const JsonIn& v) {
            o.insert(QString::fromUtf8(k.utf8.data(), qsizetype(k.utf8.size())), v.toJsonValue());
        });
        return o;
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}

JsonIn JsonIn::member(QLatin1StringView key) const
{
    if (m_type != Type::Object)
        return JsonIn();
    if (!m_fast)
        return JsonIn(qt().toObject().value(key));
    const std::string_view wanted(key.data(), size_t(key.size()));
    JsonIn found;
    const simdjson::dom::object object = jsonInObjectOf(JsonInFast::element(*this));
    for (const auto& [k, v] : object)
        if (k == wanted)
            found = JsonInFast::make(v);
    return found;
}

qsizetype JsonIn::size() const
{
    if (!m_fast) {
        if (!holdsQt())
            return 0;
        if (qt().isArray())
            return qt().toArray().size();
        return qt().isObject() ? qt().toObject().size() : 0;
    }
    const FastElement& e = JsonInFast::element(*this);
    // The tree counts up to 2^24 - 1 exactly; beyond that a guess is fine for a reservation.
    if (m_type == Type::Array)
        return qsizetype(jsonInArrayOf(e).size());
    if (m_type == Type::Object)
        return qsizetype(jsonInObjectOf(e).size());
    return 0;
}

void JsonIn::visitElements(ElementVisitor visit, void* context) const
{
    if (m_type != Type::Array)
        return;
    qsizetype i = 0;
    if (!m_fast) {
        const QJsonArray array = qt().toArray();
        for (const QJsonValue& e : array)
            visit(context, i++, JsonIn(e));
        return;
    }
    const simdjson::dom::array array = jsonInArrayOf(JsonInFast::element(*this));
    for (const FastElement e : array)
        visit(context, i++, JsonInFast::make(e));
}

void JsonIn::visitMembers(MemberVisitor visit, void* context) const
{
    if (m_type != Type::Object)
        return;
    if (!m_fast) {
        const QJsonObject object = qt().toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QString key = it.key();
            visit(context, JsonKey{{}, key, true}, JsonIn(it.value()));
        }
        return;
    }
    const simdjson::dom::object object = jsonInObjectOf(JsonInFast::element(*this));
    for (const auto& [k, v] : object)
        visit(context, JsonKey{k, {}, false}, JsonInFast::make(v));
}

const JsonIn JsonMembersByKey::s_none;

JsonMembersByKey::JsonMembersByKey(const JsonIn& object, const JsonKeyIndex& keys)
    : m_count(keys.count()), m_storage(m_inlineStorage), m_filled(m_inlineFilled)
{
    if (m_count > inlineCount) {
        // One block: the values, then their marks.
        const size_t values = size_t(m_count) * sizeof(JsonIn);
        m_heap = std::make_unique<unsigned char[]>(values + size_t(m_count));
        m_storage = m_heap.get();
        m_filled = reinterpret_cast<bool*>(m_heap.get() + values);
    }
    std::memset(m_filled, 0, size_t(m_count));
    if (object.m_type != JsonIn::Type::Object)
        return;
    if (!object.m_fast) {
        const QJsonObject members = object.qt().toObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            const QString key = it.key();
            if (const int k = keys.find(JsonKey{{}, key, true}); k >= 0)
                put(k, JsonIn(it.value()));
        }
        return;
    }
    const simdjson::dom::object members = jsonInObjectOf(JsonInFast::element(object));
    for (const auto& [key, value] : members) {
        const int k = keys.findUtf8(key);
        if (k < 0)
            continue;
        if (m_filled[k]) {
            *slot(k) = JsonInFast::make(value);
        } else {
            new (place(k)) JsonIn(JsonInFast::make(value));
            m_filled[k] = true;
        }
    }
}

JsonMembersByKey::~JsonMembersByKey()
{
    for (int k = 0; k < m_count; ++k)
        if (m_filled[k])
            slot(k)->~JsonIn();
}

void JsonMembersByKey::put(int k, const JsonIn& value)
{
    if (m_filled[k]) {
        *slot(k) = value;
    } else {
        new (place(k)) JsonIn(value);
        m_filled[k] = true;
    }
}

JsonText JsonText::object(const QByteArray& json, const char* what)
{
    JsonText text;
    // The tree lives in its parser, which goes back to the thread's spare when the last value
    // of the text is gone.
    std::shared_ptr<simdjson::dom::parser> parser(jsonInTakeParser().release(),
                                                  &jsonInGiveBackParser);
    FastElement root;
    if (!parser->parse(json.constData(), size_t(json.size())).get(root)
        && root.type() == simdjson::dom::element_type::OBJECT
        && !jsonInTextHasNumberRefusedByQt(*parser, json)) {
        text.m_tree = std::move(parser);
        text.m_root = JsonInFast::make(root);
        return text;
    }
    // Refused by the fast reader (broken text, or what it is stricter about: a lone surrogate
    // escape, an integer beyond 64 bits), or holding a number only Qt's parser refuses: Qt's
    // parser decides, with its own error texts.
    text.m_root = JsonIn(jsonObjectFromText(json, what));
    return text;
}

std::size_t JsonText::keptParsers()
{
    JsonInSpareParser& spares = jsonInSpareParser();
    const std::lock_guard guard(spares.lock);
    return spares.kept ? 1 : 0;
}

int JsonKeyIndex::add(const char* key)
{
    if (!key)
        return -1;
    const std::string_view text(key);
    if (const int known = findUtf8(text); known >= 0)
        return known;
    const JsonInKeyBits b = jsonInKeyBitsOf(text);
    m_keys.push_back({key, jsonInKeyHash(b), b.length, b.head, b.tail});
    rehash();
    return int(m_keys.size()) - 1;
}

void JsonKeyIndex::rehash()
{
    size_t n = 8;
    while (n < m_keys.size() * 4) // short probes, most of all for the keys a table lacks
        n *= 2;
    m_slots.assign(n, -1);
    for (size_t i = 0; i < m_keys.size(); ++i) {
        size_t s = (m_keys[i].hash >> jsonInKeyLengthBits) & (n - 1);
        while (m_slots[s] >= 0)
            s = (s + 1) & (n - 1);
        m_slots[s] = int(i);
    }
}

int JsonKeyIndex::findUtf8(std::string_view key) const
{
    if (m_slots.empty())
        return -1;
    const JsonInKeyBits b = jsonInKeyBitsOf(key);
    const unsigned h = jsonInKeyHash(b);
    const size_t mask = m_slots.size() - 1;
    for (size_t s = (h >> jsonInKeyLengthBits) & mask;; s = (s + 1) & mask) {
        const int i = m_slots[s];
        if (i < 0)
            return -1;
        const Key& k = m_keys[size_t(i)];
        // Equal first and last eight bytes are the whole of a key up to sixteen bytes long.
        if (k.hash == h && k.length == b.length && k.head == b.head && k.tail == b.tail
            && (b.length <= 16 || std::memcmp(k.text + 8, key.data() + 8, b.length - 16) == 0))
            return i;
    }
}

int JsonKeyIndex::find(const JsonKey& key) const
{
    if (!key.wide)
        return findUtf8(key.utf8);
    if (m_slots.empty())
        return -1;
    const unsigned h = jsonInKeyHash(key.utf16);
    const size_t mask = m_slots.size() - 1;
    for (size_t s = (h >> jsonInKeyLengthBits) & mask;; s = (s + 1) & mask) {
        const int i = m_slots[s];
        if (i < 0)
            return -1;
        if (m_keys[size_t(i)].hash == h && jsonInSameWideKey(m_keys[size_t(i)].text, key.utf16))
            return i;
    }
}
