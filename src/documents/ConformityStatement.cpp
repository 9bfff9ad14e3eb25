/*
 * Turns the remarks ticked on a page into the JSON body of the statement requests.
 * conformityRemarks lists them by entry sequence, and the writers emit keys in call order, so
 * reordering the calls reorders the body. A single remark and a whole statement share one helper,
 * which keeps their form equal.
 */
#include "documents/ConformityStatement.h"

#include "models/JsonWriter.h"

namespace {

void writeRemarkInto(JsonWriter& w, const ConformityRemark& remark)
{
    w.beginObject();
    w.key("INDEX");
    w.integer(remark.index);
    w.key("KETERANGAN");
    w.string(remark.text);
    w.endObject();
}

} // namespace

QByteArray writeConformityRemark(const ConformityRemark& remark)
{
    return jsonText([&](JsonWriter& w) { writeRemarkInto(w, remark); });
}

QByteArray writeConformityStatement(const ConformityStatement& statement)
{
    return jsonText([&](JsonWriter& w) {
        w.beginObject();
        w.key("ID");
        w.string(statement.id);
        w.key("INFOKESESUAIAN");
        w.beginArray();
        for (const ConformityRemark& remark : statement.remarks)
            writeRemarkInto(w, remark);
        w.endArray();
        w.key("BLOKDATA");
        // A list that is present but empty gives [], while an absent one gives null.
        if (statement.blocks) {
            w.beginArray();
            for (const VersionBlock& block : *statement.blocks)
                w.raw(encodeVersionBlock(block));
            w.endArray();
        } else {
            w.null();
        }
        w.endObject();
    });
}

// Keys are unique, so each entry gives one remark: {7: "b", 3: "a"} becomes 3 "a", then 7 "b".
QList<ConformityRemark> conformityRemarks(const QMap<qint64, QString>& entryRemarks)
{
    // A QMap walks its keys in ascending order.
    QList<ConformityRemark> remarks;
    remarks.reserve(entryRemarks.size());
    for (auto it = entryRemarks.cbegin(); it != entryRemarks.cend(); ++it)
        remarks.append({it.key(), it.value()});
    return remarks;
}
