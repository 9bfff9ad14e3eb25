/*
 * Turns service date texts into date-times without a zone shift and formats them as Indonesian
 * long dates, throwing on text that fits no accepted form.
 */
#include "rules/landbook/LandBookDates.h"

#include <QLocale>
#include <QTimeZone>
#include <stdexcept>

QDateTime parseServiceDate(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) {
        // The length test keeps a longer text from passing on its first ten characters:
        // "2020-01-05xyz" still ends in the throw.
        const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        if (d.isValid() && text.size() == 10)
            t = QDateTime(d, QTime(0, 0));
    }
    if (!t.isValid())
        throw std::runtime_error("date text that does not parse");
    // Keep the wall time as written: the texts carry the office's local date.
    return QDateTime(t.date(), t.time());
}

QString indonesianServiceDate(const QString& text)
{
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return indonesian.toString(parseServiceDate(text).date(), QStringLiteral("dd MMMM yyyy"));
}
