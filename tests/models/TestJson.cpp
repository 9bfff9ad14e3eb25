/*
 * Scans the JSON text once and collects the keys of the outermost object in written order, escapes
 * left undecoded.
 */
#include "TestJson.h"

#include <QStringList>

QStringList keysInOrder(const QByteArray& json)
{
    // Top-level keys only: track nesting and string state over the text.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    QByteArray current;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            // Copying the escaped character too keeps \" from ending the string.
            if (c == '\\') { current.append(c); current.append(json.at(++i)); continue; }
            if (c == '"') {
                inString = false;
                if (depth == 1 && expectKey)
                    keys << QString::fromUtf8(current);
                // The next string at this depth is a value: {"A":"B"} yields only A, until a comma
                // expects a key again.
                expectKey = false;
                continue;
            }
            current.append(c);
            continue;
        }
        switch (c) {
        case '"': inString = true; current.clear(); break;
        case '{': case '[': if (++depth == 1 && c == '{') expectKey = true; break;
        case '}': case ']': --depth; break;
        case ',': if (depth == 1) expectKey = true; break;
        default: break;
        }
    }
    return keys;
}
