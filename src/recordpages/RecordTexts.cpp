#include "recordpages/RecordTexts.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

const QLocale& recordLocale()
{
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return indonesian;
}

bool isRecordWhiteSpace(QChar c, bool withByteOrderMark)
{
    return c.isSpace() || (withByteOrderMark && c == QChar(0xFEFF));
}

QString trimRecordText(const QString& text, bool withByteOrderMark)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isRecordWhiteSpace(text.at(begin), withByteOrderMark))
        ++begin;
    while (end > begin && isRecordWhiteSpace(text.at(end - 1), withByteOrderMark))
        --end;
    return text.mid(begin, end - begin);
}

// The calendar date a record date text names, or none when it is no ISO 8601 date.
std::optional<QDate> recordDateOf(const QString& text)
{
    if (text.size() == 10) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid())
            return d;
        return std::nullopt;
    }
    static const QRegularExpression zoned(QStringLiteral("T.*(Z|[+-]\\d\\d(:?\\d\\d)?)$"));
    const bool hasZone = zoned.match(text).hasMatch();
    // Without a zone the text is read as if it were UTC, so that its wall time is kept as
    // written and no local-time rule (a daylight-saving gap) can touch it.
    const QString parsed = hasZone ? text : text + u'Z';
    QDateTime t = QDateTime::fromString(parsed, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(parsed, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t.toUTC().date();
}

QString formatRecordDateWith(const std::optional<QString>& text, const QString& missing,
                             const QString& pattern)
{
    if (!text)
        return missing;
    const std::optional<QDate> date = recordDateOf(*text);
    if (!date)
        return *text;
    return recordLocale().toString(*date, pattern);
}

} // namespace

QString cleanKolomText(const std::optional<QString>& text, int column, KolomTrim trim)
{
    if (!text)
        return QStringLiteral("-");
    const QString br = QStringLiteral("<br />");
    QString value = *text;
    const bool cut = value.endsWith(br);
    if (cut)
        value.chop(br.size());
    value.replace(br, QStringLiteral("\n"));
    if (trim == KolomTrim::KeepCutColumn1 && column == 1 && cut)
        return value;
    return trimRecordText(value, trim == KolomTrim::TrimmedWithByteOrderMark);
}

QString formatRecordDate(const std::optional<QString>& text, const QString& missing)
{
    return formatRecordDateWith(text, missing, QStringLiteral("dd MMMM yyyy"));
}

QString formatRecordDateLong(const std::optional<QString>& text, const QString& missing)
{
    return formatRecordDateWith(text, missing, QStringLiteral("dddd, dd MMMM yyyy"));
}

QString formatWallDateLong(const std::optional<QString>& text, const QString& missing)
{
    if (!text)
        return missing;
    // Only a text the reader takes as a date is written as one; its own first ten characters
    // are the day it names where it was written.
    const QDate day = QDate::fromString(text->left(10), Qt::ISODate);
    if (!recordDateOf(*text) || !day.isValid())
        return *text;
    return recordLocale().toString(day, QStringLiteral("dddd, dd MMMM yyyy"));
}

QString formatAmount(double value)
{
    QString s = recordLocale().toString(value, 'f', 3);
    const QChar decimal = recordLocale().decimalPoint().at(0);
    const qsizetype point = s.lastIndexOf(decimal);
    if (point >= 0) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(decimal))
            s.chop(1);
    }
    // A value that rounds to zero keeps no sign.
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s;
}

QString formatMoneyAmountFirst(double value, const std::optional<QString>& currency)
{
    return formatAmount(value) + u' ' + currency.value_or(QString());
}

QString formatMoneyCurrencyFirst(const std::optional<QString>& currency, double value)
{
    QString code = currency.value_or(QString());
    code.replace(QStringLiteral("IDR"), QStringLiteral("Rp."));
    return code + u' ' + formatAmount(value);
}

QString formatArea(double value)
{
    QString s = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
    s.remove(u',');
    if (!s.contains(u'.'))
        s += QStringLiteral(".0");
    return s;
}

QString formatArea(const std::optional<double>& value)
{
    return value ? formatArea(*value) : QString();
}
