#include "models/FieldTable.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstring>
#include <memory>
#include <new>

namespace {

QJsonDocument documentFromText(const QByteArray& json, const char* what)
{
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser's own text and the offset say what is wrong without quoting the data.
        ModelError e(QStringLiteral("is not valid JSON (%1 at offset %2)")
                         .arg(error.errorString())
                         .arg(error.offset));
        e.addContext(what, "");
        throw e;
    }
    return doc;
}

} // namespace

QJsonObject jsonObjectFromText(const QByteArray& json, const char* what)
{
    const QJsonDocument doc = documentFromText(json, what);
    if (!doc.isObject()) {
        ModelError e(QStringLiteral("is not a JSON object"));
        e.addContext(what, "");
        throw e;
    }
    return doc.object();
}

QJsonArray jsonArrayFromText(const QByteArray& json, const char* what)
{
    const QJsonDocument doc = documentFromText(json, what);
    if (!doc.isArray()) {
        ModelError e(QStringLiteral("is not a JSON array"));
        e.addContext(what, "");
        throw e;
    }
    return doc.array();
}

namespace fieldtable_detail {

namespace {

// The values an object holds under a record's keys, by key number; only the keys present
// are made, in place.
class FieldTableValues {
public:
    explicit FieldTableValues(int count) : m_count(count)
    {
        if (count > inlineCount) {
            m_heapStorage = std::make_unique<unsigned char[]>(std::size_t(count) * sizeof(JsonIn));
            m_heapFilled = std::make_unique<bool[]>(std::size_t(count));
            m_storage = m_heapStorage.get();
            m_filled = m_heapFilled.get();
        }
        std::memset(m_filled, 0, std::size_t(count));
    }
    ~FieldTableValues()
    {
        for (int k = 0; k < m_count; ++k)
            if (m_filled[k])
                slot(k)->~JsonIn();
    }
    FieldTableValues(const FieldTableValues&) = delete;
    FieldTableValues& operator=(const FieldTableValues&) = delete;

    void put(int k, const JsonIn& value)
    {
        if (m_filled[k]) {
            *slot(k) = value; // of a key sent twice the last value counts
        } else {
            new (m_storage + std::size_t(k) * sizeof(JsonIn)) JsonIn(value);
            m_filled[k] = true;
        }
    }
    const JsonIn& at(int k) const { return k >= 0 && m_filled[k] ? *slot(k) : s_none; }

private:
    static constexpr int inlineCount = 128;
    JsonIn* slot(int k) const
    {
        return std::launder(reinterpret_cast<JsonIn*>(m_storage + std::size_t(k) * sizeof(JsonIn)));
    }

    static const JsonIn s_none;
    int m_count;
    alignas(JsonIn) unsigned char m_inlineStorage[inlineCount * sizeof(JsonIn)];
    bool m_inlineFilled[inlineCount];
    std::unique_ptr<unsigned char[]> m_heapStorage;
    std::unique_ptr<bool[]> m_heapFilled;
    unsigned char* m_storage = m_inlineStorage;
    bool* m_filled = m_inlineFilled;
};

const JsonIn FieldTableValues::s_none;

} // namespace

void indexRecordTable(RecordTable& table)
{
    for (FieldSlot& slot : table.entries) {
        slot.firstNumber = table.index.add(slot.readKey);
        slot.secondNumber = table.index.add(slot.secondKey);
    }
}

void readWithTable(const RecordTable& table, void* record, const JsonIn& object)
{
    FieldTableValues found(table.index.count());
    object.visitIndexedMembers(
        table.index,
        [](void* c, int k, const JsonIn& v) { static_cast<FieldTableValues*>(c)->put(k, v); },
        &found);
    auto* base = static_cast<unsigned char*>(record);
    for (const FieldSlot& slot : table.entries) {
        if (!slot.readKey)
            continue;
        const JsonIn* v = &found.at(slot.firstNumber);
        if (slot.secondNumber >= 0 && kind::absent(*v))
            v = &found.at(slot.secondNumber);
        try {
            slot.read(base + slot.offset, *v);
        } catch (ModelError& e) {
            e.addContext(table.name, slot.readKey);
            throw;
        }
    }
}

void writeWithTable(const RecordTable& table, JsonWriter& w, const void* record)
{
    const auto* base = static_cast<const unsigned char*>(record);
    for (const FieldSlot& slot : table.entries) {
        if (!slot.writeKey)
            continue;
        w.key(slot.writeKey);
        slot.write(w, base + slot.offset);
    }
}

} // namespace fieldtable_detail
