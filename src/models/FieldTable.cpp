/*
 * Parses JSON text into a top-level object or array, and moves records between JSON and memory by
 * walking a table of field slots. indexRecordTable must number a table's keys first, because
 * readWithTable fetches an object's values by those numbers before handing each to its slot's read
 * function. writeWithTable walks the same slots to write. Records arrive as untyped pointers, so a
 * slot's offset finds the member and its function supplies the type.
 */
#include "models/FieldTable.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>
#include <string>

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

void indexRecordTable(RecordTable& table)
{
    for (FieldSlot& slot : table.entries) {
        slot.firstNumber = table.index.add(slot.readKey);
        slot.secondNumber = table.index.add(slot.secondKey);
    }
}

void readWithTable(const RecordTable& table, void* record, const JsonIn& object)
{
    const JsonMembersByKey found(object, table.index);
    auto* base = static_cast<unsigned char*>(record);
    for (const FieldSlot& slot : table.entries) {
        // Write-only fields have no read key and keep the value the record already holds.
        if (!slot.readKey)
            continue;
        const JsonIn* v = &found.at(slot.firstNumber);
        // JSON null counts as absent here too, so with "RawX" null and "rawX" an empty array the
        // empty list is read. With both absent the kind still runs and decides whether to refuse.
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

void writeWithoutTable(const char* what)
{
    throw std::logic_error(std::string("no writer for the record ") + what);
}

void writeWithTable(const RecordTable& table, JsonWriter& w, const void* record)
{
    const auto* base = static_cast<const unsigned char*>(record);
    for (const FieldSlot& slot : table.entries) {
        // Type-tested slots carry a null write function; this skip keeps it from being called.
        if (!slot.writeKey)
            continue;
        w.key(slot.writeKey);
        slot.write(w, base + slot.offset);
    }
}

} // namespace fieldtable_detail
