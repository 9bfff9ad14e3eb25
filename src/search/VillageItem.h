#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One region (village or regency) of the officer's office, as the region lists give it.
struct VillageItem {
    QString id; // the service's enciphered id, handed on unchanged
    QString name;
    std::optional<QString> code;
    std::optional<QString> regionType;

    // What the selector shows and its search box matches: "Desa" shortened to "Ds", then
    // "Kelurahan" to "Kel.".
    QString textForm() const;

    friend bool operator==(const VillageItem&, const VillageItem&) = default;
};

// Throws UnreadableAnswer when "Nama" is not a text or another member has a wrong type.
VillageItem parseVillageItem(const QJsonObject& object);
QJsonObject encodeVillageItem(const VillageItem& item);

// The whole answer of a region list: a JSON array of region objects, in array order.
QList<VillageItem> parseVillageItems(const QJsonValue& answer);
