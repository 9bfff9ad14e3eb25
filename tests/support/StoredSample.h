#pragma once

#include "session/IdCipher.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <exception>

// The ids of a written detail back to the plain form the stand-in's data keeps: the members the
// stand-in enciphers in a stored version of either book family, and the `alsoPlain` members a
// family's sample keeps plain besides.
inline QJsonValue plainStoredIds(const QJsonValue& v, const QStringList& alsoPlain = {})
{
    static const QStringList idKeys{"CATATANID", "DOKUMENHAKID", "BUKUTANAHHATID", "PERSILID",
                                    "DOKUMENPENGUKURANID", "HAKATASTANAHID", "PEMILIKID", "PEMILIKBERSAMAID",
                                    "DIDOKUMENID", "DOKUMENID", "BUKUTANAHHMSRSID", "UNITRUMAHSUSUNID",
                                    "PERJANJIANHAKATASTANAHID", "AKTAPEMISAHANID", "REFERENSI"};
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : v.toArray())
            out.append(plainStoredIds(item, alsoPlain));
        return out;
    }
    if (!v.isObject())
        return v;
    QJsonObject out;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        QJsonValue value = plainStoredIds(it.value(), alsoPlain);
        if ((idKeys.contains(it.key()) || alsoPlain.contains(it.key())) && value.isString()) {
            try {
                value = IdCipher::decryptValue(value.toString());
            } catch (const std::exception&) {
                // Kept as it came: the service handed it out plain.
            }
        }
        out.insert(it.key(), value);
    }
    return out;
}

// The stand-in's stored-version file of one book: one block over the detail as the live check
// wrote it, its ids plain, with the book's group and the id of the entry that made the block.
inline QJsonArray storedSampleFile(const QJsonObject& writtenDetail, const QString& groupId,
                                   const QString& blockId, const QString& objectId, const QString& at,
                                   const QStringList& alsoPlain = {})
{
    const QJsonObject date{{"$date", at}};
    const QJsonObject block{{"_id", objectId},
                            {"versi", "1.1"},
                            {"konten", plainStoredIds(writtenDetail, alsoPlain)},
                            {"group_id", IdCipher::decryptValue(groupId)},
                            {"dokumen", "Buku Tanah"},
                            {"id", IdCipher::decryptValue(blockId)},
                            {"created_at", date},
                            {"updated_at", date}};
    return QJsonArray{block};
}
