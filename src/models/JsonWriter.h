#pragma once

#include <QByteArray>
#include <QString>

// Appends compact JSON text to a byte array, keys in the order they are given (QJsonObject
// would sort them, and the document service's formats are ordered). Commas are placed from
// the last byte written, so callers only say what comes next.
class JsonWriter {
public:
    explicit JsonWriter(QByteArray& out) : m_out(out) {}

    void beginObject() { separate(); m_out.append('{'); }
    void endObject() { m_out.append('}'); }
    void beginArray() { separate(); m_out.append('['); }
    void endArray() { m_out.append(']'); }

    // An object key; keys are ASCII names from the record tables.
    void key(const char* name);

    void string(const QString& text);
    void integer(qint64 value);
    void decimal(double value);
    void boolean(bool value);
    void null();
    // A value that is already JSON text, put in place unchanged.
    void raw(const QByteArray& json);

private:
    void separate()
    {
        if (!m_out.isEmpty()) {
            const char last = m_out.back();
            if (last != '{' && last != '[' && last != ':')
                m_out.append(',');
        }
    }
    void quoted(const QString& text);

    QByteArray& m_out;
};

// The JSON text that `write(JsonWriter&)` produces.
template <class Write>
QByteArray jsonText(Write write)
{
    QByteArray out;
    JsonWriter w(out);
    write(w);
    return out;
}

// The text form of a decimal as the models write it: the shortest text that reads back to the
// same number, a whole value keeping one zero after the point ("150.0").
QByteArray decimalText(double value);
