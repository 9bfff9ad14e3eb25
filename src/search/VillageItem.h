#pragma once

#include "models/FieldTable.h"

#include <QJsonValue>

// One region (village or regency) of the officer's office, as the region lists give it.
struct VillageItem {
    QString id; // the service's enciphered id, handed on unchanged
    QString name;
    std::optional<QString> code;
    std::optional<QString> regionType;

    // What the selector shows and its search box matches: "Desa" shortened to "Ds", then
    // "Kelurahan" to "Kel.".
    QString textForm() const;

    bool operator==(const VillageItem&) const = default;
};

// Read from the service's keys, written with upper-case ones.
template <>
struct Schema<VillageItem> {
    using R = VillageItem;
    static constexpr const char* name = "VillageItem";
    static constexpr auto fields = fieldList(
        field("WilayahId", "WILAYAHID", &R::id, kind::idText),
        field("Nama", "NAMA", &R::name, kind::requiredText),
        field("Kode", "KODE", &R::code, kind::text),
        field("TipeWilayah", "TIPEWILAYAH", &R::regionType, kind::text)
    );
};
Q_DECLARE_TYPEINFO(VillageItem, Q_RELOCATABLE_TYPE);

// Throws ModelError for a region of the wrong shape.
VillageItem parseVillageItem(const QJsonObject& object);
QByteArray encodeVillageItem(const VillageItem& item);

// The whole answer of a region list: a JSON array of region objects, in array order.
QList<VillageItem> parseVillageItems(const QJsonValue& answer);
