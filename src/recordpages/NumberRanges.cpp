/*
 * Shortens lists of book numbers to runs such as "HM.1 - HM.3" followed by the area. Rows are
 * split by area, sorted as text and split again by group; consecutive values then become one item.
 * The two kinds of numbers differ only in a set of three functions, which the shared routine calls
 * to take a number apart and write it. The product-book function sorts documents into the two
 * kinds, sends each through that routine and joins the results.
 */
#include "recordpages/NumberRanges.h"

#include "models/ListOf.h"

#include <algorithm>

namespace {

// What one kind of number contributes: its group within an area, its integer for runs, and
// how a number of it is written.
struct NumberKind {
    QString (*group)(const QString& number);
    std::optional<qint64> (*value)(const QString& number);
    QString (*written)(const QString& number, const QString& group);
};

// An unreadable number gives no value, which ends a run instead of failing. Leading zeros drop
// out: "00012" gives 12.
std::optional<qint64> numberDigitsValue(const QString& digits)
{
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    if (!ok || digits.isEmpty())
        return std::nullopt;
    return v;
}

QString rightTypeCode(const QString& digit)
{
    static const QHash<QString, QString> codes{
        {QStringLiteral("1"), QStringLiteral("HM")},  {QStringLiteral("2"), QStringLiteral("HGU")},
        {QStringLiteral("3"), QStringLiteral("HGB")}, {QStringLiteral("4"), QStringLiteral("HP")},
        {QStringLiteral("5"), QStringLiteral("HPL")}, {QStringLiteral("7"), QStringLiteral("HMRS")},
        {QStringLiteral("8"), QStringLiteral("W")},
    };
    // A digit without a code is shown as it stands, so that the number stays readable.
    return codes.value(digit, digit);
}

// Counted from 0, position 8 holds the type digit and 9 to 13 the serial: "10203040100012" is
// written "HM.12". An unreadable serial is written as it stands.
const NumberKind rightNumbers{
    [](const QString& n) { return n.mid(8, 1); },
    [](const QString& n) { return numberDigitsValue(n.mid(9, 5)); },
    [](const QString& n, const QString& group) {
        const std::optional<qint64> serial = numberDigitsValue(n.mid(9, 5));
        return rightTypeCode(group) + u'.' + (serial ? QString::number(*serial) : n.mid(9));
    },
};

// The first 13 characters are the value and the rest is the group: "01020304000125" is written
// "0102030400012.5".
const NumberKind plainNumbers{
    [](const QString& n) { return n.mid(13); },
    [](const QString& n) { return numberDigitsValue(n.left(13)); },
    [](const QString& n, const QString& group) { return n.left(13) + u'.' + group; },
};

QString formatNumberRanges(const QList<NumberRow>& rows, const NumberKind& kind)
{
    // QHash has no fixed order, so this list keeps the areas in the order first seen.
    QStringList areas;
    QHash<QString, QStringList> numbersOf;
    for (const NumberRow& row : rows) {
        if (!numbersOf.contains(row.area))
            areas.append(row.area);
        numbersOf[row.area].append(row.number);
    }
    QStringList items;
    for (const QString& area : areas) {
        QStringList numbers = numbersOf.value(area);
        // Runs compare neighbours, so the numbers must be sorted; for digits, text order equals
        // numeric order as long as the lengths match.
        std::stable_sort(numbers.begin(), numbers.end());
        QStringList groups;
        QHash<QString, QStringList> inGroup;
        for (const QString& n : numbers) {
            const QString g = kind.group(n);
            if (!inGroup.contains(g))
                groups.append(g);
            inGroup[g].append(n);
        }
        for (const QString& g : groups) {
            const QStringList& list = inGroup[g];
            qsizetype start = 0;
            const auto closeRun = [&](qsizetype end) {
                QString item = kind.written(list[start], g);
                if (end > start)
                    item += QStringLiteral(" - ") + kind.written(list[end], g);
                items.append(item + u' ' + area);
            };
            // Goes one past the end so that the last run is closed too. Serials 1, 2, 3, 5 close
            // at i = 3 as "HM.1 - HM.3" and at i = 4 as "HM.5".
            for (qsizetype i = 1; i <= list.size(); ++i) {
                if (i < list.size()) {
                    const std::optional<qint64> prev = kind.value(list[i - 1]);
                    const std::optional<qint64> cur = kind.value(list[i]);
                    // A repeated number is not one higher, so it starts a run of its own.
                    if (prev && cur && *cur == *prev + 1)
                        continue;
                }
                closeRun(i - 1);
                start = i;
            }
        }
    }
    return items.join(QStringLiteral(", "));
}

} // namespace

QString formatRightNumberRanges(const QList<NumberRow>& rows)
{
    return formatNumberRanges(rows, rightNumbers);
}

QString formatPlainNumberRanges(const QList<NumberRow>& rows)
{
    return formatNumberRanges(rows, plainNumbers);
}

QString formatProductBooks(const std::optional<QList<RightsDocument>>& documents)
{
    QList<NumberRow> rights;
    QList<NumberRow> plain;
    for (const RightsDocument& d : listOf(documents)) {
        const NumberRow row{d.NOMOR.value_or(QString()), d.NAMAWILAYAH.value_or(QString())};
        // NIBEL is tested first because two absent optionals compare equal and would count as
        // plain.
        if (d.NIBEL && d.NIBEL == d.NOMOR)
            plain.append(row);
        else
            rights.append(row);
    }
    const auto byNumber = [](const NumberRow& a, const NumberRow& b) { return a.number < b.number; };
    // The range routine takes areas in the order first seen, so sorting here puts the area with
    // the lowest number first.
    std::stable_sort(rights.begin(), rights.end(), byNumber);
    std::stable_sort(plain.begin(), plain.end(), byNumber);
    QStringList parts;
    if (!rights.isEmpty())
        parts.append(formatRightNumberRanges(rights));
    if (!plain.isEmpty())
        parts.append(formatPlainNumberRanges(plain));
    return parts.join(QStringLiteral(", "));
}
