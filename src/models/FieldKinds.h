#pragma once

#include "models/JsonIn.h"
#include "models/JsonWriter.h"

#include <QJsonValue>
#include <QString>
#include <optional>

// The kinds of member that the document records are made of: how a JSON value becomes a
// member and how the member is written back. A value is absent when its key is missing or its
// value is JSON null; the two are never told apart. Every kind throws ModelError (with a reason
// only; the record reader adds record and key) on a value it refuses.
//
// A kind is a type with `Value`, `static Value read(const JsonIn&)` and
// `static void write(JsonWriter&, const Value&)`; new kinds follow the same shape.
namespace kind {

inline bool absent(const JsonIn& v) { return v.isUndefined() || v.isNull(); }

// The value's text with trailing white space removed; absent gives the text "null".
struct IdText {
    using Value = QString;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& s) { w.string(s); }
};
// Like IdText, but absent stays absent.
struct IdTextKept {
    using Value = std::optional<QString>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& s);
};
// A JSON string, unchanged.
struct Text {
    using Value = std::optional<QString>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& s);
};
struct RequiredText {
    using Value = QString;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& s) { w.string(s); }
};
// A column text: every "<br/>" becomes "<br />" so that one line-break form reaches the pages.
struct KolomText {
    using Value = std::optional<QString>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& s) { Text::write(w, s); }
};
// A JSON integer (a number with a fraction or a numeric string is refused).
struct Integer {
    using Value = std::optional<qint64>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& n);
};
struct IntegerOrZero {
    using Value = qint64;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& n) { w.integer(n); }
};
struct RequiredInteger {
    using Value = qint64;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& n) { w.integer(n); }
};
// A JSON number taken as it is. Integral numbers are accepted too: the JSON reader delivers
// 12.0 as an integer, so refusing them would refuse whole amounts.
struct DecimalAsSent {
    using Value = std::optional<double>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& d);
};
// The value's text form parsed as a decimal: 12.5 and "12.5" read alike.
struct DecimalFromText {
    using Value = std::optional<double>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& d) { DecimalAsSent::write(w, d); }
};
// Like DecimalFromText without the absence test: absent is parsed as "null" and refused.
struct RequiredDecimalFromText {
    using Value = double;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& d) { w.decimal(d); }
};
struct Flag {
    using Value = std::optional<bool>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& b);
};
struct RequiredFlag {
    using Value = bool;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& b) { w.boolean(b); }
};
// A date held as text: a JSON string, or the "$date" member of an object; written as a
// DateValue {"$date": text + "Z"}.
struct DateText {
    using Value = std::optional<QString>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& s);
};
// An object whose "$date" member is a text or absent (the time stamps of a stored version).
struct DateObject {
    using Value = std::optional<QString>;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& s) { DateText::write(w, s); }
};

inline constexpr IdText idText{};
inline constexpr IdTextKept idTextKept{};
inline constexpr Text text{};
inline constexpr RequiredText requiredText{};
inline constexpr KolomText kolomText{};
inline constexpr Integer integer{};
inline constexpr IntegerOrZero integerOrZero{};
inline constexpr RequiredInteger requiredInteger{};
inline constexpr DecimalAsSent decimalAsSent{};
inline constexpr DecimalFromText decimalFromText{};
inline constexpr RequiredDecimalFromText requiredDecimalFromText{};
inline constexpr Flag flag{};
inline constexpr RequiredFlag requiredFlag{};
inline constexpr DateText dateText{};
inline constexpr DateObject dateObject{};

} // namespace kind

// Text helpers of the conventions, shared with readers that are not table-driven.
QString trimTrailingWhiteSpace(const QString& text);
// The text form of any JSON value as the id kinds read it (absent gives "null").
QString jsonValueText(const JsonIn& v);
// Decimal notation only: optional sign, digits, fraction, exponent, surrounding blanks.
std::optional<double> parseDecimalText(const QString& text);

// The written form of a date text.
struct DateValue {
    QString text;
    bool operator==(const DateValue&) const = default;
};
// {"$date": text + "Z"}; a text that already carries a zone designator ("Z", "+07:00") is
// written as it is, so that a date read back from a written record does not grow a Z per round.
QByteArray encodeDateValue(const DateValue& date);
void writeDateValue(JsonWriter& w, const QString& text);
bool hasZoneDesignator(const QString& text);
