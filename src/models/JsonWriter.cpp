/*
 * Turns typed values into JSON text at the end of the caller's byte array. Each value method and
 * key() first calls separate(), which looks at the last byte to decide on a comma; key() ends in a
 * colon, so the value after it gets none. No nesting is tracked, so callers must pair their begin
 * and end calls and follow each key with one value.
 */
#include "models/JsonWriter.h"

#include <QLocale>
#include <cmath>

void JsonWriter::key(const char* name)
{
    separate();
    m_out.append('"');
    // Copied without escaping, so a name must hold no quote, backslash or control character.
    m_out.append(name);
    m_out.append("\":");
}

void JsonWriter::string(const QString& text)
{
    separate();
    quoted(text);
}

void JsonWriter::integer(qint64 value)
{
    separate();
    m_out.append(QByteArray::number(value));
}

void JsonWriter::decimal(double value)
{
    separate();
    if (!std::isfinite(value))
        m_out.append("null"); // JSON has no form for these
    else
        m_out.append(decimalText(value));
}

void JsonWriter::boolean(bool value)
{
    separate();
    m_out.append(value ? "true" : "false");
}

void JsonWriter::null()
{
    separate();
    m_out.append("null");
}

// Expects one complete JSON value; an empty array would leave a comma or colon with nothing after
// it.
void JsonWriter::raw(const QByteArray& json)
{
    separate();
    m_out.append(json);
}

// The text ends in a quote, so separate() cannot take a bracket inside it for an opening one:
// after "a[" the last byte is the quote.
void JsonWriter::quoted(const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    m_out.reserve(m_out.size() + text.size() + 2);
    m_out.append('"');
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c < 0x80) {
            switch (c) {
            case '"': m_out.append("\\\""); break;
            case '\\': m_out.append("\\\\"); break;
            case '\b': m_out.append("\\b"); break;
            case '\f': m_out.append("\\f"); break;
            case '\n': m_out.append("\\n"); break;
            case '\r': m_out.append("\\r"); break;
            case '\t': m_out.append("\\t"); break;
            default:
                if (c < 0x20) {
                    const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    m_out.append(esc, 6);
                } else {
                    m_out.append(char(c));
                }
            }
            continue;
        }
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && p + 1 < end && QChar::isLowSurrogate(p[1].unicode())) {
            cp = QChar::surrogateToUcs4(c, p[1].unicode());
            // The low half is used up here: D83D DE00 becomes U+1F600, written below as F0 9F 98
            // 80.
            ++p;
        } else if (QChar::isSurrogate(c)) {
            cp = 0xFFFD; // a lone half of a pair has no UTF-8 form
        }
        if (cp < 0x800) {
            m_out.append(char(0xC0 | (cp >> 6)));
            m_out.append(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            m_out.append(char(0xE0 | (cp >> 12)));
            m_out.append(char(0x80 | ((cp >> 6) & 0x3F)));
            m_out.append(char(0x80 | (cp & 0x3F)));
        } else {
            m_out.append(char(0xF0 | (cp >> 18)));
            m_out.append(char(0x80 | ((cp >> 12) & 0x3F)));
            m_out.append(char(0x80 | ((cp >> 6) & 0x3F)));
            m_out.append(char(0x80 | (cp & 0x3F)));
        }
    }
    m_out.append('"');
}

QByteArray decimalText(double value)
{
    QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    // 150 comes out as "150" and gains ".0"; "1e+20" is left alone, and the finite test keeps
    // "inf" and "nan" unchanged.
    if (std::isfinite(value) && !text.contains('.') && !text.contains('e'))
        text.append(".0");
    return text;
}
