#pragma once

// The text rules that every record page shares: the column texts, the record dates, money,
// areas and the deletion mark. Each rule gives the same text on the screen and in the page text.

#include <QString>

#include <optional>

// How a column text is trimmed once its break tags are handled. The record-page families were
// specified apart and disagree here, so each keeps its own rule.
enum class KolomTrim {
    Trimmed,              // every column trimmed of white space
    TrimmedWithByteOrderMark, // the same, the byte-order mark counted as white space
    KeepCutColumn1,       // column 1 keeps its blanks when a closing "<br />" was cut
};

// One column text (column 1 to 4) as its box and the page text show it: "-" when absent, a
// closing "<br />" cut once, every other "<br />" a line break, trimmed as `trim` says.
QString cleanKolomText(const std::optional<QString>& text, int column = 1,
                       KolomTrim trim = KolomTrim::Trimmed);

// "dd MMMM yyyy" in Indonesian ("05 Maret 2021"). A text with a zone designator or an offset
// is taken in UTC, one without as written; nothing is moved into the local time zone. An
// absent text gives `missing`; a text that is no ISO 8601 date is shown as it stands.
QString formatRecordDate(const std::optional<QString>& text, const QString& missing = QStringLiteral("-"));
// "EEEE, dd MMMM yyyy" in Indonesian ("Senin, 05 Januari 2015"), read as formatRecordDate.
QString formatRecordDateLong(const std::optional<QString>& text, const QString& missing = QStringLiteral("-"));
// The same form of the calendar date as written in the text, in its own zone: "+07:00" on the
// first hour of a day keeps that day (the forms above name the day in UTC).
QString formatWallDateLong(const std::optional<QString>& text, const QString& missing = QStringLiteral("-"));

// The Indonesian decimal form: "." between thousands, "," before at most three rounded
// fraction digits, no trailing zeros ("1.500.000.000", "12,5").
QString formatAmount(double value);
// Money with the amount first: amount + " " + the currency code as stored ("1.500.000 IDR").
QString formatMoneyAmountFirst(double value, const std::optional<QString>& currency);
// Money with the currency first, every "IDR" shown as "Rp." ("Rp. 1.500.000").
QString formatMoneyCurrencyFirst(const std::optional<QString>& currency, double value);

// A decimal number in its shortest form that always has a fractional part ("250.0", "12.75").
QString formatArea(double value);
// The same, the empty text when absent.
QString formatArea(const std::optional<double>& value);

// A supporting record counts unless its STATUSHAPUS is exactly "1".
inline bool isNotDeleted(const std::optional<QString>& statusHapus)
{
    return statusHapus != QStringLiteral("1");
}
template <class T>
bool isLive(const T& record)
{
    return isNotDeleted(record.STATUSHAPUS);
}

// The entry type as pages and choices compare it: upper-cased, not trimmed.
inline QString upperType(const std::optional<QString>& type)
{
    return type.value_or(QString()).toUpper();
}
