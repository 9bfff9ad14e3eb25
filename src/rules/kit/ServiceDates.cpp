#include "rules/kit/ServiceDates.h"

#include <QLocale>
#include <QTimeZone>
#include <array>
#include <stdexcept>

QDateTime parseServiceDate(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) {
        const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        if (d.isValid() && text.size() == 10)
            t = QDateTime(d, QTime(0, 0));
    }
    if (!t.isValid())
        throw std::runtime_error("date text that does not parse");
    // Keep the wall time as written: the texts carry the office's local date.
    return QDateTime(t.date(), t.time());
}

namespace {

const QLocale& serviceDateLocale()
{
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return indonesian;
}

// Digits at [from, from + count) of text as a number, or -1 when one is not an ASCII digit.
int serviceDateDigits(const QString& text, qsizetype from, int count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

bool serviceDateClockAt(const QString& text, qsizetype from)
{
    if (text[from + 2] != u':' || text[from + 5] != u':')
        return false;
    const int h = serviceDateDigits(text, from, 2);
    const int m = serviceDateDigits(text, from + 3, 2);
    const int s = serviceDateDigits(text, from + 6, 2);
    return h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60;
}

// The date of the forms the service sends ("2020-01-31", "2020-01-31T08:00:00" with or without
// ".123" and "Z"), read without the date-time parser: that one looks the local zone up on every
// call. Any other text gets an invalid date and goes the full way.
QDate quickServiceDate(const QString& text)
{
    const qsizetype n = text.size();
    if (n < 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    if (n != 10) {
        if (n < 19 || text[10] != u'T' || !serviceDateClockAt(text, 11))
            return {};
        qsizetype rest = 19;
        if (rest < n && text[rest] == u'.') {
            if (n < rest + 4 || serviceDateDigits(text, rest + 1, 3) < 0)
                return {};
            rest += 4;
        }
        if (rest < n && text[rest] == u'Z')
            ++rest;
        if (rest != n)
            return {};
    }
    const int year = serviceDateDigits(text, 0, 4);
    const int month = serviceDateDigits(text, 5, 2);
    const int day = serviceDateDigits(text, 8, 2);
    if (year < 1000 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

void appendServiceDateNumber(QString& out, int value, int width)
{
    std::array<char16_t, 4> digits{};
    for (int i = width - 1; i >= 0; --i) {
        digits[size_t(i)] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out.append(reinterpret_cast<const QChar*>(digits.data()), width);
}

} // namespace

QString indonesianServiceDate(const QString& text)
{
    const QDate quick = quickServiceDate(text);
    if (!quick.isValid())
        return serviceDateLocale().toString(parseServiceDate(text).date(), QStringLiteral("dd MMMM yyyy"));
    static const std::array<QString, 12> monthNames = [] {
        std::array<QString, 12> names;
        for (int m = 1; m <= 12; ++m)
            names[size_t(m - 1)] = serviceDateLocale().monthName(m, QLocale::LongFormat);
        return names;
    }();
    const QString& month = monthNames[size_t(quick.month() - 1)];
    QString out;
    out.reserve(month.size() + 8);
    appendServiceDateNumber(out, quick.day(), 2);
    out.append(u' ');
    out.append(month);
    out.append(u' ');
    appendServiceDateNumber(out, quick.year(), 4);
    return out;
}
