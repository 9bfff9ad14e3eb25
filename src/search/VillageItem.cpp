#include "search/VillageItem.h"

QString VillageItem::textForm() const
{
    QString text = name;
    text.replace(QStringLiteral("Desa"), QStringLiteral("Ds"));
    text.replace(QStringLiteral("Kelurahan"), QStringLiteral("Kel."));
    return text;
}

VillageItem parseVillageItem(const QJsonObject& object)
{
    return readRecord<VillageItem>(object);
}

QByteArray encodeVillageItem(const VillageItem& item)
{
    return encodeRecord(item);
}

QList<VillageItem> parseVillageItems(const QJsonValue& answer)
{
    if (!answer.isArray())
        throw ModelError(QStringLiteral("region list is not an array"));
    return kind::readArrayOf<VillageItem>(answer.toArray());
}
