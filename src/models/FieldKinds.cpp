#include "models/FieldKinds.h"

#include "models/ModelError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isTrailingSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

[[noreturn]] void refuse(const char* reason)
{
    throw ModelError(QLatin1String(reason));
}

} // namespace

QString trimTrailingWhiteSpace(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && isTrailingSpace(text.at(n - 1).unicode()))
        --n;
    return n == text.size() ? text : text.left(n);
}

QString jsonValueText(const JsonIn& v)
{
    switch (v.type()) {
    case JsonIn::Type::String:
        return v.toString();
    case JsonIn::Type::Integer:
        return QString::number(v.toInteger());
    case JsonIn::Type::Double:
        return QString::fromLatin1(decimalText(v.toDouble()));
    case JsonIn::Type::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case JsonIn::Type::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case JsonIn::Type::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QStringLiteral("null");
    }
}

std::optional<double> parseDecimalText(const QString& text)
{
    qsizetype i = 0, n = text.size();
    auto space = [&](qsizetype k) { return k < n && text.at(k).isSpace(); };
    auto digit = [&](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    while (space(i))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    while (digit(i)) { ++i; ++digits; }
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (digit(i)) { ++i; ++digits; }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
            ++i;
        if (!digit(i))
            return std::nullopt;
        while (digit(i))
            ++i;
    }
    const qsizetype end = i;
    while (space(i))
        ++i;
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double d = text.mid(start, end - start).toDouble(&ok);
    if (!ok)
        return std::nullopt; // out of range
    return d;
}

bool hasZoneDesignator(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar last = text.back();
    if (last == u'Z' || last == u'z')
        return true;
    // An offset needs a time before it, so that the day of "2020-01-01" is not taken for one.
    const qsizetype time = text.indexOf(u':');
    if (time < 0)
        return false;
    const qsizetype sign = std::max(text.lastIndexOf(u'+'), text.lastIndexOf(u'-'));
    if (sign < time)
        return false;
    const QString tail = text.mid(sign + 1);
    auto digits = [](QStringView s) {
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    if (tail.size() == 2 || tail.size() == 4)
        return digits(tail);
    if (tail.size() == 5 && tail.at(2) == u':')
        return digits(QStringView(tail).left(2)) && digits(QStringView(tail).mid(3));
    return false;
}

void writeDateValue(JsonWriter& w, const QString& text)
{
    w.beginObject();
    w.key("$date");
    w.string(hasZoneDesignator(text) ? text : text + u'Z');
    w.endObject();
}

QByteArray encodeDateValue(const DateValue& date)
{
    return jsonText([&](JsonWriter& w) { writeDateValue(w, date.text); });
}

namespace kind {

IdText::Value IdText::read(const JsonIn& v)
{
    return trimTrailingWhiteSpace(jsonValueText(v));
}

IdTextKept::Value IdTextKept::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    return trimTrailingWhiteSpace(jsonValueText(v));
}

void IdTextKept::write(JsonWriter& w, const Value& s)
{
    Text::write(w, s);
}

Text::Value Text::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    if (!v.isString())
        refuse("is not a text");
    return v.toString();
}

void Text::write(JsonWriter& w, const Value& s)
{
    if (s)
        w.string(*s);
    else
        w.null();
}

RequiredText::Value RequiredText::read(const JsonIn& v)
{
    if (absent(v))
        refuse("is missing");
    if (!v.isString())
        refuse("is not a text");
    return v.toString();
}

KolomText::Value KolomText::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    if (!v.isString())
        refuse("is not a text");
    QString s = v.toString();
    s.replace(QLatin1String("<br/>"), QLatin1String("<br />"));
    return s;
}

Integer::Value Integer::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    if (!v.isInteger())
        refuse("is not an integer");
    return v.toInteger();
}

void Integer::write(JsonWriter& w, const Value& n)
{
    if (n)
        w.integer(*n);
    else
        w.null();
}

IntegerOrZero::Value IntegerOrZero::read(const JsonIn& v)
{
    return Integer::read(v).value_or(0);
}

RequiredInteger::Value RequiredInteger::read(const JsonIn& v)
{
    if (absent(v))
        refuse("is missing");
    return *Integer::read(v);
}

DecimalAsSent::Value DecimalAsSent::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    if (!v.isDouble())
        refuse("is not a number");
    return v.toDouble();
}

void DecimalAsSent::write(JsonWriter& w, const Value& d)
{
    if (d)
        w.decimal(*d);
    else
        w.null();
}

DecimalFromText::Value DecimalFromText::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    return RequiredDecimalFromText::read(v);
}

RequiredDecimalFromText::Value RequiredDecimalFromText::read(const JsonIn& v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        if (auto d = parseDecimalText(v.toString()))
            return *d;
    }
    refuse(absent(v) ? "is missing" : "is not a number");
}

Flag::Value Flag::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    if (!v.isBool())
        refuse("is not a boolean");
    return v.toBool();
}

void Flag::write(JsonWriter& w, const Value& b)
{
    if (b)
        w.boolean(*b);
    else
        w.null();
}

RequiredFlag::Value RequiredFlag::read(const JsonIn& v)
{
    if (absent(v))
        refuse("is missing");
    return *Flag::read(v);
}

DateText::Value DateText::read(const JsonIn& v)
{
    if (absent(v))
        return std::nullopt;
    if (v.isString())
        return v.toString();
    if (!v.isObject())
        refuse("is not a date");
    const JsonIn inner = v.member(QLatin1String("$date"));
    if (absent(inner))
        return std::nullopt;
    if (!inner.isString())
        refuse("has a \"$date\" that is not a text");
    return inner.toString();
}

void DateText::write(JsonWriter& w, const Value& s)
{
    if (s)
        writeDateValue(w, *s);
    else
        w.null();
}

DateObject::Value DateObject::read(const JsonIn& v)
{
    if (!v.isObject())
        refuse(absent(v) ? "is missing" : "is not a date object");
    return DateText::read(v);
}

} // namespace kind
