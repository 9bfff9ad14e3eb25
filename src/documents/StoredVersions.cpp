#include "documents/StoredVersions.h"

#include <QLocale>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

std::optional<QString> storedVersionText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (!v.isDouble())
        return std::nullopt;
    const QVariant number = v.toVariant();
    if (number.typeId() != QMetaType::Double)
        return QString::number(number.toLongLong());
    const double d = number.toDouble();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(d, 'f', 1);
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

std::optional<QString> lastStoredVersion(const QJsonArray& versions)
{
    QStringList texts;
    for (const QJsonValue& v : versions)
        if (const std::optional<QString> t = storedVersionText(v))
            texts.append(*t);
    if (texts.isEmpty())
        return std::nullopt;
    // Code unit by code unit, as the service's versions have always been compared.
    return *std::max_element(texts.begin(), texts.end(),
                             [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
