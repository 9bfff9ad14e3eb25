#include "search/VillageItem.h"

#include "search/AnswerReading.h"

#include <QJsonArray>

QString VillageItem::textForm() const
{
    QString text = name;
    text.replace(QStringLiteral("Desa"), QStringLiteral("Ds"));
    text.replace(QStringLiteral("Kelurahan"), QStringLiteral("Kel."));
    return text;
}

VillageItem parseVillageItem(const QJsonObject& object)
{
    VillageItem item;
    item.id = AnswerReading::idText(object.value(QStringLiteral("WilayahId")));
    item.name = AnswerReading::requiredText(object, QStringLiteral("Nama"));
    item.code = AnswerReading::optionalText(object, QStringLiteral("Kode"));
    item.regionType = AnswerReading::optionalText(object, QStringLiteral("TipeWilayah"));
    return item;
}

QJsonObject encodeVillageItem(const VillageItem& item)
{
    auto orNull = [](const std::optional<QString>& text) {
        return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
    };
    return QJsonObject{
        {QStringLiteral("WILAYAHID"), item.id},
        {QStringLiteral("NAMA"), item.name},
        {QStringLiteral("KODE"), orNull(item.code)},
        {QStringLiteral("TIPEWILAYAH"), orNull(item.regionType)},
    };
}

QList<VillageItem> parseVillageItems(const QJsonValue& answer)
{
    if (!answer.isArray())
        throw UnreadableAnswer("region list is not an array");
    QList<VillageItem> items;
    for (const QJsonValue& element : answer.toArray()) {
        if (!element.isObject())
            throw UnreadableAnswer("region is not an object");
        items.append(parseVillageItem(element.toObject()));
    }
    return items;
}
