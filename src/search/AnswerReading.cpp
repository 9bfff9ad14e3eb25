/*
 * Turns single JSON values into texts and integers, and throws UnreadableAnswer when a value has a
 * type the reader does not accept. The text, date and integer readers look a key up in an object
 * and give no value for a missing key or a JSON null. The required and date readers build on
 * optionalText, so the type rule for texts sits in one place.
 */
#include "search/AnswerReading.h"

#include <QLocale>
#include <QVariant>

namespace AnswerReading {

namespace {
// QJsonObject::value gives Undefined for a missing key, so one test covers both a missing member
// and an explicit null.
bool absent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

// Only the end is trimmed: " A1 \n" becomes " A1", and a text of nothing but white space becomes
// empty.
QString withoutTrailingSpace(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}
} // namespace

QString idText(const QJsonValue& value)
{
    if (absent(value))
        return QStringLiteral("null");
    if (value.isString())
        return withoutTrailingSpace(value.toString());
    if (value.isDouble()) {
        // Integers are taken before the double path, which would lose digits above 2^53:
        // 9007199254740993 would turn into 9007199254740992.
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            return QString::number(v.toLongLong());
        QString text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        // A double whose shortest text is "5" becomes "5.0", while "2.5" and "1e+30" stay as they
        // are.
        if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf") && !text.contains(u"nan"))
            text += QStringLiteral(".0");
        return text;
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    throw UnreadableAnswer("identifier of an unexpected type");
}

std::optional<QString> optionalText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (absent(value))
        return std::nullopt;
    if (!value.isString())
        throw UnreadableAnswer("member is not a text");
    return value.toString();
}

// An empty string counts as present and is returned; only a missing or null member throws.
QString requiredText(const QJsonObject& object, const QString& key)
{
    std::optional<QString> text = optionalText(object, key);
    if (!text)
        throw UnreadableAnswer("required member is missing");
    return *text;
}

std::optional<QString> optionalDateText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (absent(value) || value.isString())
        return optionalText(object, key);
    if (!value.isObject())
        throw UnreadableAnswer("date of an unexpected type");
    // An object without "$date" counts as no date, but a "$date" that is a number throws.
    return optionalText(value.toObject(), QStringLiteral("$date"));
}

std::optional<qint64> optionalInteger(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (absent(value))
        return std::nullopt;
    // The variant's type separates integers from other values: 12 passes, while 12.5 and the
    // string "12" throw.
    const QVariant v = value.toVariant();
    if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Int)
        throw UnreadableAnswer("member is not an integer");
    return v.toLongLong();
}

} // namespace AnswerReading
