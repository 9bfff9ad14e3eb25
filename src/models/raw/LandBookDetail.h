#pragma once

#include "models/LandBookRecords.h"
#include "models/LandRights.h"
#include "models/RegisterEntry.h"
#include "models/RightsDocuments.h"
#include "models/StrataRecords.h"

#include <QJsonObject>
#include <QMap>

// The raw record of one register entry as the entry rules filed it: the entry's id as held
// and the answer object with that id put into it.
struct FiledEntryRecord {
    QString entryId;
    QJsonObject record;
    bool operator==(const FiledEntryRecord&) const = default;
};

// The records of one entry type filed during a check: a list, or a single value that the last
// entry of the type overwrites.
struct EntryRecordSlot {
    bool singleValue = false;
    QList<FiledEntryRecord> records;
    bool operator==(const EntryRecordSlot&) const = default;
};

// The raw detail of one land book (getrawdetailbt) plus the entry records filed by the rules.
struct LandBookDetail {
    std::optional<QList<RegisterEntry>> rawCatatan;
    std::optional<QList<LandRight>> rawHakAtasTanah;
    std::optional<QList<LandRightAgreement>> rawPerjanjianHakAtasTanah;
    std::optional<QList<LandBook>> rawBukuTanah;
    std::optional<QList<Parcel>> rawPersil;
    std::optional<QList<MeasurementDocument>> rawDokumenPengukuran;
    std::optional<QList<SurveyDocument>> rawSuratUkur;
    std::optional<QList<RegistryForm>> rawDIDokumen;
    std::optional<QList<TitleBasis>> rawAlasHak;
    std::optional<RightsDocument> rawDokumenHak;
    std::optional<QList<Decree>> rawSuratKeputusan;
    std::optional<QList<RightsDocument>> rawHakInduk;

    // Entry records by the typed field's JSON key ("catatanGantiNama", ...).
    QMap<QString, EntryRecordSlot> entryRecords;

    bool operator==(const LandBookDetail&) const = default;

    // Files one record in its slot: appended to a list, or replacing a single value.
    void fileEntryRecord(const QString& slot, bool singleValue, FiledEntryRecord record);
    // The first record of the slot filed for the entry id, if any.
    std::optional<QJsonObject> filedRecord(const QString& slot, const QString& entryId) const;
};

template <>
struct Schema<LandBookDetail> {
    using R = LandBookDetail;
    static constexpr const char* name = "LandBookDetail";
    static constexpr auto fields = std::tuple{
        field("rawCatatan", &R::rawCatatan, kind::listOf<RegisterEntry>),
        field("rawHakAtasTanah", &R::rawHakAtasTanah, kind::listOf<LandRight>),
        field("rawPerjanjianHakAtasTanah", &R::rawPerjanjianHakAtasTanah,
              kind::listOf<LandRightAgreement>),
        field("rawBukuTanah", &R::rawBukuTanah, kind::listOf<LandBook>),
        field("rawPersil", &R::rawPersil, kind::listOf<Parcel>),
        field("rawDokumenPengukuran", &R::rawDokumenPengukuran, kind::listOf<MeasurementDocument>),
        field("rawSuratUkur", &R::rawSuratUkur, kind::listOf<SurveyDocument>),
        field("rawDIDokumen", &R::rawDIDokumen, kind::listOf<RegistryForm>),
        field("rawAlasHak", &R::rawAlasHak, kind::listOf<TitleBasis>),
        field("rawDokumenHak", &R::rawDokumenHak, kind::record<RightsDocument>),
        field("rawSuratKeputusan", &R::rawSuratKeputusan, kind::listOf<Decree>),
        field("rawHakInduk", &R::rawHakInduk, kind::listOf<RightsDocument>),
    };
};

LandBookDetail parseLandBookDetail(const QJsonObject& object);
