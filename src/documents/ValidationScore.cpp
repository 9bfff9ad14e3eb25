/*
 * Serialises a validation score by streaming its id and findings through one JSON writer in fixed
 * key order.
 */
#include "documents/ValidationScore.h"

#include "models/JsonWriter.h"

QByteArray writeValidationScore(const ValidationScore& score)
{
    return jsonText([&](JsonWriter& w) {
        w.beginObject();
        w.key("ID");
        w.string(score.id);
        w.key("INFOKELENGKAPAN");
        writeFindings(w, score.findings);
        w.endObject();
    });
}
